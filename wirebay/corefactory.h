#ifndef COREFACTORY_H
#define COREFACTORY_H

#include "wirebay_global.h"

class ICoreOsdBase;

// Taken by the OSD factory operations; its value is ignored.
enum ConnOsdType : int {};

// Makes the link objects and keeps the current ones.
class WIREBAY_EXPORT CoreFactory
{
public:
    CoreFactory() {}

    // Deletes the current OSD link, makes a new manager and keeps it as the current one.
    static ICoreOsdBase *createOsdCoreObj(ConnOsdType type);
    // Makes a manager that is not kept; the caller owns it.
    static ICoreOsdBase *creatCoreOsdObjInstance(ConnOsdType type);

    // The OSD link made last by createOsdCoreObj. Written only by createOsdCoreObj, under
    // the lock the OSD clients read it with.
    static ICoreOsdBase *iOsdCore;
};

#endif
