/*
 * Implements the locked command state: releasing a Locked wakes every waiter, and each wait ends
 * on its predicate, its time-out or close().
 */
#include "commandwatch_p.h"

#include <chrono>

CommandWatch::Locked::Locked(CommandWatch &watch)
    : m_watch(watch)
    , m_lock(watch.m_mutex)
{
}

CommandWatch::Locked::~Locked()
{
    // Unlocks before notifying, so woken waiters can take the mutex at once.
    m_lock.unlock();
    m_watch.m_changed.notify_all();
}

CommandWatch::CommandWatch(int initialTaskCode)
{
    m_state.taskCode = initialTaskCode;
}

void CommandWatch::waitFor(int ms, const std::function<bool(const State &)> &until)
{
    std::unique_lock<std::mutex> l(m_mutex);
    // An ms of zero or less returns at once without looking at the state.
    if (ms > 0)
        m_changed.wait_for(l, std::chrono::milliseconds(ms), [&] { return m_closed || (until && until(m_state)); });
}

bool CommandWatch::pause(int ms)
{
    waitFor(ms, nullptr);
    return !m_closed;
}

void CommandWatch::close()
{
    {
        std::lock_guard<std::mutex> l(m_mutex);
        // Set under the mutex so that a waiter between its predicate check and its sleep cannot
        // miss it.
        m_closed = true;
    }
    m_changed.notify_all();
}
