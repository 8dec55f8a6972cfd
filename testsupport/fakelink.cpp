/*
 * Gives tests a fake transport and a way into the static queues of biz_CMDSWork. FakeLink copies
 * each command the send worker hands it into a timestamped list, announces its index, and if a
 * responder is set pushes the responder's reply back through ReplyInjector as a transport would.
 * resetQueues and takeSendQueue work on the statics under the queue object's own locks.
 */
#include "fakelink.h"

#include "biz_cmdswork.h"

#include <QMutexLocker>

namespace testsupport {

FakeLink::FakeLink(QObject *parent)
    : QObject(parent)
{
    m_clock.start();
}

void FakeLink::attach(biz_CMDSWork *work)
{
    // A blocking queued connection runs the slot on this object's thread and keeps the emitting
    // worker waiting until it returns, so the command behind the pointer is copied before the
    // worker moves on.
    connect(work, &biz_CMDSWork::signalSendMessage, this, &FakeLink::sendDatatoDevice, Qt::BlockingQueuedConnection);
}

QList<FakeLink::Sent> FakeLink::sent() const
{
    QMutexLocker l(&m_lock);
    return m_sent;
}

int FakeLink::sentCount() const
{
    QMutexLocker l(&m_lock);
    return m_sent.size();
}

void FakeLink::clear()
{
    QMutexLocker l(&m_lock);
    m_sent.clear();
}

void FakeLink::setResponder(std::function<bool(const model_Protocoldata &, model_Protocoldata &)> r)
{
    QMutexLocker l(&m_lock);
    m_responder = std::move(r);
}

void FakeLink::sendDatatoDevice(void *data)
{
    const model_Protocoldata cmd = *static_cast<model_Protocoldata *>(data);
    int index;
    std::function<bool(const model_Protocoldata &, model_Protocoldata &)> responder;
    {
        QMutexLocker l(&m_lock);
        m_sent.append({cmd, m_clock.elapsed()});
        index = m_sent.size() - 1;
        // The responder is copied out and called after the lock is released, so a responder that
        // calls sent() or setResponder does not block on this non-recursive mutex.
        responder = m_responder;
    }
    // The index is this command's position in m_sent, good until clear() is called.
    emit commandSent(index);
    model_Protocoldata reply;
    // A responder that returns false leaves the command unanswered, like a lost reply.
    if (responder && responder(cmd, reply))
        ReplyInjector::inject(reply);
}

// Both variant slots record into the same list, so a test sees every send path in one order.
void FakeLink::sendDatatoDeviceByFeatures(void *data) { sendDatatoDevice(data); }
void FakeLink::sendDatatoDeviceForSysPlan(void *data) { sendDatatoDevice(data); }

model_Protocoldata ReplyInjector::reply(quint8 cmd, quint8 dat1, quint8 dat2, quint8 dat3, quint8 dat4,
                                        const QByteArray &block)
{
    model_Protocoldata r;
    r.CMD = cmd;
    r.DAT1 = dat1;
    r.DAT2 = dat2;
    r.DAT3 = dat3;
    r.DAT4 = dat4;
    r.arryDatablock = block;
    return r;
}

void ReplyInjector::inject(const model_Protocoldata &reply, bool releaseNext)
{
    biz_CMDSWork::pushReply(reply, releaseNext);
}

void resetQueues()
{
    {
        QMutexLocker r(&biz_CMDSWork::receiveHexCmdlock);
        biz_CMDSWork::receivequeueHexCmd.clear();
        QMutexLocker l(&biz_CMDSWork::HexCmdlock);
        biz_CMDSWork::queueHexCmd.clear();
        biz_CMDSWork::bRetFlag = true;
        biz_CMDSWork::iSN = 1;
        biz_CMDSWork::iTimeoutCount = 0;
        biz_CMDSWork::iWatchdogSleepCnt = 0;
        biz_CMDSWork::nSysPlan = 0;
        biz_CMDSWork::m_bMainFrameProcessing = true;
    }
    biz_CMDSWork::deviceType = model_GlobalEnum::DeviceType(-1);
}

QList<model_Protocoldata> takeSendQueue()
{
    QMutexLocker l(&biz_CMDSWork::HexCmdlock);
    // Copying and clearing within one hold of HexCmdlock means no command is both returned and
    // left in the queue.
    QList<model_Protocoldata> all = biz_CMDSWork::queueHexCmd;
    biz_CMDSWork::queueHexCmd.clear();
    return all;
}

} // namespace testsupport
