/*
 * Works out how many rows a move between two amplitude points becomes, how long it lasts and how
 * fast it peaks. A successful enterStage has to come first, since the other calls read the rate,
 * hold, period and points it stores. The count from rows is then handed back to the speed and time
 * methods, because sampling rounds a move up to whole samples and so changes its duration. Row
 * counts are exact, while reported times and speeds are doubles.
 */
#include "protocol/move_cuts.h"

#include "protocol/cycle_shape.h"
#include "protocol/signal_shape.h"

#include <cmath>
#include <numbers>

namespace protocol {
namespace {

constexpr std::int64_t kMostRows = std::int64_t{1} << 62;

// A missing count and one above 2^62 both come out as none, so the cast below cannot turn
// negative.
std::optional<std::int64_t> countOf(std::optional<std::uint64_t> count)
{
    if (!count || *count > static_cast<std::uint64_t>(kMostRows)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(*count);
}

// Whether numerator / denominator > limit, exactly: numerator / limit against the denominator,
// both scaled to the denominator's whole mantissa. A quotient beyond 64 bits is above any.
bool above(ExactDecimal numerator, ExactDecimal denominator, ExactDecimal limit)
{
    const std::optional<Quotient> quotient =
        quotientOf(shifted(numerator, -denominator.exponent), limit);
    // When whole equals the mantissa the remainder decides: for 5 / 2 against 2.4, 5 / 2.4 has
    // whole 2 and is inexact, so above; against 2.5 it is exactly 2, and a value at the limit is
    // not above.
    return !quotient || quotient->whole > denominator.mantissa ||
           (quotient->whole == denominator.mantissa && !quotient->exact);
}

} // namespace

MoveCuts::MoveCuts(const LoadingPlan &plan, const TimeMode &mode, const SignalOptions &options,
                   int decimals)
    : m_mode(mode)
    , m_options(options)
    , m_decimals(decimals)
    , m_quarterWaves(plan.zeroOption == ZeroOption::WithZero)
    , m_unitsPerAmplitude(std::pow(10.0, decimals))
    , m_clock(mode, decimals)
{}

bool MoveCuts::enterStage(const Stage &stage, int pointsPerCycle)
{
    m_points = pointsPerCycle;
    m_clock.enterStage(stage, pointsPerCycle);
    // Point-index mode has no seconds, so the exact values below keep whatever they held before.
    if (m_mode.base == TimeMode::Base::PointIndex) {
        return true;
    }
    const auto rate = exactDecimalOfDouble(stage.rate.value_or(m_mode.value));
    const auto hold = exactDecimalOfDouble(stage.holdSeconds.value_or(0));
    const auto period = exactDecimalOfDouble(m_mode.value);
    // The rate is a divisor in exactSeconds, so zero is refused. In period mode without a stage
    // rate the mode's value stands in, and a zero period fails here too.
    if (!rate || !hold || !period || rate->mantissa == 0) {
        return false;
    }
    m_rate = *rate;
    m_hold = *hold;
    m_period = *period;
    return true;
}

ExactDecimal MoveCuts::travelOf(std::int64_t from, std::int64_t to) const
{
    return {static_cast<std::uint64_t>(travel(from, to)), -m_decimals};
}

MoveCuts::Fraction MoveCuts::exactSeconds(std::int64_t path, bool hold) const
{
    if (hold) {
        return {m_hold, {1, 0}};
    }
    if (m_mode.base == TimeMode::Base::ConstantRate) {
        return {{static_cast<std::uint64_t>(path), -m_decimals}, m_rate};
    }
    // The period is shared equally, however long the path: 8 s over 4 points gives 2 s a segment.
    return {m_period, {static_cast<std::uint64_t>(m_points), 0}};
}

std::optional<std::int64_t> MoveCuts::rows(std::int64_t from, std::int64_t to, bool hold) const
{
    if (const auto &interval = m_options.sampleInterval) {
        // ceil(t / (m x 10^e)) = ceil(ceil(t x 10^-e) / m) for the whole mantissa m.
        const Fraction time = exactSeconds(travel(from, to), hold);
        const std::optional<Quotient> scaled =
            quotientOf(shifted(time.numerator, -interval->exponent), time.denominator);
        if (!scaled) {
            return std::nullopt;
        }
        // For t = 1 s and an interval of 0.03 (3 x 10^-2), up is 100 and 100 / 3 leaves a
        // remainder, so 34 rows. Doubles could add a row where the time is a whole number of
        // samples.
        const std::uint64_t up = scaled->roundedUp();
        return countOf(up / interval->mantissa + (up % interval->mantissa != 0 ? 1 : 0));
    }
    // Reached only without sampling. A travel of 2.5 with a largest step of 1 rounds up to 3 rows.
    if (m_options.maxStep && !hold && from != to) {
        const std::optional<Quotient> steps = quotientOf(travelOf(from, to), *m_options.maxStep);
        return countOf(steps ? std::optional(steps->roundedUp()) : std::nullopt);
    }
    return 1;
}

double MoveCuts::seconds(std::int64_t from, std::int64_t to, bool hold, std::int64_t rows) const
{
    if (const auto &interval = m_options.sampleInterval) {
        // May exceed the plan's time: 34 samples of 0.03 s make 1.02 s of a 1 s move, which lowers
        // its speed.
        return static_cast<double>(rows) * nearestDouble(*interval);
    }
    return hold ? m_clock.holdSeconds() : m_clock.segmentSeconds(travel(from, to));
}

double MoveCuts::peakSpeed(std::int64_t from, std::int64_t to, bool hold, std::int64_t rows) const
{
    // Nothing moves here, and zero sampled rows would leave a time of zero to divide by.
    if (hold || from == to || rows == 0) {
        return 0;
    }
    if (!m_options.sampleInterval && m_mode.base == TimeMode::Base::ConstantRate) {
        // The rate itself, not the travel divided by the time the travel took at it.
        return m_options.shape == SignalShape::Sine ? nearestDouble(m_rate) * std::numbers::pi / 2
                                                    : nearestDouble(m_rate);
    }
    return protocol::peakSpeed(m_options.shape,
                               static_cast<double>(travel(from, to)) / m_unitsPerAmplitude,
                               seconds(from, to, hold, rows));
}

double MoveCuts::peakAcceleration(std::int64_t from, std::int64_t to, bool hold,
                                  std::int64_t rows) const
{
    if (hold || from == to || rows == 0) {
        return 0;
    }
    return protocol::peakAcceleration(m_options.shape, m_quarterWaves, from, to,
                                      static_cast<double>(travel(from, to)) / m_unitsPerAmplitude,
                                      seconds(from, to, hold, rows));
}

bool MoveCuts::tooFast(std::int64_t from, std::int64_t to, bool hold, std::int64_t rows) const
{
    const auto &limit = m_options.maxSpeed;
    if (!limit || hold || from == to || rows == 0) {
        return false;
    }
    if (m_options.shape == SignalShape::Sine) {
        // π/2 times a rational is never a decimal: no tie for the doubles to decide wrongly.
        return peakSpeed(from, to, hold, rows) > nearestDouble(*limit);
    }
    const ExactDecimal travelled = travelOf(from, to);
    if (const auto &interval = m_options.sampleInterval) {
        const auto time = multiplied(*interval, static_cast<std::uint64_t>(rows));
        // Without an exact product the doubles decide, as they do for the period below.
        return time ? above(travelled, *time, *limit)
                    : peakSpeed(from, to, hold, rows) > nearestDouble(*limit);
    }
    if (m_mode.base == TimeMode::Base::ConstantRate) {
        return above(m_rate, {1, 0}, *limit);
    }
    // travelled / (period / points) = travelled x points / period.
    const auto perCycle = multiplied(travelled, static_cast<std::uint64_t>(m_points));
    // A travel of 1.5 with 4 points in a period of 8 s is 6 / 8 = 0.75 per second.
    return perCycle ? above(*perCycle, m_period, *limit)
                    : peakSpeed(from, to, hold, rows) > nearestDouble(*limit);
}

} // namespace protocol
