/*
 * Tests dal_mesk by comparing the commands it queues, described as "CMD SUB DAT2 DAT3 DAT4
 * tTIMEOUT" plus "| bytes" for data blocks, with each row's expected list. Rows run on a record
 * from fillDistinct, whose comments give the bytes each field contributes; rows that assign P()
 * check a default record instead. Most data blocks put the data length plus one in DAT3/DAT4 and
 * end in the low byte of the data sum, and an out-of-range index queues nothing. The other tests
 * cover the connection gate, the record fields and the debug output. init() resets the queues and
 * sets the Toolbin connect flag before each test.
 */
#include "commandrecords.h"
#include "dal_mesk.h"
#include "debugcapture.h"
#include "fakelink.h"
#include "layerscenefixture.h"
#include "toolbin.h"

#include <QtTest>

using namespace testsupport;

using S = dal_mesk;
using P = model_meskparam;
using Call = TableCall<S, P>;
Q_DECLARE_METATYPE(Call)

namespace {

// These three bitmap bytes are shared by the OSD rows and debugLines, and they show up as a1 a2 a3
// after the entry's four words.
quint8 bitmap[3] = {0xA1, 0xA2, 0xA3};

} // namespace

// A record in which every value the rows below read is distinct; the comments give the bytes
// that travel. Found by the fixture's row runner.
void fillDistinct(P &p)
{
    p.nTimeOut = 1234;
    p.nDeviceState = 0x1234;          // 34
    p.nAutoSaveTime = 300;            // 2c 01
    p.nFanMode = 0x07;
    p.nFanSpeed = 0x1234;             // 34
    p.nLogoDisplayMode = 0x47;
    p.nOperationMode = 0x03;
    p.nOperationParam[0] = 0x11;
    p.nOperationParam[1] = 0x122;     // 22
    for (int i = 0; i < 16; ++i) {
        p.nTPColorR[i] = 0x40 + i;    // port 3: 43 83 c3
        p.nTPColorG[i] = 0x80 + i;
        p.nTPColorB[i] = 0xC0 + i;
        p.nOutput3DState[i] = quint8(0x30 + i);
        p.nInput3DState[i] = quint8(0x60 + i);
        p.nSDILevel[i] = quint8(0xA0 + i);
        p.nH264InputDisplayPic[i] = 0x1B0 + i; // b0 + i
        p.stVgaAuto[i].nVgaAuto = quint8(0xD0 + i);
    }
    const int ip[] = {192, 168, 0, 100};
    std::copy(ip, ip + 4, p.nIP);
    p.nOutPutBrightness = 0x17F;      // 7f
    p.nOutAlphaTime = 2;              // 2000 ms: d0 07
    p.stDe[15].nDeX = 0x0102;
    p.stDe[16].nDeX = 0x1112;
    // The year goes out as its century and its last two digits: 19 = 0x13 and 99 = 0x63.
    p.nBankPlayYear = 1999;           // 13 63
    // 144 bytes counting 0 to 143 sum to 10296 = 0x2838, which gives that block's sum byte 38.
    for (int i = 0; i < 144; ++i)
        p.nDevicePowerLoopTiming[i] = quint8(i);
    p.nDevicePowerLoopSwitch = 0x5C;
    const quint8 clock[] = {0x05, 0x01, 0x02, 0x03};
    std::copy(clock, clock + 4, p.nEquipmentClock);
    // Only scene 2's background is set, and setSaveCurrentBlackground(2) reads it.
    p.stScene[2].nBackground = 0x9B;
    // Only stream 5 of input 3 holds text, so stream 4 stays empty and its row queues nothing.
    p.listH264InputRtsp[3][5] = "abc";
}

class TstDalMesk : public QObject
{
    Q_OBJECT
private slots:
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
        auto row = [](const char *name, Call call, const QStringList &expected) { QTest::newRow(name) << call << expected; };

