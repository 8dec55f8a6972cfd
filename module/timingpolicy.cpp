/*
 * Keeps reset callbacks in one locked list; reset copies the list, then runs the copies unlocked,
 * so a callback may register another without deadlock.
 */
#include "timingpolicy.h"

#include <vector>

namespace {
QMutex g_lock;
std::vector<std::function<void()>> &resets()
{
    static std::vector<std::function<void()>> all;
    return all;
}
} // namespace

void TimingPolicy::reset()
{
    std::vector<std::function<void()>> all;
    {
        QMutexLocker l(&g_lock);
        all = resets();
    }
    for (const auto &r : all)
        r();
}

void TimingPolicy::onReset(std::function<void()> reset)
{
    QMutexLocker l(&g_lock);
    resets().push_back(std::move(reset));
}
