#pragma once

#include "protocol/plan_columns.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <variant>

// A typed text that is one number and nothing else, read as protocol::parseWholeNumber reads it.
std::optional<double> numberInText(QStringView text);

// A stage's two cells as they are typed: the whole text one number with "." as the decimal point,
// checked by the stage rules every plan keeps (protocol/stage_values.h). A text that breaks a
// rule gives the problem in the interface's language, quoting a text that is not a number.
std::variant<double, QString> readAmplitude(QStringView text);
std::variant<std::int64_t, QString> readCycles(QStringView text);
// One of a stage's optional cells, by the rule of its column; an empty or blank cell leaves the
// value out, as in a plan file.
std::variant<std::optional<double>, QString> readOptionalValue(protocol::PlanColumn column,
                                                               QStringView text);

// An amplitude as the table shows it: 15 significant digits, which hides the last bits a factor
// or a ratio leaves, "." as the decimal point.
QString amplitudeText(double amplitude);
