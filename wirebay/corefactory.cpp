#include "corefactory.h"

#include "core_serialport.h"
#include "core_udp.h"
#include "core_usb.h"
#include "drume_core_serialport.h"

ICoreBase *CoreFactory::iCORE = nullptr;

CoreFactory::CoreFactory() {}

Wirebay::Wirebay() {}

ICoreBase *CoreFactory::creatCoreObjInstance(ConnType type)
{
    switch (int(type)) {
    case USB: return new Core_USB;
    case SERIAL: return new Core_SerialPort;
    case DrumeSERIAL: return new Drume_Core_SerialPort;
    case NETWORK:
    default: return new core_UDP;
    }
}

ICoreBase *CoreFactory::creatCoreObj(ConnType type)
{
    // The old transport goes first: it releases its link before the new one is made.
    delete iCORE;
    iCORE = nullptr;
    iCORE = creatCoreObjInstance(type);
    return iCORE;
}
