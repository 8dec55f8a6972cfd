/*
 * Drives dal_nolb through a data table. Each row names a call on the dal and the commands it must
 * queue. A command is written as its command byte, four data bytes and timeout, then any block
 * bytes after a bar. Every row runs connected, because init empties the queues and raises the
 * connect flag before each one. fillNolb gives the record the values that the expected bytes are
 * traced from. Further slots check that the two scene commands send identical blocks, that
 * setLayerDate and setEDIDParm_4k print debug lines, and that a closed connection lets only the
 * two search reads out.
 */
#include "commandrecords.h"
#include "dal_nolb.h"
#include "debugcapture.h"
#include "fakelink.h"
#include "layerscenefixture.h"
#include "toolbin.h"

#include <QtTest>

using namespace testsupport;

using S = dal_nolb;
using P = model_nolbparam;
using NolbCall = TableCall<S, P>;
// Registers the table call type so QTest can hold it in a data column.
Q_DECLARE_METATYPE(NolbCall)

namespace {

// Distinct values in every member the rows below read; the comments give the bytes that travel.
void fillNolb(P &p)
{
    // The 1234 shows as t1234 in every row that keeps this record; rows that reset the record, or
    // commands with their own timeout, show something else.
    p.nTimeOut = 1234;
    p.nDeviceState = 0x1234;                       // 34
    p.nOutFormat = 0x23;
    p.nOutCustomFormatHeight = 2160;               // 70 08
    // Only index 3 is set, so setOutput3DState(p, 3) sends 33, while output 4 is refused and
    // queues nothing.
    p.nOutput3DState[3] = 0x33;
    p.nBlackForGorsk[0] = 0x51;
    p.nBlackForGorsk[1] = 0x52;
    p.nOutPutBrightness = 0x17F;                   // 7f
    p.nOutAlphaTime = 2;                           // 2000 ms: d0 07
    // The second member, 0x0102, reaches setDeX(3, p) as DAT3 02 and DAT4 01. Port 4 makes setDeX
    // send DAT2 ff and take entry 4, which gives 12 11.
    p.stDe[3] = {0x01, 0x0102, 0x0203, 0x0304, 0x0405, 0x06, 0x07, 0x08, {0x09, 0x0A}, {}};
    p.stDe[4] = {0x11, 0x1112, 0x1213, 0x1314, 0x1415, 0x16, 0x17, 0x18, {0x19, 0x1A}, {}};
    auto &scene = p.stScene[2];
    // Layers 0 to 3 of scene 2 get alpha A0 to A3 and order B0 to B3. setLayerAlphaAndOrder sends
    // them as eight bytes, and setSceneDate ends each layer's 21-byte slot with them.
    for (int k = 0; k < 4; ++k)
        scene.stLayer[k].nAlpha = 0xA0 + k, scene.stLayer[k].nOrder = 0xB0 + k;
    auto &l = scene.stLayer[3];
    l.nScaleX = 0x101, l.nScaleY = 0x102, l.nScaleW = 0x103, l.nScaleH = 0x104;
    l.nCropX = 0x201, l.nCropY = 0x202, l.nCropW = 0x203, l.nCropH = 0x204;
    // The middle parameter 0x112 travels as 12, so only its low byte is sent.
    l.nLayerParam[0] = 0x11, l.nLayerParam[1] = 0x112, l.nLayerParam[2] = 0x13;
    // Sixteen scene parameters, C0 to CF, matching counting(0xC0, 16) in the setSceneDate row.
    for (int i = 0; i < 16; ++i)
        scene.nSceneParam[i] = quint8(0xC0 + i);
    // 0x9B is the DAT2 of setSaveCurrentBlackground(2, p) and the last data byte of the scene
    // block.
    scene.nBackground = 0x9B;
}

} // namespace

