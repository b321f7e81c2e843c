#pragma once

#include "protocol/time_mode.h"

#include <string>
#include <string_view>

namespace protocol {

// A column's name with the unit after it, 幅值 (mm), or alone without one.
std::string withUnit(std::string_view name, std::string_view unit);

// The two captions of a protocol table: 时间 (s) when the time is in seconds, 时间 when it counts
// points, and 幅值 with the plan's unit.
struct TableCaptions {
    std::string time = "时间";
    std::string amplitude = "幅值";
};

TableCaptions tableCaptions(const TimeMode &mode, std::string_view unit);

} // namespace protocol
