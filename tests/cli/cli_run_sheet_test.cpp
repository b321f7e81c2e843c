/*
 * Tests the --run-sheet option by running the command line program and reading the PDF it leaves.
 * The sheet's text is extracted with pdftotext and searched for expected phrases, while tables and
 * whole sheets are compared byte by byte. The tests cover a sheet alone, a sheet beside a table,
 * repeatable output under a fixed epoch, and refused commands. Each test ends by checking the
 * fixture's folder through expectExistingUnchanged, so files a test adds must be accounted for
 * there.
 */
#include "cli_fixture.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// The PDF's text as poppler's pdftotext reads it.
std::string pdfText(const fs::path &path)
{
    std::string text;
    FILE *pipe = ::popen(("pdftotext -layout '" + path.string() + "' -").c_str(), "r");
    // Without a pipe the text stays empty, so the callers' searches fail instead of passing by
    // accident.
    if (pipe == nullptr) {
        return text;
    }
    std::array<char, 4096> buffer{};
    for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        text.append(buffer.data(), read);
    }
    ::pclose(pipe);
    return text;
}

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

class CliRunSheet : public CliTest
{
protected:
    fs::path writePlan(const std::string &text) const
    {
        const fs::path plan = m_folder / "wall.csv";
        // The temporary stream is closed at the end of this statement, so the plan is complete
        // before a program is started to read it.
        std::ofstream(plan, std::ios::binary) << text;
        return plan;
    }
};

TEST_F(CliRunSheet, WithoutOutputOnlyTheSheetIsWritten)
{
    const fs::path sheet = m_folder / "jgj.pdf";
    const ProcessResult run =
        runCli({"--preset", "jgj101", "--reference", "5", "--last-multiple", "4", "--time",
                "rate:2", "--unit", "mm", "--run-sheet", sheet.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(contentsOf(sheet).substr(0, 5), "%PDF-");
    const std::string text = pdfText(sheet);
    EXPECT_TRUE(contains(text, "加载记录表")) << text;
    EXPECT_TRUE(contains(text, "JGJ/T 101-2015")) << text;
    EXPECT_TRUE(contains(text, "屈服位移 Δy：5")) << text;
    EXPECT_TRUE(contains(text, "恒定速率 2 mm/秒")) << text;
    expectExistingUnchanged(1);
}

TEST_F(CliRunSheet, WithOutputTheTableIsWrittenAsWithoutTheSheet)
{
    const fs::path plan = writePlan("幅值,循环次数,负向幅值\r\n4,2,\r\n9,1,3\r\n");
    const Arguments table{"--plan", plan.string(), "--time", "period:4", "--format", "tsv"};
    const ProcessResult alone = runCli(table);
    ASSERT_EQ(alone.exitStatus, 0) << alone.err;

    Arguments both = table;
    const fs::path output = m_folder / "wall.tsv";
    // The capital extension is deliberate input: BadInputWritesNothing expects a name ending in
    // .txt to be refused, and this one must be accepted.
    const fs::path sheet = m_folder / "wall.PDF";
    both.insert(both.end(), {"--output", output.string(), "--run-sheet", sheet.string()});
    // Only the second run is in English. The sheet's phrases must follow the language, while the
    // table must still equal the bytes of the first run.
    ProcessLaunch english;
    english.environment = {{"LANG", "en_US.UTF-8"}};
    const ProcessResult run = runCli(both, english);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(contentsOf(output), alone.out);
    const std::string text = pdfText(sheet);
    EXPECT_TRUE(contains(text, "Plan file: wall.csv")) << text;
    EXPECT_TRUE(contains(text, "Page 1 of 1")) << text;
    // Three files have been added by now: the plan, the table and the sheet.
    expectExistingUnchanged(3);
}

TEST_F(CliRunSheet, TheSameEpochGivesTheSameBytes)
{
    ProcessLaunch epoch;
    // This epoch is 22:13:20 UTC on 14 November 2023, which is the date looked for in the sheet
    // below.
    epoch.environment = {{"SOURCE_DATE_EPOCH", "1700000000"}};
    std::string first;
    for (const char *name : {"first.pdf", "second.pdf"}) {
        const fs::path sheet = m_folder / name;
        const ProcessResult run =
            runCli({"--step", "2", "--final", "12", "--run-sheet", sheet.string()}, epoch);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        // An empty string marks the first pass. The second pass must then match it even though the
        // clock has moved on.
        if (first.empty()) {
            first = contentsOf(sheet);
            // Past the second a creation date counts.
            std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        } else {
            EXPECT_EQ(contentsOf(sheet), first);
        }
    }
    EXPECT_TRUE(contains(pdfText(m_folder / "first.pdf"), "制表日期：2023-11-14"));
    expectExistingUnchanged(2);
}

TEST_F(CliRunSheet, BadInputWritesNothing)
{
    // Holds the peak for 1.5 seconds. Its case below gives no --time, so the plan is read but
    // refused with status 1, unlike the faulty commands, which give 2, and the missing folder,
    // which gives 3.
    const fs::path heldByPoint = writePlan("幅值,循环次数,峰值停留\r\n4,2,1.5\r\n");
    const struct {
        const char *name;
        Arguments arguments;
        int exitStatus;
        std::string said;
    } cases[] = {
        {"not a PDF", {"--run-sheet", (m_folder / "sheet.txt").string()}, 2, "须以 .pdf 结尾"},
        {"no name", {"--run-sheet", ""}, 2, "--run-sheet"},
        {"a missing folder",
         {"--run-sheet", (m_folder / "missing" / "sheet.pdf").string()},
         3,
         "：文件或文件夹不存在"},
        {"a cut command",
         {"--time", "rate:1", "--sample-rate", "10", "--run-sheet",
          (m_folder / "sheet.pdf").string()},
         2,
         "选项 --run-sheet 与 --sample-rate 不能同时使用"},
        {"the summary",
         {"--summary", "--run-sheet", (m_folder / "sheet.pdf").string()},
         2,
         "选项 --run-sheet 与 --summary 不能同时使用"},
        {"a refused plan",
         {"--plan", heldByPoint.string(), "--run-sheet", (m_folder / "sheet.pdf").string()},
         1,
         "峰值停留只用于以秒计的时间"},
    };
    for (const auto &c : cases) {
        const ProcessResult run = runCli(c.arguments);
        EXPECT_EQ(run.exitStatus, c.exitStatus) << c.name << ": " << run.err;
        EXPECT_TRUE(contains(run.err, c.said)) << c.name << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.name;
    }
    // The plan is the test's own file, so it goes before the folder is checked for additions.
    fs::remove(heldByPoint);
    expectExistingUnchanged();
}

} // namespace
