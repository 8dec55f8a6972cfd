#include "dal_bosheran.h"

using namespace cmdforge;

template <>
struct cmdforge::SenderTraits<model_bosheranparam>
{
    static constexpr SenderProfile profile{0x290200, SendGate::Connection, SendPause::None, nullptr, false};
};

template <>
struct cmdforge::LayerSceneTraits<model_bosheranparam>
{
    static constexpr const char *className = "dal_bosheran";
    static constexpr int inputCards = 2;
    static constexpr int inputParm4kInputs = 4; // the record holds 2
    static constexpr int edid4kPorts = 6;
    static constexpr int webAddressItems = 8;
    static constexpr int takeTimeout = 0;
    static constexpr bool inPropertySendsByte4 = true;
    static constexpr bool currentLayerSendsPort = false;
    static constexpr bool rotationDebugLine = false;
    static constexpr const char *osdDataDebugLabel = nullptr;
};

template <>
struct cmdforge::LayerModelTraits<model_bosheranparam>
{
    static constexpr int sceneLayers = 4; // the record holds 6
    static constexpr int sceneInputBkInputs = 4;
    static constexpr int sceneInputBkValue = 12;
    static constexpr int mergeByteValue = 14;
    static constexpr bool fourK60SendsInt6 = false;
};

#include "layermodelcommands_impl_p.h"

