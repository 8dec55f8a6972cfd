#ifndef BIZ_CMDSWORK_H
#define BIZ_CMDSWORK_H

#include "queuehall_global.h"

#include "model_globalenum.h"
#include "model_protocoldata.h"
#include "stoppableworker.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QQueue>

#include <atomic>

// Names the queue library.
class QUEUEHALL_EXPORT Queuehall
{
public:
    Queuehall();
};

// The process-wide send and reply queues and the two workers that move them.
// One command is in flight at a time; any reply releases the next one.
class QUEUEHALL_EXPORT biz_CMDSWork : public QObject
{
    Q_OBJECT
public:
    biz_CMDSWork();
    ~biz_CMDSWork() override;

    // Worker bodies; each returns when its run flag is found false or a stop is under way.
    void juvra_GetQueueWork();
    void juvra_receiveGetQueueWork();

    // Sets both run flags and runs the two bodies on threads owned by this object.
    void startWorkers();
    // Clears both run flags and waits until every body, watch and watchdog sleep under way
    // on the object has returned, on whatever thread it runs. Events of the calling thread
    // keep flowing meanwhile, so a worker blocked in a blocking queued emit to this thread
    // can finish. Safe to call when nothing runs. Afterwards a body run again (by
    // startWorkers or a caller's own thread) keeps its tick as on a new object.
    void stopWorkers();

    void clearQueue();
    void setSkipSendcmd(bool skip);

    // Alternative time-out path; nothing in the system calls it.
    void timeoutWatchdog(int sn);
    void setWatchdogSleepTime();
    void timeoutClearQueue();

    // Reply validation
    bool checkRecvData(model_Protocoldata reply);
    bool checkRecvData_HALVO_MESK(model_Protocoldata reply);
    bool checkRecvData_PIRNHOBRAPROMEK(model_Protocoldata reply);
    bool checkRecvData_FROPA(model_Protocoldata reply);
    bool checkRecvData_DRUMECOBE(model_Protocoldata reply);
    bool checkRecvData_HALVO_RULO(model_Protocoldata reply);
    bool checkRecvData_HALVO_FENDA(model_Protocoldata reply);
    bool checkRecvData_DRUMEHESK(model_Protocoldata reply);
    bool checkRecvData_PIRNHOBRAPRO(model_Protocoldata reply);
    bool checkRecvData_HALVO_JUVRAPRO(model_Protocoldata reply);
    bool checkRecvData_BOSHERAN(model_Protocoldata reply);
    quint16 combineTwoByte(uchar low, uchar high);

    // Appends one line for a rejected reply to <current dir>/Errorlog/<yyyyMMdd>.log.
    void writeErrorLog(model_Protocoldata reply);

    // The reply hand-off every transport uses: reply lock, push, send lock, bRetFlag true.
    // With releaseNext false the reply is queued and bRetFlag is left alone.
    static void pushReply(const model_Protocoldata &reply, bool releaseNext = true);
    // Queues a reply, numbered and announced to the reply worker; the caller holds
    // receiveHexCmdlock. Every reply enters the queue this way.
    static void enqueueReplyLocked(const model_Protocoldata &reply);
    // The sequence value that follows `sn`; wraps to 0 instead of overflowing.
    static int nextSN(int sn);

    // Replies are numbered in the order the transports hand them over. While a reply is being
    // delivered, deliveredReplyNo() is its number; while a sent command is being reported,
    // sentAfterReplyNo() is the number of the last reply that had come in before it went out:
    // only a reply numbered above it can answer that command.
    qint64 deliveredReplyNo() const { return m_deliveredReplyNo; }
    qint64 sentAfterReplyNo() const { return m_sentAfterReplyNo; }

    static QQueue<model_Protocoldata> queueHexCmd;
    static QQueue<model_Protocoldata> receivequeueHexCmd;
    static QMutex HexCmdlock;
    static QMutex receiveHexCmdlock;
    static std::atomic<bool> bRetFlag;
    static std::atomic<qint64> repliesReceived; // replies handed over so far
    static std::atomic<int> iSN;
    static std::atomic<int> iTimeoutCount;
    static std::atomic<int> iWatchdogSleepCnt;
    static std::atomic<int> nSysPlan;
    static std::atomic<bool> m_bMainFrameProcessing;
    static std::atomic<bool> iTimeDisplayToUI;
    static std::atomic<model_GlobalEnum::DeviceType> deviceType;
    static int iTimeout;
    static QList<model_Protocoldata> ListCMDS;

    std::atomic<bool> m_bSendRun{false};
    std::atomic<bool> m_bReceiveRun{false};
    model_Protocoldata m_sendCmd;
    model_Protocoldata m_receiveCmd;
    std::atomic<bool> m_bSkipSendcmd{false};

signals:
    void signalSendMessage(void *);
    void signalSendReceiveMessage(void *);
    void signalSendMessageUipro(void *);
    void signalQueueSize(int);
    void signalInitCore();
    void signalSendTimeOut();

private:
    enum class Family { Mesk, Mek, Cobe, Rulo, Fenda, Hesk };
    bool checkCommonFamily(const model_Protocoldata &reply, Family family);
    bool checkJuvraFamily(const model_Protocoldata &reply, bool bosheran);
    static int queuedCommands();
    // Sleeps up to `ms`; false, at once, when the object is being stopped.
    bool pauseFor(int ms);

    int s_iWaitTicks = 0;
    // iSN just after the send worker's last first transmission (-1: none yet). It outlives a
    // stop, so a restarted worker still times out the command that was in flight.
    std::atomic<int> m_lastSN{-1};
    std::atomic<qint64> m_deliveredReplyNo{0};
    std::atomic<qint64> m_sentAfterReplyNo{0};
    // The send and reply workers and the time-out watches.
    StoppableWorker m_workers;
};

#endif
