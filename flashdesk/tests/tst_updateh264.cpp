// H.264 board upload and reboot against the fake board.
#include "uiprocupdateh264_desktop.h"
#include "uiprocconfig_updatetool_desktop.h"

#include "fakeboard.h"
#include "flashdesk_timing.h"
#include "timingpolicy.h"
#include "waitfor.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

// Counts the entries under /proc/self/task, one per thread of this process, so the count is only
// meaningful where that directory exists; deadAddress compares it before and after an upload.
int threadCount() { return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); }

// Collects the first argument of every recorded emission as a double, in emission order, so the
// tests can check the last progress value and that the values rise.
QList<double> values(const QSignalSpy &spy)
{
    QList<double> out;
    for (const auto &args : spy)
        out << args.at(0).toDouble();
    return out;
}

} // namespace

// Each test function gets a fresh temporary directory, config path and package from init, and
// cleanup deletes them, so settings saved by one test are never read by another.
class TstUpdateH264 : public QObject
{
    Q_OBJECT
    QTemporaryDir *dir = nullptr;
    QString package;
    QByteArray content;

    QString saved(const char *key)
    {
        QSettings ini(UiprocConfig_UpdateTool_Desktop::configFilePath(), QSettings::IniFormat);
        return ini.value(QString("H264/") + key, "<none>").toString();
    }

private slots:
    void init()
    {
        dir = new QTemporaryDir;
        // The config path must point into the temporary directory before any upload, so that
        // saved() reads only what this test wrote.
        UiprocConfig_UpdateTool_Desktop::setConfigFilePath(dir->filePath("BRENVO_Config.ini"));
        // 100000 bytes of a repeating pattern rather than a constant, so comparing against
        // board.uploadedData() also catches reordered or repeated blocks.
        content.resize(100000);
        for (int i = 0; i < content.size(); ++i)
            content[i] = char(i * 31 + 7);
        package = dir->filePath("up.rar");
        QFile f(package);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        // Short poll and finish intervals keep each run quick; tests that need other timings set
        // them in their own body, and cleanup calls TimingPolicy::reset after every test.
        DeskTiming::store().set(&DeskTiming::h264Poll, 5);
        DeskTiming::store().set(&DeskTiming::h264FinishWait, 10);
    }
    void cleanup()
    {
        TimingPolicy::reset();
        delete dir;
        dir = nullptr;
    }

    void uploadSucceeds()
    {
        FakeBoard board;
        UiprocUpdateH264_Desktop h264;
        QSignalSpy msg(&h264, &UiprocUpdateH264_Desktop::send_Msg);
        QSignalSpy progress(&h264, &UiprocUpdateH264_Desktop::sendUpdateProcessValue);
        h264.upload("127.0.0.1", QString::fromStdString(board.port()), package, "/nand/up.rar");
        // Waits up to ten seconds for the result; a complete upload is expected to report 2, the
        // failure rows expect 1 and an unreachable board expects 0.
        QVERIFY(msg.wait(10000));
        QCOMPARE(msg.count(), 1);
        QCOMPARE(msg.at(0).at(0).toInt(), 2);
        QCOMPARE(QByteArray::fromStdString(board.uploadedData()), content);

        const QList<double> v = values(progress);
        QVERIFY(!v.isEmpty());
        QCOMPARE(v.last(), 1.0);
        // Each progress value must be strictly above the one before it, so a repeated value also
        // fails the test.
        for (int i = 1; i < v.size(); ++i)
            QVERIFY(v[i] > v[i - 1]);
        QCOMPARE(saved("localIp"), QString("127.0.0.1"));
        QCOMPARE(saved("filePath"), package);
        // Polled, because the uploader may still count as busy for a moment after it has emitted
        // its message.
        QTRY_VERIFY(!h264.isBusy());
    }

