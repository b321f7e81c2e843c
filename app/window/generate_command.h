#pragma once

#include "protocol/generated_protocol.h"

#include <QString>
#include <optional>

class QWidget;

// The window's inputs as typed.
struct InputTexts {
    QString cycleCount;
    QString step;
    QString finalAmplitude;
    QString zeroOption;
};

// The protocol Generate makes of the inputs, scaled to their final amplitude; or nothing after a
// warning over parent that says why not, before anything in the window has changed.
std::optional<protocol::GeneratedProtocol> generateFromInputs(QWidget *parent,
                                                              const InputTexts &inputs);
