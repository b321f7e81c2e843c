#pragma once

#include "cli/choice.h"
#include "protocol/loading_plan.h"
#include "protocol/loading_protocol.h"
#include "protocol/signal_options.h"
#include "protocol/table_writer.h"
#include "report/figure_options.h"

#include <array>
#include <optional>

// The words the options with a fixed choice take.

constexpr std::array<Choice<protocol::ZeroOption>, 4> kZeroChoices{
    {{"是", protocol::ZeroOption::WithZero},
     {"否", protocol::ZeroOption::WithoutZero},
     {"with", protocol::ZeroOption::WithZero},
     {"without", protocol::ZeroOption::WithoutZero}}};

// The four tables, and the two OpenSees files, which have no table format.
constexpr std::array<Choice<std::optional<protocol::TableFormat>>, 5> kFormatChoices{
    {{"csv", protocol::TableFormat::Csv},
     {"csv-comma-decimal", protocol::TableFormat::CsvCommaDecimal},
     {"tsv", protocol::TableFormat::Tsv},
     {"values", protocol::TableFormat::Values},
     {"opensees", std::nullopt}}};

constexpr std::array<Choice<protocol::SignalShape>, 2> kShapeChoices{
    {{"triangle", protocol::SignalShape::Triangle}, {"sine", protocol::SignalShape::Sine}}};

constexpr std::array<Choice<protocol::FirstDirection>, 2> kDirectionChoices{
    {{"push", protocol::FirstDirection::Push}, {"pull", protocol::FirstDirection::Pull}}};

// Where the rows come from; --ladder, --preset and --plan each choose one, the linear ladder being
// the default.
enum class Origin { LinearLadder, GeometricLadder, Preset, PlanFile };

constexpr std::array<Choice<Origin>, 2> kLadderChoices{
    {{"linear", Origin::LinearLadder}, {"geometric", Origin::GeometricLadder}}};

constexpr std::array<Choice<report::FigureAxis>, 2> kFigureAxisChoices{
    {{"cycle", report::FigureAxis::Cycle}, {"time", report::FigureAxis::Time}}};
