#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace protocol {

// Whether the protocol returns to zero between peaks.
enum class ZeroOption { WithZero, WithoutZero, Unrecognised };

// Points per cycle: a, 0, -a, 0 with a return to zero, a, -a without. Unrecognised gives 0.
int pointsPerCycle(ZeroOption zeroOption);

// "是" is WithZero and "否" WithoutZero, compared exactly; any other text is Unrecognised.
ZeroOption zeroOptionFromText(std::string_view text);

struct ProtocolInputs {
    double cycleCount = 0;     // N
    double step = 0;           // s
    double finalAmplitude = 0; // A
    ZeroOption zeroOption = ZeroOption::Unrecognised;
};

// Row i of the protocol is times[i] with amplitudes[i]; the two may differ in length.
struct LoadingProtocol {
    std::vector<std::string> times;
    std::vector<std::string> amplitudes;
};

// Row counts and indices are signed 16-bit in the window's lists.
inline constexpr int kMaxProtocolRows = 32767;

enum class ProtocolRefusal {
    TooManyRows, // either series would exceed the row limit
    NotFinite,   // the time count or the level count is not a finite number
};

// Why no protocol can be made for these inputs when a series may hold at most maxRows rows, found
// without generating anything.
std::optional<ProtocolRefusal> protocolRefusal(const ProtocolInputs &inputs,
                                               std::uint64_t maxRows = kMaxProtocolRows);

// The two series for the inputs. Inputs that protocolRefusal refuses give an empty protocol.
LoadingProtocol generateProtocol(const ProtocolInputs &inputs);

} // namespace protocol
