#pragma once

#include <QProxyStyle>

// The platform's style as it is, but for the menu bar's overflow arrow, which it makes only when
// the arrow is first drawn or measured: the style reads the arrow from an image file, and Qt
// loads every image plugin it has to read the first such file, a cost each start-up would pay
// for an arrow that shows only when the menus do not fit.
class ApplicationStyle : public QProxyStyle
{
    Q_OBJECT

public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
