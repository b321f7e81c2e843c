/*
 * Joins the controls, the menus and the document that holds the generated protocol. Generate and
 * the plan dialog both end in showProtocol, which replaces the document's protocol; the document's
 * replaced signal then runs showDocument, which refreshes the columns, the chart and the export
 * commands. Exports read the document, except that the table commands read the columns once one is
 * edited. A change of language comes back through changeEvent, which sets the font and texts
 * again.
 */
#include "app/window/main_window.h"

#include "app/export/chart_export.h"
#include "app/export/figure_export.h"
#include "app/export/table_export.h"
#include "app/plan/plan_dialog.h"
#include "app/settings/language_in_use.h"
#include "app/settings/stored_choices.h"
#include "app/window/about_box.h"
#include "app/window/column_table.h"
#include "app/window/generate_command.h"
#include "app/window/protocol_document.h"
#include "app/window/series_lines.h"
#include "app/window/translations.h"
#include "app/window/window_font.h"
#include "app/window/window_icon.h"
#include "app/window/window_messages.h"
#include "chart/drawing_surface.h"
#include "chart/protocol_chart.h"
#include "protocol/series_rows.h"
#include "report/figure_data.h"
#include "widgets/column_box/column_box.h"
#include "widgets/twips/twips.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

// The order matters: the actions connect to the exit button, so the controls come first; the menus
// take the actions; the texts need all of them. showDocument is called once by hand, since no
// replacement has happened yet to signal it.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_document(new ProtocolDocument(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tessarin"));
    setWindowIcon(makeWindowIcon());
    setFont(windowControlsFont(languageInUse()));

    // The controls keep their own area of the client's size; the menu bar sits above it.
    m_controlArea = new QWidget(this);
    m_controlArea->setObjectName(QStringLiteral("controlArea"));
    // A twip is 1/1440 of an inch, so at 96 pixels an inch 15 twips make a pixel and 8505 by 6150
    // come to 567 by 410.
    const QSize client = twipsRect(*this, 0, 0, 8505, 6150).size();
    m_controlArea->setFixedSize(client);
    setCentralWidget(m_controlArea);

    {
        const ApplicationFontLent lent(font());
        createControls();
    }
    createActions();
    createMenus();
    setTexts();
    orderTabStops();
    connect(m_generate, &QPushButton::clicked, this, &MainWindow::generate);
    connect(m_clear, &QPushButton::clicked, this, &MainWindow::clear);
    connect(m_instructions, &QPushButton::clicked, this, &MainWindow::showInstructions);
    connect(m_exit, &QPushButton::clicked, qApp, &QCoreApplication::quit);
    connect(m_document, &ProtocolDocument::replaced, this, &MainWindow::showDocument);

    setColumnsVisible(false);
    showDocument();
    fitAroundControls();
    m_zeroOption->setFocus();
    centreOnScreen();
}

const protocol::GeneratedProtocol &MainWindow::protocol() const
{
    return m_document->protocol();
}

