#ifndef COMMANDWATCH_P_H
#define COMMANDWATCH_P_H

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

// What the update engine knows of its commands in flight, under one lock: the command state,
// which kinds are sent and awaited with their sequence numbers, the block being written and
// the block sizes. Every change wakes whoever waits on it (the section writer for a reply, the
// watchdogs for a settle or a break), and closing wakes every wait for good. Not exported.
class CommandWatch
{
public:
    static constexpr int kKinds = 3;     // bootloader jump, block write, block-size request
    static constexpr int kSections = 7;  // block sizes per section kind

    struct State
    {
        int taskCode = 0;          // the engine's TASK_RET_CODE of the command in flight
        int sendFlags = 0;         // bit (1 << kind): sent
        int waitFlags = 0;         // bit (1 << kind): awaited
        int flagSeq[kKinds] = {0, 0, 0};
        int blockNum = -1;
        QByteArray curBlockData;
        quint8 curChipAddr = 0;
        quint8 curChipType = 0;
        quint16 blockSize[kSections] = {1024, 4096, 0, 0, 256, 0, 0};
        // The pending block write went to the link after the queue's reply number
        // writeSentAfter; -1 while it has not gone out yet.
        qint64 writeSentAfter = -1;
        // Number of the last write reply that came in before the pending block was reported sent.
        qint64 writeEarlyReply = -1;
        int writeEarlyPacket = -1; // the packet number that early reply named
        // Acknowledgements taken in this section that named, in DAT3/DAT4, the pending block or
        // an earlier one, each a higher number than the last (lastEchoed). Past enough of them
        // the device is taken to echo packet numbers, and an acknowledgement naming an earlier
        // block is a copy or a late answer, not the pending block's.
        int echoedAcks = 0;
        int lastEchoed = -1;
    };

    // The state while it is held; releasing it wakes every waiter.
    class Locked
    {
    public:
        explicit Locked(CommandWatch &watch);
        ~Locked();
        Locked(const Locked &) = delete;
        Locked &operator=(const Locked &) = delete;
        State *operator->() { return &m_watch.m_state; }
        State &operator*() { return m_watch.m_state; }

    private:
        CommandWatch &m_watch;
        std::unique_lock<std::mutex> m_lock;
    };

    explicit CommandWatch(int initialTaskCode);

    Locked lock() { return Locked(*this); }
    // Waits up to `ms` until `until` holds for the state, or the watch is closed.
    void waitFor(int ms, const std::function<bool(const State &)> &until);
    // Sleeps up to `ms`; false, at once, once the watch is closed.
    bool pause(int ms);
    // Ends every wait now and later.
    void close();
    bool closed() const { return m_closed; }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    State m_state;
    std::atomic<bool> m_closed{false};
};

#endif
