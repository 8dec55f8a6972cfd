/*
 * Maps each section kind to the write, block-size and version sub-codes of the update command,
 * either by kind index or back from a code.
 */
#include "updatecodes.h"

namespace wireproto {

namespace {
// The row index is the kind number.
const KindCodes kCodes[kSectionKinds] = {
    {0xA0, 0xA1, 0xB1}, // MCU
    {0xA2, 0xA3, 0xB3}, // FPGA
    {0xA4, 0xA5, 0xB5}, // VIDEO
    {0xA6, 0xA7, 0xB7}, // FONT
    {0xAC, 0xAD, 0xBD}, // EDID
    {0xA8, 0xA9, 0xB9}, // PICTURE
    {0xAA, 0xAB, 0xBB}, // OSD
};

quint8 codeOf(const KindCodes &c, CodeRole role)
{
    switch (role) {
    case CodeRole::Write: return c.write;
    case CodeRole::BlockSize: return c.blockSize;
    case CodeRole::Version: return c.version;
    }
    return 0;
}
} // namespace

const KindCodes *kindCodes(int kind)
{
    return kind >= 0 && kind < kSectionKinds ? &kCodes[kind] : nullptr;
}

int kindOf(CodeRole role, quint8 code)
{
    // The first kind whose code in that role matches wins; no match gives -1.
    for (int k = 0; k < kSectionKinds; ++k)
        if (codeOf(kCodes[k], role) == code)
            return k;
    return -1;
}

} // namespace wireproto
