/*
 * Checks that dal_rulo's command builders turn a model_ruloparam record into the right queued
 * commands. Most checks are table rows, each pairing one call with the command descriptions it
 * must queue. An expected string reads "CMD DAT1 DAT2 DAT3 DAT4 t<time-out> | block", where {n*xx}
 * stands for n copies of byte xx and an empty list means nothing may be queued. Block-carrying
 * commands end with the low byte of the sum of the data bytes, and DAT3/DAT4 hold the data length
 * plus one. recordFields toggles the shared connect flag directly to check the model type and
 * device address stamped on records.
 */
#include "commandrecords.h"
#include "dal_rulo.h"
#include "debugcapture.h"
#include "fakelink.h"
#include "layerscenefixture.h"
#include "toolbin.h"

#include <QtTest>

using namespace testsupport;

using S = dal_rulo;
using P = model_ruloparam;
using Call = TableCall<S, P>;
// Registers the call type with Qt's meta-type system so QTest::addColumn can carry it.
Q_DECLARE_METATYPE(Call)

// A record in which every value the rows below read is distinct; the comments give the bytes
// that travel. Found by the fixture's row runner.
void fillDistinct(P &p)
{
    // Each row that does not reset the record reads this time-out, which is where every "t1234"
    // comes from.
    p.nTimeOut = 1234;
    p.nBlackSwitch = 0x48;
    p.nBlackForGorsk[0] = 0xA1;
    p.nBlackForGorsk[1] = 0xA2;
    p.nOutPutBrightness = 0x17F; // 7f
    // Port i gets 0x30+i, so port 7 sends 37 in the setOutput3DState row; inputs likewise get
    // 0x60+i, so input 8 sends 68.
    for (int i = 0; i < 8; ++i)
        p.nOutput3DState[i] = quint8(0x30 + i);
    for (int i = 0; i < 16; ++i)
        p.nInput3DState[i] = quint8(0x60 + i);
    // Slot 7 serves port 7 and slot 8 serves the all-ports form, which goes out as ff; each value
    // is sent low byte first, so 0x1112 becomes 12 11.
    p.stDe[7].nDeX = 0x0102;
    p.stDe[8].nDeX = 0x1112;
    // The four clock bytes fill DAT1 to DAT4 in order, giving 8b 05 01 02 03.
    const quint8 clock[] = {0x05, 0x01, 0x02, 0x03};
    std::copy(clock, clock + 4, p.nEquipmentClock);
    // Values 1 to 4 go out as 01 03 02 04, with entries 1 and 2 swapped; their sum 0a is the
    // checksum.
    for (int i = 0; i < 4; ++i)
        p.nLoopToSignal[i] = i + 1;
    auto &in = p.stInProperty[0];
    for (int i = 0; i < 4; ++i)
        in.nInRect[i] = 0x101 + i, in.nInRect2[i] = 0x201 + i; // 01 01 02 01 .., 01 02 02 02 ..
    // Value i is 0x40+i. setInProperty sends indices 0–7, 9–12, 14 and 16–18, then 8 last, so 4d
    // and 4f never appear there; index 13 travels in setSceneInputBk instead.
    for (int i = 0; i < 19; ++i)
        in.nInValue[i] = 0x40 + i;
    in.nInAux[0] = 0xEE; // never sent
    in.nInAux[1] = 0xEF;
}

class TstDalRulo : public QObject
{
    Q_OBJECT
private slots:
    // Every test starts from empty queues with the connect flag set; recordFields clears the flag
    // for part of its run.
    void init()
    {
        resetQueues();
        Toolbin::setConnectFlag(true);
    }
    void cleanupTestCase() { forgetConnectFlag(); }

    // Representative methods of every shape, from a record of distinct values.
    void commands_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QStringList>("expected");
        // Every row hands its call a model and a record to act on.
        auto row = [](const char *name, Call call, const QStringList &expected) { QTest::newRow(name) << call << expected; };

