#ifndef BIZ_OSD_CMDSWORK_H
#define BIZ_OSD_CMDSWORK_H

#include "queuehall_global.h"

#include "model_osdparam.h"
#include "stoppableworker.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QVector>

#include <atomic>

// Queues for the OSD text commands that travel to devices over TCP: one send queue per
// device address, so each address has at most one command in flight while the others go
// on, and one common reply queue. Three workers move them: the send worker (which runs the
// time-out worker beside it) and the reply worker.
class QUEUEHALL_EXPORT biz_Osd_CMDSWork : public QObject
{
    Q_OBJECT
public:
    explicit biz_Osd_CMDSWork(QObject *parent = nullptr);
    // Stops every worker body running on this object and waits for each to return.
    ~biz_Osd_CMDSWork() override;

    static void addToSendQueue(model_OsdParam command);
    static void addToReceiveQueue(model_OsdParam reply);
    static void setRetFlag(QString ip, bool value);

    // Worker bodies; each returns once its run flag is found false or a stop is under way
    // (a body run after the stop ticks again as on a new object). The send worker runs
    // the time-out worker on a thread of its own and joins it before returning.
    void juvra_GetQueueWork();
    void juvra_TimeOutWork();
    void juvra_receiveGetQueueWork();

    // Runs the send and reply workers on threads owned by this object.
    void startWorkers();
    // Clears both run flags and waits, without a time limit, until every body running on
    // this object has returned. Events of the calling thread keep flowing meanwhile, so a
    // worker inside a blocking queued emit to this thread can finish.
    void stopWorkers();

    void clearQueue();

    static QVector<QString> m_qsIp;
    static QVector<QQueue<model_OsdParam>> queueHexCmd;
    static QMap<QString, bool> m_bRetFlag;
    static QQueue<model_OsdParam> receivequeueHexCmd;
    static QMutex HexCmdlock;
    static QMutex receiveHexCmdlock;

    std::atomic<bool> m_bSendRun{true};
    std::atomic<bool> m_bReceiveRun{true};
    // Per address, on the monotonic clock in ms: when its last command was handed on.
    QMap<QString, qint64> m_mapSendTime;
    QMap<QString, model_OsdParam> m_mapCurrentCmd;

signals:
    // Each of these carries the address of a model_OsdParam that lives only until the
    // emitting worker goes on: connect them only directly or by a blocking queued connection.
    void signalSendMessage(void *);
    void signalSendReceiveMessage(void *);
    void signalSendMessageUipro(void *);

private:
    // The send and reply workers; bodies run elsewhere are counted in it too.
    StoppableWorker m_workers;
};

#endif
