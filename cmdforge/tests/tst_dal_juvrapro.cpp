/*
 * Tests dal_juvrapro by queuing commands on the fake link and comparing their described form: two
 * command bytes, DAT2 to DAT4 and "t" plus the time-out, with a "| ..." tail for data blocks. Each
 * table row calls one method on a record filled by fillDistinct, so every expected byte shows
 * which field it came from. The remaining tests cover the addressed forms, the broadcast search
 * and the pause held after each send. QueueFixture::init() clears the queues, and this init() then
 * zeros sendPause so the table runs without waiting. pause() restores timing with
 * TimingPolicy::reset() before it measures.
 */
#include "commandtable.h"
#include "dal_juvrapro.h"
#include "fakelink.h"
#include "queuefixture.h"
#include "cmdforge_timing.h"
#include "timingpolicy.h"

#include <QtTest>

using namespace testsupport;

using S = dal_juvrapro;
using P = model_juvraproparam;
using JuvraProCall = TableCall<S, P>;
Q_DECLARE_METATYPE(JuvraProCall)

namespace {

// Every byte a command reads gets a value of its own.
void fillDistinct(P &p)
{
    // A time-out of 1234 makes every row end in t1234, unlike the t1000 of a default-constructed
    // record.
    p.nTimeOut = 1234;
    p.nSerialControl = 0x01;
    p.nExInputBoardType = 0x02;
    p.nDVIInputBoardType = 0x03;
    p.nUSBPort = 0x04;
    p.nUSBPlayFile = 0x05;
    p.nUSBPlayFile2 = 0x06;
    p.nUSBPlayState = 0x07;
    p.nUSBPortValue = 0x08;
    p.nUSBPlayType = 0x09;
    p.nUSBPlayOrder = 0x0A;
    p.nBoardSelect = 0x0B;
    p.nExInputPortBoard = 0x0C;
    p.nLayoutMode = 0x0D;
    p.nSelectedLayout = 0x0E;
    p.nScreenMode = 0x0F;
    p.nFsFollowScale = 0x10;
    p.nInputSource = 0x11;
    p.nIsDeinterlace = 0x12;
    p.nVGAHandInfo = 0x13;
    p.nInputResolution = 0x14;
    p.nInputInfoSelect = 0x15;
    p.nDPOutputMode = 0x16;
    p.nOutputMode = 0x17;
    p.nFourPortSplitMode[0] = 0x18;
    p.nFourPortSplitMode[1] = 0x19;
    p.nDulOutputResolution[0] = 0x1A;
    // 0xE1 appears in no expected string, because setDulOutputResolution sends entries 0 and 4 (1a
    // 1b) and skips entry 1.
    p.nDulOutputResolution[1] = 0xE1; // not sent
    p.nDulOutputResolution[4] = 0x1B;
    p.nSplitMode = 0x1C;
    p.nSplitCrossResolution = 0x1D;
    p.nSplitH1To4Resolution = 0x1E;
    p.nSplitV1To2Resolution = 0x1F;
    p.nSplitH1To2Resolution = 0x20;
    p.nSplitSelect = 0x21;
    p.nSplitBackup = 0x22;
    p.nDualModeOutputType = 0x23;
    p.nDisplayMode = 0x24;
    p.nMirrorMode = 0x25;
    p.nScaleRatioMode = 0x26;
    p.nTestPatternMode = 0x27;
    p.nTestPatternGrid = 0x28;
    p.nTestPatternMotion = 0x29;
    p.nTestPatternCustomGrid = 0x2A;
    p.nTestPatternCustomGridReset = 0x2B;
    p.nAlpha = 0x2C;
    p.nOutputSetBrightness = 0x2D;
    p.nSwitchMode = 0x2E;
    // There are three entries each, 0x31 to 0x39, so setOutputBrightness shows 31 32 33 and
    // setColorTemperature shows 37 38 39.
    for (int i = 0; i < 3; ++i) {
        p.nOutputBrightness[i] = quint8(0x31 + i);
        p.nOutputContrast[i] = quint8(0x34 + i);
        p.nColorTemperature[i] = quint8(0x37 + i);
    }
    p.nAudioMute = 0x3A;
    p.nAudioSource = 0x3B;
    p.nAudioOutputMode = 0x3C;
    p.nAudioInputType[0] = 0x3D;
    p.nAudioInputType[1] = 0x3E;
    p.nDESelect = 0x41;
    p.nDESwitch = 0x42;
    p.nDEOutputMode = 0x43;
    p.nDEPolarity[0] = 0x44;
    p.nDEPolarity[1] = 0x45;
    p.nDEDataRange = 0x46;
    p.nDEDataBit = 0x47;
    // The four bytes of each array follow the command byte in order; for example, setIpMask gives
    // ff ff fe 00.
    const quint8 mask[] = {255, 255, 254, 0}, ip[] = {192, 168, 0, 100}, gateway[] = {192, 168, 0, 1};
    std::copy(mask, mask + 4, p.nIpMask);
    std::copy(ip, ip + 4, p.nIp);
    std::copy(gateway, gateway + 4, p.nGateWay);
    p.nNetwork = 0x51;
    p.nDHCP = 0x52;
    p.nSendCardType = 0x53;
    p.nConnectType[0] = 0x54;
    p.nConnectType[1] = 0x55;
    p.nSendCardBrightness = 0x56;
    p.nSendCardGamma = 0x57;
    p.nEDIDInputSelect = 0x58;
    p.nEDIDInput = 0x59;
    p.nEDIDSource[0] = 0x5A;
    p.nEDIDSource[1] = 0x5B;
}

// "00 01 02 ..": `n` bytes counting up from 0.
QString countingBytes(int n)
{
    // i & 0xFF keeps each entry to one byte, so counts past 255 wrap to 00. arg() pads each entry
    // to two lowercase hex digits, which matches the describer; for 128 bytes the string ends in
    // 7f.
    QStringList bytes;
    for (int i = 0; i < n; ++i)
        bytes << QString("%1").arg(i & 0xFF, 2, 16, QChar('0'));
    return bytes.join(' ');
}

} // namespace

