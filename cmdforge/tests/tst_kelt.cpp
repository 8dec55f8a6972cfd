/*
 * Checks the commands that the three Kelt senders queue, as rows of a table. Each row calls one
 * sender method on a record filled with distinct values and compares the queued commands. A
 * command is written as CMD, DAT1 to DAT4, then t and the time-out, then after '|' its block. The
 * rows show the shared rules: a set command's DAT3/DAT4 hold the block length plus one, the last
 * block byte is the low byte of the block's sum, and in the rows shown a block that would not fit
 * its length is not sent. Separate tests cover the device search, send pauses, debug output and
 * the helpers outside the table.
 */
#include "biz_cmdswork.h"
#include "commandtable.h"
#include "dal_keltfesh.h"
#include "dal_keltlumo.h"
#include "dal_keltzortapro.h"
#include "debugcapture.h"
#include "fakelink.h"
#include "queuefixture.h"
#include "cmdforge_timing.h"
#include "timingpolicy.h"

#include <QtTest>

using namespace testsupport;

using FeshCall = TableCall<dal_keltfesh, model_feshparam>;
using LumoCall = TableCall<dal_keltlumo, model_lumoparam>;
using ZortaCall = TableCall<dal_keltzortapro, model_zortaproparam>;
// Registered so the call types can be stored in QTest data columns.
Q_DECLARE_METATYPE(FeshCall)
Q_DECLARE_METATYPE(LumoCall)
Q_DECLARE_METATYPE(ZortaCall)

