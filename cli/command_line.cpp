/*
 * Turns the arguments into a CliRequest, or into an exit status once help is printed or a usage
 * error is reported. Parsing takes two passes: CLI11 checks each value on its own with the
 * validators below and keeps it as typed in TypedArguments, then requestFor reads those texts
 * again and looks for options that conflict. ValueOptions registers the options that take a value
 * and, after the parse, records which of them were typed, since defaults fill the same texts. The
 * first problem found ends the reading.
 */
#include "cli/command_line.h"

#include "cli/cli_messages.h"
#include "cli/cli_texts.h"
#include "cli/figure_request.h"
#include "cli/help_text.h"
#include "cli/option_rules.h"
#include "cli/option_words.h"
#include "cli/report_module.h"
#include "cli/requested_rows.h"
#include "cli/signal_arguments.h"
#include "cli/time_option.h"
#include "cli/typed_arguments.h"
#include "protocol/amplitude_unit.h"
#include "protocol/message_pattern.h"
#include "protocol/number_reading.h"
#include "protocol/plan_presets.h"
#include "protocol/stage_values.h"
#include "report/figure_options.h"

#include <CLI/CLI.hpp>
#include <array>
#include <set>
#include <string_view>
#include <vector>

namespace {

// Where the help texts start; longer option names put theirs on the next line.
constexpr std::size_t kHelpColumn = 26;

std::string quoted(const std::string &text)
{
    return "“" + text + "”";
}

using protocol::filled;

// The checks report the value; the option's name is put before it where the errors are reported.
CLI::Validator wordCheck(const CliTexts &texts, const std::string &allowed,
                         bool (*isAllowed)(const std::string &))
{
    // CLI11 takes an empty result as a pass and other text as the error. The validator runs during
    // the parse, long after this function has returned, so `texts` must still exist then;
    // `allowed` is copied into it.
    return {[&texts, allowed, isAllowed](const std::string &text) {
                return isAllowed(text) ? std::string()
                                       : filled(texts.notAChoice, {quoted(text), allowed});
            },
            ""};
}

template <typename Value, std::size_t Count>
CLI::Validator choiceCheck(const CliTexts &texts, const std::array<Choice<Value>, Count> &choices)
{
    // The array is copied into the validator, so only `texts` has to outlive this call.
    return {[&texts, choices](const std::string &text) {
                return choiceValue(choices, text)
                           ? std::string()
                           : filled(texts.notAChoice,
                                    {quoted(text), choiceList(choices, texts.listSeparator)});
            },
            ""};
}

std::string presetNames(const CliTexts &texts)
{
    std::string names;
    for (const protocol::Preset &preset : protocol::presets()) {
        // The separator goes before each name but the first, so a single preset gives its bare
        // name.
        names += names.empty() ? std::string_view() : texts.listSeparator;
        names += preset.name;
    }
    return names;
}

CLI::Validator positiveNumberCheck(const CliTexts &texts)
{
    return {[&texts](const std::string &text) {
                return protocol::parsePositiveNumber(text)
                           ? std::string()
                           : filled(texts.notPositive, {quoted(text)});
            },
            ""};
}

CLI::Validator decimalsCheck(const CliTexts &texts)
{
    return {[&texts](const std::string &text) {
                // Just one character passes, so "12" and "03" are refused whatever the limit is;
                // the test holds for a kMaxDecimals of up to 9.
                const bool digit =
                    text.size() == 1 && text[0] >= '0' && text[0] - '0' <= protocol::kMaxDecimals;
                const std::string choices =
                    filled(texts.decimalChoices, {std::to_string(protocol::kMaxDecimals)});
                return text == "auto" || digit ? std::string()
                                               : filled(texts.notAChoice, {quoted(text), choices});
            },
            ""};
}

CLI::Validator unitCheck(const CliTexts &texts, protocol::Language language)
{
    return {
        [&texts, language](const std::string &text) {
            // The reason comes back in the same language as the frame it is put into, and no
            // reason means that the unit is accepted.
            const auto problem = protocol::unitProblem(text, language);
            return problem ? filled(texts.unitRefused, {quoted(text), *problem}) : std::string();
        },
        ""};
}

CLI::Validator fileNameCheck(const CliTexts &texts)
{
    return {[&texts](const std::string &text) {
                return text.empty() ? std::string(texts.emptyFileName) : std::string();
            },
            ""};
}

CLI::Validator figureFileCheck(const CliTexts &texts, protocol::Language language)
{
    return {[&texts, language](const std::string &text) {
                // Tested first, so that an empty name is reported as such and not as an unknown
                // extension.
                if (text.empty()) {
                    return std::string(texts.emptyFileName);
                }
                return report::figureFormatOf(text)
                           ? std::string()
                           : protocol::message(protocol::Message::FigureExtensionUnknown, language,
                                               {quoted(text)});
            },
            ""};
}

CLI::Validator figureSizeCheck(protocol::Language language)
{
    return {[language](const std::string &text) {
                return report::figureSizeFromText(text)
                           ? std::string()
                           : protocol::message(protocol::Message::FigureSizeNotRead, language,
                                               {quoted(text)});
            },
            ""};
}

// A whole number short enough to read; its range is checked with the figure's size.
CLI::Validator dpiCheck(protocol::Language language)
{
    return {[language](const std::string &text) {
                // Digits alone pass, so a sign, a space or "300.5" is refused. Six of them give
                // 999999 at most, which fits a 32-bit integer; "0" passes here.
                const bool digits = !text.empty() && text.size() <= 6 &&
                                    text.find_first_not_of("0123456789") == std::string::npos;
                return digits ? std::string()
                              : protocol::message(protocol::Message::DpiNotWhole, language,
                                                  {quoted(text)});
            },
            ""};
}

// CLI11 begins its errors about one option with the option's name and ": ".
std::string optionNamedIn(const CLI::App &app, const std::string &what)
{
    // For "--step: …" this cuts out "--step". Without a ": " the whole text is looked up, and a
    // text that names no option gives an empty result, which usageProblem takes as an error about
    // no single option.
    const std::string name = what.substr(0, what.find(": "));
    return app.get_option_no_throw(name) != nullptr ? name : std::string();
}

std::string joined(const std::vector<std::string> &words)
{
    std::string text;
    for (const std::string &word : words) {
        text += text.empty() ? "" : " ";
        text += word;
    }
    return text;
}

// Every usage error the parser finds, worded in one place.
std::string usageProblem(const CLI::App &app, const CLI::ParseError &error, const CliTexts &texts)
{
    const std::string what = error.what();
    // Tested before an option is looked for, because this error is about arguments that no option
    // took; the parser still holds them, and they are listed with spaces between.
    if (dynamic_cast<const CLI::ExtrasError *>(&error) != nullptr) {
        return filled(texts.unrecognisedArguments, {joined(app.remaining())});
    }
    const std::string option = optionNamedIn(app, what);
    if (!option.empty() && dynamic_cast<const CLI::ArgumentMismatch *>(&error) != nullptr) {
        return filled(texts.optionWithoutValue, {option});
    }
    if (!option.empty() && dynamic_cast<const CLI::ValidationError *>(&error) != nullptr) {
        // Skips the option's name and the two characters ": ", which leaves the validator's own
        // words. For "--dpi: …" the name has 5 characters, so the problem starts at index 7.
        return filled(texts.badValue, {option, what.substr(option.size() + 2)});
    }
    // Whatever has no wording of its own keeps the parser's text inside the translated frame.
    return filled(texts.badArguments, {what});
}

// The options that take a value, each kept as typed in `arguments` under its name.
class ValueOptions
{
public:
    ValueOptions(CLI::App &app, TypedArguments &arguments, protocol::Language language)
        : m_app(app)
        , m_arguments(arguments)
        , m_language(language)
        , m_texts(cliTexts(language))
    {}

