/*
 * Turns fields of a Juvrapro parameter record into device commands: a command byte naming the
 * group, then four data bytes, DAT1 usually being the sub-command. Nearly every method goes
 * through cmd, which cuts each argument to a byte and hands it to f_SendCmd with the record's
 * time-out. word and address are fixed layouts over cmd, for 16-bit values and four-byte
 * addresses. Search, the two per-address system-plan calls and the EDID upload go through
 * kBaseSender instead. In most groups a setter uses an even sub-command and its getter the next
 * odd one.
 */
#include "dal_juvrapro.h"

#include "commandsetsender.h"
#include "layerblocks_p.h"

using P = model_juvraproparam;

namespace {

// set_EDID_Input accepts only lengths below this bound, so 2047 bytes pass and 2048 are dropped.
constexpr int kEdidBlock = 2048; // data and sum

// How CmdforgeBase queues: no stamp, no gate, 10 ms after the push.
constexpr cmdforge::CommandSetSender kBaseSender{
    cmdforge::SenderProfile{-1, cmdforge::SendGate::Open, cmdforge::SendPause::After, nullptr, false}};

} // namespace

dal_juvrapro::dal_juvrapro() = default;
dal_juvrapro::~dal_juvrapro() = default;

// Sends the command byte and DAT1 to DAT4 through f_SendCmd with the record's time-out and no
// buffer. Each int is cut to its low byte, so 0x1234 goes out as 0x34 and -1 as 0xFF. Trailing
// data a caller leaves out take the declaration's defaults.
void dal_juvrapro::cmd(const P &p, int command, int dat1, int dat2, int dat3, int dat4)
{
    f_SendCmd(p.nTimeOut, uchar(command), uchar(dat1), uchar(dat2), uchar(dat3), uchar(dat4), nullptr, 0);
}

// Puts the 16-bit value low byte first into DAT3 and DAT4, after the sub-command in DAT1 and a
// selector in DAT2. For example, 1920 (0x0780) goes out as 0x80 then 0x07. Bits above 16 are lost,
// and -1 becomes 0xFF 0xFF.
void dal_juvrapro::word(const P &p, int command, int dat1, int dat2, int value)
{
    cmd(p, command, dat1, dat2, value, value >> 8);
}

// The four bytes fill DAT1 to DAT4 in array order, which leaves no room for a sub-command, so the
// command byte alone tells which address is set.
void dal_juvrapro::address(const P &p, int command, const quint8 (&bytes)[4])
{
    cmd(p, command, bytes[0], bytes[1], bytes[2], bytes[3]);
}

// Runs through kBaseSender rather than f_SendCmd, and only the record's time-out is used.
void dal_juvrapro::searchDeivce(P p) { kBaseSender.search(p.nTimeOut); }

// Sends the same bytes as getSaveData (index 300 gives 0x2C, 0x01), but to the given address
// through kBaseSender.
void dal_juvrapro::getSaveDataForSysPlan(int index, QString ip, P p) { kBaseSender.sendTo(ip, p.nTimeOut, 0x68, 0x09, index, index >> 8, 0); }
// Sends setTake's command and data to one address through kBaseSender, with DAT3 at 0.
void dal_juvrapro::setTakeForSysPlan(QString ip, P p) { kBaseSender.sendTo(ip, p.nTimeOut, 0x72, 0x42, 0x01, 0x00, 0); }

void dal_juvrapro::set_EDID_Input(unsigned char *edid, int length, P p)
{
    // Returns without sending on a negative length, a length of kEdidBlock or more, or a null
    // buffer with a non-zero length. A null buffer with length 0 passes and still yields a block.
    if (length < 0 || length >= kEdidBlock || (length > 0 && !edid))
        return;
    // The writer copies exactly length bytes from edid into a block bounded by kEdidBlock.
    const QByteArray block = cmdforge::blocks::upTo(kEdidBlock, [&](wireproto::BlockWriter &w) { w.bytes(edid, length); });
    // The readback is get_EDID_Input under 0xF1 with the same sub-command, but that call picks the
    // input with nEDIDInputSelect, a separate field from nEDIDInput used here.
    kBaseSender.lengthBlock(p.nTimeOut, 0xF0, 0x0C, p.nEDIDInput, block);
}

