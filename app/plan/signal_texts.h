#pragma once

#include "protocol/signal_options.h"
#include "protocol/signal_summary.h"

#include <QString>
#include <optional>
#include <string>

// What the plan dialog says about the command its exports write under signal options, in the
// interface's language.

// Why the command cannot be written when the options or the signal's rules refuse it: the core's
// message, closed as a sentence. The plan's own refusals are commandRefusalText's.
std::optional<QString> signalRefusalText(const protocol::SignalSummary &summary);

// The command's figures on a line of their own: its rows once cut, the sampled duration and how
// much sampling lengthens it, the peak speed and, for the sine, the peak acceleration in the
// plan's unit. Empty for options left as they are, whose rows are the plan's own.
QString signalFiguresText(const protocol::SignalSummary &summary,
                          const protocol::SignalOptions &options, const std::string &unit);

// Why the command cannot be exported, on a line of its own.
QString cannotExportText(const QString &reason);

// That the preview, past the window's rows once sampled, draws the corner points.
QString previewOfCornersText();
