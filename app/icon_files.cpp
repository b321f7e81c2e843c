// Writes the window's icon as the files a desktop installation needs, from the same drawing:
//   icon_files FOLDER SIZE...  gives FOLDER/<SIZE>x<SIZE>/tessarin.png for each size and
//                              FOLDER/scalable/tessarin.svg.
#include "app/window/window_icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

bool writePng(const QString &folder, int size)
{
    // The premultiplied ARGB format carries the transparency, and a new QImage holds uninitialised
    // memory: without the fill, whatever the drawing leaves uncovered would be saved as garbage.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter has its own block so that it is destroyed, and has finished painting, before
        // the image is saved.
        QPainter painter(&image);
        paintWindowIcon(painter, size);
    }
    const QString sized = QStringLiteral("%1/%2x%2").arg(folder).arg(size);
    return QDir().mkpath(sized) && image.save(sized + QStringLiteral("/tessarin.png"), "PNG");
}

bool writeSvg(const QString &folder)
{
    const QString scalable = folder + QStringLiteral("/scalable");
    if (!QDir().mkpath(scalable)) {
        return false;
    }
    QSaveFile file(scalable + QStringLiteral("/tessarin.svg"));
    // A failed open or write stops before commit(), so an earlier tessarin.svg stays as it was.
    return file.open(QIODevice::WriteOnly) && file.write(windowIconSvg()) != -1 && file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    const QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: icon_files FOLDER SIZE...\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const char *text = argv[i];
        const char *end = text + std::strlen(text);
        int size = 0;
        const auto read = std::from_chars(text, end, size);
        // The number must take up the whole argument: "48" is read to its end, while "48px" stops
        // at the p and is refused, like "0", "-16" or a number too large for int. The first
        // failure ends the run and leaves the sizes before it written.
        if (read.ec != std::errc() || read.ptr != end || size <= 0 || !writePng(folder, size)) {
            std::fprintf(stderr, "icon_files: cannot write the %s px icon\n", text);
            return 1;
        }
    }
    if (!writeSvg(folder)) {
        std::fputs("icon_files: cannot write the SVG icon\n", stderr);
        return 1;
    }
    return 0;
}
