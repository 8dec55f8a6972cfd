#ifndef BRENVOSHELL_TIMING_H
#define BRENVOSHELL_TIMING_H

#include "brenvoshell_global.h"
#include "timingpolicy.h"

// Waits of the screens, in milliseconds, with their product values.
struct BRENVOSHELL_EXPORT ShellTiming
{
    int autoConnectDelay = 2000;   // after start-up, before the saved link is opened
    int pebroDoneDelay = 10000;    // after a Pebro update, before the page is reset
    int pebroWaitTimeout = 600000; // the Pebro update's wait box
    int supplierWait = 8000;       // the supplier-file wait box
    int osdApplyWait = 120000;     // the OSD apply wait box
    int osdSaveWait = 6000;        // the OSD save and clear wait boxes

    static TimingStore<ShellTiming> &store();
};

#endif
