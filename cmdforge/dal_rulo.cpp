#include "dal_rulo.h"

using namespace cmdforge;

template <>
struct cmdforge::SenderTraits<model_ruloparam>
{
    static constexpr SenderProfile profile{0x320000, SendGate::Connection, SendPause::None, nullptr, false};
};

template <>
struct cmdforge::LayerSceneTraits<model_ruloparam>
{
    static constexpr const char *className = "dal_rulo";
    static constexpr int inputCards = 4;
    static constexpr int inputParm4kInputs = 4;
    static constexpr int edid4kPorts = 16;
    static constexpr int webAddressItems = 8;
    static constexpr int takeTimeout = 0;
    static constexpr bool inPropertySendsByte4 = true;
    static constexpr bool currentLayerSendsPort = false;
    static constexpr bool rotationDebugLine = false;
    static constexpr const char *osdDataDebugLabel = "len = ";
};

template <>
struct cmdforge::LayerModelTraits<model_ruloparam>
{
    static constexpr int sceneLayers = 16;
    static constexpr int sceneInputBkInputs = 16;
    static constexpr int sceneInputBkValue = 13;
    static constexpr int mergeByteValue = 15;
    static constexpr bool fourK60SendsInt6 = true;
};

#include "layermodelcommands_impl_p.h"

