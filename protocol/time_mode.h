#pragma once

#include <cstdint>
#include <string>

namespace protocol {

// What the time column of an expanded plan counts.
struct TimeMode {
    enum class Base {
        PointIndex,     // 0, 1, 2, ...: today's pattern "0"
        ConstantRate,   // seconds, each segment taking |change of amplitude| / value
        ConstantPeriod, // seconds, each of a cycle's segments taking value / points per cycle
    };
    Base base = Base::PointIndex;
    double value = 0; // the rate in amplitude units per second, or the period in seconds per cycle

    static TimeMode pointIndex() { return {}; }
    static TimeMode constantRate(double unitsPerSecond)
    {
        return {Base::ConstantRate, unitsPerSecond};
    }
    static TimeMode constantPeriod(double secondsPerCycle)
    {
        return {Base::ConstantPeriod, secondsPerCycle};
    }
};

// The point index needs nothing; a rate or a period must be a finite number above 0.
bool timeModeIsValid(const TimeMode &mode);

// The time of the point reached after `segments` segments from the start row that together moved
// `pathHundredths` hundredths of amplitude (as written). Each time is worked out afresh from these
// exact counts, so no rounding piles up along a long plan.
double timeOfPoint(const TimeMode &mode, std::int64_t segments, std::int64_t pathHundredths,
                   int pointsPerCycle);

// A time as the table writes it: pattern "0" for the point index, seconds with `decimals`
// decimals (0 to 9; the plan's, as summarizePlan chooses them).
std::string writeTime(const TimeMode &mode, int decimals, double time);
// The decimals writeTime writes, as writeDecimals: none for the point index.
int writtenTimeDecimals(const TimeMode &mode, int decimals);

} // namespace protocol
