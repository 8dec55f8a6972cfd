/*
 * Checks the commands Dal_Gorsk queues for a keyboard whose keys sit in groups of pages, each key
 * with a colour, mode, brightness, display mode, icon and up to three text lines. fillKeys derives
 * every key's values from its group, page and index, and the helpers rebuild from that same layout
 * the bytes a whole page should give. That way, block expectations are formulas rather than
 * literals. init sets the connect flag, the firmware text 1.03 and line width 30 before each test,
 * and cleanup restores them, because rows change these shared values. Further tests cover the
 * connection gate, send timing and debug output.
 */
#include "cmdforge_timing.h"
#include "commandtable.h"
#include "dal_gorsk.h"
#include "debugcapture.h"
#include "fakelink.h"
#include "queuefixture.h"
#include "timingpolicy.h"
#include "toolbin.h"

#include <QtTest>

#include <cstring>

using namespace testsupport;

using S = Dal_Gorsk;
using P = Model_GorskParam;
using Call = TableCall<S, P>;
Q_DECLARE_METATYPE(Call)

namespace {

using Row = KeyInfo (P::*)[P::PageCount][P::RowKeyCount];
// Member pointers to the record's page-by-key tables, in group order 0 preset to 4 input, matching
// kLetters.
const Row kRows[] = {&P::stPresetKeys, &P::stShortcutKeys, &P::stLayerKeys, &P::stOutputKeys, &P::stInputKeys};
const char kLetters[] = "PSLOI";

// Two hex digits of the low byte, as the command strings write them.
QString hx(int v) { return QString("%1").arg(v & 0xFF, 2, 16, QChar('0')); }

// Copies the bytes with no terminator, so a shorter text overwrites only the start of the line.
void setText(char *line, const QByteArray &text) { std::memcpy(line, text.constData(), size_t(text.size())); }

// Key k of page pg of group row r (0 preset .. 4 input): colour 0x10 (r + 1) + k, mode 0x60 + pg,
// brightness 0x70 + k, display mode r + 1, icon 0x80 + k; lines "<letter><pg><k in hex>",
// "W<k in hex>" and "T", their lengths 3, 2, 1.
void fillKeys(P &p)
{
    p.nTimeOut = 1234;
    p.nLockStatus = 0x5A;
    for (int r = 0; r < 5; ++r)
        for (int pg = 0; pg < P::PageCount; ++pg)
            for (int k = 0; k < P::RowKeyCount; ++k) {
                KeyInfo key;
                key.color = quint8(0x10 * (r + 1) + k), key.mode = quint8(0x60 + pg), key.bright = quint8(0x70 + k);
                key.oLedShowMode = quint8(r + 1), key.icon = quint8(0x80 + k);
                setText(key.firstString, QString("%1%2%3").arg(kLetters[r]).arg(pg).arg(k, 0, 16).toLatin1());
                setText(key.secondString, QString("W%1").arg(k, 0, 16).toLatin1());
                setText(key.thirdString, "T");
                key.firstLen = 3, key.secondLen = 2, key.thirdLen = 1;
                (p.*kRows[r])[pg][k] = key;
            }
    // Groups 0 and 4 are looked up in stAllKeys by code, so key 58 gets its own values.
    KeyInfo &common = p.stAllKeys[58];
    common.color = 0xC1, common.mode = 0xC2, common.bright = 0xC3, common.oLedShowMode = 0xC4, common.icon = 0xC5;
}

// The hex of a text cut or padded with zero bytes to n bytes.
QString line(const QByteArray &text, int n) { return QString::fromLatin1(text.leftJustified(n, '\0', true).toHex(' ')); }

// The expected block entries of a page, written from the key layout of fillKeys.
QString pageLights(int r, int pg, int n)
{
    // Three bytes per key (colour, mode, brightness) for keys 0 to n-1.
    QStringList bytes;
    for (int k = 0; k < n; ++k)
        bytes << hx(0x10 * (r + 1) + k) << hx(0x60 + pg) << hx(0x70 + k);
    return bytes.join(' ');
}

QByteArray firstLine(int r, int pg, int k) { return QString("%1%2%3").arg(kLetters[r]).arg(pg).arg(k, 0, 16).toLatin1(); }
QByteArray secondLine(int k) { return QString("W%1").arg(k, 0, 16).toLatin1(); }

QString twoLineEntry(int r, int pg, int k)
{
    // 62 bytes per key: display mode, icon and the two lines, each padded to 30.
    return hx(r + 1) + " " + hx(0x80 + k) + " " + line(firstLine(r, pg, k), 30) + " " + line(secondLine(k), 30);
}

QString threeLineEntry(int r, int pg, int k)
{
    // 11 bytes per key: display mode, icon, the lengths 3, 2, 1, then that many text bytes, with
    // the third line T as 54.
    return hx(r + 1) + " " + hx(0x80 + k) + " 03 02 01 " + line(firstLine(r, pg, k), 3) + " " + line(secondLine(k), 2) + " 54";
}

template <class F>
QString page(int n, F entry)
{
    QStringList entries;
    for (int k = 0; k < n; ++k)
        entries << entry(k);
    return entries.join(' ');
}

} // namespace

