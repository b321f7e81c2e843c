#pragma once

#include "cli/typed_arguments.h"
#include "protocol/language.h"
#include "report/figure_options.h"

#include <optional>
#include <string>
#include <variant>

// A report figure that tessarin-cli is asked to write.
struct FigureRequest {
    std::string path;
    report::FigureFormat format = report::FigureFormat::Png;
    report::FigureSize size;
    report::FigureAxis axis = report::FigureAxis::Cycle;
    std::string unit; // --unit, which a plan carries itself
};

// The figure options' keys, each needing --figure.
inline constexpr std::string_view kFigureKeys[] = {"figure-size", "dpi", "figure-x"};

// The figure the arguments ask for (none without --figure), or the usage problem with it: a
// figure option without --figure, a command line built without the figure, or a size or
// resolution the format cannot take. The values given have passed their options' checks.
std::variant<std::optional<FigureRequest>, std::string>
figureRequest(const TypedArguments &arguments, protocol::Language language);
