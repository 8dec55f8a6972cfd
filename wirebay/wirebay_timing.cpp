/*
 * Keeps one process-wide LinkTiming store, created on first use.
 */
#include "wirebay_timing.h"

TimingStore<LinkTiming> &LinkTiming::store()
{
    static TimingStore<LinkTiming> s;
    return s;
}
