/*
 * Builds the form of a plan's options, holds the choices made in it and writes them into a
 * LoadingPlan on request. The combo boxes carry their values as item data, so the shown texts can
 * be replaced on a language change without touching a choice. The accessors by name exchange the
 * same choices as words that do not depend on the language. The unit takes a longer path: takeUnit
 * checks the typed text and stores it in m_acceptedUnit, and that copy, not the field, is what
 * applyTo and unit() give out.
 */
#include "app/plan/plan_options_box.h"

#include "app/plan/choice_box.h"
#include "app/plan/field_caption.h"
#include "app/plan/placeholder_line_edit.h"
#include "app/plan/plan_texts.h"
#include "app/settings/language_in_use.h"
#include "protocol/stage_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>
#include <optional>

namespace {

const QString kAutoDecimals = QStringLiteral("auto");

// Auto first, with no item data, so that the plan leaves its decimals unset; then 0 to the most.
void addDecimals(QComboBox &box)
{
    box.addItem(QString());
    // The loop includes kMaxDecimals itself, and auto comes before it, so the number n sits at
    // index n + 1: 2 decimals are item 3.
    for (int decimals = 0; decimals <= protocol::kMaxDecimals; ++decimals) {
        box.addItem(QString::number(decimals), decimals);
    }
}

std::optional<int> chosenDecimals(const QComboBox &box)
{
    // Auto has no data, which currentData gives as an invalid QVariant. The choice 0 is a valid
    // QVariant holding 0, so validity is tested and not the value: toInt would give 0 for both.
    const QVariant decimals = box.currentData();
    return decimals.isValid() ? std::optional(decimals.toInt()) : std::nullopt;
}

} // namespace

PlanOptionsBox::PlanOptionsBox(QWidget *parent)
    : QWidget(parent)
    , m_decimals(new ChoiceBox(this))
    , m_timeDecimals(new ChoiceBox(this))
    , m_firstDirection(new ChoiceBox(this))
    , m_endAtZero(new QCheckBox(this))
    , m_unit(new PlaceholderLineEdit(this))
{
    m_decimals->setObjectName(QStringLiteral("decimalsBox"));
    addDecimals(*m_decimals);
    m_timeDecimals->setObjectName(QStringLiteral("timeDecimalsBox"));
    addDecimals(*m_timeDecimals);

    m_firstDirection->setObjectName(QStringLiteral("firstDirectionBox"));
    m_firstDirection->addItem(QString(), QVariant::fromValue(protocol::FirstDirection::Push));
    m_firstDirection->addItem(QString(), QVariant::fromValue(protocol::FirstDirection::Pull));

    m_endAtZero->setObjectName(QStringLiteral("endAtZeroCheck"));
    m_unit->setObjectName(QStringLiteral("unitEdit"));
    // The setter runs as soon as it is added and addresses the items by index, so the items must
    // already be in their boxes. The numbers read the same in either language and need no setter.
    m_texts.add([this] {
        m_decimals->setItemText(0, tr("自动"));
        m_timeDecimals->setItemText(0, tr("自动"));
        m_timeDecimals->setToolTip(tr("以秒计的时间的小数位数；自动为使每个时间都晚于前一行的"
                                      "最少位数，至少 3 位"));
        m_firstDirection->setItemText(0, tr("推（先到正向峰值）"));
        m_firstDirection->setItemText(1, tr("拉（先到负向峰值）"));
        m_endAtZero->setText(tr("最后回到 0(&B)"));
        m_endAtZero->setToolTip(tr("峰值之间不回到 0 时，在最后加一行 0"));
        m_unit->setPlaceholder(tr("如 mm、rad、kN，可不填"));
    });

    m_form = new QFormLayout(this);
    m_form->setContentsMargins(0, 0, 0, 0);
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // QT_TR_NOOP only marks a caption for translation. The lookup needs the context the marked
    // strings are collected under, which is the class name.
    const char *context = staticMetaObject.className();
    addCaptionedRow(*m_form, m_texts, context, QT_TR_NOOP("幅值小数位数(&M)"), *m_decimals);
    addCaptionedRow(*m_form, m_texts, context, QT_TR_NOOP("时间小数位数(&H)"), *m_timeDecimals);
    addCaptionedRow(*m_form, m_texts, context, QT_TR_NOOP("首个峰值方向(&F)"), *m_firstDirection);
    m_form->addRow(m_endAtZero);
    addCaptionedRow(*m_form, m_texts, context, QT_TR_NOOP("幅值单位(&K)"), *m_unit);

    // Connected after the boxes are filled, as the first item added moves the index from -1 to 0
    // and emits currentIndexChanged, which is no choice of the user's.
    connect(m_decimals, &QComboBox::currentIndexChanged, this, &PlanOptionsBox::changed);
    connect(m_timeDecimals, &QComboBox::currentIndexChanged, this, &PlanOptionsBox::changed);
    connect(m_firstDirection, &QComboBox::currentIndexChanged, this, &PlanOptionsBox::changed);
    connect(m_endAtZero, &QCheckBox::toggled, this, &PlanOptionsBox::changed);
    // The unit does not go straight to `changed`, because takeUnit may refuse it.
    connect(m_unit, &QLineEdit::textChanged, this, &PlanOptionsBox::takeUnit);
}

