/*
 * Maps each device command onto a CMD byte and four data bytes, DAT1 to DAT4, and hands it to one
 * shared CommandSetSender, kSender. Values come from the record passed in: the current layer or
 * channel usually picks DAT2, and a record field fills DAT3 and DAT4. The PAIR macros write a set
 * and its get in one line, with the get sending DAT1 + 1. The network addresses use CMD + 1 for
 * the get instead, and the colour calibration goes out as a data block.
 */
#include "dal_pirnhobrapro.h"

#include "commandsetsender.h"
#include "layerblocks_p.h"

#include <QDebug>

using namespace cmdforge;
using namespace cmdforge::blocks;

using P = model_hobraproparaEX;

namespace {

// Every method in this file sends through this one sender, so a change to its profile changes the
// timing and gating of all of them.
constexpr CommandSetSender kSender{SenderProfile{-1, SendGate::Open, SendPause::After, nullptr, false}};

// DATs left out are sent as 0, and the time-out always comes from p.nTimeOut.
void cmd(const P &p, int command, int dat1, int dat2 = 0, int dat3 = 0, int dat4 = 0)
{
    kSender.command(p.nTimeOut, command, dat1, dat2, dat3, dat4);
}

// layer and channel read the record's current selection, so callers set m_CurSelectLayer or
// m_CurSelectChannel before a per-layer or per-channel command.
int layer(const P &p) { return p.para.m_CurSelectLayer; }
int channel(const P &p) { return p.para.m_CurSelectChannel; }

// DAT2 of setSystemMode: the class the mode belongs to.
int modeClass(int mode)
{
    // For example, mode 21 gives 0x02, mode 22 gives 0x00, and mode 5 falls to 0xFF.
    switch (mode) {
    case 17: case 21: case 23: case 24:
        return 0x02;
    case 22:
        return 0x00;
    default:
        return 0xFF;
    }
}

} // namespace

// DAT3 and DAT4 of a record value: a 16-bit value's low and high byte, or one byte and 0.
#define W(field) p.field##_L, p.field##_H
// W and B, and the PAIR macros built on them, name `p` directly, so they work only inside a method
// whose record parameter is called p.
#define B(field) p.field, 0

// A set method and its get: the get sends DAT1 + 1, DAT2 as given (the set's unless named) and
// nothing in DAT3/DAT4.
#define PAIR_AS(set, get, command, dat1, dat2, getDat2, ...) \
    void dal_pirnhobrapro::set(P p) { cmd(p, command, dat1, dat2, __VA_ARGS__); } \
    void dal_pirnhobrapro::get(P p) { cmd(p, command, (dat1) + 1, getDat2); }
// For example, PAIR(setLayer_CropX, getLayer_CropX, 0x75, 0x04, layer(p), W(para.m_Layer_CropX))
// gives a set that sends DAT1 0x04, the layer, m_Layer_CropX_L and m_Layer_CropX_H. The get sends
// DAT1 0x05 and the layer only.
#define PAIR(set, get, command, dat1, dat2, ...) PAIR_AS(set, get, command, dat1, dat2, dat2, __VA_ARGS__)
// The same where the set method sends its int argument as a 16-bit value.
#define ARG_PAIR(set, get, command, dat1, dat2) \
    void dal_pirnhobrapro::set(int value, P p) { cmd(p, command, dat1, dat2, value, value >> 8); } \
    void dal_pirnhobrapro::get(P p) { cmd(p, command, (dat1) + 1, dat2); }

// There are no members to set up, since all sending goes through kSender.
dal_pirnhobrapro::dal_pirnhobrapro() = default;

// Sender family
void dal_pirnhobrapro::sendCmd(int timeOut, uchar cmd, uchar dat1, uchar dat2, uchar dat3, uchar dat4, uchar *buf, int len) { kSender.send(timeOut, cmd, dat1, dat2, dat3, dat4, buf, len); }
// The record is queued as given, and none of the DAT building in this file applies to it.
void dal_pirnhobrapro::addToQueue(model_Protocoldata data) { kSender.queue(data); }
// Only the record's time-out is used.
void dal_pirnhobrapro::searchDeivce(P p) { kSender.search(p.nTimeOut); }
// The sum and block helpers are static members of CommandSetSender and need no sender instance.
void dal_pirnhobrapro::setCheckSum(uchar *buf, int n) { CommandSetSender::putSum(buf, n); }
QByteArray dal_pirnhobrapro::getBlock(uchar *data, int len) { return CommandSetSender::copyBlock(data, len); }

