/*
 * Runs the ASCII protocol over a HID device reached through a swappable backend. openUSB opens the
 * device and starts two workers on m_threads. td_readPendingDatagrams reads reports into
 * m_recvBuffer under m_deviceMutex. td_dealDataFunc repeatedly scans that buffer, resynchronises
 * on a frame start and hands each 19-byte header to checkCMD. checkCMD asks the reply table
 * whether a data block follows, and checkBlock waits for that block and checks it before the reply
 * goes through m_line to pushReply. Outgoing frames are cut into 64-byte payloads, each sent as a
 * 65-byte report whose first byte stays zero.
 */
#include "core_usb.h"

#include "wirebay_timing.h"
#include "toolbin.h"
#include "wireproto/checksum.h"
#include "wireproto/frame.h"
#include "wireproto/replytable.h"
#include "wireproto/updatecodes.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThread>

namespace {
// Each call reads the shared timing store, so a change there applies from the next loop pass or
// wait.
int openPauseMs() { return LinkTiming::store().get(&LinkTiming::usbOpenPause); }
int readPauseMs() { return LinkTiming::store().get(&LinkTiming::usbReadPause); }
int readTimeoutMs() { return LinkTiming::store().get(&LinkTiming::usbReadTimeout); }
int dealTickMs() { return LinkTiming::store().get(&LinkTiming::usbDealTick); }
int blockPollMs() { return LinkTiming::store().get(&LinkTiming::usbBlockPoll); }
// kBlockPolls polls of blockPollMs bound checkBlock's wait for a data block; a report is one zero
// byte followed by kPayload bytes of frame.
const int kBlockPolls = 200;
const int kReportSize = 65;
const int kPayload = 64;
const ushort kVendor = 0x04B4;

// A pause of the calling thread (open and close), not of a worker.
void pause(int ms)
{
    // A zero or negative setting skips the sleep.
    if (ms > 0)
        QThread::msleep(ulong(ms));
}
} // namespace

// Uses the system HID backend; the other constructor accepts any backend, such as a test double.
Core_USB::Core_USB()
    : Core_USB(HidBackend::system())
{
}

// m_line is given pushReply, so every reply it passes on goes through the A0 rule below.
Core_USB::Core_USB(std::shared_ptr<HidBackend> backend)
    : m_backend(std::move(backend))
    , m_line(&Core_USB::pushReply)
{
}

// Closing first ends the reader and deal workers; joining m_tasks then waits for queued hand-off
// and queue-clearing tasks before members are destroyed.
Core_USB::~Core_USB()
{
    closeUSB();
    m_tasks.join();
}

// A HID link has no address or port, so both settings are ignored.
void Core_USB::setDeviceIP(QString) {}
void Core_USB::setPort(int) {}

void Core_USB::clearQueue()
{
    // The queue is cleared from a task on m_tasks, which the destructor joins.
    wirebay::clearQueueLater(m_tasks, &m_bizWork);
}

bool Core_USB::openSerialPort(QString, QSerialPort::BaudRate, QSerialPort::StopBits, QSerialPort::Parity,
                              QSerialPort::FlowControl, QSerialPort::DataBits)
{
    // This transport has no serial port, so opening one always fails.
    return false;
}
void Core_USB::closeSerialPort() {}

void Core_USB::setDeviceType(model_GlobalEnum::DeviceType type)
{
    m_deviceType = int(type);
}

void Core_USB::closeDevice()
{
    // The handle is closed and cleared under m_deviceMutex, the lock the reader holds for each
    // read, so a read never runs on a closed handle.
    if (m_hidDevice) {
        QMutexLocker l(&m_deviceMutex);
        m_bReadFlag = false;
        m_backend->close(m_hidDevice);
        m_hidDevice = nullptr;
    }
    m_bReadFlag = false;
    m_bDealFlag = false;
    // No thread of an earlier opening runs on past this point; their pauses end at once.
    m_threads.stop();
}

bool Core_USB::openUSB(ushort vid, ushort pid)
{
    // Any earlier device and its workers are shut down first, then the configured open pause runs.
    closeDevice();
    pause(openPauseMs());
    void *device = m_backend->open(vid, pid);
    // On failure no worker starts, and both loop flags stay false from closeDevice.
    if (!device)
        return false;
    {
        QMutexLocker l(&m_deviceMutex);
        m_hidDevice = device;
    }
    // The product flags are set only here and only for kVendor; they choose the firmware-write
    // layout in sendDatatoDevice.
    if (vid == kVendor) {
        if (pid == 0x1008)
            m_bPid1008 = true;
        else if (pid == 0x100A)
            m_bPid100A = true;
        else if (pid == 0x100C)
            m_bPid100C = true;
    }
    // rearm makes m_threads usable again after closeDevice stopped it; each flag is raised before
    // its loop starts, because each loop exits as soon as it sees its flag false.
    m_threads.rearm();
    m_bDealFlag = true;
    m_threads.start([this] { td_dealDataFunc(); });
    m_bReadFlag = true;
    m_threads.start([this] { td_readPendingDatagrams(); });
    return true;
}

