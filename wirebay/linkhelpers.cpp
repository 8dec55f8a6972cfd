#include "linkhelpers.h"

#include "biz_cmdswork.h"
#include "toolbin.h"
#include "wireproto/frame.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThread>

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

namespace {
wireproto::FrameBytes frameOf(const model_Protocoldata &rec)
{
    wireproto::FrameBytes f;
    f.addr = rec.ADDR;
    f.sn = rec.SN;
    f.cmd = rec.CMD;
    f.dat1 = rec.DAT1;
    f.dat2 = rec.DAT2;
    f.dat3 = rec.DAT3;
    f.dat4 = rec.DAT4;
    return f;
}
} // namespace

QByteArray asciiProduce(model_Protocoldata &rec)
{
    wireproto::FrameBytes f = frameOf(rec);
    const QByteArray text = wireproto::encodeRequest(f);
    rec.CHKSUM = f.sum;
    return text + rec.arryDatablock;
}

bool asciiParse(const QByteArray &frame, model_Protocoldata &out)
{
    wireproto::FrameBytes f;
    if (!wireproto::parseFrame(frame, f))
        return false;
    model_Protocoldata r;
    r.ADDR = f.addr;
    r.SN = f.sn;
    r.CMD = f.cmd;
    r.DAT1 = f.dat1;
    r.DAT2 = f.dat2;
    r.DAT3 = f.dat3;
    r.DAT4 = f.dat4;
    r.CHKSUM = f.sum;
    out = r;
    return true;
}

bool asciiParseInto(const QByteArray &frame, model_Protocoldata *out, const char *failText)
{
    model_Protocoldata r;
    if (!asciiParse(frame, r)) {
        qDebug() << failText << asciiDigits(frame);
        return false;
    }
    if (out)
        *out = r;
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