// System (0x68)
void dal_pirnhobrapro::setFactory(P p) { cmd(p, 0x68, 0x06); }
// index goes whole into DAT2 and as index >> 8 into DAT3, so index 260 sends DAT3 = 1.
void dal_pirnhobrapro::setSaveData(int index, P p) { cmd(p, 0x68, 0x08, index, index >> 8); }
void dal_pirnhobrapro::getSaveData(int index, P p) { cmd(p, 0x68, 0x09, index, index >> 8); }
// Sends the same DAT values as getSaveData plus an explicit DAT4 of 0, but addressed to ip through
// sendTo. From the record only the time-out is read.
void dal_pirnhobrapro::getSaveDataForSysPlan(int index, QString ip, P p) { kSender.sendTo(ip, p.nTimeOut, 0x68, 0x09, index, index >> 8, 0); }
void dal_pirnhobrapro::getSaveData_ValidState(int index, P p) { cmd(p, 0x68, 0x0B, index, index >> 8); }
// The maximum count needs no index, so DAT2 and DAT3 are 0.
void dal_pirnhobrapro::getSaveData_MaxNum(P p) { cmd(p, 0x68, 0x0D); }
void dal_pirnhobrapro::getExInputBoardType(P p) { cmd(p, 0x68, 0x19); }
void dal_pirnhobrapro::getExOutputBoardType(P p) { cmd(p, 0x68, 0x1B); }

// Versions and serial number (0x6A)
void dal_pirnhobrapro::getFPGA1_SoftWareVer(P p) { cmd(p, 0x6A, 0x01); }
// Version and serial queries take nothing from the record but its time-out. Each has its own odd
// DAT1 and no set.
void dal_pirnhobrapro::getComBoard_SoftWareVer(P p) { cmd(p, 0x6A, 0x03); }
void dal_pirnhobrapro::getFPGA2_SoftWareVer(P p) { cmd(p, 0x6A, 0x05); }
void dal_pirnhobrapro::getCoreBoard_SoftWareVer(P p) { cmd(p, 0x6A, 0x07); }
void dal_pirnhobrapro::getExInputBoard_SoftWareVer(P p) { cmd(p, 0x6A, 0x09); }
void dal_pirnhobrapro::getExOutputBoard_SoftWareVer(P p) { cmd(p, 0x6A, 0x0B); }
void dal_pirnhobrapro::getSN(P p) { cmd(p, 0x6A, 0x11); }
void dal_pirnhobrapro::getMainBoard_HardVer(P p) { cmd(p, 0x6A, 0x13); }

// Operating mode and current selection (0x6B)
PAIR_AS(setSystemMode, getSystemMode, 0x6B, 0x00, modeClass(p.base.m_SystemMode), 0, p.base.m_SystemMode, 0)
PAIR_AS(setCurSelectLayer, getCurSelectLayer, 0x6B, 0x02, layer(p), 0, 0, 0)
PAIR_AS(setCurSelectChannel, getCurSelectChannel, 0x6B, 0x04, channel(p), 0, 0, 0)

// Screen size and position (0x6F)
PAIR(setScreenMode_HSize, getScreenMode_HSize, 0x6F, 0x00, layer(p), W(para.m_ScreenMode_HSize))
PAIR(setScreenMode_VSize, getScreenMode_VSize, 0x6F, 0x02, layer(p), W(para.m_ScreenMode_VSize))
PAIR(setScreenMode_HPos, getScreenMode_HPos, 0x6F, 0x04, layer(p), W(para.m_ScreenMode_HPos))
PAIR(setScreenMode_VPos, getScreenMode_VPos, 0x6F, 0x06, layer(p), W(para.m_ScreenMode_VPos))

