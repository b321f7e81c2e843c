#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>
#include <optional>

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

// A box's choices by `names` that stay the same in every language, one for each item in its order:
// the name of the current one, and choosing the named one, if a name is given.
QString chosenName(const QComboBox &box, const QStringList &names);
void choose(QComboBox &box, const QStringList &names, const std::optional<QString> &name);
