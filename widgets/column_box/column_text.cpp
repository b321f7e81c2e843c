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
    m_lineStarts.push_back(0);
    qsizetype position = 0;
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
    m_lineStarts.push_back(position + 1);
    if (onlyCrLf) {
        m_text = text;
        return;
    }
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

// Only the lengths are read here; the characters wait until a line is shown.
ColumnText::ColumnText(std::shared_ptr<const ColumnLines> lines)
    : m_lines(std::move(lines))
{
    const qsizetype count = m_lines->count();
    m_lineStarts.reserve(std::size_t(count) + 2);
    m_lineStarts.push_back(0);
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype length = m_lines->line(i).size();
        m_longestLine = std::max(m_longestLine, length);
        m_lineStarts.push_back(m_lineStarts.back() + length + 1);
    }
    m_lineStarts.push_back(m_lineStarts.back() + 1);
}

QString ColumnText::crLfText() const
{
    return m_lines == nullptr ? m_text : textBetween(0, endPosition());
}

QAnyStringView ColumnText::line(qsizetype line) const
{
    if (m_lines == nullptr) {
        return QStringView(m_text).mid(lineStart(line) + line, lineLength(line));
    }
    return line < m_lines->count() ? m_lines->line(line) : QLatin1StringView();
}

std::optional<qsizetype> ColumnText::longestAsciiLine() const
{
    return m_lines == nullptr ? std::nullopt : std::optional<qsizetype>(m_longestLine);
}

qsizetype ColumnText::lineAt(qsizetype position) const
{
    const auto after = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end() - 1, position);
    return qsizetype(after - m_lineStarts.begin()) - 1;
}

QString ColumnText::textBetween(qsizetype from, qsizetype to) const
{
    const qsizetype start = std::min(from, to);
    const qsizetype end = std::max(from, to);
    if (m_lines == nullptr) {
        return m_text.mid(offsetOf(start), offsetOf(end) - offsetOf(start));
    }
    QString text;
    text.reserve(offsetOf(end) - offsetOf(start));
    const qsizetype lastLine = lineAt(end);
    for (qsizetype i = lineAt(start); i <= lastLine; ++i) {
        const qsizetype first = std::max<qsizetype>(start - lineStart(i), 0);
        const qsizetype past = std::min(end - lineStart(i), lineLength(i));
        if (i < m_lines->count()) {
            text += m_lines->line(i).sliced(first, past - first);
        }
        if (i < lastLine) {
            text += QLatin1String("\r\n");
        }
    }
    return text;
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
