// What the plan dialog remembers between runs and how it follows a change of language.
#include "app/plan/choice_box.h"
#include "app/plan/plan_dialog.h"
#include "app/plan/plan_options_box.h"
#include "app/plan/signal_fields.h"
#include "app/plan/signal_options_box.h"
#include "app/plan/stage_table_model.h"
#include "app/settings/stored_choices.h"
#include "protocol/stage_values.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

namespace {

// The choices by names that stay the same in every language, in the boxes' order.
const QStringList kZeroOptionNames{QStringLiteral("withZero"), QStringLiteral("withoutZero")};
const QStringList kTimeModeNames{QStringLiteral("pointIndex"), QStringLiteral("rate"),
                                 QStringLiteral("period")};

// Tests only the top-left corner, against each screen's area free of taskbars and docks. A dialog
// whose right or bottom edge hangs over still counts as on a screen; one left on a monitor since
// unplugged does not.
bool onAScreen(const QRect &place)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&place](const QScreen *screen) {
        return screen->availableGeometry().contains(place.topLeft());
    });
}

} // namespace

// A choice that comes back empty leaves its box as it was built, so a first run keeps the
// defaults.
void PlanDialog::restoreChoices()
{
    // The initializer goes by position, so its order must follow the fields of the type it fills.
    // The decimals names are passed twice because the plan's decimals and the time decimals are
    // separate choices from the same names.
    const stored_choices::PlanDialogChoices choices = stored_choices::planDialogChoices(
        {kZeroOptionNames, kTimeModeNames, PlanOptionsBox::decimalsNames(),
         PlanOptionsBox::decimalsNames(), PlanOptionsBox::firstDirectionNames(),
         [](const QString &unit) { return !protocol::unitProblem(unit.toStdString()); },
         SignalOptionsBox::shapeNames(),
         [](const QString &text) { return takesField(readSampleIntervalField(text)); },
         [](const QString &text) {
             return takesField(readMaxStepField(text));
         }});
    choose(*m_zeroOption, kZeroOptionNames, choices.zeroOption);
    choose(*m_timeBase, kTimeModeNames, choices.timeMode);
    if (choices.timeValue) {
        m_timeValue->setText(*choices.timeValue);
    }
    if (choices.decimals) {
        m_options->setDecimalsName(*choices.decimals);
    }
    if (choices.timeDecimals) {
        m_options->setTimeDecimalsName(*choices.timeDecimals);
    }
    if (choices.firstDirection) {
        m_options->setFirstDirectionName(*choices.firstDirection);
    }
    if (choices.endAtZero) {
        m_options->setEndAtZero(*choices.endAtZero);
    }
    if (choices.unit) {
        m_options->setUnit(choices.unit->toStdString());
    }
    if (choices.shape) {
        m_signal->setShapeName(*choices.shape);
    }
    if (choices.sampleInterval) {
        m_signal->setSampleIntervalText(*choices.sampleInterval);
    }
    if (choices.maxStep) {
        m_signal->setMaxStepText(*choices.maxStep);
    }
}

// Takes the texts as they stand, even half typed or invalid ones; the checks are handed over in
// restoreChoices, when they are read back.
void PlanDialog::rememberChoices() const
{
    // Filled by position too: swapping two neighbours of the same type would still compile but
    // store each under the other's name. The closing nullopt is the geometry, set below.
    stored_choices::PlanDialogChoices choices{
        chosenName(*m_zeroOption, kZeroOptionNames),
        chosenName(*m_timeBase, kTimeModeNames),
        m_timeValue->text(),
        m_options->decimalsName(),
        m_options->timeDecimalsName(),
        m_options->firstDirectionName(),
        m_options->endsAtZero(),
        m_options->unit(),
        m_signal->shapeName(),
        m_signal->sampleIntervalText(),
        m_signal->maxStepText(),
        std::nullopt,
    };
    // The place only once it is one: a dialog never shown has none of its own.
    if (m_placed) {
        choices.geometry = geometry();
    }
    stored_choices::setPlanDialogChoices(choices);
}

// Returns false without touching the geometry when no place is stored or its corner is off every
// screen, so the caller can place the dialog itself.
bool PlanDialog::restorePlace()
{
    // No names or checks are given, as only the geometry is read from this result.
    const std::optional<QRect> place = stored_choices::planDialogChoices({}).geometry;
    if (!place || !onAScreen(*place)) {
        return false;
    }
    setGeometry(*place);
    return true;
}

// Closing, accepting and rejecting the dialog all hide it, so saving here covers each way out.
void PlanDialog::hideEvent(QHideEvent *event)
{
    rememberChoices();
    QDialog::hideEvent(event);
}

void PlanDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_texts.apply();
        // Header texts come from the model, not from a widget, so the view must be told to ask for
        // them again. The last column is inclusive, hence the minus one.
        emit m_stages->headerDataChanged(Qt::Horizontal, 0, StageTableModel::ColumnCount - 1);
        // The summary is composed text, so it is built anew in the new language.
        refresh();
    }
    QDialog::changeEvent(event);
}
