/*
 * Keeps one shared OSD manager in iOsdCore. createOsdCoreObj swaps the old manager out under a
 * function-static lock, deletes it outside that lock, then stores a new one under the lock.
 * creatCoreOsdObjInstance makes a separate manager for the caller.
 */
#include "corefactory.h"

#include "core_osd_factorylock_p.h"
#include "core_osd_manage.h"

#include <QMutexLocker>

ICoreOsdBase *CoreFactory::iOsdCore = nullptr;

QMutex &osdFactoryLock()
{
    static QMutex lock;
    return lock;
}

ICoreOsdBase *CoreFactory::createOsdCoreObj(ConnOsdType)
{
    ICoreOsdBase *old = nullptr;
    {
        QMutexLocker l(&osdFactoryLock());
        old = iOsdCore;
        iOsdCore = nullptr;
    }
    // Deleting a manager joins its clients' threads, which may wait for the lock.
    delete old;
    ICoreOsdBase *made = new core_Osd_Manage;
    QMutexLocker l(&osdFactoryLock());
    iOsdCore = made;
    return made;
}

ICoreOsdBase *CoreFactory::creatCoreOsdObjInstance(ConnOsdType)
{
    return new core_Osd_Manage;
}
