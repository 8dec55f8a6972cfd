/*
 * Declares the Juvra Pro command set on top of CmdforgeBase, whose queue and send lock every
 * public method goes through. The public methods are grouped by the command byte named in each
 * section comment, and most come as set/get pairs over one setting. Getters and most setters take
 * only a by-value copy of model_juvraproparam, so a setter with no int argument takes its setting
 * from that copy. The private helpers receive the same model by const reference, with a command
 * byte and the data fields given one by one, as a split int, or as four address bytes.
 */
#ifndef DAL_JUVRAPRO_H
#define DAL_JUVRAPRO_H

#include "cmdforge_global.h"

#include "cmdforgebase.h"
#include "model_juvraproparam.h"

#include <QString>

// Command set of the Juvra Pro video processor. Each method queues one command built from its
// arguments and `p` through CmdforgeBase: no gate, 10 ms with the send lock held. Int values
// go as their low byte and second byte.
class CMDFORGE_EXPORT dal_juvrapro : public CmdforgeBase
{
public:
    dal_juvrapro();
    ~dal_juvrapro();

    void searchDeivce(model_juvraproparam p);

    // Addressed to `ip`: the bytes of getSaveData and setTake.
    void getSaveDataForSysPlan(int index, QString ip, model_juvraproparam p);
    void setTakeForSysPlan(QString ip, model_juvraproparam p);

    // The EDID block of an input: `length` bytes of `edid` (0 to 2047) and their sum. Another
    // length, or no data for a positive one, queues nothing.
    void set_EDID_Input(unsigned char *edid, int length, model_juvraproparam p);

    // System (0x68)
    void setSerialControl(model_juvraproparam p);
    void getSerialControl(model_juvraproparam p);
    void setFactory(model_juvraproparam p);
    // The slot index is an int, so it goes out as two bytes like any int value. Index 3 becomes
    // 0x03 and 0x00, and an index above 65535 keeps only its low 16 bits.
    void setSaveData(int index, model_juvraproparam p);
    // getSaveData and getIsSaveUsed take the slot as an argument, unlike most getters here, so the
    // read request itself names the slot.
    void getSaveData(int index, model_juvraproparam p);
    void getIsSaveUsed(int index, model_juvraproparam p);
    void getExInputBoardType(model_juvraproparam p);
    void set_DVI_InputBoardType(model_juvraproparam p);
    void get_DVI_InputBoardType(model_juvraproparam p);
    void getPrvBoardIsExist(model_juvraproparam p);

    // USB player (0x69); DAT2 is the player
    void get_USB_FileCount(model_juvraproparam p);
    void get_USB_FileName(model_juvraproparam p);
    void set_USB_PlayFile(model_juvraproparam p);
    void get_USB_PlayFile(model_juvraproparam p);
    void get_USB_PlayFileLength(model_juvraproparam p);
    // The position is the only int among the USB player setters. With the player in DAT2, its two
    // bytes fill DAT3 and DAT4, as word lays them out. For example, 300 = 0x012C goes as 0x2C then
    // 0x01.
    void set_USB_PlayFileSchedule(int value, model_juvraproparam p);
    void get_USB_PlayFileSchedule(model_juvraproparam p);
    void set_USB_PlayState(model_juvraproparam p);
    void get_USB_PlayState(model_juvraproparam p);
    void set_USB_Port(model_juvraproparam p);
    void get_USB_Port(model_juvraproparam p);
    void set_USB_PlayType(model_juvraproparam p);
    void get_USB_PlayType(model_juvraproparam p);
    void set_USB_PlayOrder(model_juvraproparam p);
    void get_USB_PlayOrder(model_juvraproparam p);

    // Versions and serial number (0x6A)
    void getComBoardVersion(model_juvraproparam p);
    void getCoreBoardVersion(model_juvraproparam p);
    void getExInputBoardVersion(model_juvraproparam p);
    void getExInputPortBoardVersion(model_juvraproparam p);
    void getMainBoardVersion(model_juvraproparam p);
    void getSN(model_juvraproparam p);
    void get_LED_WIFI_Version(model_juvraproparam p);
    void getTransferCardVersion(model_juvraproparam p);
    void getReceivingCardVersion(model_juvraproparam p);
    void getPrvBoardVersion(model_juvraproparam p);
    void get_FPGA_Version(model_juvraproparam p);

    // Layout (0x6B)
    void setLayoutMode(model_juvraproparam p);
    void getLayoutMode(model_juvraproparam p);
    void setSelectedLayout(model_juvraproparam p);
    void getSelectedLayout(model_juvraproparam p);

