/*
 * Announces the swap on both sides, so that listeners can let go of the old protocol before it
 * changes.
 */
#include "app/window/protocol_document.h"

void ProtocolDocument::replace(protocol::GeneratedProtocol protocol)
{
    emit aboutToBeReplaced();
    m_protocol = std::move(protocol);
    emit replaced();
}
