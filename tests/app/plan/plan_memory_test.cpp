/*
 * Checks that the plan dialog's choices and place survive in QSettings, that damaged stored values
 * fall back to defaults without a message, and that an open dialog changes language. All settings
 * go to a temporary directory chosen before the tests run, and each test sets an application name
 * of its own, which gives it a separate settings file. The tests drive the dialog through child
 * widgets found by object name, then compare widget properties, the resulting plan or the window
 * geometry.
 */
#include "app/plan/plan_dialog.h"
#include "app/plan/stage_table_model.h"
#include "app/window/translations.h"
#include "tests/support/message_box_catcher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test runs initTestCase first and then the other private slots in the order declared here. A
// slot ending in _data is not a test itself: it fills the table whose rows the slot of the same
// name runs through, one call per row.
class PlanMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void choicesComeBackInANewDialog();
    void damagedValuesReadAsDefaults_data();
    void damagedValuesReadAsDefaults();
    void followsTheLanguageAtOnce();

private:
    // Lives as long as the test object; its destructor deletes the directory with the settings
    // files in it.
    QTemporaryDir m_settings;
};

namespace {

// Searches the whole widget tree for a child of this type and object name, and gives null if there
// is none. Callers use the result at once, so the name and the type must both match the dialog's
// widget.
template <typename Control> Control *control(const PlanDialog &dialog, const char *name)
{
    return dialog.findChild<Control *>(QLatin1String(name));
}

// Where a dialog opens beside `window` with nothing remembered.
QRect placeBesideWindow(QWidget &window)
{
    // Removing the group name removes every key under it, so a stored geometry cannot influence
    // the result.
    QSettings().remove(QStringLiteral("planDialog"));
    PlanDialog dialog(&window);
    dialog.show();
    return dialog.geometry();
}

} // namespace

void PlanMemoryTest::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // setPath affects QSettings objects created afterwards, so this has to come before any test
    // touches settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Tessarin"));
}

void PlanMemoryTest::choicesComeBackInANewDialog()
{
    QCoreApplication::setApplicationName(QStringLiteral("plan_memory_round_trip"));
    // Has to lie on a screen, since the rows below expect a stored place off every screen to be
    // dropped.
    const QRect place(40, 30, 900, 640);
    {
        // Declared before the dialog so that it is destroyed after it. The inner block ends the
        // first dialog's life, so the second one can get the values back from the settings alone.
        QWidget window;
        window.show();
        PlanDialog dialog(&window);
        dialog.show();
        control<QComboBox>(dialog, "zeroOptionBox")->setCurrentIndex(1);
        control<QComboBox>(dialog, "timeModeBox")->setCurrentIndex(2);
        control<QLineEdit>(dialog, "timeValueEdit")->setText(QStringLiteral("2.5"));
        control<QComboBox>(dialog, "decimalsBox")->setCurrentIndex(4);
        control<QComboBox>(dialog, "timeDecimalsBox")->setCurrentIndex(6);
        control<QComboBox>(dialog, "firstDirectionBox")->setCurrentIndex(1);
        control<QCheckBox>(dialog, "endAtZeroCheck")->setChecked(true);
        control<QLineEdit>(dialog, "unitEdit")->setText(QStringLiteral("mm"));
        control<QComboBox>(dialog, "shapeBox")->setCurrentIndex(1);
        control<QLineEdit>(dialog, "sampleIntervalEdit")->setText(QStringLiteral("0.0025"));
        control<QLineEdit>(dialog, "maxStepEdit")->setText(QStringLiteral("0.5"));
        dialog.setGeometry(place);
        dialog.close();
    }
    QWidget window;
    window.show();
    PlanDialog dialog(&window);
    dialog.show();
    QCOMPARE(control<QComboBox>(dialog, "zeroOptionBox")->currentIndex(), 1);
    QCOMPARE(control<QComboBox>(dialog, "timeModeBox")->currentIndex(), 2);
    QCOMPARE(control<QLineEdit>(dialog, "timeValueEdit")->text(), QStringLiteral("2.5"));
    // The entry's index is one more than the digits it stands for: index 4 was chosen above and
    // reads 3, and index 6 of the time decimals reads 5.
    QCOMPARE(control<QComboBox>(dialog, "decimalsBox")->currentText(), QStringLiteral("3"));
    QCOMPARE(control<QComboBox>(dialog, "timeDecimalsBox")->currentText(), QStringLiteral("5"));
    QCOMPARE(control<QLineEdit>(dialog, "unitEdit")->text(), QStringLiteral("mm"));
    QCOMPARE(control<QComboBox>(dialog, "shapeBox")->currentIndex(), 1);
    QCOMPARE(control<QLineEdit>(dialog, "sampleIntervalEdit")->text(), QStringLiteral("0.0025"));
    QCOMPARE(control<QLineEdit>(dialog, "maxStepEdit")->text(), QStringLiteral("0.5"));
    // The plan is compared as well as the widgets, which shows that restored choices reach the
    // data the dialog hands out: index 1 of the direction box comes out as Pull.
    QCOMPARE(dialog.plan().firstDirection, protocol::FirstDirection::Pull);
    QVERIFY(dialog.plan().endAtZero);
    QCOMPARE(dialog.plan().decimals, std::optional(3));
    QCOMPARE(dialog.plan().timeDecimals, std::optional(5));
    QCOMPARE(dialog.geometry(), place);
}