class TstDalGorsk : public QueueFixture
{
    Q_OBJECT
private slots:
    void init() override
    {
        QueueFixture::init();
        CmdforgeTiming::store().set(&CmdforgeTiming::sendPause, 0); // the pause checks put it back
        Toolbin::setConnectWembaFlag(true);
        Toolbin::setWembaProcVer("1.03");
        P::gOledLength = 30;
    }
    // Puts back the firmware text, line width and flag that rows and the gate test change.
    void cleanup() override
    {
        Toolbin::setConnectWembaFlag(false);
        Toolbin::setWembaProcVer("1.03");
        P::gOledLength = 30;
        QueueFixture::cleanup();
    }

    void commands_data()
    {
        addTableColumns<S, P>();
        auto row = tableRow<S, P>;
        auto version = [](const char *v) { Toolbin::setWembaProcVer(v); };
        // Single commands
        row("setTbarCalibration on 0", [](S &s, P &p) { s.setTbarCalibration(p, 0); }, {"10 04 01 00 00 t3000"});
        row("setTbarCalibration on 7", [](S &s, P &p) { s.setTbarCalibration(p, 7); }, {"10 04 00 00 00 t3000"});
        row("getSN", [](S &s, P &p) { s.getSN(p); }, {"6a 11 00 00 00 t1234"});
        row("read_MCU_VerSion", [](S &s, P &p) { s.read_MCU_VerSion(p); }, {"9a b1 00 00 00 t1234"});
        row("getRuningStatus", [](S &s, P &p) { s.getRuningStatus(p); }, {"a2 03 00 00 00 t1234"});
        // The lock value 0x5A comes from the record.
        row("setLockStatus", [](S &s, P &p) { s.setLockStatus(p); }, {"a2 06 5a 00 00 t1234"});
        row("saveCurrentStatus", [](S &s, P &p) { s.saveCurrentStatus(p); }, {"a2 10 00 00 00 t1234"});
        row("setRestart", [](S &s, P &p) { s.setRestart(p); }, {"a2 14 00 00 00 t1234"});
        row("setTbarRate", [](S &s, P &p) { s.setTbarRate(p, 0x1FF); }, {"a2 16 ff 00 00 t3000"});
        row("setWembaSave", [](S &s, P &p) { s.setWembaSave(p); }, {"a2 17 00 00 00 t1234"});
        row("getKeyBoardTbarValue", [](S &s, P &p) { s.getKeyBoardTbarValue(p); }, {"a2 18 00 00 00 t1234"});
        row("getKeyLed", [](S &s, P &p) { s.getKeyLed(p); }, {"a2 43 00 00 00 t1234"});
        row("getGroupKeyLed", [](S &s, P &p) { s.getGroupKeyLed(3, p); }, {"f1 40 03 00 00 t1234"});
        row("getGroupKeyOled", [](S &s, P &p) { s.getGroupKeyOled(5, p); }, {"f1 41 05 00 00 t1234"});
        // One key's light
        row("setKeyLed preset page 2 key 107", [](S &s, P &p) { s.setKeyLed(1, 2, 107, p); }, {"a2 42 04 6b 00 t1234 | 12 62 72 e6"});
        // Group 4 takes stAllKeys[58] by code; c1+c2+c3 is 0x246, leaving 46.
        row("setKeyLed group 4 ignores the page", [](S &s, P &p) { s.setKeyLed(4, 3, 58, p); }, {"a2 42 04 3a 00 t1234 | c1 c2 c3 46"});
        // Group 6 is the input table: 418 is key 15 of page 4 (colour 5f), and 0x1A2 goes as a2
        // 01.
        row("setKeyLed last input key", [](S &s, P &p) { s.setKeyLed(6, 4, 418, p); }, {"a2 42 04 a2 01 t1234 | 5f 64 7f 42"});
        // Group 5 is the output table, starting at code 505.
        row("setKeyLed output key 505", [](S &s, P &p) { s.setKeyLed(5, 0, 505, p); }, {"a2 42 04 f9 01 t1234 | 40 60 70 10"});
        // The block form sends the code first with timeout 5000; shortcut codes start at 203, so
        // 205 is key 2, and length 06 is 2+3+1.
        row("setKeyLed_New shortcut 205", [](S &s, P &p) { s.setKeyLed_New(2, 1, 205, p); }, {"f0 42 00 06 00 t5000 | cd 00 22 61 72 ~"});
        // Layer code 328 is key 15, colour 3f.
        row("setKeyLed_New layer 328", [](S &s, P &p) { s.setKeyLed_New(3, 0, 328, p); }, {"f0 42 00 06 00 t5000 | 48 01 3f 60 7f ~"});
        // The read sends the code and its sum: 2c+01 = 2d.
        row("getKeyLed_New", [](S &s, P &p) { s.getKeyLed_New(300, p); }, {"f1 42 00 00 00 t1234 | 2c 01 2d"});
        row("getKeyOled_New", [](S &s, P &p) { s.getKeyOled_New(0x1FF, p); }, {"f1 43 00 00 00 t1234 | ff 01 00"});
        // Keys outside their tables queue nothing
        row("setKeyLed page 5", [](S &s, P &p) { s.setKeyLed(1, 5, 107, p); }, {});
        row("setKeyLed page -1", [](S &s, P &p) { s.setKeyLed(1, -1, 107, p); }, {});
        // 104 and 121 lie just outside the preset codes 105 to 120.
        row("setKeyLed code below the group", [](S &s, P &p) { s.setKeyLed(1, 0, 104, p); }, {});
        row("setKeyLed code above the group", [](S &s, P &p) { s.setKeyLed(1, 0, 121, p); }, {});
        row("setKeyLed common code 600", [](S &s, P &p) { s.setKeyLed(4, 0, 600, p); }, {});
        row("setKeyLed common code -1", [](S &s, P &p) { s.setKeyLed(0, 0, -1, p); }, {});
        row("setKeyOled_3R page 9", [](S &s, P &p) { s.setKeyOled_3R(2, 9, 203, p); }, {});
        row("setGroupKeyLed page 5", [](S &s, P &p) { s.setGroupKeyLed(1, 5, p); }, {});
        row("setInputGropLed page -1", [](S &s, P &p) { s.setInputGropLed(-1, p); }, {});
        row("setGroupKeyOled_3R page 5", [](S &s, P &p) { s.setGroupKeyOled_3R(3, 5, p); }, {});
        // Page lights
        row("setGroupKeyLed preset page 2", [](S &s, P &p) { s.setGroupKeyLed(1, 2, p); },
            {"f0 40 01 31 00 t8000 | " + pageLights(0, 2, 16) + " ~"});
        // The 605 keyboard gives the shortcut page 13 keys, length 13*3+1 = 0x28, while the preset
        // page above and the layer page keep 16, 0x31.
        row("setGroupKeyLed shortcut, 605 keyboard", [](S &s, P &p) { p.nKeyBoardType = 605; s.setGroupKeyLed(2, 0, p); },
            {"f0 40 02 28 00 t8000 | " + pageLights(1, 0, 13) + " ~"});
        row("setGroupKeyLed layer, 605 keyboard", [](S &s, P &p) { p.nKeyBoardType = 605; s.setGroupKeyLed(3, 0, p); },
            {"f0 40 03 31 00 t8000 | " + pageLights(2, 0, 16) + " ~"});
        // Group 4 has no page form and queues nothing.
        row("setGroupKeyLed group 4", [](S &s, P &p) { s.setGroupKeyLed(4, 0, p); }, {});
        // setText leaves no terminator, so key 15's line becomes N1f; the two keys given an
        // N-first line send 02 01 01 and the other fourteen 05 01 01.
        row("setInputGropLed", [](S &s, P &p) {
                setText(p.stInputKeys[1][0].firstString, "NDI");
                setText(p.stInputKeys[1][15].firstString, "N");
                s.setInputGropLed(1, p);
            },
            {"f0 40 06 31 00 t8000 | 02 01 01 " + QString("05 01 01 ").repeated(14).trimmed() + " 02 01 01 ~"});
        // Displays, three-line firmware (above "1.02")
        row("setKeyOled_3R", [](S &s, P &p) { s.setKeyOled_3R(1, 2, 107, p); },
            {"f0 43 00 0f 00 t5000 | 01 6b 00 01 82 03 02 01 50 32 32 57 32 54 ~"});
        // Firmware 1.03 sends the same block as setKeyOled_3R: 01, the code, display mode, icon,
        // three lengths and text, 14 bytes plus the sum, length 0f.
        row("setKeyOled_New, firmware 1.03", [](S &s, P &p) { s.setKeyOled_New(1, 2, 107, p); },
            {"f0 43 00 0f 00 t5000 | 01 6b 00 01 82 03 02 01 50 32 32 57 32 54 ~"});
        // Firmware 1.1 also takes the three-line form.
        row("setKeyOled_New, firmware 1.1", [version](S &s, P &p) { version("1.1"); s.setKeyOled_New(4, 0, 58, p); },
            {"f0 43 00 0f 00 t5000 | 01 3a 00 c4 c5 04 02 00 41 4c 50 48 35 30 ~"});
        // A zero-length line adds no bytes: 8 leading bytes, 3 and 4 text bytes and the sum give
        // 0x10.
        row("setKeyOled_3R, 3, 4 and 0 characters", [](S &s, P &p) {
                KeyInfo &k = p.stAllKeys[7];
                k.oLedShowMode = 1, k.icon = 2, k.firstLen = 3, k.secondLen = 4, k.thirdLen = 0;
                setText(k.firstString, "ABC"), setText(k.secondString, "DEFG");
                s.setKeyOled_3R(0, 0, 7, p);
            },
            {"f0 43 00 10 00 t5000 | 01 07 00 01 02 03 04 00 41 42 43 44 45 46 47 ~"});
        // Each length is capped at 31 (0x1f), so 200 and 32 shrink; 8+93+1 = 102, 0x66.
        row("setKeyOled_3R cuts lines to 31 bytes", [](S &s, P &p) {
                KeyInfo &k = p.stAllKeys[9];
                k.firstLen = 200, k.secondLen = 32, k.thirdLen = 31;
                std::memset(k.firstString, 'a', 31), std::memset(k.secondString, 'b', 31), std::memset(k.thirdString, 'c', 31);
                s.setKeyOled_3R(0, 0, 9, p);
            },
            {"f0 43 00 66 00 t5000 | 01 09 00 01 0a 1f 1f 1f {31*61} {31*62} {31*63} ~"});
        // Entries take 11 bytes: 16 keys give 16*11+1 = 177, and 13 keys give 144.
        row("setGroupKeyOled_3R layer page 3", [](S &s, P &p) { s.setGroupKeyOled_3R(3, 3, p); },
            {QString("f0 41 03 %1 00 t4000 | ").arg(hx(16 * 11 + 1)) + page(16, [](int k) { return threeLineEntry(2, 3, k); }) + " ~"});
        row("setGroupKeyOled_3R shortcut, 605 keyboard", [](S &s, P &p) { p.nKeyBoardType = 605; s.setGroupKeyOled_3R(2, 0, p); },
            {QString("f0 41 02 %1 00 t4000 | ").arg(hx(13 * 11 + 1)) + page(13, [](int k) { return threeLineEntry(1, 0, k); }) + " ~"});
        // In the three-line form group 4 still sends a block holding only the sum byte, as
        // setGroupKeyOled does under firmware 1.03.
        row("setGroupKeyOled_3R group 4: the sum alone", [](S &s, P &p) { s.setGroupKeyOled_3R(4, 0, p); }, {"f0 41 04 01 00 t4000 | 00"});
        row("setGroupKeyOled, firmware 1.03: three lines", [](S &s, P &p) { s.setGroupKeyOled(4, 0, p); }, {"f0 41 04 01 00 t4000 | 00"});
        // Displays, two-line firmware ("1.02" and below)
        row("setKeyOled_New, firmware 1.02", [version](S &s, P &p) { version("1.02"); s.setKeyOled_New(1, 2, 107, p); },
            {"f0 43 00 41 00 t5000 | 6b 00 01 82 " + line("P22", 30) + " " + line("W2", 30) + " ~"});
        // The two-line form drops the leading 01 and the lengths: code, display mode, icon, two
        // lines padded to 30, 4+60+1 = 0x41. Input code 403 is key 0 of page 1.
        row("setKeyOled_New, firmware 1.0", [version](S &s, P &p) { version("1.0"); s.setKeyOled_New(6, 1, 403, p); },
            {"f0 43 00 41 00 t5000 | 93 01 05 80 " + line("I10", 30) + " " + line("W0", 30) + " ~"});
        // Code 99 is outside the preset table and queues nothing.
        row("setKeyOled_New, firmware 1.02, outside", [version](S &s, P &p) { version("1.02"); s.setKeyOled_New(1, 2, 99, p); }, {});
        // gOledLength sets the line width, capped at 31: 4+62+1 = 0x43.
        row("setKeyOled_New, line length 40 is cut to 31", [version](S &s, P &p) {
                version("1.02");
                P::gOledLength = 40;
                s.setKeyOled_New(1, 2, 107, p);
            },
            {"f0 43 00 43 00 t5000 | 6b 00 01 82 " + line("P22", 31) + " " + line("W2", 31) + " ~"});
        // 62 bytes per key: 16 keys give 16*62+1 = 993, 0x3e1, and the 605 keyboard's 13 shortcut
        // keys 807, 0x327.
        row("setGroupKeyOled, firmware 1.02", [version](S &s, P &p) { version("1.02"); s.setGroupKeyOled(1, 0, p); },
            {"f0 41 01 e1 03 t4000 | " + page(16, [](int k) { return twoLineEntry(0, 0, k); }) + " ~"});
        row("setGroupKeyOled, firmware 1.02, 605 keyboard", [version](S &s, P &p) {
                version("1.02");
                p.nKeyBoardType = 605;
                s.setGroupKeyOled(2, 4, p);
            },
            {"f0 41 02 27 03 t4000 | " + page(13, [](int k) { return twoLineEntry(1, 4, k); }) + " ~"});
        // Unlike the three-line form, group 4 queues nothing here.
        row("setGroupKeyOled, firmware 1.02, group 4", [version](S &s, P &p) { version("1.02"); s.setGroupKeyOled(4, 0, p); }, {});
    }
    void commands() { runTableRow<S, P>(fillKeys); }

