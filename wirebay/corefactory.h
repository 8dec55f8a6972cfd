#ifndef COREFACTORY_H
#define COREFACTORY_H

#include "wirebay_global.h"

class ICoreBase;
class ICoreOsdBase;

// Link kinds of the factory; any other value gives a UDP transport.
enum ConnType : int {
    USB = 0,
    SERIAL = 1,
    NETWORK = 2,
    DrumeSERIAL = 3,
};

// Taken by the OSD factory operations; its value is ignored.
enum ConnOsdType : int {};

// Makes the link objects and keeps the current ones.
class WIREBAY_EXPORT CoreFactory
{
public:
    CoreFactory();

    // Deletes the transport made last, makes the one of `type`, keeps it in iCORE and
    // returns it (unopened). The factory owns it until the next call.
    static ICoreBase *creatCoreObj(ConnType type);
    // Makes a transport of `type` by the same rule; the caller owns it.
    static ICoreBase *creatCoreObjInstance(ConnType type);

    // Deletes the current OSD link, makes a new manager and keeps it as the current one.
    static ICoreOsdBase *createOsdCoreObj(ConnOsdType type);
    // Makes a manager that is not kept; the caller owns it.
    static ICoreOsdBase *creatCoreOsdObjInstance(ConnOsdType type);

    static ICoreBase *iCORE;
    // The OSD link made last by createOsdCoreObj. Written only by createOsdCoreObj, under
    // the lock the OSD clients read it with.
    static ICoreOsdBase *iOsdCore;
};

// Names the transport library.
class WIREBAY_EXPORT Wirebay
{
public:
    Wirebay();
};

#endif
