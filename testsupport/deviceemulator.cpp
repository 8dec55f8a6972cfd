/*
 * Emulates a device at byte level: received bytes are recorded, cut into ASCII or binary request
 * frames, and each request is answered with the writes a test script returns for it. The base
 * class keeps the records and the script under m_lock, runs one reader thread through startLoop
 * and stopLoop, and leaves output to writeOut. PtyDevice reads a pseudo-terminal master; UdpDevice
 * reads a UDP socket and answers whoever sent last. The emu helpers build frames with 8-bit sums,
 * where a non-zero sumDelta yields a deliberately wrong sum.
 */
#include "deviceemulator.h"

#include <QMutexLocker>
#include <QThread>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace testsupport {

namespace emu {
// The sum modulo 256, e.g. bytes FF 02 give 01.
quint8 sum8(const QByteArray &bytes)
{
    quint32 s = 0;
    for (char c : bytes)
        s += quint8(c);
    return quint8(s);
}

namespace {
// Eight bytes become "<", the kind letter, 16 hex digits and ">": 19 bytes, the length
// takeAsciiRequest expects.
QByteArray hexFrame(char kind, const QByteArray &eight, bool upperCase)
{
    QByteArray hex = eight.toHex();
    if (upperCase)
        hex = hex.toUpper();
    return QByteArray("<") + kind + hex + ">";
}
QByteArray seven(quint8 a, quint8 b, quint8 c, quint8 d, quint8 e, quint8 f, quint8 g)
{
    QByteArray x;
    for (quint8 v : {a, b, c, d, e, f, g})
        x.append(char(v));
    return x;
}
} // namespace

// The seven bytes are address, serial number, cmd and dat1..dat4, followed by their sum plus
// sumDelta.
QByteArray asciiReply(quint8 cmd, quint8 dat1, quint8 dat2, quint8 dat3, quint8 dat4, quint8 addr, quint8 sn,
                      int sumDelta, bool upperCase)
{
    QByteArray f = seven(addr, sn, cmd, dat1, dat2, dat3, dat4);
    f.append(char(quint8(sum8(f) + sumDelta)));
    return hexFrame('F', f, upperCase);
}

QByteArray asciiRequest(quint8 addr, quint8 sn, quint8 cmd, quint8 dat1, quint8 dat2, quint8 dat3, quint8 dat4)
{
    QByteArray f = seven(addr, sn, cmd, dat1, dat2, dat3, dat4);
    f.append(char(sum8(f)));
    return hexFrame('T', f, false);
}

QByteArray block(const QByteArray &payload, int sumDelta)
{
    return payload + char(quint8(sum8(payload) + sumDelta));
}

// `size` includes the trailing sum byte, so size 1 gives a block holding only the sum of nothing,
// 00, and size 0 or less gives an empty array.
QByteArray blockOfSize(int size, quint8 seed)
{
    if (size <= 0)
        return QByteArray();
    QByteArray payload;
    for (int i = 0; i < size - 1; ++i)
        payload.append(char(quint8(seed + i * 7)));
    return block(payload);
}

// A 16-byte header: two fixed bytes, sn, byte3, word4, word6 and dataLen big-endian, cmd,
// dat1..dat4, then the sum of those first 15 bytes plus sumDelta.
QByteArray binaryReply(quint8 sn, quint8 cmd, quint8 dat1, quint8 dat2, quint8 dat3, quint8 dat4, quint16 dataLen,
                       int sumDelta, quint8 byte3, quint16 word4, quint16 word6)
{
    QByteArray h;
    h.append(char(0xF1)).append(char(0x1F)).append(char(sn)).append(char(byte3));
    for (quint16 w : {word4, word6, dataLen})
        h.append(char(w >> 8)).append(char(w & 0xFF));
    for (quint8 v : {cmd, dat1, dat2, dat3, dat4})
        h.append(char(v));
    h.append(char(quint8(sum8(h) + sumDelta)));
    return h;
}
} // namespace emu

DeviceEmulator::DeviceEmulator(Protocol protocol)
    : m_protocol(protocol)
{
}

