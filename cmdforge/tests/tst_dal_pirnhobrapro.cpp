/*
 * Checks the bytes dal_pirnhobrapro queues, using a table whose rows are traced from fillDistinct.
 * Many commands take the current layer (03) or channel (05) as DAT2 and a value's low and high
 * bytes as DAT3 and DAT4. init zeroes the send pause so the table runs without waits. Other slots
 * time the sender members, each of which holds the send lock 10 ms per command. They also check
 * the calibration debug lines and time dal_pirnhobrapro_Mobile, whose setCommonFunction queues one
 * command through the wrapper at 3 ms each.
 */
#include "cmdforge_timing.h"
#include "commandtable.h"
#include "dal_pirnhobrapro.h"
#include "dal_pirnhobrapro_mobile.h"
#include "debugcapture.h"
#include "fakelink.h"
#include "queuefixture.h"
#include "timingpolicy.h"

#include <QtTest>

using namespace testsupport;

using S = dal_pirnhobrapro;
using P = model_hobraproparaEX;
using Call = TableCall<S, P>;
// Lets QTest keep the call type in a data column.
Q_DECLARE_METATYPE(Call)

namespace {

// Every field a command reads gets a value of its own; 16-bit values are written low, high.
void fillDistinct(P &p)
{
    model_hobraprobase &b = p.base;
    model_hobraproPara &a = p.para;
    // The 1234 appears as t1234 in every row that keeps this record.
    p.nTimeOut = 1234;
    // Mode 17 makes setSystemMode send DAT2 02; the table checks 22, 24, 18 and 0 against it.
    b.m_SystemMode = 17;
    b.m_SplitMachineNumState = 0x11, b.m_SplitModeWay = 0x12;
    b.m_Split_HTotal_L = 0x21, b.m_Split_HTotal_H = 0x01;
    b.m_Split_VTotal_L = 0x22, b.m_Split_VTotal_H = 0x02;
    b.m_Split_FirWidth_L = 0x23, b.m_Split_FirWidth_H = 0x03;
    b.m_Split_FirHeight_L = 0x24, b.m_Split_FirHeight_H = 0x04;
    b.m_Split_SecWidth_L = 0x25, b.m_Split_SecWidth_H = 0x05;
    b.m_Split_SecHeight_L = 0x26, b.m_Split_SecHeight_H = 0x06;
    b.m_Split_PosX_L = 0x27, b.m_Split_PosX_H = 0x07;
    b.m_Split_PosY_L = 0x28, b.m_Split_PosY_H = 0x08;
    b.m_OutPutFormat_L = 0x29, b.m_OutPutFormat_H = 0x09;
    b.m_OutputCustomFormat_Width_L = 0x2A, b.m_OutputCustomFormat_Width_H = 0x0A;
    b.m_OutputCustomFormat_Height_L = 0x2B, b.m_OutputCustomFormat_Height_H = 0x0B;
    b.m_OutputCustomFormat_Freq_L = 0x2C, b.m_OutputCustomFormat_Freq_H = 0x0C;
    b.m_GenlockType = 0x13, b.m_ScaleRatioMode = 0x14;
    // Each array's four bytes fill DAT1 to DAT4 in order when setIp, setIpMask or setGateWay sends
    // it.
    const quint8 ip[] = {192, 168, 1, 20}, mask[] = {255, 255, 254, 0}, gateway[] = {192, 168, 1, 1};
    for (int i = 0; i < 4; ++i)
        b.m_Ip[i] = ip[i], b.m_IpMask[i] = mask[i], b.m_GateWay[i] = gateway[i];
    // No expected row contains ee, so a command that read these bytes would show up.
    std::fill(std::begin(b.m_BaseAux), std::end(b.m_BaseAux), quint8(0xEE));
    b.m_De_DVI_OutputType = 0x31, b.m_De_DVI_Bits = 0x32, b.m_De_DVI_ColorRange = 0x33;
    b.m_De_HDMI_OutputType = 0x34, b.m_De_HDMI_Bits = 0x35, b.m_De_HDMI_ColorRange = 0x36;

    // Layer 03 and channel 05 become DAT2 of per-layer and per-channel commands. Input 07 appears
    // in captureLOGO, setInputSource and setEDID_InputPort.
    a.m_CurSelectLayer = 0x03, a.m_CurSelectChannel = 0x05, a.m_CurSelectInput = 0x07;
    // Low bytes run from 0x41 to 0x59 and high bytes from 0x81 to 0x99, so every sent pair names
    // its field.
    a.m_ScreenMode_HSize_L = 0x41, a.m_ScreenMode_HSize_H = 0x81;
    a.m_ScreenMode_VSize_L = 0x42, a.m_ScreenMode_VSize_H = 0x82;
    a.m_ScreenMode_HPos_L = 0x43, a.m_ScreenMode_HPos_H = 0x83;
    a.m_ScreenMode_VPos_L = 0x44, a.m_ScreenMode_VPos_H = 0x84;
    a.m_Layer_MaskLeft_L = 0x45, a.m_Layer_MaskLeft_H = 0x85;
    a.m_Layer_MaskRight_L = 0x46, a.m_Layer_MaskRight_H = 0x86;
    a.m_Layer_MaskTop_L = 0x47, a.m_Layer_MaskTop_H = 0x87;
    a.m_Layer_MaskBottom_L = 0x48, a.m_Layer_MaskBottom_H = 0x88;
    a.m_Layer_ScaleWidth_L = 0x49, a.m_Layer_ScaleWidth_H = 0x89;
    a.m_Layer_ScaleHeight_L = 0x4A, a.m_Layer_ScaleHeight_H = 0x8A;
    a.m_Layer_ScaleX_L = 0x4B, a.m_Layer_ScaleX_H = 0x8B;
    a.m_Layer_ScaleY_L = 0x4C, a.m_Layer_ScaleY_H = 0x8C;
    a.m_Layer_CropWidth_L = 0x4D, a.m_Layer_CropWidth_H = 0x8D;
    a.m_Layer_CropHeight_L = 0x4E, a.m_Layer_CropHeight_H = 0x8E;
    a.m_Layer_CropX_L = 0x4F, a.m_Layer_CropX_H = 0x8F;
    a.m_Layer_CropY_L = 0x50, a.m_Layer_CropY_H = 0x90;
    a.m_InputColorSpace_L = 0x51, a.m_InputColorSpace_H = 0x91;
    a.m_LayerBrightnessR_L = 0x52, a.m_LayerBrightnessR_H = 0x92;
    a.m_LayerBrightnessG_L = 0x53, a.m_LayerBrightnessG_H = 0x93;
    a.m_LayerBrightnessB_L = 0x54, a.m_LayerBrightnessB_H = 0x94;
    a.m_LayerContrastR_L = 0x55, a.m_LayerContrastR_H = 0x95;
    a.m_LayerContrastG_L = 0x56, a.m_LayerContrastG_H = 0x96;
    a.m_LayerContrastB_L = 0x57, a.m_LayerContrastB_H = 0x97;
    a.m_LayerChroma_L = 0x58, a.m_LayerChroma_H = 0x98;
    a.m_LayerHue_L = 0x59, a.m_LayerHue_H = 0x99;
    a.m_LayerColorTemp = 0x61, a.m_LayerGamma = 0x62, a.m_LayerHSharpness = 0x63, a.m_LayerVSharpness = 0x64;
    a.m_LayerHorizontal_NR = 0x65, a.m_LayerVertical_NR = 0x66, a.m_LayerTemporal_NR = 0x67;
    a.m_LayerBlock_NR = 0x68, a.m_LayerMosquito_NR = 0x69, a.m_LayerCombing_NR = 0x6A;
    a.m_LayerColorInvert = 0x6B, a.m_LayerLive_Freeze = 0x6C;
    a.m_Layer_VMirror = 0x6D, a.m_Layer_HMirror = 0x6E, a.m_Layer_Rotation = 0x6F;

    // These two open the calibration block, followed by the 38 bytes A0 to C5.
    p.m_SaturatioofRed_L = 0x05, p.m_SaturatioofRed_H = 0x06;
    for (int i = 0; i < 38; ++i)
        p.m_ColorCingibr[i] = quint8(0xA0 + i);
    p.nTestPatternGrid = 0x71, p.nTestPatternMotion = 0x72, p.nTestPatternCustomGrid = 0x73;
}

} // namespace