// Logo (0x71)
void dal_pirnhobrapro::showLOGO(P p) { cmd(p, 0x71, 0x00, p.para.m_CurSelectInput); }
// The logo commands are keyed by the selected input in DAT2, not by the layer.
void dal_pirnhobrapro::captureLOGO(P p) { cmd(p, 0x71, 0x01, p.para.m_CurSelectInput); }
void dal_pirnhobrapro::checkLOGOState(P p) { cmd(p, 0x71, 0x03, p.para.m_CurSelectInput); }
void dal_pirnhobrapro::cancelShowLOGO(P p) { cmd(p, 0x71, 0x06, p.para.m_CurSelectInput); }

// Input, EDID values and input test pattern (0x72)
PAIR(setInputSource, getInputSource, 0x72, 0x00, layer(p), B(para.m_CurSelectInput))
ARG_PAIR(setInputTP, getInputTP, 0x72, 0x02, layer(p))
PAIR(setEDID_InputPort, getEDID_InputPort, 0x72, 0x04, 0, B(para.m_CurSelectInput))
ARG_PAIR(setEDID_Width, getEDID_Width, 0x72, 0x06, 0)
ARG_PAIR(setEDID_Height, getEDID_Height, 0x72, 0x08, 0)
ARG_PAIR(setEDID_Freq, getEDID_Freq, 0x72, 0x0A, 0)
void dal_pirnhobrapro::setEDIDEnable(int enable, P p) { cmd(p, 0x72, 0x0C, 0, enable != 0); }
// Unlike setEDIDEnable and setEDID_FactorReset, follow goes into DAT3 unchanged rather than as 0
// or 1.
void dal_pirnhobrapro::setEDID_Follow(int follow, P p) { cmd(p, 0x72, 0x0E, 0, follow); }
// The get sends DAT2 0, as the set does.
void dal_pirnhobrapro::getEDID_Follow(P p) { cmd(p, 0x72, 0x0F); }
// Any nonzero reset sends 1 in DAT3, so a reset of 5 sends 1.
void dal_pirnhobrapro::setEDID_FactorReset(int reset, P p) { cmd(p, 0x72, 0x10, 0, reset != 0); }
// The test-pattern pairs use DAT2 0 whatever layer is selected.
PAIR(setTestPatternGrid, getTestPatternGrid, 0x72, 0x12, 0, B(nTestPatternGrid))
PAIR(setTestPatternMotion, getTestPatternMotion, 0x72, 0x14, 0, B(nTestPatternMotion))
PAIR(setTestPatternCustomGrid, getTestPatternCustomGrid, 0x72, 0x16, 0, B(nTestPatternCustomGrid))
ARG_PAIR(setTestPatternGridX, getTestPatternGridX, 0x72, 0x18, 0)
ARG_PAIR(setTestPatternGridY, getTestPatternGridY, 0x72, 0x1A, 0)
ARG_PAIR(setTestPatternGridWidth, getTestPatternGridWidth, 0x72, 0x1C, 0)
ARG_PAIR(setTestPatternGridHeight, getTestPatternGridHeight, 0x72, 0x1E, 0)
void dal_pirnhobrapro::setTestPatternCustomGridParas_Reset(P p) { cmd(p, 0x72, 0x20, 0, 1); }

// Input format (0x73)
void dal_pirnhobrapro::getInputFormat(P p) { cmd(p, 0x73, 0x01, layer(p)); }
// The input colour space is per layer and 16 bits wide.
PAIR(setInputColorSpace, getInputColorSpace, 0x73, 0x12, layer(p), W(para.m_InputColorSpace))

