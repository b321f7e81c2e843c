/*
 * Holds a combo box to the width of its choices and translates between its index and
 * language-independent names.
 */
#include "app/plan/choice_box.h"

ChoiceBox::ChoiceBox(QWidget *parent)
    : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

QSize ChoiceBox::minimumSizeHint() const
{
    return sizeHint();
}

QString chosenName(const QComboBox &box, const QStringList &names)
{
    return names.at(box.currentIndex());
}

void choose(QComboBox &box, const QStringList &names, const std::optional<QString> &name)
{
    if (name) {
        // An unknown name gives index -1, which leaves nothing chosen.
        box.setCurrentIndex(static_cast<int>(names.indexOf(*name)));
    }
}