class TstDalPirnHobraPro : public QueueFixture
{
    Q_OBJECT
private slots:
    void init() override
    {
        QueueFixture::init();
        CmdforgeTiming::store().set(&CmdforgeTiming::sendPause, 0); // the pause checks put it back
    }

    void commands_data()
    {
        addTableColumns<S, P>();
        // Each row pairs a call with the commands, in order, it must queue.
        auto row = tableRow<S, P>;
        // System and versions
        row("setFactory", [](S &s, P &p) { s.setFactory(p); }, {"68 06 00 00 00 t1234"});
        // 0x10203 sends 03 02: only the low 16 bits travel.
        row("setSaveData", [](S &s, P &p) { s.setSaveData(0x10203, p); }, {"68 08 03 02 00 t1234"});
        // The high byte 01 of 0x1FE reaches DAT3.
        row("getSaveData keeps DAT3", [](S &s, P &p) { s.getSaveData(0x1FE, p); }, {"68 09 fe 01 00 t1234"});
        row("getSaveData_ValidState", [](S &s, P &p) { s.getSaveData_ValidState(7, p); }, {"68 0b 07 00 00 t1234"});
        row("getSaveData_MaxNum", [](S &s, P &p) { s.getSaveData_MaxNum(p); }, {"68 0d 00 00 00 t1234"});
        row("getExOutputBoardType", [](S &s, P &p) { s.getExOutputBoardType(p); }, {"68 1b 00 00 00 t1234"});
        row("getExInputBoard_SoftWareVer", [](S &s, P &p) { s.getExInputBoard_SoftWareVer(p); }, {"6a 09 00 00 00 t1234"});
        row("getSN", [](S &s, P &p) { s.getSN(p); }, {"6a 11 00 00 00 t1234"});
        row("getMainBoard_HardVer", [](S &s, P &p) { s.getMainBoard_HardVer(p); }, {"6a 13 00 00 00 t1234"});
        // Mode classes and the current selection
        row("setSystemMode 17", [](S &s, P &p) { s.setSystemMode(p); }, {"6b 00 02 11 00 t1234"});
        row("setSystemMode 22", [](S &s, P &p) { p.base.m_SystemMode = 22; s.setSystemMode(p); }, {"6b 00 00 16 00 t1234"});
        row("setSystemMode 24", [](S &s, P &p) { p.base.m_SystemMode = 24; s.setSystemMode(p); }, {"6b 00 02 18 00 t1234"});
        row("setSystemMode 18", [](S &s, P &p) { p.base.m_SystemMode = 18; s.setSystemMode(p); }, {"6b 00 ff 12 00 t1234"});
        row("setSystemMode 0", [](S &s, P &p) { p.base.m_SystemMode = 0; s.setSystemMode(p); }, {"6b 00 ff 00 00 t1234"});
        row("getSystemMode", [](S &s, P &p) { s.getSystemMode(p); }, {"6b 01 00 00 00 t1234"});
        row("setCurSelectLayer", [](S &s, P &p) { s.setCurSelectLayer(p); }, {"6b 02 03 00 00 t1234"});
        row("getCurSelectLayer", [](S &s, P &p) { s.getCurSelectLayer(p); }, {"6b 03 00 00 00 t1234"});
        row("setCurSelectChannel", [](S &s, P &p) { s.setCurSelectChannel(p); }, {"6b 04 05 00 00 t1234"});
        // Screen, logo, input
        row("setScreenMode_VSize", [](S &s, P &p) { s.setScreenMode_VSize(p); }, {"6f 02 03 42 82 t1234"});
        row("getScreenMode_VPos", [](S &s, P &p) { s.getScreenMode_VPos(p); }, {"6f 07 03 00 00 t1234"});
        row("setScreenMode_HPos", [](S &s, P &p) { s.setScreenMode_HPos(p); }, {"6f 04 03 43 83 t1234"});
        row("captureLOGO", [](S &s, P &p) { s.captureLOGO(p); }, {"71 01 07 00 00 t1234"});
        row("cancelShowLOGO", [](S &s, P &p) { s.cancelShowLOGO(p); }, {"71 06 07 00 00 t1234"});
        row("setInputSource", [](S &s, P &p) { s.setInputSource(p); }, {"72 00 03 07 00 t1234"});
        row("setInputTP", [](S &s, P &p) { s.setInputTP(0x1234, p); }, {"72 02 03 34 12 t1234"});
        row("getInputTP", [](S &s, P &p) { s.getInputTP(p); }, {"72 03 03 00 00 t1234"});
        row("setEDID_InputPort", [](S &s, P &p) { s.setEDID_InputPort(p); }, {"72 04 00 07 00 t1234"});
        // 0x10780 sends 80 07, its low two bytes.
        row("setEDID_Width drops the third byte", [](S &s, P &p) { s.setEDID_Width(0x10780, p); }, {"72 06 00 80 07 t1234"});
        row("getEDID_Freq", [](S &s, P &p) { s.getEDID_Freq(p); }, {"72 0b 00 00 00 t1234"});
        // Any nonzero value, 5 here, sends 01, and the -1 given to setEDID_FactorReset sends 01
        // too. setEDID_Follow keeps only the low byte of 0x102.
        row("setEDIDEnable 5", [](S &s, P &p) { s.setEDIDEnable(5, p); }, {"72 0c 00 01 00 t1234"});
        row("setEDIDEnable 0", [](S &s, P &p) { s.setEDIDEnable(0, p); }, {"72 0c 00 00 00 t1234"});
        row("setEDID_Follow", [](S &s, P &p) { s.setEDID_Follow(0x102, p); }, {"72 0e 00 02 00 t1234"});
        row("setEDID_FactorReset -1", [](S &s, P &p) { s.setEDID_FactorReset(-1, p); }, {"72 10 00 01 00 t1234"});
        row("setTestPatternMotion", [](S &s, P &p) { s.setTestPatternMotion(p); }, {"72 14 00 72 00 t1234"});
        row("getTestPatternCustomGrid", [](S &s, P &p) { s.getTestPatternCustomGrid(p); }, {"72 17 00 00 00 t1234"});
        // 1080 is 0x0438, sent as 38 04.
        row("setTestPatternGridHeight", [](S &s, P &p) { s.setTestPatternGridHeight(1080, p); }, {"72 1e 00 38 04 t1234"});
        row("setTestPatternCustomGridParas_Reset", [](S &s, P &p) { s.setTestPatternCustomGridParas_Reset(p); }, {"72 20 00 01 00 t1234"});
        row("getInputFormat", [](S &s, P &p) { s.getInputFormat(p); }, {"73 01 03 00 00 t1234"});
        row("setInputColorSpace", [](S &s, P &p) { s.setInputColorSpace(p); }, {"73 12 03 51 91 t1234"});
        // Output
        row("setOutPutFormat", [](S &s, P &p) { s.setOutPutFormat(p); }, {"74 00 05 29 09 t1234"});
        row("setOutputCustomFormat_Height", [](S &s, P &p) { s.setOutputCustomFormat_Height(p); }, {"74 16 01 2b 0b t1234"});
        row("getOutputCustomFormat_Freq", [](S &s, P &p) { s.getOutputCustomFormat_Freq(p); }, {"74 17 02 00 00 t1234"});
        row("setOutputCustomFormat", [](S &s, P &p) { s.setOutputCustomFormat(p); }, {"74 16 03 00 00 t1234"});
        row("getGenlockFormat", [](S &s, P &p) { s.getGenlockFormat(p); }, {"74 19 00 00 00 t1234"});
        row("setGenlockType", [](S &s, P &p) { s.setGenlockType(p); }, {"74 2a 05 13 00 t1234"});
        // Layer window and splicing
        row("setLayerLive_Freeze", [](S &s, P &p) { s.setLayerLive_Freeze(p); }, {"75 00 03 6c 00 t1234"});
        row("setLayer_CropHeight", [](S &s, P &p) { s.setLayer_CropHeight(p); }, {"75 0a 03 4e 8e t1234"});
        row("setLayer_Rotation", [](S &s, P &p) { s.setLayer_Rotation(p); }, {"75 16 03 6f 00 t1234"});
        row("setLayer_VMirror", [](S &s, P &p) { s.setLayer_VMirror(p); }, {"75 18 03 6d 00 t1234"});
        // setScaleRatioMode takes the channel, not the layer.
        row("setScaleRatioMode", [](S &s, P &p) { s.setScaleRatioMode(p); }, {"75 1a 05 14 00 t1234"});
        row("setLayer_MaskTop: the layer", [](S &s, P &p) { s.setLayer_MaskTop(p); }, {"75 1c 03 47 87 t1234"});
        row("getLayer_MaskTop: the channel", [](S &s, P &p) { s.getLayer_MaskTop(p); }, {"75 1d 05 00 00 t1234"});
        row("setLayer_MaskRight", [](S &s, P &p) { s.setLayer_MaskRight(p); }, {"75 22 03 46 86 t1234"});
        // Split commands send DAT2 00, followed by the split field's low and high bytes.
        row("setSplitModeWay", [](S &s, P &p) { s.setSplitModeWay(p); }, {"75 26 00 12 00 t1234"});
        row("setSplit_VTotal", [](S &s, P &p) { s.setSplit_VTotal(p); }, {"75 2a 00 22 02 t1234"});
        row("setSplit_SecHeight", [](S &s, P &p) { s.setSplit_SecHeight(p); }, {"75 32 00 26 06 t1234"});
        row("getSplit_PosY", [](S &s, P &p) { s.getSplit_PosY(p); }, {"75 37 00 00 00 t1234"});
        // setSplitParam and doSwitchTake send a fixed 01 in DAT3.
        row("setSplitParam", [](S &s, P &p) { s.setSplitParam(p); }, {"75 38 00 01 00 t1234"});
        row("setLayer_ScaleX", [](S &s, P &p) { s.setLayer_ScaleX(p); }, {"75 f0 03 4b 8b t1234"});
        row("getLayer_ScaleHeight", [](S &s, P &p) { s.getLayer_ScaleHeight(p); }, {"75 f7 03 00 00 t1234"});
        row("doSwitchTake", [](S &s, P &p) { s.doSwitchTake(p); }, {"78 02 00 01 00 t1234"});
        // Picture
        row("setLayerHue", [](S &s, P &p) { s.setLayerHue(p); }, {"80 06 03 59 99 t1234"});
        row("setLayerColorTemp", [](S &s, P &p) { s.setLayerColorTemp(p); }, {"80 08 03 61 00 t1234"});
        row("setLayerMosquito_NR", [](S &s, P &p) { s.setLayerMosquito_NR(p); }, {"80 16 03 69 00 t1234"});
        row("setLayerGamma", [](S &s, P &p) { s.setLayerGamma(p); }, {"80 1a 03 62 00 t1234"});
        row("setLayerBrightnessB", [](S &s, P &p) { s.setLayerBrightnessB(p); }, {"80 22 03 54 94 t1234"});
        row("setLayerContrastR", [](S &s, P &p) { s.setLayerContrastR(p); }, {"80 24 03 55 95 t1234"});
        row("getLayerColorInvert", [](S &s, P &p) { s.getLayerColorInvert(p); }, {"80 2b 03 00 00 t1234"});
        // Network and DE
        row("setIpMask", [](S &s, P &p) { s.setIpMask(p); }, {"84 ff ff fe 00 t1234"});
        row("getIpMask", [](S &s, P &p) { s.getIpMask(p); }, {"85 00 00 00 00 t1234"});
        row("setIp", [](S &s, P &p) { s.setIp(p); }, {"88 c0 a8 01 14 t1234"});
        row("setGateWay", [](S &s, P &p) { s.setGateWay(p); }, {"8c c0 a8 01 01 t1234"});
        row("getGateWay", [](S &s, P &p) { s.getGateWay(p); }, {"8d 00 00 00 00 t1234"});
        row("setDe_DVI_ColorRange", [](S &s, P &p) { s.setDe_DVI_ColorRange(p); }, {"86 0e 00 33 00 t1234"});
        row("getDe_HDMI_Bits", [](S &s, P &p) { s.getDe_HDMI_Bits(p); }, {"86 15 01 00 00 t1234"});
        // Three commands go out in order, for output type, bits and colour range. DAT2 00 selects
        // the DVI fields and 01 the HDMI ones.
        row("setDe_DVIArgs", [](S &s, P &p) { s.setDe_DVIArgs(p); },
            {"86 0a 00 31 00 t1234", "86 14 00 32 00 t1234", "86 0e 00 33 00 t1234"});
        row("setDe_HDMIArgs", [](S &s, P &p) { s.setDe_HDMIArgs(p); },
            {"86 0a 01 34 00 t1234", "86 14 01 35 00 t1234", "86 0e 01 36 00 t1234"});
        row("getDe_HDMIArgs", [](S &s, P &p) { s.getDe_HDMIArgs(p); },
            {"86 0b 01 00 00 t1234", "86 15 01 00 00 t1234", "86 0f 01 00 00 t1234"});
        // Colour calibration block
        row("setColorCingibr", [](S &s, P &p) { s.setColorCingibr(p); },
            {"f0 1b 00 29 00 t1234 | 05 06 a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3 b4 b5 b6 b7 "
             "b8 b9 ba bb bc bd be bf c0 c1 c2 c3 c4 c5 8a"});
        // With a default record all 41 bytes, the last one included, are zero, and the timeout is
        // 1000.
        row("setColorCingibr, default record", [](S &s, P &p) { p = P(); s.setColorCingibr(p); },
            {"f0 1b 00 29 00 t1000 | {41*00}"});
        row("getColorCingibr", [](S &s, P &p) { s.getColorCingibr(p); }, {"f1 1b 00 00 00 t1234"});
        row("getSN, default record", [](S &s, P &p) { p = P(); s.getSN(p); }, {"6a 11 00 00 00 t1000"});
    }
    void commands() { runTableRow<S, P>(fillDistinct); }

