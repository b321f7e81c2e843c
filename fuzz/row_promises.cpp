#include "row_promises.h"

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

bool isWholeText(const std::string &text)
{
    return !text.empty() && allDigits(text.data(), text.data() + text.size());
}

bool isTwoDecimalText(const std::string &text)
{
    const std::size_t sign = !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() < sign + 4) {
        return false;
    }
    const std::size_t point = text.size() - 3;
    return text[point] == '.' && allDigits(text.data() + sign, text.data() + point) &&
           allDigits(text.data() + point + 1, text.data() + text.size());
}

} // namespace

bool allWholeTexts(const std::vector<std::string> &texts)
{
    for (const std::string &text : texts) {
        if (!isWholeText(text)) {
            return false;
        }
    }
    return true;
}

bool allTwoDecimalTexts(const std::vector<std::string> &texts)
{
    for (const std::string &text : texts) {
        if (!isTwoDecimalText(text)) {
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
    return !rows.next(row);
}
