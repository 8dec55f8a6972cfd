/*
 * Builds one command record per call and pushes it onto the shared send queue, pausing sendPause
 * milliseconds under the send lock. f_SendCmd goes through f_SendCmdEX with device type -1.
 * Checksum and block copy forward to the shared helpers.
 */
#include "cmdforgebase.h"

#include "cmdforge_timing.h"
#include "sendstep_p.h"

QMutex bufferlock;

CmdforgeBase::CmdforgeBase() {}

void CmdforgeBase::f_SendCmd(int timeout, uchar cmd, uchar dat1, uchar dat2, uchar dat3, uchar dat4, uchar *buf,
                             int len)
{
    // The -1 is written onto the record as is, unlike the profile sender, which keeps the record's
    // default for -1.
    f_SendCmdEX(timeout, cmd, dat1, dat2, dat3, dat4, buf, len, model_GlobalEnum::DeviceType(-1));
}

void CmdforgeBase::f_SendCmdEX(int timeout, uchar cmd, uchar dat1, uchar dat2, uchar dat3, uchar dat4, uchar *buf,
                               int len, model_GlobalEnum::DeviceType type)
{
    model_Protocoldata record = cmdforge::commandRecord(cmd, dat1, dat2, dat3, dat4, timeout, buf, len);
    record.DeviceType = type;
    addToQueue(record);
}

void CmdforgeBase::addToQueue(model_Protocoldata record)
{
    // Paces a burst of commands: the pause is taken while the lock is held.
    cmdforge::pushCommand(record, CmdforgeTiming::store().get(&CmdforgeTiming::sendPause));
}

void CmdforgeBase::setCheckSum(uchar *buf, int n) { cmdforge::putSum(buf, n); }

QByteArray CmdforgeBase::getBlock(uchar *data, int len) { return cmdforge::copyBlock(data, len); }
