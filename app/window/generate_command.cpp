/*
 * Takes the typed texts through two gates, a check of the texts and a refusal of the parsed
 * numbers, and generates only past both. Each gate warns and returns nothing.
 */
#include "app/window/generate_command.h"

#include "app/window/window_messages.h"
#include "protocol/input_check.h"
#include "protocol/loading_protocol.h"
#include "protocol/number_reading.h"

#include <QMessageBox>

std::optional<protocol::GeneratedProtocol> generateFromInputs(QWidget *parent,
                                                              const InputTexts &texts)
{
    const std::string step = texts.step.toStdString();
    const std::string cycleCount = texts.cycleCount.toStdString();
    const std::string finalAmplitude = texts.finalAmplitude.toStdString();
    if (!protocol::inputsPassCheck(step, cycleCount, finalAmplitude)) {
        QMessageBox::warning(parent, window_messages::checkTitle(),
                             window_messages::checkMessage());
        return std::nullopt;
    }
    // The cycle count comes before the step here, the reverse of inputsPassCheck, so the order
    // needs care when either changes.
    const protocol::ProtocolInputs inputs{
        protocol::parseLeadingNumber(cycleCount), protocol::parseLeadingNumber(step),
        protocol::parseLeadingNumber(finalAmplitude),
        protocol::zeroOptionFromText(texts.zeroOption.toStdString())};
    // Asked before generateProtocol, so that inputs judged too large are never expanded.
    if (protocol::protocolRefusal(inputs)) {
        QMessageBox::warning(parent, window_messages::checkTitle(),
                             window_messages::tooLargeMessage());
        return std::nullopt;
    }
    return protocol::GeneratedProtocol(protocol::generateProtocol(inputs), inputs.finalAmplitude);
}
