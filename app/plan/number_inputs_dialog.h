#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QLineEdit;

// A number the dialog asks for: its name and the text it starts with.
struct NumberField {
    QString name;
    QString initialText;
};

// A problem with the numbers given: the field at fault, counted from 0, and what is wrong.
struct FieldProblem {
    qsizetype field;
    QString message;
};

// Checks the numbers, in the order of the fields, once each is a number.
using NumbersCheck = std::function<std::optional<FieldProblem>(const std::vector<double> &)>;

// Asks for a list of named numbers, each read as one whole decimal number with "." as the decimal
// point. It does not close with OK while a field is not a number or the check finds a problem:
// it says what is wrong, keeps what was typed and puts the cursor in the field at fault.
class NumberInputsDialog : public QDialog
{
    Q_OBJECT

public:
    NumberInputsDialog(QWidget *parent, const QString &title, const QString &intro,
                       const QList<NumberField> &fields, NumbersCheck check = {});

    // Shows the dialog and gives the numbers, or nothing when the user cancels.
    static std::optional<std::vector<double>> ask(QWidget *parent, const QString &title,
                                                  const QString &intro,
                                                  const QList<NumberField> &fields,
                                                  NumbersCheck check = {});

    void accept() override;

private:
    void showProblem(qsizetype field, const QString &message);

    NumbersCheck m_check;
    QStringList m_names;
    QList<QLineEdit *> m_inputs;
    std::vector<double> m_values; // in the order of the fields, once accepted
};
