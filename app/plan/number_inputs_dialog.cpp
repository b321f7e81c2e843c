/*
 * Builds a form of text inputs from a list of fields and turns what is typed into numbers. The
 * static functions run the dialog and read m_values, which accept fills once every input has
 * passed; until then OK leaves the dialog open. Inputs and fields stand in the same order, so one
 * index serves both lists.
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

NumberInputsDialog::NumberInputsDialog(QWidget *parent, const QString &title, const QString &intro,
                                       const QList<NumberField> &fields)
    : QDialog(parent)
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
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    // OK goes to the accept below, which checks the inputs before it closes the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &NumberInputsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NumberInputsDialog::reject);
    layout->addWidget(buttons);
}

std::vector<double> requiredNumbers(std::span<const std::optional<double>> values)
{
    std::vector<double> numbers(values.size());
    // Each value must be set, as reading an empty optional is undefined.
    std::transform(values.begin(), values.end(), numbers.begin(),
                   [](const std::optional<double> &value) { return *value; });
    return numbers;
}

std::optional<std::vector<double>> NumberInputsDialog::ask(QWidget *parent, const QString &title,
                                                           const QString &intro,
                                                           const QList<NumberField> &fields)
{
    const auto values = askAllowingEmpty(parent, title, intro, fields);
    if (!values) {
        return std::nullopt;
    }
    // Meant for lists of required fields: accept lets no empty one through, so each value is set.
    return requiredNumbers(*values);
}

std::optional<std::vector<std::optional<double>>>
NumberInputsDialog::askAllowingEmpty(QWidget *parent, const QString &title, const QString &intro,
                                     const QList<NumberField> &fields)
{
    NumberInputsDialog dialog(parent, title, intro, fields);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.m_values;
}

void NumberInputsDialog::accept()
{
    // Collected apart from m_values, so that a refused attempt leaves the member as it was.
    std::vector<std::optional<double>> read;
    for (qsizetype i = 0; i < m_inputs.size(); ++i) {
        if (m_fields[i].optional && m_inputs[i]->text().isEmpty()) {
            // The empty entry keeps later values at the index of their field: "5", "" and "7" give
            // 5, nothing and 7.
            read.emplace_back();
            continue;
        }
        const std::optional<double> value = numberInText(m_inputs[i]->text());
        if (!value) {
            QMessageBox::warning(this, QStringLiteral("请检查相关数据"),
                                 QStringLiteral("“%1”须为一个数。").arg(m_fields[i].name));
            // Once the message is closed, the faulty text is selected so that typing replaces it.
            // Returning without the base accept keeps the dialog open, and later fields are not
            // looked at yet.
            m_inputs[i]->setFocus();
            m_inputs[i]->selectAll();
            return;
        }
        read.push_back(value);
    }
    // Stored before the dialog closes, as askAllowingEmpty reads them as soon as exec returns.
    m_values = std::move(read);
    QDialog::accept();
}
