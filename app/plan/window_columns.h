#pragma once

#include "protocol/loading_plan.h"

#include <cstddef>
#include <optional>

// A peak the window's 0.00 columns cannot show: one that is written 0.00, or two different ones
// written alike. Stages are counted from 0.
struct ColumnClash {
    struct Peak {
        std::size_t stage = 0;
        double amplitude = 0;
    };
    std::size_t stage = 0;
    double amplitude = 0;
    std::optional<Peak> other;
};

// The first peak of the plan (a positive or a non-zero negative amplitude) that rounds to 0.00,
// else the first two different peaks that round alike, or nothing when the columns show them all.
std::optional<ColumnClash> windowColumnsClash(const protocol::LoadingPlan &plan);