namespace {

// The network block of a record whose network bytes count up from 0x40: the first copies
// (40.., 48.., 50..) and the first 6-byte value (60..), the second copies (44.., 4c.., 54..)
// and the second 6-byte value (66..), then the 8-byte value (58..).
const char kNetworkBlock[] = "40 41 42 43 48 49 4a 4b 50 51 52 53 60 61 62 63 64 65 "
                             "44 45 46 47 4c 4d 4e 4f 54 55 56 57 66 67 68 69 6a 6b "
                             "58 59 5a 5b 5c 5d 5e 5f ~";

// What the two network models share, with distinct values.
template <class P>
void fillNetworkModel(P &p)
{
    // These differ from the defaults, so the rows with default records (t1000, zero bytes) show
    // which fields a command reads.
    p.nTimeOut = 1234;
    p.nFactoryParam = 0x11;
    p.nWorkMode = 0x12;
    // 0x40 plus the index lets each network byte name its own index in the sent block.
    for (int i = 0; i < 44; ++i)
        p.nNetwork[i] = quint8(0x40 + i);
}

void fillFesh(model_feshparam &p)
{
    fillNetworkModel(p);
    p.nDHCP = 0x13;
    // Only bytes 0-3 and 6-12 of each output array appear in the sent block; bytes 4 and 5 are not
    // sent.
    const quint8 out1[13] = {0x80, 0x07, 0x38, 0x04, 0x19, 0x00, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC};
    const quint8 out2[13] = {0x00, 0x0F, 0x70, 0x08, 0x1E, 0x00, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC};
    std::copy(std::begin(out1), std::end(out1), p.nH264Out1);
    std::copy(std::begin(out2), std::end(out2), p.nH264Out2);
    for (int i = 0; i < 8; ++i)
        p.nClockInfo[i] = quint8(i + 1);
    // The second text has a non-ASCII letter, sent as its Latin-1 byte e9.
    p.strWebAddress = "abc";
    p.strWebAddress2 = QString::fromUtf8("xyz\u00e9");
    // Each tail is sent after its text, and setWebAddress also logs it.
    p.nWebAddressTail[0] = 1;
    p.nWebAddressTail[1] = 2;
}

void fillLumo(model_lumoparam &p)
{
    fillNetworkModel(p);
    p.nNetConfMode = 0x23;
    p.nHDMIConfMode = 0x24;
    // Text n is "a" or "b" followed by the digit n, and index byte n is 0x30+n or 0x50+n, so a
    // row's block tells which slot was read.
    for (int n = 0; n < 8; ++n) {
        p.strHDMI0Url[n] = QString("a%1").arg(n);
        p.strHDMI1Url[n] = QString("b%1").arg(n);
        p.nHDMI0Url[n] = quint8(0x30 + n);
        p.nHDMI1Url[n] = quint8(0x50 + n);
    }
    const quint8 out0[7] = {0x00, 0x0F, 0x70, 0x08, 0x3C, 0x00, 0x01};
    const quint8 out1[7] = {0x80, 0x07, 0x38, 0x04, 0x32, 0x00, 0x02};
    std::copy(std::begin(out0), std::end(out0), p.nOutputHDMI0);
    std::copy(std::begin(out1), std::end(out1), p.nOutputHDMI1);
    p.nDisplayPic = 0x07;
}

void fillZorta(model_zortaproparam &p)
{
    p.nTimeOut = 1234;
    // Only the low byte 0x34 of nSerialNum reaches setSerialNum's command, beside 0x56 in DAT2.
    p.nSerialNum = 0x1234;
    p.nSerialNum2 = 0x56;
}

// Rows of the commands every Kelt model shares.
template <class S, class P>
void addKeltRows()
{
    // tableRow is bound once, so each row names only the call and the commands it must queue.
    auto row = tableRow<S, P>;
    // Get commands carry no block and take the record's time-out.
    row("getDeivceType", [](S &s, P &p) { s.getDeivceType(p); }, {"68 01 00 00 00 t1234"});
    row("getVersionInfo", [](S &s, P &p) { s.getVersionInfo(p); }, {"6a 03 00 00 00 t1234"});
    row("getSerialNum", [](S &s, P &p) { s.getSerialNum(p); }, {"6a 11 00 00 00 t1234"});
    row("getWorkMode", [](S &s, P &p) { s.getWorkMode(p); }, {"78 05 00 00 00 t1234"});
    row("getH264Mode", [](S &s, P &p) { s.getH264Mode(p); }, {"f1 24 00 00 00 t1234"});
}

// ... and those of the two models with a network block.
template <class S, class P>
void addNetworkModelRows()
{
    addKeltRows<S, P>();
    auto row = tableRow<S, P>;
    row("setRestart", [](S &s, P &p) { s.setRestart(p); }, {"68 04 00 00 00 t1234"});
    // setFactory and setWorkMode put their value in DAT2: 0x11 and 0x12 from fillNetworkModel.
    row("setFactory", [](S &s, P &p) { s.setFactory(p); }, {"68 06 11 00 00 t1234"});
    row("setWorkMode", [](S &s, P &p) { s.setWorkMode(p); }, {"78 04 12 00 00 t1234"});
    // The length 0x2d = 45 is the 44 network bytes plus the sum byte.
    row("setNetwork", [](S &s, P &p) { s.setNetwork(p); }, {QString("f0 20 00 2d 00 t1234 | ") + kNetworkBlock});
    // A default record sends 44 zero bytes, a zero sum and the default 1000 ms time-out.
    row("setNetwork, default record", [](S &s, P &) { s.setNetwork(P()); }, {"f0 20 00 2d 00 t1000 | {45*00}"});
    row("getNetwork", [](S &s, P &p) { s.getNetwork(p); }, {"f1 20 00 00 00 t1234"});
}

} // namespace

class TstKelt : public QueueFixture
{
    Q_OBJECT
private slots:
    void init() override
    {
        QueueFixture::init();
        CmdforgeTiming::store().set(&CmdforgeTiming::sendPause, 0); // the pause tests put it back
    }

