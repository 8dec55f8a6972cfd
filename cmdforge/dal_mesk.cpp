#include "dal_mesk.h"

using namespace cmdforge;

template <>
struct cmdforge::SenderTraits<model_meskparam>
{
    static constexpr SenderProfile profile{-1, SendGate::Connection, SendPause::None, nullptr, false};
};

template <>
struct cmdforge::LayerSceneTraits<model_meskparam>
{
    static constexpr const char *className = "dal_mesk";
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
struct cmdforge::LayerModelTraits<model_meskparam>
{
    static constexpr int sceneLayers = 16;
    static constexpr int sceneInputBkInputs = 16;
    static constexpr int sceneInputBkValue = 0;
    static constexpr int mergeByteValue = 0;
    static constexpr bool fourK60SendsInt6 = true;
};

#include "layermodelcommands_impl_p.h"

// The shared commands this class offers, emitted here.
extern const auto kMeskSharedCommands = std::make_tuple(
    &dal_mesk::f_SendCmd, &dal_mesk::addToQueue, &dal_mesk::searchDeivce, &dal_mesk::setCheckSum, &dal_mesk::getBlock,
    &dal_mesk::splitTwoByte, &dal_mesk::f_RGBtoInt, &dal_mesk::addToReceivedQueue, &dal_mesk::setRetFlagStatus, &dal_mesk::setFactory,
    &dal_mesk::checkPageSDExists, &dal_mesk::checkSavePage, &dal_mesk::clearPage, &dal_mesk::clearAllPage, &dal_mesk::savePage,
    &dal_mesk::getCurPage, &dal_mesk::loadPage, &dal_mesk::setCurrentSceneIndex, &dal_mesk::getCurrentSceneIndex,
    &dal_mesk::setCurrentSceneIndexForSysPlan, &dal_mesk::setAutoSaveTime, &dal_mesk::getAutoSaveTime, &dal_mesk::saveCurrentScene,
    &dal_mesk::getCurrentBlackground, &dal_mesk::setSaveCurrentBlackground, &dal_mesk::setDelay_Recall, &dal_mesk::getDelay_Recall,
    &dal_mesk::setDelay_PowerON, &dal_mesk::getDelay_PowerON, &dal_mesk::setDeviceState, &dal_mesk::getDeviceState,
    &dal_mesk::setOutputSwitch, &dal_mesk::getOutputSwitch, &dal_mesk::resertInputEdid, &dal_mesk::setPowerOnDelayStart,
    &dal_mesk::getPowerOnDelayStart, &dal_mesk::setFanSpeed, &dal_mesk::getFanSpeed, &dal_mesk::getComBoardVer, &dal_mesk::getSN,
    &dal_mesk::getInputBoardVersion, &dal_mesk::getOutputBoardVersion, &dal_mesk::getLogoExists, &dal_mesk::grabLogo, &dal_mesk::showLogo,
    &dal_mesk::hideLogo, &dal_mesk::clearLogo, &dal_mesk::setLogoDisplayMode, &dal_mesk::getLogoDisplayMode, &dal_mesk::checkSDExists,
    &dal_mesk::setTakeSwitch, &dal_mesk::getTakeSwitch, &dal_mesk::doTBarTake, &dal_mesk::setTakeAlphaValue, &dal_mesk::setOperationMode,
    &dal_mesk::getOperationMode, &dal_mesk::setBlackSwitch, &dal_mesk::getBlackSwitch, &dal_mesk::setH264InputWorkMode,
    &dal_mesk::getH264InputWorkMode, &dal_mesk::doTakeForSysPlan, &dal_mesk::setPreviewHInputSignal,
    &dal_mesk::movePreviewHInputSignal, &dal_mesk::getPreviewHInputSignal, &dal_mesk::setTPMode, &dal_mesk::getTPMode,
    &dal_mesk::setTPColor, &dal_mesk::getTPColor, &dal_mesk::setMaskIP, &dal_mesk::getMaskIP, &dal_mesk::setIP, &dal_mesk::getIP,
    &dal_mesk::setGateWayIP, &dal_mesk::getGateWayIP, &dal_mesk::setDHCPSwitch, &dal_mesk::getDHCPSwitch, &dal_mesk::setUSBUpgrade,
    &dal_mesk::setMoreOSDScroll, &dal_mesk::getMoreOSDScroll, &dal_mesk::setSaveOSD, &dal_mesk::clearSaveOSD, &dal_mesk::setPreviewSwitch,
    &dal_mesk::getPreviewSwitch, &dal_mesk::setPreviewColor, &dal_mesk::getPreviewColor, &dal_mesk::setPreviewX, &dal_mesk::getPreviewX,
    &dal_mesk::setPreviewY, &dal_mesk::getPreviewY, &dal_mesk::getInGenlockFormat, &dal_mesk::setOutGenlockFormat,
    &dal_mesk::getOutGenlockFormat, &dal_mesk::setGenlockInputSource, &dal_mesk::getGenlockInputSource, &dal_mesk::setOutFormat,
    &dal_mesk::getOutFormat, &dal_mesk::setOutCustomFormatWidth, &dal_mesk::getOutCustomFormatWidth,
    &dal_mesk::setOutCustomFormatHeight, &dal_mesk::getOutCustomFormatHeight, &dal_mesk::setOutCustomFormatFreq,
    &dal_mesk::getOutCustomFormatFreq, &dal_mesk::setOutCustomFormat, &dal_mesk::setAdvancedTimingOutHTotal,
    &dal_mesk::getAdvancedTimingOutHTotal, &dal_mesk::setAdvancedTimingOutVTotal, &dal_mesk::getAdvancedTimingOutVTotal,
    &dal_mesk::setAdvancedTimingOutHSize, &dal_mesk::getAdvancedTimingOutHSize, &dal_mesk::setAdvancedTimingOutVSize,
    &dal_mesk::getAdvancedTimingOutVSize, &dal_mesk::setAdvancedTimingOutHPos, &dal_mesk::getAdvancedTimingOutHPos,
    &dal_mesk::setAdvancedTimingOutVPos, &dal_mesk::getAdvancedTimingOutVPos, &dal_mesk::setAdvancedTimingOutPolarity,
    &dal_mesk::getAdvancedTimingOutPolarity, &dal_mesk::setAdvancedTimingOutSyncWidth, &dal_mesk::getAdvancedTimingOutSyncWidth,
    &dal_mesk::setAdvancedTimingOutColorSpace, &dal_mesk::getAdvancedTimingOutColorSpace, &dal_mesk::setTwoSpliteMode,
    &dal_mesk::getTwoSpliteMode, &dal_mesk::setOutAlphaTime, &dal_mesk::getOutAlphaTime,
    &dal_mesk::setOutput3DState, &dal_mesk::getOutput3DState, &dal_mesk::setByPassMode,
    &dal_mesk::getByPassMode, &dal_mesk::setInput3DState, &dal_mesk::getInput3DState, &dal_mesk::setInputPortVGAAuto,
    &dal_mesk::getUSBFileCount, &dal_mesk::getUSBFileName, &dal_mesk::setUSBCurFileIndex, &dal_mesk::getUSBCurFileIndex,
    &dal_mesk::getUSBCurMovieTotalTime, &dal_mesk::setUSBCurPicPlayTotalTime, &dal_mesk::getUSBCurPicPlayTotalTime,
    &dal_mesk::setUSBCurPlayTime, &dal_mesk::getUSBCurPlayTime, &dal_mesk::setUSBCurPlayType, &dal_mesk::getUSBCurPlayType,
    &dal_mesk::setUSBPlayMode, &dal_mesk::getUSBPlayMode, &dal_mesk::setUSBPlayState, &dal_mesk::getUSBPlayState,
    &dal_mesk::setUSBFileToBank, &dal_mesk::getUSBFileToBank, &dal_mesk::setDeSwitch, &dal_mesk::getDeSwitch, &dal_mesk::setDeY,
    &dal_mesk::getDeY, &dal_mesk::setDeX, &dal_mesk::getDeX, &dal_mesk::setDeWidth, &dal_mesk::getDeWidth, &dal_mesk::setDeHeight,
    &dal_mesk::getDeHeight, &dal_mesk::setDeOutputMode, &dal_mesk::getDeOutputMode, &dal_mesk::setDePolarity, &dal_mesk::getDePolarity,
    &dal_mesk::setDeDataRange, &dal_mesk::getDeDataRange, &dal_mesk::setDeOutputSignal, &dal_mesk::getDeOutputSignal,
    &dal_mesk::setBankPlayYear, &dal_mesk::getBankPlayYear, &dal_mesk::setBankPlayDate, &dal_mesk::getBankPlayDate,
    &dal_mesk::setBankPlayWeek, &dal_mesk::getBankPlayWeek, &dal_mesk::setBankPlayTime, &dal_mesk::getBankPlayTime,
    &dal_mesk::setBankPlayLoopTiming, &dal_mesk::getBankPlayLoopTiming, &dal_mesk::setBankPlayClockSwitch,
    &dal_mesk::getBankPlayClockSwitch, &dal_mesk::setBankPlayLoopTimes, &dal_mesk::getBankPlayLoopTimes,
    &dal_mesk::setBankPlayClock_LoopSwitch, &dal_mesk::getBankPlayClock_LoopSwitch, &dal_mesk::getEquipmentClock,
    &dal_mesk::setEquipmentClock, &dal_mesk::setLayerAlphaAndOrder, &dal_mesk::setOutPortCfg, &dal_mesk::setUserSetting,
    &dal_mesk::setSceneDate, &dal_mesk::setInputSignal_4k, &dal_mesk::setDskInfo, &dal_mesk::setInputPortEdid,
    &dal_mesk::setOutPortRotate, &dal_mesk::setOSD, &dal_mesk::setOSDData, &dal_mesk::setOutportConfig, &dal_mesk::setLoopToSignal,
    &dal_mesk::setPreviewPort, &dal_mesk::setLcdBorderSetting, &dal_mesk::setSceneLayerLocked, &dal_mesk::setInputParm_4k,
    &dal_mesk::setEDIDParm_4k, &dal_mesk::setSceneLayerGroupNum, &dal_mesk::setPreviewHip, &dal_mesk::seth264inputip,
    &dal_mesk::setH264InputDisplayPic, &dal_mesk::setHotBackup, &dal_mesk::seth264inputrtsp, &dal_mesk::setOutPortEdid,
    &dal_mesk::getLayerDate, &dal_mesk::getInputPortInfo, &dal_mesk::getOutputPortInfo, &dal_mesk::getOutPortCfg,
    &dal_mesk::getProgramLayerDat, &dal_mesk::getUserSetting, &dal_mesk::getSceneDate, &dal_mesk::getInProperty,
    &dal_mesk::getInputSignal_4k, &dal_mesk::getInputCardInfo, &dal_mesk::getDskInfo, &dal_mesk::getInputPortEdid,
    &dal_mesk::getOutPortRotate, &dal_mesk::getOSD, &dal_mesk::getOutportConfig, &dal_mesk::getLoopToSignal, &dal_mesk::getOutPortEdid,
    &dal_mesk::getPreviewPort, &dal_mesk::getLcdBorderSetting, &dal_mesk::getSceneLayerLocked, &dal_mesk::getInputParm_4k,
    &dal_mesk::getEDIDParm_4k, &dal_mesk::getSceneLayerGroupNum, &dal_mesk::geth264inputip, &dal_mesk::getH264InputDisplayPic,
    &dal_mesk::getHotBackup, &dal_mesk::geth264inputrtsp);

using namespace layermodel;

dal_mesk::dal_mesk() = default;
dal_mesk::~dal_mesk() = default;

void dal_mesk::setOutPortMatrixInfo(int out, int source, model_meskparam p) { cmd(p, 0x70, 0x10, out, source); }
void dal_mesk::getOutPortMatrixInfo(model_meskparam p) { cmd(p, 0xF1, 0x3D); }
// The port number goes as it is: no number stands for all ports here.
void dal_mesk::setOutPutBrightness(int out, model_meskparam p) { cmd(p, 0x76, 0x20, out, p.nOutPutBrightness); }
void dal_mesk::getOutPutBrightness(int out, model_meskparam p) { cmd(p, 0x76, 0x21, out); }
void dal_mesk::setSDILevel(model_meskparam p, int out) { if (has(p.nSDILevel, out)) cmd(p, 0x76, 0x24, out, p.nSDILevel[out]); }
void dal_mesk::getSDILevel(model_meskparam p, int out) { cmd(p, 0x76, 0x25, out); }
void dal_mesk::doTake(int value, model_meskparam p) { qDebug() << "Take Value=" << value; cmd(p, 0x78, 0x00, value); }
void dal_mesk::doCut(int value, model_meskparam p) { qDebug() << "Cut Value=" << value; cmd(p, 0x78, 0x00, value, 1); }

// The power-loop timer uses the items of the bank-play timer; its table goes with DAT3 = DAT4 = 0
void dal_mesk::setDevicePowerLoopTiming(model_meskparam p)
{
    const QByteArray b = exact(145, [&](BlockWriter &w) { lowBytes(w, p.nDevicePowerLoopTiming, 144); });
    Base::sender().send(p.nTimeOut, 0x8B, 0x04, 1, 0, 0, reinterpret_cast<const uchar *>(b.constData()), b.size());
}
void dal_mesk::getDevicePowerLoopTiming(model_meskparam p) { cmd(p, 0x8B, 0x05, 1); }
void dal_mesk::setDevicePowerLoopSwitch(model_meskparam p) { cmd(p, 0x8B, 0x06, p.nDevicePowerLoopSwitch); }
void dal_mesk::getDevicePowerLoopSwitch(model_meskparam p) { cmd(p, 0x8B, 0x07); }

// The layer block, with one debug line per byte before the sum: the byte, then the layer.
void dal_mesk::setLayerDate(int s, int l, model_meskparam p)
{
    auto *e = layer(p, s, l);
    if (!e)
        return;
    const QByteArray b = exact(20, [&](BlockWriter &w) { layerWindows(w, *e); });
    for (int i = 0; i + 1 < b.size(); ++i)
        debugLine({QString::number(quint8(b.at(i))), QString::number(l)});
    blk(p, 0x01, l, b);
}
void dal_mesk::setInProperty(int input, model_meskparam p) { setInputSignal_4k(p, input); }
void dal_mesk::setCodingResolution(model_meskparam p, int width, int height, int rate)
{
    qDebug() << "dal cr_width:" << width;
    qDebug() << "dal cr_width:" << height;
    qDebug() << "dal frame_rate:" << rate;
    blk(p, 0x20, 1, exact(6, [&](BlockWriter &w) { w.u8(rate).u16le(width).u16le(height); }));
}
void dal_mesk::getCodingResolution(model_meskparam p) { cmd(p, 0xF1, 0x20, 1); }
void dal_mesk::getPreviewHip(model_meskparam p) { cmd(p, 0xF1, 0x20); }
