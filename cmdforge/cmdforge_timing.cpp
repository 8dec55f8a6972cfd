/*
 * Holds the one process-wide timing store, created on first use.
 */
#include "cmdforge_timing.h"

TimingStore<CmdforgeTiming> &CmdforgeTiming::store()
{
    static TimingStore<CmdforgeTiming> s;
    return s;
}