// System (0x68)
void dal_juvrapro::setSerialControl(P p) { cmd(p, 0x68, 0x02, p.nSerialControl); }
void dal_juvrapro::getSerialControl(P p) { cmd(p, 0x68, 0x03); }
// Carries only the sub-command; no field of the record is sent.
void dal_juvrapro::setFactory(P p) { cmd(p, 0x68, 0x06); }
// The slot index is split low byte into DAT2 and high byte into DAT3, so index 300 (0x012C) sends
// 0x2C then 0x01. Indices above 65535 wrap.
void dal_juvrapro::setSaveData(int index, P p) { cmd(p, 0x68, 0x08, index, index >> 8); }
void dal_juvrapro::getSaveData(int index, P p) { cmd(p, 0x68, 0x09, index, index >> 8); }
void dal_juvrapro::getIsSaveUsed(int index, P p) { cmd(p, 0x68, 0x15, index, index >> 8); }
// Although it is a query, it sends nExInputBoardType in DAT2, so the field's current value is part
// of the request.
void dal_juvrapro::getExInputBoardType(P p) { cmd(p, 0x68, 0x19, p.nExInputBoardType); }
// DAT2 is 0 and the type goes in DAT3.
void dal_juvrapro::set_DVI_InputBoardType(P p) { cmd(p, 0x68, 0x1A, 0, p.nDVIInputBoardType); }
void dal_juvrapro::get_DVI_InputBoardType(P p) { cmd(p, 0x68, 0x1B); }
void dal_juvrapro::getPrvBoardIsExist(P p) { cmd(p, 0x68, 0x1D); }

// USB player (0x69); DAT2 is the player
void dal_juvrapro::get_USB_FileCount(P p) { cmd(p, 0x69, 0x07, p.nUSBPort); }
// The file number in DAT3 picks which name is read for the player in DAT2.
void dal_juvrapro::get_USB_FileName(P p) { cmd(p, 0x69, 0x09, p.nUSBPort, p.nUSBPlayFile); }
// Sends the player in DAT2, nUSBPlayFile in DAT3 and nUSBPlayFile2 in DAT4, each cut to one byte.
void dal_juvrapro::set_USB_PlayFile(P p) { cmd(p, 0x69, 0x0A, p.nUSBPort, p.nUSBPlayFile, p.nUSBPlayFile2); }
void dal_juvrapro::get_USB_PlayFile(P p) { cmd(p, 0x69, 0x0B, p.nUSBPort); }
void dal_juvrapro::get_USB_PlayFileLength(P p) { cmd(p, 0x69, 0x0D, p.nUSBPort); }
// The schedule is a 16-bit word in DAT3 and DAT4, low byte first, after the player in DAT2.
void dal_juvrapro::set_USB_PlayFileSchedule(int value, P p) { word(p, 0x69, 0x0E, p.nUSBPort, value); }
void dal_juvrapro::get_USB_PlayFileSchedule(P p) { cmd(p, 0x69, 0x0F, p.nUSBPort); }
void dal_juvrapro::set_USB_PlayState(P p) { cmd(p, 0x69, 0x10, p.nUSBPort, p.nUSBPlayState); }
void dal_juvrapro::get_USB_PlayState(P p) { cmd(p, 0x69, 0x11, p.nUSBPort); }
// nUSBPort picks the player in DAT2, and nUSBPortValue is the setting in DAT3.
void dal_juvrapro::set_USB_Port(P p) { cmd(p, 0x69, 0x20, p.nUSBPort, p.nUSBPortValue); }
void dal_juvrapro::get_USB_Port(P p) { cmd(p, 0x69, 0x21, p.nUSBPort); }
void dal_juvrapro::set_USB_PlayType(P p) { cmd(p, 0x69, 0x22, p.nUSBPort, p.nUSBPlayType); }
void dal_juvrapro::get_USB_PlayType(P p) { cmd(p, 0x69, 0x23, p.nUSBPort); }
void dal_juvrapro::set_USB_PlayOrder(P p) { cmd(p, 0x69, 0x24, p.nUSBPort, p.nUSBPlayOrder); }
void dal_juvrapro::get_USB_PlayOrder(P p) { cmd(p, 0x69, 0x25, p.nUSBPort); }

// Versions and serial number (0x6A)
void dal_juvrapro::getComBoardVersion(P p) { cmd(p, 0x6A, 0x03); }
// nBoardSelect in DAT2 chooses the board; get_FPGA_Version uses the same selector in the same
// place.
void dal_juvrapro::getCoreBoardVersion(P p) { cmd(p, 0x6A, 0x05, p.nBoardSelect); }
void dal_juvrapro::getExInputBoardVersion(P p) { cmd(p, 0x6A, 0x07); }
// nExInputPortBoard in DAT2 picks the port board.
void dal_juvrapro::getExInputPortBoardVersion(P p) { cmd(p, 0x6A, 0x0B, p.nExInputPortBoard); }
void dal_juvrapro::getMainBoardVersion(P p) { cmd(p, 0x6A, 0x0D); }
void dal_juvrapro::getSN(P p) { cmd(p, 0x6A, 0x11); }
void dal_juvrapro::get_LED_WIFI_Version(P p) { cmd(p, 0x6A, 0x13); }
void dal_juvrapro::getTransferCardVersion(P p) { cmd(p, 0x6A, 0x15); }
void dal_juvrapro::getReceivingCardVersion(P p) { cmd(p, 0x6A, 0x17); }
void dal_juvrapro::getPrvBoardVersion(P p) { cmd(p, 0x6A, 0x1B); }
void dal_juvrapro::get_FPGA_Version(P p) { cmd(p, 0x6A, 0x1F, p.nBoardSelect); }