DeviceEmulator::~DeviceEmulator()
{
    // Derived classes stop the loop themselves first, because the loop calls their writeOut and
    // members, which are gone by the time this runs; a second call finds the thread not joinable
    // and only clears m_run.
    stopLoop();
}

void DeviceEmulator::setScript(Script script)
{
    QMutexLocker l(&m_lock);
    m_script = std::move(script);
}

// The script copies `answer`, so every request gets the same writes.
void DeviceEmulator::answerAll(const EmuAnswer &answer)
{
    setScript([answer](const EmuRequest &) { return answer; });
}

QList<EmuRequest> DeviceEmulator::requests() const
{
    QMutexLocker l(&m_lock);
    return m_requests;
}

int DeviceEmulator::requestCount() const
{
    QMutexLocker l(&m_lock);
    return m_requests.size();
}

QByteArray DeviceEmulator::received() const
{
    QMutexLocker l(&m_lock);
    return m_received;
}

void DeviceEmulator::clearRecords()
{
    QMutexLocker l(&m_lock);
    m_requests.clear();
    m_received.clear();
    // Also drops bytes of a frame that had not yet arrived whole.
    m_pending.clear();
}

void DeviceEmulator::startLoop(std::function<void()> body)
{
    // m_run is set before the thread starts, so the loop cannot see it false on its first test.
    m_run = true;
    m_thread = std::thread(std::move(body));
}

void DeviceEmulator::stopLoop()
{
    m_run = false;
    if (m_thread.joinable())
        m_thread.join();
}

