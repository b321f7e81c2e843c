/*
 * Gives the date text of a run sheet, either from a number of seconds in an environment variable
 * or from today's date.
 */
#include "report/run_sheet_date.h"

#include "protocol/platform/environment.h"

#include <QDate>
#include <QDateTime>
#include <charconv>

namespace report {

std::optional<std::int64_t> sourceDateEpoch()
{
    const std::string text = protocol::platform::environmentVariable("SOURCE_DATE_EPOCH");
    const char *end = text.data() + text.size();
    std::int64_t seconds = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    // from_chars skips no blanks and stops at the first character it cannot use, so "12x" leaves
    // stop short of end and is refused.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return seconds;
}

std::string runSheetDate(std::optional<std::int64_t> epochSeconds)
{
    const QDate date = epochSeconds ? QDateTime::fromSecsSinceEpoch(*epochSeconds, Qt::UTC).date()
                                    : QDate::currentDate();
    return date.toString(Qt::ISODate).toStdString();
}

} // namespace report
