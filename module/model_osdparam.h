#ifndef MODEL_OSDPARAM_H
#define MODEL_OSDPARAM_H

#include "module_global.h"

#include <QByteArray>
#include <QString>

// One OSD text command to a device over TCP, or one reply from it.
class MODULE_EXPORT model_OsdParam
{
public:
    model_OsdParam();
    ~model_OsdParam();
    model_OsdParam(const model_OsdParam &) = default;
    model_OsdParam &operator=(const model_OsdParam &) = default;

    quint8 Frame[11];
    QString DeviceIP;
    quint8 SourceKind;
    qint32 TimeOut;
    QString Text;
    QByteArray DataBlock;
    qint32 DeviceType;
};

#endif
