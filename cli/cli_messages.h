#pragma once

#include "cli/exit_status.h"

#include <ostream>
#include <string>

inline constexpr const char *kProgram = "tessarin-cli";

// Every message tessarin-cli ends with, framed in one place.

// A usage error: the problem names the option and the value as typed.
ExitStatus reportUsageError(std::ostream &err, const std::string &problem);

// Inputs that give no protocol: why, and what to change.
ExitStatus reportNoProtocol(std::ostream &err, const std::string &reason,
                            const std::string &advice);

// The reason for a plan or a ladder over kMaxCommandLineRows rows.
std::string tooManyRowsReason();

// The advice for a plan over the bound, however it was made.
inline constexpr const char *kPlanTooLongAdvice = "请减少阶段数或循环次数后再生成！";
