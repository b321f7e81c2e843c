/*
 * Drives the main window the way a user does: fills in its fields, clicks its button and reads
 * back what it shows. Controls are looked up by object name on each call, so open() must come
 * first, and a missing control ends the test run.
 */
#include "tests/support/window_fixture.h"

#include "app/window/protocol_list.h"
#include "chart/drawing_surface.h"
#include "widgets/column_box/column_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

QStringList items(const ProtocolList &list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) {
        texts.append(list.itemText(row));
    }
    return texts;
}

bool WindowFixture::open()
{
    // A window still open from before is destroyed only once the new one has been built.
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.get());
}

void WindowFixture::setInputs(const QString &cycles, const QString &step,
                              const QString &finalAmplitude, const QString &zeroOption) const
{
    control<QLineEdit>("Text2")->setText(cycles);
    control<QLineEdit>("Text1")->setText(step);
    control<QLineEdit>("Text5")->setText(finalAmplitude);
    // Puts in free text without picking an item, which needs an editable combo box.
    control<QComboBox>("Combo1")->setEditText(zeroOption);
}

void WindowFixture::clickGenerate() const
{
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
}

WindowState WindowFixture::state() const
{
    // The values follow the order of WindowState's fields, so a change there must be made here
    // too.
    return {items(*control<ProtocolList>("List1")),      items(*control<ProtocolList>("List2")),
            control<ColumnBox>("Text3")->text(),         control<ColumnBox>("Text4")->text(),
            control<ColumnBox>("Text3")->isVisible(),    control<ColumnBox>("Text4")->isVisible(),
            control<DrawingSurface>("Picture1")->image()};
}

QStringList WindowFixture::inputs() const
{
    // Step comes before cycles here, the other way round from the arguments of setInputs.
    return {control<QLineEdit>("Text1")->text(), control<QLineEdit>("Text2")->text(),
            control<QLineEdit>("Text5")->text(), control<QComboBox>("Combo1")->currentText()};
}
