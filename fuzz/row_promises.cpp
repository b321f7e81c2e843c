/*
 * Checks rows of text against the number patterns and lists they are promised to match.
 * isPlainNumber is the base for both list checks and for countPlainRowsInOrder, which also reads
 * each time back to compare it with the one before. The checks taking a RowSource draw rows until
 * next() gives false and so use the source up; that is why tableIsTheRows needs two sources of the
 * same rows, one for the writer and one to build the expected text.
 */
#include "row_promises.h"

#include "protocol/table_writer.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// Plain loops over the characters: the checks run over every row of every input.

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool allDigits(const char *from, const char *to)
{
    for (; from != to; ++from) {
        if (!isDigit(*from)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool isPlainNumber(std::string_view text, std::size_t decimals, bool signAllowed)
{
    if (signAllowed && !text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    // The shortest text is one digit, or with decimals a digit, the point and the decimals: 4
    // characters for 2 decimals. Checked first, as the subtraction below would wrap on a shorter
    // text.
    if (text.size() < (decimals == 0 ? 1 : decimals + 2)) {
        return false;
    }
    // For "12.34" with 2 decimals this is 5 - 3 = 2, the index of the point.
    const std::size_t point = text.size() - (decimals == 0 ? 0 : decimals + 1);
    const char *begin = text.data();
    const char *end = begin + text.size();
    return decimals == 0 ? allDigits(begin, end)
                         : text[point] == '.' && allDigits(begin, begin + point) &&
                               allDigits(begin + point + 1, end);
}

bool allWholeTexts(const std::vector<std::string> &texts)
{
    for (const std::string &text : texts) {
        if (!isPlainNumber(text, 0, false)) {
            return false;
        }
    }
    return true;
}

bool allTwoDecimalTexts(const std::vector<std::string> &texts)
{
    for (const std::string &text : texts) {
        if (!isPlainNumber(text, 2, true)) {
            return false;
        }
    }
    return true;
}

bool rowsAreTheLists(protocol::RowSource &rows, const std::vector<std::string> &times,
                     const std::vector<std::string> &amplitudes)
{
    static const std::string kNoAmplitude;
    protocol::TableRow row;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const std::string &amplitude = i < amplitudes.size() ? amplitudes[i] : kNoAmplitude;
        if (!rows.next(row) || row.time != times[i] || row.amplitude != amplitude) {
            return false;
        }
    }
    // One more call must give nothing, or a source with surplus rows would pass.
    return !rows.next(row);
}

std::int64_t countPlainRowsInOrder(protocol::RowSource &rows, std::size_t timeDecimals,
                                   std::size_t amplitudeDecimals, protocol::TableRow &last)
{
    std::int64_t count = 0;
    double lastTime = 0;
    while (rows.next(last)) {
        double time = 0;
        const char *end = last.time.data() + last.time.size();
        // The pattern is checked before the value is read, and times must rise strictly: an equal
        // time fails too. The first row has no predecessor, so it may start at 0.
        if (!isPlainNumber(last.time, timeDecimals, false) ||
            !isPlainNumber(last.amplitude, amplitudeDecimals, true) ||
            std::from_chars(last.time.data(), end, time).ptr != end ||
            (count > 0 && time <= lastTime)) {
            return -1;
        }
        lastTime = time;
        ++count;
    }
    return count;
}

bool tableIsTheRows(protocol::RowSource &written, protocol::RowSource &sameRows,
                    protocol::TableFormat format)
{
    const bool commaDecimal = format == protocol::TableFormat::CsvCommaDecimal;
    const char separator = format == protocol::TableFormat::Csv ? ',' : commaDecimal ? ';' : '\t';
    std::string expected;
    protocol::TableRow row;
    while (sameRows.next(row)) {
        expected += format == protocol::TableFormat::Values
                        ? row.amplitude + "\r\n"
                        : row.time + separator + row.amplitude + "\r\n";
    }
    // Every point can be replaced at once, because this format separates its cells with ";" and
    // the expected text holds no header.
    if (commaDecimal) {
        std::replace(expected.begin(), expected.end(), '.', ',');
    }
    return protocol::writeTable(written, {format, false, false}) == expected;
}
