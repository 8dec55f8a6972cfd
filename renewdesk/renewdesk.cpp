/*
 * Defines the library's name class and registers the three update controls as QML types.
 */
#include "renewdesk.h"

#include "brenvoautoupdatecontrol.h"
#include "siblingautoupdatecontrol.h"

#include <QtQml>

Renewdesk::Renewdesk() = default;

int public_Autoupdate_Desktop::initRegisterType_Autoupdate_Desktop()
{
    qmlRegisterType<QuarlAutoUpdateControl>("QuarlAutoUpdateControl", 1, 0, "QuarlAutoUpdateControl");
    qmlRegisterType<BrenvoAutoUpdateControl>("BrenvoAutoUpdateControl", 1, 0, "BrenvoAutoUpdateControl");
    // Only the id returned by the last registration is passed back to the caller.
    return qmlRegisterType<TindleAutoUpdateControl>("TindleAutoUpdateControl", 1, 0, "TindleAutoUpdateControl");
}
