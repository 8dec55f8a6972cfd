// Replies reach the queue in the order they were read, whichever thread hands them over.
#include "replyline.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <random>

namespace {
// The reply's number goes into DAT3 (low byte) and DAT4 (high byte); 300 gives DAT3 0x2C and DAT4
// 0x01.
model_Protocoldata replyNumbered(int n)
{
    model_Protocoldata r;
    r.CMD = 0x9A;
    r.DAT3 = quint8(n);
    r.DAT4 = quint8(n >> 8);
    return r;
}
// Rebuilds the number from DAT3 and DAT4, undoing replyNumbered.
int numberOf(const model_Protocoldata &r) { return r.DAT3 | r.DAT4 << 8; }
} // namespace

class TstReplyLine : public QObject
{
    Q_OBJECT
private slots:
    void handsInReadOrder()
    {
        QList<int> pushed;
        wirebay::ReplyLine line([&](const model_Protocoldata &r) { pushed.append(numberOf(r)); });
        // Places are taken in order a, b, c; the callback runs in that order whatever order the
        // hands come in.
        const quint64 a = line.take(), b = line.take(), c = line.take();
        line.hand(c, replyNumbered(3));
        QVERIFY(pushed.isEmpty()); // its turn has not come
        line.hand(a, replyNumbered(1));
        QCOMPARE(pushed, (QList<int>{1}));
        line.skip(b); // a refused reply lets the next one go
        QCOMPARE(pushed, (QList<int>{1, 3}));
        // now() pushes at once when no earlier place is pending.
        line.now(replyNumbered(4));
        QCOMPARE(pushed, (QList<int>{1, 3, 4}));
    }

    void threadsKeepTheOrder()
    {
        QList<int> pushed;
        std::atomic<int> inside{0};
        std::atomic<bool> overlapped{false};
        wirebay::ReplyLine line([&](const model_Protocoldata &r) {
            if (++inside > 1)
                overlapped = true;
            pushed.append(numberOf(r));
            --inside;
        });
        // 300 places are taken in order, and each is handed over from its own thread in shuffled
        // order. 20 more replies are then queued with later.
        StoppableWorker tasks(StoppableWorker::Join::Plain);
        const int n = 300;
        std::vector<quint64> places;
        for (int i = 0; i < n; ++i)
            places.push_back(line.take());
        std::vector<int> order(n);
        for (int i = 0; i < n; ++i)
            order[i] = i;
        std::shuffle(order.begin(), order.end(), std::mt19937(7));
        for (int i : order)
            QVERIFY(tasks.start([&line, &places, i] { line.hand(places[i], replyNumbered(i)); }));
        for (int i = n; i < n + 20; ++i)
            line.later(tasks, replyNumbered(i));
        tasks.join();
        // The callback never ran on two threads at once.
        QVERIFY(!overlapped);
        QCOMPARE(pushed.size(), n + 20);
        for (int i = 0; i < pushed.size(); ++i)
            QCOMPARE(pushed.at(i), i);
    }

    void aStoppingLinkLeavesNothingStuck()
    {
        QList<int> pushed;
        wirebay::ReplyLine line([&](const model_Protocoldata &r) { pushed.append(numberOf(r)); });
        StoppableWorker tasks(StoppableWorker::Join::Plain);
        tasks.requestStop();
        line.later(tasks, replyNumbered(1)); // no thread starts: the place is given up
        line.now(replyNumbered(2));
        QCOMPARE(pushed, (QList<int>{2}));
    }
};

QTEST_GUILESS_MAIN(TstReplyLine)
#include "tst_replyline.moc"