    // refuse makes the board reply 0 to that command number, silent leaves that command
    // unanswered, and closeOnBlock makes the board drop the connection on that data block; 0 and
    // -1 switch the fault off.
    void failures_data()
    {
        QTest::addColumn<int>("refuse");      // command whose reply value is 0
        QTest::addColumn<int>("silent");      // command left unanswered
        QTest::addColumn<int>("closeOnBlock");
        QTest::newRow("request refused") << 1 << 0 << -1;
        QTest::newRow("block refused") << 3 << 0 << -1;
        QTest::newRow("end refused") << 5 << 0 << -1;
        QTest::newRow("board stalls") << 0 << 3 << -1;
        QTest::newRow("end never confirmed") << 0 << 5 << -1;
        QTest::newRow("board closes half-way") << 0 << 0 << 2;
    }
    void failures()
    {
        QFETCH(int, refuse);
        QFETCH(int, silent);
        QFETCH(int, closeOnBlock);
        // A 200 ms stall limit lets the silent rows fail quickly instead of waiting out a longer
        // timeout.
        DeskTiming::store().set(&DeskTiming::h264Stall, 200);
        FakeBoard::Script script;
        if (refuse)
            script.replyValue[std::uint32_t(refuse)] = 0;
        if (silent)
            script.silent.insert(std::uint32_t(silent));
        script.closeOnDataBlock = closeOnBlock;
        FakeBoard board(script);
        UiprocUpdateH264_Desktop h264;
        QSignalSpy msg(&h264, &UiprocUpdateH264_Desktop::send_Msg);
        QSignalSpy progress(&h264, &UiprocUpdateH264_Desktop::sendUpdateProcessValue);
        h264.upload("127.0.0.1", QString::fromStdString(board.port()), package, "/nand/up.rar");
        QVERIFY(msg.wait(10000));
        QCOMPARE(msg.at(0).at(0).toInt(), 1);
        if (refuse == 1)
            QVERIFY(values(progress).isEmpty() || values(progress).last() == 0.0);
        if (closeOnBlock > 0 || refuse == 3)
            QVERIFY(values(progress).isEmpty() || values(progress).last() < 1.0);
        QTRY_VERIFY(!h264.isBusy());
        // When the board itself closes the connection the client must not close it, otherwise the
        // client must close it exactly once; in both cases the sum is 1.
        QTRY_COMPARE(board.closedByClient() + (closeOnBlock > 0 ? 1 : 0), 1);
        // Checked after the uploader is idle, so a second, late message would still be counted.
        QCOMPARE(msg.count(), 1);
    }

    // The board confirms the end and closes at once: the polls in between must not lose it.
    void closeRightAfterTheEnd_data()
    {
        QTest::addColumn<int>("endReply");
        QTest::addColumn<int>("expected");
        QTest::newRow("confirmed") << 1 << 2;
        QTest::newRow("refused") << 0 << 1;
    }
    void closeRightAfterTheEnd()
    {
        QFETCH(int, endReply);
        QFETCH(int, expected);
        // A 300 ms poll interval lets the board's close land between two polls; the end reply that
        // came just before it must still decide the result.
        DeskTiming::store().set(&DeskTiming::h264Poll, 300);
        FakeBoard::Script script;
        // Command 5 answered with 1 must give result 2, answered with 0 result 1, and in both rows
        // all data has already arrived.
        script.replyValue[5] = std::uint32_t(endReply);
        script.closeAfterEnd = true;
        FakeBoard board(script);
        UiprocUpdateH264_Desktop h264;
        QSignalSpy msg(&h264, &UiprocUpdateH264_Desktop::send_Msg);
        h264.upload("127.0.0.1", QString::fromStdString(board.port()), package, "/nand/up.rar");
        QVERIFY(msg.wait(10000));
        QCOMPARE(msg.count(), 1);
        QCOMPARE(msg.at(0).at(0).toInt(), expected);
        QCOMPARE(QByteArray::fromStdString(board.uploadedData()), content);
        QTRY_VERIFY(!h264.isBusy());
    }

    // A package that does not exist still saves the local IP, leaves the file path unsaved, and
    // reports 1.
    void missingPackage()
    {
        FakeBoard board;
        UiprocUpdateH264_Desktop h264;
        QSignalSpy msg(&h264, &UiprocUpdateH264_Desktop::send_Msg);
        h264.upload("127.0.0.1", QString::fromStdString(board.port()), dir->filePath("none.rar"), "/nand/up.rar");
        QVERIFY(msg.wait(10000));
        QCOMPARE(msg.at(0).at(0).toInt(), 1);
        QCOMPARE(saved("localIp"), QString("127.0.0.1"));
        QCOMPARE(saved("filePath"), QString("<none>"));
    }