    void feshCommands_data()
    {
        using S = dal_keltfesh;
        using P = model_feshparam;
        addTableColumns<S, P>();
        addNetworkModelRows<S, P>();
        auto row = tableRow<S, P>;
        // The DHCP value 0x13 goes in DAT2.
        row("setDHCP", [](S &s, P &p) { s.setDHCP(p); }, {"8e 02 13 00 00 t1234"});
        row("getDHCP", [](S &s, P &p) { s.getDHCP(p); }, {"8e 03 00 00 00 t1234"});
        // The block takes out1 bytes 6-9, then 11 and 12, then byte 10 twice, then bytes 0-3 and a
        // fixed 00 08 02. The length 0x14 = 20 is these 19 bytes plus the sum.
        row("setOutputH264_1", [](S &s, P &p) { s.setOutputH264_1(p); },
            {"f0 20 01 14 00 t1234 | 00 00 00 00 a6 a7 a8 a9 ab ac aa aa 80 07 38 04 00 08 02 ~"});
        // With bytes 6-12 zeroed only 80 07 38 04 00 08 02 are nonzero, and their sum 0x1cd gives
        // cd.
        row("setOutputH264_1, default width and height", [](S &s, P &p) { std::fill(p.nH264Out1 + 6, p.nH264Out1 + 13, 0); s.setOutputH264_1(p); },
            {"f0 20 01 14 00 t1234 | 00 00 00 00 00 00 00 00 00 00 00 00 80 07 38 04 00 08 02 cd"});
        // DAT2 04 marks the second output; none of out1 appears.
        row("setOutputH264_2 reads only the second output", [](S &s, P &p) { s.setOutputH264_2(p); },
            {"f0 20 04 14 00 t1234 | 00 00 00 00 b6 b7 b8 b9 bb bc ba ba 00 0f 70 08 00 08 02 ~"});
        // The sum 1+2+...+8 = 36 = 0x24.
        row("setClockInfo", [](S &s, P &p) { s.setClockInfo(p); }, {"f0 20 07 09 00 t1234 | 01 02 03 04 05 06 07 08 24"});
        // Two commands, DAT2 0x31 and 0x34, each carry a Latin-1 text, its tail and the sum:
        // 61+62+63+01 = 0x127 gives 27, length 5.
        row("setWebAddress", [](S &s, P &p) { s.setWebAddress(p); },
            {"f0 20 31 05 00 t1234 | 61 62 63 01 27", "f0 20 34 06 00 t1234 | 78 79 7a e9 02 ~"});
        // Empty texts still send the tail byte and the sum, so the length is 2.
        row("setWebAddress, empty texts", [](S &s, P &) { s.setWebAddress(P()); },
            {"f0 20 31 02 00 t1000 | 00 00", "f0 20 34 02 00 t1000 | 00 00"});
        // 65534 text bytes plus tail and sum need 65536, more than DAT3/DAT4 can hold, so only the
        // second command is queued.
        row("setWebAddress, a text too long for its length", [](S &s, P &p) { p.strWebAddress = QString(65534, 'w'); s.setWebAddress(p); },
            {"f0 20 34 06 00 t1234 | 78 79 7a e9 02 ~"});
        // 65533 bytes plus tail and sum make 65535, ff ff, the largest that fits; 65533 times
        // 0x77, mod 256, gives the sum 0x9b.
        row("setWebAddress, the longest text", [](S &s, P &p) { p.strWebAddress2 = QString(65533, 'w'); p.nWebAddressTail[1] = 0; s.setWebAddress(p); },
            {"f0 20 31 05 00 t1234 | 61 62 63 01 27", "f0 20 34 ff ff t1234 | {65533*77} 00 9b"});
        // setOutputInfo queues nothing.
        row("setOutputInfo", [](S &s, P &p) { s.setOutputInfo(p); }, {});
        row("getOutputH264_1", [](S &s, P &p) { s.getOutputH264_1(p); }, {"f1 20 01 00 00 t1234"});
        row("getOutputH264_2", [](S &s, P &p) { s.getOutputH264_2(p); }, {"f1 20 04 00 00 t1234"});
        row("getInputInfo", [](S &s, P &p) { s.getInputInfo(p); }, {"f1 20 05 00 00 t1234"});
        row("getOutputInfo", [](S &s, P &p) { s.getOutputInfo(p); }, {"f1 20 06 00 00 t1234"});
        row("getClockInfo", [](S &s, P &p) { s.getClockInfo(p); }, {"f1 20 07 00 00 t1234"});
        // Reading the web address takes two requests, one per text.
        row("getWebAddress", [](S &s, P &p) { s.getWebAddress(p); }, {"f1 20 31 00 00 t1234", "f1 20 34 00 00 t1234"});
    }
    void feshCommands() { runTableRow<dal_keltfesh, model_feshparam>(fillFesh); }

