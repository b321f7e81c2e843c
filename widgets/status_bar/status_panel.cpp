/*
 * Keeps the full text in the label and the tooltip and shortens it only while painting, so a
 * resized panel elides afresh from the whole text.
 */
#include "widgets/status_bar/status_panel.h"

#include <QPainter>
#include <QStyle>

StatusPanel::StatusPanel(QWidget *parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setTextFormat(Qt::PlainText);
}

void StatusPanel::setPanelText(const QString &text)
{
    setText(text);
    setToolTip(text);
}

QRect StatusPanel::textArea() const
{
    // Eliding and painting share this rectangle, so the text is cut to the width it is drawn in.
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

QString StatusPanel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, textArea().width());
}

void StatusPanel::paintEvent(QPaintEvent * /*event*/)
{
    // QLabel would cut the text at the panel's edge with no sign that more follows.
    QPainter painter(this);
    drawFrame(&painter);
    // visualAlignment swaps left and right in a right-to-left layout.
    style()->drawItemText(&painter, textArea(),
                          int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), shownText(), foregroundRole());
}
