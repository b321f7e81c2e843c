/*
 * Checks the rows of a signal, sampled at a fixed interval or split by a largest step, against
 * independent expectations. For sampled commands, a plan is turned into corner points with exact
 * durations, each duration into a whole number of samples, and each sample into a time and a value
 * that the rows from signalRows must match. Triangle values must match exactly; sine values may
 * differ by one unit only where the exact value lies on a rounding boundary. A last test compares
 * tables written directly with tables written one row at a time. In both tests summarizeSignal
 * runs first, because signalRows takes its summary.
 */
#include "one_at_a_time.h"
#include "protocol/exact_decimal.h"
#include "protocol/signal_rows.h"
#include "protocol/signal_summary.h"
#include "protocol/table_writer.h"
#include "tests/support/plan_building.h"
#include "units_text.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace {

using protocol::FirstDirection;
using protocol::LoadingPlan;
using protocol::SignalShape;
using protocol::Stage;
using protocol::TimeMode;
using protocol::ZeroOption;

// A reference for sampled commands worked out apart from the library: the corner points listed
// stage by stage, every duration an exact fraction of whole numbers, the samples counted from
// them. The plans below have amplitudes in hundredths and rates, holds and periods in
// thousandths, so that every number here is a small whole number.
struct Fraction {
    // Neither part is reduced to lowest terms. The denominator must be positive, since the sample
    // count divides by it.
    std::int64_t numerator;
    std::int64_t denominator;
};

std::int64_t thousandths(double value)
{
    return std::llround(value * 1000);
}

std::int64_t hundredths(double value)
{
    // Rounding removes the error of the multiplication: 1.1 * 100 is slightly over 110 in a
    // double, and cutting it off could lose a unit for other values.
    return std::llround(value * 100);
}

// A point reached, with how long the move to it takes.
struct Corner {
    std::int64_t units;
    Fraction seconds;
    bool hold;
};

// The start at 0 isn't in the list. The current position is carried across cycles and stages, so
// the first move of a stage starts wherever the stage before it ended.
std::vector<Corner> corners(const LoadingPlan &plan, const TimeMode &mode)
{
    std::vector<Corner> points;
    std::int64_t at = 0;
    const auto moveTo = [&](std::int64_t to, const Stage &stage, int perCycle) {
        const std::int64_t travel = to > at ? to - at : at - to;
        // By period, the points of a cycle share it evenly: 3 s over two points is 3000/2000, or
        // 1.5 s a move, however far each move goes. By rate, this is replaced below, and a stage's
        // own rate goes before the mode's.
        Fraction seconds{thousandths(mode.value), 1000LL * perCycle};
        if (mode.base == TimeMode::Base::ConstantRate) {
            // travel/100 units at rate/1000 units a second.
            seconds = {travel * 10, thousandths(stage.rate.value_or(mode.value))};
        }
        points.push_back({to, seconds, false});
        at = to;
        // A hold is a second corner at the same value, straight after the move that reached it.
        // Zero is never held, neither between peaks nor at the end.
        if (to != 0 && stage.holdSeconds) {
            points.push_back({to, {thousandths(*stage.holdSeconds), 1000}, true});
        }
    };
    for (const Stage &stage : plan.stages) {
        const std::int64_t positive = hundredths(stage.amplitude);
        const std::int64_t negative = -hundredths(stage.negative());
        const bool pull = plan.firstDirection == FirstDirection::Pull;
        std::vector<std::int64_t> cycle;
        // A stage without a negative peak returns to zero in each cycle, even in a plan without
        // zero, and starts with its positive peak even when the plan pulls first.
        if (negative == 0) {
            cycle = {positive, 0};
        } else if (plan.zeroOption == ZeroOption::WithZero) {
            cycle = pull ? std::vector<std::int64_t>{negative, 0, positive, 0}
                         : std::vector<std::int64_t>{positive, 0, negative, 0};
        } else {
            cycle = pull ? std::vector<std::int64_t>{negative, positive}
                         : std::vector<std::int64_t>{positive, negative};
        }
        for (std::int64_t c = 0; c < stage.cycles; ++c) {
            for (const std::int64_t point : cycle) {
                // The size is 2 or 4, and only the period mode uses it.
                moveTo(point, stage, static_cast<int>(cycle.size()));
            }
        }
    }
    // A plan that already ends at zero gets no extra move. A position other than zero means at
    // least one stage has run, so back() is valid. The closing move takes the last stage's rate,
    // or half a period.
    if (plan.endAtZero && at != 0) {
        moveTo(0, plan.stages.back(), 2);
    }
    return points;
}