        // single commands shared with the other layer models
        row("setFactory", [](S &s, P &p) { s.setFactory(p); }, {"68 06 00 00 00 t1234"});
        // 0x1234 sits in a byte field here, so only 34 goes out.
        row("setDeviceState", [](S &s, P &p) { s.setDeviceState(p); }, {"68 10 34 00 00 t1234"});
        row("setAutoSaveTime", [](S &s, P &p) { s.setAutoSaveTime(p); }, {"68 26 2c 01 00 t1234"});
        row("setFanSpeed", [](S &s, P &p) { s.setFanSpeed(p); }, {"68 2a 07 34 00 t1234"});
        // The time-out is 3000 ms whatever the record holds. DAT2 is scene 2's background, 9b.
        row("setSaveCurrentBlackground waits 3 s", [](S &s, P &p) { s.setSaveCurrentBlackground(2, p); }, {"68 1c 9b 00 00 t3000"});
        row("setLogoDisplayMode", [](S &s, P &p) { s.setLogoDisplayMode(5, p); }, {"71 0c 05 47 00 t1234"});
        // nOperationParam[1] = 0x122 travels as 22.
        row("setOperationMode", [](S &s, P &p) { s.setOperationMode(p); }, {"78 04 03 11 22 t1234"});
        row("setTPColor", [](S &s, P &p) { s.setTPColor(3, p); }, {"7d 02 43 83 c3 t1234"});
        row("setIP", [](S &s, P &p) { s.setIP(p); }, {"88 c0 a8 00 64 t1234"});
        // nOutAlphaTime is held in seconds and sent in milliseconds: 2 becomes 2000 = 0x07D0, sent
        // as d0 07.
        row("setOutAlphaTime", [](S &s, P &p) { s.setOutAlphaTime(p); }, {"76 02 00 d0 07 t1234"});
        row("setBankPlayYear", [](S &s, P &p) { s.setBankPlayYear(p); }, {"8b 00 00 13 63 t1234"});
        row("setInputPortVGAAuto", [](S &s, P &p) { s.setInputPortVGAAuto(p, 4); }, {"77 02 04 d4 00 t1234"});
        // Index 16 queues nothing here, as it does for the other per-port rows below.
        row("setInputPortVGAAuto, input 16", [](S &s, P &p) { s.setInputPortVGAAuto(p, 16); }, {});

        // the model's own single commands
        row("setOutPortMatrixInfo", [](S &s, P &p) { s.setOutPortMatrixInfo(3, 0x109, p); }, {"70 10 03 09 00 t1234"});
        // A read of f1 3d that takes no port.
        row("getOutPortMatrixInfo", [](S &s, P &p) { s.getOutPortMatrixInfo(p); }, {"f1 3d 00 00 00 t1234"});
        // Port 16 is sent unchanged as 10, whereas setDeX turns 16 into ff. The brightness 0x17F
        // travels as 7f.
        row("setOutPutBrightness, port 16 as it is", [](S &s, P &p) { s.setOutPutBrightness(16, p); }, {"76 20 10 7f 00 t1234"});
        row("getOutPutBrightness", [](S &s, P &p) { s.getOutPutBrightness(3, p); }, {"76 21 03 00 00 t1234"});
        row("setOutPutBrightness, port 3", [](S &s, P &p) { s.setOutPutBrightness(3, p); }, {"76 20 03 7f 00 t1234"});
        // Port 15 is accepted, and DAT3 is nOutput3DState[15] (3f).
        row("setOutput3DState, port 15", [](S &s, P &p) { s.setOutput3DState(p, 15); }, {"76 22 0f 3f 00 t1234"});
        row("setOutput3DState, port 16", [](S &s, P &p) { s.setOutput3DState(p, 16); }, {});
        // A negative port also queues nothing.
        row("getOutput3DState, port -1", [](S &s, P &p) { s.getOutput3DState(p, -1); }, {});
        row("setSDILevel", [](S &s, P &p) { s.setSDILevel(p, 4); }, {"76 24 04 a4 00 t1234"});
        row("setSDILevel, port 16", [](S &s, P &p) { s.setSDILevel(p, 16); }, {});
        row("getSDILevel", [](S &s, P &p) { s.getSDILevel(p, 4); }, {"76 25 04 00 00 t1234"});
        // Sent with the record's own time-out, t1234.
        row("setInput3DState waits the record's time-out", [](S &s, P &p) { s.setInput3DState(p, 15); }, {"77 42 0f 6f 00 t1234"});
        row("setInput3DState, input 16", [](S &s, P &p) { s.setInput3DState(p, 16); }, {});
        row("getInput3DState, input 16", [](S &s, P &p) { s.getInput3DState(p, 16); }, {});
        // doTake and doCut differ only in DAT3: 00 for take and 01 for cut.
        row("doTake", [](S &s, P &p) { s.doTake(7, p); }, {"78 00 07 00 00 t1234"});
        row("doCut", [](S &s, P &p) { s.doCut(7, p); }, {"78 00 07 01 00 t1234"});
        row("getPreviewHInputSignal", [](S &s, P &p) { s.getPreviewHInputSignal(p); }, {"79 11 00 00 00 t1234"});
        // 16 means every port: DAT2 becomes ff, and the value comes from stDe[16], 0x1112, sent as
        // 12 11.
        row("setDeX, all ports", [](S &s, P &p) { s.setDeX(16, p); }, {"86 04 ff 12 11 t1234"});
        row("setDeX, port 15", [](S &s, P &p) { s.setDeX(15, p); }, {"86 04 0f 02 01 t1234"});
        row("getDeX, all ports", [](S &s, P &p) { s.getDeX(16, p); }, {"86 05 ff 00 00 t1234"});
        row("setDevicePowerLoopSwitch", [](S &s, P &p) { s.setDevicePowerLoopSwitch(p); }, {"8b 06 5c 00 00 t1234"});
        row("getDevicePowerLoopTiming", [](S &s, P &p) { s.getDevicePowerLoopTiming(p); }, {"8b 05 01 00 00 t1234"});
        // Both reads describe the same bytes.
        row("getEquipmentClock", [](S &s, P &p) { s.getEquipmentClock(p); }, {"8b 05 01 00 00 t1234"});
        // The four clock bytes follow 8b directly, so a default record sends zeros with t1000.
        row("setEquipmentClock", [](S &s, P &p) { s.setEquipmentClock(p); }, {"8b 05 01 02 03 t1234"});
        row("setEquipmentClock, default record", [](S &s, P &p) { p = P(); s.setEquipmentClock(p); }, {"8b 00 00 00 00 t1000"});

