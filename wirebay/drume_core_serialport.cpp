/*
 * Runs a binary protocol with 16-byte headers over a serial channel. Bytes reach m_channel.buffer
 * through readyRead and readPendingDatagrams. td_dealDataFunc, passed to the channel on open,
 * drops bytes before the F1 1F marker, checks the header's sum byte, then waits for BinDataLen
 * bytes of block. Complete replies are stamped and handed off at once. produceCmds writes the same
 * 16-byte layout, followed by the block.
 */
#include "drume_core_serialport.h"

#include "wirebay_timing.h"
#include "toolbin.h"
#include "wireproto/checksum.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThread>

namespace {
int dealTickMs() { return LinkTiming::store().get(&LinkTiming::drumeDealTick); }
int blockPollMs() { return LinkTiming::store().get(&LinkTiming::drumeBlockPoll); }
// kBlockPolls polls of blockPollMs bound the wait for a data block; kHeaderSize is the fixed
// header length.
const int kBlockPolls = 150;
const int kHeaderSize = 16;

// Writes the high byte first, the order in which getArrayData reads words back.
void putWord(QByteArray &out, quint16 v)
{
    out.append(char(Toolbin::getHighByte(v)));
    out.append(char(Toolbin::getLowByte(v)));
}
} // namespace

Drume_Core_SerialPort::Drume_Core_SerialPort()
{
    connect(m_channel.port(), &QSerialPort::readyRead, this, &Drume_Core_SerialPort::readPendingDatagrams);
}

Drume_Core_SerialPort::~Drume_Core_SerialPort()
{
    // The slot is disconnected before shutdown, so no read runs on a channel being torn down;
    // m_tasks is joined last.
    disconnect(m_channel.port(), &QSerialPort::readyRead, this, &Drume_Core_SerialPort::readPendingDatagrams);
    m_channel.shutdown();
    m_tasks.join();
}

void Drume_Core_SerialPort::setDeviceIP(QString) {}
void Drume_Core_SerialPort::setPort(int) {}

void Drume_Core_SerialPort::clearQueue()
{
    wirebay::clearQueueLater(m_tasks, &m_bizWork);
}

bool Drume_Core_SerialPort::openSerialPort(QString portName, QSerialPort::BaudRate baudRate,
                                           QSerialPort::StopBits stopBits, QSerialPort::Parity parity,
                                           QSerialPort::FlowControl flowControl, QSerialPort::DataBits dataBits)
{
    return m_channel.open(portName, baudRate, stopBits, parity, flowControl, dataBits,
                          [this] { td_dealDataFunc(); });
}

void Drume_Core_SerialPort::closeSerialPort()
{
    m_channel.close();
}

bool Drume_Core_SerialPort::openUSB(ushort, ushort) { return false; }
void Drume_Core_SerialPort::closeUSB() {}

void Drume_Core_SerialPort::setDeviceType(model_GlobalEnum::DeviceType type)
{
    m_deviceType = int(type);
}

void Drume_Core_SerialPort::sendDatatoDevice(void *parameters)
{
    if (!parameters)
        return;
    model_Protocoldata cmd = *static_cast<model_Protocoldata *>(parameters);
    const QByteArray frame = produceCmds(cmd);
    sendComData(frame);
    qDebug() << "Send data:" << wirebay::textOf(frame.left(19));
}

void Drume_Core_SerialPort::sendDatatoDeviceByFeatures(void *parameters)
{
    // Unlike the USB link, every command is sent whatever its DeviceType.
    sendDatatoDevice(parameters);
}

void Drume_Core_SerialPort::sendDatatoDeviceForSysPlan(void *) {}

void Drume_Core_SerialPort::sendComData(QByteArray frame)
{
    m_channel.send(frame);
}

void Drume_Core_SerialPort::readPendingDatagrams()
{
    m_channel.readPending("readPendingDatagrams() f_CheckMainCoreState()");
}

void Drume_Core_SerialPort::handleError(QSerialPort::SerialPortError error)
{
    m_channel.handleError(error);
}

QByteArray Drume_Core_SerialPort::getBuffData(ushort n)
{
    return m_channel.buffer.peek(n);
}

QByteArray Drume_Core_SerialPort::takeBuffData(ushort n)
{
    return m_channel.buffer.take(n);
}

void Drume_Core_SerialPort::appendBuffData(QByteArray data)
{
    m_channel.buffer.append(data);
}

void Drume_Core_SerialPort::setDealFlag(bool flag)
{
    m_channel.setDealFlag(flag);
}

void Drume_Core_SerialPort::td_dealDataFunc()
{
    // The stopped flag is cleared on entry and set on exit, so the channel can tell when this loop
    // has ended.
    m_channel.setDealStopped(false);
    while (m_channel.dealing()) {
        m_channel.pause(dealTickMs());
        QByteArray data = getBuffData(1024);
        if (data.size() < kHeaderSize)
            continue;
        if (!isFindStdCmdPreFlag(data))
            continue;
        // The buffer is peeked again because the resync may have dropped leading bytes.
        data = getBuffData(1024);
        if (data.size() < kHeaderSize)
            continue;
        checkCMD(data);
    }
    m_channel.setDealStopped(true);
}

