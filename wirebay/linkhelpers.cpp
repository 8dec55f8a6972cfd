#include "linkhelpers.h"

#include "biz_cmdswork.h"
#include "toolbin.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThread>

#include <cstring>

namespace wirebay {

void TaskGroup::start(std::function<void()> job)
{
    std::list<Entry> finished;
    {
        std::lock_guard<std::mutex> l(m_lock);
        reapLocked(finished);
        auto done = std::make_shared<std::atomic<bool>>(false);
        Entry e;
        e.done = done;
        e.thread = std::thread([job = std::move(job), done] {
            job();
            *done = true;
        });
        m_jobs.push_back(std::move(e));
    }
    for (Entry &e : finished)
        e.thread.join();
}

void TaskGroup::reapLocked(std::list<Entry> &finished)
{
    for (auto it = m_jobs.begin(); it != m_jobs.end();) {
        if (*it->done) {
            auto next = std::next(it);
            finished.splice(finished.end(), m_jobs, it);
            it = next;
        } else {
            ++it;
        }
    }
}

void TaskGroup::joinAll()
{
    std::list<Entry> all;
    {
        std::lock_guard<std::mutex> l(m_lock);
        all.swap(m_jobs);
    }
    for (Entry &e : all)
        if (e.thread.joinable())
            e.thread.join();
}

void clearQueueLater(TaskGroup &tasks, biz_CMDSWork *work)
{
    tasks.start([work] { work->clearQueue(); });
}

QString textOf(const QByteArray &bytes)
{
    const int n = int(qstrnlen(bytes.constData(), uint(bytes.size())));
    return QString::fromUtf8(bytes.constData(), n);
}

quint8 sum8(const QByteArray &bytes, int from, int count)
{
    if (count < 0)
        count = bytes.size() - from;
    quint32 s = 0;
    for (int i = from; i < from + count && i < bytes.size(); ++i)
        s += quint8(bytes.at(i));
    return quint8(s & 0xFF);
}

QByteArray asciiHexFrame(const QByteArray &bytes)
{
    return QByteArray("<T") + bytes.toHex() + QByteArray(">");
}

QByteArray asciiProduce(model_Protocoldata &rec)
{
    QByteArray frame;
    frame.append(char(rec.ADDR));
    frame.append(char(rec.SN));
    frame.append(char(rec.CMD));
    frame.append(char(rec.DAT1));
    frame.append(char(rec.DAT2));
    frame.append(char(rec.DAT3));
    frame.append(char(rec.DAT4));
    rec.CHKSUM = sum8(frame);
    frame.append(char(rec.CHKSUM));
    return asciiHexFrame(frame) + rec.arryDatablock;
}

namespace {
int hexValue(char c)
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

bool asciiParse(const QByteArray &frame, quint8 bytes[8])
{
    if (frame.size() < 18)
        return false;
    quint8 parsed[8];
    for (int i = 0; i < 8; ++i) {
        const int hi = hexValue(frame.at(2 + 2 * i));
        const int lo = hexValue(frame.at(3 + 2 * i));
        if (hi < 0 || lo < 0)
            return false; // not hexadecimal: a damaged frame, never a zero reply
        parsed[i] = quint8(hi << 4 | lo);
    }
    quint32 s = 0;
    for (int i = 0; i < 7; ++i)
        s += parsed[i];
    if (quint8(s & 0xFF) != parsed[7])
        return false;
    std::memcpy(bytes, parsed, sizeof parsed);
    return true;
}

model_Protocoldata recordFromFrame(const quint8 bytes[8])
{
    model_Protocoldata r;
    r.ADDR = bytes[0];
    r.SN = bytes[1];
    r.CMD = bytes[2];
    r.DAT1 = bytes[3];
    r.DAT2 = bytes[4];
    r.DAT3 = bytes[5];
    r.DAT4 = bytes[6];
    r.CHKSUM = bytes[7];
    return r;
}

bool asciiParseInto(const QByteArray &frame, model_Protocoldata *out, const char *failText)
{
    quint8 bytes[8];
    if (!asciiParse(frame, bytes)) {
        qDebug() << failText << asciiDigits(frame);
        return false;
    }
    if (out)
        *out = recordFromFrame(bytes);
    return true;
}

QString asciiDigits(const QByteArray &frame)
{
    return QString::fromLatin1(frame.mid(2, 16));
}

void handOff(const model_Protocoldata &reply)
{
    biz_CMDSWork::pushReply(reply, true);
}

void setRetFlag(bool flag)
{
    QMutexLocker l(&biz_CMDSWork::HexCmdlock);
    biz_CMDSWork::bRetFlag = flag;
}

QByteArray RecvBuffer::peek(ushort n)
{
    QMutexLocker l(&m_bufferMutex);
    return m_bytes.left(n);
}

QByteArray RecvBuffer::take(ushort n)
{
    QMutexLocker l(&m_bufferMutex);
    const QByteArray head = m_bytes.left(n);
    m_bytes.remove(0, head.size());
    return head;
}

void RecvBuffer::append(const QByteArray &bytes)
{
    QMutexLocker l(&m_bufferMutex);
    m_bytes.append(bytes);
}

void RecvBuffer::clear()
{
    QMutexLocker l(&m_bufferMutex);
    m_bytes.clear();
}

bool waitForBytes(RecvBuffer &buffer, ushort len, int looks, int pollMs, bool pauseAfterLast,
                  const std::atomic<bool> *keepWaiting)
{
    int done = 0;
    while (buffer.peek(len).size() < len) {
        ++done;
        if (done >= looks && !pauseAfterLast)
            return false;
        if (pollMs > 0)
            QThread::msleep(ulong(pollMs));
        if (done >= looks || (keepWaiting && !*keepWaiting))
            return false;
    }
    return true;
}

bool asciiResync(RecvBuffer &buffer, const QByteArray &data)
{
    const int at = data.indexOf('<');
    if (at < 0) {
        buffer.take(ushort(data.size()));
        return false;
    }
    if (at > 0)
        buffer.take(ushort(at));
    const QByteArray again = buffer.peek(1024);
    if (again.size() < 2)
        return false;
    if (again.at(1) == 'F')
        return true;
    buffer.take(1);
    return false;
}

void asciiScanPass(RecvBuffer &buffer, const std::function<bool(QByteArray)> &resync,
                   const std::function<bool(QByteArray)> &check)
{
    QByteArray data = buffer.peek(1024);
    if (data.size() < 19)
        return;
    if (!resync(data))
        return;
    data = buffer.peek(1024);
    if (data.size() < 19)
        return;
    if (data.at(0) == '<' && data.at(1) == 'F' && data.at(18) == '>')
        check(data);
    else
        buffer.take(1);
}

SerialChannel::SerialChannel()
    : m_serialPort(new QSerialPort)
{
}

SerialChannel::~SerialChannel()
{
    shutdown();
}

void SerialChannel::stopWorker()
{
    {
        QMutexLocker l(&m_dealMutex);
        m_bDealFlag = false;
    }
    if (m_dealThread.joinable())
        m_dealThread.join();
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
    m_portName = m_serialPort->portName();
    setDealFlag(true);
    // Cleared before the thread starts, so a stop right after sees a running worker.
    m_bDealStopped = false;
    m_dealThread = std::thread(std::move(worker));
    return true;
}

void SerialChannel::close()
{
    if (!m_serialPort || !m_serialPort->isOpen())
        return;
    stopWorker();
    m_serialPort->close();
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
    if (written == frame.size()) {
        qDebug() << "Send successful";
        Toolbin::writeLog(QStringLiteral("Send successful:") + textOf(frame));
    } else if (written == -1) {
        qDebug() << "Send failed";
    }
}

void SerialChannel::readPending(const char *debugText)
{
    while (m_serialPort && m_serialPort->bytesAvailable() > 0) {
        const QByteArray data = m_serialPort->readAll();
        if (data.isEmpty())
            break;
        if (debugText)
            qDebug() << debugText << m_serialPort->portName();
        buffer.append(data);
    }
}

void SerialChannel::handleError(QSerialPort::SerialPortError error)
{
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