void Core_USB::closeUSB()
{
    closeDevice();
    pause(openPauseMs());
}

void Core_USB::sendDatatoDevice(void *parameters)
{
    if (!parameters)
        return;
    // The command is copied, so the caller's object is read only during this call.
    model_Protocoldata cmd = *static_cast<model_Protocoldata *>(parameters);
    const QByteArray frame = produceCmds(cmd);
    // Firmware block writes to the three known products take the firmware-write layout.
    if ((m_bPid1008 || m_bPid100A || m_bPid100C) && cmd.CMD == wireproto::kUpdateCmd
        && wireproto::kindOf(wireproto::CodeRole::Write, cmd.DAT1) >= 0) {
        sendUSBData_Update_HobraPro(frame);
        return;
    }
    sendUSBData(frame);
    // Only the first 19 bytes, the header, are logged.
    qDebug() << "Send usb data:" << wirebay::textOf(frame.left(19));
}

void Core_USB::sendDatatoDeviceByFeatures(void *parameters)
{
    if (!parameters)
        return;
    // Only commands whose DeviceType is 0x400000 are sent on this link; any other is dropped
    // without notice.
    if (static_cast<model_Protocoldata *>(parameters)->DeviceType == 0x400000)
        sendDatatoDevice(parameters);
}

void Core_USB::sendDatatoDeviceForSysPlan(void *) {}

bool Core_USB::writeReport(const QByteArray &payload)
{
    // Byte 0 stays zero and up to 64 payload bytes follow it; a shorter payload is zero-padded,
    // and a longer one is cut at 64. Only a backend result of -1 counts as failure.
    unsigned char report[kReportSize] = {};
    const int n = qMin(payload.size(), kPayload);
    for (int i = 0; i < n; ++i)
        report[1 + i] = uchar(payload.at(i));
    return m_backend->write(m_hidDevice, report, kReportSize) != -1;
}

void Core_USB::sendUSBData(QByteArray frame)
{
    if (!m_hidDevice)
        return;
    QByteArray rest = frame;
    // Example: a 150-byte frame goes as two full 64-byte reports and then one 22-byte report; a
    // failed write abandons the rest of the frame.
    while (rest.size() >= kPayload) {
        if (!writeReport(rest.left(kPayload))) {
            qDebug() << "Send failed";
            return;
        }
        Toolbin::writeLog(QStringLiteral("Send successful:") + wirebay::textOf(rest));
        rest.remove(0, kPayload);
    }
    if (!rest.isEmpty()) {
        if (!writeReport(rest))
            qDebug() << "Send failed";
        else
            Toolbin::writeLog(QStringLiteral("Send successful:") + wirebay::textOf(rest));
    }
}

void Core_USB::sendUSBData_Update_HobraPro(QByteArray frame)
{
    if (!m_hidDevice)
        return;
    // Example: a 63-byte frame goes as one report. A 100-byte frame goes as the 19-byte header
    // alone, then 64 bytes, then 17.
    if (frame.size() <= kPayload - 1) {
        if (!writeReport(frame))
            qDebug() << "Send failed";
        return;
    }
    if (!writeReport(frame.left(19)))
        return;
    QByteArray rest = frame.mid(19);
    while (rest.size() >= kPayload) {
        if (!writeReport(rest.left(kPayload)))
            return;
        rest.remove(0, kPayload);
    }
    if (!rest.isEmpty() && !writeReport(rest))
        qDebug() << "Send failed";
}

void Core_USB::td_readPendingDatagrams()
{
    // Each pass sleeps, then holds m_deviceMutex for one timed read of up to 1024 bytes, so
    // closeDevice waits only for the read in progress. A null handle ends the loop.
    if (!m_bReadFlag)
        return;
    while (m_bReadFlag) {
        m_threads.pause(readPauseMs());
        QMutexLocker l(&m_deviceMutex);
        if (!m_hidDevice)
            return;
        unsigned char buffer[1024] = {};
        const int got = m_backend->readTimeout(m_hidDevice, buffer, sizeof buffer, readTimeoutMs());
        if (got > 0)
            m_recvBuffer.append(QByteArray(reinterpret_cast<const char *>(buffer), got));
    }
}

void Core_USB::td_dealDataFunc()
{
    // Each tick runs one scan pass: isFindStdCmdPreFlag drops bytes ahead of a frame start, and
    // checkCMD takes one reply.
    while (m_bDealFlag) {
        m_threads.pause(dealTickMs());
        wirebay::asciiScanPass(
            m_recvBuffer, [this](QByteArray data) { return isFindStdCmdPreFlag(data); },
            [this](QByteArray data) { return checkCMD(data); });
    }
}

// peek leaves the bytes in the buffer; take removes them.
QByteArray Core_USB::getBuffData(ushort n)
{
    return m_recvBuffer.peek(n);
}

QByteArray Core_USB::takeBuffData(ushort n)
{
    return m_recvBuffer.take(n);
}

void Core_USB::appendBuffData(QByteArray data)
{
    m_recvBuffer.append(data);
}