// The shared commands this class offers, emitted here.
extern const auto kBosheranSharedCommands = std::make_tuple(
    &dal_bosheran::f_SendCmd, &dal_bosheran::addToQueue, &dal_bosheran::searchDeivce, &dal_bosheran::setCheckSum, &dal_bosheran::getBlock,
    &dal_bosheran::splitTwoByte, &dal_bosheran::f_RGBtoInt, &dal_bosheran::addToReceivedQueue, &dal_bosheran::setRetFlagStatus, &dal_bosheran::setFactory,
    &dal_bosheran::checkPageSDExists, &dal_bosheran::checkSavePage, &dal_bosheran::clearPage, &dal_bosheran::clearAllPage, &dal_bosheran::getTemperature,
    &dal_bosheran::getCurPage, &dal_bosheran::setCurrentSceneIndex, &dal_bosheran::setCurrentSceneIndexForSysPlan, &dal_bosheran::setAutoSaveTime,
    &dal_bosheran::getAutoSaveTime, &dal_bosheran::saveCurrentScene, &dal_bosheran::getCurrentBlackground, &dal_bosheran::setSaveCurrentBlackground,
    &dal_bosheran::setDelay_Recall, &dal_bosheran::getDelay_Recall, &dal_bosheran::setDelay_PowerON, &dal_bosheran::getDelay_PowerON,
    &dal_bosheran::setDeviceState, &dal_bosheran::getDeviceState, &dal_bosheran::setOutputSwitch, &dal_bosheran::getOutputSwitch,
    &dal_bosheran::resertInputEdid, &dal_bosheran::setPowerOnDelayStart, &dal_bosheran::getPowerOnDelayStart, &dal_bosheran::setUserFileInfo,
    &dal_bosheran::getUserFileInfo, &dal_bosheran::getComBoardVer, &dal_bosheran::getSN, &dal_bosheran::getOutputBoardVersion, &dal_bosheran::showLogo,
    &dal_bosheran::grabLogo, &dal_bosheran::getLogoExists, &dal_bosheran::currShowLogo, &dal_bosheran::hideLogo, &dal_bosheran::checkSDExists,
    &dal_bosheran::clearLogo, &dal_bosheran::setLogoDisplayMode, &dal_bosheran::getLogoDisplayMode, &dal_bosheran::doTakeForSysPlan, &dal_bosheran::doCut,
    &dal_bosheran::doTBarTake, &dal_bosheran::setTakeAlphaValue, &dal_bosheran::setTakeSwitch, &dal_bosheran::getTakeSwitch, &dal_bosheran::setBlackSwitch,
    &dal_bosheran::getBlackSwitch, &dal_bosheran::setBlackForGorsk, &dal_bosheran::getBlackForGorsk, &dal_bosheran::setH264InputWorkMode,
    &dal_bosheran::getH264InputWorkMode, &dal_bosheran::setPreviewHInputSignal, &dal_bosheran::movePreviewHInputSignal,
    &dal_bosheran::getPreviewHInputSignal, &dal_bosheran::setTPMode, &dal_bosheran::getTPMode, &dal_bosheran::setTPColor, &dal_bosheran::getTPColor,
    &dal_bosheran::setMaskIP, &dal_bosheran::getMaskIP, &dal_bosheran::setIP, &dal_bosheran::getIP, &dal_bosheran::setGateWayIP, &dal_bosheran::getGateWayIP,
    &dal_bosheran::setDHCPSwitch, &dal_bosheran::getDHCPSwitch, &dal_bosheran::setMoreOSDScroll, &dal_bosheran::getMoreOSDScroll, &dal_bosheran::setSaveOSD,
    &dal_bosheran::clearSaveOSD, &dal_bosheran::setPreviewSwitch, &dal_bosheran::getPreviewSwitch, &dal_bosheran::setPreviewColor,
    &dal_bosheran::getPreviewColor, &dal_bosheran::setPreviewX, &dal_bosheran::getPreviewX, &dal_bosheran::setPreviewY, &dal_bosheran::getPreviewY,
    &dal_bosheran::setOutFormat, &dal_bosheran::getOutFormat, &dal_bosheran::setOutCustomFormatWidth, &dal_bosheran::getOutCustomFormatWidth,
    &dal_bosheran::setOutCustomFormatHeight, &dal_bosheran::getOutCustomFormatHeight, &dal_bosheran::setOutCustomFormatFreq,
    &dal_bosheran::getOutCustomFormatFreq, &dal_bosheran::setOutCustomFormat, &dal_bosheran::setOutGenlockFormat, &dal_bosheran::getOutGenlockFormat,
    &dal_bosheran::setGenlockInputSource, &dal_bosheran::getGenlockInputSource, &dal_bosheran::getInGenlockFormat,
    &dal_bosheran::setAdvancedTimingOutHTotal, &dal_bosheran::getAdvancedTimingOutHTotal, &dal_bosheran::setAdvancedTimingOutVTotal,
    &dal_bosheran::getAdvancedTimingOutVTotal, &dal_bosheran::setAdvancedTimingOutHSize, &dal_bosheran::getAdvancedTimingOutHSize,
    &dal_bosheran::setAdvancedTimingOutVSize, &dal_bosheran::getAdvancedTimingOutVSize, &dal_bosheran::setAdvancedTimingOutHPos,
    &dal_bosheran::getAdvancedTimingOutHPos, &dal_bosheran::setAdvancedTimingOutVPos, &dal_bosheran::getAdvancedTimingOutVPos,
    &dal_bosheran::setAdvancedTimingOutPolarity, &dal_bosheran::getAdvancedTimingOutPolarity, &dal_bosheran::setAdvancedTimingOutSyncWidth,
    &dal_bosheran::getAdvancedTimingOutSyncWidth, &dal_bosheran::setAdvancedTimingOutColorSpace,
    &dal_bosheran::getAdvancedTimingOutColorSpace, &dal_bosheran::setTwoSpliteMode, &dal_bosheran::getTwoSpliteMode,
    &dal_bosheran::setOutPutBrightness, &dal_bosheran::getOutPutBrightness, &dal_bosheran::setOutput3DState, &dal_bosheran::getOutput3DState,
    &dal_bosheran::setByPassMode, &dal_bosheran::getByPassMode, &dal_bosheran::setInput3DState, &dal_bosheran::getInput3DState, &dal_bosheran::setDeSwitch,
    &dal_bosheran::getDeSwitch, &dal_bosheran::setDeY, &dal_bosheran::getDeY, &dal_bosheran::setDeX, &dal_bosheran::getDeX, &dal_bosheran::setDeWidth,
    &dal_bosheran::getDeWidth, &dal_bosheran::setDeHeight, &dal_bosheran::getDeHeight, &dal_bosheran::setDeOutputMode, &dal_bosheran::getDeOutputMode,
    &dal_bosheran::setDePolarity, &dal_bosheran::getDePolarity, &dal_bosheran::setDeDataRange, &dal_bosheran::getDeDataRange,
    &dal_bosheran::setDeOutputSignal, &dal_bosheran::getDeOutputSignal, &dal_bosheran::setBankPlayYear, &dal_bosheran::getBankPlayYear,
    &dal_bosheran::setBankPlayDate, &dal_bosheran::getBankPlayDate, &dal_bosheran::setBankPlayWeek, &dal_bosheran::getBankPlayWeek,
    &dal_bosheran::setBankPlayTime, &dal_bosheran::getBankPlayTime, &dal_bosheran::setBankPlayLoopTiming, &dal_bosheran::getBankPlayLoopTiming,
    &dal_bosheran::setBankPlayClockSwitch, &dal_bosheran::getBankPlayClockSwitch, &dal_bosheran::setBankPlayLoopTimes,
    &dal_bosheran::getBankPlayLoopTimes, &dal_bosheran::setBankPlayClock_LoopSwitch, &dal_bosheran::getBankPlayClock_LoopSwitch,
    &dal_bosheran::getEquipmentClock, &dal_bosheran::setEquipmentClock, &dal_bosheran::setLayerDate, &dal_bosheran::setLayerAlphaAndOrder,
    &dal_bosheran::setOutPortCfg, &dal_bosheran::setUserSetting, &dal_bosheran::setInputSignal_4k, &dal_bosheran::setDskInfo, &dal_bosheran::setInputPortEdid,
    &dal_bosheran::setOutPortRotate, &dal_bosheran::setOSD, &dal_bosheran::setOSDData, &dal_bosheran::setOutportConfig, &dal_bosheran::setLoopToSignal,
    &dal_bosheran::setPreviewPort, &dal_bosheran::setLcdBorderSetting, &dal_bosheran::setSceneLayerLocked, &dal_bosheran::setInputParm_4k,
    &dal_bosheran::setEDIDParm_4k, &dal_bosheran::setSceneLayerGroupNum, &dal_bosheran::setSceneLayerBk, &dal_bosheran::setSceneInputBk,
    &dal_bosheran::setPreviewHip, &dal_bosheran::setPreviewHCodeResolute, &dal_bosheran::seth264inputip, &dal_bosheran::setHotBackup,
    &dal_bosheran::set4k60InputProperty, &dal_bosheran::set4k60CropInfo, &dal_bosheran::setSaveMerge, &dal_bosheran::setUserFileData,
    &dal_bosheran::setOutPortEdid, &dal_bosheran::getLayerDate, &dal_bosheran::getOutputPortInfo, &dal_bosheran::getOutPortCfg,
    &dal_bosheran::getProgramLayerDat, &dal_bosheran::getInProperty, &dal_bosheran::getInputSignal_4k, &dal_bosheran::getInputCardInfo,
    &dal_bosheran::getDskInfo, &dal_bosheran::getInputPortEdid, &dal_bosheran::getOutPortRotate, &dal_bosheran::getOSD, &dal_bosheran::getOutportConfig,
    &dal_bosheran::getLoopToSignal, &dal_bosheran::getOutPortEdid, &dal_bosheran::getPreviewPort, &dal_bosheran::getLcdBorderSetting,
    &dal_bosheran::getInputParm_4k, &dal_bosheran::getEDIDParm_4k, &dal_bosheran::getSceneLayerBk, &dal_bosheran::getSceneInputBk,
    &dal_bosheran::getPreviewHip, &dal_bosheran::getPreviewHCodeResolute, &dal_bosheran::geth264inputip, &dal_bosheran::getH264InputDisplayPic,
    &dal_bosheran::getHotBackup, &dal_bosheran::geth264inputrtsp, &dal_bosheran::get4k60InputProperty, &dal_bosheran::get4k60CropInfo,
    &dal_bosheran::getUserFileData);

