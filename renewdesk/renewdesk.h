#ifndef RENEWDESK_H
#define RENEWDESK_H

#include "renewdesk_global.h"

// Names the self-update library.
class RENEWDESK_EXPORT Renewdesk
{
public:
    Renewdesk();
};

// Registration of the three update controls as QML types.
class RENEWDESK_EXPORT public_Autoupdate_Desktop
{
public:
    // Registers QuarlAutoUpdateControl, BrenvoAutoUpdateControl and TindleAutoUpdateControl,
    // each in a module named like the type, version 1.0. Call once before QML is loaded.
    static int initRegisterType_Autoupdate_Desktop();
};

#endif
