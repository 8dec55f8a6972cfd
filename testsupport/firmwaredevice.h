#ifndef TESTSUPPORT_FIRMWAREDEVICE_H
#define TESTSUPPORT_FIRMWAREDEVICE_H

#include "deviceemulator.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>

#include <functional>

namespace testsupport {

// The firmware-update side of a device, as a script for a DeviceEmulator: it answers the
// device type, serial numbers, hardware version, block sizes, the boot-loader jump, block
// writes and section versions. Requests can be left unanswered to play a lost reply or a
// device that is gone for a while.
class FirmwareDevice
{
public:
    // One request as the script saw it, with the time since the device was made.
    struct Seen
    {
        EmuRequest request;
        qint64 atMs = 0;
        bool answered = false;
    };
    // Return true to leave a request unanswered; `index` counts the requests seen so far.
    using DropRule = std::function<bool(const EmuRequest &request, int index)>;

    FirmwareDevice();

    // Makes `emu` answer with this device; the device must outlive the emulator's use of it.
    void attach(DeviceEmulator &emu);
    EmuAnswer answer(const EmuRequest &request);

    // Block-size reply for a block-size request code (0xA1, 0xA3, ...): the size index 1 to 6,
    // 0 for "not supported", or -1 for the FF FF FF reply. Defaults: MCU 4 (1024),
    // FPGA 6 (4096), EDID 2 (256), the others 0.
    void setBlockSizeIndex(quint8 requestCode, int index);
    void setVersion(quint8 versionCode, quint8 address, quint16 version);
    void setDeviceType(quint32 code);
    void setSerial(quint8 high, quint8 low);
    // The serial-number text of the small devices, put at offset 15 of their reply block.
    void setPebroSerial(const QByteArray &text);
    // Address byte of every reply (0 unless changed).
    void setReplyAddress(quint8 addr);
    // Delay before every answer.
    void setAnswerDelay(int ms);
    void setDropRule(DropRule rule);

    QList<Seen> seen() const;
    // The requests seen with this command and sub-command.
    QList<Seen> seen(quint8 cmd, quint8 dat1) const;
    void clear();

private:
    mutable QMutex m_lock;
    QElapsedTimer m_clock;
    QHash<quint8, int> m_blockSizeIndex;
    QHash<quint16, quint16> m_versions; // code << 8 | address -> version
    quint32 m_deviceType = 0x280000;
    quint8 m_snHigh = 0x12, m_snLow = 0x34;
    QByteArray m_pebroSerial = "PB001";
    quint8 m_replyAddr = 0;
    int m_delayMs = 0;
    DropRule m_drop;
    QList<Seen> m_seen;
};

} // namespace testsupport

#endif
