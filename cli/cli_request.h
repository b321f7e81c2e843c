#pragma once

#include "loading_protocol.h"
#include "table_writer.h"

#include <cstdint>
#include <string>

// The command line writes any protocol whose series fit this many rows, streaming them.
inline constexpr std::uint64_t kMaxCommandLineRows = 100'000'000;

// What one run of tessarin-cli is asked to write.
struct CliRequest {
    protocol::ProtocolInputs inputs;
    protocol::TableOptions table;
    std::string outputPath; // empty for standard output
};
