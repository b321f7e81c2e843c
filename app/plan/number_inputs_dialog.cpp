#include "app/plan/number_inputs_dialog.h"

#include "app/plan/stage_cells.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

NumberInputsDialog::NumberInputsDialog(QWidget *parent, const QString &title, const QString &intro,
                                       const QList<NumberField> &fields, NumbersCheck check)
    : QDialog(parent)
    , m_check(std::move(check))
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
        m_names.append(field.name);
        m_inputs.append(input);
    }
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &NumberInputsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NumberInputsDialog::reject);
    layout->addWidget(buttons);
}

std::optional<std::vector<double>> NumberInputsDialog::ask(QWidget *parent, const QString &title,
                                                           const QString &intro,
                                                           const QList<NumberField> &fields,
                                                           NumbersCheck check)
{
    NumberInputsDialog dialog(parent, title, intro, fields, std::move(check));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.m_values;
}

void NumberInputsDialog::accept()
{
    std::vector<double> read;
    for (qsizetype i = 0; i < m_inputs.size(); ++i) {
        const std::optional<double> value = numberInText(m_inputs[i]->text());
        if (!value) {
            showProblem(i, QStringLiteral("“%1”须为一个数。").arg(m_names[i]));
            return;
        }
        read.push_back(*value);
    }
    if (m_check) {
        if (const auto problem = m_check(read)) {
            showProblem(problem->field, problem->message);
            return;
        }
    }
    m_values = std::move(read);
    QDialog::accept();
}

void NumberInputsDialog::showProblem(qsizetype field, const QString &message)
{
    QMessageBox::warning(this, QStringLiteral("请检查相关数据"), message);
    QLineEdit *input = m_inputs.value(field, m_inputs.first());
    input->setFocus();
    input->selectAll();
}
