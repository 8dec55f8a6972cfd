/*
 * Declares a command-set class with no data members. Each method sends one device command, or
 * three for the ...Args methods. Every method takes the parameter record by value, so the caller
 * fills the current layer, channel or input and the value fields first, and the copy made at the
 * call is what gets encoded. Set and get methods come in pairs: the set carries a record field or
 * an int argument, and the get asks for the same setting with DAT1 one higher, or, for the network
 * addresses, with CMD one higher.
 */
#ifndef DAL_PIRNHOBRAPRO_H
#define DAL_PIRNHOBRAPRO_H

#include "cmdforge_global.h"

#include "model_hobraproparam.h"
#include "model_protocoldata.h"

#include <QByteArray>
#include <QString>

// Command set of the Pirn Hobra Pro processor. Each method queues its command (the ...Args
// methods three) built from the record `p`, with `p.nTimeOut` as the reply time-out; every
// command holds the send lock for a short pause after it is queued. No gate.
class CMDFORGE_EXPORT dal_pirnhobrapro
{
public:
    // There is nothing to initialise, and every instance sends through the same shared sender.
    dal_pirnhobrapro();

    // Sender family
    void sendCmd(int timeOut, uchar cmd, uchar dat1, uchar dat2, uchar dat3, uchar dat4, uchar *buf, int len);
    // Queues a ready-made protocol record unchanged, outside the CMD/DAT building of the other
    // methods.
    void addToQueue(model_Protocoldata data);
    // Uses only p.nTimeOut.
    void searchDeivce(model_hobraproparaEX p);
    // Delegates to CommandSetSender::putSum with the same buffer and count.
    void setCheckSum(uchar *buf, int n);
    // Delegates to CommandSetSender::copyBlock with the same arguments.
    QByteArray getBlock(uchar *data, int len);

    // System (0x68)
    void setFactory(model_hobraproparaEX p);
    // index goes into DAT2 whole and as index >> 8 into DAT3. The set uses DAT1 0x08 and the get
    // uses 0x09.
    void setSaveData(int index, model_hobraproparaEX p);
    void getSaveData(int index, model_hobraproparaEX p);
    // Works like getSaveData but is addressed to ip through the sender's sendTo, and only the
    // time-out is read from p.
    void getSaveDataForSysPlan(int index, QString ip, model_hobraproparaEX p);
    // Uses DAT1 0x0B with the same index split.
    void getSaveData_ValidState(int index, model_hobraproparaEX p);
    // Needs no index, so DAT2 and DAT3 are 0.
    void getSaveData_MaxNum(model_hobraproparaEX p);
    void getExInputBoardType(model_hobraproparaEX p);
    void getExOutputBoardType(model_hobraproparaEX p);

    // Versions and serial number (0x6A)
    void getFPGA1_SoftWareVer(model_hobraproparaEX p);
    // The version queries read only the time-out from p, and none of them has a set.
    void getComBoard_SoftWareVer(model_hobraproparaEX p);
    void getFPGA2_SoftWareVer(model_hobraproparaEX p);
    void getCoreBoard_SoftWareVer(model_hobraproparaEX p);
    void getExInputBoard_SoftWareVer(model_hobraproparaEX p);
    void getExOutputBoard_SoftWareVer(model_hobraproparaEX p);
    void getSN(model_hobraproparaEX p);
    void getMainBoard_HardVer(model_hobraproparaEX p);

    // Operating mode and current selection (0x6B)
    void setSystemMode(model_hobraproparaEX p);
    // The get sends DAT2 0. The set sends the mode in DAT3 and its class in DAT2: 17, 21, 23 or 24
    // give 0x02, 22 gives 0x00, and any other mode gives 0xFF.
    void getSystemMode(model_hobraproparaEX p);
    void setCurSelectLayer(model_hobraproparaEX p);
    // The set sends the record's current layer in DAT2, and the get sends DAT2 0.
    void getCurSelectLayer(model_hobraproparaEX p);
    void setCurSelectChannel(model_hobraproparaEX p);
    void getCurSelectChannel(model_hobraproparaEX p);

    // Screen size and position of the current layer (0x6F)
    void setScreenMode_HSize(model_hobraproparaEX p);
    // Each set sends its 16-bit field low byte first in DAT3 and DAT4, and each get sends DAT1 + 1
    // with the layer only.
    void getScreenMode_HSize(model_hobraproparaEX p);
    void setScreenMode_VSize(model_hobraproparaEX p);
    void getScreenMode_VSize(model_hobraproparaEX p);
    void setScreenMode_HPos(model_hobraproparaEX p);
    void getScreenMode_HPos(model_hobraproparaEX p);
    void setScreenMode_VPos(model_hobraproparaEX p);
    void getScreenMode_VPos(model_hobraproparaEX p);

