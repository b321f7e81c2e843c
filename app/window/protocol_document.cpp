/*
 * Swaps in a new protocol between two signals, so that listeners can prepare before the pointer
 * changes and read again after it.
 */
#include "app/window/protocol_document.h"

void ProtocolDocument::replace(protocol::GeneratedProtocol protocol)
{
    emit aboutToBeReplaced();
    m_protocol = std::make_shared<const protocol::GeneratedProtocol>(std::move(protocol));
    emit replaced();
}
