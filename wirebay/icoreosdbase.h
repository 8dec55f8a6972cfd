#ifndef ICOREOSDBASE_H
#define ICOREOSDBASE_H

#include "wirebay_global.h"

#include <QObject>
#include <QString>

// The link to OSD (text overlay) devices reached over TCP, one connection per address.
class WIREBAY_EXPORT ICoreOsdBase : public QObject
{
    Q_OBJECT
public:
    ICoreOsdBase()
        : QObject(nullptr)
    {
    }
    ~ICoreOsdBase() override = default;

    virtual void openClient(QString ip, int port) = 0;
    virtual void closeClient(QString ip) = 0;

public slots:
    // `parameters` points to a model_OsdParam; it is copied before the slot returns.
    virtual void sendDatatoDevice(void *parameters) = 0;
};

#endif
