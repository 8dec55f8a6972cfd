/*
 * Table-drives the dal_bosheran command builders. Each row of commands_data pairs a call on a
 * sender and record with the commands it must queue. A command is written as the command byte,
 * DAT1 to DAT4 in hex, then t and the timeout, then any data block after a bar. An empty list
 * means the call queues nothing. Most rows start from fillDistinct, so each byte points to its
 * source member. Blocks end in the low byte of the sum of the bytes before them, and in most rows
 * DAT3/DAT4 hold the block length, checksum included, low byte first.
 */
#include "commandrecords.h"
#include "dal_bosheran.h"
#include "debugcapture.h"
#include "fakelink.h"
#include "layerscenefixture.h"
#include "toolbin.h"

#include <QtTest>

using namespace testsupport;

using S = dal_bosheran;
using P = model_bosheranparam;
using Call = TableCall<S, P>;
// Registers the call type with Qt's meta-type system so QTest can carry it in a data column.
Q_DECLARE_METATYPE(Call)

namespace {

// The OSD rows point their records at these four bytes. A 20 by 2 record sends exactly them: with
// the size bytes 0x14 and 0x02 they add to 0x2e0, whose low byte e0 closes that block.
quint8 bitmap[4] = {0xB1, 0xB2, 0xB3, 0xB4};

// The 22-byte merge slot of an input with the record's defaults.
const QString kDefaultMergeSlot = "00 00 00 00 80 07 38 04 00 00 00 00 80 07 38 04 00 00 00 00 00 00 ";

} // namespace

// A record in which every value the rows below read is distinct; the comments give the bytes
// that travel. Found by the fixture's row runner.
void fillDistinct(P &p)
{
    // Every row expecting t1234 takes its timeout from here. Rows showing t3000 keep this record
    // but still wait 3000 ms, and the t1000 rows reset the record first.
    p.nTimeOut = 1234;
    p.nOperationMode = 0x03;
    p.nOperationParam[0] = 0x11;
    p.nOperationParam[1] = 0x99; // never sent
    p.nOperationParam[2] = 0x122; // 22
    p.nBlackSwitch = 0x48;
    p.nBlackForGorsk[0] = 0xA1;
    p.nBlackForGorsk[1] = 0xA2;
    p.nOutPutBrightness = 0x17F; // 7f
    p.nOutAlphaTime = 2;         // 2000 ms: d0 07
    for (int i = 0; i < 4; ++i)
        p.nOutput3DState[i] = quint8(0x30 + i);
    for (int i = 0; i < 6; ++i)
        p.nInput3DState[i] = quint8(0x60 + i);
    p.stDe[3].nDeX = 0x0102;
    p.stDe[4].nDeX = 0x1112;
    const quint8 clock[] = {0x05, 0x01, 0x02, 0x03};
    std::copy(clock, clock + 4, p.nEquipmentClock);
    p.stScene[2].nBackground = 0x9B;
    p.nUSBPlayIndex = 0x31;
    p.nUSBPlayFile[0] = 0x32;
    p.nUSBPlayFile[1] = 0x33;
    p.nUSBPlayStateValue = 0x34;
    p.nUSBPort = 0x35;
    p.nUSBPlayTypeValue = 0x36;
    p.nUSBPlayOrder = 0x37;
    p.nEdidSource[0] = 0x41;
    p.nEdidSource[1] = 0x42;
    // Input 2 feeds setInProperty and setInputSignal_4k. Both send the 16 rectangle bytes and
    // values 0 to 11, and only setInProperty adds value 13 (4d). Value 12 (4c) and value 14 (4e)
    // travel in neither.
    auto &in = p.stInProperty[2];
    for (int i = 0; i < 4; ++i)
        in.nInRect[i] = 0x101 + i, in.nInRect2[i] = 0x201 + i; // 01 01 02 01 .., 01 02 02 02 ..
    for (int i = 0; i < 15; ++i)
        in.nInValue[i] = 0x40 + i;
}

class TstDalBosheran : public QObject
{
    Q_OBJECT
private slots:
    // Each test starts with resetQueues and the connection flag set, so the connection gate is
    // open unless a test closes it.
    void init()
    {
        resetQueues();
        Toolbin::setConnectFlag(true);
    }
    // Undoes the connection flag that init sets, after the last test.
    void cleanupTestCase() { forgetConnectFlag(); }

