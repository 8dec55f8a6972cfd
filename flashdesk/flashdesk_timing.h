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
    // The update engine
    int updateCmdPoll = 10;              // fallback look at the command state
    int updateSectionPoll = 100;         // look at the section state
    int updateBootloaderWait = 3000;     // after the jump to the boot loader
    int updateUsbReopenWait = 5000;      // before reopening USB after the jump
    int updateUsbSettleWait = 3000;      // after reopening USB
    int updateReopenWait = 5000;         // before each reopen of a timed-out link
    int updateResendWait = 2000;         // after a reopen, before the resend
    int updateBreakReportWait = 400;     // before a broken-off update is reported
    int updateCmdTimeout = 8000;         // an update command
    int updateFirstBlockTimeout = 64000; // the first block of a section
    int updateQueryTimeout = 2000;       // device type, serial number and version queries

    static TimingStore<DeskTiming> &store();
};

#endif
