/*
 * Looks for peaks that two decimals cannot tell from zero or from each other. One pass over the
 * stages collects the peaks as hundredths, and returns at once on a peak written as zero, so that
 * clash wins over any pair. Sorting then brings equal texts together, and neighbours are compared.
 */
#include "app/plan/window_columns.h"

#include "protocol/number_writing.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

struct WrittenPeak {
    std::int64_t hundredths;
    double amplitude;
    std::size_t stage;
};

} // namespace

std::optional<ColumnClash> windowColumnsClash(const protocol::LoadingPlan &plan)
{
    std::vector<WrittenPeak> peaks;
    peaks.reserve(2 * plan.stages.size());
    for (std::size_t stage = 0; stage < plan.stages.size(); ++stage) {
        for (const double amplitude :
             {plan.stages[stage].amplitude, plan.stages[stage].negative()}) {
            // A true zero is shown correctly as 0.00, so it is no clash.
            if (amplitude == 0) {
                continue;
            }
            const std::int64_t hundredths = protocol::hundredthsAsWritten(amplitude);
            if (hundredths == 0) {
                return ColumnClash{stage, amplitude, std::nullopt};
            }
            peaks.push_back({hundredths, amplitude, stage});
        }
    }
    // By their text, and within one text in the order of the plan.
    std::stable_sort(peaks.begin(), peaks.end(), [](const WrittenPeak &a, const WrittenPeak &b) {
        // The sort must be stable: with 1.231, 1.231 and 1.234 in stages 0 to 2, all 123
        // hundredths, the equal neighbours are skipped and stages 1 and 2 are reported.
        return a.hundredths < b.hundredths;
    });
    std::optional<ColumnClash> first;
    for (std::size_t at = 1; at < peaks.size(); ++at) {
        const WrittenPeak &a = peaks[at - 1];
        const WrittenPeak &b = peaks[at];
        if (a.hundredths != b.hundredths || a.amplitude == b.amplitude) {
            continue;
        }
        // Groups come in order of value, so the pair completed earliest in the plan is kept.
        if (!first || b.stage < first->other->stage) {
            first = ColumnClash{a.stage, a.amplitude, ColumnClash::Peak{b.stage, b.amplitude}};
        }
    }
    return first;
}
