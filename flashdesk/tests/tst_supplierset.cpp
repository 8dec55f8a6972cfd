// Supplier data: the queued command sequence, the acknowledgement rule and refusals.
#include "uiproc_supplierset_desktop.h"

#include "biz_cmdswork.h"
#include "fakelink.h"
#include "uiprocmain_updatetool_desktop.h"
#include "queuehall_timing.h"
#include "timingpolicy.h"
#include "waitfor.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

// Returns a copy of the shared static send queue. The copy is taken under the queue's lock, so a
// worker that is still queuing cannot change it partway through. The queue itself is left as it
// was.
QList<model_Protocoldata> queuedCommands()
{
    QMutexLocker l(&biz_CMDSWork::HexCmdlock);
    return biz_CMDSWork::queueHexCmd;
}

// Appends a one-byte sum of all the bytes, modulo 256. For example, bytes 0xFF and 0x02 give 0x01.
// Tests build expected blocks with it and compare them with what the supplier queued.
QByteArray withSum(const QByteArray &data)
{
    quint8 sum = 0;
    for (char c : data)
        sum = quint8(sum + quint8(c));
    return data + char(sum);
}

// Writes the content into the temporary folder and returns the path. If opening fails, the path is
// still returned, so the test later sees a missing file rather than an error here.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
    return path;
}

// Byte i is (i*7+3) mod 256, giving 3, 10, 17 and so on. Neighbouring chunks therefore differ, and
// a chunk boundary in the wrong place shows up in the comparison.
QByteArray pattern(int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + 3) & 0xFF);
    return b;
}

} // namespace

class TstSupplierSet : public QObject
{
    Q_OBJECT
private slots:
    // Queued commands live in static members, so each test starts from empty queues or earlier
    // commands would be counted again.
    void init() { resetQueues(); }
    void cleanup()
    {
        // Clears the global engine pointer set by endToEndThroughTheQueue, so later code does not
        // reach a work object that no longer exists.
        UiprocMain_UpdateTool_Desktop::biz_cmdswork = nullptr;
        resetQueues();
    }

