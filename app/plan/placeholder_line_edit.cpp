#include "app/plan/placeholder_line_edit.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace {

// What QLineEdit keeps between its contents' edges and its text on either side.
constexpr int kTextMargin = 2;

} // namespace

void PlaceholderLineEdit::setPlaceholder(const QString &text)
{
    setPlaceholderText(text);
    updateGeometry();
}

QSize PlaceholderLineEdit::sizeHint() const
{
    const QSize hint = QLineEdit::sizeHint();
    return {std::max(hint.width(), placeholderWidth()), hint.height()};
}

QSize PlaceholderLineEdit::minimumSizeHint() const
{
    const QSize hint = QLineEdit::minimumSizeHint();
    return {std::max(hint.width(), placeholderWidth()), hint.height()};
}

int PlaceholderLineEdit::placeholderWidth() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins margins = textMargins();
    // Whole pixels, as the placeholder is elided once it is a fraction of one wider.
    const auto advance =
        static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(placeholderText())));
    const QSize text(advance + 2 * kTextMargin + margins.left() + margins.right(),
                     fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this).width();
}
