#pragma once

#include <QLineEdit>

// A line at least as wide as its whole placeholder, in its font and style of the moment.
class PlaceholderLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // Sets the placeholder and lets the layout know that the line's size follows it.
    void setPlaceholder(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int placeholderWidth() const;
};
