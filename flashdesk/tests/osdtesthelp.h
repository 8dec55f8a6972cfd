#ifndef FLASHDESK_OSDTESTHELP_H
#define FLASHDESK_OSDTESTHELP_H

#include "biz_cmdswork.h"

#include <QObject>

namespace osdtest {
// Hands every reply of `work` to `receiver`'s taskCmdProcess, as connectBIZ does.
template <typename T>
void connectReplies(T *receiver, biz_CMDSWork *work)
{
    QObject::connect(work, &biz_CMDSWork::signalSendReceiveMessage, receiver, &T::taskCmdProcess,
                     Qt::BlockingQueuedConnection);
}
} // namespace osdtest

#endif
