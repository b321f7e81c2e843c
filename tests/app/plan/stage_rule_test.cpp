/*
 * Sends a stage of 0 cycles down five routes into a plan and checks that the refusals share one
 * wording. Each data row names a route, a language and the whole message expected;
 * refusalOfNoCycles drives that route and returns what it says. The language reaches the protocol
 * calls as an argument and the cell and paste readers through the application's language in use,
 * so the test sets that before asking and cleanup puts it back.
 */
#include "app/plan/stage_cells.h"
#include "app/plan/stage_paste.h"
#include "app/settings/language_in_use.h"
#include "protocol/plan_file.h"
#include "protocol/plan_generators.h"
#include "protocol/plan_messages.h"
#include "protocol/plan_summary.h"

#include <QtTest>

namespace {

// Every way a stage reaches a plan.
enum class Path { TypedCell, Paste, PlanFile, PlanStage, Generator };

// What the path says of a stage of 0 cycles.
QString refusalOfNoCycles(Path path, protocol::Language language)
{
    // There is no default case: each route returns from its own case. In the first three, std::get
    // throws if the reader accepts the stage, so a lost refusal fails the test.
    switch (path) {
    case Path::TypedCell:
        return std::get<QString>(readCycles(u"0"));
    case Path::Paste:
        return std::get<QString>(readPastedStages(QStringLiteral("1\t0\r\n")));
    case Path::PlanFile: {
        const auto reading = protocol::readPlanText("幅值,循环次数\r\n1,0\r\n", language);
        return QString::fromStdString(std::get<protocol::PlanFileError>(reading).message);
    }
    case Path::PlanStage: {
        // Building the plan refuses nothing here; the bad stage comes out in the summary, which
        // the message is made from.
        const protocol::LoadingPlan plan({{1, 0}}, protocol::ZeroOption::WithZero);
        const auto summary = protocol::summarizePlan(plan, protocol::TimeMode::pointIndex());
        return QString::fromStdString(
            protocol::planRefusalMessage(summary, protocol::kMaxPlanRows, language));
    }
    case Path::Generator: {
        protocol::LoadingPlan plan;
        // An accepted ladder gives an empty string, which matches no expected message, instead of
        // reading an empty optional.
        const auto refusal = protocol::appendLinearLadder(plan, "1", "2", 0);
        return refusal
                   ? QString::fromStdString(protocol::generatorRefusalMessage(*refusal, language))
                   : QString();
    }
    }
    return {};
}

} // namespace

// Qt needs the metatype to carry the value through QFETCH, and the macro must stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Path)
Q_DECLARE_METATYPE(protocol::Language)

// One rule for a stage's values, in one wording for each language, whichever way the stage comes.
class StageRuleTest : public QObject
{
    Q_OBJECT

private slots:
    // The language in use outlives a data row, so an English row would otherwise leak into
    // whatever runs next.
    void cleanup() { setLanguageInUse(protocol::Language::Chinese); }

    void everyPathWordsTheRuleAlike_data();
    void everyPathWordsTheRuleAlike();
};

void StageRuleTest::everyPathWordsTheRuleAlike_data()
{
    QTest::addColumn<Path>("path");
    QTest::addColumn<protocol::Language>("language");
    QTest::addColumn<QString>("message");

    const QString chinese = QStringLiteral("循环次数须为 1 到 100000000 之间的整数");
    const QString english = QStringLiteral("the cycles must be a whole number from 1 to 100000000");
    const auto zh = protocol::Language::Chinese;
    const auto en = protocol::Language::English;
    QTest::newRow("typed cell") << Path::TypedCell << zh << chinese;
    // Routes that read several stages put the place before the shared wording; the typed cell and
    // the generator have no place to give.
    QTest::newRow("paste") << Path::Paste << zh << QStringLiteral("第1行：") + chinese;
    QTest::newRow("plan file") << Path::PlanFile << zh << QStringLiteral("第2行：") + chinese;
    QTest::newRow("plan's stage") << Path::PlanStage << zh << QStringLiteral("第1级：") + chinese;
    QTest::newRow("generator") << Path::Generator << zh << chinese;
    QTest::newRow("typed cell, English") << Path::TypedCell << en << english;
    QTest::newRow("paste, English") << Path::Paste << en << QStringLiteral("line 1: ") + english;
    QTest::newRow("plan file, English")
        << Path::PlanFile << en << QStringLiteral("line 2: ") + english;
    QTest::newRow("plan's stage, English")
        << Path::PlanStage << en << QStringLiteral("stage 1: ") + english;
    QTest::newRow("generator, English") << Path::Generator << en << english;
}

void StageRuleTest::everyPathWordsTheRuleAlike()
{
    QFETCH(Path, path);
    QFETCH(protocol::Language, language);
    QFETCH(QString, message);

    setLanguageInUse(language);
    QCOMPARE(refusalOfNoCycles(path, language), message);
}

QTEST_GUILESS_MAIN(StageRuleTest)
#include "stage_rule_test.moc"
