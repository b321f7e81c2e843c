/*
 * Gives the number of points in a cycle for each zero option.
 */
#include "loading_plan.h"

namespace protocol {

int pointsPerCycle(ZeroOption zeroOption)
{
    switch (zeroOption) {
    case ZeroOption::WithZero:
        return 4;
    case ZeroOption::WithoutZero:
        return 2;
    case ZeroOption::Unrecognised:
        break;
    }
    return 0;
}

} // namespace protocol
