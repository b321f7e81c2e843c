/*
 * Works out a point's time from running counts and writes it as text, the time base deciding both.
 * The point index ignores the mode's value and the decimals asked for; the other two bases divide
 * by or scale with the value, which timeModeIsValid requires to be positive and finite.
 */
#include "protocol/time_mode.h"

#include "protocol/number_reading.h"
#include "protocol/number_writing.h"

#include <cmath>

namespace protocol {

bool timeModeIsValid(const TimeMode &mode)
{
    return mode.base == TimeMode::Base::PointIndex || isPositiveFinite(mode.value);
}

double timeOfPoint(const TimeMode &mode, std::int64_t segments, std::int64_t pathHundredths,
                   int pointsPerCycle)
{
    switch (mode.base) {
    case TimeMode::Base::PointIndex:
        break;
    case TimeMode::Base::ConstantRate:
        // The 100 turns hundredths into whole units: 250 hundredths at a rate of 0.5 take 250 / 50
        // = 5 seconds.
        return static_cast<double>(pathHundredths) / (100 * mode.value);
    case TimeMode::Base::ConstantPeriod:
        // With a period of 2 s and 4 points per cycle, 3 segments take 3 * 2 / 4 = 1.5 seconds.
        return static_cast<double>(segments) * mode.value / pointsPerCycle;
    }
    return static_cast<double>(segments);
}

int writtenTimeDecimals(const TimeMode &mode, int decimals)
{
    // Pattern "0" is pattern "0.00" without the decimals.
    return mode.base == TimeMode::Base::PointIndex ? 0 : decimals;
}

std::string writeTime(const TimeMode &mode, int decimals, double time)
{
    return writeDecimals(time, writtenTimeDecimals(mode, decimals));
}

} // namespace protocol
