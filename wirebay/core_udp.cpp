/*
 * Runs the ASCII protocol over UDP. Commands are framed and either sent to the configured device
 * in 540-byte pieces or broadcast, and datagrams arriving on the bound socket become replies. A
 * 19-byte header whose rule announces a data block is held with its sender; the next datagram from
 * that sender that does not parse as a header is joined to it, checked for length and sum, and
 * queued through the reply line on m_tasks. The device address, the port and the held header are
 * shared under the static stdCMDlock. A partial send schedules a queued socket rebuild that keeps
 * the address and port.
 */
#include "core_udp.h"

#include "wirebay_log_p.h"

#include "toolbin.h"
#include "wireproto/checksum.h"
#include "wireproto/frame.h"
#include "wireproto/replytable.h"

#include <QDebug>
#include <QMetaObject>
#include <QNetworkDatagram>
#include <QMutexLocker>
#include <QtGlobal>

// Static, so every core_UDP instance shares this one lock.
QMutex core_UDP::stdCMDlock;

namespace {
const int kPiece = 540;

wireproto::ReplyBlock blockOf(const model_Protocoldata &p)
{
    return wireproto::replyBlock(wireproto::Transport::Udp, p.CMD, p.DAT1, p.DAT3, p.DAT4, Toolbin::getDeviceType());
}

void refuse(const char *text)
{
    Toolbin::writeLog(QString::fromLatin1(text));
    qDebug() << text;
}
} // namespace

core_UDP::core_UDP()
{
    // initUdp sets m_port, and the default device address is written after it.
    initUdp();
    QMutexLocker l(&stdCMDlock);
    m_deviceIP = QStringLiteral("100.100.100.100");
}

core_UDP::~core_UDP()
{
    // The queued rebuild link is cut first so no rebuild runs during teardown. Pending datagrams
    // are drained before the socket is deleted.
    disconnect(this, &core_UDP::signalReInitUdp, this, &core_UDP::reInitUdp);
    dropSocket(true);
    m_tasks.join();
}

// With drain set, datagrams still queued on the socket are discarded before it closes.
// reInitUdpGORSK passes false.
void core_UDP::dropSocket(bool drain)
{
    if (!m_udpSocket)
        return;
    disconnect(m_udpSocket, &QUdpSocket::readyRead, this, &core_UDP::readPendingDatagrams);
    if (drain) {
        while (m_udpSocket->hasPendingDatagrams())
            m_udpSocket->receiveDatagram();
    }
    m_udpSocket->close();
    delete m_udpSocket;
    m_udpSocket = nullptr;
}

