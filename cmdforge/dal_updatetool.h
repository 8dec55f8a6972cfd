#ifndef DAL_UPDATETOOL_H
#define DAL_UPDATETOOL_H

#include "cmdforge_global.h"

#include "model_protocoldata.h"

#include <QByteArray>

// Kind of an update-file section and of the chip it is written to.
enum CHIP_ENUM { MCU = 0, FPGA = 1, VIDEO = 2, FONT = 3, EDID = 4, PICTURE = 5, OSD = 6 };

// The commands of the firmware update. Each method queues one record on the shared send
// queue and returns at once; replies arrive later through the reply signal.
class CMDFORGE_EXPORT Dal_UpdateTool
{
public:
    // Largest data block a block-building command carries (its length travels as 16 bits).
    static const int MaxBlockData = 65534;

    Dal_UpdateTool();

    void read_DeviceType(int timeout);
    void read_SN(int timeout);
    void read_JUVRA_HardwareVersion(int timeout);
    void read_ComBoard_SoftWareVer(int timeout);
    void read_FPGA1_SoftWareVer(int timeout);
    void read_FPGA2_SoftWareVer(int timeout);
    void read_CoreBoard_SoftWareVer(int timeout);
    void read_pebroSN(int timeout);
    void setJumpToBootloader(uchar idx, int timeout);

    void read_ValidDataLen(CHIP_ENUM kind, uchar idx, int timeout);
    void read_ChipVersion(CHIP_ENUM kind, uchar idx, int timeout);

    void read_MCU_ValidDataLen(uchar idx, int timeout);
    void read_FPGA_ValidDataLen(uchar idx, int timeout);
    void read_VIDEO_ValidDataLen(uchar idx, int timeout);
    void read_FONT_ValidDataLen(uchar idx, int timeout);
    void read_PICTURE_ValidDataLen(uchar idx, int timeout);
    void read_OSD_ValidDataLen(uchar idx, int timeout);
    void read_EDID_ValidDataLen(uchar idx, int timeout);

    void read_MCU_VerSion(uchar idx, int timeout);
    void read_FPGA_VerSion(uchar idx, int timeout);
    void read_VIDEO_VerSion(uchar idx, int timeout);
    void read_FONT_VerSion(uchar idx, int timeout);
    void read_PICTURE_VerSion(uchar idx, int timeout);
    void read_OSD_VerSion(uchar idx, int timeout);
    void read_EDID_VerSion(uchar idx, int timeout);

    // A block of more than MaxBlockData bytes is not queued.
    void write_MCU_Data(uchar idx, ushort packet, QByteArray data, int timeout);
    void write_FPGA_Data(uchar idx, ushort packet, QByteArray data, int timeout);
    void write_VIDEO_Data(uchar idx, ushort packet, QByteArray data, int timeout);
    void write_FONT_Data(uchar idx, ushort packet, QByteArray data, int timeout);
    void write_PICTURE_Data(uchar idx, ushort packet, QByteArray data, int timeout);
    void write_OSD_Data(uchar idx, ushort packet, QByteArray data, int timeout);
    void write_EDID_Data(uchar idx, ushort packet, QByteArray data, int timeout);
    // False, with nothing queued, for an unknown kind or a block of more than MaxBlockData bytes.
    bool write_Data(CHIP_ENUM kind, uchar idx, ushort packet, QByteArray data, int timeout);

    void saveOSDToDevice(uchar n, int timeout);
    void clearOSDToDevice(uchar n, int timeout);
    void setOSDParams(QByteArray data, int timeout);
    void setOSDData(QByteArray data, int timeout);
    void wrie_Supplier_Data(int sub, QByteArray data, int timeout);
    void wrie_Supplier_EndData(int timeout);

    void f_SendCmd(int cmd, int dat1, int dat2, int dat3, int dat4, int timeout, uchar *buf, int len);
    void addToQueue(model_Protocoldata record);
    void setCheckSum(uchar *buf, int n);
    QByteArray getBlock(uchar *data, int len);

private:
    void writeBlock(uchar code, uchar idx, ushort packet, const QByteArray &data, int timeout);
    void sendSizedBlock(uchar cmd, uchar dat1, const QByteArray &data, int timeout);
};

#endif
