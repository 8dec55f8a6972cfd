/*
 * Runs a scripted HTTP server whose sockets all live on a private thread. HttpTestServer is the
 * test-side handle. It keeps responses and the request log in an HttpServerState that both threads
 * use under its mutex. It reaches HttpServerCore, which owns the QTcpServer, only through blocking
 * calls invoked on that thread. The core splits each connection's input into request heads, looks
 * up the decoded path and writes the reply as the Response mode asks. The constructor returns once
 * the server is listening, and the destructor deletes the core on its thread before stopping the
 * thread.
 */
#include "httptestserver.h"

#include <QHash>
#include <QHostAddress>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace testsupport {

struct HttpServerState
{
    mutable QMutex lock;
    QHash<QString, HttpTestServer::Response> responses;
    QStringList requests;
    quint16 port = 0;
};

class HttpServerCore : public QObject
{
public:
    explicit HttpServerCore(HttpServerState *state)
        : m_state(state)
        , m_server(this)
    {
        // The server is a child of the core, so moving the core to the worker thread moves the
        // server with it.
        connect(&m_server, &QTcpServer::newConnection, this, &HttpServerCore::accept);
    }

    // The connections go first, while what they report to still exists.
    ~HttpServerCore() override { qDeleteAll(findChildren<QTcpSocket *>()); }

    quint16 listen()
    {
        // Port 0 lets the system pick one. If listening fails, serverPort gives 0, which
        // isListening reports as false.
        m_server.listen(QHostAddress::LocalHost, 0);
        return m_server.serverPort();
    }

    void releaseStalled()
    {
        // The QPointer is null for a stalled socket that was deleted after its peer left, so those
        // are skipped.
        for (const Stalled &s : qAsConst(m_stalled))
            if (s.socket)
                s.socket->write(s.rest);
        m_stalled.clear();
    }

private:
    struct Stalled
    {
        QPointer<QTcpSocket> socket;
        QByteArray rest;
    };

    void accept()
    {
        while (QTcpSocket *s = m_server.nextPendingConnection()) {
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QTcpSocket::readyRead, this, [this, s] {
                // Input is kept per socket until a head ends in a blank line, so a request split
                // across packets waits for the rest. Only the request line is used: "GET /a%20b
                // HTTP/1.1" yields "/a%20b".
                QByteArray &pending = m_pending[s];
                pending.append(s->readAll());
                int end;
                while ((end = pending.indexOf("\r\n\r\n")) >= 0) {
                    const QByteArray head = pending.left(end);
                    pending.remove(0, end + 4);
                    const QList<QByteArray> first = head.left(head.indexOf("\r\n")).split(' ');
                    // Parsing stops once an answer ends the connection. Pipelined requests before
                    // that point are answered in order.
                    if (!answer(s, first.value(1)))
                        break;
                }
            });
            // The entry is removed when the socket is destroyed. The pointer serves only as a key
            // and is not dereferenced here.
            connect(s, &QObject::destroyed, this, [this, s] { m_pending.remove(s); });
        }
    }

    static QByteArray reason(int status)
    {
        switch (status) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        // Unlisted codes get a generic reason phrase, since clients read only the number.
        default: return "Status";
        }
    }

    // Writes the answer to `rawPath`; false when the connection ends with it.
    bool answer(QTcpSocket *s, const QByteArray &rawPath)
    {
        HttpTestServer::Response r;
        {
            QMutexLocker l(&m_state->lock);
            // The raw path is logged before decoding, so requests() shows "/a%20b" while the
            // lookup matches a response set for "/a b".
            m_state->requests.append(QString::fromLatin1(rawPath));
            const QString path = QUrl::fromPercentEncoding(rawPath);
            if (m_state->responses.contains(path))
                r = m_state->responses.value(path);
            else
                r.status = 404;
        }
        QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + reason(r.status) + "\r\n";
        if (!r.location.isEmpty())
            head += "Location: " + r.location + "\r\n";
        // Without a length the client can only find the end of the body at close, so the
        // connection is closed right after writing.
        if (r.mode == HttpTestServer::Body::NoLength) {
            s->write(head + "Connection: close\r\n\r\n" + r.body);
            s->disconnectFromHost();
            return false;
        }
        s->write(head + "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n\r\n");
        // Integer halving: a 5-byte body sends 2 bytes first and the other 3 later.
        const int half = r.body.size() / 2;
        switch (r.mode) {
        case HttpTestServer::Body::Whole:
            s->write(r.body);
            return true;
        case HttpTestServer::Body::CutShort:
            s->write(r.body.left(half));
            s->disconnectFromHost();
            return false;
        case HttpTestServer::Body::CloseMidBody:
            s->write(r.body.left(half));
            // abort drops unsent data, so the half body is flushed first. Otherwise the client
            // would see the reset with no body bytes at all.
            s->flush();
            s->abort();
            return false;
        case HttpTestServer::Body::Stall:
            s->write(r.body.left(half));
            m_stalled.append({s, r.body.mid(half)});
            // Returning true keeps parsing, so a later pipelined request on this connection is
            // still answered.
            return true;
        case HttpTestServer::Body::NoLength:
            break;
        }
        return false;
    }

    HttpServerState *m_state;
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QList<Stalled> m_stalled;
};

HttpTestServer::HttpTestServer()
    : m_state(new HttpServerState)
    , m_core(new HttpServerCore(m_state))
{
    m_core->moveToThread(&m_thread);
    m_thread.start();
    // Blocks until listen has run, so port() is set when the constructor returns.
    QMetaObject::invokeMethod(m_core, [this] { m_state->port = m_core->listen(); }, Qt::BlockingQueuedConnection);
}

HttpTestServer::~HttpTestServer()
{
    // The core is deleted on its own thread, where its server and sockets live. This must happen
    // before quit, because invoking needs the thread's event loop.
    QMetaObject::invokeMethod(m_core, [this] { delete m_core; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    // The state goes last, after the core that points at it.
    delete m_state;
}

bool HttpTestServer::isListening() const
{
    return port() != 0;
}

quint16 HttpTestServer::port() const
{
    QMutexLocker l(&m_state->lock);
    return m_state->port;
}

QString HttpTestServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

void HttpTestServer::serve(const QString &path, const QByteArray &body)
{
    Response r;
    r.body = body;
    setResponse(path, r);
}

void HttpTestServer::setResponse(const QString &path, const Response &response)
{
    QMutexLocker l(&m_state->lock);
    m_state->responses.insert(path, response);
}

void HttpTestServer::remove(const QString &path)
{
    QMutexLocker l(&m_state->lock);
    m_state->responses.remove(path);
}

QStringList HttpTestServer::requests() const
{
    QMutexLocker l(&m_state->lock);
    return m_state->requests;
}

// Each logged request is decoded before comparing, so hits matches paths the same way responses
// are looked up.
int HttpTestServer::hits(const QString &path) const
{
    int n = 0;
    for (const QString &r : requests())
        if (QUrl::fromPercentEncoding(r.toLatin1()) == path)
            ++n;
    return n;
}

void HttpTestServer::releaseStalled()
{
    // Blocking means the rest of each stalled body has been written when this returns.
    QMetaObject::invokeMethod(m_core, [this] { m_core->releaseStalled(); }, Qt::BlockingQueuedConnection);
}

} // namespace testsupport
