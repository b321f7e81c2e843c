#pragma once

#include "cli/typed_arguments.h"
#include "protocol/language.h"
#include "protocol/signal_options.h"
#include "protocol/time_mode.h"

#include <string>
#include <variant>

// The signal options the arguments give (--sample-interval or --sample-rate, --shape, --max-step,
// --max-speed), each value read exactly, or the usage problem with them worded in the language:
// a sample interval that cannot be written, or options that do not go together or with the time.
std::variant<protocol::SignalOptions, std::string> signalOptions(const TypedArguments &arguments,
                                                                 const protocol::TimeMode &mode,
                                                                 protocol::Language language);
