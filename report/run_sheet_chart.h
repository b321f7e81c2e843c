#pragma once

#include "protocol/loading_plan.h"
#include "report/run_sheet.h"

namespace report {

// The plan as the window's chart draws it, by point index, scaled to its rectangle; nothing for a
// plan of more rows than the window's chart takes.
FigurePainter chartFigure(const protocol::LoadingPlan &plan);

} // namespace report
