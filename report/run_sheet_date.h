#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace report {

// SOURCE_DATE_EPOCH, when it is set to a whole number of seconds.
std::optional<std::int64_t> sourceDateEpoch();

// The date a sheet is written on, as 2027-01-04: the epoch's in UTC, or today's local date
// without one.
std::string runSheetDate(std::optional<std::int64_t> epochSeconds);

} // namespace report
