#include "cli/requested_rows.h"

#include "cli/cli_messages.h"
#include "protocol/number_writing.h"
#include "protocol/plan_file.h"
#include "protocol/plan_generators.h"
#include "protocol/utf8_path.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using protocol::GeneratorRefusal;

std::string refusalReason(GeneratorRefusal refusal)
{
    switch (refusal) {
    case GeneratorRefusal::NotPositiveFinite:
        return "数值须为大于0的有限数";
    case GeneratorRefusal::AmplitudeTooLarge:
        return "幅值将超过上限 " + protocol::writeWhole(protocol::kMaxPlanAmplitude);
    case GeneratorRefusal::RatioNotAboveOne:
        return "公比须大于 1";
    case GeneratorRefusal::FirstAboveFinal:
        return "第一级幅值大于最终幅值";
    case GeneratorRefusal::NoMultiples:
        return "倍数须不小于 1";
    case GeneratorRefusal::NotWhole:
        return "倍数须为整数";
    case GeneratorRefusal::WrongValueCount:
        return "数值的个数不对";
    case GeneratorRefusal::TooFewCycles:
        return "循环次数须不小于 1";
    case GeneratorRefusal::TooManyRows:
        break;
    }
    return tooManyRowsReason();
}

// A plan over the bound is no protocol, as for every origin; any other refusal is about the
// values, which the message repeats as typed.
ExitStatus reportRefusal(GeneratorRefusal refusal, const TypedArguments &arguments,
                         const ChosenOrigin &chosen, std::ostream &err)
{
    if (refusal == GeneratorRefusal::TooManyRows) {
        return reportNoProtocol(err, tooManyRowsReason(), kPlanTooLongAdvice);
    }
    std::string values;
    for (const std::string_view key : originKeys(chosen)) {
        values += values.empty() ? "" : " ";
        values += arguments.asTyped(key);
    }
    return reportUsageError(err, originName(chosen, values) + "：" + refusalReason(refusal));
}

// The ladders of a plan take whole cycles; past the bound any count is refused for its rows.
std::variant<std::int64_t, ExitStatus> wholeCycles(const TypedArguments &arguments, Origin origin,
                                                   std::ostream &err)
{
    const double cycles = arguments.number("cycles");
    if (cycles != std::floor(cycles)) {
        const char *why = origin == Origin::LinearLadder
                              ? "以秒计时（--time rate、period）或写 OpenSees "
                                "文件时，线性阶梯按整数次循环展开"
                              : "几何级数阶梯每级的循环次数为整数";
        return reportUsageError(err, "选项 --cycles 的值“" + arguments.text("cycles") +
                                         "”须为整数：" + why);
    }
    return static_cast<std::int64_t>(
        std::min(cycles, static_cast<double>(protocol::kMaxPlanRows) + 1));
}

std::optional<GeneratorRefusal> appendPresetStages(protocol::LoadingPlan &plan,
                                                   const TypedArguments &arguments,
                                                   const protocol::Preset &preset)
{
    std::vector<double> values;
    std::transform(
        preset.values.begin(), preset.values.end(), std::back_inserter(values),
        [&arguments](const protocol::PresetValue &value) { return arguments.number(value.key); });
    return protocol::appendPreset(plan, preset, values);
}

std::optional<GeneratorRefusal> appendLadder(protocol::LoadingPlan &plan,
                                             const TypedArguments &arguments, Origin origin,
                                             std::int64_t cycles)
{
    const double finalAmplitude = arguments.number("final");
    if (origin == Origin::LinearLadder) {
        return protocol::appendLinearLadder(plan, arguments.number("step"), finalAmplitude, cycles);
    }
    return protocol::appendGeometricLadder(plan, arguments.number("first"),
                                           arguments.number("ratio"), finalAmplitude, cycles);
}

} // namespace

std::variant<RequestedRows, ExitStatus> requestedRows(const TypedArguments &arguments,
                                                      const ChosenOrigin &chosen, bool countedTable,
                                                      std::ostream &err)
{
    const protocol::ZeroOption zero = choiceValue(kZeroChoices, arguments.text("zero"))
                                          .value_or(protocol::ZeroOption::Unrecognised);
    if (chosen.origin == Origin::LinearLadder && countedTable) {
        return protocol::ProtocolInputs{arguments.number("cycles"), arguments.number("step"),
                                        arguments.number("final"), zero};
    }
    protocol::LoadingPlan plan{{}, zero};
    std::optional<GeneratorRefusal> refusal;
    if (chosen.origin == Origin::PlanFile) {
        auto reading = protocol::readPlanFile(protocol::pathFromUtf8(arguments.text("plan")));
        if (const auto *problem = std::get_if<protocol::PlanFileError>(&reading)) {
            return reportNoProtocol(
                err, "加载方案文件（" + arguments.asTyped("plan") + "）：" + problem->message,
                "请改正加载方案文件后再生成！");
        }
        plan.stages = std::move(std::get<std::vector<protocol::Stage>>(reading));
    } else if (chosen.origin == Origin::Preset) {
        refusal = appendPresetStages(plan, arguments, *chosen.preset);
    } else {
        const auto cycles = wholeCycles(arguments, chosen.origin, err);
        if (const auto *status = std::get_if<ExitStatus>(&cycles)) {
            return *status;
        }
        refusal = appendLadder(plan, arguments, chosen.origin, std::get<std::int64_t>(cycles));
    }
    if (refusal) {
        return reportRefusal(*refusal, arguments, chosen, err);
    }
    return plan;
}
