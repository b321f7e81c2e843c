#pragma once

#include "protocol/table_options.h"
#include "protocol/table_rows.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Checks that run over every row of a generated protocol. They are built without the fuzzer's
// coverage feedback: they say nothing about the code under test, and instrumented they would cost
// most of each run.

// Digits, then "." and exactly `decimals` digits when there are any; "-" first where allowed.
bool isPlainNumber(std::string_view text, std::size_t decimals, bool signAllowed);

// Every text is pattern "0": digits only.
bool allWholeTexts(const std::vector<std::string> &texts);

// Every text is pattern "0.00": an optional minus, digits, a point and exactly two digits.
bool allTwoDecimalTexts(const std::vector<std::string> &texts);

// Every row's time is a plain number with `timeDecimals` decimals later than the one before, and
// every amplitude a plain number with `amplitudeDecimals` decimals. Gives how many rows there are,
// or -1 at the first that breaks this; `last` holds the last row read.
std::int64_t countPlainRowsInOrder(protocol::RowSource &rows, std::size_t timeDecimals,
                                   std::size_t amplitudeDecimals, protocol::TableRow &last);

// The rows are the lists as the window shows them: one per time, with the amplitude of the same
// index or an empty one past the end of the amplitudes.
bool rowsAreTheLists(protocol::RowSource &rows, const std::vector<std::string> &times,
                     const std::vector<std::string> &amplitudes);

// The table the writer makes of `written`, in the format without header or mark, is the rows that
// `sameRows` (a second source of the same rows) gives one at a time, each joined as the format
// says: the check that a source writing its own cells writes what its rows say.
bool tableIsTheRows(protocol::RowSource &written, protocol::RowSource &sameRows,
                    protocol::TableFormat format);
