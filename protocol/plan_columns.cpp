/*
 * Ties each plan column to its header names in two languages and to the Stage field behind it.
 * columnNamed searches the same name functions that give the names out, going through
 * kPlanColumns, so a new column needs its names in both switches and a place in that array before
 * a header can name it.
 */
#include "protocol/plan_columns.h"

#include <algorithm>

namespace protocol {
namespace {

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    // The four-iterator form also compares lengths, so a mere prefix does not match. Only A to Z
    // are folded, whatever the locale; other bytes must be identical.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        };
        return lower(x) == lower(y);
    });
}

} // namespace

std::string_view chineseColumnName(PlanColumn column)
{
    switch (column) {
    case PlanColumn::Amplitude:
        return "幅值";
    case PlanColumn::Cycles:
        return "循环次数";
    case PlanColumn::NegativeAmplitude:
        return "负向幅值";
    case PlanColumn::Hold:
        return "峰值停留";
    case PlanColumn::Rate:
        return "速率";
    }
    return {};
}

std::string_view englishColumnName(PlanColumn column)
{
    switch (column) {
    case PlanColumn::Amplitude:
        return "amplitude";
    case PlanColumn::Cycles:
        return "cycles";
    case PlanColumn::NegativeAmplitude:
        return "negative amplitude";
    case PlanColumn::Hold:
        return "hold";
    case PlanColumn::Rate:
        return "rate";
    }
    return {};
}

std::string_view columnName(PlanColumn column, Language language)
{
    return language == Language::English ? englishColumnName(column) : chineseColumnName(column);
}

std::optional<NamedColumn> columnNamed(std::string_view cell)
{
    std::string unit;
    // 幅值 (mm): the unit is what the brackets at the end hold.
    const std::size_t open = cell.find(" (");
    if (open != std::string_view::npos && cell.ends_with(')')) {
        // In "amplitude (mm)" the blank is at 9 and the size is 14, so the unit is the 14 - 9 - 3
        // = 2 characters from 11. The closing bracket comes after " (", so the length cannot fall
        // below 0.
        unit = cell.substr(open + 2, cell.size() - open - 3);
        cell = cell.substr(0, open);
        if (unit.empty()) {
            return std::nullopt;
        }
    }
    for (const PlanColumn column : kPlanColumns) {
        if (cell == chineseColumnName(column) ||
            equalsIgnoringAsciiCase(cell, englishColumnName(column))) {
            // Only the amplitude takes a unit: "hold (s)" names no column.
            if (!unit.empty() && column != PlanColumn::Amplitude) {
                return std::nullopt;
            }
            return NamedColumn{column, unit};
        }
    }
    return std::nullopt;
}

std::optional<double> &optionalValue(Stage &stage, PlanColumn column)
{
    switch (column) {
    case PlanColumn::NegativeAmplitude:
        return stage.negativeAmplitude;
    case PlanColumn::Hold:
        return stage.holdSeconds;
    // Pass only columns from kOptionalColumns: any other would land on the rate too.
    default:
        return stage.rate;
    }
}

const std::optional<double> &optionalValue(const Stage &stage, PlanColumn column)
{
    // The cast is sound because the other overload only picks a member and changes nothing.
    return optionalValue(const_cast<Stage &>(stage), column);
}

} // namespace protocol
