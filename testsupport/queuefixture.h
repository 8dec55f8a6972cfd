#ifndef TESTSUPPORT_QUEUEFIXTURE_H
#define TESTSUPPORT_QUEUEFIXTURE_H

#include "threadcpu.h"
#include "waitfor.h"

#include <QObject>

#include <functional>

namespace testsupport {

// Base of the tests that touch the shared send, reply and OSD queues: each test function
// starts and ends with empty queues, the flags of a fresh process and product timing.
// A test class with more to set up overrides init() or cleanup() and calls these first.
class QueueFixture : public QObject
{
    Q_OBJECT

protected slots:
    virtual void init();
    virtual void cleanup();
};

// What one worker body of a queue object did when it was run again after a stop.
struct BodyRun
{
    double cpuMs = -1; // CPU time it used over the window
    bool worked = false; // it handled what it was handed
};

// Stops the workers of `work` (a biz_CMDSWork or a biz_Osd_CMDSWork), then runs its send or
// reply body again on a thread of its own with the run flag set, for `windowMs`: `hand` gives
// it something to do, `handled` tells when it did.
template<class Work>
BodyRun runBodyAfterStop(Work &work, bool sender, const std::function<void()> &hand,
                         const std::function<bool()> &handled, int windowMs = 300)
{
    work.startWorkers();
    work.stopWorkers();
    auto &run = sender ? work.m_bSendRun : work.m_bReceiveRun;
    run = true;
    BodyRun out;
    out.cpuMs = cpuMsOfBody([&] { sender ? work.juvra_GetQueueWork() : work.juvra_receiveGetQueueWork(); },
                            [&] {
                                hand();
                                out.worked = waitFor(handled);
                                run = false;
                            },
                            windowMs);
    return out;
}

} // namespace testsupport

#endif
