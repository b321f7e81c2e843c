/*
 * Builds ladders of rising amplitudes and appends them to a plan as stages. Each generator tests
 * its inputs, works out how many levels there are, and refuses before the first stage is added,
 * which is what leaves a refused plan untouched. The linear and multiples ladders end in
 * appendLevels, while the geometric one counts and appends by itself. Counts stay in double until
 * levelsFit has bounded them, and only then become whole numbers.
 */
#include "protocol/plan_generators.h"

#include "protocol/decimal_levels.h"
#include "protocol/number_reading.h"
#include "protocol/number_writing.h"
#include "protocol/plan_summary.h"
#include "protocol/protocol_counts.h"

#include <algorithm>
#include <cmath>

namespace protocol {
namespace {

// Levels level(1) ... level(levels), each a stage of `cycles` cycles.
template <typename Level>
std::optional<GeneratorRefusal> appendLevels(LoadingPlan &plan, std::int64_t levels,
                                             std::int64_t cycles, Level level)
{
    if (!levelsFit(static_cast<double>(levels), cycles)) {
        return GeneratorRefusal::TooManyRows;
    }
    // The levels rise with k, so testing the last one covers the rest.
    if (level(levels) > kMaxPlanAmplitude) {
        return GeneratorRefusal::AmplitudeTooLarge;
    }
    for (std::int64_t k = 1; k <= levels; ++k) {
        plan.stages.push_back({level(k), cycles});
    }
    return std::nullopt;
}

std::optional<GeneratorRefusal> appendMultiples(LoadingPlan &plan, double unit, std::int64_t levels,
                                                std::int64_t cycles)
{
    // Rounding removes the noise of the product: 0.1 * 3 gives 0.30000000000000004 in a double and
    // is stored as 0.3.
    return appendLevels(plan, levels, cycles, [unit](std::int64_t k) {
        return withFifteenDigits(unit * static_cast<double>(k));
    });
}

} // namespace

std::int64_t generatorCycles(double cycles)
{
    // Written as a negated comparison so that NaN, which fails every comparison, also gives 0.
    if (!(cycles >= 1) || cycles != std::floor(cycles)) {
        return 0;
    }
    // The minimum is taken before the conversion, as a huge or infinite double does not fit the
    // integer.
    return static_cast<std::int64_t>(std::min(cycles, static_cast<double>(kMaxPlanRows + 1)));
}

bool levelsFit(double levels, std::int64_t cycles)
{
    const double points = pointsPerCycle(ZeroOption::WithoutZero);
    // The leading 1 is a single row on top of those the cycles give. The product is formed in
    // double, so an enormous count compares as too large where an integer would overflow.
    return 1 + points * levels * static_cast<double>(cycles) <= static_cast<double>(kMaxPlanRows);
}

std::optional<GeneratorRefusal> appendLinearLadder(LoadingPlan &plan, std::string_view stepText,
                                                   std::string_view finalText, std::int64_t cycles)
{
    const double step = parseLeadingNumber(stepText);
    const double finalAmplitude = parseLeadingNumber(finalText);
    if (!isPositiveFinite(step) || !isPositiveFinite(finalAmplitude)) {
        return GeneratorRefusal::NotPositiveFinite;
    }
    if (step > finalAmplitude) {
        return GeneratorRefusal::FirstAboveFinal;
    }
    if (cycles < 1) {
        return GeneratorRefusal::TooFewCycles;
    }
    // Counting on the decimals matters for a step of 0.1 up to 0.3: in doubles 0.3 / 0.1 is just
    // under 3, and rounding down would lose the last level, while the decimals give 3.
    const std::optional<DecimalLevels> decimal = decimalLevels(stepText, finalText);
    const double levels =
        decimal ? static_cast<double>(decimal->count) : linearLevelCount(step, finalAmplitude);
    if (!levelsFit(levels, cycles)) {
        // Told here, before the count is narrowed to a whole number that could not hold it.
        return GeneratorRefusal::TooManyRows;
    }
    if (levels < 1) {
        // Two texts a double cannot tell apart, the step the larger.
        return GeneratorRefusal::FirstAboveFinal;
    }
    if (!decimal) {
        return appendMultiples(plan, step, static_cast<std::int64_t>(levels), cycles);
    }
    return appendLevels(plan, static_cast<std::int64_t>(levels), cycles,
                        [&decimal](std::int64_t k) {
                            return nearestDouble(decimal->level(static_cast<std::uint64_t>(k)));
                        });
}

std::optional<GeneratorRefusal> appendMultiplesLadder(LoadingPlan &plan, double unit,
                                                      std::int64_t lastMultiple,
                                                      std::int64_t cycles)
{
    if (!isPositiveFinite(unit)) {
        return GeneratorRefusal::NotPositiveFinite;
    }
    if (lastMultiple < 1) {
        return GeneratorRefusal::NoMultiples;
    }
    if (cycles < 1) {
        return GeneratorRefusal::TooFewCycles;
    }
    return appendMultiples(plan, unit, lastMultiple, cycles);
}

// The final amplitude is stored exactly as given, and only the levels before it are rounded to
// fifteen digits. If first equals it, the ladder is that one stage.
std::optional<GeneratorRefusal> appendGeometricLadder(LoadingPlan &plan, double first, double ratio,
                                                      double finalAmplitude, std::int64_t cycles)
{
    if (!isPositiveFinite(first) || !isPositiveFinite(ratio) || !isPositiveFinite(finalAmplitude)) {
        return GeneratorRefusal::NotPositiveFinite;
    }
    if (ratio <= 1) {
        return GeneratorRefusal::RatioNotAboveOne;
    }
    if (first > finalAmplitude) {
        return GeneratorRefusal::FirstAboveFinal;
    }
    if (finalAmplitude > kMaxPlanAmplitude) {
        return GeneratorRefusal::AmplitudeTooLarge;
    }
    if (cycles < 1) {
        return GeneratorRefusal::TooFewCycles;
    }
    // The level count from logarithms is within one of the true count: refuse a ladder that is far
    // too long before working out its levels, then count exactly.
    const double estimate = std::log(finalAmplitude / first) / std::log(ratio);
    // This also bounds the counting loop below, which would otherwise run very long for a ratio
    // barely above 1.
    if (!levelsFit(estimate, cycles)) {
        return GeneratorRefusal::TooManyRows;
    }
    const auto level = [&](std::int64_t k) {
        return first * std::pow(ratio, static_cast<double>(k));
    };
    std::int64_t below = 0;
    // Afterwards `below` is the number of levels under the final amplitude: 4 for first 1, ratio 2
    // and final 10, from 1, 2, 4 and 8.
    while (level(below) < finalAmplitude) {
        ++below;
    }
    // In that example 10 / 8 = 1.25 is less than sqrt(2), about 1.414, so 10 replaces 8 and the
    // ladder is 1, 2, 4, 10. A final of 12 gives 1.5, so 8 stays and 12 follows it. Testing below
    // > 0 first avoids asking for a level before the first.
    const bool replacesLast = below > 0 && finalAmplitude / level(below - 1) < std::sqrt(ratio);
    const std::int64_t kept = replacesLast ? below - 1 : below;
    // The added 1 is the final amplitude's own stage.
    if (!levelsFit(static_cast<double>(kept + 1), cycles)) {
        return GeneratorRefusal::TooManyRows;
    }
    for (std::int64_t k = 0; k < kept; ++k) {
        plan.stages.push_back({withFifteenDigits(level(k)), cycles});
    }
    plan.stages.push_back({finalAmplitude, cycles});
    return std::nullopt;
}

} // namespace protocol
