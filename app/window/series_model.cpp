#include "app/window/series_model.h"

void SeriesModel::setTexts(std::vector<std::string> texts)
{
    beginResetModel();
    m_texts = std::move(texts);
    endResetModel();
}

void SeriesModel::clear()
{
    setTexts({});
}

int SeriesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_texts.size());
}

QVariant SeriesModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    // The texts are plain ASCII numbers.
    return QString::fromLatin1(m_texts[static_cast<std::size_t>(index.row())]);
}
