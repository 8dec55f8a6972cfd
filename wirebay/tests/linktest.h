#ifndef WIREBAY_TESTS_LINKTEST_H
#define WIREBAY_TESTS_LINKTEST_H

// Small helpers shared by the link tests.

#include "biz_cmdswork.h"
#include "model_protocoldata.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>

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

} // namespace linktest

#endif