    void lumoCommands_data()
    {
        using S = dal_keltlumo;
        using P = model_lumoparam;
        addTableColumns<S, P>();
        addNetworkModelRows<S, P>();
        auto row = tableRow<S, P>;
        // These four mode commands carry their value in DAT2, with no block.
        row("setNetConfMode", [](S &s, P &p) { s.setNetConfMode(p); }, {"78 20 23 00 00 t1234"});
        row("getNetConfMode", [](S &s, P &p) { s.getNetConfMode(p); }, {"78 21 00 00 00 t1234"});
        row("set_HDMI_ConfMode", [](S &s, P &p) { s.set_HDMI_ConfMode(p); }, {"78 22 24 00 00 t1234"});
        row("get_HDMI_ConfMode", [](S &s, P &p) { s.get_HDMI_ConfMode(p); }, {"78 23 00 00 00 t1234"});
        // A url command sends the text, the index byte and the sum: 61+30+30 = 0xc1. DAT2 is
        // 0x08+n for HDMI0 and 0x18+n for HDMI1.
        row("set_HDMI0_Url0", [](S &s, P &p) { s.set_HDMI0_Url0(p); }, {"f0 20 08 04 00 t1234 | 61 30 30 c1"});
        // With a default record the index byte is 00, so "abc" sums to 0x126 and the length is 5.
        row("set_HDMI0_Url0, abc", [](S &s, P &) { P d; d.strHDMI0Url[0] = "abc"; s.set_HDMI0_Url0(d); }, {"f0 20 08 05 00 t1000 | 61 62 63 00 26"});
        row("set_HDMI0_Url5", [](S &s, P &p) { s.set_HDMI0_Url5(p); }, {"f0 20 0d 04 00 t1234 | 61 35 35 cb"});
        row("set_HDMI0_Url7", [](S &s, P &p) { s.set_HDMI0_Url7(p); }, {"f0 20 0f 04 00 t1234 | 61 37 37 cf"});
        row("set_HDMI1_Url0", [](S &s, P &p) { s.set_HDMI1_Url0(p); }, {"f0 20 18 04 00 t1234 | 62 30 50 e2"});
        row("set_HDMI1_Url3, empty", [](S &s, P &) { s.set_HDMI1_Url3(P()); }, {"f0 20 1b 02 00 t1000 | 00 00"});
        row("set_HDMI1_Url6", [](S &s, P &p) { s.set_HDMI1_Url6(p); }, {"f0 20 1e 04 00 t1234 | 62 36 56 ee"});
        // A letter with no Latin-1 byte is sent as '?' (3f), and 3f+57 = 0x96.
        row("set_HDMI1_Url7, not Latin-1", [](S &s, P &p) { p.strHDMI1Url[7] = QString::fromUtf8("\u20ac"); s.set_HDMI1_Url7(p); }, {"f0 20 1f 03 00 t1234 | 3f 57 96"});
        // A text too long for the 16-bit length queues nothing.
        row("set_HDMI0_Url2, too long for its length", [](S &s, P &p) { p.strHDMI0Url[2] = QString(65534, 'u'); s.set_HDMI0_Url2(p); }, {});
        row("get_HDMI0_Url0", [](S &s, P &p) { s.get_HDMI0_Url0(p); }, {"f1 20 08 00 00 t1234"});
        row("get_HDMI0_Url4", [](S &s, P &p) { s.get_HDMI0_Url4(p); }, {"f1 20 0c 00 00 t1234"});
        row("get_HDMI1_Url1", [](S &s, P &p) { s.get_HDMI1_Url1(p); }, {"f1 20 19 00 00 t1234"});
        row("get_HDMI1_Url7", [](S &s, P &p) { s.get_HDMI1_Url7(p); }, {"f1 20 1f 00 00 t1234"});
        // Seven output bytes, a 00 and the sum make length 9.
        row("setOutputHDMI_0", [](S &s, P &p) { s.setOutputHDMI_0(p); }, {"f0 20 28 09 00 t1234 | 00 0f 70 08 3c 00 01 00 ~"});
        // The default record's output bytes 80+07+38+04+19 sum to 0xdc.
        row("setOutputHDMI_0, default record", [](S &s, P &) { s.setOutputHDMI_0(P()); }, {"f0 20 28 09 00 t1000 | 80 07 38 04 19 00 00 00 dc"});
        row("setOutputHDMI_1", [](S &s, P &p) { s.setOutputHDMI_1(p); }, {"f0 20 29 09 00 t1234 | 80 07 38 04 32 00 02 00 ~"});
        row("getOutputHDMI_0", [](S &s, P &p) { s.getOutputHDMI_0(p); }, {"f1 20 28 00 00 t1234"});
        row("getOutputHDMI_1", [](S &s, P &p) { s.getOutputHDMI_1(p); }, {"f1 20 29 00 00 t1234"});
        // Display picture 07 is the whole block, so the sum is 07 too.
        row("setDisplayPic", [](S &s, P &p) { s.setDisplayPic(p); }, {"f0 20 2a 02 00 t1234 | 07 07"});
        row("getDisplayPic", [](S &s, P &p) { s.getDisplayPic(p); }, {"f1 20 2a 00 00 t1234"});
    }
    void lumoCommands() { runTableRow<dal_keltlumo, model_lumoparam>(fillLumo); }

