/*
 * Turns each firmware-update request into one queued command record. Fixed-code reads use constant
 * codes. Per-kind reads and writes take their codes from the wireproto table entry for the chosen
 * CHIP_ENUM. Sized-block sends append a sum byte and carry the block length in DAT3 and DAT4. Each
 * command method ends in f_SendCmd, which masks every code to a byte, builds the record with
 * commandRecord and pushes it with pushCommand. Unknown kinds and blocks over MaxBlockData are
 * dropped before anything is queued.
 */
#include "dal_updatetool.h"

#include "sendstep_p.h"
#include "wireproto/updatecodes.h"

namespace {
const uchar kCmdUpdate = wireproto::kUpdateCmd;

// Precondition: kindCodes(kind) must be non-null; the generic read and write methods check this
// with validKind first.
const wireproto::KindCodes &codesOf(int kind) { return *wireproto::kindCodes(kind); }

bool validKind(int kind) { return wireproto::kindCodes(kind) != nullptr; }
} // namespace

Dal_UpdateTool::Dal_UpdateTool() {}

// These two reads use the same codes as the broadcast device search, 0x68/0x01 and 0x6A/0x11.
void Dal_UpdateTool::read_DeviceType(int timeout) { f_SendCmd(0x68, 0x01, 0, 0, 0, timeout, nullptr, 0); }
void Dal_UpdateTool::read_SN(int timeout) { f_SendCmd(0x6A, 0x11, 0, 0, 0, timeout, nullptr, 0); }
void Dal_UpdateTool::read_JUVRA_HardwareVersion(int timeout) { f_SendCmd(0x6A, 0x19, 0, 0, 0, timeout, nullptr, 0); }
void Dal_UpdateTool::read_ComBoard_SoftWareVer(int timeout) { f_SendCmd(0x6A, 0x03, 0, 0, 0, timeout, nullptr, 0); }
void Dal_UpdateTool::read_FPGA1_SoftWareVer(int timeout) { f_SendCmd(0x6A, 0x01, 0, 0, 0, timeout, nullptr, 0); }
void Dal_UpdateTool::read_FPGA2_SoftWareVer(int timeout) { f_SendCmd(0x6A, 0x05, 0, 0, 0, timeout, nullptr, 0); }
void Dal_UpdateTool::read_CoreBoard_SoftWareVer(int timeout) { f_SendCmd(0x6A, 0x07, 0, 0, 0, timeout, nullptr, 0); }
void Dal_UpdateTool::read_pebroSN(int timeout) { f_SendCmd(0xF1, 0x44, 0, 0, 0, timeout, nullptr, 0); }

void Dal_UpdateTool::setJumpToBootloader(uchar idx, int timeout)
{
    f_SendCmd(kCmdUpdate, wireproto::kGotoBootloader, idx, 0, 0, timeout, nullptr, 0);
}

void Dal_UpdateTool::read_ValidDataLen(CHIP_ENUM kind, uchar idx, int timeout)
{
    if (!validKind(kind))
        return;
    f_SendCmd(kCmdUpdate, codesOf(kind).blockSize, idx, 0, 0, timeout, nullptr, 0);
}

void Dal_UpdateTool::read_ChipVersion(CHIP_ENUM kind, uchar idx, int timeout)
{
    if (!validKind(kind))
        return;
    f_SendCmd(kCmdUpdate, codesOf(kind).version, idx, 0, 0, timeout, nullptr, 0);
}

// packet is split into DAT3 (low byte) and DAT4 (high byte), so packet 0x0203 gives DAT3 0x03 and
// DAT4 0x02.
void Dal_UpdateTool::writeBlock(uchar code, uchar idx, ushort packet, const QByteArray &data, int timeout)
{
    if (data.size() > MaxBlockData)
        return;
    QByteArray block = cmdforge::withSum(data);
    f_SendCmd(kCmdUpdate, code, idx, packet & 0xFF, (packet >> 8) & 0xFF, timeout,
              reinterpret_cast<uchar *>(block.data()), block.size());
}