// Layout (0x6B)
void dal_juvrapro::setLayoutMode(P p) { cmd(p, 0x6B, 0x00, p.nLayoutMode); }
void dal_juvrapro::getLayoutMode(P p) { cmd(p, 0x6B, 0x01); }
// Layout values go directly in DAT2, unlike the screen group below, which puts its modes in DAT3
// after a 0.
void dal_juvrapro::setSelectedLayout(P p) { cmd(p, 0x6B, 0x02, p.nSelectedLayout); }
void dal_juvrapro::getSelectedLayout(P p) { cmd(p, 0x6B, 0x03); }

// Screen (0x6F)
void dal_juvrapro::setScreenMode_HSize(int value, P p) { word(p, 0x6F, 0x00, 0, value); }
// Each size and position setter in this group sends a 16-bit word with DAT2 at 0, and each getter
// carries only the sub-command.
void dal_juvrapro::getScreenMode_HSize(P p) { cmd(p, 0x6F, 0x01); }
void dal_juvrapro::setScreenMode_VSize(int value, P p) { word(p, 0x6F, 0x02, 0, value); }
void dal_juvrapro::getScreenMode_VSize(P p) { cmd(p, 0x6F, 0x03); }
void dal_juvrapro::setScreenMode_HPos(int value, P p) { word(p, 0x6F, 0x04, 0, value); }
void dal_juvrapro::getScreenMode_HPos(P p) { cmd(p, 0x6F, 0x05); }
void dal_juvrapro::setScreenMode_VPos(int value, P p) { word(p, 0x6F, 0x06, 0, value); }
void dal_juvrapro::getScreenMode_VPos(P p) { cmd(p, 0x6F, 0x07); }
// The mode goes in DAT3 with DAT2 at 0.
void dal_juvrapro::setScreenMode(P p) { cmd(p, 0x6F, 0x08, 0, p.nScreenMode); }
void dal_juvrapro::getScreenMode(P p) { cmd(p, 0x6F, 0x09); }
void dal_juvrapro::setFsFollowScale(P p) { cmd(p, 0x6F, 0x0A, 0, p.nFsFollowScale); }
void dal_juvrapro::getFsFollowScale(P p) { cmd(p, 0x6F, 0x0B); }

// Input (0x72)
void dal_juvrapro::setInputSource(P p) { cmd(p, 0x72, 0x00, 0, p.nInputSource); }
// nBoardSelect goes in DAT4 here, not DAT2 as in the version queries, with DAT2 and DAT3 at 0.
void dal_juvrapro::getInputSource(P p) { cmd(p, 0x72, 0x01, 0, 0, p.nBoardSelect); }
// The flag goes in DAT2, and getIsDeinterlace sends the same field in the same place.
void dal_juvrapro::setIsDeinterlace(P p) { cmd(p, 0x72, 0x12, p.nIsDeinterlace); }
void dal_juvrapro::getIsDeinterlace(P p) { cmd(p, 0x72, 0x13, p.nIsDeinterlace); }
// nVGAHandInfo in DAT2 names which VGA value is set, and value is the 16-bit word in DAT3 and
// DAT4.
void dal_juvrapro::set_VGA_HandInfo(int value, P p) { word(p, 0x72, 0x30, p.nVGAHandInfo, value); }
void dal_juvrapro::get_VGA_HandInfo(P p) { cmd(p, 0x72, 0x31, p.nVGAHandInfo); }
// Sends a fixed 0x01 in DAT2 and reads no record field.
void dal_juvrapro::set_VGA_AutoInfo(P p) { cmd(p, 0x72, 0x32, 0x01); }
void dal_juvrapro::getTakeState(P p) { cmd(p, 0x72, 0x41); }
// Sends a fixed 0x01 in DAT2; setTakeForSysPlan sends these bytes to a single address.
void dal_juvrapro::setTake(P p) { cmd(p, 0x72, 0x42, 0x01); }

// Input information (0x73)
void dal_juvrapro::getInputResolution(P p) { cmd(p, 0x73, 0x01, p.nInputResolution, 0, p.nBoardSelect); }
// nInputInfoSelect in DAT2 picks the input whose width, height or frequency is read.
void dal_juvrapro::getInputWidth(P p) { cmd(p, 0x73, 0x07, p.nInputInfoSelect); }
void dal_juvrapro::getInputHeight(P p) { cmd(p, 0x73, 0x09, p.nInputInfoSelect); }
void dal_juvrapro::getInputFreq(P p) { cmd(p, 0x73, 0x0B, p.nInputInfoSelect); }

