#include "core_serialport.h"

#include "timingpolicy.h"
#include "toolbin.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThread>

namespace {
int dealTickMs() { return TimingPolicy::ms("serial.dealTick", 3); }
int blockPollMs() { return TimingPolicy::ms("serial.blockPoll", 4); }
const int kBlockPolls = 150;
} // namespace

Core_SerialPort::Core_SerialPort()
    : m_serialPort(new QSerialPort)
{
    connect(m_serialPort, &QSerialPort::readyRead, this, &Core_SerialPort::readPendingDatagrams);
}

Core_SerialPort::~Core_SerialPort()
{
    disconnect(m_serialPort, &QSerialPort::readyRead, this, &Core_SerialPort::readPendingDatagrams);
    stopWorker();
    if (m_serialPort->isOpen())
        m_serialPort->close();
    delete m_serialPort;
    m_serialPort = nullptr;
    m_tasks.joinAll();
    QMutexLocker l(&m_bufferMutex);
    m_recvBuffer.clear();
}

void Core_SerialPort::setDeviceIP(QString) {}
void Core_SerialPort::setPort(int) {}

void Core_SerialPort::clearQueue()
{
    biz_CMDSWork *work = &m_bizWork;
    m_tasks.start([work] { work->clearQueue(); });
}

void Core_SerialPort::stopWorker()
{
    {
        QMutexLocker l(&m_dealMutex);
        m_bDealFlag = false;
    }
    if (m_dealThread.joinable())
        m_dealThread.join();
}

void Core_SerialPort::startWorker()
{
    {
        QMutexLocker l(&m_dealMutex);
        m_bDealFlag = true;
    }
    m_bDealStopped = false;
    m_dealThread = std::thread([this] { td_dealDataFunc(); });
}

bool Core_SerialPort::openSerialPort(QString portName, QSerialPort::BaudRate baudRate,
                                     QSerialPort::StopBits stopBits, QSerialPort::Parity parity,
                                     QSerialPort::FlowControl flowControl, QSerialPort::DataBits dataBits)
{
    if (m_serialPort->isOpen()) {
        stopWorker();
        m_serialPort->close();
        QMutexLocker l(&m_bufferMutex);
        m_recvBuffer.clear();
    }
    // A worker may still run if the port was closed under it from outside.
    stopWorker();
    m_serialPort->setPortName(portName);
    m_serialPort->setBaudRate(baudRate, QSerialPort::AllDirections);
    m_serialPort->setDataBits(dataBits);
    m_serialPort->setParity(parity);
    m_serialPort->setStopBits(stopBits);
    m_serialPort->setFlowControl(flowControl);
    if (!m_serialPort->open(QIODevice::ReadWrite))
        return false;
    m_portName = m_serialPort->portName();
    startWorker();
    return true;
}

void Core_SerialPort::closeSerialPort()
{
    if (!m_serialPort->isOpen())
        return;
    stopWorker();
    m_serialPort->close();
    QMutexLocker l(&m_bufferMutex);
    m_recvBuffer.clear();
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
    model_Protocoldata cmd = *static_cast<model_Protocoldata *>(parameters);
    if (cmd.DeviceType == 0x400000)
        return;
    const QByteArray frame = produceCmds(cmd);
    sendComData(frame);
    qDebug() << "Send data:" << wirebay::textOf(frame.left(19));
}

void Core_SerialPort::sendDatatoDeviceByFeatures(void *parameters)
{
    sendDatatoDevice(parameters);
}

void Core_SerialPort::sendDatatoDeviceForSysPlan(void *) {}

void Core_SerialPort::sendComData(QByteArray frame)
{
    if (!m_serialPort->isOpen())
        return;
    const qint64 written = m_serialPort->write(frame);
    if (written == frame.size()) {
        qDebug() << "Send successful";
        Toolbin::writeLog(QStringLiteral("Send successful:") + wirebay::textOf(frame));
    } else if (written == -1) {
        qDebug() << "Send failed";
    }
}

void Core_SerialPort::readPendingDatagrams()
{
    while (m_serialPort->bytesAvailable() > 0) {
        const QByteArray data = m_serialPort->readAll();
        if (data.isEmpty())
            break;
        QMutexLocker l(&m_bufferMutex);
        m_recvBuffer.append(data);
    }
}

void Core_SerialPort::handleError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::ResourceError && m_serialPort->isOpen())
        closeSerialPort();
}

QByteArray Core_SerialPort::getBuffData(ushort n)
{
    QMutexLocker l(&m_bufferMutex);
    return m_recvBuffer.left(n);
}

QByteArray Core_SerialPort::takeBuffData(ushort n)
{
    QMutexLocker l(&m_bufferMutex);
    const QByteArray head = m_recvBuffer.left(n);
    m_recvBuffer.remove(0, head.size());
    return head;
}

