#pragma once

#include "protocol/loading_plan.h"
#include "protocol/table_rows.h"
#include "protocol/time_mode.h"
#include "report/figure_options.h"

#include <cstddef>
#include <string>
#include <vector>

namespace report {

// A stage's level, written beside the stage's first peak.
struct FigureLevel {
    double x = 0;
    double y = 0;
    std::string text; // the peak's amplitude as the table writes it
};

// Beyond this many stages the levels would crowd each other out, and none is written.
inline constexpr std::size_t kMaxLabelledStages = 20;

// What a report figure draws: a point for each row, as the rows read (the same numbers the
// table writes and the chart draws), against the cycles completed or the time. Single
// precision, as the chart hands its points over: a figure has far fewer pixels than that keeps.
struct ReportFigureData {
    std::vector<float> x;
    std::vector<float> y;
    std::vector<FigureLevel> levels; // each stage's, or none for more than kMaxLabelledStages
    FigureAxis axis = FigureAxis::Cycle;
    bool timeInSeconds = false; // for FigureAxis::Time: seconds rather than the point's index
    std::string unit;           // the amplitude's, empty for none
};

// The figure of a plan that summarizePlan accepts with the time mode (one it refuses has no rows,
// so no points). A point's cycle is the cycles completed when it is reached: each segment of a
// cycle adds one over the cycle's points (a quarter with returns to zero, a half without or for
// a one-sided cycle), the second row of a held peak adds none, and the last return to zero of a
// plan that ends at zero adds half a segment, as it travels half as far.
ReportFigureData figureOfPlan(const protocol::LoadingPlan &plan, const protocol::TimeMode &mode,
                              FigureAxis axis);

// The figure of rows counted by point, as the window and the single ladder make them, up to the
// first row without an amplitude, as the chart stops there. Knowing only the rows' numbers, a
// segment to or from zero adds a quarter of a cycle, one between two peaks a half and one that
// stays put none; a stage starts at each positive peak unlike the one before it.
ReportFigureData figureOfRows(protocol::RowSource &rows, FigureAxis axis);

} // namespace report