// Output and splicing (0x74)
void dal_juvrapro::setOutputResolution(int value, P p) { word(p, 0x74, 0x00, 0, value); }
void dal_juvrapro::getOutputResolution(P p) { cmd(p, 0x74, 0x01); }
// Width, height and frequency are each a 16-bit word with DAT2 at 0, and setCustomResolution below
// sends none of them.
void dal_juvrapro::setCustomResolution_Width(int value, P p) { word(p, 0x74, 0x06, 0, value); }
void dal_juvrapro::getCustomResolution_Width(P p) { cmd(p, 0x74, 0x07); }
void dal_juvrapro::setCustomResolution_Height(int value, P p) { word(p, 0x74, 0x08, 0, value); }
void dal_juvrapro::getCustomResolution_Height(P p) { cmd(p, 0x74, 0x09); }
void dal_juvrapro::setCustomResolution_Freq(int value, P p) { word(p, 0x74, 0x0A, 0, value); }
void dal_juvrapro::getCustomResolution_Freq(P p) { cmd(p, 0x74, 0x0B); }
// Carries only the sub-command.
void dal_juvrapro::setCustomResolution(P p) { cmd(p, 0x74, 0x0C); }
void dal_juvrapro::set_DP_OutputMode(P p) { cmd(p, 0x74, 0x18, 0, p.nDPOutputMode); }
void dal_juvrapro::get_DP_OutputMode(P p) { cmd(p, 0x74, 0x19); }
void dal_juvrapro::setOutputMode(P p) { cmd(p, 0x74, 0x20, 0, p.nOutputMode); }
void dal_juvrapro::getOutputMode(P p) { cmd(p, 0x74, 0x21); }
// Sends element 0 of nFourPortSplitMode in DAT3 and element 1 in DAT4, after a 0 in DAT2.
void dal_juvrapro::setFourPortSplitMode(P p) { cmd(p, 0x74, 0x22, 0, p.nFourPortSplitMode[0], p.nFourPortSplitMode[1]); }
void dal_juvrapro::getFourPortSplitMode(P p) { cmd(p, 0x74, 0x23); }
void dal_juvrapro::setDulOutputResolution(P p) { cmd(p, 0x74, 0x24, 0, p.nDulOutputResolution[0], p.nDulOutputResolution[4]); }
void dal_juvrapro::getDulOutputResolution(P p) { cmd(p, 0x74, 0x25); }
void dal_juvrapro::setCascadeSplitMode(P p) { cmd(p, 0x74, 0x26, 0, p.nFourPortSplitMode[0]); }
void dal_juvrapro::getCascadeSplitMode(P p) { cmd(p, 0x74, 0x27); }
void dal_juvrapro::setSplitMode(P p) { cmd(p, 0x74, 0x28, 0, p.nSplitMode); }
void dal_juvrapro::getSplitMode(P p) { cmd(p, 0x74, 0x29); }
void dal_juvrapro::setSplitCrossResolution(P p) { cmd(p, 0x74, 0x30, 0, p.nSplitCrossResolution); }
void dal_juvrapro::getSplitCrossResolution(P p) { cmd(p, 0x74, 0x31); }
void dal_juvrapro::setSplit_H_1To4_Resolution(P p) { cmd(p, 0x74, 0x32, 0, p.nSplitH1To4Resolution); }
void dal_juvrapro::getSplit_H_1To4_Resolution(P p) { cmd(p, 0x74, 0x33); }
void dal_juvrapro::setSplit_V_1To2_Resolution(P p) { cmd(p, 0x74, 0x34, 0, p.nSplitV1To2Resolution); }
void dal_juvrapro::getSplit_V_1To2_Resolution(P p) { cmd(p, 0x74, 0x35); }
void dal_juvrapro::setSplit_H_1To2_Resolution(P p) { cmd(p, 0x74, 0x36, 0, p.nSplitH1To2Resolution); }
void dal_juvrapro::getSplit_H_1To2_Resolution(P p) { cmd(p, 0x74, 0x37); }
// The split totals are 16-bit words with no selector; the width, height and DVI offsets below put
// nSplitSelect in DAT2 to choose the split.
void dal_juvrapro::setSplit_HTotal(int value, P p) { word(p, 0x74, 0x38, 0, value); }
void dal_juvrapro::getSplit_HTotal(P p) { cmd(p, 0x74, 0x39); }
void dal_juvrapro::setSplit_VTotal(int value, P p) { word(p, 0x74, 0x3A, 0, value); }
void dal_juvrapro::getSplit_VTotal(P p) { cmd(p, 0x74, 0x3B); }
void dal_juvrapro::setSplit_Width(int value, P p) { word(p, 0x74, 0x3C, p.nSplitSelect, value); }
void dal_juvrapro::getSplit_Width(P p) { cmd(p, 0x74, 0x3D, p.nSplitSelect); }
void dal_juvrapro::setSplit_Height(int value, P p) { word(p, 0x74, 0x3E, p.nSplitSelect, value); }
void dal_juvrapro::getSplit_Height(P p) { cmd(p, 0x74, 0x3F, p.nSplitSelect); }
void dal_juvrapro::setSplit_DVI_X(int value, P p) { word(p, 0x74, 0x40, p.nSplitSelect, value); }
void dal_juvrapro::getSplit_DVI_X(P p) { cmd(p, 0x74, 0x41, p.nSplitSelect); }
void dal_juvrapro::setSplit_DVI_Y(int value, P p) { word(p, 0x74, 0x42, p.nSplitSelect, value); }
void dal_juvrapro::getSplit_DVI_Y(P p) { cmd(p, 0x74, 0x43, p.nSplitSelect); }
// Sends the sub-command only and reads no record field.
void dal_juvrapro::setSplit_Reset(P p) { cmd(p, 0x74, 0x44); }
// nSplitBackup in DAT2 picks the backup entry, and value is the 16-bit word.
void dal_juvrapro::setSplit_Backup(int value, P p) { word(p, 0x74, 0x46, p.nSplitBackup, value); }
void dal_juvrapro::getSplit_Backup(P p) { cmd(p, 0x74, 0x47, p.nSplitBackup); }
void dal_juvrapro::setSplit_BackupReset(P p) { cmd(p, 0x74, 0x48); }
void dal_juvrapro::setDualModeOutputType(P p) { cmd(p, 0x74, 0x4A, 0, p.nDualModeOutputType); }
void dal_juvrapro::getDualModeOutputType(P p) { cmd(p, 0x74, 0x4B); }
// Position words are sent with DAT2 at 0 and no split selector.
void dal_juvrapro::setSplit_PosX(int value, P p) { word(p, 0x74, 0x4C, 0, value); }
void dal_juvrapro::getSplit_PosX(P p) { cmd(p, 0x74, 0x4D); }
void dal_juvrapro::setSplit_PosY(int value, P p) { word(p, 0x74, 0x4E, 0, value); }
void dal_juvrapro::getSplit_PosY(P p) { cmd(p, 0x74, 0x4F); }