    // Representative methods of every shape, from a record of distinct values.
    void commands_data()
    {
        // Each row carries a callable that takes the sender and record, and the list of described
        // commands it must leave in the send queue.
        QTest::addColumn<Call>("call");
        QTest::addColumn<QStringList>("expected");
        auto row = [](const char *name, Call call, const QStringList &expected) { QTest::newRow(name) << call << expected; };

        // family groups
        row("savePage", [](S &s, P &p) { s.savePage(3, p); }, {"68 08 03 00 00 t1234"});
        row("loadPage", [](S &s, P &p) { s.loadPage(3, p); }, {"68 09 03 00 00 t1234"});
        row("getBoardType", [](S &s, P &p) { s.getBoardType(2, p); }, {"68 19 02 00 00 t1234"});
        // Reads stScene[2].nBackground (9b) into DAT2 and waits 3000 ms whatever the record's
        // timeout.
        row("setSaveCurrentBlackground waits 3 s", [](S &s, P &p) { s.setSaveCurrentBlackground(2, p); }, {"68 1c 9b 00 00 t3000"});
        row("setUserFileInfo", [](S &s, P &p) { s.setUserFileInfo(p); }, {"68 50 00 00 00 t1234"});
        row("getVideoBoardVersion", [](S &s, P &p) { s.getVideoBoardVersion(p); }, {"6a 05 00 00 00 t1234"});
        row("getInputBoardVersion", [](S &s, P &p) { s.getInputBoardVersion(2, p); }, {"6a 07 02 00 00 t1234"});
        row("getCoreBoardVersion", [](S &s, P &p) { s.getCoreBoardVersion(p); }, {"6a 1f 00 00 00 t1234"});
        row("getInputPortInfo", [](S &s, P &p) { s.getInputPortInfo(3, p); }, {"73 01 03 00 00 t1234"});
        // Width and height go out as separate commands, each low byte first: 1920 = 0x0780 gives
        // 80 07, and 1080 = 0x0438 gives 38 04.
        row("setOutputFormat: two commands", [](S &s, P &p) { s.setOutputFormat(1920, 1080, p); },
            {"74 02 00 80 07 t1234", "74 04 00 38 04 t1234"});
        // Port 4 is one past the four ports and means all, sent as ff. The brightness 0x17f keeps
        // only its low byte 7f.
        row("setOutPutBrightness, all ports", [](S &s, P &p) { s.setOutPutBrightness(4, p); }, {"76 20 ff 7f 00 t1234"});
        row("setOutput3DState, port 3", [](S &s, P &p) { s.setOutput3DState(p, 3); }, {"76 22 03 33 00 t1234"});
        // Out-of-range indexes queue nothing. With four output and six input 3D states, index 4
        // here and index 6 below are both rejected.
        row("setOutput3DState, port 4", [](S &s, P &p) { s.setOutput3DState(p, 4); }, {});
        row("setInput3DState, input 5", [](S &s, P &p) { s.setInput3DState(p, 5); }, {"77 42 05 65 00 t1234"});
        row("setInput3DState, input 6", [](S &s, P &p) { s.setInput3DState(p, 6); }, {});
        row("doTake: the value in DAT3", [](S &s, P &p) { s.doTake(7, p); }, {"78 00 00 07 00 t1234"});
        row("doCut", [](S &s, P &p) { s.doCut(7, p); }, {"78 00 07 01 00 t1234"});
        // Mode 03 goes in DAT2 and parameter 0 (11) in DAT3. DAT4 gets the low byte of parameter
        // 2, so 0x122 becomes 22, and parameter 1 is skipped.
        row("setOperationMode: elements 0 and 2", [](S &s, P &p) { s.setOperationMode(p); }, {"78 04 03 11 22 t1234"});
        row("setBlackSwitch", [](S &s, P &p) { s.setBlackSwitch(p); }, {"78 06 48 00 00 t1234"});
        row("setBlackType", [](S &s, P &p) { s.setBlackType(p); }, {"78 08 00 00 00 t1234"});
        row("setBlackForGorsk", [](S &s, P &p) { s.setBlackForGorsk(p); }, {"78 0e a1 a2 00 t1234"});
        row("geth264defaultindex", [](S &s, P &p) { s.geth264defaultindex(p); }, {"79 09 00 00 00 t1234"});
        row("seth264defaultindex", [](S &s, P &p) { s.seth264defaultindex(p, 5); }, {"79 0a 05 00 00 t1234"});
        row("getDefaultH264Ip", [](S &s, P &p) { s.getDefaultH264Ip(p); }, {"79 0b 00 00 00 t1234"});
        row("getPreviewHInputSignal", [](S &s, P &p) { s.getPreviewHInputSignal(p); }, {"79 11 00 00 00 t1234"});
        // Port 4 reads entry 4 (0x1112) and sends ff, port 3 reads entry 3 (0x0102), and port 5 is
        // rejected.
        row("setDeX, all ports", [](S &s, P &p) { s.setDeX(4, p); }, {"86 04 ff 12 11 t1234"});
        row("setDeX, port 3", [](S &s, P &p) { s.setDeX(3, p); }, {"86 04 03 02 01 t1234"});
        row("setDeX, port 5", [](S &s, P &p) { s.setDeX(5, p); }, {});
        row("setEquipmentClock", [](S &s, P &p) { s.setEquipmentClock(p); }, {"8b 05 01 02 03 t1234"});
        // These five calls are accepted but queue no command.
        row("getSceneLayerLocked queues nothing", [](S &s, P &p) { s.getSceneLayerLocked(1, p); }, {});
        row("getSceneLayerGroupNum queues nothing", [](S &s, P &p) { s.getSceneLayerGroupNum(1, p); }, {});
        row("setSceneDate queues nothing", [](S &s, P &p) { s.setSceneDate(1, p); }, {});
        row("getSceneDate queues nothing", [](S &s, P &p) { s.getSceneDate(1, p); }, {});
        row("getUserSetting queues nothing", [](S &s, P &p) { s.getUserSetting(p); }, {});

        // USB play, layer window, split, mode and EDID
        row("get_USB_FileName", [](S &s, P &p) { s.get_USB_FileName(p); }, {"69 09 31 32 00 t1234"});
        row("set_USB_PlayFile", [](S &s, P &p) { s.set_USB_PlayFile(p); }, {"69 0a 31 32 33 t1234"});
        // The play index goes in DAT2 and the argument in DAT3 and DAT4, low byte first: 0x1234
        // gives 34 12.
        row("set_USB_PlayFileSchedule", [](S &s, P &p) { s.set_USB_PlayFileSchedule(0x1234, p); }, {"69 0e 31 34 12 t1234"});
        row("set_USB_PlayState", [](S &s, P &p) { s.set_USB_PlayState(p); }, {"69 10 31 34 00 t1234"});
        row("set_USB_PlayOrder", [](S &s, P &p) { s.set_USB_PlayOrder(p); }, {"69 24 31 37 00 t1234"});
        row("get_USB_PlayOrder", [](S &s, P &p) { s.get_USB_PlayOrder(p); }, {"69 25 31 00 00 t1234"});
        row("setFreezeType", [](S &s, P &p) { s.setFreezeType(2, 5, p); }, {"75 00 02 05 00 t1234"});
        row("setLayer_CropWidth", [](S &s, P &p) { s.setLayer_CropWidth(2, 0x1234, p); }, {"75 08 02 34 12 t1234"});
        row("getLayer_ScaleHeight", [](S &s, P &p) { s.getLayer_ScaleHeight(2, p); }, {"75 13 02 00 00 t1234"});
        row("setMirrorMode", [](S &s, P &p) { s.setMirrorMode(1, p); }, {"75 14 01 00 00 t1234"});
        row("setLayerRotation", [](S &s, P &p) { s.setLayerRotation(1, 3, p); }, {"75 16 01 03 00 t1234"});
        // Only scene 0's layer 1 is read: scale X 0x102 and Y 0x304 go out as two commands, and
        // scene 1's 0x999 never appears. Layer 6 is out of range and queues nothing.
        row("setScaleLayer: layer 1 of scene 0", [](S &s, P &p) {
                p.stScene[0].stLayer[1].nScaleX = 0x102, p.stScene[0].stLayer[1].nScaleY = 0x304;
                p.stScene[1].stLayer[1].nScaleX = 0x999;
                s.setScaleLayer(1, p);
            },
            {"75 0c 01 02 01 t1234", "75 0e 01 04 03 t1234"});
        row("setScaleLayer, layer 6", [](S &s, P &p) { s.setScaleLayer(6, p); }, {});
        row("setStdSecModel", [](S &s, P &p) { s.setStdSecModel(5, p); }, {"79 00 05 00 00 t1234"});
        row("setSplitSecModel", [](S &s, P &p) { s.setSplitSecModel(5, p); }, {"7a 00 05 00 00 t1234"});
        row("setPreSecModel", [](S &s, P &p) { s.setPreSecModel(5, p); }, {"7c 00 02 05 00 t1234"});
        row("setSplitModelSignal", [](S &s, P &p) { s.setSplitModelSignal(1, 2, 3, p); }, {"7a 02 01 02 03 t1234"});
        // 2200 = 0x0898 goes out low byte first, as 98 08 in DAT2 and DAT3.
        row("setSplitModelHTotal: DAT2 and DAT3", [](S &s, P &p) { s.setSplitModelHTotal(2200, p); }, {"7a 04 98 08 00 t1234"});
        row("getSplitModelVThree", [](S &s, P &p) { s.getSplitModelVThree(p); }, {"7a 13 00 00 00 t1234"});
        row("setOperationModel", [](S &s, P &p) { s.setOperationModel(5, p); }, {"7c 00 05 00 00 t1234"});
        row("getOperationMode", [](S &s, P &p) { s.getOperationMode(p); }, {"7c 01 00 00 00 t1234"});
        row("setOutAlphaTime: DAT2 and DAT3", [](S &s, P &p) { s.setOutAlphaTime(p); }, {"7c 02 d0 07 00 t1234"});
        row("getOutAlphaTime", [](S &s, P &p) { s.getOutAlphaTime(p); }, {"7c 03 00 00 00 t1234"});
        row("get_PSTOrPGM_LayerIndex", [](S &s, P &p) { s.get_PSTOrPGM_LayerIndex(3, p); }, {"7c 05 03 00 00 t1234"});
        row("set_4KModel_State", [](S &s, P &p) { s.set_4KModel_State(1, p); }, {"7c 08 01 00 00 t1234"});
        row("set_EDID_Source", [](S &s, P &p) { s.set_EDID_Source(p); }, {"f2 00 41 42 00 t1234"});
        row("set_EDID_SizeW", [](S &s, P &p) { s.set_EDID_SizeW(1920, p); }, {"f2 02 80 07 00 t1234"});
        row("set_EDID_Custom", [](S &s, P &p) { s.set_EDID_Custom(p); }, {"f2 08 00 00 00 t1234"});
        // The 128 bytes of 01 add to 0x80, the closing byte, and DAT3 0x81 = 129 counts the data
        // plus that byte. With no data the block is the single checksum 00, and 2048 bytes queue
        // nothing.
        row("set_EDID_Input, default record", [](S &s, P &p) { p = P(); QByteArray d(128, '\x01'); s.set_EDID_Input(reinterpret_cast<uchar *>(d.data()), 128, p); },
            {"f0 0c 02 81 00 t1000 | {128*01} 80"});
        row("set_EDID_Input, no data", [](S &s, P &p) { s.set_EDID_Input(nullptr, 0, p); }, {"f0 0c 02 01 00 t1234 | 00"});
        row("set_EDID_Input, 2048 bytes", [](S &s, P &p) { QByteArray d(2048, '\x01'); s.set_EDID_Input(reinterpret_cast<uchar *>(d.data()), 2048, p); }, {});
        row("get_EDID_Input, default record", [](S &s, P &p) { p = P(); s.get_EDID_Input(p); }, {"f1 0c 00 00 00 t1000"});

        // blocks
        row("setLayerDate, default record", [](S &s, P &p) { p = P(); s.setLayerDate(3, 1, p); },
            {"f0 01 01 14 00 t1000 | 00 00 00 00 80 07 38 04 00 00 00 00 80 07 38 04 00 00 01 87"});
        // Only the first four layers of scene 2 go out, alphas then orders. 0x10..0x13 plus
        // 0x20..0x23 add to 0xcc, and the 0x99 in layers 4 and 5 never appears.
        row("setLayerAlphaAndOrder: four layers", [](S &s, P &p) {
                for (int i = 0; i < 6; ++i)
                    p.stScene[2].stLayer[i].nAlpha = i < 4 ? 0x10 + i : 0x99, p.stScene[2].stLayer[i].nOrder = i < 4 ? 0x20 + i : 0x99;
                s.setLayerAlphaAndOrder(2, p);
            },
            {"f0 02 00 09 00 t1234 | 10 11 12 13 20 21 22 23 cc"});
        // Sixteen words for four ports of four values, with port 3 value 3 last as 34 12. 0x34 +
        // 0x12 = 0x46 closes the block, and DAT3 0x21 = 33 counts it.
        row("setOutPortCfg", [](S &s, P &p) { p.stOutPort[3].nCfg[3] = 0x1234; s.setOutPortCfg(p); },
            {"f0 05 00 21 00 t1234 | {30*00} 34 12 46"});
        // 2 + 4 + 0x0f + 0x1e = 0x33 closes the block.
        row("setUserSetting, default record", [](S &s, P &p) { p = P(); s.setUserSetting(p); }, {"f0 07 00 07 00 t1000 | 02 04 00 0f 00 1e 33"});
        // The 16 rectangle bytes and twelve values add to 866. setInProperty's extra 4d makes 943,
        // low byte af, with DAT3 0x1e = 30; setInputSignal_4k stops at 866, low byte 62.
        row("setInProperty", [](S &s, P &p) { s.setInProperty(2, p); },
            {"f0 09 02 1e 00 t1234 | 01 01 02 01 03 01 04 01 01 02 02 02 03 02 04 02 40 41 42 43 44 45 46 47 48 49 4a 4b 4d af"});
        row("setInputSignal_4k", [](S &s, P &p) { s.setInputSignal_4k(p, 2); },
            {"f0 09 02 1d 00 t1234 | 01 01 02 01 03 01 04 01 01 02 02 02 03 02 04 02 40 41 42 43 44 45 46 47 48 49 4a 4b 62"});
        // One byte per port, low byte only: 0x107 becomes 07, which is also the sum.
        row("setOutPortRotate", [](S &s, P &p) { p.stOutPort[3].nRotate = 0x107; s.setOutPortRotate(p); },
            {"f0 0d 00 05 00 t1234 | 00 00 00 07 07"});
        // Offsets and size go out as four words, low byte first, then the bitmap. Second argument
        // 1 turns DAT2 to ff and reads entry 4 instead, and 2 queues nothing.
        row("setOSDData, 20 x 2", [](S &s, P &p) { p.stOsdData[2] = {0, 0, 20, 2, bitmap}; s.setOSDData(2, 0, p); },
            {"f0 10 02 0d 00 t1234 | 00 00 00 00 14 00 02 00 b1 b2 b3 b4 e0"});
        row("setOSDData, all outputs", [](S &s, P &p) { p.stOsdData[4].nBmpY = 0x102; s.setOSDData(2, 1, p); },
            {"f0 10 ff 09 00 t1234 | 00 00 02 01 00 00 00 00 03"});
        row("setOSDData, all 2", [](S &s, P &p) { s.setOSDData(2, 2, p); }, {});
        row("setPreviewPort", [](S &s, P &p) { p.nPreviewPort[3] = 0x192; s.setPreviewPort(p); }, {"f0 14 00 05 00 t1234 | 00 00 00 92 92"});
        // Switch 5, then rect value 2 as 02 01. Second argument 0 puts output 1 in DAT2, and 1
        // puts ff there and reads entry 4.
        row("setOSD, output 1", [](S &s, P &p) { p.stOsd[1].nOsdSwitch = 5, p.stOsd[1].nOsdRect[2] = 0x102; s.setOSD(1, 0, p); },
            {"f0 0f 01 1c 00 t1234 | 05 02 01 {24*00} 08"});
        row("setOSD, all outputs", [](S &s, P &p) { p.stOsd[4].nOsdSwitch = 6; s.setOSD(1, 1, p); }, {"f0 0f ff 1c 00 t1234 | 06 {26*00} 06"});
        row("setLcdBorderSetting", [](S &s, P &p) { p.nLcdBorderSetting[3][3] = 0x1234; s.setLcdBorderSetting(p); },
            {"f0 16 00 21 00 t1234 | {30*00} 34 12 46"});
        // One low byte per layer of scene 3: 0x102 becomes 02, and 1 + 2 = 03 closes the block.
        row("setSceneLayerLocked", [](S &s, P &p) { p.nSceneLayerLocked[3][0] = 1, p.nSceneLayerLocked[3][3] = 0x102; s.setSceneLayerLocked(3, p); },
            {"f0 17 03 05 00 t1234 | 01 00 00 02 03"});
        row("setSceneLayerGroupNum", [](S &s, P &p) { p.nSceneLayerGroupNum[3][3] = 0xD2; s.setSceneLayerGroupNum(3, p); },
            {"f0 1a 03 05 00 t1234 | 00 00 00 d2 d2"});
        // Four of the seven bytes, then ten words, then three zero bytes: bytes 4 to 6 (c5 to c7)
        // are not sent.
        row("setInputParm_4k, input 1", [](S &s, P &p) {
                auto &e = p.stInputParm4K[1];
                for (int i = 0; i < 7; ++i)
                    e.nParmByte[i] = quint8(0xC1 + i);
                for (int i = 0; i < 10; ++i)
                    e.nParmWord[i] = quint16(0x101 + i);
                s.setInputParm_4k(p, 1);
            },
            {"f0 18 01 1c 00 t1234 | c1 c2 c3 c4 01 01 02 01 03 01 04 01 05 01 06 01 07 01 08 01 09 01 0a 01 00 00 00 4b"});
        // Input 3 reads entry 0, so 0xc9 appears with 26 zeros and is its own sum. Input 4 queues
        // nothing.
        row("setInputParm_4k, input 3: the record's first entry", [](S &s, P &p) { p.stInputParm4K[0].nParmByte[0] = 0xC9; s.setInputParm_4k(p, 3); },
            {"f0 18 03 1c 00 t1234 | c9 {26*00} c9"});
        row("setInputParm_4k, input 4", [](S &s, P &p) { s.setInputParm_4k(p, 4); }, {});
        // 3840 = 0x0f00, 2160 = 0x0870 and 30 go out as words low byte first, and true as 01.
        // 0x0f+0x70+0x08+0x1e+0x01 = 0xa6, and port 6 queues nothing.
        row("setEDIDParm_4k, port 5", [](S &s, P &p) { s.setEDIDParm_4k(p, 5, 3840, 2160, 30, true); },
            {"f0 19 05 08 00 t1234 | 00 0f 70 08 1e 00 01 a6"});
        row("setEDIDParm_4k, port 6", [](S &s, P &p) { s.setEDIDParm_4k(p, 6, 3840, 2160, 30, true); }, {});
        row("setSceneLayerBk: four layers", [](S &s, P &p) {
                for (int i = 0; i < 6; ++i)
                    p.stScene[3].stLayer[i].nLayerBk = i < 4 ? 0x60 + i : 0x99;
                s.setSceneLayerBk(3, p);
            },
            {"f0 1b 03 05 00 t1234 | 60 61 62 63 86"});
        // Value 12 of inputs 0 to 3 only; 0x70..0x73 add to 0x1c6, low byte c6.
        row("setSceneInputBk: four inputs", [](S &s, P &p) {
                for (int k = 0; k < 6; ++k)
                    p.stInProperty[k].nInValue[12] = 0x70 + k;
                s.setSceneInputBk(p);
            },
            {"f0 1c 00 05 00 t1234 | 70 71 72 73 c6"});
        // The text's bytes go out as given after DAT2 01: 0x61 + 0x62 + 0x63 = 0x126, low byte 26.
        row("setPreviewHCodeResolute", [](S &s, P &p) { s.setPreviewHCodeResolute(p, "abc"); }, {"f0 20 01 04 00 t1234 | 61 62 63 26"});
        // Values 0 to 5 go as bytes and value 7 as the word 78 56, then two zero bytes and values
        // 8 to 12. Value 6 (0x1234) is skipped, and index 2 queues nothing.
        row("set4k60InputProperty: int 6 not sent", [](S &s, P &p) {
                auto &e = p.st4K60InputProperty[1];
                for (int i = 0; i < 13; ++i)
                    e.nValue[i] = 0x20 + i;
                e.nValue[6] = 0x1234, e.nValue[7] = 0x5678;
                s.set4k60InputProperty(p, 1);
            },
            {"f0 27 01 10 00 t1234 | 20 21 22 23 24 25 78 56 00 00 28 29 2a 2b 2c 6f"});
        row("set4k60InputProperty, index 2", [](S &s, P &p) { s.set4k60InputProperty(p, 2); }, {});
        // Each group of three values goes out as a word, a word and a byte, so 1, 2, 3 become 01
        // 00 02 00 03. 1 to 12 add to 78 = 0x4e.
        row("set4k60CropInfo", [](S &s, P &p) {
                for (int i = 0; i < 12; ++i)
                    p.st4K60CropInfo[1].nValue[i] = i + 1;
                s.set4k60CropInfo(p, 1);
            },
            {"f0 2b 01 15 00 t1234 | 01 00 02 00 03 04 00 05 00 06 07 00 08 00 09 0a 00 0b 00 0c 4e"});
        // Six 22-byte slots follow DAT2, which carries nSaveMergeIndex, then a zero byte and the
        // sum. A default slot adds to 390, and 6 x 390 = 2340 leaves 0x24.
        row("setSaveMerge, default record", [](S &s, P &p) { p = P(); s.setSaveMerge(p); },
            {"f0 2f 00 86 00 t1000 | " + kDefaultMergeSlot.repeated(6) + "00 24"});
        // Index 7 moves to DAT2, and input 5's value 14 becomes the last byte of the sixth slot.
        // That raises the sum to 0x24 + 0x11 = 0x35.
        row("setSaveMerge: merge byte and index", [](S &s, P &p) {
                p = P();
                p.nSaveMergeIndex = 7;
                p.stInProperty[5].nInValue[14] = 0x11;
                s.setSaveMerge(p);
            },
            {"f0 2f 07 86 00 t1000 | " + kDefaultMergeSlot.repeated(5) + "00 00 00 00 80 07 38 04 00 00 00 00 80 07 38 04 00 00 00 00 00 11 00 35"});
        // Without data no block follows, and DAT3/DAT4 stay zero.
        row("setUserFileData, no data", [](S &s, P &p) { s.setUserFileData(p, 2, nullptr, 0); }, {"f0 40 02 00 00 t1234"});
        // The hardware address comes from entry 4 even for input 1, read as hexadecimal into bytes
        // 12 to 17. Entry 1's three-part text leaves the first twelve bytes zero.
        // 0x1b+0x2c+0x3d+0x4e+0x5f = 305, low byte 0x31.
        row("seth264inputip: hexadecimal hardware address", [](S &s, P &p) {
                p.strH264InputIp[1] = "10.0.0";
                p.strH264InputIp[4] = "0.1b.2c.3d.4e.5f";
                s.seth264inputip(p, 1);
            },
            {"f0 21 01 17 00 t1234 | {12*00} 00 1b 2c 3d 4e 5f 00 00 00 00 31"});
        // The 23 ff bytes plus 02, 05 and 07 add to 5879, whose low byte is f7. DAT3 0x1d = 29
        // counts the block.
        row("setHotBackup, one kind-0 entry", [](S &s, P &p) {
                HotBackupItem h;
                h.nKind = 0, h.nValue[0] = 2, h.nValue[1] = 0, h.nValue[2] = 5, h.nValue[3] = 7;
                p.listHotBackupItem << h;
                s.setHotBackup(p);
            },
            {"f0 24 00 1d 00 t1234 | 00 00 02 ff 05 07 {22*ff} f7"});
        // The 128 counts 0x80..0xff go out in order after DAT2 01, while DAT3 and DAT4 stay zero.
        // Their sum, 24512, leaves c0.
        row("setBankPlayLoopTimes: no length in DAT3/DAT4", [](S &s, P &p) {
                for (int i = 0; i < 128; ++i)
                    p.nBankPlayLoopTimes[i] = quint8(0x80 + i);
                s.setBankPlayLoopTimes(p);
            },
            {"8b 08 01 00 00 t1234 | " + counting(0x80, 128) + " c0"});

        // reads
        row("getInputCardInfo: two cards, 3 s each", [](S &s, P &p) { s.getInputCardInfo(p); }, {"f1 0a 00 00 00 t3000", "f1 0a 01 00 00 t3000"});
        // Input and stream share DAT2 as two hex digits: 2 and 3 give 0x23.
        row("geth264inputrtsp", [](S &s, P &p) { s.geth264inputrtsp(p, 2, 3); }, {"f1 22 23 00 00 t1234"});
        // DAT2 stays zero and the argument goes to DAT3.
        row("getPreviewHip", [](S &s, P &p) { s.getPreviewHip(p, 7); }, {"f1 20 00 07 00 t1234"});
        row("getOSD, all 2", [](S &s, P &p) { s.getOSD(1, 2, p); }, {});
        row("getSceneLayerBk", [](S &s, P &p) { s.getSceneLayerBk(3, p); }, {"f1 1b 03 00 00 t1234"});
    }
    // Runs the current row through the fixture, which compares the queued commands with the row's
    // expected list.
    void commands() { runCommandRow<S, P>(); }

