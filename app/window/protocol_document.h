#pragma once

#include "protocol/generated_protocol.h"

#include <QObject>

// The window's one generated protocol. Generate, Clear and a plan's Generate replace it; the
// lists, the columns, the chart and the exports all read it, and nothing is copied between them.
class ProtocolDocument : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const protocol::GeneratedProtocol &protocol() const { return m_protocol; }
    void replace(protocol::GeneratedProtocol protocol);

signals:
    void aboutToBeReplaced();
    void replaced();

private:
    protocol::GeneratedProtocol m_protocol;
};
