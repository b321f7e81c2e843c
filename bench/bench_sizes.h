#pragma once

#include "protocol/loading_protocol.h"

// Inputs whose time series has exactly `rows` items (the amplitude series one fewer or equal):
// T = 2 x N with s = A = 1 and no return to zero.
inline protocol::ProtocolInputs inputsForRows(long rows)
{
    return {double(rows - 1) / 2, 1, 1, protocol::ZeroOption::WithoutZero};
}

// The most rows the window holds, the size its figures are measured at.
inline constexpr long kWindowRows = protocol::kMaxProtocolRows;

#define TESSARIN_BENCH_SIZES Arg(4096)->Arg(8192)->Arg(16384)->Arg(kWindowRows)
