#pragma once

#include "report/figure_data.h"
#include "report/figure_options.h"

#include <QString>

class QWidget;

// Asks where to save the report figure, and as which of PNG, SVG and PDF, then saves it at the
// figure's default size and resolution: the window's for the protocol its chart draws, the plan
// dialog's for its plan.
void saveReportFigure(QWidget *parent, const report::ReportFigureData &figure);

// Saves the figure in the format, in the language in use: completely or not at all, warning with
// the reason when it cannot.
bool saveReportFigureFile(QWidget *parent, const QString &path, report::FigureFormat format,
                          const report::ReportFigureData &figure);
