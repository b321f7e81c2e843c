#pragma once

#include "protocol/generated_protocol.h"
#include "protocol/language.h"

#include <QKeySequence>
#include <QMainWindow>

class ColumnBox;
class DrawingSurface;
class PlanDialog;
class ProtocolDocument;
class ProtocolList;
class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class StatusBar;

// The program's one window: the inputs, the commands, the protocol's lists and columns, and its
// chart, under a menu bar of the commands that take the protocol elsewhere. The window holds one
// generated protocol, which the lists, the columns and the chart read, and the table exports too
// until a column is edited.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    const protocol::GeneratedProtocol &protocol() const;

    void generate();
    // Shows a protocol in the lists, the columns and the chart, as Generate does; the inputs are
    // left as they are.
    void showProtocol(protocol::GeneratedProtocol protocol);
    void clear();
    void showInstructions();

protected:
    void changeEvent(QEvent *event) override;

private:
    // The twenty controls at their places, in window_controls.cpp.
    void createControls();
    QLabel *addLabel();
    void placeInTwips(QWidget *control, const char *name, int left, int top, int width, int height);
    void orderTabStops();
    // The window is its control area and the menu bar above it, and cannot be resized.
    void fitAroundControls();
    void centreOnScreen();

    QAction *createAction(const char *name, const QKeySequence &shortcut = QKeySequence());
    void createActions();
    void createMenus();
    // Every caption, tooltip and menu text in the language in use, in window_texts.cpp.
    void setTexts();
    void nameControls();
    void chooseLanguage(protocol::Language language);
    // The zero option as the generator reads it: a listed choice in its Chinese word whatever the
    // language shown, a typed text as it is.
    QString zeroOptionText() const;

    // Brings the columns, the chart and the menu commands up to date with the protocol.
    void showDocument();
    void setColumnsVisible(bool visible);

    // The generated protocol's table, or once a column is edited, the columns as they read.
    void copyTable();
    void exportTable();
    void copyChart();
    void saveChart();
    void saveFigure();
    void showAbout();
    void showPlanDialog();

    ProtocolDocument *m_document = nullptr;

    QWidget *m_controlArea = nullptr;
    QLabel *m_cycleCountLabel = nullptr;
    QLabel *m_stepLabel = nullptr;
    QLabel *m_finalAmplitudeLabel = nullptr;
    QLabel *m_zeroOptionLabel = nullptr;
    QLabel *m_timesLabel = nullptr;
    QLabel *m_amplitudesLabel = nullptr;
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

    QAction *m_copyTableAction = nullptr;
    QAction *m_exportTableAction = nullptr;
    QAction *m_copyChartAction = nullptr;
    QAction *m_saveChartAction = nullptr;
    QAction *m_saveFigureAction = nullptr;
    QAction *m_exitAction = nullptr;
    QAction *m_planAction = nullptr;
    QAction *m_instructionsAction = nullptr;
    QAction *m_aboutAction = nullptr;
    QAction *m_chineseAction = nullptr;
    QAction *m_englishAction = nullptr;
    QActionGroup *m_languages = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_plansMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QMenu *m_languageMenu = nullptr;
};
