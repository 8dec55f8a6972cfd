/*
 * Tests biz_Osd_CMDSWork through a signal recorder: one command in flight per address while other
 * addresses go on, release by answer or by time-out, answers from unknown addresses, clearing, and
 * stopping bodies on any thread. init shortens the worker ticks through the timing store so waits
 * stay short. Tests that need product ticks reset the policy themselves. Commands are told apart
 * by Frame[4].
 */
#include "biz_osd_cmdswork.h"
#include "debugcapture.h"
#include "osdtcpserver.h"
#include "queuefixture.h"
#include "queuehall_timing.h"
#include "timingpolicy.h"
#include "waitfor.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace testsupport;

namespace {
// The 60 s default keeps the time-out worker from freeing an address during a test that does not
// wait for it.
model_OsdParam command(const QString &ip, quint8 cmd, int timeOut = 60000)
{
    model_OsdParam c;
    c.DeviceIP = ip;
    c.Frame[4] = cmd;
    c.TimeOut = timeOut;
    return c;
}
model_OsdParam answer(const QString &ip)
{
    model_OsdParam r;
    r.DeviceIP = ip;
    r.DataBlock = "OK1";
    // 0xFF in Frame[4] sets an answer apart from the numbered commands.
    r.Frame[4] = 0xFF;
    return r;
}
// Reads the flag under the same lock the workers use; an unknown address reads false.
bool maySend(const QString &ip)
{
    QMutexLocker l(&biz_Osd_CMDSWork::HexCmdlock);
    return biz_Osd_CMDSWork::m_bRetFlag.value(ip, false);
}
} // namespace

class TstOsdQueue : public testsupport::QueueFixture
{
    Q_OBJECT
    biz_Osd_CMDSWork *work = nullptr;
    OsdSignalRecorder *rec = nullptr;

private slots:
    // Send and reply ticks of 1 ms and a 10 ms time-out scan, set before the object is made.
    void init() override
    {
        QueueFixture::init();
        QueueTiming::store().set(&QueueTiming::osdSendTick, 1);
        QueueTiming::store().set(&QueueTiming::osdReceiveTick, 1);
        QueueTiming::store().set(&QueueTiming::osdTimeoutTick, 10);
        work = new biz_Osd_CMDSWork(nullptr);
        rec = new OsdSignalRecorder(work);
    }
    void cleanup() override
    {
        // work goes first, so its workers stop before the recorder they feed is deleted.
        delete work; // stops and joins the workers
        delete rec;
        QueueFixture::cleanup();
    }

    void oneCommandInFlightPerAddress()
    {
        biz_Osd_CMDSWork::addToSendQueue(command("10.0.0.5", 1));
        biz_Osd_CMDSWork::addToSendQueue(command("10.0.0.5", 2));
        biz_Osd_CMDSWork::addToSendQueue(command("10.0.0.6", 3));
        QCOMPARE(biz_Osd_CMDSWork::m_qsIp, QVector<QString>({"10.0.0.5", "10.0.0.6"}));
        work->startWorkers();

        QVERIFY(waitFor([&] { return rec->sentCount() == 2; }));
        QCOMPARE(rec->sentTo("10.0.0.5").size(), 1);
        QCOMPARE(rec->sentTo("10.0.0.5").first().Frame[4], quint8(1));
        QCOMPARE(rec->sentTo("10.0.0.6").first().Frame[4], quint8(3));
        QVERIFY(!maySend("10.0.0.5"));
        QVERIFY(!maySend("10.0.0.6"));
        {
            QMutexLocker l(&biz_Osd_CMDSWork::HexCmdlock);
            QCOMPARE(work->m_mapCurrentCmd.value("10.0.0.5").Frame[4], quint8(1));
        }

        // The other address goes on while 10.0.0.5 waits for its answer.
        biz_Osd_CMDSWork::addToReceiveQueue(answer("10.0.0.6"));
        biz_Osd_CMDSWork::addToSendQueue(command("10.0.0.6", 4));
        QVERIFY(waitFor([&] { return rec->sentTo("10.0.0.6").size() == 2; }));
        QCOMPARE(rec->sentTo("10.0.0.5").size(), 1);

        // An answer from 10.0.0.5 releases its next command, in queue order.
        biz_Osd_CMDSWork::addToReceiveQueue(answer("10.0.0.5"));
        QVERIFY(waitFor([&] { return rec->sentTo("10.0.0.5").size() == 2; }));
        QCOMPARE(rec->sentTo("10.0.0.5").at(1).Frame[4], quint8(2));
        // Replies are handed on in the order they were queued.
        QVERIFY(waitFor([&] { return rec->receivedCount() == 2; }));
        QCOMPARE(rec->received().at(0).DeviceIP, QString("10.0.0.6"));
        QCOMPARE(rec->received().at(1).DeviceIP, QString("10.0.0.5"));
    }

