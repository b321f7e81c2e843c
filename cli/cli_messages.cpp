#include "cli/cli_messages.h"

#include "cli/cli_texts.h"
#include "protocol/message_catalogue.h"
#include "protocol/message_pattern.h"
#include "protocol/plan_messages.h"
#include "protocol/plan_summary.h"

ExitStatus reportUsageError(std::ostream &err, const std::string &problem,
                            protocol::Language language)
{
    err << protocol::filled(cliTexts(language).usageError, {kProgram, problem});
    return ExitStatus::UsageError;
}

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

std::string interruptedNotice(protocol::Language language, bool onATerminal)
{
    std::string notice = onATerminal ? "\n" : "";
    notice += kProgram;
    notice += ": ";
    notice += protocol::message(protocol::Message::Interrupted, language);
    notice += '\n';
    return notice;
}
