/*
 * Loads the figure module with dlopen on first use, trying the program's own folder and then the
 * package's library folder, and returns the function found in it by name. The handle is kept for
 * later calls, which only look the symbol up again.
 */
#include "cli/figure_module.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

// Where the module lies: beside the program in the build folder, in the package's library
// folder once installed (TESSARIN_FIGURE_MODULE_FOLDER, from the program's folder).
namespace {

constexpr const char *kModuleName = "tessarin-figure.so";

std::filesystem::path programFolder()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

} // namespace

bool figuresBuiltIn()
{
    return true;
}

report::FigureFileFunction *loadFigureModule(std::string &module, std::string &why,
                                             protocol::Language)
{
    // Stays null after a failed search, so the next call searches again.
    static void *handle = nullptr;
    if (handle == nullptr) {
        const std::filesystem::path folder = programFolder();
        for (const std::filesystem::path &candidate :
             {folder / kModuleName, folder / TESSARIN_FIGURE_MODULE_FOLDER / kModuleName}) {
            module = candidate.lexically_normal().string();
            // RTLD_NOW makes unresolved symbols fail here rather than during drawing.
            handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (handle != nullptr) {
                break;
            }
            // When both places fail, `module` and `why` tell of the second.
            why = dlerror();
        }
        if (handle == nullptr) {
            return nullptr;
        }
    }
    return reinterpret_cast<report::FigureFileFunction *>(dlsym(handle, report::kFigureFileSymbol));
}
