#pragma once

#include "widgets/column_box/column_lines.h"

#include <QAnyStringView>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// One column's text with CR LF line breaks, and where each of its lines starts: either a text kept
// here, or the lines of a source read where they are kept. Positions count as in a text document:
// each character and each line break is one position, so position p lies at offset
// p + (line of p) in the CR LF text.
class ColumnText
{
public:
    // Any line break (CR LF, LF, CR or a Unicode line or paragraph separator) becomes CR LF.
    explicit ColumnText(const QString &text = QString());
    // The source's lines, each ended by a line break, then the empty line after the last break.
    explicit ColumnText(std::shared_ptr<const ColumnLines> lines);

    // The whole text; a source's lines are joined only when asked for.
    QString crLfText() const;
    qsizetype crLfLength() const { return offsetOf(endPosition()); }
    qsizetype lineCount() const { return qsizetype(m_lineStarts.size()) - 1; }
    qsizetype lineStart(qsizetype line) const { return m_lineStarts[std::size_t(line)]; }
    qsizetype lineLength(qsizetype line) const { return lineStart(line + 1) - 1 - lineStart(line); }
    // A line without its break, in the source's Latin-1 or the kept text's UTF-16.
    QAnyStringView line(qsizetype line) const;
    qsizetype lineAt(qsizetype position) const;
    qsizetype endPosition() const { return m_lineStarts.back() - 1; }
    // Where a position lies in crLfText().
    qsizetype offsetOf(qsizetype position) const { return position + lineAt(position); }
    // The position at an offset into crLfText(); both characters of a line break give the end
    // of their line.
    qsizetype positionAt(qsizetype offset) const;
    // The length of a source's longest line, whose characters are all printable ASCII; none for
    // a kept text, whose characters may be of any width.
    std::optional<qsizetype> longestAsciiLine() const;
    // The text from one position to another (in either order), line breaks as CR LF.
    QString textBetween(qsizetype from, qsizetype to) const;

private:
    QString m_text;
    std::shared_ptr<const ColumnLines> m_lines;
    // Where each line starts and, last, where a line after the last would.
    std::vector<qsizetype> m_lineStarts;
    qsizetype m_longestLine = 0;
};