bool Drume_Core_SerialPort::isFindStdCmdPreFlag(QByteArray data)
{
    // Example: 00 05 F1 1F drops two bytes so the marker starts the buffer; 00 05 F1 with no
    // marker also drops two bytes and keeps the F1.
    const int at = data.indexOf(QByteArray("\xF1\x1F", 2));
    if (at < 0) {
        // Keep a trailing F1: its 1F may still be on the way.
        int drop = data.size();
        if (drop > 0 && quint8(data.at(drop - 1)) == 0xF1)
            --drop;
        takeBuffData(ushort(drop));
        return false;
    }
    if (at > 0)
        takeBuffData(ushort(at));
    return true;
}

void Drume_Core_SerialPort::stampReply(model_Protocoldata &reply) const
{
    m_channel.stamp(reply, m_deviceType);
}

bool Drume_Core_SerialPort::checkCMD(QByteArray data)
{
    if (data.size() < kHeaderSize)
        return false;
    model_Protocoldata reply;
    // A header with a bad sum costs one byte, and the next tick resyncs to the next marker; the
    // block length comes from BinDataLen in bytes 8 and 9.
    if (!getArrayData(data.left(kHeaderSize), &reply)) {
        takeBuffData(1);
        return false;
    }
    takeBuffData(kHeaderSize);
    const bool ok = checkBlock(reply, reply.BinDataLen);
    if (!ok)
        qDebug() << "Recv data:" << QString::fromLatin1(data.left(kHeaderSize).toHex()) << "CheckBlock default:";
    return ok;
}

bool Drume_Core_SerialPort::checkBlock(model_Protocoldata parameters, ushort len)
{
    if (len == 0) {
        stampReply(parameters);
        parameters.arryDatablock.clear();
        addToReceivedQueue(parameters);
        return true;
    }
    // A header whose block is missing or fails its sum is dropped: the send worker's
    // time-out and resend take over, as with the ASCII serial link.
    if (!wirebay::waitForBytes(m_channel.buffer, len, kBlockPolls, blockPollMs(), true))
        return false;
    const QByteArray block = takeBuffData(len);
    if (!wireproto::endsInSum(block))
        return false;
    stampReply(parameters);
    // The last of the len bytes is left out after the check; for example, a BinDataLen of 10 keeps
    // 9 bytes.
    parameters.arryDatablock = block.left(len - 1);
    addToReceivedQueue(parameters);
    return true;
}

bool Drume_Core_SerialPort::getArrayData(QByteArray data, model_Protocoldata *parameters)
{
    if (data.size() < kHeaderSize)
        return false;
    const auto b = [&data](int i) { return uchar(data.at(i)); };
    // Byte 15 must equal the sum that produceCmds writes after the first 15 bytes; on a mismatch
    // *parameters is left untouched.
    if (wireproto::sum8(data, 0, 15) != b(15))
        return false;
    model_Protocoldata r;
    // Words are read high byte first, for example 0x12 0x34 in bytes 0 and 1 gives 0x1234.
    r.BinRecvHead = Toolbin::combineTwoByte(b(1), b(0));
    r.SN = b(2);
    r.BinByte3 = b(3);
    r.BinWord4 = Toolbin::combineTwoByte(b(5), b(4));
    r.BinWord6 = Toolbin::combineTwoByte(b(7), b(6));
    r.BinDataLen = Toolbin::combineTwoByte(b(9), b(8));
    r.CMD = b(10);
    r.DAT1 = b(11);
    r.DAT2 = b(12);
    r.DAT3 = b(13);
    r.DAT4 = b(14);
    r.CHKSUM = b(15);
    if (parameters)
        *parameters = r;
    return true;
}

QByteArray Drume_Core_SerialPort::produceCmds(model_Protocoldata parameters)
{
    parameters.BinDataLen = quint16(parameters.arryDatablock.size() & 0xFFFF);
    QByteArray frame;
    putWord(frame, parameters.BinSendHead);
    frame.append(char(parameters.SN));
    frame.append(char(parameters.BinByte3));
    putWord(frame, parameters.BinWord4);
    putWord(frame, parameters.BinWord6);
    putWord(frame, parameters.BinDataLen);
    frame.append(char(parameters.CMD));
    frame.append(char(parameters.DAT1));
    frame.append(char(parameters.DAT2));
    frame.append(char(parameters.DAT3));
    frame.append(char(parameters.DAT4));
    // The sum covers only the 15 header bytes, not the block.
    parameters.CHKSUM = wireproto::sum8(frame);
    frame.append(char(parameters.CHKSUM));
    if (parameters.BinDataLen != 0)
        frame.append(parameters.arryDatablock);
    return frame;
}

void Drume_Core_SerialPort::addToReceivedQueue(model_Protocoldata parameters)
{
    // Replies are handed off straight from the deal thread, without the ordered line the USB link
    // uses.
    wirebay::handOff(parameters);
}

void Drume_Core_SerialPort::setRetFlagStatus(bool flag)
{
    wirebay::setRetFlag(flag);
}
