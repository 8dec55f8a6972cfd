#ifndef QUEUEHALL_TIMING_H
#define QUEUEHALL_TIMING_H

#include "queuehall_global.h"
#include "timingpolicy.h"

// Ticks of the queue workers, in milliseconds, with their product values.
struct QUEUEHALL_EXPORT QueueTiming
{
    int sendTick = 10;      // send worker
    int receiveTick = 5;    // reply worker
    int resendPause = 20;   // after a resend
    int osdSendTick = 3;    // OSD send worker
    int osdReceiveTick = 5; // OSD reply worker
    int osdTimeoutTick = 500; // OSD time-out scan

    static TimingStore<QueueTiming> &store();
};

#endif
