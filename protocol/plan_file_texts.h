#pragma once

#include "protocol/language.h"

namespace protocol {

// What the plan-file reader says, in one language; {1} … are the values each is filled with.
// Each problem is a clause without closing punctuation.
struct PlanFileTexts {
    const char *onLine; // {1} the line, {2} the problem
    const char *tooLarge;
    const char *cannotRead; // {1} the file, {2} the system's reason
    const char *headerExpected;
    const char *headerUnknown;
    const char *columnUnknown;  // {1} the column's number, {2} the cell quoted, {3} the names
    const char *columnRepeated; // {1} the column's number, {2} the cell quoted
    const char *nameSeparator;  // between the names of the optional columns
    const char *unpairedQuote;
    const char *notText;
    const char *emptyLine;
    const char *twoCells;
    const char *cellsForColumns; // {1} the header's columns
    const char *cellsInTableOrder;
    const char *noStages;
    const char *ambiguousNumber; // {1} the column, {2} the cell quoted
};

const PlanFileTexts &planFileTexts(Language language);

} // namespace protocol
