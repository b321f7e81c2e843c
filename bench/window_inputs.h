#pragma once

#include "bench_sizes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

// Types into the window the inputs whose protocol has `rows` time rows.
inline void enterInputsForRows(QWidget &window, long rows)
{
    const protocol::ProtocolInputs inputs = inputsForRows(rows);
    window.findChild<QLineEdit *>("Text2")->setText(QString::number(inputs.cycleCount, 'g', 17));
    window.findChild<QLineEdit *>("Text1")->setText(QString::number(inputs.step));
    window.findChild<QLineEdit *>("Text5")->setText(QString::number(inputs.finalAmplitude));
    window.findChild<QComboBox *>("Combo1")->setEditText(QStringLiteral("否"));
}
