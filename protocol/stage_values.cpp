#include "protocol/stage_values.h"

#include "protocol/number_writing.h"
#include "protocol/plan_summary.h"

#include <cmath>

namespace protocol {

std::optional<std::string> amplitudeProblem(double amplitude)
{
    if (!(amplitude > 0)) {
        return "幅值须大于 0";
    }
    if (amplitude > kMaxPlanAmplitude) {
        return "幅值超过上限 " + writeWhole(kMaxPlanAmplitude);
    }
    return std::nullopt;
}

std::optional<std::string> cyclesProblem(double cycles)
{
    if (!(cycles >= 1 && cycles <= static_cast<double>(kMaxPlanRows)) ||
        cycles != std::floor(cycles)) {
        return "循环次数须为 1 到 " + std::to_string(kMaxPlanRows) + " 之间的整数";
    }
    return std::nullopt;
}

} // namespace protocol
