/*
 * Builds the rows a chosen origin stands for, either as the inputs of a single ladder or as a
 * plan. A plan gets its stages first, from a file, a preset or a ladder, and only then the options
 * on direction, ending, decimals and unit. Problems are reported where they are found and come
 * back as an exit status, so a caller that receives one has nothing more to print. The checks of
 * chooseOrigin must have passed before, since the values a preset or geometric ladder needs are
 * read here without asking whether they were given.
 */
#include "cli/requested_rows.h"

#include "cli/cli_messages.h"
#include "cli/cli_texts.h"
#include "cli/ladder_notes.h"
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
    // The values are named in the order of originKeys, not as typed: for a geometric ladder
    // cycles, final, first, ratio. Options without a text are left out.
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
    // 2.5 differs from its floor of 2 and is refused, 3 passes. The message repeats the typed
    // text, not the parsed number.
    if (cycles != std::floor(cycles)) {
        const CliTexts &texts = cliTexts(language);
        const char *why =
            origin == Origin::LinearLadder ? texts.linearCyclesWhy : texts.geometricCyclesWhy;
        return reportUsageError(
            err, protocol::filled(texts.cyclesNotWhole, {arguments.text("cycles"), why}), language);
    }
    // Reached only with a number equal to its floor, so the conversion has no fraction to drop.
    return protocol::generatorCycles(cycles);
}

std::optional<GeneratorRefusal> appendPresetStages(protocol::LoadingPlan &plan,
                                                   const TypedArguments &arguments,
                                                   const protocol::Preset &preset)
{
    std::vector<double> values;
    // The numbers carry no keys from here on, so they must stay in the order in which the preset
    // lists its values.
    std::transform(
        preset.values.begin(), preset.values.end(), std::back_inserter(values),
        [&arguments](const protocol::PresetValue &value) { return arguments.number(value.key); });
    // Kept optional so that no end amplitude stays distinct from one of 0.
    const std::optional<double> until =
        arguments.has("until") ? std::optional(arguments.number("until")) : std::nullopt;
    return protocol::appendPreset(plan, preset, values, until);
}

std::optional<GeneratorRefusal> appendLadder(protocol::LoadingPlan &plan,
                                             const TypedArguments &arguments, Origin origin,
                                             std::int64_t cycles)
{
    // The linear ladder is given its step and final amplitude as typed text, the geometric one as
    // numbers.
    if (origin == Origin::LinearLadder) {
        return protocol::appendLinearLadder(plan, arguments.text("step"), arguments.text("final"),
                                            cycles);
    }
    return protocol::appendGeometricLadder(plan, arguments.number("first"),
                                           arguments.number("ratio"), arguments.number("final"),
                                           cycles);
}

// The decimals the plan's amplitudes are written with; none for auto.
std::optional<int> amplitudeDecimals(const TypedArguments &arguments)
{
    // Anything but "auto" must begin with an integer, as std::stoi throws otherwise.
    const std::string &decimals = arguments.text("decimals");
    return decimals == "auto" ? std::nullopt : std::optional(std::stoi(decimals));
}

// How the plan's cycles are run and written, as the options give it.
void setRunning(protocol::LoadingPlan &plan, const TypedArguments &arguments)
{
    // The word must be one of kDirectionChoices, as the optional is read without a check.
    plan.firstDirection = *choiceValue(kDirectionChoices, arguments.text("first-direction"));
    plan.endAtZero = arguments.endAtZero;
    plan.decimals = amplitudeDecimals(arguments);
    // With "auto" the plan keeps the time decimals it already has.
    if (const std::string &timeDecimals = arguments.text("time-decimals"); timeDecimals != "auto") {
        plan.timeDecimals = std::stoi(timeDecimals);
    }
    // Replaces a unit read from a plan file; without the option the file's unit stays.
    if (arguments.has("unit")) {
        plan.unit = arguments.text("unit");
    }
}

} // namespace

std::variant<RequestedRows, ExitStatus> requestedRows(const TypedArguments &arguments,
                                                      const ChosenOrigin &chosen, bool countedTable,
                                                      std::ostream &err, Language language)
{
    // A word outside the choices is passed on as Unrecognised, not turned into a default.
    const protocol::ZeroOption zero = choiceValue(kZeroChoices, arguments.text("zero"))
                                          .value_or(protocol::ZeroOption::Unrecognised);
    // Chosen decimals make it a plan: the window's columns have two.
    const bool asTheWindow = arguments.text("first-direction") == "push" &&
                             !arguments.endAtZero && !arguments.has("decimals");
    // All three must hold. A linear ladder with --decimals, with a first pull or with an end at
    // zero goes on below as a plan and then needs whole cycles; on this path 2.5 cycles are handed
    // over as they are.
    if (chosen.origin == Origin::LinearLadder && countedTable && asTheWindow) {
        const protocol::ProtocolInputs inputs{arguments.number("cycles"), arguments.number("step"),
                                              arguments.number("final"), zero};
        // A ladder with no protocol is reported once its rows are asked for, with no note.
        if (!protocol::protocolRefusal(inputs, protocol::kMaxPlanRows)) {
            noteWindowLadder(inputs, arguments.text("step"), arguments.text("final"), err,
                             language);
        }
        return inputs;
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
        // Not const, so that the stages and the unit can be moved out of the reading.
        auto &content = std::get<protocol::PlanFileContent>(reading);
        plan.stages = std::move(content.stages);
        plan.unit = std::move(content.unit);
    } else if (chosen.origin == Origin::Preset) {
        // Its end amplitude reaches the levels as they are written.
        plan.decimals = amplitudeDecimals(arguments);
        // Follows the preset pointer unchecked, so an origin of Preset must come with one.
        refusal = appendPresetStages(plan, arguments, *chosen.preset);
    } else {
        const auto cycles = wholeCycles(arguments, chosen.origin, err, language);
        // wholeCycles has already reported the problem, so its status is passed up without a
        // second message.
        if (const auto *status = std::get_if<ExitStatus>(&cycles)) {
            return *status;
        }
        refusal = appendLadder(plan, arguments, chosen.origin, std::get<std::int64_t>(cycles));
    }
    // Set only by a preset or a ladder; a plan file's problems have returned above.
    if (refusal) {
        return reportRefusal(*refusal, arguments, chosen, err, language);
    }
    // Comes after the stages and the file's unit are in place, so that the options have the last
    // word. For a preset it sets the same decimals once more.
    setRunning(plan, arguments);
    return plan;
}
