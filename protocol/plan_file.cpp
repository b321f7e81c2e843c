#include "protocol/plan_file.h"

#include "protocol/plan_file_reader.h"
#include "protocol/platform/file_system.h"
#include "protocol/utf8_path.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

namespace protocol {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kHeader = "幅值,循环次数\r\n";

PlanFileError wholeFileError(std::string message)
{
    return {0, std::move(message)};
}

// The header line decides: ";" when it has one, "," otherwise.
char delimiterOf(std::string_view body)
{
    const std::string_view header = body.substr(0, body.find_first_of("\r\n"));
    return header.find(';') != std::string_view::npos ? ';' : ',';
}

// The amplitude in fixed notation with as few digits as read back to the same value, and the
// cycles. The buffer holds any double written in full.
void appendStage(std::string &text, const Stage &stage)
{
    std::array<char, 400> buffer{};
    char *end = buffer.data() + buffer.size();
    char *at = std::to_chars(buffer.data(), end, stage.amplitude, std::chars_format::fixed).ptr;
    *at++ = ',';
    at = std::to_chars(at, end, stage.cycles).ptr;
    text.append(buffer.data(), at);
    text += "\r\n";
}

} // namespace

PlanFileReading readPlanText(std::string_view text)
{
    if (text.size() > kMaxPlanFileBytes) {
        return wholeFileError("文件超过 16 MB，不是加载方案文件");
    }
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    return PlanFileReader(delimiterOf(text)).read(text);
}

PlanFileReading readPlanFile(const std::filesystem::path &path)
{
    const auto cannotRead = [&path](int error) {
        return wholeFileError("无法读取文件“" + utf8Of(path) + "”：" +
                              std::generic_category().message(error));
    };
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(platform::openForReading(path),
                                                                &std::fclose);
    if (!file) {
        return cannotRead(errno);
    }
    // Reading stops one chunk past the limit: enough to know the file is too large.
    std::string text;
    std::array<char, std::size_t{64} << 10> chunk{};
    while (text.size() <= kMaxPlanFileBytes) {
        const std::size_t size = std::fread(chunk.data(), 1, chunk.size(), file.get());
        text.append(chunk.data(), size);
        if (size < chunk.size()) {
            break;
        }
    }
    if (std::ferror(file.get())) {
        return cannotRead(errno);
    }
    return readPlanText(text);
}

std::string planFileText(const LoadingPlan &plan)
{
    std::string text(kByteOrderMark);
    text += kHeader;
    for (const Stage &stage : plan.stages) {
        appendStage(text, stage);
    }
    return text;
}

} // namespace protocol