void Core_SerialPort::appendBuffData(QByteArray data)
{
    QMutexLocker l(&m_bufferMutex);
    m_recvBuffer.append(data);
}

void Core_SerialPort::setDealFlag(bool flag)
{
    QMutexLocker l(&m_dealMutex);
    m_bDealFlag = flag;
}

void Core_SerialPort::td_dealDataFunc()
{
    m_bDealStopped = false;
    while (m_bDealFlag) {
        QThread::msleep(ulong(dealTickMs()));
        QByteArray data = getBuffData(1024);
        if (data.size() < 19)
            continue;
        if (!isFindStdCmdPreFlag(data))
            continue;
        data = getBuffData(1024);
        if (data.size() < 19)
            continue;
        if (data.at(0) == '<' && data.at(1) == 'F' && data.at(18) == '>')
            checkCMD(data);
        else
            takeBuffData(1);
    }
    m_bDealStopped = true;
}

bool Core_SerialPort::isFindStdCmdPreFlag(QByteArray data)
{
    const int at = data.indexOf('<');
    if (at < 0) {
        takeBuffData(ushort(data.size()));
        return false;
    }
    if (at > 0)
        takeBuffData(ushort(at));
    const QByteArray again = getBuffData(1024);
    if (again.size() < 2)
        return false;
    if (again.at(1) == 'F')
        return true;
    takeBuffData(1);
    return false;
}

void Core_SerialPort::stampReply(model_Protocoldata &reply) const
{
    reply.SourceName = m_portName;
    reply.SourceKind = 1;
    reply.DeviceType = model_GlobalEnum::DeviceType(int(m_deviceType));
}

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

    int blockLen = -1;
    switch (reply.CMD) {
    case 0x69:
        if (reply.DAT1 == 0x09)
            blockLen = Toolbin::getDeviceType() == 0x290200 ? 33 : 129;
        break;
    case 0x77:
        if (reply.DAT1 == 0x23)
            blockLen = 129;
        break;
    case 0x8B:
        if (reply.DAT1 == 0x05)
            blockLen = 145;
        else if (reply.DAT1 == 0x09)
            blockLen = 129;
        break;
    case 0x8E:
        if (reply.DAT1 == 0x27)
            blockLen = reply.DAT3 + 256 * reply.DAT4;
        break;
    case 0xF1:
        blockLen = reply.DAT3 + 256 * reply.DAT4;
        break;
    case 0x79:
        switch (reply.DAT1) {
        case 0x09: case 0x0A: case 0x0C: case 0x12: case 0x13: case 0x17:
            stampReply(reply);
            addToReceivedQueue(reply);
            return true;
        default:
            blockLen = reply.DAT3 + 256 * reply.DAT4;
        }
        break;
    default:
        break;
    }

    if (blockLen >= 0) {
        if (checkBlock(reply, ushort(blockLen))) {
            qDebug() << "Recv data:" << frameText;
            return true;
        }
        qDebug() << "Recv data:" << frameText << "CheckBlock default:";
        return false;
    }

    qDebug() << "Recv data:" << frameText;
    stampReply(reply);
    m_tasks.start([reply] { wirebay::handOff(reply); });
    return true;
}

bool Core_SerialPort::checkBlock(model_Protocoldata parameters, ushort len)
{
    if (len == 0) {
        stampReply(parameters);
        parameters.arryDatablock.clear();
        addToReceivedQueue(parameters);
        return true;
    }
    int polls = 0;
    while (getBuffData(len).size() < len) {
        if (++polls >= kBlockPolls)
            return false;
        QThread::msleep(ulong(blockPollMs()));
    }
    const QByteArray block = takeBuffData(len);
    if (wirebay::sum8(block, 0, len - 1) != quint8(block.at(len - 1)))
        return false;
    stampReply(parameters);
    parameters.arryDatablock = block;
    addToReceivedQueue(parameters);
    return true;
}

bool Core_SerialPort::getArrayData(QByteArray data, model_Protocoldata *parameters)
{
    quint8 bytes[8];
    if (!wirebay::asciiParse(data, bytes)) {
        qDebug() << "Core_SerialPort::getArrayData   dataStr==" << wirebay::asciiDigits(data);
        return false;
    }
    if (parameters)
        *parameters = wirebay::recordFromFrame(bytes);
    return true;
}

QByteArray Core_SerialPort::produceCmds(model_Protocoldata parameters)
{
    return wirebay::asciiProduce(parameters);
}

QByteArray Core_SerialPort::changeData(QByteArray data)
{
    return wirebay::asciiHexFrame(data);
}

void Core_SerialPort::addToReceivedQueue(model_Protocoldata parameters)
{
    wirebay::handOff(parameters);
}

void Core_SerialPort::setRetFlagStatus(bool flag)
{
    QMutexLocker l(&biz_CMDSWork::HexCmdlock);
    biz_CMDSWork::bRetFlag = flag;
}
