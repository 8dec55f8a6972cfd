#ifndef WIREBAY_TASKGROUP_H
#define WIREBAY_TASKGROUP_H

// Short-lived jobs on joined threads; not exported.

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace wirebay {

// Short-lived jobs (reply hand-offs, queue clearing) on threads that are joined, at the
// latest when the group is destroyed. Finished threads are reaped on each start.
class TaskGroup
{
public:
    TaskGroup() = default;
    ~TaskGroup() { joinAll(); }
    TaskGroup(const TaskGroup &) = delete;
    TaskGroup &operator=(const TaskGroup &) = delete;

    void start(std::function<void()> job);
    void joinAll();

private:
    struct Entry
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void reapLocked(std::list<Entry> &finished);
    std::mutex m_lock;
    std::list<Entry> m_jobs;
};

} // namespace wirebay

#endif
