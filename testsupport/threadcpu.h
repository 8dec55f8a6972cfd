#ifndef TESTSUPPORT_THREADCPU_H
#define TESTSUPPORT_THREADCPU_H

#include "waitfor.h"

#include <QTest>

#include <atomic>
#include <functional>
#include <thread>

#include <fstream>
#include <iterator>
#include <string>

#include <pthread.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace testsupport {

// Runs `body` on a thread of its own for `windowMs` (this thread's events flowing), then
// calls `stop`, joins the thread and returns the CPU time, in ms, that the body used during
// the window. A body that keeps its tick uses next to none; one that spins uses the window.
// The join keeps this thread's events flowing too, for a body that ends in a blocking queued
// call to it.
inline double cpuMsOfBody(const std::function<void()> &body, const std::function<void()> &stop, int windowMs)
{
    std::atomic<bool> done{false};
    std::thread t([&] {
        body();
        done = true;
    });
    clockid_t clock;
    double used = -1;
    if (pthread_getcpuclockid(t.native_handle(), &clock) == 0) {
        auto now = [&] {
            timespec ts{};
            clock_gettime(clock, &ts);
            return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
        };
        const double start = now();
        QTest::qWait(windowMs);
        used = now() - start;
    }
    stop();
    waitFor([&] { return done.load(); }, 10000);
    t.join();
    return used;
}

// The kernel's id of the calling thread.
inline pid_t currentThreadId()
{
    return pid_t(::syscall(SYS_gettid));
}

// True while thread `tid` of this process is blocked (asleep, as the kernel reports it): a
// thread that has reached a wait it cannot leave on its own.
inline bool threadIsAsleep(pid_t tid)
{
    std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
    const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = line.rfind(')'); // the state follows the name in parentheses
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'S';
}

} // namespace testsupport

#endif
