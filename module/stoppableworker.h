#ifndef STOPPABLEWORKER_H
#define STOPPABLEWORKER_H

#include "module_global.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

// The threads of one object and the way they stop: start bodies on threads it owns, let them
// sleep in pause() (which a stop cuts short), then stop() or join() them. Joining never
// leaves a thread behind. A worker whose bodies make blocking queued calls to the
// application thread keeps that thread's events flowing while it joins there, so such a body
// can finish; the others join plainly.
class MODULE_EXPORT StoppableWorker
{
public:
    enum class Join { KeepEventsFlowing, Plain };

    explicit StoppableWorker(Join join = Join::KeepEventsFlowing)
        : m_join(join)
    {
    }
    // Stops and joins every thread.
    ~StoppableWorker();
    StoppableWorker(const StoppableWorker &) = delete;
    StoppableWorker &operator=(const StoppableWorker &) = delete;

    // Runs `body` on a new thread of this object; threads that have finished are joined on
    // the way. While a stop is requested nothing runs and the result is false.
    bool start(std::function<void()> body);

    // Sleeps up to `ms` milliseconds. False, at once, when a stop is or becomes requested.
    bool pause(int ms);
    // Ends the pause() in progress, or the next one, early, without requesting a stop: for a
    // worker that sleeps between scans and has been handed something to scan.
    void wake();
    // Sleeps until `deadline`; false, at once, when a stop is or becomes requested.
    bool pauseUntil(std::chrono::steady_clock::time_point deadline);

    bool stopRequested() const;
    // Requests a stop: every pause() returns, and start() runs nothing until rearm().
    void requestStop();
    // Clears a stop request, so that start() runs bodies again.
    void rearm();

    // requestStop(), then waits until every body (and every Busy scope) has ended and joins
    // the threads. The stop request stays until rearm().
    void stop();
    // Waits until every thread has ended and joins it, without requesting a stop.
    void join();

    // Threads started and not yet joined.
    int threadCount() const;

    // Marks a body that runs on a thread of the caller's own, so that stop() waits for it too.
    class Busy
    {
    public:
        explicit Busy(StoppableWorker &worker);
        ~Busy();
        Busy(const Busy &) = delete;
        Busy &operator=(const Busy &) = delete;

    private:
        StoppableWorker &m_worker;
    };

private:
    struct Entry
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void reapLocked(std::list<Entry> &finished);
    // Waits until `finished` holds (checked under m_lock), keeping events flowing on the
    // application thread.
    void waitUntil(const std::function<bool()> &finished);
    void joinAll();

    const Join m_join;
    mutable std::mutex m_lock;
    std::condition_variable m_cond;
    bool m_stop = false;
    bool m_woken = false;
    int m_busy = 0;
    std::list<Entry> m_threads;
};

// A worker's tick: a wait ends one period after the previous tick began, not one period after
// the work done since, so the work between ticks does not stretch the rate. No two ticks are
// closer than one period; a tick reached late does not wait.
class MODULE_EXPORT WorkerTick
{
public:
    // False when a stop is or becomes requested.
    bool wait(StoppableWorker &worker, int periodMs);

private:
    std::chrono::steady_clock::time_point m_last{};
    bool m_started = false;
};

#endif