// Display, layer window and test pattern (0x75)
void dal_juvrapro::setDisplayMode(P p) { cmd(p, 0x75, 0x00, 0, p.nDisplayMode); }
void dal_juvrapro::getDisplayMode(P p) { cmd(p, 0x75, 0x01); }
// Crop and scale setters send the 16-bit value with DAT2 at 0, so none of them carries a layer
// selector.
void dal_juvrapro::setLayer_CropX(int value, P p) { word(p, 0x75, 0x04, 0, value); }
void dal_juvrapro::getLayer_CropX(P p) { cmd(p, 0x75, 0x05); }
void dal_juvrapro::setLayer_CropY(int value, P p) { word(p, 0x75, 0x06, 0, value); }
void dal_juvrapro::getLayer_CropY(P p) { cmd(p, 0x75, 0x07); }
void dal_juvrapro::setLayer_CropWidth(int value, P p) { word(p, 0x75, 0x08, 0, value); }
void dal_juvrapro::getLayer_CropWidth(P p) { cmd(p, 0x75, 0x09); }
void dal_juvrapro::setLayer_CropHeight(int value, P p) { word(p, 0x75, 0x0A, 0, value); }
void dal_juvrapro::getLayer_CropHeight(P p) { cmd(p, 0x75, 0x0B); }
void dal_juvrapro::setLayer_ScaleX(int value, P p) { word(p, 0x75, 0x0C, 0, value); }
void dal_juvrapro::getLayer_ScaleX(P p) { cmd(p, 0x75, 0x0D); }
void dal_juvrapro::setLayer_ScaleY(int value, P p) { word(p, 0x75, 0x0E, 0, value); }
void dal_juvrapro::getLayer_ScaleY(P p) { cmd(p, 0x75, 0x0F); }
void dal_juvrapro::setLayer_ScaleWidth(int value, P p) { word(p, 0x75, 0x10, 0, value); }
void dal_juvrapro::getLayer_ScaleWidth(P p) { cmd(p, 0x75, 0x11); }
void dal_juvrapro::setLayer_ScaleHeight(int value, P p) { word(p, 0x75, 0x12, 0, value); }
void dal_juvrapro::getLayer_ScaleHeight(P p) { cmd(p, 0x75, 0x13); }
// The mirror mode sits in DAT2, unlike the other modes in this group, which go in DAT3 after a 0.
void dal_juvrapro::setMirrorMode(P p) { cmd(p, 0x75, 0x14, p.nMirrorMode); }
void dal_juvrapro::getMirrorMode(P p) { cmd(p, 0x75, 0x15); }
void dal_juvrapro::setScaleRatioMode(P p) { cmd(p, 0x75, 0x1A, 0, p.nScaleRatioMode); }
void dal_juvrapro::getScaleRatioMode(P p) { cmd(p, 0x75, 0x1B); }
// Test pattern settings go in DAT3 after a 0, and the grid position and size below are 16-bit
// words.
void dal_juvrapro::setTestPatternMode(P p) { cmd(p, 0x75, 0x20, 0, p.nTestPatternMode); }
void dal_juvrapro::getTestPatternMode(P p) { cmd(p, 0x75, 0x21); }
void dal_juvrapro::setTestPatternGrid(P p) { cmd(p, 0x75, 0x22, 0, p.nTestPatternGrid); }
void dal_juvrapro::getTestPatternGrid(P p) { cmd(p, 0x75, 0x23); }
void dal_juvrapro::setTestPatternMotion(P p) { cmd(p, 0x75, 0x24, 0, p.nTestPatternMotion); }
void dal_juvrapro::getTestPatternMotion(P p) { cmd(p, 0x75, 0x25); }
void dal_juvrapro::setTestPatternCustomGrid(P p) { cmd(p, 0x75, 0x26, 0, p.nTestPatternCustomGrid); }
void dal_juvrapro::getTestPatternCustomGrid(P p) { cmd(p, 0x75, 0x27); }
void dal_juvrapro::setTestPatternGridX(int value, P p) { word(p, 0x75, 0x28, 0, value); }
void dal_juvrapro::getTestPatternGridX(P p) { cmd(p, 0x75, 0x29); }
void dal_juvrapro::setTestPatternGridY(int value, P p) { word(p, 0x75, 0x2A, 0, value); }
void dal_juvrapro::getTestPatternGridY(P p) { cmd(p, 0x75, 0x2B); }
void dal_juvrapro::setTestPatternGridWidth(int value, P p) { word(p, 0x75, 0x2C, 0, value); }
void dal_juvrapro::getTestPatternGridWidth(P p) { cmd(p, 0x75, 0x2D); }
void dal_juvrapro::setTestPatternGridHeight(int value, P p) { word(p, 0x75, 0x2E, 0, value); }
void dal_juvrapro::getTestPatternGridHeight(P p) { cmd(p, 0x75, 0x2F); }
// nTestPatternCustomGridReset is sent as a value in DAT3, unlike the split resets, which carry
// only a sub-command.
void dal_juvrapro::setTestPatternCustomGridReset(P p) { cmd(p, 0x75, 0x30, 0, p.nTestPatternCustomGridReset); }
void dal_juvrapro::getTestPatternCustomGridReset(P p) { cmd(p, 0x75, 0x31); }

