#include "cli/figure_module.h"

// Built without Qt: no figure module to load.

bool figuresBuiltIn()
{
    return false;
}

report::FigureFileFunction *loadFigureModule(std::string &, std::string &, protocol::Language)
{
    return nullptr;
}