    // Without the keyboard only its start-up commands pass; the search always does, broadcast
    // and unstamped.
    void wembaGate_data()
    {
        // connected sets the flag; expected lists the first two bytes of each queued command in
        // order.
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QStringList>("expected");
        const QStringList always{"6a 11", "9a b1", "a2 02", "a2 15", "a2 16", "68 01", "6a 11", "68 01", "6a 11"};
        QTest::newRow("not connected") << false << always;
        QTest::newRow("connected") << true
                                   << QStringList{"10 04", "6a 11", "9a b1", "a2 02", "a2 03", "a2 06", "a2 07", "a2 10",
                                                  "a2 13", "a2 14", "a2 15", "a2 16", "a2 17", "a2 18", "a2 43", "f1 40",
                                                  "f1 41", "a2 42", "f0 42", "f0 40", "f0 43", "f1 42", "68 01", "6a 11",
                                                  "68 01", "6a 11"};
    }
    void wembaGate()
    {
        QFETCH(bool, connected);
        QFETCH(QStringList, expected);
        Toolbin::setConnectWembaFlag(connected);
        S s;
        P p;
        // Connected, each of the 22 calls before the search queues one command.
        s.setTbarCalibration(p, 1); s.getSN(p); s.read_MCU_VerSion(p); s.setRuningStatus(p); s.getRuningStatus(p);
        s.setLockStatus(p); s.getLockStatus(p); s.saveCurrentStatus(p); s.setFactory(p); s.setRestart(p);
        s.getKeyBoardVersion(p); s.setTbarRate(p, 5); s.setWembaSave(p); s.getKeyBoardTbarValue(p); s.getKeyLed(p);
        s.getGroupKeyLed(1, p); s.getGroupKeyOled(1, p); s.setKeyLed(1, 0, 105, p); s.setKeyLed_New(1, 0, 105, p);
        s.setGroupKeyLed(1, 0, p); s.setKeyOled_3R(1, 0, 105, p); s.getKeyLed_New(105, p);
        s.searchDeivce(p); s.searchDeviceType(p); s.searchSn(p);
        QStringList got;
        const auto q = takeSendQueue();
        for (int i = 0; i < q.size(); ++i) {
            got << describeCommand(q[i]).left(5);
            // The four search records come last: two from searchDeivce, one each from
            // searchDeviceType and searchSn.
            const bool search = i >= q.size() - 4;
            // Gated commands carry 0x400000 and UdpSendType 0; the search records carry -1 and 1.
            QCOMPARE(int(q[i].DeviceType), search ? -1 : 0x400000);
            QCOMPARE(int(q[i].UdpSendType), search ? 1 : 0);
        }
        QCOMPARE(got, expected);
    }

