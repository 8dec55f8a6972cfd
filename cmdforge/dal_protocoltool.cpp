/*
 * Builds and queues hand-set protocol frames and forwards helper calls to shared cmdforge code.
 * f_SendCmd starts from commandRecord, then overwrites the address, sequence and binary fields
 * before queueing through a file-local CommandSetSender. That sender's profile has no stamp, no
 * gate and no pause. Received records go to the reply handler, and the byte helpers only delegate
 * to static CommandSetSender or cmdforge functions.
 */
#include "dal_protocoltool.h"

#include "biz_cmdswork.h"
#include "commandsetsender.h"
#include "sendstep_p.h"

namespace {

// No stamp, no gate, no pause; the search records go out broadcast.
constexpr cmdforge::CommandSetSender kSender{
    cmdforge::SenderProfile{-1, cmdforge::SendGate::Open, cmdforge::SendPause::None, nullptr, false}};

} // namespace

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

void dal_protocoltool::addToQueue(model_Protocoldata record) { kSender.queue(record); }

void dal_protocoltool::addToReceivedQueue(model_Protocoldata record)
{
    biz_CMDSWork::pushReply(record, false);
}

// setRetFlag is a static member, so the flag is set through the class rather than through kSender.
void dal_protocoltool::setRetFlagStatus(bool status) { cmdforge::CommandSetSender::setRetFlag(status); }

// Only nTimeOut is read from param; every other field of it is ignored.
void dal_protocoltool::searchDeivce(model_fendaparam param) { kSender.search(param.nTimeOut); }

void dal_protocoltool::splitTwoByte(short value, uchar &low, uchar &high)
{
    cmdforge::CommandSetSender::splitTwoByte(value, low, high);
}

int dal_protocoltool::f_RGBtoInt(int r, int g, int b) { return cmdforge::CommandSetSender::rgbToInt(r, g, b); }

void dal_protocoltool::setCheckSum(uchar *buf, int n) { cmdforge::putSum(buf, n); }

QByteArray dal_protocoltool::getBlock(uchar *data, int len) { return cmdforge::copyBlock(data, len); }
