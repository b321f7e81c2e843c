#pragma once

#include <QLatin1StringView>

// Lines a column box shows while they are kept elsewhere, such as a protocol's number texts: a
// count and each line by index, read only as the box needs them, so that the box holds no copy.
// Each line shows ended by CR LF, the last one included. The lines hold printable ASCII only, so
// that their lengths alone tell the box which of them might wrap. A source must not change while
// a box shows it.
class ColumnLines
{
public:
    virtual ~ColumnLines() = default;

    virtual qsizetype count() const = 0;
    // A line's text without its line break: characters from space to tilde.
    virtual QLatin1StringView line(qsizetype index) const = 0;
};
