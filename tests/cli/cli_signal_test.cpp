/*
 * Tests commands sampled at a fixed interval or rate, by running the program and comparing its
 * standard output with values worked out by hand. One sampled sine command serves both the summary
 * and the table test, so changing it alters the figures expected in both.
 */
#include "cli_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Segments of 1 s sampled every 0.3 s take 4 samples, those of 2 s take 7: 44 samples of 0.3 s.
const Arguments kSampledSine{"--cycles", "1",      "--step",  "1",    "--final",           "2",
                             "--time",   "rate:1", "--shape", "sine", "--sample-interval", "0.3"};

TEST(CliSignals, TheSummaryNamesEachFigureInTheMessageLanguage)
{
    // Each stage has four segments: 4 x 4 + 4 x 7 = 44 samples, and the starting row makes 45. At
    // 1 mm/s the plan takes 4 x 1 + 4 x 2 = 12 s; sampled it takes 44 x 0.3 = 13.2 s, hence the
    // 1.2 s added.
    Arguments arguments = kSampledSine;
    arguments.insert(arguments.end(), {"--unit", "mm", "--summary"});
    const ProcessResult chinese = runCli(arguments);
    ASSERT_EQ(chinese.exitStatus, 0) << chinese.err;
    // 2/2.1 x π/2 a second; 1 x (π/2.4)² a second squared.
    EXPECT_EQ(chinese.out, "阶段数: 2\n行数: 45\n时长 (s): 13.2\n采样后加长 (s): 1.2\n"
                           "峰值幅值: 2.00\n峰值速度 (mm/s): 1.496\n"
                           "峰值加速度 (mm/s²): 1.71347\n");
    ProcessLaunch english;
    english.environment = {{"LANG", "en_US.UTF-8"}};
    const ProcessResult run = runCli(arguments, english);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "stages: 2\nrows: 45\nduration (s): 13.2\nlengthened by sampling (s): "
                       "1.2\npeak amplitude: 2.00\npeak speed (mm/s): 1.496\n"
                       "peak acceleration (mm/s²): 1.71347\n");
}

TEST(CliSignals, ValuesAreTheCommandAloneAtTheSampleRate)
{
    const ProcessResult run = runCli({"--cycles", "1", "--step", "1", "--final", "1", "--time",
                                      "rate:1", "--sample-rate", "2", "--format", "values"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // Two samples a second at a rate of 1 move 0.5 a sample, so one cycle of amplitude 1 takes 4 s
    // and gives nine values.
    EXPECT_EQ(run.out,
              "0.00\r\n0.50\r\n1.00\r\n0.50\r\n0.00\r\n-0.50\r\n-1.00\r\n-0.50\r\n0.00\r\n");
}

TEST(CliSignals, ASampledTableEndsAtThePlansEndOnASample)
{
    Arguments arguments = kSampledSine;
    arguments.insert(arguments.end(), {"--format", "tsv"});
    const ProcessResult run = runCli(arguments);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // sin(π/2 x 1/4) and sin(π/2 x 3/4) of the first quarter, then its peak.
    EXPECT_TRUE(run.out.starts_with("0.0\t0.00\r\n0.3\t0.38\r\n0.6\t0.71\r\n0.9\t0.92\r\n"
                                    "1.2\t1.00\r\n"))
        << run.out;
    // The last segment returns from -2 in seven samples; one sample before its end it stands at -2
    // x sin(π/2 x 1/7) = -0.45.
    EXPECT_TRUE(run.out.ends_with("12.9\t-0.45\r\n13.2\t0.00\r\n")) << run.out;
}

} // namespace
