/*
 * Qt Test cases for CmdforgeBase. They check that f_SendCmd and f_SendCmdEX each push one
 * model_Protocoldata record with the given fields into biz_CMDSWork's hex command queue, and that
 * f_SendCmd takes at least 10 ms. They also check that the configured send pause is spent while
 * HexCmdlock is held, and how the checksum, block-copy and addToQueue helpers behave at their
 * edges. init and cleanup both empty the queues and reset TimingPolicy, so every case starts from
 * default timing with nothing queued.
 */
#include "biz_cmdswork.h"
#include "cmdforgebase.h"
#include "fakelink.h"
#include "cmdforge_timing.h"
#include "timingpolicy.h"

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace testsupport;

class TstCmdforgeBase : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        resetQueues();
        TimingPolicy::reset();
    }
    void cleanup()
    {
        resetQueues();
        TimingPolicy::reset();
    }

    void sendRecord()
    {
        CmdforgeBase b;
        QElapsedTimer t;
        t.start();
        b.f_SendCmd(1000, 0x68, 1, 2, 3, 4, nullptr, 5);
        // With timing reset in init, a single f_SendCmd is expected to block for at least 10 ms
        // before returning.
        QVERIFY(t.elapsed() >= 10);

        uchar block[2] = {0xAA, 0x55};
        b.f_SendCmdEX(500, 0x6A, 0x11, 0, 0, 0, block, 2, model_GlobalEnum::DeviceType(0x320000));
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 2);
        QCOMPARE(q[0].CMD, quint8(0x68));
        QCOMPARE(q[0].DAT1, quint8(1));
        QCOMPARE(q[0].DAT4, quint8(4));
        QCOMPARE(q[0].TimeOut, 1000);
        QVERIFY(q[0].arryDatablock.isEmpty());
        // f_SendCmd leaves the record unstamped (DeviceType -1, SN 0), while f_SendCmdEX stamps
        // the type it is given and copies the two-byte block.
        QCOMPARE(int(q[0].DeviceType), -1);
        QCOMPARE(q[0].SN, quint8(0));
        QCOMPARE(q[1].arryDatablock, QByteArray::fromHex("aa55"));
        QCOMPARE(int(q[1].DeviceType), 0x320000);
        QCOMPARE(q[1].TimeOut, 500);
    }

    // The pause is taken with the send lock held: nobody else can queue meanwhile.
    void pauseHoldsTheSendLock()
    {
        // The pause is set to 150 ms but only 100 ms is required below, because the timer starts
        // only once the thread has begun and some pause may already be spent.
        CmdforgeTiming::store().set(&CmdforgeTiming::sendPause, 150);
        std::atomic<bool> started{false};
        std::thread sender([&] {
            started = true;
            CmdforgeBase().f_SendCmd(1, 0x11, 0, 0, 0, 0, nullptr, 0);
        });
        // Wait until the record is visible in the queue: that needs the lock, so it is
        // only possible after the pause.
        QElapsedTimer t;
        while (!started)
            std::this_thread::yield();
        t.start();
        int seen = 0;
        while (seen == 0 && t.elapsed() < 5000) {
            // Taking HexCmdlock blocks while the sender holds it, so seen can only become 1 after
            // the pause and the push. The 5000 ms bound stops the loop if nothing ever arrives.
            QMutexLocker l(&biz_CMDSWork::HexCmdlock);
            seen = biz_CMDSWork::queueHexCmd.size();
            l.unlock();
            std::this_thread::yield();
        }
        sender.join();
        QCOMPARE(seen, 1);
        QVERIFY2(t.elapsed() >= 100, qPrintable(QString::number(t.elapsed())));
    }

    void helpers()
    {
        CmdforgeBase b;
        uchar buf[3] = {0xF0, 0x20, 0x00};
        // Sum of the first two bytes, 0xF0 + 0x20 = 0x110, keeps its low byte 0x10 and is written
        // just after them at buf[2].
        b.setCheckSum(buf, 2);
        QCOMPARE(buf[2], uchar(0x10));
        uchar one[1] = {0x77};
        // With length 0 the sum is 0 and lands at index 0, overwriting 0x77.
        b.setCheckSum(one, 0);
        QCOMPARE(one[0], uchar(0));
        QVERIFY(b.getBlock(buf, 0).isEmpty());
        QVERIFY(b.getBlock(buf, -3).isEmpty());
        // A positive length copies that many bytes, here including the checksum byte written
        // above.
        QCOMPARE(b.getBlock(buf, 3), QByteArray::fromHex("f02010"));

        model_Protocoldata r;
        r.CMD = 0x42;
        b.addToQueue(r);
        QCOMPARE(takeSendQueue().value(0).CMD, quint8(0x42));
    }
};

QTEST_GUILESS_MAIN(TstCmdforgeBase)
#include "tst_cmdforgebase.moc"
