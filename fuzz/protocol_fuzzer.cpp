// Feeds arbitrary texts for the four inputs through the input check and the generator, and checks
// every promise the window relies on: no crash or hang, a refusal always has its reason, an
// accepted protocol fits the lists, has the lengths the rules give, and writes only plain numbers.
// The command line's promises too: a strictly read number reads the same leniently, and the rows
// made one at a time are those of the generated lists.
#include "input_check.h"
#include "ladder_rows.h"
#include "loading_protocol.h"
#include "number_reading.h"
#include "series_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// The promise checks run over every row; left out of the coverage feedback, they cost far less
// and say nothing about the code under test anyway.
#define NOT_COVERED __attribute__((no_sanitize("coverage")))

NOT_COVERED bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "0": digits only.
NOT_COVERED bool isWholeText(const std::string &text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

// "0.00": an optional minus, digits, a point and exactly two digits.
NOT_COVERED bool isTwoDecimalText(const std::string &text)
{
    const std::size_t sign = !text.empty() && text.front() == '-' ? 1 : 0;
    const std::size_t point = text.size() >= 3 ? text.size() - 3 : 0;
    return text.size() >= sign + 4 && text[point] == '.' &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(sign),
                       text.begin() + static_cast<std::ptrdiff_t>(point), isDigit) &&
           isDigit(text[point + 1]) && isDigit(text[point + 2]);
}

double wholeIterations(double limit)
{
    return limit >= 1 ? std::floor(limit) : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    const std::string step = provider.ConsumeRandomLengthString(64);
    const std::string cycles = provider.ConsumeRandomLengthString(64);
    const std::string finalAmplitude = provider.ConsumeRandomLengthString(64);
    const std::string option = provider.ConsumeRemainingBytesAsString();

    for (const std::string *text : {&step, &cycles, &finalAmplitude}) {
        if (const auto strict = protocol::parsePositiveNumber(*text)) {
            require(*strict == protocol::parseLeadingNumber(*text));
        }
    }
    if (!protocol::inputsPassCheck(step, cycles, finalAmplitude)) {
        return 0;
    }
    const protocol::ProtocolInputs inputs{
        protocol::parseLeadingNumber(cycles), protocol::parseLeadingNumber(step),
        protocol::parseLeadingNumber(finalAmplitude), protocol::zeroOptionFromText(option)};
    require(inputs.cycleCount > 0 && inputs.step > 0 && inputs.finalAmplitude > 0);

    const auto refusal = protocol::protocolRefusal(inputs);
    const auto generated = protocol::generateProtocol(inputs);
    if (refusal) {
        require(*refusal == protocol::ProtocolRefusal::TooManyRows ||
                *refusal == protocol::ProtocolRefusal::NotFinite);
        require(generated.times.empty() && generated.amplitudes.empty());
        return 0;
    }
    if (inputs.zeroOption == protocol::ZeroOption::Unrecognised) {
        require(generated.times.empty() && generated.amplitudes.empty());
        return 0;
    }

    const double points = inputs.zeroOption == protocol::ZeroOption::WithZero ? 4 : 2;
    const double timeLimit = points * inputs.cycleCount * inputs.finalAmplitude / inputs.step;
    const double levels = wholeIterations(inputs.finalAmplitude / inputs.step);
    const double cycleCount = wholeIterations(inputs.cycleCount);
    require(double(generated.times.size()) == 1 + wholeIterations(timeLimit));
    require(double(generated.amplitudes.size()) == 1 + points * cycleCount * levels);
    require(generated.times.size() <= protocol::kMaxProtocolRows);
    require(generated.amplitudes.size() <= protocol::kMaxProtocolRows);

    for (const std::string &text : generated.times) {
        require(isWholeText(text));
    }
    for (const std::string &text : generated.amplitudes) {
        require(isTwoDecimalText(text));
    }

    protocol::SeriesRows listed(generated.times, generated.amplitudes);
    protocol::LadderRows streamed(inputs);
    protocol::TableRow expected;
    protocol::TableRow actual;
    while (listed.next(expected)) {
        require(streamed.next(actual));
        require(actual.time == expected.time && actual.amplitude == expected.amplitude);
    }
    require(!streamed.next(actual));
    return 0;
}