using namespace layermodel;
using P = model_bosheranparam;

namespace {
// The EDID block is built in a buffer of this size.
constexpr int kEdidInputLimit = 2048;
} // namespace

dal_bosheran::dal_bosheran() = default;
dal_bosheran::~dal_bosheran() = default;

// System (0x68) and versions (0x6A)
void dal_bosheran::savePage(int page, model_bosheranparam p) { cmd(p, 0x68, 0x08, page); }
void dal_bosheran::loadPage(int page, model_bosheranparam p) { cmd(p, 0x68, 0x09, page); }
void dal_bosheran::getBoardType(int board, model_bosheranparam p) { cmd(p, 0x68, 0x19, board); }
void dal_bosheran::getVideoBoardVersion(model_bosheranparam p) { cmd(p, 0x6A, 0x05); }
void dal_bosheran::getInputBoardVersion(int board, model_bosheranparam p) { cmd(p, 0x6A, 0x07, board); }
void dal_bosheran::getCoreBoardVersion(model_bosheranparam p) { cmd(p, 0x6A, 0x1F); }

// Input port information (0x73) and output format (0x74)
void dal_bosheran::getInputPortInfo(int input, model_bosheranparam p) { cmd(p, 0x73, 0x01, input); }
void dal_bosheran::setOutputFormat(int h, int v, model_bosheranparam p) { cmd(p, 0x74, 0x02, 0, h, h >> 8); cmd(p, 0x74, 0x04, 0, v, v >> 8); }

