#ifndef COREFACTORY_H
#define COREFACTORY_H

#include "wirebay_global.h"

class ICoreBase;

// Link kinds of the factory; any other value gives a UDP transport.
enum ConnType : int {
    USB = 0,
    SERIAL = 1,
    NETWORK = 2,
    DrumeSERIAL = 3,
};

class WIREBAY_EXPORT CoreFactory
{
public:
    CoreFactory();

    // Deletes the transport made last, makes the one of `type`, keeps it in iCORE and
    // returns it (unopened). The factory owns it until the next call.
    static ICoreBase *creatCoreObj(ConnType type);
    // Makes a transport of `type` by the same rule; the caller owns it.
    static ICoreBase *creatCoreObjInstance(ConnType type);

    static ICoreBase *iCORE;
};

// Names the transport library.
class WIREBAY_EXPORT Wirebay
{
public:
    Wirebay();
};

#endif
