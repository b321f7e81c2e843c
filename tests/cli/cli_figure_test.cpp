/*
 * Runs the command-line program with figure and run sheet options and checks its exit status, its
 * messages and the files it leaves. Refused requests are table-driven through CliFigureTest, while
 * the tests on CliTest cover a folder without write permission, the file formats, figures combined
 * with a table and a program cut off from its report module. A test that creates files either
 * removes them or passes their number to expectExistingUnchanged.
 */
#include "cli_fixture.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One refused command line. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores; message is a piece of the expected error output, not the
// whole.
struct BadFigure {
    const char *name;
    Arguments arguments; // "FIGURE" stands for a file in the test's folder
    int exitStatus;
    const char *message;
};

Arguments withFigureIn(const fs::path &folder, Arguments arguments)
{
    // Works on the copy taken by value. The match is case-sensitive and looks at the start, so the
    // option --figure itself is left alone.
    for (std::string &argument : arguments) {
        if (argument.starts_with("FIGURE")) {
            argument = (folder / argument.substr(6)).string();
        }
    }
    return arguments;
}

class CliFigureTest : public CliTest, public testing::WithParamInterface<BadFigure>
{
};

} // namespace

// Each refused figure is reported, with nothing written: neither the figure nor a table.
TEST_P(CliFigureTest, IsRefusedAndWritesNothing)
{
    const BadFigure &bad = GetParam();
    const Arguments arguments = withFigureIn(m_folder, bad.arguments);
    const ProcessResult run = runCli(arguments);
    EXPECT_EQ(run.exitStatus, bad.exitStatus) << joined(arguments) << run.err;
    EXPECT_NE(run.err.find(bad.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
    expectExistingUnchanged();
}

// Status 2 goes with options that cannot be accepted, 1 with a refused plan and 3 with a file that
// cannot be written. Several numeric cases lie just past a limit, such as 39.9 mm against 40 or
// 2401 dpi against 2400. The megapixel figure is 1000 mm / 25.4 x 1000 dpi = 39370 pixels a side,
// squared to 1550.0 million.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliFigureTest,
    testing::Values(
        BadFigure{
            "UnknownExtension", {"--figure", "FIGURE/f.jpg"}, 2, "须以 .png、.svg 或 .pdf 结尾"},
        BadFigure{"NoExtension", {"--figure", "FIGURE/png"}, 2, "须以 .png、.svg 或 .pdf 结尾"},
        BadFigure{"TooNarrow",
                  {"--figure", "FIGURE/f.pdf", "--figure-size", "39.9x80"},
                  2,
                  "图宽须为 40 到 1000 mm，图高须为 30 到 1000 mm"},
        BadFigure{"TooHigh",
                  {"--figure", "FIGURE/f.svg", "--figure-size", "160x1000.5"},
                  2,
                  "图宽须为 40 到 1000 mm"},
        BadFigure{"SizeNotRead",
                  {"--figure", "FIGURE/f.png", "--figure-size", "160 mm"},
                  2,
                  "须写成“宽x高”"},
        BadFigure{"DpiTooLow", {"--figure", "FIGURE/f.png", "--dpi", "71"}, 2, "72 到 2400 dpi"},
        BadFigure{"DpiTooHigh", {"--figure", "FIGURE/f.pdf", "--dpi", "2401"}, 2, "72 到 2400 dpi"},
        BadFigure{"DpiNotWhole", {"--figure", "FIGURE/f.png", "--dpi", "300.5"}, 2, "不是整数"},
        // 8504 x 8504 pixels: 72.3 megapixels is allowed, 1000 x 1000 mm at 1000 dpi is not.
        BadFigure{"PngOverOneHundredMegapixels",
                  {"--figure", "FIGURE/f.png", "--figure-size", "1000x1000", "--dpi", "1000"},
                  2,
                  "PNG 图将有 1550.0 百万像素，超过 100 百万像素的上限"},
        BadFigure{
            "FigureOptionWithoutFigure", {"--figure-x", "time"}, 2, "选项 --figure-x 只用于报告图"},
        BadFigure{"UnknownAxis",
                  {"--figure", "FIGURE/f.png", "--figure-x", "cycles"},
                  2,
                  "“cycles”不是可选的值"},
        BadFigure{
            "RefusedPlan",
            {"--figure", "FIGURE/f.png", "--step", "0.1", "--final", "0.3", "--decimals", "0"},
            1,
            "请改正后再生成"},
        BadFigure{
            "MissingFolder", {"--figure", "FIGURE/missing/f.png"}, 3, "：文件或文件夹不存在"}),
    [](const testing::TestParamInfo<BadFigure> &param) { return std::string(param.param.name); });

TEST_F(CliTest, AFigureInAReadOnlyFolderIsReportedAndItsFileKept)
{
    fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
    // Permission bits do not bind root, so the test asks whether the folder can still be written
    // to and skips if so, restoring the permissions first.
    if (::access(m_folder.c_str(), W_OK) == 0) {
        fs::permissions(m_folder, fs::perms::owner_all);
        GTEST_SKIP() << "permissions do not stop this user (root) from writing";
    }
    const ProcessResult run = runCli({"--figure", m_existing.string() + ".pdf"});
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_NE(run.err.find("：没有访问权限"), std::string::npos) << run.err;
    // Restored before the folder is used again; the checks above are EXPECTs, which do not return
    // early, so this line is reached even when they fail.
    fs::permissions(m_folder, fs::perms::owner_all);
    expectExistingUnchanged();
}

// Without --output the figure is all that is written; with it, the table is the one a run
// without the figure writes.
TEST_F(CliTest, AFigureWithAndWithoutATable)
{
    const Arguments plan = {"--preset", "aisc341", "--reference", "3000",
                            "--time",   "rate:2",  "--unit",      "mm"};
    const struct {
        const char *name;
        const char *start;
    } files[] = {{"figure.png", "\x89PNG"}, {"figure.svg", "<?xml"}, {"figure.pdf", "%PDF"}};
    for (const auto &file : files) {
        Arguments arguments = plan;
        arguments.insert(arguments.end(),
                         {"--figure", (m_folder / file.name).string(), "--figure-x", "time"});
        const ProcessResult run = runCli(arguments);
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_TRUE(run.out.empty()) << file.name;
        // The opening bytes show that the extension chose the format.
        EXPECT_TRUE(contentsOf(m_folder / file.name).starts_with(file.start)) << file.name;
        // Removed in each round, since the closing check allows for no file beyond the existing
        // one.
        fs::remove(m_folder / file.name);
    }

    Arguments both = plan;
    both.insert(both.end(), {"--figure", (m_folder / "figure.pdf").string(), "--output",
                             (m_folder / "table.csv").string()});
    EXPECT_EQ(runCli(both).exitStatus, 0);
    EXPECT_TRUE(contentsOf(m_folder / "figure.pdf").starts_with("%PDF"));
    Arguments tableOnly = plan;
    tableOnly.insert(tableOnly.end(), {"--output", (m_folder / "alone.csv").string()});
    EXPECT_EQ(runCli(tableOnly).exitStatus, 0);
    // Compared byte for byte, so drawing the figure may not change the table's content.
    EXPECT_EQ(contentsOf(m_folder / "table.csv"), contentsOf(m_folder / "alone.csv"));
    for (const char *name : {"figure.pdf", "table.csv", "alone.csv"}) {
        fs::remove(m_folder / name);
    }
    expectExistingUnchanged();
}

// A figure and a run sheet together, then the table: each file is the one asked for.
TEST_F(CliTest, AFigureAndARunSheetAreWrittenBeforeTheTable)
{
    const Arguments arguments{"--figure",    (m_folder / "figure.svg").string(),
                              "--run-sheet", (m_folder / "sheet.pdf").string(),
                              "--output",    (m_folder / "table.csv").string()};
    const ProcessResult run = runCli(arguments);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(contentsOf(m_folder / "figure.svg").find("<svg"), std::string::npos);
    EXPECT_TRUE(contentsOf(m_folder / "sheet.pdf").starts_with("%PDF"));
    const std::string table = contentsOf(m_folder / "table.csv");
    // The count also requires a line feed after the last row.
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 82); // the header and 81 rows
    // The three files written above are the figure, the sheet and the table.
    expectExistingUnchanged(3);
}

// Copied away from its report module, tessarin-cli names the module it could not load and
// writes neither the figure nor the run sheet, nor the table after them.
TEST_F(CliTest, WithoutItsReportModuleNothingIsDrawn)
{
    const fs::path program = m_folder / "tessarin-cli";
    // Copies the program alone, so that the report module is not found beside it.
    fs::copy_file(TESSARIN_CLI, program);
    for (const char *option : {"--figure", "--run-sheet"}) {
        ProcessLaunch launch;
        launch.arguments = {program.string(), option, (m_folder / "drawn.pdf").string(), "--output",
                            (m_folder / "table.csv").string()};
        const ProcessResult run = runProcess(launch);
        EXPECT_EQ(run.exitStatus, 3) << option << run.err;
        EXPECT_NE(run.err.find("无法载入报告模块"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("tessarin-report"), std::string::npos) << run.err;
    }
    // The one extra file is the copied program; a drawn.pdf or table.csv from either round would
    // raise the number.
    expectExistingUnchanged(1);
}
