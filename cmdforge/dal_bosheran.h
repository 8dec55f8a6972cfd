#ifndef DAL_BOSHERAN_H
#define DAL_BOSHERAN_H

#include "cmdforge_global.h"

#include "layermodelcommands.h"
#include "model_bosheranparam.h"

#include <QObject>
#include <QString>

// Command set of the Bosheran model (device type 0x290200): 6 inputs, 4 output ports, 16
// scenes of 4 layers, a USB media player, a split mode, a 4K mode and an EDID editor. Each
// method queues its command built from `p`; commands other than the device-type and
// serial-number reads are queued only while a device is connected. Index 4 of the per-port
// groups stands for all ports.
class CMDFORGE_EXPORT dal_bosheran : public QObject, private cmdforge::LayerModelCommands<model_bosheranparam>
{
    Q_OBJECT
    using Base = cmdforge::LayerModelCommands<model_bosheranparam>;

public:
    dal_bosheran();
    ~dal_bosheran() override;

    // Commands shared with the other layer-and-scene models
    // Sender family
    using Base::f_SendCmd, Base::addToQueue, Base::searchDeivce, Base::setCheckSum, Base::getBlock, Base::splitTwoByte,
        Base::f_RGBtoInt, Base::addToReceivedQueue, Base::setRetFlagStatus;
    // System (0x68)
    using Base::setFactory, Base::checkPageSDExists, Base::checkSavePage, Base::clearPage, Base::clearAllPage,
        Base::getTemperature, Base::getCurPage, Base::setCurrentSceneIndex, Base::setCurrentSceneIndexForSysPlan,
        Base::setAutoSaveTime, Base::getAutoSaveTime, Base::saveCurrentScene, Base::getCurrentBlackground,
        Base::setSaveCurrentBlackground, Base::setDelay_Recall, Base::getDelay_Recall, Base::setDelay_PowerON,
        Base::getDelay_PowerON, Base::setDeviceState, Base::getDeviceState, Base::setOutputSwitch,
        Base::getOutputSwitch, Base::resertInputEdid, Base::setPowerOnDelayStart, Base::getPowerOnDelayStart,
        Base::setUserFileInfo, Base::getUserFileInfo;
    // Versions (0x6A) and logo (0x71)
    using Base::getComBoardVer, Base::getSN, Base::getOutputBoardVersion, Base::showLogo, Base::grabLogo,
        Base::getLogoExists, Base::currShowLogo, Base::hideLogo, Base::checkSDExists, Base::clearLogo,
        Base::setLogoDisplayMode, Base::getLogoDisplayMode;
    // Take and black (0x78), H.264 preview (0x79), test pattern (0x7D)
    using Base::doTakeForSysPlan, Base::doCut, Base::doTBarTake, Base::setTakeAlphaValue, Base::setTakeSwitch,
        Base::getTakeSwitch, Base::setBlackSwitch, Base::getBlackSwitch, Base::setBlackForGorsk,
        Base::getBlackForGorsk, Base::setH264InputWorkMode, Base::getH264InputWorkMode, Base::setPreviewHInputSignal,
        Base::movePreviewHInputSignal, Base::getPreviewHInputSignal, Base::setTPMode, Base::getTPMode,
        Base::setTPColor, Base::getTPColor;
    // Network (0x84 to 0x8E), OSD and preview (0xA0)
    using Base::setMaskIP, Base::getMaskIP, Base::setIP, Base::getIP, Base::setGateWayIP, Base::getGateWayIP,
        Base::setDHCPSwitch, Base::getDHCPSwitch, Base::setMoreOSDScroll, Base::getMoreOSDScroll, Base::setSaveOSD,
        Base::clearSaveOSD, Base::setPreviewSwitch, Base::getPreviewSwitch, Base::setPreviewColor,
        Base::getPreviewColor, Base::setPreviewX, Base::getPreviewX, Base::setPreviewY, Base::getPreviewY;
    // Output format and timing (0x74), split (0x75)
    using Base::setOutFormat, Base::getOutFormat, Base::setOutCustomFormatWidth, Base::getOutCustomFormatWidth,
        Base::setOutCustomFormatHeight, Base::getOutCustomFormatHeight, Base::setOutCustomFormatFreq,
        Base::getOutCustomFormatFreq, Base::setOutCustomFormat, Base::setOutGenlockFormat, Base::getOutGenlockFormat,
        Base::setGenlockInputSource, Base::getGenlockInputSource, Base::getInGenlockFormat,
        Base::setAdvancedTimingOutHTotal, Base::getAdvancedTimingOutHTotal, Base::setAdvancedTimingOutVTotal,
        Base::getAdvancedTimingOutVTotal, Base::setAdvancedTimingOutHSize, Base::getAdvancedTimingOutHSize,
        Base::setAdvancedTimingOutVSize, Base::getAdvancedTimingOutVSize, Base::setAdvancedTimingOutHPos,
        Base::getAdvancedTimingOutHPos, Base::setAdvancedTimingOutVPos, Base::getAdvancedTimingOutVPos,
        Base::setAdvancedTimingOutPolarity, Base::getAdvancedTimingOutPolarity, Base::setAdvancedTimingOutSyncWidth,
        Base::getAdvancedTimingOutSyncWidth, Base::setAdvancedTimingOutColorSpace,
        Base::getAdvancedTimingOutColorSpace, Base::setTwoSpliteMode, Base::getTwoSpliteMode;
    // Output (0x76) and input (0x77)
    using Base::setOutPutBrightness, Base::getOutPutBrightness, Base::setOutput3DState, Base::getOutput3DState,
        Base::setByPassMode, Base::getByPassMode, Base::setInput3DState, Base::getInput3DState;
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
        Base::setInputSignal_4k, Base::setDskInfo, Base::setInputPortEdid, Base::setOutPortRotate, Base::setOSD,
        Base::setOSDData, Base::setOutportConfig, Base::setLoopToSignal, Base::setPreviewPort,
        Base::setLcdBorderSetting, Base::setSceneLayerLocked, Base::setInputParm_4k, Base::setEDIDParm_4k,
        Base::setSceneLayerGroupNum, Base::setSceneLayerBk, Base::setSceneInputBk, Base::setPreviewHip,
        Base::setPreviewHCodeResolute, Base::seth264inputip, Base::setHotBackup, Base::set4k60InputProperty,
        Base::set4k60CropInfo, Base::setSaveMerge, Base::setUserFileData, Base::setOutPortEdid;
    // Block reads (0xF1)
    using Base::getLayerDate, Base::getOutputPortInfo, Base::getOutPortCfg, Base::getProgramLayerDat,
        Base::getInProperty, Base::getInputSignal_4k, Base::getInputCardInfo, Base::getDskInfo, Base::getInputPortEdid,
        Base::getOutPortRotate, Base::getOSD, Base::getOutportConfig, Base::getLoopToSignal, Base::getOutPortEdid,
        Base::getPreviewPort, Base::getLcdBorderSetting, Base::getInputParm_4k, Base::getEDIDParm_4k,
        Base::getSceneLayerBk, Base::getSceneInputBk, Base::getPreviewHip, Base::getPreviewHCodeResolute,
        Base::geth264inputip, Base::getH264InputDisplayPic, Base::getHotBackup, Base::geth264inputrtsp,
        Base::get4k60InputProperty, Base::get4k60CropInfo, Base::getUserFileData;

