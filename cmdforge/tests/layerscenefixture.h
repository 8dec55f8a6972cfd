/*
 * Test fixture for the layer-and-scene command sets: fillDistinct and fillDistinctLayer give each
 * field a value whose travelling bytes can be told apart, and the add*Rows functions turn a
 * command set type S and record type P into QtTest rows of calls and expected command lines.
 * addCommandTable adds the columns, then the shared, shared-block and model-sized rows, and
 * runCommandRow runs one row on a distinct record. checkSceneBlocks and checkRotationSceneBlock
 * instead compare slices of long queued blocks through blockBytes, blockSize and endsInSum. Each
 * check drains the queue through testsupport::takeDescribedCommands.
 */
#ifndef LAYERSCENEFIXTURE_H
#define LAYERSCENEFIXTURE_H

// Records with distinct values for the Fenda and Juvralin command-set tests, and the helpers
// that write expected blocks by hand.

#include <QString>
#include <QStringList>
#include <QtTest>

#include "commandrecords.h"
#include "commandtable.h"
#include "toolbin.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <limits>

#include <iterator>

// "aa ab ac ..": `n` bytes counting up from `first`.
inline QString counting(int first, int n)
{
    // Each byte is masked to 8 bits and written as two lower-case hex digits, so counting(0xFE, 3)
    // is "fe ff 00"; n of 0 or less gives an empty string.
    QStringList bytes;
    for (int i = 0; i < n; ++i)
        bytes << QString("%1").arg((first + i) & 0xFF, 2, 16, QChar('0'));
    return bytes.join(' ');
}

// Every member that a single command (no block) reads gets a value of its own; the comments
// give the bytes that travel. `all` is the entry that stands for all ports.
template <class P>
void fillDistinct(P &p)
{
    // The last stDe entry is the all-ports one; the rows below expect it to travel as port ff.
    const int all = int(std::size(p.stDe)) - 1;
    // 1234 shows up as t1234 in every expected line that uses the record's time-out, which sets
    // those rows apart from the fixed time-outs 3000, 5000, 6000, 20000 and 240000.
    p.nTimeOut = 1234;
    // Values above 0xFF let the rows check which bytes travel: 0x1234 here is expected as 34
    // alone, while fields sent as two bytes go low byte first, as 300 = 0x12C gives 2c 01.
    p.nDeviceState = 0x1234;                                      // 34
    p.nAutoSaveTime = 300;                                        // 2c 01
    p.nDelayRecall[0] = 0x41;                                     // 41
    p.nDelayRecall[1] = 0x142;                                    // 42
    p.nFanMode = 0x07;
    p.nFanSpeed = 0x1234;                                         // 34
    p.nDelayPowerOn = 0x45;
    p.nOutputSwitch = 0x46;
    p.nLogoDisplayMode = 0x47;
    p.nOperationMode = 0x03;
    p.nOperationParam[0] = 0x11;
    p.nOperationParam[1] = 0x122;                                 // 22
    p.nBlackSwitch = 0x48;
    p.nTakeSwitch = 0x149;                                        // 49
    // Each port gets test-pattern and 3D values offset by its index, so the last-port rows in
    // addSizedRows can compute theirs as 0x10 + port and 0x30 + port; port 3's colour is 43 83 c3.
    for (int i = 0; i < int(std::size(p.nTPMode)); ++i) {
        p.nTPMode[i] = 0x10 + i;                                  // port 5: 15
        p.nTPColorR[i] = 0x40 + i;                                // port 3: 43 83 c3
        p.nTPColorG[i] = 0x80 + i;
        p.nTPColorB[i] = 0xC0 + i;
        p.nOutput3DState[i] = quint8(0x30 + i);                   // port 31: 4f
    }
    // Input-side values are offset by the input index in the same way; addSizedRows relies on 0x60
    // + input for the last input.
    for (int i = 0; i < int(std::size(p.nInput3DState)); ++i) {
        p.nInput3DState[i] = quint8(0x60 + i);                    // input 5: 65
        p.nByPassMode[i] = 0xA0 + i;                              // input 6: a6
        p.nH264InputWorkMode[i] = 0x80 + i;                       // input 4: 84
    }
    const int mask[] = {255, 255, 254, 0}, ip[] = {192, 168, 0, 100}, gateway[] = {192, 168, 0, 1};
    for (int i = 0; i < 4; ++i) {
        p.nMaskIP[i] = mask[i];
        p.nIP[i] = ip[i];
        p.nGateWayIP[i] = gateway[i];
    }
    p.nDHCPSwitch = 0x101;                                        // 01
    // Only the all-ports entry's scroll is set; setMoreOSDScroll sends it after ff, and
    // whole-screen setOSD reads the same 21 22.
    p.stOsd[all].nOsdScroll[0] = 0x21;
    p.stOsd[all].nOsdScroll[1] = 0x122;                           // 22
    p.nPreviewSwitch = 0x101;                                     // 01
    p.nPreviewColor[0] = 0x61;
    p.nPreviewColor[1] = 0x62;
    p.nPreviewColor[2] = 0x63;
    p.nPreviewX = 1920;                                           // 80 07
    p.nPreviewY = 1080;                                           // 38 04
    p.nOutFormat = 0x23;
    // 2200 = 0x898, hence 98 08; the H size 0x10780 has bit 16 set and only 80 07 is expected, so
    // the higher bits are dropped.
    p.nAdvancedTimingOutHTotal = 2200;                            // 98 08
    p.nAdvancedTimingOutVTotal = 1125;                            // 65 04
    p.nAdvancedTimingOutHSize = 0x10780;                          // 80 07
    p.nAdvancedTimingOutVSize = 1080;                             // 38 04
    p.nAdvancedTimingOutHPos = 0xC0;                              // c0 00
    p.nAdvancedTimingOutVPos = 0x29;                              // 29 00
    p.nAdvancedTimingOutPolarity[0] = 1;
    p.nAdvancedTimingOutPolarity[1] = 0x102;                      // 02
    p.nAdvancedTimingOutSyncWidth[0] = 0x2C;
    p.nAdvancedTimingOutSyncWidth[1] = 0x105;                     // 05
    p.nAdvancedTimingOutColorSpace = 0x102;                       // 02
    p.nOutCustomFormatWidth = 3840;                               // 00 0f
    p.nOutCustomFormatHeight = 2160;                              // 70 08
    p.nOutCustomFormatFreq = 0x13C;                               // 3c 01
    p.nOutGenlockFormat = 0x24;
    p.nGenlockInputSource = 0x25;
    p.nTwoSpliteMode = 0x126;                                     // 26
    // The alpha time is in seconds and travels as milliseconds: 1.5 s is 1500 = 0x5DC, sent as dc
    // 05.
    p.nOutAlphaTime = 1.5f;                                       // 1500 ms: dc 05
    p.nOutPutBrightness = 0x17F;                                  // 7f
    p.nUSBCurFileIndex = 0x1234;                                  // 34 12
    p.nUSBCurPlayTime = 0x2345;                                   // 45 23
    p.nUSBCurPlayType = 0x56;
    p.nUSBCurPicPlayTotalTime = 0x3456;                           // 56 34
    p.nUSBPlayMode = 0x57;
    p.nUSBPlayState = 0x58;
    p.nUSBFileToBankA = 1;
    p.nUSBFileToBankB = 2;
    p.nUSBFileToBankC = 3;
    // port 3 and the all-ports entry
    p.stDe[3] = {0x01, 0x0102, 0x0203, 0x0304, 0x0405, 0x06, 0x07, 0x08, {0x09, 0x0A}, {}};
    // With port 3's entry above, the rows read the values as switch 01, X 0x0102, Y 0x0203, width
    // 0x0304, height 0x0405, output mode 06, output signal 07, data range 08 and polarity 09 0a.
    // The all-ports entry uses 0x11, 0x1112 and so on so that its bytes differ from port 3's.
    p.stDe[all] = {0x11, 0x1112, 0x1213, 0x1314, 0x1415, 0x16, 0x17, 0x18, {0x19, 0x1A}, {}};
    // The year travels as century and year within it: 1999 gives 19 = 0x13 and 99 = 0x63.
    p.nBankPlayYear = 1999;                                       // 13 63
    p.nBankPlayMonth = 6;
    p.nBankPlayDay = 7;
    p.nBankPlayWeek = 3;
    p.nBankPlayHour = 8;
    p.nBankPlayMinute = 9;
    p.nBankPlaySecond = 10;
    p.nBankPlayClockSwitch = 0x5A;
    p.nBankPlayClockLoopSwitch = 0x5B;
    // The 144 loop timings count up from 0 so the setBankPlayLoopTiming block matches counting(0,
    // 144).
    for (int i = 0; i < 144; ++i)
        p.nBankPlayLoopTiming[i] = quint8(i);
    // The 128 loop times match counting(0x80, 128); scene 2's background 0x9B, set below, is what
    // setSaveCurrentBlackground(2) and both blocks in checkSceneBlocks expect.
    for (int i = 0; i < 128; ++i)
        p.nBankPlayLoopTimes[i] = quint8(0x80 + i);
    (*p.pSceneStore)[2].nBackground = 0x9B;
}

// The 21-byte scene slot of layer k of a default scene: both windows 0, 0, 1920, 1080, the
// parameters 0, 0, k, alpha 0, order k.
inline QString defaultLayerSlot(int k)
{
    // Window bytes 1920 = 0x780 and 1080 = 0x438 go out as 80 07 and 38 04, twice, then 00 00 k,
    // alpha 00 and order k: 8 + 8 + 3 + 1 + 1 = 21 bytes. k is written as two hex digits, so
    // defaultLayerSlot(5) ends in "00 00 05 00 05".
    const QString n = QString("%1").arg(k, 2, 16, QChar('0'));
    return "00 00 00 00 80 07 38 04 00 00 00 00 80 07 38 04 00 00 " + n + " 00 " + n;
}

// Layer 5 of scene 2 with distinct values; its scene slot is kDistinctLayerSlot.
template <class P>
void fillDistinctLayer(P &p)
{
    // Against kDistinctLayerSlot, the crop values come first (0x201 as 01 02), then the scale
    // values, then the low bytes of the three parameters, alpha and order; 0x133 travels as 33.
    // nLayerMs 0x36 stays out of the slot and appears only in the ms block.
    auto &l = (*p.pSceneStore)[2].stLayer[5];
    l.nScaleX = 0x101, l.nScaleY = 0x102, l.nScaleW = 0x103, l.nScaleH = 0x104;
    l.nCropX = 0x201, l.nCropY = 0x202, l.nCropW = 0x203, l.nCropH = 0x204;
    l.nLayerParam[0] = 0x31, l.nLayerParam[1] = 0x32, l.nLayerParam[2] = 0x133;
    l.nAlpha = 0x34, l.nOrder = 0x35, l.nLayerMs = 0x36;
    // Scene 2's 16 scene bytes count up from 0xE0; checkSceneBlocks finds them right after the
    // layer slots.
    for (int i = 0; i < 16; ++i)
        (*p.pSceneStore)[2].nSceneParam[i] = quint8(0xE0 + i);
}
inline const char kDistinctLayerSlot[] = "01 02 02 02 03 02 04 02 01 01 02 01 03 01 04 01 31 32 33 34 35";

// The bytes `from` .. `from + n - 1` of the block of a described command.
inline QString blockBytes(const QString &described, int from, int n)
{
    // Tokens after the " | " separator, so for "f1 00 05 00 00 t1234 | aa bb cc" blockBytes(d, 1,
    // 2) is "bb cc"; asking past the end gives fewer tokens.
    const QStringList bytes = described.mid(described.indexOf(" | ") + 3).split(' ');
    return bytes.mid(from, n).join(' ');
}

inline int blockSize(const QString &described)
{
    // The number of block bytes, counted as space-separated tokens after " | ".
    return described.mid(described.indexOf(" | ") + 3).split(' ').size();
}

// True when the last byte of the block of a described command is the sum of the others.
inline bool endsInSum(const QString &described)
{
    // QByteArray::fromHex skips the spaces and the sum wraps at 256: "04 05 09" passes because 4 +
    // 5 = 9, and an empty block fails.
    const QByteArray block = QByteArray::fromHex(described.mid(described.indexOf(" | ") + 3).toLatin1());
    quint8 sum = 0;
    for (int i = 0; i + 1 < block.size(); ++i)
        sum = quint8(sum + quint8(block.at(i)));
    return !block.isEmpty() && quint8(block.back()) == sum;
}

