#pragma once

#include "protocol/language.h"
#include "protocol/loading_plan.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

// The columns of a plan file and of the stage table: amplitude and cycles, then the optional
// values of a stage in any order.
enum class PlanColumn { Amplitude, Cycles, NegativeAmplitude, Hold, Rate };

inline constexpr std::array kOptionalColumns{PlanColumn::NegativeAmplitude, PlanColumn::Hold,
                                             PlanColumn::Rate};

// Every column in its usual order: the stage table's, and a plan file's when it names them all.
inline constexpr std::array kPlanColumns{PlanColumn::Amplitude, PlanColumn::Cycles,
                                         PlanColumn::NegativeAmplitude, PlanColumn::Hold,
                                         PlanColumn::Rate};

// The Chinese name a file's header and the table give the column (幅值, 循环次数, 负向幅值,
// 峰值停留, 速率), and the English one a header may use instead.
std::string_view chineseColumnName(PlanColumn column);
std::string_view englishColumnName(PlanColumn column);
// The column's name in the language of a message.
std::string_view columnName(PlanColumn column, Language language);

// The column a header cell names, in Chinese or in English in any case, and for the amplitude
// the unit in brackets after it (幅值 (mm)); none for any other text.
struct NamedColumn {
    PlanColumn column;
    std::string unit;
};
std::optional<NamedColumn> columnNamed(std::string_view cell);

// A stage's optional value in a column, and the place to put one.
std::optional<double> &optionalValue(Stage &stage, PlanColumn column);
const std::optional<double> &optionalValue(const Stage &stage, PlanColumn column);

} // namespace protocol
