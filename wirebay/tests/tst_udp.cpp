/*
 * Tests the UDP transport core_UDP against a local UdpDevice emulator, with no real hardware. Each
 * test points a link at an emulator, sends model_Protocoldata commands built by command(), and
 * checks what arrives: datagram sizes, which records are dropped, and the reassembled frame. For
 * replies, it checks the parsed record or the refusal text in debug output and in the day's log
 * file. Tests that release a waiting command first clear biz_CMDSWork::bRetFlag with
 * setRetFlag(false), then check it after the reply. Sender filtering, broadcast searches, socket
 * re-init and local-port fallback get their own tests.
 */
#include "core_udp.h"
#include "linktest.h"

#include "debugcapture.h"
#include "deviceemulator.h"
#include "fakelink.h"
#include "queuefixture.h"
#include "tempworkdir.h"
#include "timingpolicy.h"
#include "waitfor.h"

#include <QFile>
#include <QtTest>

using namespace testsupport;
using namespace linktest;

namespace {
const char *kLengthRefused = "combineTwoByte(parameters.DAT3, parameters.DAT4) != parameters.arryDatablock.size() return";
const char *kNoHeader = "arrayreceived.isEmpty()||stdCMDIn.isEmpty()";

// Reads the log file for today's date from the log folder under the current directory. If the file
// cannot be opened, readAll gives an empty string, so any contains() check on it fails instead of
// throwing.
QString todaysLog()
{
    QFile f(QDir::currentPath() + "/log/" + QDate::currentDate().toString("yyyyMMdd") + ".log");
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// Points the link at the emulator's address and port; every unicast test calls this before
// sending.
void aim(core_UDP &link, const UdpDevice &dev)
{
    link.setDeviceIP(dev.address().toString());
    link.setPort(dev.port());
}

// Wraps each byte array as its own EmuWrite in list order, each with 0 as its second value, so the
// emulator answers with one datagram per entry.
EmuAnswer datagrams(const QList<QByteArray> &list)
{
    EmuAnswer a;
    for (const QByteArray &b : list)
        a.append(EmuWrite{b, 0});
    return a;
}
} // namespace

class TstUdp : public testsupport::QueueFixture
{
    Q_OBJECT

private slots:
    // The 19-character frame must reach the emulator as a single request and also show up in
    // today's log after the send-success prefix.
    void sendsTheFrameAndLogsIt()
    {
        TempWorkDir dir;
        UdpDevice dev;
        QVERIFY(dev.isValid());
        core_UDP link;
        aim(link, dev);
        model_Protocoldata cmd = command(0x68, 0x01);
        link.sendDatatoDevice(&cmd);
        QVERIFY(waitFor([&] { return dev.requestCount() == 1; }));
        QCOMPARE(dev.received(), QByteArray("<T000168010000006a>"));
        QVERIFY(todaysLog().contains("]Send successful:<T000168010000006a>"));
    }

    // Unicast frames are cut into datagrams of at most 540 bytes. For example, 1219 = 540 + 540 +
    // 139, and 541 leaves a 1-byte tail. A 19-byte frame is a header with no block.
    void unicastGoesInPiecesOf540_data()
    {
        QTest::addColumn<int>("frameSize");
        QTest::addColumn<QList<int>>("pieces");
        QTest::newRow("1219") << 1219 << QList<int>{540, 540, 139};
        QTest::newRow("1080") << 1080 << QList<int>{540, 540};
        QTest::newRow("541") << 541 << QList<int>{540, 1};
        QTest::newRow("540") << 540 << QList<int>{540};
        QTest::newRow("19") << 19 << QList<int>{19};
    }
    void unicastGoesInPiecesOf540()
    {
        QFETCH(int, frameSize);
        QFETCH(QList<int>, pieces);
        UdpDevice dev;
        core_UDP link;
        aim(link, dev);
        // The frame is the 19-byte header plus the block, so the block size is frameSize - 19.
        const QByteArray block = emu::blockOfSize(frameSize - 19);
        model_Protocoldata cmd = command(0x9A, 0xA0, 3, block);
        link.sendDatatoDevice(&cmd);
        // Waits on the count of datagrams, not on bytes, so the size list is only compared once
        // every piece has arrived.
        QVERIFY(waitFor([&] { return dev.datagramSizes().size() == pieces.size(); }));
        QCOMPARE(dev.datagramSizes(), pieces);
        // Concatenating the pieces must give back exactly the header followed by the block.
        QCOMPARE(dev.received(), emu::asciiRequest(0, 3, 0x9A, 0xA0, 0, 0, 0) + block);
    }