// Alpha, colour key, output brightness (0x76)
void dal_juvrapro::setAlpha(P p) { cmd(p, 0x76, 0x00, 0, 0, p.nAlpha); }
void dal_juvrapro::getAlpha(P p) { cmd(p, 0x76, 0x01); }
// The key is a 16-bit word, so values wider than 16 bits lose their top bits.
void dal_juvrapro::setColorKey(int value, P p) { word(p, 0x76, 0x02, 0, value); }
void dal_juvrapro::getColorKey(P p) { cmd(p, 0x76, 0x03); }
void dal_juvrapro::setOutputSetBrightness(P p) { cmd(p, 0x76, 0x04, 0, p.nOutputSetBrightness); }
void dal_juvrapro::getOutputSetBrightness(P p) { cmd(p, 0x76, 0x05); }

// Switch mode (0x78)
void dal_juvrapro::setSwitchMode(P p) { cmd(p, 0x78, 0x00, 0, p.nSwitchMode); }
void dal_juvrapro::getSwitchMode(P p) { cmd(p, 0x78, 0x01); }

// Output picture (0x80)
void dal_juvrapro::setOutputBrightness(P p) { cmd(p, 0x80, 0x00, p.nOutputBrightness[0], p.nOutputBrightness[1], p.nOutputBrightness[2]); }
void dal_juvrapro::getOutputBrightness(P p) { cmd(p, 0x80, 0x01); }
// The three array elements go to DAT2, DAT3 and DAT4 in index order, as for brightness above and
// colour temperature below.
void dal_juvrapro::setOutputContrast(P p) { cmd(p, 0x80, 0x02, p.nOutputContrast[0], p.nOutputContrast[1], p.nOutputContrast[2]); }
void dal_juvrapro::getOutputContrast(P p) { cmd(p, 0x80, 0x03); }
void dal_juvrapro::setColorTemperature(P p) { cmd(p, 0x80, 0x08, p.nColorTemperature[0], p.nColorTemperature[1], p.nColorTemperature[2]); }
void dal_juvrapro::getColorTemperature(P p) { cmd(p, 0x80, 0x09); }
// Sharpness, saturation and gamma are 16-bit words with DAT2 at 0.
void dal_juvrapro::setOutputSharpness(int value, P p) { word(p, 0x80, 0x0A, 0, value); }
void dal_juvrapro::getOutputSharpness(P p) { cmd(p, 0x80, 0x0B); }
void dal_juvrapro::setOutputSaturation(int value, P p) { word(p, 0x80, 0x0C, 0, value); }
void dal_juvrapro::getOutputSaturation(P p) { cmd(p, 0x80, 0x0D); }
void dal_juvrapro::setOutputGamma(int value, P p) { word(p, 0x80, 0x1A, 0, value); }
void dal_juvrapro::getOutputGamma(P p) { cmd(p, 0x80, 0x1B); }

