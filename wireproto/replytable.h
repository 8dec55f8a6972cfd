#ifndef WIREPROTO_REPLYTABLE_H
#define WIREPROTO_REPLYTABLE_H

// Which replies carry a data block after their frame, and how long it is. One table, one
// column per transport where they differ.

#include <QtGlobal>

namespace wireproto {

enum class Transport { Serial, Udp, Usb };

enum class BlockRule {
    None,    // no block; handed off on a short-lived thread of its own
    Inline,  // no block; handed off at once by the receiving thread
    Fixed,   // a block of `length` bytes
    Counted, // a block of DAT3 + 256 * DAT4 bytes
};

struct ReplyBlock
{
    BlockRule rule = BlockRule::None;
    int length = 0; // bytes of a Fixed block

    bool hasBlock() const { return rule == BlockRule::Fixed || rule == BlockRule::Counted; }
};

// The device type (process-wide) under which a serial 0x69/0x09 reply carries 33 bytes.
constexpr int kShortSerialBlockDevice = 0x290200;

// The block rule of a reply on `transport`; `deviceType` is the process-wide device type.
ReplyBlock replyBlock(Transport transport, quint8 cmd, quint8 dat1, quint8 dat3, quint8 dat4, int deviceType = 0);

} // namespace wireproto

#endif