    void broadcastIsOneDatagram()
    {
        UdpDevice dev;
        core_UDP link;
        link.setPort(dev.port());
        // The link sends its broadcast to localhost, so the emulator bound there still receives
        // the search.
        link.setBroadcastAddress(QHostAddress::LocalHost); // no broadcast route on loopback
        DebugCapture debug;
        // A 1200-byte block plus the 19-byte header makes 1219 bytes. Unlike unicast, this goes
        // out as one datagram.
        model_Protocoldata cmd = command(0x68, 0x06, 4, emu::blockOfSize(1200));
        cmd.UdpSendType = 1;
        link.sendDatatoDevice(&cmd);
        QVERIFY(waitFor([&] { return dev.datagramSizes().size() == 1; }));
        QCOMPARE(dev.datagramSizes(), QList<int>{1219});
        QVERIFY(debug.contains("Send Broadcast successful"));
        QVERIFY(debug.contains("========= Sendparameters.UdpSendType ========== "));
    }

    // Four records are each turned away by a different rule: UdpSendType 2, device type 0x400000
    // on the plain send, the features send without type 0x320000, and the system-plan send to a
    // foreign IP. Then two records that pass are sent. Only serial numbers 5 and 6 may arrive, in
    // that order.
    void recordsThatAreNotSent()
    {
        UdpDevice dev;
        core_UDP link;
        aim(link, dev);
        DebugCapture debug;
        model_Protocoldata abnormal = command(0x68, 0x01, 1);
        abnormal.UdpSendType = 2;
        link.sendDatatoDevice(&abnormal);
        QVERIFY(debug.contains("Send data abnormal"));
        model_Protocoldata excluded = command(0x68, 0x01, 2);
        excluded.DeviceType = model_GlobalEnum::DeviceType(0x400000);
        link.sendDatatoDevice(&excluded);
        model_Protocoldata untyped = command(0x68, 0x01, 3);
        link.sendDatatoDeviceByFeatures(&untyped); // only 0x320000 goes this way
        model_Protocoldata otherAddress = command(0x68, 0x01, 4);
        otherAddress.DeviceIP = "10.1.2.3";
        link.sendDatatoDeviceForSysPlan(&otherAddress);

        model_Protocoldata typed = command(0x68, 0x01, 5);
        typed.DeviceType = model_GlobalEnum::DeviceType(0x320000);
        link.sendDatatoDeviceByFeatures(&typed);
        model_Protocoldata sameAddress = command(0x68, 0x01, 6);
        sameAddress.DeviceIP = dev.address().toString();
        link.sendDatatoDeviceForSysPlan(&sameAddress);
        // Waiting for exactly two requests, then reading the first two, shows that the four
        // turned-away records produced nothing ahead of them.
        QVERIFY(waitFor([&] { return dev.requestCount() == 2; }));
        const QList<EmuRequest> got = dev.requests();
        QCOMPARE(int(got.at(0).sn), 5);
        QCOMPARE(int(got.at(1).sn), 6);
    }

