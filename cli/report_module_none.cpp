#include "cli/report_module.h"

// Built without Qt: no report module to load.

bool reportsBuiltIn()
{
    return false;
}

std::optional<ReportModule> loadReportModule(std::string &, std::string &, protocol::Language)
{
    return std::nullopt;
}
