/*
 * Defines each SenderFamily member as a one-line forward to CommandSetSender. Members that depend
 * on the command set go through sender(), which builds a new CommandSetSender from
 * SenderTraits<P>::profile on every call, so nothing is kept between calls. The checksum, block,
 * byte-split, colour and return-flag members call its static functions instead. cmd and blk take
 * the time-out from the record's nTimeOut and pass on to cmdT and blkT.
 */
#ifndef SENDERFAMILY_IMPL_P_H
#define SENDERFAMILY_IMPL_P_H

// Member definitions of SenderFamily; included only by the source unit that instantiates it.

#include "senderfamily.h"

namespace cmdforge {

template <class P>
void SenderFamily<P>::f_SendCmd(int timeout, int cmd, int dat1, int dat2, int dat3, int dat4, uchar *buf, int len)
{
    sender().send(timeout, cmd, dat1, dat2, dat3, dat4, buf, len);
}

template <class P>
void SenderFamily<P>::addToQueue(model_Protocoldata data) { sender().queue(data); }

// Only the record's time-out is read; the rest of p plays no part in the search.
template <class P>
void SenderFamily<P>::searchDeivce(P p) { sender().search(p.nTimeOut); }

template <class P>
void SenderFamily<P>::setCheckSum(uchar *buf, int n) { CommandSetSender::putSum(buf, n); }

template <class P>
QByteArray SenderFamily<P>::getBlock(uchar *data, int len) { return CommandSetSender::copyBlock(data, len); }

template <class P>
void SenderFamily<P>::splitTwoByte(short value, uchar &low, uchar &high)
{
    CommandSetSender::splitTwoByte(value, low, high);
}

template <class P>
int SenderFamily<P>::f_RGBtoInt(int r, int g, int b) { return CommandSetSender::rgbToInt(r, g, b); }

template <class P>
void SenderFamily<P>::addToReceivedQueue(model_Protocoldata data) { sender().queueReply(data); }

template <class P>
void SenderFamily<P>::setRetFlagStatus(bool flag) { CommandSetSender::setRetFlag(flag); }

template <class P>
void SenderFamily<P>::cmd(const P &p, int command, int dat1, int dat2, int dat3, int dat4)
{
    cmdT(p.nTimeOut, command, dat1, dat2, dat3, dat4);
}

template <class P>
void SenderFamily<P>::cmdT(int timeout, int command, int dat1, int dat2, int dat3, int dat4)
{
    sender().command(timeout, command, dat1, dat2, dat3, dat4);
}

template <class P>
void SenderFamily<P>::blk(const P &p, int dat1, int dat2, const QByteArray &block)
{
    blkT(p.nTimeOut, dat1, dat2, block);
}

template <class P>
void SenderFamily<P>::blkT(int timeout, int dat1, int dat2, const QByteArray &block)
{
    // The command byte is fixed here, so blk and blkT always queue a 0xF0 block write.
    sender().lengthBlock(timeout, 0xF0, dat1, dat2, block);
}

} // namespace cmdforge

#endif