    // Logo (0x71)
    void showLOGO(model_hobraproparaEX p);
    // Logo commands take the selected input, not the layer, as DAT2. Their DAT1 values are 0x00,
    // 0x01, 0x03 and 0x06.
    void captureLOGO(model_hobraproparaEX p);
    void checkLOGOState(model_hobraproparaEX p);
    void cancelShowLOGO(model_hobraproparaEX p);

    // Input, EDID values and input test pattern (0x72)
    void setInputSource(model_hobraproparaEX p);
    void getInputSource(model_hobraproparaEX p);
    // pattern is an argument, not a record field. It is sent after the layer as a 16-bit value, so
    // 258 sends DAT3 = 258 and DAT4 = 1.
    void setInputTP(int pattern, model_hobraproparaEX p);
    void getInputTP(model_hobraproparaEX p);
    // Sends DAT2 0 and the selected input as one byte in DAT3.
    void setEDID_InputPort(model_hobraproparaEX p);
    void getEDID_InputPort(model_hobraproparaEX p);
    // The EDID width, height and frequency come from the argument with DAT2 0, and value >> 8 goes
    // in DAT4.
    void setEDID_Width(int width, model_hobraproparaEX p);
    void getEDID_Width(model_hobraproparaEX p);
    void setEDID_Height(int height, model_hobraproparaEX p);
    void getEDID_Height(model_hobraproparaEX p);
    void setEDID_Freq(int freq, model_hobraproparaEX p);
    void getEDID_Freq(model_hobraproparaEX p);
    // Any nonzero enable is sent as 1, and there is no get.
    void setEDIDEnable(int enable, model_hobraproparaEX p);
    // follow is sent in DAT3 as given, not reduced to 0 or 1.
    void setEDID_Follow(int follow, model_hobraproparaEX p);
    void getEDID_Follow(model_hobraproparaEX p);
    // Any nonzero reset is sent as 1.
    void setEDID_FactorReset(int reset, model_hobraproparaEX p);
    // The grid, motion and custom-grid selectors are single-byte record fields sent with DAT2 0.
    void setTestPatternGrid(model_hobraproparaEX p);
    void getTestPatternGrid(model_hobraproparaEX p);
    void setTestPatternMotion(model_hobraproparaEX p);
    void getTestPatternMotion(model_hobraproparaEX p);
    void setTestPatternCustomGrid(model_hobraproparaEX p);
    void getTestPatternCustomGrid(model_hobraproparaEX p);
    // Grid position and size come from the argument as 16-bit values.
    void setTestPatternGridX(int value, model_hobraproparaEX p);
    void getTestPatternGridX(model_hobraproparaEX p);
    void setTestPatternGridY(int value, model_hobraproparaEX p);
    void getTestPatternGridY(model_hobraproparaEX p);
    void setTestPatternGridWidth(int value, model_hobraproparaEX p);
    void getTestPatternGridWidth(model_hobraproparaEX p);
    void setTestPatternGridHeight(int value, model_hobraproparaEX p);
    void getTestPatternGridHeight(model_hobraproparaEX p);
    // Sends DAT1 0x20 with DAT3 1 and reads no record field.
    void setTestPatternCustomGridParas_Reset(model_hobraproparaEX p);

    // Input format (0x73)
    void getInputFormat(model_hobraproparaEX p);
    // A per-layer 16-bit value.
    void setInputColorSpace(model_hobraproparaEX p);
    void getInputColorSpace(model_hobraproparaEX p);

    // Output format, custom timing, genlock (0x74)
    void setOutPutFormat(model_hobraproparaEX p);
    void getOutPutFormat(model_hobraproparaEX p);
    // Width, height and frequency all use DAT1 0x16 and differ only by DAT2 0, 1 and 2, and all
    // their gets send DAT1 0x17. setOutputCustomFormat sends DAT2 3 with no value.
    void setOutputCustomFormat_Width(model_hobraproparaEX p);
    void getOutputCustomFormat_Width(model_hobraproparaEX p);
    void setOutputCustomFormat_Height(model_hobraproparaEX p);
    void getOutputCustomFormat_Height(model_hobraproparaEX p);
    void setOutputCustomFormat_Freq(model_hobraproparaEX p);
    void getOutputCustomFormat_Freq(model_hobraproparaEX p);
    void setOutputCustomFormat(model_hobraproparaEX p);
    // Query only; there is no set for the genlock format.
    void getGenlockFormat(model_hobraproparaEX p);
    // DAT2 is the current channel.
    void setGenlockType(model_hobraproparaEX p);
    void getGenlockType(model_hobraproparaEX p);