// The shared commands this class offers, emitted here.
extern const auto kRuloSharedCommands = std::make_tuple(
    &dal_rulo::f_SendCmd, &dal_rulo::addToQueue, &dal_rulo::searchDeivce, &dal_rulo::setCheckSum, &dal_rulo::getBlock,
    &dal_rulo::splitTwoByte, &dal_rulo::f_RGBtoInt, &dal_rulo::addToReceivedQueue, &dal_rulo::setRetFlagStatus, &dal_rulo::setFactory,
    &dal_rulo::checkPageSDExists, &dal_rulo::checkSavePage, &dal_rulo::clearPage, &dal_rulo::clearAllPage, &dal_rulo::savePage,
    &dal_rulo::loadPage, &dal_rulo::getTemperature, &dal_rulo::getCurPage, &dal_rulo::setCurrentSceneIndex,
    &dal_rulo::getCurrentSceneIndex, &dal_rulo::setCurrentSceneIndexForSysPlan, &dal_rulo::setAutoSaveTime,
    &dal_rulo::getAutoSaveTime, &dal_rulo::saveCurrentScene, &dal_rulo::getCurrentBlackground, &dal_rulo::setSaveCurrentBlackground,
    &dal_rulo::setDelay_Recall, &dal_rulo::getDelay_Recall, &dal_rulo::setDelay_PowerON, &dal_rulo::getDelay_PowerON,
    &dal_rulo::setDeviceState, &dal_rulo::getDeviceState, &dal_rulo::setOutputSwitch, &dal_rulo::getOutputSwitch,
    &dal_rulo::resertInputEdid, &dal_rulo::setPowerOnDelayStart, &dal_rulo::getPowerOnDelayStart, &dal_rulo::setFanSpeed,
    &dal_rulo::getFanSpeed, &dal_rulo::setUserFileInfo, &dal_rulo::getUserFileInfo, &dal_rulo::getComBoardVer, &dal_rulo::getSN,
    &dal_rulo::getInputBoardVersion, &dal_rulo::getOutputBoardVersion, &dal_rulo::getLogoExists, &dal_rulo::grabLogo, &dal_rulo::showLogo,
    &dal_rulo::hideLogo, &dal_rulo::currShowLogo, &dal_rulo::clearLogo, &dal_rulo::setLogoDisplayMode, &dal_rulo::getLogoDisplayMode,
    &dal_rulo::checkSDExists, &dal_rulo::setTakeSwitch, &dal_rulo::getTakeSwitch, &dal_rulo::doTake, &dal_rulo::doCut, &dal_rulo::doTBarTake,
    &dal_rulo::doTBarTakeEnd, &dal_rulo::setTakeMode, &dal_rulo::getTakeMode, &dal_rulo::setTakeAlphaValue, &dal_rulo::setOperationMode,
    &dal_rulo::getOperationMode, &dal_rulo::setH264InputWorkMode, &dal_rulo::getH264InputWorkMode, &dal_rulo::doTakeForSysPlan,
    &dal_rulo::setBlackForGorsk, &dal_rulo::getBlackForGorsk, &dal_rulo::getDefaultH264Ip, &dal_rulo::setPreviewHInputSignal,
    &dal_rulo::movePreviewHInputSignal, &dal_rulo::seth264defaultindex, &dal_rulo::geth264defaultindex, &dal_rulo::setTPMode,
    &dal_rulo::getTPMode, &dal_rulo::setTPColor, &dal_rulo::getTPColor, &dal_rulo::setMaskIP, &dal_rulo::getMaskIP, &dal_rulo::setIP,
    &dal_rulo::getIP, &dal_rulo::setGateWayIP, &dal_rulo::getGateWayIP, &dal_rulo::setDHCPSwitch, &dal_rulo::getDHCPSwitch,
    &dal_rulo::setUSBUpgrade, &dal_rulo::setMoreOSDScroll, &dal_rulo::getMoreOSDScroll, &dal_rulo::setSaveOSD, &dal_rulo::clearSaveOSD,
    &dal_rulo::setPreviewSwitch, &dal_rulo::getPreviewSwitch, &dal_rulo::setPreviewColor, &dal_rulo::getPreviewColor,
    &dal_rulo::setPreviewX, &dal_rulo::getPreviewX, &dal_rulo::setPreviewY, &dal_rulo::getPreviewY, &dal_rulo::getInGenlockFormat,
    &dal_rulo::setOutGenlockFormat, &dal_rulo::getOutGenlockFormat, &dal_rulo::setGenlockInputSource,
    &dal_rulo::getGenlockInputSource, &dal_rulo::setOutFormat, &dal_rulo::getOutFormat, &dal_rulo::setOutCustomFormatWidth,
    &dal_rulo::getOutCustomFormatWidth, &dal_rulo::setOutCustomFormatHeight, &dal_rulo::getOutCustomFormatHeight,
    &dal_rulo::setOutCustomFormatFreq, &dal_rulo::getOutCustomFormatFreq, &dal_rulo::setOutCustomFormat,
    &dal_rulo::setAdvancedTimingOutHTotal, &dal_rulo::getAdvancedTimingOutHTotal, &dal_rulo::setAdvancedTimingOutVTotal,
    &dal_rulo::getAdvancedTimingOutVTotal, &dal_rulo::setAdvancedTimingOutHSize, &dal_rulo::getAdvancedTimingOutHSize,
    &dal_rulo::setAdvancedTimingOutVSize, &dal_rulo::getAdvancedTimingOutVSize, &dal_rulo::setAdvancedTimingOutHPos,
    &dal_rulo::getAdvancedTimingOutHPos, &dal_rulo::setAdvancedTimingOutVPos, &dal_rulo::getAdvancedTimingOutVPos,
    &dal_rulo::setAdvancedTimingOutPolarity, &dal_rulo::getAdvancedTimingOutPolarity, &dal_rulo::setAdvancedTimingOutSyncWidth,
    &dal_rulo::getAdvancedTimingOutSyncWidth, &dal_rulo::setAdvancedTimingOutColorSpace,
    &dal_rulo::getAdvancedTimingOutColorSpace, &dal_rulo::reBootOutH264, &dal_rulo::setTwoSpliteMode, &dal_rulo::getTwoSpliteMode,
    &dal_rulo::setOutAlphaTime, &dal_rulo::getOutAlphaTime, &dal_rulo::setOutPutBrightness, &dal_rulo::getOutPutBrightness,
    &dal_rulo::setOutput3DState, &dal_rulo::getOutput3DState, &dal_rulo::setByPassMode, &dal_rulo::getByPassMode,
    &dal_rulo::setInput3DState, &dal_rulo::getInput3DState, &dal_rulo::reBootInH264, &dal_rulo::setInputPortVGAAuto,
    &dal_rulo::getUSBFileCount, &dal_rulo::getUSBFileName, &dal_rulo::setUSBCurFileIndex, &dal_rulo::getUSBCurFileIndex,
    &dal_rulo::getUSBCurMovieTotalTime, &dal_rulo::setUSBCurPicPlayTotalTime, &dal_rulo::getUSBCurPicPlayTotalTime,
    &dal_rulo::setUSBCurPlayTime, &dal_rulo::getUSBCurPlayTime, &dal_rulo::setUSBCurPlayType, &dal_rulo::getUSBCurPlayType,
    &dal_rulo::setUSBPlayMode, &dal_rulo::getUSBPlayMode, &dal_rulo::setUSBPlayState, &dal_rulo::getUSBPlayState,
    &dal_rulo::setUSBFileToBank, &dal_rulo::getUSBFileToBank, &dal_rulo::setDeSwitch, &dal_rulo::getDeSwitch, &dal_rulo::setDeY,
    &dal_rulo::getDeY, &dal_rulo::setDeX, &dal_rulo::getDeX, &dal_rulo::setDeWidth, &dal_rulo::getDeWidth, &dal_rulo::setDeHeight,
    &dal_rulo::getDeHeight, &dal_rulo::setDeOutputMode, &dal_rulo::getDeOutputMode, &dal_rulo::setDePolarity, &dal_rulo::getDePolarity,
    &dal_rulo::setDeDataRange, &dal_rulo::getDeDataRange, &dal_rulo::setDeOutputSignal, &dal_rulo::getDeOutputSignal,
    &dal_rulo::setBankPlayYear, &dal_rulo::getBankPlayYear, &dal_rulo::setBankPlayDate, &dal_rulo::getBankPlayDate,
    &dal_rulo::setBankPlayWeek, &dal_rulo::getBankPlayWeek, &dal_rulo::setBankPlayTime, &dal_rulo::getBankPlayTime,
    &dal_rulo::setBankPlayLoopTiming, &dal_rulo::getBankPlayLoopTiming, &dal_rulo::setBankPlayClockSwitch,
    &dal_rulo::getBankPlayClockSwitch, &dal_rulo::setBankPlayLoopTimes, &dal_rulo::getBankPlayLoopTimes,
    &dal_rulo::setBankPlayClock_LoopSwitch, &dal_rulo::getBankPlayClock_LoopSwitch, &dal_rulo::getEquipmentClock,
    &dal_rulo::setEquipmentClock, &dal_rulo::setLayerDate, &dal_rulo::setLayerAlphaAndOrder, &dal_rulo::setOutPortCfg,
    &dal_rulo::setUserSetting, &dal_rulo::setSceneDate, &dal_rulo::setDskInfo, &dal_rulo::setInputPortEdid, &dal_rulo::setOutPortRotate,
    &dal_rulo::setOSD, &dal_rulo::setOSDData, &dal_rulo::setOutportConfig, &dal_rulo::setLoopToSignal, &dal_rulo::setPreviewPort,
    &dal_rulo::setLcdBorderSetting, &dal_rulo::setSceneLayerLocked, &dal_rulo::setInputParm_4k, &dal_rulo::setEDIDParm_4k,
    &dal_rulo::setSceneLayerGroupNum, &dal_rulo::setSceneLayerBk, &dal_rulo::setSceneInputBk, &dal_rulo::setPreviewHip,
    &dal_rulo::setPreviewHCodeResolute, &dal_rulo::setWebAddress, &dal_rulo::seth264inputip, &dal_rulo::seth264inputrtsp,
    &dal_rulo::setH264InputDisplayPic, &dal_rulo::setHotBackup, &dal_rulo::set4k60InputProperty, &dal_rulo::set4k60CropInfo,
    &dal_rulo::setSaveMerge, &dal_rulo::setUserFileData, &dal_rulo::setOutPortEdid, &dal_rulo::getIsOutputPortExist,
    &dal_rulo::getLayerDate, &dal_rulo::getInputPortInfo, &dal_rulo::getOutputPortInfo, &dal_rulo::getOutPortCfg,
    &dal_rulo::getProgramLayerDat, &dal_rulo::getUserSetting, &dal_rulo::getSceneDate, &dal_rulo::getInProperty,
    &dal_rulo::getInputSignal_4k, &dal_rulo::getInputCardInfo, &dal_rulo::getDskInfo, &dal_rulo::getInputPortEdid,
    &dal_rulo::getOutPortRotate, &dal_rulo::getOSD, &dal_rulo::getOutportConfig, &dal_rulo::getLoopToSignal, &dal_rulo::getOutPortEdid,
    &dal_rulo::getPreviewPort, &dal_rulo::getLcdBorderSetting, &dal_rulo::getSceneLayerLocked, &dal_rulo::getInputParm_4k,
    &dal_rulo::getEDIDParm_4k, &dal_rulo::getSceneLayerGroupNum, &dal_rulo::getSceneLayerBk, &dal_rulo::getSceneInputBk,
    &dal_rulo::getPreviewHip, &dal_rulo::getPreviewHCodeResolute, &dal_rulo::getWebAddress, &dal_rulo::getH264SoftVer,
    &dal_rulo::geth264inputip, &dal_rulo::getH264InputDisplayPic, &dal_rulo::getHotBackup, &dal_rulo::geth264inputrtsp,
    &dal_rulo::get4k60InputProperty, &dal_rulo::get4k60CropInfo, &dal_rulo::getUserFileData,
    static_cast<void (LayerSceneCommands<model_ruloparam>::*)(model_ruloparam, int)>(&dal_rulo::getPreviewHInputSignal));

