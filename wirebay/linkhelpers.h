#ifndef WIREBAY_LINKHELPERS_H
#define WIREBAY_LINKHELPERS_H

// Helpers shared by the transports; not exported.

#include "model_protocoldata.h"

#include <QByteArray>
#include <QString>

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

// Bytes as text the way QString takes a QByteArray: UTF-8, up to the first zero byte.
QString textOf(const QByteArray &bytes);

// 8-bit sum of the given bytes.
quint8 sum8(const QByteArray &bytes, int from = 0, int count = -1);

// "<T" + two lower-case hex digits per byte + ">".
QByteArray asciiHexFrame(const QByteArray &bytes);

// ASCII request: stores the sum of the seven frame bytes into `rec.CHKSUM` and returns the
// 19 frame characters followed by the data block.
QByteArray asciiProduce(model_Protocoldata &rec);

// Reads the eight hex pairs after "<F" of a 19-byte reply. False when a pair is not
// hexadecimal or the eighth differs from the sum of the seven others. On success
// `bytes` holds the seven frame bytes followed by the computed sum.
bool asciiParse(const QByteArray &frame, quint8 bytes[8]);

// A default record carrying the parsed frame bytes.
model_Protocoldata recordFromFrame(const quint8 bytes[8]);

// The 16 hex characters of a reply, for the debug lines.
QString asciiDigits(const QByteArray &frame);

// The reply hand-off: reply lock, push, send lock, bRetFlag true.
void handOff(const model_Protocoldata &reply);

} // namespace wirebay

#endif