    void zortaCommands_data()
    {
        using S = dal_keltzortapro;
        using P = model_zortaproparam;
        addTableColumns<S, P>();
        addKeltRows<S, P>();
        auto row = tableRow<S, P>;
        row("setSerialNum", [](S &s, P &p) { s.setSerialNum(p); }, {"6a 10 56 34 00 t1234"});
        // The port goes in DAT2 as its low byte: 0x102 gives 02.
        row("getInputPortEdid", [](S &s, P &p) { s.getInputPortEdid(0x102, p); }, {"f1 0c 02 00 00 t1234"});
        // DAT3/DAT4 hold the data length plus one for the sum: 3 bytes give 04 00, and the sum is
        // 1+2+3 = 6.
        row("setInputPortEdid", [](S &s, P &p) { uchar d[] = {1, 2, 3}; s.setInputPortEdid(d, 2, 3, p); }, {"f0 0c 02 04 00 t1234 | 01 02 03 06"});
        // No data still sends the sum byte, so the length is 1.
        row("setInputPortEdid, no data", [](S &s, P &p) { s.setInputPortEdid(nullptr, 1, 0, p); }, {"f0 0c 01 01 00 t1234 | 00"});
        // 256 bytes give length 257 = 01 01; 256 ones sum to 0x100, low byte 00.
        row("setInputPortEdid, 256 bytes", [](S &s, P &p) { QByteArray d(256, '\x01'); s.setInputPortEdid(reinterpret_cast<uchar *>(d.data()), 0, 256, p); },
            {"f0 0c 00 01 01 t1234 | {256*01} 00"});
        // 2048 is the largest length accepted here, giving 2049 = 01 08.
        row("setInputPortEdid, 2048 bytes", [](S &s, P &p) { QByteArray d(2048, '\x02'); s.setInputPortEdid(reinterpret_cast<uchar *>(d.data()), 3, 2048, p); },
            {"f0 0c 03 01 08 t1234 | {2048*02} 00"});
        // More than 2048 bytes, a negative length, or null data with a length each queue nothing.
        row("setInputPortEdid, 2049 bytes", [](S &s, P &p) { QByteArray d(2049, '\x02'); s.setInputPortEdid(reinterpret_cast<uchar *>(d.data()), 3, 2049, p); }, {});
        row("setInputPortEdid, negative length", [](S &s, P &p) { uchar d[] = {1}; s.setInputPortEdid(d, 3, -1, p); }, {});
        row("setInputPortEdid, null data", [](S &s, P &p) { s.setInputPortEdid(nullptr, 3, 5, p); }, {});
        // A default record keeps the 1000 ms time-out.
        row("default record", [](S &s, P &) { s.getWorkMode(P()); }, {"78 05 00 00 00 t1000"});
    }
    void zortaCommands() { runTableRow<dal_keltzortapro, model_zortaproparam>(fillZorta); }

