#include "biz_cmdswork.h"
#include "debugcapture.h"
#include "fakelink.h"
#include "queuefixture.h"
#include "queuehall_timing.h"
#include "timingpolicy.h"
#include "waitfor.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <climits>
#include <thread>

using namespace testsupport;

namespace {
model_Protocoldata command(quint8 cmd, int timeOut = 3000)
{
    model_Protocoldata c;
    c.CMD = cmd;
    c.TimeOut = timeOut;
    return c;
}
void queue(const model_Protocoldata &c)
{
    QMutexLocker l(&biz_CMDSWork::HexCmdlock);
    biz_CMDSWork::queueHexCmd.enqueue(c);
}
int queued()
{
    QMutexLocker l(&biz_CMDSWork::HexCmdlock);
    return biz_CMDSWork::queueHexCmd.size();
}
} // namespace

class TstSendWorker : public testsupport::QueueFixture
{
    Q_OBJECT
    biz_CMDSWork *work = nullptr;
    FakeLink *link = nullptr;

private slots:
    void init() override
    {
        QueueFixture::init();
        work = new biz_CMDSWork;
        link = new FakeLink;
        link->attach(work);
    }
    void cleanup() override
    {
        work->stopWorkers();
        delete work;
        delete link;
        QueueFixture::cleanup();
    }

    void oneCommandInFlightUntilAnyReply()
    {
        work->startWorkers();
        queue(command(0x68));
        queue(command(0x69));
        QVERIFY(waitFor([&] { return link->sentCount() == 1; }));
        QVERIFY(waitFor([] { return biz_CMDSWork::iWatchdogSleepCnt >= 6; })); // six ticks in flight
        QCOMPARE(link->sentCount(), 1);
        QVERIFY(!biz_CMDSWork::bRetFlag);

        // Any reply releases the next command; replies are not matched to requests.
        ReplyInjector::inject(ReplyInjector::reply(0x55));
        QVERIFY(waitFor([&] { return link->sentCount() == 2; }));
        QCOMPARE(link->sent()[1].cmd.CMD, quint8(0x69));
    }

    void sequenceNumbersWrapAfter255()
    {
        QueueTiming::store().set(&QueueTiming::sendTick, 1);
        link->setResponder([](const model_Protocoldata &c, model_Protocoldata &r) {
            r = ReplyInjector::reply(c.CMD);
            return true;
        });
        work->startWorkers();
        for (int i = 0; i < 257; ++i)
            queue(command(0x10));
        QVERIFY(waitFor([&] { return link->sentCount() == 257; }, 20000));
        const auto sent = link->sent();
        for (int i = 0; i < 257; ++i)
            QCOMPARE(int(sent[i].cmd.SN), (i + 1) & 0xFF);
        QCOMPARE(int(sent[254].cmd.SN), 255);
        QCOMPARE(int(sent[255].cmd.SN), 0);
    }

    void nextSNWrapsInsteadOfOverflowing()
    {
        QCOMPARE(biz_CMDSWork::nextSN(1), 2);
        QCOMPARE(biz_CMDSWork::nextSN(INT_MAX), 0);
    }

    void resendOnceThenGiveUp()
    {
        DebugCapture cap;
        QSignalSpy initCore(work, &biz_CMDSWork::signalInitCore);
        int initCoreAtSecondSend = -1;
        link->setResponder([&](const model_Protocoldata &, model_Protocoldata &) {
            if (link->sentCount() == 2)
                initCoreAtSecondSend = initCore.count();
            return false;
        });
        work->startWorkers();
        // 150 ms counts as 10 ticks of 15 ms: resend after ~100 ms, give up after as long again.
        queue(command(0x21, 150));
        queue(command(0x22, 150));
        QVERIFY(waitFor([&] { return link->sentCount() == 3; }));
        const auto sent = link->sent();
        QCOMPARE(sent[0].cmd.CMD, quint8(0x21));
        QCOMPARE(sent[1].cmd.CMD, quint8(0x21));
        QCOMPARE(sent[1].cmd.SN, sent[0].cmd.SN);
        QCOMPARE(initCoreAtSecondSend, 1);
        QCOMPARE(cap.count("Resend stop"), 1);
        QCOMPARE(sent[2].cmd.CMD, quint8(0x22));
        QCOMPARE(int(sent[2].cmd.SN), int(sent[0].cmd.SN) + 1);
        QVERIFY2(sent[1].atMs - sent[0].atMs >= 90, "the resend waits for the tick count");
        QVERIFY2(sent[2].atMs - sent[1].atMs >= 90, "the give-up waits as long again");
    }

