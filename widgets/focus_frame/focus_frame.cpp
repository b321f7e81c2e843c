/*
 * Paints the focus primitive through the widget's own style, so the frame matches that style.
 */
#include "widgets/focus_frame/focus_frame.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

void drawFocusFrame(QPainter &painter, const QWidget &widget, const QRect &area)
{
    if (!widget.hasFocus()) {
        return;
    }
    QStyleOptionFocusRect option;
    option.initFrom(&widget);
    // initFrom sets rect to the whole widget, so area has to be assigned after it.
    option.rect = area;
    option.backgroundColor = widget.palette().color(widget.backgroundRole());
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
}
