/*
 * Exercises dal_fropa through a table of calls and the command strings each should queue.
 * fillDistinct gives the fields a command reads distinct values, so each byte can be traced to its
 * source. Single commands pack their arguments into four data bytes, with two-byte values sent low
 * byte first. Block writes add a payload whose length field counts one trailing byte, which is the
 * low byte of the payload sum wherever a row spells it out. Further tests check that each 128-byte
 * block of the two EDID tables sums to zero, and cover the sender, queue and reply helpers.
 */
#include "biz_cmdswork.h"
#include "commandtable.h"
#include "dal_fropa.h"
#include "fakelink.h"
#include "queuefixture.h"

#include <QtTest>

using namespace testsupport;

using S = dal_fropa;
using P = model_fropaparam;
using Call = TableCall<S, P>;
Q_DECLARE_METATYPE(Call)

namespace {

// Starts from init() so unset fields keep their defaults; the timeout 1234 shows up as t1234 in
// every expected string.
void fillDistinct(P &p)
{
    p.init();
    p.nTimeOut = 1234;
    p.nOutFormat = 0x23;
    for (int i = 0; i < 5; ++i)
        p.nByPassMode[i] = quint8(0xB0 + i);
    FropaInPropertyInfo &in = p.stInProperty[2];
    for (int i = 0; i < 4; ++i)
        in.nInRect[i] = 0x101 + i, in.nInRect2[i] = 0x201 + i;
    for (int i = 0; i < 12; ++i)
        in.nInValue[i] = 0x30 + i;
    in.nInValue[11] = 0x13B; // only the low byte travels
    for (int i = 0; i < 10; ++i)
        p.stDskInfo[0].nDskValue[i] = 0x40 + i;
    p.stDskInfo[1].nDskValue[0] = 0x77; // not sent
    // Crop values use 0x12x and scale values 0x11x, so the block shows which half goes first.
    LayerInfo &l = p.stLayer[1];
    l.nScaleX = 0x111, l.nScaleY = 0x112, l.nScaleW = 0x113, l.nScaleH = 0x114;
    l.nCropX = 0x121, l.nCropY = 0x122, l.nCropW = 0x123, l.nCropH = 0x124;
    l.nLayerParam[0] = 0x31, l.nLayerParam[1] = 0x32, l.nLayerParam[2] = 0x133;
}

// The EDID tables, byte by byte.
const char kDviEdid[] =
    "00 ff ff ff ff ff ff 00 46 f6 14 13 37 47 44 59 1e 14 01 03 80 30 1b 78 2a "
    "12 f1 a7 55 4a 9b 25 15 50 54 21 08 00 "
    "d1 00 81 00 81 40 81 80 95 00 e1 c0 a9 40 b3 00 "
    "02 3a 80 18 71 38 2d 40 58 2c 45 00 dd 0c 11 00 00 1e "
    "00 00 00 fd 00 38 4b 1e 51 11 00 0a 20 20 20 20 20 20 "
    "00 00 00 fc 00 4f 4d 42 52 45 4c 4c 44 56 49 0a 20 20 "
    "66 21 56 aa 51 00 1e 30 46 8f 33 00 dd 0c 11 00 00 20 "
    "00 01";
// Two 128-byte blocks: its command's length field 01 01 is 257, the table plus the sum byte.
const char kHdmiEdid[] =
    "00 ff ff ff ff ff ff 00 46 f6 22 38 01 01 01 01 07 13 01 03 80 34 1d 78 2e "
    "ee d5 a5 55 48 9b 26 12 50 54 21 08 00 "
    "d1 00 b3 00 a9 40 95 00 e1 c0 81 80 90 40 81 00 "
    "02 3a 80 18 71 38 2d 40 58 2c 45 00 08 22 21 00 00 1e "
    "00 00 00 ff 00 30 30 30 30 30 30 30 30 30 30 30 31 0a "
    "00 00 00 fd 00 32 4b 0f 52 12 00 0a 20 20 20 20 20 20 "
    "00 00 00 fc 00 4f 4d 42 52 45 4c 4c 48 44 4d 49 0a 20 "
    "01 ca "
    "02 03 25 c1 52 90 05 04 03 02 07 05 0f 0e 1f 14 1e 1d 13 12 11 16 01 23 09 07 07 83 01 00 00 "
    "65 03 0c 00 10 00 "
    "02 3a 80 18 71 38 2d 40 58 2c 45 00 08 22 21 00 00 1e "
    "84 35 00 a0 a0 30 18 30 30 20 3a 00 08 22 21 00 00 1a "
    "01 1d 00 72 51 d0 1e 20 6e 28 55 00 08 22 21 00 00 1e "
    "02 3a 80 d0 72 38 2d 40 10 2c 45 80 08 22 21 00 00 1e "
    "8c 0a d0 8a 20 e0 2d 10 10 3e 96 00 08 22 21 00 00 18 "
    "bf";

} // namespace

