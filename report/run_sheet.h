#pragma once

#include "report/run_sheet_content.h"

#include <QByteArray>
#include <QPageLayout>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPainter;

namespace report {

// Draws the sheet's figure into the rectangle, in the painter's device units.
using FigurePainter = std::function<void(QPainter &, const QRectF &)>;

// A4 portrait, with the margins a printer can reach.
QPageLayout runSheetPageLayout();

// Lays the sheet out on the device's pages, in the Song face so that Chinese is embedded where
// the device is a PDF: the title, the header block and the figure on the first page, then the
// stage table with its captions again on every page, the totals after the last stage, and
// "Page x of y" at the foot of each. Sets the device's page layout to runSheetPageLayout().
void paintRunSheet(QPagedPaintDevice &device, const RunSheetContent &content,
                   const FigurePainter &figure);

// The sheet as a PDF document's bytes. With `epochSeconds` (SOURCE_DATE_EPOCH) the document's
// creation date is that time, so the same sheet gives the same bytes; the current time
// otherwise.
QByteArray runSheetPdf(const RunSheetContent &content, const FigurePainter &figure,
                       std::optional<std::int64_t> epochSeconds);

} // namespace report