    // Commands of this model
    // System (0x68) and versions (0x6A)
    void savePage(int page, model_bosheranparam p);
    void loadPage(int page, model_bosheranparam p);
    void getBoardType(int board, model_bosheranparam p);
    void getVideoBoardVersion(model_bosheranparam p);
    void getInputBoardVersion(int board, model_bosheranparam p);
    void getCoreBoardVersion(model_bosheranparam p);

    // Input port information (0x73) and output format (0x74)
    void getInputPortInfo(int input, model_bosheranparam p);
    void setOutputFormat(int h, int v, model_bosheranparam p);

    // Take and black (0x78); the third operation value is element 2
    void doTake(int value, model_bosheranparam p);
    void setOperationMode(model_bosheranparam p);
    void setBlackType(model_bosheranparam p);

    // H.264 preview (0x79)
    void geth264defaultindex(model_bosheranparam p);
    void seth264defaultindex(model_bosheranparam p, int index);
    void getDefaultH264Ip(model_bosheranparam p);

    // Blocks this model sends otherwise, or not at all
    void setInProperty(int input, model_bosheranparam p);
    void getSceneLayerLocked(int scene, model_bosheranparam p);
    void getSceneLayerGroupNum(int scene, model_bosheranparam p);
    void setSceneDate(int scene, model_bosheranparam p);
    void getSceneDate(int scene, model_bosheranparam p);
    void getUserSetting(model_bosheranparam p);

    // USB media player (0x69): DAT2 names the player
    void get_USB_FileCount(model_bosheranparam p);
    void get_USB_FileName(model_bosheranparam p);
    void set_USB_PlayFile(model_bosheranparam p);
    void get_USB_PlayFile(model_bosheranparam p);
    void get_USB_PlayFileLength(model_bosheranparam p);
    void set_USB_PlayFileSchedule(int pos, model_bosheranparam p);
    void get_USB_PlayFileSchedule(model_bosheranparam p);
    void set_USB_PlayState(model_bosheranparam p);
    void get_USB_PlayState(model_bosheranparam p);
    void set_USB_Port(model_bosheranparam p);
    void get_USB_Port(model_bosheranparam p);
    void set_USB_PlayType(model_bosheranparam p);
    void get_USB_PlayType(model_bosheranparam p);
    void set_USB_PlayOrder(model_bosheranparam p);
    void get_USB_PlayOrder(model_bosheranparam p);

