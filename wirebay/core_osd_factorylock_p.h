#ifndef CORE_OSD_FACTORYLOCK_P_H
#define CORE_OSD_FACTORYLOCK_P_H

#include <QMutex>

// Guards CoreFactory::iOsdCore between the factory and the OSD clients that connect to it.
// Never held while an OSD link is deleted.
QMutex &osdFactoryLock();

#endif
