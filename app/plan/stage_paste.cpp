#include "app/plan/stage_paste.h"

#include "app/plan/stage_cells.h"

#include <QStringList>

namespace {

QString problemOnLine(qsizetype line, const QString &problem)
{
    return QStringLiteral("第%1行：%2").arg(line + 1).arg(problem);
}

} // namespace

std::variant<std::vector<protocol::Stage>, QString> readPastedStages(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
    }
    while (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    if (lines.isEmpty()) {
        return QStringLiteral("剪贴板中没有可粘贴的加载级");
    }

    std::vector<protocol::Stage> stages;
    stages.reserve(static_cast<std::size_t>(lines.size()));
    for (qsizetype line = 0; line < lines.size(); ++line) {
        QStringList cells = lines[line].split(QLatin1Char('\t'));
        while (cells.size() > 2 && cells.last().isEmpty()) {
            cells.removeLast();
        }
        if (cells.size() != 2) {
            return problemOnLine(line, QStringLiteral("应有两个单元格：幅值和循环次数"));
        }
        const auto amplitude = readAmplitude(cells[0]);
        if (const auto *problem = std::get_if<QString>(&amplitude)) {
            return problemOnLine(line, *problem);
        }
        const auto cycles = readCycles(cells[1]);
        if (const auto *problem = std::get_if<QString>(&cycles)) {
            return problemOnLine(line, *problem);
        }
        stages.push_back({std::get<double>(amplitude), std::get<std::int64_t>(cycles)});
    }
    return stages;
}
