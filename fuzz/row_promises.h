#pragma once

#include "table_rows.h"

#include <string>
#include <vector>

// Checks that run over every row of a generated protocol. They are built without the fuzzer's
// coverage feedback: they say nothing about the code under test, and instrumented they would cost
// most of each run.

// Every text is pattern "0": digits only.
bool allWholeTexts(const std::vector<std::string> &texts);

// Every text is pattern "0.00": an optional minus, digits, a point and exactly two digits.
bool allTwoDecimalTexts(const std::vector<std::string> &texts);

// The rows are the lists as the window shows them: one per time, with the amplitude of the same
// index or an empty one past the end of the amplitudes.
bool rowsAreTheLists(protocol::RowSource &rows, const std::vector<std::string> &times,
                     const std::vector<std::string> &amplitudes);
