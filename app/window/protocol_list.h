#pragma once

#include <QListView>
#include <string>
#include <vector>

class SeriesModel;

// A list box holding one series of the generated protocol: the store that the columns, the chart
// and the exports read back by row.
class ProtocolList : public QListView
{
    Q_OBJECT

public:
    explicit ProtocolList(QWidget *parent = nullptr);

    int count() const;
    QString itemText(int row) const;
    const std::vector<std::string> &texts() const;

    void setTexts(std::vector<std::string> texts);
    void clear();

private:
    SeriesModel *m_model;
};
