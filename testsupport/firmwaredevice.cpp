/*
 * Scripts the firmware-update replies of a device for a DeviceEmulator. The setters store what the
 * device reports under one mutex. answer, run for every parsed request, logs the request with its
 * time, checks the checksum and the drop rule, then builds at most one ASCII reply frame, followed
 * by a data block for the serial request of the small devices. seen() hands back a copy of that
 * log.
 */
#include "firmwaredevice.h"

#include <QMutexLocker>

namespace testsupport {

FirmwareDevice::FirmwareDevice()
{
    m_clock.start();
    // Request codes missing from this table get index 0 through the default of value().
    m_blockSizeIndex = {{0xA1, 4}, {0xA3, 6}, {0xA5, 0}, {0xA7, 0}, {0xA9, 0}, {0xAB, 0}, {0xAD, 2}};
}

void FirmwareDevice::attach(DeviceEmulator &emu)
{
    // Every request the emulator parses goes through answer, which is why answer and the setters
    // share the lock.
    emu.setScript([this](const EmuRequest &r) { return answer(r); });
}

void FirmwareDevice::setBlockSizeIndex(quint8 requestCode, int index)
{
    QMutexLocker l(&m_lock);
    m_blockSizeIndex[requestCode] = index;
}

void FirmwareDevice::setVersion(quint8 versionCode, quint8 address, quint16 version)
{
    QMutexLocker l(&m_lock);
    // Example: version code 0xB1 and address 0x02 give key 0xB102, the same key answer builds from
    // dat1 and dat2.
    m_versions[quint16(versionCode << 8 | address)] = version;
}

void FirmwareDevice::setDeviceType(quint32 code)
{
    QMutexLocker l(&m_lock);
    m_deviceType = code;
}

void FirmwareDevice::setSerial(quint8 high, quint8 low)
{
    QMutexLocker l(&m_lock);
    m_snHigh = high;
    m_snLow = low;
}

void FirmwareDevice::setPebroSerial(const QByteArray &text)
{
    QMutexLocker l(&m_lock);
    m_pebroSerial = text;
}

void FirmwareDevice::setReplyAddress(quint8 addr)
{
    QMutexLocker l(&m_lock);
    m_replyAddr = addr;
}

void FirmwareDevice::setAnswerDelay(int ms)
{
    QMutexLocker l(&m_lock);
    m_delayMs = ms;
}

void FirmwareDevice::setDropRule(DropRule rule)
{
    QMutexLocker l(&m_lock);
    m_drop = std::move(rule);
}

QList<FirmwareDevice::Seen> FirmwareDevice::seen() const
{
    QMutexLocker l(&m_lock);
    return m_seen;
}

QList<FirmwareDevice::Seen> FirmwareDevice::seen(quint8 cmd, quint8 dat1) const
{
    QList<Seen> out;
    // Filters the copy returned by seen(), so the lock is not held during the scan.
    for (const Seen &s : seen())
        if (s.request.cmd == cmd && s.request.dat1 == dat1)
            out.append(s);
    return out;
}

void FirmwareDevice::clear()
{
    QMutexLocker l(&m_lock);
    m_seen.clear();
}

EmuAnswer FirmwareDevice::answer(const EmuRequest &r)
{
    QMutexLocker l(&m_lock);
    Seen s;
    s.request = r;
    s.atMs = m_clock.elapsed();
    // The index is the count before this request, so the first request gets 0, as DropRule
    // expects.
    const int index = m_seen.size();
    // A bad checksum drops the request without asking the drop rule. Either way the request is
    // still logged and counted.
    const bool drop = !r.sumOk || (m_drop && m_drop(r, index));
    s.answered = !drop;
    m_seen.append(s);
    if (drop)
        return {};

    const quint8 a = m_replyAddr;
    QByteArray frame;
    QByteArray block;
    switch (r.cmd) {
    case 0x68:
        if (r.dat1 == 0x01)
            frame = emu::asciiReply(0x68, 0x01, quint8(m_deviceType >> 16), quint8(m_deviceType >> 8),
                                    quint8(m_deviceType), a);
        break;
    case 0x6A:
        if (r.dat1 == 0x11)
            frame = emu::asciiReply(0x6A, 0x11, m_snHigh, m_snLow, 0, a);
        else if (r.dat1 == 0x19)
            frame = emu::asciiReply(0x6A, 0x19, 0, 1, 0, a);
        break;
    case 0xF1:
        if (r.dat1 == 0x44) {
            // The payload is 15 zero bytes, at most 5 bytes of the serial text, then 4 zero bytes.
            // With "PB001" that is 24 bytes. A shorter text makes it shorter.
            QByteArray payload(15, '\0');
            payload += m_pebroSerial.left(5);
            payload += QByteArray(4, '\0');
            block = emu::block(payload);
            // The frame carries the encoded block's size in its last two data bytes, low byte
            // first.
            frame = emu::asciiReply(0xF1, 0x44, 0, quint8(block.size()), quint8(block.size() >> 8), a);
        }
        break;
    case 0x9A:
        if (r.dat1 == 0x20) {
            frame = emu::asciiReply(0x9A, 0x20, r.dat2, 0, 0, a);
        } else if (r.dat1 >= 0xA0 && r.dat1 <= 0xAD && r.dat1 % 2 == 0) {
            // Write: acknowledged with the address and the packet number.
            frame = emu::asciiReply(0x9A, r.dat1, r.dat2, r.dat3, r.dat4, a);
        } else if (r.dat1 >= 0xA1 && r.dat1 <= 0xAD) {
            const int index = m_blockSizeIndex.value(r.dat1, 0);
            frame = index < 0 ? emu::asciiReply(0x9A, r.dat1, 0xFF, 0xFF, 0xFF, a)
                              : emu::asciiReply(0x9A, r.dat1, r.dat2, quint8(index), 0, a);
        } else if (r.dat1 >= 0xB1 && r.dat1 <= 0xBD) {
            // A version never set reads as 0xFFFF and is sent as FF FF.
            const quint16 v = m_versions.value(quint16(r.dat1 << 8 | r.dat2), 0xFFFF);
            frame = emu::asciiReply(0x9A, r.dat1, r.dat2, quint8(v >> 8), quint8(v), a);
        }
        break;
    default:
        break;
    }
    // A command or sub-command with no case here is logged as answered but gets no reply.
    if (frame.isEmpty())
        return {};
    EmuAnswer out;
    EmuWrite w;
    w.bytes = frame;
    // Only the frame carries the delay. The block write that follows has no delay set here.
    w.delayMs = m_delayMs;
    out.append(w);
    if (!block.isEmpty()) {
        EmuWrite b;
        b.bytes = block;
        out.append(b);
    }
    return out;
}

} // namespace testsupport