        row("svaeScene", [](S &s, P &p) { s.svaeScene(p, 5); }, {"68 1a 01 05 00 t1234"});
        row("getTemperature", [](S &s, P &p) { s.getTemperature(p); }, {"68 21 00 00 00 t1234"});
        row("setUserFileInfo", [](S &s, P &p) { s.setUserFileInfo(p); }, {"68 50 00 00 00 t1234"});
        row("getUserFileInfo", [](S &s, P &p) { s.getUserFileInfo(p); }, {"68 51 00 00 00 t1234"});
        // Port 8 selects all ports, sent as ff, and brightness 0x17F goes out as its low byte 7f.
        row("setOutPutBrightness, all ports", [](S &s, P &p) { s.setOutPutBrightness(8, p); }, {"76 20 ff 7f 00 t1234"});
        row("setOutput3DState, port 7", [](S &s, P &p) { s.setOutput3DState(p, 7); }, {"76 22 07 37 00 t1234"});
        // Port 8 queues nothing here, unlike the all-ports form of setOutPutBrightness.
        row("setOutput3DState, port 8", [](S &s, P &p) { s.setOutput3DState(p, 8); }, {});
        row("setInput3DState, input 8", [](S &s, P &p) { s.setInput3DState(p, 8); }, {"77 42 08 68 00 t1234"});
        // doTake and doCut differ only in DAT3: 00 for take, 01 for cut.
        row("doTake waits the record's time-out", [](S &s, P &p) { s.doTake(7, p); }, {"78 00 07 00 00 t1234"});
        row("doCut", [](S &s, P &p) { s.doCut(7, p); }, {"78 00 07 01 00 t1234"});
        row("setBlackSwitch", [](S &s, P &p) { s.setBlackSwitch(p); }, {"78 0e 48 00 00 t1234"});
        row("getBlackSwitch", [](S &s, P &p) { s.getBlackSwitch(p); }, {"78 0f 00 00 00 t1234"});
        // This shares sub-code 0e with setBlackSwitch but fills DAT2 and DAT3 from its two
        // entries.
        row("setBlackForGorsk", [](S &s, P &p) { s.setBlackForGorsk(p); }, {"78 0e a1 a2 00 t1234"});
        row("getBlackForGorsk", [](S &s, P &p) { s.getBlackForGorsk(p); }, {"78 0f 00 00 00 t1234"});
        row("setRefreshPvw", [](S &s, P &p) { s.setRefreshPvw(p); }, {"78 20 00 00 00 t1234"});
        row("getPVWBoard", [](S &s, P &p) { s.getPVWBoard(p); }, {"79 17 00 00 00 t1234"});
        row("getPreviewHInputSignal", [](S &s, P &p) { s.getPreviewHInputSignal(p, 3); }, {"79 11 03 00 00 t1234"});
        row("setDeX, all ports", [](S &s, P &p) { s.setDeX(8, p); }, {"86 04 ff 12 11 t1234"});
        row("setDeX, port 7", [](S &s, P &p) { s.setDeX(7, p); }, {"86 04 07 02 01 t1234"});
        row("setDeX, port 9", [](S &s, P &p) { s.setDeX(9, p); }, {});
        row("setEquipmentClock", [](S &s, P &p) { s.setEquipmentClock(p); }, {"8b 05 01 02 03 t1234"});