// Take and black (0x78); the third operation value is element 2
void dal_bosheran::doTake(int value, model_bosheranparam p) { cmd(p, 0x78, 0x00, 0, value); }
void dal_bosheran::setOperationMode(model_bosheranparam p) { cmd(p, 0x78, 0x04, p.nOperationMode, p.nOperationParam[0], p.nOperationParam[2]); }
void dal_bosheran::setBlackType(model_bosheranparam p) { cmd(p, 0x78, 0x08); }

// H.264 preview (0x79)
void dal_bosheran::geth264defaultindex(model_bosheranparam p) { cmd(p, 0x79, 0x09); }
void dal_bosheran::seth264defaultindex(model_bosheranparam p, int index) { cmd(p, 0x79, 0x0A, index); }
void dal_bosheran::getDefaultH264Ip(model_bosheranparam p) { cmd(p, 0x79, 0x0B); }

// Blocks this model sends otherwise, or not at all
void dal_bosheran::setInProperty(int input, model_bosheranparam p) { if (const auto *e = entry(p.stInProperty, input)) blk(p, 0x09, input, exact(30, [&](BlockWriter &w) { words(w, e->nInRect, 4); words(w, e->nInRect2, 4); lowBytes(w, e->nInValue, 12); w.u8(e->nInValue[13]); })); }
void dal_bosheran::getSceneLayerLocked(int, model_bosheranparam) {}
void dal_bosheran::getSceneLayerGroupNum(int, model_bosheranparam) {}
void dal_bosheran::setSceneDate(int, model_bosheranparam) {}
void dal_bosheran::getSceneDate(int, model_bosheranparam) {}
void dal_bosheran::getUserSetting(model_bosheranparam) {}

