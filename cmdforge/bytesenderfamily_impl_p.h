/*
 * Defines ByteSenderFamily's members as thin forwards: each call builds a CommandSetSender from
 * SenderTraits<P>::profile or calls its static helpers.
 */
#ifndef BYTESENDERFAMILY_IMPL_P_H
#define BYTESENDERFAMILY_IMPL_P_H

// Member definitions of ByteSenderFamily; included only by the source unit that instantiates it.

#include "bytesenderfamily.h"

namespace cmdforge {

template <class P>
void ByteSenderFamily<P>::f_SendCmd(int timeout, uchar cmd, uchar dat1, uchar dat2, uchar dat3, uchar dat4,
                                    uchar *buf, int len)
{
    // A new sender is built per call, and the profile's gate may discard the command without a
    // trace.
    sender().send(timeout, cmd, dat1, dat2, dat3, dat4, buf, len);
}

template <class P>
void ByteSenderFamily<P>::addToQueue(model_Protocoldata data) { sender().queue(data); }

// Only p's timeout is read, and both search records are queued.
template <class P>
void ByteSenderFamily<P>::searchDeivce(P p) { sender().search(p.nTimeOut); }

template <class P>
void ByteSenderFamily<P>::setCheckSum(uchar *buf, int n) { CommandSetSender::putSum(buf, n); }

template <class P>
QByteArray ByteSenderFamily<P>::getBlock(uchar *data, int len) { return CommandSetSender::copyBlock(data, len); }

} // namespace cmdforge

#endif
