/*
 * Checks the commands dal_hobrapromek queues for a broad sample of its methods. fillHobra gives
 * each member the rows read a distinct value, so every travelling byte can be traced to its field.
 * Each data row calls one method on the S, P and E made in commands and lists the expected lines,
 * which go through expectedCommands before comparison with takeDescribedCommands. init resets the
 * queues and sets both Toolbin's connect flag and the class's isConnected before every test, and
 * cleanupTestCase clears them after the last. Two further tests show that isConnected alone gates
 * sending and pin the debug lines some methods print.
 */
#include "commandrecords.h"
#include "dal_hobrapromek.h"
#include "debugcapture.h"
#include "fakelink.h"
#include "layerscenefixture.h"
#include "toolbin.h"

#include <QtTest>

#include <functional>

using namespace testsupport;

using S = dal_hobrapromek;
using P = model_hobrapromekParam;
using E = model_hobrapromekparaEX;
using HobraCall = std::function<void(S &, P &, E &)>;
// Lets the three-argument call go into a QTest column and come back out through QFETCH.
Q_DECLARE_METATYPE(HobraCall)

namespace {

// Distinct values in every member the rows below read; the comments give the bytes that travel.
void fillHobra(P &p, E &ex)
{
    // Rows using p expect this as t1234; setSaveCurrentBlackground and getInputCardInfo expect
    // t3000 instead.
    p.nTimeOut = 1234;
    p.nOperationMode = 3;
    p.nOperationParam = 0x111;                     // 11
    p.nOutFormat = 0x23;
    // Only port 2 is filled: setHdmi20OrSdi12gFormat(p, 2) sends 42, and port 4 sends nothing.
    p.nHdmi20OrSdi12gFormat[2] = 0x42;
    p.nOutCustomFormatHeight = 2160;               // 70 08
    p.nBlackSwitch = 0x48;
    // setBlackForGorsk sends both bytes together as 51 52.
    p.nBlackForGorsk[0] = 0x51;
    p.nBlackForGorsk[1] = 0x52;
    p.nOutPutBrightness = 0x17F;                   // 7f
    p.nOutAlphaTime = 2;                           // 2000 ms: d0 07
    // Index 5 matches the setInput3DState(p, 5) and setTPMode(5, p) rows.
    p.nInput3DState[5] = 0x65;
    p.nTPMode[5] = 0x15;
    // For port 3, setDeX sends the second member 0x0102 low byte first as 02 01. Index 16 is what
    // setDeX reads for all ports, which then travel as port ff.
    p.stDe[3] = {0x01, 0x0102, 0x0203, 0x0304, 0x0405, 0x06, 0x07, 0x08, {0x09, 0x0A}, {}};
    p.stDe[16] = {0x11, 0x1112, 0x1213, 0x1314, 0x1415, 0x16, 0x17, 0x18, {0x19, 0x1A}, {}};
    // getEquipmentClock sends only the first two of these (31 32), while setEquipmentClock sends
    // all four.
    for (int i = 0; i < 4; ++i)
        p.nEquipmentClock[i] = quint8(0x31 + i);
    // Group 0 sends row 1 (0x20 upward) and group 1 sends row 0 (0x10 upward).
    for (int i = 0; i < 16; ++i) {
        p.nPreviewGroupNum[0][i] = quint8(0x10 + i);
        p.nPreviewGroupNum[1][i] = quint8(0x20 + i);
        p.stScene[5].stLayer[i].nAlpha = 0x180 + i; // 80 + i
        p.stScene[5].stLayer[i].nOrder = 0x90 + i;
    }
    for (int i = 0; i < 10; ++i)
        p.stDskInfo[2].nDskValue[i] = 0x70 + i;
    // setSaveCurrentBlackground(2, p) sends this as 9b.
    p.stScene[2].nBackground = 0x9B;
    auto &l = p.stScene[2].stLayer[3];
    // setLayerDate(2, 3, p) sends the crop values before the scale values, each low byte first
    // (0x201 as 01 02), then the three layer parameters.
    l.nScaleX = 0x101, l.nScaleY = 0x102, l.nScaleW = 0x103, l.nScaleH = 0x104;
    l.nCropX = 0x201, l.nCropY = 0x202, l.nCropW = 0x203, l.nCropH = 0x204;
    l.nLayerParam[0] = 0x11, l.nLayerParam[1] = 0x12, l.nLayerParam[2] = 0x13;
    auto &in = p.stInProperty[4];
    for (int i = 0; i < 4; ++i)
        in.nInRect[i] = 0x101 + i, in.nInRect2[i] = 0x201 + i;
    for (int i = 0; i < 12; ++i)
        in.nInValue[i] = 0x40 + i;
    in.nInAux[0] = in.nInAux2 = 0xEE; // never sent

    // Rows reading ex expect this as t4321.
    ex.nTimeOut = 4321;
    // Layer 2 appears as DAT1 in the input and layer rows, except getLayer_MaskTop, which sends
    // the mask index 5.
    ex.stLayerParam.nLayerIndex = 2;
    ex.stLayerParam.nMaskLayerIndex = 5;
    ex.stLayerParam.nInputSource = 7;
    // setLayer_CropX sends 0x345 as 45 03.
    ex.stLayerParam.nLayerCropX = 0x345;
    ex.stLayerParam.nLayerCropWidth = 1920;        // 80 07
    ex.stLayerParam.nLayerMaskTop = 0x123;
    ex.stParam.nLayerIndex = 9;                    // the first record is never read
    ex.stParam.nMaskLayerIndex = 9;
    ex.stParam.nLayerCropWidth = 99;
    // setTestPatternGrid sends this as 61.
    ex.nTestPatternGrid = 0x61;
}

} // namespace

