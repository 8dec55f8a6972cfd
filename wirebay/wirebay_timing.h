#ifndef WIREBAY_TIMING_H
#define WIREBAY_TIMING_H

#include "timingpolicy.h"
#include "wirebay_global.h"

// Waits and ticks of the transports, in milliseconds, with their product values.
struct WIREBAY_EXPORT LinkTiming
{
    int serialDealTick = 3;      // ASCII serial reply scan
    int serialBlockPoll = 4;     // ASCII serial data-block look
    int drumeDealTick = 3;       // binary-header serial reply scan
    int drumeBlockPoll = 4;      // binary-header serial data-block look
    int usbOpenPause = 100;      // after opening or closing a USB device
    int usbReadPause = 100;      // between two USB reads
    int usbReadTimeout = 100;    // one USB read
    int usbDealTick = 20;        // USB reply scan
    int usbBlockPoll = 20;       // USB data-block look
    int osdClosePause = 100;     // OSD client close
    int osdReplyTick = 3;        // OSD reply scan
    int osdDisconnectWait = 3000; // OSD disconnect
    int osdWriteWait = 2000;     // OSD write

    static TimingStore<LinkTiming> &store();
};

#endif