// The scene blocks of scene 2 with layer 5 distinct: header, slots, tail and sum.
template <class S, class P>
void checkSceneBlocks(const QString &dateHeader, const QString &msHeader)
{
    // layers and ports come from the record's array sizes, so one body fits models of different
    // sizes; tail is where the layer slots end and the 16 scene bytes begin.
    S s;
    P p;
    fillDistinct(p);
    fillDistinctLayer(p);
    const int layers = int(std::size((*p.pSceneStore)[2].stLayer)), ports = int(std::size(p.stOutPort));
    const int tail = 21 * layers;
    // setSceneDate queues first and setSceneDateMs second, the order that the two header
    // comparisons rely on.
    s.setSceneDate(2, p);
    s.setSceneDateMs(2, p);
    const QStringList got = testsupport::takeDescribedCommands();
    QCOMPARE(got.size(), 2);
    QCOMPARE(got[0].left(got[0].indexOf(" | ")), dateHeader);
    QCOMPARE(got[1].left(got[1].indexOf(" | ")), msHeader);
    for (const QString &block : got) {
        // Both blocks share the layer slots and the scene bytes: layer 0 and the last layer stay
        // default, layer 5 is the distinct one.
        QCOMPARE(blockBytes(block, 0, 21), defaultLayerSlot(0));
        QCOMPARE(blockBytes(block, 21 * 5, 21), QString(kDistinctLayerSlot));
        QCOMPARE(blockBytes(block, 21 * (layers - 1), 21), defaultLayerSlot(layers - 1));
        QCOMPARE(blockBytes(block, tail, 16), counting(0xE0, 16));
        QVERIFY(endsInSum(block));
    }
    // The date block ends with the 16 scene bytes, the background 9b and the sum, so its size is
    // 21 × layers + 18.
    QCOMPARE(blockSize(got[0]), tail + 18);
    QCOMPARE(blockBytes(got[0], tail + 16, 1), QString("9b"));
    // The ms block has one 9b per port after the scene bytes, then one byte per layer and the sum:
    // 21 × layers + 16 + ports + layers + 1. In the per-layer part, layer 0 (the ff right after
    // the ports) and layer 6 read ff while layer 5 reads its nLayerMs 0x36.
    QCOMPARE(blockSize(got[1]), tail + 16 + ports + layers + 1);
    QCOMPARE(blockBytes(got[1], tail + 16, ports + 1), QString("9b ").repeated(ports) + "ff");
    QCOMPARE(blockBytes(got[1], tail + 16 + ports + 5, 2), QString("36 ff"));
}

// The rotation scene block of scene 3: slots 0 to 3 filled, slot 1 with distinct values.
template <class S, class P>
void checkRotationSceneBlock()
{
    S s;
    P p;
    fillDistinct(p);
    // Entry 1 of scene 3 gets values whose high byte varies by group, so the expected bytes show
    // which fields travel as one byte and which as two.
    auto &t = (*p.pRotationStore)[3][1];
    t.rectPosX1 = 0x101, t.rectPosY1 = 0x102, t.rectPosX2 = 0x103, t.rectPosY2 = 0x104;
    t.rectPosX3 = 0x105, t.rectPosY3 = 0x106, t.rectPosX4 = 0x107, t.rectPosY4 = 0x108, t.ro = 0x109;
    t.nRotParam[0] = 0x20A, t.nRotParam[1] = 0x20B, t.nRotParam[2] = 0x10C;
    t.nProjection[0] = 0x30D, t.nProjection[1] = 0x30E;
    for (int i = 2; i < 11; ++i)
        t.nProjection[i] = 0x0D + i;
    t.nLayerW = 0x418, t.nLayerH = 0x419, t.nLayerRo = 0x41A, t.nLayerX = 0x4F0, t.nLayerPort = 0x4F;
    (*p.pRotationStore)[3][4].ro = 0x77; // entry 4 is not sent
    s.setRotationSceneData(3, p);
    const QStringList got = testsupport::takeDescribedCommands();
    QCOMPARE(got.size(), 1);
    // Length e2 03 is 0x3E2 = 994, the block size checked below: four 62-byte entries, 745 zero
    // bytes and the sum.
    QCOMPARE(got[0].left(got[0].indexOf(" | ")), QString("f0 41 03 e2 03 t1234"));
    const QString zeros41 = QString("00 ").repeated(41).trimmed();
    // Each entry is 41 transform bytes followed by a 21-byte layer slot; entry 0 has no transform
    // values set, so its 41 bytes are zero.
    QCOMPARE(blockBytes(got[0], 0, 62), zeros41 + " " + defaultLayerSlot(0));
    // Entry 1 at byte 62: eight two-byte corners, ro as one byte (0x109 gives 09), the rotation
    // parameters as two, two and one byte, the first two projections as two bytes and the other
    // nine as one, then W, H and Ro as two bytes each; nLayerX and nLayerPort do not appear. 16 +
    // 1 + 5 + 4 + 9 + 6 = 41.
    QCOMPARE(blockBytes(got[0], 62, 62), "01 01 02 01 03 01 04 01 05 01 06 01 07 01 08 01 09 0a 02 0b 02 0c 0d 03 0e 03 "
                                         "0f 10 11 12 13 14 15 16 17 18 04 19 04 1a 04 " + defaultLayerSlot(1));
    // Entry 3 starts at 3 × 62 = 186; entry 2 is not checked.
    QCOMPARE(blockBytes(got[0], 186, 62), zeros41 + " " + defaultLayerSlot(3));
    // The 745 bytes after entry 3 are all zero, which also shows that entry 4's ro 0x77 is not
    // sent.
    QCOMPARE(blockBytes(got[0], 248, 745), QString("00 ").repeated(745).trimmed());
    QCOMPARE(blockSize(got[0]), 994);
    QVERIFY(endsInSum(got[0]));
}

