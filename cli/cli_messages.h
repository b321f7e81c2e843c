#pragma once

#include "cli/exit_status.h"
#include "protocol/language.h"
#include "protocol/loading_protocol.h"
#include "protocol/signal_summary.h"

#include <ostream>
#include <string>

inline constexpr const char *kProgram = "tessarin-cli";

// Every message tessarin-cli ends with, framed in one place, in the language given.

// A usage error: the problem names the option and the value as typed.
ExitStatus reportUsageError(std::ostream &err, const std::string &problem,
                            protocol::Language language);

// Inputs that give no protocol: why, and what to change.
ExitStatus reportNoProtocol(std::ostream &err, const std::string &reason, const std::string &advice,
                            protocol::Language language);

// The single ladder's inputs that give no protocol.
ExitStatus reportLadderRefusal(protocol::ProtocolRefusal refusal, std::ostream &err,
                               protocol::Language language);

// A plan, or the command made of it, that its summary refuses: why, and what to change.
ExitStatus reportPlanRefusal(const protocol::SignalSummary &summary, std::ostream &err,
                             protocol::Language language);

// What a run interrupted while it writes a file says as it ends: on a line of its own, after the
// progress line or the terminal's ^C.
std::string interruptedNotice(protocol::Language language, bool onATerminal);

// The reason for a plan or a ladder over protocol::kMaxPlanRows rows.
std::string tooManyRowsReason(protocol::Language language);
