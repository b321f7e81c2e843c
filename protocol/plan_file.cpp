/*
 * Reads loading plans from files or text and writes a plan back as file text. readPlanFile loads
 * the bytes and hands them to readPlanText, which checks the size, decodes them, picks the
 * delimiter and leaves the parsing to PlanFileReader; readStageLines goes straight to that last
 * step. These errors come back as a PlanFileError in the result. planFileText goes the other way,
 * with commas between the fields whatever delimiter a plan was read with.
 */
#include "protocol/plan_file.h"

#include "protocol/amplitude_unit.h"
#include "protocol/message_catalogue.h"
#include "protocol/number_writing.h"
#include "protocol/plan_columns.h"
#include "protocol/plan_file_reader.h"
#include "protocol/platform/file_system.h"
#include "protocol/system_reasons.h"
#include "protocol/text_encoding.h"
#include "protocol/utf8_path.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

namespace protocol {
namespace {

// Marks the text as UTF-8, so that spreadsheet programs do not take the Chinese header for a local
// code page.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

// The header line decides: a tab when it has one, else ";" when it has one, else ",".
char delimiterOf(std::string_view body)
{
    // A text without a line end is all header: find_first_of gives npos and substr keeps
    // everything.
    const std::string_view header = body.substr(0, body.find_first_of("\r\n"));
    if (header.find('\t') != std::string_view::npos) {
        return '\t';
    }
    return header.find(';') != std::string_view::npos ? ';' : ',';
}

// The optional columns some stage of the plan uses, in their usual order.
std::vector<PlanColumn> usedColumns(const LoadingPlan &plan)
{
    std::vector<PlanColumn> used;
    for (const PlanColumn column : kOptionalColumns) {
        if (std::any_of(plan.stages.begin(), plan.stages.end(), [column](const Stage &stage) {
                return optionalValue(stage, column).has_value();
            })) {
            used.push_back(column);
        }
    }
    return used;
}

} // namespace

PlanFileReading readPlanText(std::string_view bytes, Language language)
{
    if (bytes.size() > kMaxPlanFileBytes) {
        return PlanFileError{0, message(Message::PlanFileTooLarge, language)};
    }
    const std::string text = decodedText(bytes);
    return PlanFileReader(delimiterOf(text), language).read(text);
}

PlanFileReading readStageLines(std::string_view text, Language language)
{
    // There is no header to pick a delimiter from, so it is fixed to a tab. The text skips
    // decodedText and must come in already decoded.
    return PlanFileReader('\t', language, PlanFileReader::FirstLine::Stage).read(text);
}

PlanFileReading readPlanFile(const std::filesystem::path &path, Language language)
{
    const auto cannotRead = [&path, language](int error) {
        return PlanFileError{
            0, message(Message::PlanFileUnreadable, language,
                       {utf8Of(path), reasonText({error, std::generic_category()}, language)})};
    };
    // Closes the file on every return below; a null pointer is never passed to fclose.
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(platform::openForReading(path),
                                                                &std::fclose);
    if (!file) {
        return cannotRead(errno);
    }
    // Reading stops one chunk past the limit: enough to know the file is too large.
    std::string text;
    std::array<char, std::size_t{64} << 10> chunk{};
    while (text.size() <= kMaxPlanFileBytes) {
        const std::size_t size = std::fread(chunk.data(), 1, chunk.size(), file.get());
        text.append(chunk.data(), size);
        // A short read means the end of the file or an error; ferror tells them apart after the
        // loop.
        if (size < chunk.size()) {
            break;
        }
    }
    if (std::ferror(file.get())) {
        return cannotRead(errno);
    }
    // A file past the limit arrives here with more than kMaxPlanFileBytes bytes, and the size
    // check in readPlanText turns it down.
    return readPlanText(text, language);
}

std::string planFileText(const LoadingPlan &plan)
{
    // Settled once for the whole plan, so that the header and every row have the same columns.
    const std::vector<PlanColumn> optional = usedColumns(plan);
    std::string text(kByteOrderMark);
    text += withUnit(chineseColumnName(PlanColumn::Amplitude), plan.unit);
    text += ',';
    text += chineseColumnName(PlanColumn::Cycles);
    for (const PlanColumn column : optional) {
        text += ',';
        text += chineseColumnName(column);
    }
    text += kLineEnd;
    for (const Stage &stage : plan.stages) {
        // The shortest digits that read back to the same double keep the amplitude exact, and
        // their decimal point is never a comma, which would split the field.
        text += writeShortest(stage.amplitude);
        text += ',';
        text += std::to_string(stage.cycles);
        for (const PlanColumn column : optional) {
            text += ',';
            // A missing value still gets its comma, or later values would slide into the wrong
            // column: with hold and rate in use, a stage with only a rate reads "10,3,,0.5".
            if (const auto &value = optionalValue(stage, column)) {
                text += writeShortest(*value);
            }
        }
        text += kLineEnd;
    }
    return text;
}

} // namespace protocol