// Rows "name, call, expected commands" for the methods whose commands are the same in the
// Fenda and Juvralin sets; the record is filled by fillDistinct first. Expected lines are
// written from the command tables: "cmd dat1 dat2 dat3 dat4 t<time-out> | block", where a
// trailing ~ is the block's sum and {n*xx} n bytes xx.
template <class S, class P>
void addSharedRows()
{
    auto row = [](const char *name, TableCall<S, P> call, const QStringList &expected) {
        QTest::newRow(name) << call << expected;
    };
    // Index of the all-ports entry, taken from the record handed to the call.
    auto all = [](const P &p) { return int(std::size(p.stDe)) - 1; };

    // System (0x68)
    row("setFactory", [](S &s, P &p) { s.setFactory(p); }, {"68 06 00 00 00 t1234"});
    // nDeviceState 0x1234 goes out as 34 in DAT1, and loadPage(0x104) below as 04: these commands
    // keep only the low byte.
    row("setDeviceState", [](S &s, P &p) { s.setDeviceState(p); }, {"68 10 34 00 00 t1234"});
    row("getDeviceState", [](S &s, P &p) { s.getDeviceState(p); }, {"68 11 00 00 00 t1234"});
    row("savePage", [](S &s, P &p) { s.savePage(3, p); }, {"68 12 03 00 00 t1234"});
    row("loadPage keeps the low byte", [](S &s, P &p) { s.loadPage(0x104, p); }, {"68 13 04 00 00 t1234"});
    row("clearPage", [](S &s, P &p) { s.clearPage(255, p); }, {"68 14 ff 00 00 t1234"});
    // clearAllPage queues the same bytes as clearPage(255).
    row("clearAllPage", [](S &s, P &p) { s.clearAllPage(p); }, {"68 14 ff 00 00 t1234"});
    row("checkSavePage", [](S &s, P &p) { s.checkSavePage(2, p); }, {"68 15 02 00 00 t1234"});
    row("checkPageSDExists", [](S &s, P &p) { s.checkPageSDExists(p); }, {"68 17 00 00 00 t1234"});
    row("setCurrentSceneIndex", [](S &s, P &p) { s.setCurrentSceneIndex(5, p); }, {"68 18 05 00 00 t1234"});
    row("getCurrentSceneIndex", [](S &s, P &p) { s.getCurrentSceneIndex(p); }, {"68 19 00 00 00 t1234"});
    row("saveCurrentScene", [](S &s, P &p) { s.saveCurrentScene(p); }, {"68 1a 00 00 00 t1234"});
    row("saveScene", [](S &s, P &p) { s.saveScene(p, 9); }, {"68 1a 01 09 00 t1234"});
    // The background byte comes from scene 2's nBackground (0x9B), and this command uses a fixed
    // t3000 instead of the record's time-out; scene 16 queues nothing.
    row("setSaveCurrentBlackground", [](S &s, P &p) { s.setSaveCurrentBlackground(2, p); }, {"68 1c 9b 00 00 t3000"});
    row("setSaveCurrentBlackground, scene 16", [](S &s, P &p) { s.setSaveCurrentBlackground(16, p); }, {});
    row("getCurrentBlackground", [](S &s, P &p) { s.getCurrentBlackground(p); }, {"68 1d 00 00 00 t1234"});
    row("getTemperature", [](S &s, P &p) { s.getTemperature(p); }, {"68 21 00 00 00 t1234"});
    row("getCurPage", [](S &s, P &p) { s.getCurPage(p); }, {"68 23 00 00 00 t1234"});
    // 300 = 0x12C goes out as 2c 01 in DAT1 and DAT2.
    row("setAutoSaveTime", [](S &s, P &p) { s.setAutoSaveTime(p); }, {"68 26 2c 01 00 t1234"});
    row("getAutoSaveTime", [](S &s, P &p) { s.getAutoSaveTime(p); }, {"68 27 00 00 00 t1234"});
    row("setDelay_Recall", [](S &s, P &p) { s.setDelay_Recall(p); }, {"68 28 41 42 00 t1234"});
    row("getDelay_Recall", [](S &s, P &p) { s.getDelay_Recall(p); }, {"68 29 00 00 00 t1234"});
    // Fan mode 07 in DAT1, then the low byte of nFanSpeed 0x1234.
    row("setFanSpeed", [](S &s, P &p) { s.setFanSpeed(p); }, {"68 2a 07 34 00 t1234"});
    row("getFanSpeed", [](S &s, P &p) { s.getFanSpeed(p); }, {"68 2b 00 00 00 t1234"});
    row("resertInputEdid", [](S &s, P &p) { s.resertInputEdid(p); }, {"68 34 00 00 00 t1234"});
    row("setDelay_PowerON", [](S &s, P &p) { s.setDelay_PowerON(p); }, {"68 46 45 00 00 t1234"});
    row("getDelay_PowerON", [](S &s, P &p) { s.getDelay_PowerON(p); }, {"68 47 00 00 00 t1234"});
    // 0x1FE keeps its low byte fe.
    row("setPowerOnDelayStart", [](S &s, P &p) { s.setPowerOnDelayStart(p, 0x1FE); }, {"68 46 fe 00 00 t1234"});
    row("getPowerOnDelayStart", [](S &s, P &p) { s.getPowerOnDelayStart(p); }, {"68 47 00 00 00 t1234"});
    row("setOutputSwitch", [](S &s, P &p) { s.setOutputSwitch(p); }, {"68 48 46 00 00 t1234"});
    row("getOutputSwitch", [](S &s, P &p) { s.getOutputSwitch(p); }, {"68 49 00 00 00 t1234"});
    row("set_MCU_VerSion", [](S &s, P &p) { s.set_MCU_VerSion(p, 1, 0x202); }, {"68 aa 01 02 00 t1234"});
    row("get_MCU_VerSion", [](S &s, P &p) { s.get_MCU_VerSion(p); }, {"68 ab 00 00 00 t1234"});
    // Versions (0x6A) and logo (0x71)
    row("getComBoardVer", [](S &s, P &p) { s.getComBoardVer(p); }, {"6a 03 00 00 00 t1234"});
    row("getInputBoardVersion", [](S &s, P &p) { s.getInputBoardVersion(4, p); }, {"6a 09 04 00 00 t1234"});
    row("getOutputBoardVersion", [](S &s, P &p) { s.getOutputBoardVersion(5, p); }, {"6a 0b 05 00 00 t1234"});
    row("getSN", [](S &s, P &p) { s.getSN(p); }, {"6a 11 00 00 00 t1234"});
    row("showLogo", [](S &s, P &p) { s.showLogo(1, 2, p); }, {"71 00 01 02 00 t1234"});
    row("grabLogo", [](S &s, P &p) { s.grabLogo(3, 4, p); }, {"71 01 03 04 00 t1234"});
    row("getLogoExists", [](S &s, P &p) { s.getLogoExists(5, 6, p); }, {"71 03 05 06 00 t1234"});
    row("currShowLogo", [](S &s, P &p) { s.currShowLogo(7, p); }, {"71 05 07 00 00 t1234"});
    row("hideLogo", [](S &s, P &p) { s.hideLogo(8, p); }, {"71 06 08 00 00 t1234"});
    row("checkSDExists", [](S &s, P &p) { s.checkSDExists(9, p); }, {"71 09 09 00 00 t1234"});
    row("clearLogo", [](S &s, P &p) { s.clearLogo(p); }, {"71 0a 00 00 00 t1234"});
    // DAT1 is the index passed in, DAT2 the record's nLogoDisplayMode 0x47.
    row("setLogoDisplayMode", [](S &s, P &p) { s.setLogoDisplayMode(2, p); }, {"71 0c 02 47 00 t1234"});
    row("getLogoDisplayMode", [](S &s, P &p) { s.getLogoDisplayMode(2, p); }, {"71 0d 02 00 00 t1234"});
    // Take and black (0x78)
    row("doTBarTake", [](S &s, P &p) { s.doTBarTake(p); }, {"78 00 00 02 00 t1234"});
    row("doTBarTakeEnd", [](S &s, P &p) { s.doTBarTakeEnd(9, p); }, {"78 00 00 04 09 t1234"});
    // doStdTake takes no record, so its time-out is the fixed t3000.
    row("doStdTake", [](S &s, P &) { s.doStdTake(); }, {"78 00 01 00 00 t3000"});
    row("setTakeMode", [](S &s, P &p) { s.setTakeMode(2, p); }, {"78 02 02 00 00 t1234"});
    row("getTakeMode", [](S &s, P &p) { s.getTakeMode(p); }, {"78 03 00 00 00 t1234"});
    row("setOperationMode", [](S &s, P &p) { s.setOperationMode(p); }, {"78 04 03 11 22 t1234"});
    row("getOperationMode", [](S &s, P &p) { s.getOperationMode(p); }, {"78 05 00 00 00 t1234"});
    row("setBlackSwitch", [](S &s, P &p) { s.setBlackSwitch(p); }, {"78 06 48 00 00 t1234"});
    row("getBlackSwitch", [](S &s, P &p) { s.getBlackSwitch(p); }, {"78 07 00 00 00 t1234"});
    row("setTakeAlphaValue", [](S &s, P &p) { s.setTakeAlphaValue(0x80, p); }, {"78 08 80 00 00 t1234"});
    row("setTakeSwitch", [](S &s, P &p) { s.setTakeSwitch(p); }, {"78 0c 49 00 00 t1234"});
    row("getTakeSwitch", [](S &s, P &p) { s.getTakeSwitch(p); }, {"78 0d 00 00 00 t1234"});
    row("getTakeDuetoContainer", [](S &s, P &p) { s.getTakeDuetoContainer(7, 2, p); }, {"78 11 07 02 00 t1234"});
    row("getAlphaTimeDuetoContainer", [](S &s, P &p) { s.getAlphaTimeDuetoContainer(p); }, {"78 15 00 00 00 t1234"});
    // DAT1 is nH264InputWorkMode[4] (0x84), DAT2 the input index itself; a negative index queues
    // nothing.
    row("setH264InputWorkMode", [](S &s, P &p) { s.setH264InputWorkMode(p, 4); }, {"78 24 84 04 00 t1234"});
    row("setH264InputWorkMode, input -1", [](S &s, P &p) { s.setH264InputWorkMode(p, -1); }, {});
    row("getH264InputWorkMode", [](S &s, P &p) { s.getH264InputWorkMode(p, 4); }, {"78 25 00 04 00 t1234"});
    // H.264 preview (0x79) and test pattern (0x7D)
    row("setPreviewHInputSignal", [](S &s, P &p) { s.setPreviewHInputSignal(p, 2, 3); }, {"79 0c 02 03 0a t1234"});
    row("movePreviewHInputSignal", [](S &s, P &p) { s.movePreviewHInputSignal(p, 4); }, {"79 0e 04 00 00 t1234"});
    row("getPreviewHInputSignal", [](S &s, P &p) { s.getPreviewHInputSignal(p, 5); }, {"79 11 05 00 00 t1234"});
    row("geth264defaultindex", [](S &s, P &p) { s.geth264defaultindex(p); }, {"79 12 00 00 00 t1234"});
    row("seth264defaultindex", [](S &s, P &p) { s.seth264defaultindex(p, 6); }, {"79 13 06 00 00 t1234"});
    row("getDefaultH264Ip", [](S &s, P &p) { s.getDefaultH264Ip(p); }, {"79 14 00 00 00 t1234"});
    // Port 5's mode 0x15 follows the port number in DAT1.
    row("setTPMode", [](S &s, P &p) { s.setTPMode(5, p); }, {"7d 00 05 15 00 t1234"});
    row("getTPMode", [](S &s, P &p) { s.getTPMode(5, p); }, {"7d 01 05 00 00 t1234"});
    // Port 3's three colour bytes fill DAT1 to DAT3 and the port itself is not sent; the all-ports
    // index queues nothing.
    row("setTPColor", [](S &s, P &p) { s.setTPColor(3, p); }, {"7d 02 43 83 c3 t1234"});
    row("setTPColor, port past the last", [all](S &s, P &p) { s.setTPColor(all(p), p); }, {});
    row("getTPColor", [](S &s, P &p) { s.getTPColor(p); }, {"7d 03 00 00 00 t1234"});
    // Network, USB upgrade, OSD and preview
    row("setMaskIP", [](S &s, P &p) { s.setMaskIP(p); }, {"84 ff ff fe 00 t1234"});
    row("getMaskIP", [](S &s, P &p) { s.getMaskIP(p); }, {"85 00 00 00 00 t1234"});
    row("setIP", [](S &s, P &p) { s.setIP(p); }, {"88 c0 a8 00 64 t1234"});
    row("getIP", [](S &s, P &p) { s.getIP(p); }, {"89 00 00 00 00 t1234"});
    row("setGateWayIP", [](S &s, P &p) { s.setGateWayIP(p); }, {"8c c0 a8 00 01 t1234"});
    row("getGateWayIP", [](S &s, P &p) { s.getGateWayIP(p); }, {"8d 00 00 00 00 t1234"});
    // 0x101 travels as 01.
    row("setDHCPSwitch", [](S &s, P &p) { s.setDHCPSwitch(p); }, {"8e 02 01 00 00 t1234"});
    row("getDHCPSwitch", [](S &s, P &p) { s.getDHCPSwitch(p); }, {"8e 03 00 00 00 t1234"});
    row("setUSBUpgrade", [](S &s, P &p) { s.setUSBUpgrade(0x3C, p); }, {"9a 80 3c 00 00 t1234"});
    // ff in DAT1, then the all-ports entry's scroll values 0x21 and the low byte of 0x122.
    row("setMoreOSDScroll", [](S &s, P &p) { s.setMoreOSDScroll(p); }, {"a0 00 ff 21 22 t1234"});
    row("getMoreOSDScroll", [](S &s, P &p) { s.getMoreOSDScroll(p); }, {"a0 01 00 00 00 t1234"});
    row("setSaveOSD", [](S &s, P &p) { s.setSaveOSD(4, p); }, {"a0 02 04 00 00 t1234"});
    row("clearSaveOSD", [](S &s, P &p) { s.clearSaveOSD(4, p); }, {"a0 04 04 00 00 t1234"});
    row("setPreviewSwitch", [](S &s, P &p) { s.setPreviewSwitch(p); }, {"a0 10 01 00 00 t1234"});
    row("getPreviewSwitch", [](S &s, P &p) { s.getPreviewSwitch(p); }, {"a0 11 00 00 00 t1234"});
    row("setPreviewColor", [](S &s, P &p) { s.setPreviewColor(p); }, {"a0 12 61 62 63 t1234"});
    row("getPreviewColor", [](S &s, P &p) { s.getPreviewColor(p); }, {"a0 13 00 00 00 t1234"});
    row("setPreviewX", [](S &s, P &p) { s.setPreviewX(p); }, {"a0 14 80 07 00 t1234"});
    row("getPreviewX", [](S &s, P &p) { s.getPreviewX(p); }, {"a0 15 00 00 00 t1234"});
    row("setPreviewY", [](S &s, P &p) { s.setPreviewY(p); }, {"a0 16 38 04 00 t1234"});
    row("getPreviewY", [](S &s, P &p) { s.getPreviewY(p); }, {"a0 17 00 00 00 t1234"});
    // Output format and timing (0x74), split (0x75), output (0x76)
    row("setOutFormat", [](S &s, P &p) { s.setOutFormat(p); }, {"74 00 00 23 00 t1234"});
    row("getOutFormat", [](S &s, P &p) { s.getOutFormat(p); }, {"74 01 00 00 00 t1234"});
    // Timing values go out in DAT2 and DAT3, low byte first: 2200 = 0x898 gives 98 08.
    row("setAdvancedTimingOutHTotal", [](S &s, P &p) { s.setAdvancedTimingOutHTotal(p); }, {"74 02 00 98 08 t1234"});
    row("getAdvancedTimingOutHTotal", [](S &s, P &p) { s.getAdvancedTimingOutHTotal(p); }, {"74 03 00 00 00 t1234"});
    row("setAdvancedTimingOutVTotal", [](S &s, P &p) { s.setAdvancedTimingOutVTotal(p); }, {"74 04 00 65 04 t1234"});
    row("getAdvancedTimingOutVTotal", [](S &s, P &p) { s.getAdvancedTimingOutVTotal(p); }, {"74 05 00 00 00 t1234"});
    // 0x10780 needs 17 bits; only 80 07 is expected.
    row("setAdvancedTimingOutHSize", [](S &s, P &p) { s.setAdvancedTimingOutHSize(p); }, {"74 06 00 80 07 t1234"});
    row("getAdvancedTimingOutHSize", [](S &s, P &p) { s.getAdvancedTimingOutHSize(p); }, {"74 07 00 00 00 t1234"});
    row("setAdvancedTimingOutVSize", [](S &s, P &p) { s.setAdvancedTimingOutVSize(p); }, {"74 08 00 38 04 t1234"});
    row("getAdvancedTimingOutVSize", [](S &s, P &p) { s.getAdvancedTimingOutVSize(p); }, {"74 09 00 00 00 t1234"});
    row("setAdvancedTimingOutHPos", [](S &s, P &p) { s.setAdvancedTimingOutHPos(p); }, {"74 0a 00 c0 00 t1234"});
    row("getAdvancedTimingOutHPos", [](S &s, P &p) { s.getAdvancedTimingOutHPos(p); }, {"74 0b 00 00 00 t1234"});
    row("setAdvancedTimingOutVPos", [](S &s, P &p) { s.setAdvancedTimingOutVPos(p); }, {"74 0c 00 29 00 t1234"});
    row("getAdvancedTimingOutVPos", [](S &s, P &p) { s.getAdvancedTimingOutVPos(p); }, {"74 0d 00 00 00 t1234"});
    row("setAdvancedTimingOutPolarity", [](S &s, P &p) { s.setAdvancedTimingOutPolarity(p); }, {"74 0e 00 01 02 t1234"});
    row("getAdvancedTimingOutPolarity", [](S &s, P &p) { s.getAdvancedTimingOutPolarity(p); }, {"74 0f 00 00 00 t1234"});
    row("setAdvancedTimingOutSyncWidth", [](S &s, P &p) { s.setAdvancedTimingOutSyncWidth(p); }, {"74 10 00 2c 05 t1234"});
    row("getAdvancedTimingOutSyncWidth", [](S &s, P &p) { s.getAdvancedTimingOutSyncWidth(p); }, {"74 11 00 00 00 t1234"});
    row("setAdvancedTimingOutColorSpace", [](S &s, P &p) { s.setAdvancedTimingOutColorSpace(p); }, {"74 12 00 02 00 t1234"});
    row("getAdvancedTimingOutColorSpace", [](S &s, P &p) { s.getAdvancedTimingOutColorSpace(p); }, {"74 13 00 00 00 t1234"});
    // The custom-format commands share 0x16 and 0x17 and use DAT1 to pick the field: 00 width, 01
    // height, 02 frequency, and 03 for setOutCustomFormat. 3840 = 0xF00 goes out as 00 0f.
    row("setOutCustomFormatWidth", [](S &s, P &p) { s.setOutCustomFormatWidth(p); }, {"74 16 00 00 0f t1234"});
    row("getOutCustomFormatWidth", [](S &s, P &p) { s.getOutCustomFormatWidth(p); }, {"74 17 00 00 00 t1234"});
    row("setOutCustomFormatHeight", [](S &s, P &p) { s.setOutCustomFormatHeight(p); }, {"74 16 01 70 08 t1234"});
    row("getOutCustomFormatHeight", [](S &s, P &p) { s.getOutCustomFormatHeight(p); }, {"74 17 01 00 00 t1234"});
    row("setOutCustomFormatFreq", [](S &s, P &p) { s.setOutCustomFormatFreq(p); }, {"74 16 02 3c 01 t1234"});
    row("getOutCustomFormatFreq", [](S &s, P &p) { s.getOutCustomFormatFreq(p); }, {"74 17 02 00 00 t1234"});
    row("setOutCustomFormat", [](S &s, P &p) { s.setOutCustomFormat(p); }, {"74 16 03 00 00 t1234"});
    row("setOutGenlockFormat", [](S &s, P &p) { s.setOutGenlockFormat(p); }, {"74 18 24 00 00 t1234"});
    row("getOutGenlockFormat", [](S &s, P &p) { s.getOutGenlockFormat(p); }, {"74 19 00 00 00 t1234"});
    row("setGenlockInputSource", [](S &s, P &p) { s.setGenlockInputSource(p); }, {"74 1a 25 00 00 t1234"});
    row("getGenlockInputSource", [](S &s, P &p) { s.getGenlockInputSource(p); }, {"74 1b 00 00 00 t1234"});
    row("getInGenlockFormat", [](S &s, P &p) { s.getInGenlockFormat(p); }, {"74 1f 00 00 00 t1234"});
    row("reBootOutH264", [](S &s, P &p) { s.reBootOutH264(p, 3); }, {"74 50 03 00 00 t1234"});
    row("setTwoSpliteMode", [](S &s, P &p) { s.setTwoSpliteMode(p); }, {"75 42 26 00 00 t1234"});
    row("getTwoSpliteMode", [](S &s, P &p) { s.getTwoSpliteMode(p); }, {"75 43 00 00 00 t1234"});
    row("setOutAlphaTime", [](S &s, P &p) { s.setOutAlphaTime(p); }, {"76 02 00 dc 05 t1234"});
    // 0.0015 s is 1.5 ms and is expected as 1.
    row("setOutAlphaTime, 1.5 ms", [](S &s, P &p) { p.nOutAlphaTime = 0.0015f; s.setOutAlphaTime(p); }, {"76 02 00 01 00 t1234"});
    // A time too large for int is expected as ff ff, and NaN as 00 00.
    row("setOutAlphaTime, beyond the int range", [](S &s, P &p) { p.nOutAlphaTime = 1e12f; s.setOutAlphaTime(p); }, {"76 02 00 ff ff t1234"});
    row("setOutAlphaTime, not a number", [](S &s, P &p) { p.nOutAlphaTime = std::numeric_limits<float>::quiet_NaN(); s.setOutAlphaTime(p); }, {"76 02 00 00 00 t1234"});
    // 70 s is 70000 = 0x11170; only the low 16 bits 0x1170 are expected, sent as 70 11.
    row("setOutAlphaTime, 70 s wraps", [](S &s, P &p) { p.nOutAlphaTime = 70.0f; s.setOutAlphaTime(p); }, {"76 02 00 70 11 t1234"});
    row("getOutAlphaTime", [](S &s, P &p) { s.getOutAlphaTime(p); }, {"76 03 00 00 00 t1234"});
    row("setOutPutBrightness", [](S &s, P &p) { s.setOutPutBrightness(3, p); }, {"76 20 03 7f 00 t1234"});
    // The all-ports index goes out as ff in DAT1.
    row("setOutPutBrightness, all ports", [all](S &s, P &p) { s.setOutPutBrightness(all(p), p); }, {"76 20 ff 7f 00 t1234"});
    row("getOutPutBrightness, all ports", [all](S &s, P &p) { s.getOutPutBrightness(all(p), p); }, {"76 21 ff 00 00 t1234"});
    // Port 31's 3D state 0x4F comes from fillDistinct's 0x30 + port; the all-ports index and -1
    // queue nothing.
    row("setOutput3DState", [](S &s, P &p) { s.setOutput3DState(p, 31); }, {"76 22 1f 4f 00 t1234"});
    row("getOutput3DState", [](S &s, P &p) { s.getOutput3DState(p, 31); }, {"76 23 1f 00 00 t1234"});
    row("setOutput3DState, port past the last", [all](S &s, P &p) { s.setOutput3DState(p, all(p)); }, {});
    row("getOutput3DState, port -1", [](S &s, P &p) { s.getOutput3DState(p, -1); }, {});
    row("setOutputMode", [](S &s, P &p) { s.setOutputMode(p, 2); }, {"76 30 00 02 00 t1234"});
    row("getOutputMode", [](S &s, P &p) { s.getOutputMode(p); }, {"76 31 00 00 00 t1234"});
    // The rotation output mode commands queue the same bytes as setOutputMode and getOutputMode.
    row("setRotationOutputMode", [](S &s, P &p) { s.setRotationOutputMode(p, 2); }, {"76 30 00 02 00 t1234"});
    row("getRotationOutputMode", [](S &s, P &p) { s.getRotationOutputMode(p); }, {"76 31 00 00 00 t1234"});
    row("setRotationSignal", [](S &s, P &p) { s.setRotationSignal(p, 3, 4); }, {"76 34 03 04 00 t1234"});
    row("getRotationSignal", [](S &s, P &p) { s.getRotationSignal(p, 3); }, {"76 35 03 00 00 t1234"});
    // Input and USB player (0x77)
    row("getUSBFileCount", [](S &s, P &p) { s.getUSBFileCount(1, p); }, {"77 21 01 00 00 t1234"});
    // The file number 300 travels as 2c 01 after the index in DAT1.
    row("getUSBFileName", [](S &s, P &p) { s.getUSBFileName(1, 300, p); }, {"77 23 01 2c 01 t1234"});
    // Both bytes of nUSBCurFileIndex 0x1234 go out, low first.
    row("setUSBCurFileIndex", [](S &s, P &p) { s.setUSBCurFileIndex(2, p); }, {"77 24 02 34 12 t1234"});
    row("getUSBCurFileIndex", [](S &s, P &p) { s.getUSBCurFileIndex(2, p); }, {"77 25 02 00 00 t1234"});
    row("getUSBCurMovieTotalTime", [](S &s, P &p) { s.getUSBCurMovieTotalTime(2, p); }, {"77 27 02 00 00 t1234"});
    row("setUSBCurPlayTime", [](S &s, P &p) { s.setUSBCurPlayTime(2, p); }, {"77 28 02 45 23 t1234"});
    row("getUSBCurPlayTime", [](S &s, P &p) { s.getUSBCurPlayTime(2, p); }, {"77 29 02 00 00 t1234"});
    row("setUSBCurPlayType", [](S &s, P &p) { s.setUSBCurPlayType(2, p); }, {"77 2a 02 56 00 t1234"});
    row("getUSBCurPlayType", [](S &s, P &p) { s.getUSBCurPlayType(2, p); }, {"77 2b 02 00 00 t1234"});
    row("setUSBCurPicPlayTotalTime", [](S &s, P &p) { s.setUSBCurPicPlayTotalTime(2, p); }, {"77 2c 02 56 34 t1234"});
    row("getUSBCurPicPlayTotalTime", [](S &s, P &p) { s.getUSBCurPicPlayTotalTime(2, p); }, {"77 2d 02 00 00 t1234"});
    row("setUSBPlayMode", [](S &s, P &p) { s.setUSBPlayMode(2, p); }, {"77 2e 02 57 00 t1234"});
    row("getUSBPlayMode", [](S &s, P &p) { s.getUSBPlayMode(2, p); }, {"77 2f 02 00 00 t1234"});
    row("setUSBPlayState", [](S &s, P &p) { s.setUSBPlayState(2, p); }, {"77 30 02 58 00 t1234"});
    row("getUSBPlayState", [](S &s, P &p) { s.getUSBPlayState(2, p); }, {"77 31 02 00 00 t1234"});
    row("setUSBFileToBank", [](S &s, P &p) { s.setUSBFileToBank(p); }, {"77 32 01 02 03 t1234"});
    row("getUSBFileToBank", [](S &s, P &p) { s.getUSBFileToBank(1, 9, p); }, {"77 33 01 09 00 t1234"});
    row("setByPassMode", [](S &s, P &p) { s.setByPassMode(6, p); }, {"77 40 06 a6 00 t1234"});
    row("setByPassMode, input -1", [](S &s, P &p) { s.setByPassMode(-1, p); }, {});
    row("getByPassMode", [](S &s, P &p) { s.getByPassMode(6, p); }, {"77 41 06 00 00 t1234"});
    // setInput3DState uses a fixed t240000; index -1 queues nothing.
    row("setInput3DState", [](S &s, P &p) { s.setInput3DState(p, 5); }, {"77 42 05 65 00 t240000"});
    row("setInput3DState, input -1", [](S &s, P &p) { s.setInput3DState(p, -1); }, {});
    row("getInput3DState", [](S &s, P &p) { s.getInput3DState(p, 5); }, {"77 43 05 00 00 t1234"});
    row("reBootInH264", [](S &s, P &p) { s.reBootInH264(p, 7); }, {"77 50 07 00 00 t1234"});
    // Display enable (0x86): port 3, and the all-ports entry
    row("setDeSwitch", [](S &s, P &p) { s.setDeSwitch(3, p); }, {"86 00 03 01 00 t1234"});
    row("getDeSwitch", [](S &s, P &p) { s.getDeSwitch(3, p); }, {"86 01 03 00 00 t1234"});
    row("setDeY", [](S &s, P &p) { s.setDeY(3, p); }, {"86 02 03 03 02 t1234"});
    row("getDeY", [](S &s, P &p) { s.getDeY(3, p); }, {"86 03 03 00 00 t1234"});
    row("setDeX", [](S &s, P &p) { s.setDeX(3, p); }, {"86 04 03 02 01 t1234"});
    row("getDeX", [](S &s, P &p) { s.getDeX(3, p); }, {"86 05 03 00 00 t1234"});
    row("setDeWidth", [](S &s, P &p) { s.setDeWidth(3, p); }, {"86 06 03 04 03 t1234"});
    row("getDeWidth", [](S &s, P &p) { s.getDeWidth(3, p); }, {"86 07 03 00 00 t1234"});
    row("setDeHeight", [](S &s, P &p) { s.setDeHeight(3, p); }, {"86 08 03 05 04 t1234"});
    row("getDeHeight", [](S &s, P &p) { s.getDeHeight(3, p); }, {"86 09 03 00 00 t1234"});
    row("setDeOutputMode", [](S &s, P &p) { s.setDeOutputMode(3, p); }, {"86 0a 03 06 00 t1234"});
    row("getDeOutputMode", [](S &s, P &p) { s.getDeOutputMode(3, p); }, {"86 0b 03 00 00 t1234"});
    row("setDePolarity", [](S &s, P &p) { s.setDePolarity(3, p); }, {"86 0c 03 09 0a t1234"});
    row("getDePolarity", [](S &s, P &p) { s.getDePolarity(3, p); }, {"86 0d 03 00 00 t1234"});
    row("setDeDataRange", [](S &s, P &p) { s.setDeDataRange(3, p); }, {"86 0e 03 08 00 t1234"});
    row("getDeDataRange", [](S &s, P &p) { s.getDeDataRange(3, p); }, {"86 0f 03 00 00 t1234"});
    row("setDeOutputSignal", [](S &s, P &p) { s.setDeOutputSignal(3, p); }, {"86 14 03 07 00 t1234"});
    row("getDeOutputSignal", [](S &s, P &p) { s.getDeOutputSignal(3, p); }, {"86 15 03 00 00 t1234"});
    // The all-ports entry's X 0x1112 goes out as 12 11 with ff as the port; the index after it
    // queues nothing.
    row("setDeX, all ports", [all](S &s, P &p) { s.setDeX(all(p), p); }, {"86 04 ff 12 11 t1234"});
    row("getDeX, all ports", [all](S &s, P &p) { s.getDeX(all(p), p); }, {"86 05 ff 00 00 t1234"});
    row("setDeSwitch, all ports", [all](S &s, P &p) { s.setDeSwitch(all(p), p); }, {"86 00 ff 11 00 t1234"});
    row("setDeX, past the all-ports entry", [all](S &s, P &p) { s.setDeX(all(p) + 1, p); }, {});
    // Clock and bank play (0x8B)
    row("setBankPlayYear", [](S &s, P &p) { s.setBankPlayYear(p); }, {"8b 00 00 13 63 t1234"});
    row("getBankPlayYear", [](S &s, P &p) { s.getBankPlayYear(p); }, {"8b 01 00 00 00 t1234"});
    // DAT1 selects the date field: 00 year, 01 month and day, 02 weekday.
    row("setBankPlayDate", [](S &s, P &p) { s.setBankPlayDate(p); }, {"8b 00 01 06 07 t1234"});
    row("getBankPlayDate", [](S &s, P &p) { s.getBankPlayDate(p); }, {"8b 01 01 00 00 t1234"});
    row("setBankPlayWeek", [](S &s, P &p) { s.setBankPlayWeek(p); }, {"8b 00 02 03 00 t1234"});
    row("getBankPlayWeek", [](S &s, P &p) { s.getBankPlayWeek(p); }, {"8b 01 02 00 00 t1234"});
    row("setBankPlayTime", [](S &s, P &p) { s.setBankPlayTime(p); }, {"8b 02 08 09 0a t1234"});
    row("getBankPlayTime", [](S &s, P &p) { s.getBankPlayTime(p); }, {"8b 03 00 00 00 t1234"});
    // These bank-play writes carry a block of 144 timings or 128 loop times with DAT1 01 and
    // DAT3/DAT4 left 00 rather than a length; ~ is the block's sum.
    row("setBankPlayLoopTiming", [](S &s, P &p) { s.setBankPlayLoopTiming(p); }, {"8b 04 01 00 00 t1234 | " + counting(0, 144) + " ~"});
    row("getBankPlayLoopTiming", [](S &s, P &p) { s.getBankPlayLoopTiming(p); }, {"8b 05 01 00 00 t1234"});
    row("setBankPlayClockSwitch", [](S &s, P &p) { s.setBankPlayClockSwitch(p); }, {"8b 06 5a 00 00 t1234"});
    row("getBankPlayClockSwitch", [](S &s, P &p) { s.getBankPlayClockSwitch(p); }, {"8b 07 00 00 00 t1234"});
    row("setBankPlayLoopTimes", [](S &s, P &p) { s.setBankPlayLoopTimes(p); }, {"8b 08 01 00 00 t1234 | " + counting(0x80, 128) + " ~"});
    row("getBankPlayLoopTimes", [](S &s, P &p) { s.getBankPlayLoopTimes(p); }, {"8b 09 01 00 00 t1234"});
    row("setBankPlayClock_LoopSwitch", [](S &s, P &p) { s.setBankPlayClock_LoopSwitch(p); }, {"8b 0a 5b 00 00 t1234"});
    row("getBankPlayClock_LoopSwitch", [](S &s, P &p) { s.getBankPlayClock_LoopSwitch(p); }, {"8b 0b 00 00 00 t1234"});
    // setEquipmentClock and getEquipmentClock queue nothing in these sets.
    row("setEquipmentClock", [](S &s, P &p) { s.setEquipmentClock(p); }, {});
    row("getEquipmentClock", [](S &s, P &p) { s.getEquipmentClock(p); }, {});
    // Block reads (0xF1)
    row("getLayerDate", [](S &s, P &p) { s.getLayerDate(5, p); }, {"f1 00 05 00 00 t1234"});
    // getInputPortInfo has a fixed t6000.
    row("getInputPortInfo", [](S &s, P &p) { s.getInputPortInfo(p); }, {"f1 03 00 00 00 t6000"});
    row("getOutputPortInfo", [](S &s, P &p) { s.getOutputPortInfo(p); }, {"f1 04 00 00 00 t1234"});
    row("getOutPortCfg", [](S &s, P &p) { s.getOutPortCfg(p); }, {"f1 05 00 00 00 t1234"});
    row("getProgramLayerDat", [](S &s, P &p) { s.getProgramLayerDat(6, p); }, {"f1 06 06 00 00 t1234"});
    row("getUserSetting", [](S &s, P &p) { s.getUserSetting(p); }, {"f1 07 00 00 00 t1234"});
    row("getSceneDate", [](S &s, P &p) { s.getSceneDate(2, p); }, {"f1 08 02 00 00 t1234"});
    row("getInProperty", [](S &s, P &p) { s.getInProperty(3, p); }, {"f1 09 03 00 00 t1234"});
    // getInputSignal_4k queues the same bytes as getInProperty.
    row("getInputSignal_4k", [](S &s, P &p) { s.getInputSignal_4k(p, 3); }, {"f1 09 03 00 00 t1234"});
    row("getDskInfo", [](S &s, P &p) { s.getDskInfo(2, p); }, {"f1 0b 02 00 00 t1234"});
    row("getInputPortEdid", [](S &s, P &p) { s.getInputPortEdid(4, p); }, {"f1 0c 04 00 00 t1234"});
    row("getOutPortRotate", [](S &s, P &p) { s.getOutPortRotate(p); }, {"f1 0d 00 00 00 t1234"});
    // Mode 0 sends the window index, mode 1 ff for the whole screen, and mode 2 queues nothing.
    row("getOSD, one window", [](S &s, P &p) { s.getOSD(4, 0, p); }, {"f1 0f 04 00 00 t1234"});
    row("getOSD, whole screen", [](S &s, P &p) { s.getOSD(4, 1, p); }, {"f1 0f ff 00 00 t1234"});
    row("getOSD, mode 2", [](S &s, P &p) { s.getOSD(4, 2, p); }, {});
    row("getOutportConfig", [](S &s, P &p) { s.getOutportConfig(2, p); }, {"f1 11 02 00 00 t1234"});
    row("getLoopToSignal", [](S &s, P &p) { s.getLoopToSignal(p); }, {"f1 12 00 00 00 t1234"});
    row("getOutPortEdid", [](S &s, P &p) { s.getOutPortEdid(5, p); }, {"f1 13 05 00 00 t1234"});
    row("getPreviewPort", [](S &s, P &p) { s.getPreviewPort(p); }, {"f1 14 00 00 00 t1234"});
    row("getLcdBorderSetting", [](S &s, P &p) { s.getLcdBorderSetting(p); }, {"f1 16 00 00 00 t1234"});
    row("getSceneLayerLocked", [](S &s, P &p) { s.getSceneLayerLocked(3, p); }, {"f1 17 03 00 00 t1234"});
    row("getInputParm_4k", [](S &s, P &p) { s.getInputParm_4k(p, 7); }, {"f1 18 07 00 00 t1234"});
    row("getEDIDParm_4k", [](S &s, P &p) { s.getEDIDParm_4k(p, 9); }, {"f1 19 09 00 00 t1234"});
    row("getSceneLayerGroupNum", [](S &s, P &p) { s.getSceneLayerGroupNum(4, p); }, {"f1 1a 04 00 00 t1234"});
    row("getPreviewHip", [](S &s, P &p) { s.getPreviewHip(p, 3); }, {"f1 20 00 03 00 t1234"});
    row("getPreviewHCodeResolute", [](S &s, P &p) { s.getPreviewHCodeResolute(p, 3); }, {"f1 20 01 03 00 t1234"});
    // The byte is 0x31 plus the index, kept to 8 bits: 2 gives 33, and INT_MAX, whose low byte is
    // ff, gives 0x130 cut to 30. getH264SoftVer uses 0x41 + index the same way.
    row("getWebAddress", [](S &s, P &p) { s.getWebAddress(p, 2); }, {"f1 20 33 00 00 t1234"});
    row("getWebAddress, largest index", [](S &s, P &p) { s.getWebAddress(p, INT_MAX); }, {"f1 20 30 00 00 t1234"});
    row("getH264SoftVer", [](S &s, P &p) { s.getH264SoftVer(p, 2); }, {"f1 20 43 00 00 t1234"});
    row("geth264inputip", [](S &s, P &p) { s.geth264inputip(p, 2); }, {"f1 21 02 00 00 t1234"});
    row("getH264InputDisplayPic", [](S &s, P &p) { s.getH264InputDisplayPic(p, 3); }, {"f1 23 03 00 00 t1234"});
    row("getHotBackup", [](S &s, P &p) { s.getHotBackup(p); }, {"f1 24 00 00 00 t1234"});
    // DAT1 is input × 8 plus the stream's low three bits, kept to 8 bits: (3, 13) gives 24 + 5 =
    // 0x1d, and (INT_MAX, 1) gives f8 + 1 = f9.
    row("geth264inputrtsp", [](S &s, P &p) { s.geth264inputrtsp(p, 3, 13); }, {"f1 25 1d 00 00 t1234"});
    row("geth264inputrtsp, largest input", [](S &s, P &p) { s.geth264inputrtsp(p, INT_MAX, 1); }, {"f1 25 f9 00 00 t1234"});
    row("get4k60InputProperty", [](S &s, P &p) { s.get4k60InputProperty(p, 2); }, {"f1 27 02 00 00 t1234"});
    row("get4k60CropInfo", [](S &s, P &p) { s.get4k60CropInfo(p, 1); }, {"f1 2b 01 00 00 t1234"});
    row("getOutputRotation", [](S &s, P &p) { s.getOutputRotation(p, 6); }, {"f1 2c 06 00 00 t1234"});
    row("getOutputProjection", [](S &s, P &p) { s.getOutputProjection(p, 6); }, {"f1 2d 06 00 00 t1234"});
    row("getIsOutputPortExist", [](S &s, P &p) { s.getIsOutputPortExist(p); }, {"f1 30 00 00 00 t1234"});
    row("getIsInputPortExist", [](S &s, P &p) { s.getIsInputPortExist(p); }, {"f1 31 00 00 00 t1234"});
    row("getCurrSceneLayerXYWHR", [](S &s, P &p) { s.getCurrSceneLayerXYWHR(p, 6); }, {"f1 33 06 00 00 t1234"});
    row("getBlackDuetoContainer", [](S &s, P &p) { s.getBlackDuetoContainer(p); }, {"f1 39 00 00 00 t1234"});
    row("getContainerParam", [](S &s, P &p) { s.getContainerParam(p); }, {"f1 3b 00 00 00 t1234"});
    row("getRotationSceneData", [](S &s, P &p) { s.getRotationSceneData(3, p); }, {"f1 41 03 00 00 t1234"});
}

