#include "app/window/credits.h"
#include "app/window/main_window.h"
#include "app/window/protocol_list.h"
#include "chart/drawing_surface.h"
#include "widgets/column_box/column_box.h"
#include "widgets/status_bar/status_bar.h"
#include "widgets/twips/twips.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <limits>

namespace {

QString partyLine(const char *name, const char *site)
{
    return QString::fromUtf8(name) + QLatin1Char(' ') + QString::fromUtf8(site);
}

} // namespace

void MainWindow::createControls()
{
    QLabel *cycleCountLabel = addLabel(QStringLiteral("循环次数"), QStringLiteral("循环次数"));
    placeInTwips(cycleCountLabel, "Label1", 360, 360, 1815, 495);
    m_cycleCount = new QLineEdit(QStringLiteral("2"), m_controlArea);
    nameByLabel(m_cycleCount, cycleCountLabel);
    placeInTwips(m_cycleCount, "Text2", 2400, 360, 1200, 360);

    QLabel *stepLabel = addLabel(QStringLiteral("步长"), QStringLiteral("幅值增加步长"));
    placeInTwips(stepLabel, "Label2", 360, 1200, 1935, 495);
    m_step = new QLineEdit(QStringLiteral("10"), m_controlArea);
    nameByLabel(m_step, stepLabel);
    placeInTwips(m_step, "Text1", 2400, 1200, 1200, 360);

    QLabel *finalLabel = addLabel(QStringLiteral("结束幅值"), QStringLiteral("结束的幅值大小"));
    placeInTwips(finalLabel, "Label6", 360, 1920, 2055, 495);
    m_finalAmplitude = new QLineEdit(QStringLiteral("100"), m_controlArea);
    nameByLabel(m_finalAmplitude, finalLabel);
    placeInTwips(m_finalAmplitude, "Text5", 2400, 1920, 1200, 360);

    QLabel *zeroLabel =
        addLabel(QStringLiteral("中间值是否包含0"), QStringLiteral("幅值过渡中是否包含0"));
    placeInTwips(zeroLabel, "Label3", 360, 2760, 2055, 495);
    m_zeroOption = new QComboBox(m_controlArea);
    m_zeroOption->setEditable(true);
    m_zeroOption->setInsertPolicy(QComboBox::NoInsert);
    m_zeroOption->addItems({QStringLiteral("是"), QStringLiteral("否")});
    m_zeroOption->setEditText(QStringLiteral("是"));
    nameByLabel(m_zeroOption, zeroLabel);
    placeInTwips(m_zeroOption, "Combo1", 2400, 2760, 1200, 360);

    for (QLineEdit *input : {m_cycleCount, m_step, m_finalAmplitude}) {
        input->setMaxLength(std::numeric_limits<int>::max());
    }

    m_generate = addButton(QStringLiteral("生成"));
    placeInTwips(m_generate, "Command1", 360, 3720, 1500, 650);
    m_clear = addButton(QStringLiteral("清空"));
    placeInTwips(m_clear, "Command2", 2280, 3720, 1500, 650);
    m_instructions = addButton(QStringLiteral("说明"));
    placeInTwips(m_instructions, "Command4", 360, 4680, 1500, 650);
    m_exit = addButton(QStringLiteral("退出"));
    placeInTwips(m_exit, "Command3", 2280, 4680, 1500, 650);

    QLabel *timeHeading = addLabel(QStringLiteral("时间"), QString());
    placeInTwips(timeHeading, "Label4", 4320, 360, 1575, 375);
    QLabel *amplitudeHeading = addLabel(QStringLiteral("幅值"), QString());
    placeInTwips(amplitudeHeading, "Label5", 6480, 360, 1695, 375);

    // The columns are created after the lists so that they lie above them. The list and the
    // column beneath a heading are both named by it.
    m_times = new ProtocolList(*m_document, SeriesModel::Series::Times, m_controlArea);
    m_times->setAccessibleName(timeHeading->text());
    placeInTwips(m_times, "List1", 4200, 720, 1815, 1980);
    m_amplitudes = new ProtocolList(*m_document, SeriesModel::Series::Amplitudes, m_controlArea);
    m_amplitudes->setAccessibleName(amplitudeHeading->text());
    placeInTwips(m_amplitudes, "List2", 6360, 720, 1815, 1980);
    m_timeColumn = new ColumnBox(m_controlArea);
    m_timeColumn->setAccessibleName(timeHeading->text());
    placeInTwips(m_timeColumn, "Text3", 4200, 720, 1815, 1980);
    m_amplitudeColumn = new ColumnBox(m_controlArea);
    m_amplitudeColumn->setAccessibleName(amplitudeHeading->text());
    placeInTwips(m_amplitudeColumn, "Text4", 6360, 720, 1815, 1980);

    m_chart = new DrawingSurface(m_controlArea);
    m_chart->setAccessibleName(QStringLiteral("图表"));
    placeInTwips(m_chart, "Picture1", 4200, 2760, 3975, 2895);

    m_statusBar = new StatusBar(m_controlArea);
    m_statusBar->setAccessibleName(QStringLiteral("状态栏"));
    m_statusBar->addPanel(partyLine(credits::kPublisherName, credits::kPublisherSite), 9102);
    m_statusBar->addPanel(partyLine(credits::kAuthorName, credits::kAuthorSite), 5821);
    placeInTwips(m_statusBar, "StatusBar1", 0, 5775, 8505, 375);
}

QLabel *MainWindow::addLabel(const QString &caption, const QString &toolTip)
{
    auto *label = new QLabel(caption, m_controlArea);
    label->setToolTip(toolTip);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setAccessibleName(caption);
    return label;
}

// An input is named by its label, and the label points to it, for screen readers.
void MainWindow::nameByLabel(QWidget *input, QLabel *label)
{
    label->setBuddy(input);
    input->setAccessibleName(label->text());
}

QPushButton *MainWindow::addButton(const QString &caption)
{
    auto *button = new QPushButton(caption, m_controlArea);
    // Named as read aloud: without the marks of a mnemonic, "&&" standing for "&".
    button->setAccessibleName(QString(caption).replace(QRegularExpression(QStringLiteral("&(.)")),
                                                       QStringLiteral("\\1")));
    return button;
}

void MainWindow::placeInTwips(QWidget *control, const char *name, int left, int top, int width,
                              int height)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(twipsRect(*m_controlArea, left, top, width, height));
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
