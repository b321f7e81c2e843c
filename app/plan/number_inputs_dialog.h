#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>
#include <optional>
#include <vector>

class QLineEdit;

// A number the dialog asks for: its name and the text it starts with.
struct NumberField {
    QString name;
    QString initialText;
};

// Asks for a list of named numbers, each read as one whole decimal number with "." as the decimal
// point. It does not close with OK while a field is not a number, and says which.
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

    void accept() override;

private:
    QStringList m_names;
    QList<QLineEdit *> m_inputs;
    std::vector<double> m_values; // in the order of the fields, once accepted
};
