/*
 * Shows one series through a SeriesModel that the list creates and owns as its child. The model
 * resets when the protocol is replaced, and count() and itemText() ask that same model.
 */
#include "app/window/protocol_list.h"

#include "widgets/focus_frame/focus_frame.h"

#include <QPainter>

ProtocolList::ProtocolList(const ProtocolDocument &document, SeriesModel::Series series,
                           QWidget *parent)
    : QListView(parent)
    , m_model(new SeriesModel(document, series, this))
{
    setModel(m_model);
    // Every row has the same height; without this the first paint measures each of them.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int ProtocolList::count() const
{
    return m_model->rowCount();
}

QString ProtocolList::itemText(int row) const
{
    return m_model->data(m_model->index(row)).toString();
}

void ProtocolList::paintEvent(QPaintEvent *event)
{
    // The rows are painted first, so that the frame lies over them.
    QListView::paintEvent(event);
    QPainter painter(viewport());
    drawFocusFrame(painter, *this, viewport()->rect());
}
