/*
 * Builds the parts of --help that draw on the presets' data: the footer after the options, and the
 * help of an option that presets take. Both choose a HelpTexts table by language and fill its
 * numbered places, so the wording stays in the tables and the values come from the code.
 * helpFooter puts the time words, the row limit and the list from presetList into the footer.
 * presetList and presetValueHelp walk the same protocol::presets(), so a preset added there shows
 * up in both without a change here. No state is kept between calls.
 */
#include "cli/help_text.h"

#include "cli/cli_texts.h"
#include "cli/time_option.h"
#include "cli/typed_arguments.h"
#include "protocol/message_catalogue.h"
#include "protocol/message_pattern.h"
#include "protocol/plan_presets.h"
#include "protocol/plan_summary.h"

#include <algorithm>
#include <cstddef>

namespace {

using protocol::filled;
using protocol::Language;

// Where a preset's details start, after its name.
constexpr std::size_t kPresetIndent = 12;
// Where a preset value's title starts, after its option.
constexpr std::size_t kValueColumn = 18;

// The part of --help after the options in one language; {1} … are the values each is filled with.
struct HelpTexts {
    // helpFooter passes its values in this order, so a place renumbered here has to change there
    // and in both languages. {2} stands twice in each footer, under the command signals and under
    // exit status 1, so that both name the same limit.
    const char *footer;     // {1} the time words, {2} the row limit, {3} the presets
    // presetList starts from this text as it stands and does not pass it through filled, so it has
    // no numbered places. It ends with its own line break, because the first preset follows
    // directly.
    const char *presets;    // the heading of the list of presets
    // Makes one line under each preset. presetList adds the indent and the line break, so the text
    // carries neither.
    const char *untilNote;  // {1} how the preset goes on past its table
    // Used when a single preset value has the key: only then is there one title that can stand for
    // the option.
    const char *oneTaker;   // {1} the preset that takes a value, {2} what it is
    // Gives names but no titles, since one key can have a different title in each preset; the
    // reader is sent to the list of presets in the footer instead.
    const char *manyTakers; // {1} the presets that take a value
};

// Adjacent literals join into one string, so a line of the help ends only where \n is written; the
// breaks between literals are source layout. Only the numbered places follow the code. The other
// limits, such as the figure's 40 to 1000 mm, the 72 to 2400 dpi and the 9 decimals, are typed out
// in both languages, so a limit changed in the code needs an edit in both tables. The example
// commands name the presets fema461 and aisc341 literally as well, and do not follow a renaming in
// the presets' data.
constexpr HelpTexts kChinese{
    .footer =
        "格式：\n"
        "  csv                 逗号分隔，Excel 直接打开；文件带 BOM\n"
        "  csv-comma-decimal   分号分隔、逗号作小数点，供小数点为逗号的地区；文件带 BOM\n"
        "  tsv                 制表符分隔，数字与窗口列表中的相同，可直接粘贴到表格中\n"
        "  values              只有幅值，每行一个数，不带表头：供按固定频率播放一列数的控制器\n"
        "  opensees            OpenSees 的 timeSeries Path 所读的两个文件：--output NAME 给出\n"
        "                      NAME.time.txt（时间）与 NAME.path.txt（幅值），每行一个数，\n"
        "                      以 LF 结束，不带表头；标准输出上写出读取它们的 Tcl 命令\n"
        "表格每行以 CR LF 结束；幅值序列较短时，其后各行的幅值为空。"
        "BOM 只写入文件，不写到标准输出。\n"
        "\n加载的来源（只选一种）：\n"
        "  线性阶梯（默认）    --cycles N --step S --final A：幅值 S、2S、… 不超过 A，每级 N 次"
        "循环\n"
        "  几何级数阶梯        --ladder geometric --first A0 --ratio R [--final A] [--cycles "
        "N]：\n"
        "                      幅值 A0、A0×R、A0×R²、… 低于 A；A 与其下一级之比小于 √R 时\n"
        "                      取代该级，否则接在其后；N 为整数\n"
        "  预设                --preset NAME 及其数值，见下文\n"
        "  加载方案文件        --plan FILE：CSV，表头“幅值,循环次数”（或 amplitude,cycles），"
        "其后每行一级\n"
        "                      表头可写单位“幅值 (mm)”，其后可有“负向幅值”“峰值停留”“速率”列"
        "（negative amplitude、hold、rate），空格表示不用；\n"
        "                      “,”“;”或制表符分隔；UTF-8（可带 BOM）、带 BOM 的 UTF-16 或 GB18030\n"
        "负向幅值为 0 时为单向循环 0、+a、0；峰值停留（秒）只用于以秒计的时间，峰值在 t 与 t+停留"
        "各写一行；\n各级的速率在 --time rate 时取代 V。--first-direction pull 先到负向峰值；"
        "--end-at-zero 在 --zero 否 时最后写一行 0（--zero 是 时为用法错误）。\n"
        "幅值的小数位数：--decimals auto（默认）为保留每级幅值前 6 位有效数字的最少位数，"
        "至少 2 位、至多 9 位；按点计数的线性阶梯不给出 --decimals 时与窗口相同，为 2 位。\n"
        "有幅值以所选的位数写作 0，或 auto 在 9 位内不能保留其 6 位有效数字时，以状态 1 结束。\n"
        "表头：以秒计时为“时间 (s)”，给出 --unit 时为“幅值 (单位)”。\n"
        "--zero 对每种来源都适用。加载方案文件有误或无法读取时以状态 1 结束，"
        "消息指出出错的行或系统给出的原因。\n"
        "\n时间列（--time {1}）：\n"
        "  index               点的序号 0、1、2、…（默认）\n"
        "  rate:V              以秒计，幅值每秒变化 V\n"
        "  period:T            以秒计，每个循环 T 秒\n"
        "秒的小数位数：--time-decimals auto（默认）为使每个时间都晚于前一行的最少位数，"
        "至少 3 位、至多 9 位；\n按每级最短的一段加载与峰值停留判断，两者都须不短于最后一位小数的"
        "一个单位，否则以状态 1 结束并指出该级。\n"
        "以秒计时或写 OpenSees 文件时，线性阶梯按加载方案展开：N 须为整数，"
        "只写有幅值的行。\n"
        "\n指令信号（只用于以秒计的时间，--max-step 除外）：\n"
        "  --sample-interval DT、--sample-rate HZ  各行在 t = k×DT，按 DT 的小数位数准确写出；"
        "每段加载与停留的准确时间\n"
        "                      各自向上取整为整数个采样，使每个峰值都落在采样上；"
        "DT 至多 9 位小数（1024 Hz 不行，\n"
        "                      消息给出最接近的可用间隔）；不与 --time-decimals、--max-step 同用\n"
        "  --shape sine        回到 0 时 0 与峰值之间为四分之一正弦波（以全速开始），"
        "不回到 0 时每段为半个余弦；\n"
        "                      各段时间与三角波相同，按速率计时时峰值速度为速率的 π/2 倍；"
        "不采样也不分步时写出转折点\n"
        "  --max-step X        每段等分为不大于 X 的最少几步；按点计数时时间为步的序号\n"
        "  --max-speed V       峰值速度超过每秒 V 时以状态 1 结束并指出该级；"
        "--summary 给出峰值速度与（正弦）峰值加速度\n"
        "采样或分步后超过{2}行时，写出之前即以状态 1 结束并给出行数。\n"
        "\n报告图（--figure FILE，按扩展名 .png、.svg 或 .pdf）：\n"
        "幅值对累计循环数（--figure-x cycle，默认：回到 0 时每段加载为 1/4 个循环，不回到 0 时为 "
        "1/2，峰值停留不计）\n或对时间列（--figure-x time）作图，带 1-2-5 "
        "刻度、轴标题、网格与零线，"
        "阶段不多于 20 个时在每级的第一个峰值旁写出幅值。\n"
        "--figure-size 宽x高以毫米计（宽 40 到 1000、高 30 到 1000，默认 160x80）；--dpi N（72 到 "
        "2400，默认 300）为 PNG 的分辨率，\n写入文件中，PNG 至多 1 亿像素；PDF 为矢量图，嵌入字体。"
        "不给出 --output 时只写报告图，给出时另写表格。\n"
        "报告图画出加载历程的各转折点：指令信号的选项（采样、波形、分步）不改变它。\n"
        "\n{3}\n示例：\n"
        "  tessarin-cli --output 加载制度.csv\n"
        "      按默认数据写出 Excel 可直接打开的 CSV 文件（逗号分隔，带表头和 BOM）\n"
        "  tessarin-cli --cycles 3 --step 5 --final 50 --format csv-comma-decimal --output "
        "加载制度.csv\n"
        "      以 3 次循环、步长 5、结束幅值 50 写出分号分隔、逗号作小数点的 CSV 文件\n"
        "  tessarin-cli --zero 否 --format tsv | head\n"
        "      不回到 0 的加载制度，制表符分隔、不带表头，写到标准输出\n"
        "  tessarin-cli --preset fema461 --reference 60 --first 1.5 --time rate:2 "
        "--format opensees --output wall\n"
        "      写出 wall.time.txt 与 wall.path.txt，并写出 timeSeries Path 1 -fileTime "
        "wall.time.txt -filePath wall.path.txt\n"
        "  tessarin-cli --ladder geometric --first 1 --ratio 1.4 --final 40 --output "
        "加载制度.csv\n"
        "      幅值 1、1.4、1.96、… 直到 40 的几何级数阶梯，每级 2 次循环\n"
        "  tessarin-cli --preset aisc341 --reference 3000 --format tsv\n"
        "      层高 3000 的 AISC 341 加载历程\n"
        "  tessarin-cli --preset aisc341 --reference 1 --until 0.07 --unit rad --format tsv "
        "--header\n"
        "      以弧度计的层间位移角，0.04 rad 之后每级加 0.01 rad，直到 0.07 rad\n"
        "  tessarin-cli --plan 方案.csv --zero 否 --output 加载制度.csv\n"
        "      按加载方案文件的各级幅值和循环次数写出\n"
        "  tessarin-cli --cycles 3 --time period:20 --format tsv\n"
        "      线性阶梯，每个循环 20 秒，时间以秒计\n"
        "  tessarin-cli --plan 方案.csv --time rate:2 --sample-rate 100 --format values "
        "--output 指令.txt\n"
        "      按 100 Hz 采样的指令，每行一个幅值\n"
        "  tessarin-cli --cycles 10 --final 20 --time period:2 --shape sine "
        "--sample-interval 0.005 --summary\n"
        "      正弦指令的摘要：行数、时长、峰值速度与峰值加速度\n"
        "  tessarin-cli --plan 方案.csv --time rate:0.5 --unit mm --run-sheet 加载记录表.pdf\n"
        "      只写加载记录表：各级的行号与时间、勾选和备注栏，供试验时逐级记录\n"
        "  tessarin-cli --preset aisc341 --reference 3000 --unit mm --figure 加载制度.pdf\n"
        "      AISC 341 加载历程的报告图，160 × 80 mm 的 PDF\n"
        "\n退出状态：\n"
        "  0  已写出；标准输出被提前关闭（如接 head）时也安静地以 0 结束\n"
        "  1  "
        "按这些数据无法生成加载制度：数值过大无法计算，超过{2}"
        "行的上限，有幅值无法以所用的小数位数写出，时间会写成相同，指令快于 --max-speed，"
        "或加载方案文件无法读取、内容有误"
        "\n"
        "  2  "
        "用法错误：未知的选项、缺少数值、数值不正确或不被接受（含报告图的扩展名、尺寸、分辨率）、"
        "选项不能同时使用、"
        "选项不起作用（如 --zero 是 时的 --end-at-zero、不写表头时的 --unit），"
        "或没有 Qt GUI 构建的 tessarin-cli 遇到 --figure 或 --run-sheet\n"
        "  3  无法写出（文件夹不存在或不可写、路径是文件夹、磁盘已满等），已有的文件保持不变\n"
        "  130  写文件时被 Ctrl+C 中断（SIGTERM 为 143，挂断为 129；Windows "
        "上为控制台的状态）：临时文件已删除，已有的文件保持不变\n",
    .presets = "预设（--preset NAME，其后给出所列的数值；--until X 按标准继续加载到不超过 X "
               "的各级，写法与 X 相同的一级也在内，默认止于标准表格的最后一级）：\n",
    .untilNote = "--until 之后：{1}",
    .oneTaker = "预设 {1} 的数值：{2}",
    .manyTakers = "预设 {1} 的数值，含义见下文“预设”",
};

// Has the same sections and numbered places as kChinese, and the two have to change together. 否
// and 是 after --zero and the headers 时间 (s) and 幅值 stay Chinese here, because they are words the
// user types or finds in the output. The examples have to agree with the rules above them. In the
// geometric one, 1.4 to the power 10 is about 28.93, the last amplitude below 40; 40 / 28.93 is
// about 1.38, more than √1.4 at about 1.18, so 40 follows that level instead of replacing it.
constexpr HelpTexts kEnglish{
    .footer =
        "Formats:\n"
        "  csv                 comma separated, opens in Excel as it is; the file has a BOM\n"
        "  csv-comma-decimal   semicolon separated with a decimal comma, for regions that write "
        "one; the file has a BOM\n"
        "  tsv                 tab separated, the numbers as the window's list shows them, to "
        "paste into a spreadsheet\n"
        "  values              the amplitude alone, one a line, no header: for a controller that "
        "plays a column at a fixed rate\n"
        "  opensees            the two files an OpenSees timeSeries Path reads: --output NAME "
        "gives\n"
        "                      NAME.time.txt (times) and NAME.path.txt (amplitudes), one number "
        "a line,\n"
        "                      ending in LF, no header; the Tcl command that reads them goes "
        "to standard output\n"
        "Each table row ends in CR LF; when the amplitudes are fewer than the times, the rows "
        "after them have an empty amplitude. "
        "The BOM is written to files only, never to standard output.\n"
        "\nOrigins of the rows (choose one):\n"
        "  linear ladder (default)  --cycles N --step S --final A: amplitudes S, 2S, ... up to "
        "A, N cycles each\n"
        "  geometric ladder    --ladder geometric --first A0 --ratio R [--final A] [--cycles "
        "N]:\n"
        "                      amplitudes A0, A0×R, A0×R², ... below A; A replaces the last of "
        "them when\n"
        "                      less than √R above it, and follows it otherwise; N is whole\n"
        "  preset              --preset NAME and its values, see below\n"
        "  plan file           --plan FILE: CSV, the header amplitude,cycles (in English or "
        "Chinese), then one stage a row\n"
        "                      the header may give a unit, amplitude (mm), and the columns "
        "negative amplitude, hold and rate may follow, a blank cell for none;\n"
        "                      separated by \",\", \";\" or tabs; UTF-8 (with or without a "
        "BOM), UTF-16 with a BOM, or GB18030\n"
        "A negative amplitude of 0 gives one-sided cycles 0, +a, 0; a hold (seconds) needs the "
        "time in seconds and writes the peak at t and at t+hold;\na stage's rate replaces V "
        "with --time rate. --first-direction pull goes to the negative peak first; "
        "--end-at-zero adds a last row of 0 with --zero 否 (a usage error with --zero 是).\n"
        "Decimals of the amplitudes: --decimals auto (the default) is the fewest that keep 6 "
        "significant digits of each amplitude, "
        "at least 2 and at most 9; without --decimals the linear ladder counted by point has the "
        "window's 2.\n"
        "An amplitude that the chosen decimals write as 0, or that auto cannot keep to 6 "
        "significant digits within 9, ends with status 1.\n"
        "Header: 时间 (s) for times in seconds, 幅值 (unit) with --unit.\n"
        "--zero applies to every origin. A plan file that is wrong or cannot be read ends with "
        "status 1, the message naming the row at fault or the system's reason.\n"
        "\nTime column (--time {1}):\n"
        "  index               point numbers 0, 1, 2, ... (the default)\n"
        "  rate:V              seconds, the amplitude changing by V a second\n"
        "  period:T            seconds, T seconds a cycle\n"
        "Decimals of the seconds: --time-decimals auto (the default) is the fewest with which "
        "every time is later than the one before, at least 3 and at most 9;\nit is judged by "
        "each stage's shortest segment and hold, which must each last at least one unit of the "
        "last decimal, or the run ends with status 1 naming the stage.\n"
        "With times in seconds or OpenSees files, the linear ladder is expanded as a plan: N "
        "must be whole, and only the rows with an amplitude are written.\n"
        "\nCommand signals (times in seconds only, but for --max-step):\n"
        "  --sample-interval DT, --sample-rate HZ  rows at t = k×DT, written exactly with the "
        "decimals of DT; each segment's\n"
        "                      and hold's exact time rounded up on its own to whole samples, so "
        "every peak falls on one;\n"
        "                      DT has at most 9 decimals (not 1024 Hz: the message names the "
        "nearest interval that works);\n"
        "                      not with --time-decimals or --max-step\n"
        "  --shape sine        with returns to 0 a quarter wave between 0 and each peak "
        "(starting at full speed),\n"
        "                      without them a half-cosine over every segment; the triangle's "
        "times, so at a rate the peak\n"
        "                      speed is π/2 times the rate; without sampling or steps the "
        "corner points are written\n"
        "  --max-step X        each segment cut into the fewest equal steps of at most X; "
        "point numbers count the steps\n"
        "  --max-speed V       a peak speed above V a second ends with status 1 naming the stage; "
        "--summary gives the peak\n"
        "                      speed and, for the sine, the peak acceleration\n"
        "More than {2} rows once sampled or stepped ends with status 1, with the count, before "
        "anything is written.\n"
        "\nReport figure (--figure FILE, by its extension .png, .svg or .pdf):\n"
        "the amplitude against the cycles completed (--figure-x cycle, the default: a quarter of a "
        "cycle a segment with returns to 0, a half without, none for a hold)\nor against the time "
        "column (--figure-x time), with 1-2-5 ticks, axis titles, a grid and the zero line, and "
        "each level beside its first peak for at most 20 stages.\n"
        "--figure-size WxH in millimetres (40 to 1000 wide, 30 to 1000 high, 160x80 by default); "
        "--dpi N (72 to 2400, 300 by default) is the PNG's resolution,\nwritten in the file, "
        "and a PNG has at most 100 megapixels; a PDF is vector, its fonts embedded. Without "
        "--output only the figure is written; with it, the table too.\n"
        "The figure draws the loading history's corner points: the command signal options "
        "(sampling, shape, steps) leave it as it is.\n"
        "\n{3}\nExamples:\n"
        "  tessarin-cli --output protocol.csv\n"
        "      the defaults as a CSV file Excel opens as it is (comma separated, with a header "
        "and a BOM)\n"
        "  tessarin-cli --cycles 3 --step 5 --final 50 --format csv-comma-decimal --output "
        "protocol.csv\n"
        "      3 cycles, a step of 5, a final amplitude of 50, semicolon separated with a "
        "decimal comma\n"
        "  tessarin-cli --zero 否 --format tsv | head\n"
        "      no return to 0, tab separated, no header, to standard output\n"
        "  tessarin-cli --preset fema461 --reference 60 --first 1.5 --time rate:2 "
        "--format opensees --output wall\n"
        "      writes wall.time.txt and wall.path.txt, and prints timeSeries Path 1 -fileTime "
        "wall.time.txt -filePath wall.path.txt\n"
        "  tessarin-cli --ladder geometric --first 1 --ratio 1.4 --final 40 --output "
        "protocol.csv\n"
        "      a geometric ladder 1, 1.4, 1.96, ... up to 40, 2 cycles each\n"
        "  tessarin-cli --preset aisc341 --reference 3000 --format tsv\n"
        "      the AISC 341 loading history for a storey height of 3000\n"
        "  tessarin-cli --preset aisc341 --reference 1 --until 0.07 --unit rad --format tsv "
        "--header\n"
        "      storey drift in radians, 0.01 rad more at each level past 0.04 rad, up to 0.07 "
        "rad\n"
        "  tessarin-cli --plan plan.csv --zero 否 --output protocol.csv\n"
        "      the amplitudes and cycles of the plan file's stages\n"
        "  tessarin-cli --cycles 3 --time period:20 --format tsv\n"
        "      a linear ladder, 20 seconds a cycle, the times in seconds\n"
        "  tessarin-cli --plan plan.csv --time rate:2 --sample-rate 100 --format values "
        "--output command.txt\n"
        "      the command sampled at 100 Hz, one amplitude a line\n"
        "  tessarin-cli --cycles 10 --final 20 --time period:2 --shape sine "
        "--sample-interval 0.005 --summary\n"
        "      the summary of a sine command: rows, duration, peak speed and peak acceleration\n"
        "  tessarin-cli --plan plan.csv --time rate:0.5 --unit mm --run-sheet sheet.pdf\n"
        "      the run sheet alone: each level's rows and times, a tick box and notes, for the "
        "lab\n"
        "  tessarin-cli --preset aisc341 --reference 3000 --unit mm --figure protocol.pdf\n"
        "      the report figure of the AISC 341 loading history, a PDF of 160 x 80 mm\n"
        "\nExit status:\n"
        "  0  written; also when standard output closes early (as into head)\n"
        "  1  these values give no protocol: numbers too large to work out, more than the limit "
        "of {2} rows, an amplitude the decimals cannot write, times that would be written alike, "
        "a command faster than --max-speed, or a plan file that cannot be read or is wrong\n"
        "  2  usage error: an unknown option, a missing or wrong value, a value not taken (the "
        "figure's extension, size or resolution among them), options that cannot go together, "
        "an option that does nothing (as --end-at-zero with --zero 是, or --unit with no "
        "header), or --figure or --run-sheet in a tessarin-cli built without Qt GUI\n"
        "  3  not written (a missing or read-only folder, a folder as the path, a full disk, "
        "...); an existing file is left as it was\n"
        "  130  interrupted by Ctrl+C while writing a file (143 by SIGTERM, 129 by a hang-up; on "
        "Windows the console's status): the temporaries are removed, an existing file is left as "
        "it was\n",
    .presets = "Presets (--preset NAME, then the values listed; --until X goes on as the standard "
               "does up to the levels at most X, a level written as X among them, by default the "
               "standard table's last level):\n",
    .untilNote = "past --until: {1}",
    .oneTaker = "value of the preset {1}: {2}",
    .manyTakers = "value of the presets {1}; see Presets below",
};

// Tells only English from the rest, so a language added to the enum would get the Chinese texts
// until it has a table and a branch here. The tables last as long as the program, so the reference
// can be kept.
const HelpTexts &textsIn(Language language)
{
    return language == Language::English ? kEnglish : kChinese;
}

// Fills text with spaces up to width, with at least one space even when the text is already that
// long, so that a long name never touches what follows. With a width of 12, "  aisc341" has 9
// characters and gets 3 spaces, while a text of 12 characters becomes 13. The width counts bytes,
// which match columns for ASCII text only, so a Chinese title would not line up.
std::string paddedTo(std::string text, std::size_t width)
{
    // The new size is at least one more than the old, so resize can only lengthen the text and
    // never cuts it.
    text.resize(std::max(width, text.size() + 1), ' ');
    return text;
}

// A preset's title as the language has it: the Chinese help names it in English too.
std::string titleOf(const protocol::Preset &preset, Language language)
{
    // Fetched before the language is tested because both results need it: alone for English, after
    // the slash otherwise.
    const std::string_view english = protocol::messageText(preset.title, Language::English);
    if (language == Language::English) {
        return std::string(english);
    }
    // The views are copied into strings first, as a string_view cannot be joined with + to the
    // literal between them.
    return std::string(protocol::messageText(preset.title, language)) + " / " +
           std::string(english);
}

// Lists the presets in the order of their data. Each has a line with its name and title, then
// indented lines for the standard and clause, the reference value, how it goes on past --until,
// and one line for each value it takes. The result ends with a line break, and the footer relies
// on that: the \n it has after {3} then makes the blank line before the examples.
std::string presetList(Language language)
{
    const HelpTexts &texts = textsIn(language);
    std::string list = texts.presets;
    // As wide as the column the name is padded to, so the details stand under the title. This
    // holds for names of up to 9 characters after the two leading spaces; a longer name pushes its
    // own title to the right while the details stay at 12.
    const std::string indent(kPresetIndent, ' ');
    for (const protocol::Preset &preset : protocol::presets()) {
        list += paddedTo("  " + std::string(preset.name), kPresetIndent);
        list += titleOf(preset, language) + "\n";
        // The standard and the clause come straight from the data, not through messageText, so
        // they read the same in both languages.
        list += indent + std::string(preset.standard) + ", " + std::string(preset.clause) + "\n";
        list += indent + std::string(protocol::messageText(preset.referenceNote, language)) + "\n";
        // Written for every preset without a test, so each preset's continuationNote has to read
        // well after the untilNote text in both languages.
        list +=
            indent +
            filled(texts.untilNote, {protocol::messageText(preset.continuationNote, language)}) +
            "\n";
        for (const protocol::PresetValue &value : preset.values) {
            // The X stands for the number to type. A text such as "--reference X" has 13
            // characters and gets 5 spaces, so its title starts after 12 + 18 = 30 characters. One
            // of 18 characters or more gets a single space, and its title no longer lines up with
            // the others.
            list += indent + paddedTo(optionName(value.key) + " X", kValueColumn);
            list += std::string(protocol::messageText(value.title, language)) + "\n";
        }
    }
    return list;
}

} // namespace

