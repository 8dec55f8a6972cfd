#ifndef TIMINGPOLICY_H
#define TIMINGPOLICY_H

#include "module_global.h"

#include <QMutex>
#include <QMutexLocker>

#include <functional>

// The system's waits, ticks and time-outs live in one struct per library whose fields carry the
// product values (QueueTiming, LinkTiming, CmdforgeTiming, DeskTiming, ShellTiming). Tests change single
// fields through the library's store and put everything back with TimingPolicy::reset().
class MODULE_EXPORT TimingPolicy
{
public:
    // Puts the timings of every library back to their product values.
    static void reset();
    // Registers how a store is put back; each store registers itself when it is made.
    static void onReset(std::function<void()> reset);
};

// The values in force of one timing struct. Every operation locks for its own duration.
template <class T>
class TimingStore
{
public:
    TimingStore()
    {
        TimingPolicy::onReset([this] { reset(); });
    }
    TimingStore(const TimingStore &) = delete;
    TimingStore &operator=(const TimingStore &) = delete;

    // A copy of the values in force.
    T get() const
    {
        QMutexLocker l(&m_lock);
        return m_value;
    }
    template <class M>
    M get(M T::*field) const
    {
        QMutexLocker l(&m_lock);
        return m_value.*field;
    }
    // Changes one field: store.set(&QueueTiming::sendTick, 1).
    template <class M>
    void set(M T::*field, M value)
    {
        QMutexLocker l(&m_lock);
        m_value.*field = value;
    }
    void reset()
    {
        QMutexLocker l(&m_lock);
        m_value = T();
    }

private:
    mutable QMutex m_lock;
    T m_value;
};

#endif
