#ifndef FLASHDESK_BIZLINK_P_H
#define FLASHDESK_BIZLINK_P_H

#include "biz_cmdswork.h"

#include <QDebug>
#include <QObject>

namespace bizlink {
// The one working queue object of the process (made by the link control), or null.
biz_CMDSWork *sharedWork();

// Connects the shared queue's replies to `slot` of `receiver` with a blocking queued
// connection; every call adds one more connection.
template <class Receiver>
void connectReplies(Receiver *receiver, void (Receiver::*slot)(void *))
{
    biz_CMDSWork *work = sharedWork();
    if (!work) {
        qDebug() << receiver->metaObject()->className() << "no command queue to connect to";
        return;
    }
    QObject::connect(work, &biz_CMDSWork::signalSendReceiveMessage, receiver, slot, Qt::BlockingQueuedConnection);
}

template <class Receiver>
void disconnectReplies(Receiver *receiver, void (Receiver::*slot)(void *))
{
    if (biz_CMDSWork *work = sharedWork())
        QObject::disconnect(work, &biz_CMDSWork::signalSendReceiveMessage, receiver, slot);
}
} // namespace bizlink

#endif
