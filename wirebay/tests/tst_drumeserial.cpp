/*
 * Tests Drume_Core_SerialPort against a pseudo-terminal emulator that speaks binary frames. Each
 * test opens the link on a PtyDevice through openOn and sends model_Protocoldata records built by
 * command(). It then checks either the bytes the emulator recorded or the replies the fixture
 * gathered through replies() and replyCount(). init lowers the link's block poll before each test.
 * The cases cover header encoding, reply parsing through noise, split writes and bad sums,
 * resending when a block is missing, and reopening the port.
 */
#include "drume_core_serialport.h"
#include "linktest.h"

#include "debugcapture.h"
#include "deviceemulator.h"
#include "fakelink.h"
#include "queuefixture.h"
#include "tempworkdir.h"
#include "wirebay_timing.h"
#include "timingpolicy.h"
#include "waitfor.h"

#include <QtTest>

using namespace testsupport;
using namespace linktest;

namespace {
// Builds a byte array from a list of ints, narrowing each to one char, so {0xF0, 0x0F} gives the
// two bytes F0 0F.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}
} // namespace

class TstDrumeSerial : public testsupport::QueueFixture
{
    Q_OBJECT

private slots:
    void init() override
    {
        QueueFixture::init();
        // Runs after QueueFixture::init, so each test starts with drumeBlockPoll at 2 whatever the
        // fixture set before.
        LinkTiming::store().set(&LinkTiming::drumeBlockPoll, 2);
    }

    void encodesTheHeader()
    {
        TempWorkDir dir;
        PtyDevice dev(DeviceEmulator::BinaryFrames);
        Drume_Core_SerialPort link;
        QVERIFY(openOn(link, dev));

        model_Protocoldata plain = command(0x10, 0x00, 0x05);
        link.sendDatatoDevice(&plain);
        QVERIFY(waitFor([&] { return dev.requestCount() == 1; }));
        // The last byte is the low eight bits of the sum of the earlier bytes: 0xF0 + 0x0F + 0x05
        // + 0x10 = 0x114, sent as 0x14.
        QCOMPARE(dev.received(), bytes({0xF0, 0x0F, 0x05, 0, 0, 0, 0, 0, 0, 0, 0x10, 0, 0, 0, 0, 0x14}));

        // Length high byte first, block unchanged; every device type is sent.
        dev.clearRecords();
        model_Protocoldata withBlock = command(0x20, 0x01, 0x06, bytes({1, 2, 3}));
        withBlock.DeviceType = model_GlobalEnum::DeviceType(0x400000);
        withBlock.BinWord4 = 0x1234;
        link.sendDatatoDeviceByFeatures(&withBlock);
        QVERIFY(waitFor([&] { return dev.requestCount() == 1; }));
        const EmuRequest r = dev.requests().first();
        // Bytes 8 and 9 hold the block length 3, and bytes 4 and 5 hold BinWord4, both high byte
        // first.
        QCOMPARE(r.frame.mid(8, 2), bytes({0x00, 0x03}));
        QCOMPARE(r.frame.mid(4, 2), bytes({0x12, 0x34}));
        QVERIFY(r.sumOk);
        QCOMPARE(r.block, bytes({1, 2, 3}));
        // 19 is the 16-byte header plus the 3 block bytes; no byte follows the block.
        QCOMPARE(dev.received().size(), 19);
    }

    void replies_data()
    {
        QTest::addColumn<EmuAnswer>("answer");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QByteArray>("block");

        // The last argument is the reply's block length: h0 has none, and h4 announces four bytes,
        // three data bytes plus one sum byte.
        const QByteArray h0 = emu::binaryReply(0x01, 0x10, 0x01, 0, 0, 0, 0);
        const QByteArray h4 = emu::binaryReply(0x01, 0x11, 0x02, 0, 0, 0, 4);
        QTest::newRow("noise before the header, no block") << at(bytes({0x55}) + h0) << 1 << QByteArray();
        // The first write carries two noise bytes and the first five header bytes; the rest of the
        // header comes in a second write.
        QTest::newRow("header split over two writes")
            << EmuAnswer{{bytes({0x00, 0xF1}) + h0.left(5), 0}, {h0.mid(5), 15}} << 1 << QByteArray();
        // Noise that ends in the first byte of a header: that byte is kept for the next read.
        QTest::newRow("header start at the end of a long noise")
            << EmuAnswer{{QByteArray(20, 0x33) + h0.left(1), 0}, {h0.mid(1), 30}} << 1 << QByteArray();
        // 0xAA + 0xBB + 0xCC = 0x231, whose low byte 0x31 is the block's sum byte; the parsed
        // block keeps only the three data bytes.
        QTest::newRow("good block, sum byte dropped")
            << at(h4 + bytes({0xAA, 0xBB, 0xCC, 0x31})) << 1 << bytes({0xAA, 0xBB, 0xCC});
        QTest::newRow("block arriving later")
            << EmuAnswer{{h4, 0}, {bytes({0xAA, 0xBB, 0xCC, 0x31}), 40}} << 1 << bytes({0xAA, 0xBB, 0xCC});
        // 0x32 is one more than the right sum, so the whole reply is refused.
        QTest::newRow("block with a bad sum") << at(h4 + bytes({0xAA, 0xBB, 0xCC, 0x32})) << 0 << QByteArray();
        QTest::newRow("block that never comes") << at(h4) << 0 << QByteArray();
        // The extra argument makes the header's sum wrong.
        QTest::newRow("header with a bad sum")
            << at(emu::binaryReply(0x01, 0x10, 0x01, 0, 0, 0, 0, 1)) << 0 << QByteArray();
    }

