#pragma once

#include "protocol/exact_decimal.h"

#include <QString>
#include <optional>
#include <variant>

// What the plan dialog's 采样间隔 and 最大步长 fields give, read exactly as the command line reads
// --sample-interval and --max-step: nothing for an empty field, else the value, or why the text
// gives none in the interface's language.
using SignalField = std::variant<std::optional<protocol::ExactDecimal>, QString>;

SignalField readSampleIntervalField(const QString &text);
SignalField readMaxStepField(const QString &text);

// Whether the field would take the text: empty, or a value it reads.
bool takesField(const SignalField &reading);