// Output format, custom timing, genlock (0x74)
PAIR(setOutPutFormat, getOutPutFormat, 0x74, 0x00, channel(p), W(base.m_OutPutFormat))
PAIR(setOutputCustomFormat_Width, getOutputCustomFormat_Width, 0x74, 0x16, 0, W(base.m_OutputCustomFormat_Width))
PAIR(setOutputCustomFormat_Height, getOutputCustomFormat_Height, 0x74, 0x16, 1, W(base.m_OutputCustomFormat_Height))
PAIR(setOutputCustomFormat_Freq, getOutputCustomFormat_Freq, 0x74, 0x16, 2, W(base.m_OutputCustomFormat_Freq))
void dal_pirnhobrapro::setOutputCustomFormat(P p) { cmd(p, 0x74, 0x16, 3); }
// There is no set for the genlock format; only the query is sent.
void dal_pirnhobrapro::getGenlockFormat(P p) { cmd(p, 0x74, 0x19); }
// The genlock type is set per output channel, so DAT2 is the channel.
PAIR(setGenlockType, getGenlockType, 0x74, 0x2A, channel(p), B(base.m_GenlockType))

// Layer window and splicing (0x75)
PAIR(setLayerLive_Freeze, getLayerLive_Freeze, 0x75, 0x00, layer(p), B(para.m_LayerLive_Freeze))
PAIR(setLayer_CropX, getLayer_CropX, 0x75, 0x04, layer(p), W(para.m_Layer_CropX))
PAIR(setLayer_CropY, getLayer_CropY, 0x75, 0x06, layer(p), W(para.m_Layer_CropY))
PAIR(setLayer_CropWidth, getLayer_CropWidth, 0x75, 0x08, layer(p), W(para.m_Layer_CropWidth))
PAIR(setLayer_CropHeight, getLayer_CropHeight, 0x75, 0x0A, layer(p), W(para.m_Layer_CropHeight))
PAIR(setLayer_HMirror, getLayer_HMirror, 0x75, 0x14, layer(p), B(para.m_Layer_HMirror))
PAIR(setLayer_Rotation, getLayer_Rotation, 0x75, 0x16, layer(p), B(para.m_Layer_Rotation))
PAIR(setLayer_VMirror, getLayer_VMirror, 0x75, 0x18, layer(p), B(para.m_Layer_VMirror))
PAIR(setScaleRatioMode, getScaleRatioMode, 0x75, 0x1A, channel(p), B(base.m_ScaleRatioMode))
PAIR_AS(setLayer_MaskTop, getLayer_MaskTop, 0x75, 0x1C, layer(p), channel(p), W(para.m_Layer_MaskTop))
PAIR_AS(setLayer_MaskBottom, getLayer_MaskBottom, 0x75, 0x1E, layer(p), channel(p), W(para.m_Layer_MaskBottom))
PAIR_AS(setLayer_MaskLeft, getLayer_MaskLeft, 0x75, 0x20, layer(p), channel(p), W(para.m_Layer_MaskLeft))
PAIR_AS(setLayer_MaskRight, getLayer_MaskRight, 0x75, 0x22, layer(p), channel(p), W(para.m_Layer_MaskRight))
PAIR(setSplitMachineNumState, getSplitMachineNumState, 0x75, 0x24, 0, B(base.m_SplitMachineNumState))
PAIR(setSplitModeWay, getSplitModeWay, 0x75, 0x26, 0, B(base.m_SplitModeWay))
PAIR(setSplit_HTotal, getSplit_HTotal, 0x75, 0x28, 0, W(base.m_Split_HTotal))
PAIR(setSplit_VTotal, getSplit_VTotal, 0x75, 0x2A, 0, W(base.m_Split_VTotal))
PAIR(setSplit_FirWidth, getSplit_FirWidth, 0x75, 0x2C, 0, W(base.m_Split_FirWidth))
PAIR(setSplit_FirHeight, getSplit_FirHeight, 0x75, 0x2E, 0, W(base.m_Split_FirHeight))
PAIR(setSplit_SecWidth, getSplit_SecWidth, 0x75, 0x30, 0, W(base.m_Split_SecWidth))
PAIR(setSplit_SecHeight, getSplit_SecHeight, 0x75, 0x32, 0, W(base.m_Split_SecHeight))
PAIR(setSplit_PosX, getSplit_PosX, 0x75, 0x34, 0, W(base.m_Split_PosX))
PAIR(setSplit_PosY, getSplit_PosY, 0x75, 0x36, 0, W(base.m_Split_PosY))
void dal_pirnhobrapro::setSplitParam(P p) { cmd(p, 0x75, 0x38, 0, 1); }
// The scale window uses DAT1 0xF0 to 0xF7, after the splicing block's 0x24 to 0x38.
PAIR(setLayer_ScaleX, getLayer_ScaleX, 0x75, 0xF0, layer(p), W(para.m_Layer_ScaleX))
PAIR(setLayer_ScaleY, getLayer_ScaleY, 0x75, 0xF2, layer(p), W(para.m_Layer_ScaleY))
PAIR(setLayer_ScaleWidth, getLayer_ScaleWidth, 0x75, 0xF4, layer(p), W(para.m_Layer_ScaleWidth))
PAIR(setLayer_ScaleHeight, getLayer_ScaleHeight, 0x75, 0xF6, layer(p), W(para.m_Layer_ScaleHeight))