// USB media player (0x69): DAT2 names the player
void dal_bosheran::get_USB_FileCount(model_bosheranparam p) { cmd(p, 0x69, 0x07, p.nUSBPlayIndex); }
void dal_bosheran::get_USB_FileName(model_bosheranparam p) { cmd(p, 0x69, 0x09, p.nUSBPlayIndex, p.nUSBPlayFile[0]); }
void dal_bosheran::set_USB_PlayFile(model_bosheranparam p) { cmd(p, 0x69, 0x0A, p.nUSBPlayIndex, p.nUSBPlayFile[0], p.nUSBPlayFile[1]); }
void dal_bosheran::get_USB_PlayFile(model_bosheranparam p) { cmd(p, 0x69, 0x0B, p.nUSBPlayIndex); }
void dal_bosheran::get_USB_PlayFileLength(model_bosheranparam p) { cmd(p, 0x69, 0x0D, p.nUSBPlayIndex); }
void dal_bosheran::set_USB_PlayFileSchedule(int pos, model_bosheranparam p) { cmd(p, 0x69, 0x0E, p.nUSBPlayIndex, pos, pos >> 8); }
void dal_bosheran::get_USB_PlayFileSchedule(model_bosheranparam p) { cmd(p, 0x69, 0x0F, p.nUSBPlayIndex); }
void dal_bosheran::set_USB_PlayState(model_bosheranparam p) { cmd(p, 0x69, 0x10, p.nUSBPlayIndex, p.nUSBPlayStateValue); }
void dal_bosheran::get_USB_PlayState(model_bosheranparam p) { cmd(p, 0x69, 0x11, p.nUSBPlayIndex); }
void dal_bosheran::set_USB_Port(model_bosheranparam p) { cmd(p, 0x69, 0x20, p.nUSBPlayIndex, p.nUSBPort); }
void dal_bosheran::get_USB_Port(model_bosheranparam p) { cmd(p, 0x69, 0x21, p.nUSBPlayIndex); }
void dal_bosheran::set_USB_PlayType(model_bosheranparam p) { cmd(p, 0x69, 0x22, p.nUSBPlayIndex, p.nUSBPlayTypeValue); }
void dal_bosheran::get_USB_PlayType(model_bosheranparam p) { cmd(p, 0x69, 0x23, p.nUSBPlayIndex); }
void dal_bosheran::set_USB_PlayOrder(model_bosheranparam p) { cmd(p, 0x69, 0x24, p.nUSBPlayIndex, p.nUSBPlayOrder); }
void dal_bosheran::get_USB_PlayOrder(model_bosheranparam p) { cmd(p, 0x69, 0x25, p.nUSBPlayIndex); }

// Layer freeze, signal, window, mirror and rotation (0x75): DAT2 names the layer
void dal_bosheran::setFreezeType(int index, int type, model_bosheranparam p) { cmd(p, 0x75, 0x00, index, type); }
void dal_bosheran::getFreezeType(int index, model_bosheranparam p) { cmd(p, 0x75, 0x01, index); }
void dal_bosheran::setLayerSignal(int index, int signal, model_bosheranparam p) { cmd(p, 0x75, 0x02, index, signal); }
void dal_bosheran::getLayerSignal(int index, model_bosheranparam p) { cmd(p, 0x75, 0x03, index); }
void dal_bosheran::setLayer_CropX(int index, int value, model_bosheranparam p) { cmd(p, 0x75, 0x04, index, value, value >> 8); }
void dal_bosheran::getLayer_CropX(int index, model_bosheranparam p) { cmd(p, 0x75, 0x05, index); }
void dal_bosheran::setLayer_CropY(int index, int value, model_bosheranparam p) { cmd(p, 0x75, 0x06, index, value, value >> 8); }
void dal_bosheran::getLayer_CropY(int index, model_bosheranparam p) { cmd(p, 0x75, 0x07, index); }
void dal_bosheran::setLayer_CropWidth(int index, int value, model_bosheranparam p) { cmd(p, 0x75, 0x08, index, value, value >> 8); }
void dal_bosheran::getLayer_CropWidth(int index, model_bosheranparam p) { cmd(p, 0x75, 0x09, index); }
void dal_bosheran::setLayer_CropHeight(int index, int value, model_bosheranparam p) { cmd(p, 0x75, 0x0A, index, value, value >> 8); }
void dal_bosheran::getLayer_CropHeight(int index, model_bosheranparam p) { cmd(p, 0x75, 0x0B, index); }
void dal_bosheran::setLayer_ScaleX(int index, int value, model_bosheranparam p) { cmd(p, 0x75, 0x0C, index, value, value >> 8); }
void dal_bosheran::getLayer_ScaleX(int index, model_bosheranparam p) { cmd(p, 0x75, 0x0D, index); }
void dal_bosheran::setLayer_ScaleY(int index, int value, model_bosheranparam p) { cmd(p, 0x75, 0x0E, index, value, value >> 8); }
void dal_bosheran::getLayer_ScaleY(int index, model_bosheranparam p) { cmd(p, 0x75, 0x0F, index); }
void dal_bosheran::setLayer_ScaleWidth(int index, int value, model_bosheranparam p) { cmd(p, 0x75, 0x10, index, value, value >> 8); }
void dal_bosheran::getLayer_ScaleWidth(int index, model_bosheranparam p) { cmd(p, 0x75, 0x11, index); }
void dal_bosheran::setLayer_ScaleHeight(int index, int value, model_bosheranparam p) { cmd(p, 0x75, 0x12, index, value, value >> 8); }
void dal_bosheran::getLayer_ScaleHeight(int index, model_bosheranparam p) { cmd(p, 0x75, 0x13, index); }
void dal_bosheran::setMirrorMode(int index, model_bosheranparam p) { cmd(p, 0x75, 0x14, index); }
void dal_bosheran::getMirrorMode(int index, model_bosheranparam p) { cmd(p, 0x75, 0x15, index); }
void dal_bosheran::setLayerRotation(int index, int rotation, model_bosheranparam p) { cmd(p, 0x75, 0x16, index, rotation); }
void dal_bosheran::getLayerRotation(int index, model_bosheranparam p) { cmd(p, 0x75, 0x17, index); }
void dal_bosheran::setScaleLayer(int index, model_bosheranparam p) { if (const auto *l = layer(p, 0, index)) { cmd(p, 0x75, 0x0C, index, l->nScaleX, l->nScaleX >> 8); cmd(p, 0x75, 0x0E, index, l->nScaleY, l->nScaleY >> 8); } }

