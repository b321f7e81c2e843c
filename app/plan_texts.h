#pragma once

#include "plan_generators.h"
#include "plan_summary.h"

#include <QString>
#include <cstddef>
#include <optional>

// What the plan dialog says about a plan and its refusals, in Chinese.

QString generatorRefusalText(protocol::GeneratorRefusal refusal);

// rowLimit is the limit the plan was summarized against.
QString planRefusalText(protocol::PlanRefusal refusal, std::int64_t rowLimit);

// Why the plan cannot be generated into the window, if it cannot: it has no stages, or `summary`,
// summarizePlan's at the window's kMaxProtocolRows, refuses it.
std::optional<QString> generateRefusalText(const protocol::PlanSummary &summary,
                                           std::size_t stages);

// The plan's figures on one line, then, on a second, why it cannot be expanded or, for a plan over
// the window's rows, that it can be neither generated nor previewed. `summary` is summarizePlan's
// with the plan's own row limit.
QString planSummaryText(const protocol::PlanSummary &summary, std::size_t stages);
