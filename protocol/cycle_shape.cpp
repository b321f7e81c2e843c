/*
 * Lays out one cycle of a stage as signs and adds up what all its cycles travel. cycleShape()
 * gives the order of the points, peakUnits() the whole units behind each sign, and stageTotals()
 * combines both from the point before the stage; its `last` is the `from` of the stage after it.
 */
#include "protocol/cycle_shape.h"

#include "protocol/number_writing.h"

#include <algorithm>

namespace protocol {

bool holds(const Stage &stage)
{
    return stage.holdSeconds.value_or(0) > 0;
}

CycleShape cycleShape(const Stage &stage, ZeroOption zeroOption, FirstDirection direction)
{
    CycleShape shape;
    if (stage.negative() == 0) {
        shape.signs = {1, 0};
        shape.points = 2;
    } else {
        const int first = direction == FirstDirection::Push ? 1 : -1;
        if (zeroOption == ZeroOption::WithZero) {
            shape.signs = {first, 0, -first, 0};
            shape.points = 4;
        } else {
            shape.signs = {first, -first};
            shape.points = 2;
        }
    }
    // Returns to zero are never held: a, 0, -a, 0 with a hold has 2 held peaks and so 6 rows.
    if (holds(stage)) {
        for (int point = 0; point < shape.points; ++point) {
            shape.heldPeaks += shape.signs[static_cast<std::size_t>(point)] != 0 ? 1 : 0;
        }
    }
    return shape;
}

} // namespace protocol

namespace protocol {
namespace {

// Paths beyond this are no time anyone can wait, and their sums still fit 64 bits.
constexpr double kLongestPath = 4e18;

} // namespace

PeakUnits peakUnits(const Stage &stage, int decimals)
{
    return {unitsAsWritten(stage.amplitude, decimals), unitsAsWritten(stage.negative(), decimals)};
}

StageTotals stageTotals(const CycleShape &shape, const PeakUnits &peaks, std::int64_t cycles,
                        std::int64_t from)
{
    const auto point = [&](int index) {
        return peaks.of(shape.signs[static_cast<std::size_t>(index)]);
    };
    const std::int64_t entry = travel(from, point(0));
    std::int64_t within = 0;
    std::int64_t shortest = entry;
    for (int index = 1; index < shape.points; ++index) {
        const std::int64_t segment = travel(point(index - 1), point(index));
        within += segment;
        shortest = std::min(shortest, segment);
    }
    // The move from one cycle's last point to the next one's first happens cycles - 1 times, so a
    // single cycle leaves it out of the shortest segment too.
    const std::int64_t wrap = travel(point(shape.points - 1), point(0));
    StageTotals totals;
    totals.shortestSegment = cycles > 1 ? std::min(shortest, wrap) : shortest;
    totals.segments = cycles * shape.points;
    totals.holds = cycles * shape.heldPeaks;
    totals.last = point(shape.points - 1);
    // Estimated in floating point, where a huge product does not overflow, before the integer sum
    // is trusted. With peaks of 100 units, returns to zero, 3 cycles and a start at 0, entry is
    // 100, within 300 and wrap 100: the path is 100 + 900 + 200 = 1200, the estimate 1300, one
    // wrap more.
    const double estimate = static_cast<double>(cycles) * static_cast<double>(within + wrap) +
                            static_cast<double>(entry);
    if (estimate <= kLongestPath) {
        totals.path = entry + cycles * within + (cycles - 1) * wrap;
    }
    return totals;
}

} // namespace protocol