// Audio (0x81)
void dal_juvrapro::setAudioVolume(int value, P p) { word(p, 0x81, 0x02, 0, value); }
void dal_juvrapro::getAudioVolume(P p) { cmd(p, 0x81, 0x03); }
// The mute flag goes in DAT3 after a 0.
void dal_juvrapro::setAudioMute(P p) { cmd(p, 0x81, 0x04, 0, p.nAudioMute); }
void dal_juvrapro::getAudioMute(P p) { cmd(p, 0x81, 0x05); }
void dal_juvrapro::setAudioSource(P p) { cmd(p, 0x81, 0x08, 0, p.nAudioSource); }
void dal_juvrapro::getAudioSource(P p) { cmd(p, 0x81, 0x09); }
void dal_juvrapro::setAudioOutputMode(P p) { cmd(p, 0x81, 0x12, 0, p.nAudioOutputMode); }
void dal_juvrapro::getAudioOutputMode(P p) { cmd(p, 0x81, 0x13); }
// Element 0 goes in DAT3 and element 1 in DAT4. The getter sends element 0 alone in DAT3, so it
// selects what is read.
void dal_juvrapro::setAudioInputType(P p) { cmd(p, 0x81, 0x14, 0, p.nAudioInputType[0], p.nAudioInputType[1]); }
void dal_juvrapro::getAudioInputType(P p) { cmd(p, 0x81, 0x15, 0, p.nAudioInputType[0]); }

// Network addresses (0x84, 0x88, 0x8C): the four address bytes in DAT1 to DAT4
void dal_juvrapro::setIpMask(P p) { address(p, 0x84, p.nIpMask); }
// Each getter uses the next command byte (0x85 after 0x84) with DAT1 at 0, because the setter
// fills all four data bytes with the address.
void dal_juvrapro::getIpMask(P p) { cmd(p, 0x85, 0x00); }
// Element 0 of nIp lands in DAT1 and element 3 in DAT4.
void dal_juvrapro::setIp(P p) { address(p, 0x88, p.nIp); }
void dal_juvrapro::getIp(P p) { cmd(p, 0x89, 0x00); }
void dal_juvrapro::setGateWay(P p) { address(p, 0x8C, p.nGateWay); }
void dal_juvrapro::getGateWay(P p) { cmd(p, 0x8D, 0x00); }

// DE signal (0x86); DAT2 is the port
void dal_juvrapro::set_DE_Switch(P p) { cmd(p, 0x86, 0x00, p.nDESelect, p.nDESwitch); }
void dal_juvrapro::get_DE_Switch(P p) { cmd(p, 0x86, 0x01, p.nDESelect); }
// The DE window's Y, X, width and height are 16-bit words in DAT3 and DAT4, after the port.
void dal_juvrapro::set_DE_Y(int value, P p) { word(p, 0x86, 0x02, p.nDESelect, value); }
void dal_juvrapro::get_DE_Y(P p) { cmd(p, 0x86, 0x03, p.nDESelect); }
void dal_juvrapro::set_DE_X(int value, P p) { word(p, 0x86, 0x04, p.nDESelect, value); }
void dal_juvrapro::get_DE_X(P p) { cmd(p, 0x86, 0x05, p.nDESelect); }
void dal_juvrapro::set_DE_WIDTH(int value, P p) { word(p, 0x86, 0x06, p.nDESelect, value); }
void dal_juvrapro::get_DE_WIDTH(P p) { cmd(p, 0x86, 0x07, p.nDESelect); }
void dal_juvrapro::set_DE_HEIGHT(int value, P p) { word(p, 0x86, 0x08, p.nDESelect, value); }
void dal_juvrapro::get_DE_HEIGHT(P p) { cmd(p, 0x86, 0x09, p.nDESelect); }
void dal_juvrapro::set_DE_OutputMode(P p) { cmd(p, 0x86, 0x0A, p.nDESelect, p.nDEOutputMode); }
void dal_juvrapro::get_DE_OutputMode(P p) { cmd(p, 0x86, 0x0B, p.nDESelect); }
// Sends two polarity bytes, element 0 in DAT3 and element 1 in DAT4.
void dal_juvrapro::set_DE_Polarity(P p) { cmd(p, 0x86, 0x0C, p.nDESelect, p.nDEPolarity[0], p.nDEPolarity[1]); }
void dal_juvrapro::get_DE_Polarity(P p) { cmd(p, 0x86, 0x0D, p.nDESelect); }
void dal_juvrapro::set_DE_DataRange(P p) { cmd(p, 0x86, 0x0E, p.nDESelect, p.nDEDataRange); }
void dal_juvrapro::get_DE_DataRange(P p) { cmd(p, 0x86, 0x0F, p.nDESelect); }
void dal_juvrapro::set_DE_DataBit(P p) { cmd(p, 0x86, 0x14, p.nDESelect, p.nDEDataBit); }
void dal_juvrapro::get_DE_DataBit(P p) { cmd(p, 0x86, 0x15, p.nDESelect); }