// Inherits queue setup from QueueFixture, whose init() is extended below.
class TstDalJuvraPro : public QueueFixture
{
    Q_OBJECT
private slots:
    void init() override
    {
        QueueFixture::init();
        CmdforgeTiming::store().set(&CmdforgeTiming::sendPause, 0); // the pause tests put it back
    }

    // Representative commands of every shape: a record byte in DAT2, DAT3 or DAT4, a 16-bit
    // value, gets that repeat or clear DAT2, the address commands and the EDID block.
    void commands_data()
    {
        // Sets up the call and expected columns that runTableRow reads back.
        addTableColumns<S, P>();
        auto row = tableRow<S, P>;
        row("setSerialControl", [](S &s, P &p) { s.setSerialControl(p); }, {"68 02 01 00 00 t1234"});
        row("getSerialControl clears DAT2", [](S &s, P &p) { s.getSerialControl(p); }, {"68 03 00 00 00 t1234"});
        row("setFactory", [](S &s, P &p) { s.setFactory(p); }, {"68 06 00 00 00 t1234"});
        // Only the low 16 bits of 0x10203 travel, low byte first, as 03 02; the 0x01 is dropped.
        row("setSaveData", [](S &s, P &p) { s.setSaveData(0x10203, p); }, {"68 08 03 02 00 t1234"});
        row("getSaveData keeps the index", [](S &s, P &p) { s.getSaveData(0x0203, p); }, {"68 09 03 02 00 t1234"});
        row("getIsSaveUsed", [](S &s, P &p) { s.getIsSaveUsed(7, p); }, {"68 15 07 00 00 t1234"});
        // The get sends nExInputBoardType (02) in DAT2, whereas get_DVI_InputBoardType below
        // clears it.
        row("getExInputBoardType", [](S &s, P &p) { s.getExInputBoardType(p); }, {"68 19 02 00 00 t1234"});
        // The DVI board type goes in DAT3, not DAT2.
        row("set_DVI_InputBoardType", [](S &s, P &p) { s.set_DVI_InputBoardType(p); }, {"68 1a 00 03 00 t1234"});
        row("get_DVI_InputBoardType", [](S &s, P &p) { s.get_DVI_InputBoardType(p); }, {"68 1b 00 00 00 t1234"});
        row("getPrvBoardIsExist", [](S &s, P &p) { s.getPrvBoardIsExist(p); }, {"68 1d 00 00 00 t1234"});
        row("get_USB_FileCount", [](S &s, P &p) { s.get_USB_FileCount(p); }, {"69 07 04 00 00 t1234"});
        row("get_USB_FileName", [](S &s, P &p) { s.get_USB_FileName(p); }, {"69 09 04 05 00 t1234"});
        row("set_USB_PlayFile", [](S &s, P &p) { s.set_USB_PlayFile(p); }, {"69 0a 04 05 06 t1234"});
        row("get_USB_PlayFile", [](S &s, P &p) { s.get_USB_PlayFile(p); }, {"69 0b 04 00 00 t1234"});
        row("get_USB_PlayFileLength", [](S &s, P &p) { s.get_USB_PlayFileLength(p); }, {"69 0d 04 00 00 t1234"});
        // The 16-bit value 0x1234 follows the port byte 04 as 34 12.
        row("set_USB_PlayFileSchedule", [](S &s, P &p) { s.set_USB_PlayFileSchedule(0x1234, p); }, {"69 0e 04 34 12 t1234"});
        row("set_USB_PlayState", [](S &s, P &p) { s.set_USB_PlayState(p); }, {"69 10 04 07 00 t1234"});
        row("set_USB_Port", [](S &s, P &p) { s.set_USB_Port(p); }, {"69 20 04 08 00 t1234"});
        row("set_USB_PlayType", [](S &s, P &p) { s.set_USB_PlayType(p); }, {"69 22 04 09 00 t1234"});
        row("set_USB_PlayOrder", [](S &s, P &p) { s.set_USB_PlayOrder(p); }, {"69 24 04 0a 00 t1234"});
        row("get_USB_PlayOrder", [](S &s, P &p) { s.get_USB_PlayOrder(p); }, {"69 25 04 00 00 t1234"});
        row("getCoreBoardVersion", [](S &s, P &p) { s.getCoreBoardVersion(p); }, {"6a 05 0b 00 00 t1234"});
        row("getExInputPortBoardVersion", [](S &s, P &p) { s.getExInputPortBoardVersion(p); }, {"6a 0b 0c 00 00 t1234"});
        row("getSN", [](S &s, P &p) { s.getSN(p); }, {"6a 11 00 00 00 t1234"});
        row("get_FPGA_Version", [](S &s, P &p) { s.get_FPGA_Version(p); }, {"6a 1f 0b 00 00 t1234"});
        row("setLayoutMode", [](S &s, P &p) { s.setLayoutMode(p); }, {"6b 00 0d 00 00 t1234"});
        row("getSelectedLayout", [](S &s, P &p) { s.getSelectedLayout(p); }, {"6b 03 00 00 00 t1234"});
        // 1080 is 0x0438, so it is sent as 38 04.
        row("setScreenMode_VPos", [](S &s, P &p) { s.setScreenMode_VPos(1080, p); }, {"6f 06 00 38 04 t1234"});
        row("getScreenMode_VPos", [](S &s, P &p) { s.getScreenMode_VPos(p); }, {"6f 07 00 00 00 t1234"});
        row("setFsFollowScale", [](S &s, P &p) { s.setFsFollowScale(p); }, {"6f 0a 00 10 00 t1234"});
        row("setInputSource", [](S &s, P &p) { s.setInputSource(p); }, {"72 00 00 11 00 t1234"});
        // DAT4 carries nBoardSelect (0b), and DAT2 and DAT3 stay zero.
        row("getInputSource sends the board", [](S &s, P &p) { s.getInputSource(p); }, {"72 01 00 00 0b t1234"});
        row("getIsDeinterlace keeps DAT2", [](S &s, P &p) { s.getIsDeinterlace(p); }, {"72 13 12 00 00 t1234"});
        // Again only the low 16 bits travel: 01 02 after nVGAHandInfo (13).
        row("set_VGA_HandInfo", [](S &s, P &p) { s.set_VGA_HandInfo(0x30201, p); }, {"72 30 13 01 02 t1234"});
        row("get_VGA_HandInfo", [](S &s, P &p) { s.get_VGA_HandInfo(p); }, {"72 31 13 00 00 t1234"});
        row("set_VGA_AutoInfo", [](S &s, P &p) { s.set_VGA_AutoInfo(p); }, {"72 32 01 00 00 t1234"});
        row("getTakeState", [](S &s, P &p) { s.getTakeState(p); }, {"72 41 00 00 00 t1234"});
        row("setTake", [](S &s, P &p) { s.setTake(p); }, {"72 42 01 00 00 t1234"});
        // DAT2 carries nInputResolution (14) and DAT4 carries the board (0b).
        row("getInputResolution", [](S &s, P &p) { s.getInputResolution(p); }, {"73 01 14 00 0b t1234"});
        row("getInputFreq", [](S &s, P &p) { s.getInputFreq(p); }, {"73 0b 15 00 00 t1234"});
        row("setCustomResolution_Freq", [](S &s, P &p) { s.setCustomResolution_Freq(60, p); }, {"74 0a 00 3c 00 t1234"});
        row("setCustomResolution", [](S &s, P &p) { s.setCustomResolution(p); }, {"74 0c 00 00 00 t1234"});
        row("set_DP_OutputMode", [](S &s, P &p) { s.set_DP_OutputMode(p); }, {"74 18 00 16 00 t1234"});
        row("setFourPortSplitMode", [](S &s, P &p) { s.setFourPortSplitMode(p); }, {"74 22 00 18 19 t1234"});
        row("setDulOutputResolution", [](S &s, P &p) { s.setDulOutputResolution(p); }, {"74 24 00 1a 1b t1234"});
        // This sends nFourPortSplitMode[0] (18).
        row("setCascadeSplitMode", [](S &s, P &p) { s.setCascadeSplitMode(p); }, {"74 26 00 18 00 t1234"});
        row("setSplit_H_1To2_Resolution", [](S &s, P &p) { s.setSplit_H_1To2_Resolution(p); }, {"74 36 00 20 00 t1234"});
        // 3840 is 0x0F00, so it travels as 00 0f after nSplitSelect (21).
        row("setSplit_Width", [](S &s, P &p) { s.setSplit_Width(3840, p); }, {"74 3c 21 00 0f t1234"});
        row("getSplit_DVI_Y", [](S &s, P &p) { s.getSplit_DVI_Y(p); }, {"74 43 21 00 00 t1234"});
        row("setSplit_Backup", [](S &s, P &p) { s.setSplit_Backup(2, p); }, {"74 46 22 02 00 t1234"});
        row("setDualModeOutputType", [](S &s, P &p) { s.setDualModeOutputType(p); }, {"74 4a 00 23 00 t1234"});
        // -1 goes out as its 16-bit two's complement, ff ff.
        row("setSplit_PosY", [](S &s, P &p) { s.setSplit_PosY(-1, p); }, {"74 4e 00 ff ff t1234"});
        row("setLayer_ScaleHeight", [](S &s, P &p) { s.setLayer_ScaleHeight(720, p); }, {"75 12 00 d0 02 t1234"});
        row("setMirrorMode", [](S &s, P &p) { s.setMirrorMode(p); }, {"75 14 25 00 00 t1234"});
        row("getMirrorMode clears DAT2", [](S &s, P &p) { s.getMirrorMode(p); }, {"75 15 00 00 00 t1234"});
        row("setTestPatternCustomGrid", [](S &s, P &p) { s.setTestPatternCustomGrid(p); }, {"75 26 00 2a 00 t1234"});
        row("setTestPatternCustomGridReset", [](S &s, P &p) { s.setTestPatternCustomGridReset(p); }, {"75 30 00 2b 00 t1234"});
        row("setAlpha in DAT4", [](S &s, P &p) { s.setAlpha(p); }, {"76 00 00 00 2c t1234"});
        row("setColorKey", [](S &s, P &p) { s.setColorKey(0xABCD, p); }, {"76 02 00 cd ab t1234"});
        row("setSwitchMode", [](S &s, P &p) { s.setSwitchMode(p); }, {"78 00 00 2e 00 t1234"});
        // The three brightness entries fill DAT2 to DAT4.
        row("setOutputBrightness", [](S &s, P &p) { s.setOutputBrightness(p); }, {"80 00 31 32 33 t1234"});
        row("getOutputContrast", [](S &s, P &p) { s.getOutputContrast(p); }, {"80 03 00 00 00 t1234"});
        row("setColorTemperature", [](S &s, P &p) { s.setColorTemperature(p); }, {"80 08 37 38 39 t1234"});
        row("setOutputGamma", [](S &s, P &p) { s.setOutputGamma(22, p); }, {"80 1a 00 16 00 t1234"});
        row("setAudioInputType", [](S &s, P &p) { s.setAudioInputType(p); }, {"81 14 00 3d 3e t1234"});
        row("getAudioInputType keeps DAT3", [](S &s, P &p) { s.getAudioInputType(p); }, {"81 15 00 3d 00 t1234"});
        // There is no sub-command byte here: the four mask bytes follow 84 directly. The get below
        // clears all four.
        row("setIpMask", [](S &s, P &p) { s.setIpMask(p); }, {"84 ff ff fe 00 t1234"});
        row("getIpMask", [](S &s, P &p) { s.getIpMask(p); }, {"85 00 00 00 00 t1234"});
        row("setIp", [](S &s, P &p) { s.setIp(p); }, {"88 c0 a8 00 64 t1234"});
        row("setGateWay", [](S &s, P &p) { s.setGateWay(p); }, {"8c c0 a8 00 01 t1234"});
        row("getGateWay", [](S &s, P &p) { s.getGateWay(p); }, {"8d 00 00 00 00 t1234"});
        row("set_DE_Switch", [](S &s, P &p) { s.set_DE_Switch(p); }, {"86 00 41 42 00 t1234"});
        row("set_DE_WIDTH", [](S &s, P &p) { s.set_DE_WIDTH(1920, p); }, {"86 06 41 80 07 t1234"});
        row("set_DE_Polarity", [](S &s, P &p) { s.set_DE_Polarity(p); }, {"86 0c 41 44 45 t1234"});
        row("get_DE_DataBit", [](S &s, P &p) { s.get_DE_DataBit(p); }, {"86 15 41 00 00 t1234"});
        row("setNetwork", [](S &s, P &p) { s.setNetwork(p); }, {"8e 00 51 00 00 t1234"});
        row("getDHCP", [](S &s, P &p) { s.getDHCP(p); }, {"8e 03 00 00 00 t1234"});
        row("setConnectType", [](S &s, P &p) { s.setConnectType(p); }, {"9c 02 54 55 00 t1234"});
        row("getConnectType keeps DAT2", [](S &s, P &p) { s.getConnectType(p); }, {"9c 03 54 00 00 t1234"});
        row("setSendCardGamma", [](S &s, P &p) { s.setSendCardGamma(p); }, {"9c 06 00 57 00 t1234"});
        // DAT2 holds nEDIDInputSelect (58), not nEDIDInput (59), which set_EDID_Input sends.
        row("get_EDID_Input reads its own port", [](S &s, P &p) { s.get_EDID_Input(p); }, {"f1 0c 58 00 00 t1234"});
        row("set_EDID_Source", [](S &s, P &p) { s.set_EDID_Source(p); }, {"f2 00 5a 5b 00 t1234"});
        row("set_EDID_SizeW", [](S &s, P &p) { s.set_EDID_SizeW(1920, p); }, {"f2 02 80 07 00 t1234"});
        row("get_EDID_SizeW", [](S &s, P &p) { s.get_EDID_SizeW(p); }, {"f2 03 00 00 00 t1234"});
        row("set_EDID_Custom", [](S &s, P &p) { s.set_EDID_Custom(p); }, {"f2 08 00 00 00 t1234"});
        // DAT3 and DAT4 hold the data length plus one, 129 = 0x0081. The block ends in the low
        // byte of the data sum: 0 + 1 + … + 127 = 8128 = 0x1FC0, giving c0.
        row("set_EDID_Input, 128 bytes", [](S &s, P &p) {
                QByteArray e(128, '\0');
                for (int i = 0; i < 128; ++i)
                    e[i] = char(i);
                s.set_EDID_Input(reinterpret_cast<uchar *>(e.data()), 128, p);
            },
            {"f0 0c 59 81 00 t1234 | " + countingBytes(128) + " c0"});
        // "{256*03}" is the describer's run of 256 bytes of 03. The length is 257 = 0x0101, and
        // the sum 768 = 0x300 ends in 00.
        row("set_EDID_Input, 256 bytes", [](S &s, P &p) { QByteArray e(256, '\x03'); s.set_EDID_Input(reinterpret_cast<uchar *>(e.data()), 256, p); },
            {"f0 0c 59 01 01 t1234 | {256*03} 00"});
        // An empty block still goes out, with length 1 and a zero sum byte.
        row("set_EDID_Input, length 0", [](S &s, P &p) { s.set_EDID_Input(nullptr, 0, p); }, {"f0 0c 59 01 00 t1234 | 00"});
        // 2047 is the largest length that is sent. The length field is 2048 = 0x0800, and the sum
        // 2047 = 0x7FF ends in ff.
        row("set_EDID_Input, 2047 bytes", [](S &s, P &p) { QByteArray e(2047, '\x01'); s.set_EDID_Input(reinterpret_cast<uchar *>(e.data()), 2047, p); },
            {"f0 0c 59 00 08 t1234 | {2047*01} ff"});
        // From 2048 bytes upward nothing is queued, and the same holds for a negative length and
        // for null data.
        row("set_EDID_Input, 2048 bytes", [](S &s, P &p) { QByteArray e(2048, '\x01'); s.set_EDID_Input(reinterpret_cast<uchar *>(e.data()), 2048, p); }, {});
        row("set_EDID_Input, negative length", [](S &s, P &p) { uchar e[1] = {1}; s.set_EDID_Input(e, -1, p); }, {});
        row("set_EDID_Input, null data", [](S &s, P &p) { s.set_EDID_Input(nullptr, 4, p); }, {});
        // A default-constructed record sends player 1 and file 1 with a 1000 ms time-out.
        row("default record: player 1, 1000 ms", [](S &s, P &) { s.get_USB_FileName(P()); }, {"69 09 01 01 00 t1000"});
    }
    // Each row's record is filled by fillDistinct before its call runs.
    void commands() { runTableRow<S, P>(fillDistinct); }