    void zeroTimeOutResendsOnNextTick()
    {
        work->startWorkers();
        queue(command(0x30, 0));
        queue(command(0x31, 0));
        QVERIFY(waitFor([&] { return link->sentCount() == 3; }));
        const auto sent = link->sent();
        QCOMPARE(sent[1].cmd.CMD, quint8(0x30));
        QCOMPARE(sent[2].cmd.CMD, quint8(0x31));
    }

    void queueSizeSignals()
    {
        QSignalSpy sizes(work, &biz_CMDSWork::signalQueueSize);
        work->startWorkers();
        for (int i = 0; i < 3; ++i)
            queue(command(0x40));
        QVERIFY(waitFor([&] { return sizes.count() >= 3; }));
        QCOMPARE(sizes.at(0).at(0).toInt(), 2); // after the first transmission
        QCOMPARE(sizes.at(1).at(0).toInt(), 2); // every 20 waiting ticks
        QCOMPARE(sizes.at(2).at(0).toInt(), 2);

        work->stopWorkers();
        resetQueues();
        sizes.clear();
        biz_CMDSWork::m_bMainFrameProcessing = false;
        link->clear();
        work->startWorkers();
        for (int i = 0; i < 3; ++i)
            queue(command(0x41));
        QVERIFY(waitFor([&] { return link->sentCount() == 1; }));
        QVERIFY(waitFor([] { return biz_CMDSWork::iWatchdogSleepCnt >= 50; })); // no -2 while waiting
        QCOMPARE(sizes.count(), 1);
        QCOMPARE(sizes.at(0).at(0).toInt(), -2);
    }

    void clearQueueReleasesAndSkipsOneSN()
    {
        work->startWorkers();
        queue(command(0x50));
        queue(command(0x51));
        queue(command(0x52));
        QVERIFY(waitFor([&] { return link->sentCount() == 1; }));
        const int snBefore = biz_CMDSWork::iSN;
        DebugCapture cap;
        biz_CMDSWork other; // a transport's own instance acts on the same statics
        other.clearQueue();
        QCOMPARE(queued(), 0);
        QVERIFY(biz_CMDSWork::bRetFlag);
        QCOMPARE(int(biz_CMDSWork::iSN), snBefore + 1);
        QVERIFY(cap.contains("Clear QueueHexCmd!"));
        QVERIFY(cap.contains("biz_CMDSWork::clearQueue()"));

        queue(command(0x53));
        QVERIFY(waitFor([&] { return link->sentCount() == 2; }));
        QCOMPARE(link->sent()[1].cmd.CMD, quint8(0x53));
        QCOMPARE(int(link->sent()[1].cmd.SN), int(link->sent()[0].cmd.SN) + 2);
    }

    void clearQueueWhenEmptyStillRaisesSN()
    {
        biz_CMDSWork::bRetFlag = false;
        work->clearQueue();
        QVERIFY(biz_CMDSWork::bRetFlag);
        QCOMPARE(int(biz_CMDSWork::iSN), 2);
    }

    void skipModeDiscards()
    {
        work->setSkipSendcmd(true);
        work->startWorkers();
        for (int i = 0; i < 3; ++i)
            queue(command(0x60));
        QVERIFY(waitFor([&] { return queued() == 0; }, 1000));
        const int ticks = biz_CMDSWork::iWatchdogSleepCnt;
        QVERIFY(waitFor([&] { return biz_CMDSWork::iWatchdogSleepCnt >= ticks + 5; }));
        QCOMPARE(link->sentCount(), 0);
        work->setSkipSendcmd(false);
        queue(command(0x61));
        QVERIFY(waitFor([&] { return link->sentCount() == 1; }));
    }

    void idleTicksDoNotOverflowTheTimeOutTest()
    {
        // Days of idle ticks: the count times 15 passes the int range.
        biz_CMDSWork::iWatchdogSleepCnt = INT_MAX / 15 + 1;
        work->startWorkers();
        QVERIFY(waitFor([] { return biz_CMDSWork::iWatchdogSleepCnt > INT_MAX / 15 + 3; }));
        queue(command(0x75));
        QVERIFY(waitFor([&] { return link->sentCount() == 1; }));
    }

