#include "cli/ladder_notes.h"

#include "cli/cli_messages.h"
#include "cli/cli_texts.h"
#include "protocol/decimal_levels.h"
#include "protocol/message_pattern.h"
#include "protocol/number_writing.h"
#include "protocol/protocol_counts.h"

#include <cstdint>
#include <string>

namespace {

// Half a step above the level: a final amplitude the floating-point count reaches it with.
std::string finalReaching(const protocol::DecimalLevels &levels, std::uint64_t level, double step)
{
    // (level + 1/2) x step, as (2 level + 1) x 5 tenths of a step.
    const protocol::ExactDecimal tenthOfStep{levels.step.mantissa, levels.step.exponent - 1};
    if (const auto exact = protocol::multiplied(tenthOfStep, 5 * (2 * level + 1))) {
        return protocol::decimalText(*exact);
    }
    return protocol::writeShortest((static_cast<double>(level) + 0.5) * step);
}

void noteLevelNotReached(const protocol::ProtocolInputs &inputs, double windowLevels,
                         std::string_view stepText, std::string_view finalText, std::ostream &err,
                         const CliTexts &texts)
{
    const auto levels = protocol::decimalLevels(stepText, finalText);
    if (!levels || static_cast<double>(levels->count) <= windowLevels) {
        return;
    }
    const auto notReached = static_cast<std::uint64_t>(windowLevels) + 1;
    err << protocol::filled(texts.levelNotReached,
                            {kProgram, std::to_string(notReached),
                             protocol::decimalText(levels->level(notReached)),
                             finalReaching(*levels, notReached, inputs.step)});
}

// How many levels, from the first, the window writes as 0.00. They are the smallest, so a search
// over the levels finds the last of them.
std::uint64_t levelsWrittenAsZero(double step, std::uint64_t levels)
{
    // Levels 1 to `low` are written as 0.00, those above `high` are not.
    std::uint64_t low = 0;
    std::uint64_t high = levels;
    while (low < high) {
        const std::uint64_t middle = high - (high - low) / 2;
        if (protocol::writeTwoDecimals(step * static_cast<double>(middle)) == "0.00") {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

} // namespace

void noteWindowLadder(const protocol::ProtocolInputs &inputs, std::string_view stepText,
                      std::string_view finalText, std::ostream &err, protocol::Language language)
{
    const protocol::ProtocolCounts counts = protocol::countsFor(inputs);
    if (counts.wholeCycles == 0) {
        // No level is written at all.
        return;
    }
    const CliTexts &texts = cliTexts(language);
    noteLevelNotReached(inputs, counts.wholeLevels, stepText, finalText, err, texts);
    const std::uint64_t zeros =
        levelsWrittenAsZero(inputs.step, static_cast<std::uint64_t>(counts.wholeLevels));
    if (zeros > 0) {
        const double largest = inputs.step * static_cast<double>(zeros);
        err << protocol::filled(texts.levelsWrittenAsZero,
                                {kProgram,
                                 protocol::writeShortest(protocol::withFifteenDigits(largest)),
                                 std::to_string(zeros)});
    }
}