bool Core_USB::isFindStdCmdPreFlag(QByteArray data)
{
    return wirebay::asciiResync(m_recvBuffer, data);
}

bool Core_USB::checkCMD(QByteArray data)
{
    // With fewer than 19 bytes nothing is consumed, and the next tick tries again.
    if (data.size() < 19)
        return false;
    const QByteArray header = data.left(19);
    model_Protocoldata reply;
    // A header that fails to parse costs one byte, so the scan slides forward one byte at a time
    // until a valid header lines up.
    if (!getArrayData(header, &reply)) {
        takeBuffData(1);
        return false;
    }
    takeBuffData(19);
    const QString headerText = QString::fromLatin1(header);

    // The table is keyed on CMD, DAT1, DAT3, DAT4 and the global device type. It says whether the
    // reply is complete, carries a block sized by DAT3/DAT4, or carries a fixed-length block; any
    // other rule hands the header on without a block.
    const wireproto::ReplyBlock rule = wireproto::replyBlock(wireproto::Transport::Usb, reply.CMD, reply.DAT1,
                                                             reply.DAT3, reply.DAT4, Toolbin::getDeviceType());
    if (rule.rule == wireproto::BlockRule::Inline) {
        reply.SourceName = QStringLiteral("USB");
        reply.SourceKind = 21;
        reply.DeviceType = model_GlobalEnum::DeviceType(int(m_deviceType));
        addToReceivedQueue(reply);
        return true;
    }

    int blockLen = -1;
    const char *failText = "";
    if (rule.rule == wireproto::BlockRule::Counted) {
        // Example: DAT3 0x10 and DAT4 0x01 give 16 + 256 = 272 bytes.
        blockLen = reply.DAT3 + 256 * reply.DAT4;
        failText = "1CheckBlock default:";
    } else if (rule.rule == wireproto::BlockRule::Fixed) {
        blockLen = rule.length;
        failText = rule.length == 145 ? "3CheckBlock default:" : "2CheckBlock default:";
    }

    if (blockLen >= 0) {
        // The header bytes are already removed, so a failed block loses this reply, and the bytes
        // after it are scanned again.
        const bool ok = checkBlock(reply, ushort(blockLen));
        if (ok)
            qDebug() << "Recv data:" << headerText;
        else
            qDebug() << "Recv data:" << headerText << failText;
        return ok;
    }

    qDebug() << "Recv data:" << headerText;
    reply.SourceName = QStringLiteral("USB");
    reply.SourceKind = 2;
    reply.DeviceType = model_GlobalEnum::DeviceType(int(m_deviceType));
    // The same hand-off as every other reply, so that its exception for A0 replies applies.
    m_line.later(m_tasks, reply);
    return true;
}

bool Core_USB::getArrayData(QByteArray data, model_Protocoldata *parameters)
{
    return wirebay::asciiParseInto(data, parameters, "Core_USB::getArrayData   dataStr==");
}

bool Core_USB::checkBlock(model_Protocoldata parameters, ushort len)
{
    // The reply is passed by value, so these stamps change only this copy.
    parameters.SourceKind = 2;
    parameters.DeviceType = model_GlobalEnum::DeviceType(int(m_deviceType));
    // A zero length queues the reply at once with an empty block.
    if (len == 0) {
        parameters.arryDatablock.clear();
        addToReceivedQueue(parameters);
        return true;
    }
    // A close or reopen stops the wait: it must not hold the closing thread.
    if (!wirebay::waitForBytes(m_recvBuffer, len, kBlockPolls, blockPollMs(), true, &m_bDealFlag))
        return false;
    const QByteArray block = takeBuffData(len);
    // The block is already out of the buffer, so one that fails endsInSum is discarded; one that
    // passes is kept whole, its last byte included.
    if (!wireproto::endsInSum(block))
        return false;
    parameters.arryDatablock = block;
    addToReceivedQueue(parameters);
    return true;
}

void Core_USB::addToReceivedQueue(model_Protocoldata parameters)
{
    // Replies are passed on at once, in the order they were read.
    m_line.now(parameters);
}

void Core_USB::pushReply(const model_Protocoldata &parameters)
{
    // For some device types an A0 reply with DAT4 0x0A (DAT3 0) does not release the next command.
    const int deviceType = Toolbin::getDeviceType();
    const bool hold = parameters.CMD == 0xA0 && Toolbin::combineTwoByte(parameters.DAT4, parameters.DAT3) == 10
        && (deviceType == 0x700000 || deviceType == 0x320000 || deviceType == 0x628200);
    // A held reply is still queued, with the release flag false.
    biz_CMDSWork::pushReply(parameters, !hold);
}

void Core_USB::setRetFlagStatus(bool flag)
{
    wirebay::setRetFlag(flag);
}

QByteArray Core_USB::produceCmds(model_Protocoldata parameters)
{
    return wirebay::asciiProduce(parameters);
}

QByteArray Core_USB::changeData(QByteArray data)
{
    return wireproto::hexFrame(data);
}
