/*
 * Runs one TCP link to an OSD device inside the object's own QThread. connectSever stores the
 * address and starts the thread, and onStarted runs directly in that thread: it creates and binds
 * the socket, wires the factory's command signal and the socket's signals, starts the reply worker
 * and connects. Commands whose address matches are reframed by produceCmds and written. Received
 * bytes collect in a buffer that td_dealDataFunc polls for "OK" answers. A peer error or
 * disconnect, close or destruction clears the worker flag and ends the thread, and the thread's
 * finished handler releases the socket.
 */
#include "core_osd_tcpsocket.h"

#include "wirebay_log_p.h"

#include "biz_osd_cmdswork.h"
#include "core_osd_factorylock_p.h"
#include "corefactory.h"
#include "icoreosdbase.h"
#include "wirebay_timing.h"

#include <QDebug>
#include <QHostAddress>
#include <QMutexLocker>
#include <QTcpSocket>
#include <QtGlobal>

#include <chrono>

namespace {
// Each helper reads the shared LinkTiming store on every call, so a changed setting applies to the
// next pause or wait.
int closePauseMs() { return LinkTiming::store().get(&LinkTiming::osdClosePause); }
int replyTickMs() { return LinkTiming::store().get(&LinkTiming::osdReplyTick); }
int disconnectWaitMs() { return LinkTiming::store().get(&LinkTiming::osdDisconnectWait); }
int writeWaitMs() { return LinkTiming::store().get(&LinkTiming::osdWriteWait); }

// A zero or negative setting skips the sleep, so that setting turns the pause off.
void pause(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// With the fixed seed, qrand gives the same value on every start, so the client asks for the same
// local port each time. The sum is cut to 16 bits by the cast.
quint16 seededLocalPort()
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qsrand(888);
    return quint16(qrand() + 1000);
    QT_WARNING_POP
}
} // namespace

Core_Osd_TcpSocket::Core_Osd_TcpSocket(QObject *parent)
    : QObject(parent)
{
    // The object is moved into m_thread, so its queued slots run in that thread's event loop. The
    // direct connection on started runs onStarted in the new thread itself.
    moveToThread(&m_thread);
    connect(&m_thread, &QThread::started, this, &Core_Osd_TcpSocket::onStarted, Qt::DirectConnection);
    // Whatever way the thread ends, the socket is closed and released in it.
    connect(&m_thread, &QThread::finished, this, [this] { releaseSocket(); }, Qt::DirectConnection);
}

// The link is stopped first so the thread's finished handler releases the socket. The reply
// worker, whose lambda uses this object, is stopped after that.
Core_Osd_TcpSocket::~Core_Osd_TcpSocket()
{
    stopClient();
    joinDealThread();
}

// Clears the worker flag, waits the close pause, posts closeSocket to the client's thread and asks
// its event loop to quit. Called from another thread, it blocks until the thread has finished, and
// by then releaseSocket has run. Called from inside the thread, it only requests the quit.
void Core_Osd_TcpSocket::stopClient()
{
    m_bDealFlag = false;
    pause(closePauseMs());
    emit closeSocket();
    m_thread.quit();
    if (QThread::currentThread() != &m_thread)
        m_thread.wait();
}

void Core_Osd_TcpSocket::close()
{
    stopClient();
}

// The address is stored under the lock before the thread starts, so onStarted reads the new value.
// If the thread is already running, start does nothing, and only the stored address changes.
void Core_Osd_TcpSocket::connectSever(QString ip, int port)
{
    {
        QMutexLocker l(&m_addressLock);
        m_serverIP = ip;
        m_serverPort = port;
    }
    m_thread.start();
}

QString Core_Osd_TcpSocket::serverIP() const
{
    QMutexLocker l(&m_addressLock);
    return m_serverIP;
}

int Core_Osd_TcpSocket::serverPort() const
{
    QMutexLocker l(&m_addressLock);
    return m_serverPort;
}

void Core_Osd_TcpSocket::joinDealThread()
{
    // The flag is cleared before the stop, so td_dealDataFunc leaves its loop once the interrupted
    // pause returns.
    m_bDealFlag = false;
    // Cuts the worker's tick short; a call from the worker itself leaves its own thread.
    m_deal.stop();
}

