#pragma once

#include "protocol/loading_plan.h"
#include "protocol/plan_file.h"
#include "tests/support/file_bytes.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What tessarin-cli did: its exit status (-1 when it did not finish) and its standard output.
struct CommandLineRun {
    int exitCode = -1;
    QByteArray out;
};

// The messages the command line writes in: those of the test's own environment, or the window's
// Chinese, its faces named as the window's locale names them.
enum class CommandLineMessages { AsTheTestRuns, Chinese };

// Runs the command line `program` with the arguments.
inline CommandLineRun
runCommandLine(const QString &program, const QStringList &arguments,
               CommandLineMessages messages = CommandLineMessages::AsTheTestRuns)
{
    QProcess cli;
    if (messages == CommandLineMessages::Chinese) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("LC_ALL"));
        environment.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("zh_CN.UTF-8"));
        cli.setProcessEnvironment(environment);
    }
    cli.start(program, arguments);
    if (!cli.waitForFinished() || cli.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {cli.exitCode(), cli.readAllStandardOutput()};
}

// Saves the plan as `planFile` and runs the command line `program` on it with the arguments:
// what a dialog's export is compared with.
inline CommandLineRun runOnPlan(const QString &program, const QString &planFile,
                                const protocol::LoadingPlan &plan, const QStringList &arguments)
{
    if (!writeFile(planFile, QByteArray::fromStdString(protocol::planFileText(plan)))) {
        return {};
    }
    return runCommandLine(program, QStringList{"--plan", planFile} + arguments);
}
