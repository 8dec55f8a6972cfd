#ifndef WIREPROTO_UPDATECODES_H
#define WIREPROTO_UPDATECODES_H

// The firmware-update command 0x9A and its sub-commands (DAT1) per section kind.

#include <QtGlobal>

namespace wireproto {

constexpr quint8 kUpdateCmd = 0x9A;
constexpr quint8 kGotoBootloader = 0x20;

// Section kinds in the order of CHIP_ENUM: MCU, FPGA, VIDEO, FONT, EDID, PICTURE, OSD.
constexpr int kSectionKinds = 7;

struct KindCodes
{
    quint8 write;     // write one block
    quint8 blockSize; // read the block size (valid data length)
    quint8 version;   // read the version
};

enum class CodeRole { Write, BlockSize, Version };

// Codes of section kind `kind`; nullptr outside 0 to 6.
const KindCodes *kindCodes(int kind);

// The section kind whose `role` code is `code`, or -1.
int kindOf(CodeRole role, quint8 code);

} // namespace wireproto

#endif
