#pragma once

#include "protocol/language.h"
#include "protocol/message_catalogue.h"
#include "protocol/plan_columns.h"
#include "protocol/plan_file.h"

#include <cstddef>
#include <csv.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace protocol {

// Reads the text of a plan file (decoded, without a byte order mark) with libcsv, record by record,
// and stops at the first problem. Lines are counted from the record terminators libcsv reports, CR
// LF being one line break; a record that spans lines is a problem itself, so the line of the first
// problem is always right. Lines without a header hold the columns of kPlanColumns in order.
class PlanFileReader
{
public:
    enum class FirstLine { Header, Stage };

    PlanFileReader(char delimiter, Language language, FirstLine firstLine = FirstLine::Header);
    ~PlanFileReader();
    PlanFileReader(const PlanFileReader &) = delete;
    PlanFileReader &operator=(const PlanFileReader &) = delete;

    PlanFileReading read(std::string_view body);

private:
    static void onCell(void *text, std::size_t size, void *reader);
    static void onRecordEnd(int terminator, void *reader);

    void takeRecord();
    void takeHeader();
    void takeStage();
    // What a stage's line must hold, for one with too few or too many cells.
    std::string cellCountProblem() const;
    bool takeOptionalValue(PlanColumn column, std::string_view cell, Stage &stage);
    std::optional<double> number(std::string_view cell) const;
    bool hasAmbiguousDecimal(std::string_view cell) const;
    // The cell's number, or none after failing with why it is not one.
    std::optional<double> takeNumber(PlanColumn column, std::string_view cell);
    // Whether the value keeps its column's rule; fails with the rule if not.
    bool keepsTheRule(PlanColumn column, double value);
    void fail(const std::string &problem);
    void fail(Message problem, std::initializer_list<std::string_view> values = {});

    csv_parser m_parser{};
    // A file separated by ";" or tabs may have come from a spreadsheet whose decimal mark is ",".
    bool m_commaDecimals;
    Language m_language;
    bool m_headerless;
    std::vector<std::string> m_cells;
    std::size_t m_cellCount = 0; // cells of the current record; m_cells keeps their buffers
    std::size_t m_line = 1;      // the line the current record starts on
    int m_lastTerminator = 0;
    bool m_headerSeen = false;
    std::size_t m_emptyLine = 0;       // the first empty line since the last stage, 0 for none
    std::vector<PlanColumn> m_columns; // as the header names them
    PlanFileContent m_content;
    std::optional<PlanFileError> m_error;
};

} // namespace protocol