    // Each row is the emulator's answer to one 68/01 request. cmd 0 means the reply must be
    // refused, and failText is the text expected in both the debug output and the log. Accepted
    // rows give the command and block size of the single parsed reply.
    void replies_data()
    {
        QTest::addColumn<EmuAnswer>("answer");
        QTest::addColumn<int>("cmd"); // 0: refused
        QTest::addColumn<int>("blockSize");
        QTest::addColumn<QString>("failText");

        const QByteArray b145 = emu::blockOfSize(145);
        QTest::newRow("plain reply") << datagrams({emu::asciiReply(0x68, 0x01, 0x24)}) << 0x68 << 0 << "";
        QTest::newRow("8B/05 takes the first 145 bytes of a longer datagram")
            << datagrams({emu::asciiReply(0x8B, 0x05), b145 + QByteArray(55, 'x')}) << 0x8B << 145 << "";
        QTest::newRow("69/09 with 129 bytes")
            << datagrams({emu::asciiReply(0x69, 0x09), emu::blockOfSize(129)}) << 0x69 << 129 << "";
        QTest::newRow("F1 counted")
            << datagrams({emu::asciiReply(0xF1, 0x05, 0, 5, 0), emu::blockOfSize(5)}) << 0xF1 << 5 << "";
        QTest::newRow("79/0A at once") << datagrams({emu::asciiReply(0x79, 0x0A)}) << 0x79 << 0 << "";
        QTest::newRow("79/0B waits for its block")
            << datagrams({emu::asciiReply(0x79, 0x0B, 0, 3, 0), emu::blockOfSize(3)}) << 0x79 << 3 << "";
        QTest::newRow("F1/40 with length 0 at once") << datagrams({emu::asciiReply(0xF1, 0x40)}) << 0xF1 << 0 << "";
        QTest::newRow("upper-case digits")
            << datagrams({emu::asciiReply(0x68, 0xAB, 0, 0, 0, 0, 0, 0, true)}) << 0x68 << 0 << "";

        // The length bytes 0x2C and 0x01 give 300 (0x012C), so a 299-byte block fails the length
        // check.
        QTest::newRow("block one byte short")
            << datagrams({emu::asciiReply(0xF1, 0x05, 0, 0x2C, 0x01), emu::blockOfSize(299)}) << 0 << 0
            << kLengthRefused;
        // 8B/05 takes a fixed 145-byte block, so 100 bytes are refused on length.
        QTest::newRow("fixed block short")
            << datagrams({emu::asciiReply(0x8B, 0x05), emu::blockOfSize(100)}) << 0 << 0 << kLengthRefused;
        QTest::newRow("length with the high bit set")
            << datagrams({emu::asciiReply(0xF1, 0x05, 0, 0x01, 0x80), QByteArray(200, 'y')}) << 0 << 0
            << kLengthRefused;
        QTest::newRow("counted length 0")
            << datagrams({emu::asciiReply(0xF1, 0x05), QByteArray(10, 'z')}) << 0 << 0
            << "arraylen=!arrayreceived.size() return";
        QTest::newRow("block with a bad sum")
            << datagrams({emu::asciiReply(0x8B, 0x05), emu::block(QByteArray(144, 'q'), 1)}) << 0 << 0
            << "arryDatablock checksum wrong return";
        // A header with a bad sum is not kept, so nothing is pending, and the parser reports the
        // missing header.
        QTest::newRow("bad sum, no header pending")
            << datagrams({emu::asciiReply(0x68, 0x01, 0, 0, 0, 0, 0, 1)}) << 0 << 0 << kNoHeader;
        QTest::newRow("digits that are not hexadecimal")
            << datagrams({QByteArray("<F000168010000zz6a>")}) << 0 << 0 << kNoHeader;
        // A damaged frame while a header waits is taken as that header's block (and fails its sum).
        QTest::newRow("damaged frame while a header waits")
            << datagrams({emu::asciiReply(0x8E, 0x27, 0, 19, 0), emu::asciiReply(0x68, 0x01, 0, 0, 0, 0, 0, 1)})
            << 0 << 0 << "arryDatablock checksum wrong return";
    }

    void replies()
    {
        QFETCH(EmuAnswer, answer);
        QFETCH(int, cmd);
        QFETCH(int, blockSize);
        QFETCH(QString, failText);

        TempWorkDir dir;
        UdpDevice dev;
        dev.answerAll(answer);
        core_UDP link;
        // Replies without a block carry this link device type, which the header-only rows check
        // against 0x240000.
        link.setDeviceType(model_GlobalEnum::DeviceType(0x240000));
        aim(link, dev);
        DebugCapture debug;
        setRetFlag(false);
        model_Protocoldata request = command(0x68, 0x01);
        link.sendDatatoDevice(&request);
        // A nonzero cmd means exactly one reply must be delivered. Otherwise the failure text must
        // appear in both the debug output and the log, and no reply may be delivered.
        if (cmd) {
            QVERIFY(waitFor([] { return replyCount() == 1; }));
            const model_Protocoldata r = linktest::replies().first();
            QCOMPARE(int(r.CMD), cmd);
            QCOMPARE(r.arryDatablock.size(), blockSize);
            QCOMPARE(int(r.SourceKind), 0);
            // Replies assembled with a block keep the record's default source name and DeviceType
            // -1. Header-only replies take the sender's plain IPv4 text and the link's type.
            if (blockSize) {
                QCOMPARE(r.arryDatablock, emu::blockOfSize(blockSize));
                QCOMPARE(r.SourceName, QString("100.100.100.100"));
                QCOMPARE(int(r.DeviceType), -1);
            } else {
                QCOMPARE(r.SourceName, QString("127.0.0.1")); // not in its IPv4-mapped form
                QCOMPARE(r.DeviceIP, QString("127.0.0.1"));
                QCOMPARE(int(r.DeviceType), 0x240000);
            }
        } else {
            QVERIFY(waitFor([&] { return debug.contains(failText); }));
            QVERIFY(todaysLog().contains(failText));
            QCOMPARE(replyCount(), 0);
        }
        // Both accepted and refused replies must leave the command flag released.
        QVERIFY(biz_CMDSWork::bRetFlag);
    }