// A sample interval typed as "0.25": its digits as a whole number, and its decimals.
struct Interval {
    std::int64_t units;
    int decimals;
};

Interval intervalOf(const std::string &text)
{
    // The decimals are counted from the text, so no binary fraction comes in: "0.25" gives 25 and
    // 2, "0.05" gives 5 and 2, and "2" has no point and gives 2 and 0.
    const std::size_t point = text.find('.');
    std::string digits = text;
    int decimals = 0;
    if (point != std::string::npos) {
        digits.erase(point, 1);
        decimals = static_cast<int>(text.size() - point - 1);
    }
    return {std::stoll(digits), decimals};
}

std::int64_t unitsOfText(std::string text)
{
    // The text must contain a point, or erase throws. With two decimals the result is in
    // hundredths: "-1.50" becomes -150, and "-0.05" becomes -5.
    text.erase(text.find('.'), 1);
    return std::stoll(text);
}

// (numerator / denominator) rounded half away from zero.
std::int64_t roundedHalfAway(std::int64_t numerator, std::int64_t denominator)
{
    // Integer division cuts towards zero, so a negative value is rounded as its mirror image: 5/2
    // gives 12/4 = 3, and -5/2 gives -3. The denominator must be positive.
    return numerator >= 0 ? (2 * numerator + denominator) / (2 * denominator)
                          : -((-2 * numerator + denominator) / (2 * denominator));
}

// The sine's value in units at fraction u of a move, straight from its definition.
long double sineValue(bool withZero, std::int64_t from, std::int64_t to, long double u)
{
    const long double pi = std::numbers::pi_v<long double>;
    // With zero, a peak is reached along a quarter of a sine and left along a quarter of a cosine,
    // so the slope is flat at the peak but not at zero.
    if (withZero && from == 0) {
        return static_cast<long double>(to) * std::sin(pi / 2 * u);
    }
    if (withZero && to == 0) {
        return static_cast<long double>(from) * std::cos(pi / 2 * u);
    }
    // Other moves follow half a cosine, flat at both ends. From -150 to 150 it passes 0 at u = 0.5
    // and gives exactly the two ends at u = 0 and 1. Without zero, this covers moves that start or
    // end at zero too.
    return static_cast<long double>(from) +
           static_cast<long double>(to - from) * (1 - std::cos(pi * u)) / 2;
}

// The interval stays text so that the library and the reference each read the typed digits, not a
// double that only comes near them.
struct SampledPlan {
    const char *name;
    LoadingPlan plan;
    TimeMode mode;
    std::string interval;
};

// The plans sampled here write two decimals.
LoadingPlan planOf(std::vector<Stage> stages, ZeroOption zero,
                   FirstDirection direction = FirstDirection::Push, bool endAtZero = false)
{
    LoadingPlan made = plan(std::move(stages), zero, direction, endAtZero);
    // The reference counts in hundredths and unitsOfText drops the point, so other decimals would
    // compare values of different scale.
    made.decimals = 2;
    return made;
}

// GoogleTest finds this by argument-dependent lookup and prints the plan's name instead of its raw
// bytes. It has to stay in the same namespace as SampledPlan.
void PrintTo(const SampledPlan &sampled, std::ostream *out)
{
    *out << sampled.name;
}

class SampledCommands : public testing::TestWithParam<std::tuple<SampledPlan, SignalShape>>
{
};