    void watchdogPathResendsOnceThenReleases()
    {
        QSignalSpy initCore(work, &biz_CMDSWork::signalInitCore);
        work->m_sendCmd = command(0x78, 40);
        biz_CMDSWork::bRetFlag = false;
        const int sn = biz_CMDSWork::iSN;
        // The watch emits to the link on this thread, so it runs on a thread of its own.
        std::thread watch([&] { work->timeoutWatchdog(sn); });
        QVERIFY(waitFor([&] { return biz_CMDSWork::bRetFlag.load(); }));
        watch.join();
        QCOMPARE(link->sentCount(), 1);
        QCOMPARE(link->sent()[0].cmd.CMD, quint8(0x78));
        QCOMPARE(initCore.count(), 1);
        QCOMPARE(int(biz_CMDSWork::iTimeoutCount), 2);

        // A reply in time ends the watch without a resend.
        biz_CMDSWork::bRetFlag = true;
        biz_CMDSWork::iTimeoutCount = 0;
        work->timeoutWatchdog(sn);
        QCOMPARE(link->sentCount(), 1);
        QCOMPARE(int(biz_CMDSWork::iTimeoutCount), 0);
    }

    void timeoutClearQueueActsFromTenTimeOuts()
    {
        DebugCapture cap;
        queue(command(0x7A));
        biz_CMDSWork::iTimeoutCount = 9;
        work->timeoutClearQueue();
        QCOMPARE(queued(), 1);
        biz_CMDSWork::iTimeoutCount = 10;
        work->timeoutClearQueue();
        QCOMPARE(queued(), 0);
        QCOMPARE(int(biz_CMDSWork::iTimeoutCount), 0);
        QCOMPARE(cap.count("Timeout Clear QueueHexCmd!"), 1);
    }

    void replyWorkerHandsRepliesOn()
    {
        QList<quint8> seen;
        connect(work, &biz_CMDSWork::signalSendReceiveMessage, this,
                [&](void *p) { seen << static_cast<model_Protocoldata *>(p)->CMD; }, Qt::BlockingQueuedConnection);
        work->startWorkers();
        ReplyInjector::inject(ReplyInjector::reply(0x68, 1));
        ReplyInjector::inject(ReplyInjector::reply(0x9A, 2));
        QVERIFY(waitFor([&] { return seen.size() == 2; }));
        QCOMPARE(seen, (QList<quint8>{0x68, 0x9A}));
    }

    void replyWorkerDeliversOnArrivalOneATick()
    {
        // A long tick shows both rules: the first reply does not wait for it, the second does.
        // The times are taken on the worker's thread, as each reply goes out.
        QueueTiming::store().set(&QueueTiming::receiveTick, 2000);
        QElapsedTimer clock;
        QMutex lock;
        QList<qint64> at;
        connect(work, &biz_CMDSWork::signalSendReceiveMessage, work, [&](void *) {
            QMutexLocker l(&lock);
            at << clock.elapsed();
        }, Qt::DirectConnection);
        work->startWorkers();
        clock.start();
        ReplyInjector::inject(ReplyInjector::reply(0x68, 1));
        ReplyInjector::inject(ReplyInjector::reply(0x9A, 2));
        QVERIFY(waitFor([&] { QMutexLocker l(&lock); return at.size() == 2; }, 20000));
        QVERIFY2(at.at(0) < 1500, qPrintable(QString::number(at.at(0))));
        QVERIFY2(at.at(1) - at.at(0) >= 1990, qPrintable(QString::number(at.at(1) - at.at(0))));
    }

    void repliesAreNumberedHoweverTheyAreQueued()
    {
        QMutex lock;
        QList<qint64> numbers;
        connect(work, &biz_CMDSWork::signalSendReceiveMessage, work, [&](void *) {
            QMutexLocker l(&lock);
            numbers << work->deliveredReplyNo();
        }, Qt::DirectConnection);
        const qint64 before = biz_CMDSWork::repliesReceived;
        ReplyInjector::inject(ReplyInjector::reply(0x68, 1));
        {
            QMutexLocker l(&biz_CMDSWork::receiveHexCmdlock);
            biz_CMDSWork::enqueueReplyLocked(ReplyInjector::reply(0x9A, 2));
        }
        ReplyInjector::inject(ReplyInjector::reply(0x6A, 3));
        work->startWorkers();
        QVERIFY(waitFor([&] { QMutexLocker l(&lock); return numbers.size() == 3; }));
        QCOMPARE(numbers, (QList<qint64>{before + 1, before + 2, before + 3}));
    }

