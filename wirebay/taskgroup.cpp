/*
 * Runs each job on its own std::thread and keeps a done flag per thread, so finished threads can
 * be joined later. start() moves finished entries out under the lock and joins them after
 * releasing it, so a join never blocks other callers of start(). joinAll() takes every entry and
 * waits for each one.
 */
#include "taskgroup.h"

namespace wirebay {

void TaskGroup::start(std::function<void()> job)
{
    std::list<Entry> finished;
    {
        std::lock_guard<std::mutex> l(m_lock);
        reapLocked(finished);
        auto done = std::make_shared<std::atomic<bool>>(false);
        Entry e;
        e.done = done;
        // done is shared, so the entry can still read it after the thread ends; it is set only
        // after job returns.
        e.thread = std::thread([job = std::move(job), done] {
            job();
            *done = true;
        });
        m_jobs.push_back(std::move(e));
    }
    for (Entry &e : finished)
        e.thread.join();
}

void TaskGroup::reapLocked(std::list<Entry> &finished)
{
    for (auto it = m_jobs.begin(); it != m_jobs.end();) {
        if (*it->done) {
            auto next = std::next(it);
            // next is taken before splice because afterwards it belongs to finished, and advancing
            // it would walk that list instead.
            finished.splice(finished.end(), m_jobs, it);
            it = next;
        } else {
            ++it;
        }
    }
}

void TaskGroup::joinAll()
{
    std::list<Entry> all;
    {
        std::lock_guard<std::mutex> l(m_lock);
        // The swap empties m_jobs under the lock, so the joins below run outside it and a start()
        // during them is not blocked.
        all.swap(m_jobs);
    }
    for (Entry &e : all)
        if (e.thread.joinable())
            e.thread.join();
}

} // namespace wirebay
