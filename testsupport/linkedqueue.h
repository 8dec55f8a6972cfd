#ifndef TESTSUPPORT_LINKEDQUEUE_H
#define TESTSUPPORT_LINKEDQUEUE_H

#include "biz_cmdswork.h"
#include "fakelink.h"
#include "timingpolicy.h"

namespace testsupport {

// The shared queues in their start-of-process state with a queue object whose send worker
// hands commands to a fake link. The workers start on demand; everything is put back when
// the object goes.
struct LinkedQueue
{
    LinkedQueue()
    {
        resetQueues();
        TimingPolicy::reset();
        link.attach(&work);
    }
    ~LinkedQueue()
    {
        work.stopWorkers();
        resetQueues();
        TimingPolicy::reset();
    }
    LinkedQueue(const LinkedQueue &) = delete;
    LinkedQueue &operator=(const LinkedQueue &) = delete;

    biz_CMDSWork work;
    FakeLink link;
};

} // namespace testsupport

#endif
