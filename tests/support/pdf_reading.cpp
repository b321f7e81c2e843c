#include "tests/support/pdf_reading.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace {

QByteArray output(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput();
}

} // namespace

QString pdfText(const QString &path, int page)
{
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0) {
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    }
    arguments << path << QStringLiteral("-");
    return QString::fromUtf8(output(QStringLiteral("pdftotext"), arguments));
}

QString pdfInfo(const QString &path)
{
    return QString::fromUtf8(output(QStringLiteral("pdfinfo"), {path}));
}

QString pdfFonts(const QString &path)
{
    return QString::fromUtf8(output(QStringLiteral("pdffonts"), {path}));
}

int pdfPageCount(const QString &path)
{
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(pdfInfo(path));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QImage pdfPage(const QString &path, int page, int dpi)
{
    QTemporaryDir folder;
    const QString prefix = folder.filePath(QStringLiteral("page"));
    output(QStringLiteral("pdftoppm"),
           {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
            QString::number(dpi), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
            QString::number(page), path, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}