namespace {
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

bool emu::takeAsciiRequest(const QByteArray &bytes, int at, EmuRequest &out)
{
    // Needs 19 bytes at `at`: '<', 'T', 16 hex digits and '>'. A frame with a wrong sum is still
    // taken, with sumOk false; on false, `out` is left untouched.
    if (bytes.size() - at < 19 || bytes.at(at) != '<' || bytes.at(at + 1) != 'T' || bytes.at(at + 18) != '>')
        return false;
    quint8 v[8];
    for (int i = 0; i < 8; ++i) {
        const int hi = hexDigit(bytes.at(at + 2 + 2 * i));
        const int lo = hexDigit(bytes.at(at + 3 + 2 * i));
        if (hi < 0 || lo < 0)
            return false;
        v[i] = quint8(hi << 4 | lo);
    }
    out = EmuRequest();
    out.kind = EmuRequest::Ascii;
    out.frame = bytes.mid(at, 19);
    out.addr = v[0];
    out.sn = v[1];
    out.cmd = v[2];
    out.dat1 = v[3];
    out.dat2 = v[4];
    out.dat3 = v[5];
    out.dat4 = v[6];
    out.sum = v[7];
    out.sumOk = quint8(v[0] + v[1] + v[2] + v[3] + v[4] + v[5] + v[6]) == v[7];
    return true;
}

void DeviceEmulator::feed(const QByteArray &bytes, bool datagram)
{
    QList<EmuRequest> fresh;
    {
        QMutexLocker l(&m_lock);
        m_received.append(bytes);
        // A datagram that starts with a frame is one request, and its remaining bytes are that
        // request's block. A datagram without a frame is added to the last request's block, and
        // before any request it stays only in m_received.
        if (m_protocol == AsciiFrames && datagram) {
            EmuRequest r;
            if (emu::takeAsciiRequest(bytes, 0, r)) {
                r.block = bytes.mid(19);
                m_requests.append(r);
                fresh.append(r);
            } else if (!m_requests.isEmpty()) {
                m_requests.last().block.append(bytes);
            }
        } else {
            // Streams and binary frames collect here until whole frames can be cut out.
            m_pending.append(bytes);
        }
    }
    if (m_protocol == AsciiFrames && !datagram) {
        // Stream: frames, with whatever lies between them counted as the previous block.
        answerEach([this](EmuRequest &r) {
            // Candidates that fail to parse are skipped while 19 bytes remain after them. Bytes
            // before the frame start go to the previous request's block; without any "<T", all but
            // the last byte are moved, since that byte may be the '<' of a split marker, e.g.
            // "xy<" moves "xy" and keeps "<".
            int at = m_pending.indexOf("<T");
            while (at >= 0 && m_pending.size() - at >= 19 && !emu::takeAsciiRequest(m_pending, at, r))
                at = m_pending.indexOf("<T", at + 1);
            const int keep = at >= 0 ? at : qMax(0, m_pending.size() - 1);
            if (keep > 0 && !m_requests.isEmpty())
                m_requests.last().block.append(m_pending.left(keep));
            m_pending.remove(0, keep);
            // A frame start with fewer than 19 bytes after it waits for the next read.
            if (at < 0 || m_pending.size() < 19 || !emu::takeAsciiRequest(m_pending, 0, r))
                return false;
            m_pending.remove(0, 19);
            return true;
        });
        return;
    }
    if (m_protocol == BinaryFrames) {
        answerEach([this](EmuRequest &r) {
            // Without the two-byte marker, only the last byte is kept, as it may be half of a
            // split marker. A frame is 16 header bytes plus the big-endian length in bytes 8-9,
            // e.g. length 0x0100 waits for 272 bytes.
            const int at = m_pending.indexOf(QByteArray("\xF0\x0F", 2));
            if (at < 0) {
                m_pending.remove(0, qMax(0, m_pending.size() - 1));
                return false;
            }
            m_pending.remove(0, at);
            if (m_pending.size() < 16)
                return false;
            const auto b = [this](int i) { return quint8(m_pending.at(i)); };
            const quint16 len = quint16(b(8) << 8 | b(9));
            if (m_pending.size() < 16 + len)
                return false;
            r.kind = EmuRequest::Binary;
            r.frame = m_pending.left(16);
            r.head = quint16(b(0) << 8 | b(1));
            r.sn = b(2);
            r.byte3 = b(3);
            r.word4 = quint16(b(4) << 8 | b(5));
            r.word6 = quint16(b(6) << 8 | b(7));
            r.dataLen = len;
            r.cmd = b(10);
            r.dat1 = b(11);
            r.dat2 = b(12);
            r.dat3 = b(13);
            r.dat4 = b(14);
            r.sum = b(15);
            r.sumOk = emu::sum8(m_pending.left(15)) == r.sum;
            r.block = m_pending.mid(16, len);
            m_pending.remove(0, 16 + len);
            return true;
        });
        return;
    }
    // Datagram requests are answered after the lock is released, since answers may sleep and
    // write.
    for (const EmuRequest &r : fresh)
        answer(r);
}

// Each frame is taken under the lock and answered outside it, repeating until takeLocked finds no
// whole frame.
void DeviceEmulator::answerEach(const std::function<bool(EmuRequest &)> &takeLocked)
{
    for (;;) {
        EmuRequest r;
        {
            QMutexLocker l(&m_lock);
            if (!takeLocked(r))
                return;
            m_requests.append(r);
        }
        answer(r);
    }
}

void DeviceEmulator::answer(const EmuRequest &request)
{
    Script script;
    {
        QMutexLocker l(&m_lock);
        // The script is copied under the lock, so a setScript from the test thread never changes
        // it mid-answer.
        script = m_script;
    }
    if (!script)
        return;
    const EmuAnswer writes = script(request);
    for (const EmuWrite &w : writes) {
        if (w.delayMs > 0)
            QThread::msleep(ulong(w.delayMs));
        // A stop requested during a delay ends the answer before its remaining writes.
        if (!m_run)
            return;
        writeOut(w.bytes);
    }
}

// ---- pseudo-terminal ----

PtyDevice::PtyDevice(Protocol protocol)
    : DeviceEmulator(protocol)
{
    char name[256] = {};
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    m_name = QString::fromLocal8Bit(name);
    termios t {};
    if (tcgetattr(m_slave, &t) == 0) {
        // Raw mode turns off echo and line editing, so bytes pass through unchanged in both
        // directions.
        cfmakeraw(&t);
        tcsetattr(m_slave, TCSANOW, &t);
    }
    // The slave end stays open here too, so the master never sees a hang-up while the
    // link closes and reopens the port.
    startLoop([this] {
        char buf[4096];
        while (m_run) {
            pollfd p {m_master, POLLIN, 0};
            // The 20 ms timeout makes the loop test m_run regularly even when nothing arrives.
            const int r = poll(&p, 1, 20);
            if (r <= 0 || !(p.revents & POLLIN))
                continue;
            const ssize_t n = read(m_master, buf, sizeof buf);
            if (n > 0)
                feed(QByteArray(buf, int(n)), false);
        }
    });
}

PtyDevice::~PtyDevice()
{
    stopLoop();
    if (m_master >= 0)
        close(m_master);
    if (m_slave >= 0)
        close(m_slave);
}

void PtyDevice::writeOut(const QByteArray &bytes)
{
    // The lock keeps answers from the reader thread and push() from the test thread from
    // interleaving; the loop retries partial writes, EINTR and EAGAIN, and gives up silently on
    // any other error.
    QMutexLocker l(&m_writeLock);
    const char *p = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t n = write(m_master, p, left);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return;
        }
        p += n;
        left -= size_t(n);
    }
}

