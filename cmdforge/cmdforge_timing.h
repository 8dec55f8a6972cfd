#ifndef CMDFORGE_TIMING_H
#define CMDFORGE_TIMING_H

#include "cmdforge_global.h"
#include "timingpolicy.h"

// Pauses of the command layer, in milliseconds, with their product values.
struct CMDFORGE_EXPORT CmdforgeTiming
{
    int sendPause = 10; // after the common sender queues a command, send lock held
    int leadPause = 3;  // before a command set that pauses first queues a command, lock held

    static TimingStore<CmdforgeTiming> &store();
};

#endif
