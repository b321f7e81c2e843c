#pragma once

#include "app/window/series_model.h"

#include <QListView>

// A list box showing one series of the window's protocol, row by row, framed for the focus.
class ProtocolList : public QListView
{
    Q_OBJECT

public:
    ProtocolList(const ProtocolDocument &document, SeriesModel::Series series,
                 QWidget *parent = nullptr);

    int count() const;
    QString itemText(int row) const;

protected:
    // The list shows that it has the focus, as its style does not.
    void paintEvent(QPaintEvent *event) override;

private:
    SeriesModel *m_model;
};
