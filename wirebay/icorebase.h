#ifndef ICOREBASE_H
#define ICOREBASE_H

#include "wirebay_global.h"

#include "model_globalenum.h"

#include <QObject>
#include <QSerialPort>
#include <QString>

// The link every transport offers. Commands arrive one at a time as model_Protocoldata
// pointers on the send slots; replies go to the shared reply queue.
class WIREBAY_EXPORT ICoreBase : public QObject
{
    Q_OBJECT
public:
    ICoreBase();
    ~ICoreBase() override;

    virtual void setDeviceIP(QString ip) = 0;
    virtual void setPort(int port) = 0;
    virtual void clearQueue() = 0;
    virtual bool openSerialPort(QString portName, QSerialPort::BaudRate baudRate, QSerialPort::StopBits stopBits,
                                QSerialPort::Parity parity, QSerialPort::FlowControl flowControl,
                                QSerialPort::DataBits dataBits) = 0;
    virtual void closeSerialPort() = 0;
    virtual bool openUSB(ushort vid, ushort pid) = 0;
    virtual void closeUSB() = 0;
    virtual void setDeviceType(model_GlobalEnum::DeviceType type) = 0;

public slots:
    // Each takes a model_Protocoldata*; the record is copied at entry.
    virtual void sendDatatoDevice(void *parameters) = 0;
    virtual void sendDatatoDeviceByFeatures(void *parameters) = 0;
    virtual void sendDatatoDeviceForSysPlan(void *parameters) = 0;
};

#endif
