/*
 * Hands out a series' texts as views into the protocol's own strings, copying nothing. The series
 * must belong to the protocol passed with it, since that protocol is all the shared pointer keeps
 * alive.
 */
#include "app/window/series_lines.h"

SeriesLines::SeriesLines(std::shared_ptr<const protocol::GeneratedProtocol> protocol,
                         const std::vector<std::string> &series)
    : m_protocol(std::move(protocol))
    , m_series(&series)
{}

qsizetype SeriesLines::count() const
{
    return qsizetype(m_protocol->rowCount());
}

QLatin1StringView SeriesLines::line(qsizetype index) const
{
    // A negative index turns into a huge one in the cast, so it too gives an empty line.
    if (std::size_t(index) >= m_series->size()) {
        return {};
    }
    // The texts are plain ASCII numbers.
    const std::string &text = (*m_series)[std::size_t(index)];
    return {text.data(), qsizetype(text.size())};
}
