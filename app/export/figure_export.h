#pragma once

#include "protocol/generated_protocol.h"
#include "report/figure_options.h"

#include <QString>

class QWidget;

// Asks where to save the report figure of the protocol the window's chart draws, and as which of
// PNG, SVG and PDF, then saves it at the figure's default size and resolution.
void saveReportFigure(QWidget *parent, const protocol::GeneratedProtocol &generated);

// Saves that figure in the format, in the language in use: completely or not at all, warning
// with the reason when it cannot.
bool saveReportFigureFile(QWidget *parent, const QString &path, report::FigureFormat format,
                          const protocol::GeneratedProtocol &generated);
