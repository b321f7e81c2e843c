#pragma once

#include "protocol/language.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace protocol {

// Every message of the core, each worded once in Chinese and once in English. A message is a
// clause without closing punctuation, for the caller to frame; {1} … are the values it is filled
// with, as `filled` puts them. A new message is one line here and one entry in the table.
enum class Message {
    // A stage's values, wherever they are typed, pasted or read.
    AmplitudeNotPositive,
    AmplitudeOverLimit, // {1} the largest amplitude
    CyclesOutOfRange,   // {1} the most cycles
    NegativeBelowZero,
    NegativeOverLimit, // {1} the largest amplitude
    HoldOutOfRange,
    RateOutOfRange,
    UnitSeparator, // {1} the unit, quoted
    UnitNotUtf8,
    UnitTooLong, // {1} the unit, quoted, {2} the most characters

    // Plans and the generators.
    Stage,        // {1} the stage's number
    StageProblem, // {1} the stage, {2} its problem
    HoldWithoutSeconds,
    TooManyRows, // {1} the row limit
    NotPositiveFinite,
    RatioNotAboveOne,
    FirstAboveFinal,
    UntilBelowFirst,
    NoMultiples,
    NotWhole,
    WrongValueCount,
    UnrecognisedZeroOption,
    DecimalsOutOfRange, // {1} the most decimals
    UnitNotAllowed,     // {1} the most characters
    InvalidTimeMode,
    TimeNotFinite,
    NotANumber, // {1} the column, {2} the cell quoted
    AmplitudeWord,
    NegativeAmplitudeWord,
    // {1} the amplitude or the negative amplitude, {2} its value, {3} the chosen decimals, {4} 0
    // as written with them, {5} the decimals that keep its 6 significant digits
    WrittenAsZero,
    // {1} the amplitude or the negative amplitude, {2} its value, {3} the decimals that keep its
    // 6 significant digits, {4} the most decimals
    BeyondAutoDecimals,
    MoreDecimals, // {1} the decimals that keep the amplitude
    SmallerUnit,
    TimeDecimalsOutOfRange, // {1} the most decimals
    // {1} the step, {2} one unit of the last decimal, {3} the decimals, {4} the remedy
    TimesAlike,
    ASegment,
    AHold,
    Remedy,           // {1} what to change
    MoreTimeDecimals, // {1} what else to change
    LowerRate,
    LongerPeriod,
    LongerHold,
    NoTravel,
    TimeTooLongForDecimals, // {1} the last time, {2} the decimals

    // Commands sampled, shaped, stepped and checked for speed.
    IntervalNotPositive,
    SampleRateNotPositive,
    // {1} the interval asked for, {2} the nearest that works, {3} the most decimals
    IntervalTooManyDecimals,
    SignalValueNotPositive,
    SamplingNeedsSeconds,
    SineNeedsSeconds,
    MaxSpeedNeedsSeconds,
    StepWithSampling,
    TimeDecimalsWithSampling,
    SignalTooManyRows, // {1} the rows, {2} the row limit
    TooFast,           // {1} the command's peak speed, {2} the largest allowed
    // The lines of a plan's summary, each a name before its value; {1} the unit of amplitude.
    SummaryStages,
    SummaryRows,
    SummaryDuration,
    SummaryLengthened,
    SummaryPeakAmplitude,
    SummaryPeakSpeed,
    SummaryPeakAcceleration,
    AmplitudeUnitWord, // the unit when the plan names none

    // Plan files.
    PlanFileLine, // {1} the line, {2} its problem
    UnpairedQuote,
    NotText,
    HeaderMissing,
    HeaderUnknown,
    HeaderColumnUnknown,  // {1} the column's number, {2} its cell quoted, {3} the columns allowed
    HeaderColumnRepeated, // {1} the column's number, {2} its cell quoted
    TwoCellsExpected,
    CellsForColumns, // {1} the most cells
    CellsInTableOrder,
    NoStages,
    AmbiguousNumber, // {1} the column, {2} the cell quoted
    EmptyLineBetweenStages,
    PlanFileTooLarge,
    PlanFileUnreadable, // {1} the file, {2} the reason
    ListSeparator,