    // Registers one option and ties it to its text in `arguments`. The option is returned so that
    // the caller can attach a check.
    CLI::Option *add(const std::string &key, const std::string &typeName, std::string help,
                     const std::string &byDefault = {})
    {
        // CLI11 keeps this reference and writes through it during the parse, so the element must
        // stay where it is while further keys are added.
        std::string &value = m_arguments.values[key];
        // An option that is not typed reads as its default, or as empty text when it has none. The
        // checks run on typed values only, so a default has to be valid by itself.
        value = byDefault;
        help += byDefault.empty() ? "" : filled(m_texts.defaultValue, {byDefault});
        m_keys.push_back(key);
        return m_app.add_option(optionName(key), value, help)->type_name(typeName);
    }

    // Each value a preset takes, by its key, once however many presets take it; a key that
    // another option has already adds the presets' use to that option's help.
    void addPresetValues()
    {
        std::set<std::string, std::less<>> added;
        for (const protocol::Preset &preset : protocol::presets()) {
            for (const protocol::PresetValue &value : preset.values) {
                const std::string key(value.key);
                // Without this, the second preset to take a key would find the option registered
                // for the first and append the same help to it again.
                if (!added.insert(key).second) {
                    continue;
                }
                const std::string help = presetValueHelp(key, m_language);
                // Finds only options registered so far, so the ones a preset shares have to be
                // added before this runs. A shared option keeps its own default and check.
                if (CLI::Option *existing = m_app.get_option_no_throw(optionName(key))) {
                    existing->description(existing->get_description() + m_texts.presetsTakeToo +
                                          help);
                } else {
                    add(key, "X", help)->check(positiveNumberCheck(m_texts));
                }
            }
        }
    }

