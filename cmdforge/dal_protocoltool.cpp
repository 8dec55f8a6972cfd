#include "dal_protocoltool.h"

#include "biz_cmdswork.h"
#include "sendstep_p.h"

#include <QMutexLocker>

dal_protocoltool::dal_protocoltool() {}

void dal_protocoltool::f_SendCmd(int timeout, int addr, int sn, int cmd, int dat1, int dat2, int dat3, int dat4,
                                 uchar *buf, int len, int binByte3, int binWord4, int binWord6)
{
    model_Protocoldata record = cmdforge::commandRecord(uchar(cmd), uchar(dat1), uchar(dat2), uchar(dat3),
                                                        uchar(dat4), timeout, buf, len);
    if (addr != 0)
        record.ADDR = quint8(addr);
    record.SN = quint8(sn);
    record.BinByte3 = quint8(binByte3);
    record.BinWord4 = quint16(binWord4);
    record.BinWord6 = quint16(binWord6);
    addToQueue(record);
}

void dal_protocoltool::addToQueue(model_Protocoldata record) { cmdforge::pushCommand(record, 0); }

void dal_protocoltool::addToReceivedQueue(model_Protocoldata record)
{
    biz_CMDSWork::pushReply(record, false);
}

void dal_protocoltool::setRetFlagStatus(bool status)
{
    QMutexLocker l(&biz_CMDSWork::HexCmdlock);
    biz_CMDSWork::bRetFlag = status;
}

void dal_protocoltool::searchDeivce(model_fendaparam param)
{
    const uchar requests[2][2] = {{0x68, 0x01}, {0x6A, 0x11}};
    for (const auto &request : requests) {
        model_Protocoldata record;
        record.CMD = request[0];
        record.DAT1 = request[1];
        record.TimeOut = param.nTimeOut;
        record.UdpSendType = 1; // broadcast
        addToQueue(record);
    }
}

void dal_protocoltool::splitTwoByte(short value, uchar &low, uchar &high)
{
    low = uchar(value & 0xFF);
    high = uchar((value >> 8) & 0xFF);
}

int dal_protocoltool::f_RGBtoInt(int r, int g, int b)
{
    // Unsigned arithmetic: out-of-range parts wrap instead of overflowing.
    return int(uint(r) * 65536u + uint(g) * 256u + uint(b));
}

void dal_protocoltool::setCheckSum(uchar *buf, int n) { cmdforge::putSum(buf, n); }

QByteArray dal_protocoltool::getBlock(uchar *data, int len) { return cmdforge::copyBlock(data, len); }
