#pragma once

#include "protocol/language.h"
#include "protocol/loading_protocol.h"

#include <ostream>
#include <string_view>

// Tells on `err` what the single ladder counted by point, written byte for byte as the window
// writes it, does not write as typed: a level the floating-point count stops short of though the
// final amplitude is a whole number of steps, and levels that two decimals write as 0.00. The
// texts are the step and the final amplitude as typed; the inputs must give a protocol.
void noteWindowLadder(const protocol::ProtocolInputs &inputs, std::string_view stepText,
                      std::string_view finalText, std::ostream &err, protocol::Language language);