    // Which of them were given, once the arguments are parsed.
    void noteGiven() const
    {
        // The stored text cannot answer this, as a default fills it too: "--step 10" counts as
        // given although 10 is also the default.
        for (const std::string &key : m_keys) {
            if (m_app.count(optionName(key)) > 0) {
                m_arguments.given.insert(key);
            }
        }
    }

private:
    CLI::App &m_app;
    // Not owned; it receives the parsed values and must outlive the parse.
    TypedArguments &m_arguments;
    protocol::Language m_language;
    const CliTexts &m_texts;
    // The keys that noteGiven asks the parser about; flags are not among them.
    std::vector<std::string> m_keys;
};

// Registers every option with its check. The checks let requestFor read the texts back without
// testing for failure, so a check and the later reading must accept the same words.
void addOptions(CLI::App &app, ValueOptions &options, TypedArguments &arguments,
                protocol::Language language)
{
    const CliTexts &texts = cliTexts(language);
    options.add("cycles", "N", texts.cyclesHelp, "2")->check(positiveNumberCheck(texts));
    options.add("step", "S", texts.stepHelp, "10")->check(positiveNumberCheck(texts));
    options.add("final", "A", texts.finalHelp, "100")->check(positiveNumberCheck(texts));
    options.add("ladder", "linear|geometric", texts.ladderHelp, "linear")
        ->check(choiceCheck(texts, kLadderChoices));
    options.add("first", "A0", texts.firstHelp)->check(positiveNumberCheck(texts));
    options.add("ratio", "R", texts.ratioHelp)->check(positiveNumberCheck(texts));
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // that wordCheck takes.
    options.add("preset", "NAME", texts.presetHelp)
        ->check(wordCheck(texts, presetNames(texts), [](const std::string &name) {
            return protocol::findPreset(name) != nullptr;
        }));
    // Stands after the options a preset may share, so that their help is extended. An option added
    // below under a key that a preset has already registered would make CLI11 throw for a
    // duplicate name.
    options.addPresetValues();
    options.add("until", "X", texts.untilHelp)->check(positiveNumberCheck(texts));
    options.add("plan", "FILE", texts.planHelp)->check(fileNameCheck(texts));
    options.add("zero", "是|否|with|without", texts.zeroHelp, "是")
        ->check(choiceCheck(texts, kZeroChoices));
    options.add("time", "index|rate:V|period:T", texts.timeHelp, "index")
        ->check(
            wordCheck(texts, filled(texts.timeChoices, {timeWords(texts.listSeparator)}),
                      [](const std::string &text) { return timeModeFromText(text).has_value(); }));
    options.add("first-direction", "push|pull", texts.directionHelp, "push")
        ->check(choiceCheck(texts, kDirectionChoices));
    // Flags write to their own fields and bypass ValueOptions, so noteGiven does not record them.
    app.add_flag_callback(
           "--end-at-zero", [&arguments] { arguments.endAtZero = true; }, texts.endAtZeroHelp)
        ->trigger_on_parse();
    options.add("decimals", "N|auto", texts.decimalsHelp, "auto")->check(decimalsCheck(texts));
    options.add("time-decimals", "N|auto", texts.timeDecimalsHelp, "auto")
        ->check(decimalsCheck(texts));
    options.add("unit", "TEXT", texts.unitHelp)->check(unitCheck(texts, language));
    options.add("sample-interval", "DT", texts.sampleIntervalHelp)
        ->check(positiveNumberCheck(texts));
    options.add("sample-rate", "HZ", texts.sampleRateHelp)->check(positiveNumberCheck(texts));
    options.add("shape", "triangle|sine", texts.shapeHelp, "triangle")
        ->check(choiceCheck(texts, kShapeChoices));
    options.add("max-step", "X", texts.maxStepHelp)->check(positiveNumberCheck(texts));
    options.add("max-speed", "V", texts.maxSpeedHelp)->check(positiveNumberCheck(texts));
    app.add_flag_callback(
        "--summary", [&arguments] { arguments.summary = true; }, texts.summaryHelp);
    options.add("format", "csv|csv-comma-decimal|tsv|values|opensees", texts.formatHelp, "csv")
        ->check(choiceCheck(texts, kFormatChoices));
    // Set as they are parsed, so the last of the two wins.
    app.add_flag_callback(
           "--header", [&arguments] { arguments.header = true; }, texts.headerHelp)
        ->trigger_on_parse();
    app.add_flag_callback(
           "--no-header", [&arguments] { arguments.header = false; }, texts.noHeaderHelp)
        ->trigger_on_parse();
    options.add("output", "FILE", texts.outputHelp)->check(fileNameCheck(texts));
    options.add("run-sheet", "FILE.pdf", texts.runSheetHelp)->check(fileNameCheck(texts));
    options.add("figure", "FILE", texts.figureHelp)->check(figureFileCheck(texts, language));
    options.add("figure-size", "WxH", texts.figureSizeHelp, "160x80")
        ->check(figureSizeCheck(language));
    options.add("dpi", "N", texts.dpiHelp, "300")->check(dpiCheck(language));
    options.add("figure-x", "cycle|time", texts.figureXHelp, "cycle")
        ->check(choiceCheck(texts, kFigureAxisChoices));
}

// An option that cuts or checks the plan's command, or shows its summary: a run sheet lists the
// plan's own rows and stages.
std::optional<std::string> besideRunSheet(const TypedArguments &arguments)
{
    constexpr std::array<std::string_view, 5> kSignalKeys{"sample-interval", "sample-rate", "shape",
                                                          "max-step", "max-speed"};
    // Asks for typed options and not for filled texts, since "shape" has the default "triangle"
    // and would otherwise seem to be in use on each run.
    if (const auto given = arguments.firstGiven(kSignalKeys)) {
        return optionName(*given);
    }
    // A flag has no key among the given ones, so its field is tested directly. No result means
    // that nothing stands in the run sheet's way.
    return arguments.summary ? std::optional<std::string>("--summary") : std::nullopt;
}

// The plan's file or preset, as a run sheet names it.
protocol::PlanSource sourceOf(const TypedArguments &arguments, const ChosenOrigin &chosen)
{
    protocol::PlanSource source;
    source.planFile = arguments.text("plan");
    source.preset = chosen.preset;
    if (chosen.preset != nullptr) {
        for (const protocol::PresetValue &value : chosen.preset->values) {
            // One text for each value of the preset, in the preset's own order, so the two lists
            // match by index.
            source.presetValues.push_back(arguments.text(value.key));
        }
    }
    return source;
}

// The request for arguments the parser has passed, or the status once a problem is reported.
std::variant<CliRequest, ExitStatus> requestFor(const TypedArguments &arguments, std::ostream &err,
                                                protocol::Language language)
{
    // The outer result can be dereferenced because the check on "format" let only listed words
    // through and the default is "csv". The format itself may be empty, and then no table options
    // are made below.
    const std::optional<protocol::TableFormat> format =
        *choiceValue(kFormatChoices, arguments.text("format"));
    const auto origin = chooseOrigin(arguments, format, language);
    if (const auto *problem = std::get_if<std::string>(&origin)) {
        return reportUsageError(err, *problem, language);
    }
    CliRequest request;
    request.runSheetPath = arguments.text("run-sheet");
    // Comes before the file name is looked at: a build without reports refuses the option whatever
    // the name is.
    if (arguments.has("run-sheet") && !reportsBuiltIn()) {
        return reportUsageError(err, filled(cliTexts(language).reportsNotBuilt, {"--run-sheet"}),
                                language);
    }
    // The check on the option refuses only an empty name, so the extension is tested here.
    if (arguments.has("run-sheet") &&
        report::figureFormatOf(request.runSheetPath) != report::FigureFormat::Pdf) {
        return reportUsageError(
            err, filled(cliTexts(language).runSheetNotPdf, {request.runSheetPath}), language);
    }
    // Dereferenced without a test, as the check on "time" has already read the same text with the
    // same function.
    request.timeMode = *timeModeFromText(arguments.text("time"));
    const bool counted = request.timeMode.base == protocol::TimeMode::Base::PointIndex;
    // Counted points have no seconds to round. Only a typed option is refused, since its default
    // "auto" is present on each run.
    if (counted && arguments.has("time-decimals")) {
        return reportUsageError(err, filled(cliTexts(language).needsSeconds, {"--time-decimals"}),
                                language);
    }
    // Needs the time mode, so it has to follow the reading of "time" above.
    auto signal = signalOptions(arguments, request.timeMode, language);
    if (const auto *problem = std::get_if<std::string>(&signal)) {
        return reportUsageError(err, *problem, language);
    }
    request.signal = std::get<protocol::SignalOptions>(signal);
    // Both options are named in the message, with the first conflicting one standing for any
    // others.
    if (const auto beside = besideRunSheet(arguments); beside && arguments.has("run-sheet")) {
        return reportUsageError(
            err, filled(cliTexts(language).notTogether, {"--run-sheet", *beside}), language);
    }
    request.summary = arguments.summary;
    // Only a table of the window's own columns is written as the window writes it.
    // A run sheet is drawn from a plan's stages.
    const bool windowTable = format && format != protocol::TableFormat::Values && counted &&
                             !request.signal.cutsMoves() && !request.summary &&
                             request.runSheetPath.empty();
    // It is given `err` and answers a failure with a status, which is passed on as it is;
    // reporting it here as well would give a second message.
    auto rows =
        requestedRows(arguments, std::get<ChosenOrigin>(origin), windowTable, err, language);
    if (const auto *status = std::get_if<ExitStatus>(&rows)) {
        return *status;
    }
    // Read after the rows, so a problem with the rows is the one reported when both are wrong.
    auto figure = figureRequest(arguments, language);
    if (const auto *problem = std::get_if<std::string>(&figure)) {
        return reportUsageError(err, *problem, language);
    }
    request.figure = std::move(std::get<std::optional<FigureRequest>>(figure));
    request.rows = std::move(std::get<RequestedRows>(rows));
    request.outputPath = arguments.text("output");
    request.source = sourceOf(arguments, std::get<ChosenOrigin>(origin));
    if (format) {
        protocol::TableOptions table = protocol::defaultTableOptions(*format);
        // Looks in the request because `rows` has been moved from by now. A plan brings its own
        // unit for the captions; for other rows the pointer is null and the text of "--unit" is
        // used.
        const auto *plan = std::get_if<protocol::LoadingPlan>(&request.rows);
        table.captions = protocol::tableCaptions(
            request.timeMode, plan != nullptr ? plan->unit : arguments.text("unit"));
        // Unset when neither --header nor --no-header was typed, and the format's own default then
        // stands.
        table.header = arguments.header.value_or(table.header);
        // A byte order mark belongs at the start of a file, not in the middle of a pipe.
        table.byteOrderMark = table.byteOrderMark && !request.outputPath.empty();
        request.table = table;
    }
    return request;
}

} // namespace

