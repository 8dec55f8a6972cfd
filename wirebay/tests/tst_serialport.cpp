/*
 * Tests Core_SerialPort on the ASCII protocol, where requests go out as "<T…>" and replies come in
 * as "<F…>", against a pseudo-terminal emulator. Each test opens the link through openOn and sends
 * records built by command(). It checks the emulator's received bytes, the send log, debug output,
 * or the replies the fixture gathered. init lowers serialBlockPoll before each test. A
 * table-driven test runs the parser through noise, split writes, blocks of many sizes, and bad
 * sums or digits.
 */
#include "core_serialport.h"
#include "linktest.h"

#include "debugcapture.h"
#include "deviceemulator.h"
#include "fakelink.h"
#include "queuefixture.h"
#include "tempworkdir.h"
#include "wirebay_timing.h"
#include "timingpolicy.h"
#include "waitfor.h"

#include <QFile>
#include <QtTest>

using namespace testsupport;
using namespace linktest;

namespace {
// Reads log/<yyyyMMdd>.log under the current directory; a missing file gives an empty string.
QString todaysLog()
{
    QFile f(QDir::currentPath() + "/log/" + QDate::currentDate().toString("yyyyMMdd") + ".log");
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}
} // namespace

class TstSerialPort : public testsupport::QueueFixture
{
    Q_OBJECT

private slots:
    void init() override
    {
        QueueFixture::init();
        LinkTiming::store().set(&LinkTiming::serialBlockPoll, 2);
    }

    void writesTheFrameAndLogsIt()
    {
        TempWorkDir dir;
        PtyDevice dev;
        QVERIFY(dev.isValid());
        Core_SerialPort link;
        QVERIFY(openOn(link, dev));

        model_Protocoldata cmd = command(0x68, 0x01);
        link.sendDatatoDevice(&cmd);
        QVERIFY(waitFor([&] { return dev.received().size() >= 19; }));
        // Nineteen characters: '<', 'T', eight bytes as sixteen hex digits, then '>'. The bytes
        // are ADDR 00, SN 01, CMD 68, DAT1 01, DAT2–DAT4 00, and sum 0x01 + 0x68 + 0x01 = 0x6A.
        QCOMPARE(dev.received(), QByteArray("<T000168010000006a>"));
        QVERIFY(todaysLog().contains("]Send successful:<T000168010000006a>"));

        // A block with zero bytes goes whole, right after the frame.
        dev.clearRecords();
        const QByteArray block("\x01\x00\x00\x02", 4);
        model_Protocoldata withBlock = command(0x9A, 0xA0, 2, block);
        link.sendDatatoDevice(&withBlock);
        // 23 is the 19-character frame plus the four block bytes, zero bytes included.
        QVERIFY(waitFor([&] { return dev.received().size() >= 23; }));
        QCOMPARE(dev.received(), emu::asciiRequest(0, 2, 0x9A, 0xA0, 0, 0, 0) + block);
    }

    void skipsRecordsOfTheExcludedDeviceType()
    {
        PtyDevice dev;
        Core_SerialPort link;
        QVERIFY(openOn(link, dev));
        DebugCapture debug;
        model_Protocoldata skipped = command(0x68, 0x01);
        // Records of device type 0x400000 are dropped by both send methods, so only the second
        // record reaches the device and "Send data:" appears once.
        skipped.DeviceType = model_GlobalEnum::DeviceType(0x400000);
        link.sendDatatoDevice(&skipped);
        link.sendDatatoDeviceByFeatures(&skipped);
        model_Protocoldata sent = command(0x68, 0x02, 7);
        link.sendDatatoDeviceByFeatures(&sent);
        QVERIFY(waitFor([&] { return dev.received().size() >= 19; }));
        QCOMPARE(dev.received(), emu::asciiRequest(0, 7, 0x68, 0x02, 0, 0, 0));
        QCOMPARE(debug.count("Send data:"), 1);
    }

    void closedPortWritesNothing()
    {
        PtyDevice dev;
        Core_SerialPort link;
        link.closeSerialPort(); // never opened: nothing happens
        model_Protocoldata cmd = command(0x68, 0x01);
        link.sendDatatoDevice(&cmd);
        // Opening a path that does not exist fails.
        QVERIFY(!link.openSerialPort("/dev/does-not-exist", QSerialPort::Baud115200, QSerialPort::OneStop,
                                     QSerialPort::NoParity, QSerialPort::NoFlowControl, QSerialPort::Data8));
        // The device answers only what it was sent: after a real open, one frame arrives.
        QVERIFY(openOn(link, dev));
        link.sendDatatoDevice(&cmd);
        QVERIFY(waitFor([&] { return dev.requestCount() == 1; }));
        QCOMPARE(dev.received().size(), 19);
    }

