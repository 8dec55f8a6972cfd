/*
 * Qt Test cases for CommandSetSender and the SenderFamily template. Each sender is built from a
 * SenderProfile holding a device-type stamp, a SendGate, a SendPause, a pointer to a switch flag
 * and a via-sender flag. The tests set the Toolbin connect and keyboard flags and the classSwitch
 * atomic, call a sender method, then drain biz_CMDSWork's send queue with takeSendQueue to see
 * what got through and how each record was built. Cases cover gating, field truncation, search and
 * addressed records, pauses under the send lock, the reply queue, family forwarding, command steps
 * and the static byte helpers.
 */
#include "biz_cmdswork.h"
#include "commandrecords.h"
#include "commandsetsender.h"
#include "fakelink.h"
#include "senderfamily_impl_p.h"
#include "cmdforge_timing.h"
#include "timingpolicy.h"
#include "toolbin.h"
#include "waitfor.h"

#include <thread>

#include <QElapsedTimer>
#include <QtTest>

using namespace cmdforge;
using namespace testsupport;

Q_DECLARE_METATYPE(cmdforge::SendGate)
Q_DECLARE_METATYPE(cmdforge::SendPause)

namespace {

// The switch flag that every profile here points at. Gates read it through the pointer, so a case
// can flip it without rebuilding a sender.
std::atomic<bool> classSwitch{false};

// Defaults give no device stamp (-1), no pause and no routing through the sender, which is what
// most cases need.
SenderProfile profile(SendGate gate, qint32 type = -1, SendPause pause = SendPause::None, bool viaSender = false)
{
    return SenderProfile{type, gate, pause, &classSwitch, viaSender};
}

} // namespace

// A parameter record with only what the family reads.
struct ProbeParam
{
    // familyMembers expects searchDeivce to use this value as the records' time-out.
    int nTimeOut = 777;
};

template <>
struct cmdforge::SenderTraits<ProbeParam>
{
    // Gives SenderFamily<ProbeParam> its profile: stamp 0x290200 behind the switch-plus-connection
    // gate, sharing classSwitch with the other cases.
    static constexpr SenderProfile profile{0x290200, SendGate::SwitchConnection, SendPause::None, &classSwitch, false};
};
// Explicit instantiation compiles every non-template member of the family for ProbeParam, so a
// member that fails to build is caught even if no case calls it.
template class cmdforge::SenderFamily<ProbeParam>;