// The action gets no text here, because setTexts gives the captions in the language in use.
// Without a shortcut argument the key sequence is empty and no key is bound.
QAction *MainWindow::createAction(const char *name, const QKeySequence &shortcut)
{
    auto *action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

void MainWindow::createActions()
{
    m_copyTableAction =
        createAction("copyTableAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(m_copyTableAction, &QAction::triggered, this, &MainWindow::copyTable);
    m_exportTableAction = createAction("exportTableAction", QKeySequence::Save);
    connect(m_exportTableAction, &QAction::triggered, this, &MainWindow::exportTable);
    m_copyChartAction = createAction("copyChartAction");
    connect(m_copyChartAction, &QAction::triggered, this, &MainWindow::copyChart);
    m_saveChartAction = createAction("saveChartAction");
    connect(m_saveChartAction, &QAction::triggered, this, &MainWindow::saveChart);
    m_saveFigureAction = createAction("saveFigureAction");
    connect(m_saveFigureAction, &QAction::triggered, this, &MainWindow::saveFigure);
    m_exitAction = createAction("exitAction", QKeySequence::Quit);
    // The menu command presses the button instead of quitting itself, so that leaving the program
    // has one path.
    connect(m_exitAction, &QAction::triggered, m_exit, &QPushButton::click);

    m_planAction = createAction("planAction");
    connect(m_planAction, &QAction::triggered, this, &MainWindow::showPlanDialog);

    m_instructionsAction = createAction("instructionsAction", QKeySequence::HelpContents);
    connect(m_instructionsAction, &QAction::triggered, this, &MainWindow::showInstructions);
    m_aboutAction = createAction("aboutAction");
    connect(m_aboutAction, &QAction::triggered, this, &MainWindow::showAbout);

    // Each language is named in its own words, so that it can be found in the other.
    m_languages = new QActionGroup(this);
    m_chineseAction = createAction("chineseAction");
    m_chineseAction->setText(QStringLiteral("中文"));
    m_englishAction = createAction("englishAction");
    m_englishAction->setText(QStringLiteral("English"));
    // An action group is exclusive by default, so checking one language unchecks the other, but
    // only for checkable actions.
    for (QAction *action : {m_chineseAction, m_englishAction}) {
        action->setCheckable(true);
        m_languages->addAction(action);
    }
    // The mark is set before the connections are made, and setChecked() does not emit triggered in
    // any case, so opening the window does not store a language.
    const bool english = languageInUse() == protocol::Language::English;
    (english ? m_englishAction : m_chineseAction)->setChecked(true);
    connect(m_chineseAction, &QAction::triggered, this,
            [this] { chooseLanguage(protocol::Language::Chinese); });
    connect(m_englishAction, &QAction::triggered, this,
            [this] { chooseLanguage(protocol::Language::English); });
}

void MainWindow::createMenus()
{
    // The menus are made with empty titles, which setTexts fills in and replaces at each change of
    // language.
    m_fileMenu = menuBar()->addMenu(QString());
    m_fileMenu->addAction(m_copyTableAction);
    m_fileMenu->addAction(m_exportTableAction);
    m_fileMenu->addAction(m_copyChartAction);
    m_fileMenu->addAction(m_saveChartAction);
    m_fileMenu->addAction(m_saveFigureAction);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_exitAction);

    m_plansMenu = menuBar()->addMenu(QString());
    m_plansMenu->addAction(m_planAction);

    m_helpMenu = menuBar()->addMenu(QString());
    m_helpMenu->addAction(m_instructionsAction);
    m_languageMenu = m_helpMenu->addMenu(QString());
    m_languageMenu->setObjectName(QStringLiteral("languageMenu"));
    // QMenu does not show its actions' tooltips unless this is set.
    m_languageMenu->setToolTipsVisible(true);
    m_languageMenu->addAction(m_chineseAction);
    m_languageMenu->addAction(m_englishAction);
    m_helpMenu->addAction(m_aboutAction);
}

void MainWindow::fitAroundControls()
{
    // The size hint is used since the menu bar's actual height may not yet follow new texts or a
    // new font until it is laid out again.
    setFixedSize(m_controlArea->width(), m_controlArea->height() + menuBar()->sizeHint().height());
}

void MainWindow::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed. The base class still gets
    // every event, this one included.
    if (event->type() == QEvent::LanguageChange) {
        // The face first, so that the texts are laid out in it; the menu bar's height may change
        // with it while the controls keep their places.
        setFont(windowControlsFont(languageInUse()));
        setTexts();
        fitAroundControls();
    }
    QMainWindow::changeEvent(event);
}

// The window's texts are not touched here: changeEvent renews them when the language change
// reaches it.
void MainWindow::chooseLanguage(protocol::Language language)
{
    stored_choices::setLanguage(language);
    useLanguage(language);
}

QString MainWindow::zeroOptionText() const
{
    // The text is looked up instead of the current index, because typing in the box, or
    // setEditText() as clear() uses it, leaves that index where it was. findText() gives -1 for a
    // text that is not listed.
    const int listed = m_zeroOption->findText(m_zeroOption->currentText());
    return listed < 0 ? m_zeroOption->currentText() : m_zeroOption->itemData(listed).toString();
}

void MainWindow::generate()
{
    const InputTexts inputs{m_cycleCount->text(), m_step->text(), m_finalAmplitude->text(),
                            zeroOptionText()};
    // When the inputs make no protocol, the user has already been warned, and the protocol on show
    // stays as it was.
    if (std::optional<protocol::GeneratedProtocol> generated = generateFromInputs(this, inputs)) {
        showProtocol(std::move(*generated));
    }
}

void MainWindow::showProtocol(protocol::GeneratedProtocol protocol)
{
    setColumnsVisible(true);
    m_document->replace(std::move(protocol));
}

