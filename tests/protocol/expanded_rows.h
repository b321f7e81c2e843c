#pragma once

#include "protocol/plan_rows.h"

#include <string>
#include <utility>
#include <vector>

// A row as (time, amplitude), so that whole expansions compare and print in one check.
using Row = std::pair<std::string, std::string>;

inline std::vector<Row> expandedRows(const protocol::LoadingPlan &plan,
                                     const protocol::TimeMode &mode)
{
    protocol::PlanRows rows(plan, mode);
    std::vector<Row> collected;
    protocol::TableRow row;
    while (rows.next(row)) {
        collected.emplace_back(row.time, row.amplitude);
    }
    return collected;
}
