/*
 * Stands in for the run sheet writer by reporting a usage error that run sheets are unavailable,
 * leaving the request unread.
 */
#include "cli/cli_messages.h"
#include "cli/cli_texts.h"
#include "cli/run_sheet_output.h"

ExitStatus writeRunSheet(const CliRequest &, std::ostream &err, protocol::Language language)
{
    return reportUsageError(err, cliTexts(language).runSheetUnavailable, language);
}
