/*
 * Implements the shared receive buffer and the ASCII reply scan over it. Each buffer call takes
 * the mutex only for its own duration, so an append can fall between a peek and a take; an append
 * only adds bytes at the end. asciiScanPass peeks up to 1024 bytes, lets resync trim leading junk,
 * then peeks again and either passes a whole 19-byte "<F...>" frame to check or drops one byte.
 */
#include "recvbuffer.h"

#include <QMutexLocker>
#include <QThread>

namespace wirebay {

QByteArray RecvBuffer::peek(ushort n)
{
    QMutexLocker l(&m_bufferMutex);
    return m_bytes.left(n);
}

QByteArray RecvBuffer::take(ushort n)
{
    QMutexLocker l(&m_bufferMutex);
    const QByteArray head = m_bytes.left(n);
    // Removes head.size() bytes rather than n, so asking for more than is buffered removes only
    // what is there.
    m_bytes.remove(0, head.size());
    return head;
}

void RecvBuffer::append(const QByteArray &bytes)
{
    QMutexLocker l(&m_bufferMutex);
    m_bytes.append(bytes);
}

void RecvBuffer::clear()
{
    QMutexLocker l(&m_bufferMutex);
    m_bytes.clear();
}

bool waitForBytes(RecvBuffer &buffer, ushort len, int looks, int pollMs, bool pauseAfterLast,
                  const std::atomic<bool> *keepWaiting)
{
    int done = 0;
    // Example with looks=3 and pauseAfterLast false: short looks 1 and 2 each sleep, and look 3
    // returns false without sleeping. With pauseAfterLast, look 3 also sleeps and then returns
    // false without looking again. keepWaiting is checked only after a pause.
    while (buffer.peek(len).size() < len) {
        ++done;
        if (done >= looks && !pauseAfterLast)
            return false;
        if (pollMs > 0)
            QThread::msleep(ulong(pollMs));
        if (done >= looks || (keepWaiting && !*keepWaiting))
            return false;
    }
    return true;
}

bool asciiResync(RecvBuffer &buffer, const QByteArray &data)
{
    const int at = data.indexOf('<');
    if (at < 0) {
        // In the scan, data is a peek of at most 1024 bytes, so its size fits the ushort.
        buffer.take(ushort(data.size()));
        return false;
    }
    if (at > 0)
        buffer.take(ushort(at));
    // Peeks again because the buffer has just been trimmed. At least two bytes are needed to see
    // the letter after '<'.
    const QByteArray again = buffer.peek(1024);
    if (again.size() < 2)
        return false;
    if (again.at(1) == 'F')
        return true;
    // Dropping this '<' lets a later pass find the next one; this pass ends here.
    buffer.take(1);
    return false;
}

void asciiScanPass(RecvBuffer &buffer, const std::function<bool(QByteArray)> &resync,
                   const std::function<bool(QByteArray)> &check)
{
    QByteArray data = buffer.peek(1024);
    if (data.size() < 19)
        return;
    if (!resync(data))
        return;
    data = buffer.peek(1024);
    if (data.size() < 19)
        return;
    // The frame layout is '<' at 0, 'F' at 1 and '>' at 18. The pass does not take the frame
    // itself, and the result of check is not used here.
    if (data.at(0) == '<' && data.at(1) == 'F' && data.at(18) == '>')
        check(data);
    else
        buffer.take(1);
}

} // namespace wirebay