TEST_P(SampledCommands, MatchTheExactReferenceSampleBySample)
{
    const auto &[sampled, shape] = GetParam();
    protocol::SignalOptions options;
    options.shape = shape;
    options.sampleInterval = protocol::exactDecimalOf(sampled.interval);
    const protocol::SignalSummary summary =
        protocol::summarizeSignal(sampled.plan, sampled.mode, options);
    ASSERT_FALSE(summary.refused());

    const Interval interval = intervalOf(sampled.interval);
    const std::int64_t perSecond = powerOfTen(interval.decimals);
    const bool withZero = sampled.plan.zeroOption == ZeroOption::WithZero;
    std::vector<std::pair<std::string, std::int64_t>> expected{
        {unitsByToChars(0, interval.decimals, '.'), 0}};
    // Grows in step with expected, one entry a sample, so that the same k indexes both.
    std::vector<long double> sineExact{0};
    std::int64_t from = 0;
    for (const Corner &corner : corners(sampled.plan, sampled.mode)) {
        // ceil(seconds / interval), the interval being units / perSecond.
        const std::int64_t over = corner.seconds.numerator * perSecond;
        const std::int64_t under = corner.seconds.denominator * interval.units;
        // Each move or hold is rounded up by itself, so its end falls on a sample. Moving 1 at 0.3
        // per second takes 1000/300 s; at an interval of 0.25 that is 100,000 over 7,500, or 13.3,
        // and becomes 14 samples.
        const std::int64_t samples = (over + under - 1) / under;
        // Counting starts at 1 because the corner's start is already the last sample of the one
        // before. At j = samples the value is the corner itself.
        for (std::int64_t j = 1; j <= samples; ++j) {
            // Time is the row number times the interval in whole units, never a running sum: row 5
            // at 0.25 is 125 units, written "1.25".
            const std::int64_t k = static_cast<std::int64_t>(expected.size());
            const std::int64_t travel = corner.units - from;
            const std::int64_t value =
                corner.hold ? corner.units : roundedHalfAway(from * samples + travel * j, samples);
            expected.emplace_back(unitsByToChars(k * interval.units, interval.decimals, '.'),
                                  value);
            const long double u = static_cast<long double>(j) / static_cast<long double>(samples);
            sineExact.push_back(corner.hold ? static_cast<long double>(corner.units)
                                            : sineValue(withZero, from, corner.units, u));
        }
        from = corner.units;
    }

    // The parameter is const and the plan is moved into the rows, so a copy is given away.
    LoadingPlan plan = sampled.plan;
    const auto rows = protocol::signalRows(std::move(plan), sampled.mode, options, summary);
    protocol::TableRow row;
    std::size_t k = 0;
    for (; rows->next(row); ++k) {
        // Must stop the test at once, since both expected[k] and sineExact[k] are read below.
        ASSERT_LT(k, expected.size()) << "more rows than the reference";
        EXPECT_EQ(row.time, expected[k].first) << "row " << k;
        const std::int64_t written = unitsOfText(row.amplitude);
        if (shape == SignalShape::Triangle) {
            EXPECT_EQ(written, expected[k].second) << "row " << k << " at " << row.time;
            continue;
        }
        const long double exact = sineExact[k];
        const long double nearest = std::round(exact);
        // True when the fraction is within 1e-9 of one half. A third of the way from 0 to 75 the
        // sine is 75 x 0.5 = 37.5, and the last bit of the calculation decides which way it
        // rounds. There a difference of one unit is accepted.
        const bool onBoundary = std::fabs(std::fabs(exact - std::trunc(exact)) - 0.5L) < 1e-9L;
        EXPECT_TRUE(written == static_cast<std::int64_t>(nearest) ||
                    (onBoundary && std::llabs(written - static_cast<std::int64_t>(nearest)) == 1))
            << "row " << k << " at " << row.time << ": " << row.amplitude << " for "
            << static_cast<double>(exact) << " hundredths";
    }
    // The loop catches extra rows, and this catches missing ones. The summary's count and its
    // duration, kept as text, must then agree with the reference as well.
    EXPECT_EQ(k, expected.size());
    EXPECT_EQ(static_cast<std::size_t>(summary.rows), expected.size());
    EXPECT_EQ(summary.duration, expected.back().first);
}

