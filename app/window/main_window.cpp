#include "app/window/main_window.h"

#include "app/export/chart_export.h"
#include "app/export/table_export.h"
#include "app/plan/plan_dialog.h"
#include "app/window/about_box.h"
#include "app/window/credits.h"
#include "app/window/protocol_list.h"
#include "app/window/window_font.h"
#include "app/window/window_icon.h"
#include "chart/drawing_surface.h"
#include "chart/protocol_chart.h"
#include "protocol/input_check.h"
#include "protocol/loading_protocol.h"
#include "protocol/number_reading.h"
#include "widgets/column_box/column_box.h"
#include "widgets/status_bar/status_bar.h"
#include "widgets/twips/twips.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <limits>

namespace {

const QString kCheckTitle = QStringLiteral("请检查相关数据");
const QString kCheckMessage = QStringLiteral("请输入正确的相关数据！");
const QString kClearedTitle = QStringLiteral("数据已清空");
const QString kClearedMessage = QStringLiteral("数据已清空，客官快去输入正确的相关数据吧！");
const QString kInstructionsTitle = QStringLiteral("软件说明");
const QString kTooLargeMessage =
    QStringLiteral("按这些数据生成的加载制度将超过32767行的上限，或数值过大无法计算。\r\n"
                   "请增大步长，或减小循环次数、结束幅值后再生成！");

// One line per row, each ended by CR LF; rows past the end of the list give empty lines.
QString columnText(const std::vector<std::string> &texts, std::size_t rows)
{
    constexpr std::size_t kTypicalLineLength = 10;
    std::string text;
    text.reserve(rows * kTypicalLineLength);
    for (std::size_t row = 0; row < rows; ++row) {
        if (row < texts.size()) {
            text += texts[row];
        }
        text += "\r\n";
    }
    return QString::fromLatin1(text);
}

QString partyLine(const char *name, const char *site)
{
    return QString::fromUtf8(name) + QLatin1Char(' ') + QString::fromUtf8(site);
}

QString instructionsText()
{
    const QString purpose = QStringLiteral("本软件用于生成加载制度，当在一个加载制度中有不同的循环"
                                           "次数时，可分别生成对应循环次数的加载制"
                                           "度，在Excel中修改即可！");
    const QString terms = QStringLiteral("本软件版权归%1所有，可免费用于教学、科研与工程试验；"
                                         "使用者应自行核对所生成的数据，不得用于销售。详见 %2")
                              .arg(QString::fromUtf8(credits::kPublisherName),
                                   QString::fromUtf8(credits::kPublisherSite));
    const QString author =
        QStringLiteral("作者：%1，联系邮箱：%2，网址：%3")
            .arg(QString::fromUtf8(credits::kAuthorName), QString::fromUtf8(credits::kAuthorEmail),
                 QString::fromUtf8(credits::kAuthorSite));
    return purpose + QLatin1String("\r\n") + terms + QLatin1String("\r\n") + author;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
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
    m_timeColumn->hide();
    m_amplitudeColumn->hide();
    enableExports();
    setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());
    m_zeroOption->setFocus();
    centreOnScreen();
}

