#ifndef DAL_MESK_H
#define DAL_MESK_H

#include "cmdforge_global.h"

#include "layermodelcommands.h"
#include "model_meskparam.h"

#include <QObject>
#include <QString>

// Command set of the Mesk model: 16 inputs, 16 output ports, 16 scenes of 16 layers, an
// output matrix, SDI levels, H.264 network inputs and a power-loop timer. Each method queues
// its command built from `p`; commands other than the device-type and serial-number reads are
// queued only while a device is connected. Index 16 of the per-port groups stands for all ports.
class CMDFORGE_EXPORT dal_mesk : public QObject, private cmdforge::LayerModelCommands<model_meskparam>
{
    Q_OBJECT
    using Base = cmdforge::LayerModelCommands<model_meskparam>;

public:
    dal_mesk();
    ~dal_mesk() override;

    // Commands shared with the other layer-and-scene models
    // Sender family
    using Base::f_SendCmd, Base::addToQueue, Base::searchDeivce, Base::setCheckSum, Base::getBlock, Base::splitTwoByte,
        Base::f_RGBtoInt, Base::addToReceivedQueue, Base::setRetFlagStatus;
    // System (0x68)
    using Base::setFactory, Base::checkPageSDExists, Base::checkSavePage, Base::clearPage, Base::clearAllPage,
        Base::savePage, Base::getCurPage, Base::loadPage, Base::setCurrentSceneIndex, Base::getCurrentSceneIndex,
        Base::setCurrentSceneIndexForSysPlan, Base::setAutoSaveTime, Base::getAutoSaveTime, Base::saveCurrentScene,
        Base::getCurrentBlackground, Base::setSaveCurrentBlackground, Base::setDelay_Recall, Base::getDelay_Recall,
        Base::setDelay_PowerON, Base::getDelay_PowerON, Base::setDeviceState, Base::getDeviceState,
        Base::setOutputSwitch, Base::getOutputSwitch, Base::resertInputEdid, Base::setPowerOnDelayStart,
        Base::getPowerOnDelayStart, Base::setFanSpeed, Base::getFanSpeed;
    // Versions (0x6A) and logo (0x71)
    using Base::getComBoardVer, Base::getSN, Base::getInputBoardVersion, Base::getOutputBoardVersion,
        Base::getLogoExists, Base::grabLogo, Base::showLogo, Base::hideLogo, Base::clearLogo, Base::setLogoDisplayMode,
        Base::getLogoDisplayMode, Base::checkSDExists;
    // Take (0x78), H.264 preview (0x79), test pattern (0x7D)
    using Base::setTakeSwitch, Base::getTakeSwitch, Base::doTBarTake, Base::setTakeAlphaValue, Base::setOperationMode,
        Base::getOperationMode, Base::setBlackSwitch, Base::getBlackSwitch, Base::setH264InputWorkMode,
        Base::getH264InputWorkMode, Base::doTakeForSysPlan, Base::setPreviewHInputSignal,
        Base::movePreviewHInputSignal, Base::getPreviewHInputSignal, Base::setTPMode, Base::getTPMode,
        Base::setTPColor, Base::getTPColor;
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
        Base::getAdvancedTimingOutColorSpace, Base::setTwoSpliteMode, Base::getTwoSpliteMode;
    // Output (0x76), input and USB player (0x77)
    using Base::setOutAlphaTime, Base::getOutAlphaTime,
        Base::setOutput3DState, Base::getOutput3DState, Base::setByPassMode, Base::getByPassMode,
        Base::setInput3DState, Base::getInput3DState, Base::setInputPortVGAAuto, Base::getUSBFileCount,
        Base::getUSBFileName, Base::setUSBCurFileIndex, Base::getUSBCurFileIndex, Base::getUSBCurMovieTotalTime,
        Base::setUSBCurPicPlayTotalTime, Base::getUSBCurPicPlayTotalTime, Base::setUSBCurPlayTime,
        Base::getUSBCurPlayTime, Base::setUSBCurPlayType, Base::getUSBCurPlayType, Base::setUSBPlayMode,
        Base::getUSBPlayMode, Base::setUSBPlayState, Base::getUSBPlayState, Base::setUSBFileToBank,
        Base::getUSBFileToBank;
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
    using Base::setLayerAlphaAndOrder, Base::setOutPortCfg, Base::setUserSetting, Base::setSceneDate,
        Base::setInputSignal_4k, Base::setDskInfo, Base::setInputPortEdid, Base::setOutPortRotate, Base::setOSD,
        Base::setOSDData, Base::setOutportConfig, Base::setLoopToSignal, Base::setPreviewPort,
        Base::setLcdBorderSetting, Base::setSceneLayerLocked, Base::setInputParm_4k, Base::setEDIDParm_4k,
        Base::setSceneLayerGroupNum, Base::setPreviewHip, Base::seth264inputip, Base::setH264InputDisplayPic,
        Base::setHotBackup, Base::seth264inputrtsp, Base::setOutPortEdid;
    // Block reads (0xF1)
    using Base::getLayerDate, Base::getInputPortInfo, Base::getOutputPortInfo, Base::getOutPortCfg,
        Base::getProgramLayerDat, Base::getUserSetting, Base::getSceneDate, Base::getInProperty,
        Base::getInputSignal_4k, Base::getInputCardInfo, Base::getDskInfo, Base::getInputPortEdid,
        Base::getOutPortRotate, Base::getOSD, Base::getOutportConfig, Base::getLoopToSignal, Base::getOutPortEdid,
        Base::getPreviewPort, Base::getLcdBorderSetting, Base::getSceneLayerLocked, Base::getInputParm_4k,
        Base::getEDIDParm_4k, Base::getSceneLayerGroupNum, Base::geth264inputip, Base::getH264InputDisplayPic,
        Base::getHotBackup, Base::geth264inputrtsp;

    // Commands of this model
    void setOutPortMatrixInfo(int out, int source, model_meskparam p);
    void getOutPortMatrixInfo(model_meskparam p);
    void setOutPutBrightness(int out, model_meskparam p);
    void getOutPutBrightness(int out, model_meskparam p);
    void setSDILevel(model_meskparam p, int out);
    void getSDILevel(model_meskparam p, int out);
    void doTake(int value, model_meskparam p);
    void doCut(int value, model_meskparam p);
    void setDevicePowerLoopTiming(model_meskparam p);
    void getDevicePowerLoopTiming(model_meskparam p);
    void setDevicePowerLoopSwitch(model_meskparam p);
    void getDevicePowerLoopSwitch(model_meskparam p);
    void setLayerDate(int scene, int layer, model_meskparam p);
    void setInProperty(int input, model_meskparam p);
    void setCodingResolution(model_meskparam p, int width, int height, int rate);
    void getCodingResolution(model_meskparam p);
    void getPreviewHip(model_meskparam p);

signals:
    void showMessage(QString strInfo);
};

#endif
