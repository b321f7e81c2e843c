#pragma once

#include "protocol/generated_protocol.h"

#include <QObject>
#include <memory>

// The window's one generated protocol. Generate, Clear and a plan's Generate replace it; the
// lists, the columns, the chart and the exports all read it, and nothing is copied between them.
// A replaced protocol lives on while a view still holds it, so that no view reads a protocol
// that changes under it.
class ProtocolDocument : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const protocol::GeneratedProtocol &protocol() const { return *m_protocol; }
    std::shared_ptr<const protocol::GeneratedProtocol> shared() const { return m_protocol; }
    void replace(protocol::GeneratedProtocol protocol);

signals:
    void aboutToBeReplaced();
    void replaced();

private:
    std::shared_ptr<const protocol::GeneratedProtocol> m_protocol =
        std::make_shared<const protocol::GeneratedProtocol>();
};
