#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

// One series of the generated protocol as a list model: row i shows text i. The texts are kept as
// generated, once, instead of as one item object per row.
class SeriesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setTexts(std::vector<std::string> texts);
    void clear();
    const std::vector<std::string> &texts() const { return m_texts; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    std::vector<std::string> m_texts;
};
