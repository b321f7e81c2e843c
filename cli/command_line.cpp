#include "cli/command_line.h"

#include "cli/cli_messages.h"
#include "cli/help_text.h"
#include "cli/option_rules.h"
#include "cli/option_words.h"
#include "cli/requested_rows.h"
#include "cli/time_option.h"
#include "cli/typed_arguments.h"
#include "protocol/amplitude_unit.h"
#include "protocol/number_reading.h"
#include "protocol/plan_presets.h"
#include "protocol/stage_values.h"

#include <CLI/CLI.hpp>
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

// The checks report the value; the option's name is put before it where the errors are reported.
CLI::Validator wordCheck(const std::string &allowed, bool (*isAllowed)(const std::string &))
{
    return {[allowed, isAllowed](const std::string &text) {
                return isAllowed(text) ? std::string()
                                       : quoted(text) + "不是可选的值（" + allowed + "）";
            },
            ""};
}

template <typename Value, std::size_t Count>
CLI::Validator choiceCheck(const std::array<Choice<Value>, Count> &choices)
{
    return {[choices](const std::string &text) {
                return choiceValue(choices, text)
                           ? std::string()
                           : quoted(text) + "不是可选的值（" + choiceList(choices) + "）";
            },
            ""};
}

std::string presetNames()
{
    std::string names;
    for (const protocol::Preset &preset : protocol::presets()) {
        names += names.empty() ? "" : "、";
        names += preset.name;
    }
    return names;
}

CLI::Validator positiveNumberCheck()
{
    return {[](const std::string &text) {
                return protocol::parsePositiveNumber(text)
                           ? std::string()
                           : quoted(text) +
                                 "不是大于0的数（写作十进制小数，可带指数，如 2.5 或 1e3）";
            },
            ""};
}

CLI::Validator decimalsCheck()
{
    return {[](const std::string &text) {
                const bool digit =
                    text.size() == 1 && text[0] >= '0' && text[0] - '0' <= protocol::kMaxDecimals;
                return text == "auto" || digit
                           ? std::string()
                           : quoted(text) + "不是可选的值（auto 或 0 到 " +
                                 std::to_string(protocol::kMaxDecimals) + " 的整数）";
            },
            ""};
}

CLI::Validator unitCheck()
{
    return {[](const std::string &text) {
                const auto problem = protocol::unitProblem(text);
                return problem ? quoted(text) + "不可用：" + *problem : std::string();
            },
            ""};
}

CLI::Validator fileNameCheck()
{
    return {[](const std::string &text) {
                return text.empty() ? std::string("为空，请给出文件名") : std::string();
            },
            ""};
}