        // blocks
        row("setDevicePowerLoopTiming: no length in DAT3/DAT4", [](S &s, P &p) { s.setDevicePowerLoopTiming(p); },
            {"8b 04 01 00 00 t1234 | " + counting(0, 144) + " 38"});
        // DAT2 is the layer, 3, and the length 0x14 is 19 data bytes plus one. 0xC3 + 0xC3 + 3 =
        // 0x189 gives the sum byte 89.
        row("setLayerDate, default record", [](S &s, P &p) { p = P(); s.setLayerDate(2, 3, p); },
            {"f0 01 03 14 00 t1000 | 00 00 00 00 80 07 38 04 00 00 00 00 80 07 38 04 00 00 03 89"});
        // Scene 18 queues nothing.
        row("setLayerDate, scene 18", [](S &s, P &p) { s.setLayerDate(18, 3, p); }, {});
        // The alphas fill the first 16 bytes and the low bytes of the orders (0x120 + i becomes 20
        // + i) fill the next 16. 0x178 + 0x278 = 0x3F0 gives the sum byte f0.
        row("setLayerAlphaAndOrder: the scene is not sent", [](S &s, P &p) {
                for (int i = 0; i < 16; ++i)
                    p.stScene[5].stLayer[i].nAlpha = 0x10 + i, p.stScene[5].stLayer[i].nOrder = 0x120 + i;
                s.setLayerAlphaAndOrder(5, p);
            },
            {"f0 02 00 21 00 t1234 | " + counting(0x10, 16) + " " + counting(0x20, 16) + " f0"});
        // The length 0x162 = 354 covers 16 layer slots, 17 zero bytes and the sum byte.
        row("setSceneDate, default record", [](S &s, P &p) { p = P(); s.setSceneDate(2, p); },
            {"f0 08 02 62 01 t1000 | " + defaultLayerSlots(16) + " {17*00} 50"});
        // Each port's four words travel low byte first and the ports in between are zero. The sum
        // 14 + 10 = 0x18 ends the block.
        row("setOutPortCfg", [](S &s, P &p) {
                for (int i = 0; i < 4; ++i)
                    p.stOutPort[0].nCfg[i] = 0x101 + i, p.stOutPort[15].nCfg[i] = 1 + i;
                s.setOutPortCfg(p);
            },
            {"f0 05 00 81 00 t1234 | 01 01 02 01 03 01 04 01 {112*00} 01 00 02 00 03 00 04 00 18"});
        // 2 + 4 + 0x0f + 0x1e = 0x33.
        row("setUserSetting, default record", [](S &s, P &p) { p = P(); s.setUserSetting(p); }, {"f0 07 00 07 00 t1000 | 02 04 00 0f 00 1e 33"});
        // Both rects go out as little-endian words, then the 12 value bytes; setInputSignal_4k
        // below sends the same block.
        row("setInProperty", [](S &s, P &p) { fillInput(p.stInProperty[4]); s.setInProperty(4, p); },
            {"f0 09 04 1d 00 t1234 | 01 01 02 01 03 01 04 01 01 02 02 02 03 02 04 02 " + counting(0x40, 12) + " 62"});
        row("setInputSignal_4k", [](S &s, P &p) { fillInput(p.stInProperty[4]); s.setInputSignal_4k(p, 4); },
            {"f0 09 04 1d 00 t1234 | 01 01 02 01 03 01 04 01 01 02 02 02 03 02 04 02 " + counting(0x40, 12) + " 62"});
        // Rotation takes one byte per port, so 0x101 travels as 01.
        row("setOutPortRotate", [](S &s, P &p) { p.stOutPort[1].nRotate = 0x101, p.stOutPort[15].nRotate = 3; s.setOutPortRotate(p); },
            {"f0 0d 00 11 00 t1234 | 00 01 {13*00} 03 04"});
        // Mode 1 uses entry 16 and sends ff in DAT2; mode 0 below uses the window's own entry.
        // After the switch byte come rect entries 2, 3, 0 and 1, then the 8 values, the scroll
        // bytes, the three words and the two bytes.
        row("setOSD, whole screen", [](S &s, P &p) { fillOsd(p.stOsd[16]); s.setOSD(3, 1, p); },
            {"f0 0f ff 1c 00 t1234 | 09 03 01 04 01 01 01 02 01 " + counting(0x20, 8) + " 31 32 01 05 02 05 03 05 41 42 2e"});
        row("setOSD, window 3", [](S &s, P &p) { fillOsd(p.stOsd[3]); s.setOSD(3, 0, p); },
            {"f0 0f 03 1c 00 t1234 | 09 03 01 04 01 01 01 02 01 " + counting(0x20, 8) + " 31 32 01 05 02 05 03 05 41 42 2e"});
        // Mode 2 queues nothing.
        row("setOSD, mode 2", [](S &s, P &p) { s.setOSD(3, 2, p); }, {});
        // The four words 1, 2, 12 and 3 sum to 0x12 and the bitmap bytes to 0x1E6, so the total
        // 0x1F8 gives the sum byte f8.
        row("setOSDData, 12 x 3", [](S &s, P &p) { p.stOsdData[5] = {1, 2, 12, 3, bitmap}; s.setOSDData(5, 0, p); },
            {"f0 10 05 0c 00 t1234 | 01 00 02 00 0c 00 03 00 a1 a2 a3 f8"});
        // An unset entry gives eight zero bytes and a zero sum.
        row("setOSDData, whole screen, default entry", [](S &s, P &p) { s.setOSDData(5, 1, p); },
            {"f0 10 ff 09 00 t1234 | 00 00 00 00 00 00 00 00 00"});
        // The four values go out as 1, 3, 2, 4, with entries 1 and 2 swapped.
        row("setLoopToSignal: middle values crossed", [](S &s, P &p) { const int v[] = {1, 2, 3, 4}; std::copy(v, v + 4, p.nLoopToSignal); s.setLoopToSignal(p); },
            {"f0 12 00 05 00 t1234 | 01 03 02 04 0a"});
        // Each port is one byte, and 0x91 + 0x92 = 0x123 gives the sum byte 23.
        row("setPreviewPort", [](S &s, P &p) { p.nPreviewPort[0] = 0x91, p.nPreviewPort[15] = 0x192; s.setPreviewPort(p); },
            {"f0 14 00 11 00 t1234 | 91 {14*00} 92 23"});
        // Sixteen ports of four words make 128 bytes. 0x10506 keeps 06 05, and 0x34 + 0x12 + 0x06
        // + 0x05 = 0x51.
        row("setLcdBorderSetting", [](S &s, P &p) { p.nLcdBorderSetting[0][0] = 0x1234, p.nLcdBorderSetting[15][3] = 0x10506; s.setLcdBorderSetting(p); },
            {"f0 16 00 81 00 t1234 | 34 12 {124*00} 06 05 51"});
        // Sent with the record's time-out; 0x102 travels as 02.
        row("setSceneLayerLocked waits the record's time-out", [](S &s, P &p) { p.nSceneLayerLocked[3][0] = 1, p.nSceneLayerLocked[3][15] = 0x102; s.setSceneLayerLocked(3, p); },
            {"f0 17 03 11 00 t1234 | 01 {14*00} 02 03"});
        row("setSceneLayerGroupNum", [](S &s, P &p) { p.nSceneLayerGroupNum[4][0] = 0xD1, p.nSceneLayerGroupNum[4][15] = 0xD2; s.setSceneLayerGroupNum(4, p); },
            {"f0 1a 04 11 00 t1234 | d1 {14*00} d2 a3"});
        // Only the first four of the seven byte entries travel, then the ten words and three zero
        // bytes. 0x30A + 0x41 = 0x34B gives the sum byte 4b.
        row("setInputParm_4k, input 3", [](S &s, P &p) {
                auto &e = p.stInputParm4K[3];
                for (int i = 0; i < 7; ++i)
                    e.nParmByte[i] = quint8(0xC1 + i);
                for (int i = 0; i < 10; ++i)
                    e.nParmWord[i] = quint16(0x101 + i);
                s.setInputParm_4k(p, 3);
            },
            {"f0 18 03 1c 00 t1234 | c1 c2 c3 c4 01 01 02 01 03 01 04 01 05 01 06 01 07 01 08 01 09 01 0a 01 00 00 00 4b"});
        // Input 4 queues nothing for this block.
        row("setInputParm_4k, input 4", [](S &s, P &p) { s.setInputParm_4k(p, 4); }, {});
        // Width 3840 becomes 00 0f, height 2160 becomes 70 08, rate 30 becomes 1e 00 and true
        // becomes 01. These bytes sum to 0xa6.
        row("setEDIDParm_4k, port 15", [](S &s, P &p) { s.setEDIDParm_4k(p, 15, 3840, 2160, 30, true); },
            {"f0 19 0f 08 00 t1234 | 00 0f 70 08 1e 00 01 a6"});
        row("setEDIDParm_4k, port 16", [](S &s, P &p) { s.setEDIDParm_4k(p, 16, 3840, 2160, 30, true); }, {});
        // The frame rate leads (3c), then width and height as words. The five bytes sum to 0xff.
        row("setCodingResolution", [](S &s, P &p) { s.setCodingResolution(p, 1920, 1080, 60); },
            {"f0 20 01 06 00 t1234 | 3c 80 07 38 04 ff"});
        // This shares f0 20 with setCodingResolution: DAT2 00 marks the text form and 01 the
        // resolution. The text bytes 61 62 sum to c3.
        row("setPreviewHip", [](S &s, P &p) { s.setPreviewHip(p, "ab"); }, {"f0 20 00 03 00 t1234 | 61 62 c3"});
        // The dotted text goes out as four bytes followed by 18 zero bytes, and the number passed
        // in lands in DAT2.
        row("seth264inputip", [](S &s, P &p) { p.strH264InputIp[0] = "192.168.0.10"; s.seth264inputip(p, 2); },
            {"f0 21 02 17 00 t1234 | c0 a8 00 0a {18*00} 72"});
        // DAT2 packs the input in the high four bits and the stream in the low four, so input 3
        // and stream 5 give 35.
        row("seth264inputrtsp", [](S &s, P &p) { s.seth264inputrtsp(p, 3, 5); }, {"f0 22 35 04 00 t1234 | 61 62 63 26"});
        // The empty text, stream 8 and input 16 each queue nothing.
        row("seth264inputrtsp, empty text", [](S &s, P &p) { s.seth264inputrtsp(p, 3, 4); }, {});
        row("seth264inputrtsp, stream 8", [](S &s, P &p) { s.seth264inputrtsp(p, 3, 8); }, {});
        row("seth264inputrtsp, input 16", [](S &s, P &p) { s.seth264inputrtsp(p, 16, 0); }, {});
        // A single byte, 0x1B4 sent as b4, which is also its own sum.
        row("setH264InputDisplayPic", [](S &s, P &p) { s.setH264InputDisplayPic(p, 4); }, {"f0 23 04 02 00 t1234 | b4 b4"});
        row("setH264InputDisplayPic, input 16", [](S &s, P &p) { s.setH264InputDisplayPic(p, 16); }, {});
        // With no entries, only the switch byte and its sum go out.
        row("setHotBackup, no entries", [](S &s, P &p) { p.nHotBackupSwitch = 0x21; s.setHotBackup(p); }, {"f0 24 00 02 00 t1234 | 21 21"});
        row("setDskInfo", [](S &s, P &p) { for (int i = 0; i < 10; ++i) p.stDskInfo[2].nDskValue[i] = 0x10 + i; s.setDskInfo(2, p); },
            {"f0 0b 02 0b 00 t1234 | 10 11 12 13 14 15 16 17 18 19 cd"});
        // Eight words 0x101 to 0x108 give the sum 36 + 8 = 0x2c.
        row("setOutportConfig", [](S &s, P &p) { for (int i = 0; i < 8; ++i) p.nOutportConfig[3][i] = 0x101 + i; s.setOutportConfig(3, p); },
            {"f0 11 03 11 00 t1234 | 01 01 02 01 03 01 04 01 05 01 06 01 07 01 08 01 2c"});
        row("setOutportConfig, entry 16", [](S &s, P &p) { s.setOutportConfig(16, p); }, {});
        // Port 5 goes in DAT2 and the length is 3 + 1; the sum is 6.
        row("setInputPortEdid", [](S &s, P &p) { uchar d[] = {1, 2, 3}; s.setInputPortEdid(d, 5, 3, p); }, {"f0 0c 05 04 00 t1234 | 01 02 03 06"});
        row("setOutPortEdid", [](S &s, P &p) { s.setOutPortEdid(p); }, {});

