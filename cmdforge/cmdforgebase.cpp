#include "cmdforgebase.h"

#include "biz_cmdswork.h"
#include "timingpolicy.h"

#include <QMutexLocker>
#include <QThread>

QMutex bufferlock;

CmdforgeBase::CmdforgeBase() {}

void CmdforgeBase::f_SendCmd(int timeout, uchar cmd, uchar dat1, uchar dat2, uchar dat3, uchar dat4, uchar *buf,
                             int len)
{
    f_SendCmdEX(timeout, cmd, dat1, dat2, dat3, dat4, buf, len, model_GlobalEnum::DeviceType(-1));
}

void CmdforgeBase::f_SendCmdEX(int timeout, uchar cmd, uchar dat1, uchar dat2, uchar dat3, uchar dat4, uchar *buf,
                               int len, model_GlobalEnum::DeviceType type)
{
    model_Protocoldata record;
    record.SN = 0;
    record.CMD = cmd;
    record.DAT1 = dat1;
    record.DAT2 = dat2;
    record.DAT3 = dat3;
    record.DAT4 = dat4;
    record.TimeOut = timeout;
    record.UdpSendType = 0;
    record.DeviceType = type;
    if (buf)
        record.arryDatablock = getBlock(buf, len);
    addToQueue(record);
}

void CmdforgeBase::addToQueue(model_Protocoldata record)
{
    QMutexLocker l(&biz_CMDSWork::HexCmdlock);
    biz_CMDSWork::queueHexCmd.enqueue(record);
    // Paces a burst of commands: the pause is taken while the lock is held.
    const int pause = TimingPolicy::ms("cmdforge.sendPause", 10);
    if (pause > 0)
        QThread::msleep(ulong(pause));
}

void CmdforgeBase::setCheckSum(uchar *buf, int n)
{
    if (!buf || n < 0)
        return;
    uchar sum = 0;
    for (int i = 0; i < n; ++i)
        sum = uchar(sum + buf[i]);
    buf[n] = sum;
}

QByteArray CmdforgeBase::getBlock(uchar *data, int len)
{
    if (!data || len <= 0)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(data), len);
}
