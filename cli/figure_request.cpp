/*
 * Turns the typed figure options into a FigureRequest, or into the text of a usage problem. The
 * refusals that need no value come first, and the size is judged last, once the format and dpi are
 * known.
 */
#include "cli/figure_request.h"

#include "cli/cli_texts.h"
#include "cli/option_words.h"
#include "cli/report_module.h"
#include "protocol/message_pattern.h"

#include <charconv>

std::variant<std::optional<FigureRequest>, std::string>
figureRequest(const TypedArguments &arguments, protocol::Language language)
{
    const CliTexts &texts = cliTexts(language);
    if (!arguments.has("figure")) {
        if (const auto given = arguments.firstGiven(kFigureKeys)) {
            return protocol::filled(texts.figureOptionWithoutFigure, {optionName(*given)});
        }
        return std::nullopt;
    }
    if (!reportsBuiltIn()) {
        return protocol::filled(texts.reportsNotBuilt, {"--figure"});
    }
    FigureRequest figure;
    figure.path = arguments.text("figure");
    // The dereferences below rely on the option checks having accepted these texts.
    figure.format = *report::figureFormatOf(figure.path);
    figure.size = *report::figureSizeFromText(arguments.text("figure-size"));
    const std::string &dpi = arguments.text("dpi");
    // Text that is no number leaves dpi as figureSizeFromText set it.
    std::from_chars(dpi.data(), dpi.data() + dpi.size(), figure.size.dpi);
    figure.axis = *choiceValue(kFigureAxisChoices, arguments.text("figure-x"));
    figure.unit = arguments.text("unit");
    if (auto problem = report::figureSizeProblem(figure.format, figure.size, language)) {
        return std::move(*problem);
    }
    return figure;
}