    // The search: device type, then serial number; broadcast, except through the Zorta
    // Pro's own sender, which sends them unicast.
    void searches()
    {
        // Distinct time-outs show which record each search read.
        model_feshparam f;
        f.nTimeOut = 1500;
        model_lumoparam l;
        l.nTimeOut = 1600;
        model_zortaproparam z;
        z.nTimeOut = 1700;
        dal_keltfesh().searchDeivce(f);
        dal_keltlumo().searchDeivce(l);
        dal_keltzortapro().searchDeivce(z);
        const auto q = takeSendQueue();
        // Each sender queues two commands: device type first, then serial number.
        QCOMPARE(q.size(), 6);
        const int timeouts[] = {1500, 1600, 1700};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(describeCommand(q[i]),
                     QString(i % 2 ? "6a 11 00 00 00 t%1" : "68 01 00 00 00 t%1").arg(timeouts[i / 2]));
            QCOMPARE(int(q[i].UdpSendType), i < 4 ? 1 : 0);
            // Search commands keep device type -1 and sequence number 0.
            QCOMPARE(int(q[i].DeviceType), -1);
            QCOMPARE(q[i].SN, quint8(0));
        }
    }

    // Every command holds the send lock at least 10 ms after it is queued.
    void pauses()
    {
        // Puts back the timing that init changed, so each queued command waits again.
        TimingPolicy::reset();
        model_feshparam f;
        model_lumoparam l;
        model_zortaproparam z;
        // Each measured block queues two commands and so takes at least 20 ms; six commands in
        // all.
        QVERIFY(elapsedMs([&] { dal_keltfesh().getWebAddress(f); }) >= 20);
        QVERIFY(elapsedMs([&] { dal_keltlumo().set_HDMI0_Url0(l); dal_keltlumo().getNetwork(l); }) >= 20);
        QVERIFY(elapsedMs([&] { dal_keltzortapro().searchDeivce(z); }) >= 20);
        QCOMPARE(takeSendQueue().size(), 6);
    }

    // The debug lines show values: the network block's bytes and the web-address suffix.
    void debugLines()
    {
        DebugCapture debug;
        model_feshparam f;
        // One nonzero byte per record makes its place in the logged block plain.
        f.nNetwork[0] = 0xAB;
        f.nWebAddressTail[0] = 200;
        dal_keltfesh().setNetwork(f);
        dal_keltfesh().setWebAddress(f);
        model_lumoparam l;
        l.nNetwork[43] = 0xCD;
        dal_keltlumo().setNetwork(l);
        const QString zeros = QString("00 ").repeated(43);
        // The fesh block starts with ab and sums to ab, and setWebAddress logs the two tails, 200
        // then 0. Lumo byte 43 lands at block place 35, the last byte of the second 6-byte value,
        // so 35 zeros come before cd and 8 after it, then the sum cd.
        QCOMPARE(debug.messages(), QStringList({"Send Buff: ab " + zeros + "ab", "---setWebAddress() 200",
                                                "---setWebAddress() 0", "Send Buff: " + zeros.left(35 * 3) + "cd " + zeros.left(8 * 3) + "cd"}));
    }

    // The family members beside the sender.
    void familyMembers()
    {
        dal_keltfesh f;
        uchar buf[4] = {0x01, 0x02, 0xFF, 0x00};
        // setCheckSum writes the low byte of the first n bytes' sum at index n: 01+02+ff = 0x102
        // gives 02.
        f.setCheckSum(buf, 3);
        QCOMPARE(buf[3], uchar(0x02));
        QCOMPARE(f.getBlock(buf, 2), QByteArray("\x01\x02", 2));
        // f_SendCmd queues the caller's DAT values and the block as given, with no sum added.
        f.f_SendCmd(99, 0xF0, 0x20, 0x01, 0x02, 0x00, buf, 2);
        model_Protocoldata r;
        r.CMD = 0x55;
        // addToQueue queues the record as it is.
        dal_keltzortapro().addToQueue(r);
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 2);
        QCOMPARE(describeCommand(q[0]), QString("f0 20 01 02 00 t99 | 01 02"));
        QCOMPARE(int(q[0].DeviceType), -1);
        QCOMPARE(q[1].CMD, quint8(0x55));
        QObject parent;
        // The constructor takes a QObject parent, which then owns the object.
        auto *z = new dal_keltzortapro(&parent);
        QCOMPARE(z->parent(), &parent);
    }
};

QTEST_GUILESS_MAIN(TstKelt)
#include "tst_kelt.moc"