        // DAT3 14 counts 19 data bytes plus the checksum; 2×(0x80+0x07+0x38+0x04)+0x03 = 0x189
        // leaves 89.
        row("setLayerDate, default record", [](S &s, P &p) { p = P(); s.setLayerDate(2, 3, p); },
            {"f0 01 03 14 00 t1000 | 00 00 00 00 80 07 38 04 00 00 00 00 80 07 38 04 00 00 03 89"});
        // The block holds 8 ports × 4 values × 2 bytes, low byte first, so port 7 value 3 sits at
        // offsets 62–63; 0x34+0x12 gives the checksum 46.
        row("setOutPortCfg", [](S &s, P &p) { p.stOutPort[7].nCfg[3] = 0x1234; s.setOutPortCfg(p); },
            {"f0 05 00 41 00 t1234 | {62*00} 34 12 46"});
        // One low byte per port: 0x107 goes out as 07, and with the other ports at zero the
        // checksum is also 07.
        row("setOutPortRotate", [](S &s, P &p) { p.stOutPort[7].nRotate = 0x107; s.setOutPortRotate(p); }, {"f0 0d 00 09 00 t1234 | {7*00} 07 07"});
        row("setPreviewPort", [](S &s, P &p) { p.nPreviewPort[7] = 0x192; s.setPreviewPort(p); }, {"f0 14 00 09 00 t1234 | {7*00} 92 92"});
        row("setLcdBorderSetting", [](S &s, P &p) { p.nLcdBorderSetting[7][3] = 0x1234; s.setLcdBorderSetting(p); },
            {"f0 16 00 41 00 t1234 | {62*00} 34 12 46"});
        // DAT3 22 counts 33 data bytes plus the checksum ef, the low byte of their sum 0x4EF.
        row("setInProperty: byte 8 last", [](S &s, P &p) { s.setInProperty(0, p); },
            {"f0 09 00 22 00 t1234 | 01 01 02 01 03 01 04 01 01 02 02 02 03 02 04 02 40 41 42 43 44 45 46 47 49 4a 4b 4c 4e 50 51 52 48 ef"});
        // This uses the same sub-code and rectangles as setInProperty, but only indices 0–7 and
        // 9–12 follow; their sum 0x366 gives 66.
        row("setInputSignal_4k", [](S &s, P &p) { s.setInputSignal_4k(p, 0); },
            {"f0 09 00 1d 00 t1234 | 01 01 02 01 03 01 04 01 01 02 02 02 03 02 04 02 40 41 42 43 44 45 46 47 49 4a 4b 4c 66"});
        row("setInProperty, input 16", [](S &s, P &p) { s.setInProperty(16, p); }, {});
        // The whole-screen call reads slot 8 and sends ff in DAT2; the switch value 9 alone makes
        // the checksum of the 27 data bytes.
        row("setOSD, whole screen", [](S &s, P &p) { p.stOsd[8].nOsdSwitch = 9; s.setOSD(2, 1, p); },
            {"f0 0f ff 1c 00 t1234 | 09 {26*00} 09"});
        row("setOSDData, whole screen", [](S &s, P &p) { p.stOsdData[8].nBmpX = 0x102; s.setOSDData(2, 1, p); },
            {"f0 10 ff 09 00 t1234 | 02 01 00 00 00 00 00 00 03"});
        row("setLoopToSignal", [](S &s, P &p) { s.setLoopToSignal(p); }, {"f0 12 00 05 00 t1234 | 01 03 02 04 0a"});
        // Only the low bytes 60..6f of the layer values travel; their sum 0x678 leaves the
        // checksum 78.
        row("setSceneLayerBk", [](S &s, P &p) {
                for (int i = 0; i < 16; ++i)
                    p.stScene[3].stLayer[i].nLayerBk = 0x160 + i;
                s.setSceneLayerBk(3, p);
            },
            {"f0 1b 03 11 00 t1234 | 60 61 62 63 64 65 66 67 68 69 6a 6b 6c 6d 6e 6f 78"});
        row("setSceneInputBk", [](S &s, P &p) {
                for (int k = 0; k < 16; ++k)
                    p.stInProperty[k].nInValue[13] = 0x70 + k;
                s.setSceneInputBk(p);
            },
            {"f0 1c 00 11 00 t1234 | 70 71 72 73 74 75 76 77 78 79 7a 7b 7c 7d 7e 7f 78"});
        row("setPreviewHCodeResolute", [](S &s, P &p) { s.setPreviewHCodeResolute(p, "abc"); }, {"f0 20 01 04 00 t1234 | 61 62 63 26"});
        // 99 bytes is the largest accepted input: DAT3 64 is 100, and the sum of 99 ones is 63.
        row("setPreviewHCodeResolute, 99 bytes", [](S &s, P &p) { s.setPreviewHCodeResolute(p, QByteArray(99, '\x01')); },
            {"f0 20 01 64 00 t1234 | {99*01} 63"});
        row("setPreviewHCodeResolute, 100 bytes", [](S &s, P &p) { s.setPreviewHCodeResolute(p, QByteArray(100, '\x01')); }, {});
        // No data still sends a one-byte block holding the zero checksum.
        row("setPreviewHCodeResolute, no data", [](S &s, P &p) { s.setPreviewHCodeResolute(p, QByteArray()); },
            {"f0 20 01 01 00 t1234 | 00"});
        // Values 6 and 7 go out as two bytes each, low byte first, and the rest as one byte; 15
        // data bytes sum to 0x2B5.
        row("set4k60InputProperty", [](S &s, P &p) {
                auto &e = p.st4K60InputProperty[1];
                for (int i = 0; i < 13; ++i)
                    e.nValue[i] = 0x20 + i;
                e.nValue[6] = 0x1234, e.nValue[7] = 0x5678;
                s.set4k60InputProperty(p, 1);
            },
            {"f0 27 01 10 00 t1234 | 20 21 22 23 24 25 34 12 78 56 28 29 2a 2b 2c b5"});
        // The values go out in groups of three, two 16-bit low-first values then one byte, giving
        // 20 bytes; 1+…+12 = 78 gives 4e.
        row("set4k60CropInfo", [](S &s, P &p) {
                for (int i = 0; i < 12; ++i)
                    p.st4K60CropInfo[1].nValue[i] = i + 1;
                s.set4k60CropInfo(p, 1);
            },
            {"f0 2b 01 15 00 t1234 | 01 00 02 00 03 04 00 05 00 06 07 00 08 00 09 0a 00 0b 00 0c 4e"});
        // 0x162 = 354 counts sixteen 22-byte groups, one 00 byte and the checksum; each default
        // group sums to 390, and 16×390 = 6240 leaves 60.
        row("setSaveMerge, default record", [](S &s, P &p) { p = P(); s.setSaveMerge(p); },
            {"f0 2f 00 62 01 t1000 | " + QString("00 00 00 00 80 07 38 04 00 00 00 00 80 07 38 04 00 00 00 00 00 00 ").repeated(16) + "00 60"});
        // The index's low byte 05 goes to DAT2, and input 2's value 15 ends the third group,
        // raising the checksum by 0x11 to 71.
        row("setSaveMerge: merge byte and index", [](S &s, P &p) {
                p = P();
                p.nSaveMergeIndex = 0x105;
                p.stInProperty[2].nInValue[15] = 0x11;
                s.setSaveMerge(p);
            },
            {"f0 2f 05 62 01 t1000 | " + QString("00 00 00 00 80 07 38 04 00 00 00 00 80 07 38 04 00 00 00 00 00 00 ").repeated(2)
                 + "00 00 00 00 80 07 38 04 00 00 00 00 80 07 38 04 00 00 00 00 00 11 "
                 + QString("00 00 00 00 80 07 38 04 00 00 00 00 80 07 38 04 00 00 00 00 00 00 ").repeated(13) + "00 71"});
        // A zero length sends neither a block nor a checksum, unlike setPreviewHCodeResolute with
        // no data.
        row("setUserFileData, no data", [](S &s, P &p) { s.setUserFileData(p, 2, nullptr, 0); }, {"f0 40 02 00 00 t1234"});
        // 301 = 0x12D splits into DAT3 2d and DAT4 01, and 300 mod 256 gives the checksum 2c.
        row("setUserFileData, 300 bytes", [](S &s, P &p) { QByteArray d(300, '\x01'); s.setUserFileData(p, 2, d.data(), d.size()); },
            {"f0 40 02 2d 01 t1234 | {300*01} 2c"});
        row("setUserFileData, 1024 bytes", [](S &s, P &p) { QByteArray d(1024, '\x01'); s.setUserFileData(p, 2, d.data(), d.size()); }, {});
        row("setUserFileData, negative length", [](S &s, P &p) { char d[1] = {1}; s.setUserFileData(p, 2, d, -1); }, {});
        row("setUserFileData, no buffer", [](S &s, P &p) { s.setUserFileData(p, 2, nullptr, 3); }, {});
        // Each of the eight entries sends 1f, then a byte of the first text and a byte of the
        // second; 01 follows, and the total 0x441 leaves 41.
        row("setWebAddress", [](S &s, P &p) {
                p.listWebAddress[1] = QStringList{"a", "b", "c", "d", "e", "f", "g", "h"};
                p.listWebAddress2[1] = QStringList{"1", "2", "3", "4", "5", "6", "7", "8"};
                s.setWebAddress(p, 1);
            },
            {"f0 20 32 1a 00 t1234 | 1f 61 01 1f 62 02 1f 63 03 1f 64 04 1f 65 05 1f 66 06 1f 67 07 1f 68 08 01 41"});
        row("setWebAddress, seven texts", [](S &s, P &p) {
                p.listWebAddress[1] = QStringList{"a", "b", "c", "d", "e", "f", "g"};
                p.listWebAddress2[1] = QStringList{"1", "2", "3", "4", "5", "6", "7", "8"};
                s.setWebAddress(p, 1);
            },
            {});