    void replies()
    {
        QFETCH(EmuAnswer, answer);
        QFETCH(int, expected);
        QFETCH(QByteArray, block);

        PtyDevice dev(DeviceEmulator::BinaryFrames);
        // The marker command gets an empty-block reply with the request's SN, so
        // markerIsTheOnlyReply can probe the link after a refused reply; every other request gets
        // the row's answer.
        dev.setScript([answer](const EmuRequest &r) {
            if (r.cmd == kMarker)
                return EmuAnswer{{emu::binaryReply(r.sn, kMarker, 0, 0, 0, 0, 0), 0}};
            return answer;
        });
        Drume_Core_SerialPort link;
        link.setDeviceType(model_GlobalEnum::DeviceType(0x250000));
        QVERIFY(openOn(link, dev));
        DebugCapture debug;

        // Clears biz_CMDSWork::bRetFlag so the later checks show whether this reply set it.
        setRetFlag(false);
        model_Protocoldata cmd = command(0x10, 0x01);
        link.sendDatatoDevice(&cmd);
        if (expected == 1) {
            QVERIFY(waitFor([] { return replyCount() == 1; }));
            const model_Protocoldata r = linktest::replies().first();
            QCOMPARE(r.arryDatablock, block);
            QCOMPARE(int(r.SourceKind), 1);
            QCOMPARE(int(r.DeviceType), 0x250000);
            // 0xF11F is the reply header, where requests start with F0 0F.
            QCOMPARE(int(r.BinRecvHead), 0xF11F);
            // The length counts the dropped sum byte: a three-byte block gives BinDataLen 4, and
            // no block gives 0.
            QCOMPARE(int(r.BinDataLen), block.isEmpty() ? 0 : block.size() + 1);
            QVERIFY(biz_CMDSWork::bRetFlag);
        } else {
            // A header with a bad sum loses one byte at a time; a bad or missing block is
            // not handed on: the command stays unanswered for the send worker to resend.
            const QByteArray ack = emu::binaryReply(0x01, 0x10, 0x01, 0, 0, 0, 0, 1);
            // For a bad header, the 16-byte reply with its first byte dropped leaves 15 bytes in
            // the buffer, fewer than a full header.
            if (answer.first().bytes == ack)
                QVERIFY(waitFor([&] { return link.getBuffData(64).size() == 15; }));
            else
                QVERIFY(waitFor([&] { return debug.contains("CheckBlock default:"); }));
            QVERIFY(!biz_CMDSWork::bRetFlag);
            QVERIFY(markerIsTheOnlyReply(link, 0));
        }
    }

    // The emulator sends only the header the first time and header plus block the second. The long
    // TimeOut leaves the send worker time to resend.
    void missingBlockIsResent()
    {
        PtyDevice dev(DeviceEmulator::BinaryFrames);
        std::atomic<int> asked{0};
        const QByteArray h4 = emu::binaryReply(0x01, 0x11, 0x02, 0, 0, 0, 4);
        dev.setScript([&asked, h4](const EmuRequest &) {
            if (asked++ == 0)
                return EmuAnswer{{h4, 0}};
            return EmuAnswer{{h4 + bytes({0xAA, 0xBB, 0xCC, 0x31}), 0}};
        });
        Drume_Core_SerialPort link;
        QVERIFY(openOn(link, dev));
        model_Protocoldata cmd = command(0x11, 0x02);
        cmd.TimeOut = 1500;
        const QList<model_Protocoldata> got = sendThroughWorkers(link, cmd);
        QCOMPARE(got.size(), 1);
        QCOMPARE(dev.requestCount(), 2);
        // Both requests carry the same frame, so the resend is the same record rather than a new
        // command.
        QCOMPARE(dev.requests().at(0).frame, dev.requests().at(1).frame);
        QCOMPARE(got.first().arryDatablock, bytes({0xAA, 0xBB, 0xCC}));
    }

    // Three noise bytes are buffered first; opening the port again must empty the buffer. Each of
    // the two commands then raises the reply count by exactly one.
    void reopenClearsTheBufferAndKeepsOneWorker()
    {
        PtyDevice dev(DeviceEmulator::BinaryFrames);
        dev.setScript([](const EmuRequest &r) { return EmuAnswer{{emu::binaryReply(r.sn, r.cmd, 0, 0, 0, 0, 0), 0}}; });
        Drume_Core_SerialPort link;
        QVERIFY(openOn(link, dev));
        dev.push(QByteArray("\x00\x01\x02", 3));
        QVERIFY(waitFor([&] { return !link.getBuffData(16).isEmpty(); }));
        QVERIFY(link.openSerialPort(dev.portName(), QSerialPort::Baud9600, QSerialPort::OneStop,
                                    QSerialPort::NoParity, QSerialPort::NoFlowControl, QSerialPort::Data8));
        QVERIFY(link.getBuffData(16).isEmpty());
        model_Protocoldata cmd = command(0x10, 0x00, 3);
        link.sendDatatoDevice(&cmd);
        QVERIFY(waitFor([] { return replyCount() == 1; }));
        link.sendDatatoDevice(&cmd);
        QVERIFY(waitFor([] { return replyCount() == 2; }));
        link.closeSerialPort();
    }
};

QTEST_GUILESS_MAIN(TstDrumeSerial)
#include "tst_drumeserial.moc"
