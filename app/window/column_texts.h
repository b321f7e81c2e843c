#pragma once

#include "protocol/generated_protocol.h"

#include <string>

// The protocol as the window's two columns show it: one line per row, each ended by CR LF, the
// amplitude line empty where the amplitudes have ended, as the tables pad them.
struct ColumnTexts {
    std::string times;
    std::string amplitudes;
};

ColumnTexts columnTexts(const protocol::GeneratedProtocol &generated);
