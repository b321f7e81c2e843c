// Writes the program's icon for Windows, from the window icon's own drawing:
//   ico_file FILE  gives FILE, an icon file with a PNG image at each of the sizes Windows shows.
// Icon files have held PNG images since Windows Vista, so no bitmap format is needed here.
#include "app/window/window_icon.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QtEndian>
#include <cstdio>

namespace {

// The title bar, the taskbar, Explorer's views and the installer; 256 is written as 0.
constexpr int kSides[] = {16, 20, 24, 32, 40, 48, 64, 256};

QByteArray pngOfIcon(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        paintWindowIcon(painter, side);
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        return {};
    }
    return png;
}

template <typename Number> void append(QByteArray &bytes, Number value)
{
    const Number little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

// The icon directory (a header, then an entry per image), then the images themselves.
QByteArray iconFile(const QList<QByteArray> &pngs)
{
    constexpr int kHeaderBytes = 6;
    constexpr int kEntryBytes = 16;
    QByteArray file;
    append<quint16>(file, 0);
    append<quint16>(file, 1); // an icon, not a cursor
    append<quint16>(file, static_cast<quint16>(pngs.size()));
    auto offset = static_cast<quint32>(kHeaderBytes + kEntryBytes * pngs.size());
    for (qsizetype i = 0; i < pngs.size(); ++i) {
        const auto side = static_cast<quint8>(kSides[i] % 256);
        append<quint8>(file, side);
        append<quint8>(file, side);
        append<quint8>(file, 0);   // no palette
        append<quint8>(file, 0);   // reserved
        append<quint16>(file, 1);  // colour planes
        append<quint16>(file, 32); // bits per pixel
        append<quint32>(file, static_cast<quint32>(pngs[i].size()));
        append<quint32>(file, offset);
        offset += static_cast<quint32>(pngs[i].size());
    }
    for (const QByteArray &png : pngs) {
        file.append(png);
    }
    return file;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: ico_file FILE\n", stderr);
        return 2;
    }
    QList<QByteArray> pngs;
    for (const int side : kSides) {
        pngs.append(pngOfIcon(side));
        if (pngs.last().isEmpty()) {
            std::fprintf(stderr, "ico_file: cannot draw the %d px icon\n", side);
            return 1;
        }
    }
    const QByteArray bytes = iconFile(pngs);
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "ico_file: cannot write %s: %s\n", argv[1],
                     qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
