#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// One column's text, kept once with CR LF line breaks, and where each of its lines starts.
// Positions count as in a text document: each character and each line break is one position,
// so position p lies at offset p + (line of p) in the CR LF text.
class ColumnText
{
public:
    // Any line break (CR LF, LF, CR or a Unicode line or paragraph separator) becomes CR LF.
    explicit ColumnText(const QString &text = QString());

    const QString &crLfText() const { return m_text; }
    qsizetype lineCount() const { return qsizetype(m_lineStarts.size()); }
    qsizetype lineStart(qsizetype line) const { return m_lineStarts[std::size_t(line)]; }
    qsizetype lineLength(qsizetype line) const;
    QStringView line(qsizetype line) const;
    qsizetype lineAt(qsizetype position) const;
    qsizetype endPosition() const
    {
        return lineStart(lineCount() - 1) + lineLength(lineCount() - 1);
    }
    // Where a position lies in crLfText().
    qsizetype offsetOf(qsizetype position) const { return position + lineAt(position); }
    // The position at an offset into crLfText(); both characters of a line break give the end
    // of their line.
    qsizetype positionAt(qsizetype offset) const;
    // The text from one position to another (in either order), line breaks as CR LF.
    QString textBetween(qsizetype from, qsizetype to) const;

private:
    QString m_text;
    std::vector<qsizetype> m_lineStarts;
};
