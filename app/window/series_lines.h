#pragma once

#include "protocol/generated_protocol.h"
#include "widgets/column_box/column_lines.h"

#include <memory>

// One series of a protocol as a column shows it: a line per row, the texts as the generator wrote
// them, and an empty line for a row past the end of the series (as the amplitudes pad the times
// that have none). It keeps the protocol it reads alive.
class SeriesLines : public ColumnLines
{
public:
    // The series is the protocol's times or its amplitudes.
    SeriesLines(std::shared_ptr<const protocol::GeneratedProtocol> protocol,
                const std::vector<std::string> &series);

    qsizetype count() const override;
    QLatin1StringView line(qsizetype index) const override;

private:
    std::shared_ptr<const protocol::GeneratedProtocol> m_protocol;
    const std::vector<std::string> *m_series;
};
