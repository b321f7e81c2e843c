#include "report/run_sheet_date.h"

#include <QDate>
#include <QDateTime>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace report {

std::optional<std::int64_t> sourceDateEpoch()
{
    const char *text = std::getenv("SOURCE_DATE_EPOCH");
    if (text == nullptr) {
        return std::nullopt;
    }
    const char *end = text + std::strlen(text);
    std::int64_t seconds = 0;
    const auto [stop, error] = std::from_chars(text, end, seconds);
    if (error != std::errc() || stop != end || text == end) {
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