// Rows for the blocks whose layout is the same in both sets; each row fills what its block
// reads with distinct values first. DAT3/DAT4 hold the length, the sum byte included.
template <class S, class P>
void addSharedBlockRows()
{
    auto row = [](const char *name, TableCall<S, P> call, const QStringList &expected) {
        QTest::newRow(name) << call << expected;
    };
    // Static, so the capture-less lambdas below can use them and a bitmap pointer stored in the
    // record stays valid while the call runs.
    static const uchar edid[] = {0xAA, 0xBB, 0xCC};
    static quint8 bitmap[] = {0xE1, 0xE2, 0xE3, 0xE4};

    // p = P() drops fillDistinct's values, so t1000 is expected and layer 5 holds a default slot.
    // Length 14 00 is 19 slot bytes plus the sum, and the sum is 2 × (0x80 + 0x07 + 0x38 + 0x04) +
    // 5 = 0x18B, kept as 8b.
    row("setLayerDate, default record", [](S &s, P &p) { p = P(); s.setLayerDate(2, 5, p); },
        {"f0 01 05 14 00 t1000 | 00 00 00 00 80 07 38 04 00 00 00 00 80 07 38 04 00 00 05 8b"});
    // The ms form sends the 16 window bytes and three parameter bytes like the slot, then nLayerMs
    // 0x36 in place of alpha and order: 20 bytes plus the sum, length 0x15.
    row("setLayerDateMs", [](S &s, P &p) {
            auto &l = (*p.pSceneStore)[2].stLayer[5];
            l.nScaleX = 0x101, l.nScaleY = 0x102, l.nScaleW = 0x103, l.nScaleH = 0x104;
            l.nCropX = 0x201, l.nCropY = 0x202, l.nCropW = 0x203, l.nCropH = 0x204;
            l.nLayerParam[0] = 0x31, l.nLayerParam[1] = 0x32, l.nLayerParam[2] = 0x133;
            l.nAlpha = 0x34, l.nOrder = 0x35, l.nLayerMs = 0x36;
            s.setLayerDateMs(2, 5, p);
        },
        {"f0 01 05 15 00 t1234 | 01 02 02 02 03 02 04 02 01 01 02 01 03 01 04 01 31 32 33 36 ~"});
    // A layer index equal to the array size, and scene 16, both queue nothing.
    row("setLayerDate, layer past the last", [](S &s, P &p) { s.setLayerDate(0, int(std::size((*p.pSceneStore)[0].stLayer)), p); }, {});
    row("setLayerDate, scene 16", [](S &s, P &p) { s.setLayerDate(16, 0, p); }, {});
    // Length 0x121 = 289: 32 ports × 8 configuration bytes, one nCfgMs byte per port, then the
    // sum. Port 0's values show as 01 01 .., port 31's as 01 00 .., the 240 zeros are ports 1 to
    // 30, and the ms bytes read 55 (0x155), 77, 29 zeros and 66.
    row("setOutPortCfgMs covers 32 ports", [](S &s, P &p) {
            for (int i = 0; i < 4; ++i)
                p.stOutPort[0].nCfg[i] = 0x101 + i, p.stOutPort[31].nCfg[i] = 1 + i;
            p.stOutPort[0].nCfgMs = 0x155, p.stOutPort[31].nCfgMs = 0x66, p.stOutPort[1].nCfgMs = 0x77;
            s.setOutPortCfgMs(p);
        },
        {"f0 05 00 21 01 t1234 | 01 01 02 01 03 01 04 01 {240*00} 01 00 02 00 03 00 04 00 55 77 {29*00} 66 ~"});
    // Default layout: two single bytes, then two four-byte values low byte first; the ten bytes
    // sum to 2 + 4 + 0x0f + 0x1e = 0x33.
    row("setUserSetting, default record", [](S &s, P &p) { p = P(); s.setUserSetting(p); },
        {"f0 07 00 0b 00 t1000 | 02 04 00 0f 00 00 00 1e 00 00 33"});
    // 0x101 is cut to 01, 0x11223344 goes out as 44 33 22 11 and -2 as fe ff ff ff.
    row("setUserSetting", [](S &s, P &p) {
            p.nUserSetting[0] = 0x101, p.nUserSetting[1] = 0x02, p.nUserSetting[2] = 0x11223344, p.nUserSetting[3] = -2;
            s.setUserSetting(p);
        },
        {"f0 07 00 0b 00 t1234 | 01 02 44 33 22 11 fe ff ff ff ~"});
    // Both rectangles as two-byte values, then only the first 12 of the 17 nInValue bytes: 8 + 8 +
    // 12 + 1 = 29 = 0x1d.
    row("setInputSignal_4k", [](S &s, P &p) {
            auto &e = p.stInProperty[3];
            for (int i = 0; i < 4; ++i)
                e.nInRect[i] = 0x101 + i, e.nInRect2[i] = 0x201 + i;
            for (int i = 0; i < 17; ++i)
                e.nInValue[i] = 0x40 + i;
            s.setInputSignal_4k(p, 3);
        },
        {"f0 09 03 1d 00 t1234 | 01 01 02 01 03 01 04 01 01 02 02 02 03 02 04 02 " + counting(0x40, 12) + " ~"});
    // Only the low bytes 71 to 7a of the ten values travel, plus the sum: length 0x0b.
    row("setDskInfo", [](S &s, P &p) { for (int i = 0; i < 10; ++i) p.stDskInfo[2].nDskValue[i] = 0x171 + i; s.setDskInfo(2, p); },
        {"f0 0b 02 0b 00 t1234 | 71 72 73 74 75 76 77 78 79 7a ~"});
    // DAT1 is the port (4), the three EDID bytes follow and the sum ends the block; 2049 bytes or
    // a null pointer queue nothing.
    row("setInputPortEdid", [](S &s, P &p) { s.setInputPortEdid(const_cast<uchar *>(edid), 4, 3, p); },
        {"f0 0c 04 04 00 t1234 | aa bb cc ~"});
    row("setInputPortEdid, 2049 bytes", [](S &s, P &p) { QByteArray big(2049, 1); s.setInputPortEdid(reinterpret_cast<uchar *>(big.data()), 4, big.size(), p); }, {});
    row("setInputPortEdid, null data", [](S &s, P &p) { s.setInputPortEdid(nullptr, 4, 3, p); }, {});
    // The block is the switch, the rectangle in the order [2], [3], [0], [1] as two-byte values,
    // the eight values, the two scroll bytes, the three words and the two bytes: 1 + 8 + 8 + 2 + 6
    // + 2 = 27 plus the sum, length 0x1c. nOsdAux is not sent.
    row("setOSD, one window", [](S &s, P &p) {
            auto &o = p.stOsd[4];
            o.nOsdSwitch = 0x01;
            o.nOsdRect[0] = 0x110, o.nOsdRect[1] = 0x120, o.nOsdRect[2] = 0x130, o.nOsdRect[3] = 0x140;
            for (int i = 0; i < 8; ++i)
                o.nOsdValue[i] = 0x81 + i;
            o.nOsdWord[0] = 0x191, o.nOsdWord[1] = 0x192, o.nOsdWord[2] = 0x193;
            o.nOsdByte[0] = 0xA1, o.nOsdByte[1] = 0xA2, o.nOsdAux[0] = 0xEE;
            o.nOsdScroll[0] = 0xB1, o.nOsdScroll[1] = 0xB2;
            s.setOSD(4, 0, p);
        },
        {"f0 0f 04 1c 00 t1234 | 01 30 01 40 01 10 01 20 01 81 82 83 84 85 86 87 88 b1 b2 91 01 92 01 93 01 a1 a2 ~"});
    // Whole-screen mode sends ff as the window and reads the all-ports entry, so window 4's switch
    // 05 is absent and the scroll bytes are fillDistinct's 21 22.
    row("setOSD, whole screen", [](S &s, P &p) { p.stOsd[4].nOsdSwitch = 0x05; s.setOSD(4, 1, p); },
        {"f0 0f ff 1c 00 t1234 | 00 00 00 00 00 00 00 00 00 {8*00} 21 22 00 00 00 00 00 00 00 00 ~"});
    row("setOSD, mode 2", [](S &s, P &p) { s.setOSD(4, 2, p); }, {});
    // x 0x10, y 0x120, width 12 and height 3 as two-byte values, then three bitmap bytes and the
    // sum: length 0x0c.
    row("setOSDData, 12 x 3 pixels", [](S &s, P &p) {
            p.stOsdData[5] = {0x10, 0x120, 12, 3, bitmap};
            s.setOSDData(5, 0, p);
        },
        {"f0 10 05 0c 00 t1234 | 10 00 20 01 0c 00 03 00 e1 e2 e3 ~"});
    // Eight zero header bytes and a sum that is also 00, nine bytes in all.
    row("setOSDData, whole screen without bitmap", [](S &s, P &p) { s.setOSDData(5, 1, p); },
        {"f0 10 ff 09 00 t1234 | 00 00 00 00 00 00 00 00 00"});
    row("setOSDData, mode 2", [](S &s, P &p) { s.setOSDData(5, 2, p); }, {});
    // A 2040-byte-high bitmap, a negative height and a null bitmap each queue nothing.
    row("setOSDData, 2040 bitmap bytes", [](S &s, P &p) { static QByteArray big(2040, 1); p.stOsdData[5] = {0, 0, 8, 2040, reinterpret_cast<quint8 *>(big.data())}; s.setOSDData(5, 0, p); }, {});
    row("setOSDData, negative height", [](S &s, P &p) { p.stOsdData[5] = {0, 0, 8, -3, bitmap}; s.setOSDData(5, 0, p); }, {});
    row("setOSDData, no bitmap", [](S &s, P &p) { p.stOsdData[5] = {0, 0, 16, 2, nullptr}; s.setOSDData(5, 0, p); }, {});
    // Eight two-byte values plus the sum, length 0x11.
    row("setOutportConfig", [](S &s, P &p) { for (int i = 0; i < 8; ++i) p.nOutportConfig[2][i] = 0x101 + i; s.setOutportConfig(2, p); },
        {"f0 11 02 11 00 t1234 | 01 01 02 01 03 01 04 01 05 01 06 01 07 01 08 01 ~"});
    // The 16 values go out in pairs i and i + 8: 1 and 9, 2 and 10, and so on.
    row("setLoopToSignal", [](S &s, P &p) { for (int i = 0; i < 16; ++i) p.nLoopToSignal[i] = 1 + i; s.setLoopToSignal(p); },
        {"f0 12 00 11 00 t1234 | 01 09 02 0a 03 0b 04 0c 05 0d 06 0e 07 0f 08 10 ~"});
    row("setPreviewHip", [](S &s, P &p) { s.setPreviewHip(p, QByteArray("\x01\x02", 2)); }, {"f0 20 00 03 00 t1234 | 01 02 ~"});
    // 99 bytes of 02 sum to 198 = 0xc6 and give length 0x64; 100 bytes queue nothing.
    row("setPreviewHip, 99 bytes", [](S &s, P &p) { s.setPreviewHip(p, QByteArray(99, 2)); }, {"f0 20 00 64 00 t1234 | {99*02} c6"});
    row("setPreviewHip, 100 bytes", [](S &s, P &p) { s.setPreviewHip(p, QByteArray(100, 2)); }, {});
    row("setPreviewHCodeResolute", [](S &s, P &p) { s.setPreviewHCodeResolute(p, QByteArray("\x03", 1)); }, {"f0 20 01 02 00 t1234 | 03 03"});
    row("setTakeAlphaDuetoContainer", [](S &s, P &p) { s.setTakeAlphaDuetoContainer(p, QByteArray("\x04\x05", 2)); }, {"f0 3d 00 03 00 t1234 | 04 05 09"});
    // The block is entries 0, 1 and 2 as four bytes each, entry 4 as six bytes and entry 3 as
    // four: 22 bytes plus the sum, 0x17; entry 5 is not sent. The three-part "1.2.3" goes out as
    // four zeros, and entry 4's parts are read as hex, "0A" as 0a.
    row("seth264inputip", [](S &s, P &p) {
            p.strH264InputIp[0] = "192.168.1.10", p.strH264InputIp[1] = "10.0.0.1", p.strH264InputIp[2] = "1.2.3";
            p.strH264InputIp[3] = "172.16.5.4", p.strH264InputIp[4] = "0A.1b.2C.3d.4E.5f", p.strH264InputIp[5] = "9.9.9.9";
            s.seth264inputip(p, 2);
        },
        {"f0 21 02 17 00 t1234 | c0 a8 01 0a 0a 00 00 01 00 00 00 00 0a 1b 2c 3d 4e 5f ac 10 05 04 ~"});
    // "a.300.b.4.5" is expected as 00 2c 00 04: a part that is not a number becomes 0, 300 keeps
    // its low byte and the fifth part is dropped. In entry 4, "zz" becomes 00 and "ff" stays ff.
    row("seth264inputip, parts that are not numbers", [](S &s, P &p) { p.strH264InputIp[0] = "a.300.b.4.5"; p.strH264InputIp[4] = "zz.1.2.3.4.ff"; s.seth264inputip(p, 1); },
        {"f0 21 01 17 00 t1234 | 00 2c 00 04 {8*00} 00 01 02 03 04 ff {4*00} ~"});
    // 0x1A5 keeps its low byte a5, and the sum of one byte is that byte.
    row("setH264InputDisplayPic", [](S &s, P &p) { p.nH264InputDisplayPic[31] = 0x1A5; s.setH264InputDisplayPic(p, 31); },
        {"f0 23 1f 02 00 t1234 | a5 a5"});
    // An empty list sends just the switch and its sum.
    row("setHotBackup, empty", [](S &s, P &p) { p.nHotBackupSwitch = 5; s.setHotBackup(p); }, {"f0 24 00 02 00 t1234 | 05 05"});
    row("setHotBackup, one entry of each kind", [](S &s, P &p) {
            p.nHotBackupSwitch = 1;
            p.listHotBackupGroup = {1, 2, 3, 4, 5, 6, 7, -1, 9, 10, 11, 12};
            p.listHotBackupItem = {{0, {2, 0, 5, 7}}, {1, {1, 2, 0, 3}}, {2, {3, -1, 0, 4}}, {9, {1, 1, 1, 1}}, {1, {3, 1, 1, 1}}};
            s.setHotBackup(p);
        },
        {"f0 24 00 89 00 t1234 | 01 00 02 ff 05 07 {22*ff} 01 {4*ff} 01 02 03 04 05 06 07 ff 09 0a 0b 0c {6*ff} {4*ff} "
         "02 {22*ff} 03 ff ff 04 09 {26*ff} 01 {4*ff} {6*ff} 01 02 03 04 05 06 01 02 03 04 05 06 {4*ff} ~"});
    // Each entry is 27 bytes, its first value, the four values and 22 ff: 1 + 75 × 27 + 1 = 2027 =
    // 0x7eb. 76 entries queue nothing.
    row("setHotBackup, 75 entries", [](S &s, P &p) { p.listHotBackupItem = QList<HotBackupItem>::fromVector(QVector<HotBackupItem>(75, {0, {1, 1, 1, 1}})); s.setHotBackup(p); },
        {"f0 24 00 eb 07 t1234 | 00 " + QString("00 01 01 01 01 {22*ff} ").repeated(75) + "~"});
    row("setHotBackup, 76 entries", [](S &s, P &p) { p.listHotBackupItem = QList<HotBackupItem>::fromVector(QVector<HotBackupItem>(76)); s.setHotBackup(p); }, {});
    // 0x61 + 0x62 + 0x63 = 0x126, so the sum is 26; DAT1 1d is 3 × 8 + 5.
    row("seth264inputrtsp", [](S &s, P &p) { p.listH264InputRtsp[3][5] = "abc"; s.seth264inputrtsp(p, 3, 5); },
        {"f0 25 1d 04 00 t1234 | 61 62 63 26"});
    // The text stops at the zero character: 61 62 and their sum c3. Empty text, stream 8 and a
    // stream past the list's end queue nothing.
    row("seth264inputrtsp, cut at a zero", [](S &s, P &p) { p.listH264InputRtsp[3][5] = QString("ab") + QChar(0) + "c"; s.seth264inputrtsp(p, 3, 5); },
        {"f0 25 1d 03 00 t1234 | 61 62 c3"});
    row("seth264inputrtsp, empty text", [](S &s, P &p) { s.seth264inputrtsp(p, 3, 5); }, {});
    row("seth264inputrtsp, stream 8", [](S &s, P &p) { p.listH264InputRtsp[3][7] = "x"; s.seth264inputrtsp(p, 3, 8); }, {});
    row("seth264inputrtsp, short list", [](S &s, P &p) { p.listH264InputRtsp[3] = QStringList{"x"}; s.seth264inputrtsp(p, 3, 1); }, {});
    // Six single bytes, two two-byte values, four single bytes and one more single byte, so 0x10D
    // keeps only 0d; 15 bytes and the sum give length 0x10.
    row("set4k60InputProperty", [](S &s, P &p) {
            const int v[] = {1, 2, 3, 4, 5, 6, 0x107, 0x208, 9, 10, 11, 12, 0x10D};
            std::copy(std::begin(v), std::end(v), p.st4K60InputProperty[2].nValue);
            s.set4k60InputProperty(p, 2);
        },
        {"f0 27 02 10 00 t1234 | 01 02 03 04 05 06 07 01 08 02 09 0a 0b 0c 0d ~"});
    // Four groups of two two-byte values and one single byte, 20 bytes plus the sum; index -1
    // queues nothing.
    row("set4k60CropInfo", [](S &s, P &p) {
            const int v[] = {0x101, 0x102, 0x03, 0x104, 0x105, 0x06, 0x107, 0x108, 0x109, 0x10A, 0x10B, 0x0C};
            std::copy(std::begin(v), std::end(v), p.st4K60CropInfo[1].nValue);
            s.set4k60CropInfo(p, 1);
        },
        {"f0 2b 01 15 00 t1234 | 01 01 02 01 03 04 01 05 01 06 07 01 08 01 09 0a 01 0b 01 0c ~"});
    row("set4k60CropInfo, index -1", [](S &s, P &p) { s.set4k60CropInfo(p, -1); }, {});
    // Two two-byte projections, then nine single bytes 0x21 to 0x29, length 0x0e; scene 16 queues
    // nothing.
    row("setOutputProjection", [](S &s, P &p) {
            auto &t = (*p.pRotationStore)[2][6];
            t.nProjection[0] = 0x111, t.nProjection[1] = 0x112;
            for (int i = 2; i < 11; ++i)
                t.nProjection[i] = 0x1F + i;
            s.setOutputProjection(p, 2, 6);
        },
        {"f0 2d 06 0e 00 t1234 | 11 01 12 01 21 22 23 24 25 26 27 28 29 ~"});
    row("setOutputProjection, scene 16", [](S &s, P &p) { s.setOutputProjection(p, 16, 0); }, {});
    // One nBlack byte per container for 32 containers plus the sum (0x21); nTake0 does not travel.
    row("setBlackDuetoContainer covers 32 containers", [](S &s, P &p) {
            p.stTakeContainer[0].nBlack = 0x13, p.stTakeContainer[31].nBlack = 0x14, p.stTakeContainer[0].nTake0 = 0x99;
            s.setBlackDuetoContainer(p);
        },
        {"f0 39 00 21 00 t1234 | 13 {30*00} 14 ~"});
    // Two bytes of milliseconds per container: 0.25 s is 250 = fa 00, and 70 s wraps to 70 11 as
    // in setOutAlphaTime; 32 × 2 + 1 = 0x41.
    row("setAlphaTimeDuetoContainer", [](S &s, P &p) {
            p.stTakeContainer[0].nAlphaTime = 0.25f, p.stTakeContainer[31].nAlphaTime = 70.0f;
            s.setAlphaTimeDuetoContainer(p);
        },
        {"f0 3a 00 41 00 t1234 | fa 00 {60*00} 70 11 ~"});
    // 1e12 is expected as ff ff, -1e12 and NaN as 00 00.
    row("setAlphaTimeDuetoContainer, out of the int range", [](S &s, P &p) {
            p.stTakeContainer[0].nAlphaTime = 1e12f, p.stTakeContainer[1].nAlphaTime = -1e12f;
            p.stTakeContainer[2].nAlphaTime = std::numeric_limits<float>::quiet_NaN();
            s.setAlphaTimeDuetoContainer(p);
        },
        {"f0 3a 00 41 00 t1234 | ff ff 00 00 00 00 {58*00} ~"});
    // Eleven bytes per container, the rectangle as four two-byte values and then three single
    // values, for 32 containers: 352 + 1 = 0x161. nContainerAux is not sent.
    row("setContainerParam covers 32 containers", [](S &s, P &p) {
            auto &a = p.stContainer[0], &b = p.stContainer[31];
            for (int i = 0; i < 4; ++i)
                a.nContainerRect[i] = 0x101 + i, b.nContainerRect[i] = 1 + i;
            for (int i = 0; i < 3; ++i)
                a.nContainerValue[i] = 0x21 + i, b.nContainerValue[i] = 5 + i;
            a.nContainerAux[0] = 0x55;
            s.setContainerParam(p);
        },
        {"f0 3b 00 61 01 t1234 | 01 01 02 01 03 01 04 01 21 22 23 {330*00} 01 00 02 00 03 00 04 00 05 06 07 ~"});
}

