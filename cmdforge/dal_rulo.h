#ifndef DAL_RULO_H
#define DAL_RULO_H

#include "cmdforge_global.h"

#include "layermodelcommands.h"
#include "model_ruloparam.h"

#include <QObject>
#include <QString>

// Command set of the Rulo models (device type 0x320000): 16 inputs, 8 output ports, 16 scenes
// of 16 layers, H.264 network inputs, 4K inputs, layer and input backgrounds, a merge setting
// and user files. Each method queues its command built from `p`; commands other than the
// device-type and serial-number reads are queued only while a device is connected. Index 8
// of the per-port groups stands for all ports.
class CMDFORGE_EXPORT dal_rulo : public QObject, private cmdforge::LayerModelCommands<model_ruloparam>
{
    Q_OBJECT
    using Base = cmdforge::LayerModelCommands<model_ruloparam>;

public:
    dal_rulo();
    ~dal_rulo() override;

    // Commands shared with the other layer-and-scene models
    // Sender family
    using Base::f_SendCmd, Base::addToQueue, Base::searchDeivce, Base::setCheckSum, Base::getBlock, Base::splitTwoByte,
        Base::f_RGBtoInt, Base::addToReceivedQueue, Base::setRetFlagStatus;
    // System (0x68)
    using Base::setFactory, Base::checkPageSDExists, Base::checkSavePage, Base::clearPage, Base::clearAllPage,
        Base::savePage, Base::loadPage, Base::getTemperature, Base::getCurPage, Base::setCurrentSceneIndex,
        Base::getCurrentSceneIndex, Base::setCurrentSceneIndexForSysPlan, Base::setAutoSaveTime, Base::getAutoSaveTime,
        Base::saveCurrentScene, Base::getCurrentBlackground, Base::setSaveCurrentBlackground, Base::setDelay_Recall,
        Base::getDelay_Recall, Base::setDelay_PowerON, Base::getDelay_PowerON, Base::setDeviceState,
        Base::getDeviceState, Base::setOutputSwitch, Base::getOutputSwitch, Base::resertInputEdid,
        Base::setPowerOnDelayStart, Base::getPowerOnDelayStart, Base::setFanSpeed, Base::getFanSpeed,
        Base::setUserFileInfo, Base::getUserFileInfo;
    // Versions (0x6A) and logo (0x71)
    using Base::getComBoardVer, Base::getSN, Base::getInputBoardVersion, Base::getOutputBoardVersion,
        Base::getLogoExists, Base::grabLogo, Base::showLogo, Base::hideLogo, Base::currShowLogo, Base::clearLogo,
        Base::setLogoDisplayMode, Base::getLogoDisplayMode, Base::checkSDExists;
    // Take (0x78), H.264 preview (0x79), test pattern (0x7D)
    using Base::setTakeSwitch, Base::getTakeSwitch, Base::doTake, Base::doCut, Base::doTBarTake, Base::doTBarTakeEnd,
        Base::setTakeMode, Base::getTakeMode, Base::setTakeAlphaValue, Base::setOperationMode, Base::getOperationMode,
        Base::setH264InputWorkMode, Base::getH264InputWorkMode, Base::doTakeForSysPlan, Base::setBlackForGorsk,
        Base::getBlackForGorsk, Base::getDefaultH264Ip, Base::setPreviewHInputSignal, Base::movePreviewHInputSignal,
        Base::seth264defaultindex, Base::geth264defaultindex, Base::setTPMode, Base::getTPMode, Base::setTPColor,
        Base::getTPColor;
    // Network (0x84 to 0x8E), USB upgrade (0x9A), OSD and preview (0xA0)
    using Base::setMaskIP, Base::getMaskIP, Base::setIP, Base::getIP, Base::setGateWayIP, Base::getGateWayIP,
        Base::setDHCPSwitch, Base::getDHCPSwitch, Base::setUSBUpgrade, Base::setMoreOSDScroll, Base::getMoreOSDScroll,
        Base::setSaveOSD, Base::clearSaveOSD, Base::setPreviewSwitch, Base::getPreviewSwitch, Base::setPreviewColor,
        Base::getPreviewColor, Base::setPreviewX, Base::getPreviewX, Base::setPreviewY, Base::getPreviewY;
    // Output format and timing (0x74), split (0x75)
    using Base::getInGenlockFormat, Base::setOutGenlockFormat, Base::getOutGenlockFormat, Base::setGenlockInputSource,
        Base::getGenlockInputSource, Base::setOutFormat, Base::getOutFormat, Base::setOutCustomFormatWidth,
        Base::getOutCustomFormatWidth, Base::setOutCustomFormatHeight, Base::getOutCustomFormatHeight,
        Base::setOutCustomFormatFreq, Base::getOutCustomFormatFreq, Base::setOutCustomFormat,
        Base::setAdvancedTimingOutHTotal, Base::getAdvancedTimingOutHTotal, Base::setAdvancedTimingOutVTotal,
        Base::getAdvancedTimingOutVTotal, Base::setAdvancedTimingOutHSize, Base::getAdvancedTimingOutHSize,
        Base::setAdvancedTimingOutVSize, Base::getAdvancedTimingOutVSize, Base::setAdvancedTimingOutHPos,
        Base::getAdvancedTimingOutHPos, Base::setAdvancedTimingOutVPos, Base::getAdvancedTimingOutVPos,
        Base::setAdvancedTimingOutPolarity, Base::getAdvancedTimingOutPolarity, Base::setAdvancedTimingOutSyncWidth,
        Base::getAdvancedTimingOutSyncWidth, Base::setAdvancedTimingOutColorSpace,
        Base::getAdvancedTimingOutColorSpace, Base::reBootOutH264, Base::setTwoSpliteMode, Base::getTwoSpliteMode;
    // Output (0x76), input and USB player (0x77)
    using Base::setOutAlphaTime, Base::getOutAlphaTime, Base::setOutPutBrightness, Base::getOutPutBrightness,
        Base::setOutput3DState, Base::getOutput3DState, Base::setByPassMode, Base::getByPassMode,
        Base::setInput3DState, Base::getInput3DState, Base::reBootInH264, Base::setInputPortVGAAuto,
        Base::getUSBFileCount, Base::getUSBFileName, Base::setUSBCurFileIndex, Base::getUSBCurFileIndex,
        Base::getUSBCurMovieTotalTime, Base::setUSBCurPicPlayTotalTime, Base::getUSBCurPicPlayTotalTime,
        Base::setUSBCurPlayTime, Base::getUSBCurPlayTime, Base::setUSBCurPlayType, Base::getUSBCurPlayType,
        Base::setUSBPlayMode, Base::getUSBPlayMode, Base::setUSBPlayState, Base::getUSBPlayState,
        Base::setUSBFileToBank, Base::getUSBFileToBank;
    // Display enable (0x86)
    using Base::setDeSwitch, Base::getDeSwitch, Base::setDeY, Base::getDeY, Base::setDeX, Base::getDeX,
        Base::setDeWidth, Base::getDeWidth, Base::setDeHeight, Base::getDeHeight, Base::setDeOutputMode,
        Base::getDeOutputMode, Base::setDePolarity, Base::getDePolarity, Base::setDeDataRange, Base::getDeDataRange,
        Base::setDeOutputSignal, Base::getDeOutputSignal;
    // Clock and bank play (0x8B)
    using Base::setBankPlayYear, Base::getBankPlayYear, Base::setBankPlayDate, Base::getBankPlayDate,
        Base::setBankPlayWeek, Base::getBankPlayWeek, Base::setBankPlayTime, Base::getBankPlayTime,
        Base::setBankPlayLoopTiming, Base::getBankPlayLoopTiming, Base::setBankPlayClockSwitch,
        Base::getBankPlayClockSwitch, Base::setBankPlayLoopTimes, Base::getBankPlayLoopTimes,
        Base::setBankPlayClock_LoopSwitch, Base::getBankPlayClock_LoopSwitch, Base::getEquipmentClock,
        Base::setEquipmentClock;
    // Block writes (0xF0)
    using Base::setLayerDate, Base::setLayerAlphaAndOrder, Base::setOutPortCfg, Base::setUserSetting,
        Base::setSceneDate, Base::setDskInfo, Base::setInputPortEdid, Base::setOutPortRotate, Base::setOSD,
        Base::setOSDData, Base::setOutportConfig, Base::setLoopToSignal, Base::setPreviewPort,
        Base::setLcdBorderSetting, Base::setSceneLayerLocked, Base::setInputParm_4k, Base::setEDIDParm_4k,
        Base::setSceneLayerGroupNum, Base::setSceneLayerBk, Base::setSceneInputBk, Base::setPreviewHip,
        Base::setPreviewHCodeResolute, Base::setWebAddress, Base::seth264inputip, Base::seth264inputrtsp,
        Base::setH264InputDisplayPic, Base::setHotBackup, Base::set4k60InputProperty, Base::set4k60CropInfo,
        Base::setSaveMerge, Base::setUserFileData, Base::setOutPortEdid;
    // Block reads (0xF1)
    using Base::getIsOutputPortExist, Base::getLayerDate, Base::getInputPortInfo, Base::getOutputPortInfo,
        Base::getOutPortCfg, Base::getProgramLayerDat, Base::getUserSetting, Base::getSceneDate, Base::getInProperty,
        Base::getInputSignal_4k, Base::getInputCardInfo, Base::getDskInfo, Base::getInputPortEdid,
        Base::getOutPortRotate, Base::getOSD, Base::getOutportConfig, Base::getLoopToSignal, Base::getOutPortEdid,
        Base::getPreviewPort, Base::getLcdBorderSetting, Base::getSceneLayerLocked, Base::getInputParm_4k,
        Base::getEDIDParm_4k, Base::getSceneLayerGroupNum, Base::getSceneLayerBk, Base::getSceneInputBk,
        Base::getPreviewHip, Base::getPreviewHCodeResolute, Base::getWebAddress, Base::getH264SoftVer,
        Base::geth264inputip, Base::getH264InputDisplayPic, Base::getHotBackup, Base::geth264inputrtsp,
        Base::get4k60InputProperty, Base::get4k60CropInfo, Base::getUserFileData;
    using cmdforge::LayerSceneCommands<model_ruloparam>::getPreviewHInputSignal;

    // Commands of this model
    void svaeScene(model_ruloparam p, int scene);
    void setBlackSwitch(model_ruloparam p);
    void getBlackSwitch(model_ruloparam p);
    void setRefreshPvw(model_ruloparam p);
    void getPVWBoard(model_ruloparam p);
    void setInProperty(int input, model_ruloparam p);
    void setInputSignal_4k(model_ruloparam p, int input);

signals:
    void showMessage(QString strInfo);
};

#endif
