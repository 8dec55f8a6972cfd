/*
 * Declares the serial transport: the ICoreBase overrides for port setup and sending, buffer
 * helpers over the channel, and the parsing steps the reader worker calls. The channel is declared
 * last, so it is destroyed before the task worker, the reply line and the biz work.
 */
#ifndef CORE_SERIALPORT_H
#define CORE_SERIALPORT_H

#include "icorebase.h"
#include "linkhelpers.h"
#include "replyline.h"
#include "serialchannel.h"

#include "biz_cmdswork.h"
#include "model_protocoldata.h"

#include <QByteArray>
#include <QMutex>
#include <QSerialPort>

#include <atomic>

// ASCII frames over a serial port. A worker thread finds replies in the receive buffer.
class WIREBAY_EXPORT Core_SerialPort : public ICoreBase
{
    Q_OBJECT
public:
    Core_SerialPort();
    ~Core_SerialPort() override;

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

    void sendComData(QByteArray frame);
    QByteArray getBuffData(ushort n);
    QByteArray takeBuffData(ushort n);
    void appendBuffData(QByteArray data);
    void setDealFlag(bool flag);

    void td_dealDataFunc();
    bool isFindStdCmdPreFlag(QByteArray data);
    bool checkCMD(QByteArray data);
    bool checkBlock(model_Protocoldata parameters, ushort len);
    bool getArrayData(QByteArray data, model_Protocoldata *parameters);

    QByteArray produceCmds(model_Protocoldata parameters);
    QByteArray changeData(QByteArray data);

    void addToReceivedQueue(model_Protocoldata parameters);
    void setRetFlagStatus(bool flag);

public slots:
    void sendDatatoDevice(void *parameters) override;
    void sendDatatoDeviceByFeatures(void *parameters) override;
    void sendDatatoDeviceForSysPlan(void *parameters) override;
    void readPendingDatagrams();
    void handleError(QSerialPort::SerialPortError error);

private:
    void stampReply(model_Protocoldata &reply) const;

    // Stays -1 until setDeviceType is called. It is atomic because the reader worker reads it
    // while stamping replies.
    std::atomic<int> m_deviceType{-1};
    // The target of clearQueue, which schedules the clearing on m_tasks instead of doing it in the
    // caller.
    biz_CMDSWork m_bizWork;
    // Replies go to the queue in the order they were read; the hand-off threads are joined first.
    wirebay::ReplyLine m_line{wirebay::handOff};
    // Runs deferred work, namely queue clearing and the replies whose rule defers them. It is
    // joined in the destructor after the channel shuts down.
    StoppableWorker m_tasks{StoppableWorker::Join::Plain};
    // Port, receive buffer and worker; stopped first on destruction.
    wirebay::SerialChannel m_channel;
};

#endif