void MainWindow::createControls()
{
    placeInTwips(addLabel(QStringLiteral("循环次数"), QStringLiteral("循环次数")), "Label1", 360,
                 360, 1815, 495);
    m_cycleCount = new QLineEdit(QStringLiteral("2"), m_controlArea);
    placeInTwips(m_cycleCount, "Text2", 2400, 360, 1200, 360);

    placeInTwips(addLabel(QStringLiteral("步长"), QStringLiteral("幅值增加步长")), "Label2", 360,
                 1200, 1935, 495);
    m_step = new QLineEdit(QStringLiteral("10"), m_controlArea);
    placeInTwips(m_step, "Text1", 2400, 1200, 1200, 360);

    placeInTwips(addLabel(QStringLiteral("结束幅值"), QStringLiteral("结束的幅值大小")), "Label6",
                 360, 1920, 2055, 495);
    m_finalAmplitude = new QLineEdit(QStringLiteral("100"), m_controlArea);
    placeInTwips(m_finalAmplitude, "Text5", 2400, 1920, 1200, 360);

    placeInTwips(addLabel(QStringLiteral("中间值是否包含0"), QStringLiteral("幅值过渡中是否包含0")),
                 "Label3", 360, 2760, 2055, 495);
    m_zeroOption = new QComboBox(m_controlArea);
    m_zeroOption->setEditable(true);
    m_zeroOption->setInsertPolicy(QComboBox::NoInsert);
    m_zeroOption->addItems({QStringLiteral("是"), QStringLiteral("否")});
    m_zeroOption->setEditText(QStringLiteral("是"));
    placeInTwips(m_zeroOption, "Combo1", 2400, 2760, 1200, 360);

    for (QLineEdit *input : {m_cycleCount, m_step, m_finalAmplitude}) {
        input->setMaxLength(std::numeric_limits<int>::max());
    }

    m_generate = new QPushButton(QStringLiteral("生成"), m_controlArea);
    placeInTwips(m_generate, "Command1", 360, 3720, 1500, 650);
    m_clear = new QPushButton(QStringLiteral("清空"), m_controlArea);
    placeInTwips(m_clear, "Command2", 2280, 3720, 1500, 650);
    m_instructions = new QPushButton(QStringLiteral("说明"), m_controlArea);
    placeInTwips(m_instructions, "Command4", 360, 4680, 1500, 650);
    m_exit = new QPushButton(QStringLiteral("退出"), m_controlArea);
    placeInTwips(m_exit, "Command3", 2280, 4680, 1500, 650);

    placeInTwips(addLabel(QStringLiteral("时间"), QString()), "Label4", 4320, 360, 1575, 375);
    placeInTwips(addLabel(QStringLiteral("幅值"), QString()), "Label5", 6480, 360, 1695, 375);

    // The columns are created after the lists so that they lie above them.
    m_times = new ProtocolList(m_controlArea);
    placeInTwips(m_times, "List1", 4200, 720, 1815, 1980);
    m_amplitudes = new ProtocolList(m_controlArea);
    placeInTwips(m_amplitudes, "List2", 6360, 720, 1815, 1980);
    m_timeColumn = new ColumnBox(m_controlArea);
    placeInTwips(m_timeColumn, "Text3", 4200, 720, 1815, 1980);
    m_amplitudeColumn = new ColumnBox(m_controlArea);
    placeInTwips(m_amplitudeColumn, "Text4", 6360, 720, 1815, 1980);

    m_chart = new DrawingSurface(m_controlArea);
    placeInTwips(m_chart, "Picture1", 4200, 2760, 3975, 2895);

    m_statusBar = new StatusBar(m_controlArea);
    m_statusBar->addPanel(partyLine(credits::kPublisherName, credits::kPublisherSite), 9102);
    m_statusBar->addPanel(partyLine(credits::kAuthorName, credits::kAuthorSite), 5821);
    placeInTwips(m_statusBar, "StatusBar1", 0, 5775, 8505, 375);

    connect(m_generate, &QPushButton::clicked, this, &MainWindow::generate);
    connect(m_clear, &QPushButton::clicked, this, &MainWindow::clear);
    connect(m_instructions, &QPushButton::clicked, this, &MainWindow::showInstructions);
    connect(m_exit, &QPushButton::clicked, qApp, &QCoreApplication::quit);
}

QLabel *MainWindow::addLabel(const QString &caption, const QString &toolTip)
{
    auto *label = new QLabel(caption, m_controlArea);
    label->setToolTip(toolTip);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

void MainWindow::placeInTwips(QWidget *control, const char *name, int left, int top, int width,
                              int height)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(twipsRect(*m_controlArea, left, top, width, height));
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
    file->addSeparator();
    file->addAction(m_exitAction);

    QMenu *plans = menuBar()->addMenu(QStringLiteral("协议(&P)"));
    plans->addAction(m_planAction);

    QMenu *help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    help->addAction(m_instructionsAction);
    help->addAction(m_aboutAction);
}