    void timeOutFreesAddress_data()
    {
        QTest::addColumn<int>("timeOut");
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");
        // 1000 ms allows about one second, with the 10 ms scan and slack above.
        QTest::newRow("whole second") << 1000 << 950 << 4000;
        // 1999 rounds down to 1000 ms, so the gap must stay well under 1999.
        QTest::newRow("1999 counts as one second") << 1999 << 950 << 1900;
        // 500 and 0 both allow 0 ms: the first scan after sending frees the address.
        QTest::newRow("under a second: next pass") << 500 << 0 << 900;
        QTest::newRow("zero") << 0 << 0 << 900;
    }
    void timeOutFreesAddress()
    {
        QFETCH(int, timeOut);
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        // The send times the queue itself stamps, taken as each command goes out: the gap
        // between them does not depend on when this thread gets to look.
        QMutex lock;
        QList<qint64> sentAt;
        // The direct connection runs the slot on the send worker at emit time, when m_mapSendTime
        // already holds this command's stamp; HexCmdlock is free then because the worker emits
        // after releasing it.
        const auto stamp = connect(work, &biz_Osd_CMDSWork::signalSendMessage, work, [&](void *p) {
            const QString ip = static_cast<model_OsdParam *>(p)->DeviceIP;
            QMutexLocker sendLock(&biz_Osd_CMDSWork::HexCmdlock);
            const qint64 at = work->m_mapSendTime.value(ip);
            QMutexLocker l(&lock);
            sentAt << at;
        }, Qt::DirectConnection);
        // Disconnects on every exit, a failed check included, so the slot that captures locals by
        // reference cannot run after they are gone.
        const auto unstamp = qScopeGuard([&] { disconnect(stamp); });
        biz_Osd_CMDSWork::addToSendQueue(command("10.0.0.7", 1, timeOut));
        biz_Osd_CMDSWork::addToSendQueue(command("10.0.0.7", 2, timeOut));
        work->startWorkers();
        const auto stamps = [&] {
            QMutexLocker l(&lock);
            return sentAt;
        };
        QVERIFY(waitFor([&] { return stamps().size() >= 2; }, 10000));
        // The time-out of command 1 is what let command 2 go, so the gap between the two stamps
        // measures it.
        const qint64 took = stamps().at(1) - stamps().at(0);
        QVERIFY2(took >= minMs && took <= maxMs, qPrintable(QString::number(took)));
        // No resend: the dropped command is not sent again.
        QVERIFY(waitFor([&] { return maySend("10.0.0.7"); }, 5000));
        // After the second time-out frees the address nothing is left to send, so the count stays
        // 2.
        QCOMPARE(rec->sentCount(), 2);
    }

    void answerFromUnknownAddressIsStillHandedOn()
    {
        biz_Osd_CMDSWork::addToSendQueue(command("10.0.0.5", 1));
        work->startWorkers();
        QVERIFY(waitFor([&] { return rec->sentCount() == 1; }));
        biz_Osd_CMDSWork::addToReceiveQueue(answer("10.9.9.9"));
        QVERIFY(waitFor([&] { return rec->receivedCount() == 1; }));
        QCOMPARE(rec->received().first().DeviceIP, QString("10.9.9.9"));
        {
            QMutexLocker l(&biz_Osd_CMDSWork::HexCmdlock);
            QVERIFY(!biz_Osd_CMDSWork::m_bRetFlag.contains("10.9.9.9"));
        }
        QVERIFY(!maySend("10.0.0.5"));
    }

    void setRetFlagOnlyForKnownAddresses()
    {
        biz_Osd_CMDSWork::addToSendQueue(command("10.0.0.5", 1));
        biz_Osd_CMDSWork::setRetFlag("10.0.0.5", false);
        biz_Osd_CMDSWork::setRetFlag("10.0.0.8", true);
        // Only the queued address has a flag; setting an unknown one adds nothing.
        QCOMPARE(biz_Osd_CMDSWork::m_bRetFlag.size(), 1);
        QVERIFY(!maySend("10.0.0.5"));
    }

