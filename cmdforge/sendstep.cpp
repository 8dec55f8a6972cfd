#include "sendstep_p.h"

#include "biz_cmdswork.h"

#include <QMutexLocker>
#include <QThread>

namespace cmdforge {

void putSum(uchar *buf, int n)
{
    if (!buf || n < 0)
        return;
    uchar sum = 0;
    for (int i = 0; i < n; ++i)
        sum = uchar(sum + buf[i]);
    buf[n] = sum;
}

QByteArray copyBlock(const uchar *data, int len)
{
    if (!data || len <= 0)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(data), len);
}

QByteArray withSum(const QByteArray &data)
{
    QByteArray block(data.size() + 1, '\0');
    uchar *bytes = reinterpret_cast<uchar *>(block.data());
    for (int i = 0; i < data.size(); ++i)
        bytes[i] = uchar(data.at(i));
    putSum(bytes, data.size());
    return block;
}

model_Protocoldata commandRecord(uchar cmd, uchar dat1, uchar dat2, uchar dat3, uchar dat4, int timeout,
                                 const uchar *buf, int len)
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
    if (buf)
        record.arryDatablock = copyBlock(buf, len);
    return record;
}

void pushCommand(const model_Protocoldata &record, int pauseMs)
{
    QMutexLocker l(&biz_CMDSWork::HexCmdlock);
    biz_CMDSWork::queueHexCmd.enqueue(record);
    if (pauseMs > 0)
        QThread::msleep(ulong(pauseMs));
}

} // namespace cmdforge
