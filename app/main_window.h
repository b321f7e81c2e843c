#pragma once

#include <QWidget>

class ColumnBox;
class DrawingSurface;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class StatusBar;

// The program's one window: the inputs, the commands, the protocol's lists and columns, and its
// chart. The two lists hold the generated protocol; the columns and the chart are read from them.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    void generate();
    void clear();
    void showInstructions();

private:
    QLabel *addLabel(const QString &caption, const QString &toolTip);
    void placeInTwips(QWidget *control, const char *name, int left, int top, int width, int height);
    void createControls();
    void orderTabStops();
    void resetResults();
    void fillColumns();
    void centreOnScreen();

    QLineEdit *m_cycleCount = nullptr;
    QLineEdit *m_step = nullptr;
    QLineEdit *m_finalAmplitude = nullptr;
    QComboBox *m_zeroOption = nullptr;
    QPushButton *m_generate = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_instructions = nullptr;
    QPushButton *m_exit = nullptr;
    QListWidget *m_times = nullptr;
    QListWidget *m_amplitudes = nullptr;
    ColumnBox *m_timeColumn = nullptr;
    ColumnBox *m_amplitudeColumn = nullptr;
    DrawingSurface *m_chart = nullptr;
    StatusBar *m_statusBar = nullptr;
};
