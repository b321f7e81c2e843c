#include "chart/polyline_reduction.h"

#include "chart/user_scale.h"

#include <cmath>
#include <utility>

namespace {

// The pixel column a finite position belongs to: its x rounded half away from zero.
double columnOf(QPointF position)
{
    return std::round(position.x());
}

// The positions after the first of a run within one column, down to the ones that count.
class ColumnRun
{
public:
    void restart() { m_count = 0; }

    void add(QPointF position)
    {
        if (m_count == 0 || position.y() < m_highest.y()) {
            m_highest = position;
            m_highestAt = m_count;
        }
        if (m_count == 0 || position.y() > m_lowest.y()) {
            m_lowest = position;
            m_lowestAt = m_count;
        }
        m_last = position;
        ++m_count;
    }

    // Appends what the run adds after its first position: the extremes that are not its last
    // position, in their order, then the last.
    void appendTo(std::vector<QPointF> &line) const
    {
        if (m_count == 0) {
            return;
        }
        const bool highestFirst = m_highestAt < m_lowestAt;
        const std::pair<QPointF, long long> extremes[] = {
            highestFirst ? std::pair(m_highest, m_highestAt) : std::pair(m_lowest, m_lowestAt),
            highestFirst ? std::pair(m_lowest, m_lowestAt) : std::pair(m_highest, m_highestAt)};
        for (std::size_t i = 0; i < 2; ++i) {
            const bool repeated = i == 1 && extremes[1].second == extremes[0].second;
            if (extremes[i].second != m_count - 1 && !repeated) {
                line.push_back(extremes[i].first);
            }
        }
        line.push_back(m_last);
    }

private:
    QPointF m_highest;
    QPointF m_lowest;
    QPointF m_last;
    long long m_highestAt = 0;
    long long m_lowestAt = 0;
    long long m_count = 0;
};

} // namespace

std::vector<std::vector<QPointF>> reducedPolylines(const std::vector<QPointF> &positions)
{
    std::vector<std::vector<QPointF>> lines;
    std::vector<QPointF> line;
    ColumnRun run;
    double column = 0;
    const auto endLine = [&] {
        run.appendTo(line);
        run.restart();
        if (line.size() >= 2) {
            lines.push_back(std::move(line));
        }
        line.clear();
    };
    for (const QPointF &position : positions) {
        if (!isFinite(position)) {
            endLine();
            continue;
        }
        const double at = columnOf(position);
        if (!line.empty() && at == column) {
            run.add(position);
            continue;
        }
        run.appendTo(line);
        run.restart();
        line.push_back(position);
        column = at;
    }
    endLine();
    return lines;
}
