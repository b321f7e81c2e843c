// What the box shows: the lines on screen, the selection and the blinking caret.
#include "widgets/column_box/column_box.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleHints>
#include <QStyleOption>
#include <QTextCharFormat>
#include <algorithm>

// Painting starts at the line that holds the top row and stops at the first line below the
// viewport; lines outside the clip are passed over before any layout is made for them. Composed
// text, selection and caret are each turned into columns of the line being drawn. showCaret and
// stopCaret set m_caretOn, which decides here whether the caret is drawn.
void ColumnBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const int caretWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    // The right margin stays clear of the selection, as in a plain text editor.
    QRect clip = event->rect();
    clip.setRight(
        std::min(clip.right(), viewport()->width() - int(ColumnLayout::kMargin) + caretWidth));
    painter.setClipRect(clip);
    painter.setPen(palette().text().color());

    QTextCharFormat selectionFormat;
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    selectionFormat.setBackground(palette().brush(group, QPalette::Highlight));
    selectionFormat.setForeground(palette().brush(group, QPalette::HighlightedText));
    QStyleOption option;
    option.initFrom(this);
    if (style()->styleHint(QStyle::SH_RichText_FullWidthSelection, &option, this) != 0) {
        selectionFormat.setProperty(QTextFormat::FullWidthSelection, true);
    }

    const qsizetype caretLine = m_text.lineAt(m_cursor.position());
    const qsizetype lastLine = m_text.lineCount() - 1;
    const qreal height = viewport()->height();
    for (qsizetype line = m_layout.lineAtRow(m_scroll.top()); line <= lastLine; ++line) {
        const qreal y = m_scroll.viewportY(m_layout.firstRow(line));
        if (y > height) {
            break;
        }
        if (y + m_scroll.lineHeight(line) < clip.top() || y > clip.bottom()) {
            continue;
        }
        const qsizetype lineStart = m_text.lineStart(line);
        const int caretColumn = int(m_cursor.position() - lineStart);
        std::unique_ptr<QTextLayout> layout = m_layout.prepare(line);
        const bool composing = line == caretLine && !m_preedit.text.isEmpty();
        if (composing) {
            // The composed text has to be in the layout before breakIntoRows, since it takes up
            // room and can change where the rows break.
            layout->setPreeditArea(caretColumn, m_preedit.text);
            // The ranges count from the start of the composed text, the layout's from the start of
            // the line: with the caret at column 5, a range at 2 moves to 7. A copy is shifted, so
            // the next paint starts from the original ranges.
            QList<QTextLayout::FormatRange> formats = m_preedit.formats;
            for (QTextLayout::FormatRange &range : formats) {
                range.start += caretColumn;
            }
            layout->setFormats(formats);
        }
        m_layout.breakIntoRows(*layout);

        QList<QTextLayout::FormatRange> selections;
        const qsizetype selectionStart = m_cursor.selectionStart() - lineStart;
        const qsizetype selectionEnd = m_cursor.selectionEnd() - lineStart;
        // A selection of 12 to 30 on a line that starts at 20 becomes -8 to 10, which covers the
        // line from its start. One that begins exactly at the line's end still counts, as it takes
        // in the line break; one that ends at the line's start does not.
        if (selectionStart <= m_text.lineLength(line) && selectionEnd > 0 &&
            selectionEnd > selectionStart) {
            selections.append(
                {int(selectionStart), int(selectionEnd - selectionStart), selectionFormat});
        }
        const QPointF origin(0, y);
        layout->draw(&painter, origin, selections, clip);

        // While something is dragged over the box, the drop mark takes the caret's place on all
        // lines.
        if (m_dropPosition) {
            if (m_text.lineAt(*m_dropPosition) == line) {
                layout->drawCursor(&painter, origin, int(*m_dropPosition - lineStart), caretWidth);
            }
        } else if (m_caretOn && isEnabled() && line == caretLine) {
            if (!composing) {
                layout->drawCursor(&painter, origin, caretColumn, caretWidth);
            } else if (m_preedit.cursorShown) {
                layout->drawCursor(&painter, origin, caretColumn + m_preedit.cursor, caretWidth);
            }
        }
    }
}

void ColumnBox::showCaret()
{
    m_caretOn = true;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    // A flash time below 2 would halve to an interval of 0; no timer is started then and the caret
    // stays on. A time of 1000 gives 500 ms for each half.
    if (flashTime >= 2) {
        m_blinkTimer.start(flashTime / 2, this);
    }
    viewport()->update();
}

void ColumnBox::stopCaret()
{
    m_blinkTimer.stop();
    m_caretOn = false;
    viewport()->update();
}
