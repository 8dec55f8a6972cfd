#ifndef WIREBAY_LINKHELPERS_H
#define WIREBAY_LINKHELPERS_H

// Helpers shared by the transports; not exported.

#include "model_protocoldata.h"

#include <QByteArray>
#include <QMutex>
#include <QSerialPort>
#include <QString>

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

class biz_CMDSWork;

namespace wirebay {

// Short-lived jobs (reply hand-offs, queue clearing) on threads that are joined, at the
// latest when the group is destroyed. Finished threads are reaped on each start.
class TaskGroup
{
public:
    TaskGroup() = default;
    ~TaskGroup() { joinAll(); }
    TaskGroup(const TaskGroup &) = delete;
    TaskGroup &operator=(const TaskGroup &) = delete;

    void start(std::function<void()> job);
    void joinAll();

private:
    struct Entry
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void reapLocked(std::list<Entry> &finished);
    std::mutex m_lock;
    std::list<Entry> m_jobs;
};

// Runs clearQueue of `work` (the shared queue) on a short-lived thread of `tasks`.
void clearQueueLater(TaskGroup &tasks, biz_CMDSWork *work);

// Bytes as text the way QString takes a QByteArray: UTF-8, up to the first zero byte.
QString textOf(const QByteArray &bytes);

// ASCII request: stores the sum of the seven frame bytes into `rec.CHKSUM` and returns the
// 19 frame characters followed by the data block.
QByteArray asciiProduce(model_Protocoldata &rec);

// A reply record from a 19-byte reply; false, `out` untouched, when the frame does not parse.
bool asciiParse(const QByteArray &frame, model_Protocoldata &out);

// Parses a 19-byte reply into `out` (left alone on failure); a failure writes `failText`
// and the 16 hex characters to the debug stream.
bool asciiParseInto(const QByteArray &frame, model_Protocoldata *out, const char *failText);

// The 16 hex characters of a reply, for the debug lines.
QString asciiDigits(const QByteArray &frame);

// The reply hand-off: reply lock, push, send lock, bRetFlag true.
void handOff(const model_Protocoldata &reply);

// Sets bRetFlag under the send lock.
void setRetFlag(bool flag);

// Received bytes not yet consumed, oldest first. Every operation locks for its own duration.
class RecvBuffer
{
public:
    // The first min(n, size) bytes, left in place.
    QByteArray peek(ushort n);
    // Removes and returns the first min(n, size) bytes.
    QByteArray take(ushort n);
    void append(const QByteArray &bytes);
    void clear();

private:
    QMutex m_bufferMutex;
    QByteArray m_bytes;
};

// Waits until `len` bytes are buffered: looks at most `looks` times, `pollMs` apart. With
// `pauseAfterLast` the last short look is followed by its pause too. The wait ends early,
// false, once `keepWaiting` (when given) turns false.
bool waitForBytes(RecvBuffer &buffer, ushort len, int looks, int pollMs, bool pauseAfterLast,
                  const std::atomic<bool> *keepWaiting = nullptr);

// Drops what comes before the first '<' of `data` (all of it when there is none). True when
// the buffer then starts with "<F"; a '<' followed by anything else is dropped.
bool asciiResync(RecvBuffer &buffer, const QByteArray &data);

// One pass of the ASCII reply scan over the first 1024 buffered bytes: resynchronise with
// `resync`, then hand a buffer that starts with a whole "<F...>" frame to `check`, or drop
// one byte.
void asciiScanPass(RecvBuffer &buffer, const std::function<bool(QByteArray)> &resync,
                   const std::function<bool(QByteArray)> &check);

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
    std::thread m_dealThread;
};

} // namespace wirebay

#endif
