/*
 * Builds the window's controls at fixed places, sets their tab order and centres the window.
 * createControls() makes the widgets as children of m_controlArea and passes each to
 * placeInTwips(), which turns a layout written in twips, 1440 to the inch, into widget geometry.
 * orderTabStops() links widgets that createControls() has made, and centreOnScreen() uses the size
 * the window has at that moment.
 */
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
#include <QScreen>
#include <limits>

// m_controlArea and m_document must exist by now: the first is the parent of the controls and
// deletes them with itself, the second is dereferenced for the two lists.
void MainWindow::createControls()
{
    // The texts are set apart, in every language, by setTexts().
    m_cycleCountLabel = addLabel();
    placeInTwips(m_cycleCountLabel, "Label1", 360, 360, 1815, 495);
    m_cycleCount = new QLineEdit(QStringLiteral("2"), m_controlArea);
    placeInTwips(m_cycleCount, "Text2", 2400, 360, 1200, 360);
    // Each label points to its input, for screen readers.
    m_cycleCountLabel->setBuddy(m_cycleCount);

    m_stepLabel = addLabel();
    placeInTwips(m_stepLabel, "Label2", 360, 1200, 1935, 495);
    m_step = new QLineEdit(QStringLiteral("10"), m_controlArea);
    placeInTwips(m_step, "Text1", 2400, 1200, 1200, 360);
    m_stepLabel->setBuddy(m_step);

    m_finalAmplitudeLabel = addLabel();
    placeInTwips(m_finalAmplitudeLabel, "Label6", 360, 1920, 2055, 495);
    m_finalAmplitude = new QLineEdit(QStringLiteral("100"), m_controlArea);
    placeInTwips(m_finalAmplitude, "Text5", 2400, 1920, 1200, 360);
    m_finalAmplitudeLabel->setBuddy(m_finalAmplitude);

    m_zeroOptionLabel = addLabel();
    placeInTwips(m_zeroOptionLabel, "Label3", 360, 2760, 2055, 495);
    m_zeroOption = new QComboBox(m_controlArea);
    m_zeroOption->setEditable(true);
    // Text typed and entered is not added as a new item, so the list keeps the two rows that
    // setTexts() addresses by number.
    m_zeroOption->setInsertPolicy(QComboBox::NoInsert);
    // Each choice carries the word the generator reads, whatever the language shown.
    m_zeroOption->addItem(QString(), QStringLiteral("是"));
    // setTexts() writes the visible words by row, so 是 must stay row 0 and 否 row 1.
    m_zeroOption->addItem(QString(), QStringLiteral("否"));
    placeInTwips(m_zeroOption, "Combo1", 2400, 2760, 1200, 360);
    m_zeroOptionLabel->setBuddy(m_zeroOption);

    // QLineEdit stops at 32767 characters by default and cuts longer text; this lifts that limit.
    for (QLineEdit *input : {m_cycleCount, m_step, m_finalAmplitude}) {
        input->setMaxLength(std::numeric_limits<int>::max());
    }

    m_generate = new QPushButton(m_controlArea);
    placeInTwips(m_generate, "Command1", 360, 3720, 1500, 650);
    m_clear = new QPushButton(m_controlArea);
    placeInTwips(m_clear, "Command2", 2280, 3720, 1500, 650);
    m_instructions = new QPushButton(m_controlArea);
    placeInTwips(m_instructions, "Command4", 360, 4680, 1500, 650);
    m_exit = new QPushButton(m_controlArea);
    placeInTwips(m_exit, "Command3", 2280, 4680, 1500, 650);

    m_timesLabel = addLabel();
    placeInTwips(m_timesLabel, "Label4", 4320, 360, 1575, 375);
    m_amplitudesLabel = addLabel();
    placeInTwips(m_amplitudesLabel, "Label5", 6480, 360, 1695, 375);

    // The columns are created after the lists so that they lie above them.
    m_times = new ProtocolList(*m_document, SeriesModel::Series::Times, m_controlArea);
    placeInTwips(m_times, "List1", 4200, 720, 1815, 1980);
    m_amplitudes = new ProtocolList(*m_document, SeriesModel::Series::Amplitudes, m_controlArea);
    placeInTwips(m_amplitudes, "List2", 6360, 720, 1815, 1980);
    // Each column has the same rectangle as its list, so a change to one place must be made to the
    // other.
    m_timeColumn = new ColumnBox(m_controlArea);
    placeInTwips(m_timeColumn, "Text3", 4200, 720, 1815, 1980);
    m_amplitudeColumn = new ColumnBox(m_controlArea);
    placeInTwips(m_amplitudeColumn, "Text4", 6360, 720, 1815, 1980);

    m_chart = new DrawingSurface(m_controlArea);
    placeInTwips(m_chart, "Picture1", 4200, 2760, 3975, 2895);

    m_statusBar = new StatusBar(m_controlArea);
    // Panels are numbered in the order they are added: setTexts() writes the publisher into panel
    // 0 and the author into panel 1.
    m_statusBar->addPanel(9102);
    m_statusBar->addPanel(5821);
    placeInTwips(m_statusBar, "StatusBar1", 0, 5775, 8505, 375);
}

QLabel *MainWindow::addLabel()
{
    auto *label = new QLabel(m_controlArea);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The rectangles are fixed, so a caption wider than its label wraps instead of running past
    // the edge.
    label->setWordWrap(true);
    return label;
}

void MainWindow::placeInTwips(QWidget *control, const char *name, int left, int top, int width,
                              int height)
{
    // The object name is a fixed identifier, the same in every language, unlike the accessible
    // name that nameControls() sets.
    control->setObjectName(QLatin1String(name));
    control->setGeometry(twipsRect(*m_controlArea, left, top, width, height));
}

void MainWindow::orderTabStops()
{
    // The order is not that of the layout: focus goes from the zero option to the step and then to
    // the cycle count, and reaches the final amplitude only after three of the buttons.
    QWidget *const order[] = {m_zeroOption, m_step,       m_cycleCount,      m_times,
                              m_amplitudes, m_timeColumn, m_amplitudeColumn, m_generate,
                              m_clear,      m_exit,       m_finalAmplitude,  m_instructions,
                              m_chart};
    // Each call links one neighbouring pair, so the loop starts at 1 and runs forward to make a
    // single chain.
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
    // The available area leaves out taskbars and docks. With 1920 by 1040 free at the origin, an
    // 800 by 600 window gets its top left corner at (560, 220).
    placed.moveCenter(screen->availableGeometry().center());
    setGeometry(placed);
}
