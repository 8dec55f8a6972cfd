#ifndef CORE_UDP_H
#define CORE_UDP_H

#include "icorebase.h"
#include "linkhelpers.h"
#include "replyline.h"

#include "biz_cmdswork.h"
#include "model_protocoldata.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QMutex>
#include <QUdpSocket>

#include <atomic>
#include <optional>

// ASCII frames over UDP. A reply with a data block comes as two datagrams: the frame,
// kept as the pending header, and then the block.
class WIREBAY_EXPORT core_UDP : public ICoreBase
{
    Q_OBJECT
public:
    core_UDP();
    ~core_UDP() override;

    void setDeviceIP(QString ip) override;
    void setPort(int port) override;
    void clearQueue() override;
    bool openSerialPort(QString portName, QSerialPort::BaudRate baudRate, QSerialPort::StopBits stopBits,
                        QSerialPort::Parity parity, QSerialPort::FlowControl flowControl,
                        QSerialPort::DataBits dataBits) override;
    void closeSerialPort() override;
    bool openUSB(ushort vid, ushort pid) override;
    void closeUSB() override;
    void setDeviceType(model_GlobalEnum::DeviceType type) override;

    void initUdp();
    void combineSTDCMDandBloackCMD(QByteArray arrayreceived, QByteArray stdCMDIn);
    void sendUdpData(QByteArray frame);
    void sendUdpDataBroadcast(QByteArray frame);
    model_Protocoldata getArrayData(QByteArray datagram);
    QByteArray produceCmds(model_Protocoldata parameters);
    QByteArray changeData(QByteArray data);
    qint16 combineTwoByte(uchar low, uchar high);
    void addToReceivedQueue(model_Protocoldata parameters);
    void setRetFlagStatus(bool flag);
    QString autoRec(QString text);
    void senToUipro(void *parameters);

    // Where broadcasts go; 255.255.255.255 unless changed.
    void setBroadcastAddress(const QHostAddress &address);
    // The local port the socket is bound to.
    quint16 localPort() const;

    static QMutex stdCMDlock;

public slots:
    void sendDatatoDevice(void *parameters) override;
    void sendDatatoDeviceByFeatures(void *parameters) override;
    void sendDatatoDeviceForSysPlan(void *parameters) override;
    void readPendingDatagrams();
    void reInitUdp();
    void reInitUdpGORSK();
    void processInfoDisplayonUI(void *parameters);

signals:
    void signalReInitUdp();
    void signalSendReceiveMessageToUiPro(void *);

private:
    static model_Protocoldata parseReply(const QByteArray &datagram);
    // The reply of a header and its data-block datagram; none when they do not make one.
    static std::optional<model_Protocoldata> joinedReply(const QByteArray &arrayreceived, const QByteArray &stdCMDIn);
    bool acceptSender(const QHostAddress &sender) const;
    void dropSocket(bool drain);
    // The unicast address and port, read under the lock.
    void destination(QString &ip, int &port) const;
    // A new socket in place of the old one (drained first when `drain`).
    void renewSocket(bool drain);

    QUdpSocket *m_udpSocket = nullptr;
    QString m_deviceIP;
    int m_port = 1000;
    QByteArray m_arrayReceived;
    QByteArray m_stdCMD;
    QHostAddress m_stdCMDSender; // who sent the pending header
    std::atomic<int> m_deviceType{-1};
    biz_CMDSWork m_bizWork;

    QHostAddress m_broadcastAddress{QHostAddress::Broadcast};
    // A device search waits for answers from anyone for the search's reply time-out.
    QElapsedTimer m_searchClock;
    qint64 m_searchWindowMs = 0;
    // Replies go to the queue in the order they were read; the hand-off threads are joined first.
    wirebay::ReplyLine m_line{wirebay::handOff};
    StoppableWorker m_tasks{StoppableWorker::Join::Plain};
};

#endif
