/*
 * Checks what a screen reader is told about the plan dialog, by asking Qt's accessibility
 * interface of each control for its name, value, description and label relation. The data rows
 * pair each control with its expected texts in Chinese and English. A test first switches the
 * language of the already open dialog and then reads the texts, so retranslation is covered as
 * well. The preset chooser is examined from inside, by a callback that runs while it is open.
 */
#include "app/plan/plan_dialog.h"
#include "app/window/translations.h"
#include "tests/support/named_child.h"
#include "tests/support/plan_dialog_fixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using protocol::Language;

class PlanAccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldsAreHeardByTheirLabels_data();
    void fieldsAreHeardByTheirLabels();
    void tableAndPreviewAreNamedAndDescribed_data();
    void tableAndPreviewAreNamedAndDescribed();
    void presetChooserIsHeardByItsLabel_data();
    void presetChooserIsHeardByItsLabel();

private:
    // The dialog, made in Chinese, switched to the language as a user switches it.
    void speak(Language language);

    PlanDialogFixture m_plan;
};

namespace {

// The relation through which a screen reader finds a field's label, and the label's name.
QStringList labelNames(QAccessibleInterface &field)
{
    QStringList names;
    // Each entry pairs a related interface with the kind of relation. The names are gathered in a
    // list so that a missing label and a second one both show up in the comparison.
    for (const auto &[label, relation] : field.relations(QAccessible::Label)) {
        names.append(label->text(QAccessible::Name));
    }
    return names;
}

} // namespace

void PlanAccessibilityTest::init()
{
    QVERIFY(m_plan.open());
}

void PlanAccessibilityTest::cleanup()
{
    m_plan.close();
    // The language outlives the dialog, so it is put back here; otherwise the row after an English
    // one would open its dialog in English.
    useLanguage(Language::Chinese);
}

void PlanAccessibilityTest::speak(Language language)
{
    // Chinese needs no switch, since the dialog is already in it.
    if (language == Language::English) {
        useLanguage(Language::English);
        // Polled, because the new texts may reach the dialog through events after useLanguage()
        // has returned. A timeout leaves just this function, but the test is still marked as
        // failed.
        QTRY_COMPARE(m_plan.dialog()->windowTitle(), QStringLiteral("Multi-stage plan"));
    }
}

void PlanAccessibilityTest::fieldsAreHeardByTheirLabels_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");  // the label's caption without its mnemonic
    QTest::addColumn<QString>("value"); // what the field shows at first

    // Ten fields give twenty data rows, one for each language. An empty value means that the line
    // starts blank; the accessible value must then be blank as well, not the caption or a hint.
    const struct {
        const char *field;
        const char *chineseName;
        const char *chineseValue;
        const char *englishName;
        const char *englishValue;
    } fields[] = {
        {"zeroOptionBox", "中间值是否包含0", "是", "Include zero between peaks", "Yes"},
        {"timeModeBox", "时间列", "点序号", "Time column", "Point index"},
        {"timeValueEdit", "速率或周期", "1", "Rate or period", "1"},
        {"decimalsBox", "幅值小数位数", "自动", "Amplitude decimals", "Auto"},
        {"timeDecimalsBox", "时间小数位数", "自动", "Time decimals", "Auto"},
        {"firstDirectionBox", "首个峰值方向", "推（先到正向峰值）", "First peak",
         "Push (positive peak first)"},
        {"unitEdit", "幅值单位", "", "Amplitude unit", ""},
        {"shapeBox", "波形", "三角", "Shape", "Triangle"},
        {"sampleIntervalEdit", "采样间隔 (s)", "", "Sample interval (s)", ""},
        {"maxStepEdit", "最大步长", "", "Largest step", ""},
    };
    for (const auto &field : fields) {
        QTest::addRow("%s, Chinese", field.field)
            << Language::Chinese << field.field << QString::fromUtf8(field.chineseName)
            << QString::fromUtf8(field.chineseValue);
        QTest::addRow("%s, English", field.field)
            << Language::English << field.field << QString::fromUtf8(field.englishName)
            << QString::fromUtf8(field.englishValue);
    }
}