void Core_Osd_TcpSocket::onStarted()
{
    // Runs in the client's thread. A socket left over from an earlier start is released before a
    // new one is made.
    if (m_tcpSocket)
        releaseSocket();

    m_tcpSocket = new QTcpSocket();
    const quint16 localPort = seededLocalPort();
    if (!m_tcpSocket->bind(localPort)) {
        qCWarning(lcWirebay) << "OSD client: local port" << localPort << "not available (" << m_tcpSocket->errorString()
                   << "), using an ephemeral port";
        // The socket that failed to bind is replaced by a fresh, unbound one, and the system picks
        // its local port when it connects.
        delete m_tcpSocket;
        m_tcpSocket = new QTcpSocket();
    }

    // The socket's signals are wired before connectToHost, so connected, error and readyRead from
    // this attempt reach the slots.
    sigConnect();

    // Any earlier reply worker is stopped before rearm and start. The flag is set true only after
    // that stop has cleared it.
    joinDealThread();
    m_deal.rearm();
    m_bDealFlag = true;
    m_deal.start([this] { td_dealDataFunc(); });

    QString ip;
    int port = 0;
    {
        // Copied under the lock because connectSever may write the address from another thread.
        QMutexLocker l(&m_addressLock);
        ip = m_serverIP;
        port = m_serverPort;
    }
    m_tcpSocket->connectToHost(QHostAddress(ip), quint16(port), QIODevice::ReadWrite);
}

// Connects to the factory's command signal only if the factory object exists at this moment, under
// the factory lock. The connection is queued, so commands run in this client's thread. m_linked
// tells releaseSocket that these connections are in place.
void Core_Osd_TcpSocket::sigConnect()
{
    {
        QMutexLocker l(&osdFactoryLock());
        if (CoreFactory::iOsdCore)
            connect(CoreFactory::iOsdCore, SIGNAL(sigSendDatatoDevice(model_OsdParam)), this,
                    SLOT(onSendDatatoDevice(model_OsdParam)), Qt::QueuedConnection);
    }
    // Queued: the close is completed by the thread's end in any case, so nothing can wait
    // on a thread that is already leaving its event loop.
    connect(this, SIGNAL(closeSocket()), this, SLOT(onCloseSocket()), Qt::QueuedConnection);
    if (m_tcpSocket) {
        connect(m_tcpSocket, SIGNAL(connected()), this, SLOT(onConnected()));
        connect(m_tcpSocket, SIGNAL(error(QAbstractSocket::SocketError)), this,
                SLOT(onError(QAbstractSocket::SocketError)));
        connect(m_tcpSocket, SIGNAL(disconnected()), this, SLOT(onDisConnected()));
        connect(m_tcpSocket, SIGNAL(readyRead()), this, SLOT(onReadyRead()));
    }
    m_linked = true;
}

// Undoes each connection made by sigConnect. A Qt disconnect of a connection that does not exist
// just returns false.
void Core_Osd_TcpSocket::sigDisConnect()
{
    {
        QMutexLocker l(&osdFactoryLock());
        if (CoreFactory::iOsdCore)
            disconnect(CoreFactory::iOsdCore, SIGNAL(sigSendDatatoDevice(model_OsdParam)), this,
                       SLOT(onSendDatatoDevice(model_OsdParam)));
    }
    disconnect(this, SIGNAL(closeSocket()), this, SLOT(onCloseSocket()));
    if (m_tcpSocket) {
        disconnect(m_tcpSocket, SIGNAL(connected()), this, SLOT(onConnected()));
        disconnect(m_tcpSocket, SIGNAL(error(QAbstractSocket::SocketError)), this,
                   SLOT(onError(QAbstractSocket::SocketError)));
        disconnect(m_tcpSocket, SIGNAL(disconnected()), this, SLOT(onDisConnected()));
        disconnect(m_tcpSocket, SIGNAL(readyRead()), this, SLOT(onReadyRead()));
    }
    m_linked = false;
}

void Core_Osd_TcpSocket::onConnected()
{
    // onReadyRead and both write paths do nothing until this flag is set.
    m_bConnected = true;
}

void Core_Osd_TcpSocket::onError(QAbstractSocket::SocketError)
{
    peerGone();
}

void Core_Osd_TcpSocket::onDisConnected()
{
    peerGone();
}

void Core_Osd_TcpSocket::peerGone()
{
    // Disconnects first, so a further error or disconnected signal from the same socket no longer
    // reaches this slot.
    sigDisConnect();
    m_bDealFlag = false;
    pause(closePauseMs());
    emit closeSocket();
    // Runs inside the client's own thread: it ends once this slot returns, and its end
    // releases the socket.
    m_thread.quit();
}

void Core_Osd_TcpSocket::onReadyRead()
{
    // Reads until the socket reports nothing available and appends each chunk to the buffer the
    // reply worker polls.
    if (!m_tcpSocket || !m_bConnected)
        return;
    while (m_tcpSocket->bytesAvailable() > 0) {
        const QByteArray bytes = m_tcpSocket->readAll();
        if (bytes.isEmpty())
            break;
        m_recvBuffer.append(bytes);
    }
}

