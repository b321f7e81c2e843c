#pragma once

#include <QAbstractListModel>

class ProtocolDocument;

// One series of the window's protocol as a list model: row i shows text i of the series. It
// reads the document's texts, keeping no copy and no item object per row.
class SeriesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum class Series { Times, Amplitudes };

    SeriesModel(const ProtocolDocument &document, Series series, QObject *parent = nullptr);

    // Made directly rather than through the checks of the base class: a list's layout asks for
    // every row's index.
    QModelIndex index(int row, int column = 0,
                      const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    const std::vector<std::string> &texts() const;

    const ProtocolDocument &m_document;
    Series m_series;
};
