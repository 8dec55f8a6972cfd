#include "dal_updatetool.h"

#include "biz_cmdswork.h"

#include <QMutexLocker>
#include <QVector>

namespace {
const uchar kCmdUpdate = 0x9A;

// Sub-commands by section kind: write block, block-size request, version request.
struct KindCodes
{
    uchar write;
    uchar validLen;
    uchar version;
};
const KindCodes kKindCodes[7] = {
    {0xA0, 0xA1, 0xB1}, // MCU
    {0xA2, 0xA3, 0xB3}, // FPGA
    {0xA4, 0xA5, 0xB5}, // VIDEO
    {0xA6, 0xA7, 0xB7}, // FONT
    {0xAC, 0xAD, 0xBD}, // EDID
    {0xA8, 0xA9, 0xB9}, // PICTURE
    {0xAA, 0xAB, 0xBB}, // OSD
};

bool validKind(int kind) { return kind >= MCU && kind <= OSD; }
} // namespace

Dal_UpdateTool::Dal_UpdateTool() {}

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
    f_SendCmd(kCmdUpdate, 0x20, idx, 0, 0, timeout, nullptr, 0);
}

void Dal_UpdateTool::read_ValidDataLen(CHIP_ENUM kind, uchar idx, int timeout)
{
    if (!validKind(kind))
        return;
    f_SendCmd(kCmdUpdate, kKindCodes[kind].validLen, idx, 0, 0, timeout, nullptr, 0);
}

void Dal_UpdateTool::read_ChipVersion(CHIP_ENUM kind, uchar idx, int timeout)
{
    if (!validKind(kind))
        return;
    f_SendCmd(kCmdUpdate, kKindCodes[kind].version, idx, 0, 0, timeout, nullptr, 0);
}

void Dal_UpdateTool::read_MCU_ValidDataLen(uchar idx, int timeout) { read_ValidDataLen(MCU, idx, timeout); }
void Dal_UpdateTool::read_FPGA_ValidDataLen(uchar idx, int timeout) { read_ValidDataLen(FPGA, idx, timeout); }
void Dal_UpdateTool::read_VIDEO_ValidDataLen(uchar idx, int timeout) { read_ValidDataLen(VIDEO, idx, timeout); }
void Dal_UpdateTool::read_FONT_ValidDataLen(uchar idx, int timeout) { read_ValidDataLen(FONT, idx, timeout); }
void Dal_UpdateTool::read_PICTURE_ValidDataLen(uchar idx, int timeout) { read_ValidDataLen(PICTURE, idx, timeout); }
void Dal_UpdateTool::read_OSD_ValidDataLen(uchar idx, int timeout) { read_ValidDataLen(OSD, idx, timeout); }
void Dal_UpdateTool::read_EDID_ValidDataLen(uchar idx, int timeout) { read_ValidDataLen(EDID, idx, timeout); }

void Dal_UpdateTool::read_MCU_VerSion(uchar idx, int timeout) { read_ChipVersion(MCU, idx, timeout); }
void Dal_UpdateTool::read_FPGA_VerSion(uchar idx, int timeout) { read_ChipVersion(FPGA, idx, timeout); }
void Dal_UpdateTool::read_VIDEO_VerSion(uchar idx, int timeout) { read_ChipVersion(VIDEO, idx, timeout); }
void Dal_UpdateTool::read_FONT_VerSion(uchar idx, int timeout) { read_ChipVersion(FONT, idx, timeout); }
void Dal_UpdateTool::read_PICTURE_VerSion(uchar idx, int timeout) { read_ChipVersion(PICTURE, idx, timeout); }
void Dal_UpdateTool::read_OSD_VerSion(uchar idx, int timeout) { read_ChipVersion(OSD, idx, timeout); }
void Dal_UpdateTool::read_EDID_VerSion(uchar idx, int timeout) { read_ChipVersion(EDID, idx, timeout); }

void Dal_UpdateTool::writeBlock(uchar code, uchar idx, ushort packet, const QByteArray &data, int timeout)
{
    if (data.size() > MaxBlockData)
        return;
    const int n = data.size();
    QVector<uchar> buf(n + 1, 0);
    for (int i = 0; i < n; ++i)
        buf[i] = uchar(data.at(i));
    setCheckSum(buf.data(), n);
    f_SendCmd(kCmdUpdate, code, idx, packet & 0xFF, (packet >> 8) & 0xFF, timeout, buf.data(), n + 1);
}

