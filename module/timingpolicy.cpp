#include "timingpolicy.h"

#include <QHash>

#include <atomic>
#include <vector>

namespace {
QMutex g_lock;
QHash<QString, int> g_overrides;
std::atomic<bool> g_any{false};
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
        g_overrides.clear();
        g_any = false;
    }
    for (const auto &r : all)
        r();
}

void TimingPolicy::onReset(std::function<void()> reset)
{
    QMutexLocker l(&g_lock);
    resets().push_back(std::move(reset));
}

int TimingPolicy::ms(const char *key, int defaultMs)
{
    if (!g_any)
        return defaultMs;
    QMutexLocker l(&g_lock);
    return g_overrides.value(QLatin1String(key), defaultMs);
}

void TimingPolicy::set(const QString &key, int ms)
{
    QMutexLocker l(&g_lock);
    g_overrides.insert(key, ms);
    g_any = true;
}
