/*
 * Turns the ways a run can fail into text on the error stream and an exit status for the caller to
 * return. reportUsageError and reportNoProtocol do the writing. The two refusal functions only
 * choose a reason and the advice that fits it, then go through reportNoProtocol, so all refusals
 * share one frame and one status. interruptedNotice and tooManyRowsReason return their text and
 * leave the writing to the caller.
 */
#include "cli/cli_messages.h"

#include "cli/cli_texts.h"
#include "protocol/message_catalogue.h"
#include "protocol/message_pattern.h"
#include "protocol/plan_messages.h"
#include "protocol/plan_summary.h"
#include "protocol/signal_messages.h"

// The frame puts a full stop after the problem, so the problem must come without one.
ExitStatus reportUsageError(std::ostream &err, const std::string &problem,
                            protocol::Language language)
{
    err << protocol::filled(cliTexts(language).usageError, {kProgram, problem});
    return ExitStatus::UsageError;
}

// Unlike a usage problem, the reason must bring its own closing full stop, as the frame goes
// straight on to a new line for the advice. That is why the callers here add sentenceEnd to
// messages that come from the protocol library, while tooLarge already ends with its stop.
ExitStatus reportNoProtocol(std::ostream &err, const std::string &reason, const std::string &advice,
                            protocol::Language language)
{
    err << protocol::filled(cliTexts(language).noProtocol, {kProgram, reason, advice});
    return ExitStatus::NoProtocol;
}

std::string tooManyRowsReason(protocol::Language language)
{
    return protocol::tooManyRowsMessage(protocol::kMaxPlanRows, language) +
           cliTexts(language).sentenceEnd;
}

ExitStatus reportLadderRefusal(protocol::ProtocolRefusal refusal, std::ostream &err,
                               protocol::Language language)
{
    const CliTexts &texts = cliTexts(language);
    switch (refusal) {
    case protocol::ProtocolRefusal::TooManyRows:
        // Leaves the switch for the return at the end, which also gives the function a result for
        // a value no case names. Without a default, a compiler that checks switches can point out
        // a refusal added later.
        break;
    case protocol::ProtocolRefusal::NotFinite:
        return reportNoProtocol(err, texts.tooLarge, texts.ladderAdvice, language);
    }
    return reportNoProtocol(err, tooManyRowsReason(language), texts.ladderAdvice, language);
}

// Does not test whether the summary is refused: it reports whatever it is given as no protocol, so
// call it only for a refusal. The reason comes from the summary as a whole, and the checks below
// choose only the advice.
ExitStatus reportPlanRefusal(const protocol::SignalSummary &summary, std::ostream &err,
                             protocol::Language language)
{
    const CliTexts &texts = cliTexts(language);
    const std::string reason =
        protocol::signalRefusalMessage(summary, protocol::kMaxPlanRows, language) +
        texts.sentenceEnd;
    // Tested before the plan's own refusal because the cure differs: here the command cut from the
    // plan has too many rows, which a longer sample interval or a larger step can mend. When the
    // plan itself has too many rows, only fewer stages or cycles are advised.
    if (summary.refusal == protocol::SignalRefusal::TooManyRows) {
        return reportNoProtocol(err, reason, texts.signalTooLongAdvice, language);
    }
    // A summary without a plan refusal is treated as a stage that breaks a rule, which lands in
    // the default case and gives the general advice to correct the input. Refusals not listed here
    // end there too.
    switch (summary.plan.refusal.value_or(protocol::PlanRefusal::StageBreaksARule)) {
    case protocol::PlanRefusal::TimeNotFinite:
        return reportNoProtocol(err, reason, texts.timeTooLongAdvice, language);
    case protocol::PlanRefusal::TooManyRows:
        return reportNoProtocol(err, reason, texts.planTooLongAdvice, language);
    default:
        return reportNoProtocol(err, reason, texts.correctAdvice, language);
    }
}

std::string interruptedNotice(protocol::Language language, bool onATerminal)
{
    // The progress text starts with a carriage return and ends without a line feed, so on a
    // terminal the cursor may still stand on that line. Elsewhere the notice begins directly with
    // the program's name.
    std::string notice = onATerminal ? "\n" : "";
    notice += kProgram;
    notice += ": ";
    notice += protocol::message(protocol::Message::Interrupted, language);
    notice += '\n';
    return notice;
}