    void replies_data()
    {
        QTest::addColumn<EmuAnswer>("answer");
        QTest::addColumn<int>("expected"); // replies queued
        QTest::addColumn<int>("cmd");
        QTest::addColumn<int>("blockSize");
        QTest::addColumn<QString>("failText"); // debug text of a refused reply

        const QByteArray r68 = emu::asciiReply(0x68, 0x01, 0x29, 0x02, 0x00);
        QTest::newRow("noise, then a frame split over two writes")
            << EmuAnswer{{QByteArray("\x01\x02", 2) + r68.left(7), 0}, {r68.mid(7), 15}} << 1 << 0x68 << 0 << "";
        // A '<' followed by anything but 'F' is skipped, and the frame after it is still found.
        QTest::newRow("'<' not followed by 'F', then a frame") << at("<X" + r68) << 1 << 0x68 << 0 << "";
        QTest::newRow("upper-case digits")
            << at(emu::asciiReply(0x68, 0xAB, 0xCD, 0, 0, 0, 0, 0, true)) << 1 << 0x68 << 0 << "";
        QTest::newRow("no-block reply 69/08") << at(emu::asciiReply(0x69, 0x08)) << 1 << 0x69 << 0 << "";
        QTest::newRow("79/0C never waits") << at(emu::asciiReply(0x79, 0x0C, 0, 5, 0)) << 1 << 0x79 << 0 << "";
        // The reply announces no length, yet a 145-byte block is expected after it.
        QTest::newRow("8B/05 with its 145-byte block later")
            << EmuAnswer{{emu::asciiReply(0x8B, 0x05), 0}, {emu::blockOfSize(145), 50}} << 1 << 0x8B << 145 << "";
        QTest::newRow("69/09 with 129 bytes split")
            << EmuAnswer{{emu::asciiReply(0x69, 0x09) + emu::blockOfSize(129).left(60), 0},
                         {emu::blockOfSize(129).mid(60), 10}}
            << 1 << 0x69 << 129 << "";
        QTest::newRow("79/0D waits for its counted block")
            << at(emu::asciiReply(0x79, 0x0D, 0, 0x05, 0x00) + emu::blockOfSize(5)) << 1 << 0x79 << 5 << "";
        // The length bytes 0x2C 0x01, low byte first, count a 300-byte block.
        QTest::newRow("F1 counted block")
            << at(emu::asciiReply(0xF1, 0x05, 0, 0x2C, 0x01) + emu::blockOfSize(300)) << 1 << 0xF1 << 300 << "";
        QTest::newRow("F1 with length 0 at once") << at(emu::asciiReply(0xF1, 0x40)) << 1 << 0xF1 << 0 << "";
        // The last argument spoils the sum; the refused reply is reported with this debug text.
        QTest::newRow("bad sum") << at(emu::asciiReply(0x68, 0x01, 0, 0, 0, 0, 0, 1)) << 0 << 0 << 0
                                 << "Core_SerialPort::getArrayData   dataStr==";
        QTest::newRow("digits that are not hexadecimal")
            << at(QByteArray("<F000168010000zz6a>")) << 0 << 0 << 0 << "Core_SerialPort::getArrayData   dataStr==";
        // A 128-byte block whose sum is spoiled.
        QTest::newRow("block with a bad sum")
            << at(emu::asciiReply(0x8B, 0x09) + emu::block(QByteArray(128, 'a'), 1)) << 0 << 0 << 0
            << "CheckBlock default:";
        QTest::newRow("block that never comes") << at(emu::asciiReply(0x8B, 0x05)) << 0 << 0 << 0
                                                << "CheckBlock default:";
        // The block is shorter than the reply's command needs, so the reply is refused.
        QTest::newRow("short block") << at(emu::asciiReply(0x77, 0x23) + emu::blockOfSize(100)) << 0 << 0 << 0
                                     << "CheckBlock default:";
    }