    // Screen (0x6F)
    void setScreenMode_HSize(int value, model_juvraproparam p);
    void getScreenMode_HSize(model_juvraproparam p);
    void setScreenMode_VSize(int value, model_juvraproparam p);
    void getScreenMode_VSize(model_juvraproparam p);
    void setScreenMode_HPos(int value, model_juvraproparam p);
    void getScreenMode_HPos(model_juvraproparam p);
    void setScreenMode_VPos(int value, model_juvraproparam p);
    void getScreenMode_VPos(model_juvraproparam p);
    void setScreenMode(model_juvraproparam p);
    void getScreenMode(model_juvraproparam p);
    void setFsFollowScale(model_juvraproparam p);
    void getFsFollowScale(model_juvraproparam p);

    // Input (0x72)
    void setInputSource(model_juvraproparam p);
    void getInputSource(model_juvraproparam p);
    void setIsDeinterlace(model_juvraproparam p);
    void getIsDeinterlace(model_juvraproparam p);
    // The VGA manual value is an int argument, while the automatic adjustment takes only p. So
    // only the manual call carries a two-byte value from the caller.
    void set_VGA_HandInfo(int value, model_juvraproparam p);
    void get_VGA_HandInfo(model_juvraproparam p);
    void set_VGA_AutoInfo(model_juvraproparam p);
    void getTakeState(model_juvraproparam p);
    void setTake(model_juvraproparam p);

    // Input information (0x73)
    void getInputResolution(model_juvraproparam p);
    void getInputWidth(model_juvraproparam p);
    void getInputHeight(model_juvraproparam p);
    void getInputFreq(model_juvraproparam p);

    // Output and splicing (0x74)
    void setOutputResolution(int value, model_juvraproparam p);
    void getOutputResolution(model_juvraproparam p);
    void setCustomResolution_Width(int value, model_juvraproparam p);
    void getCustomResolution_Width(model_juvraproparam p);
    void setCustomResolution_Height(int value, model_juvraproparam p);
    void getCustomResolution_Height(model_juvraproparam p);
    void setCustomResolution_Freq(int value, model_juvraproparam p);
    void getCustomResolution_Freq(model_juvraproparam p);
    void setCustomResolution(model_juvraproparam p);
    void set_DP_OutputMode(model_juvraproparam p);
    void get_DP_OutputMode(model_juvraproparam p);
    void setOutputMode(model_juvraproparam p);
    void getOutputMode(model_juvraproparam p);
    void setFourPortSplitMode(model_juvraproparam p);
    void getFourPortSplitMode(model_juvraproparam p);
    void setDulOutputResolution(model_juvraproparam p);
    void getDulOutputResolution(model_juvraproparam p);
    void setCascadeSplitMode(model_juvraproparam p);
    void getCascadeSplitMode(model_juvraproparam p);
    void setSplitMode(model_juvraproparam p);
    void getSplitMode(model_juvraproparam p);
    void setSplitCrossResolution(model_juvraproparam p);
    void getSplitCrossResolution(model_juvraproparam p);
    void setSplit_H_1To4_Resolution(model_juvraproparam p);
    void getSplit_H_1To4_Resolution(model_juvraproparam p);
    void setSplit_V_1To2_Resolution(model_juvraproparam p);
    void getSplit_V_1To2_Resolution(model_juvraproparam p);
    void setSplit_H_1To2_Resolution(model_juvraproparam p);
    void getSplit_H_1To2_Resolution(model_juvraproparam p);
    // HTotal, VTotal, splice width and height, the DVI offsets and the splice position each take
    // an int. Any value from 0 to 65535 is carried exactly; for example, 4096 = 0x1000 goes as
    // 0x00 then 0x10.
    void setSplit_HTotal(int value, model_juvraproparam p);
    void getSplit_HTotal(model_juvraproparam p);
    void setSplit_VTotal(int value, model_juvraproparam p);
    void getSplit_VTotal(model_juvraproparam p);
    void setSplit_Width(int value, model_juvraproparam p);
    void getSplit_Width(model_juvraproparam p);
    void setSplit_Height(int value, model_juvraproparam p);
    void getSplit_Height(model_juvraproparam p);
    void setSplit_DVI_X(int value, model_juvraproparam p);
    void getSplit_DVI_X(model_juvraproparam p);
    void setSplit_DVI_Y(int value, model_juvraproparam p);
    void getSplit_DVI_Y(model_juvraproparam p);
    // Reset and backup reset take only p, while setSplit_Backup splits its int argument into two
    // bytes like the sizes.
    void setSplit_Reset(model_juvraproparam p);
    void setSplit_Backup(int value, model_juvraproparam p);
    void getSplit_Backup(model_juvraproparam p);
    void setSplit_BackupReset(model_juvraproparam p);
    void setDualModeOutputType(model_juvraproparam p);
    void getDualModeOutputType(model_juvraproparam p);
    void setSplit_PosX(int value, model_juvraproparam p);
    void getSplit_PosX(model_juvraproparam p);
    void setSplit_PosY(int value, model_juvraproparam p);
    void getSplit_PosY(model_juvraproparam p);

