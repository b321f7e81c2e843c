#pragma once

#include <QLineEdit>

// A line at least as wide as its whole placeholder, in its font and style of the moment. A new
// placeholder is followed by updateGeometry().
class PlaceholderLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int placeholderWidth() const;
};