        row("getSceneLayerBk", [](S &s, P &p) { s.getSceneLayerBk(3, p); }, {"f1 1b 03 00 00 t1234"});
        row("getSceneInputBk", [](S &s, P &p) { s.getSceneInputBk(p); }, {"f1 1c 00 00 00 t1234"});
        row("getUserFileData", [](S &s, P &p) { s.getUserFileData(p, 4); }, {"f1 40 04 00 00 t1234"});
        // Four queries for DAT2 0 to 3, each with a fixed 3000 time-out instead of the record's.
        row("getInputCardInfo", [](S &s, P &p) { s.getInputCardInfo(p); },
            {"f1 0a 00 00 00 t3000", "f1 0a 01 00 00 t3000", "f1 0a 02 00 00 t3000", "f1 0a 03 00 00 t3000"});
        row("getPreviewHCodeResolute", [](S &s, P &p) { s.getPreviewHCodeResolute(p, 5); }, {"f1 20 01 05 00 t1234"});
        row("getIsOutputPortExist", [](S &s, P &p) { s.getIsOutputPortExist(p); }, {"f1 30 00 00 00 t1234"});
    }
    void commands()
    {
        DebugCapture capture; // this model writes no debug lines for these
        runCommandRow<S, P>();
        QCOMPARE(capture.messages(), QStringList());
    }

    // The sender stamps the model's type; the command for one address and the search do not.
    void recordFields()
    {
        S s;
        P p;
        // The flag is cleared for the first three calls and set again before the address command
        // and the search.
        Toolbin::setConnectFlag(false);
        s.doTakeForSysPlan(7, "10.0.0.7", p);
        s.setFactory(p);
        s.getSN(p);
        Toolbin::setConnectFlag(true);
        s.doTakeForSysPlan(7, "10.0.0.7", p);
        s.searchDeivce(p);
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 4);
        QCOMPARE(describeCommand(q[0]), QString("6a 11 00 00 00 t1000"));
        // The first record carries the model type 0x320000, while the address command keeps -1
        // next to the IP it was given.
        QCOMPARE(int(q[0].DeviceType), 0x320000);
        QCOMPARE(describeCommand(q[1]), QString("78 00 07 00 00 t1000"));
        QCOMPARE(q[1].DeviceIP, QString("10.0.0.7"));
        QCOMPARE(int(q[1].DeviceType), -1);
        QCOMPARE(int(q[2].DeviceType) + int(q[3].DeviceType), -2);
    }
};

QTEST_GUILESS_MAIN(TstDalRulo)
#include "tst_dal_rulo.moc"