    // Layer freeze, signal, window, mirror and rotation (0x75): DAT2 names the layer
    void setFreezeType(int index, int type, model_bosheranparam p);
    void getFreezeType(int index, model_bosheranparam p);
    void setLayerSignal(int index, int signal, model_bosheranparam p);
    void getLayerSignal(int index, model_bosheranparam p);
    void setLayer_CropX(int index, int value, model_bosheranparam p);
    void getLayer_CropX(int index, model_bosheranparam p);
    void setLayer_CropY(int index, int value, model_bosheranparam p);
    void getLayer_CropY(int index, model_bosheranparam p);
    void setLayer_CropWidth(int index, int value, model_bosheranparam p);
    void getLayer_CropWidth(int index, model_bosheranparam p);
    void setLayer_CropHeight(int index, int value, model_bosheranparam p);
    void getLayer_CropHeight(int index, model_bosheranparam p);
    void setLayer_ScaleX(int index, int value, model_bosheranparam p);
    void getLayer_ScaleX(int index, model_bosheranparam p);
    void setLayer_ScaleY(int index, int value, model_bosheranparam p);
    void getLayer_ScaleY(int index, model_bosheranparam p);
    void setLayer_ScaleWidth(int index, int value, model_bosheranparam p);
    void getLayer_ScaleWidth(int index, model_bosheranparam p);
    void setLayer_ScaleHeight(int index, int value, model_bosheranparam p);
    void getLayer_ScaleHeight(int index, model_bosheranparam p);
    void setMirrorMode(int index, model_bosheranparam p);
    void getMirrorMode(int index, model_bosheranparam p);
    void setLayerRotation(int index, int rotation, model_bosheranparam p);
    void getLayerRotation(int index, model_bosheranparam p);
    void setScaleLayer(int index, model_bosheranparam p);

    // Second-mode selection (0x79, 0x7A, 0x7C)
    void setStdSecModel(int mode, model_bosheranparam p);
    void getStdSecModel(model_bosheranparam p);
    void setSplitSecModel(int mode, model_bosheranparam p);
    void getSplitSecModel(model_bosheranparam p);
    void setPreSecModel(int mode, model_bosheranparam p);

    // Split geometry (0x7A): a 16-bit value goes in DAT2 and DAT3
    void setSplitModelSignal(int first, int second, int third, model_bosheranparam p);
    void getSplitModelSignal(model_bosheranparam p);
    void setSplitModelHTotal(int value, model_bosheranparam p);
    void getSplitModelHTotal(model_bosheranparam p);
    void setSplitModelVTotal(int value, model_bosheranparam p);
    void getSplitModelVTotal(model_bosheranparam p);
    void setSplitModelHFist(int value, model_bosheranparam p);
    void getSplitModelHFist(model_bosheranparam p);
    void setSplitModelVFist(int value, model_bosheranparam p);
    void getSplitModelVFist(model_bosheranparam p);
    void setSplitModelHSecond(int value, model_bosheranparam p);
    void getSplitModelHSecond(model_bosheranparam p);
    void setSplitModelVSecond(int value, model_bosheranparam p);
    void getSplitModelVSecond(model_bosheranparam p);
    void setSplitModelHThree(int value, model_bosheranparam p);
    void getSplitModelHThree(model_bosheranparam p);
    void setSplitModelVThree(int value, model_bosheranparam p);
    void getSplitModelVThree(model_bosheranparam p);

    // Operation mode, alpha time and 4K mode (0x7C); the alpha time goes in DAT2 and DAT3
    void setOperationModel(int mode, model_bosheranparam p);
    void getOperationModel(model_bosheranparam p);
    void getOperationMode(model_bosheranparam p);
    void setOutAlphaTime(model_bosheranparam p);
    void getOutAlphaTime(model_bosheranparam p);
    void get_PSTOrPGM_LayerIndex(int index, model_bosheranparam p);
    void get_Layer_State(model_bosheranparam p);
    void set_4KModel_State(int state, model_bosheranparam p);
    void get_4KModel_State(model_bosheranparam p);

    // EDID (0xF2, and the EDID block under item 0x0C)
    void set_EDID_Source(model_bosheranparam p);
    void set_EDID_SizeW(int value, model_bosheranparam p);
    void get_EDID_SizeW(model_bosheranparam p);
    void set_EDID_SizeH(int value, model_bosheranparam p);
    void get_EDID_SizeH(model_bosheranparam p);
    void set_EDID_SizeF(int value, model_bosheranparam p);
    void get_EDID_SizeF(model_bosheranparam p);
    void set_EDID_Custom(model_bosheranparam p);
    void set_EDID_Input(uchar *data, int len, model_bosheranparam p);
    void get_EDID_Input(model_bosheranparam p);

signals:
    void showMessage(QString strInfo);
};

#endif