    void clearQueueForgetsAddressesButKeepsReplies()
    {
        DebugCapture debug;
        biz_Osd_CMDSWork::addToSendQueue(command("10.0.0.5", 1));
        biz_Osd_CMDSWork::addToSendQueue(command("10.0.0.6", 2));
        biz_Osd_CMDSWork::setRetFlag("10.0.0.5", false);
        biz_Osd_CMDSWork::addToReceiveQueue(answer("10.0.0.6"));
        work->clearQueue();
        QVERIFY(biz_Osd_CMDSWork::m_qsIp.isEmpty());
        QVERIFY(biz_Osd_CMDSWork::queueHexCmd.isEmpty());
        QVERIFY(biz_Osd_CMDSWork::m_bRetFlag.isEmpty());
        // The queued answer survives clearQueue.
        QCOMPARE(osdReplies().size(), 1);
        QVERIFY(debug.contains("clearQueue:HexCmdlock"));
        QVERIFY(debug.contains("clearQueue:HexCmdlock:leave"));

        // The next command adds its address again, free to send.
        biz_Osd_CMDSWork::addToSendQueue(command("10.0.0.5", 3));
        // After clearing, the address counts as new again and starts free to send.
        QVERIFY(maySend("10.0.0.5"));
        work->startWorkers();
        QVERIFY(waitFor([&] { return rec->sentCount() == 1; }));
        QCOMPARE(rec->sent().first().Frame[4], quint8(3));
    }

    void destroyingStopsBodiesRunOnOtherThreads()
    {
        // Product ticks: the stop must not wait for them to run out.
        TimingPolicy::reset();
        // Made apart from work so its deletion can be watched while its bodies run on plain
        // std::threads.
        auto *own = new biz_Osd_CMDSWork(nullptr);
        OsdSignalRecorder ownRec(own);
        biz_Osd_CMDSWork::addToSendQueue(command("10.0.0.5", 1));
        biz_Osd_CMDSWork::addToReceiveQueue(answer("10.0.0.9"));
        std::thread sender([own] { own->juvra_GetQueueWork(); });
        std::thread receiver([own] { own->juvra_receiveGetQueueWork(); });
        QVERIFY(waitFor([&] { return ownRec.sentCount() == 1 && ownRec.receivedCount() == 1; }));
        delete own; // returns only once both bodies (and the time-out worker) have ended
        sender.join();
        receiver.join();
    }

    // A stop ends every body that callers run on their own threads, however long its tick,
    // and the workers start again after it.
    void stopEndsBodiesOnCallersThreads()
    {
        QueueTiming::store().set(&QueueTiming::osdSendTick, 1500);
        QueueTiming::store().set(&QueueTiming::osdReceiveTick, 1500);
        QueueTiming::store().set(&QueueTiming::osdTimeoutTick, 1500);
        // Ten rounds, each with fresh threads on the same object, to catch a stop that misses a
        // body started around it.
        for (int i = 0; i < 10; ++i) {
            // The bodies run directly, not through startWorkers, so the run flags are set by hand
            // each round.
            work->m_bSendRun = true;
            work->m_bReceiveRun = true;
            std::atomic<int> began{0};
            std::atomic<int> ended{0};
            std::vector<std::thread> bodies;
            for (auto body : {&biz_Osd_CMDSWork::juvra_GetQueueWork, &biz_Osd_CMDSWork::juvra_TimeOutWork,
                              &biz_Osd_CMDSWork::juvra_receiveGetQueueWork})
                bodies.emplace_back([w = work, body, &began, &ended] {
                    ++began;
                    (w->*body)();
                    ++ended;
                });
            // All three bodies have begun, so the stop must reach bodies already inside their 1500
            // ms pauses.
            QVERIFY(waitFor([&] { return began == 3; }));
            work->stopWorkers();
            // 1000 ms is below the 1500 ms tick, so ending in time means the stop woke the pauses
            // rather than waiting them out.
            const bool endedInTime = waitFor([&] { return ended == 3; }, 1000);
            for (std::thread &t : bodies)
                t.join();
            QVERIFY2(endedInTime, qPrintable(QString("try %1").arg(i)));
        }
        // Back to a 1 ms send tick so the send after the restart shows up quickly.
        QueueTiming::store().set(&QueueTiming::osdSendTick, 1);
        biz_Osd_CMDSWork::addToSendQueue(command("127.0.0.5", 1));
        work->startWorkers();
        QVERIFY(work->m_bSendRun && work->m_bReceiveRun);
        QVERIFY(waitFor([&] { return rec->sentCount() == 1; }));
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
        QFETCH(bool, sender);
        TimingPolicy::reset(); // product ticks
        const BodyRun r = runBodyAfterStop(
            *work, sender,
            [&] {
                sender ? biz_Osd_CMDSWork::addToSendQueue(command("127.0.0.5", 1))
                       : biz_Osd_CMDSWork::addToReceiveQueue(answer("127.0.0.5"));
            },
            [&] { return sender ? rec->sentCount() == 1 : rec->receivedCount() == 1; });
        // Under 30 ms of CPU means the body does not spin; worked means it still handles the
        // queued item.
        QVERIFY2(r.cpuMs >= 0 && r.cpuMs < 30, qPrintable(QString::number(r.cpuMs)));
        QVERIFY(r.worked);
    }
};

QTEST_GUILESS_MAIN(TstOsdQueue)
#include "tst_osdqueue.moc"
