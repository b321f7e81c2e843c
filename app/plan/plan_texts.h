#pragma once

#include "app/plan/window_columns.h"
#include "protocol/loading_plan.h"
#include "protocol/plan_generators.h"
#include "protocol/plan_summary.h"

#include <QString>
#include <cstddef>
#include <optional>

// What the plan dialog says about a plan and its refusals, in the interface's language.

// What closes a sentence after a protocol message: "。" or ".".
QString sentenceEnd();

QString generatorRefusalText(protocol::GeneratorRefusal refusal);

// Why `summary` refuses its plan; rowLimit is the limit the plan was summarized against.
QString planRefusalText(const protocol::PlanSummary &summary, std::int64_t rowLimit);

// Why a command (生成, 导出) cannot take the plan, if it cannot: it has no stages, or `summary`,
// summarizePlan's at the command's row limit, refuses it.
std::optional<QString> commandRefusalText(const QString &command,
                                          const protocol::PlanSummary &summary, std::size_t stages,
                                          std::int64_t rowLimit);

// The plan's figures on one line, the decimals of its amplitudes among them, then, on a second,
// why it cannot be expanded or, for a plan over the window's rows, that it can be exported but
// neither generated nor previewed. `summary` is summarizePlan's with the plan's own row limit.
QString planSummaryText(const protocol::PlanSummary &summary, const protocol::LoadingPlan &plan);

// Why the window's 0.00 columns cannot show the plan, and where to take it instead.
QString windowColumnsText(const ColumnClash &clash);