void MainWindow::orderTabStops()
{
    QWidget *const order[] = {m_zeroOption, m_step,       m_cycleCount,      m_times,
                              m_amplitudes, m_timeColumn, m_amplitudeColumn, m_generate,
                              m_clear,      m_exit,       m_finalAmplitude,  m_instructions,
                              m_chart};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void MainWindow::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    // The client area is centred: the frame is not known until the window manager has mapped it.
    QRect placed(QPoint(0, 0), size());
    placed.moveCenter(screen->availableGeometry().center());
    setGeometry(placed);
}

void MainWindow::generate()
{
    if (const std::optional<protocol::ProtocolInputs> inputs = checkedInputs()) {
        showProtocol(protocol::generateProtocol(*inputs), inputs->finalAmplitude);
    }
}

std::optional<protocol::ProtocolInputs> MainWindow::checkedInputs()
{
    const std::string step = m_step->text().toStdString();
    const std::string cycleCount = m_cycleCount->text().toStdString();
    const std::string finalAmplitude = m_finalAmplitude->text().toStdString();
    if (!protocol::inputsPassCheck(step, cycleCount, finalAmplitude)) {
        QMessageBox::warning(this, kCheckTitle, kCheckMessage);
        return std::nullopt;
    }
    const protocol::ProtocolInputs inputs{
        protocol::parseLeadingNumber(cycleCount), protocol::parseLeadingNumber(step),
        protocol::parseLeadingNumber(finalAmplitude),
        protocol::zeroOptionFromText(m_zeroOption->currentText().toStdString())};
    // Refused before anything is reset, so the window keeps what it showed.
    if (protocol::protocolRefusal(inputs)) {
        QMessageBox::warning(this, kCheckTitle, kTooLargeMessage);
        return std::nullopt;
    }
    return inputs;
}

void MainWindow::showProtocol(protocol::LoadingProtocol protocol, double scaleAmplitude)
{
    resetResults();
    m_times->setTexts(std::move(protocol.times));
    m_amplitudes->setTexts(std::move(protocol.amplitudes));
    fillColumns();
    m_chartAmplitude = scaleAmplitude;
    drawProtocolChart(*m_chart, m_times->texts(), m_amplitudes->texts(), m_chartAmplitude);
    enableExports();
}

void MainWindow::clear()
{
    m_times->clear();
    m_amplitudes->clear();
    m_step->clear();
    m_cycleCount->clear();
    m_timeColumn->setText(QString());
    m_amplitudeColumn->setText(QString());
    m_finalAmplitude->clear();
    m_zeroOption->setEditText(m_zeroOption->itemText(0));
    m_timeColumn->hide();
    m_amplitudeColumn->hide();
    m_chart->clear();
    enableExports();
    QMessageBox::warning(this, kClearedTitle, kClearedMessage);
}

void MainWindow::showInstructions()
{
    QMessageBox::information(this, kInstructionsTitle, instructionsText());
}

void MainWindow::resetResults()
{
    m_times->clear();
    m_amplitudes->clear();
    m_timeColumn->setText(QString());
    m_amplitudeColumn->setText(QString());
    m_timeColumn->show();
    m_amplitudeColumn->show();
    m_chart->clear();
}

void MainWindow::fillColumns()
{
    // Both columns follow the time list's rows; each box's text is set once.
    const std::size_t rows = m_times->texts().size();
    m_timeColumn->setText(columnText(m_times->texts(), rows));
    m_amplitudeColumn->setText(columnText(m_amplitudes->texts(), rows));
    m_timeColumn->scrollToEnd();
    m_amplitudeColumn->scrollToEnd();
}

void MainWindow::enableExports()
{
    const bool hasRows = m_times->count() > 0;
    for (QAction *action :
         {m_copyTableAction, m_exportTableAction, m_copyChartAction, m_saveChartAction}) {
        action->setEnabled(hasRows);
    }
}

void MainWindow::copyTable()
{
    ::copyTable({m_times->texts(), m_amplitudes->texts()});
}

void MainWindow::exportTable()
{
    ::exportTable(this, {m_times->texts(), m_amplitudes->texts()});
}

void MainWindow::copyChart()
{
    copyChartImage(*m_chart);
}

void MainWindow::saveChart()
{
    saveChartImage(this, *m_chart, {m_times->texts(), m_amplitudes->texts(), m_chartAmplitude});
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
