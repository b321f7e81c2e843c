#include "cli/report_module.h"
#include "protocol/platform/wide_text_windows.h"
#include "protocol/system_reasons.h"

#include <filesystem>
#include <system_error>
#include <windows.h>

// The module lies beside the program, with the Qt it links.

namespace {

std::string systemReason(protocol::Language language)
{
    return protocol::reasonText(std::error_code(int(GetLastError()), std::system_category()),
                                language);
}

// GetProcAddress gives every function one type; a function type without parameters is the one a
// cast to the function's own passes through.
template <typename Function> Function *moduleFunction(HMODULE handle, const char *name)
{
    return reinterpret_cast<Function *>(reinterpret_cast<void (*)()>(GetProcAddress(handle, name)));
}

} // namespace

bool reportsBuiltIn()
{
    return true;
}

std::optional<ReportModule> loadReportModule(std::string &module, std::string &why,
                                             protocol::Language language)
{
    static HMODULE handle = nullptr;
    if (handle == nullptr) {
        wchar_t program[MAX_PATH];
        const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
        const std::filesystem::path path =
            std::filesystem::path(std::wstring(program, length)).parent_path() /
            L"tessarin-report.dll";
        module = protocol::platform::utf8OfWide(path.wstring());
        // The Qt libraries it needs are looked for in its own folder first.
        handle = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
        if (handle == nullptr) {
            why = systemReason(language);
            return std::nullopt;
        }
    }
    const ReportModule functions{
        moduleFunction<report::FigureFileFunction>(handle, report::kFigureFileSymbol),
        moduleFunction<report::RunSheetFileFunction>(handle, report::kRunSheetFileSymbol)};
    if (functions.figureFile == nullptr || functions.runSheetFile == nullptr) {
        why = systemReason(language);
        return std::nullopt;
    }
    return functions;
}