    void stopEndsBothWorkersWhileOneWaitsOnThisThread()
    {
        QElapsedTimer t;
        bool inSlot = false;
        // The slot runs on this thread; a worker blocked on it must still let stop finish.
        connect(link, &FakeLink::commandSent, this, [&] { inSlot = true; });
        work->startWorkers();
        queue(command(0x70));
        QVERIFY(waitFor([&] { return inSlot; }));
        t.start();
        work->stopWorkers();
        QVERIFY(t.elapsed() < 2000);
        // A start after a stop works.
        ReplyInjector::inject(ReplyInjector::reply(0x70));
        queue(command(0x71));
        work->startWorkers();
        QVERIFY(waitFor([&] { return link->sentCount() == 2; }));
    }

    // A stop ends a time-out watch that a caller runs on its own thread, wherever the watch
    // stands: it sends nothing and starts no thread once stopped, and the workers start again.
    void stopEndsAWatchOnACallersThread_data()
    {
        QTest::addColumn<bool>("inResend");
        QTest::newRow("waiting for the reply") << false;
        QTest::newRow("in its resend step") << true;
    }

    void stopEndsAWatchOnACallersThread()
    {
        QFETCH(bool, inResend);
        // Either a long wait for the reply, or none and a long pause before the resend: the
        // stop must cut both short (20 tries bound the time a missed stop costs).
        QueueTiming::store().set(&QueueTiming::resendPause, inResend ? 1500 : 20);
        std::atomic<bool> resending{false};
        connect(work, &biz_CMDSWork::signalInitCore, work, [&] { resending = true; }, Qt::DirectConnection);
        for (int i = 0; i < 20; ++i) {
            work->m_sendCmd = command(0x78, inResend ? 0 : 1500);
            biz_CMDSWork::bRetFlag = false;
            biz_CMDSWork::iTimeoutCount = 0;
            resending = false;
            const int sn = biz_CMDSWork::iSN;
            std::atomic<pid_t> watcher{0};
            std::atomic<bool> ended{false};
            std::thread watch([&] {
                watcher = currentThreadId();
                work->timeoutWatchdog(sn);
                ended = true;
            });
            // The stop comes once the watch sleeps: for the reply, or before its resend.
            QVERIFY(waitFor([&] { return watcher && (!inResend || resending) && threadIsAsleep(watcher); }));
            work->stopWorkers();
            const bool endedInTime = waitFor([&] { return ended.load(); }, 1000);
            waitFor([&] { return ended.load(); }, 10000); // a watch that missed the stop resends to this thread
            watch.join();
            QVERIFY2(endedInTime, qPrintable(QString("try %1").arg(i)));
            QCOMPARE(link->sentCount(), 0);
        }
        biz_CMDSWork::bRetFlag = true;
        queue(command(0x79));
        work->startWorkers();
        QVERIFY(work->m_bSendRun && work->m_bReceiveRun);
        QVERIFY(waitFor([&] { return link->sentCount() == 1; }));
        QCOMPARE(link->sent()[0].cmd.CMD, quint8(0x79));
    }

    // A command left unanswered by a stop still times out once the workers run again, so the
    // one queued behind it goes out instead of waiting for ever.
    void restartFinishesTheCommandInFlight()
    {
        work->startWorkers();
        queue(command(0x7B, 150));
        QVERIFY(waitFor([&] { return link->sentCount() == 1; }));
        work->stopWorkers();
        queue(command(0x7C));
        work->startWorkers();
        QVERIFY(waitFor([&] { return link->sentCount() == 3; }));
        QCOMPARE(link->sent()[1].cmd.CMD, quint8(0x7B)); // its resend
        QCOMPARE(link->sent()[2].cmd.CMD, quint8(0x7C));
    }

    // A worker body run again after a stop keeps its tick: it neither spins nor stays idle.
    void bodyRunAfterStopKeepsItsTick_data()
    {
        QTest::addColumn<bool>("sender");
        QTest::newRow("send worker") << true;
        QTest::newRow("reply worker") << false;
    }

    void bodyRunAfterStopKeepsItsTick()
    {
        QFETCH(bool, sender); // product ticks, from the fixture
        int delivered = 0;
        connect(work, &biz_CMDSWork::signalSendReceiveMessage, this, [&] { ++delivered; },
                Qt::BlockingQueuedConnection);
        const BodyRun r = runBodyAfterStop(
            *work, sender,
            [&] { sender ? queue(command(0x68)) : ReplyInjector::inject(ReplyInjector::reply(0x68)); },
            [&] { return sender ? link->sentCount() == 1 : delivered == 1; });
        QVERIFY2(r.cpuMs >= 0 && r.cpuMs < 30, qPrintable(QString::number(r.cpuMs)));
        QVERIFY(r.worked);
    }
};

QTEST_GUILESS_MAIN(TstSendWorker)
#include "tst_sendworker.moc"
