/*
 * Reads the text of the sampling fields into an exact decimal, nothing or a message. An empty text
 * is settled first and is a valid answer, so the readers below see only text that was typed.
 */
#include "app/plan/signal_fields.h"

#include "app/plan/plan_texts.h"
#include "app/settings/language_in_use.h"
#include "protocol/number_reading.h"
#include "protocol/sample_interval.h"
#include "protocol/signal_messages.h"

#include <string>

SignalField readSampleIntervalField(const QString &text)
{
    if (text.isEmpty()) {
        return std::nullopt;
    }
    auto interval = protocol::readSampleInterval(
        text.toStdString(), protocol::SamplingValue::Interval, languageInUse());
    if (const auto *problem = std::get_if<std::string>(&interval)) {
        return QString::fromStdString(*problem) + sentenceEnd();
    }
    return std::get<protocol::ExactDecimal>(interval);
}

SignalField readMaxStepField(const QString &text)
{
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const std::string typed = text.toStdString();
    std::optional<protocol::ExactDecimal> step;
    // The double only tells whether the text is a positive number; the value kept is made from the
    // typed digits where they fit.
    if (const std::optional<double> number = protocol::parsePositiveNumber(typed)) {
        // A number with more digits than are held exactly is taken as its nearest double.
        step = protocol::exactDecimalOfTyped(typed, *number);
    }
    // Text that is no number and a step whose mantissa is 0 get the same message. The empty case
    // is tested first, as the mantissa may only be read from a step that exists.
    if (!step || step->mantissa == 0) {
        return QString::fromStdString(protocol::signalOptionMessage(
                   protocol::SignalOptionProblem::ValueNotPositive, languageInUse())) +
               sentenceEnd();
    }
    return step;
}

bool takesField(const SignalField &reading)
{
    // Asks which alternative is held, not whether there is a value, so an empty field's nullopt
    // counts as taken.
    return std::holds_alternative<std::optional<protocol::ExactDecimal>>(reading);
}
