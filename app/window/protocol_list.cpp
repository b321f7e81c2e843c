#include "app/window/protocol_list.h"

#include "app/window/series_model.h"

ProtocolList::ProtocolList(QWidget *parent)
    : QListView(parent)
    , m_model(new SeriesModel(this))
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

const std::vector<std::string> &ProtocolList::texts() const
{
    return m_model->texts();
}

void ProtocolList::setTexts(std::vector<std::string> texts)
{
    m_model->setTexts(std::move(texts));
}

void ProtocolList::clear()
{
    m_model->clear();
}
