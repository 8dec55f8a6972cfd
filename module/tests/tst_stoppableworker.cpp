/*
 * Tests StoppableWorker by starting bodies on worker threads, or by registering an outside thread
 * with Busy, and blocking them in pause or WorkerTick waits. Each test then checks how stop, wake,
 * rearm and join end those waits and how many threads remain. Bodies write atomics that the test
 * thread polls with qWaitFor, so a stop comes only after a body's wait is under way.
 */
#include "stoppableworker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QtTest>

#include <atomic>
#include <thread>

class TstStoppableWorker : public QObject
{
    Q_OBJECT

private slots:
    // Runs the stop test once for each Join mode.
    void stopCutsAPauseShort_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::newRow("keeps events flowing") << false;
        QTest::newRow("plain join") << true;
    }
    void stopCutsAPauseShort()
    {
        QFETCH(bool, plain);
        StoppableWorker w(plain ? StoppableWorker::Join::Plain : StoppableWorker::Join::KeepEventsFlowing);
        std::atomic<int> result{-1};
        std::atomic<bool> started{false};
        QVERIFY(w.start([&] {
            started = true;
            // pause returns false when a stop cuts it short, so result ends at 0; 1 would mean it
            // ran out or was woken.
            result = w.pause(600000) ? 1 : 0;
        }));
        QVERIFY(QTest::qWaitFor([&] { return started.load(); }, 5000));
        QElapsedTimer t;
        t.start();
        w.stop();
        QVERIFY(t.elapsed() < 60000); // far below the ten minutes of the pause
        QCOMPARE(result.load(), 0);
        // After stop every thread is joined, and a pause on the stopped worker fails at once, even
        // for 1 ms.
        QCOMPARE(w.threadCount(), 0);
        QVERIFY(w.pause(1) == false);
    }

    void wakeEndsOnePauseEarly()
    {
        StoppableWorker w(StoppableWorker::Join::Plain);
        std::atomic<int> woken{0};
        std::atomic<bool> started{false};
        QVERIFY(w.start([&] {
            started = true;
            if (w.pause(600000))
                ++woken;
        }));
        QVERIFY(QTest::qWaitFor([&] { return started.load(); }, 5000));
        w.wake();
        QVERIFY(QTest::qWaitFor([&] { return woken.load() == 1; }, 60000));
        // A wake before the pause ends that pause at once, and only that one.
        w.wake();
        QVERIFY(w.pause(600000));
        QElapsedTimer t;
        t.start();
        // No wake is pending now, so this pause runs its full 30 ms; 25 leaves room for timer
        // slack.
        QVERIFY(w.pause(30));
        QVERIFY(t.elapsed() >= 25);
        w.stop();
        QVERIFY(!w.pause(600000)); // a stop is still a stop
    }

    void ticksAreNeverCloserThanThePeriod()
    {
        StoppableWorker w(StoppableWorker::Join::Plain);
        WorkerTick tick;
        QElapsedTimer t;
        t.start();
        qint64 last = -1;
        for (int i = 0; i < 10; ++i) {
            QVERIFY(tick.wait(w, 20));
            const qint64 now = t.nsecsElapsed();
            if (last >= 0)
                QVERIFY2(now - last >= 19 * 1000000LL, qPrintable(QString::number(now - last)));
            last = now;
        }
        std::atomic<bool> started{false};
        std::atomic<int> result{-1};
        QVERIFY(w.start([&] {
            WorkerTick slow;
            started = true;
            // A 1 ms wait first, then a ten-minute one that only the stop can end within the test.
            slow.wait(w, 1);
            result = slow.wait(w, 600000) ? 1 : 0;
        }));
        QVERIFY(QTest::qWaitFor([&] { return started.load(); }, 5000));
        w.stop(); // cuts the tick's wait short
        QCOMPARE(result.load(), 0);
    }

    void startWaitsForRearmAfterAStop()
    {
        StoppableWorker w;
        w.stop();
        std::atomic<int> runs{0};
        // A stop made before any start makes start refuse until rearm, after which pause succeeds
        // again.
        QVERIFY(!w.start([&] { ++runs; }));
        w.rearm();
        QVERIFY(w.pause(1));
        QVERIFY(w.start([&] { ++runs; }));
        w.join();
        QCOMPARE(runs.load(), 1);
        QCOMPARE(w.threadCount(), 0);
    }

    void bodiesStartedByBodiesAreJoinedToo()
    {
        StoppableWorker w;
        std::atomic<int> runs{0};
        // Each body counts itself and, unless stopped, starts the next link from its own thread:
        // chain(20) runs 21 bodies if never stopped.
        std::function<void(int)> chain = [&](int left) {
            ++runs;
            if (left > 0 && w.pause(1))
                w.start([&chain, left] { chain(left - 1); });
        };
        QVERIFY(w.start([&] { chain(20); }));
        // Five runs show the chain is still going when the stop arrives.
        QVERIFY(QTest::qWaitFor([&] { return runs.load() >= 5; }, 5000));
        w.stop();
        QCOMPARE(w.threadCount(), 0);
        // Every thread is joined and no new body can start: the count cannot move any more.
        const int after = runs.load();
        QVERIFY(!w.start([&] { ++runs; }));
        QCOMPARE(runs.load(), after);
    }

    void stopWaitsForBodiesOnOtherThreads()
    {
        StoppableWorker w;
        std::atomic<bool> inside{false};
        std::atomic<bool> ended{false};
        std::thread own([&] {
            // Busy ties this std::thread to the worker, so stop waits until the scope ends.
            const StoppableWorker::Busy busy(w);
            inside = true;
            while (w.pause(600000)) {
            }
            QThread::msleep(20);
            ended = true;
        });
        QVERIFY(QTest::qWaitFor([&] { return inside.load(); }, 5000));
        w.stop();
        // ended is already true when stop returns, although the thread sleeps 20 ms after its
        // pause loop.
        QVERIFY(ended);
        own.join();
    }

    // A body that waits on the application thread through a blocking queued call can finish
    // while that thread stops it.
    void stopKeepsTheApplicationThreadsEventsFlowing()
    {
        StoppableWorker w;
        QObject target;
        std::atomic<bool> calling{false};
        std::atomic<int> answered{0};
        QVERIFY(w.start([&] {
            calling = true;
            while (w.pause(1))
                ;
            // Blocks until the application thread runs the lambda, and that thread is the one
            // calling stop below.
            QMetaObject::invokeMethod(&target, [&] { ++answered; }, Qt::BlockingQueuedConnection);
        }));
        QVERIFY(QTest::qWaitFor([&] { return calling.load(); }, 5000));
        w.stop();
        // The queued call was served while stop was waiting for the body.
        QCOMPARE(answered.load(), 1);
    }
};

QTEST_GUILESS_MAIN(TstStoppableWorker)
#include "tst_stoppableworker.moc"
