#include "protocol/stage_values.h"

#include "protocol/number_writing.h"
#include "protocol/plan_messages.h"
#include "protocol/plan_summary.h"
#include "protocol/text_encoding.h"

#include <algorithm>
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

std::optional<std::string> negativeAmplitudeProblem(double amplitude)
{
    if (!(amplitude >= 0)) {
        return "负向幅值须不小于 0";
    }
    if (amplitude > kMaxPlanAmplitude) {
        return "负向幅值超过上限 " + writeWhole(kMaxPlanAmplitude);
    }
    return std::nullopt;
}

std::optional<std::string> holdProblem(double seconds)
{
    if (!(seconds >= 0 && std::isfinite(seconds))) {
        return "峰值停留须为不小于 0 的秒数";
    }
    return std::nullopt;
}

std::optional<std::string> rateProblem(double rate)
{
    if (!(rate > 0 && std::isfinite(rate))) {
        return "速率须为大于 0 的数";
    }
    return std::nullopt;
}

std::optional<std::string> unitProblem(std::string_view unit)
{
    if (unit.find_first_of(",;\t\"\r\n") != std::string_view::npos) {
        return "单位" + quotedCell(unit) + "不能含有逗号、分号、制表符、引号或换行";
    }
    if (!isUtf8Text(unit)) {
        return std::string("单位不是 UTF-8 文本");
    }
    const auto characters = std::count_if(unit.begin(), unit.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    if (static_cast<std::size_t>(characters) > kMaxUnitCharacters) {
        return "单位" + quotedCell(unit) + "超过 " + std::to_string(kMaxUnitCharacters) + " 个字符";
    }
    return std::nullopt;
}

} // namespace protocol
