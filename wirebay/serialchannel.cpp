/*
 * Owns one serial port, its receive buffer and the worker thread that scans that buffer. open()
 * configures and opens the port, then starts the caller's worker. readPending() moves the port's
 * bytes into the buffer and wakes the worker. close() and shutdown() stop the worker before they
 * close the port, so the port is not closed while the worker still runs. Writes to the deal flag
 * happen under m_dealMutex, while reads go through the atomic; the flag tells the worker whether
 * to keep scanning.
 */
#include "serialchannel.h"

#include "linkhelpers.h"
#include "toolbin.h"

#include <QDebug>
#include <QMutexLocker>

namespace wirebay {

SerialChannel::SerialChannel()
    : m_serialPort(new QSerialPort)
{
}

SerialChannel::~SerialChannel()
{
    // shutdown() stops the worker before the port is deleted, so the thread never outlives the
    // port.
    shutdown();
}

void SerialChannel::stopWorker()
{
    {
        QMutexLocker l(&m_dealMutex);
        // The flag is cleared before the stop, so the worker's loop can see it and end while the
        // stop waits for the thread.
        m_bDealFlag = false;
    }
    m_worker.stop();
}

void SerialChannel::setDealFlag(bool flag)
{
    QMutexLocker l(&m_dealMutex);
    m_bDealFlag = flag;
}

bool SerialChannel::open(const QString &name, QSerialPort::BaudRate baudRate, QSerialPort::StopBits stopBits,
                         QSerialPort::Parity parity, QSerialPort::FlowControl flowControl,
                         QSerialPort::DataBits dataBits, std::function<void()> worker)
{
    close();
    // A worker may still run if the port was closed under it from outside.
    stopWorker();
    m_serialPort->setPortName(name);
    m_serialPort->setBaudRate(baudRate, QSerialPort::AllDirections);
    m_serialPort->setDataBits(dataBits);
    m_serialPort->setParity(parity);
    m_serialPort->setStopBits(stopBits);
    m_serialPort->setFlowControl(flowControl);
    if (!m_serialPort->open(QIODevice::ReadWrite))
        return false;
    // Read back from the port, so that stamp() records the name the port itself reports.
    m_portName = m_serialPort->portName();
    setDealFlag(true);
    // Cleared before the thread starts, so a stop right after sees a running worker.
    m_bDealStopped = false;
    m_worker.rearm();
    m_worker.start(std::move(worker));
    return true;
}

void SerialChannel::close()
{
    if (!m_serialPort || !m_serialPort->isOpen())
        return;
    stopWorker();
    m_serialPort->close();
    // Emptied after the worker has stopped, so bytes from this session cannot reach the scan of
    // the next open.
    buffer.clear();
}

void SerialChannel::shutdown()
{
    stopWorker();
    if (m_serialPort) {
        if (m_serialPort->isOpen())
            m_serialPort->close();
        delete m_serialPort;
        m_serialPort = nullptr;
    }
    buffer.clear();
}

void SerialChannel::send(const QByteArray &frame)
{
    if (!m_serialPort || !m_serialPort->isOpen())
        return;
    const qint64 written = m_serialPort->write(frame);
    m_serialPort->flush(); // out now, not when the event loop next turns
    if (written == frame.size()) {
        qDebug() << "Send successful";
        // The log line shows the frame as text up to its first zero byte.
        Toolbin::writeLog(QStringLiteral("Send successful:") + textOf(frame));
    } else if (written == -1) {
        qDebug() << "Send failed";
    }
}

void SerialChannel::readPending(const char *debugText)
{
    // Loops because more bytes can arrive while the previous chunk is being appended; an empty
    // readAll ends the loop.
    while (m_serialPort && m_serialPort->bytesAvailable() > 0) {
        const QByteArray data = m_serialPort->readAll();
        if (data.isEmpty())
            break;
        if (debugText)
            qDebug() << debugText << m_serialPort->portName();
        buffer.append(data);
        m_worker.wake(); // the scan need not wait out its tick
    }
}

void SerialChannel::handleError(QSerialPort::SerialPortError error)
{
    // Only a resource error, such as a device that has gone away, closes the port; other errors
    // leave it as it is.
    if (error == QSerialPort::ResourceError && m_serialPort && m_serialPort->isOpen())
        close();
}

void SerialChannel::stamp(model_Protocoldata &reply, int deviceType) const
{
    reply.SourceName = m_portName;
    reply.SourceKind = 1;
    reply.DeviceType = model_GlobalEnum::DeviceType(deviceType);
}

} // namespace wirebay
