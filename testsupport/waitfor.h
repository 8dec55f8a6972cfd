#ifndef TESTSUPPORT_WAITFOR_H
#define TESTSUPPORT_WAITFOR_H

#include <QDeadlineTimer>
#include <QTest>

#include <functional>

namespace testsupport {

// Waits until `cond` holds or `timeoutMs` passes, keeping this thread's events flowing.
// QTest::qWaitFor looks at the condition every 10 ms; waiting in 1 ms rounds of it keeps the
// look and the event loop turning every millisecond, as the link tests need (a serial port
// read on this thread must not hold a reply past a short resend time-out).
inline bool waitFor(const std::function<bool()> &cond, int timeoutMs = 5000)
{
    const QDeadlineTimer deadline(timeoutMs);
    do {
        if (QTest::qWaitFor(cond, 1))
            return true;
    } while (!deadline.hasExpired());
    return cond();
}

} // namespace testsupport

#endif
