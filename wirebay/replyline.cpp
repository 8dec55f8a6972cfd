/*
 * Keeps replies in order. take() hands out rising places, and settle() files each outcome under
 * its place. It then pushes every consecutive settled place starting at m_served, so a later place
 * that finishes first waits in the map until the gap before it is filled. A skipped place fills
 * its gap without pushing anything.
 */
#include "replyline.h"

namespace wirebay {

ReplyLine::ReplyLine(Push push)
    : m_push(std::move(push))
{
}

quint64 ReplyLine::take()
{
    std::lock_guard<std::mutex> l(m_lock);
    // Places start at 0 and rise by one per call, matching the starting value of m_served.
    return m_next++;
}

void ReplyLine::hand(quint64 place, const model_Protocoldata &reply)
{
    settle(place, reply);
}

void ReplyLine::skip(quint64 place)
{
    settle(place, std::nullopt);
}

void ReplyLine::now(const model_Protocoldata &reply)
{
    hand(take(), reply);
}

void ReplyLine::later(StoppableWorker &tasks, const model_Protocoldata &reply)
{
    later(tasks, [reply] { return std::optional<model_Protocoldata>(reply); });
}

void ReplyLine::later(StoppableWorker &tasks, std::function<std::optional<model_Protocoldata>()> make)
{
    const quint64 place = take();
    // When start fails the job never runs, so the place is skipped; otherwise it would stay an
    // open gap and hold back every later reply.
    if (!tasks.start([this, place, make = std::move(make)] { settle(place, make()); }))
        skip(place); // the link is stopping
}

void ReplyLine::settle(quint64 place, std::optional<model_Protocoldata> reply)
{
    // Held across the pushes, so that two of them never overtake each other.
    std::lock_guard<std::mutex> l(m_lock);
    m_waiting.emplace(place, std::move(reply));
    // Example: places 0 and 1 are taken and 1 settles first, so it waits. When 0 settles, the loop
    // pushes 0, then finds 1 and pushes it, which leaves m_served at 2.
    for (auto it = m_waiting.find(m_served); it != m_waiting.end(); it = m_waiting.find(m_served)) {
        if (it->second)
            m_push(*it->second);
        m_waiting.erase(it);
        ++m_served;
    }
}

} // namespace wirebay
