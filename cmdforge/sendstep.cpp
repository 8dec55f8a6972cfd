/*
 * Shared steps for queued commands: putSum and withSum append an 8-bit sum through wireproto,
 * copyBlock and commandRecord turn raw buffers into a model_Protocoldata, and pushCommand hands
 * the record to biz_CMDSWork's shared hex queue under HexCmdlock.
 */
#include "sendstep_p.h"

#include "biz_cmdswork.h"
#include "wireproto/blockwriter.h"
#include "wireproto/checksum.h"

#include <QMutexLocker>
#include <QThread>

namespace cmdforge {

void putSum(uchar *buf, int n)
{
    if (!buf || n < 0)
        return;
    buf[n] = wireproto::sum8(buf, n);
}

QByteArray copyBlock(const uchar *data, int len)
{
    if (!data || len <= 0)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(data), len);
}

QByteArray withSum(const QByteArray &data)
{
    QByteArray block;
    // One byte beyond the data, for the sum that sum() appends.
    block.reserve(data.size() + 1);
    wireproto::BlockWriter w(block);
    w.bytes(data).sum();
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
    // A non-null buf with len of 0 or less still gives an empty block through copyBlock.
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
