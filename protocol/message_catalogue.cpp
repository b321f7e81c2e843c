/*
 * Keeps the program's messages in one compile-time table, each row an id with its Chinese and its
 * English words, and hands them out by id and language. The numeric value of an id is the index of
 * its row, so a lookup is a single array access, and a static_assert stops the build when a row is
 * out of place. messageText gives a wording with marks such as {1} still in it, message passes
 * that wording and the caller's values on to filled, and messageCatalogue exposes the whole table.
 * The table is constant, so the calls need no order.
 */
#include "protocol/message_catalogue.h"

#include "protocol/message_pattern.h"

#include <array>

namespace protocol {
namespace {

using enum Message;

// Each row is the id, the Chinese, then the English. Long texts are split into adjacent literals
// that the compiler joins, so a space between two pieces has to stand inside one of them, and the
// comma between the two languages matters: without it the English would be joined to the Chinese
// and the row left with no English of its own, which the check of the ids does not notice. Several
// rows have the same Chinese but different English, such as SheetUnits and SheetUnit ("units",
// "Unit") or AmplitudeWord and AmplitudeAxis ("amplitude", "Amplitude"), so they cannot be merged
// by their Chinese text.
constexpr std::array<MessageWording, kMessageCount> kCatalogue{{
    {AmplitudeNotPositive, "幅值须大于 0", "the amplitude must be above 0"},
    {AmplitudeOverLimit, "幅值超过上限 {1}", "the amplitude is over the limit of {1}"},
    {CyclesOutOfRange, "循环次数须为 1 到 {1} 之间的整数",
     "the cycles must be a whole number from 1 to {1}"},
    {NegativeBelowZero, "负向幅值须不小于 0", "the negative amplitude must be at least 0"},
    {NegativeOverLimit, "负向幅值超过上限 {1}", "the negative amplitude is over the limit of {1}"},
    {HoldOutOfRange, "峰值停留须为不小于 0 的秒数", "the hold must be 0 seconds or more"},
    {RateOutOfRange, "速率须为大于 0 的数", "the rate must be a number above 0"},
    {UnitSeparator, "单位{1}不能含有逗号、分号、制表符、引号或换行",
     "the unit {1} may not hold a comma, semicolon, tab, quote or line break"},
    {UnitNotUtf8, "单位不是 UTF-8 文本", "the unit is not UTF-8 text"},
    {UnitTooLong, "单位{1}超过 {2} 个字符", "the unit {1} is longer than {2} characters"},

    {Stage, "第{1}级", "stage {1}"},
    {StageProblem, "{1}：{2}", "{1}: {2}"},
    {HoldWithoutSeconds, "峰值停留只用于以秒计的时间（速率或周期），时间为点序号时不能停留",
     "a hold at the peaks needs the time in seconds (a rate or a period), not point numbers"},
    {TooManyRows, "按这些数据生成的加载制度将超过{1}行的上限",
     "these values would give more than the limit of {1} rows"},
    {NotPositiveFinite, "数值须为大于 0 的有限数", "the values must be finite numbers above 0"},
    {RatioNotAboveOne, "比值须大于 1", "the ratio must be above 1"},
    {FirstAboveFinal, "第一级幅值大于最终幅值", "the first amplitude is above the final one"},
    {UntilBelowFirst, "结束幅值小于预设的第一级幅值",
     "the end amplitude is below the preset's first amplitude"},
    {NoMultiples, "最大倍数须不小于 1", "the last multiple must be at least 1"},
    {NotWhole, "最大倍数须为整数", "the last multiple must be a whole number"},
    {WrongValueCount, "给出的数值个数与预设所需的不符",
     "the number of values does not match what the preset takes"},
    {UnrecognisedZeroOption, "“中间值是否包含0”须为“是”或“否”",
     "the return to zero must be 是 (with) or 否 (without)"},
    {DecimalsOutOfRange, "幅值的小数位数须为 0 到 {1} 之间的整数",
     "the amplitude's decimals must be a whole number from 0 to {1}"},
    {UnitNotAllowed, "单位不能含有逗号、分号、制表符、引号或换行，且不超过 {1} 个字符",
     "the unit may not hold a comma, semicolon, tab, quote or line break, and has at most {1} "
     "characters"},
    {InvalidTimeMode, "速率或周期须为大于 0 的数", "the rate or period must be a number above 0"},
    {TimeNotFinite, "按这些数据生成的加载制度时间过长，无法计算",
     "these values give times too long to work out"},
    {NotANumber, "{1}{2}不是数字", "the {1} {2} is not a number"},
    {AmplitudeWord, "幅值", "amplitude"},
    {NegativeAmplitudeWord, "负向幅值", "negative amplitude"},
    {WrittenAsZero, "{1} {2} 以所选的 {3} 位小数写作 {4}，须 {5} 位小数才能保留 6 位有效数字",
     "the {1} {2} is written as {4} with the decimals chosen ({3}); it keeps its 6 significant "
     "digits with {5} or more"},
    {BeyondAutoDecimals,
     "{1} {2} 须 {3} 位小数才能保留 6 位有效数字，而自动选择的小数位数最多 {4} 位",
     "the {1} {2} keeps its 6 significant digits only with {3} or more decimals, and auto decimals "
     "go to {4} at most"},
    {MoreDecimals, "；请选择至少 {1} 位小数，或改用较小的单位（如以 mm 代替 m）",
     "; choose {1} or more decimals, or a smaller unit (mm for m, say)"},
    {SmallerUnit, "；请改用较小的单位（如以 mm 代替 m）", "; use a smaller unit (mm for m, say)"},
    {TimeDecimalsOutOfRange, "时间的小数位数须为 0 到 {1} 之间的整数",
     "the time's decimals must be a whole number from 0 to {1}"},
    {TimesAlike, "{1}历时不足 {2} 秒，以 {3} 位小数写出的时间会与前一行相同；{4}",
     "{1} takes less than {2} s, so with {3} decimals its time would be written as the one "
     "before; {4}"},
    {ASegment, "一段加载", "a segment"},
    {AHold, "峰值停留", "the hold at a peak"},
    {Remedy, "请{1}", "{1}"},
    {MoreTimeDecimals, "请增加时间的小数位数，或{1}", "use more time decimals, or {1}"},
    {LowerRate, "降低速率", "lower the rate"},
    {LongerPeriod, "加长周期", "lengthen the period"},
    {LongerHold, "加长停留", "lengthen the hold"},
    {NoTravel,
     "一段加载起止的幅值写作相同，按速率不需要时间，写出的时间会与前一行相同；"
     "请改为按周期计时，或改动幅值",
     "a segment starts and ends at the same written amplitude, which takes no time at a rate, so "
     "its time would be written as the one before; time it by a period instead, or change the "
     "amplitudes"},
    {TimeTooLongForDecimals,
     "加载制度历时 {1} 秒，以 {2} 位小数无法准确写出每个时间；请减少时间的小数位数",
     "the plan lasts {1} s, too long to write every time exactly with {2} decimals; use fewer "
     "time decimals"},

    {IntervalNotPositive, "采样间隔须为大于 0 的有限秒数",
     "the sample interval must be a finite number of seconds above 0"},
    {SampleRateNotPositive, "采样频率须为大于 0 的有限数（Hz）",
     "the sample rate must be a finite number above 0 (Hz)"},
    {IntervalTooManyDecimals,
     "采样间隔 {1} 秒超过 {3} 位小数，无法准确写出每个时间；最接近的可用间隔为 {2} 秒",
     "the sample interval of {1} s needs more than {3} decimals, so its times cannot be written "
     "exactly; the nearest interval that works is {2} s"},
    {SignalValueNotPositive, "采样间隔、最大步长和最大速度须大于 0",
     "the sample interval, the largest step and the greatest speed must be above 0"},
    {SamplingNeedsSeconds, "采样只用于以秒计的时间（速率或周期），时间为点序号时不能采样",
     "sampling needs the time in seconds (a rate or a period), not point numbers"},
    {SineNeedsSeconds, "正弦波形只用于以秒计的时间（速率或周期）",
     "the sine shape needs the time in seconds (a rate or a period)"},
    {MaxSpeedNeedsSeconds, "最大速度只用于以秒计的时间（速率或周期）",
     "the greatest speed needs the time in seconds (a rate or a period)"},
    {StepWithSampling, "最大步长与采样不能同时使用：采样已按间隔分段",
     "the largest step and sampling cannot go together: sampling already cuts the segments"},
    {TimeDecimalsWithSampling, "采样时时间按采样间隔的小数位数写出，不能另选时间的小数位数",
     "sampled times are written with the sample interval's decimals, so the time decimals "
     "cannot be chosen too"},
    {SignalTooManyRows, "采样或分步后为 {1} 行，超过{2}行的上限",
     "sampled or stepped, the plan has {1} rows, over the limit of {2}"},
    {TooFast, "指令的峰值速度为每秒 {1}，超过最大速度 {2}；请降低速率、加长周期或减小幅值",
     "the command peaks at {1} a second, above the greatest speed of {2}; lower the rate, "
     "lengthen the period or lower the amplitudes"},
    {SummaryStages, "阶段数", "stages"},
    {SummaryRows, "行数", "rows"},
    {SummaryDuration, "时长 (s)", "duration (s)"},
    {SummaryLengthened, "采样后加长 (s)", "lengthened by sampling (s)"},
    {SummaryPeakAmplitude, "峰值幅值", "peak amplitude"},
    {SummaryPeakSpeed, "峰值速度 ({1}/s)", "peak speed ({1}/s)"},
    {SummaryPeakAcceleration, "峰值加速度 ({1}/s²)", "peak acceleration ({1}/s²)"},
    {AmplitudeUnitWord, "幅值", "amplitude"},

    {PlanFileLine, "第{1}行：{2}", "line {1}: {2}"},
    {UnpairedQuote, "引号不成对", "a quote is not closed"},
    {NotText, "含有 NUL 字节，或编码不是 UTF-8、带 BOM 的 UTF-16 或 GB18030，不是文本文件",
     "it holds a NUL byte or is not in UTF-8, UTF-16 with a byte order mark or GB18030: it is "
     "not a text file"},
    {HeaderMissing, "缺少表头，第一行应为“幅值,循环次数”",
     "the header is missing: the first line should be “amplitude,cycles”"},
    {HeaderUnknown, "表头无法识别，应为“幅值,循环次数”或“amplitude,cycles”",
     "the header is not recognised: it should be “amplitude,cycles”"},
    {HeaderColumnUnknown, "表头第{1}列{2}无法识别，其后可有的列为{3}",
     "column {1} of the header, {2}, is not recognised; the columns that may follow are {3}"},
    {HeaderColumnRepeated, "表头第{1}列{2}重复", "column {1} of the header, {2}, is repeated"},
    {TwoCellsExpected, "应有两个单元格：幅值和循环次数",
     "the line should have two cells: the amplitude and the cycles"},
    {CellsForColumns, "应有 2 到 {1} 个单元格，与表头的列对应",
     "the line should have 2 to {1} cells, one for each column of the header"},
    {CellsInTableOrder, "应有两个单元格：幅值和循环次数，其后可有负向幅值、峰值停留和速率",
     "the line should have two cells, the amplitude and the cycles, optionally followed by the "
     "negative amplitude, hold and rate"},
    {NoStages, "没有加载级", "no stages"},
    {AmbiguousNumber, "{1}{2}的小数点不明确：含有两个逗号，或同时含有逗号和点",
     "the {1} {2} is ambiguous: with two commas, or a comma and a point, its decimal mark is "
     "unclear"},
    {EmptyLineBetweenStages, "此行为空，阶段之间不能有空行",
     "the line is empty; there may be no empty lines between stages"},
    {PlanFileTooLarge, "文件超过 16 MB，不是加载方案文件",
     "the file is over 16 MB, too large for a plan file"},
    {PlanFileUnreadable, "无法读取文件“{1}”：{2}", "cannot read the file “{1}”: {2}"},
    {ListSeparator, "、", ", "},

    {RunSheetTitle, "加载记录表", "Run sheet"},
    {SheetPlanFile, "加载制度文件", "Plan file"},
    {SheetPreset, "标准预设", "Preset"},
    {SheetUnits, "单位", "units"},
    {SheetLine, "{1}：{2}", "{1}: {2}"},
    {SheetStandard, "标准", "Standard"},
    {SheetUnit, "单位", "Unit"},
    {SheetNoUnit, "无", "none"},
    {SheetReturnsToZero, "中间值是否包含0", "Returns to zero"},
    {SheetYes, "是", "yes"},
    {SheetNo, "否", "no"},
    {SheetFirstPeak, "首个峰值", "First peak"},
    {SheetPush, "正向", "positive (push)"},
    {SheetPull, "负向", "negative (pull)"},
    {SheetEndAtZero, "，末尾回到 0", ", ending at 0"},
    {SheetTime, "时间列", "Time"},
    {SheetPointIndex, "点序号", "point index"},
    {SheetConstantRate, "恒定速率 {1} {2}/秒", "constant rate of {1} {2} per second"},
    {SheetConstantPeriod, "每循环恒定周期 {1} 秒", "constant period of {1} s per cycle"},
    {SheetDecimals, "小数位数", "Decimals"},
    {SheetDecimalCounts, "幅值 {1} 位，时间 {2} 位", "amplitudes {1}, times {2}"},
    {SheetWrittenOn, "制表日期", "Written on"},
    {SheetLevel, "级", "Level"},
    {SheetAmplitude, "幅值", "Amplitude"},
    {SheetNegativeAmplitude, "负向幅值", "Negative amplitude"},
    {SheetCycles, "循环次数", "Cycles"},
    {SheetCyclesSoFar, "累计循环数", "Cumulative cycles"},
    {SheetFirstRow, "首行", "First row"},
    {SheetLastRow, "末行", "Last row"},
    {SheetStart, "开始时间", "Start"},
    {SheetEnd, "结束时间", "End"},
    {SheetDuration, "历时", "Duration"},
    {SheetDone, "完成", "Done"},
    {SheetNotes, "备注", "Notes"},
    {SheetTotal, "合计", "Total"},
    {SheetPage, "第 {1} 页 共 {2} 页", "Page {1} of {2}"},
    {TimeColumn, "时间列", "time column"},
    {AmplitudeColumn, "幅值列", "amplitude column"},
    {ColumnLineNotANumber, "{1}第{2}行{3}不是数字：每行须为一个数，可带正负号和小数点，如 -12.5",
     "line {2} of the {1}, {3}, is not a number: each line must be one number, with an optional "
     "sign and decimal point, such as -12.5"},
    {ColumnLonger, "{1}有{2}行，比{3}的{4}行多，两列的行数须相同",
     "the {1} has {2} lines, more than the {4} of the {3}; the two columns must have as many "
     "lines"},

    {AiscTitle, "钢结构梁柱节点资格试验", "Steel beam-to-column connection qualification"},
    {AiscReferenceNote,
     "层间位移角以弧度计：参考值为层高（或加载点到节点的力臂），参考值为 1 时幅值即为弧度",
     "Storey drift angle in radians: the reference is the storey height (or the lever arm from the "
     "load point to the joint); with a reference of 1 the amplitudes are radians"},
    {AiscContinuationNote, "0.04 rad 之后每级加 0.01 rad，每级 2 次循环",
     "Past 0.04 rad, 0.01 rad more at each level, 2 cycles each"},
    {FemaTitle, "准静态循环加载", "Quasi-static cyclic loading"},
    {FemaReferenceNote,
     "参考值为目标幅值 Δm（预计出现严重损伤的变形）；各级为 Δm ÷ 1.4^k，每级 2 次循环，"
     "自对数尺度上最接近首级幅值 Δ0 的一级起（两级一样接近时取较小的一级）",
     "The reference is the target amplitude Δm (the deformation expected to cause severe damage); "
     "the levels are Δm ÷ 1.4^k, 2 cycles each, from the one nearest the first amplitude Δ0 on a "
     "log scale (the smaller of two equally near)"},
    {FemaContinuationNote, "Δm 之后每级加 0.3 Δm，每级 2 次循环",
     "Past Δm, 0.3 Δm more at each level, 2 cycles each"},
    {CureeTitle, "木剪力墙 CUREE 普通地震动加载", "Wood shear walls, CUREE ordinary ground motion"},
    {CureeReferenceNote, "参考位移 Δ 为参考变形，通常取单调加载试验极限变形能力的 0.6 倍",
     "The reference deformation Δ, usually 0.6 times the ultimate deformation of a monotonic "
     "test"},
    {CureeContinuationNote, "2.0 Δ 之后主循环每级加 0.5 Δ，每个主循环后接 2 次 75 % 的尾随循环",
     "Past 2.0 Δ, primary cycles 0.5 Δ apart, each followed by 2 trailing cycles at 75 %"},
    {IsoTitle, "木结构机械连接节点加载（亦用于墙体，ASTM E2126 方法 B）",
     "Timber joints with mechanical fasteners; also walls through ASTM E2126 Method B"},
    {IsoReferenceNote,
     "极限位移 Δu 由单调加载试验得出；先以 Δu 的 1.25、2.5、5、7.5、10 % 各 1 次循环，"
     "再以 20、40、60、80、100 % 各 3 次循环",
     "The ultimate displacement Δu, from a monotonic test; single cycles at 1.25, 2.5, 5, 7.5 and "
     "10 % of Δu, then 3 cycles each at 20, 40, 60, 80 and 100 %"},
    {IsoContinuationNote, "100 % 之后每级加 Δu 的 20 %，每级 3 次循环",
     "Past 100 %, 20 % of Δu more at each level, 3 cycles each"},
    {JgjTitle, "建筑抗震试验 拟静力位移控制加载",
     "Seismic testing of buildings, quasi-static displacement-controlled phase"},
    {JgjReferenceNote, "屈服位移 Δy 由试验的力控制阶段得出",
     "The yield displacement Δy, from the force-controlled phase of the test"},
    {JgjContinuationNote, "按 Δy 的倍数逐级加载，直到最大倍数",
     "Levels at multiples of Δy, up to the last multiple"},
    {StoreyHeight, "层高", "storey height"},
    {TargetAmplitude, "目标幅值", "target amplitude"},
    {FirstAmplitude, "首级幅值", "first amplitude"},
    {ReferenceDeformation, "参考位移 Δ", "reference deformation Δ"},
    {UltimateDisplacement, "极限位移 Δu", "ultimate displacement Δu"},
    {YieldDisplacement, "屈服位移 Δy", "yield displacement Δy"},
    {LastMultiple, "最大倍数", "last multiple of Δy"},
    {UntilNote,
     "结束幅值：按标准继续加载到不超过它的各级（写法与它相同的一级也在内），"
     "不给出时止于标准表格的最后一级",
     "End amplitude: the standard's levels go on up to it (a level written as it is among them); "
     "without one they end at the last level of the standard's table"},

    {NoSuchFileOrFolder, "文件或文件夹不存在", "no such file or folder"},
    {FileMissing, "文件不存在", "the file does not exist"},
    {FolderMissing, "文件夹不存在", "the folder does not exist"},
    {NetworkPathMissing, "找不到网络路径", "the network path cannot be found"},
    {AccessDenied, "没有访问权限", "permission denied"},
    {ReadOnlyDisk, "磁盘是只读的", "the disk is read-only"},
    {DiskFull, "磁盘已满", "the disk is full"},
    {QuotaExceeded, "已用完磁盘配额", "the disk quota is used up"},
    {FileTooLarge, "文件超过允许的大小", "the file is larger than allowed"},
    {IsAFolder, "这是一个文件夹", "it is a folder"},
    {NotAFolder, "路径中的一部分不是文件夹", "part of the path is not a folder"},
    {FileExists, "文件已存在", "the file already exists"},
    {FileBusy, "文件正被使用", "the file is in use"},
    {HeldOpen, "文件正被另一个程序打开，请关闭它后再试",
     "the file is open in another program; close it and try again"},
    {TooManyOpenFiles, "打开的文件过多", "too many files are open"},
    {NameTooLong, "文件名或路径过长", "the file name or path is too long"},
    {NameNotValid, "文件名无效", "the file name is not valid"},
    {TooManyLinks, "路径中的符号链接过多", "the path has too many symbolic links"},
    {DeviceNotReady, "设备未就绪", "the device is not ready"},
    {InputOutputError, "读写磁盘时出错", "an error reading or writing the disk"},

    {Interrupted, "已中断，原有文件保持不变", "interrupted; an existing file is left as it was"},

    {CycleAxis, "累计循环数", "Cycle"},
    {AmplitudeAxis, "幅值", "Amplitude"},
    {SecondsAxis, "时间 (s)", "Time (s)"},
    {PointAxis, "点序号", "Point"},
    {FigureTitle, "加载制度", "Loading protocol"},
    {FigureExtensionUnknown, "{1}须以 .png、.svg 或 .pdf 结尾",
     "{1} must end in .png, .svg or .pdf"},
    {FigureSizeNotRead, "{1}须写成“宽x高”，以毫米计，如 160x80",
     "{1} must be written WxH in millimetres, as 160x80"},
    {DpiNotWhole, "{1}不是整数", "{1} is not a whole number"},
    {FigureSizeOutOfRange, "图宽须为 {1} 到 {2} mm，图高须为 {3} 到 {4} mm",
     "the figure must be {1} to {2} mm wide and {3} to {4} mm high"},
    {FigureDpiOutOfRange, "分辨率须为 {1} 到 {2} dpi 之间的整数",
     "the resolution must be a whole number from {1} to {2} dpi"},
    {FigureTooManyPixels, "PNG 图将有 {1} 百万像素，超过 {2} 百万像素的上限",
     "the PNG would have {1} megapixels, over the limit of {2}"},
    {FigureNotDrawn, "内存不足，无法画出报告图", "there is not enough memory to draw the figure"},
}};

// An entry out of place would give one message another's words.
constexpr bool inOrderOfIds()
{
    // Compares each id's numeric value with its position, which also requires the ids to count
    // from 0 without gaps. AmplitudeNotPositive has to be 0, AmplitudeOverLimit 1 and
    // CyclesOutOfRange 2; with the first two rows swapped, position 0 would hold the value 1 and
    // the check would fail at once. A row left out of the middle moves all later rows up by one
    // and fails in the same way.
    for (std::size_t at = 0; at < kCatalogue.size(); ++at) {
        if (static_cast<std::size_t>(kCatalogue[at].id) != at) {
            return false;
        }
    }
    return true;
}
// Run by the compiler, so a misplaced row stops the build and costs nothing at run time. A new
// message needs its id in the enumeration and its row here at the same position, with
// kMessageCount covering both. Because position and id must agree, two rows cannot carry the same
// id either. Only the ids are compared: whether the two wordings of a row say the same thing or
// use the same numbered marks has to be checked by hand when either is edited.
static_assert(inOrderOfIds(), "the catalogue lists each message once, in the order of the ids");

} // namespace

// Gives a view of the table itself, not a copy, with element i holding the words of the message
// whose value is i. The table is a constant that lasts as long as the program, so the span may be
// kept.
std::span<const MessageWording> messageCatalogue()
{
    return kCatalogue;
}

// Gives the wording as it stands in the table. For a message that takes values, the marks are
// still in the text, so it should go through message before it is shown; one without marks, such
// as SheetYes or DiskFull, can be used directly. The view refers to a literal in the table, so it
// stays valid after the call and nothing is allocated.
std::string_view messageText(Message id, Language language)
{
    // The id is used as the index with no search and no range check. That relies on the order
    // asserted above and on the id being one of the enumerators; a Message cast from a number of
    // kMessageCount or more would read past the end of the table.
    const MessageWording &wording = kCatalogue[static_cast<std::size_t>(id)];
    // Chinese is the answer for whatever is not English, so a further value added to Language
    // would silently get Chinese words until this choice and the rows of the table are extended.
    return language == Language::English ? wording.english : wording.chinese;
}

// Fills a wording with the caller's values, given in the order of the marks' numbers: TooManyRows
// in English with "32767" reads "these values would give more than the limit of 32767 rows".
// Messages can be nested by building the inner one first: Stage with "2" gives "stage 2", which
// can then be the first value of StageProblem. The inner call has to be given the same language,
// or the sentence comes out mixed. The values are only views, but the result is a string of its
// own, so temporaries written in the call's braces live long enough.
std::string message(Message id, Language language, std::initializer_list<std::string_view> values)
{
    return filled(messageText(id, language), values);
}

} // namespace protocol
