// Feeds arbitrary bytes through the plan file reader, and arbitrary stages, zero options, time
// modes and signal options through the summaries and the expansions, and checks every promise the
// window and the command line rely on: no crash or hang; a file gives stages that are all valid
// and read back the same once written, or an error naming a line; a refused plan expands to
// nothing; an accepted one expands to exactly the summary's rows, ends on the summary's last
// time, writes only plain numbers, writes each time later than the one before and, written
// straight into a table (in the format the input's length picks), is the bytes of its rows; its
// command, sampled, shaped or stepped, does the same and writes every point of the plan as the
// plan's own rows write it, in order.
//
// Input: one control byte (bit 0: the rest is a plan file rather than raw stages; bits 1-2: the
// zero option; bits 3-4: the time mode; bit 5: pulling first; bit 6: ending at zero; bit 7:
// decimals chosen rather than automatic), a line holding the rate or period and, each after a
// space, the decimals, the shape ("s" for the sine), the sample interval, the largest step and
// the greatest speed ("-" for none), then the rest: a plan file in any encoding, or raw stages with
// their optional negative amplitudes, holds and rates.
#include "protocol/number_reading.h"
#include "protocol/plan_file.h"
#include "protocol/plan_rows.h"
#include "protocol/plan_summary.h"
#include "protocol/sample_interval.h"
#include "protocol/signal_rows.h"
#include "protocol/signal_summary.h"
#include "protocol/stage_values.h"
#include "row_promises.h"

#include <cmath>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// Plans are expanded up to this many rows, to keep each run short.
constexpr std::int64_t kExpandedRows = 20'000;

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

protocol::ZeroOption zeroOptionOf(unsigned control)
{
    switch ((control >> 1) & 3) {
    case 0:
        return protocol::ZeroOption::WithZero;
    case 1:
        return protocol::ZeroOption::WithoutZero;
    default:
        return protocol::ZeroOption::Unrecognised;
    }
}

protocol::TimeMode timeModeOf(unsigned control, double value)
{
    switch ((control >> 3) & 3) {
    case 1:
        return protocol::TimeMode::constantRate(value);
    case 2:
        return protocol::TimeMode::constantPeriod(value);
    default:
        return protocol::TimeMode::pointIndex();
    }
}

// Returns the file's content, or none when the file has an error.
std::optional<protocol::PlanFileContent> contentOfFile(std::string_view text)
{
    const auto reading = protocol::readPlanText(text);
    if (const auto *error = std::get_if<protocol::PlanFileError>(&reading)) {
        const std::string prefix = "第" + std::to_string(error->line) + "行：";
        require(error->line > 0 ? error->message.starts_with(prefix) : !error->message.empty());
        return std::nullopt;
    }
    const auto &content = std::get<protocol::PlanFileContent>(reading);
    for (const protocol::Stage &stage : content.stages) {
        require(!protocol::stageFault(stage));
    }
    require(!protocol::unitProblem(content.unit));
    protocol::LoadingPlan written(content.stages, protocol::ZeroOption::WithZero);
    written.unit = content.unit;
    const auto again = protocol::readPlanText(protocol::planFileText(written));
    require(std::holds_alternative<protocol::PlanFileContent>(again));
    require(std::get<protocol::PlanFileContent>(again).stages == content.stages);
    require(std::get<protocol::PlanFileContent>(again).unit == content.unit);
    return content;
}

