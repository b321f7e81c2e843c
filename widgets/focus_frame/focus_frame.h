#pragma once

class QPainter;
class QRect;
class QWidget;

// Draws the style's focus rectangle around an area of a widget while the widget has the focus,
// for widgets whose style draws none of its own; draws nothing otherwise, so the widget looks
// as before when it does not have the focus.
void drawFocusFrame(QPainter &painter, const QWidget &widget, const QRect &area);
