/*
 * Resets the send, reply and OSD queue statics and the timing policy before and after each test
 * function.
 */
#include "queuefixture.h"

#include "fakelink.h"
#include "osdtcpserver.h"
#include "timingpolicy.h"

namespace testsupport {

void QueueFixture::init()
{
    resetQueues();
    resetOsdQueues();
    TimingPolicy::reset();
}

void QueueFixture::cleanup()
{
    resetQueues();
    resetOsdQueues();
    TimingPolicy::reset();
}

} // namespace testsupport