    // Layer window and splicing (0x75)
    void setLayerLive_Freeze(model_hobraproparaEX p);
    // Freeze, crop, mirror and rotation act on the current layer.
    void getLayerLive_Freeze(model_hobraproparaEX p);
    void setLayer_CropX(model_hobraproparaEX p);
    void getLayer_CropX(model_hobraproparaEX p);
    void setLayer_CropY(model_hobraproparaEX p);
    void getLayer_CropY(model_hobraproparaEX p);
    void setLayer_CropWidth(model_hobraproparaEX p);
    void getLayer_CropWidth(model_hobraproparaEX p);
    void setLayer_CropHeight(model_hobraproparaEX p);
    void getLayer_CropHeight(model_hobraproparaEX p);
    void setLayer_HMirror(model_hobraproparaEX p);
    void getLayer_HMirror(model_hobraproparaEX p);
    void setLayer_Rotation(model_hobraproparaEX p);
    void getLayer_Rotation(model_hobraproparaEX p);
    void setLayer_VMirror(model_hobraproparaEX p);
    void getLayer_VMirror(model_hobraproparaEX p);
    // The scale ratio mode goes by the channel, not the layer.
    void setScaleRatioMode(model_hobraproparaEX p);
    void getScaleRatioMode(model_hobraproparaEX p);
    // The mask sets send the layer in DAT2, but the mask gets send the channel there instead.
    void setLayer_MaskTop(model_hobraproparaEX p);
    void getLayer_MaskTop(model_hobraproparaEX p);
    void setLayer_MaskBottom(model_hobraproparaEX p);
    void getLayer_MaskBottom(model_hobraproparaEX p);
    void setLayer_MaskLeft(model_hobraproparaEX p);
    void getLayer_MaskLeft(model_hobraproparaEX p);
    void setLayer_MaskRight(model_hobraproparaEX p);
    void getLayer_MaskRight(model_hobraproparaEX p);
    // The splicing commands send DAT2 0, with no layer or channel.
    void setSplitMachineNumState(model_hobraproparaEX p);
    void getSplitMachineNumState(model_hobraproparaEX p);
    void setSplitModeWay(model_hobraproparaEX p);
    void getSplitModeWay(model_hobraproparaEX p);
    void setSplit_HTotal(model_hobraproparaEX p);
    void getSplit_HTotal(model_hobraproparaEX p);
    void setSplit_VTotal(model_hobraproparaEX p);
    void getSplit_VTotal(model_hobraproparaEX p);
    void setSplit_FirWidth(model_hobraproparaEX p);
    void getSplit_FirWidth(model_hobraproparaEX p);
    void setSplit_FirHeight(model_hobraproparaEX p);
    void getSplit_FirHeight(model_hobraproparaEX p);
    void setSplit_SecWidth(model_hobraproparaEX p);
    void getSplit_SecWidth(model_hobraproparaEX p);
    void setSplit_SecHeight(model_hobraproparaEX p);
    void getSplit_SecHeight(model_hobraproparaEX p);
    void setSplit_PosX(model_hobraproparaEX p);
    void getSplit_PosX(model_hobraproparaEX p);
    void setSplit_PosY(model_hobraproparaEX p);
    void getSplit_PosY(model_hobraproparaEX p);
    // Sends DAT1 0x38 and DAT3 1 without any record value.
    void setSplitParam(model_hobraproparaEX p);
    // The scale window uses DAT1 0xF0 to 0xF7 for the current layer.
    void setLayer_ScaleX(model_hobraproparaEX p);
    void getLayer_ScaleX(model_hobraproparaEX p);
    void setLayer_ScaleY(model_hobraproparaEX p);
    void getLayer_ScaleY(model_hobraproparaEX p);
    void setLayer_ScaleWidth(model_hobraproparaEX p);
    void getLayer_ScaleWidth(model_hobraproparaEX p);
    void setLayer_ScaleHeight(model_hobraproparaEX p);
    void getLayer_ScaleHeight(model_hobraproparaEX p);

    // Take (0x78)
    void doSwitchTake(model_hobraproparaEX p);

