/*
 * Words the reasons why a plan, a generator or a cell is refused. The public functions choose a
 * catalogue message from the refusal and fill its numbered places with values from the summary or
 * the limits. Problems of a single stage are worded first and then wrapped by stageProblemMessage,
 * which names the stage. Nothing is judged again here: the summary must already hold the details
 * that belong to its refusal.
 */
#include "protocol/plan_messages.h"

#include "protocol/message_catalogue.h"
#include "protocol/number_writing.h"
#include "protocol/plan_columns.h"
#include "protocol/stage_values.h"
#include "protocol/time_decimals.h"

namespace protocol {
namespace {

// What an amplitude the decimals cannot write needs, and how to give it that.
std::string unwrittenProblem(PlanRefusal refusal, const UnwrittenAmplitude &unwritten,
                             Language language)
{
    const std::string_view which = messageText(
        unwritten.negative ? Message::NegativeAmplitudeWord : Message::AmplitudeWord, language);
    // Written with its shortest digits, because the plan's own decimals are what fail to show this
    // amplitude.
    const std::string value = writeShortest(unwritten.amplitude);
    const std::string needed = std::to_string(unwritten.decimalsNeeded);
    // The two messages number their values differently: the decimals needed are the fifth value of
    // WrittenAsZero but the third of BeyondAutoDecimals, so the lists cannot be swapped.
    const std::string problem =
        refusal == PlanRefusal::AmplitudeWrittenAsZero
            ? message(Message::WrittenAsZero, language,
                      {which, value, std::to_string(unwritten.decimals),
                       writeDecimals(0, unwritten.decimals), needed})
            : message(Message::BeyondAutoDecimals, language,
                      {which, value, needed, std::to_string(unwritten.decimals)});
    // More decimals are suggested only while the number needed is within kMaxDecimals; beyond
    // that, the advice is a smaller unit.
    return problem + (unwritten.decimalsNeeded <= kMaxDecimals
                          ? message(Message::MoreDecimals, language, {needed})
                          : message(Message::SmallerUnit, language));
}

// Why two rows of the refused stage would be written at the same time, and what to change.
std::string timesAlikeProblem(const PlanSummary &summary, Language language)
{
    // This case has a message of its own and returns before a change to the hold, rate, period or
    // decimals is suggested.
    if (summary.shortStep == ShortStep::NoTravel) {
        return message(Message::NoTravel, language);
    }
    const bool hold = summary.shortStep == ShortStep::Hold;
    // Any short step other than a hold or a rate segment falls to the advice of a longer period.
    const Message change = hold                                          ? Message::LongerHold
                           : summary.shortStep == ShortStep::RateSegment ? Message::LowerRate
                                                                         : Message::LongerPeriod;
    const int decimals = summary.timeDecimals;
    // At kMaxDecimals the time cannot be given more decimals, so only the change to the stage is
    // suggested.
    const Message remedy = decimals < kMaxDecimals ? Message::MoreTimeDecimals : Message::Remedy;
    // The places take views, and the strings made inside the braces live until the end of this
    // full expression, so they outlast the call. A view of one kept in a variable would dangle.
    return message(Message::TimesAlike, language,
                   {messageText(hold ? Message::AHold : Message::ASegment, language),
                    writeDecimals(lastTimeUnit(decimals), decimals), std::to_string(decimals),
                    message(remedy, language, {messageText(change, language)})});
}

} // namespace

// A long cell is cut to at most kQuotedBytes bytes, counted without the quotation marks and the
// ellipsis.
std::string quotedCell(std::string_view cell)
{
    if (cell.size() <= kQuotedBytes) {
        return "“" + std::string(cell) + "”";
    }
    std::size_t cut = kQuotedBytes;
    // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut moves back until the
    // first dropped byte starts one. If the limit falls after two of the three bytes of 幅, the cut
    // moves back by two and the whole character is dropped.
    while (cut > 0 && (static_cast<unsigned char>(cell[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return "“" + std::string(cell.substr(0, cut)) + "…”";
}

std::string notANumberMessage(PlanColumn column, std::string_view cell, Language language)
{
    return message(Message::NotANumber, language, {columnName(column, language), quotedCell(cell)});
}

// The index counts from 0 and the message from 1, so index 0 is named as stage 1.
std::string stageProblemMessage(std::size_t stageIndex, std::string_view problem, Language language)
{
    return message(Message::StageProblem, language,
                   {message(Message::Stage, language, {std::to_string(stageIndex + 1)}), problem});
}

std::string tooManyRowsMessage(std::int64_t rowLimit, Language language)
{
    return message(Message::TooManyRows, language, {std::to_string(rowLimit)});
}

std::string generatorRefusalMessage(GeneratorRefusal refusal, Language language)
{
    switch (refusal) {
    case GeneratorRefusal::NotPositiveFinite:
        return message(Message::NotPositiveFinite, language);
    case GeneratorRefusal::AmplitudeTooLarge:
        // Borrowing the stage rule's text here, and for the cycles below, keeps a generator's
        // refusal worded like that of a stage that breaks the same rule.
        return stageFaultMessage(StageFault::AmplitudeTooLarge, language);
    case GeneratorRefusal::RatioNotAboveOne:
        return message(Message::RatioNotAboveOne, language);
    case GeneratorRefusal::FirstAboveFinal:
        return message(Message::FirstAboveFinal, language);
    case GeneratorRefusal::UntilBelowFirst:
        return message(Message::UntilBelowFirst, language);
    case GeneratorRefusal::NoMultiples:
        return message(Message::NoMultiples, language);
    case GeneratorRefusal::NotWhole:
        return message(Message::NotWhole, language);
    case GeneratorRefusal::WrongValueCount:
        return message(Message::WrongValueCount, language);
    case GeneratorRefusal::TooFewCycles:
        return stageFaultMessage(StageFault::CyclesOutOfRange, language);
    // Leaves the switch for the return after it, which also gives a result for a value outside the
    // enumerators.
    case GeneratorRefusal::TooManyRows:
        break;
    }
    return tooManyRowsMessage(kMaxPlanRows, language);
}

// The row limit comes from the caller, unlike in generatorRefusalMessage, which names
// kMaxPlanRows. A summary without a refusal gives an empty string.
std::string planRefusalMessage(const PlanSummary &summary, std::int64_t rowLimit, Language language)
{
    if (!summary.refusal) {
        return {};
    }
    switch (*summary.refusal) {
    case PlanRefusal::UnrecognisedZeroOption:
        return message(Message::UnrecognisedZeroOption, language);
    case PlanRefusal::DecimalsOutOfRange:
        return message(Message::DecimalsOutOfRange, language, {std::to_string(kMaxDecimals)});
    case PlanRefusal::UnitNotAllowed:
        return message(Message::UnitNotAllowed, language, {std::to_string(kMaxUnitCharacters)});
    case PlanRefusal::TooManyRows:
        return tooManyRowsMessage(rowLimit, language);
    case PlanRefusal::InvalidTimeMode:
        return message(Message::InvalidTimeMode, language);
    case PlanRefusal::TimeNotFinite:
        return message(Message::TimeNotFinite, language);
    case PlanRefusal::TimeDecimalsOutOfRange:
        return message(Message::TimeDecimalsOutOfRange, language, {std::to_string(kMaxDecimals)});
    case PlanRefusal::TimeTooLongForDecimals:
        // A duration that is absent is written as 0.
        return message(Message::TimeTooLongForDecimals, language,
                       {writeWhole(summary.durationSeconds.value_or(0)),
                        std::to_string(summary.timeDecimals)});
    // stageFault must be set with this refusal, as it is dereferenced without a test.
    case PlanRefusal::StageBreaksARule:
        return stageProblemMessage(summary.refusedStage,
                                   stageFaultMessage(*summary.stageFault, language), language);
    case PlanRefusal::HoldWithoutSeconds:
        return stageProblemMessage(summary.refusedStage,
                                   message(Message::HoldWithoutSeconds, language), language);
    case PlanRefusal::AmplitudeWrittenAsZero:
    case PlanRefusal::AmplitudeBeyondAutoDecimals:
        // Both amplitude refusals likewise need `unwritten` to be set; the refusal is passed on
        // because it decides which of the two messages is used.
        return stageProblemMessage(summary.refusedStage,
                                   unwrittenProblem(*summary.refusal, *summary.unwritten, language),
                                   language);
    // The whole summary is passed, since the wording depends on its short step as well as its time
    // decimals.
    case PlanRefusal::TimesWrittenAlike:
        return stageProblemMessage(summary.refusedStage, timesAlikeProblem(summary, language),
                                   language);
    }
    return {};
}

} // namespace protocol