// A screen reader announces each box and line by its label and then reads what it holds, in the
// language shown, also after a change of language.
void PlanAccessibilityTest::fieldsAreHeardByTheirLabels()
{
    QFETCH(Language, language);
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(QString, value);

    speak(language);
    auto *widget = namedChild<QWidget>(m_plan.dialog(), qPrintable(field));
    // This is the name set on the widget itself; the checks below ask for what the accessibility
    // interface makes of it.
    QCOMPARE(widget->accessibleName(), name);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Value), value);
    // Qt's combo box on Unix gives its value as its name and leaves its label to the relation.
    if (qobject_cast<QComboBox *>(widget) == nullptr) {
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }
    // Compared as a whole list, so the field must have exactly one label, with this name.
    QCOMPARE(labelNames(*accessible), QStringList{name});
}

void PlanAccessibilityTest::tableAndPreviewAreNamedAndDescribed_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // Just the beginning of the description is fixed, so the rest of the text can change without
    // touching the test.
    QTest::addColumn<QString>("descriptionStart");

    QTest::newRow("stage table, Chinese")
        << Language::Chinese << "stageTable" << QStringLiteral("加载级")
        << QStringLiteral("每行一级：幅值、循环次数");
    QTest::newRow("stage table, English")
        << Language::English << "stageTable" << QStringLiteral("Stages")
        << QStringLiteral("One stage a row: amplitude, cycles");
    QTest::newRow("preview, Chinese") << Language::Chinese << "planPreview"
                                      << QStringLiteral("预览") << QStringLiteral("加载制度的图表");
    QTest::newRow("preview, English")
        << Language::English << "planPreview" << QStringLiteral("Preview")
        << QStringLiteral("A chart of the plan");
}

void PlanAccessibilityTest::tableAndPreviewAreNamedAndDescribed()
{
    QFETCH(Language, language);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, descriptionStart);

    speak(language);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(
        namedChild<QWidget>(m_plan.dialog(), qPrintable(control)));
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    const QString description = accessible->text(QAccessible::Description);
    // On failure the whole description is printed, since the comparison itself reports no more
    // than true or false.
    QVERIFY2(description.startsWith(descriptionStart), qPrintable(description));
}

void PlanAccessibilityTest::presetChooserIsHeardByItsLabel_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("name");

    QTest::newRow("Chinese") << Language::Chinese << QStringLiteral("加载制度");
    QTest::newRow("English") << Language::English << QStringLiteral("Plan");
}

void PlanAccessibilityTest::presetChooserIsHeardByItsLabel()
{
    QFETCH(Language, language);
    QFETCH(QString, name);

    speak(language);
    QString heard;
    QStringList labels;
    // Handed over before the click: the chooser opens and is answered while the click is still
    // being handled. The callback just collects texts, and they are compared after the chooser has
    // closed.
    m_plan.dialogs()->answer({[&heard, &labels](QDialog &chooser) {
        auto *list = chooser.findChild<QListWidget *>(QStringLiteral("presetList"));
        // If the list is missing, both results stay empty and the comparisons at the end fail,
        // instead of a null pointer being used here.
        if (list != nullptr) {
            heard = QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name);
            // Qt gives a list no label relation; its label is the one whose buddy it is.
            for (QLabel *label : chooser.findChildren<QLabel *>()) {
                if (label->buddy() == list) {
                    labels.append(
                        QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name));
                }
            }
        }
        // Closes the chooser without picking a plan, so the click below can return.
        chooser.reject();
    }});
    QTest::mouseClick(namedChild<QPushButton>(m_plan.dialog(), "presetButton"), Qt::LeftButton);
    // Tells a chooser that did not appear from one that appeared with the wrong texts.
    QVERIFY(m_plan.dialogs()->allAnswered());
    QCOMPARE(heard, name);
    QCOMPARE(labels, QStringList{name});
}

QTEST_MAIN(PlanAccessibilityTest)
#include "plan_accessibility_test.moc"
