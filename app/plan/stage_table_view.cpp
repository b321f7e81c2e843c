#include "app/plan/stage_table_view.h"

#include "app/plan/stage_table_model.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Nine significant digits at their widest, with a sign, and at their smallest.
const QString kNineDigitTexts[] = {QStringLiteral("-99999999.1"), QStringLiteral("0.00000001")};

// The row numbers the least width leaves room for: those of the window's largest plans and more.
const QString kWidestRowNumber = QStringLiteral("99999");

// Whole pixels, as a cell's text is elided once it is a fraction of one wider.
int textWidth(const QFontMetricsF &metrics, const QString &text)
{
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(text)));
}

bool holdsDecimals(int column)
{
    return StageTableModel::planColumn(column) != protocol::PlanColumn::Cycles;
}

} // namespace

void StageTableView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    // A new language renames the headings.
    connect(model, &QAbstractItemModel::headerDataChanged, this, &StageTableView::refit);
    refit();
}

void StageTableView::reset()
{
    QTableView::reset();
    refit();
}

QSize StageTableView::minimumSizeHint() const
{
    const int columns = std::accumulate(m_fitted.begin(), m_fitted.end(), 0);
    // Room for the row numbers and the scroll bar of a long plan.
    const int width =
        columns + m_rowNumbersWidth + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    return {width, QTableView::minimumSizeHint().height()};
}

void StageTableView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                 const QList<int> &roles)
{
    QTableView::dataChanged(topLeft, bottomRight, roles);
    widen(topLeft.row(), bottomRight.row(), topLeft.column(), bottomRight.column());
}

void StageTableView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QTableView::rowsInserted(parent, start, end);
    widen(start, end, 0, horizontalHeader()->count() - 1);
}

void StageTableView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (dy != 0) {
        widenToScreen();
    }
}

void StageTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    widenToScreen();
}

void StageTableView::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        refit();
    }
}

void StageTableView::refit()
{
    if (model() == nullptr) {
        return;
    }
    // What the style adds around a cell's text, and the grid line the cell gives up.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = kNineDigitTexts[0];
    const QFontMetricsF metrics(font());
    m_cellPadding =
        style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width() -
        textWidth(metrics, option.text) + (showGrid() ? 1 : 0);

    QStyleOptionHeader rowNumber;
    rowNumber.initFrom(verticalHeader());
    rowNumber.orientation = Qt::Vertical;
    rowNumber.text = kWidestRowNumber;
    m_rowNumbersWidth =
        verticalHeader()
            ->style()
            ->sizeFromContents(QStyle::CT_HeaderSection, &rowNumber, QSize(), verticalHeader())
            .width();

    QHeaderView *header = horizontalHeader();
    m_fitted.clear();
    for (int column = 0; column < header->count(); ++column) {
        int least = header->sectionSizeHint(column);
        if (holdsDecimals(column)) {
            for (const QString &text : kNineDigitTexts) {
                least = std::max(least, textWidth(metrics, text) + m_cellPadding);
            }
        }
        m_fitted.append(least);
        header->resizeSection(column, least);
    }
    widenToScreen();
    updateGeometry();
}

void StageTableView::widen(int first, int last, int firstColumn, int lastColumn)
{
    if (model() == nullptr || model()->rowCount() == 0) {
        return;
    }
    // By the rows' least height, so that this holds too while the row numbers have yet to hear of
    // rows just inserted.
    const int top = std::max(rowAt(0), 0);
    const int onScreen =
        viewport()->height() / std::max(verticalHeader()->minimumSectionSize(), 1) + 1;
    first = std::max(first, top);
    last = std::min({last, top + onScreen, model()->rowCount() - 1});
    const QFontMetricsF metrics(font());
    QHeaderView *header = horizontalHeader();
    bool widened = false;
    for (int column = firstColumn; column <= lastColumn; ++column) {
        int &fitted = m_fitted[column];
        const int before = fitted;
        for (int row = first; row <= last; ++row) {
            const QString text = model()->index(row, column).data().toString();
            fitted = std::max(fitted, textWidth(metrics, text) + m_cellPadding);
        }
        widened = widened || fitted > before;
        // A column the user has made wider stays so.
        if (fitted > header->sectionSize(column)) {
            header->resizeSection(column, fitted);
        }
    }
    if (widened) {
        updateGeometry();
    }
}

void StageTableView::widenToScreen()
{
    if (model() != nullptr) {
        widen(0, model()->rowCount() - 1, 0, horizontalHeader()->count() - 1);
    }
}
