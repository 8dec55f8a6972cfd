#ifndef TESTSUPPORT_QUEUEFIXTURE_H
#define TESTSUPPORT_QUEUEFIXTURE_H

#include <QObject>

namespace testsupport {

// Base of the tests that touch the shared send, reply and OSD queues: each test function
// starts and ends with empty queues, the flags of a fresh process and product timing.
// A test class with more to set up overrides init() or cleanup() and calls these first.
class QueueFixture : public QObject
{
    Q_OBJECT

protected slots:
    virtual void init();
    virtual void cleanup();
};

} // namespace testsupport

#endif
