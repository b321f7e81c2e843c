#pragma once

#include "protocol/language.h"
#include "protocol/signal_summary.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace protocol {

// What the command line and the plan dialog say about a command made under signal options, in
// one wording for each language: clauses without closing punctuation, as in plan_messages.h.

std::string signalOptionMessage(SignalOptionProblem problem, Language language = Language::Chinese);

// Why the command cannot be written: the plan's own refusal, or the signal's, naming the stage
// for a stage's (1-based).
std::string signalRefusalMessage(const SignalSummary &summary, std::int64_t rowLimit,
                                 Language language = Language::Chinese);

// The summary as names and values: stages, rows, duration, how much sampling lengthens it, peak
// amplitude, peak speed and, for the sine, peak acceleration; those without a value left out.
// `unit` is the plan's unit of amplitude, empty for none.
std::vector<std::pair<std::string, std::string>>
summaryLines(const SignalSummary &summary, const std::string &unit,
             Language language = Language::Chinese);

// A speed, an acceleration or a lengthening as the summary writes it.
std::string summaryFigure(double value);

} // namespace protocol
