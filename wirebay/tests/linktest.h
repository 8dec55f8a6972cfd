#ifndef WIREBAY_TESTS_LINKTEST_H
#define WIREBAY_TESTS_LINKTEST_H

// Small helpers shared by the link tests.

#include "biz_cmdswork.h"
#include "deviceemulator.h"
#include "model_protocoldata.h"
#include "waitfor.h"

#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QSerialPort>

Q_DECLARE_METATYPE(testsupport::EmuAnswer)

namespace linktest {

inline model_Protocoldata command(quint8 cmd, quint8 dat1 = 0, quint8 sn = 1, const QByteArray &block = QByteArray())
{
    model_Protocoldata c;
    c.SN = sn;
    c.CMD = cmd;
    c.DAT1 = dat1;
    c.arryDatablock = block;
    return c;
}

inline QList<model_Protocoldata> replies()
{
    QMutexLocker l(&biz_CMDSWork::receiveHexCmdlock);
    return biz_CMDSWork::receivequeueHexCmd;
}

inline int replyCount()
{
    QMutexLocker l(&biz_CMDSWork::receiveHexCmdlock);
    return biz_CMDSWork::receivequeueHexCmd.size();
}

inline void setRetFlag(bool v)
{
    QMutexLocker l(&biz_CMDSWork::HexCmdlock);
    biz_CMDSWork::bRetFlag = v;
}

inline void enqueue(const model_Protocoldata &c)
{
    QMutexLocker l(&biz_CMDSWork::HexCmdlock);
    biz_CMDSWork::queueHexCmd.enqueue(c);
}

// Copies every reply the reply worker hands on (on the receiver's thread).
class ReplySink : public QObject
{
    Q_OBJECT
public:
    void attach(biz_CMDSWork *work)
    {
        connect(work, &biz_CMDSWork::signalSendReceiveMessage, this, &ReplySink::take,
                Qt::BlockingQueuedConnection);
    }
    QList<model_Protocoldata> got() const
    {
        QMutexLocker l(&m_lock);
        return m_got;
    }
    int count() const
    {
        QMutexLocker l(&m_lock);
        return m_got.size();
    }
public slots:
    void take(void *p)
    {
        QMutexLocker l(&m_lock);
        m_got.append(*static_cast<model_Protocoldata *>(p));
    }

private:
    mutable QMutex m_lock;
    QList<model_Protocoldata> m_got;
};

// A command whose reply shows that a link still works after a refused reply.
const quint8 kMarker = 0x42;

// Opens a serial link on the device's pseudo-terminal.
template <class Link>
bool openOn(Link &link, const testsupport::PtyDevice &dev)
{
    return link.openSerialPort(dev.portName(), QSerialPort::Baud115200, QSerialPort::OneStop, QSerialPort::NoParity,
                               QSerialPort::NoFlowControl, QSerialPort::Data8);
}

// The device answers with one write.
inline testsupport::EmuAnswer at(const QByteArray &bytes, int delayMs = 0)
{
    return {testsupport::EmuWrite{bytes, delayMs}};
}

// Sends the marker command; true when a reply comes and the marker's is the only one queued.
template <class Link>
bool markerIsTheOnlyReply(Link &link, quint8 dat1)
{
    model_Protocoldata next = command(kMarker, dat1, 2);
    link.sendDatatoDevice(&next);
    if (!testsupport::waitFor([] { return replyCount() >= 1; }))
        return false;
    return replyCount() == 1 && replies().first().CMD == kMarker;
}

// Queues `cmd` for a send worker that drives `link` and waits until one reply has passed the
// reply worker; returns what reached the receivers (empty when nothing came in time).
template <class Link>
QList<model_Protocoldata> sendThroughWorkers(Link &link, const model_Protocoldata &cmd)
{
    biz_CMDSWork work;
    ReplySink sink;
    sink.attach(&work);
    QObject::connect(&work, &biz_CMDSWork::signalSendMessage, &link, &Link::sendDatatoDevice,
                     Qt::BlockingQueuedConnection);
    enqueue(cmd);
    work.startWorkers();
    const bool came = testsupport::waitFor([&] { return sink.count() == 1; }, 10000);
    work.stopWorkers();
    return came ? sink.got() : QList<model_Protocoldata>();
}

} // namespace linktest

#endif
