#ifndef WIREBAY_RECVBUFFER_H
#define WIREBAY_RECVBUFFER_H

// A receive buffer shared by the links and the ASCII reply scan over it; not exported.

#include <QByteArray>
#include <QMutex>

#include <atomic>
#include <functional>

namespace wirebay {

// Received bytes not yet consumed, oldest first. Every operation locks for its own duration.
class RecvBuffer
{
public:
    // The first min(n, size) bytes, left in place.
    QByteArray peek(ushort n);
    // Removes and returns the first min(n, size) bytes.
    QByteArray take(ushort n);
    void append(const QByteArray &bytes);
    void clear();

private:
    QMutex m_bufferMutex;
    QByteArray m_bytes;
};

// Waits until `len` bytes are buffered: looks at most `looks` times, `pollMs` apart. With
// `pauseAfterLast` the last short look is followed by its pause too. The wait ends early,
// false, once `keepWaiting` (when given) turns false.
bool waitForBytes(RecvBuffer &buffer, ushort len, int looks, int pollMs, bool pauseAfterLast,
                  const std::atomic<bool> *keepWaiting = nullptr);

// Drops what comes before the first '<' of `data` (all of it when there is none). True when
// the buffer then starts with "<F"; a '<' followed by anything else is dropped.
bool asciiResync(RecvBuffer &buffer, const QByteArray &data);

// One pass of the ASCII reply scan over the first 1024 buffered bytes: resynchronise with
// `resync`, then hand a buffer that starts with a whole "<F...>" frame to `check`, or drop
// one byte.
void asciiScanPass(RecvBuffer &buffer, const std::function<bool(QByteArray)> &resync,
                   const std::function<bool(QByteArray)> &check);

} // namespace wirebay

#endif
