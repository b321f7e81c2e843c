/*
 * Turns a plan, its summary and its source into the strings a run sheet prints, so that the
 * painting code needs no knowledge of plans or languages. runSheetContent gathers the header lines
 * in printing order (source, running settings, date written), then the captions, then a row for
 * each scheduled stage and the totals. Captions, stage rows and totals list their cells in one
 * shared column order, which has to change in all three together. Numbers are written with the
 * summary's decimals, and durations are taken from the times as written.
 */
#include "report/run_sheet_content.h"

#include "protocol/amplitude_unit.h"
#include "protocol/message_catalogue.h"
#include "protocol/number_writing.h"
#include "protocol/stage_schedule.h"

#include <cmath>

namespace report {
namespace {

using protocol::Language;
using protocol::Message;
using protocol::messageText;

std::string text(Message id, Language language)
{
    return std::string(messageText(id, language));
}

void addLine(RunSheetContent &sheet, Language language, const std::string &label,
             const std::string &value)
{
    sheet.header.push_back(protocol::message(Message::SheetLine, language, {label, value}));
}

std::string sourceFile(const protocol::PlanSource &source)
{
    // Both kinds of slash count, so runs/a/plan.csv and runs\a\plan.csv each give plan.csv; a name
    // with neither is used whole.
    const auto slash = source.planFile.find_last_of("/\\");
    return slash == std::string::npos ? source.planFile : source.planFile.substr(slash + 1);
}

void addSource(RunSheetContent &sheet, const protocol::PlanSource &source, Language language)
{
    // The file comes before the preset because it has first claim on the subject, which the
    // preset's title fills only when there is no file name.
    if (!source.planFile.empty()) {
        sheet.subject = sourceFile(source);
        addLine(sheet, language, text(Message::SheetPlanFile, language), sheet.subject);
    }
    if (source.preset == nullptr) {
        return;
    }
    const protocol::Preset &preset = *source.preset;
    if (sheet.subject.empty()) {
        sheet.subject = text(preset.title, language);
    }
    addLine(sheet, language, text(Message::SheetPreset, language), text(preset.title, language));
    addLine(sheet, language, text(Message::SheetStandard, language),
            std::string(preset.standard) + " " + std::string(preset.clause));
    // Titles and values are paired by position, and the shorter list ends the loop: three titles
    // with two values give two lines.
    for (std::size_t at = 0; at < preset.values.size() && at < source.presetValues.size(); ++at) {
        addLine(sheet, language, text(preset.values[at].title, language), source.presetValues[at]);
    }
}

std::string timeModeText(const protocol::TimeMode &mode, const std::string &unit, Language language)
{
    using Base = protocol::TimeMode::Base;
    const std::string value = protocol::writeShortest(mode.value);
    switch (mode.base) {
    // Leaves the switch for the return at the end, as a count of points has no value to show.
    case Base::PointIndex:
        break;
    case Base::ConstantRate:
        // A rate is given in the plan's unit, or in a general word for units where the plan names
        // none; a period needs only its value.
        return protocol::message(
            Message::SheetConstantRate, language,
            {value, unit.empty() ? text(Message::SheetUnits, language) : unit});
    case Base::ConstantPeriod:
        return protocol::message(Message::SheetConstantPeriod, language, {value});
    }
    return text(Message::SheetPointIndex, language);
}

void addRunning(RunSheetContent &sheet, const protocol::LoadingPlan &plan,
                const protocol::TimeMode &mode, const protocol::PlanSummary &summary,
                Language language)
{
    const bool inSeconds = mode.base != protocol::TimeMode::Base::PointIndex;
    addLine(sheet, language, text(Message::SheetUnit, language),
            plan.unit.empty() ? text(Message::SheetNoUnit, language) : plan.unit);
    // The note on ending at zero is joined to the yes or no, so the two share one header line.
    addLine(sheet, language, text(Message::SheetReturnsToZero, language),
            text(plan.zeroOption == protocol::ZeroOption::WithZero ? Message::SheetYes
                                                                   : Message::SheetNo,
                 language) +
                (plan.endAtZero ? text(Message::SheetEndAtZero, language) : ""));
    addLine(sheet, language, text(Message::SheetFirstPeak, language),
            text(plan.firstDirection == protocol::FirstDirection::Push ? Message::SheetPush
                                                                       : Message::SheetPull,
                 language));
    addLine(sheet, language, text(Message::SheetTime, language),
            timeModeText(mode, plan.unit, language));
    // Times counted in points have no decimals.
    addLine(sheet, language, text(Message::SheetDecimals, language),
            protocol::message(Message::SheetDecimalCounts, language,
                              {std::to_string(summary.decimals),
                               inSeconds ? std::to_string(summary.timeDecimals) : "0"}));
}

SheetRow captions(const protocol::LoadingPlan &plan, const protocol::TimeMode &mode,
                  Language language)
{
    // Times by point index are counts, so their captions are given an empty unit.
    const std::string timeUnit = mode.base == protocol::TimeMode::Base::PointIndex ? "" : "s";
    const auto timed = [&](Message id) {
        return protocol::withUnit(text(id, language), timeUnit);
    };
    // Columns are found by position, so this order has to match SheetColumn: the painter picks
    // alignment and the tick box by a cell's index.
    return {text(Message::SheetLevel, language),
            protocol::withUnit(text(Message::SheetAmplitude, language), plan.unit),
            protocol::withUnit(text(Message::SheetNegativeAmplitude, language), plan.unit),
            text(Message::SheetCycles, language),
            text(Message::SheetCyclesSoFar, language),
            text(Message::SheetFirstRow, language),
            text(Message::SheetLastRow, language),
            timed(Message::SheetStart),
            timed(Message::SheetEnd),
            timed(Message::SheetDuration),
            text(Message::SheetDone, language),
            text(Message::SheetNotes, language)};
}

// Times as the table writes them, and the time between two of them from those written figures,
// so that the durations add up to the total as printed.
class TimeTexts
{
public:
    TimeTexts(const protocol::TimeMode &mode, int decimals)
        : m_mode(mode)
        , m_decimals(decimals)
    {}