    // Without a connected device only the device-type and serial-number reads go out; the
    // sender stamps the model's type, the commands for one address and the search do not.
    void connectionGateAndStamp()
    {
        S s;
        P p;
        // With the flag cleared, getSN still queues, but setScaleLayer and the first
        // setCurrentSceneIndexForSysPlan do not. That is why the queue holds four entries.
        Toolbin::setConnectFlag(false);
        s.getSN(p);
        s.setScaleLayer(1, p);
        s.setCurrentSceneIndexForSysPlan(1, "10.0.0.7", p);
        Toolbin::setConnectFlag(true);
        s.setCurrentSceneIndexForSysPlan(1, "10.0.0.7", p);
        s.searchDeivce(p);
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 4);
        QCOMPARE(describeCommand(q[0]), QString("6a 11 00 00 00 t1000"));
        // getSN's command carries type 0x290200, and the address command below carries -1.
        QCOMPARE(int(q[0].DeviceType), 0x290200);
        QCOMPARE(describeCommand(q[1]), QString("68 18 01 00 00 t1000"));
        QCOMPARE(q[1].DeviceIP, QString("10.0.0.7"));
        QCOMPARE(int(q[1].DeviceType), -1);
        // The two search commands are checked by sums, which hold in either order: their types
        // total -2 and their send types total 2.
        QCOMPARE(int(q[2].DeviceType) + int(q[3].DeviceType), -2);
        QCOMPARE(int(q[2].UdpSendType) + int(q[3].UdpSendType), 2);
    }

    // Only the hardware address writes debug lines here.
    void debugLines()
    {
        S s;
        P p;
        p.stOsdData[2] = {0, 0, 20, 2, bitmap};
        p.strH264InputIp[4] = "0.1b.2c.3d.4e.5f";
        // setOSDData and doTake stay silent. seth264inputip prints the six address bytes in
        // decimal, 0x1b = 27 up to 0x5f = 95, even when called for input 0.
        DebugCapture capture;
        s.setOSDData(2, 0, p);
        s.doTake(1, p);
        s.seth264inputip(p, 0);
        QCOMPARE(capture.messages(), QStringList({"Buff[i+16]: 0", "Buff[i+16]: 27", "Buff[i+16]: 44", "Buff[i+16]: 61",
                                                  "Buff[i+16]: 78", "Buff[i+16]: 95"}));
    }
};

// Runs the test object without creating a GUI application.
QTEST_GUILESS_MAIN(TstDalBosheran)
#include "tst_dal_bosheran.moc"
