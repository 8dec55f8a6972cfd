#include "biz_cmdswork.h"

#include "queuehall_timing.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>

#include <chrono>
#include <climits>

Queuehall::Queuehall() {}

QQueue<model_Protocoldata> biz_CMDSWork::queueHexCmd;
QQueue<model_Protocoldata> biz_CMDSWork::receivequeueHexCmd;
QMutex biz_CMDSWork::HexCmdlock;
QMutex biz_CMDSWork::receiveHexCmdlock;
std::atomic<bool> biz_CMDSWork::bRetFlag{true};
std::atomic<qint64> biz_CMDSWork::repliesReceived{0};
std::atomic<int> biz_CMDSWork::iSN{1};
std::atomic<int> biz_CMDSWork::iTimeoutCount{0};
std::atomic<int> biz_CMDSWork::iWatchdogSleepCnt{0};
std::atomic<int> biz_CMDSWork::nSysPlan{0};
std::atomic<bool> biz_CMDSWork::m_bMainFrameProcessing{true};
std::atomic<bool> biz_CMDSWork::iTimeDisplayToUI{true};
std::atomic<model_GlobalEnum::DeviceType> biz_CMDSWork::deviceType{model_GlobalEnum::DeviceType(-1)};
int biz_CMDSWork::iTimeout = 20000;
QList<model_Protocoldata> biz_CMDSWork::ListCMDS;

namespace {
int sendTickMs() { return QueueTiming::store().get(&QueueTiming::sendTick); }
int receiveTickMs() { return QueueTiming::store().get(&QueueTiming::receiveTick); }
int resendPauseMs() { return QueueTiming::store().get(&QueueTiming::resendPause); }
// Woken, under receiveHexCmdlock, when pushReply has queued a reply.
QWaitCondition g_replyQueued;
} // namespace

biz_CMDSWork::biz_CMDSWork()
    : QObject(nullptr)
{
}

biz_CMDSWork::~biz_CMDSWork()
{
    stopWorkers();
}

int biz_CMDSWork::nextSN(int sn)
{
    return sn >= INT_MAX ? 0 : sn + 1;
}

int biz_CMDSWork::queuedCommands()
{
    QMutexLocker l(&HexCmdlock);
    return queueHexCmd.size();
}

bool biz_CMDSWork::pauseFor(int ms)
{
    return m_workers.pause(ms);
}

void biz_CMDSWork::pushReply(const model_Protocoldata &reply, bool releaseNext)
{
    QMutexLocker replyLock(&receiveHexCmdlock);
    enqueueReplyLocked(reply);
    if (releaseNext) {
        QMutexLocker sendLock(&HexCmdlock);
        bRetFlag = true;
    }
}

void biz_CMDSWork::enqueueReplyLocked(const model_Protocoldata &reply)
{
    receivequeueHexCmd.enqueue(reply);
    ++repliesReceived;
    g_replyQueued.wakeAll();
}

void biz_CMDSWork::startWorkers()
{
    if (m_workers.threadCount() > 0)
        return;
    m_workers.rearm();
    m_bSendRun = true;
    m_workers.start([this] { juvra_GetQueueWork(); });
    m_bReceiveRun = true;
    m_workers.start([this] { juvra_receiveGetQueueWork(); });
}

void biz_CMDSWork::stopWorkers()
{
    m_bSendRun = false;
    m_bReceiveRun = false;
    {
        QMutexLocker l(&receiveHexCmdlock);
        g_replyQueued.wakeAll(); // the reply worker's wait for a reply
    }
    // A worker may wait in a blocking queued emit to this thread: the stop keeps its events
    // flowing.
    m_workers.stop();
    // Everything has returned: a body run again later ticks as on a new object.
    m_workers.rearm();
}

void biz_CMDSWork::juvra_GetQueueWork()
{
    const StoppableWorker::Busy busy(m_workers); // a stop waits for it, on whatever thread
    WorkerTick sendTicks;
    for (;;) {
        if (!sendTicks.wait(m_workers, sendTickMs()))
            return; // being stopped

        const int queued = queuedCommands();
        bool tick = true;
        if (queued > 0) {
            if (m_bSkipSendcmd) {
                QMutexLocker l(&HexCmdlock);
                queueHexCmd.clear();
                tick = false;
            } else if (bRetFlag) {
                bool taken = false;
                {
                    QMutexLocker l(&HexCmdlock);
                    if (!queueHexCmd.isEmpty()) {
                        m_sendCmd = queueHexCmd.dequeue();
                        if (nSysPlan == 0)
                            bRetFlag = false;
                        m_sendCmd.SN = quint8(iSN & 0xFF);
                        m_sentAfterReplyNo = repliesReceived.load();
                        iSN = nextSN(iSN);
                        m_lastSN = iSN.load();
                        iTimeoutCount = 0;
                        iWatchdogSleepCnt = 0;
                        taken = true;
                    }
                }
                if (taken) {
                    emit signalSendMessage(&m_sendCmd);
                    emit signalSendMessageUipro(&m_sendCmd);
                    emit signalQueueSize(m_bMainFrameProcessing ? queuedCommands() : -2);
                    if (!m_bSendRun)
                        return;
                    continue;
                }
            } else {
                ++s_iWaitTicks;
                if (s_iWaitTicks % 20 == 0) {
                    if (m_bMainFrameProcessing)
                        emit signalQueueSize(queued);
                    s_iWaitTicks = 0; // a multiple of 20 either way; keeps the count bounded
                }
            }
        }

        if (tick) {
            int resendOrGiveUp = 0;
            {
                QMutexLocker l(&HexCmdlock);
                ++iWatchdogSleepCnt;
                // 64-bit product: the idle tick count keeps growing and must not overflow.
                if (qint64(iWatchdogSleepCnt) * 15 >= m_sendCmd.TimeOut && m_lastSN == iSN && !bRetFlag) {
                    ++iTimeoutCount;
                    resendOrGiveUp = iTimeoutCount;
                }
            }
            if (resendOrGiveUp == 1) {
                emit signalInitCore();
                if (!pauseFor(resendPauseMs()))
                    return; // stopped: no resend
                emit signalSendMessage(&m_sendCmd);
                QMutexLocker l(&HexCmdlock);
                iWatchdogSleepCnt = 0;
            } else if (resendOrGiveUp >= 2) {
                qDebug() << "Resend stop";
                QMutexLocker l(&HexCmdlock);
                bRetFlag = true;
            }
        }

        if (!m_bSendRun)
            return;
    }
}

