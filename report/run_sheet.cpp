/*
 * Lays out a run sheet's title, header lines, figure and stage table on A4 pages and paints them,
 * to a paged device or into PDF bytes. runSheetPdf wraps a buffer in a PDF writer and hands it to
 * paintRunSheet, which sets the page layout, begins the painter, has SheetLayout measure the whole
 * sheet and has SheetPainter draw it page by page. The layout reads the device's size as it is
 * built, so the page layout has to be set before it. Both classes refer to the same content, and
 * the gaps one adds up must be those the other leaves.
 */
#include "report/run_sheet.h"

#include "report/figure_options.h"
#include "report/song_faces.h"

#include <QBuffer>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace report {
namespace {

// A4 is 210 mm by 297 mm, so these margins leave 180 mm by 267 mm to draw on, and the 160 mm
// figure has 10 mm free on either side.
constexpr double kMarginMm = 15;
constexpr double kFigureWidthMm = 160; // a report's column, as the report figure's default
constexpr double kFigureHeightMm = 80;
// The width fitColumns tries to keep for the notes by stepping the face down.
constexpr double kNotesLeastMm = 25;
constexpr double kTickBoxMm = 3.5;
// The table's face, in half points: 8 pt, down to 5 pt for the widest numbers.
constexpr int kBodyHalfPoints = 16;
// From 16 half points down to 10 there are seven sizes to try: 8, 7.5, 7, 6.5, 6, 5.5 and 5 pt.
constexpr int kSmallestBodyHalfPoints = 10;

QFont sheetFont(double points)
{
    QFont font;
    font.setFamilies(songFaces());
    font.setPointSizeF(points);
    return font;
}

QFont titleFont()
{
    QFont font = sheetFont(14);
    font.setBold(true);
    return font;
}

QFont headerFont()
{
    return sheetFont(9);
}

// The content's strings are read as UTF-8, so Chinese text has to arrive in that encoding.
QString qt(const std::string &text)
{
    return QString::fromStdString(text);
}

// Numbers sit against the right edge so that their digits line up down a column. Captions do not
// come through here, as drawRow centres them.
int columnAlignment(SheetColumn column)
{
    switch (column) {
    case SheetColumn::Level:
    case SheetColumn::Done:
        return Qt::AlignCenter;
    case SheetColumn::Notes:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Where everything goes, in the device's units, worked out before anything is drawn so that each
// page can say how many there are.
class SheetLayout
{
public:
    SheetLayout(QPaintDevice &device, const RunSheetContent &content)
        : m_unitsPerMm(device.logicalDpiY() / kMillimetresPerInch)
        , m_area(0, 0, device.width(), device.height())
        , m_content(content)
    {
        // The columns come first: paginate divides the page by the row and caption heights that
        // fitColumns sets.
        fitColumns(device);
        paginate(device);
    }

    double mm(double millimetres) const { return millimetres * m_unitsPerMm; }
    const QRectF &area() const { return m_area; }
    const QFont &body() const { return m_body; }
    const std::array<double, kSheetColumns> &widths() const { return m_widths; }
    double rowHeight() const { return m_rowHeight; }
    double captionHeight() const { return m_captionHeight; }
    double headerHeight() const { return m_headerHeight; }
    // The last 7 mm of a page are the page number's; paginate counts the room for rows to 2 mm
    // above this.
    double footTop() const { return m_area.bottom() - mm(7); }
    int pages() const { return static_cast<int>(m_firstRows.size()); }
    // The first row (stages, then the totals as the last) each page shows, and one past the end.
    std::size_t firstRow(int page) const { return m_firstRows[static_cast<std::size_t>(page)]; }
    std::size_t endRow(int page) const
    {
        // A page ends where the next one starts. The last page has none after it, so it runs to
        // one past the totals, whose index is stages.size().
        return page + 1 < pages() ? firstRow(page + 1) : m_content.stages.size() + 1;
    }
    // Where the table starts on the page.
    double tableTop(int page) const { return page == 0 ? m_firstTableTop : m_nextTableTop; }

private:
    // Captions wrap at their spaces, or halfway through one without a space, as Chinese ones
    // are.
    double captionNeed(const QFontMetricsF &metrics, const std::string &caption) const
    {
        const QString text = qt(caption);
        if (!text.contains(QLatin1Char(' '))) {
            const bool latin =
                std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
            // Half the width could fall inside a character, so one full character is added: a
            // caption of six Chinese characters asks for 3 + 1 = 4 widths and wraps onto two
            // lines. A single Latin word has no place to break and needs its whole width.
            const double whole = metrics.horizontalAdvance(text);
            return latin ? whole : whole / 2 + metrics.horizontalAdvance(QChar(0x4E00));
        }
        // The widest word sets the need, as each word can take a line to itself; m_captionHeight
        // has room for three lines.
        double widest = 0;
        for (const QString &word : text.split(QLatin1Char(' '))) {
            widest = std::max(widest, metrics.horizontalAdvance(word));
        }
        return widest;
    }

    // The columns as wide as their widest cell, the notes taking what is left; a smaller face
    // where the numbers would otherwise leave the notes too little.
    void fitColumns(QPaintDevice &device)
    {
        // The widths depend on the face, so they are worked out afresh for each one, from the
        // largest down. If no face leaves the notes their least width, the loop runs out with the
        // smallest face and its widths in place.
        for (int half = kBodyHalfPoints; half >= kSmallestBodyHalfPoints; --half) {
            m_body = sheetFont(half / 2.0);
            const QFontMetricsF metrics(m_body, &device);
            const double padding = mm(1.2);
            for (std::size_t column = 0; column < kSheetColumns; ++column) {
                double need = captionNeed(metrics, m_content.captions[column]);
                const auto widen = [&](const SheetRow &row) {
                    need = std::max(need, metrics.horizontalAdvance(qt(row[column])));
                };
                std::for_each(m_content.stages.begin(), m_content.stages.end(), widen);
                widen(m_content.totals);
                // drawRow insets text by the same 1.2 mm on either side, so the two have to change
                // together or the widest cell no longer fits.
                m_widths[column] = need + 2 * padding;
            }
            // Stage cells in this column hold a box instead of text, so it needs at least 3.5 + 2
            // × 1.2 = 5.9 mm, however short its caption.
            m_widths[static_cast<std::size_t>(SheetColumn::Done)] =
                std::max(m_widths[static_cast<std::size_t>(SheetColumn::Done)],
                         mm(kTickBoxMm) + 2 * padding);
            // The notes, the last column, take what the others leave.
            double &notes = m_widths.back();
            // The sum stops before the last column, so the width just measured for the notes is
            // replaced and not counted. On a 180 mm page, other columns of 150 mm leave 30 mm, and
            // the search ends.
            notes = m_area.width() - std::accumulate(m_widths.begin(), m_widths.end() - 1, 0.0);
            if (notes >= mm(kNotesLeastMm)) {
                break;
            }
        }
        const QFontMetricsF metrics(m_body, &device);
        m_rowHeight = metrics.height() * 1.7;
        m_captionHeight = metrics.height() * 3 + mm(2);
    }

    // Records the first row of each page. With 50 rows, of which 20 fit the first page and 35 a
    // later one, m_firstRows becomes 0, 20 and the second page ends at 50.
    void paginate(QPaintDevice &device)
    {
        const QFontMetricsF title(titleFont(), &device);
        const QFontMetricsF header(headerFont(), &device);
        // Header entries go two to a line, and an odd one still takes a line: 11 entries need 6,
        // which has to agree with perColumn in drawHeaderBlock.
        const double headerLines = std::ceil(static_cast<double>(m_content.header.size()) / 2);
        m_headerHeight = header.height() * 1.5 * headerLines;
        // Follows drawHeaderBlock from the top down: title, 3 mm, header lines, 3 mm, figure, then
        // 4 mm before the table. Both table tops have to be known before the loop, which reads
        // them through tableTop.
        m_firstTableTop =
            title.height() + mm(3) + m_headerHeight + mm(3) + mm(kFigureHeightMm) + mm(4);
        m_nextTableTop = header.height() * 1.5 + mm(2);
        const std::size_t rows = m_content.stages.size() + 1; // the totals last
        std::size_t row = 0;
        for (int page = 0; row < rows || page == 0; ++page) {
            m_firstRows.push_back(row);
            const double room = footTop() - mm(2) - tableTop(page) - m_captionHeight;
            // A row that fits only in part goes to the next page. At least one row is taken even
            // where none fits, so that the row index advances and the loop ends.
            const auto fits =
                static_cast<std::size_t>(std::max(1.0, std::floor(room / m_rowHeight)));
            row += fits;
        }
    }

    double m_unitsPerMm;
    QRectF m_area;
    const RunSheetContent &m_content;
    QFont m_body;
    std::array<double, kSheetColumns> m_widths{};
    double m_rowHeight = 0;
    double m_captionHeight = 0;
    double m_headerHeight = 0;
    double m_firstTableTop = 0;
    double m_nextTableTop = 0;
    std::vector<std::size_t> m_firstRows;
};

// Draws the pages from the positions SheetLayout worked out. It keeps references only, so the
// painter, layout and content have to outlive it, and the content has to be the one the layout
// measured, since the layout's row numbers index its stages.
class SheetPainter
{
public:
    SheetPainter(QPainter &painter, const SheetLayout &layout, const RunSheetContent &content)
        : m_painter(painter)
        , m_layout(layout)
        , m_content(content)
    {}

    void drawPage(int page, const FigurePainter &figure)
    {
        if (page == 0) {
            drawHeaderBlock(figure);
        } else {
            drawRunningHead();
        }
        double top = m_layout.tableTop(page);
        drawRow(top, m_content.captions, m_layout.captionHeight(), true);
        top += m_layout.captionHeight();
        for (std::size_t row = m_layout.firstRow(page); row < m_layout.endRow(page); ++row) {
            // The index just past the stages stands for the totals, so stages[row] is not read for
            // it.
            const bool totals = row == m_content.stages.size();
            drawRow(top, totals ? m_content.totals : m_content.stages[row], m_layout.rowHeight(),
                    totals);
            top += m_layout.rowHeight();
        }
        drawFoot(page);
    }

private:
    void drawHeaderBlock(const FigurePainter &figure)
    {
        const QRectF area = m_layout.area();
        m_painter.setFont(titleFont());
        const double titleHeight = m_painter.fontMetrics().height();
        m_painter.drawText(QRectF(area.left(), area.top(), area.width(), titleHeight),
                           Qt::AlignHCenter | Qt::AlignTop, qt(m_content.title));
        m_painter.setFont(headerFont());
        const double line = m_painter.fontMetrics().height() * 1.5;
        const double top = area.top() + titleHeight + m_layout.mm(3);
        const double half = area.width() / 2;
        const std::size_t perColumn = std::max<std::size_t>(1, (m_content.header.size() + 1) / 2);
        for (std::size_t at = 0; at < m_content.header.size(); ++at) {
            const double x = area.left() + (at < perColumn ? 0 : half);
            const double y = top + line * static_cast<double>(at % perColumn);
            const double width = half - m_layout.mm(2);
            // A long file name gives way in its middle rather than run into the next column.
            m_painter.drawText(QRectF(x, y, width, line), Qt::AlignLeft | Qt::AlignVCenter,
                               m_painter.fontMetrics().elidedText(qt(m_content.header[at]),
                                                                  Qt::ElideMiddle, int(width)));
        }
        const double figureTop = top + m_layout.headerHeight() + m_layout.mm(3);
        const QRectF figureArea(area.center().x() - m_layout.mm(kFigureWidthMm) / 2, figureTop,
                                m_layout.mm(kFigureWidthMm), m_layout.mm(kFigureHeightMm));
        // The figure's function may change the pen, font or transform, and the table is drawn next
        // with the same painter, so its state is put back. The clip keeps the figure out of the
        // header lines and the table.
        m_painter.save();
        m_painter.setClipRect(figureArea);
        figure(m_painter, figureArea);
        m_painter.restore();
    }

    void drawRunningHead()
    {
        const QRectF area = m_layout.area();
        m_painter.setFont(headerFont());
        QString head = qt(m_content.title);
        // Without a subject the head is the title alone, with no dash left hanging.
        if (!m_content.subject.empty()) {
            head += QStringLiteral(" — ") + qt(m_content.subject);
        }
        m_painter.drawText(
            QRectF(area.left(), area.top(), area.width(), m_painter.fontMetrics().height() * 1.5),
            Qt::AlignLeft | Qt::AlignVCenter, head);
    }

    void drawRow(double top, const SheetRow &row, double height, bool emphasised)
    {
        QFont font = m_layout.body();
        font.setBold(emphasised);
        m_painter.setFont(font);
        m_painter.setPen(QPen(Qt::black, m_layout.mm(0.2)));
        const double padding = m_layout.mm(1.2);
        double left = m_layout.area().left();
        // The caption row is known by its address, so drawPage has to pass m_content.captions
        // itself; a copy would be aligned like the totals and not wrapped.
        const bool captions = &row == &m_content.captions;
        for (std::size_t column = 0; column < kSheetColumns; ++column) {
            const double width = m_layout.widths()[column];
            const QRectF cell(left, top, width, height);
            m_painter.drawRect(cell);
            const auto kind = static_cast<SheetColumn>(column);
            // Only a stage has a box to tick; the captions and totals write their text in this
            // column.
            if (kind == SheetColumn::Done && !captions && !emphasised) {
                const double box = m_layout.mm(kTickBoxMm);
                m_painter.drawRect(
                    QRectF(cell.center().x() - box / 2, cell.center().y() - box / 2, box, box));
            } else {
                const int alignment =
                    captions ? int(Qt::AlignCenter | Qt::TextWordWrap) : columnAlignment(kind);
                m_painter.drawText(cell.adjusted(padding, 0, -padding, 0), alignment,
                                   qt(row[column]));
            }
            left += width;
        }
    }

    void drawFoot(int page)
    {
        const QRectF area = m_layout.area();
        m_painter.setFont(headerFont());
        // Pages count from 0 in the code and from 1 on paper: page 0 of three gives 1 and 3.
        const QString text = qt(m_content.pagePattern)
                                 .replace(QStringLiteral("{1}"), QString::number(page + 1))
                                 .replace(QStringLiteral("{2}"), QString::number(m_layout.pages()));
        m_painter.drawText(QRectF(area.left(), m_layout.footTop(), area.width(),
                                  area.bottom() - m_layout.footTop()),
                           Qt::AlignHCenter | Qt::AlignBottom, text);
    }

    QPainter &m_painter;
    const SheetLayout &m_layout;
    const RunSheetContent &m_content;
};

// Qt writes the creation date as D:YYYYMMDDHHmmSS and then Z, or the offset from UTC as
// +HH'mm'; the epoch's takes its place at the same length, so that the offsets the file lists
// stay right.
void fixCreationDate(QByteArray &pdf, std::int64_t epochSeconds)
{
    const QByteArray key = "/CreationDate (D:";
    const qsizetype start = pdf.indexOf(key);
    const qsizetype end = start < 0 ? -1 : pdf.indexOf(')', start);
    if (end < 0) {
        return;
    }
    const qsizetype at = start + key.size();
    const QByteArray stamp =
        QDateTime::fromSecsSinceEpoch(epochSeconds, Qt::UTC).toString("yyyyMMddHHmmss").toLatin1();
    // What follows the 14 digits shows which form was written: 15 characters in all leave 1, for
    // Z, and 21 leave 7, for an offset. The offset becomes zero because the stamp is in UTC.
    const QByteArray zone = end - at - stamp.size() == 1 ? QByteArray("Z") : QByteArray("+00'00'");
    // A date of some other length is left as it stands, since replacing it would shift the bytes
    // after it.
    if (stamp.size() + zone.size() == end - at) {
        pdf.replace(at, end - at, stamp + zone);
    }
}

} // namespace

QPageLayout runSheetPageLayout()
{
    return {QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter};
}

void paintRunSheet(QPagedPaintDevice &device, const RunSheetContent &content,
                   const FigurePainter &figure)
{
    device.setPageLayout(runSheetPageLayout());
    QPainter painter;
    if (!painter.begin(&device)) {
        return;
    }
    const SheetLayout layout(device, content);
    SheetPainter sheet(painter, layout, content);
    for (int page = 0; page < layout.pages(); ++page) {
        // Beginning the painter has already opened the first page, so a new one is asked for only
        // between pages; one more at the start would leave a blank sheet in front.
        if (page > 0) {
            device.newPage();
        }
        sheet.drawPage(page, figure);
    }
    painter.end();
}

QByteArray runSheetPdf(const RunSheetContent &content, const FigurePainter &figure,
                       std::optional<std::int64_t> epochSeconds)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer's scope ends before the buffer is read, so that whatever it writes up to its
        // destruction is in the bytes.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Tessarin"));
        writer.setTitle(qt(content.title));
        paintRunSheet(writer, content, figure);
    }
    QByteArray pdf = buffer.data();
    if (epochSeconds) {
        fixCreationDate(pdf, *epochSeconds);
    }
    return pdf;
}

} // namespace report