// Two device types use port 3005 on both ends; all others send to port 1000 from the seeded local
// port. If that bind fails, any free port is tried. If that bind fails too, only a debug line is
// written.
void core_UDP::initUdp()
{
    m_udpSocket = new QUdpSocket;
    quint16 local;
    const int deviceType = Toolbin::getDeviceType();
    int port;
    if (deviceType == 0x353100 || deviceType == 0x353101) {
        port = 3005;
        local = 3005;
    } else {
        port = 1000;
        // A fixed seed: the local port is the same on every start.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        qsrand(888);
        // The modulo keeps the sum within the 16-bit port range.
        local = quint16((1000 + qrand()) % 65536);
        QT_WARNING_POP
    }
    {
        QMutexLocker l(&stdCMDlock);
        m_port = port;
    }
    if (!m_udpSocket->bind(QHostAddress::Any, local)) {
        qCDebug(lcWirebay) << "UDP bind to local port" << local << "failed:" << m_udpSocket->errorString()
                 << "- binding any free port";
        if (!m_udpSocket->bind(QHostAddress(QHostAddress::Any), 0))
            qCDebug(lcWirebay) << "UDP bind failed:" << m_udpSocket->errorString();
    }
    connect(m_udpSocket, &QUdpSocket::readyRead, this, &core_UDP::readPendingDatagrams);
    // UniqueConnection stops repeated initUdp calls from stacking connections, so one signal
    // causes one rebuild.
    connect(this, &core_UDP::signalReInitUdp, this, &core_UDP::reInitUdp,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void core_UDP::destination(QString &ip, int &port) const
{
    QMutexLocker l(&stdCMDlock);
    ip = m_deviceIP;
    port = m_port;
}

quint16 core_UDP::localPort() const
{
    // Returns 0 while no socket exists.
    return m_udpSocket ? m_udpSocket->localPort() : 0;
}

void core_UDP::setBroadcastAddress(const QHostAddress &address)
{
    m_broadcastAddress = address;
}

void core_UDP::setDeviceIP(QString ip)
{
    QMutexLocker l(&stdCMDlock);
    m_deviceIP = ip;
}

void core_UDP::setPort(int port)
{
    QMutexLocker l(&stdCMDlock);
    m_port = port;
}

void core_UDP::clearQueue()
{
    wirebay::clearQueueLater(m_tasks, &m_bizWork);
}

bool core_UDP::openSerialPort(QString, QSerialPort::BaudRate, QSerialPort::StopBits, QSerialPort::Parity,
                              QSerialPort::FlowControl, QSerialPort::DataBits)
{
    return false;
}
void core_UDP::closeSerialPort() {}
bool core_UDP::openUSB(ushort, ushort) { return false; }
void core_UDP::closeUSB() {}

void core_UDP::setDeviceType(model_GlobalEnum::DeviceType type)
{
    m_deviceType = int(type);
}

void core_UDP::sendDatatoDevice(void *parameters)
{
    if (!parameters)
        return;
    model_Protocoldata cmd = *static_cast<model_Protocoldata *>(parameters);
    if (cmd.DeviceType == 0x400000)
        return;
    if (cmd.CMD == 0x68 && cmd.DAT1 == 0x06)
        qDebug() << "========= Sendparameters.UdpSendType ========== " << int(cmd.UdpSendType);
    // Type 1 broadcasts, type 0 goes to the configured device, and any other type is only logged.
    if (cmd.UdpSendType == 1) {
        const QByteArray frame = produceCmds(cmd);
        sendUdpDataBroadcast(frame);
        // Set after the broadcast, which resets the window to the default TimeOut, so the
        // command's own TimeOut wins. A negative value counts as 0.
        m_searchWindowMs = qMax(0, cmd.TimeOut);
        qDebug() << "Send data:" << wirebay::textOf(frame);
    } else if (cmd.UdpSendType == 0) {
        const QByteArray frame = produceCmds(cmd);
        sendUdpData(frame);
        qDebug() << "Send data:" << wirebay::textOf(frame);
    } else {
        qDebug() << "Send data abnormal";
    }
}

void core_UDP::sendDatatoDeviceByFeatures(void *parameters)
{
    if (!parameters)
        return;
    // Only DeviceType 0x320000 is passed on. Every other type is ignored.
    if (static_cast<model_Protocoldata *>(parameters)->DeviceType == 0x320000)
        sendDatatoDevice(parameters);
}

void core_UDP::sendDatatoDeviceForSysPlan(void *parameters)
{
    if (!parameters)
        return;
    model_Protocoldata cmd = *static_cast<model_Protocoldata *>(parameters);
    QString deviceIP;
    {
        QMutexLocker l(&stdCMDlock);
        deviceIP = m_deviceIP;
    }
    // Goes ahead only for a unicast command addressed to the current device IP.
    if (cmd.UdpSendType != 0 || cmd.DeviceIP != deviceIP)
        return;
    const QByteArray frame = produceCmds(cmd);
    // Sent later from this object's own thread; the caller does not wait for it.
    QMetaObject::invokeMethod(this, [this, frame] { sendUdpData(frame); }, Qt::QueuedConnection);
    qDebug() << "Send data:" << wirebay::textOf(frame);
}

void core_UDP::sendUdpData(QByteArray frame)
{
    QString ip;
    int port;
    destination(ip, port);
    // Invalidating the clock ends any broadcast window, so acceptSender then admits only the
    // configured device.
    m_searchClock.invalidate();
    const QHostAddress dest(ip);
    qint64 total = 0;
    bool failed = false;
    // Pieces of 540 bytes; sending stops at the first piece that does not go out whole.
    for (int pos = 0; pos < frame.size() && m_udpSocket;) {
        // For example, a 1200-byte frame goes out as 540, 540 and 120 bytes.
        const int n = qMin(kPiece, frame.size() - pos);
        const qint64 r = m_udpSocket->writeDatagram(frame.constData() + pos, n, dest, quint16(port));
        if (r == -1) {
            failed = true;
            break;
        }
        total += r;
        if (r != n)
            break;
        pos += n;
    }
    if (!m_udpSocket)
        failed = true;
    // Every byte sent counts as success, and an empty frame also lands here with total 0. A write
    // error or a missing socket only logs a failure. A short write with no error schedules the
    // queued rebuild.
    if (!failed && total == frame.size()) {
        qDebug() << "Send successful";
        Toolbin::writeLog(QStringLiteral("Send successful:") + wirebay::textOf(frame));
    } else if (failed) {
        qDebug() << "Send failed";
    } else {
        qDebug() << "Send unknown";
        emit signalReInitUdp();
    }
}

void core_UDP::sendUdpDataBroadcast(QByteArray frame)
{
    int port;
    {
        QMutexLocker l(&stdCMDlock);
        port = m_port;
    }
    // Starts the window in which acceptSender lets any sender through. A short broadcast write
    // also schedules the rebuild.
    m_searchClock.start();
    m_searchWindowMs = model_Protocoldata().TimeOut;
    const qint64 r = m_udpSocket ? m_udpSocket->writeDatagram(frame, m_broadcastAddress, quint16(port)) : -1;
    if (r == frame.size()) {
        qDebug() << "Send Broadcast successful";
        Toolbin::writeLog(QStringLiteral("Send successful:") + wirebay::textOf(frame));
    } else if (r == -1) {
        qDebug() << "Send Broadcast failed";
    } else {
        qDebug() << "Send Broadcast unknown";
        emit signalReInitUdp();
    }
}

// Any sender passes while the search window is open; for example, with a 200 ms window that lasts
// 200 ms after the broadcast. After that, only the configured device passes, with IPv4-mapped IPv6
// forms compared as IPv4. A device address that does not parse rejects every sender.
bool core_UDP::acceptSender(const QHostAddress &sender) const
{
    if (m_searchClock.isValid() && m_searchClock.elapsed() <= m_searchWindowMs)
        return true;
    QString ip;
    {
        QMutexLocker l(&stdCMDlock);
        ip = m_deviceIP;
    }
    const QHostAddress device(ip);
    return !device.isNull() && device.isEqual(sender, QHostAddress::ConvertV4MappedToIPv4);
}

void core_UDP::readPendingDatagrams()
{
    while (m_udpSocket && m_udpSocket->hasPendingDatagrams()) {
        const qint64 size = m_udpSocket->pendingDatagramSize();
        // The buffer is sized from the announced datagram size and trimmed to the bytes read. A
        // read error stops the loop.
        QByteArray datagram(int(qMax<qint64>(size, 0)), '\0');
        QHostAddress sender;
        const qint64 got = m_udpSocket->readDatagram(datagram.data(), datagram.size(), &sender);
        if (got < 0)
            break;
        datagram.resize(int(got));
        QString host = sender.toString();
        // For a mapped IPv4 sender, the first seven characters ("::ffff:") are dropped, which
        // leaves the plain IPv4 text.
        if (host.contains(QLatin1String("::ffff:")))
            host = host.mid(7);

        // Only the configured device may answer a unicast command.
        if (!acceptSender(sender)) {
            qCDebug(lcWirebay) << "Datagram from an unexpected sender ignored:" << host;
            continue;
        }

        m_arrayReceived = datagram;
        qDebug() << "Recv data:" << wirebay::textOf(datagram);
        qDebug() << "host ip:" << host;

        model_Protocoldata reply = getArrayData(datagram);
        reply.DeviceIP = host;
        reply.SourceName = host;
        reply.SourceKind = 0;
        reply.DeviceType = model_GlobalEnum::DeviceType(int(m_deviceType));

        // parseReply returns its default reply for anything that is not a valid 19-byte header. A
        // reply with CMD, SN and CHKSUM all zero is taken to be a data-block datagram.
        if (reply.CMD == 0 && reply.SN == 0 && reply.CHKSUM == 0) {
            // The datagram that carries a data block: join it to a header from the same sender.
            QByteArray header;
            {
                // The header is taken and cleared under the lock, so it joins at most one block.
                // With no matching header, the join is still queued, and it refuses because the
                // header is empty.
                QMutexLocker l(&stdCMDlock);
                if (!m_stdCMD.isEmpty()
                    && m_stdCMDSender.isEqual(sender, QHostAddress::ConvertV4MappedToIPv4)) {
                    header = m_stdCMD;
                    m_stdCMD.clear();
                    m_stdCMDSender.clear();
                }
            }
            const QByteArray block = m_arrayReceived;
            m_line.later(m_tasks, [block, header] { return joinedReply(block, header); });
            continue;
        }
        const wireproto::ReplyBlock rule = blockOf(reply);
        // A header that announces a block is held, replacing any earlier held header, until its
        // block arrives.
        if (rule.hasBlock()) {
            QMutexLocker l(&stdCMDlock);
            m_stdCMD = datagram;
            m_stdCMDSender = sender;
            continue;
        }
        // Inline replies are queued now. Any other rule is deferred through m_tasks.
        if (rule.rule == wireproto::BlockRule::Inline) {
            addToReceivedQueue(reply);
            continue;
        }
        m_line.later(m_tasks, reply);
    }
}

void core_UDP::combineSTDCMDandBloackCMD(QByteArray arrayreceived, QByteArray stdCMDIn)
{
    // Joins and queues at once on the calling thread, where the read loop defers the same join
    // through m_tasks.
    if (const auto joined = joinedReply(arrayreceived, stdCMDIn))
        m_line.now(*joined);
}

std::optional<model_Protocoldata> core_UDP::joinedReply(const QByteArray &arrayreceived, const QByteArray &stdCMDIn)
{
    // Every refusal sets the return flag to true and writes the reason to the log.
    if (arrayreceived.isEmpty() || stdCMDIn.isEmpty()) {
        wirebay::setRetFlag(true);
        refuse("arrayreceived.isEmpty()||stdCMDIn.isEmpty()");
        return std::nullopt;
    }
    model_Protocoldata parameters = parseReply(stdCMDIn);
    const wireproto::ReplyBlock rule = blockOf(parameters);
    // A Fixed rule takes its length from the rule. Otherwise the length is DAT3 as the low byte
    // and DAT4 as the high byte.
    const int fixed = rule.rule == wireproto::BlockRule::Fixed ? rule.length : 0;

    QByteArray block;
    if (fixed) {
        block = arrayreceived.left(fixed);
        if (block.size() != fixed) {
            wirebay::setRetFlag(true);
            refuse("combineTwoByte(parameters.DAT3, parameters.DAT4) != parameters.arryDatablock.size() return");
            return std::nullopt;
        }
    } else {
        const qint16 length = qint16(quint16(parameters.DAT3 | parameters.DAT4 << 8));
        if (length == 0) {
            qDebug() << "arraylen=!arrayreceived.length()";
            wirebay::setRetFlag(true);
            refuse("arraylen=!arrayreceived.size() return");
            return std::nullopt;
        }
        // Example: DAT3 0x2C and DAT4 0x01 give 300, so a 320-byte datagram yields its first 300
        // bytes and a 250-byte one is refused. When DAT4's top bit is set the length is negative,
        // so the size check always refuses it.
        block = length < 0 ? arrayreceived : arrayreceived.left(length);
        qDebug() << "dataLeng = " << length << block.size();
        if (block.size() != length) {
            wirebay::setRetFlag(true);
            refuse("combineTwoByte(parameters.DAT3, parameters.DAT4) != parameters.arryDatablock.size() return");
            return std::nullopt;
        }
    }
    // The block ends in its own 8-bit sum.
    if (!wireproto::endsInSum(block)) {
        wirebay::setRetFlag(true);
        refuse("arryDatablock checksum wrong return");
        return std::nullopt;
    }
    parameters.arryDatablock = block;
    return parameters;
}

model_Protocoldata core_UDP::parseReply(const QByteArray &datagram)
{
    // Wrong size, a missing "<F" start and a failed parse all return this default with an empty
    // Text.
    model_Protocoldata zeroed;
    zeroed.Text = QLatin1String("");
    if (datagram.size() != 19) {
        qDebug() << "datagram.size()!=19 return";
        return zeroed;
    }
    if (datagram.at(0) != '<' || datagram.at(1) != 'F') {
        qDebug() << "no '<' 'F' ";
        return zeroed;
    }
    model_Protocoldata reply;
    if (!wirebay::asciiParse(datagram, reply)) {
        refuse("CHKSUM Wrong return");
        return zeroed;
    }
    return reply;
}

model_Protocoldata core_UDP::getArrayData(QByteArray datagram)
{
    return parseReply(datagram);
}

QByteArray core_UDP::produceCmds(model_Protocoldata parameters)
{
    return wirebay::asciiProduce(parameters);
}

QByteArray core_UDP::changeData(QByteArray data)
{
    return wireproto::hexFrame(data);
}

// Joins a little-endian pair into a signed 16-bit value: 0x34 and 0x12 give 0x1234, and a high
// byte of 0x80 or more gives a negative result.
qint16 core_UDP::combineTwoByte(uchar low, uchar high)
{
    return qint16(quint16(low | high << 8));
}

void core_UDP::addToReceivedQueue(model_Protocoldata parameters)
{
    m_line.now(parameters);
}

void core_UDP::setRetFlagStatus(bool flag)
{
    wirebay::setRetFlag(flag);
}

// Left-pads with '0' to at least two characters, so "7" becomes "07". Longer text is returned
// unchanged.
QString core_UDP::autoRec(QString text)
{
    while (text.size() < 2)
        text.prepend(QLatin1Char('0'));
    return text;
}

void core_UDP::senToUipro(void *) {}
void core_UDP::processInfoDisplayonUI(void *) {}

void core_UDP::reInitUdp()
{
    qDebug() << "reInitUdp()";
    renewSocket(true);
}

void core_UDP::reInitUdpGORSK()
{
    qDebug() << "=========================================" << "reInitUdp()";
    // The same rebuild, but datagrams still queued on the old socket are not drained.
    renewSocket(false);
}

// The address and port are read before initUdp, which resets the port, and restored after it. The
// last datagram and any held header are cleared so a stale header cannot join a datagram that
// arrives on the new socket.
void core_UDP::renewSocket(bool drain)
{
    // The device address and port survive the new socket.
    QString ip;
    int port;
    destination(ip, port);
    dropSocket(drain);
    m_arrayReceived.clear();
    {
        QMutexLocker l(&stdCMDlock);
        m_stdCMD.clear();
        m_stdCMDSender.clear();
    }
    initUdp();
    QMutexLocker l(&stdCMDlock);
    m_deviceIP = ip;
    m_port = port;
}