    void replies()
    {
        QFETCH(EmuAnswer, answer);
        QFETCH(int, expected);
        QFETCH(int, cmd);
        QFETCH(int, blockSize);
        QFETCH(QString, failText);

        PtyDevice dev;
        dev.setScript([answer](const EmuRequest &r) {
            if (r.cmd == kMarker)
                return EmuAnswer{{emu::asciiReply(kMarker, 0x01), 0}};
            return answer;
        });
        Core_SerialPort link;
        link.setDeviceType(model_GlobalEnum::DeviceType(0x240000));
        QVERIFY(openOn(link, dev));
        DebugCapture debug;

        model_Protocoldata cmdRec = command(0x68, 0x01);
        link.sendDatatoDevice(&cmdRec);
        if (expected == 1) {
            QVERIFY(waitFor([] { return replyCount() == 1; }));
            const model_Protocoldata r = linktest::replies().first();
            QCOMPARE(int(r.CMD), cmd);
            QCOMPARE(r.arryDatablock.size(), blockSize);
            if (blockSize)
                QCOMPARE(quint8(r.arryDatablock.back()), emu::sum8(r.arryDatablock.left(blockSize - 1)));
            QCOMPARE(int(r.SourceKind), 1);
            QSerialPort named;
            named.setPortName(dev.portName());
            // Compared with QSerialPort's form of the port name.
            QCOMPARE(r.SourceName, named.portName());
            QCOMPARE(r.DeviceIP, QString("100.100.100.100"));
            QCOMPARE(int(r.DeviceType), 0x240000);
            // CHKSUM is the low eight bits of ADDR + SN + CMD + DAT1 to DAT4.
            QCOMPARE(int(r.CHKSUM), int(quint8(r.ADDR + r.SN + r.CMD + r.DAT1 + r.DAT2 + r.DAT3 + r.DAT4)));
        } else {
            QVERIFY(waitFor([&] { return debug.contains(failText); }));
            // The link keeps working: the next good reply is the only one queued.
            setRetFlag(false);
            // The marker reply is the only one queued after a refused reply.
            QVERIFY(markerIsTheOnlyReply(link, 0x01));
        }
        // The flag is set in both branches: by the good reply, or by the marker reply after
        // setRetFlag(false).
        QVERIFY(biz_CMDSWork::bRetFlag);
    }

    // A reply whose block is missing is dropped; the send worker's resend gets it whole.
    void missingBlockIsResent()
    {
        PtyDevice dev;
        std::atomic<int> asked{0};
        dev.setScript([&asked](const EmuRequest &) {
            if (asked++ == 0)
                return EmuAnswer{{emu::asciiReply(0x8B, 0x05), 0}};
            return EmuAnswer{{emu::asciiReply(0x8B, 0x05) + emu::blockOfSize(145), 0}};
        });
        Core_SerialPort link;
        QVERIFY(openOn(link, dev));
        DebugCapture debug;
        model_Protocoldata cmd = command(0x8B, 0x05);
        cmd.TimeOut = 1500;
        const QList<model_Protocoldata> got = sendThroughWorkers(link, cmd);
        QCOMPARE(got.size(), 1);
        QCOMPARE(dev.requestCount(), 2);
        QCOMPARE(dev.requests().at(0).frame, dev.requests().at(1).frame); // the same record, the same SN
        QCOMPARE(got.first().arryDatablock.size(), 145);
        // Only the first, blockless reply is refused.
        QCOMPARE(debug.count("CheckBlock default:"), 1);
    }

    void reopenKeepsOneWorker()
    {
        PtyDevice dev;
        dev.answerAll(at(emu::asciiReply(0x68, 0x01)));
        Core_SerialPort link;
        QVERIFY(openOn(link, dev));
        // A second open on an open link must not start a second reader: each command below gets
        // exactly one reply.
        QVERIFY(link.openSerialPort(dev.portName(), QSerialPort::Baud9600, QSerialPort::OneStop,
                                    QSerialPort::NoParity, QSerialPort::NoFlowControl, QSerialPort::Data8));
        model_Protocoldata cmd = command(0x68, 0x01);
        link.sendDatatoDevice(&cmd);
        QVERIFY(waitFor([] { return replyCount() == 1; }));
        link.sendDatatoDevice(&cmd);
        QVERIFY(waitFor([] { return replyCount() == 2; }));
        link.closeSerialPort();
        // Closing twice is harmless.
        link.closeSerialPort();
    }
};

QTEST_GUILESS_MAIN(TstSerialPort)
#include "tst_serialport.moc"