// What sets one model's commands apart, written from its command tables: sizes, bounds and
// the DAT3 DAT4 of the blocks whose length follows the sizes.
struct ModelSizes
{
    // Counts that size the rows, plus takeTimeout, the time-out doTake and doCut expect; ports
    // must be at least 3 for the rotate row's zeros(ports - 3).
    int ports, inputs, layers, parm4kInputs, edidPorts, webItems, cards, takeTimeout;
    // sendsInByte4 picks 44 or 00 for nInValue[4] in setInProperty; sendsLayerPort adds
    // nLayerPort's low byte to the XYWHR block.
    bool sendsInByte4, sendsLayerPort;
    // Each *Length is DAT3 and DAT4 as two hex bytes of text, placed into the expected header
    // after DAT2.
    const char *alphaOrderLength, *outPortCfgLength, *perPortLength, *lcdLength, *perLayerLength, *xywhrLength,
        *webLength;
};

// hx keeps the low byte: hx(0x1F) is "1f" and hx(-1) is "ff".
inline QString hx(int v) { return QString("%1").arg(v & 0xFF, 2, 16, QChar('0')); }
// Writes the {n*00} short form for n zero bytes.
inline QString zeros(int n) { return QString("{%1*00}").arg(n); }

// Rows whose commands follow the model's sizes.
template <class S, class P>
void addSizedRows(const ModelSizes &m)
{
    auto row = [](const QString &name, TableCall<S, P> call, const QStringList &expected) {
        QTest::newRow(qPrintable(name)) << call << expected;
    };
    const int lastPort = m.ports - 1, lastInput = m.inputs - 1;
    const QString t = QString(" t%1").arg(m.takeTimeout);
    row("doTake", [](S &s, P &p) { s.doTake(3, p); }, {"78 00 03 00 00" + t});
    row("doCut", [](S &s, P &p) { s.doCut(3, p); }, {"78 00 03 01 00" + t});
    // getInputCardInfo queues one f1 0a read per card, numbered from 0, each with t5000.
    QStringList cards;
    for (int i = 0; i < m.cards; ++i)
        cards << "f1 0a " + hx(i) + " 00 00 t5000";
    row("getInputCardInfo", [](S &s, P &p) { s.getInputCardInfo(p); }, cards);
    // The last port's mode follows fillDistinct's 0x10 + port, so a 32-port model expects 1f 2f.
    row("setTPMode, last port", [lastPort](S &s, P &p) { s.setTPMode(lastPort, p); }, {"7d 00 " + hx(lastPort) + " " + hx(0x10 + lastPort) + " 00 t1234"});
    row("setOutput3DState, last port", [lastPort](S &s, P &p) { s.setOutput3DState(p, lastPort); }, {"76 22 " + hx(lastPort) + " " + hx(0x30 + lastPort) + " 00 t1234"});
    row("setInput3DState, last input", [lastInput](S &s, P &p) { s.setInput3DState(p, lastInput); }, {"77 42 " + hx(lastInput) + " " + hx(0x60 + lastInput) + " 00 t240000"});
    // Index m.inputs is one past the last input and queues nothing, for set and get alike.
    row("setInput3DState, past the last input", [m](S &s, P &p) { s.setInput3DState(p, m.inputs); }, {});
    row("getInput3DState, past the last input", [m](S &s, P &p) { s.getInput3DState(p, m.inputs); }, {});
    // After p = P(): one zero alpha per layer, then the orders 0 to layers - 1.
    row("setLayerAlphaAndOrder, default record", [](S &s, P &p) { p = P(); s.setLayerAlphaAndOrder(3, p); },
        {QString("f0 02 03 ") + m.alphaOrderLength + " t1000 | " + zeros(m.layers) + " " + counting(0, m.layers) + " ~"});
    // Port 0 and the last port are set; the 8 × (ports - 2) zeros are the ports in between.
    row("setOutPortCfg", [lastPort](S &s, P &p) {
            for (int i = 0; i < 4; ++i)
                p.stOutPort[0].nCfg[i] = 0x101 + i, p.stOutPort[lastPort].nCfg[i] = 1 + i;
            s.setOutPortCfg(p);
        },
        {QString("f0 05 00 ") + m.outPortCfgLength + " t1234 | 01 01 02 01 03 01 04 01 " + zeros(8 * (m.ports - 2)) + " 01 00 02 00 03 00 04 00 ~"});
    // Port 0's rotate 00, port 1's 0x101 as 01, zeros for ports 2 to ports - 2, and the last
    // port's 03.
    row("setOutPortRotate", [lastPort](S &s, P &p) { p.stOutPort[1].nRotate = 0x101, p.stOutPort[lastPort].nRotate = 3; s.setOutPortRotate(p); },
        {QString("f0 0d 00 ") + m.perPortLength + " t1234 | 00 01 " + zeros(m.ports - 3) + " 03 ~"});
    row("setPreviewPort", [lastPort](S &s, P &p) { p.nPreviewPort[0] = 0x91, p.nPreviewPort[lastPort] = 0x192; s.setPreviewPort(p); },
        {QString("f0 14 00 ") + m.perPortLength + " t1234 | 91 " + zeros(m.ports - 2) + " 92 ~"});
    // Four two-byte values per port: port 0's first value 0x1234 is 34 12, the last port's fourth
    // 0x10506 is 06 05, and 8 × ports - 4 zeros lie between.
    row("setLcdBorderSetting", [lastPort](S &s, P &p) { p.nLcdBorderSetting[0][0] = 0x1234, p.nLcdBorderSetting[lastPort][3] = 0x10506; s.setLcdBorderSetting(p); },
        {QString("f0 16 00 ") + m.lcdLength + " t1234 | 34 12 " + zeros(8 * m.ports - 4) + " 06 05 ~"});
    // First and last layer of scene 3, 0x102 cut to 02, with a fixed t240000; scene 16 queues
    // nothing.
    row("setSceneLayerLocked", [m](S &s, P &p) { p.nSceneLayerLocked[3][0] = 1, p.nSceneLayerLocked[3][m.layers - 1] = 0x102; s.setSceneLayerLocked(3, p); },
        {QString("f0 17 03 ") + m.perLayerLength + " t240000 | 01 " + zeros(m.layers - 2) + " 02 ~"});
    row("setSceneLayerLocked, scene 16", [](S &s, P &p) { s.setSceneLayerLocked(16, p); }, {});
    row("setSceneLayerGroupNum", [m](S &s, P &p) { p.nSceneLayerGroupNum[4][0] = 0xD1, p.nSceneLayerGroupNum[4][m.layers - 1] = 0xD2; s.setSceneLayerGroupNum(4, p); },
        {QString("f0 1a 04 ") + m.perLayerLength + " t1234 | d1 " + zeros(m.layers - 2) + " d2 ~"});
    // Only the first four of the seven parameter bytes go out, then the ten words low byte first
    // and three zero bytes; nParmAux 0xEE does not appear. 4 + 20 + 3 + 1 = 28 = 0x1c.
    row("setInputParm_4k, last input", [m](S &s, P &p) {
            auto &e = p.stInputParm4K[m.parm4kInputs - 1];
            for (int i = 0; i < 7; ++i)
                e.nParmByte[i] = quint8(0xC1 + i);
            for (int i = 0; i < 10; ++i)
                e.nParmWord[i] = quint16(0x101 + i);
            e.nParmAux = 0xEE;
            s.setInputParm_4k(p, m.parm4kInputs - 1);
        },
        {"f0 18 " + hx(m.parm4kInputs - 1) + " 1c 00 t240000 | c1 c2 c3 c4 01 01 02 01 03 01 04 01 05 01 06 01 07 01 08 01 09 01 0a 01 00 00 00 ~"});
    row("setInputParm_4k, past the last input", [m](S &s, P &p) { s.setInputParm_4k(p, m.parm4kInputs); }, {});
    // 3840, 2160 and 60 as two-byte values and true as 01, plus the sum: length 8.
    row("setEDIDParm_4k, last port", [m](S &s, P &p) { s.setEDIDParm_4k(p, m.edidPorts - 1, 3840, 2160, 60, true); },
        {"f0 19 " + hx(m.edidPorts - 1) + " 08 00 t240000 | 00 0f 70 08 3c 00 01 ~"});
    row("setEDIDParm_4k, past the last port", [m](S &s, P &p) { s.setEDIDParm_4k(p, m.edidPorts, 1920, 1080, 50, false); }, {});
    // fillDistinct leaves nH264InputDisplayPic alone, so the expected 01 and its sum 01 come from
    // the record's own value.
    row("setH264InputDisplayPic, last input", [lastInput](S &s, P &p) { s.setH264InputDisplayPic(p, lastInput); }, {"f0 23 " + hx(lastInput) + " 02 00 t1234 | 01 01"});
    row("setH264InputDisplayPic, past the last input", [m](S &s, P &p) { s.setH264InputDisplayPic(p, m.inputs); }, {});
    // 31 × 8 + 7 = 255 is the largest DAT1 value; input 32 gives 256, which would read as input 0,
    // and queues nothing.
    row("seth264inputrtsp, input 31 stream 7", [](S &s, P &p) { p.listH264InputRtsp[31][7] = "z"; s.seth264inputrtsp(p, 31, 7); }, {"f0 25 ff 02 00 t1234 | 7a 7a"});
    row("seth264inputrtsp, input 32 would share DAT2 with input 0", [m](S &s, P &p) { if (m.inputs > 32) p.listH264InputRtsp[32][0] = "z"; s.seth264inputrtsp(p, 32, 0); }, {});
    // Item k is the letter 'a' + k with the value k + 1, expected as 1f, the letter's code and the
    // value; the block ends with the index and the sum, and DAT1 is 0x31 + index.
    QStringList texts, values;
    QString web;
    for (int k = 0; k < m.webItems; ++k)
        texts << QString(QChar('a' + k)), values << QString::number(k + 1), web += "1f " + hx(0x61 + k) + " " + hx(k + 1) + " ";
    const int lastWeb = m.webItems - 1;
    row("setWebAddress", [=](S &s, P &p) { p.listWebAddress[lastWeb] = texts, p.listWebAddress2[lastWeb] = values; s.setWebAddress(p, lastWeb); },
        {"f0 20 " + hx(0x31 + lastWeb) + " " + m.webLength + " t1234 | " + web + hx(lastWeb) + " ~"});
    // Fewer values than texts, or an index past the last, queue nothing.
    row("setWebAddress, one value short", [=](S &s, P &p) { p.listWebAddress[lastWeb] = texts, p.listWebAddress2[lastWeb] = values.mid(1); s.setWebAddress(p, lastWeb); }, {});
    row("setWebAddress, past the last index", [m](S &s, P &p) { s.setWebAddress(p, m.webItems); }, {});
    // The scene comes from nCurrSceneIndex (2). Expected order: W, H and Ro as two bytes,
    // nLayerMark as one, X and Y as two, then the low byte of nLayerPort only when sendsLayerPort.
    row("setCurrSceneLayerXYWHR", [](S &s, P &p) {
            p.nCurrSceneIndex = 2;
            auto &t = (*p.pRotationStore)[2][6];
            t.nLayerW = 0x301, t.nLayerH = 0x302, t.nLayerRo = 0x303, t.nLayerMark = 0x44;
            t.nLayerX = 0x305, t.nLayerY = 0x306, t.nLayerPort = 0x107;
            s.setCurrSceneLayerXYWHR(p, 6);
        },
        {QString("f0 33 06 ") + m.xywhrLength + " t1234 | 01 03 02 03 03 03 44 05 03 06 03 " + (m.sendsLayerPort ? "07 ~" : "~")});
    row("setCurrSceneLayerXYWHR, current scene 16", [](S &s, P &p) { p.nCurrSceneIndex = 16; s.setCurrSceneLayerXYWHR(p, 6); }, {});
    // Type 1 sends nTake1 of each port, 0x11 first and 0x112 as 12 last, with zeros between;
    // nTake0 and nTake2 are not sent, and type 3 queues nothing.
    row("setTakeDuetoContainer", [lastPort](S &s, P &p) {
            auto &a = p.stTakeContainer[0], &b = p.stTakeContainer[lastPort];
            a.nTake0 = 0x99, a.nTake1 = 0x11, a.nTake2 = 0x98, b.nTake1 = 0x112;
            s.setTakeDuetoContainer(7, 1, p);
        },
        {QString("f0 38 07 ") + m.perPortLength + " t1234 | 11 " + zeros(m.ports - 2) + " 12 ~"});
    row("setTakeDuetoContainer, type 3", [](S &s, P &p) { s.setTakeDuetoContainer(7, 3, p); }, {});
    // Both rectangles, nInValue[0..3], nInValue[4] or 00 by sendsInByte4, then nInValue[5..16]: 16
    // + 17 + 1 = 34 = 0x22, with a fixed t20000.
    row("setInProperty, last input", [lastInput](S &s, P &p) {
            auto &e = p.stInProperty[lastInput];
            for (int i = 0; i < 4; ++i)
                e.nInRect[i] = 0x101 + i, e.nInRect2[i] = 0x201 + i;
            for (int i = 0; i < 17; ++i)
                e.nInValue[i] = 0x40 + i;
            s.setInProperty(lastInput, p);
        },
        {"f0 09 " + hx(lastInput) + " 22 00 t20000 | 01 01 02 01 03 01 04 01 01 02 02 02 03 02 04 02 40 41 42 43 " + (m.sendsInByte4 ? "44 " : "00 ") + counting(0x45, 12) + " ~"});
    // Eight two-byte corners and ro cut to 0f: 17 bytes plus the sum, length 0x12.
    row("setOutputRotation", [](S &s, P &p) {
            auto &t = (*p.pRotationStore)[2][6];
            t.rectPosX1 = 0x101, t.rectPosY1 = 0x102, t.rectPosX2 = 0x103, t.rectPosY2 = 0x104;
            t.rectPosX3 = 0x105, t.rectPosY3 = 0x106, t.rectPosX4 = 0x107, t.rectPosY4 = 0x108, t.ro = 0x10F;
            s.setOutputRotation(p, 2, 6);
        },
        {"f0 2c 06 12 00 t1234 | 01 01 02 01 03 01 04 01 05 01 06 01 07 01 08 01 0f ~"});
}