    // Picture adjustments of the current layer (0x80)
    void setLayerChroma(model_hobraproparaEX p);
    // Chroma, hue and the R, G and B brightness and contrast are 16-bit. The other adjustments are
    // one byte with DAT4 0.
    void getLayerChroma(model_hobraproparaEX p);
    void setLayerHue(model_hobraproparaEX p);
    void getLayerHue(model_hobraproparaEX p);
    void setLayerColorTemp(model_hobraproparaEX p);
    void getLayerColorTemp(model_hobraproparaEX p);
    void setLayerHSharpness(model_hobraproparaEX p);
    void getLayerHSharpness(model_hobraproparaEX p);
    void setLayerVSharpness(model_hobraproparaEX p);
    void getLayerVSharpness(model_hobraproparaEX p);
    void setLayerHorizontal_NR(model_hobraproparaEX p);
    void getLayerHorizontal_NR(model_hobraproparaEX p);
    void setLayerVertical_NR(model_hobraproparaEX p);
    void getLayerVertical_NR(model_hobraproparaEX p);
    void setLayerTemporal_NR(model_hobraproparaEX p);
    void getLayerTemporal_NR(model_hobraproparaEX p);
    void setLayerBlock_NR(model_hobraproparaEX p);
    void getLayerBlock_NR(model_hobraproparaEX p);
    void setLayerMosquito_NR(model_hobraproparaEX p);
    void getLayerMosquito_NR(model_hobraproparaEX p);
    void setLayerCombing_NR(model_hobraproparaEX p);
    void getLayerCombing_NR(model_hobraproparaEX p);
    void setLayerGamma(model_hobraproparaEX p);
    void getLayerGamma(model_hobraproparaEX p);
    void setLayerBrightnessR(model_hobraproparaEX p);
    void getLayerBrightnessR(model_hobraproparaEX p);
    void setLayerBrightnessG(model_hobraproparaEX p);
    void getLayerBrightnessG(model_hobraproparaEX p);
    void setLayerBrightnessB(model_hobraproparaEX p);
    void getLayerBrightnessB(model_hobraproparaEX p);
    void setLayerContrastR(model_hobraproparaEX p);
    void getLayerContrastR(model_hobraproparaEX p);
    void setLayerContrastG(model_hobraproparaEX p);
    void getLayerContrastG(model_hobraproparaEX p);
    void setLayerContrastB(model_hobraproparaEX p);
    void getLayerContrastB(model_hobraproparaEX p);
    void setLayerColorInvert(model_hobraproparaEX p);
    void getLayerColorInvert(model_hobraproparaEX p);

    // Network addresses (0x84, 0x88, 0x8C)
    void setIpMask(model_hobraproparaEX p);
    // The get sends CMD + 1 (0x85, 0x89 or 0x8D) with all DATs 0. The set sends the four bytes of
    // the address in DAT1 to DAT4.
    void getIpMask(model_hobraproparaEX p);
    void setIp(model_hobraproparaEX p);
    void getIp(model_hobraproparaEX p);
    void setGateWay(model_hobraproparaEX p);
    void getGateWay(model_hobraproparaEX p);

    // DE signal of the DVI and HDMI outputs (0x86)
    void setDe_DVI_OutputType(model_hobraproparaEX p);
    // DVI and HDMI share DAT1 0x0A, 0x0E and 0x14, and DAT2 0 picks DVI while 1 picks HDMI.
    void getDe_DVI_OutputType(model_hobraproparaEX p);
    void setDe_DVI_ColorRange(model_hobraproparaEX p);
    void getDe_DVI_ColorRange(model_hobraproparaEX p);
    void setDe_DVI_Bits(model_hobraproparaEX p);
    void getDe_DVI_Bits(model_hobraproparaEX p);
    void setDe_HDMI_OutputType(model_hobraproparaEX p);
    void getDe_HDMI_OutputType(model_hobraproparaEX p);
    void setDe_HDMI_ColorRange(model_hobraproparaEX p);
    void getDe_HDMI_ColorRange(model_hobraproparaEX p);
    void setDe_HDMI_Bits(model_hobraproparaEX p);
    void getDe_HDMI_Bits(model_hobraproparaEX p);
    // Each ...Args method queues output type, bits and colour range, in that order.
    void setDe_DVIArgs(model_hobraproparaEX p);
    void getDe_DVIArgs(model_hobraproparaEX p);
    void setDe_HDMIArgs(model_hobraproparaEX p);
    void getDe_HDMIArgs(model_hobraproparaEX p);

    // Colour calibration block (0xF0/0xF1)
    void setColorCingibr(model_hobraproparaEX p);
    // The set sends the red saturation pair and m_ColorCingibr as one block under CMD 0xF0 and
    // DAT1 0x1B. The get uses CMD 0xF1 with the same DAT1.
    void getColorCingibr(model_hobraproparaEX p);
};

#endif
