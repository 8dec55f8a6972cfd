#ifndef CORE_USB_H
#define CORE_USB_H

#include "hidbackend.h"
#include "icorebase.h"
#include "linkhelpers.h"
#include "replyline.h"
#include "recvbuffer.h"

#include "biz_cmdswork.h"
#include "model_protocoldata.h"

#include <QByteArray>
#include <QMutex>

#include <atomic>
#include <memory>

// ASCII frames over USB HID in 65-byte reports. A reader thread fills the receive buffer;
// a worker thread finds replies in it.
class WIREBAY_EXPORT Core_USB : public ICoreBase
{
    Q_OBJECT
public:
    Core_USB();
    explicit Core_USB(std::shared_ptr<HidBackend> backend);
    ~Core_USB() override;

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

    QByteArray produceCmds(model_Protocoldata parameters);
    QByteArray changeData(QByteArray data);
    void sendUSBData(QByteArray frame);
    void sendUSBData_Update_HobraPro(QByteArray frame);
    void td_readPendingDatagrams();
    void td_dealDataFunc();
    QByteArray getBuffData(ushort n);
    QByteArray takeBuffData(ushort n);
    void appendBuffData(QByteArray data);
    bool isFindStdCmdPreFlag(QByteArray data);
    bool checkCMD(QByteArray data);
    bool getArrayData(QByteArray data, model_Protocoldata *parameters);
    bool checkBlock(model_Protocoldata parameters, ushort len);
    void addToReceivedQueue(model_Protocoldata parameters);
    void setRetFlagStatus(bool flag);

    bool pid1008() const { return m_bPid1008; }
    bool pid100A() const { return m_bPid100A; }
    bool pid100C() const { return m_bPid100C; }

public slots:
    void sendDatatoDevice(void *parameters) override;
    void sendDatatoDeviceByFeatures(void *parameters) override;
    void sendDatatoDeviceForSysPlan(void *parameters) override;

private:
    // The reply hand-off of this link (the A0 exception included).
    static void pushReply(const model_Protocoldata &parameters);
    void closeDevice();
    bool writeReport(const QByteArray &payload);

    std::shared_ptr<HidBackend> m_backend;
    std::atomic<bool> m_bPid1008{false};
    std::atomic<bool> m_bPid100A{false};
    std::atomic<bool> m_bPid100C{false};
    void *m_hidDevice = nullptr;
    wirebay::RecvBuffer m_recvBuffer;
    std::atomic<bool> m_bDealFlag{false};
    std::atomic<bool> m_bReadFlag{false};
    QMutex m_deviceMutex;
    std::atomic<int> m_deviceType{-1};
    biz_CMDSWork m_bizWork;

    // The reader and the reply worker of the open device.
    StoppableWorker m_threads{StoppableWorker::Join::Plain};
    // Replies go to the queue in the order they were read; the hand-off threads are joined first.
    wirebay::ReplyLine m_line;
    StoppableWorker m_tasks{StoppableWorker::Join::Plain};
};

#endif