    // Display, layer window and test pattern (0x75)
    void setDisplayMode(model_juvraproparam p);
    void getDisplayMode(model_juvraproparam p);
    // The crop and scale rectangles are set one field per call, so a full window change is eight
    // commands. Since each command holds the send lock 10 ms, that is about 80 ms of lock time.
    void setLayer_CropX(int value, model_juvraproparam p);
    void getLayer_CropX(model_juvraproparam p);
    void setLayer_CropY(int value, model_juvraproparam p);
    void getLayer_CropY(model_juvraproparam p);
    void setLayer_CropWidth(int value, model_juvraproparam p);
    void getLayer_CropWidth(model_juvraproparam p);
    void setLayer_CropHeight(int value, model_juvraproparam p);
    void getLayer_CropHeight(model_juvraproparam p);
    void setLayer_ScaleX(int value, model_juvraproparam p);
    void getLayer_ScaleX(model_juvraproparam p);
    void setLayer_ScaleY(int value, model_juvraproparam p);
    void getLayer_ScaleY(model_juvraproparam p);
    void setLayer_ScaleWidth(int value, model_juvraproparam p);
    void getLayer_ScaleWidth(model_juvraproparam p);
    void setLayer_ScaleHeight(int value, model_juvraproparam p);
    void getLayer_ScaleHeight(model_juvraproparam p);
    void setMirrorMode(model_juvraproparam p);
    void getMirrorMode(model_juvraproparam p);
    void setScaleRatioMode(model_juvraproparam p);
    void getScaleRatioMode(model_juvraproparam p);
    void setTestPatternMode(model_juvraproparam p);
    void getTestPatternMode(model_juvraproparam p);
    void setTestPatternGrid(model_juvraproparam p);
    void getTestPatternGrid(model_juvraproparam p);
    void setTestPatternMotion(model_juvraproparam p);
    void getTestPatternMotion(model_juvraproparam p);
    void setTestPatternCustomGrid(model_juvraproparam p);
    void getTestPatternCustomGrid(model_juvraproparam p);
    // The custom grid position and size take ints like the layer fields, split into two bytes
    // each. setTestPatternCustomGridReset takes only p.
    void setTestPatternGridX(int value, model_juvraproparam p);
    void getTestPatternGridX(model_juvraproparam p);
    void setTestPatternGridY(int value, model_juvraproparam p);
    void getTestPatternGridY(model_juvraproparam p);
    void setTestPatternGridWidth(int value, model_juvraproparam p);
    void getTestPatternGridWidth(model_juvraproparam p);
    void setTestPatternGridHeight(int value, model_juvraproparam p);
    void getTestPatternGridHeight(model_juvraproparam p);
    void setTestPatternCustomGridReset(model_juvraproparam p);
    void getTestPatternCustomGridReset(model_juvraproparam p);

    // Alpha, colour key, output brightness (0x76)
    void setAlpha(model_juvraproparam p);
    void getAlpha(model_juvraproparam p);
    // A colour key is passed as one int, but only its low two bytes are sent. So 0x123456 goes as
    // 0x56 and 0x34, and the 0x12 is dropped; a key must fit in 16 bits to arrive whole.
    void setColorKey(int value, model_juvraproparam p);
    void getColorKey(model_juvraproparam p);
    void setOutputSetBrightness(model_juvraproparam p);
    void getOutputSetBrightness(model_juvraproparam p);

    // Switch mode (0x78)
    void setSwitchMode(model_juvraproparam p);
    void getSwitchMode(model_juvraproparam p);

    // Output picture (0x80)
    void setOutputBrightness(model_juvraproparam p);
    void getOutputBrightness(model_juvraproparam p);
    void setOutputContrast(model_juvraproparam p);
    void getOutputContrast(model_juvraproparam p);
    void setColorTemperature(model_juvraproparam p);
    void getColorTemperature(model_juvraproparam p);
    // Sharpness, saturation and gamma take ints, while brightness, contrast and colour temperature
    // above take their values from p. Callers must therefore feed the two halves of this group
    // differently.
    void setOutputSharpness(int value, model_juvraproparam p);
    void getOutputSharpness(model_juvraproparam p);
    void setOutputSaturation(int value, model_juvraproparam p);
    void getOutputSaturation(model_juvraproparam p);
    void setOutputGamma(int value, model_juvraproparam p);
    void getOutputGamma(model_juvraproparam p);