    // Each row gives a file size and the chunk lengths expected from it. For example, 2500 bytes
    // splits as 1024+1024+452. An empty file yields no data chunks, only the opening and closing
    // commands.
    void commandSequence_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("chunks");
        QTest::newRow("2500 bytes") << 2500 << QList<int>{1024, 1024, 452};
        QTest::newRow("empty") << 0 << QList<int>{};
        QTest::newRow("exactly one chunk") << 1024 << QList<int>{1024};
    }
    void commandSequence()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, chunks);
        QTemporaryDir dir;
        const QByteArray content = pattern(size);
        const QString path = writeFile(dir, "a.box", content);
        Uiproc_Supplierset_Desktop supplier;
        supplier.refreshFileData(3, 16, "AB", path);
        // The queue is read only after waiting, because the commands are not all queued by the
        // time refreshFileData returns.
        supplier.waitForTransfer();

        const auto cmds = queuedCommands();
        // The expected queue is one opening command, one command per chunk and one closing
        // command. For 2500 bytes that is 2+3 = 5.
        QCOMPARE(cmds.size(), 2 + chunks.size());
        for (const auto &c : cmds) {
            QCOMPARE(c.CMD, quint8(0xF0));
            QCOMPARE(c.TimeOut, 5000);
        }
        QCOMPARE(cmds[0].DAT1, quint8(0x56));
        // The opening block is a zero byte, the two numbers (3 and 16 as 0x03 and 0x10), the name
        // bytes "AB", a zero terminator, and then the sum.
        QCOMPARE(cmds[0].arryDatablock, withSum(QByteArray::fromHex("000310414200")));
        int offset = 0;
        for (int i = 0; i < chunks.size(); ++i) {
            const model_Protocoldata &c = cmds[1 + i];
            QCOMPARE(c.DAT1, quint8(0x57));
            // Each chunk record is a zero byte, the chunk number, another zero byte, and then that
            // slice of the file.
            const QByteArray record = QByteArray(1, '\0') + char(i) + QByteArray(1, '\0') + content.mid(offset, chunks[i]);
            QCOMPARE(c.arryDatablock, withSum(record));
            // DAT3 and DAT4 hold the block length with the low byte first, counting the sum byte.
            // For the 452-byte chunk this is 3+452+1 = 456, so DAT3 is 0xC8 and DAT4 is 0x01.
            QCOMPARE(int(c.DAT3 | (c.DAT4 << 8)), record.size() + 1);
            offset += chunks[i];
        }
        const model_Protocoldata &end = cmds.last();
        QCOMPARE(end.DAT1, quint8(0x57));
        QCOMPARE(end.DAT3, quint8(0));
        QVERIFY(end.arryDatablock.isEmpty());
    }

    // A file of 257*1024+1 bytes gives 258 chunks. The chunk number is one byte, so after 255 it
    // starts again at 0.
    void chunkNumbersWrapAfter255()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "big.box", pattern(257 * 1024 + 1));
        Uiproc_Supplierset_Desktop supplier;
        // setFileContentData has queued everything by the time it returns true. It queues no
        // opening command, so cmds[i] is chunk i and the 259th command closes the transfer.
        QVERIFY(supplier.setFileContentData(path));
        const auto cmds = queuedCommands();
        QCOMPARE(cmds.size(), 258 + 1);
        QCOMPARE(quint8(cmds[255].arryDatablock[1]), quint8(255));
        QCOMPARE(quint8(cmds[256].arryDatablock[1]), quint8(0));
        QCOMPARE(quint8(cmds[257].arryDatablock[1]), quint8(1));
        // The last chunk holds the one leftover byte: a three-byte header, one data byte and the
        // sum.
        QCOMPARE(cmds[257].arryDatablock.size(), 3 + 1 + 1);
    }

    void unreadableFileSendsNothing()
    {
        QTemporaryDir dir;
        Uiproc_Supplierset_Desktop supplier;
        QSignalSpy spy(&supplier, &Uiproc_Supplierset_Desktop::sendMsg);
        supplier.refreshFileData(1, 1, "X", dir.filePath("missing.box"));
        // The message arrives later, so the test waits for the signal instead of counting at once.
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.at(0).at(0).toString(), QString("Open supplier file failed!"));
        QVERIFY(queuedCommands().isEmpty());
        // A folder opens but cannot be read as a file.
        supplier.refreshFileData(1, 1, "X", dir.path());
        // Only that a second message arrives is checked here, not its text. Nothing is queued for
        // the folder either.
        QVERIFY(spy.wait(5000));
        QVERIFY(queuedCommands().isEmpty());
    }

    void secondTransferWhileQueuingIsRefused()
    {
        QTemporaryDir dir;
        Uiproc_Supplierset_Desktop supplier;
        QSignalSpy spy(&supplier, &Uiproc_Supplierset_Desktop::sendMsg);
        {
            // Holding the send queue keeps the first transfer from finishing its queuing.
            QMutexLocker hold(&biz_CMDSWork::HexCmdlock);
            // While the lock is held, the first transfer cannot finish queuing. The second call is
            // therefore refused at once with a message, shown by the count of 1 right after it.
            supplier.refreshFileData(1, 2, "S", writeFile(dir, "a.box", "hello"));
            supplier.refreshFileData(1, 2, "T", writeFile(dir, "b.box", "x"));
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.at(0).at(0).toString(), QString("A supplier file is still being sent."));
        }
        supplier.waitForTransfer();
        const auto cmds = queuedCommands();
        // The refused transfer left no trace. The five-byte file gives an opening command, one
        // chunk and a closing command, and its data begins after the three header bytes.
        QCOMPARE(cmds.size(), 3);
        QCOMPARE(cmds[1].arryDatablock.mid(3, 5), QByteArray("hello"));

        // Once queued, the next transfer is taken.
        supplier.refreshFileData(1, 2, "T", dir.filePath("b.box"));
        // The queue is not drained in between, so the one-byte file's three commands bring the
        // total to six.
        supplier.waitForTransfer();
        QCOMPARE(queuedCommands().size(), 6);
    }

    // Only the first row counts as success. Each other row changes one field of it: DAT2, DAT4,
    // DAT1 or the address.
    void acknowledgementRule_data()
    {
        QTest::addColumn<int>("addr");
        QTest::addColumn<int>("cmd");
        QTest::addColumn<int>("dat1");
        QTest::addColumn<int>("dat2");
        QTest::addColumn<int>("dat4");
        QTest::addColumn<bool>("success");
        QTest::newRow("ack") << 0 << 0xF0 << 0x57 << 0 << 0 << true;
        QTest::newRow("dat2 set") << 0 << 0xF0 << 0x57 << 1 << 0 << false;
        QTest::newRow("dat4 set") << 0 << 0xF0 << 0x57 << 0 << 1 << false;
        QTest::newRow("name ack") << 0 << 0xF0 << 0x56 << 0 << 0 << false;
        QTest::newRow("other address") << 1 << 0xF0 << 0x57 << 0 << 0 << false;
    }
    void acknowledgementRule()
    {
        QFETCH(int, addr);
        QFETCH(int, cmd);
        QFETCH(int, dat1);
        QFETCH(int, dat2);
        QFETCH(int, dat4);
        QFETCH(bool, success);
        Uiproc_Supplierset_Desktop supplier;
        QSignalSpy spy(&supplier, &Uiproc_Supplierset_Desktop::sendMsg);
        model_Protocoldata r = ReplyInjector::reply(quint8(cmd), quint8(dat1), quint8(dat2), 0, quint8(dat4));
        r.ADDR = quint8(addr);
        supplier.taskCmdProcess(&r);
        QCOMPARE(spy.count(), success ? 1 : 0);
        if (success)
            QCOMPARE(spy.at(0).at(0).toString(), QString("Set success!"));
    }

    // The send tick is changed on the shared timing store, and TimingPolicy::reset at the end
    // restores the shared timing for later tests.
    void endToEndThroughTheQueue()
    {
        QueueTiming::store().set(&QueueTiming::sendTick, 1);
        biz_CMDSWork work;
        FakeLink link;
        link.attach(&work);
        // The responder echoes each command's CMD and DAT1, with the other fields left at their
        // defaults. Every 0x57 command therefore draws a reply that counts as an acknowledgement.
        link.setResponder([](const model_Protocoldata &c, model_Protocoldata &r) {
            r = ReplyInjector::reply(c.CMD, c.DAT1);
            return true;
        });
        Uiproc_Supplierset_Desktop supplier;
        // The supplier reaches the engine through this static pointer when connectBIZ runs, so the
        // pointer is set first.
        UiprocMain_UpdateTool_Desktop::biz_cmdswork = &work;
        supplier.connectBIZ();
        QSignalSpy spy(&supplier, &Uiproc_Supplierset_Desktop::sendMsg);
        work.startWorkers();
        QTemporaryDir dir;
        supplier.refreshFileData(2, 1, "led", writeFile(dir, "c.box", pattern(1500)));
        // 1500 bytes gives the opening command, chunks of 1024 and 476 bytes, and the closing
        // command: 4 sent in all.
        QVERIFY(waitFor([&] { return link.sentCount() == 4; }));
        // Each 0x57 acknowledgement with zero data bytes counts: two chunks and the end.
        QVERIFY(waitFor([&] { return spy.count() == 3; }));
        // The workers are stopped before the local work and link objects go out of scope.
        work.stopWorkers();
        UiprocMain_UpdateTool_Desktop::biz_cmdswork = nullptr;
        TimingPolicy::reset();
    }
};

QTEST_MAIN(TstSupplierSet)
#include "tst_supplierset.moc"
