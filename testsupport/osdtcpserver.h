#ifndef TESTSUPPORT_OSDTCPSERVER_H
#define TESTSUPPORT_OSDTCPSERVER_H

#include "model_osdparam.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class biz_Osd_CMDSWork;

namespace testsupport {

// A scripted OSD device: a TCP server on a loopback address and an ephemeral port, living
// on the test's thread (keep its events flowing with waitFor). Records what each
// connection sends and can answer or hang up.
class OsdTcpServer : public QObject
{
    Q_OBJECT
public:
    explicit OsdTcpServer(const QString &address = QStringLiteral("127.0.0.1"), QObject *parent = nullptr);

    bool isListening() const { return m_server.isListening(); }
    QString address() const { return m_address; }
    int port() const { return m_server.serverPort(); }

    // Connections accepted so far, and those still open.
    int accepted() const { return m_accepted; }
    int open() const;
    // The client-side port of each accepted connection, in order.
    QList<quint16> clientPorts() const { return m_clientPorts; }
    // Every byte received, over all connections, in order of arrival.
    QByteArray received() const { return m_received; }
    void clearReceived() { m_received.clear(); }

    // Writes to the newest open connection.
    void write(const QByteArray &bytes);
    // Closes every open connection from the server's side.
    void hangUp();

private:
    QString m_address;
    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_connections;
    QByteArray m_received;
    int m_accepted = 0;
    QList<quint16> m_clientPorts;
};

// Records copies of what the OSD queue workers hand on (direct connections: the records
// live only while the worker emits).
class OsdSignalRecorder : public QObject
{
    Q_OBJECT
public:
    explicit OsdSignalRecorder(biz_Osd_CMDSWork *work);
    QList<model_OsdParam> sent() const;
    QList<model_OsdParam> received() const;
    int sentCount() const { return sent().size(); }
    int receivedCount() const { return received().size(); }
    // Sent commands for one address.
    QList<model_OsdParam> sentTo(const QString &ip) const;

private:
    mutable QMutex m_lock;
    QList<model_OsdParam> m_sent;
    QList<model_OsdParam> m_received;
};

// Puts the OSD queue statics back to their start-of-process values.
void resetOsdQueues();
// The replies waiting in the OSD reply queue, oldest first.
QList<model_OsdParam> osdReplies();

} // namespace testsupport

#endif