void PlanMemoryTest::damagedValuesReadAsDefaults_data()
{
    QTest::addColumn<QByteArray>("line"); // of the settings file, under [planDialog]
    QTest::addColumn<QString>("control"); // empty: the dialog's place
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("unknown zero option") << QByteArray("zeroOption=maybe") << "zeroOptionBox"
                                         << "currentIndex" << QVariant(0);
    QTest::newRow("unknown mode") << QByteArray("timeMode=hourly") << "timeModeBox"
                                  << "currentIndex" << QVariant(0);
    // An unquoted comma makes QSettings read a string list, here "2" and "3", instead of one text.
    // The field must then show its default, 1.
    QTest::newRow("list as the value") << QByteArray("timeValue=2, 3") << "timeValueEdit"
                                       << "text" << QVariant(QStringLiteral("1"));
    QTest::newRow("decimals too many") << QByteArray("decimals=99") << "decimalsBox"
                                       << "currentIndex" << QVariant(0);
    QTest::newRow("decimals negative") << QByteArray("decimals=-1") << "decimalsBox"
                                       << "currentIndex" << QVariant(0);
    QTest::newRow("time decimals too many") << QByteArray("timeDecimals=10") << "timeDecimalsBox"
                                            << "currentIndex" << QVariant(0);
    QTest::newRow("unknown first direction")
        << QByteArray("firstDirection=sideways") << "firstDirectionBox"
        << "currentIndex" << QVariant(0);
    QTest::newRow("first direction as a list")
        << QByteArray("firstDirection=push, pull") << "firstDirectionBox"
        << "currentIndex" << QVariant(0);
    // A text that a plain conversion would take for yes.
    QTest::newRow("end at zero not a yes or no")
        << QByteArray("endAtZero=maybe") << "endAtZeroCheck"
        << "checked" << QVariant(false);
    QTest::newRow("unit refused") << QByteArray("unit=a unit much too long for one") << "unitEdit"
                                  << "text" << QVariant(QString());
    QTest::newRow("unknown shape") << QByteArray("shape=square") << "shapeBox"
                                   << "currentIndex" << QVariant(0);
    QTest::newRow("sample interval of 0") << QByteArray("sampleInterval=0") << "sampleIntervalEdit"
                                          << "text" << QVariant(QString());
    QTest::newRow("sample interval of ten decimals")
        << QByteArray("sampleInterval=0.0000000001") << "sampleIntervalEdit"
        << "text" << QVariant(QString());
    QTest::newRow("sample interval as a list")
        << QByteArray("sampleInterval=0.5, 1") << "sampleIntervalEdit"
        << "text" << QVariant(QString());
    QTest::newRow("negative largest step") << QByteArray("maxStep=-2") << "maxStepEdit"
                                           << "text" << QVariant(QString());
    QTest::newRow("largest step not a number") << QByteArray("maxStep=2mm") << "maxStepEdit"
                                               << "text" << QVariant(QString());
    // QSettings writes a rectangle as x, y, width and height, so this one has a width and height
    // of -5. Rows with an empty control name compare the dialog's geometry instead of a property.
    QTest::newRow("negative size")
        << QByteArray("geometry=@Rect(10 10 -5 -5)") << QString() << QString() << QVariant();
    QTest::newRow("off every screen") << QByteArray("geometry=@Rect(90000 90000 600 400)")
                                      << QString() << QString() << QVariant();
    // Without the closing bracket QSettings does not parse a rectangle and returns the plain text.
    QTest::newRow("not a place") << QByteArray("geometry=@Rect(x") << QString() << QString()
                                 << QVariant();
}