std::variant<CliRequest, ExitStatus> readCommandLine(int argc, const char *const argv[],
                                                     std::ostream &out, std::ostream &err,
                                                     protocol::Language language)
{
    const CliTexts &texts = cliTexts(language);
    TypedArguments arguments;
    CLI::App app(texts.description, kProgram);
    // Replaces CLI11's English headings, so that the help is in one language.
    app.get_formatter()->label("Usage", texts.usageLabel);
    app.get_formatter()->label("OPTIONS", texts.optionsLabel);
    app.get_formatter()->column_width(kHelpColumn);
    // These defaults reach only options added later, so they have to be set before the help flag
    // and addOptions. With TakeLast, "--step 5 --step 8" gives 8, where CLI11 would otherwise
    // report an error.
    app.option_defaults()
        ->group(texts.optionsLabel)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.set_help_flag("-h,--help", texts.helpHelp);
    app.footer(helpFooter(language));
    // Declared after `app` and `arguments`, to which it holds references.
    ValueOptions options(app, arguments, language);
    addOptions(app, options, arguments, language);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp &) {
        // CLI11 derives CallForHelp from ParseError, so this handler has to come first; in the
        // other order --help would be reported as a usage error.
        out << app.help();
        return ExitStatus::Written;
    } catch (const CLI::ParseError &error) {
        return reportUsageError(err, usageProblem(app, error, texts), language);
    }
    // Has to stand between the parse, which counts the options, and requestFor, which asks which
    // ones were given.
    options.noteGiven();
    return requestFor(arguments, err, language);
}
