#ifndef TESTSUPPORT_DEVICEEMULATOR_H
#define TESTSUPPORT_DEVICEEMULATOR_H

// A scriptable device for the link tests. It decodes the requests it receives (ASCII
// "<T...>" frames or binary F0 0F headers) on its own, independent of the library under
// test, and answers each one as the test's script says: a reply, a delay, no answer, a bad
// sum, a missing or short data block, a reply split over several writes, noise first.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMutex>

#include <atomic>
#include <functional>
#include <thread>

namespace testsupport {

// One request as the device saw it.
struct EmuRequest
{
    enum Kind { Ascii, Binary };
    Kind kind = Ascii;
    QByteArray frame; // the 19 (ASCII) or 16 (binary) frame bytes
    bool sumOk = false;
    quint8 addr = 0, sn = 0, cmd = 0, dat1 = 0, dat2 = 0, dat3 = 0, dat4 = 0, sum = 0;
    // Binary header fields
    quint16 head = 0, word4 = 0, word6 = 0, dataLen = 0;
    quint8 byte3 = 0;
    // Bytes after the frame. ASCII frames carry no length: over a stream these are the
    // bytes up to the next frame, over UDP the rest of the datagram and the datagrams
    // that follow it and do not start a frame.
    QByteArray block;
};

// One write of the device: `delayMs` after the previous one (or after the request).
// Over UDP each write is one datagram.
struct EmuWrite
{
    QByteArray bytes;
    int delayMs = 0;
};
using EmuAnswer = QList<EmuWrite>;

// Frame builders, written from the wire format alone.
namespace emu {
quint8 sum8(const QByteArray &bytes);
// "<F" + 16 hex digits + ">"; `sumDelta` is added to the sum pair (a bad sum when not 0).
QByteArray asciiReply(quint8 cmd, quint8 dat1 = 0, quint8 dat2 = 0, quint8 dat3 = 0, quint8 dat4 = 0,
                      quint8 addr = 0, quint8 sn = 0, int sumDelta = 0, bool upperCase = false);
// "<T" + 16 hex digits + ">", the request a link must send.
QByteArray asciiRequest(quint8 addr, quint8 sn, quint8 cmd, quint8 dat1, quint8 dat2, quint8 dat3, quint8 dat4);
// `payload` followed by its 8-bit sum (+ `sumDelta`).
QByteArray block(const QByteArray &payload, int sumDelta = 0);
// Reads the "<T" request frame that starts at `at`; false when there is none.
bool takeAsciiRequest(const QByteArray &bytes, int at, EmuRequest &out);
// A block of `size` bytes whose last byte is the sum of the others.
QByteArray blockOfSize(int size, quint8 seed = 1);
// F1 1F binary reply header with the given length field, followed by nothing.
QByteArray binaryReply(quint8 sn, quint8 cmd, quint8 dat1, quint8 dat2, quint8 dat3, quint8 dat4, quint16 dataLen,
                       int sumDelta = 0, quint8 byte3 = 0, quint16 word4 = 0, quint16 word6 = 0);
} // namespace emu

class DeviceEmulator
{
public:
    enum Protocol { AsciiFrames, BinaryFrames };
    using Script = std::function<EmuAnswer(const EmuRequest &)>;

    explicit DeviceEmulator(Protocol protocol);
    virtual ~DeviceEmulator();
    DeviceEmulator(const DeviceEmulator &) = delete;
    DeviceEmulator &operator=(const DeviceEmulator &) = delete;

    // How each request is answered; without a script nothing is answered.
    void setScript(Script script);
    // Answers every request with the same writes.
    void answerAll(const EmuAnswer &answer);

    QList<EmuRequest> requests() const;
    int requestCount() const;
    // Every byte received, in order.
    QByteArray received() const;
    void clearRecords();

    // Sends bytes unasked (one write, or one datagram to the last sender over UDP).
    virtual void push(const QByteArray &bytes) = 0;

protected:
    // Called on the emulator's thread for each chunk received.
    void feed(const QByteArray &bytes, bool datagram);
    virtual void writeOut(const QByteArray &bytes) = 0;
    void startLoop(std::function<void()> body);
    void stopLoop();
    std::atomic<bool> m_run{false};

private:
    void parseStream();
    void answer(const EmuRequest &request);
    // Takes requests from the stream one by one (`takeLocked` runs under the lock and says
    // whether it found one), records and answers each.
    void answerEach(const std::function<bool(EmuRequest &)> &takeLocked);

    Protocol m_protocol;
    mutable QMutex m_lock;
    Script m_script;
    QList<EmuRequest> m_requests;
    QByteArray m_received;
    QByteArray m_pending; // stream bytes not yet parsed
    std::thread m_thread;
};

// The device at the far end of a pseudo-terminal pair; the link opens portName().
class PtyDevice : public DeviceEmulator
{
public:
    explicit PtyDevice(Protocol protocol = AsciiFrames);
    ~PtyDevice() override;
    bool isValid() const { return m_master >= 0; }
    QString portName() const { return m_name; }
    void push(const QByteArray &bytes) override;

protected:
    void writeOut(const QByteArray &bytes) override;

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_name;
    QMutex m_writeLock;
};

// A device on a UDP socket (127.0.0.1 and an ephemeral port unless told otherwise).
// It answers the sender of each request; each write is one datagram.
class UdpDevice : public DeviceEmulator
{
public:
    explicit UdpDevice(const QHostAddress &address = QHostAddress::LocalHost, quint16 port = 0);
    ~UdpDevice() override;
    bool isValid() const { return m_fd >= 0; }
    quint16 port() const { return m_port; }
    QHostAddress address() const { return m_address; }
    // Sizes of the datagrams received, in order.
    QList<int> datagramSizes() const;
    void push(const QByteArray &bytes) override;
    // Sends one datagram to 127.0.0.1:`port`.
    void sendTo(quint16 port, const QByteArray &bytes);

protected:
    void writeOut(const QByteArray &bytes) override;

private:
    int m_fd = -1;
    quint16 m_port = 0;
    QHostAddress m_address;
    mutable QMutex m_peerLock;
    quint32 m_peerIp = 0; // network order
    quint16 m_peerPort = 0; // network order
    QList<int> m_sizes;
};

} // namespace testsupport

#endif