class TstDalFropa : public QueueFixture
{
    Q_OBJECT
private slots:
    void commands_data()
    {
        addTableColumns<S, P>();
        auto row = tableRow<S, P>;
        // Single commands
        row("setFactory", [](S &s, P &p) { s.setFactory(p, 0x101); }, {"68 06 01 00 00 t1234"});
        row("getKeyboardTestOnoff", [](S &s, P &p) { s.getKeyboardTestOnoff(p); }, {"68 53 00 00 00 t1234"});
        // Two-byte values go low byte first: 0x1234 becomes 34 12.
        row("setTbarFaderCalibrationValue", [](S &s, P &p) { s.setTbarFaderCalibrationValue(p, 2, 0x1234); }, {"68 54 02 34 12 t1234"});
        row("getTbarFaderCalibrationValue", [](S &s, P &p) { s.getTbarFaderCalibrationValue(p, 2); }, {"68 55 02 00 00 t1234"});
        row("setTbarFaderOnoff", [](S &s, P &p) { s.setTbarFaderOnoff(p, 1, 2, 3); }, {"68 56 01 02 03 t1234"});
        row("getTbarFaderOnoff", [](S &s, P &p) { s.getTbarFaderOnoff(p, 1, 2); }, {"68 57 01 02 00 t1234"});
        row("setAppAccessOnoff", [](S &s, P &p) { s.setAppAccessOnoff(p, 1); }, {"68 a0 01 00 00 t1234"});
        row("getInputFormat", [](S &s, P &p) { s.getInputFormat(p, 3); }, {"73 01 03 00 00 t1234"});
        // The format comes from the record, 0x23, and lands in the third data byte.
        row("setOutFormat", [](S &s, P &p) { s.setOutFormat(p); }, {"74 00 00 23 00 t1234"});
        row("setExtOuptFormat", [](S &s, P &p) { s.setExtOuptFormat(p, 9); }, {"74 18 09 00 00 t1234"});
        row("getExtInFormat", [](S &s, P &p) { s.getExtInFormat(p); }, {"74 1f 00 00 00 t1234"});
        row("setOutSdiLevel", [](S &s, P &p) { s.setOutSdiLevel(p, 2); }, {"74 63 00 02 00 t1234"});
        row("getOutSdiLevel", [](S &s, P &p) { s.getOutSdiLevel(p); }, {"74 64 00 00 00 t1234"});
        row("getOutPvwRate", [](S &s, P &p) { s.getOutPvwRate(p); }, {"74 66 00 00 00 t1234"});
        row("setPstInputInfo", [](S &s, P &p) { s.setPstInputInfo(4, 5, p); }, {"75 02 04 05 00 t1234"});
        row("setFreezeLayer", [](S &s, P &p) { s.setFreezeLayer(p, 1, 1); }, {"75 40 01 01 00 t1234"});
        row("getFreezeLayer", [](S &s, P &p) { s.getFreezeLayer(p, 1); }, {"75 41 01 00 00 t1234"});
        row("getUsbFileName", [](S &s, P &p) { s.getUsbFileName(p, 1, 0x203); }, {"77 23 01 03 02 t1234"});
        // 3600 is 0x0E10, sent as 10 0e.
        row("setUsbCurPlayFileTime", [](S &s, P &p) { s.setUsbCurPlayFileTime(p, 0, 3600); }, {"77 28 00 10 0e t1234"});
        row("getUsbPicTime", [](S &s, P &p) { s.getUsbPicTime(p, 1); }, {"77 2d 01 00 00 t1234"});
        row("setUsbplayerMode", [](S &s, P &p) { s.setUsbplayerMode(p, 1, 2); }, {"77 30 01 02 00 t1234"});
        row("setUsbplayerPort", [](S &s, P &p) { s.setUsbplayerPort(p, 1, 7); }, {"77 36 01 07 00 t1234"});
        // The mode comes from nByPassMode[3], 0xB3; indexes 5 and -1 queue nothing.
        row("setByPassMode", [](S &s, P &p) { s.setByPassMode(3, p); }, {"77 40 03 b3 00 t1234"});
        row("setByPassMode outside the record", [](S &s, P &p) { s.setByPassMode(5, p); }, {});
        row("setByPassMode negative", [](S &s, P &p) { s.setByPassMode(-1, p); }, {});
        row("getByPassMode", [](S &s, P &p) { s.getByPassMode(9, p); }, {"77 41 09 00 00 t1234"});
        row("setTPInputPort", [](S &s, P &p) { s.setTPInputPort(1, 4, p); }, {"77 46 01 04 00 t1234"});
        row("setSwitchMode", [](S &s, P &p) { s.setSwitchMode(2, 3, p); }, {"78 00 02 03 00 t1234"});
        row("setEffectMode", [](S &s, P &p) { s.setEffectMode(5, p); }, {"78 06 05 00 00 t1234"});
        // 300 is 0x012C, sent as 2c 01.
        row("setEffectTime", [](S &s, P &p) { s.setEffectTime(p, 300); }, {"78 0a 2c 01 00 t1234"});
        row("getEffectTime", [](S &s, P &p) { s.getEffectTime(p); }, {"78 0b 00 00 00 t1234"});
        row("setBlackScreen", [](S &s, P &p) { s.setBlackScreen(p, 1); }, {"78 10 01 00 00 t1234"});
        row("setPreviewBorderColor", [](S &s, P &p) { s.setPreviewBorderColor(p, 2, 0x1F); }, {"79 08 02 1f 00 t1234"});
        row("getPreviewBorderColor", [](S &s, P &p) { s.getPreviewBorderColor(p); }, {"79 09 00 00 00 t1234"});
        row("getLayerInputAB", [](S &s, P &p) { s.getLayerInputAB(1, p); }, {"79 1d 01 00 00 t1234"});
        row("setPvwSourceOnoff", [](S &s, P &p) { s.setPvwSourceOnoff(p, 6, 1); }, {"79 20 06 01 00 t1234"});
        // Each colour keeps only its low byte, so 0x130 becomes 30.
        row("setOuptTPColor", [](S &s, P &p) { s.setOuptTPColor(p, 0x10, 0x20, 0x130); }, {"7d 02 10 20 30 t1234"});
        row("getOuptTPMode", [](S &s, P &p) { s.getOuptTPMode(p, 1); }, {"7d 01 01 00 00 t1234"});
        row("setAudioVolumn", [](S &s, P &p) { s.setAudioVolumn(1, 80, p); }, {"81 0e 01 50 00 t1234"});
        row("getAudioMixChannel", [](S &s, P &p) { s.getAudioMixChannel(2, p); }, {"81 0d 02 00 00 t1234"});
        row("setLoudsSpeaker", [](S &s, P &p) { s.setLoudsSpeaker(p, 1); }, {"81 10 00 01 00 t1234"});
        // The four octets fill the four data bytes in order.
        row("setNetIp", [](S &s, P &p) { s.setNetIp(p, 192, 168, 0, 10); }, {"88 c0 a8 00 0a t1234"});
        row("setNetMask", [](S &s, P &p) { s.setNetMask(p, 255, 255, 255, 0); }, {"84 ff ff ff 00 t1234"});
        row("getNetGateway", [](S &s, P &p) { s.getNetGateway(p); }, {"8d 00 00 00 00 t1234"});
        row("setNetDhcp", [](S &s, P &p) { s.setNetDhcp(p, 1); }, {"8e 02 01 00 00 t1234"});
        // 1920 is 0x780, sent as 80 07.
        row("setDeHSize", [](S &s, P &p) { s.setDeHSize(p, 1, 1920); }, {"86 06 01 80 07 t1234"});
        row("getDeVSize", [](S &s, P &p) { s.getDeVSize(p, 1); }, {"86 09 01 00 00 t1234"});
        row("setDePolarity", [](S &s, P &p) { s.setDePolarity(p, 0, 1, 0); }, {"86 0c 00 01 00 t1234"});
        row("setDeBitDepth", [](S &s, P &p) { s.setDeBitDepth(p, 1, 2); }, {"86 14 01 02 00 t1234"});
        row("setMaskType", [](S &s, P &p) { s.setMaskType(p, 1, 2, 3); }, {"92 00 01 02 03 t1234"});
        // The mask type read goes out as a block read, f1, with 92 as its first data byte.
        row("getMaskType", [](S &s, P &p) { s.getMaskType(p, 1); }, {"f1 92 01 00 00 t1234"});
        row("setMaskPos", [](S &s, P &p) { s.setMaskPos(p, 2, 0x345); }, {"92 04 02 45 03 t1234"});
        row("setBlending", [](S &s, P &p) { s.setBlending(p, 1, 0x1FF); }, {"92 10 01 ff 01 t1234"});
        row("getBlending", [](S &s, P &p) { s.getBlending(p); }, {"92 11 00 00 00 t1234"});
        row("setLogoOnoff", [](S &s, P &p) { s.setLogoOnoff(p, 1, 1); }, {"92 32 01 01 00 t1234"});
        // which 0 addresses X as 02 and Y as 03, while which 5 gives 00 and 01; the still position
        // uses 02 for which 0 and 01 for which 1.
        row("setLogoPosX which 0", [](S &s, P &p) { s.setLogoPosX(p, 0, 0x123); }, {"92 34 02 23 01 t1234"});
        row("getLogoPosX which 0", [](S &s, P &p) { s.getLogoPosX(p, 0); }, {"92 35 02 00 00 t1234"});
        row("getLogoPosY which 0", [](S &s, P &p) { s.getLogoPosY(p, 0); }, {"92 35 03 00 00 t1234"});
        row("getLogoPosX which 5", [](S &s, P &p) { s.getLogoPosX(p, 5); }, {"92 35 00 00 00 t1234"});
        row("setLogoPosY which 5", [](S &s, P &p) { s.setLogoPosY(p, 5, 7); }, {"92 34 01 07 00 t1234"});
        row("setStillStyle", [](S &s, P &p) { s.setStillStyle(p, 1, 2); }, {"92 40 01 02 00 t1234"});
        row("getStillPosX which 0", [](S &s, P &p) { s.getStillPosX(p, 0); }, {"92 45 02 00 00 t1234"});
        row("setStillPosY which 1", [](S &s, P &p) { s.setStillPosY(p, 1, 0x200); }, {"92 44 01 00 02 t1234"});
        row("getVersionMcu", [](S &s, P &p) { s.getVersionMcu(p, 2); }, {"9a b1 02 00 00 t1234"});
        row("getVersionCoreFpga", [](S &s, P &p) { s.getVersionCoreFpga(p); }, {"9a b3 00 00 00 t1234"});
        // Block reads
        row("getLayerPara", [](S &s, P &p) { s.getLayerPara(p, 3); }, {"f1 01 03 00 00 t1234"});
        row("getInputCardInfo", [](S &s, P &p) { s.getInputCardInfo(p); }, {"f1 0a 00 00 00 t1234"});
        row("getStillCount", [](S &s, P &p) { s.getStillCount(p); }, {"f1 1a 00 00 00 t1234"});
        // 01 is sent although the call takes no argument.
        row("getLayerABInputInfo", [](S &s, P &p) { s.getLayerABInputInfo(p); }, {"f1 40 01 00 00 t1234"});
        row("getPvwSouceName", [](S &s, P &p) { s.getPvwSouceName(p, 4); }, {"f1 42 04 00 00 t1234"});
        // Block writes
        row("setLayerPara: crop, scale, parameters", [](S &s, P &p) { s.setLayerPara(p, 1); },
            {"f0 01 01 14 00 t1234 | 21 01 22 01 23 01 24 01 11 01 12 01 13 01 14 01 31 32 33 ~"});
        // In the row above, length 0x14 is 20: 8 crop bytes, then 8 scale bytes, 3 parameter bytes
        // with 0x133 cut to 33, and the sum byte. Index 4 queues nothing.
        row("setLayerPara outside the record", [](S &s, P &p) { s.setLayerPara(p, 4); }, {});
        // Length 0x1d is 29: both rectangles as 16 bytes low byte first, then 12 one-byte values
        // with 0x13B cut to 3b, then the sum byte.
        row("setInProperty", [](S &s, P &p) { s.setInProperty(2, p); },
            {"f0 09 02 1d 00 t1234 | 01 01 02 01 03 01 04 01 01 02 02 02 03 02 04 02 "
             "30 31 32 33 34 35 36 37 38 39 3a 3b ~"});
        // With init() defaults the seven 32 values sum to 0x15E, so the sum byte is 5e.
        row("setInProperty, default input", [](S &s, P &p) { s.setInProperty(0, p); },
            {"f0 09 00 1d 00 t1234 | {16*00} 00 00 00 00 00 32 32 32 32 32 32 32 5e"});
        row("setInProperty outside the record", [](S &s, P &p) { s.setInProperty(4, p); }, {});
        // Only stDskInfo[0] goes out, ten bytes plus the sum (length 0b); entry 1's 0x77 never
        // appears.
        row("setDskPara", [](S &s, P &p) { s.setDskPara(p); }, {"f0 0b 00 0b 00 t1234 | 40 41 42 43 44 45 46 47 48 49 ~"});
        // The password goes low byte first; 78+56+34+12 is 0x114, leaving the sum byte 14.
        row("setAppAcessPwd", [](S &s, P &p) { s.setAppAcessPwd(p, 0x12345678); }, {"f0 41 00 05 00 t1234 | 78 56 34 12 14"});
        // Names are padded with spaces or cut to 8 bytes: PGM gains five 20s and Camera-Left1
        // keeps its first eight, and length 9 counts the sum byte.
        row("setPvwSouceName, short name", [](S &s, P &p) { s.setPvwSouceName(p, 3, "PGM"); },
            {"f0 42 03 09 00 t1234 | 50 47 4d 20 20 20 20 20 ~"});
        row("setPvwSouceName, long name", [](S &s, P &p) { s.setPvwSouceName(p, 3, "Camera-Left1"); },
            {"f0 42 03 09 00 t1234 | 43 61 6d 65 72 61 2d 4c ~"});
        // The DVI table is one 128-byte block (length 0x81); since each block sums to 0, the
        // trailing sum byte is 00 for both tables.
        row("setEdidInputPort DVI", [](S &s, P &p) { s.setEdidInputPort(2, 0, p); }, {QString("f0 0c 02 81 00 t1234 | ") + kDviEdid + " 00"});
        row("setEdidInputPort HDMI", [](S &s, P &p) { s.setEdidInputPort(2, 1, p); }, {QString("f0 0c 02 01 01 t1234 | ") + kHdmiEdid + " 00"});
        // Kind 2 queues nothing.
        row("setEdidInputPort kind 2", [](S &s, P &p) { s.setEdidInputPort(2, 2, p); }, {});
    }
    // Each row runs on a record prepared by fillDistinct.
    void commands() { runTableRow<S, P>(fillDistinct); }