// Take (0x78)
void dal_pirnhobrapro::doSwitchTake(P p) { cmd(p, 0x78, 0x02, 0, 1); }

// Picture adjustments of the current layer (0x80)
PAIR(setLayerChroma, getLayerChroma, 0x80, 0x04, layer(p), W(para.m_LayerChroma))
PAIR(setLayerHue, getLayerHue, 0x80, 0x06, layer(p), W(para.m_LayerHue))
PAIR(setLayerColorTemp, getLayerColorTemp, 0x80, 0x08, layer(p), B(para.m_LayerColorTemp))
PAIR(setLayerHSharpness, getLayerHSharpness, 0x80, 0x0A, layer(p), B(para.m_LayerHSharpness))
PAIR(setLayerVSharpness, getLayerVSharpness, 0x80, 0x0C, layer(p), B(para.m_LayerVSharpness))
PAIR(setLayerHorizontal_NR, getLayerHorizontal_NR, 0x80, 0x0E, layer(p), B(para.m_LayerHorizontal_NR))
PAIR(setLayerVertical_NR, getLayerVertical_NR, 0x80, 0x10, layer(p), B(para.m_LayerVertical_NR))
PAIR(setLayerTemporal_NR, getLayerTemporal_NR, 0x80, 0x12, layer(p), B(para.m_LayerTemporal_NR))
PAIR(setLayerBlock_NR, getLayerBlock_NR, 0x80, 0x14, layer(p), B(para.m_LayerBlock_NR))
PAIR(setLayerMosquito_NR, getLayerMosquito_NR, 0x80, 0x16, layer(p), B(para.m_LayerMosquito_NR))
PAIR(setLayerCombing_NR, getLayerCombing_NR, 0x80, 0x18, layer(p), B(para.m_LayerCombing_NR))
PAIR(setLayerGamma, getLayerGamma, 0x80, 0x1A, layer(p), B(para.m_LayerGamma))
PAIR(setLayerBrightnessR, getLayerBrightnessR, 0x80, 0x1E, layer(p), W(para.m_LayerBrightnessR))
PAIR(setLayerBrightnessG, getLayerBrightnessG, 0x80, 0x20, layer(p), W(para.m_LayerBrightnessG))
PAIR(setLayerBrightnessB, getLayerBrightnessB, 0x80, 0x22, layer(p), W(para.m_LayerBrightnessB))
PAIR(setLayerContrastR, getLayerContrastR, 0x80, 0x24, layer(p), W(para.m_LayerContrastR))
PAIR(setLayerContrastG, getLayerContrastG, 0x80, 0x26, layer(p), W(para.m_LayerContrastG))
PAIR(setLayerContrastB, getLayerContrastB, 0x80, 0x28, layer(p), W(para.m_LayerContrastB))
PAIR(setLayerColorInvert, getLayerColorInvert, 0x80, 0x2A, layer(p), B(para.m_LayerColorInvert))