    // The two addressed commands carry the bytes of their plain forms and the address.
    void addressedCommands()
    {
        S s;
        P p;
        fillDistinct(p);
        s.setTakeForSysPlan("10.0.0.8", p);
        s.setTake(p);
        s.getSaveDataForSysPlan(0x0102, "10.0.0.9", p);
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 3);
        // setTakeForSysPlan and setTake must describe the same bytes; only DeviceIP tells them
        // apart.
        QCOMPARE(describeCommand(q[0]), describeCommand(q[1]));
        QCOMPARE(q[0].DeviceIP, QString("10.0.0.8"));
        QCOMPARE(q[1].DeviceIP, QString("100.100.100.100"));
        // 0x0102 goes out as 02 01, the same way getSaveData sends it.
        QCOMPARE(describeCommand(q[2]), QString("68 09 02 01 00 t1234"));
        QCOMPARE(q[2].DeviceIP, QString("10.0.0.9"));
        // All three records keep DeviceType -1 and UdpSendType 0, unlike the search's 1 below.
        for (const model_Protocoldata &r : q) {
            QCOMPARE(int(r.DeviceType), -1);
            QCOMPARE(int(r.UdpSendType), 0);
        }
    }

    void search()
    {
        P p;
        // The search takes its time-out from the record, so both commands end in t2200.
        p.nTimeOut = 2200;
        S().searchDeivce(p);
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 2);
        QCOMPARE(describeCommand(q[0]), QString("68 01 00 00 00 t2200"));
        QCOMPARE(describeCommand(q[1]), QString("6a 11 00 00 00 t2200"));
        QCOMPARE(int(q[0].UdpSendType), 1);
        QCOMPARE(int(q[1].UdpSendType), 1);
    }

    // Every command holds the send lock at least 10 ms after it is queued.
    void pause()
    {
        // Restores the pause that init() zeroed.
        TimingPolicy::reset();
        S s;
        P p;
        // One take, one addressed take and the two-command search queue four records. At 10 ms
        // each, the block must last at least 40 ms.
        QVERIFY(elapsedMs([&] { s.setTake(p); s.setTakeForSysPlan("10.0.0.1", p); s.searchDeivce(p); }) >= 40);
        QCOMPARE(takeSendQueue().size(), 4);
    }
};

QTEST_GUILESS_MAIN(TstDalJuvraPro)
#include "tst_dal_juvrapro.moc"
