/*
 * Checks which language tessarin-cli speaks under a given environment, and how its English
 * messages are worded. One group provokes a usage error under various locale variables and looks
 * at how the message begins; another compares the options named by the two help texts. The last
 * runs with an English LANG in the fixture's folder and compares complete messages, while the
 * earlier export has to stay as it was.
 */
#include "cli_fixture.h"
#include "protocol/language.h"
#include "tests/support/chinese_text.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

namespace {

using protocol::Language;

// How each language begins a usage error.
constexpr const char *kChineseUsage = "tessarin-cli: 请输入正确的相关数据：";
constexpr const char *kEnglishUsage = "tessarin-cli: check the values given: ";

struct LanguageCase {
    const char *name;
    Environment environment;
    Language language;
};

class CliLanguage : public testing::TestWithParam<LanguageCase>
{
};

TEST_P(CliLanguage, FollowsTheEnvironmentAsTheCLibraryWould)
{
    const LanguageCase &c = GetParam();
    ProcessLaunch launch;
    launch.environment = c.environment;
    // The option is spelt --cycles, so --cycle ends the run with status 2 and a message whose
    // opening shows the language chosen.
    const ProcessResult run = runCli({"--cycle", "3"}, launch);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_TRUE(
        run.err.starts_with(c.language == Language::English ? kEnglishUsage : kChineseUsage))
        << run.err;
}

// LC_ALL outranks LC_MESSAGES, which outranks LANG, and an empty value counts as unset. C, POSIX
// and no variable at all give Chinese; the Posix case stops at LC_ALL even though LANG names
// English.
INSTANTIATE_TEST_SUITE_P(
    Environments, CliLanguage,
    testing::Values(
        LanguageCase{"Lang", {{"LANG", "en_US.UTF-8"}}, Language::English},
        LanguageCase{
            "AllOverLang", {{"LC_ALL", "en_GB"}, {"LANG", "zh_CN.UTF-8"}}, Language::English},
        LanguageCase{
            "MessagesOverLang", {{"LC_MESSAGES", "en"}, {"LANG", "zh_CN"}}, Language::English},
        LanguageCase{"AllOverMessages",
                     {{"LC_ALL", "zh_CN.UTF-8"}, {"LC_MESSAGES", "en_US"}},
                     Language::Chinese},
        LanguageCase{
            "EmptyAllPassedOver", {{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, Language::English},
        LanguageCase{"ChineseLang", {{"LANG", "zh_CN.UTF-8"}}, Language::Chinese},
        LanguageCase{"C", {{"LANG", "C"}}, Language::Chinese},
        LanguageCase{"Posix", {{"LC_ALL", "POSIX"}, {"LANG", "en_US.UTF-8"}}, Language::Chinese},
        LanguageCase{"Unset", {}, Language::Chinese}),
    [](const testing::TestParamInfo<LanguageCase> &each) { return std::string(each.param.name); });

// Collects whole matches in a set, so order and repetition do not count: a text with --time twice
// and --time-decimals once gives two names, as inner hyphens belong to the name.
std::set<std::string> optionsNamedIn(const std::string &help)
{
    static const std::regex option("--[a-z][a-z-]*");
    return {std::sregex_token_iterator(help.begin(), help.end(), option),
            std::sregex_token_iterator()};
}

TEST(CliLanguageHelp, EnglishNamesTheOptionsTheChineseDoes)
{
    ProcessLaunch english;
    english.environment = {{"LANG", "en_US.UTF-8"}};
    const ProcessResult inEnglish = runCli({"--help"}, english);
    const ProcessResult inChinese = runCli({"--help"});
    ASSERT_EQ(inEnglish.exitStatus, 0);
    ASSERT_EQ(inChinese.exitStatus, 0);
    EXPECT_NE(inEnglish.out.find("Usage: tessarin-cli"), std::string::npos) << inEnglish.out;
    EXPECT_NE(inChinese.out.find("用法: tessarin-cli"), std::string::npos) << inChinese.out;
    EXPECT_EQ(optionsNamedIn(inEnglish.out), optionsNamedIn(inChinese.out));
    // The English help may quote the file format's own Chinese words, so these are taken out
    // before looking for untranslated text.
    EXPECT_FALSE(holdsChinese(withoutFileFormatWords(inEnglish.out))) << inEnglish.out;
}

class CliInEnglish : public CliTest
{
protected:
    ProcessResult runInEnglish(const Arguments &arguments) const
    {
        ProcessLaunch launch;
        launch.environment = {{"LANG", "en_US.UTF-8"}};
        return runCli(arguments, launch);
    }
};

TEST_F(CliInEnglish, ExplainsARefusal)
{
    // The step is a well-formed number, so this is a refused value with status 1, not a usage
    // error with status 2.
    const ProcessResult run = runInEnglish({"--step", "0.000001", "--output", m_existing.string()});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "tessarin-cli: check the values: these values would give more than the "
                       "limit of 100000000 rows.\nUse a larger step, or fewer cycles or a smaller "
                       "final amplitude, and try again.\n");
    expectExistingUnchanged();
}

TEST_F(CliInEnglish, NamesTheOptionOfAUsageError)
{
    const ProcessResult run = runInEnglish({"--step", "abc", "--output", m_existing.string()});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, "tessarin-cli: check the values given: the option --step: “abc” is not a "
                       "number above 0 (a decimal number, with an optional exponent, as 2.5 or "
                       "1e3).\nRun tessarin-cli --help for the usage.\n");
    expectExistingUnchanged();
}

TEST_F(CliInEnglish, WordsAPlanFileFaultAndTheSystemsReasonInEnglish)
{
    const std::filesystem::path plan = m_folder / "plan.csv";
    std::ofstream(plan, std::ios::binary) << "amplitude,cycles\n1,x\n";
    const ProcessResult fault = runInEnglish({"--plan", plan.string()});
    EXPECT_EQ(fault.exitStatus, 1);
    EXPECT_EQ(fault.err, "tessarin-cli: check the values: plan file (--plan " + plan.string() +
                             "): line 2: the cycles “x” is not a number\nCorrect the plan file "
                             "and try again.\n");

    // The folder "missing" is never created, so the output cannot be opened and the run ends with
    // status 3.
    const std::string target = (m_folder / "missing" / "out.csv").string();
    const ProcessResult unwritten = runInEnglish({"--output", target});
    EXPECT_EQ(unwritten.exitStatus, 3);
    EXPECT_EQ(unwritten.err,
              "tessarin-cli: cannot write the file " + target + ": no such file or folder\n");
    // The one extra entry allowed is plan.csv.
    expectExistingUnchanged(1);
}

} // namespace
