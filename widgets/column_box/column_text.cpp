/*
 * Turns text into lines addressed by position, and converts between positions and offsets into the
 * CR LF string. Everything rests on one relation: line i starts at position lineStart(i) and at
 * offset lineStart(i) + i, because each earlier break takes one extra character.
 */
#include "widgets/column_box/column_text.h"

#include "widgets/column_box/column_search.h"

#include <algorithm>

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

} // namespace

ColumnText::ColumnText(const QString &text)
{
    // The program's columns already use CR LF; only other breaks make a copy necessary.
    bool onlyCrLf = true;
    // The first line exists even for empty text, so there is at least one line and lineAt finds
    // one for any position from 0 up.
    m_lineStarts.push_back(0);
    qsizetype position = 0;
    // The position advances once a break even where i skips the LF. "a\r\nb\n" gives the starts 0,
    // 2 and 4, the last for an empty line.
    for (qsizetype i = 0; i < text.size(); ++i, ++position) {
        const QChar c = text[i];
        if (!isLineBreak(c)) {
            continue;
        }
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;
        } else {
            onlyCrLf = false;
        }
        m_lineStarts.push_back(position + 1);
    }
    if (onlyCrLf) {
        m_text = text;
        return;
    }
    // Each break grows by at most one character, so this is room enough.
    m_text.reserve(text.size() + lineCount());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!isLineBreak(c)) {
            m_text += c;
            continue;
        }
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;
        }
        m_text += QLatin1String("\r\n");
    }
}

qsizetype ColumnText::lineLength(qsizetype line) const
{
    if (line + 1 < lineCount()) {
        return lineStart(line + 1) - 1 - lineStart(line);
    }
    // No break follows the last line, so its length is what remains after its starting offset.
    return m_text.size() - (lineStart(line) + line);
}

QStringView ColumnText::line(qsizetype line) const
{
    // The view points into m_text and must not outlive this object or a change to it.
    return QStringView(m_text).mid(lineStart(line) + line, lineLength(line));
}

qsizetype ColumnText::lineAt(qsizetype position) const
{
    const auto after = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), position);
    return qsizetype(after - m_lineStarts.begin()) - 1;
}

QString ColumnText::textBetween(qsizetype from, qsizetype to) const
{
    const qsizetype start = offsetOf(std::min(from, to));
    return m_text.mid(start, offsetOf(std::max(from, to)) - start);
}

qsizetype ColumnText::positionAt(qsizetype offset) const
{
    const qsizetype from = std::max<qsizetype>(offset, 0);
    // Line i starts at offset lineStart(i) + i, so the lines that start at or before an offset
    // come first.
    const qsizetype starting =
        countMeeting(lineCount(), [this, from](qsizetype i) { return lineStart(i) + i <= from; });
    const qsizetype lineIndex = starting - 1;
    return std::min(from - lineIndex, lineStart(lineIndex) + lineLength(lineIndex));
}
