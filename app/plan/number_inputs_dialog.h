#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QLineEdit;

// A number the dialog asks for: its name and the text it starts with.
struct NumberField {
    QString name;
    QString initialText;
    bool optional = false;
};

// A problem with the numbers given: the field at fault, counted from 0, and what is wrong.
struct FieldProblem {
    qsizetype field;
    QString message;
};

// Checks the numbers, in the order of the fields (none for an optional field left empty), once
// each is a number; the texts are the fields' as typed, for a rule that counts on their decimals.
using NumbersCheck = std::function<std::optional<FieldProblem>(
    const std::vector<std::optional<double>> &, const QStringList &texts)>;

// The numbers of fields that are not optional, each of which has one.
std::vector<double> requiredNumbers(std::span<const std::optional<double>> values);

// Asks for a list of named numbers, each read as one whole decimal number with "." as the decimal
// point; an optional field may instead be empty. It does not close with OK while a field is not a
// number or the check finds a problem: it says what is wrong, keeps what was typed and puts the
// cursor in the field at fault.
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
    // The same for fields some of which are optional: an empty one gives no number.
    static std::optional<std::vector<std::optional<double>>>
    askAllowingEmpty(QWidget *parent, const QString &title, const QString &intro,
                     const QList<NumberField> &fields, NumbersCheck check = {});

    void accept() override;

private:
    void showProblem(qsizetype field, const QString &message);

    NumbersCheck m_check;
    QList<NumberField> m_fields;
    QList<QLineEdit *> m_inputs;
    std::vector<std::optional<double>> m_values; // in the order of the fields, once accepted
};