    // A datagram from another host must neither release the command nor become a reply.
    void wrongSenderIsIgnored()
    {
        UdpDevice dev;
        UdpDevice forger(QHostAddress("127.0.0.2"));
        QVERIFY(forger.isValid());
        core_UDP link;
        aim(link, dev);
        DebugCapture debug;
        setRetFlag(false);
        model_Protocoldata request = command(0x68, 0x01);
        link.sendDatatoDevice(&request);
        QVERIFY(waitFor([&] { return dev.requestCount() == 1; }));
        forger.sendTo(link.localPort(), emu::asciiReply(0x68, 0x01));
        // This frame matches the "bad sum, no header pending" row, which does release the flag
        // when it comes from the device. Here it must be dropped first because of its sender.
        forger.sendTo(link.localPort(), emu::asciiReply(0x68, 0x01, 0, 0, 0, 0, 0, 1)); // would release
        // Both forged datagrams must be logged as unexpected, with no reply delivered and the flag
        // still held.
        QVERIFY(waitFor([&] { return debug.count("unexpected sender") == 2; }));
        QVERIFY(!biz_CMDSWork::bRetFlag);
        QCOMPARE(replyCount(), 0);

        // The real device's reply still gets through afterwards, which shows the forged traffic
        // left no state behind.
        dev.push(emu::asciiReply(0x68, 0x01));
        QVERIFY(waitFor([] { return replyCount() == 1; }));
        QVERIFY(biz_CMDSWork::bRetFlag);
    }

    // While a search is out, anyone may answer, but a block joins only its own sender's header.
    void broadcastAcceptsAnySender()
    {
        UdpDevice dev;
        UdpDevice other(QHostAddress("127.0.0.2"));
        core_UDP link;
        aim(link, dev);
        link.setBroadcastAddress(QHostAddress::LocalHost);
        DebugCapture debug;
        model_Protocoldata search = command(0x68, 0x06);
        // UdpSendType 1 marks this send as a search (a broadcast), which lets replies from any
        // host in.
        search.UdpSendType = 1;
        link.sendDatatoDevice(&search);
        QVERIFY(waitFor([&] { return dev.requestCount() == 1; }));

        other.sendTo(link.localPort(), emu::asciiReply(0x68, 0x06, 0x11));
        QVERIFY(waitFor([] { return replyCount() == 1; }));
        // The second host's answer is accepted, and its own address becomes the reply's source
        // name.
        QCOMPARE(linktest::replies().first().SourceName, QString("127.0.0.2"));

        // The device sends an 8B/05 header, so a 145-byte block is now pending for this sender
        // only.
        dev.push(emu::asciiReply(0x8B, 0x05));
        QVERIFY(waitFor([&] { return debug.contains("Recv data:"); }));
        // Clearing the capture makes the next check see only the refusal of the other host's
        // block.
        debug.clear();
        other.sendTo(link.localPort(), emu::blockOfSize(145));
        // The other host's block does not join the device's header, so it is refused as having no
        // header.
        QVERIFY(waitFor([&] { return debug.contains(kNoHeader); }));
        // The same 145 bytes from the header's own sender complete the second reply.
        dev.push(emu::blockOfSize(145));
        QVERIFY(waitFor([] { return replyCount() == 2; }));
        QCOMPARE(linktest::replies().last().arryDatablock.size(), 145);

        // The next unicast command ends the search.
        model_Protocoldata request = command(0x68, 0x01);
        link.sendDatatoDevice(&request);
        QVERIFY(waitFor([&] { return dev.requestCount() == 2; }));
        other.sendTo(link.localPort(), emu::asciiReply(0x68, 0x06, 0x11));
        // Once the unicast command is out, the other host is filtered again and the reply count
        // stays at 2.
        QVERIFY(waitFor([&] { return debug.contains("unexpected sender"); }));
        QCOMPARE(replyCount(), 2);
    }

    void reInitKeepsAddressAndPort()
    {
        UdpDevice dev;
        core_UDP link;
        aim(link, dev);
        DebugCapture debug;
        // Emitting the signal by hand runs the re-init path. The link must then still have a local
        // port, reach the same device, and accept its reply.
        emit link.signalReInitUdp(); // what an unexpected write result does
        QVERIFY(waitFor([&] { return debug.contains("reInitUdp()"); }));
        QVERIFY(link.localPort() != 0);
        model_Protocoldata request = command(0x68, 0x01);
        link.sendDatatoDevice(&request);
        QVERIFY(waitFor([&] { return dev.requestCount() == 1; }));
        dev.push(emu::asciiReply(0x68, 0x01));
        QVERIFY(waitFor([] { return replyCount() == 1; }));
    }

    // Two transports cannot share the fixed local port: the second binds a free one.
    void busyLocalPortFallsBackToAFreeOne()
    {
        // Both links are built without aim(); each must still bind a nonzero local port, and the
        // two ports must differ.
        core_UDP first;
        core_UDP second;
        QVERIFY(first.localPort() != 0);
        QVERIFY(second.localPort() != 0);
        QVERIFY(first.localPort() != second.localPort());
    }
};

QTEST_GUILESS_MAIN(TstUdp)
#include "tst_udp.moc"