    // The run sheet: its title, the header block, the stage table and the pages.
    RunSheetTitle,
    SheetPlanFile,
    SheetPreset,
    SheetUnits, // a rate's units without a unit
    SheetLine,  // {1} what the line gives, {2} its value
    SheetStandard,
    SheetUnit,
    SheetNoUnit,
    SheetReturnsToZero,
    SheetYes,
    SheetNo,
    SheetFirstPeak,
    SheetPush,
    SheetPull,
    SheetEndAtZero,
    SheetTime,
    SheetPointIndex,
    SheetConstantRate,   // {1} the rate, {2} the unit
    SheetConstantPeriod, // {1} the period
    SheetDecimals,
    SheetDecimalCounts, // {1} of the amplitudes, {2} of the times in seconds
    SheetWrittenOn,
    SheetLevel,
    SheetAmplitude,
    SheetNegativeAmplitude,
    SheetCycles,
    SheetCyclesSoFar,
    SheetFirstRow,
    SheetLastRow,
    SheetStart,
    SheetEnd,
    SheetDuration,
    SheetDone,
    SheetNotes,
    SheetTotal,
    SheetPage, // {1} the page, {2} how many
    // The window's columns as edited, read back for a table.
    TimeColumn,
    AmplitudeColumn,
    ColumnLineNotANumber, // {1} the column, {2} the line's number, {3} the line quoted
    // {1} the longer column, {2} its lines, {3} the other column, {4} its lines
    ColumnLonger,

    // The presets: titles, what the reference is, how the levels go on, the values asked for.
    AiscTitle,
    AiscReferenceNote,
    AiscContinuationNote,
    FemaTitle,
    FemaReferenceNote,
    FemaContinuationNote,
    CureeTitle,
    CureeReferenceNote,
    CureeContinuationNote,
    IsoTitle,
    IsoReferenceNote,
    IsoContinuationNote,
    JgjTitle,
    JgjReferenceNote,
    JgjContinuationNote,
    StoreyHeight,
    TargetAmplitude,
    FirstAmplitude,
    ReferenceDeformation,
    UltimateDisplacement,
    YieldDisplacement,
    LastMultiple,
    UntilNote,

    // The system's reasons for a failed file operation.
    NoSuchFileOrFolder,
    FileMissing,
    FolderMissing,
    NetworkPathMissing,
    AccessDenied,
    ReadOnlyDisk,
    DiskFull,
    QuotaExceeded,
    FileTooLarge,
    IsAFolder,
    NotAFolder,
    FileExists,
    FileBusy,
    HeldOpen,
    TooManyOpenFiles,
    NameTooLong,
    NameNotValid,
    TooManyLinks,
    DeviceNotReady,
    InputOutputError,

    // A run stopped by the user or the system while it wrote a file.
    Interrupted,

    // The report figure: its axis titles and its document title, and its size and resolution.
    CycleAxis,
    AmplitudeAxis,
    SecondsAxis,
    PointAxis,
    FigureTitle,
    FigureExtensionUnknown, // {1} the file name quoted
    FigureSizeNotRead,      // {1} the value quoted
    DpiNotWhole,            // {1} the value quoted
    FigureSizeOutOfRange,   // {1}, {2} the narrowest and widest, {3}, {4} the lowest and highest
    FigureDpiOutOfRange,    // {1}, {2} the lowest and highest resolution
    FigureTooManyPixels,    // {1} the megapixels it would have, {2} the most
    FigureNotDrawn,

    Count // not a message: how many there are
};

inline constexpr std::size_t kMessageCount = static_cast<std::size_t>(Message::Count);

// One message in both languages.
struct MessageWording {
    Message id;
    std::string_view chinese;
    std::string_view english;
};

// The whole table, in the order of the ids.
std::span<const MessageWording> messageCatalogue();

// The message's wording in the language, its placeholders unfilled.
std::string_view messageText(Message id, Language language);

// The message in the language, its placeholders filled with the values in order.
std::string message(Message id, Language language,
                    std::initializer_list<std::string_view> values = {});

} // namespace protocol