void PtyDevice::push(const QByteArray &bytes)
{
    writeOut(bytes);
}

// ---- UDP ----

UdpDevice::UdpDevice(const QHostAddress &address, quint16 port)
    : DeviceEmulator(AsciiFrames)
    , m_address(address)
{
    m_fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (m_fd < 0)
        return;
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(address.toIPv4Address());
    a.sin_port = htons(port);
    socklen_t len = sizeof a;
    // getsockname reads back the port actually bound, so port 0 gives a port chosen by the system,
    // kept in m_port.
    if (bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0
        || getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &len) != 0) {
        close(m_fd);
        m_fd = -1;
        return;
    }
    m_port = ntohs(a.sin_port);
    startLoop([this] {
        // Larger than any UDP payload, so a datagram is never cut short.
        QByteArray buf(70000, '\0');
        while (m_run) {
            pollfd p {m_fd, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN))
                continue;
            sockaddr_in from {};
            socklen_t flen = sizeof from;
            const ssize_t n = recvfrom(m_fd, buf.data(), size_t(buf.size()), 0,
                                       reinterpret_cast<sockaddr *>(&from), &flen);
            if (n < 0)
                continue;
            {
                QMutexLocker l(&m_peerLock);
                // Answers go to the most recent sender; address and port are kept in network byte
                // order, as they are reused in sendto.
                m_peerIp = from.sin_addr.s_addr;
                m_peerPort = from.sin_port;
            }
            feed(buf.left(int(n)), true);
            // Counted once its bytes are on record.
            QMutexLocker l(&m_peerLock);
            m_sizes.append(int(n));
        }
    });
}

UdpDevice::~UdpDevice()
{
    stopLoop();
    if (m_fd >= 0)
        close(m_fd);
}

QList<int> UdpDevice::datagramSizes() const
{
    QMutexLocker l(&m_peerLock);
    return m_sizes;
}

void UdpDevice::writeOut(const QByteArray &bytes)
{
    sockaddr_in to {};
    to.sin_family = AF_INET;
    {
        QMutexLocker l(&m_peerLock);
        to.sin_addr.s_addr = m_peerIp;
        to.sin_port = m_peerPort;
    }
    // Until a datagram has arrived there is no peer, and nothing is sent.
    if (to.sin_port == 0)
        return;
    sendto(m_fd, bytes.constData(), size_t(bytes.size()), 0, reinterpret_cast<sockaddr *>(&to), sizeof to);
}

void UdpDevice::push(const QByteArray &bytes)
{
    writeOut(bytes);
}

void UdpDevice::sendTo(quint16 port, const QByteArray &bytes)
{
    sockaddr_in to {};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(port);
    // Sent from the bound socket, so a reply to it comes back to this device's loop.
    sendto(m_fd, bytes.constData(), size_t(bytes.size()), 0, reinterpret_cast<sockaddr *>(&to), sizeof to);
}

} // namespace testsupport
