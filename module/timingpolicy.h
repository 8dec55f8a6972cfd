#ifndef TIMINGPOLICY_H
#define TIMINGPOLICY_H

#include "module_global.h"

#include <QString>

// The one source of the system's waits, ticks and time-outs. Every caller passes the
// product value as the default; tests override single keys to run fast.
class MODULE_EXPORT TimingPolicy
{
public:
    // Milliseconds for `key`: the override if one is set, else `defaultMs`.
    static int ms(const char *key, int defaultMs);
    static void set(const QString &key, int ms);
    static void reset();
};

#endif