    // Every 128-byte block of the tables sums to 0.
    void edidChecksums()
    {
        // quint8 arithmetic wraps modulo 256, so a zero per block is the EDID block checksum rule.
        for (const QByteArray &table : {S::dviEdid(), S::hdmiEdid()}) {
            QVERIFY(!table.isEmpty());
            for (int at = 0; at < table.size(); at += 128) {
                quint8 sum = 0;
                for (char c : table.mid(at, 128))
                    sum = quint8(sum + quint8(c));
                QCOMPARE(sum, quint8(0));
            }
        }
    }

    // The sender family: stamped, no gate, broadcast search; the reply side.
    void familyMembers()
    {
        S s;
        P p;
        p.init();
        // The first argument is the timeout; command and first data byte keep their low bytes, so
        // 0x172 becomes 72 and 0x102 becomes 02, and the record is stamped 0x410000.
        s.sendCmd(5, 0x172, 0x102, 3, 4, 5, nullptr, 9);
        // The search queues 68 01 and 6a 11 with timeout 3000; their DeviceType sums to -2 and
        // UdpSendType to 2.
        s.searchDevice(p);
        model_Protocoldata r;
        r.CMD = 0x55;
        // addToQueue appends the record as given, so its CMD comes back unchanged.
        s.addToQueue(r);
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 4);
        QCOMPARE(describeCommand(q[0]), QString("72 02 03 04 05 t5"));
        QCOMPARE(int(q[0].DeviceType), 0x410000);
        QCOMPARE(describeCommand(q[1]), QString("68 01 00 00 00 t3000"));
        QCOMPARE(describeCommand(q[2]), QString("6a 11 00 00 00 t3000"));
        QCOMPARE(int(q[1].DeviceType) + int(q[2].DeviceType), -2);
        QCOMPARE(int(q[1].UdpSendType) + int(q[2].UdpSendType), 2);
        QCOMPARE(q[3].CMD, quint8(0x55));

        uchar low = 0, high = 0;
        // 0x1234 splits into low 34 and high 12.
        s.splitTwoByte(short(0x1234), low, high);
        QCOMPARE(int(low), 0x34);
        QCOMPARE(int(high), 0x12);
        // The reply goes into biz_CMDSWork's shared receive queue, read here under its lock.
        s.addToReceivedQueue(r);
        {
            QMutexLocker l(&biz_CMDSWork::receiveHexCmdlock);
            QCOMPARE(biz_CMDSWork::receivequeueHexCmd.size(), 1);
        }
        // bRetFlag is static shared state, so it is set back to true before the test ends.
        s.setRetFlagStatus(false);
        QVERIFY(!biz_CMDSWork::bRetFlag);
        s.setRetFlagStatus(true);
    }
};

QTEST_GUILESS_MAIN(TstDalFropa)
#include "tst_dal_fropa.moc"
