#ifndef SENDERFAMILY_H
#define SENDERFAMILY_H

#include "cmdforge_global.h"

#include "commandsetsender.h"
#include "model_protocoldata.h"

#include <QByteArray>

namespace cmdforge {

// The sender profile of the command set whose parameter record is P; each command-set source
// unit specialises it with `static constexpr SenderProfile profile`.
template <class P>
struct SenderTraits;

// The sender members of the command sets whose sender is the int-form `f_SendCmd` and whose
// search is `searchDeivce(P)`. A command set derives from it and instantiates it in its own
// source unit, beside its SenderTraits:
//
//     // dal_x.h
//     extern template class CMDFORGE_EXPORT cmdforge::SenderFamily<model_xparam>;
//     class CMDFORGE_EXPORT dal_x : public QObject, public cmdforge::SenderFamily<model_xparam> { ... };
//     // dal_x.cpp
//     template <> struct cmdforge::SenderTraits<model_xparam>
//     {
//         static constexpr SenderProfile profile{-1, SendGate::Connection, SendPause::None, nullptr, false};
//     };
//     #include "senderfamily_impl_p.h"
//     template class cmdforge::SenderFamily<model_xparam>;
//     void dal_x::setFactory(model_xparam p) { cmd(p, 0x68, 0x06); }
//
// Sets with other member names or the byte form forward to CommandSetSender directly.
template <class P>
class CMDFORGE_EXPORT SenderFamily
{
public:
    void f_SendCmd(int timeout, int cmd, int dat1, int dat2, int dat3, int dat4, uchar *buf, int len);
    void addToQueue(model_Protocoldata data);
    void searchDeivce(P p);
    void setCheckSum(uchar *buf, int n);
    QByteArray getBlock(uchar *data, int len);
    void splitTwoByte(short value, uchar &low, uchar &high);
    int f_RGBtoInt(int r, int g, int b);
    void addToReceivedQueue(model_Protocoldata data);
    void setRetFlagStatus(bool flag);

protected:
    static CommandSetSender sender() { return CommandSetSender(SenderTraits<P>::profile); }

    // The building blocks of the command methods: one command without a block, with the
    // record's time-out or a fixed one; one block write (0xF0) with its length in DAT3/DAT4,
    // where an empty block or one too long for the length field queues nothing.
    void cmd(const P &p, int command, int dat1, int dat2 = 0, int dat3 = 0, int dat4 = 0);
    void cmdT(int timeout, int command, int dat1, int dat2 = 0, int dat3 = 0, int dat4 = 0);
    void blk(const P &p, int dat1, int dat2, const QByteArray &block);
    void blkT(int timeout, int dat1, int dat2, const QByteArray &block);
};

} // namespace cmdforge

#endif