// Each plan runs once per shape. New plans must keep to hundredths for amplitudes and thousandths
// for rates, holds and periods, or the reference rounds its own input. In the plan with holds,
// 0.25 s at an interval of 0.2 s takes 2 samples; in the last one, a quarter of a 10 s period is
// 2.5 s and takes 2 samples of 2 s.
INSTANTIATE_TEST_SUITE_P(
    Plans, SampledCommands,
    testing::Combine(
        testing::Values(
            // 1.1 s at 0.1 s is 11 samples; binary division would make it 12.
            SampledPlan{"ElevenTenthsAtARate", planOf({{1.1, 1}, {2, 2}}, ZeroOption::WithZero),
                        TimeMode::constantRate(1), "0.1"},
            SampledPlan{"SegmentsRoundedUpOneByOne",
                        planOf({{1, 1}, {2.5, 1}}, ZeroOption::WithZero),
                        TimeMode::constantRate(0.3), "0.25"},
            SampledPlan{"HoldsRoundedUp",
                        planOf({stage(1.5, 2, {}, 0.25), {0.75, 1}}, ZeroOption::WithZero),
                        TimeMode::constantRate(2), "0.2"},
            SampledPlan{"OneSidedByPeriod",
                        planOf({stage(2, 2, 0.0), {1, 1}}, ZeroOption::WithZero),
                        TimeMode::constantPeriod(3), "0.4"},
            SampledPlan{
                "PullFirstWithoutZeroEndingAtZero",
                planOf({{1, 1}, {2.5, 2}}, ZeroOption::WithoutZero, FirstDirection::Pull, true),
                TimeMode::constantRate(3), "0.05"},
            SampledPlan{
                "OneSidedWithoutZeroAndStageRates",
                planOf({stage(1.25, 1, 0.0), stage(3, 1, {}, {}, 1.5), stage(0.5, 1, {}, 0.125)},
                       ZeroOption::WithoutZero),
                TimeMode::constantRate(0.5), "0.125"},
            SampledPlan{"IntervalInWholeSeconds",
                        planOf({{4, 1}, stage(7, 1, {}, 3.0)}, ZeroOption::WithZero),
                        TimeMode::constantPeriod(10), "2"}),
        testing::Values(SignalShape::Triangle, SignalShape::Sine)),
    [](const auto &param) {
        return std::string(std::get<0>(param.param).name) +
               (std::get<1>(param.param) == SignalShape::Sine ? "Sine" : "Triangle");
    });

// Written straight into the table's cells, the command is byte for byte what its rows give one at
// a time, sampled or stepped, in every format.
TEST(SignalRowsTable, CellsWriteWhatTheRowsGive)
{
    // The result is dereferenced unchecked, so the text must be a valid decimal.
    const auto decimal = [](const char *text) {
        return *protocol::exactDecimalOf(text);
    };
    LoadingPlan plan({{2.5, 2}, {7.25, 1}}, ZeroOption::WithoutZero);
    plan.stages[1].holdSeconds = 0.4;
    protocol::SignalOptions sineSampled;
    sineSampled.shape = SignalShape::Sine;
    sineSampled.sampleInterval = decimal("0.05");
    protocol::SignalOptions stepped;
    stepped.maxStep = decimal("0.7");
    // Copied from stepped, so it keeps the largest step of 0.7 and has no sample interval.
    protocol::SignalOptions sineStepped = stepped;
    sineStepped.shape = SignalShape::Sine;
    const std::vector<std::pair<protocol::SignalOptions, TimeMode>> commands = {
        {sineSampled, TimeMode::constantRate(3)},
        {stepped, TimeMode::pointIndex()},
        {sineStepped, TimeMode::constantPeriod(1.3)},
    };
    // The point-index command uses this copy without the hold, since a hold is a length in seconds
    // and an index counts points. The timed commands keep it.
    LoadingPlan counted = plan;
    counted.stages[1].holdSeconds.reset();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const auto &[options, mode] = commands[i];
        const LoadingPlan &used = mode.base == TimeMode::Base::PointIndex ? counted : plan;
        const protocol::SignalSummary summary = protocol::summarizeSignal(used, mode, options);
        ASSERT_FALSE(summary.refused()) << i;
        for (const auto format :
             {protocol::TableFormat::Csv, protocol::TableFormat::CsvCommaDecimal,
              protocol::TableFormat::Values}) {
            const protocol::TableOptions table = protocol::defaultTableOptions(format);
            // Reading uses the rows up, so each way of writing gets its own, built from the same
            // plan, options and summary. The plan is copied each time because the next format
            // needs it again.
            const auto written = protocol::signalRows(LoadingPlan(used), mode, options, summary);
            const auto given = protocol::signalRows(LoadingPlan(used), mode, options, summary);
            OneAtATime oneAtATime(*given);
            EXPECT_EQ(protocol::writeTable(*written, table),
                      protocol::writeTable(oneAtATime, table))
                << i;
        }
    }
}

} // namespace