class TstDalNolb : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Empties what the previous row queued, so each row sees only its own commands. The flag
        // is raised so the connection gate lets table rows through.
        resetQueues();
        Toolbin::setConnectFlag(true);
    }
    void cleanupTestCase()
    {
        // Drops the connect flag once all slots have run.
        forgetConnectFlag();
    }

    // Representative methods of every shape, written from the command tables.
    void commands_data()
    {
        addTableColumns<S, P>();
        // Adds one row: the call made on the dal and the commands it must queue, in order. An
        // empty list means the call queues nothing.
        auto row = [](const char *name, NolbCall call, const QStringList &expected) { QTest::newRow(name) << call << expected; };
        // Single commands
        row("setDeviceState, shared", [](S &s, P &p) { s.setDeviceState(p); }, {"68 10 34 00 00 t1234"});
        row("setFactory", [](S &s, P &p) { s.setFactory(p, 5); }, {"68 06 05 00 00 t1234"});
        row("setCustomizedData, two commands", [](S &s, P &p) { s.setCustomizedData(p); }, {"68 f2 00 00 00 t1234", "68 f3 00 00 00 t1234"});
        // Timeout 3000 here rather than the record's 1234; getInputCardInfo does the same.
        row("setSaveCurrentBlackground", [](S &s, P &p) { s.setSaveCurrentBlackground(2, p); }, {"68 1c 9b 00 00 t3000"});
        // Scene 18 is past the record's scenes, so nothing is queued.
        row("setSaveCurrentBlackground, scene past the record", [](S &s, P &p) { s.setSaveCurrentBlackground(18, p); }, {});
        row("getCoreVersion", [](S &s, P &p) { s.getCoreVersion(p); }, {"6a 07 00 00 00 t1234"});
        row("setOutFormat", [](S &s, P &p) { s.setOutFormat(p, 1); }, {"74 00 01 23 00 t1234"});
        // Height 2160 is 0x0870, sent low byte first as 70 08.
        row("setOutCustomFormatHeight", [](S &s, P &p) { s.setOutCustomFormatHeight(p, 2); }, {"74 16 12 70 08 t1234"});
        row("getOutCustomFormatFreq", [](S &s, P &p) { s.getOutCustomFormatFreq(p, 1); }, {"74 17 21 00 00 t1234"});
        row("setOutCustomFormat", [](S &s, P &p) { s.setOutCustomFormat(p, 0); }, {"74 16 30 00 00 t1234"});
        row("setHorizontalMirror", [](S &s, P &p) { s.setHorizontalMirror(p, 2, true); }, {"75 14 02 01 00 t1234"});
        row("setOutAlphaTime, seconds times 1000", [](S &s, P &p) { s.setOutAlphaTime(p); }, {"76 02 00 d0 07 t1234"});
        row("setOutPutBrightness, output unchanged", [](S &s, P &p) { s.setOutPutBrightness(4, p); }, {"76 20 04 7f 00 t1234"});
        row("setOutput3DState", [](S &s, P &p) { s.setOutput3DState(p, 3); }, {"76 22 03 33 00 t1234"});
        row("setOutput3DState, output 4", [](S &s, P &p) { s.setOutput3DState(p, 4); }, {});
        row("setTPColor", [](S &s, P &p) { s.setTPColor(p, 2, 0x99); }, {"76 32 02 99 00 t1234"});
        row("doTake", [](S &s, P &p) { s.doTake(3, p); }, {"78 00 03 00 00 t1234"});
        row("doCut", [](S &s, P &p) { s.doCut(3, p); }, {"78 00 03 01 00 t1234"});
        row("setBlackForGorsk", [](S &s, P &p) { s.setBlackForGorsk(p); }, {"78 0e 51 52 00 t1234"});
        row("getPreviewHInputSignal", [](S &s, P &p) { s.getPreviewHInputSignal(p); }, {"79 11 00 00 00 t1234"});
        row("setDeX, port 3", [](S &s, P &p) { s.setDeX(3, p); }, {"86 04 03 02 01 t1234"});
        row("setDeX, all ports", [](S &s, P &p) { s.setDeX(4, p); }, {"86 04 ff 12 11 t1234"});
        row("getDeX, all ports", [](S &s, P &p) { s.getDeX(4, p); }, {"86 05 ff 00 00 t1234"});
        row("getDevicePowerLoopTiming", [](S &s, P &p) { s.getDevicePowerLoopTiming(p); }, {"8b 05 01 00 00 t1234"});
        // Both setters are called but queue nothing.
        row("setOutGenlockFormat queues nothing", [](S &s, P &p) { s.setOutGenlockFormat(p); }, {});
        row("setDevicePowerLoopSwitch queues nothing", [](S &s, P &p) { s.setDevicePowerLoopSwitch(p); }, {});
        row("getInputCardInfo, one card", [](S &s, P &p) { s.getInputCardInfo(p); }, {"f1 0a 00 00 00 t3000"});
        row("getCurrSceneLayerXYWHR", [](S &s, P &p) { s.getCurrSceneLayerXYWHR(p, 3); }, {"f1 30 03 00 00 t1234"});
        row("getCurrSenceData", [](S &s, P &p) { s.getCurrSenceData(p, 5); }, {"f1 41 05 00 00 t1234"});
        // Blocks
        row("setLayerDate", [](S &s, P &p) { s.setLayerDate(2, 3, p); },
            {"f0 01 03 14 00 t1234 | 01 02 02 02 03 02 04 02 01 01 02 01 03 01 04 01 11 12 13 ~"});
        // Layer 4 is past the four layers a scene holds, so the block is refused.
        row("setLayerDate, layer 4", [](S &s, P &p) { s.setLayerDate(2, 4, p); }, {});
        row("setLayerAlphaAndOrder, DAT2 0", [](S &s, P &p) { s.setLayerAlphaAndOrder(2, p); },
            {"f0 02 00 09 00 t1234 | a0 a1 a2 a3 b0 b1 b2 b3 ~"});
        // Port 0 gets 0x101 to 0x104, sent as two bytes each. Ports 1 and 2 stay zero and make up
        // the 16 zero bytes, and port 3 gets 1 to 4. Length 0x21 = 33 is the 32 data bytes plus
        // one trailing byte.
        row("setOutPortCfg", [](S &s, P &p) {
                for (int i = 0; i < 4; ++i)
                    p.stOutPort[0].nCfg[i] = 0x101 + i, p.stOutPort[3].nCfg[i] = 1 + i;
                s.setOutPortCfg(p);
            },
            {"f0 05 00 21 00 t1234 | 01 01 02 01 03 01 04 01 {16*00} 01 00 02 00 03 00 04 00 ~"});
        // Resetting the record first makes the block show the defaults and the timeout 1000.
        row("setUserSetting, defaults", [](S &s, P &p) { p = P(); s.setUserSetting(p); }, {"f0 07 00 07 00 t1000 | 02 04 00 0f 00 1e 33"});
        // Length 0x0162 = 354 is built from sixteen 21-byte layer slots (336), sixteen scene
        // parameters, the background and one trailing byte. Slots 4 to 15 are the 252 zero bytes.
        row("setSceneDate, four layers in sixteen slots", [](S &s, P &p) { s.setSceneDate(2, p); },
            // layers 0 to 2 keep the record's windows (0, 0, 1920, 1080) and third parameter (the layer)
            {"f0 08 02 62 01 t1234 | 00 00 00 00 80 07 38 04 00 00 00 00 80 07 38 04 00 00 00 a0 b0 "
             "00 00 00 00 80 07 38 04 00 00 00 00 80 07 38 04 00 00 01 a1 b1 "
             "00 00 00 00 80 07 38 04 00 00 00 00 80 07 38 04 00 00 02 a2 b2 "
             "01 02 02 02 03 02 04 02 01 01 02 01 03 01 04 01 11 12 13 a3 b3 {252*00} " + counting(0xC0, 16) + " 9b ~"});
        row("setInProperty", [](S &s, P &p) {
                auto &e = p.stInProperty[1];
                for (int i = 0; i < 4; ++i)
                    e.nInRect[i] = 0x101 + i, e.nInRect2[i] = 0x201 + i;
                for (int i = 0; i < 12; ++i)
                    e.nInValue[i] = 0x40 + i;
                s.setInProperty(1, p);
            },
            {"f0 09 01 22 00 t1234 | 01 01 02 01 03 01 04 01 01 02 02 02 03 02 04 02 " + counting(0x40, 12) + " 00 80 80 80 80 ~"});
        // Only the low byte of each rotation travels: 0x101 becomes 01.
        row("setOutPortRotate", [](S &s, P &p) { p.stOutPort[0].nRotate = 0x101, p.stOutPort[3].nRotate = 3; s.setOutPortRotate(p); },
            {"f0 0d 00 05 00 t1234 | 01 00 00 03 ~"});
        // 0x10506 is sent as 06 05, so bits above 16 are dropped. The 28 zero bytes are the
        // fourteen entries in between.
        row("setLcdBorderSetting", [](S &s, P &p) { p.nLcdBorderSetting[0][0] = 0x1234, p.nLcdBorderSetting[3][3] = 0x10506; s.setLcdBorderSetting(p); },
            {"f0 16 00 21 00 t1234 | 34 12 {28*00} 06 05 ~"});
        row("setSceneLayerLocked", [](S &s, P &p) { p.nSceneLayerLocked[2][0] = 1, p.nSceneLayerLocked[2][3] = 0x104; s.setSceneLayerLocked(2, p); },
            {"f0 17 02 05 00 t1234 | 01 00 00 04 ~"});
        row("setSceneLayerGroupNum", [](S &s, P &p) { p.nSceneLayerGroupNum[2][1] = 0xD1; s.setSceneLayerGroupNum(2, p); },
            {"f0 1a 02 05 00 t1234 | 00 d1 00 00 ~"});
        // Input 3 reads entry 0 of stInputParm4K. Only four of the seven parameter bytes go out,
        // then the ten words, then three zero bytes. That is 27 bytes plus the trailing one,
        // length 0x1c.
        row("setInputParm_4k, input 3 from the record's entry", [](S &s, P &p) {
                auto &e = p.stInputParm4K[0];
                for (int i = 0; i < 7; ++i)
                    e.nParmByte[i] = quint8(0xC1 + i);
                for (int i = 0; i < 10; ++i)
                    e.nParmWord[i] = quint16(0x101 + i);
                s.setInputParm_4k(p, 3);
            },
            {"f0 18 03 1c 00 t1234 | c1 c2 c3 c4 01 01 02 01 03 01 04 01 05 01 06 01 07 01 08 01 09 01 0a 01 00 00 00 ~"});
        row("setInputParm_4k, input 4", [](S &s, P &p) { s.setInputParm_4k(p, 4); }, {});
        // 3840 = 0x0F00 and 2160 = 0x0870 go low byte first, 60 goes as 3c 00, and true as 01.
        row("setEDIDParm_4k", [](S &s, P &p) { s.setEDIDParm_4k(p, 3, 3840, 2160, 60, true); }, {"f0 19 03 08 00 t1234 | 00 0f 70 08 3c 00 01 ~"});
        row("setEDIDParm_4k, port 4", [](S &s, P &p) { s.setEDIDParm_4k(p, 4, 3840, 2160, 60, true); }, {});
        // Values 6 and 7 travel as two bytes each and the other eleven as one, so thirteen values
        // fill 15 bytes; length 0x10 adds the trailing byte.
        row("setBrightness_4k", [](S &s, P &p) {
                for (int i = 0; i < 13; ++i)
                    p.st4K60InputProperty[0].nValue[i] = 1 + i;
                p.st4K60InputProperty[0].nValue[6] = 0x1234, p.st4K60InputProperty[0].nValue[7] = 0x5678;
                s.setBrightness_4k(p, 2);
            },
            {"f0 27 02 10 00 t1234 | 01 02 03 04 05 06 34 12 78 56 09 0a 0b 0c 0d ~"});
        // The twelve values go out in four groups of word, word, byte. DAT2 is 00 although input 2
        // was asked for, and the final byte, 4e, is written out in full.
        row("setInputCrop_4k, DAT2 0", [](S &s, P &p) {
                for (int i = 0; i < 12; ++i)
                    p.stInputCrop4K[2].nValue[i] = 1 + i;
                s.setInputCrop_4k(p, 2);
            },
            {"f0 2b 00 15 00 t1234 | 01 00 02 00 03 04 00 05 00 06 07 00 08 00 09 0a 00 0b 00 0c 4e"});
        // Eight rotations go as words and the ninth as a single byte, so 0x10F sends 0f. Length
        // 0x12 = 17 + 1.
        row("setOutputRotation", [](S &s, P &p) {
                auto &t = p.stRotation[2][3];
                for (int i = 0; i < 8; ++i)
                    t.nRotate[i] = 0x101 + i;
                t.nRotate[8] = 0x10F;
                s.setOutputRotation(p, 2, 3);
            },
            {"f0 2c 03 12 00 t1234 | 01 01 02 01 03 01 04 01 05 01 06 01 07 01 08 01 0f ~"});
        // The first two projection values go as words and the other nine as single bytes, giving
        // length 0x0e = 13 + 1.
        row("setOutputProjection", [](S &s, P &p) {
                auto &t = p.stRotation[2][3];
                t.nProjection[0] = 0x301, t.nProjection[1] = 0x302;
                for (int i = 2; i < 11; ++i)
                    t.nProjection[i] = 0x1F + i;
                s.setOutputProjection(p, 2, 3);
            },
            {"f0 2d 03 0e 00 t1234 | 01 03 02 03 21 22 23 24 25 26 27 28 29 ~"});
        row("setOutputProjection, layer 4", [](S &s, P &p) { s.setOutputProjection(p, 2, 4); }, {});
        // The layer's values are read from the current scene's entry, so nCurrSceneIndex must be
        // set; scene 16 queues nothing.
        row("setCurrSceneLayerXYWHR", [](S &s, P &p) {
                p.nCurrSceneIndex = 2;
                p.stRotation[2][3].nLayerXYWHR[0] = 0x401, p.stRotation[2][3].nLayerXYWHR[1] = 0x402, p.stRotation[2][3].nLayerXYWHR[2] = 0x403;
                s.setCurrSceneLayerXYWHR(p, 3);
            },
            {"f0 30 03 07 00 t1234 | 01 04 02 04 03 04 ~"});
        row("setCurrSceneLayerXYWHR, current scene 16", [](S &s, P &p) { p.nCurrSceneIndex = 16; s.setCurrSceneLayerXYWHR(p, 3); }, {});
        // A null buffer with length 0 still queues the command, with no block.
        row("setUserFileData, no bytes", [](S &s, P &p) { s.setUserFileData(p, 2, nullptr, 0); }, {"f0 40 02 00 00 t1234"});
        row("setUserFileData", [](S &s, P &p) { char d[] = "abc"; s.setUserFileData(p, 2, d, 3); }, {"f0 40 02 04 00 t1234 | 61 62 63 ~"});
        // 300 bytes give length 0x012D = 301, the data plus one byte.
        row("setUserFileData, 300 bytes", [](S &s, P &p) { QByteArray d(300, 'a'); s.setUserFileData(p, 2, d.data(), 300); },
            {"f0 40 02 2d 01 t1234 | {300*61} ~"});
        // 1024 bytes are more than the block takes, and the negative length in the next row is
        // refused; neither row queues anything.
        row("setUserFileData, beyond the buffer", [](S &s, P &p) { QByteArray d(1024, 'a'); s.setUserFileData(p, 2, d.data(), 1024); }, {});
        row("setUserFileData, negative length", [](S &s, P &p) { char d[] = "abc"; s.setUserFileData(p, 2, d, -1); }, {});
    }
    // fillNolb is handed in as the filler whose values the rows' expected bytes are traced from.
    void commands() { runTableRow<S, P>(fillNolb); }

    // Both scene commands send the same block.
    void sceneBlocksAgree()
    {
        S s;
        P p;
        fillNolb(p);
        // setSceneDate and setSceneData differ only in DAT1 (08 and 41); their 354-byte blocks
        // must match byte for byte.
        s.setSceneDate(3, p);
        s.setSceneData(3, p);
        const QList<model_Protocoldata> sent = takeSendQueue();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(int(sent[0].DAT1), 0x08);
        QCOMPARE(int(sent[1].DAT1), 0x41);
        QCOMPARE(sent[0].arryDatablock.size(), 354);
        QCOMPARE(sent[0].arryDatablock, sent[1].arryDatablock);
    }

    void debugLines()
    {
        S s;
        P p;
        fillNolb(p);
        // Collects debug output from here on; clear() empties it between the two calls.
        DebugCapture capture;
        s.setLayerDate(2, 3, p);
        // setLayerDate prints 19 lines, numbered 1 to 19 and each ending with the layer 3.
        QCOMPARE(capture.messages().size(), 19);
        QCOMPARE(capture.messages().first(), QString("1 3"));
        QCOMPARE(capture.messages().at(18), QString("19 3"));
        capture.clear();
        // Port 4 is refused, yet the width and height lines are still printed.
        s.setEDIDParm_4k(p, 4, 3840, 2160, 60, true);
        QCOMPARE(capture.messages(), QStringList({"4k width is : 3840", "4k height is : 2160"}));
        // Drains the queue so nothing carries into the next slot.
        takeSendQueue();
    }

    // Without a connection only the two search reads go out; they are broadcast and unstamped.
    void connectionGate()
    {
        S s;
        P p;
        // With the flag down, setFactory is dropped while both search reads go out with the
        // record's default timeout.
        Toolbin::setConnectFlag(false);
        s.setFactory(p, 1);
        s.searchDeivce(p);
        const QList<model_Protocoldata> sent = takeSendQueue();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(describeCommand(sent[0]), QString("68 01 00 00 00 t1000"));
        QCOMPARE(describeCommand(sent[1]), QString("6a 11 00 00 00 t1000"));
        // UdpSendType 1 marks the search as broadcast, and DeviceType stays -1.
        QCOMPARE(int(sent[0].UdpSendType), 1);
        QCOMPARE(int(sent[0].DeviceType), -1);
        Toolbin::setConnectFlag(true);
        s.setFactory(p, 1);
        // Once connected, setFactory is queued again, and its DeviceType is -1 too.
        QCOMPARE(int(takeSendQueue().value(0).DeviceType), -1);
    }
};

QTEST_GUILESS_MAIN(TstDalNolb)
#include "tst_dal_nolb.moc"