// Network addresses: the set carries the four bytes in DAT1 to DAT4, the get is CMD + 1
void dal_pirnhobrapro::setIpMask(P p) { cmd(p, 0x84, p.base.m_IpMask[0], p.base.m_IpMask[1], p.base.m_IpMask[2], p.base.m_IpMask[3]); }
// Each get sends CMD + 1 with DAT1 0 and every other DAT 0, so it is tied to its set only through
// CMD.
void dal_pirnhobrapro::getIpMask(P p) { cmd(p, 0x85, 0); }
// The four octets go in order: m_Ip {192, 168, 0, 10} sends DAT1 192, DAT2 168, DAT3 0 and DAT4
// 10.
void dal_pirnhobrapro::setIp(P p) { cmd(p, 0x88, p.base.m_Ip[0], p.base.m_Ip[1], p.base.m_Ip[2], p.base.m_Ip[3]); }
void dal_pirnhobrapro::getIp(P p) { cmd(p, 0x89, 0); }
void dal_pirnhobrapro::setGateWay(P p) { cmd(p, 0x8C, p.base.m_GateWay[0], p.base.m_GateWay[1], p.base.m_GateWay[2], p.base.m_GateWay[3]); }
void dal_pirnhobrapro::getGateWay(P p) { cmd(p, 0x8D, 0); }

// DE signal (0x86): DAT2 0 the DVI output, 1 the HDMI output
PAIR(setDe_DVI_OutputType, getDe_DVI_OutputType, 0x86, 0x0A, 0, B(base.m_De_DVI_OutputType))
PAIR(setDe_DVI_ColorRange, getDe_DVI_ColorRange, 0x86, 0x0E, 0, B(base.m_De_DVI_ColorRange))
PAIR(setDe_DVI_Bits, getDe_DVI_Bits, 0x86, 0x14, 0, B(base.m_De_DVI_Bits))
PAIR(setDe_HDMI_OutputType, getDe_HDMI_OutputType, 0x86, 0x0A, 1, B(base.m_De_HDMI_OutputType))
PAIR(setDe_HDMI_ColorRange, getDe_HDMI_ColorRange, 0x86, 0x0E, 1, B(base.m_De_HDMI_ColorRange))
PAIR(setDe_HDMI_Bits, getDe_HDMI_Bits, 0x86, 0x14, 1, B(base.m_De_HDMI_Bits))
void dal_pirnhobrapro::setDe_DVIArgs(P p) { setDe_DVI_OutputType(p); setDe_DVI_Bits(p); setDe_DVI_ColorRange(p); }
// Each ...Args method queues three commands in the order output type, bits, colour range, not in
// the order the pairs are declared.
void dal_pirnhobrapro::getDe_DVIArgs(P p) { getDe_DVI_OutputType(p); getDe_DVI_Bits(p); getDe_DVI_ColorRange(p); }
void dal_pirnhobrapro::setDe_HDMIArgs(P p) { setDe_HDMI_OutputType(p); setDe_HDMI_Bits(p); setDe_HDMI_ColorRange(p); }
void dal_pirnhobrapro::getDe_HDMIArgs(P p) { getDe_HDMI_OutputType(p); getDe_HDMI_Bits(p); getDe_HDMI_ColorRange(p); }

// Colour calibration: the 40 bytes as held, then their sum
void dal_pirnhobrapro::setColorCingibr(P p)
{
    // The block starts with the red saturation low byte, then its high byte, then m_ColorCingibr
    // as held.
    const QByteArray block = exact(41, [&](BlockWriter &w) {
        w.u8(p.m_SaturatioofRed_L).u8(p.m_SaturatioofRed_H).bytes(p.m_ColorCingibr, int(sizeof p.m_ColorCingibr));
    });
    // The casts print the first two block bytes as unsigned numbers, so 0xFF shows as 255.
    qDebug() << "pirnhobraparam.m_SaturatioofRed_L" << int(quint8(block.at(0)));
    qDebug() << "pirnhobraparam.m_SaturatioofRed_H" << int(quint8(block.at(1)));
    // Sent through lengthBlock with CMD 0xF0, DAT1 0x1B and DAT2 0, carrying the block rather than
    // DAT3/DAT4 values.
    kSender.lengthBlock(p.nTimeOut, 0xF0, 0x1B, 0, block);
}
// The get moves CMD to 0xF1 and keeps DAT1 0x1B, unlike the PAIR gets, which raise DAT1.
void dal_pirnhobrapro::getColorCingibr(P p) { cmd(p, 0xF1, 0x1B); }
