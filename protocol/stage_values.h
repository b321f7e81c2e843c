#pragma once

#include <optional>
#include <string>

namespace protocol {

// The rules a stage's two numbers keep wherever they are typed, pasted or read from a file: an
// amplitude above 0 and at most kMaxPlanAmplitude, cycles a whole number from 1 to kMaxPlanRows.
// Each gives the broken rule, in Chinese, or nothing.
std::optional<std::string> amplitudeProblem(double amplitude);
std::optional<std::string> cyclesProblem(double cycles);

} // namespace protocol
