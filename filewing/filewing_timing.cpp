/*
 * Holds one process-wide timing value behind a mutex; readers receive a copy, so a later
 * set_timing never changes values already taken.
 */
#include "filewing_timing.h"

#include <chrono>
#include <mutex>

namespace filewing {

namespace {
std::mutex g_mutex;
timing &stored()
{
    // Function-local static, built on first use and read or written only under g_mutex.
    static timing t;
    return t;
}
} // namespace

timing current_timing()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return stored();
}

void set_timing(const timing &t)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    stored() = t;
}

void reset_timing()
{
    set_timing(timing());
}

std::int64_t now_seconds(const timing &t)
{
    if (t.clock_seconds)
        return t.clock_seconds();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace filewing
