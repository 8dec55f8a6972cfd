/*
 * Sends and receives ASCII protocol frames over a serial link through a SerialChannel that owns
 * the port, the receive buffer and the reader worker. Opening the port starts td_dealDataFunc; on
 * each tick it lets asciiScanPass find a frame start and hand 19-byte headers to checkCMD.
 * checkCMD parses the header, looks up the block rule for its command and then does one of three
 * things: it queues the reply at once, reads the data block that follows, or defers the reply
 * through the reply line on m_tasks. The network and USB overrides do nothing here, and openUSB
 * always returns false.
 */
#include "core_serialport.h"

#include "wirebay_timing.h"
#include "toolbin.h"
#include "wireproto/checksum.h"
#include "wireproto/frame.h"
#include "wireproto/replytable.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThread>

namespace {
int dealTickMs() { return LinkTiming::store().get(&LinkTiming::serialDealTick); }
int blockPollMs() { return LinkTiming::store().get(&LinkTiming::serialBlockPoll); }
// The number of polls checkBlock allows waitForBytes for a data block. The longest wait is this
// count times the poll setting, for example 1.5 s at 10 ms.
const int kBlockPolls = 150;
} // namespace

Core_SerialPort::Core_SerialPort()
{
    connect(m_channel.port(), &QSerialPort::readyRead, this, &Core_SerialPort::readPendingDatagrams);
}

Core_SerialPort::~Core_SerialPort()
{
    // The readyRead link is cut before shutdown so no read starts on a closing channel. Deferred
    // tasks are joined last.
    disconnect(m_channel.port(), &QSerialPort::readyRead, this, &Core_SerialPort::readPendingDatagrams);
    m_channel.shutdown();
    m_tasks.join();
}

void Core_SerialPort::setDeviceIP(QString) {}
void Core_SerialPort::setPort(int) {}

void Core_SerialPort::clearQueue()
{
    wirebay::clearQueueLater(m_tasks, &m_bizWork);
}

bool Core_SerialPort::openSerialPort(QString portName, QSerialPort::BaudRate baudRate,
                                     QSerialPort::StopBits stopBits, QSerialPort::Parity parity,
                                     QSerialPort::FlowControl flowControl, QSerialPort::DataBits dataBits)
{
    return m_channel.open(portName, baudRate, stopBits, parity, flowControl, dataBits,
                          [this] { td_dealDataFunc(); });
}

void Core_SerialPort::closeSerialPort()
{
    m_channel.close();
}

bool Core_SerialPort::openUSB(ushort, ushort) { return false; }
void Core_SerialPort::closeUSB() {}

void Core_SerialPort::setDeviceType(model_GlobalEnum::DeviceType type)
{
    m_deviceType = int(type);
}

void Core_SerialPort::sendDatatoDevice(void *parameters)
{
    if (!parameters)
        return;
    // The command is copied out of the caller's object. A DeviceType of 0x400000 is dropped
    // without sending.
    model_Protocoldata cmd = *static_cast<model_Protocoldata *>(parameters);
    if (cmd.DeviceType == 0x400000)
        return;
    const QByteArray frame = produceCmds(cmd);
    sendComData(frame);
    // Only the first 19 bytes of the frame are logged.
    qDebug() << "Send data:" << wirebay::textOf(frame.left(19));
}

void Core_SerialPort::sendDatatoDeviceByFeatures(void *parameters)
{
    sendDatatoDevice(parameters);
}

void Core_SerialPort::sendDatatoDeviceForSysPlan(void *) {}

void Core_SerialPort::sendComData(QByteArray frame)
{
    m_channel.send(frame);
}

void Core_SerialPort::readPendingDatagrams()
{
    m_channel.readPending();
}

void Core_SerialPort::handleError(QSerialPort::SerialPortError error)
{
    m_channel.handleError(error);
}

QByteArray Core_SerialPort::getBuffData(ushort n)
{
    return m_channel.buffer.peek(n);
}

QByteArray Core_SerialPort::takeBuffData(ushort n)
{
    return m_channel.buffer.take(n);
}

void Core_SerialPort::appendBuffData(QByteArray data)
{
    m_channel.buffer.append(data);
}

