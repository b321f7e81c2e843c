#include "app/window/main_window.h"

#include "app/export/chart_export.h"
#include "app/export/chart_svg.h"
#include "app/export/table_export.h"
#include "app/plan/plan_dialog.h"
#include "app/window/about_box.h"
#include "app/window/generate_command.h"
#include "app/window/protocol_document.h"
#include "app/window/window_font.h"
#include "app/window/window_icon.h"
#include "app/window/window_messages.h"
#include "chart/drawing_surface.h"
#include "chart/protocol_chart.h"
#include "protocol/column_texts.h"
#include "widgets/column_box/column_box.h"
#include "widgets/twips/twips.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_document(new ProtocolDocument(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tessarin"));
    setWindowIcon(makeWindowIcon());
    setFont(windowFont());

    // The controls keep their own area of the client's size; the menu bar sits above it.
    m_controlArea = new QWidget(this);
    m_controlArea->setObjectName(QStringLiteral("controlArea"));
    const QSize client = twipsRect(*this, 0, 0, 8505, 6150).size();
    m_controlArea->setFixedSize(client);
    setCentralWidget(m_controlArea);

    createControls();
    createActions();
    createMenus();
    orderTabStops();
    connect(m_generate, &QPushButton::clicked, this, &MainWindow::generate);
    connect(m_clear, &QPushButton::clicked, this, &MainWindow::clear);
    connect(m_instructions, &QPushButton::clicked, this, &MainWindow::showInstructions);
    connect(m_exit, &QPushButton::clicked, qApp, &QCoreApplication::quit);
    connect(m_document, &ProtocolDocument::replaced, this, &MainWindow::showDocument);

    setColumnsVisible(false);
    showDocument();
    setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());
    m_zeroOption->setFocus();
    centreOnScreen();
}

const protocol::GeneratedProtocol &MainWindow::protocol() const
{
    return m_document->protocol();
}

QAction *MainWindow::createAction(const char *name, const QString &caption,
                                  const QKeySequence &shortcut)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

void MainWindow::createActions()
{
    m_copyTableAction = createAction("copyTableAction", QStringLiteral("复制表格(&C)"),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(m_copyTableAction, &QAction::triggered, this, &MainWindow::copyTable);
    m_exportTableAction =
        createAction("exportTableAction", QStringLiteral("导出表格(&E)…"), QKeySequence::Save);
    connect(m_exportTableAction, &QAction::triggered, this, &MainWindow::exportTable);
    m_copyChartAction = createAction("copyChartAction", QStringLiteral("复制图表(&P)"));
    connect(m_copyChartAction, &QAction::triggered, this, &MainWindow::copyChart);
    m_saveChartAction = createAction("saveChartAction", QStringLiteral("保存图表(&S)…"));
    connect(m_saveChartAction, &QAction::triggered, this, &MainWindow::saveChart);
    m_exitAction = createAction("exitAction", QStringLiteral("退出(&X)"), QKeySequence::Quit);
    connect(m_exitAction, &QAction::triggered, m_exit, &QPushButton::click);

    m_planAction = createAction("planAction", QStringLiteral("多级加载制度(&M)…"));
    connect(m_planAction, &QAction::triggered, this, &MainWindow::showPlanDialog);

    m_instructionsAction =
        createAction("instructionsAction", QStringLiteral("说明(&H)"), QKeySequence::HelpContents);
    connect(m_instructionsAction, &QAction::triggered, this, &MainWindow::showInstructions);
    m_aboutAction = createAction("aboutAction", QStringLiteral("关于 Tessarin(&A)"));
    connect(m_aboutAction, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    file->addAction(m_copyTableAction);
    file->addAction(m_exportTableAction);
    file->addAction(m_copyChartAction);
    file->addAction(m_saveChartAction);
    if (const QString reason = svgChartUnavailableReason(); !reason.isEmpty()) {
        // Greyed out with its reason, rather than a format silently missing from the dialog.
        QAction *svg = file->addAction(QStringLiteral("保存为 SVG 矢量图…"));
        svg->setEnabled(false);
        svg->setToolTip(reason);
        file->setToolTipsVisible(true);
    }
    file->addSeparator();
    file->addAction(m_exitAction);

    QMenu *plans = menuBar()->addMenu(QStringLiteral("协议(&P)"));
    plans->addAction(m_planAction);

    QMenu *help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    help->addAction(m_instructionsAction);
    help->addAction(m_aboutAction);
}

void MainWindow::generate()
{
    const InputTexts inputs{m_cycleCount->text(), m_step->text(), m_finalAmplitude->text(),
                            m_zeroOption->currentText()};
    if (std::optional<protocol::GeneratedProtocol> generated = generateFromInputs(this, inputs)) {
        showProtocol(std::move(*generated));
    }
}

void MainWindow::showProtocol(protocol::GeneratedProtocol protocol)
{
    setColumnsVisible(true);
    m_document->replace(std::move(protocol));
}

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
    const protocol::ColumnTexts columns = protocol::columnTexts(current);
    m_timeColumn->setText(QString::fromLatin1(columns.times));
    m_amplitudeColumn->setText(QString::fromLatin1(columns.amplitudes));
    m_timeColumn->scrollToEnd();
    m_amplitudeColumn->scrollToEnd();
    m_chart->clear();
    drawProtocolChart(*m_chart, current);
    for (QAction *action :
         {m_copyTableAction, m_exportTableAction, m_copyChartAction, m_saveChartAction}) {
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
    ::copyTable(m_document->protocol());
}

void MainWindow::exportTable()
{
    ::exportTable(this, m_document->protocol());
}

void MainWindow::copyChart()
{
    copyChartImage(*m_chart);
}

void MainWindow::saveChart()
{
    saveChartImage(this, *m_chart, m_document->protocol());
}

void MainWindow::showAbout()
{
    showAboutBox(this);
}

void MainWindow::showPlanDialog()
{
    if (m_planDialog == nullptr) {
        m_planDialog = new PlanDialog(this);
        connect(m_planDialog, &PlanDialog::generated, this, &MainWindow::showProtocol);
    }
    m_planDialog->show();
    m_planDialog->raise();
    m_planDialog->activateWindow();
}
