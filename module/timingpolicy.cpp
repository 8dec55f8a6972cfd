#include "timingpolicy.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <atomic>

namespace {
QMutex g_lock;
QHash<QString, int> g_overrides;
std::atomic<bool> g_any{false};
} // namespace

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

void TimingPolicy::reset()
{
    QMutexLocker l(&g_lock);
    g_overrides.clear();
    g_any = false;
}