// Orders selected Frame bytes around the data block: bytes 2 and 3, then 5 before 4, then 7 and 8,
// then the block, then 9 and 10. A 3-byte block gives an 11-byte frame. Frame bytes 0, 1 and 6 are
// not sent.
QByteArray Core_Osd_TcpSocket::produceCmds(model_OsdParam parameters)
{
    QByteArray frame;
    frame.reserve(8 + parameters.DataBlock.size());
    frame.append(char(parameters.Frame[2]));
    frame.append(char(parameters.Frame[3]));
    frame.append(char(parameters.Frame[5]));
    frame.append(char(parameters.Frame[4]));
    frame.append(char(parameters.Frame[7]));
    frame.append(char(parameters.Frame[8]));
    frame.append(parameters.DataBlock);
    frame.append(char(parameters.Frame[9]));
    frame.append(char(parameters.Frame[10]));
    return frame;
}

void Core_Osd_TcpSocket::onSendDatatoDevice(model_OsdParam parameters)
{
    // Every client receives every command through the factory signal, and only the client whose
    // address matches writes it.
    if (parameters.DeviceIP != serverIP())
        return;
    const QByteArray frame = produceCmds(parameters);
    if (m_tcpSocket && m_bConnected) {
        m_tcpSocket->write(frame);
        // Blocks the client's thread for up to the configured wait while the bytes leave.
        m_tcpSocket->waitForBytesWritten(writeWaitMs());
    }
}

void Core_Osd_TcpSocket::sendData(QByteArray data)
{
    // From another thread, the call is posted into the client's thread with a copy of data. If
    // that thread is not running, the data is dropped without notice.
    if (QThread::currentThread() != &m_thread) {
        // The socket belongs to the client's thread: write there.
        if (m_thread.isRunning())
            QMetaObject::invokeMethod(this, [this, data] { sendData(data); }, Qt::QueuedConnection);
        return;
    }
    if (m_tcpSocket && m_bConnected) {
        m_tcpSocket->write(data);
        m_tcpSocket->waitForBytesWritten(writeWaitMs());
    }
}

void Core_Osd_TcpSocket::onCloseSocket()
{
    releaseSocket();
}

void Core_Osd_TcpSocket::releaseSocket()
{
    // Also runs from the thread's finished handler after onCloseSocket may already have run, so a
    // null socket returns at once.
    if (!m_tcpSocket)
        return;
    // The connections are removed before disconnectFromHost, so the disconnected signal it causes
    // does not reach peerGone.
    if (m_linked)
        sigDisConnect();
    if (m_bConnected) {
        m_tcpSocket->disconnectFromHost();
        // Waits for up to the configured time, and only if the socket has not yet reached the
        // unconnected state.
        if (m_tcpSocket->state() != QAbstractSocket::UnconnectedState)
            m_tcpSocket->waitForDisconnected(disconnectWaitMs());
        m_tcpSocket->close();
        m_bConnected = false;
    }
    delete m_tcpSocket;
    m_tcpSocket = nullptr;
}

QByteArray Core_Osd_TcpSocket::getBuffData(ushort n)
{
    return m_recvBuffer.peek(n);
}

QByteArray Core_Osd_TcpSocket::takeBuffData(ushort n)
{
    return m_recvBuffer.take(n);
}

void Core_Osd_TcpSocket::appendBuffData(QByteArray data)
{
    m_recvBuffer.append(data);
}

// Trims the buffer up to a possible answer and reports whether one may be complete. Example: for
// "xxOK1", two bytes are dropped and "OK1" stays; it has more than 2 bytes, so the result is true.
// For "abcO", three bytes are dropped, the 'O' is kept and the result is false. The cut uses this
// snapshot even if the buffer has grown since.
bool Core_Osd_TcpSocket::isFindStdCmdPreFlag(QByteArray data)
{
    const int i = data.indexOf("OK");
    if (i < 0) {
        // A trailing 'O' may be the first half of an answer still on its way: keep it.
        int drop = data.size();
        if (!data.isEmpty() && data.endsWith('O'))
            --drop;
        takeBuffData(ushort(drop));
        return false;
    }
    takeBuffData(ushort(i));
    return getBuffData(1024).size() > 2;
}

// Polls the buffer once per reply tick and waits for at least 3 bytes. Each answer found is the 3
// bytes from the front ("OK" and one more byte), queued with the client's address and Frame[4] set
// to 0xFF.
void Core_Osd_TcpSocket::td_dealDataFunc()
{
    while (m_bDealFlag) {
        m_deal.pause(replyTickMs());
        const QByteArray data = getBuffData(1024);
        if (data.size() < 3)
            continue;
        if (!isFindStdCmdPreFlag(data))
            continue;
        model_OsdParam answer;
        answer.DeviceIP = serverIP();
        answer.DataBlock = takeBuffData(3);
        answer.Frame[4] = 0xFF;
        addToReceivedQueue(answer);
    }
}

void Core_Osd_TcpSocket::addToReceivedQueue(model_OsdParam reply)
{
    biz_Osd_CMDSWork::addToReceiveQueue(reply);
}
