/*
 * Helpers shared by the update engine's source files. The wait and timeout values are read from
 * the DeskTiming store on every call, so a changed setting takes effect on the next call. Other
 * helpers map wire codes to section kinds, kinds to CHIP_ENUM values, and result codes to finished
 * or failed. Separately, three file names mark sections whose device address is shifted.
 */
#ifndef UIPROCTASKDEAL_P_H
#define UIPROCTASKDEAL_P_H

// What the parts of the update engine share. Not exported.

#include "flashdesk_timing.h"
#include "uiproctaskdeal_updatetool_desktop.h"
#include "wireproto/updatecodes.h"

#include <QString>

namespace uiproctaskdeal {

using Task = UiprocTaskDeal_UpdateTool_Desktop;

// Waits, ticks and time-outs of an update.
inline int timing(int DeskTiming::*field) { return DeskTiming::store().get(field); }
inline int cmdPollMs() { return timing(&DeskTiming::updateCmdPoll); }
inline int sectionPollMs() { return timing(&DeskTiming::updateSectionPoll); }
inline int bootloaderWaitMs() { return timing(&DeskTiming::updateBootloaderWait); }
inline int usbReopenWaitMs() { return timing(&DeskTiming::updateUsbReopenWait); }
inline int usbSettleWaitMs() { return timing(&DeskTiming::updateUsbSettleWait); }
inline int reopenWaitMs() { return timing(&DeskTiming::updateReopenWait); }
inline int resendWaitMs() { return timing(&DeskTiming::updateResendWait); }
inline int breakReportWaitMs() { return timing(&DeskTiming::updateBreakReportWait); }
inline int cmdTimeoutMs() { return timing(&DeskTiming::updateCmdTimeout); }
inline int queryTimeoutMs() { return timing(&DeskTiming::updateQueryTimeout); }
// Block 0 has its own timeout. Every later block uses the ordinary command timeout.
inline int blockTimeoutMs(int blockNum)
{
    return blockNum == 0 ? timing(&DeskTiming::updateFirstBlockTimeout) : cmdTimeoutMs();
}

constexpr int kMaxRetries = 5;
constexpr int kReopenAttempts = 5;

// The section kind whose `role` code under 0x9A is `code`, or -1.
inline int kindOfCode(wireproto::CodeRole role, uchar code) { return wireproto::kindOf(role, code); }
// The same, 0 (MCU) for a code of no kind.
inline int kindOrMcu(wireproto::CodeRole role, uchar code) { return qMax(0, kindOfCode(role, code)); }

// Only these six codes finish a task. Any other code, such as waiting or started, leaves it
// running.
inline bool isEnd(Task::TASK_RET_CODE s)
{
    return s == Task::Success || s == Task::Fail || s == Task::Skip || s == Task::COMFail
        || s == Task::Termination || s == Task::NSSkip;
}

// Every finishing code except Success counts as a failure, including Skip and NSSkip.
inline bool isFailure(Task::TASK_RET_CODE s) { return isEnd(s) && s != Task::Success; }

// The version code shifts addresses by 20 for sections with these three exact names.
inline bool isPebroName(const QString &name)
{
    return name == QLatin1String("pebro.bin") || name == QLatin1String("pebroPlus.bin")
        || name == QLatin1String("live.bin");
}

// Kind numbers map straight onto CHIP_ENUM. For example, kind 1 is the chip that f_getChipName
// calls "FPGA".
inline CHIP_ENUM chipOf(int kind) { return static_cast<CHIP_ENUM>(kind); }

} // namespace uiproctaskdeal

#endif
