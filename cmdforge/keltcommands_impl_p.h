/*
 * Defines the Kelt command templates. Each method turns the record `p` into one queued command
 * through a CommandSetSender built from SenderTraits<P>::profile, with p.nTimeOut as its timeout.
 * Plain commands go through keltCmd. setNetwork builds the 45-byte network block, logs it and
 * passes it to keltBlock, which writes it as 0xF0 with the block's length.
 */
#ifndef KELTCOMMANDS_IMPL_P_H
#define KELTCOMMANDS_IMPL_P_H

// Member definitions of the Kelt command templates: one line per command. Included only by the
// command-set source unit that instantiates them, after its SenderTraits.

#include "keltblocks_p.h"
#include "keltcommands.h"
#include "senderfamily.h"

namespace cmdforge {

template <class P>
void KeltCommands<P>::keltCmd(const P &p, int cmd, int dat1, int dat2, int dat3, int dat4)
{
    CommandSetSender(SenderTraits<P>::profile).command(p.nTimeOut, cmd, dat1, dat2, dat3, dat4);
}

template <class P>
void KeltCommands<P>::keltBlock(const P &p, int dat1, int dat2, const QByteArray &block)
{
    CommandSetSender(SenderTraits<P>::profile).lengthBlock(p.nTimeOut, 0xF0, dat1, dat2, block);
}

#define KELT template <class P> void KeltCommands<P>
KELT::getDeivceType(P p) { keltCmd(p, 0x68, 0x01); }
KELT::getVersionInfo(P p) { keltCmd(p, 0x6A, 0x03); }
KELT::getSerialNum(P p) { keltCmd(p, 0x6A, 0x11); }
KELT::getWorkMode(P p) { keltCmd(p, 0x78, 0x05); }
KELT::getH264Mode(P p) { keltCmd(p, 0xF1, 0x24); }
#undef KELT

#define KELTNET template <class P> void KeltNetworkCommands<P>
// The `this->` is required: keltCmd lives in a base that depends on P, so unqualified lookup would
// not find it.
KELTNET::setRestart(P p) { this->keltCmd(p, 0x68, 0x04); }
KELTNET::setFactory(P p) { this->keltCmd(p, 0x68, 0x06, p.nFactoryParam); }
KELTNET::setWorkMode(P p) { this->keltCmd(p, 0x78, 0x04, p.nWorkMode); }
KELTNET::setNetwork(P p)
{
    // A block that does not come out at exactly 45 bytes is empty; it is still logged before
    // keltBlock gets it.
    const QByteArray block = keltblocks::network(p.nNetwork);
    keltblocks::sendBuffLine(block);
    this->keltBlock(p, 0x20, 0x00, block);
}
// The read uses the same DAT1/DAT2 pair (0x20, 0x00) as the block write in setNetwork.
KELTNET::getNetwork(P p) { this->keltCmd(p, 0xF1, 0x20, 0x00); }
#undef KELTNET

} // namespace cmdforge

#endif
