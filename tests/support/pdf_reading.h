#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

// A PDF file read back by poppler's own tools, a reader other than the writer: its text as
// pdftotext lays it out, one page or all (page 0), its page count as pdfinfo gives it, and a page
// as pdftoppm draws it. Empty, 0 or a null image when the tool cannot read the file.
QString pdfText(const QString &path, int page = 0);
int pdfPageCount(const QString &path);
QImage pdfPage(const QString &path, int page, int dpi);
// What pdfinfo and pdffonts say of the file.
QString pdfInfo(const QString &path);
QString pdfFonts(const QString &path);

// A word pdftotext found, and where, in points from the page's top left.
struct PdfWord {
    QString text;
    QRectF box;
};
std::vector<PdfWord> pdfWords(const QString &path);

// Checks, as a test does, that the file has fonts and embeds every one: the "emb" column of each
// line pdffonts gives.
void verifyFontsEmbedded(const QString &path);
