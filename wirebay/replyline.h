#ifndef WIREBAY_REPLYLINE_H
#define WIREBAY_REPLYLINE_H

// The order in which one link hands its replies over; not exported.

#include "model_protocoldata.h"
#include "stoppableworker.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace wirebay {

// Replies of one link reach the shared queue in the order they were read, whichever thread
// hands each one over: a place is taken when a reply is read, and a reply whose turn has not
// come yet waits here and goes with the one before it. Nobody waits for a turn.
// Lock order: this line's lock, then the queue's reply lock and send lock.
class ReplyLine
{
public:
    using Push = std::function<void(const model_Protocoldata &)>;
    explicit ReplyLine(Push push);
    ReplyLine(const ReplyLine &) = delete;
    ReplyLine &operator=(const ReplyLine &) = delete;

    // A place for a reply just read.
    quint64 take();
    // Hands over the reply of `place`, then every waiting one whose turn follows.
    void hand(quint64 place, const model_Protocoldata &reply);
    // `place` will hand nothing (its reply was refused, or its thread did not start).
    void skip(quint64 place);

    // take() and hand() at once.
    void now(const model_Protocoldata &reply);
    // take() now, hand() on a new thread of `tasks`.
    void later(StoppableWorker &tasks, const model_Protocoldata &reply);
    // take() now; on a new thread of `tasks`, hand() what `make` gives, or skip() if nothing.
    void later(StoppableWorker &tasks, std::function<std::optional<model_Protocoldata>()> make);

private:
    void settle(quint64 place, std::optional<model_Protocoldata> reply);

    const Push m_push;
    std::mutex m_lock;
    quint64 m_next = 0;
    quint64 m_served = 0;
    std::map<quint64, std::optional<model_Protocoldata>> m_waiting;
};

} // namespace wirebay

#endif
