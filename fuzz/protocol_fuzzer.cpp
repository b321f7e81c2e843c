// Feeds arbitrary texts for the four inputs through the input check and the generator, and checks
// every promise the window relies on: no crash or hang, a refusal always has its reason, an
// accepted protocol fits the lists, has the lengths the rules give, and writes only plain numbers.
// The command line's promises too: a strictly read number reads the same leniently, so does one
// held as an exact decimal, the rows made one at a time are those of the generated lists, and
// written straight into a table they are the bytes of those rows.
#include "protocol/exact_decimal.h"
#include "protocol/input_check.h"
#include "protocol/ladder_rows.h"
#include "protocol/loading_protocol.h"
#include "protocol/number_reading.h"
#include "row_promises.h"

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
        // The exact decimal a plan's linear ladder counts on is the number the lenient reader
        // reads.
        if (const auto exact = protocol::exactDecimalOf(*text)) {
            require(protocol::nearestDouble(*exact) == protocol::parseLeadingNumber(*text));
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

    require(allWholeTexts(generated.times));
    require(allTwoDecimalTexts(generated.amplitudes));

    protocol::LadderRows streamed(inputs);
    require(rowsAreTheLists(streamed, generated.times, generated.amplitudes));
    protocol::LadderRows written(inputs);
    protocol::LadderRows again(inputs);
    require(tableIsTheRows(written, again, static_cast<protocol::TableFormat>(size % 4)));
    return 0;
}
