/*
 * Settles where the rows come from and refuses options that do not fit together. Which value
 * options belong to an origin is known from two places: a constant table of origin masks, and the
 * values a chosen preset lists for itself. chooseOrigin picks the origin first, then looks for
 * options it does not take, then for ones it lacks, and last for clashes among summary, output,
 * header and unit. It returns at the first problem, so the order of the checks decides which
 * message a user with several mistakes sees.
 */
#include "cli/option_rules.h"

#include "cli/cli_texts.h"
#include "protocol/message_catalogue.h"
#include "protocol/message_pattern.h"

#include <algorithm>
#include <iterator>

namespace {

// A mask with one bit for the origin, so that a set of origins fits in one unsigned. The
// enumerators count from 0: LinearLadder gives 1, GeometricLadder 2, Preset 4 and PlanFile 8, and
// the two ladders together make 3.
constexpr unsigned bit(Origin origin)
{
    return 1U << static_cast<unsigned>(origin);
}

constexpr unsigned kLadders = bit(Origin::LinearLadder) | bit(Origin::GeometricLadder);

// The value options that only some origins take: the origins that take each, and those that need
// it given.
struct LadderOption {
    std::string_view key;
    unsigned takenBy;
    unsigned neededBy;
};

// No row takes PlanFile, so these options are all refused beside a plan file. An origin in
// neededBy must be in takenBy too, because the check for missing options walks only the keys the
// origin takes.
constexpr std::array kLadderOptions{
    LadderOption{"cycles", kLadders, 0},
    LadderOption{"step", bit(Origin::LinearLadder), 0},
    LadderOption{"final", kLadders, 0},
    LadderOption{"first", bit(Origin::GeometricLadder), bit(Origin::GeometricLadder)},
    LadderOption{"ratio", bit(Origin::GeometricLadder), bit(Origin::GeometricLadder)},
    LadderOption{"until", bit(Origin::Preset), 0},
};

// The options that choose the origin, in the order a conflict names them.
constexpr std::array<std::string_view, 3> kOriginOptions{"plan", "preset", "ladder"};

const protocol::PresetValue *presetValue(const protocol::Preset *preset, std::string_view key)
{
    // Ladders and plan files come with no preset, so callers pass the pointer on without a check
    // of their own.
    if (preset == nullptr) {
        return nullptr;
    }
    const auto found =
        std::find_if(preset->values.begin(), preset->values.end(),
                     [key](const protocol::PresetValue &value) { return value.key == key; });
    return found == preset->values.end() ? nullptr : &*found;
}

// Looks through all presets, not just the chosen one, so that takes can tell a value belonging to
// another preset, which is refused, from a general option, which is let through.
bool isPresetKey(std::string_view key)
{
    const auto all = protocol::presets();
    return std::any_of(all.begin(), all.end(), [key](const protocol::Preset &preset) {
        return presetValue(&preset, key) != nullptr;
    });
}

const LadderOption *ladderOption(std::string_view key)
{
    const auto found =
        std::find_if(kLadderOptions.begin(), kLadderOptions.end(),
                     [key](const LadderOption &option) { return option.key == key; });
    return found == kLadderOptions.end() ? nullptr : &*found;
}

// Whether an option that only some origins take is taken by this one; other options are taken
// by every origin.
bool takes(const ChosenOrigin &chosen, std::string_view key)
{
    const LadderOption *ladder = ladderOption(key);
    if (ladder == nullptr && !isPresetKey(key)) {
        return true;
    }
    // Either source is enough. For a linear ladder, "step" gives 1 & 1 and is taken, while "ratio"
    // gives 2 & 1 = 0 and, with no preset to list it, is not.
    return (ladder != nullptr && (ladder->takenBy & bit(chosen.origin)) != 0) ||
           presetValue(chosen.preset, key) != nullptr;
}

// Tests plan, then preset, then ladder, and so relies on chooseOrigin having refused two of them
// together. A ladder word that is neither linear nor geometric falls back to the linear ladder.
ChosenOrigin originOf(const TypedArguments &arguments)
{
    if (arguments.has("plan")) {
        return {Origin::PlanFile, nullptr};
    }
    if (arguments.has("preset")) {
        return {Origin::Preset, protocol::findPreset(arguments.text("preset"))};
    }
    return {choiceValue(kLadderChoices, arguments.text("ladder")).value_or(Origin::LinearLadder),
            nullptr};
}

} // namespace

