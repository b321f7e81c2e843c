#include "widgets/accessible_name/accessible_name.h"

#include <QLabel>

// Read character by character rather than by regular expressions, whose compiling a window
// would pay at its start-up for every caption it names.
namespace {

// The blanks a caption's marks may stand among: ASCII white space.
bool isBlank(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// The length of the character at `at`, one or two UTF-16 code units.
qsizetype characterLength(const QString &text, qsizetype at)
{
    return text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()
               ? 2
               : 1;
}

// The length of a mnemonic written after the caption, blanks before it and "(&Z)", that starts
// at `at`; 0 if none does. "(&&)" is no mnemonic but an ampersand in brackets.
qsizetype appendedMnemonicAt(const QString &caption, qsizetype at)
{
    qsizetype end = at;
    while (end < caption.size() && isBlank(caption.at(end))) {
        ++end;
    }
    if (end + 3 >= caption.size() || caption.at(end) != u'(' || caption.at(end + 1) != u'&' ||
        caption.at(end + 2) == u'&') {
        return 0;
    }
    end += 2 + characterLength(caption, end + 2);
    return end < caption.size() && caption.at(end) == u')' ? end + 1 - at : 0;
}

QString withoutAppendedMnemonics(const QString &caption)
{
    QString kept;
    kept.reserve(caption.size());
    for (qsizetype at = 0; at < caption.size();) {
        if (const qsizetype length = appendedMnemonicAt(caption, at); length > 0) {
            at += length;
        } else {
            kept.append(caption.at(at++));
        }
    }
    return kept;
}

// "&x" reads as "x" and "&&" as "&"; an ampersand at the end or before a line break stays.
QString withoutMnemonicMarks(const QString &caption)
{
    QString kept;
    kept.reserve(caption.size());
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption.at(at) == u'&' && at + 1 < caption.size() && caption.at(at + 1) != u'\n') {
            ++at;
        }
        kept.append(caption.at(at));
    }
    return kept;
}

QString withoutClosingColon(QString caption)
{
    qsizetype end = caption.size();
    while (end > 0 && isBlank(caption.at(end - 1))) {
        --end;
    }
    if (end == 0 || (caption.at(end - 1) != u':' && caption.at(end - 1) != u'：')) {
        return caption;
    }
    --end;
    while (end > 0 && isBlank(caption.at(end - 1))) {
        --end;
    }
    caption.truncate(end);
    return caption;
}

} // namespace

QString spokenCaption(const QString &caption)
{
    return withoutClosingColon(withoutMnemonicMarks(withoutAppendedMnemonics(caption)));
}

void nameAfterLabel(QLabel &label, QWidget &field)
{
    const QString name = spokenCaption(label.text());
    label.setAccessibleName(name);
    field.setAccessibleName(name);
}