// Derives from QObject only, so its init resets the queues and both connection flags itself.
class TstDalHobrapromek : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        resetQueues();
        // Both flags are set again before every test because connectedSwitch changes them.
        Toolbin::setConnectFlag(true);
        S::isConnected = true;
    }
    void cleanupTestCase()
    {
        forgetConnectFlag();
        S::isConnected = false;
    }

    // Representative methods of every shape, written from the command tables.
    void commands_data()
    {
        QTest::addColumn<HobraCall>("call");
        QTest::addColumn<QStringList>("expected");
        // Adds one named row; the listed lines must match in count and order.
        auto row = [](const char *name, HobraCall call, const QStringList &expected) { QTest::newRow(name) << call << expected; };
        // Shared with the Fenda set
        row("setTPMode", [](S &s, P &p, E &) { s.setTPMode(5, p); }, {"7d 00 05 15 00 t1234"});
        row("setOutCustomFormatHeight", [](S &s, P &p, E &) { s.setOutCustomFormatHeight(p); }, {"74 16 01 70 08 t1234"});
        row("setDeX, port 3", [](S &s, P &p, E &) { s.setDeX(3, p); }, {"86 04 03 02 01 t1234"});
        // Index 16 reads stDe[16] and goes out as port ff, with 0x1112 sent low byte first as 12
        // 11.
        row("setDeX, all ports", [](S &s, P &p, E &) { s.setDeX(16, p); }, {"86 04 ff 12 11 t1234"});
        row("getDeX, all ports", [](S &s, P &p, E &) { s.getDeX(16, p); }, {"86 05 ff 00 00 t1234"});
        // Shared with the other smaller models
        row("setSaveCurrentBlackground", [](S &s, P &p, E &) { s.setSaveCurrentBlackground(2, p); }, {"68 1c 9b 00 00 t3000"});
        // Output 16 goes out unchanged as 10, unlike setDeX's ff, and 0x17F is cut to 7f.
        row("setOutPutBrightness, output 16 unchanged", [](S &s, P &p, E &) { s.setOutPutBrightness(16, p); }, {"76 20 10 7f 00 t1234"});
        row("setInput3DState", [](S &s, P &p, E &) { s.setInput3DState(p, 5); }, {"77 42 05 65 00 t1234"});
        // Input 16 queues nothing, so the expected list is empty.
        row("setInput3DState, input 16", [](S &s, P &p, E &) { s.setInput3DState(p, 16); }, {});
        row("doTake", [](S &s, P &p, E &) { s.doTake(3, p); }, {"78 00 03 00 00 t1234"});
        row("doCut", [](S &s, P &p, E &) { s.doCut(3, p); }, {"78 00 03 01 00 t1234"});
        row("getEquipmentClock", [](S &s, P &p, E &) { s.getEquipmentClock(p); }, {"8b 31 32 00 00 t1234"});
        row("setEquipmentClock", [](S &s, P &p, E &) { s.setEquipmentClock(p); }, {"8b 31 32 33 34 t1234"});
        // One query per card index 0 to 3, each with a 3000 ms timeout instead of p's.
        row("getInputCardInfo, four cards", [](S &s, P &p, E &) { s.getInputCardInfo(p); },
            {"f1 0a 00 00 00 t3000", "f1 0a 01 00 00 t3000", "f1 0a 02 00 00 t3000", "f1 0a 03 00 00 t3000"});
        // Its own single commands
        row("saveSceneIndex", [](S &s, P &p, E &) { s.saveSceneIndex(p, 9); }, {"68 1a 01 09 00 t1234"});
        // DAT1 and DAT2 come from ex.stLayerParam (layer 2, source 7) and the timeout from ex.
        row("setInputSource, current layer", [](S &s, P &, E &ex) { s.setInputSource(ex); }, {"72 00 02 07 00 t4321"});
        row("setInputTP", [](S &s, P &, E &ex) { s.setInputTP(0x1234, ex); }, {"72 02 02 34 12 t4321"});
        row("getInputTP", [](S &s, P &, E &ex) { s.getInputTP(ex); }, {"72 03 02 00 00 t4321"});
        row("setTestPatternGrid", [](S &s, P &, E &ex) { s.setTestPatternGrid(ex); }, {"72 12 00 61 00 t4321"});
        row("getTestPatternGrid", [](S &s, P &, E &ex) { s.getTestPatternGrid(ex); }, {"72 13 00 00 00 t4321"});
        // 300 is 0x012C, sent as 2c 01.
        row("setTestPatternGridX", [](S &s, P &, E &ex) { s.setTestPatternGridX(300, ex); }, {"72 18 00 2c 01 t4321"});
        row("setTestPatternCustomGridParas_Reset", [](S &s, P &, E &ex) { s.setTestPatternCustomGridParas_Reset(ex); }, {"72 20 00 01 00 t4321"});
        row("setOutCustomFormat", [](S &s, P &p, E &) { s.setOutCustomFormat(p); }, {"74 16 03 01 01 t1234"});
        row("setHdmi20OrSdi12gFormat", [](S &s, P &p, E &) { s.setHdmi20OrSdi12gFormat(p, 2); }, {"74 30 42 00 02 t1234"});
        row("setHdmi20OrSdi12gFormat, port 4", [](S &s, P &p, E &) { s.setHdmi20OrSdi12gFormat(p, 4); }, {});
        row("getHdmi20OrSdi12gFormat", [](S &s, P &p, E &) { s.getHdmi20OrSdi12gFormat(p, 2); }, {"74 31 00 00 02 t1234"});
        row("setOutFormat", [](S &s, P &p, E &) { s.setOutFormat(p); }, {"74 32 23 00 00 t1234"});
        row("setOutCustomIndexFormat", [](S &s, P &p, E &) { s.setOutCustomIndexFormat(p); }, {"74 32 7c 00 00 t1234"});
        row("setLayer_CropWidth", [](S &s, P &, E &ex) { s.setLayer_CropWidth(ex); }, {"75 08 02 80 07 t4321"});
        row("setLayer_CropX", [](S &s, P &, E &ex) { s.setLayer_CropX(ex); }, {"75 04 02 45 03 t4321"});
        row("getLayer_CropX, current layer", [](S &s, P &, E &ex) { s.getLayer_CropX(ex); }, {"75 05 02 00 00 t4321"});
        row("setLayer_MaskTop, current layer", [](S &s, P &, E &ex) { s.setLayer_MaskTop(ex); }, {"75 1c 02 23 01 t4321"});
        row("getLayer_MaskTop, current mask window", [](S &s, P &, E &ex) { s.getLayer_MaskTop(ex); }, {"75 1d 05 00 00 t4321"});
        row("setExitTbarMode", [](S &s, P &p, E &) { s.setExitTbarMode(p); }, {"78 00 00 04 00 t1234"});
        row("doTakeMode", [](S &s, P &p, E &) { s.doTakeMode(2, p); }, {"78 02 02 00 00 t1234"});
        // 0x111 loses its high byte and goes out as 11.
        row("setOperationMode", [](S &s, P &p, E &) { s.setOperationMode(p); }, {"78 04 03 11 00 t1234"});
        row("setEffectMode", [](S &s, P &p, E &) { s.setEffectMode(p, 4); }, {"78 06 04 00 00 t1234"});
        row("setTakeAlphaValue", [](S &s, P &p, E &) { s.setTakeAlphaValue(300, p); }, {"78 08 2c 01 00 t1234"});
        // nOutAlphaTime 2 becomes 2000 ms, 0x07D0, sent as d0 07.
        row("setOutAlphaTime", [](S &s, P &p, E &) { s.setOutAlphaTime(p); }, {"78 0a d0 07 00 t1234"});
        row("getOutAlphaTime", [](S &s, P &p, E &) { s.getOutAlphaTime(p); }, {"78 0b 00 00 00 t1234"});
        row("setBlackSwitch", [](S &s, P &p, E &) { s.setBlackSwitch(p); }, {"78 0e 48 00 00 t1234"});
        row("setBlackForGorsk", [](S &s, P &p, E &) { s.setBlackForGorsk(p); }, {"78 0e 51 52 00 t1234"});
        row("getTbarAlphaValue", [](S &s, P &p, E &) { s.getTbarAlphaValue(p); }, {"78 19 00 00 00 t1234"});
        row("setRefreshPvw", [](S &s, P &p, E &) { s.setRefreshPvw(p); }, {"78 20 00 00 00 t1234"});
        row("setBlendingLayer", [](S &s, P &p, E &) { s.setBlendingLayer(p, 3, 9); }, {"92 14 03 00 09 t1234"});
        row("setBlendingWidth", [](S &s, P &p, E &) { s.setBlendingWidth(p, 0x234); }, {"92 1c 34 02 00 t1234"});
        row("setLogoStyle", [](S &s, P &p, E &) { s.setLogoStyle(p, 5); }, {"92 30 01 05 00 t1234"});
        row("getLogoStyle", [](S &s, P &p, E &) { s.getLogoStyle(p); }, {"92 31 01 00 00 t1234"});
        row("setLogoPosX", [](S &s, P &p, E &) { s.setLogoPosX(p, 300); }, {"92 34 00 2c 01 t1234"});
        row("setLogoPosY", [](S &s, P &p, E &) { s.setLogoPosY(p, 300); }, {"92 34 01 2c 01 t1234"});
        row("getStillPosY", [](S &s, P &p, E &) { s.getStillPosY(p); }, {"92 45 01 00 00 t1234"});
        row("getLogoCount", [](S &s, P &p, E &) { s.getLogoCount(p); }, {"f1 29 00 00 00 t1234"});
        row("getDskInfo", [](S &s, P &p, E &) { s.getDskInfo(2, p); }, {"f1 36 02 00 00 t1234"});
        // Blocks
        row("setLayerDate", [](S &s, P &p, E &) { s.setLayerDate(2, 3, p); },
            {"f0 01 03 14 00 t1234 | 01 02 02 02 03 02 04 02 01 01 02 01 03 01 04 01 11 12 13 ~"});
        // DAT3 0x21 is 33: sixteen alpha bytes, sixteen order bytes and one more.
        row("setLayerAlphaAndOrder, DAT2 0", [](S &s, P &p, E &) { s.setLayerAlphaAndOrder(5, p); },
            {"f0 02 00 21 00 t1234 | " + counting(0x80, 16) + " " + counting(0x90, 16) + " ~"});
        // DAT3 0x11 is 17: the sixteen bytes of one row and one more.
        row("setPreviewGroupNum 0 sends row 1", [](S &s, P &p, E &) { s.setPreviewGroupNum(0, p); },
            {"f0 2e 00 11 00 t1234 | " + counting(0x20, 16) + " ~"});
        row("setPreviewGroupNum 1 sends row 0", [](S &s, P &p, E &) { s.setPreviewGroupNum(1, p); },
            {"f0 2e 01 11 00 t1234 | " + counting(0x10, 16) + " ~"});
        // Values 1 to 12 go out in groups of three, the first two as two bytes and the third as
        // one, giving 20 bytes before the final byte.
        row("set4k60CropInfo", [](S &s, P &p, E &) {
                for (int i = 0; i < 12; ++i)
                    p.st4K60CropInfo[1].nValue[i] = 1 + i;
                s.set4k60CropInfo(p, 1);
            },
            {"f0 2b 01 15 00 t1234 | 01 00 02 00 03 04 00 05 00 06 07 00 08 00 09 0a 00 0b 00 0c 4e"});
        // DAT3 0x0b is 11: the ten DSK values and one more.
        row("setDskInfo", [](S &s, P &p, E &) { s.setDskInfo(2, p); }, {"f0 36 02 0b 00 t1234 | " + counting(0x70, 10) + " ~"});
        // DAT3 0x1d is 29: the 28 bytes set up in fillHobra plus one.
        row("setInProperty", [](S &s, P &p, E &) { s.setInProperty(4, p); },
            {"f0 09 04 1d 00 t1234 | 01 01 02 01 03 01 04 01 01 02 02 02 03 02 04 02 " + counting(0x40, 12) + " ~"});
        // setInputSignal_4k gives a command identical byte for byte to setInProperty's for input
        // 4.
        row("setInputSignal_4k, the same block", [](S &s, P &p, E &) { s.setInputSignal_4k(p, 4); },
            {"f0 09 04 1d 00 t1234 | 01 01 02 01 03 01 04 01 01 02 02 02 03 02 04 02 " + counting(0x40, 12) + " ~"});
        // Of values 1 to 13, only the seventh and eighth go out as two bytes (07 00, 08 00); the
        // block is 15 bytes and DAT3 0x10 is 16.
        row("set4k60InputProperty", [](S &s, P &p, E &) {
                for (int i = 0; i < 13; ++i)
                    p.st4K60InputProperty[1].nValue[i] = 1 + i;
                s.set4k60InputProperty(p, 1);
            },
            {"f0 27 01 10 00 t1234 | 01 02 03 04 05 06 07 00 08 00 09 0a 0b 0c 0d ~"});
        // p is reset to a default P first, so none of fillHobra's values play a part, and the
        // command carries a 1000 ms timeout.
        row("setUserSetting, defaults", [](S &s, P &p, E &) { p = P(); s.setUserSetting(p); }, {"f0 07 00 07 00 t1000 | 02 04 00 0f 00 1e 33"});
        // Sixteen ports of four two-byte values fill 128 bytes, with DAT3 0x81 being 129. Only
        // port 15 is nonzero, so its 01 00 02 00 03 00 04 00 follows 120 zero bytes.
        row("setOutPortCfg, sixteen ports", [](S &s, P &p, E &) {
                for (int i = 0; i < 4; ++i)
                    p.stOutPort[15].nCfg[i] = 1 + i;
                s.setOutPortCfg(p);
            },
            {"f0 05 00 81 00 t1234 | {120*00} 01 00 02 00 03 00 04 00 ~"});
        // Input 4 queues nothing.
        row("setInputParm_4k, input 4", [](S &s, P &p, E &) { s.setInputParm_4k(p, 4); }, {});
        // 1920, 1080 and 60 go out as two bytes each, low byte first, and false as 00.
        row("setEDIDParm_4k, port 15", [](S &s, P &p, E &) { s.setEDIDParm_4k(p, 15, 1920, 1080, 60, false); },
            {"f0 19 0f 08 00 t1234 | 80 07 38 04 3c 00 00 ~"});
        // Port 16 queues nothing.
        row("setEDIDParm_4k, port 16", [](S &s, P &p, E &) { s.setEDIDParm_4k(p, 16, 1920, 1080, 60, false); }, {});
        // OSD mode 2 queues nothing.
        row("setOSD, mode 2", [](S &s, P &p, E &) { s.setOSD(3, 2, p); }, {});
        row("setOSDData", [](S &s, P &p, E &) {
                static quint8 bits[] = {0xA1, 0xA2, 0xA3};
                // 0x101 and 0x102 go out as two bytes each, 12 and 3 as 0c 00 and 03 00, then the
                // three bytes at the pointer.
                p.stOsdData[5] = {0x101, 0x102, 12, 3, bits};
                s.setOSDData(5, 0, p);
            },
            {"f0 10 05 0c 00 t1234 | 01 01 02 01 0c 00 03 00 a1 a2 a3 ~"});
    }
    void commands()
    {
        QFETCH(HobraCall, call);
        QFETCH(QStringList, expected);
        // Fresh S, P and E per row, refilled by fillHobra, so a row's edits to p stay within that
        // row.
        S s;
        P p;
        E ex;
        fillHobra(p, ex);
        call(s, p, ex);
        // The expected lines pass through expectedCommands first, since rows use shorthand such as
        // {120*00} and counting().
        QCOMPARE(takeDescribedCommands(), expectedCommands(expected));
    }

    // The class's own switch alone decides: the connection flag does not matter, the search and
    // addToQueue always queue; its commands carry its device type.
    void connectedSwitch()
    {
        S s;
        P p;
        p.nTimeOut = 1234;
        // With isConnected false, setFactory and sendCmd queue nothing, even though Toolbin's
        // connect flag is still on from init.
        S::isConnected = false;
        s.setFactory(p);
        s.sendCmd(1234, 0x68, 0x01, 0, 0, 0, nullptr, 0);
        QVERIFY(takeSendQueue().isEmpty());
        // searchDevice and addToQueue still queue: two search commands plus the added record make
        // three.
        s.searchDevice(p);
        model_Protocoldata data;
        data.CMD = 0x68;
        data.DAT1 = 0x06;
        s.addToQueue(data);
        QList<model_Protocoldata> sent = takeSendQueue();
        QCOMPARE(sent.size(), 3);
        QCOMPARE(describeCommand(sent[0]), QString("68 01 00 00 00 t1234"));
        QCOMPARE(describeCommand(sent[1]), QString("6a 11 00 00 00 t1234"));
        // The search's second command is a broadcast (UdpSendType 1) with no device type (-1).
        QCOMPARE(int(sent[1].UdpSendType), 1);
        QCOMPARE(int(sent[1].DeviceType), -1);

        S::isConnected = true;
        // Now the class flag is on and Toolbin's is off, and setFactory queues again.
        Toolbin::setConnectFlag(false);
        s.setFactory(p);
        sent = takeSendQueue();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(describeCommand(sent[0]), QString("68 06 00 00 00 t1234"));
        // Commands from setFactory carry the device type 0x628200.
        QCOMPARE(int(sent[0].DeviceType), 0x628200);
    }

    void debugLines()
    {
        S s;
        P p;
        E ex;
        fillHobra(p, ex);
        DebugCapture capture;
        s.setLayerAlphaAndOrder(5, p);
        QCOMPARE(capture.messages().size(), 16);
        QCOMPARE(capture.messages().at(1), QString("---dal_hobrapromek setLayerAlphaAndOrder()  layer_alpha =  129 layer_order = 145"));
        capture.clear();
        s.setLayerDate(2, 3, p);
        // A single line prints the scale values 0x101 to 0x104 and the crop values 0x201 to 0x204
        // in decimal, from 257 and 513 upward.
        QCOMPARE(capture.messages(),
                 QStringList({"---dal_hobrapromek setLayerDate =   index =  3  scale x =  257  scale y =  258  scale w =  259  scale h =  260"
                              "  crop x =  513  crop y =  514  crop w =  515  crop h =  516"}));
        capture.clear();
        for (int i = 0; i < 13; ++i)
            p.st4K60InputProperty[1].nValue[i] = 1 + i;
        s.set4k60InputProperty(p, 1);
        // Brightness and contrast are values 7 and 8 (indices 6 and 7); R, G and B are indices 10
        // to 12.
        QCOMPARE(capture.messages(), QStringList({"---set4k60InputProperty()   brightness =  7  contrast =  8  R =  11  G =  12  B =  13"}));
        capture.clear();
        s.doTake(1, p);
        // Neither doTake nor setEDIDParm_4k with port 20 prints anything.
        s.setEDIDParm_4k(p, 20, 1, 2, 3, true);
        QVERIFY(capture.messages().isEmpty());
        // Discards whatever these calls queued; the queue contents are not checked here.
        takeSendQueue();
    }
};

QTEST_GUILESS_MAIN(TstDalHobrapromek)
#include "tst_dal_hobrapromek.moc"