        // reads
        row("geth264inputrtsp: four bits each", [](S &s, P &p) { s.geth264inputrtsp(p, 17, 2); }, {"f1 22 12 00 00 t1234"});
        row("getInputPortInfo", [](S &s, P &p) { s.getInputPortInfo(p); }, {"f1 03 00 00 00 t1234"});
        row("getPreviewHip", [](S &s, P &p) { s.getPreviewHip(p); }, {"f1 20 00 00 00 t1234"});
        row("getCodingResolution", [](S &s, P &p) { s.getCodingResolution(p); }, {"f1 20 01 00 00 t1234"});
        // Exactly four cards are read, and each read waits 3000 ms regardless of nTimeOut.
        row("getInputCardInfo: four cards, 3 s each", [](S &s, P &p) { s.getInputCardInfo(p); },
            {"f1 0a 00 00 00 t3000", "f1 0a 01 00 00 t3000", "f1 0a 02 00 00 t3000", "f1 0a 03 00 00 t3000"});
        row("getOSD, whole screen", [](S &s, P &p) { s.getOSD(3, 1, p); }, {"f1 0f ff 00 00 t1234"});
    }
    // runCommandRow fills the record with fillDistinct before each call.
    void commands() { runCommandRow<S, P>(); }

    // Without a connected device only the device-type and serial-number reads go out; the
    // commands for one address pass the same gate.
    void connectionGate()
    {
        S s;
        P p;
        p.nTimeOut = 1500;
        // With the flag cleared, getSN and the search pair still go out. setFactory and both
        // addressed calls queue nothing.
        Toolbin::setConnectFlag(false);
        s.getSN(p);
        s.setFactory(p);
        s.doTakeForSysPlan(1, "10.0.0.7", p);
        s.setCurrentSceneIndexForSysPlan(1, "10.0.0.7", p);
        s.searchDeivce(p);
        QCOMPARE(takeDescribedCommands(), QStringList({"6a 11 00 00 00 t1500", "68 01 00 00 00 t1500", "6a 11 00 00 00 t1500"}));
        Toolbin::setConnectFlag(true);
        // With the flag set again, the addressed take carries doTake's bytes and the given
        // DeviceIP.
        s.doTakeForSysPlan(7, "10.0.0.7", p);
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 1);
        QCOMPARE(describeCommand(q[0]), QString("78 00 07 00 00 t1500"));
        QCOMPARE(q[0].DeviceIP, QString("10.0.0.7"));
    }

    // The sender stamps no device type.
    void recordFields()
    {
        S s;
        P p;
        s.setFactory(p);
        s.searchDeivce(p);
        const auto q = takeSendQueue();
        // These are the setFactory record plus the two search records.
        QCOMPARE(q.size(), 3);
        for (const auto &r : q)
            QCOMPARE(int(r.DeviceType), -1);
        QCOMPARE(int(q[0].UdpSendType), 0);
        // Only the sum is checked: the two search records together carry UdpSendType 2.
        QCOMPARE(int(q[1].UdpSendType) + int(q[2].UdpSendType), 2);
    }

    void debugLines()
    {
        S s;
        P p;
        // The words 0, 0, 12 and 3 go with the three bitmap bytes.
        p.stOsdData[5] = {0, 0, 12, 3, bitmap};
        DebugCapture capture;
        s.doTake(7, p);
        s.doCut(8, p);
        s.setOSDData(5, 0, p);
        // Whole-screen mode prints nothing here.
        s.setOSDData(5, 1, p);
        s.setCodingResolution(p, 1920, 1080, 60);
        s.setLayerDate(2, 3, p);
        // setCodingResolution prints width and height under the same label, then the frame rate.
        QStringList expected{"Take Value= 7", "Cut Value= 8", "len = 3", "dal cr_width: 1920", "dal cr_width: 1080", "dal frame_rate: 60"};
        // setLayerDate prints each of its 19 data bytes in decimal followed by the layer, 3; for
        // example, 0x80 prints as 128 and 0x38 as 56.
        for (const char *b : {"0", "0", "0", "0", "128", "7", "56", "4", "0", "0", "0", "0", "128", "7", "56", "4", "0", "0", "3"})
            expected << QString(b) + " 3";
        QCOMPARE(capture.messages(), expected);
    }

