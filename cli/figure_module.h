#pragma once

#include "protocol/language.h"
#include "report/figure_job.h"

#include <string>

// Whether this tessarin-cli draws report figures: built with Qt, beside its figure module.
bool figuresBuiltIn();

// The figure module's function, loaded on the first call; none when the module cannot be loaded,
// with `module` naming the file looked for and `why` the system's reason in the language.
report::FigureFileFunction *loadFigureModule(std::string &module, std::string &why,
                                             protocol::Language language);
