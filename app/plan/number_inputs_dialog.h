#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <optional>
#include <span>
#include <vector>

class QLineEdit;

// A number the dialog asks for: its name, the text it starts with, and whether it may be left
// empty.
struct NumberField {
    QString name;
    QString initialText;
    bool optional = false;
};

// The numbers of fields that are not optional, each of which has one.
std::vector<double> requiredNumbers(std::span<const std::optional<double>> values);

// Asks for a list of named numbers, each read as one whole decimal number with "." as the decimal
// point. It does not close with OK while a field is not a number, and says which; an optional
// field may instead be empty.
class NumberInputsDialog : public QDialog
{
    Q_OBJECT

public:
    NumberInputsDialog(QWidget *parent, const QString &title, const QString &intro,
                       const QList<NumberField> &fields);

    // Shows the dialog and gives the numbers, or nothing when the user cancels.
    static std::optional<std::vector<double>> ask(QWidget *parent, const QString &title,
                                                  const QString &intro,
                                                  const QList<NumberField> &fields);
    // The same for fields some of which are optional: an empty one gives no number.
    static std::optional<std::vector<std::optional<double>>>
    askAllowingEmpty(QWidget *parent, const QString &title, const QString &intro,
                     const QList<NumberField> &fields);

    void accept() override;

private:
    QList<NumberField> m_fields;
    QList<QLineEdit *> m_inputs;
    std::vector<std::optional<double>> m_values; // in the order of the fields, once accepted
};
