#ifndef HALVOJUVRAREPLY_H
#define HALVOJUVRAREPLY_H

#include "cmdforge_global.h"

#include "model_protocoldata.h"

#include <QByteArray>

namespace cmdforge {

// The Halvo Juvra reply frame: '<', 'F', sixteen hexadecimal digits (ADDR, SN, CMD, DAT1 to
// DAT4 and the sum of those seven bytes), '>'. Bytes after the digits are not looked at.
struct CMDFORGE_EXPORT HalvoJuvraFrame
{
    model_Protocoldata record; // the seven bytes, CHKSUM their sum; a default record if not a reply
    bool isReply = false;      // starts with "<F"
    bool sumMatches = false;   // all sixteen digits are hexadecimal and the last pair is CHKSUM
};

// Decodes a frame. A pair of digits that is missing or not hexadecimal reads as 0.
CMDFORGE_EXPORT HalvoJuvraFrame decodeHalvoJuvraFrame(const QByteArray &frame);

enum class HalvoJuvraVerdict {
    Accepted,
    EmptyInput, // no frame or no block bytes
    BadSum,     // a reply frame whose own sum is missing or does not match
    NoLength,   // the frame announces no block
    ShortBlock, // fewer block bytes than the reply needs
};

struct CMDFORGE_EXPORT HalvoJuvraReply
{
    HalvoJuvraVerdict verdict = HalvoJuvraVerdict::EmptyInput;
    model_Protocoldata reply; // with its block when accepted
    int length = 0;           // bytes the block must have
    bool fixedLength = false; // the length comes from the command, not from DAT3/DAT4
};

// A reply frame and the bytes received after it: the reply with its data block, or why it is
// refused. The block is the first `length` bytes: a fixed length for four commands (0x8B/0x09,
// 0x69/0x09 and 0x77/0x23: 129 bytes; 0x8B/0x05: 145), else DAT3 | DAT4 << 8, unsigned.
// Bytes beyond the length are ignored.
CMDFORGE_EXPORT HalvoJuvraReply parseHalvoJuvraReply(const QByteArray &block, const QByteArray &frame);

} // namespace cmdforge

#endif