// Overwrites these five options and leaves the rest of the plan, its stages among them, as it was.
void PlanOptionsBox::applyTo(protocol::LoadingPlan &plan) const
{
    plan.decimals = chosenDecimals(*m_decimals);
    plan.timeDecimals = chosenDecimals(*m_timeDecimals);
    plan.firstDirection = m_firstDirection->currentData().value<protocol::FirstDirection>();
    plan.endAtZero = m_endAtZero->isChecked();
    plan.unit = m_acceptedUnit.toStdString();
}

void PlanOptionsBox::setUnit(const std::string &unit)
{
    // Goes through textChanged and so through takeUnit, which is what updates m_acceptedUnit.
    // Setting the text already shown emits nothing and leaves the accepted unit as it is.
    m_unit->setText(QString::fromStdString(unit));
}

QString PlanOptionsBox::unit() const
{
    return m_acceptedUnit;
}

QStringList PlanOptionsBox::decimalsNames()
{
    QStringList names{kAutoDecimals};
    // Runs over the same range as addDecimals, so that names and items correspond by position:
    // "auto" is 0 and "2" is 3.
    for (int decimals = 0; decimals <= protocol::kMaxDecimals; ++decimals) {
        names.append(QString::number(decimals));
    }
    return names;
}

QString PlanOptionsBox::decimalsName() const
{
    return chosenName(*m_decimals, decimalsNames());
}

void PlanOptionsBox::setDecimalsName(const QString &name)
{
    choose(*m_decimals, decimalsNames(), name);
}

QString PlanOptionsBox::timeDecimalsName() const
{
    return chosenName(*m_timeDecimals, decimalsNames());
}

void PlanOptionsBox::setTimeDecimalsName(const QString &name)
{
    choose(*m_timeDecimals, decimalsNames(), name);
}

QStringList PlanOptionsBox::firstDirectionNames()
{
    // In the order the constructor adds the items, Push then Pull; a change to one order needs the
    // same change to the other.
    return {QStringLiteral("push"), QStringLiteral("pull")};
}

QString PlanOptionsBox::firstDirectionName() const
{
    return chosenName(*m_firstDirection, firstDirectionNames());
}

void PlanOptionsBox::setFirstDirectionName(const QString &name)
{
    choose(*m_firstDirection, firstDirectionNames(), name);
}

bool PlanOptionsBox::endsAtZero() const
{
    return m_endAtZero->isChecked();
}

void PlanOptionsBox::setEndAtZero(bool endAtZero)
{
    m_endAtZero->setChecked(endAtZero);
}

void PlanOptionsBox::setTimeInSeconds(bool inSeconds)
{
    // Only greys the box out: its choice stays, and applyTo still writes it to the plan.
    m_timeDecimals->setEnabled(inSeconds);
}

void PlanOptionsBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The setters replace texts by index, so the current index stays and no `changed` follows
        // from a new language.
        m_texts.apply();
    }
    QWidget::changeEvent(event);
}

// Runs on each change of the unit's text, typed or set, and either accepts the whole text or puts
// the last accepted one back.
void PlanOptionsBox::takeUnit()
{
    if (const auto problem = protocol::unitProblem(m_unit->text().toStdString(), languageInUse())) {
        {
            // Without the blocker, setText would emit textChanged and call takeUnit again, which
            // would announce a change although the unit is the same. The inner scope ends the
            // blocking before the message is shown.
            const QSignalBlocker blocker(m_unit);
            m_unit->setText(m_acceptedUnit);
        }
        // The message box runs its own event loop, so the field is restored first and shows the
        // accepted unit behind it.
        QMessageBox::warning(this, tr("请检查相关数据"),
                             QString::fromStdString(*problem) + sentenceEnd());
        return;
    }
    // Stored before the signal, so that a slot that calls applyTo or unit() gets the new unit.
    m_acceptedUnit = m_unit->text();
    emit changed();
}
