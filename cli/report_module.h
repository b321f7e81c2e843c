#pragma once

#include "protocol/language.h"
#include "report/report_module.h"

#include <optional>
#include <string>

// Whether this tessarin-cli draws report figures and run sheets: built with Qt, beside its
// report module.
bool reportsBuiltIn();

// The report module's functions, loaded on the first call; none when the module cannot be
// loaded, with `module` naming the file looked for and `why` the system's reason in the language.
struct ReportModule {
    report::FigureFileFunction *figureFile = nullptr;
    report::RunSheetFileFunction *runSheetFile = nullptr;
};
std::optional<ReportModule> loadReportModule(std::string &module, std::string &why,
                                             protocol::Language language);
