#pragma once

#include "protocol/loading_plan.h"
#include "protocol/plan_file.h"
#include "tests/support/file_bytes.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// What tessarin-cli did with a plan: its exit status (-1 when it did not finish) and its standard
// output.
struct CommandLineRun {
    int exitCode = -1;
    QByteArray out;
};

// Saves the plan as `planFile` and runs the command line `program` on it with the arguments:
// what a dialog's export is compared with.
inline CommandLineRun runOnPlan(const QString &program, const QString &planFile,
                                const protocol::LoadingPlan &plan, const QStringList &arguments)
{
    if (!writeFile(planFile, QByteArray::fromStdString(protocol::planFileText(plan)))) {
        return {};
    }
    QProcess cli;
    cli.start(program, QStringList{"--plan", planFile} + arguments);
    if (!cli.waitForFinished() || cli.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {cli.exitCode(), cli.readAllStandardOutput()};
}