// Builds the whole footer anew on each call, with the preset list in the same language as the text
// around it.
std::string helpFooter(Language language)
{
    // The values stand in the order {1}, {2}, {3} of the footer. The strings made for them last
    // until the end of this statement, so they are still there while filled reads them. The row
    // limit is the constant itself, written by to_string as plain digits with no grouping, so the
    // help follows a change of the limit.
    return filled(textsIn(language).footer,
                  {timeWords(cliTexts(language).listSeparator),
                   std::to_string(protocol::kMaxPlanRows), presetList(language)});
}

// Gathers the names of the presets that take the key, then chooses the sentence by how many
// matches there were. One match gives its preset and title; two or more give the names alone,
// joined by the language's list separator. The key has to be written as the presets hold it, the
// form that optionName turns into an option, because it is compared with value.key character by
// character.
std::string presetValueHelp(std::string_view key, Language language)
{
    const HelpTexts &texts = textsIn(language);
    std::string takers;
    // Overwritten at each match, so it ends as the title of the last one. It is read only when
    // there was a single match, and then it is that one's.
    std::string_view title;
    // Counts matching values, not presets: the inner loop does not stop at a match, so a preset
    // that listed the key twice would be counted and named twice.
    int count = 0;
    for (const protocol::Preset &preset : protocol::presets()) {
        for (const protocol::PresetValue &value : preset.values) {
            if (value.key == key) {
                // The separator goes before each name but the first, so none is left at the end:
                // three takers have two separators between them.
                takers += takers.empty() ? std::string_view() : cliTexts(language).listSeparator;
                takers += preset.name;
                title = protocol::messageText(value.title, language);
                ++count;
            }
        }
    }
    // A key that no preset takes would also get the manyTakers sentence, with no names in it, so
    // this is meant for keys found in the presets' data.
    return count == 1 ? filled(texts.oneTaker, {takers, title})
                      : filled(texts.manyTakers, {takers});
}