std::variant<ChosenOrigin, std::string> chooseOrigin(const TypedArguments &arguments,
                                                     std::optional<protocol::TableFormat> format,
                                                     protocol::Language language)
{
    const bool openSees = !format;
    using protocol::filled;
    const CliTexts &texts = cliTexts(language);
    std::vector<std::string_view> origins;
    std::copy_if(kOriginOptions.begin(), kOriginOptions.end(), std::back_inserter(origins),
                 [&arguments](std::string_view key) { return arguments.has(key); });
    // The message has room for two names: with all three given it names plan and preset, the first
    // two in the order of kOriginOptions.
    if (origins.size() > 1) {
        return filled(texts.notTogether, {optionName(origins[0]), optionName(origins[1])});
    }
    const ChosenOrigin chosen = originOf(arguments);
    const auto unused =
        std::find_if(arguments.given.begin(), arguments.given.end(),
                     [&chosen](const std::string &key) { return !takes(chosen, key); });
    if (unused != arguments.given.end()) {
        return filled(texts.optionNotUsedBy, {optionName(*unused), originName(chosen, language)});
    }
    // A preset needs every value it lists, while a table option is needed only where neededBy says
    // so: a geometric ladder without "ratio" stops here, one without "cycles" does not. Only a
    // preset value has a title to add to the message.
    for (const std::string_view key : originKeys(chosen)) {
        const LadderOption *ladder = ladderOption(key);
        const protocol::PresetValue *value = presetValue(chosen.preset, key);
        const bool needed =
            value != nullptr || (ladder != nullptr && (ladder->neededBy & bit(chosen.origin)) != 0);
        if (needed && !arguments.has(key)) {
            return filled(texts.originLacks, {originName(chosen, language), optionName(key)}) +
                   (value != nullptr
                        ? filled(texts.valueTitle, {protocol::messageText(value->title, language)})
                        : "");
        }
    }
    // A zero word that matches no choice gives an empty optional, which equals no ZeroOption, so
    // it passes this check.
    if (arguments.endAtZero &&
        choiceValue(kZeroChoices, arguments.text("zero")) == protocol::ZeroOption::WithZero) {
        return std::string(texts.endAtZeroWithReturns);
    }
    if (arguments.summary && arguments.has("output")) {
        return std::string(texts.summaryWithOutput);
    }
    // Only an explicit --header is refused here; --no-header agrees with the values format.
    if (format == protocol::TableFormat::Values && arguments.header.value_or(false)) {
        return filled(texts.valuesNoHeader, {"--header"});
    }
    if (openSees && !arguments.has("output") && !arguments.summary) {
        return std::string(texts.openSeesNeedsOutput);
    }
    // For OpenSees files both header options are refused, so the test is whether the option was
    // given at all, not which way it points.
    if (openSees && arguments.header) {
        return filled(texts.openSeesNoHeader, {*arguments.header ? "--header" : "--no-header"});
    }
    // The unit is written in the header and nowhere else ...
    const bool headerWritten =
        !openSees && arguments.header.value_or(protocol::defaultTableOptions(*format).header);
    // ... or in a report figure's amplitude title, and a run sheet names it whatever the table
    // does.
    if (arguments.has("unit") && !headerWritten && !arguments.has("figure") &&
        !arguments.has("run-sheet")) {
        // Names what took the header away. A header option that was given can only be --no-header
        // at this point, as --header would have made headerWritten true; with none given, it is
        // the table format's own default.
        return filled(texts.unitWithoutHeader,
                      {openSees                       ? "--format opensees"
                       : arguments.header.has_value() ? "--no-header"
                                                      : arguments.asTyped("format")});
    }
    return chosen;
}

std::vector<std::string_view> originKeys(const ChosenOrigin &chosen)
{
    std::vector<std::string_view> keys;
    for (const LadderOption &option : kLadderOptions) {
        if ((option.takenBy & bit(chosen.origin)) != 0) {
            keys.push_back(option.key);
        }
    }
    // Preset values follow the table's options, so for a preset "until" comes before the values it
    // lists.
    if (chosen.preset != nullptr) {
        std::transform(chosen.preset->values.begin(), chosen.preset->values.end(),
                       std::back_inserter(keys),
                       [](const protocol::PresetValue &value) { return value.key; });
    }
    return keys;
}

std::string originName(const ChosenOrigin &chosen, protocol::Language language,
                       std::string_view values)
{
    const CliTexts &texts = cliTexts(language);
    std::string option;
    std::string_view noun;
    switch (chosen.origin) {
    case Origin::LinearLadder:
        noun = texts.linearLadder;
        // The default mark is added only when no values follow, and also when linear was typed
        // out.
        option = std::string("--ladder linear") + (values.empty() ? texts.byDefault : "");
        break;
    case Origin::GeometricLadder:
        noun = texts.geometricLadder;
        option = "--ladder geometric";
        break;
    case Origin::Preset:
        noun = texts.preset;
        // An origin of Preset must carry its preset here, as the pointer is followed without a
        // check.
        option = "--preset " + std::string(chosen.preset->name);
        break;
    case Origin::PlanFile:
        noun = texts.planFile;
        option = "--plan";
        break;
    }
    option += values.empty() ? "" : " ";
    option += values;
    return protocol::filled(texts.originFrame, {noun, option});
}