    // The family's members; every command, the search records too, holds the send lock 10 ms
    // after its append.
    void familyMembers()
    {
        TimingPolicy::reset();
        S s;
        P p;
        uchar buf[4] = {0x10, 0x20, 0xF0, 0x00};
        // 0x10+0x20+0xF0 is 0x120, so the byte after the three becomes 20.
        s.setCheckSum(buf, 3);
        QCOMPARE(buf[3], uchar(0x20));
        // getBlock returns the first n bytes unchanged.
        QCOMPARE(s.getBlock(buf, 2), QByteArray("\x10\x20", 2));
        // With the flag cleared, a2 15 passes f_SendCmd's gate and a2 14 does not.
        Toolbin::setConnectWembaFlag(false);
        model_Protocoldata r;
        r.CMD = 0xA2;
        r.DAT1 = 0x14;
        const qint64 ms = elapsedMs([&] {
            s.f_SendCmd(77, 0xA2, 0x15, 1, 2, 3, buf, 4);
            s.f_SendCmd(77, 0xA2, 0x14, 1, 2, 3, buf, 4);
            s.addToQueue(r); // no gate
            s.searchSn(p);
        });
        // Three records reach the queue, each followed by a 10 ms hold, so at least 30 ms pass.
        QVERIFY2(ms >= 30, qPrintable(QString::number(ms)));
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 3);
        // f_SendCmd takes the timeout first and sends the buffer as payload: t77, then 10 20 f0
        // 20.
        QCOMPARE(describeCommand(q[0]), QString("a2 15 01 02 03 t77 | 10 20 f0 20"));
        // The record given to addToQueue goes out despite the cleared flag.
        QCOMPARE(describeCommand(q[1]), QString("a2 14 00 00 00 t3000"));
        QCOMPARE(describeCommand(q[2]), QString("6a 11 00 00 00 t3000"));
        QCOMPARE(int(q[2].UdpSendType), 1);
        QCOMPARE(int(q[2].DeviceType), -1);
    }

    void debugLines()
    {
        S s;
        P p;
        fillKeys(p);
        KeyInfo &k = p.stAllKeys[7];
        k.firstLen = 3, k.secondLen = 4, k.thirdLen = 0;
        DebugCapture capture;
        // 8 leading bytes plus 3+4+0 text bytes make 15; the header length counts one more for the
        // sum.
        s.setKeyOled_3R(0, 0, 7, p);
        // Key 105 is preset key 0 with lines of 3, 2 and 1 bytes: 8+6 = 14.
        s.setKeyOled_New(1, 0, 105, p);
        QCOMPARE(capture.messages(), QStringList({"   3R -- nBufLen= 15", "   3R -- nBufLen= 14"}));
    }
};

QTEST_GUILESS_MAIN(TstDalGorsk)
#include "tst_dal_gorsk.moc"
