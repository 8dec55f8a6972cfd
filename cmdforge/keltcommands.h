#ifndef KELTCOMMANDS_H
#define KELTCOMMANDS_H

#include "cmdforge_global.h"

#include "commandsetsender.h"

#include <QByteArray>

namespace cmdforge {

template <class P>
struct SenderTraits;

// The commands every Kelt model answers alike: device type, versions, serial number, work mode
// and H.264 mode. Each method queues one command built from `p` through the sender profile of
// SenderTraits<P>.
template <class P>
class CMDFORGE_EXPORT KeltCommands
{
public:
    void getDeivceType(P p);
    void getVersionInfo(P p);
    void getSerialNum(P p);
    void getWorkMode(P p);
    void getH264Mode(P p);

protected:
    static void keltCmd(const P &p, int cmd, int dat1, int dat2 = 0, int dat3 = 0, int dat4 = 0);
    // A block write (0xF0) with the block's length in DAT3/DAT4. An empty block is one that
    // could not be built and queues nothing.
    static void keltBlock(const P &p, int dat1, int dat2, const QByteArray &block);
};

// The further commands of the Kelt models that keep a network block in their record: restart,
// factory reset, work mode and the network settings.
template <class P>
class CMDFORGE_EXPORT KeltNetworkCommands : public KeltCommands<P>
{
public:
    void setRestart(P p);
    void setFactory(P p);
    void setWorkMode(P p);
    void setNetwork(P p);
    void getNetwork(P p);
};

} // namespace cmdforge

#endif
