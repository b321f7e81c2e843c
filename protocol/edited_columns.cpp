/*
 * Turns the texts of two edited columns into lists of lines, or into a message about the first
 * problem. readEditedColumns() splits both with linesOf(), then checks the times, then the
 * amplitudes, and compares the lengths last, so a line that is no number is reported ahead of
 * unequal columns. The lines are kept as typed; nothing is converted to a number here.
 */
#include "protocol/edited_columns.h"

#include "protocol/message_catalogue.h"
#include "protocol/plan_messages.h"

#include <algorithm>
#include <optional>

namespace protocol {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The digits from `at`, and where they end.
std::size_t afterDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return at;
}

bool isBlank(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// The text's lines, each without its CR LF or LF; a line break at the end starts no line, and
// blank lines at the end are none.
std::vector<std::string> linesOf(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a further line feed, find() gives npos and the minimum makes the line run to the
        // end of the text. A feed as the last character leaves start at the size, which ends the
        // loop.
        const std::size_t feed = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, feed - start);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        start = feed + 1;
    }
    // Only blank lines at the end go. One in the middle stays, keeping the line numbers right, and
    // is then refused as not a number.
    while (!lines.empty() && isBlank(lines.back())) {
        lines.pop_back();
    }
    return lines;
}

std::optional<std::string> firstNotPlain(const std::vector<std::string> &lines, Message column,
                                         Language language)
{
    const auto found = std::find_if_not(lines.begin(), lines.end(), isPlainDecimal);
    if (found == lines.end()) {
        return std::nullopt;
    }
    // Counted from 1, as a reader counts lines.
    const auto line = std::to_string(found - lines.begin() + 1);
    return message(Message::ColumnLineNotANumber, language,
                   {messageText(column, language), line, quotedCell(*found)});
}

} // namespace

// Takes an optional sign, at least one digit, and a point only with digits after it. In "-1.50"
// the whole part ends at index 2, the fraction starts at 3 and ends at 5, the size. "5.", ".5",
// "1e3", an empty line and a number with spaces around it are refused.
bool isPlainDecimal(std::string_view line)
{
    const std::size_t digits = line.starts_with('-') || line.starts_with('+') ? 1 : 0;
    std::size_t end = afterDigits(line, digits);
    if (end == digits) {
        return false;
    }
    if (end < line.size() && line[end] == '.') {
        const std::size_t fraction = end + 1;
        end = afterDigits(line, fraction);
        if (end == fraction) {
            return false;
        }
    }
    return end == line.size();
}

std::variant<EditedColumns, std::string>
readEditedColumns(std::string_view times, std::string_view amplitudes, Language language)
{
    EditedColumns columns{linesOf(times), linesOf(amplitudes)};
    for (const auto &[lines, column] : {std::pair{&columns.times, Message::TimeColumn},
                                        std::pair{&columns.amplitudes, Message::AmplitudeColumn}}) {
        if (auto problem = firstNotPlain(*lines, column, language)) {
            return *std::move(problem);
        }
    }
    const std::size_t timeLines = columns.times.size();
    const std::size_t amplitudeLines = columns.amplitudes.size();
    if (timeLines != amplitudeLines) {
        // The message names the longer column with its line count first, then the shorter one.
        const bool timesLonger = timeLines > amplitudeLines;
        const auto name = [language](Message column) {
            return messageText(column, language);
        };
        return message(Message::ColumnLonger, language,
                       {name(timesLonger ? Message::TimeColumn : Message::AmplitudeColumn),
                        std::to_string(std::max(timeLines, amplitudeLines)),
                        name(timesLonger ? Message::AmplitudeColumn : Message::TimeColumn),
                        std::to_string(std::min(timeLines, amplitudeLines))});
    }
    return columns;
}

} // namespace protocol
