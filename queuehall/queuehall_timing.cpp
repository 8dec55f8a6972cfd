/*
 * One timing store for all queue workers, made on first use.
 */
#include "queuehall_timing.h"

TimingStore<QueueTiming> &QueueTiming::store()
{
    static TimingStore<QueueTiming> s;
    return s;
}
