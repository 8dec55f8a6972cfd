/*
 * Resolves the shared command-queue object from a static member of the main processing class.
 */
#include "bizlink_p.h"

#include "uiprocmain_updatetool_desktop.h"

namespace bizlink {
biz_CMDSWork *sharedWork()
{
    return UiprocMain_UpdateTool_Desktop::biz_cmdswork;
}
} // namespace bizlink
