#pragma once

#include <QComboBox>

// A box never narrower than its longest choice, in the language and font of the moment: a plain
// box measures its choices once, when first shown, keeps the least width it found then, and lets
// a layout squeeze it below them.
class ChoiceBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ChoiceBox(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
};
