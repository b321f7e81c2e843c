/*
 * Checks the resources built into the command-line program without running it. The version
 * information is read through the Windows version API and compared with the project's version
 * macro, and the manifest is searched as plain text for the settings it has to carry.
 * VersionInformation loads the whole block once, and its queries then look inside that buffer, so
 * a test asks found() before it asks for a value.
 */
#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>
#include <windows.h>

namespace {

// The program as the test's command finds it, in the folder it runs in.
constexpr const wchar_t *kProgram = L"tessarin-cli.exe";

// The version information as Explorer reads it for the file's properties.
class VersionInformation
{
public:
    explicit VersionInformation(const wchar_t *file)
        : m_data(GetFileVersionInfoSizeW(file, nullptr))
    {
        // A size of 0 means that nothing could be read and leaves the buffer empty. A failure of
        // the second call empties it too, so found() answers for both.
        if (!m_data.empty() &&
            GetFileVersionInfoW(file, 0, static_cast<DWORD>(m_data.size()), m_data.data()) == 0) {
            m_data.clear();
        }
    }
    bool found() const { return !m_data.empty(); }

    std::string fixedVersion()
    {
        VS_FIXEDFILEINFO *fixed = nullptr;
        UINT size = 0;
        if (VerQueryValueW(m_data.data(), L"\\", reinterpret_cast<void **>(&fixed), &size) == 0) {
            return {};
        }
        return std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
               std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
               std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
               std::to_string(LOWORD(fixed->dwFileVersionLS));
    }
    std::wstring text(std::wstring_view language, std::wstring_view name)
    {
        const std::wstring key =
            L"\\StringFileInfo\\" + std::wstring(language) + L"\\" + std::wstring(name);
        wchar_t *value = nullptr;
        UINT size = 0;
        if (VerQueryValueW(m_data.data(), key.c_str(), reinterpret_cast<void **>(&value), &size) ==
                0 ||
            size == 0) {
            return {};
        }
        // The size counts the terminating null, so a value of "1.2" comes with size 4 and 3
        // characters are kept. The check for 0 above keeps the subtraction from wrapping round.
        return std::wstring(value, size - 1);
    }

private:
    std::vector<char> m_data;
};

// Turns each byte into one wide character, which is right for ASCII only; a UTF-8 character of
// several bytes would come out as several wrong ones.
std::wstring wide(std::string_view ascii)
{
    return {ascii.begin(), ascii.end()};
}

TEST(ProgramResources, TheVersionIsTheProjectsInBothLanguages)
{
    VersionInformation version(kProgram);
    ASSERT_TRUE(version.found()) << GetLastError();
    // The project's version with the numbers it leaves out as 0.
    std::string numbers = TESSARIN_VERSION;
    while (std::count(numbers.begin(), numbers.end(), '.') < 3) {
        numbers += ".0";
    }
    EXPECT_EQ(version.fixedVersion(), numbers);
    for (const wchar_t *language : {L"080404b0", L"040904b0"}) {
        EXPECT_EQ(version.text(language, L"ProductName"), L"Tessarin") << language;
        // The strings carry the version as the project spells it, so they are compared with the
        // macro and not with the padded numbers.
        EXPECT_EQ(version.text(language, L"ProductVersion"), wide(TESSARIN_VERSION)) << language;
        EXPECT_EQ(version.text(language, L"FileVersion"), wide(TESSARIN_VERSION)) << language;
        EXPECT_EQ(version.text(language, L"OriginalFilename"), kProgram) << language;
    }
    EXPECT_EQ(version.text(L"080404b0", L"FileDescription"), L"Tessarin 加载制度生成器（命令行）");
    EXPECT_EQ(version.text(L"040904b0", L"FileDescription"),
              L"Tessarin loading protocol generator (command line)");
}

TEST(ProgramResources, TheManifestAsksForLongPathsAndUtf8)
{
    // Loaded as data, the program's code does not run. The manifest below points into this
    // mapping, so the module has to stay loaded until the last search is done.
    const std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)> program(
        LoadLibraryExW(kProgram, nullptr,
                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE),
        FreeLibrary);
    ASSERT_NE(program, nullptr) << GetLastError();
    // The one Windows reads when it starts the program: CREATEPROCESS_MANIFEST_RESOURCE_ID, of
    // type RT_MANIFEST.
    const HRSRC found = FindResourceW(program.get(), MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(found, nullptr) << GetLastError();
    // A resource has no terminating null to rely on, so its length comes from SizeofResource.
    const std::string_view manifest(
        static_cast<const char *>(LockResource(LoadResource(program.get(), found))),
        SizeofResource(program.get(), found));
    // The first two patterns include the closing tag, which ties the value to its element whatever
    // attributes the opening tag has.
    for (std::string_view setting : {
             std::string_view(">true</longPathAware>"),
             std::string_view(">UTF-8</activeCodePage>"),
             std::string_view("level=\"asInvoker\""),
             // Windows 7, 8, 8.1, and 10 and 11
             std::string_view("{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"),
             std::string_view("{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"),
             std::string_view("{1f676c76-80e1-4239-95bb-83d0f6d0da78}"),
             std::string_view("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"),
         }) {
        EXPECT_NE(manifest.find(setting), std::string_view::npos) << setting;
    }
}

} // namespace
