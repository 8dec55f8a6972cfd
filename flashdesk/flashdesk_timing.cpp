/*
 * Gives DeskTiming a single process-wide TimingStore, built on first use by a function-local
 * static.
 */
#include "flashdesk_timing.h"

TimingStore<DeskTiming> &DeskTiming::store()
{
    static TimingStore<DeskTiming> s;
    return s;
}
