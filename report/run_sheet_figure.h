#pragma once

#include "protocol/language.h"
#include "protocol/loading_plan.h"
#include "protocol/time_mode.h"
#include "report/run_sheet.h"

namespace report {

// The sheet's figure: the plan's report figure against the cycles completed, its titles in the
// language, its points worked out once however often it is painted (a print preview paints it
// again for each zoom).
FigurePainter runSheetFigure(const protocol::LoadingPlan &plan, const protocol::TimeMode &mode,
                             protocol::Language language);

} // namespace report