std::vector<protocol::Stage> rawStages(FuzzedDataProvider &provider)
{
    std::vector<protocol::Stage> stages;
    while (provider.remaining_bytes() > 0 && stages.size() < 256) {
        const double amplitude = provider.ConsumeBool()
                                     ? provider.ConsumeIntegralInRange(-10, 100'000) / 1000.0
                                     : provider.ConsumeFloatingPoint<double>();
        const auto cycles = provider.ConsumeBool()
                                ? provider.ConsumeIntegralInRange<std::int64_t>(-1, 20)
                                : provider.ConsumeIntegral<std::int64_t>();
        protocol::Stage stage(amplitude, cycles);
        for (std::optional<double> *value :
             {&stage.negativeAmplitude, &stage.holdSeconds, &stage.rate}) {
            if (provider.ConsumeBool()) {
                *value = provider.ConsumeIntegralInRange(-10, 100'000) / 1000.0;
            }
        }
        stages.push_back(stage);
    }
    return stages;
}

void checkExpansion(const protocol::LoadingPlan &plan, const protocol::TimeMode &mode,
                    protocol::TableFormat format)
{
    const auto summary = protocol::summarizePlan(plan, mode);
    const auto windowSummary = protocol::summarizePlan(plan, mode, protocol::kMaxProtocolRows);
    require(summary.rows == windowSummary.rows);
    if (!summary.refusal) {
        require(summary.rows >= 1 && summary.rows <= protocol::kMaxPlanRows);
        require((summary.rows > protocol::kMaxProtocolRows) ==
                (windowSummary.refusal == protocol::PlanRefusal::TooManyRows));
    }
    if (summary.refusal || summary.rows > kExpandedRows) {
        protocol::PlanRows rows(plan, mode);
        protocol::TableRow row;
        require(!summary.refusal || !rows.next(row));
        return;
    }

    const bool inSeconds = mode.base != protocol::TimeMode::Base::PointIndex;
    require(inSeconds == summary.durationSeconds.has_value());
    protocol::PlanRows rows(plan, mode);
    protocol::TableRow row;
    require(countPlainRowsInOrder(rows, static_cast<std::size_t>(summary.timeDecimals),
                                  static_cast<std::size_t>(summary.decimals), row) == summary.rows);
    const double duration = inSeconds ? *summary.durationSeconds : double(summary.rows - 1);
    require(row.time == protocol::writeTime(mode, summary.timeDecimals, duration));
    protocol::PlanRows written(plan, mode);
    protocol::PlanRows again(plan, mode);
    require(tableIsTheRows(written, again, format));
}

// The words of the line after the first, split at spaces.
std::vector<std::string_view> wordsOf(std::string_view line)
{
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t space = std::min(line.find(' '), line.size());
        words.push_back(line.substr(0, space));
        line.remove_prefix(std::min(space + 1, line.size()));
    }
    return words;
}

std::optional<protocol::ExactDecimal> exactWord(const std::vector<std::string_view> &words,
                                                std::size_t at)
{
    if (at >= words.size() || words[at] == "-") {
        return std::nullopt;
    }
    return protocol::exactDecimalOf(words[at]);
}

protocol::SignalOptions signalOptionsOf(const std::vector<std::string_view> &words)
{
    protocol::SignalOptions options;
    if (words.size() > 2 && words[2] == "s") {
        options.shape = protocol::SignalShape::Sine;
    }
    if (words.size() > 3 && words[3] != "-") {
        const auto interval = protocol::readSampleInterval(
            words[3], protocol::SamplingValue::Interval, protocol::Language::English);
        if (const auto *exact = std::get_if<protocol::ExactDecimal>(&interval)) {
            options.sampleInterval = *exact;
        }
    }
    options.maxStep = exactWord(words, 4);
    options.maxSpeed = exactWord(words, 5);
    return options;
}

// Whether every amplitude of the plan's own rows after the start is among the command's, in
// order.
bool writesEveryPoint(const protocol::LoadingPlan &plan, const protocol::TimeMode &mode,
                      protocol::RowSource &command)
{
    protocol::PlanRows points(plan, mode);
    protocol::TableRow point;
    protocol::TableRow row;
    points.next(point);
    command.next(row);
    while (points.next(point)) {
        do {
            if (!command.next(row)) {
                return false;
            }
        } while (row.amplitude != point.amplitude);
    }
    return true;
}

void checkCommand(const protocol::LoadingPlan &plan, const protocol::TimeMode &mode,
                  const protocol::SignalOptions &options, protocol::TableFormat format)
{
    const auto summary = protocol::summarizeSignal(plan, mode, options);
    const auto windowSummary =
        protocol::summarizeSignal(plan, mode, options, protocol::kMaxProtocolRows);
    require(summary.refused() || !windowSummary.plan.refusal ||
            windowSummary.plan.refusal == protocol::PlanRefusal::TooManyRows);
    // The command's rows, each time from a copy of the plan, which they take.
    const auto commandRows = [&plan, &mode, &options, &summary] {
        protocol::LoadingPlan copy = plan;
        return protocol::signalRows(std::move(copy), mode, options, summary);
    };
    const auto rows = commandRows();
    protocol::TableRow row;
    if (summary.refused() || summary.rows > kExpandedRows) {
        require(!summary.refused() || !rows->next(row));
        return;
    }
    require(summary.rows >= 1 && summary.rows <= protocol::kMaxPlanRows);
    const bool inSeconds = mode.base != protocol::TimeMode::Base::PointIndex;
    require(inSeconds == summary.duration.has_value());
    require(countPlainRowsInOrder(*rows, static_cast<std::size_t>(summary.timeDecimals),
                                  static_cast<std::size_t>(summary.plan.decimals),
                                  row) == summary.rows);
    require(row.time == (inSeconds ? *summary.duration : std::to_string(summary.rows - 1)));
    require(writesEveryPoint(plan, mode, *commandRows()));
    require(tableIsTheRows(*commandRows(), *commandRows(), format));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const unsigned control = data[0];
    std::string_view rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    const std::size_t lineEnd = std::min(rest.find('\n'), rest.size());
    const std::vector<std::string_view> words = wordsOf(rest.substr(0, lineEnd));
    const double timeValue = words.empty() ? 0 : protocol::parseLeadingNumber(words[0]);
    rest.remove_prefix(std::min(lineEnd + 1, rest.size()));

    protocol::LoadingPlan plan;
    plan.zeroOption = zeroOptionOf(control);
    plan.firstDirection =
        (control & 32) != 0 ? protocol::FirstDirection::Pull : protocol::FirstDirection::Push;
    plan.endAtZero = (control & 64) != 0;
    if ((control & 128) != 0 && words.size() > 1) {
        // Any number, kept within what an int holds, so that the summary judges its range.
        const double decimals = protocol::parseLeadingNumber(words[1]);
        plan.decimals = std::fabs(decimals) < 100 ? static_cast<int>(decimals) : 100;
    }
    if ((control & 1) != 0) {
        auto content = contentOfFile(rest);
        if (!content) {
            return 0;
        }
        plan.stages = std::move(content->stages);
        plan.unit = std::move(content->unit);
    } else {
        FuzzedDataProvider provider(reinterpret_cast<const uint8_t *>(rest.data()), rest.size());
        plan.stages = rawStages(provider);
    }
    const protocol::TimeMode mode = timeModeOf(control, timeValue);
    const auto format = static_cast<protocol::TableFormat>(size % 4);
    checkExpansion(plan, mode, format);
    checkCommand(plan, mode, signalOptionsOf(words), format);
    return 0;
}