void Dal_UpdateTool::write_MCU_Data(uchar idx, ushort packet, QByteArray data, int timeout)
{
    writeBlock(kKindCodes[MCU].write, idx, packet, data, timeout);
}
void Dal_UpdateTool::write_FPGA_Data(uchar idx, ushort packet, QByteArray data, int timeout)
{
    writeBlock(kKindCodes[FPGA].write, idx, packet, data, timeout);
}
void Dal_UpdateTool::write_VIDEO_Data(uchar idx, ushort packet, QByteArray data, int timeout)
{
    writeBlock(kKindCodes[VIDEO].write, idx, packet, data, timeout);
}
void Dal_UpdateTool::write_FONT_Data(uchar idx, ushort packet, QByteArray data, int timeout)
{
    writeBlock(kKindCodes[FONT].write, idx, packet, data, timeout);
}
void Dal_UpdateTool::write_PICTURE_Data(uchar idx, ushort packet, QByteArray data, int timeout)
{
    writeBlock(kKindCodes[PICTURE].write, idx, packet, data, timeout);
}
void Dal_UpdateTool::write_OSD_Data(uchar idx, ushort packet, QByteArray data, int timeout)
{
    writeBlock(kKindCodes[OSD].write, idx, packet, data, timeout);
}
void Dal_UpdateTool::write_EDID_Data(uchar idx, ushort packet, QByteArray data, int timeout)
{
    writeBlock(kKindCodes[EDID].write, idx, packet, data, timeout);
}

bool Dal_UpdateTool::write_Data(CHIP_ENUM kind, uchar idx, ushort packet, QByteArray data, int timeout)
{
    if (!validKind(kind) || data.size() > MaxBlockData)
        return false;
    writeBlock(kKindCodes[kind].write, idx, packet, data, timeout);
    return true;
}

void Dal_UpdateTool::saveOSDToDevice(uchar n, int timeout) { f_SendCmd(0xA0, 0x02, 0, n, 0, timeout, nullptr, 0); }
void Dal_UpdateTool::clearOSDToDevice(uchar n, int timeout) { f_SendCmd(0xA0, 0x04, 0, n, 0, timeout, nullptr, 0); }

void Dal_UpdateTool::sendSizedBlock(uchar cmd, uchar dat1, const QByteArray &data, int timeout)
{
    if (data.size() > MaxBlockData)
        return;
    const int n = data.size();
    QVector<uchar> buf(n + 1, 0);
    for (int i = 0; i < n; ++i)
        buf[i] = uchar(data.at(i));
    setCheckSum(buf.data(), n);
    const int total = n + 1; // block length with its sum byte
    f_SendCmd(cmd, dat1, 0, total & 0xFF, (total >> 8) & 0xFF, timeout, buf.data(), total);
}

void Dal_UpdateTool::setOSDParams(QByteArray data, int timeout) { sendSizedBlock(0xF0, 0x0F, data, timeout); }
void Dal_UpdateTool::setOSDData(QByteArray data, int timeout) { sendSizedBlock(0xF0, 0x10, data, timeout); }

void Dal_UpdateTool::wrie_Supplier_Data(int sub, QByteArray data, int timeout)
{
    sendSizedBlock(0xF0, uchar(sub & 0xFF), data, timeout);
}

void Dal_UpdateTool::wrie_Supplier_EndData(int timeout) { f_SendCmd(0xF0, 0x57, 0, 0, 0, timeout, nullptr, 0); }

void Dal_UpdateTool::f_SendCmd(int cmd, int dat1, int dat2, int dat3, int dat4, int timeout, uchar *buf, int len)
{
    model_Protocoldata record;
    record.SN = 0;
    record.CMD = quint8(cmd & 0xFF);
    record.DAT1 = quint8(dat1 & 0xFF);
    record.DAT2 = quint8(dat2 & 0xFF);
    record.DAT3 = quint8(dat3 & 0xFF);
    record.DAT4 = quint8(dat4 & 0xFF);
    record.TimeOut = timeout;
    record.UdpSendType = 0;
    if (buf)
        record.arryDatablock = getBlock(buf, len);
    addToQueue(record);
}

void Dal_UpdateTool::addToQueue(model_Protocoldata record)
{
    QMutexLocker l(&biz_CMDSWork::HexCmdlock);
    biz_CMDSWork::queueHexCmd.enqueue(record);
}

void Dal_UpdateTool::setCheckSum(uchar *buf, int n)
{
    if (!buf || n < 0)
        return;
    uchar sum = 0;
    for (int i = 0; i < n; ++i)
        sum = uchar(sum + buf[i]);
    buf[n] = sum;
}

QByteArray Dal_UpdateTool::getBlock(uchar *data, int len)
{
    if (!data || len <= 0)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(data), len);
}