    // The sender family: byte form, no stamp, no gate; the search is broadcast. Every command,
    // the one for an address too, holds the send lock 10 ms after its append.
    void familyMembers()
    {
        // Restores the send pause that init zeroed, so the timing below includes it.
        TimingPolicy::reset();
        S s;
        P p;
        p.nTimeOut = 2222;
        uchar buf[3] = {0x01, 0x02, 0x00};
        // The checksum over the first two bytes lands in the third; for 01 and 02 it is 03.
        s.setCheckSum(buf, 2);
        QCOMPARE(buf[2], uchar(0x03));
        QCOMPARE(s.getBlock(buf, 3), QByteArray("\x01\x02\x03", 3));
        model_Protocoldata r;
        r.CMD = 0x99;
        // Five commands are queued: the raw one, the record appended as it is, the two search
        // reads and the read for an address. At 10 ms each, the run takes at least 50 ms.
        const qint64 ms = elapsedMs([&] {
            // The first argument is the timeout, so this shows as t5, with buf as its block.
            s.sendCmd(5, 0x72, 0x02, 0x03, 0x04, 0x05, buf, 3);
            s.addToQueue(r);
            s.searchDeivce(p);
            s.getSaveDataForSysPlan(0x102, "10.0.0.9", p);
        });
        QVERIFY2(ms >= 50, qPrintable(QString::number(ms)));
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 5);
        QCOMPARE(describeCommand(q[0]), QString("72 02 03 04 05 t5 | 01 02 03"));
        QCOMPARE(int(q[0].DeviceType), -1);
        QCOMPARE(q[1].CMD, quint8(0x99));
        QCOMPARE(describeCommand(q[2]), QString("68 01 00 00 00 t2222"));
        QCOMPARE(describeCommand(q[3]), QString("6a 11 00 00 00 t2222"));
        QCOMPARE(int(q[2].UdpSendType) + int(q[3].UdpSendType), 2);
        // 0x102 sends 02 01, and the address given to getSaveDataForSysPlan is carried in
        // DeviceIP.
        QCOMPARE(describeCommand(q[4]), QString("68 09 02 01 00 t2222"));
        QCOMPARE(q[4].DeviceIP, QString("10.0.0.9"));
        QCOMPARE(int(q[4].UdpSendType), 0);
        QCOMPARE(int(q[4].DeviceType), -1);
    }

    void debugLines()
    {
        S s;
        P p;
        fillDistinct(p);
        DebugCapture capture;
        // Only the two saturation bytes are printed, with their decimal values.
        s.setColorCingibr(p);
        QCOMPARE(capture.messages(), QStringList({"pirnhobraparam.m_SaturatioofRed_L 5", "pirnhobraparam.m_SaturatioofRed_H 6"}));
    }

    // The mobile wrapper: five low bytes and a text, the record's defaults otherwise, queued
    // through the Halvo Juvra set it owns (3 ms with the send lock held before the push).
    void mobileCommonFunction()
    {
        TimingPolicy::reset();
        // Two separate wrappers, each queuing its own command.
        dal_pirnhobrapro_Mobile first, second;
        const qint64 ms = elapsedMs([&] {
            // Only the low byte of each number travels: 0x168 gives 68, 0x103 gives 03 and 0x1FF
            // gives ff.
            first.setCommonFunction(0x168, 2, 0x103, 4, 0x1FF, QStringLiteral("Préset 1"));
            second.setCommonFunction(0x6A, 0x11, 0, 0, 0, QString());
        });
        // At 3 ms per push with the lock held, two pushes take at least 6 ms.
        QVERIFY2(ms >= 6, qPrintable(QString::number(ms)));
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 2);
        // No timeout is passed, and t3000 comes from the record's defaults.
        QCOMPARE(describeCommand(q[0]), QString("68 02 03 04 ff t3000"));
        QCOMPARE(q[0].Text, QStringLiteral("Préset 1"));
        QCOMPARE(int(q[0].SN), 0);
        QCOMPARE(int(q[0].UdpSendType), 0);
        QCOMPARE(int(q[0].DeviceType), -1);
        QVERIFY(q[0].arryDatablock.isEmpty());
        QCOMPARE(describeCommand(q[1]), QString("6a 11 00 00 00 t3000"));
    }
};

QTEST_GUILESS_MAIN(TstDalPirnHobraPro)
#include "tst_dal_pirnhobrapro.moc"
