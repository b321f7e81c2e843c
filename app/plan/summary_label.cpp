/*
 * Keeps the full text apart from the shown one. A new text, a new size or a new font each run the
 * shortening again from the stored original, so words cut in a narrow label come back in a wider
 * one.
 */
#include "app/plan/summary_label.h"

#include <QEvent>
#include <QRegularExpression>

SummaryLabel::SummaryLabel(int lines, QWidget *parent)
    : QLabel(parent)
    , m_lines(lines)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Whatever width the layout gives, never the text's own.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    fixHeight();
}

void SummaryLabel::setSummary(const QString &text)
{
    m_text = text;
    fit();
}

void SummaryLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fit();
}

void SummaryLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // The height goes first, because fit() compares the wrapped lines with it when deciding on the
    // tooltip.
    if (event->type() == QEvent::FontChange) {
        fixHeight();
        fit();
    }
}

void SummaryLabel::fixHeight()
{
    setFixedHeight(fontMetrics().lineSpacing() * m_lines + contentsMargins().top() +
                   contentsMargins().bottom());
}

void SummaryLabel::fit()
{
    const int width = contentsRect().width();
    // Runs of Latin letters and digits are where a line cannot break.
    static const QRegularExpression kWord(QStringLiteral("[!-~]+"));
    QString shown;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &word : kWord.globalMatch(m_text)) {
        shown += m_text.mid(from, word.capturedStart() - from);
        shown += fontMetrics().elidedText(word.captured(), Qt::ElideRight, width);
        from = word.capturedEnd();
    }
    shown += m_text.mid(from);
    setText(shown);
    // Two things can hide text: a shortened word makes shown differ from m_text, and too many
    // wrapped lines exceed the fixed height.
    const bool whole = shown == m_text && heightForWidth(width) <= contentsRect().height();
    setToolTip(whole ? QString() : m_text);
}