    void deadAddress()
    {
        // The port comes from a board destroyed at the end of the inner block, so nothing listens
        // on it when the upload starts.
        std::string port;
        {
            FakeBoard gone;
            port = gone.port();
        }
        // Counted after that board is gone, so its threads are not part of the baseline.
        const int threadsBefore = threadCount();
        UiprocUpdateH264_Desktop h264;
        QSignalSpy msg(&h264, &UiprocUpdateH264_Desktop::send_Msg);
        h264.upload("127.0.0.1", QString::fromStdString(port), package, "/nand/up.rar");
        QVERIFY(msg.wait(10000));
        QCOMPARE(msg.at(0).at(0).toInt(), 0);
        // A failed connection saves nothing, not even the local IP.
        QCOMPARE(saved("localIp"), QString("<none>"));
        h264.waitForIdle();
        // Neither the client's I/O thread nor the worker is left behind.
        QTRY_COMPARE(threadCount(), threadsBefore);
    }

    void secondUploadWhileBusyIsIgnored()
    {
        FakeBoard::Script script;
        // Command 1 is left unanswered with a 300 ms stall limit, so the first upload is still
        // busy when the second call arrives.
        script.silent.insert(1);
        FakeBoard board(script);
        DeskTiming::store().set(&DeskTiming::h264Stall, 300);
        UiprocUpdateH264_Desktop h264;
        QSignalSpy msg(&h264, &UiprocUpdateH264_Desktop::send_Msg);
        h264.upload("127.0.0.1", QString::fromStdString(board.port()), package, "/nand/up.rar");
        QVERIFY(h264.isBusy());
        h264.upload("127.0.0.1", QString::fromStdString(board.port()), package, "/nand/up.rar");
        QVERIFY(msg.wait(10000));
        h264.waitForIdle();
        // Delivers messages queued by the joined worker, so anything a second upload posted would
        // show up in the count.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(msg.count(), 1);
        // First wait until the board has seen a command, then require exactly one: the ignored
        // second upload must not have sent its own.
        QTRY_VERIFY(board.receivedCount() >= 1);
        QCOMPARE(int(board.receivedCount()), 1);
    }

    void destroyedWhileUploading()
    {
        FakeBoard::Script script;
        // Command 3 goes unanswered, so the upload is still waiting on the board when the object
        // is deleted after two commands have arrived.
        script.silent.insert(3);
        FakeBoard board(script);
        auto *h264 = new UiprocUpdateH264_Desktop;
        h264->upload("127.0.0.1", QString::fromStdString(board.port()), package, "/nand/up.rar");
        QTRY_VERIFY(board.receivedCount() >= 2);
        delete h264; // stops and joins the upload
        QTRY_COMPARE(board.closedByClient(), 1);
    }

    void reboot_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("value");
        // An accepted reboot emits nothing; a refused or unanswered one emits 3.
        QTest::addColumn<int>("expected"); // -1: no message
        QTest::newRow("accepted") << true << 1 << -1;
        QTest::newRow("refused") << true << 0 << 3;
        QTest::newRow("no answer") << false << 0 << 3;
    }
    void reboot()
    {
        QFETCH(bool, answer);
        QFETCH(int, value);
        QFETCH(int, expected);
        FakeBoard::Script script;
        if (answer)
            script.replyValue[9] = std::uint32_t(value);
        else
            script.silent.insert(9);
        FakeBoard board(script);
        UiprocUpdateH264_Desktop h264;
        QSignalSpy msg(&h264, &UiprocUpdateH264_Desktop::send_Msg);
        h264.reboot("127.0.0.1", QString::fromStdString(board.port()));
        QVERIFY(waitFor([&] { return !h264.isBusy(); }, 10000));
        h264.waitForIdle(); // every result has been posted once the worker is joined
        QCoreApplication::sendPostedEvents();
        if (expected < 0) {
            QCOMPARE(msg.count(), 0);
        } else {
            QCOMPARE(msg.count(), 1);
            QCOMPARE(msg.at(0).at(0).toInt(), expected);
        }
        // In every row, including the unanswered one, the last command the board received is
        // command 9.
        QCOMPARE(board.received().back().command, 9u);
    }
};

QTEST_MAIN(TstUpdateH264)
#include "tst_updateh264.moc"
