#ifndef TESTSUPPORT_FAKELINK_H
#define TESTSUPPORT_FAKELINK_H

#include "model_protocoldata.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>

#include <functional>

class biz_CMDSWork;

namespace testsupport {

// Stands in for a transport: lives on the test's thread, offers the transport slots and
// records every command the send worker hands it. Optionally answers each one.
class FakeLink : public QObject
{
    Q_OBJECT
public:
    struct Sent
    {
        model_Protocoldata cmd;
        qint64 atMs;
    };

    explicit FakeLink(QObject *parent = nullptr);

    // Connects signalSendMessage of `work` to sendDatatoDevice by a blocking queued connection.
    void attach(biz_CMDSWork *work);

    QList<Sent> sent() const;
    int sentCount() const;
    void clear();
    // Called for each command received; return true to answer it with `reply`.
    void setResponder(std::function<bool(const model_Protocoldata &cmd, model_Protocoldata &reply)> r);

public slots:
    void sendDatatoDevice(void *data);
    void sendDatatoDeviceByFeatures(void *data);
    void sendDatatoDeviceForSysPlan(void *data);

signals:
    void commandSent(int index);

private:
    mutable QMutex m_lock;
    QList<Sent> m_sent;
    QElapsedTimer m_clock;
    std::function<bool(const model_Protocoldata &, model_Protocoldata &)> m_responder;
};

// Hands a reply to the queues the way a transport does.
struct ReplyInjector
{
    static model_Protocoldata reply(quint8 cmd, quint8 dat1 = 0, quint8 dat2 = 0, quint8 dat3 = 0, quint8 dat4 = 0,
                                    const QByteArray &block = QByteArray());
    static void inject(const model_Protocoldata &reply, bool releaseNext = true);
};

// Puts the shared queue statics back to their start-of-process values.
void resetQueues();

// Takes every command waiting in the shared send queue, in queue order.
QList<model_Protocoldata> takeSendQueue();

} // namespace testsupport

#endif