// The single-kind methods: one definition serves all seven kinds.
#define DAL_KIND_METHODS(KIND)                                                                       \
    void Dal_UpdateTool::read_##KIND##_ValidDataLen(uchar idx, int timeout)                          \
    {                                                                                                \
        read_ValidDataLen(KIND, idx, timeout);                                                       \
    }                                                                                                \
    void Dal_UpdateTool::read_##KIND##_VerSion(uchar idx, int timeout)                               \
    {                                                                                                \
        read_ChipVersion(KIND, idx, timeout);                                                        \
    }                                                                                                \
    void Dal_UpdateTool::write_##KIND##_Data(uchar idx, ushort packet, QByteArray data, int timeout) \
    {                                                                                                \
        writeBlock(codesOf(KIND).write, idx, packet, data, timeout);                              \
    }

// The per-kind writes pass each enum constant straight to codesOf and writeBlock, while the
// per-kind reads go through the checked generic methods.
DAL_KIND_METHODS(MCU)
DAL_KIND_METHODS(FPGA)
DAL_KIND_METHODS(VIDEO)
DAL_KIND_METHODS(FONT)
DAL_KIND_METHODS(EDID)
DAL_KIND_METHODS(PICTURE)
DAL_KIND_METHODS(OSD)

#undef DAL_KIND_METHODS

bool Dal_UpdateTool::write_Data(CHIP_ENUM kind, uchar idx, ushort packet, QByteArray data, int timeout)
{
    // This size check repeats writeBlock's so that the caller learns of the drop: without it, an
    // oversize block would vanish silently and still return true.
    if (!validKind(kind) || data.size() > MaxBlockData)
        return false;
    writeBlock(codesOf(kind).write, idx, packet, data, timeout);
    return true;
}

void Dal_UpdateTool::saveOSDToDevice(uchar n, int timeout) { f_SendCmd(0xA0, 0x02, 0, n, 0, timeout, nullptr, 0); }
void Dal_UpdateTool::clearOSDToDevice(uchar n, int timeout) { f_SendCmd(0xA0, 0x04, 0, n, 0, timeout, nullptr, 0); }

void Dal_UpdateTool::sendSizedBlock(uchar cmd, uchar dat1, const QByteArray &data, int timeout)
{
    if (data.size() > MaxBlockData)
        return;
    QByteArray block = cmdforge::withSum(data);
    const int total = block.size(); // block length with its sum byte
    // For 300 bytes of data the block with its sum byte is 301 = 0x012D, so DAT3 = 0x2D and DAT4 =
    // 0x01. The MaxBlockData limit keeps total at 65535 or less, which fits the two bytes.
    f_SendCmd(cmd, dat1, 0, total & 0xFF, (total >> 8) & 0xFF, timeout, reinterpret_cast<uchar *>(block.data()),
              total);
}

void Dal_UpdateTool::setOSDParams(QByteArray data, int timeout) { sendSizedBlock(0xF0, 0x0F, data, timeout); }
void Dal_UpdateTool::setOSDData(QByteArray data, int timeout) { sendSizedBlock(0xF0, 0x10, data, timeout); }

void Dal_UpdateTool::wrie_Supplier_Data(int sub, QByteArray data, int timeout)
{
    // Only the low byte of sub is used, so sub 0x110 yields DAT1 0x10, the same frame codes as
    // setOSDData.
    sendSizedBlock(0xF0, uchar(sub & 0xFF), data, timeout);
}

void Dal_UpdateTool::wrie_Supplier_EndData(int timeout) { f_SendCmd(0xF0, 0x57, 0, 0, 0, timeout, nullptr, 0); }

void Dal_UpdateTool::f_SendCmd(int cmd, int dat1, int dat2, int dat3, int dat4, int timeout, uchar *buf, int len)
{
    // The mask and cast keep only the low byte, so cmd 0x1F0 is sent as 0xF0.
    addToQueue(cmdforge::commandRecord(uchar(cmd & 0xFF), uchar(dat1 & 0xFF), uchar(dat2 & 0xFF), uchar(dat3 & 0xFF),
                                       uchar(dat4 & 0xFF), timeout, buf, len));
}

void Dal_UpdateTool::addToQueue(model_Protocoldata record) { cmdforge::pushCommand(record, 0); }

void Dal_UpdateTool::setCheckSum(uchar *buf, int n) { cmdforge::putSum(buf, n); }

QByteArray Dal_UpdateTool::getBlock(uchar *data, int len) { return cmdforge::copyBlock(data, len); }