    std::string at(double time) const { return protocol::writeTime(m_mode, m_decimals, time); }
    std::string between(double start, double end) const
    {
        // Both times are turned into whole units of the last written decimal before subtracting.
        // With one decimal, times written 0.1 and 0.4 are 1 and 4 units, and 3 / 10 gives 0.3,
        // even if the times behind them were 0.14 and 0.36, only 0.22 apart.
        const std::int64_t units =
            protocol::unitsAsWritten(end, m_decimals) - protocol::unitsAsWritten(start, m_decimals);
        return at(static_cast<double>(units) / std::pow(10.0, m_decimals));
    }

private:
    protocol::TimeMode m_mode;
    int m_decimals;
};

} // namespace

RunSheetContent runSheetContent(const protocol::LoadingPlan &plan, const protocol::TimeMode &mode,
                                const protocol::PlanSummary &summary,
                                const protocol::PlanSource &source, const std::string &writtenOn,
                                Language language)
{
    RunSheetContent sheet;
    sheet.title = text(Message::RunSheetTitle, language);
    addSource(sheet, source, language);
    addRunning(sheet, plan, mode, summary, language);
    addLine(sheet, language, text(Message::SheetWrittenOn, language), writtenOn);
    sheet.captions = captions(plan, mode, language);
    sheet.pagePattern = text(Message::SheetPage, language);

    const bool inSeconds = mode.base != protocol::TimeMode::Base::PointIndex;
    // With 0 decimals a unit is one whole point, as 10 to the power 0 is 1.
    const TimeTexts times(mode, inSeconds ? summary.timeDecimals : 0);
    const auto schedule = protocol::stageSchedule(plan, mode, summary);
    sheet.stages.reserve(schedule.size());
    for (std::size_t index = 0; index < schedule.size(); ++index) {
        // The same index reads the schedule and the plan, so the schedule has to follow the plan's
        // stages one for one.
        const protocol::Stage &stage = plan.stages[index];
        const protocol::ScheduledStage &at = schedule[index];
        const std::string amplitude = protocol::writeDecimals(stage.amplitude, summary.decimals);
        const std::string negative = protocol::writeDecimals(stage.negative(), summary.decimals);
        // The negative amplitude is compared as text, so the cell stays empty when the two look
        // alike in print, even if they differ beyond the decimals shown. The last two cells are
        // left empty: the painter puts a box in the first, and the second is room for notes.
        sheet.stages.push_back({std::to_string(index + 1),
                                amplitude,
                                negative == amplitude ? std::string() : negative,
                                std::to_string(stage.cycles),
                                std::to_string(at.cyclesSoFar),
                                std::to_string(at.firstRow),
                                std::to_string(at.lastRow),
                                times.at(at.start),
                                times.at(at.end),
                                times.between(at.start, at.end),
                                {},
                                {}});
    }
    // Without stages there is no last entry to read, so the totals stay as they were made; the
    // layout still counts a row for them.
    if (!schedule.empty()) {
        const protocol::ScheduledStage &last = schedule.back();
        // The last stage's running count is already the whole, so nothing is summed here, and it
        // fills both cycle columns. Time runs from 0 to the last stage's end, not from the first
        // stage's start, and the rows from the first stage's first to the last stage's last.
        sheet.totals = {text(Message::SheetTotal, language),
                        {},
                        {},
                        std::to_string(last.cyclesSoFar),
                        std::to_string(last.cyclesSoFar),
                        std::to_string(schedule.front().firstRow),
                        std::to_string(last.lastRow),
                        times.at(0),
                        times.at(last.end),
                        times.between(0, last.end),
                        {},
                        {}};
    }
    return sheet;
}

} // namespace report