void biz_CMDSWork::juvra_receiveGetQueueWork()
{
    // One reply a tick: a reply is delivered as soon as it is queued, but never sooner than a
    // tick after the reply before it. Without replies the worker still looks once a tick.
    const StoppableWorker::Busy busy(m_workers);
    using clock = std::chrono::steady_clock;
    clock::time_point lastDelivery{}; // long past: the first reply need not wait
    for (;;) {
        const int tick = receiveTickMs();
        {
            QMutexLocker l(&receiveHexCmdlock);
            if (receivequeueHexCmd.isEmpty() && m_bReceiveRun && !m_workers.stopRequested())
                g_replyQueued.wait(&receiveHexCmdlock, ulong(qMax(tick, 1)));
        }
        if (!m_workers.pauseUntil(lastDelivery + std::chrono::milliseconds(tick)))
            return; // being stopped
        bool got = false;
        {
            QMutexLocker l(&receiveHexCmdlock);
            if (!receivequeueHexCmd.isEmpty()) {
                m_receiveCmd = receivequeueHexCmd.dequeue();
                // The queue holds the newest replies: the one taken is numbered just below them.
                m_deliveredReplyNo = repliesReceived - receivequeueHexCmd.size();
                got = true;
            }
        }
        if (got) {
            lastDelivery = clock::now();
            if (checkRecvData(m_receiveCmd))
                emit signalSendReceiveMessage(&m_receiveCmd);
            else
                writeErrorLog(m_receiveCmd);
        }
        if (!m_bReceiveRun)
            return;
    }
}

void biz_CMDSWork::clearQueue()
{
    for (;;) {
        {
            QMutexLocker l(&HexCmdlock);
            if (queueHexCmd.isEmpty())
                break;
        }
        qDebug() << "biz_CMDSWork::clearQueue()";
        QMutexLocker l(&HexCmdlock);
        bRetFlag = false;
        queueHexCmd.clear();
    }
    {
        QMutexLocker l(&HexCmdlock);
        bRetFlag = true;
        iSN = nextSN(iSN);
    }
    qDebug() << "Clear QueueHexCmd!";
}

void biz_CMDSWork::setSkipSendcmd(bool skip)
{
    m_bSkipSendcmd = skip;
}

void biz_CMDSWork::timeoutWatchdog(int sn)
{
    // Often run on a caller's thread: the stop waits for it, so its pauses see the stop and
    // nothing is sent or started once the stop has returned.
    const StoppableWorker::Busy busy(m_workers);
    if (m_bSkipSendcmd) {
        QMutexLocker l(&HexCmdlock);
        queueHexCmd.clear();
        return;
    }
    if (!m_workers.pause(m_sendCmd.TimeOut))
        return;
    if (sn != iSN)
        return;
    int count = 0;
    {
        QMutexLocker l(&HexCmdlock);
        if (bRetFlag)
            return;
        count = ++iTimeoutCount;
        if (count > 1) {
            bRetFlag = true;
            return;
        }
    }
    emit signalInitCore();
    if (!pauseFor(resendPauseMs()))
        return;
    emit signalSendMessage(&m_sendCmd);
    // The next watch runs on a thread this object joins when it stops.
    const int current = iSN;
    m_workers.start([this, current] { timeoutWatchdog(current); });
}

void biz_CMDSWork::setWatchdogSleepTime()
{
    const StoppableWorker::Busy busy(m_workers);
    if (m_sendCmd.TimeOut > 0)
        pauseFor(m_sendCmd.TimeOut);
}

void biz_CMDSWork::timeoutClearQueue()
{
    if (iTimeoutCount < 10)
        return;
    QMutexLocker l(&HexCmdlock);
    queueHexCmd.clear();
    qDebug() << "Timeout Clear QueueHexCmd!";
    iTimeoutCount = 0;
}
