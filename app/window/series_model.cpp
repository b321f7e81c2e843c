/*
 * Shows one series of the document as a flat list, asking the document for its current protocol on
 * each call. The document's two signals wrap a replacement in a model reset, so attached views
 * drop their old indexes and read the rows again. The model holds only a reference, so the
 * document must outlive its use.
 */
#include "app/window/series_model.h"

#include "app/window/protocol_document.h"

SeriesModel::SeriesModel(const ProtocolDocument &document, Series series, QObject *parent)
    : QAbstractListModel(parent)
    , m_document(document)
    , m_series(series)
{
    // The reset has to begin while the old texts are still in place and end once the new ones are,
    // or a view could pair old rows with new texts.
    connect(&document, &ProtocolDocument::aboutToBeReplaced, this, &SeriesModel::beginResetModel);
    connect(&document, &ProtocolDocument::replaced, this, &SeriesModel::endResetModel);
}

const std::vector<std::string> &SeriesModel::texts() const
{
    // Fetched anew each time, as a replacement may free the old protocol and leave a kept
    // reference dangling.
    const protocol::GeneratedProtocol &protocol = m_document.protocol();
    return m_series == Series::Times ? protocol.times() : protocol.amplitudes();
}

QModelIndex SeriesModel::index(int row, int column, const QModelIndex &parent) const
{
    // With 3 texts, rows 0 to 2 of column 0 get an index; row 3, column 1 or a child of a row gets
    // an invalid one.
    const bool exists = !parent.isValid() && column == 0 && row >= 0 && row < rowCount();
    return exists ? createIndex(row, column) : QModelIndex();
}

int SeriesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(texts().size());
}

QVariant SeriesModel::data(const QModelIndex &index, int role) const
{
    // The row is checked against the present count, since an index kept from a longer series could
    // point past the end.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    // The texts are plain ASCII numbers.
    return QString::fromLatin1(texts()[static_cast<std::size_t>(index.row())]);
}