void Core_SerialPort::setDealFlag(bool flag)
{
    m_channel.setDealFlag(flag);
}

void Core_SerialPort::td_dealDataFunc()
{
    // Reports itself as running while the loop lasts, and as stopped once dealing() turns false
    // and the loop ends.
    m_channel.setDealStopped(false);
    while (m_channel.dealing()) {
        m_channel.pause(dealTickMs());
        wirebay::asciiScanPass(
            m_channel.buffer, [this](QByteArray data) { return isFindStdCmdPreFlag(data); },
            [this](QByteArray data) { return checkCMD(data); });
    }
    m_channel.setDealStopped(true);
}

bool Core_SerialPort::isFindStdCmdPreFlag(QByteArray data)
{
    return wirebay::asciiResync(m_channel.buffer, data);
}

void Core_SerialPort::stampReply(model_Protocoldata &reply) const
{
    m_channel.stamp(reply, m_deviceType);
}

// Expects a 19-byte header at the front of the buffer. A header that does not parse drops one
// byte, so the next pass resyncs one position later. A good header is removed from the buffer
// before its rule is looked up.
bool Core_SerialPort::checkCMD(QByteArray data)
{
    if (data.size() < 19)
        return false;
    model_Protocoldata reply;
    if (!getArrayData(data.left(19), &reply)) {
        takeBuffData(1);
        return false;
    }
    const QString frameText = QString::fromLatin1(takeBuffData(19));

    const wireproto::ReplyBlock rule = wireproto::replyBlock(wireproto::Transport::Serial, reply.CMD, reply.DAT1,
                                                             reply.DAT3, reply.DAT4, Toolbin::getDeviceType());
    if (rule.rule == wireproto::BlockRule::Inline) {
        stampReply(reply);
        addToReceivedQueue(reply);
        return true;
    }
    // blockLen stays -1 for rules that carry no block here. A Counted length is little-endian:
    // DAT3 0x10 and DAT4 0x01 give 16 + 256 = 272 bytes.
    int blockLen = -1;
    if (rule.rule == wireproto::BlockRule::Fixed)
        blockLen = rule.length;
    else if (rule.rule == wireproto::BlockRule::Counted)
        blockLen = reply.DAT3 + 256 * reply.DAT4;

    if (blockLen >= 0) {
        if (checkBlock(reply, ushort(blockLen))) {
            qDebug() << "Recv data:" << frameText;
            return true;
        }
        qDebug() << "Recv data:" << frameText << "CheckBlock default:";
        return false;
    }

    // Any remaining rule is stamped now but queued later through m_tasks, not right away.
    qDebug() << "Recv data:" << frameText;
    stampReply(reply);
    m_line.later(m_tasks, reply);
    return true;
}

bool Core_SerialPort::checkBlock(model_Protocoldata parameters, ushort len)
{
    // A zero length queues the reply at once with an empty block.
    if (len == 0) {
        stampReply(parameters);
        parameters.arryDatablock.clear();
        addToReceivedQueue(parameters);
        return true;
    }
    // Gives up if len bytes do not arrive within the poll budget. Once taken, the bytes stay
    // consumed even if the sum check fails.
    if (!wirebay::waitForBytes(m_channel.buffer, len, kBlockPolls, blockPollMs(), false))
        return false;
    const QByteArray block = takeBuffData(len);
    if (!wireproto::endsInSum(block))
        return false;
    stampReply(parameters);
    parameters.arryDatablock = block;
    addToReceivedQueue(parameters);
    return true;
}

bool Core_SerialPort::getArrayData(QByteArray data, model_Protocoldata *parameters)
{
    return wirebay::asciiParseInto(data, parameters, "Core_SerialPort::getArrayData   dataStr==");
}

QByteArray Core_SerialPort::produceCmds(model_Protocoldata parameters)
{
    return wirebay::asciiProduce(parameters);
}

QByteArray Core_SerialPort::changeData(QByteArray data)
{
    return wireproto::hexFrame(data);
}

void Core_SerialPort::addToReceivedQueue(model_Protocoldata parameters)
{
    m_line.now(parameters);
}

void Core_SerialPort::setRetFlagStatus(bool flag)
{
    wirebay::setRetFlag(flag);
}
