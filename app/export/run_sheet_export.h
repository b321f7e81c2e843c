#pragma once

#include "report/run_sheet.h"
#include "report/run_sheet_content.h"

class QWidget;

// Asks where to save the run sheet and writes it there as a PDF, completely or not at all,
// warning with the reason when it cannot. The same plan on the same SOURCE_DATE_EPOCH gives
// the same bytes.
void exportRunSheet(QWidget *parent, const report::RunSheetContent &content,
                    const report::FigurePainter &figure);

// Shows the run sheet in Qt's print preview, on A4 portrait, from which it is printed.
void printRunSheet(QWidget *parent, const report::RunSheetContent &content,
                   const report::FigurePainter &figure);
