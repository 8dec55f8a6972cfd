#ifndef TESTSUPPORT_HTTPTESTSERVER_H
#define TESTSUPPORT_HTTPTESTSERVER_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QThread>

namespace testsupport {

class HttpServerCore;
struct HttpServerState;

// A scripted HTTP/1.1 server on 127.0.0.1 and an ephemeral port, running in a thread of its
// own so that a test thread that blocks does not stall it. Answers GET requests by path
// (percent-decoded); a path with no response gets 404.
class HttpTestServer
{
public:
    enum class Body {
        Whole,        // status, Content-Length and the whole body; the connection stays open
        NoLength,     // no Content-Length: the body, then the server closes
        CutShort,     // Content-Length of the whole body, half of it, then an orderly close
        CloseMidBody, // Content-Length of the whole body, half of it, then a reset
        Stall,        // Content-Length of the whole body, half of it, then the rest on releaseStalled
    };
    struct Response
    {
        int status = 200;
        QByteArray body;
        Body mode = Body::Whole;
        QByteArray location; // Location header (for redirects)
    };

    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer &) = delete;
    HttpTestServer &operator=(const HttpTestServer &) = delete;

    bool isListening() const;
    quint16 port() const;
    // "http://127.0.0.1:<port>" followed by `path`.
    QString url(const QString &path) const;

    void serve(const QString &path, const QByteArray &body);
    void setResponse(const QString &path, const Response &response);
    void remove(const QString &path);

    // Requests received so far, as sent (percent-encoded paths), oldest first.
    QStringList requests() const;
    int hits(const QString &path) const;
    // Sends the rest of every stalled body.
    void releaseStalled();

private:
    QThread m_thread;
    HttpServerState *m_state;
    HttpServerCore *m_core;
};

} // namespace testsupport

#endif
