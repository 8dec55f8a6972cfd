#ifndef WIREBAY_SERIALCHANNEL_H
#define WIREBAY_SERIALCHANNEL_H

// The port, buffer and worker of a serial link; not exported.

#include "model_protocoldata.h"
#include "recvbuffer.h"
#include "stoppableworker.h"

#include <QMutex>
#include <QSerialPort>
#include <QString>

#include <atomic>
#include <functional>

namespace wirebay {

// The port, receive buffer and worker thread of a serial link. The worker runs while the deal
// flag is set; stopping it clears the flag and joins the thread.
class SerialChannel
{
public:
    SerialChannel();
    ~SerialChannel();
    SerialChannel(const SerialChannel &) = delete;
    SerialChannel &operator=(const SerialChannel &) = delete;

    QSerialPort *port() const { return m_serialPort; }
    // The name of the open port, for the reply records.
    QString portName() const { return m_portName; }

    // Closes an open port first (worker stopped, buffer emptied), sets the port up in this
    // order: name, baud rate both ways, data bits, parity, stop bits, flow control; opens it
    // and starts `worker`. False when the port cannot be opened; no worker runs then.
    bool open(const QString &name, QSerialPort::BaudRate baudRate, QSerialPort::StopBits stopBits,
              QSerialPort::Parity parity, QSerialPort::FlowControl flowControl, QSerialPort::DataBits dataBits,
              std::function<void()> worker);
    // When open: stops the worker, closes the port and empties the buffer.
    void close();
    // Stops the worker, closes and deletes the port, empties the buffer.
    void shutdown();

    void setDealFlag(bool flag);
    bool dealing() const { return m_bDealFlag; }
    void setDealStopped(bool stopped) { m_bDealStopped = stopped; }
    const std::atomic<bool> *dealFlag() const { return &m_bDealFlag; }
    // The worker's sleep between two scans; a stop cuts it short.
    void pause(int ms) { m_worker.pause(ms); }

    // Writes the frame in one call: "Send successful" and its log line when all of it went,
    // "Send failed" for -1, nothing else. Nothing while the port is closed.
    void send(const QByteArray &frame);
    // Moves what the port holds into the buffer; `debugText`, when given, is written with the
    // port name for each read.
    void readPending(const char *debugText = nullptr);
    // A resource error closes an open port.
    void handleError(QSerialPort::SerialPortError error);
    // Source fields of a reply read from this port.
    void stamp(model_Protocoldata &reply, int deviceType) const;

    RecvBuffer buffer;

private:
    void stopWorker();

    QSerialPort *m_serialPort = nullptr;
    QMutex m_dealMutex;
    std::atomic<bool> m_bDealFlag{false};
    std::atomic<bool> m_bDealStopped{false};
    QString m_portName;
    StoppableWorker m_worker{StoppableWorker::Join::Plain};
};

} // namespace wirebay

#endif
