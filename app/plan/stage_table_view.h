#pragma once

#include <QList>
#include <QTableView>

// The stage table's view, its columns as wide as their headings and the texts of the rows on
// screen: those rows are measured when they change or come into view, never the whole of a long
// plan. The columns of decimals are at least as wide as a number of nine significant digits, and
// the smallest width the view asks for shows every column at its fitted width. A new plan, font or
// language fits the columns afresh; otherwise they only widen, so that they keep still as the
// table scrolls.
class StageTableView : public QTableView
{
    Q_OBJECT

public:
    using QTableView::QTableView;

    void setModel(QAbstractItemModel *model) override;
    void reset() override;
    QSize minimumSizeHint() const override;

protected:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The columns from their headings and least widths, then the rows on screen.
    void refit();
    // Widens the columns from `firstColumn` to `lastColumn` to the texts of the rows from `first`
    // to `last` that are on screen.
    void widen(int first, int last, int firstColumn, int lastColumn);
    void widenToScreen();

    // The width each column needs for its heading and the texts measured, what a cell adds to its
    // text and the width kept for the row numbers.
    QList<int> m_fitted;
    int m_cellPadding = 0;
    int m_rowNumbersWidth = 0;
};
