/*
 * Works out a figure's points up front and returns a painter that holds them. Copies of that
 * painter share one constant set, freed with the last copy.
 */
#include "report/run_sheet_figure.h"

#include "report/figure_data.h"
#include "report/report_figure.h"

#include <memory>

namespace report {

FigurePainter runSheetFigure(const protocol::LoadingPlan &plan, const protocol::TimeMode &mode,
                             protocol::Language language)
{
    auto data =
        std::make_shared<const ReportFigureData>(figureOfPlan(plan, mode, FigureAxis::Cycle));
    return [data, language](QPainter &painter, const QRectF &area) {
        paintReportFigure(painter, area, *data, language);
    };
}

} // namespace report
