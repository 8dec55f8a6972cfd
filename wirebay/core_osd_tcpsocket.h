#ifndef CORE_OSD_TCPSOCKET_H
#define CORE_OSD_TCPSOCKET_H

#include "wirebay_global.h"

#include "model_osdparam.h"
#include "recvbuffer.h"
#include "stoppableworker.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>

class QTcpSocket;

// One TCP connection to one OSD device, run in a thread of its own. Writes the commands
// for its address and hands the device's "OK" answers to the per-address OSD queues.
class WIREBAY_EXPORT Core_Osd_TcpSocket : public QObject
{
    Q_OBJECT
public:
    explicit Core_Osd_TcpSocket(QObject *parent = nullptr);
    // Closes the connection in the client's thread, then waits for that thread and the
    // reply worker to end, without a time limit.
    ~Core_Osd_TcpSocket() override;

    void connectSever(QString ip, int port);
    void close();
    void sendData(QByteArray data);
    QByteArray produceCmds(model_OsdParam parameters);

    QByteArray getBuffData(ushort n);
    QByteArray takeBuffData(ushort n);
    void appendBuffData(QByteArray data);

    bool isFindStdCmdPreFlag(QByteArray data);
    void td_dealDataFunc();
    void addToReceivedQueue(model_OsdParam reply);

    void sigConnect();
    void sigDisConnect();

    QString serverIP() const;
    int serverPort() const;
    bool isConnected() const { return m_bConnected; }

signals:
    void closeSocket();

public slots:
    void onStarted();
    void onConnected();
    void onError(QAbstractSocket::SocketError error);
    void onDisConnected();
    void onReadyRead();
    void onSendDatatoDevice(model_OsdParam parameters);
    void onCloseSocket();

private:
    void stopClient();
    // Orderly close and release of the socket; runs in the client's thread.
    void releaseSocket();
    void joinDealThread();
    void peerGone();

    wirebay::RecvBuffer m_recvBuffer;
    std::atomic<bool> m_bDealFlag{true};
    QThread m_thread;
    QTcpSocket *m_tcpSocket = nullptr;
    QString m_serverIP = QStringLiteral("127.0.0.1");
    int m_serverPort = 10001;
    std::atomic<bool> m_bConnected{false};

    mutable QMutex m_addressLock; // guards m_serverIP and m_serverPort
    StoppableWorker m_deal{StoppableWorker::Join::Plain}; // the reply worker
    bool m_linked = false; // sigConnect made the connections
};

#endif
