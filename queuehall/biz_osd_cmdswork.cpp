/*
 * Implements the per-address OSD queues. addToSendQueue files each command under its address. The
 * send worker hands on at most one command per address whose flag is true, then clears that flag.
 * Either addToReceiveQueue (an answer) or the time-out worker (an expired command) sets the flag
 * again. Replies go into one common queue, and the reply worker hands them on one per tick. All
 * send-side state, the instance maps included, is guarded by HexCmdlock and the reply queue by
 * receiveHexCmdlock; signals are emitted with no lock held.
 */
#include "biz_osd_cmdswork.h"

#include "queuehall_timing.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>
#include <QThread>

#include <chrono>
#include <vector>

QVector<QString> biz_Osd_CMDSWork::m_qsIp;
QVector<QQueue<model_OsdParam>> biz_Osd_CMDSWork::queueHexCmd;
QMap<QString, bool> biz_Osd_CMDSWork::m_bRetFlag;
QQueue<model_OsdParam> biz_Osd_CMDSWork::receivequeueHexCmd;
QMutex biz_Osd_CMDSWork::HexCmdlock;
QMutex biz_Osd_CMDSWork::receiveHexCmdlock;

namespace {
// Read on every tick, so a tick changed through the store applies from the next pause on.
int sendTickMs() { return QueueTiming::store().get(&QueueTiming::osdSendTick); }
int receiveTickMs() { return QueueTiming::store().get(&QueueTiming::osdReceiveTick); }
int timeoutTickMs() { return QueueTiming::store().get(&QueueTiming::osdTimeoutTick); }

// Steady clock: send times and time-outs are unaffected by changes to the wall clock.
qint64 monotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

biz_Osd_CMDSWork::biz_Osd_CMDSWork(QObject *parent)
    : QObject(parent)
{
}

biz_Osd_CMDSWork::~biz_Osd_CMDSWork()
{
    // Stopping first means no worker touches the maps while they are cleared.
    stopWorkers();
    QMutexLocker l(&HexCmdlock);
    m_mapSendTime.clear();
    m_mapCurrentCmd.clear();
}

void biz_Osd_CMDSWork::addToSendQueue(model_OsdParam command)
{
    qDebug() << "addToSendQueue:";
    QMutexLocker l(&HexCmdlock);
    // m_qsIp and queueHexCmd are parallel: the queue at index i belongs to the address at index i,
    // in first-seen order.
    const int i = m_qsIp.indexOf(command.DeviceIP);
    if (i >= 0) {
        qDebug() << "AddToSendQueue1:HexCmdlock";
        queueHexCmd[i].enqueue(command);
        qDebug() << "AddToSendQueue1:HexCmdlock:leave";
        return;
    }
    m_qsIp.append(command.DeviceIP);
    qDebug() << "AddToSendQueue2:HexCmdlock";
    QQueue<model_OsdParam> queue;
    queue.enqueue(command);
    queueHexCmd.append(queue);
    // A new address starts free to send; adding to a known address leaves its flag as it is.
    m_bRetFlag.insert(command.DeviceIP, true);
    qDebug() << "AddToSendQueue2:HexCmdlock:leave";
}

void biz_Osd_CMDSWork::setRetFlag(QString ip, bool value)
{
    {
        QMutexLocker l(&HexCmdlock);
        qDebug() << "setRetFlag:HexCmdlock";
        auto it = m_bRetFlag.find(ip);
        // An address never queued is ignored, so no flag is created for it.
        if (it != m_bRetFlag.end())
            it.value() = value;
    }
    qDebug() << "setRetFlag:HexCmdlock:leave";
}

void biz_Osd_CMDSWork::addToReceiveQueue(model_OsdParam reply)
{
    // The flag is released before the reply is queued, so the send worker can move on for this
    // address before the reply worker hands the reply on. A reply from an unknown address is still
    // queued.
    setRetFlag(reply.DeviceIP, true);
    QMutexLocker l(&receiveHexCmdlock);
    receivequeueHexCmd.enqueue(reply);
}

void biz_Osd_CMDSWork::juvra_GetQueueWork()
{
    // Busy counts this body in m_workers, so stopWorkers waits for it even when a caller runs it
    // on its own thread.
    const StoppableWorker::Busy busy(m_workers);
    StoppableWorker timeoutWorker(StoppableWorker::Join::Plain);
    timeoutWorker.start([this] { juvra_TimeOutWork(); });
    while (m_bSendRun) {
        if (!m_workers.pause(sendTickMs()) || !m_bSendRun)
            break;

        // Commands are copied out under the lock and emitted after it is released, so slots may
        // call addToSendQueue or setRetFlag; each copy stays alive in batch while its signals run.
        std::vector<model_OsdParam> batch;
        {
            QMutexLocker l(&HexCmdlock);
            const qint64 now = monotonicMs();
            for (int i = 0; i < m_qsIp.size() && i < queueHexCmd.size(); ++i) {
                const QString &ip = m_qsIp.at(i);
                // Skips addresses still waiting for an answer or with nothing queued; commands for
                // two free addresses both go out on the same tick.
                if (!m_bRetFlag.value(ip, false) || queueHexCmd.at(i).isEmpty())
                    continue;
                model_OsdParam command = queueHexCmd[i].dequeue();
                batch.push_back(command);
                m_mapCurrentCmd.insert(command.DeviceIP, command);
                m_mapSendTime.insert(command.DeviceIP, now);
                m_bRetFlag.insert(ip, false);
            }
        }
        for (model_OsdParam &command : batch) {
            emit signalSendMessage(&command);
            emit signalSendMessageUipro(&command);
        }
    }
    // The time-out worker sees m_bSendRun false or the stop and returns; joining keeps it from
    // outliving this body.
    timeoutWorker.join();
}

void biz_Osd_CMDSWork::juvra_TimeOutWork()
{
    const StoppableWorker::Busy busy(m_workers);
    while (m_bSendRun) {
        if (!m_workers.pause(timeoutTickMs()) || !m_bSendRun)
            break;
        const qint64 now = monotonicMs();
        QMutexLocker l(&HexCmdlock);
        for (auto it = m_bRetFlag.begin(); it != m_bRetFlag.end(); ++it) {
            if (it.value())
                continue;
            const model_OsdParam &current = m_mapCurrentCmd[it.key()];
            const qint64 sentAt = m_mapSendTime[it.key()];
            // The time-out counts in whole seconds, rounded down.
            const qint64 allowedMs = qint64(current.TimeOut / 1000) * 1000;
            // TimeOut 1999 allows 1000 ms, while 500 or 0 allow 0 ms and free the address at the
            // next scan; the expired command is dropped, not sent again.
            if (now - sentAt >= allowedMs)
                it.value() = true;
        }
    }
}

void biz_Osd_CMDSWork::juvra_receiveGetQueueWork()
{
    const StoppableWorker::Busy busy(m_workers);
    while (m_bReceiveRun) {
        if (!m_workers.pause(receiveTickMs()) || !m_bReceiveRun)
            break;
        bool got = false;
        model_OsdParam reply;
        {
            QMutexLocker l(&receiveHexCmdlock);
            if (!receivequeueHexCmd.isEmpty()) {
                reply = receivequeueHexCmd.dequeue();
                got = true;
            }
        }
        // The reply is a local copy, valid for the whole emit; at most one reply goes out per
        // tick.
        if (got)
            emit signalSendReceiveMessage(&reply);
    }
}

void biz_Osd_CMDSWork::startWorkers()
{
    // A second call while threads run does nothing.
    if (m_workers.threadCount() > 0)
        return;
    // Rearmed before the flags and threads are set, so the new bodies start as on a new object.
    m_workers.rearm();
    m_bSendRun = true;
    m_bReceiveRun = true;
    m_workers.start([this] { juvra_GetQueueWork(); });
    m_workers.start([this] { juvra_receiveGetQueueWork(); });
}

void biz_Osd_CMDSWork::stopWorkers()
{
    // Flags drop first, so a body that wakes from its pause sees them false and leaves.
    m_bSendRun = false;
    m_bReceiveRun = false;
    // Wakes every pause, waits for every body (also those run on a caller's thread) with this
    // thread's events flowing, and joins the threads.
    m_workers.stop();
    // Everything has returned: a body run again later ticks as on a new object.
    m_workers.rearm();
}

void biz_Osd_CMDSWork::clearQueue()
{
    {
        QMutexLocker l(&HexCmdlock);
        // Only send-side state is forgotten; queued replies stay.
        m_qsIp.clear();
        qDebug() << "clearQueue:HexCmdlock";
        queueHexCmd.clear();
        m_bRetFlag.clear();
        m_mapCurrentCmd.clear();
        m_mapSendTime.clear();
    }
    qDebug() << "clearQueue:HexCmdlock:leave";
}