private:
    // Joins the fixture's defaultLayerSlot text for slots 0 to n-1 with spaces, as the default
    // setSceneDate row expects.
    static QString defaultLayerSlots(int n)
    {
        QStringList layers;
        for (int k = 0; k < n; ++k)
            layers << defaultLayerSlot(k);
        return layers.join(' ');
    }
    // Fills an input entry with the words 0x101 to 0x104 and 0x201 to 0x204 and the values 0x40 to
    // 0x4b. setInProperty sends them as 01 01 … 04 02 and 40 … 4b.
    template <class E>
    static void fillInput(E &e)
    {
        for (int i = 0; i < 4; ++i)
            e.nInRect[i] = 0x101 + i, e.nInRect2[i] = 0x201 + i;
        for (int i = 0; i < 12; ++i)
            e.nInValue[i] = 0x40 + i;
    }
    // Gives an OSD entry distinct values. The scroll value 0x132 travels as one byte, 32, while
    // the words 0x501 to 0x503 keep both bytes.
    static void fillOsd(OsdInfo &e)
    {
        e.nOsdSwitch = 9;
        const int rect[] = {0x101, 0x102, 0x103, 0x104};
        std::copy(rect, rect + 4, e.nOsdRect);
        for (int i = 0; i < 8; ++i)
            e.nOsdValue[i] = 0x20 + i;
        e.nOsdWord[0] = 0x501, e.nOsdWord[1] = 0x502, e.nOsdWord[2] = 0x503;
        e.nOsdByte[0] = 0x41, e.nOsdByte[1] = 0x42;
        e.nOsdScroll[0] = 0x31, e.nOsdScroll[1] = 0x132;
    }
};

QTEST_GUILESS_MAIN(TstDalMesk)
#include "tst_dal_mesk.moc"
