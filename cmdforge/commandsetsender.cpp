/*
 * Routes each device command set's commands onto the shared send queue. send() builds a record and
 * checks the profile's gate, queue() checks only the connection gate, and both end in append(),
 * which enqueues under HexCmdlock with the profile's pause. Gates read Toolbin's connection flags
 * and the profile's class switch. search() and sendTo() build records and pass them to send() or
 * queue(), while queueReply() feeds the reply queue under its own lock. Pauses sleep while the
 * lock is held, so every other sender waits them out.
 */
#include "commandsetsender.h"

#include "biz_cmdswork.h"
#include "sendstep_p.h"
#include "cmdforge_timing.h"
#include "toolbin.h"

#include <QMutexLocker>
#include <QThread>

namespace cmdforge {

namespace {

struct CommandKey
{
    int cmd;
    int dat1;
};

constexpr CommandKey kDeviceTypeRead{0x68, 0x01};
constexpr CommandKey kSerialNumberRead{0x6A, 0x11};

// Commands the keyboard must be able to send before it counts as connected.
constexpr CommandKey kKeyboardStartup[] = {{0x6A, 0x11}, {0xA2, 0x02}, {0xA2, 0x15}, {0xA2, 0x16}, {0x9A, 0xB1}};

// Only low bytes are compared, so a cmd of 0x168 matches the key 0x68.
bool is(const CommandKey &key, int cmd, int dat1) { return key.cmd == (cmd & 0xFF) && key.dat1 == (dat1 & 0xFF); }

bool connectionGateOpen(int cmd, int dat1)
{
    // The device-type and serial-number reads pass even while disconnected, so a device can be
    // identified before it counts as connected.
    const bool connected = Toolbin::getConnectFlag(); // read for every record, exceptions included
    return connected || is(kDeviceTypeRead, cmd, dat1) || is(kSerialNumberRead, cmd, dat1);
}

bool keyboardGateOpen(int cmd, int dat1)
{
    // Once the keyboard flag is set every command passes; before that, only the start-up list
    // does.
    if (Toolbin::getConnectWembaFlag())
        return true;
    for (const CommandKey &key : kKeyboardStartup) {
        if (is(key, cmd, dat1))
            return true;
    }
    return false;
}

void pause(int ms)
{
    if (ms > 0)
        QThread::msleep(ulong(ms));
}

// Pause lengths with the send lock held (ms), from CmdforgeTiming.
int pauseAfterMs() { return CmdforgeTiming::store().get(&CmdforgeTiming::sendPause); }
int pauseBeforeMs() { return CmdforgeTiming::store().get(&CmdforgeTiming::leadPause); }

} // namespace

bool CommandSetSender::senderGateOpen(int cmd, int dat1) const
{
    // A null switch counts as off, so a Switch gate without one blocks every command.
    const bool switchOn = m_profile.classSwitch && m_profile.classSwitch->load();
    switch (m_profile.gate) {
    case SendGate::Open:
        return true;
    case SendGate::Connection:
        return connectionGateOpen(cmd, dat1);
    case SendGate::Switch:
        return switchOn;
    case SendGate::SwitchConnection:
        return switchOn && connectionGateOpen(cmd, dat1);
    case SendGate::Keyboard:
        return keyboardGateOpen(cmd, dat1);
    }
    return false;
}

bool CommandSetSender::queueGateOpen(const model_Protocoldata &data) const
{
    // The class switch and the keyboard gate belong to the sender alone.
    const bool connectionGate = m_profile.gate == SendGate::Connection || m_profile.gate == SendGate::SwitchConnection;
    // Open, Switch and Keyboard profiles let every record through here; for example, a Switch
    // set's addToQueue ignores its switch.
    return !connectionGate || connectionGateOpen(data.CMD, data.DAT1);
}

void CommandSetSender::append(const model_Protocoldata &data) const
{
    // The pause sleeps inside the lock, so concurrent queuers are serialized and each waits out
    // the whole pause.
    QMutexLocker lock(&biz_CMDSWork::HexCmdlock);
    if (m_profile.pause == SendPause::Before)
        pause(pauseBeforeMs());
    biz_CMDSWork::queueHexCmd.enqueue(data);
    if (m_profile.pause == SendPause::After)
        pause(pauseAfterMs());
}

void CommandSetSender::send(int timeout, int cmd, int dat1, int dat2, int dat3, int dat4, const uchar *buf,
                            int len) const
{
    // The keyboard gate looks at the arguments before any record exists.
    if (m_profile.gate == SendGate::Keyboard && !senderGateOpen(cmd, dat1))
        return;
    model_Protocoldata record = commandRecord(uchar(cmd), uchar(dat1), uchar(dat2), uchar(dat3), uchar(dat4),
                                              timeout, buf, len);
    // The record is stamped before the gate check, but a closed gate discards it anyway.
    if (m_profile.deviceType != -1)
        record.DeviceType = model_GlobalEnum::DeviceType(m_profile.deviceType);
    // The gate sees the caller's cmd and dat1, masked to their low byte by is().
    if (m_profile.gate != SendGate::Keyboard && !senderGateOpen(cmd, dat1))
        return;
    append(record);
}

void CommandSetSender::queue(const model_Protocoldata &data) const
{
    if (queueGateOpen(data))
        append(data);
}

void CommandSetSender::sendTo(const QString &ip, int timeout, int cmd, int dat1, int dat2, int dat3,
                              int dat4) const
{
    model_Protocoldata record =
        commandRecord(uchar(cmd), uchar(dat1), uchar(dat2), uchar(dat3), uchar(dat4), timeout, nullptr, 0);
    record.DeviceIP = ip;
    queue(record);
}

void CommandSetSender::search(int timeout, SearchRecords which) const
{
    auto queueSearch = [&](const CommandKey &key) {
        // Through send(), the record gets the profile's stamp and full gate but no broadcast flag.
        if (m_profile.searchThroughSender) {
            send(timeout, key.cmd, key.dat1, 0, 0, 0, nullptr, 0);
            return;
        }
        model_Protocoldata record = commandRecord(uchar(key.cmd), uchar(key.dat1), 0, 0, 0, timeout, nullptr, 0);
        record.UdpSendType = 1; // broadcast
        queue(record);
    };
    // Both queues the device-type read first and the serial-number read second.
    if (which != SearchRecords::SerialNumber)
        queueSearch(kDeviceTypeRead);
    if (which != SearchRecords::DeviceType)
        queueSearch(kSerialNumberRead);
}

void CommandSetSender::queueReply(const model_Protocoldata &data) const
{
    // Only a Before pause applies here; an After profile appends with no pause.
    QMutexLocker lock(&biz_CMDSWork::receiveHexCmdlock);
    if (m_profile.pause == SendPause::Before)
        pause(pauseBeforeMs());
    biz_CMDSWork::enqueueReplyLocked(data);
}

void CommandSetSender::command(int timeout, int cmd, int dat1, int dat2, int dat3, int dat4) const
{
    send(timeout, cmd, dat1, dat2, dat3, dat4, nullptr, 0);
}

void CommandSetSender::command(int timeout, int cmd, int dat1, int dat2, int dat3, int dat4,
                               const QByteArray &block) const
{
    if (block.isEmpty())
        return;
    send(timeout, cmd, dat1, dat2, dat3, dat4, reinterpret_cast<const uchar *>(block.constData()), block.size());
}

void CommandSetSender::lengthBlock(int timeout, int cmd, int dat1, int dat2, const QByteArray &block) const
{
    if (block.size() > 0xFFFF)
        return;
    // The length goes low byte in DAT3 and high byte in DAT4. For 300 bytes, DAT3 becomes 0x2C
    // after send() masks it, and DAT4 becomes 0x01.
    command(timeout, cmd, dat1, dat2, block.size(), block.size() >> 8, block);
}

void CommandSetSender::setRetFlag(bool flag)
{
    // The flag is written under the send lock, so the write is serialized with appends.
    QMutexLocker lock(&biz_CMDSWork::HexCmdlock);
    biz_CMDSWork::bRetFlag = flag;
}

void CommandSetSender::putSum(uchar *buf, int n) { cmdforge::putSum(buf, n); }

QByteArray CommandSetSender::copyBlock(const uchar *data, int len) { return cmdforge::copyBlock(data, len); }

void CommandSetSender::splitTwoByte(short value, uchar &low, uchar &high)
{
    // Masking keeps one byte even for negatives; for example, -2 gives low 0xFE and high 0xFF.
    low = uchar(value & 0xFF);
    high = uchar((value >> 8) & 0xFF);
}

// For example, (1,2,3) gives 65536 + 512 + 3 = 66051.
int CommandSetSender::rgbToInt(int r, int g, int b)
{
    // Unsigned arithmetic: large components wrap instead of overflowing.
    return int(quint32(r) * 65536u + quint32(g) * 256u + quint32(b));
}

} // namespace cmdforge
