#include "cli/requested_rows.h"

#include "cli/cli_messages.h"
#include "cli/cli_texts.h"
#include "protocol/message_pattern.h"
#include "protocol/plan_file.h"
#include "protocol/plan_generators.h"
#include "protocol/plan_messages.h"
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
using protocol::Language;

// A plan over the bound is no protocol, as for every origin; any other refusal is about the
// values, which the message repeats as typed.
ExitStatus reportRefusal(GeneratorRefusal refusal, const TypedArguments &arguments,
                         const ChosenOrigin &chosen, std::ostream &err, Language language)
{
    if (refusal == GeneratorRefusal::TooManyRows) {
        return reportNoProtocol(err, tooManyRowsReason(language),
                                cliTexts(language).planTooLongAdvice, language);
    }
    std::string values;
    for (const std::string_view key : originKeys(chosen)) {
        if (arguments.text(key).empty()) {
            continue;
        }
        values += values.empty() ? "" : " ";
        values += arguments.asTyped(key);
    }
    return reportUsageError(
        err,
        protocol::filled(cliTexts(language).originProblem,
                         {originName(chosen, language, values),
                          protocol::generatorRefusalMessage(refusal, language)}),
        language);
}

// The ladders of a plan take whole cycles.
std::variant<std::int64_t, ExitStatus> wholeCycles(const TypedArguments &arguments, Origin origin,
                                                   std::ostream &err, Language language)
{
    const double cycles = arguments.number("cycles");
    if (cycles != std::floor(cycles)) {
        const CliTexts &texts = cliTexts(language);
        const char *why =
            origin == Origin::LinearLadder ? texts.linearCyclesWhy : texts.geometricCyclesWhy;
        return reportUsageError(
            err, protocol::filled(texts.cyclesNotWhole, {arguments.text("cycles"), why}), language);
    }
    return protocol::generatorCycles(cycles);
}

std::optional<GeneratorRefusal> appendPresetStages(protocol::LoadingPlan &plan,
                                                   const TypedArguments &arguments,
                                                   const protocol::Preset &preset)
{
    std::vector<double> values;
    std::transform(
        preset.values.begin(), preset.values.end(), std::back_inserter(values),
        [&arguments](const protocol::PresetValue &value) { return arguments.number(value.key); });
    const std::optional<double> until =
        arguments.has("until") ? std::optional(arguments.number("until")) : std::nullopt;
    return protocol::appendPreset(plan, preset, values, until);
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

// How the plan's cycles are run and written, as the options give it.
void setRunning(protocol::LoadingPlan &plan, const TypedArguments &arguments, Origin origin)
{
    plan.firstDirection = *choiceValue(kDirectionChoices, arguments.text("first-direction"));
    plan.endAtZero = arguments.endAtZero;
    const std::string &decimals = arguments.text("decimals");
    if (origin == Origin::LinearLadder) {
        plan.decimals = 2;
    } else if (decimals != "auto") {
        plan.decimals = std::stoi(decimals);
    }
    if (arguments.has("unit")) {
        plan.unit = arguments.text("unit");
    }
}

} // namespace

std::variant<RequestedRows, ExitStatus> requestedRows(const TypedArguments &arguments,
                                                      const ChosenOrigin &chosen, bool countedTable,
                                                      std::ostream &err, Language language)
{
    const protocol::ZeroOption zero = choiceValue(kZeroChoices, arguments.text("zero"))
                                          .value_or(protocol::ZeroOption::Unrecognised);
    const bool asTheWindow = arguments.text("first-direction") == "push" && !arguments.endAtZero;
    if (chosen.origin == Origin::LinearLadder && countedTable && asTheWindow) {
        return protocol::ProtocolInputs{arguments.number("cycles"), arguments.number("step"),
                                        arguments.number("final"), zero};
    }
    protocol::LoadingPlan plan({}, zero);
    std::optional<GeneratorRefusal> refusal;
    if (chosen.origin == Origin::PlanFile) {
        auto reading =
            protocol::readPlanFile(protocol::pathFromUtf8(arguments.text("plan")), language);
        if (const auto *problem = std::get_if<protocol::PlanFileError>(&reading)) {
            const CliTexts &texts = cliTexts(language);
            return reportNoProtocol(err,
                                    protocol::filled(texts.planFileProblem,
                                                     {arguments.asTyped("plan"), problem->message}),
                                    texts.planFileAdvice, language);
        }
        auto &content = std::get<protocol::PlanFileContent>(reading);
        plan.stages = std::move(content.stages);
        plan.unit = std::move(content.unit);
    } else if (chosen.origin == Origin::Preset) {
        refusal = appendPresetStages(plan, arguments, *chosen.preset);
    } else {
        const auto cycles = wholeCycles(arguments, chosen.origin, err, language);
        if (const auto *status = std::get_if<ExitStatus>(&cycles)) {
            return *status;
        }
        refusal = appendLadder(plan, arguments, chosen.origin, std::get<std::int64_t>(cycles));
    }
    if (refusal) {
        return reportRefusal(*refusal, arguments, chosen, err, language);
    }
    setRunning(plan, arguments, chosen.origin);
    return plan;
}