using namespace layermodel;

namespace {

// The input words, then bytes 0-7 and 9-12 of the input.
void inputSignal(BlockWriter &w, const RuloInPropertyInfo &e)
{
    words(w, e.nInRect, 4);
    words(w, e.nInRect2, 4);
    lowBytes(w, e.nInValue, 8);
    for (int i = 9; i < 13; ++i)
        w.u8(e.nInValue[i]);
}

} // namespace

dal_rulo::dal_rulo() = default;
dal_rulo::~dal_rulo() = default;

void dal_rulo::svaeScene(model_ruloparam p, int scene) { saveScene(p, scene); }
void dal_rulo::setBlackSwitch(model_ruloparam p) { cmd(p, 0x78, 0x0E, p.nBlackSwitch); }
void dal_rulo::getBlackSwitch(model_ruloparam p) { cmd(p, 0x78, 0x0F); }
void dal_rulo::setRefreshPvw(model_ruloparam p) { cmd(p, 0x78, 0x20); }
void dal_rulo::getPVWBoard(model_ruloparam p) { cmd(p, 0x79, 0x17); }

// The 4K block, then the extra byte, the three tail values and byte 8 last.
void dal_rulo::setInProperty(int input, model_ruloparam p)
{
    if (const auto *e = entry(p.stInProperty, input))
        blk(p, 0x09, input, exact(34, [&](BlockWriter &w) {
                inputSignal(w, *e);
                w.u8(e->nInValue[14]).u8(e->nInValue[16]).u8(e->nInValue[17]).u8(e->nInValue[18]).u8(e->nInValue[8]);
            }));
}
void dal_rulo::setInputSignal_4k(model_ruloparam p, int input)
{
    if (const auto *e = entry(p.stInProperty, input))
        blk(p, 0x09, input, exact(29, [&](BlockWriter &w) { inputSignal(w, *e); }));
}
