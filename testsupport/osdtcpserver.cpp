/*
 * Plays an OSD device over TCP and records the signals of the OSD queue object. OsdTcpServer
 * accepts connections on its creating thread and needs that thread's events to flow. It keeps a
 * guarded pointer to each connection and puts all input in one buffer. OsdSignalRecorder copies
 * each emitted model_OsdParam under a mutex. The free functions reach the static OSD queues under
 * the queue object's locks.
 */
#include "osdtcpserver.h"

#include "biz_osd_cmdswork.h"

#include <QMutexLocker>

namespace testsupport {

OsdTcpServer::OsdTcpServer(const QString &address, QObject *parent)
    : QObject(parent)
    , m_address(address)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *s = m_server.nextPendingConnection()) {
            ++m_accepted;
            // The port is recorded at accept time, so it stays listed after the socket is gone.
            m_clientPorts.append(s->peerPort());
            m_connections.append(s);
            connect(s, &QTcpSocket::readyRead, this, [this, s] { m_received.append(s->readAll()); });
            // Once deleted, a socket's QPointer reads null, so open(), write and hangUp skip it.
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    m_server.listen(QHostAddress(address), 0);
}

int OsdTcpServer::open() const
{
    int n = 0;
    for (const QPointer<QTcpSocket> &s : m_connections)
        if (s && s->state() == QAbstractSocket::ConnectedState)
            ++n;
    return n;
}

void OsdTcpServer::write(const QByteArray &bytes)
{
    // Walking back from the newest entry picks the latest connection still connected. If none is
    // connected, the bytes are dropped.
    for (int i = m_connections.size() - 1; i >= 0; --i) {
        QTcpSocket *s = m_connections.at(i);
        if (s && s->state() == QAbstractSocket::ConnectedState) {
            s->write(bytes);
            s->flush();
            return;
        }
    }
}

void OsdTcpServer::hangUp()
{
    for (const QPointer<QTcpSocket> &s : m_connections)
        if (s)
            s->disconnectFromHost();
}

OsdSignalRecorder::OsdSignalRecorder(biz_Osd_CMDSWork *work)
{
    // A direct connection runs the lambda on the emitting thread while the pointer is still valid,
    // so the parameter is copied at once.
    connect(work, &biz_Osd_CMDSWork::signalSendMessage, this, [this](void *p) {
        QMutexLocker l(&m_lock);
        m_sent.append(*static_cast<model_OsdParam *>(p));
    }, Qt::DirectConnection);
    connect(work, &biz_Osd_CMDSWork::signalSendReceiveMessage, this, [this](void *p) {
        QMutexLocker l(&m_lock);
        m_received.append(*static_cast<model_OsdParam *>(p));
    }, Qt::DirectConnection);
}

QList<model_OsdParam> OsdSignalRecorder::sent() const
{
    QMutexLocker l(&m_lock);
    return m_sent;
}

QList<model_OsdParam> OsdSignalRecorder::received() const
{
    QMutexLocker l(&m_lock);
    return m_received;
}

QList<model_OsdParam> OsdSignalRecorder::sentTo(const QString &ip) const
{
    QList<model_OsdParam> out;
    for (const model_OsdParam &c : sent())
        if (c.DeviceIP == ip)
            out.append(c);
    return out;
}

void resetOsdQueues()
{
    {
        // The send-side statics are cleared under HexCmdlock, then the reply queue under its own
        // lock. The two locks are never held together here.
        QMutexLocker l(&biz_Osd_CMDSWork::HexCmdlock);
        biz_Osd_CMDSWork::m_qsIp.clear();
        biz_Osd_CMDSWork::queueHexCmd.clear();
        biz_Osd_CMDSWork::m_bRetFlag.clear();
    }
    QMutexLocker r(&biz_Osd_CMDSWork::receiveHexCmdlock);
    biz_Osd_CMDSWork::receivequeueHexCmd.clear();
}

QList<model_OsdParam> osdReplies()
{
    QMutexLocker r(&biz_Osd_CMDSWork::receiveHexCmdlock);
    // Returns a copy and leaves the queue as it is.
    return biz_Osd_CMDSWork::receivequeueHexCmd;
}

} // namespace testsupport
