#ifndef MODEL_GLOBALENUM_H
#define MODEL_GLOBALENUM_H

#include "module_global.h"

#include <QtGlobal>

// Scopes the device-type codes that devices report (24-bit codes, -1 when none is set).
class MODULE_EXPORT model_GlobalEnum
{
public:
    model_GlobalEnum();
    ~model_GlobalEnum();

    enum DeviceType : qint32 {};
};

#endif
