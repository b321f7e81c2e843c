#include "command_line.h"

#include "number_reading.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

using protocol::TableFormat;
using protocol::ZeroOption;

constexpr const char *kProgram = "tessarin-cli";
// Where the help texts start; longer option names put theirs on the next line.
constexpr std::size_t kHelpColumn = 26;

template <typename Value> struct Choice {
    const char *text;
    Value value;
};

constexpr std::array<Choice<ZeroOption>, 4> kZeroChoices{{{"是", ZeroOption::WithZero},
                                                          {"否", ZeroOption::WithoutZero},
                                                          {"with", ZeroOption::WithZero},
                                                          {"without", ZeroOption::WithoutZero}}};

constexpr std::array<Choice<TableFormat>, 3> kFormatChoices{
    {{"csv", TableFormat::Csv},
     {"csv-comma-decimal", TableFormat::CsvCommaDecimal},
     {"tsv", TableFormat::Tsv}}};

template <typename Value, std::size_t Count>
std::optional<Value> chosen(const std::array<Choice<Value>, Count> &choices, std::string_view text)
{
    const auto found =
        std::find_if(choices.begin(), choices.end(),
                     [text](const Choice<Value> &choice) { return text == choice.text; });
    return found == choices.end() ? std::nullopt : std::optional<Value>(found->value);
}

std::string quoted(const std::string &text)
{
    return "“" + text + "”";
}

// The checks report the value; the option's name is put before it where the errors are reported.
template <typename Value, std::size_t Count>
CLI::Validator choiceCheck(const std::array<Choice<Value>, Count> &choices)
{
    std::string allowed;
    for (const Choice<Value> &choice : choices) {
        allowed += allowed.empty() ? "" : "、";
        allowed += choice.text;
    }
    return {[choices, allowed](const std::string &text) {
                return chosen(choices, text) ? std::string()
                                             : quoted(text) + "不是可选的值（" + allowed + "）";
            },
            ""};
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

CLI::Validator fileNameCheck()
{
    return {[](const std::string &text) {
                return text.empty() ? std::string("为空，请给出文件名") : std::string();
            },
            ""};
}

std::string helpFooter()
{
    const std::string limit = std::to_string(kMaxCommandLineRows);
    return "格式：\n"
           "  csv                 逗号分隔，Excel 直接打开；文件带 BOM\n"
           "  csv-comma-decimal   分号分隔、逗号作小数点，供小数点为逗号的地区；文件带 BOM\n"
           "  tsv                 制表符分隔，数字与窗口列表中的相同，可直接粘贴到表格中\n"
           "每行以 CR LF 结束；幅值序列较短时，其后各行的幅值为空。"
           "BOM 只写入文件，不写到标准输出。\n"
           "\n示例：\n"
           "  tessarin-cli --output 加载制度.csv\n"
           "      按默认数据写出 Excel 可直接打开的 CSV 文件（逗号分隔，带表头和 BOM）\n"
           "  tessarin-cli --cycles 3 --step 5 --final 50 --format csv-comma-decimal --output "
           "加载制度.csv\n"
           "      以 3 次循环、步长 5、结束幅值 50 写出分号分隔、逗号作小数点的 CSV 文件\n"
           "  tessarin-cli --zero 否 --format tsv | head\n"
           "      不回到 0 的加载制度，制表符分隔、不带表头，写到标准输出\n"
           "\n退出状态：\n"
           "  0  已写出；标准输出被提前关闭（如接 head）时也安静地以 0 结束\n"
           "  1  按这些数据无法生成加载制度：数值过大无法计算，或超过" +
           limit +
           "行的上限\n"
           "  2  用法错误：未知的选项、缺少数值或数值不正确\n"
           "  3  无法写出（文件夹不存在或不可写、路径是文件夹、磁盘已满等），已有的文件保持不变\n";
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

} // namespace

std::variant<CliRequest, ExitStatus> readCommandLine(int argc, const char *const argv[],
                                                     std::ostream &out, std::ostream &err)
{
    std::string cycles = "2";
    std::string step = "10";
    std::string finalAmplitude = "100";
    std::string zero = "是";
    std::string format = "csv";
    std::optional<bool> header; // the format's default unless given
    std::string output;

    CLI::App app("按循环次数、步长和结束幅值生成拟静力往复加载制度，写成表格。", kProgram);
    app.get_formatter()->label("Usage", "用法");
    app.get_formatter()->label("OPTIONS", "选项");
    app.get_formatter()->column_width(kHelpColumn);
    app.option_defaults()->group("选项")->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.set_help_flag("-h,--help", "显示本用法后退出");
    app.footer(helpFooter());
    app.add_option("--cycles", cycles, "每级幅值的循环次数，默认 2")
        ->type_name("N")
        ->check(positiveNumberCheck());
    app.add_option("--step", step, "幅值步长，默认 10")
        ->type_name("S")
        ->check(positiveNumberCheck());
    app.add_option("--final", finalAmplitude, "结束幅值，默认 100")
        ->type_name("A")
        ->check(positiveNumberCheck());
    app.add_option("--zero", zero, "峰值之间是否回到 0：是（with）或否（without），默认 是")
        ->type_name("是|否|with|without")
        ->check(choiceCheck(kZeroChoices));
    app.add_option("--format", format, "表格的格式（见下文），默认 csv")
        ->type_name("csv|csv-comma-decimal|tsv")
        ->check(choiceCheck(kFormatChoices));
    // Set as they are parsed, so the last of the two wins.
    app.add_flag_callback(
           "--header", [&header] { header = true; }, "写出表头“时间”“幅值”（csv 格式的默认）")
        ->trigger_on_parse();
    app.add_flag_callback(
           "--no-header", [&header] { header = false; }, "不写表头（tsv 格式的默认）")
        ->trigger_on_parse();
    app.add_option("--output", output, "写入的文件；省略时写到标准输出")
        ->type_name("FILE")
        ->check(fileNameCheck());

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp &) {
        out << app.help();
        return ExitStatus::Written;
    } catch (const CLI::ParseError &error) {
        err << kProgram << ": 请输入正确的相关数据：" << usageProblem(app, error) << "。\n"
            << "请运行 " << kProgram << " --help 查看用法。\n";
        return ExitStatus::UsageError;
    }

    CliRequest request;
    // The checks above have passed, so every value converts.
    request.inputs = {*protocol::parsePositiveNumber(cycles), *protocol::parsePositiveNumber(step),
                      *protocol::parsePositiveNumber(finalAmplitude), *chosen(kZeroChoices, zero)};
    request.table = protocol::defaultTableOptions(*chosen(kFormatChoices, format));
    request.table.header = header.value_or(request.table.header);
    // A byte order mark belongs at the start of a file, not in the middle of a pipe.
    request.table.byteOrderMark = request.table.byteOrderMark && !output.empty();
    request.outputPath = output;
    return request;
}
