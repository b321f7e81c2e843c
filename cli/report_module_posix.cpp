/*
 * Opens the report module with dlopen and looks up its two functions by symbol name. The handle is
 * kept in a static, so once loading has worked, later calls only look up the symbols.
 */
#include "cli/report_module.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

// Where the module lies: beside the program in the build folder, in the package's library
// folder once installed (TESSARIN_REPORT_MODULE_FOLDER, from the program's folder).
namespace {

constexpr const char *kModuleName = "tessarin-report.so";

std::filesystem::path programFolder()
{
    // With an error_code a failed read gives an empty path instead of throwing.
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

} // namespace

bool reportsBuiltIn()
{
    return true;
}

std::optional<ReportModule> loadReportModule(std::string &module, std::string &why,
                                             protocol::Language)
{
    // Stays null after a failed load, so the next call tries both places again.
    static void *handle = nullptr;
    if (handle == nullptr) {
        const std::filesystem::path folder = programFolder();
        for (const std::filesystem::path &candidate :
             {folder / kModuleName, folder / TESSARIN_REPORT_MODULE_FOLDER / kModuleName}) {
            module = candidate.lexically_normal().string();
            // RTLD_NOW resolves the module's functions here, so that one that is missing fails the
            // load and not a drawing already begun.
            handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (handle != nullptr) {
                break;
            }
            why = dlerror();
        }
        // With both places failed, module and why describe the second.
        if (handle == nullptr) {
            return std::nullopt;
        }
    }
    const ReportModule functions{
        reinterpret_cast<report::FigureFileFunction *>(dlsym(handle, report::kFigureFileSymbol)),
        reinterpret_cast<report::RunSheetFileFunction *>(
            dlsym(handle, report::kRunSheetFileSymbol))};
    if (functions.figureFile == nullptr || functions.runSheetFile == nullptr) {
        why = dlerror();
        return std::nullopt;
    }
    return functions;
}