// The columns and the rows every layer-and-scene set shares; a test adds its own rows after.
template <class S, class P>
void addCommandTable(const ModelSizes &m)
{
    // QtTest needs the columns before the first newRow, so they are added first.
    addTableColumns<S, P>();
    addSharedRows<S, P>();
    addSharedBlockRows<S, P>();
    addSizedRows<S, P>(m);
}

// The connect flag lives in a file beside the test program; this leaves none behind.
inline void forgetConnectFlag()
{
    // Removes the ini file beside the executable and sets Toolbin::isConnectDevice to true, so
    // each test starts with the flag set and no file left over.
    QFile::remove(QCoreApplication::applicationDirPath() + "/QUARL_Config.ini");
    Toolbin::isConnectDevice = true;
}

// Runs one row of a commands table on a record of distinct values (a test's own fillDistinct
// for its record type where it has one).
template <class S, class P>
void runCommandRow()
{
    runTableRow<S, P>([](P &p) { fillDistinct(p); });
}

// A record whose OSD bitmap 5, transform [1][2] and 4K60 input 0 write known debug lines.
template <class P>
void fillDebugRecord(P &p)
{
    // Static, so the record's bitmap pointer stays valid after the function returns.
    static quint8 bitmap[2] = {1, 2};
    p.stOsdData[5] = {0, 0, 8, 2, bitmap};
    auto &t = (*p.pRotationStore)[1][2];
    t.rectPosX1 = 1, t.rectPosY1 = 2, t.rectPosX2 = 3, t.rectPosY2 = 4, t.rectPosX3 = 5, t.rectPosY3 = 6;
    // rectPosY4 0x10008 is wider than 16 bits.
    t.rectPosX4 = 7, t.rectPosY4 = 0x10008, t.ro = 9;
    t.nLayerX = 10, t.nLayerY = 11, t.nLayerW = 12, t.nLayerH = 13, t.nLayerRo = 14, t.nLayerPort = 15;
    // nCurrSceneIndex 1 points the current-scene reads at scene 1, whose entry 2 is filled above.
    p.nCurrSceneIndex = 1;
    p.strH264InputIp[4] = "0a.0b.0c.0d.0e.ff";
    // The 13 4K60 input values count up from 20.
    for (int i = 0; i < 13; ++i)
        p.st4K60InputProperty[0].nValue[i] = 20 + i;
}

#endif
