/*
 * Defines the same two functions as chart_svg.cpp, for a build without Qt's SVG module: no bytes,
 * just the reason.
 */
#include "app/export/chart_svg.h"

#include <QCoreApplication>

ChartBytes svgChartBytes(const DrawingSurface & /*surface*/,
                         const protocol::GeneratedProtocol & /*generated*/)
{
    return {{}, svgChartUnavailableReason()};
}

QString svgChartUnavailableReason()
{
    return QCoreApplication::translate("ChartExport",
                                       "此版本构建时没有 Qt SVG 模块，图表只能保存为 PNG 图片");
}