// The empty protocol goes through the document like any other, so the columns and chart empty and
// the export commands are disabled by showDocument. The message comes last because it blocks until
// dismissed, and the window behind it should already be cleared.
void MainWindow::clear()
{
    m_document->replace({});
    m_step->clear();
    m_cycleCount->clear();
    m_finalAmplitude->clear();
    m_zeroOption->setEditText(m_zeroOption->itemText(0));
    setColumnsVisible(false);
    QMessageBox::warning(this, window_messages::clearedTitle(), window_messages::clearedMessage());
}

void MainWindow::showInstructions()
{
    QMessageBox::information(this, window_messages::instructionsTitle(),
                             window_messages::instructionsText());
}

void MainWindow::showDocument()
{
    const protocol::GeneratedProtocol &current = m_document->protocol();
    // The columns read the protocol's own texts rather than a copy of them.
    const std::shared_ptr<const protocol::GeneratedProtocol> shown = m_document->shared();
    // Both columns get the shared protocol along with a series that lies inside it, so the series
    // must not be used after the protocol has gone.
    m_timeColumn->setLines(std::make_shared<SeriesLines>(shown, shown->times()));
    m_amplitudeColumn->setLines(std::make_shared<SeriesLines>(shown, shown->amplitudes()));
    m_timeColumn->scrollToEnd();
    m_amplitudeColumn->scrollToEnd();
    // The surface is emptied before drawing, so that nothing of the previous protocol remains
    // under the new one.
    m_chart->clear();
    drawProtocolChart(*m_chart, current);
    for (QAction *action : {m_copyTableAction, m_exportTableAction, m_copyChartAction,
                            m_saveChartAction, m_saveFigureAction}) {
        // With an empty protocol there is nothing to copy or save, so these commands are off at
        // the start and after clear().
        action->setEnabled(!current.empty());
    }
}

void MainWindow::setColumnsVisible(bool visible)
{
    // The columns lie over the lists, which show when the columns are hidden.
    m_timeColumn->setVisible(visible);
    m_amplitudeColumn->setVisible(visible);
}

void MainWindow::copyTable()
{
    // The leading :: below picks the free function; without it the name would find this member,
    // which takes no arguments. If the edited columns cannot be read, the warning has been shown
    // and nothing is copied.
    if (!columnsEdited(*m_timeColumn, *m_amplitudeColumn)) {
        ::copyTable(m_document->protocol());
    } else if (const auto columns = readColumnsOrWarn(this, *m_timeColumn, *m_amplitudeColumn)) {
        protocol::SeriesRows rows(columns->times, columns->amplitudes);
        copyTableRows(rows);
    }
}

void MainWindow::exportTable()
{
    if (!columnsEdited(*m_timeColumn, *m_amplitudeColumn)) {
        ::exportTable(this, m_document->protocol());
    } else if (const auto columns = readColumnsOrWarn(this, *m_timeColumn, *m_amplitudeColumn)) {
        protocol::SeriesRows rows(columns->times, columns->amplitudes);
        // The row count is the number of times, so it must be taken from the same columns that the
        // rows walk through.
        exportTableRows(this, rows, static_cast<std::int64_t>(columns->times.size()));
    }
}

void MainWindow::copyChart()
{
    copyChartImage(*m_chart);
}

void MainWindow::saveChart()
{
    // The chart is saved as drawn from the document; edits in the columns do not reach it.
    saveChartImage(this, *m_chart, m_document->protocol());
}

void MainWindow::saveFigure()
{
    // The rows the chart draws, counted by point.
    const protocol::GeneratedProtocol &generated = m_document->protocol();
    // These rows come from the generated protocol even when a column has been edited, so the
    // figure agrees with the chart.
    protocol::SeriesRows rows(generated.times(), generated.amplitudes());
    saveReportFigure(this, report::figureOfRows(rows, report::FigureAxis::Cycle));
}

void MainWindow::showAbout()
{
    showAboutBox(this);
}

void MainWindow::showPlanDialog()
{
    if (m_planDialog == nullptr) {
        // The signal is connected only where the dialog is made; connecting at each opening would
        // show every generated protocol several times.
        m_planDialog = new PlanDialog(this);
        connect(m_planDialog, &PlanDialog::generated, this, &MainWindow::showProtocol);
    }
    // show() returns at once and does nothing for a dialog already open, so the next two calls
    // bring one hidden behind other windows to the front.
    m_planDialog->show();
    m_planDialog->raise();
    m_planDialog->activateWindow();
}