    // Audio (0x81)
    void setAudioVolume(int value, model_juvraproparam p);
    void getAudioVolume(model_juvraproparam p);
    void setAudioMute(model_juvraproparam p);
    void getAudioMute(model_juvraproparam p);
    void setAudioSource(model_juvraproparam p);
    void getAudioSource(model_juvraproparam p);
    void setAudioOutputMode(model_juvraproparam p);
    void getAudioOutputMode(model_juvraproparam p);
    void setAudioInputType(model_juvraproparam p);
    void getAudioInputType(model_juvraproparam p);

    // Network addresses (0x84, 0x88, 0x8C): the four address bytes in DAT1 to DAT4
    void setIpMask(model_juvraproparam p);
    void getIpMask(model_juvraproparam p);
    void setIp(model_juvraproparam p);
    void getIp(model_juvraproparam p);
    void setGateWay(model_juvraproparam p);
    void getGateWay(model_juvraproparam p);

    // DE signal (0x86); DAT2 is the port
    void set_DE_Switch(model_juvraproparam p);
    void get_DE_Switch(model_juvraproparam p);
    // The port takes DAT2, which leaves DAT3 and DAT4 for the two bytes of the int, matching
    // word's layout. The DE window's Y, X, width and height are four separate commands.
    void set_DE_Y(int value, model_juvraproparam p);
    void get_DE_Y(model_juvraproparam p);
    void set_DE_X(int value, model_juvraproparam p);
    void get_DE_X(model_juvraproparam p);
    void set_DE_WIDTH(int value, model_juvraproparam p);
    void get_DE_WIDTH(model_juvraproparam p);
    void set_DE_HEIGHT(int value, model_juvraproparam p);
    void get_DE_HEIGHT(model_juvraproparam p);
    void set_DE_OutputMode(model_juvraproparam p);
    void get_DE_OutputMode(model_juvraproparam p);
    void set_DE_Polarity(model_juvraproparam p);
    void get_DE_Polarity(model_juvraproparam p);
    void set_DE_DataRange(model_juvraproparam p);
    void get_DE_DataRange(model_juvraproparam p);
    void set_DE_DataBit(model_juvraproparam p);
    void get_DE_DataBit(model_juvraproparam p);

    // Network mode and DHCP (0x8E)
    void setNetwork(model_juvraproparam p);
    void getNetwork(model_juvraproparam p);
    void setDHCP(model_juvraproparam p);
    void getDHCP(model_juvraproparam p);

    // Sending card (0x9C)
    void setSendCardType(model_juvraproparam p);
    void getSendCardType(model_juvraproparam p);
    void setConnectType(model_juvraproparam p);
    void getConnectType(model_juvraproparam p);
    void setSendCardBrightness(model_juvraproparam p);
    void getSendCardBrightness(model_juvraproparam p);
    void setSendCardGamma(model_juvraproparam p);
    void getSendCardGamma(model_juvraproparam p);

    // EDID data block (0xF1)
    void get_EDID_Input(model_juvraproparam p);

    // EDID source and size (0xF2)
    void set_EDID_Source(model_juvraproparam p);
    // The EDID width, height and frequency each take an int and queue separately, while
    // set_EDID_Custom takes only p.
    void set_EDID_SizeW(int value, model_juvraproparam p);
    void get_EDID_SizeW(model_juvraproparam p);
    void set_EDID_SizeH(int value, model_juvraproparam p);
    void get_EDID_SizeH(model_juvraproparam p);
    void set_EDID_SizeF(int value, model_juvraproparam p);
    void get_EDID_SizeF(model_juvraproparam p);
    void set_EDID_Custom(model_juvraproparam p);

private:
    // dat2 to dat4 default to zero, so a call naming only DAT1 leaves the other three fields at
    // zero. The model comes by const reference, so the public methods' by-value copy is not copied
    // again here.
    void cmd(const model_juvraproparam &p, int command, int dat1, int dat2 = 0, int dat3 = 0, int dat4 = 0);
    // `value` as its low byte (DAT3) and second byte (DAT4).
    void word(const model_juvraproparam &p, int command, int dat1, int dat2, int value);
    // The four address bytes in DAT1 to DAT4.
    void address(const model_juvraproparam &p, int command, const quint8 (&bytes)[4]);
};

#endif