// CLI11 begins its errors about one option with the option's name and ": ".
std::string optionNamedIn(const CLI::App &app, const std::string &what)
{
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
std::string usageProblem(const CLI::App &app, const CLI::ParseError &error)
{
    const std::string what = error.what();
    if (dynamic_cast<const CLI::ExtrasError *>(&error) != nullptr) {
        return "无法识别的参数：" + joined(app.remaining());
    }
    const std::string option = optionNamedIn(app, what);
    if (!option.empty() && dynamic_cast<const CLI::ArgumentMismatch *>(&error) != nullptr) {
        return "选项 " + option + " 缺少数值";
    }
    if (!option.empty() && dynamic_cast<const CLI::ValidationError *>(&error) != nullptr) {
        return "选项 " + option + " 的值" + what.substr(option.size() + 2);
    }
    return "参数不正确（" + what + "）";
}

// The options that take a value, each kept as typed in `arguments` under its name.
class ValueOptions
{
public:
    ValueOptions(CLI::App &app, TypedArguments &arguments)
        : m_app(app)
        , m_arguments(arguments)
    {}

    CLI::Option *add(const std::string &key, const std::string &typeName, std::string help,
                     const std::string &byDefault = {})
    {
        std::string &value = m_arguments.values[key];
        value = byDefault;
        help += byDefault.empty() ? "" : "，默认 " + byDefault;
        m_keys.push_back(key);
        return m_app.add_option("--" + key, value, help)->type_name(typeName);
    }

    // Each value a preset takes, by its key, once however many presets take it; a key that
    // another option has already adds the presets' use to that option's help.
    void addPresetValues()
    {
        std::set<std::string, std::less<>> added;
        for (const protocol::Preset &preset : protocol::presets()) {
            for (const protocol::PresetValue &value : preset.values) {
                const std::string key(value.key);
                if (!added.insert(key).second) {
                    continue;
                }
                if (CLI::Option *existing = m_app.get_option_no_throw("--" + key)) {
                    existing->description(existing->get_description() + "；" +
                                          presetValueHelp(key));
                } else {
                    add(key, "X", presetValueHelp(key))->check(positiveNumberCheck());
                }
            }
        }
    }

    // Which of them were given, once the arguments are parsed.
    void noteGiven() const
    {
        for (const std::string &key : m_keys) {
            if (m_app.count("--" + key) > 0) {
                m_arguments.given.insert(key);
            }
        }
    }

private:
    CLI::App &m_app;
    TypedArguments &m_arguments;
    std::vector<std::string> m_keys;
};

void addOptions(CLI::App &app, ValueOptions &options, TypedArguments &arguments)
{
    options.add("cycles", "N", "每级幅值的循环次数", "2")->check(positiveNumberCheck());
    options.add("step", "S", "线性阶梯的幅值步长", "10")->check(positiveNumberCheck());
    options.add("final", "A", "阶梯的结束幅值", "100")->check(positiveNumberCheck());
    options.add("ladder", "linear|geometric", "阶梯：线性（按步长）或几何级数", "linear")
        ->check(choiceCheck(kLadderChoices));
    options.add("first", "A0", "几何级数阶梯的首级幅值")->check(positiveNumberCheck());
    options.add("ratio", "R", "几何级数阶梯的公比，大于 1")->check(positiveNumberCheck());
    options.add("preset", "NAME", "按标准的加载历程（见下文“预设”）")
        ->check(wordCheck(presetNames(), [](const std::string &name) {
            return protocol::findPreset(name) != nullptr;
        }));
    options.addPresetValues();
    options
        .add(
            "until", "X",
            "预设的结束幅值：其表格之后按标准继续加载，直到不超过 X 的各级（默认为表格的最后一级）")
        ->check(positiveNumberCheck());
    options.add("plan", "FILE", "按加载方案文件的各级幅值、循环次数及可选的各列")
        ->check(fileNameCheck());
    options
        .add("zero", "是|否|with|without", "峰值之间是否回到 0：是（with）或否（without）", "是")
        ->check(choiceCheck(kZeroChoices));
    options.add("time", "index|rate:V|period:T", "时间列：点的序号，或以秒计（见下文）", "index")
        ->check(
            wordCheck(std::string(kTimeWords) + "，V、T 为大于0的数",
                      [](const std::string &text) { return timeModeFromText(text).has_value(); }));
    options
        .add("first-direction", "push|pull", "每个循环先到正向峰值（push）或负向峰值（pull）",
             "push")
        ->check(choiceCheck(kDirectionChoices));
    app.add_flag_callback(
           "--end-at-zero", [&arguments] { arguments.endAtZero = true; },
           "不回到 0（--zero 否）时，最后再写一行幅值 0")
        ->trigger_on_parse();
    options
        .add("decimals", "N|auto",
             "幅值的小数位数 0 到 9；auto 为保留每级幅值前 6 位有效数字的最少位数（至少 2 位）；"
             "线性阶梯总是 2 位",
             "auto")
        ->check(decimalsCheck());
    options.add("unit", "TEXT", "幅值的单位（mm、rad、% 等），写入表头：幅值 (mm)")
        ->check(unitCheck());
    options.add("format", "csv|csv-comma-decimal|tsv|opensees", "写出的格式（见下文）", "csv")
        ->check(choiceCheck(kFormatChoices));
    // Set as they are parsed, so the last of the two wins.
    app.add_flag_callback(
           "--header", [&arguments] { arguments.header = true; },
           "写出表头“时间”“幅值”（csv 格式的默认）")
        ->trigger_on_parse();
    app.add_flag_callback(
           "--no-header", [&arguments] { arguments.header = false; }, "不写表头（tsv 格式的默认）")
        ->trigger_on_parse();
    options
        .add("output", "FILE", "写入的文件，opensees 格式为两个文件名的前缀；省略时写到标准输出")
        ->check(fileNameCheck());
}

// The request for arguments the parser has passed, or the status once a problem is reported.
std::variant<CliRequest, ExitStatus> requestFor(const TypedArguments &arguments, std::ostream &err)
{
    const std::optional<protocol::TableFormat> format =
        *choiceValue(kFormatChoices, arguments.text("format"));
    const auto origin = chooseOrigin(arguments, !format);
    if (const auto *problem = std::get_if<std::string>(&origin)) {
        return reportUsageError(err, *problem);
    }
    CliRequest request;
    request.timeMode = *timeModeFromText(arguments.text("time"));
    const bool counted = request.timeMode.base == protocol::TimeMode::Base::PointIndex;
    auto rows = requestedRows(arguments, std::get<ChosenOrigin>(origin), format && counted, err);
    if (const auto *status = std::get_if<ExitStatus>(&rows)) {
        return *status;
    }
    request.rows = std::move(std::get<RequestedRows>(rows));
    request.outputPath = arguments.text("output");
    if (format) {
        protocol::TableOptions table = protocol::defaultTableOptions(*format);
        const auto *plan = std::get_if<protocol::LoadingPlan>(&request.rows);
        table.captions = protocol::tableCaptions(
            request.timeMode, plan != nullptr ? plan->unit : arguments.text("unit"));
        table.header = arguments.header.value_or(table.header);
        // A byte order mark belongs at the start of a file, not in the middle of a pipe.
        table.byteOrderMark = table.byteOrderMark && !request.outputPath.empty();
        request.table = table;
    }
    return request;
}

} // namespace

std::variant<CliRequest, ExitStatus> readCommandLine(int argc, const char *const argv[],
                                                     std::ostream &out, std::ostream &err)
{
    TypedArguments arguments;
    CLI::App app("生成拟静力往复加载制度：线性或几何级数阶梯、标准的预设或加载方案文件，"
                 "写成表格或 OpenSees 的时间序列文件。",
                 kProgram);
    app.get_formatter()->label("Usage", "用法");
    app.get_formatter()->label("OPTIONS", "选项");
    app.get_formatter()->column_width(kHelpColumn);
    app.option_defaults()->group("选项")->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.set_help_flag("-h,--help", "显示本用法后退出");
    app.footer(helpFooter());
    ValueOptions options(app, arguments);
    addOptions(app, options, arguments);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp &) {
        out << app.help();
        return ExitStatus::Written;
    } catch (const CLI::ParseError &error) {
        return reportUsageError(err, usageProblem(app, error));
    }
    options.noteGiven();
    return requestFor(arguments, err);
}