class TstCommandSetSender : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        resetQueues();
        TimingPolicy::reset();
        // Each case starts connected, with the keyboard flag and the class switch off; gates then
        // changes these per row.
        Toolbin::setConnectFlag(true);
        Toolbin::setConnectWembaFlag(false);
        classSwitch = false;
    }
    void cleanupTestCase()
    {
        QFile::remove(QCoreApplication::applicationDirPath() + "/QUARL_Config.ini");
        Toolbin::isConnectDevice = true;
    }

    // One command through the sender and the same record through addToQueue.
    void gates_data()
    {
        // Each row names a gate and the three flags, then one command and whether send and queue
        // let it through.
        QTest::addColumn<SendGate>("gate");
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<int>("cmd");
        QTest::addColumn<int>("dat1");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("queued");

        // Read from the rows: Connection lets only 68/01 and 6A/11 pass while disconnected.
        // SwitchConnection sends only with the switch on and either a connection or 6A/11.
        // Keyboard off still sends 6A/11, A2/02, A2/15, A2/16 and 9A/B1 but not 68/01. Open passes
        // everything.
        const SendGate C = SendGate::Connection, SC = SendGate::SwitchConnection, S = SendGate::Switch,
                       K = SendGate::Keyboard, O = SendGate::Open;
        QTest::newRow("connection off: device type") << C << false << false << false << 0x68 << 0x01 << true << true;
        QTest::newRow("connection off: serial") << C << false << false << false << 0x6A << 0x11 << true << true;
        QTest::newRow("connection off: 68/02") << C << false << false << false << 0x68 << 0x02 << false << false;
        QTest::newRow("connection off: 6A/03") << C << false << false << false << 0x6A << 0x03 << false << false;
        QTest::newRow("connection on: 68/02") << C << false << true << false << 0x68 << 0x02 << true << true;
        QTest::newRow("connection on: 6A/03") << C << false << true << false << 0x6A << 0x03 << true << true;
        // The send and queue paths can differ: with the switch off but connected, send drops 68/01
        // while queue still accepts it.
        QTest::newRow("switch off, connected") << SC << false << true << false << 0x68 << 0x01 << false << true;
        QTest::newRow("switch on, not connected") << SC << true << false << false << 0x78 << 0x00 << false << false;
        QTest::newRow("switch on, serial") << SC << true << false << false << 0x6A << 0x11 << true << true;
        QTest::newRow("switch on, connected") << SC << true << true << false << 0x78 << 0x00 << true << true;
        QTest::newRow("own switch off") << S << false << true << false << 0x68 << 0x01 << false << true;
        QTest::newRow("own switch on, not connected") << S << true << false << false << 0x78 << 0 << true << true;
        QTest::newRow("keyboard off: 6A/11") << K << false << true << false << 0x6A << 0x11 << true << true;
        QTest::newRow("keyboard off: A2/02") << K << false << true << false << 0xA2 << 0x02 << true << true;
        QTest::newRow("keyboard off: A2/15") << K << false << true << false << 0xA2 << 0x15 << true << true;
        QTest::newRow("keyboard off: A2/16") << K << false << true << false << 0xA2 << 0x16 << true << true;
        QTest::newRow("keyboard off: 9A/B1") << K << false << true << false << 0x9A << 0xB1 << true << true;
        QTest::newRow("keyboard off: 68/01") << K << false << true << false << 0x68 << 0x01 << false << true;
        QTest::newRow("keyboard on: A2/03") << K << false << false << true << 0xA2 << 0x03 << true << true;
        QTest::newRow("open, nothing on") << O << false << false << false << 0x78 << 0x00 << true << true;
        // The command and DAT1 are cut to their low bytes before gating: 0x168 becomes 0x68 and
        // 0x201 becomes 0x01, so this passes as the 68/01 device-type query.
        QTest::newRow("only the low byte decides") << C << false << false << false << 0x168 << 0x201 << true << true;
    }
    void gates()
    {
        QFETCH(SendGate, gate);
        QFETCH(bool, switchOn);
        QFETCH(bool, connected);
        QFETCH(bool, keyboard);
        QFETCH(int, cmd);
        QFETCH(int, dat1);
        QFETCH(bool, sent);
        QFETCH(bool, queued);
        Toolbin::setConnectFlag(connected);
        Toolbin::setConnectWembaFlag(keyboard);
        classSwitch = switchOn;
        const CommandSetSender s(profile(gate));

        // send yields either one record or none; the same CMD/DAT1 is then offered to queue to
        // check that path's gate on its own.
        s.send(1000, cmd, dat1, 0, 0, 0, nullptr, 0);
        QCOMPARE(takeSendQueue().size(), sent ? 1 : 0);

        model_Protocoldata r;
        r.CMD = quint8(cmd);
        r.DAT1 = quint8(dat1);
        s.queue(r);
        QCOMPARE(takeSendQueue().size(), queued ? 1 : 0);
    }

    // The record a sender builds: low bytes, time-out as is, stamp, block.
    void senderRecord_data()
    {
        QTest::addColumn<qint32>("type");
        // An empty buffer value makes the test pass a null pointer instead of a buffer.
        QTest::addColumn<QByteArray>("buffer"); // empty: null pointer
        QTest::addColumn<int>("len");
        QTest::addColumn<QByteArray>("block");
        QTest::newRow("stamped, three bytes") << 0x700000 << QByteArray("\x01\x02\x03\x04", 4) << 3
                                              << QByteArray("\x01\x02\x03", 3);
        QTest::newRow("not stamped") << -1 << QByteArray() << 0 << QByteArray();
        QTest::newRow("buffer, length 0") << 0x800000 << QByteArray("\x09", 1) << 0 << QByteArray();
        QTest::newRow("buffer, negative length") << 0x800000 << QByteArray("\x09", 1) << -4 << QByteArray();
        // A block is copied only when the buffer is non-null and the length is positive. A 4-byte
        // buffer with length 3 copies just 3 bytes; the other rows end with an empty block.
        QTest::newRow("null buffer, length 5") << 0x800000 << QByteArray() << 5 << QByteArray();
    }
    void senderRecord()
    {
        QFETCH(qint32, type);
        QFETCH(QByteArray, buffer);
        QFETCH(int, len);
        QFETCH(QByteArray, block);
        const CommandSetSender s(profile(SendGate::Connection, type));
        uchar *buf = buffer.isEmpty() ? nullptr : reinterpret_cast<uchar *>(buffer.data());
        // Every field wider than a byte keeps only its low byte: 0x1F0→F0, 0x133→33, 0x1234→34,
        // 0x105→05, 0xFF06→06. The 240000 time-out passes unchanged.
        s.send(240000, 0x1F0, 0x133, 0x1234, 0x105, 0xFF06, buf, len);
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 1);
        const model_Protocoldata &r = q[0];
        QCOMPARE(r.CMD, quint8(0xF0));
        QCOMPARE(r.DAT1, quint8(0x33));
        QCOMPARE(r.DAT2, quint8(0x34));
        QCOMPARE(r.DAT3, quint8(0x05));
        QCOMPARE(r.DAT4, quint8(0x06));
        QCOMPARE(r.TimeOut, 240000);
        QCOMPARE(r.SN, quint8(0));
        QCOMPARE(r.UdpSendType, quint8(0));
        QCOMPARE(int(r.DeviceType), type);
        // With no address given, the record carries 100.100.100.100.
        QCOMPARE(r.DeviceIP, QString("100.100.100.100"));
        QCOMPARE(r.arryDatablock, block);
    }

    // The search records: device type first, broadcast, never stamped, never gated.
    void search_data()
    {
        QTest::addColumn<SendGate>("gate");
        QTest::addColumn<bool>("viaSender");
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("expected"); // CMD/DAT1 of each record
        QTest::addColumn<int>("udp");
        // Each search row disconnects first, so the rows using blocking gates show that search
        // records are queued past them.
        QTest::newRow("connection gate, not connected") << SendGate::Connection << false << int(SearchRecords::Both)
                                                        << "68/01 6a/11" << 1;
        QTest::newRow("switch off") << SendGate::SwitchConnection << false << int(SearchRecords::Both)
                                    << "68/01 6a/11" << 1;
        QTest::newRow("keyboard off") << SendGate::Keyboard << false << int(SearchRecords::Both) << "68/01 6a/11"
                                      << 1;
        // Only when the profile routes through the sender do the records get UdpSendType 0 and the
        // profile's type stamp. Otherwise they are broadcast (1) and unstamped (-1).
        QTest::newRow("through the sender") << SendGate::Open << true << int(SearchRecords::Both) << "68/01 6a/11"
                                            << 0;
        QTest::newRow("device type alone") << SendGate::Keyboard << false << int(SearchRecords::DeviceType)
                                           << "68/01" << 1;
        QTest::newRow("serial number alone") << SendGate::Keyboard << false << int(SearchRecords::SerialNumber)
                                             << "6a/11" << 1;
    }
    void search()
    {
        QFETCH(SendGate, gate);
        QFETCH(bool, viaSender);
        QFETCH(int, which);
        QFETCH(QString, expected);
        QFETCH(int, udp);
        Toolbin::setConnectFlag(false);
        // The stamp 0x400000 is given so the via-sender row can tell a stamped record from an
        // unstamped one.
        const CommandSetSender s(profile(gate, 0x400000, SendPause::None, viaSender));
        s.search(2500, SearchRecords(which));
        QStringList got;
        for (const model_Protocoldata &r : takeSendQueue()) {
            // Formats each record as two lower-case hex digits per byte, such as "68/01", so the
            // order and content can be compared as one string.
            got << QString("%1/%2").arg(r.CMD, 2, 16, QChar('0')).arg(r.DAT1, 2, 16, QChar('0'));
            QCOMPARE(r.TimeOut, 2500);
            QCOMPARE(int(r.UdpSendType), udp);
            QCOMPARE(int(r.DeviceType), viaSender ? 0x400000 : -1);
            QCOMPARE(r.DAT2 + r.DAT3 + r.DAT4, 0);
            QVERIFY(r.arryDatablock.isEmpty());
        }
        QCOMPARE(got.join(' '), expected);
    }

    // A command for one address: its text as is, no stamp, unicast, behind the queue's gate.
    void addressedCommand()
    {
        const CommandSetSender s(profile(SendGate::SwitchConnection, 0x800000));
        // The profile's 0x800000 stamp is not applied to an addressed record, and 0x102 in DAT2
        // keeps only 0x02.
        s.sendTo("10.1.2.3", 1200, 0x78, 0x00, 0x102, 0, 0);
        auto q = takeSendQueue();
        QCOMPARE(q.size(), 1);
        QCOMPARE(q[0].DeviceIP, QString("10.1.2.3"));
        QCOMPARE(int(q[0].DeviceType), -1);
        QCOMPARE(q[0].UdpSendType, quint8(0));
        QCOMPARE(q[0].DAT2, quint8(0x02));
        QCOMPARE(q[0].TimeOut, 1200);
        Toolbin::setConnectFlag(false);
        // Disconnected and given text that is not an address, sendTo queues nothing.
        s.sendTo("not an address", 1200, 0x68, 0x18, 1, 0, 0);
        QVERIFY(takeSendQueue().isEmpty());
    }

    // The pause is spent with the send lock held, so nobody else can queue or drain meanwhile.
    void pauses_data()
    {
        QTest::addColumn<SendPause>("pause");
        QTest::newRow("after") << SendPause::After;
        QTest::newRow("before") << SendPause::Before;
    }
    void pauses()
    {
        QFETCH(SendPause, pause);
        // Both pauses are set to 60 ms so either mode costs the same. Two sends mean two pauses,
        // and 110 ms leaves 10 ms of slack below 120.
        CmdforgeTiming::store().set(&CmdforgeTiming::sendPause, 60);
        CmdforgeTiming::store().set(&CmdforgeTiming::leadPause, 60);
        const CommandSetSender s(profile(SendGate::Open, -1, pause));
        std::atomic<bool> done{false};
        QElapsedTimer t;
        t.start();
        std::thread first([&] {
            s.send(1, 0x11, 0, 0, 0, 0, nullptr, 0);
            s.send(1, 0x12, 0, 0, 0, 0, nullptr, 0);
            done = true;
        });
        // Draining needs the lock; the second command can only be seen after both pauses.
        QList<model_Protocoldata> seen;
        // waitFor keeps draining until both records have arrived. Since draining takes the send
        // lock, the records can only be collected as each pause ends, and they must come out in
        // send order.
        QVERIFY(waitFor([&] {
            seen += takeSendQueue();
            return seen.size() == 2;
        }));
        const qint64 elapsed = t.elapsed();
        first.join();
        QVERIFY2(elapsed >= 110, qPrintable(QString::number(elapsed)));
        QCOMPARE(seen[0].CMD, quint8(0x11));
        QCOMPARE(seen[1].CMD, quint8(0x12));
    }

    void replySide()
    {
        // A 1 ms lead pause keeps the Before-mode reply below quick.
        CmdforgeTiming::store().set(&CmdforgeTiming::leadPause, 1);
        model_Protocoldata r;
        r.CMD = 0x77;
        // Both replies go to the receive queue, none to the send queue, so its size is 2 with the
        // first reply at the head.
        CommandSetSender(profile(SendGate::Connection)).queueReply(r);
        CommandSetSender(profile(SendGate::Open, -1, SendPause::Before)).queueReply(r);
        {
            QMutexLocker l(&biz_CMDSWork::receiveHexCmdlock);
            QCOMPARE(biz_CMDSWork::receivequeueHexCmd.size(), 2);
            QCOMPARE(biz_CMDSWork::receivequeueHexCmd.head().CMD, quint8(0x77));
        }
        // setRetFlag writes biz_CMDSWork::bRetFlag directly; each value is read straight back.
        CommandSetSender::setRetFlag(false);
        QVERIFY(!biz_CMDSWork::bRetFlag);
        CommandSetSender::setRetFlag(true);
        QVERIFY(biz_CMDSWork::bRetFlag);
    }

    // The members a command set gets from the family forward to its profile.
    void familyMembers()
    {
        SenderFamily<ProbeParam> f;
        // With classSwitch off, the family's SwitchConnection gate drops this send. The search
        // adds two records using ProbeParam's 777 time-out, and the send after the switch turns on
        // adds the third, stamped 0x290200.
        f.f_SendCmd(5, 0x78, 0, 0, 0, 0, nullptr, 0); // class switch off
        f.searchDeivce(ProbeParam());
        classSwitch = true;
        f.f_SendCmd(5, 0x78, 0, 0, 0, 0, nullptr, 0);
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 3);
        QCOMPARE(q[0].TimeOut, 777);
        QCOMPARE(q[1].DAT1, quint8(0x11));
        QCOMPARE(int(q[2].DeviceType), 0x290200);
        // f_RGBtoInt(0, 1, 2) packs to 0x000102.
        QCOMPARE(f.f_RGBtoInt(0, 1, 2), 0x102);
    }

    // The command steps: DAT3/DAT4 as given or the block's length; no empty or oversized block.
    void commandSteps()
    {
        const CommandSetSender s(profile(SendGate::Open));
        // Only CMD and DAT1 are given; 0x172 is cut to 0x72 and the other bytes stay 0.
        s.command(900, 0x172, 0x05);
        s.command(900, 0xA2, 0x42, 4, 0x12C, 0x1FF, QByteArray("\x07", 1));
        // This call and the empty and 0x10000-byte lengthBlock calls below queue nothing, which
        // leaves three records. With a 0x103-byte block, lengthBlock writes the length into
        // DAT3/DAT4 as 03 01, low byte first.
        s.command(900, 0xA2, 0x42, 4, 0, 0, QByteArray());
        s.lengthBlock(900, 0xF0, 0x41, 2, QByteArray(0x103, '\x01'));
        s.lengthBlock(900, 0xF0, 0x41, 2, QByteArray());
        s.lengthBlock(900, 0xF0, 0x41, 2, QByteArray(0x10000, '\x01'));
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 3);
        QCOMPARE(describeCommand(q[0]), QString("72 05 00 00 00 t900"));
        QCOMPARE(describeCommand(q[1]), QString("a2 42 04 2c ff t900 | 07"));
        // Only the first 19 characters are compared, since the description goes on to list all
        // 0x103 block bytes.
        QCOMPARE(describeCommand(q[2]).left(19), QString("f0 41 02 03 01 t900"));
        QCOMPARE(q[2].arryDatablock.size(), 0x103);
    }

    void byteHelpers()
    {
        uchar three[4] = {0x01, 0x02, 0xFF, 0xEE};
        // 0x01 + 0x02 + 0xFF = 0x102; its low byte 0x02 is written just after the three bytes.
        CommandSetSender::putSum(three, 3);
        QCOMPARE(three[3], uchar(0x02));
        uchar none[2] = {0x55, 0x66};
        CommandSetSender::putSum(none, 0);
        QCOMPARE(none[0], uchar(0));
        uchar guard[2] = {0x55, 0x66};
        // A negative length writes nothing at all, not even at the byte before the pointer.
        CommandSetSender::putSum(guard + 1, -1); // writes nothing, in particular not guard[0]
        QCOMPARE(guard[0], uchar(0x55));
        QCOMPARE(guard[1], uchar(0x66));

        QCOMPARE(CommandSetSender::copyBlock(three, 2), QByteArray("\x01\x02", 2));
        QVERIFY(CommandSetSender::copyBlock(three, 0).isEmpty());

        uchar low = 0, high = 0;
        CommandSetSender::splitTwoByte(short(0x1234), low, high);
        QCOMPARE(low, uchar(0x34));
        QCOMPARE(high, uchar(0x12));
        // -2 is split as two's complement: low 0xFE, high 0xFF.
        CommandSetSender::splitTwoByte(short(-2), low, high);
        QCOMPARE(low, uchar(0xFE));
        QCOMPARE(high, uchar(0xFF));

        QCOMPARE(CommandSetSender::rgbToInt(1, 2, 3), 0x010203);
        // Components are shifted and combined without masking: green 256 shifted by 8 spills into
        // the red byte (0x010000), and red 0x8000 shifted by 16 reaches the sign bit.
        QCOMPARE(CommandSetSender::rgbToInt(0, 256, 0), 0x010000);
        QCOMPARE(CommandSetSender::rgbToInt(0x8000, 0, 0), int(0x80000000u)); // wraps, no overflow
    }
};

QTEST_GUILESS_MAIN(TstCommandSetSender)
#include "tst_commandsetsender.moc"