// Network mode and DHCP (0x8E)
void dal_juvrapro::setNetwork(P p) { cmd(p, 0x8E, 0x00, p.nNetwork); }
void dal_juvrapro::getNetwork(P p) { cmd(p, 0x8E, 0x01); }
// The DHCP flag goes in DAT2, like the network mode.
void dal_juvrapro::setDHCP(P p) { cmd(p, 0x8E, 0x02, p.nDHCP); }
void dal_juvrapro::getDHCP(P p) { cmd(p, 0x8E, 0x03); }

// Sending card (0x9C)
void dal_juvrapro::setSendCardType(P p) { cmd(p, 0x9C, 0x00, 0, p.nSendCardType); }
void dal_juvrapro::getSendCardType(P p) { cmd(p, 0x9C, 0x01); }
// Element 0 goes in DAT2 and element 1 in DAT3. The getter sends element 0 alone in DAT2, so it
// picks what is read.
void dal_juvrapro::setConnectType(P p) { cmd(p, 0x9C, 0x02, p.nConnectType[0], p.nConnectType[1]); }
void dal_juvrapro::getConnectType(P p) { cmd(p, 0x9C, 0x03, p.nConnectType[0]); }
// Brightness and gamma here are single bytes in DAT3 after a 0, unlike the 16-bit output gamma
// under 0x80.
void dal_juvrapro::setSendCardBrightness(P p) { cmd(p, 0x9C, 0x04, 0, p.nSendCardBrightness); }
void dal_juvrapro::getSendCardBrightness(P p) { cmd(p, 0x9C, 0x05); }
void dal_juvrapro::setSendCardGamma(P p) { cmd(p, 0x9C, 0x06, 0, p.nSendCardGamma); }
void dal_juvrapro::getSendCardGamma(P p) { cmd(p, 0x9C, 0x07); }

// EDID data block (0xF1)
void dal_juvrapro::get_EDID_Input(P p) { cmd(p, 0xF1, 0x0C, p.nEDIDInputSelect); }

// EDID source and size (0xF2)
void dal_juvrapro::set_EDID_Source(P p) { cmd(p, 0xF2, 0x00, p.nEDIDSource[0], p.nEDIDSource[1]); }
// Unlike word, the 16-bit size sits in DAT2 and DAT3, low byte first, so 1920 sends 0x80 then 0x07
// and DAT4 is left to its default.
void dal_juvrapro::set_EDID_SizeW(int value, P p) { cmd(p, 0xF2, 0x02, value, value >> 8); }
void dal_juvrapro::get_EDID_SizeW(P p) { cmd(p, 0xF2, 0x03); }
// Uses the same layout as the width: low byte in DAT2, high byte in DAT3.
void dal_juvrapro::set_EDID_SizeH(int value, P p) { cmd(p, 0xF2, 0x04, value, value >> 8); }
void dal_juvrapro::get_EDID_SizeH(P p) { cmd(p, 0xF2, 0x05); }
// Uses the same two-byte layout, so frequencies above 65535 wrap.
void dal_juvrapro::set_EDID_SizeF(int value, P p) { cmd(p, 0xF2, 0x06, value, value >> 8); }
void dal_juvrapro::get_EDID_SizeF(P p) { cmd(p, 0xF2, 0x07); }
// Carries only the sub-command; the sizes above are sent by their own calls.
void dal_juvrapro::set_EDID_Custom(P p) { cmd(p, 0xF2, 0x08); }
