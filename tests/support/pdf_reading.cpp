/*
 * Runs the poppler command line tools on a PDF and turns their output into text, counts, images
 * and word boxes. The readers share one helper that starts a tool and returns its standard output,
 * so a tool's failure reaches them as empty bytes.
 */
#include "tests/support/pdf_reading.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray output(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // A tool that cannot start, takes over a minute, crashes or returns a non-zero status gives no
    // bytes, even if it had written some.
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
        // The first and last page are the same, which limits the text to that page. Page 0 leaves
        // both options out and reads the whole file.
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    }
    arguments << path << QStringLiteral("-");
    return QString::fromUtf8(output(QStringLiteral(TESSARIN_PDFTOTEXT), arguments));
}

QString pdfInfo(const QString &path)
{
    return QString::fromUtf8(output(QStringLiteral(TESSARIN_PDFINFO), {path}));
}

QString pdfFonts(const QString &path)
{
    return QString::fromUtf8(output(QStringLiteral(TESSARIN_PDFFONTS), {path}));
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
    // The tool writes a file, so its output is not used. With -singlefile the name is the prefix
    // plus .png, without a page number. The image is loaded before the temporary folder goes.
    output(QStringLiteral(TESSARIN_PDFTOPPM),
           {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
            QString::number(dpi), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
            QString::number(page), path, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

std::vector<PdfWord> pdfWords(const QString &path)
{
    const QString html = QString::fromUtf8(
        output(QStringLiteral(TESSARIN_PDFTOTEXT), {QStringLiteral("-bbox"), path, "-"}));
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    for (const auto &match : word.globalMatch(html)) {
        const QPointF from(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF to(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.push_back({match.captured(5), QRectF(from, to)});
    }
    return words;
}

void verifyFontsEmbedded(const QString &path)
{
    // Drops the two heading lines, the captions and the dashes. A failed tool leaves an empty
    // list, which fails the next check instead of passing with no fonts to look at.
    const QStringList fonts = pdfFonts(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    for (const QString &font : fonts) {
        QVERIFY2(font.contains(QLatin1String(" yes ")), qPrintable(font));
    }
}
