/*
 * Decides whether a reply carries a data block by scanning kRows from the top. A row matches on
 * CMD, on DAT1 unless it is kAnyDat1, on DAT3 and DAT4 both being zero when zeroCount is set, and
 * on the device type unless it is kAnyDevice. The first match gives the column for the caller's
 * transport.
 */
#include "replytable.h"

namespace wireproto {

namespace {

// -1 never equals a quint8, so it can only serve as a wildcard.
constexpr int kAnyDat1 = -1;
constexpr int kAnyDevice = -1;

struct Row
{
    quint8 cmd;
    int dat1;          // kAnyDat1: every DAT1
    bool zeroCount;    // only when DAT3 and DAT4 are 0
    int deviceType;    // kAnyDevice: every device type
    ReplyBlock serial;
    ReplyBlock udp;
    ReplyBlock usb;
};

constexpr ReplyBlock kNone{BlockRule::None, 0};
constexpr ReplyBlock kInline{BlockRule::Inline, 0};
constexpr ReplyBlock kCounted{BlockRule::Counted, 0};
constexpr ReplyBlock fixed(int n) { return ReplyBlock{BlockRule::Fixed, n}; }

// First matching row wins; a reply no row matches has no block.
const Row kRows[] = {
    //  CMD   DAT1      zero   device                    serial      UDP         USB
    {0x69, 0x09, false, kShortSerialBlockDevice, fixed(33), fixed(129), fixed(129)},
    {0x69, 0x09, false, kAnyDevice, fixed(129), fixed(129), fixed(129)},
    {0x77, 0x23, false, kAnyDevice, fixed(129), fixed(129), fixed(129)},
    {0x8B, 0x05, false, kAnyDevice, fixed(145), fixed(145), fixed(145)},
    {0x8B, 0x09, false, kAnyDevice, fixed(129), fixed(129), fixed(129)},
    {0x8E, 0x27, false, kAnyDevice, kCounted, kCounted, kCounted},
    {0xF1, 0x40, true, kAnyDevice, kCounted, kInline, kCounted},
    {0xF1, kAnyDat1, false, kAnyDevice, kCounted, kCounted, kCounted},
    {0x79, 0x0C, false, kAnyDevice, kInline, kInline, kInline},
    {0x79, 0x09, false, kAnyDevice, kInline, kInline, kCounted},
    {0x79, 0x0A, false, kAnyDevice, kInline, kInline, kCounted},
    {0x79, 0x12, false, kAnyDevice, kInline, kInline, kCounted},
    {0x79, 0x13, false, kAnyDevice, kInline, kInline, kCounted},
    {0x79, 0x17, false, kAnyDevice, kInline, kInline, kCounted},
    {0x79, kAnyDat1, false, kAnyDevice, kCounted, kCounted, kCounted},
};

} // namespace

// Example: serial 0x69/0x09 on device 0x290200 stops at the first row, giving Fixed 33; any other
// device skips that row and takes the next one, Fixed 129.
ReplyBlock replyBlock(Transport transport, quint8 cmd, quint8 dat1, quint8 dat3, quint8 dat4, int deviceType)
{
    for (const Row &row : kRows) {
        if (row.cmd != cmd || (row.dat1 != kAnyDat1 && row.dat1 != dat1))
            continue;
        // A 0xF1/0x40 reply with DAT3 of 3 skips this row and lands on the 0xF1 wildcard row,
        // giving Counted.
        if (row.zeroCount && (dat3 != 0 || dat4 != 0))
            continue;
        if (row.deviceType != kAnyDevice && row.deviceType != deviceType)
            continue;
        switch (transport) {
        case Transport::Serial: return row.serial;
        case Transport::Udp: return row.udp;
        case Transport::Usb: return row.usb;
        }
    }
    // Commands not in the table, such as 0x68, have no block.
    return kNone;
}

} // namespace wireproto
