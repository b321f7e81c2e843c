#pragma once

#include "protocol/loading_protocol.h"

#include <QKeySequence>
#include <QMainWindow>
#include <optional>

class ColumnBox;
class DrawingSurface;
class PlanDialog;
class ProtocolList;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class StatusBar;

// The program's one window: the inputs, the commands, the protocol's lists and columns, and its
// chart, under a menu bar of the commands that take the protocol elsewhere. The two lists hold the
// generated protocol; the columns, the chart and the exports are read from them.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    void generate();
    // Shows the protocol's two series in the lists, the columns and the chart, the chart scaled
    // vertically to scaleAmplitude, as Generate does; the inputs are left as they are.
    void showProtocol(protocol::LoadingProtocol protocol, double scaleAmplitude);
    void clear();
    void showInstructions();

private:
    QLabel *addLabel(const QString &caption, const QString &toolTip);
    void placeInTwips(QWidget *control, const char *name, int left, int top, int width, int height);
    void createControls();
    QAction *createAction(const char *name, const QString &caption,
                          const QKeySequence &shortcut = QKeySequence());
    void createActions();
    void createMenus();
    void orderTabStops();
    // The inputs read for a Generate, or nothing after a warning that says why not.
    std::optional<protocol::ProtocolInputs> checkedInputs();
    void resetResults();
    void fillColumns();
    void enableExports();
    void centreOnScreen();

    void copyTable();
    void exportTable();
    void copyChart();
    void saveChart();
    void showAbout();
    void showPlanDialog();

    QWidget *m_controlArea = nullptr;
    QLineEdit *m_cycleCount = nullptr;
    QLineEdit *m_step = nullptr;
    QLineEdit *m_finalAmplitude = nullptr;
    QComboBox *m_zeroOption = nullptr;
    QPushButton *m_generate = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_instructions = nullptr;
    QPushButton *m_exit = nullptr;
    ProtocolList *m_times = nullptr;
    ProtocolList *m_amplitudes = nullptr;
    ColumnBox *m_timeColumn = nullptr;
    ColumnBox *m_amplitudeColumn = nullptr;
    DrawingSurface *m_chart = nullptr;
    StatusBar *m_statusBar = nullptr;
    // Made when first asked for and kept, so that its plan lasts as long as the window.
    PlanDialog *m_planDialog = nullptr;
    // The amplitude the chart was scaled to, so an exported chart has the same scale.
    double m_chartAmplitude = 0;

    QAction *m_copyTableAction = nullptr;
    QAction *m_exportTableAction = nullptr;
    QAction *m_copyChartAction = nullptr;
    QAction *m_saveChartAction = nullptr;
    QAction *m_exitAction = nullptr;
    QAction *m_planAction = nullptr;
    QAction *m_instructionsAction = nullptr;
    QAction *m_aboutAction = nullptr;
};
