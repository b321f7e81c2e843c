/*
 * Runs a modal form of numbers that closes with OK only once they are usable. ask and
 * askAllowingEmpty run the dialog, and its accept() reads the fields in order, runs the check and
 * only then stores the numbers. The fields, inputs, values and texts share one index, which is
 * also what a FieldProblem points with.
 */
#include "app/plan/number_inputs_dialog.h"

#include "app/plan/stage_cells.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <utility>

NumberInputsDialog::NumberInputsDialog(QWidget *parent, const QString &title, const QString &intro,
                                       const QList<NumberField> &fields, NumbersCheck check)
    : QDialog(parent)
    , m_check(std::move(check))
    , m_fields(fields)
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    auto *introLabel = new QLabel(intro, this);
    introLabel->setWordWrap(true);
    layout->addWidget(introLabel);

    auto *form = new QFormLayout;
    for (const NumberField &field : fields) {
        auto *input = new QLineEdit(field.initialText, this);
        form->addRow(field.name, input);
        m_inputs.append(input);
    }
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    // Goes to the override below, so OK closes the dialog only when that reaches
    // QDialog::accept().
    connect(buttons, &QDialogButtonBox::accepted, this, &NumberInputsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NumberInputsDialog::reject);
    layout->addWidget(buttons);
}

std::vector<double> requiredNumbers(std::span<const std::optional<double>> values)
{
    std::vector<double> numbers(values.size());
    std::transform(values.begin(), values.end(), numbers.begin(),
                   [](const std::optional<double> &value) {
                       // A required field always has one; were it missing, no rule accepts NaN.
                       return value.value_or(std::numeric_limits<double>::quiet_NaN());
                   });
    return numbers;
}

std::optional<std::vector<double>> NumberInputsDialog::ask(QWidget *parent, const QString &title,
                                                           const QString &intro,
                                                           const QList<NumberField> &fields,
                                                           NumbersCheck check)
{
    // For fields that are all required: an optional one left empty would come out of
    // requiredNumbers as NaN.
    const auto values = askAllowingEmpty(parent, title, intro, fields, std::move(check));
    if (!values) {
        return std::nullopt;
    }
    return requiredNumbers(*values);
}

std::optional<std::vector<std::optional<double>>>
NumberInputsDialog::askAllowingEmpty(QWidget *parent, const QString &title, const QString &intro,
                                     const QList<NumberField> &fields, NumbersCheck check)
{
    NumberInputsDialog dialog(parent, title, intro, fields, std::move(check));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // Copied out while the dialog, a local object, still exists.
    return dialog.m_values;
}

void NumberInputsDialog::accept()
{
    std::vector<std::optional<double>> read;
    QStringList texts;
    for (qsizetype i = 0; i < m_inputs.size(); ++i) {
        // Added for empty fields too, so that texts and numbers keep the same index.
        texts.append(m_inputs[i]->text());
        // Only a text without any character counts as empty; a single space goes on to
        // numberInText.
        if (m_fields[i].optional && m_inputs[i]->text().isEmpty()) {
            read.emplace_back();
            continue;
        }
        const std::optional<double> value = numberInText(m_inputs[i]->text());
        if (!value) {
            showProblem(i, tr("“%1”须为一个数。").arg(m_fields[i].name));
            // Stops at the first field that is not a number, so the check sees only complete
            // input.
            return;
        }
        read.push_back(value);
    }
    // The check may be left out, and calling an empty std::function would throw.
    if (m_check) {
        if (const auto problem = m_check(read, texts)) {
            showProblem(problem->field, problem->message);
            return;
        }
    }
    m_values = std::move(read);
    QDialog::accept();
}

void NumberInputsDialog::showProblem(qsizetype field, const QString &message)
{
    // Returns only when the message is closed, so the focus set next stays in the field.
    QMessageBox::warning(this, tr("请检查相关数据"), message);
    // An index outside the list falls back to the first input. first() is evaluated in either
    // case, so the dialog needs at least one field.
    QLineEdit *input = m_inputs.value(field, m_inputs.first());
    input->setFocus();
    input->selectAll();
}