// Second-mode selection (0x79, 0x7A, 0x7C)
void dal_bosheran::setStdSecModel(int mode, model_bosheranparam p) { cmd(p, 0x79, 0x00, mode); }
void dal_bosheran::getStdSecModel(model_bosheranparam p) { cmd(p, 0x79, 0x01); }
void dal_bosheran::setSplitSecModel(int mode, model_bosheranparam p) { cmd(p, 0x7A, 0x00, mode); }
void dal_bosheran::getSplitSecModel(model_bosheranparam p) { cmd(p, 0x7A, 0x01); }
void dal_bosheran::setPreSecModel(int mode, model_bosheranparam p) { cmd(p, 0x7C, 0x00, 2, mode); }

// Split geometry (0x7A): a 16-bit value goes in DAT2 and DAT3
void dal_bosheran::setSplitModelSignal(int first, int second, int third, model_bosheranparam p) { cmd(p, 0x7A, 0x02, first, second, third); }
void dal_bosheran::getSplitModelSignal(model_bosheranparam p) { cmd(p, 0x7A, 0x03); }
void dal_bosheran::setSplitModelHTotal(int value, model_bosheranparam p) { cmd(p, 0x7A, 0x04, value, value >> 8); }
void dal_bosheran::getSplitModelHTotal(model_bosheranparam p) { cmd(p, 0x7A, 0x05); }
void dal_bosheran::setSplitModelVTotal(int value, model_bosheranparam p) { cmd(p, 0x7A, 0x06, value, value >> 8); }
void dal_bosheran::getSplitModelVTotal(model_bosheranparam p) { cmd(p, 0x7A, 0x07); }
void dal_bosheran::setSplitModelHFist(int value, model_bosheranparam p) { cmd(p, 0x7A, 0x08, value, value >> 8); }
void dal_bosheran::getSplitModelHFist(model_bosheranparam p) { cmd(p, 0x7A, 0x09); }
void dal_bosheran::setSplitModelVFist(int value, model_bosheranparam p) { cmd(p, 0x7A, 0x0A, value, value >> 8); }
void dal_bosheran::getSplitModelVFist(model_bosheranparam p) { cmd(p, 0x7A, 0x0B); }
void dal_bosheran::setSplitModelHSecond(int value, model_bosheranparam p) { cmd(p, 0x7A, 0x0C, value, value >> 8); }
void dal_bosheran::getSplitModelHSecond(model_bosheranparam p) { cmd(p, 0x7A, 0x0D); }
void dal_bosheran::setSplitModelVSecond(int value, model_bosheranparam p) { cmd(p, 0x7A, 0x0E, value, value >> 8); }
void dal_bosheran::getSplitModelVSecond(model_bosheranparam p) { cmd(p, 0x7A, 0x0F); }
void dal_bosheran::setSplitModelHThree(int value, model_bosheranparam p) { cmd(p, 0x7A, 0x10, value, value >> 8); }
void dal_bosheran::getSplitModelHThree(model_bosheranparam p) { cmd(p, 0x7A, 0x11); }
void dal_bosheran::setSplitModelVThree(int value, model_bosheranparam p) { cmd(p, 0x7A, 0x12, value, value >> 8); }
void dal_bosheran::getSplitModelVThree(model_bosheranparam p) { cmd(p, 0x7A, 0x13); }

