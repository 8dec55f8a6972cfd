#ifndef CMDFORGEBASE_H
#define CMDFORGEBASE_H

#include "cmdforge_global.h"

#include "model_globalenum.h"
#include "model_protocoldata.h"

#include <QByteArray>
#include <QMutex>

// Library-wide buffer lock; nothing takes it.
CMDFORGE_EXPORT extern QMutex bufferlock;

// Common sending step of the device command sets: one record per command onto the
// shared send queue. Each queued command holds the send lock for a short pause.
class CMDFORGE_EXPORT CmdforgeBase
{
public:
    CmdforgeBase();

    void f_SendCmd(int timeout, uchar cmd, uchar dat1, uchar dat2, uchar dat3, uchar dat4, uchar *buf, int len);
    void f_SendCmdEX(int timeout, uchar cmd, uchar dat1, uchar dat2, uchar dat3, uchar dat4, uchar *buf, int len,
                     model_GlobalEnum::DeviceType type);
    void addToQueue(model_Protocoldata record);
    void setCheckSum(uchar *buf, int n);
    QByteArray getBlock(uchar *data, int len);
};

#endif
