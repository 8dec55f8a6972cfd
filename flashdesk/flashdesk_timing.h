#ifndef FLASHDESK_TIMING_H
#define FLASHDESK_TIMING_H

#include "flashdesk_global.h"
#include "timingpolicy.h"

// Waits, ticks and time-outs of the update-tool classes, in milliseconds, with their product
// values.
struct FLASHDESK_EXPORT DeskTiming
{
    int h264Poll = 100;        // H.264 upload progress poll
    int h264Stall = 30000;     // H.264 upload without progress
    int h264FinishWait = 1000; // after the H.264 upload
    int osdApplyWait = 120000; // OSD apply
    int osdRowInterval = 15;   // between two OSD rows

    static TimingStore<DeskTiming> &store();
};

#endif