// Operation mode, alpha time and 4K mode (0x7C); the alpha time goes in DAT2 and DAT3
void dal_bosheran::setOperationModel(int mode, model_bosheranparam p) { cmd(p, 0x7C, 0x00, mode); }
void dal_bosheran::getOperationModel(model_bosheranparam p) { cmd(p, 0x7C, 0x01); }
void dal_bosheran::getOperationMode(model_bosheranparam p) { cmd(p, 0x7C, 0x01); }
void dal_bosheran::setOutAlphaTime(model_bosheranparam p) { const int t = milliseconds(p.nOutAlphaTime); cmd(p, 0x7C, 0x02, t, t >> 8); }
void dal_bosheran::getOutAlphaTime(model_bosheranparam p) { cmd(p, 0x7C, 0x03); }
void dal_bosheran::get_PSTOrPGM_LayerIndex(int index, model_bosheranparam p) { cmd(p, 0x7C, 0x05, index); }
void dal_bosheran::get_Layer_State(model_bosheranparam p) { cmd(p, 0x7C, 0x07); }
void dal_bosheran::set_4KModel_State(int state, model_bosheranparam p) { cmd(p, 0x7C, 0x08, state); }
void dal_bosheran::get_4KModel_State(model_bosheranparam p) { cmd(p, 0x7C, 0x09); }

// EDID (0xF2, and the EDID block under item 0x0C)
void dal_bosheran::set_EDID_Source(model_bosheranparam p) { cmd(p, 0xF2, 0x00, p.nEdidSource[0], p.nEdidSource[1]); }
void dal_bosheran::set_EDID_SizeW(int value, model_bosheranparam p) { cmd(p, 0xF2, 0x02, value, value >> 8); }
void dal_bosheran::get_EDID_SizeW(model_bosheranparam p) { cmd(p, 0xF2, 0x03); }
void dal_bosheran::set_EDID_SizeH(int value, model_bosheranparam p) { cmd(p, 0xF2, 0x04, value, value >> 8); }
void dal_bosheran::get_EDID_SizeH(model_bosheranparam p) { cmd(p, 0xF2, 0x05); }
void dal_bosheran::set_EDID_SizeF(int value, model_bosheranparam p) { cmd(p, 0xF2, 0x06, value, value >> 8); }
void dal_bosheran::get_EDID_SizeF(model_bosheranparam p) { cmd(p, 0xF2, 0x07); }
void dal_bosheran::set_EDID_Custom(model_bosheranparam p) { cmd(p, 0xF2, 0x08); }
void dal_bosheran::set_EDID_Input(uchar *data, int len, model_bosheranparam p) { if (len >= 0 && len < kEdidInputLimit && (len == 0 || data)) blk(p, 0x0C, p.nEdidSetInput, upTo(kEdidInputLimit, [&](BlockWriter &w) { w.bytes(data, len); })); }
void dal_bosheran::get_EDID_Input(model_bosheranparam p) { cmd(p, 0xF1, 0x0C, p.nEdidGetInput); }
