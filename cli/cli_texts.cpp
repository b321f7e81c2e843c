/*
 * Holds the command line's own wording in two constant tables of the same type, one Chinese and
 * one English, and hands out the one for a language. A caller takes a table from cliTexts, picks a
 * member and, where it has numbered places, has them filled: reportUsageError passes the program's
 * name for {1} and the problem for {2}. The numbers are therefore a contract between each text and
 * its callers, and both tables must give a number the same meaning. A new message needs an entry
 * in each table.
 */
#include "cli/cli_texts.h"

namespace {

// Places go by number, not position, so a translation may reorder or repeat them, as usageError
// does with {1}. A percent sign is plain text. Frames for whole messages carry their own line
// feeds, but progress starts with a carriage return and has none, so each update overwrites the
// last. levelNotReached describes a case like 0.3 / 0.1, which in double precision is
// 2.9999999999999996 and so misses level 3; half a step more, 0.35, gives about 3.5 and reaches
// it. For levelsWrittenAsZero, 0.004 m shows as 0.00 at two decimals, but as 4.00 in mm.
constexpr CliTexts kChinese{
    .usageError = "{1}: 请输入正确的相关数据：{2}。\n请运行 {1} --help 查看用法。\n",
    .noProtocol = "{1}: 请检查相关数据：{2}\n{3}\n",
    .notWrittenToStandardOutput = "{1}: 无法写到标准输出：{2}\n",
    .notWrittenToFile = "{1}: 无法写入文件 {2}：{3}\n",
    .progress = "\r{1}: 已写入 {2} / {3} 行（{4}%）",
    .sentenceEnd = "。",

    .tooLarge = "按这些数据生成的加载制度数值过大，无法计算。",
    .ladderAdvice = "请增大步长，或减小循环次数、结束幅值后再生成！",
    .planTooLongAdvice = "请减少阶段数或循环次数后再生成！",
    .timeTooLongAdvice = "请增大速率或减小周期后再生成！",
    .signalTooLongAdvice = "请加长采样间隔、增大最大步长，或减少阶段数或循环次数后再生成！",
    .correctAdvice = "请改正后再生成！",
    .planFileProblem = "加载方案文件（{1}）：{2}",
    .planFileAdvice = "请改正加载方案文件后再生成！",

    .levelNotReached = "{1}: 注意：未写出第 {2} 级幅值 {3}：按点计数的线性阶梯与窗口一样，"
                       "用二进制浮点数计算结束幅值 ÷ 步长，得数略小于 {2}。如需这一级，"
                       "请将结束幅值提高半个步长（--final {4}），或给出 --decimals（例如 "
                       "--decimals auto），按十进制计数展开。\n",
    .levelsWrittenAsZero = "{1}: 注意：不大于 {2} 的各级幅值（共 {3} 级）写作 0.00："
                           "按点计数的线性阶梯保留窗口的两位小数。如需写出，"
                           "请给出 --decimals（例如 --decimals auto），或用更小的单位给出幅值，"
                           "例如以 mm 代替 m。\n",

    .cyclesNotWhole = "选项 --cycles 的值“{1}”须为整数：{2}",
    .linearCyclesWhy = "以秒计时（--time rate、period）、写 OpenSees 文件或 values 格式、给出 "
                       "--decimals、--max-step 或 --summary、改变首向或回零时，"
                       "线性阶梯按整数次循环展开",
    .geometricCyclesWhy = "几何级数阶梯每级的循环次数为整数",
    .notTogether = "选项 {1} 与 {2} 不能同时使用",
    .optionNotUsedBy = "选项 {1} 不用于{2}",
    .originLacks = "{1}缺少选项 {2}",
    .originProblem = "{1}：{2}",
    .valueTitle = "（{1}）",
    .needsSeconds = "选项 {1} 只用于以秒计的时间（--time rate 或 period）",
    .valuesNoHeader = "选项 {1} 不用于 --format values（只写幅值，没有表头）",
    .summaryWithOutput = "选项 --summary 把摘要写到标准输出，不用于 --output",
    .optionValueProblem = "{1}：{2}",
    .endAtZeroWithReturns =
        "选项 --end-at-zero 不用于回到 0 的加载制度（--zero 是）：每个循环已止于 0",
    .unitWithoutHeader = "选项 --unit 只写入表头，不用于不写表头的输出（{1}）",
    .openSeesNeedsOutput =
        "--format opensees 须给出 --output NAME，写出 NAME.time.txt 与 NAME.path.txt",
    .openSeesNoHeader = "选项 {1} 不用于 --format opensees（其文件没有表头）",
    .unrecognisedArguments = "无法识别的参数：{1}",
    .optionWithoutValue = "选项 {1} 缺少数值",
    .badValue = "选项 {1} 的值{2}",
    .badArguments = "参数不正确（{1}）",
    .notAChoice = "{1}不是可选的值（{2}）",
    .notPositive = "{1}不是大于0的数（写作十进制小数，可带指数，如 2.5 或 1e3）",
    .decimalChoices = "auto 或 0 到 {1} 的整数",
    .unitRefused = "{1}不可用：{2}",
    .emptyFileName = "为空，请给出文件名",
    .runSheetNotPdf = "选项 --run-sheet 的文件“{1}”须以 .pdf 结尾：加载记录表写成 PDF",
    .reportsNotBuilt = "这个 tessarin-cli 构建时没有 Qt GUI，不能画报告图或写加载记录表（{1}）："
                       "请使用 Debian 软件包或 Windows 安装包中的 tessarin-cli",
    .timeChoices = "{1}，V、T 为大于0的数",
    .listSeparator = "、",

    .originFrame = "{1}（{2}）",
    .linearLadder = "线性阶梯",
    .geometricLadder = "几何级数阶梯",
    .preset = "预设",
    .planFile = "加载方案文件",
    .byDefault = "，默认",

    .description = "生成拟静力往复加载制度：线性或几何级数阶梯、标准的预设或加载方案文件，"
                   "写成表格或 OpenSees 的时间序列文件。",
    .usageLabel = "用法",
    .optionsLabel = "选项",
    .helpHelp = "显示本用法后退出",
    .defaultValue = "，默认 {1}",
    .presetsTakeToo = "；",
    .cyclesHelp = "每级幅值的循环次数",
    .stepHelp = "线性阶梯的幅值步长",
    .finalHelp = "阶梯的结束幅值",
    .ladderHelp = "阶梯：线性（按步长）或几何级数",
    .firstHelp = "几何级数阶梯的首级幅值",
    .ratioHelp = "几何级数阶梯的公比，大于 1",
    .presetHelp = "按标准的加载历程（见下文“预设”）",
    .untilHelp =
        "预设的结束幅值：其表格之后按标准继续加载，直到不超过 X 的各级（默认为表格的最后一级）",
    .planHelp = "按加载方案文件的各级幅值、循环次数及可选的各列",
    .zeroHelp = "峰值之间是否回到 0：是（with）或否（without）",
    .timeHelp = "时间列：点的序号，或以秒计（见下文）",
    .directionHelp = "每个循环先到正向峰值（push）或负向峰值（pull）",
    .endAtZeroHelp = "不回到 0（--zero 否）时，最后再写一行幅值 0；回到 0 时为用法错误",
    .decimalsHelp = "幅值的小数位数 0 到 9；auto 为保留每级幅值前 6 位有效数字的最少位数"
                    "（至少 2 位）；按点计数的线性阶梯不给出时与窗口相同，为 2 位",
    .timeDecimalsHelp = "以秒计的时间的小数位数 0 到 9；auto 为使每个时间都晚于前一行的最少位数"
                        "（至少 3 位）",
    .unitHelp = "幅值的单位（mm、rad、% 等），写入表头：幅值 (mm)；不写表头时为用法错误",
    .sampleIntervalHelp = "以 DT 秒的间隔采样写出指令（只用于以秒计的时间，见下文）",
    .sampleRateHelp = "以每秒 HZ 次采样写出指令，即间隔 1/HZ 秒",
    .shapeHelp = "峰值之间的波形：三角（直线段）或正弦（见下文）",
    .maxStepHelp = "把每段加载等分为步长不超过 X 的最少几步（不与采样同用）",
    .maxSpeedHelp = "指令的峰值速度（幅值每秒）超过 V 时不写出，并指出该级",
    .summaryHelp = "不写表格，在标准输出上逐行写出摘要：阶段数、行数、时长、峰值幅值、峰值速度",
    .formatHelp = "写出的格式（见下文）",
    .headerHelp = "写出表头“时间”“幅值”（csv 格式的默认）",
    .noHeaderHelp = "不写表头（tsv 格式的默认）",
    .outputHelp = "写入的文件，opensees 格式为两个文件名的前缀；省略时写到标准输出",
    .runSheetHelp = "另写加载记录表：A4 竖版 PDF，含各级幅值、循环次数、累计循环数、行号、"
                    "时间及勾选和备注栏；不给出 --output 时只写加载记录表",

    .figureHelp = "报告图的文件：PNG、SVG 或 PDF，按扩展名；不给出 --output 时只写报告图",
    .figureSizeHelp = "报告图的宽x高，以毫米计",
    .dpiHelp = "PNG 的分辨率（每英寸点数）；SVG 与 PDF 在这一网格上画曲线",
    .figureXHelp = "报告图的横轴：累计循环数（cycle）或时间列（time）",
    .figureOptionWithoutFigure = "选项 {1} 只用于报告图（--figure FILE）",
    .reportModuleMissing = "{1}: 无法载入报告模块 {2}：{3}\n",
};

// Follows the Chinese table member by member, in the order designated initialisers require. The
// words 是, 否, 时间 and 幅值 stay Chinese because the user types or sees them exactly so, as option
// values and header. Names such as linearLadder have no article or capital, since originLacks and
// optionNotUsedBy put "the" before them. Fragments bring their own spacing: valueTitle opens with
// a space here, which the full-width bracket in Chinese does not need. decimalsHelp and
// timeDecimalsHelp spell out the limit 9 while decimalChoices takes it as {1}, so a new limit
// means editing the help in both tables.
constexpr CliTexts kEnglish{
    .usageError = "{1}: check the values given: {2}.\nRun {1} --help for the usage.\n",
    .noProtocol = "{1}: check the values: {2}\n{3}\n",
    .notWrittenToStandardOutput = "{1}: cannot write to standard output: {2}\n",
    .notWrittenToFile = "{1}: cannot write the file {2}: {3}\n",
    .progress = "\r{1}: {2} / {3} rows written ({4}%)",
    .sentenceEnd = ".",

    .tooLarge = "these values give numbers too large to work out.",
    .ladderAdvice =
        "Use a larger step, or fewer cycles or a smaller final amplitude, and try again.",
    .planTooLongAdvice = "Use fewer stages or cycles and try again.",
    .timeTooLongAdvice = "Use a larger rate or a shorter period and try again.",
    .signalTooLongAdvice = "Use a longer sample interval or a larger step, or fewer stages or "
                           "cycles, and try again.",
    .correctAdvice = "Correct it and try again.",
    .planFileProblem = "plan file ({1}): {2}",
    .planFileAdvice = "Correct the plan file and try again.",

    .levelNotReached = "{1}: note: level {2}, {3}, is not written: counted by point, the linear "
                       "ladder divides the final amplitude by the step in binary floating point, "
                       "as the window does, and gets just under {2}. To write it, raise the final "
                       "amplitude by half a step (--final {4}) or give --decimals (--decimals "
                       "auto, for instance) to count the levels in decimal.\n",
    .levelsWrittenAsZero = "{1}: note: the levels up to {2} ({3} of them) are written as 0.00: "
                           "counted by point, the linear ladder keeps the window's two decimals. "
                           "To write them, give --decimals (--decimals auto, for instance) or "
                           "the amplitudes in a smaller unit, mm rather than m for instance.\n",

    .cyclesNotWhole = "the value “{1}” of --cycles must be whole: {2}",
    .linearCyclesWhy = "with times in seconds (--time rate, period), OpenSees files or values, "
                       "--decimals, --max-step or --summary, another first direction or an end at "
                       "zero, the linear ladder runs whole cycles",
    .geometricCyclesWhy = "a geometric ladder runs whole cycles at each level",
    .notTogether = "the options {1} and {2} cannot be used together",
    .optionNotUsedBy = "the option {1} is not used by the {2}",
    .originLacks = "the {1} needs the option {2}",
    .originProblem = "{1}: {2}",
    .valueTitle = " ({1})",
    .needsSeconds = "the option {1} is used only with times in seconds (--time rate or period)",
    .valuesNoHeader =
        "the option {1} is not used by --format values (it writes the amplitudes alone, no header)",
    .summaryWithOutput = "the option --summary writes the summary to standard output, so it is "
                         "not used with --output",
    .optionValueProblem = "{1}: {2}",
    .endAtZeroWithReturns = "the option --end-at-zero is not used with returns to 0 (--zero "
                            "是): every cycle already ends at 0",
    .unitWithoutHeader = "the option --unit is written in the header only, so it is not used "
                         "without one ({1})",
    .openSeesNeedsOutput = "--format opensees needs --output NAME, to write NAME.time.txt and "
                           "NAME.path.txt",
    .openSeesNoHeader =
        "the option {1} is not used by --format opensees (its files have no header)",
    .unrecognisedArguments = "unrecognised arguments: {1}",
    .optionWithoutValue = "the option {1} lacks a value",
    .badValue = "the option {1}: {2}",
    .badArguments = "wrong arguments ({1})",
    .notAChoice = "{1} is not one of the choices ({2})",
    .notPositive = "{1} is not a number above 0 (a decimal number, with an optional exponent, as "
                   "2.5 or 1e3)",
    .decimalChoices = "auto or a whole number from 0 to {1}",
    .unitRefused = "{1} cannot be used: {2}",
    .emptyFileName = "is empty; give a file name",
    .runSheetNotPdf = "the file “{1}” of --run-sheet must end in .pdf: the run sheet is a PDF",
    .reportsNotBuilt = "this tessarin-cli was built without Qt GUI and cannot draw report figures "
                       "or run sheets ({1}): use the tessarin-cli of the Debian package or the "
                       "Windows installer",
    .timeChoices = "{1}, V and T numbers above 0",
    .listSeparator = ", ",

    .originFrame = "{1} ({2})",
    .linearLadder = "linear ladder",
    .geometricLadder = "geometric ladder",
    .preset = "preset",
    .planFile = "plan file",
    .byDefault = ", the default",

    .description =
        "Writes a cyclic loading protocol: a linear or geometric ladder, a preset from a "
        "standard or a plan file, as a table or as OpenSees time series files.",
    .usageLabel = "Usage",
    .optionsLabel = "Options",
    .helpHelp = "Show this usage and exit",
    .defaultValue = "; default {1}",
    .presetsTakeToo = "; ",
    .cyclesHelp = "Cycles at each amplitude",
    .stepHelp = "Amplitude step of the linear ladder",
    .finalHelp = "Final amplitude of the ladder",
    .ladderHelp = "Ladder: linear (by a step) or geometric",
    .firstHelp = "First amplitude of the geometric ladder",
    .ratioHelp = "Ratio of the geometric ladder, above 1",
    .presetHelp = "A loading history from a standard (see Presets below)",
    .untilHelp = "End amplitude of a preset: past its table, go on as the standard does up to the "
                 "levels at most X (by default the table's last level)",
    .planHelp = "The stages of a plan file: amplitudes, cycles and the optional columns",
    .zeroHelp = "Whether to return to 0 between the peaks: 是 (with) or 否 (without)",
    .timeHelp = "Time column: point numbers, or seconds (see below)",
    .directionHelp = "Each cycle goes first to the positive peak (push) or the negative one (pull)",
    .endAtZeroHelp = "Without a return to 0 (--zero 否), end with a row of amplitude 0; a usage "
                     "error with returns to 0",
    .decimalsHelp =
        "Decimals of the amplitudes, 0 to 9; auto is the fewest that keep 6 significant "
        "digits of each amplitude (at least 2); without it the linear ladder counted by point "
        "has the window's 2",
    .timeDecimalsHelp = "Decimals of the times in seconds, 0 to 9; auto is the fewest with which "
                        "every time is later than the one before (at least 3)",
    .unitHelp = "Unit of the amplitude (mm, rad, % ...), written in the header: 幅值 (mm); a "
                "usage error when no header is written",
    .sampleIntervalHelp =
        "Write the command sampled every DT seconds (times in seconds only; see below)",
    .sampleRateHelp = "Write the command sampled HZ times a second, every 1/HZ seconds",
    .shapeHelp = "Shape between the peaks: triangle (straight segments) or sine (see below)",
    .maxStepHelp = "Cut each segment into the fewest equal steps of at most X (not with sampling)",
    .maxSpeedHelp = "Write nothing when the command's peak speed (amplitude per second) passes V, "
                    "naming the stage",
    .summaryHelp = "Write the summary instead of the table, a line each to standard output: "
                   "stages, rows, duration, peak amplitude, peak speed",
    .formatHelp = "Format to write (see below)",
    .headerHelp = "Write the header 时间, 幅值 (the default for csv)",
    .noHeaderHelp = "Write no header (the default for tsv)",
    .outputHelp = "File to write, for opensees the prefix of the two file names; standard output "
                  "when left out",
    .runSheetHelp = "also write the run sheet: an A4 portrait PDF of the levels, cycles, "
                    "cumulative cycles, rows and times, with a tick box and notes; without "
                    "--output only the run sheet is written",
    .figureHelp = "Report figure file: PNG, SVG or PDF by its extension; without --output only "
                  "the figure is written",
    .figureSizeHelp = "The figure's width x height in millimetres",
    .dpiHelp = "The PNG's resolution in dots per inch; SVG and PDF draw the curve on its grid",
    .figureXHelp = "The figure's horizontal axis: the cycles completed (cycle) or the time column "
                   "(time)",
    .figureOptionWithoutFigure = "the option {1} is only for a report figure (--figure FILE)",
    .reportModuleMissing = "{1}: cannot load the report module {2}: {3}\n",
};

} // namespace

// Returns a reference to a table that exists for the whole run, so callers may hold on to it, as
// reportLadderRefusal does to take several texts from one lookup. The tables are compile-time
// constants, so nothing has to be set up before the first call and nothing can fail.
const CliTexts &cliTexts(protocol::Language language)
{
    // Chinese is the fallback for every value other than English. A third language would get
    // Chinese texts without any error until it has a table of its own and is chosen here.
    return language == protocol::Language::English ? kEnglish : kChinese;
}
