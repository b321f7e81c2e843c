#pragma once

#include "protocol/language.h"
#include "report/figure_data.h"
#include "report/figure_options.h"

#include <QByteArray>
#include <QString>

namespace report {

// A figure file's contents, or why they could not be made.
struct FigureBytes {
    QByteArray bytes;
    QString failure;
};

// The figure as a PNG that carries its resolution (so a word processor places it at its size),
// an SVG, or a one-page PDF of the figure's size with its fonts embedded. The size must pass
// figureSizeProblem.
FigureBytes figureFileBytes(FigureFormat format, const FigureSize &size,
                            const ReportFigureData &data, protocol::Language language);

} // namespace report