void PlanMemoryTest::damagedValuesReadAsDefaults()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, control);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);

    // A file of its own for each case, so that none is read from another's.
    QCoreApplication::setApplicationName(QStringLiteral("plan_memory_") +
                                         QString::fromLatin1(QTest::currentDataTag()));
    QWidget window;
    window.show();
    // Has to run before the file is written: it clears the stored group, and its dialog comes and
    // goes before the damaged line is in place.
    const QRect beside = placeBesideWindow(window);
    QFile file(QSettings().fileName());
    // WriteOnly truncates, so the file holds nothing but the group header and this row's line, for
    // example decimals=99. All other keys are absent.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[planDialog]\n" + line + "\n");
    file.close();

    MessageBoxCatcher boxes;
    PlanDialog dialog(&window);
    dialog.show();
    if (control.isEmpty()) {
        QCOMPARE(dialog.geometry(), beside);
    } else {
        // QObject is enough as the type because the value is read by property name, which lets one
        // test body serve combo boxes, line edits and the check box.
        QObject *shown = dialog.findChild<QObject *>(control);
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->property(property.toLatin1().constData()), expected);
    }
    // A bad stored value has to be replaced silently, with no message box while the dialog opens.
    QVERIFY(boxes.boxes().isEmpty());
}

void PlanMemoryTest::followsTheLanguageAtOnce()
{
    QCoreApplication::setApplicationName(QStringLiteral("plan_memory_language"));
    MessageBoxCatcher boxes;
    PlanDialog dialog;
    dialog.show();
    auto *stages =
        qobject_cast<StageTableModel *>(control<QTableView>(dialog, "stageTable")->model());
    // One stage is enough: the loop edits row index 0, which the messages call row 1.
    stages->setStages({{8, 2}});

    struct Step {
        protocol::Language language;
        QString title;
        QString refusalStart; // of the message on a cell that is not a number
    };
    const Step steps[] = {
        {protocol::Language::English, QStringLiteral("Multi-stage plan"),
         QStringLiteral("Row 1: ")},
        {protocol::Language::Chinese, QStringLiteral("多级加载制度"), QStringLiteral("第1行：")},
    };
    for (const Step &step : steps) {
        useLanguage(step.language);
        // Retries while events are processed, so the title may change a little after the switch.
        // The dialog stays open throughout; reopening it would not test this.
        QTRY_COMPARE(dialog.windowTitle(), step.title);
        // Drops boxes caught in the previous round, so that the count of 1 below refers to this
        // round's refusal.
        boxes.forget();
        stages->setData(stages->index(0, StageTableModel::AmplitudeColumn), QStringLiteral("abc"));
        QTRY_COMPARE(boxes.boxes().size(), 1);
        const QString text = boxes.boxes().first().text;
        QVERIFY2(text.startsWith(step.refusalStart), qPrintable(text));
        // The protocol's own words, in the language: English has no Chinese in it.
        const bool hasChinese =
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x4e00; });
        QCOMPARE(hasChinese, step.language == protocol::Language::Chinese);
    }
}

// Supplies main with the application object and runs the class. The moc file is included after it
// because a Q_OBJECT class defined in a source file needs its generated code in the same unit.
QTEST_MAIN(PlanMemoryTest)
#include "plan_memory_test.moc"
