/*
 * Declares the Rulo command class as a public face over shared cmdforge templates. Two X-macro
 * lists name each borrowed command with its parameter types. The header expands them into
 * using-declarations, and dal_rulo.cpp expands the same lists into explicit instantiations, so one
 * list entry both exposes and compiles a command. The class inherits LayerModelCommands
 * protectedly, so outside code can call only what is named here: the listed commands, selected
 * sender members and seven Rulo-only methods. Each command takes model_ruloparam by value, and the
 * class declares no data members of its own.
 */
#ifndef DAL_RULO_H
#define DAL_RULO_H

#include "cmdforge_global.h"

#include "layermodelcommands.h"
#include "model_ruloparam.h"

#include <QObject>
#include <QString>

// The extern declaration stops every file that includes this header from instantiating
// SenderFamily<model_ruloparam> itself; dal_rulo.cpp holds the one explicit instantiation, so the
// two declarations must stay in step.
extern template class CMDFORGE_EXPORT cmdforge::SenderFamily<model_ruloparam>;

// Commands the Rulo set shares with the Fenda set.
#define DAL_RULO_FENDA_MEMBERS(X, B) \
    X(B, setFactory, (model_ruloparam)) \
    X(B, checkPageSDExists, (model_ruloparam)) \
    X(B, checkSavePage, (int, model_ruloparam)) \
    X(B, clearPage, (int, model_ruloparam)) \
    X(B, clearAllPage, (model_ruloparam)) \
    X(B, savePage, (int, model_ruloparam)) \
    X(B, loadPage, (int, model_ruloparam)) \
    X(B, getTemperature, (model_ruloparam)) \
    X(B, getCurPage, (model_ruloparam)) \
    X(B, setCurrentSceneIndex, (int, model_ruloparam)) \
    X(B, getCurrentSceneIndex, (model_ruloparam)) \
    X(B, setCurrentSceneIndexForSysPlan, (int, QString, model_ruloparam)) \
    X(B, setAutoSaveTime, (model_ruloparam)) \
    X(B, getAutoSaveTime, (model_ruloparam)) \
    X(B, saveCurrentScene, (model_ruloparam)) \
    X(B, getCurrentBlackground, (model_ruloparam)) \
    X(B, setDelay_Recall, (model_ruloparam)) \
    X(B, getDelay_Recall, (model_ruloparam)) \
    X(B, setDelay_PowerON, (model_ruloparam)) \
    X(B, getDelay_PowerON, (model_ruloparam)) \
    X(B, setDeviceState, (model_ruloparam)) \
    X(B, getDeviceState, (model_ruloparam)) \
    X(B, setOutputSwitch, (model_ruloparam)) \
    X(B, getOutputSwitch, (model_ruloparam)) \
    X(B, resertInputEdid, (model_ruloparam)) \
    X(B, setPowerOnDelayStart, (model_ruloparam, int)) \
    X(B, getPowerOnDelayStart, (model_ruloparam)) \
    X(B, setFanSpeed, (model_ruloparam)) \
    X(B, getFanSpeed, (model_ruloparam)) \
    X(B, getComBoardVer, (model_ruloparam)) \
    X(B, getSN, (model_ruloparam)) \
    X(B, getInputBoardVersion, (int, model_ruloparam)) \
    X(B, getOutputBoardVersion, (int, model_ruloparam)) \
    X(B, getLogoExists, (int, int, model_ruloparam)) \
    X(B, grabLogo, (int, int, model_ruloparam)) \
    X(B, showLogo, (int, int, model_ruloparam)) \
    X(B, hideLogo, (int, model_ruloparam)) \
    X(B, currShowLogo, (int, model_ruloparam)) \
    X(B, clearLogo, (model_ruloparam)) \
    X(B, setLogoDisplayMode, (int, model_ruloparam)) \
    X(B, getLogoDisplayMode, (int, model_ruloparam)) \
    X(B, checkSDExists, (int, model_ruloparam)) \
    X(B, setTakeSwitch, (model_ruloparam)) \
    X(B, getTakeSwitch, (model_ruloparam)) \
    X(B, doTBarTake, (model_ruloparam)) \
    X(B, doTBarTakeEnd, (int, model_ruloparam)) \
    X(B, setTakeMode, (int, model_ruloparam)) \
    X(B, getTakeMode, (model_ruloparam)) \
    X(B, setTakeAlphaValue, (int, model_ruloparam)) \
    X(B, setOperationMode, (model_ruloparam)) \
    X(B, getOperationMode, (model_ruloparam)) \
    X(B, setH264InputWorkMode, (model_ruloparam, int)) \
    X(B, getH264InputWorkMode, (model_ruloparam, int)) \
    X(B, doTakeForSysPlan, (int, QString, model_ruloparam)) \
    X(B, getDefaultH264Ip, (model_ruloparam)) \
    X(B, setPreviewHInputSignal, (model_ruloparam, int, int)) \
    X(B, movePreviewHInputSignal, (model_ruloparam, int)) \
    X(B, seth264defaultindex, (model_ruloparam, int)) \
    X(B, geth264defaultindex, (model_ruloparam)) \
    X(B, setTPMode, (int, model_ruloparam)) \
    X(B, getTPMode, (int, model_ruloparam)) \
    X(B, setTPColor, (int, model_ruloparam)) \
    X(B, getTPColor, (model_ruloparam)) \
    X(B, setMaskIP, (model_ruloparam)) \
    X(B, getMaskIP, (model_ruloparam)) \
    X(B, setIP, (model_ruloparam)) \
    X(B, getIP, (model_ruloparam)) \
    X(B, setGateWayIP, (model_ruloparam)) \
    X(B, getGateWayIP, (model_ruloparam)) \
    X(B, setDHCPSwitch, (model_ruloparam)) \
    X(B, getDHCPSwitch, (model_ruloparam)) \
    X(B, setUSBUpgrade, (int, model_ruloparam)) \
    X(B, setMoreOSDScroll, (model_ruloparam)) \
    X(B, getMoreOSDScroll, (model_ruloparam)) \
    X(B, setSaveOSD, (int, model_ruloparam)) \
    X(B, clearSaveOSD, (int, model_ruloparam)) \
    X(B, setPreviewSwitch, (model_ruloparam)) \
    X(B, getPreviewSwitch, (model_ruloparam)) \
    X(B, setPreviewColor, (model_ruloparam)) \
    X(B, getPreviewColor, (model_ruloparam)) \
    X(B, setPreviewX, (model_ruloparam)) \
    X(B, getPreviewX, (model_ruloparam)) \
    X(B, setPreviewY, (model_ruloparam)) \
    X(B, getPreviewY, (model_ruloparam)) \
    X(B, getInGenlockFormat, (model_ruloparam)) \
    X(B, setOutGenlockFormat, (model_ruloparam)) \
    X(B, getOutGenlockFormat, (model_ruloparam)) \
    X(B, setGenlockInputSource, (model_ruloparam)) \
    X(B, getGenlockInputSource, (model_ruloparam)) \
    X(B, setOutFormat, (model_ruloparam)) \
    X(B, getOutFormat, (model_ruloparam)) \
    X(B, setOutCustomFormatWidth, (model_ruloparam)) \
    X(B, getOutCustomFormatWidth, (model_ruloparam)) \
    X(B, setOutCustomFormatHeight, (model_ruloparam)) \
    X(B, getOutCustomFormatHeight, (model_ruloparam)) \
    X(B, setOutCustomFormatFreq, (model_ruloparam)) \
    X(B, getOutCustomFormatFreq, (model_ruloparam)) \
    X(B, setOutCustomFormat, (model_ruloparam)) \
    X(B, setAdvancedTimingOutHTotal, (model_ruloparam)) \
    X(B, getAdvancedTimingOutHTotal, (model_ruloparam)) \
    X(B, setAdvancedTimingOutVTotal, (model_ruloparam)) \
    X(B, getAdvancedTimingOutVTotal, (model_ruloparam)) \
    X(B, setAdvancedTimingOutHSize, (model_ruloparam)) \
    X(B, getAdvancedTimingOutHSize, (model_ruloparam)) \
    X(B, setAdvancedTimingOutVSize, (model_ruloparam)) \
    X(B, getAdvancedTimingOutVSize, (model_ruloparam)) \
    X(B, setAdvancedTimingOutHPos, (model_ruloparam)) \
    X(B, getAdvancedTimingOutHPos, (model_ruloparam)) \
    X(B, setAdvancedTimingOutVPos, (model_ruloparam)) \
    X(B, getAdvancedTimingOutVPos, (model_ruloparam)) \
    X(B, setAdvancedTimingOutPolarity, (model_ruloparam)) \
    X(B, getAdvancedTimingOutPolarity, (model_ruloparam)) \
    X(B, setAdvancedTimingOutSyncWidth, (model_ruloparam)) \
    X(B, getAdvancedTimingOutSyncWidth, (model_ruloparam)) \
    X(B, setAdvancedTimingOutColorSpace, (model_ruloparam)) \
    X(B, getAdvancedTimingOutColorSpace, (model_ruloparam)) \
    X(B, reBootOutH264, (model_ruloparam, int)) \
    X(B, setTwoSpliteMode, (model_ruloparam)) \
    X(B, getTwoSpliteMode, (model_ruloparam)) \
    X(B, setOutAlphaTime, (model_ruloparam)) \
    X(B, getOutAlphaTime, (model_ruloparam)) \
    X(B, setOutPutBrightness, (int, model_ruloparam)) \
    X(B, getOutPutBrightness, (int, model_ruloparam)) \
    X(B, setOutput3DState, (model_ruloparam, int)) \
    X(B, getOutput3DState, (model_ruloparam, int)) \
    X(B, setByPassMode, (int, model_ruloparam)) \
    X(B, getByPassMode, (int, model_ruloparam)) \
    X(B, reBootInH264, (model_ruloparam, int)) \
    X(B, getUSBFileCount, (int, model_ruloparam)) \
    X(B, getUSBFileName, (int, int, model_ruloparam)) \
    X(B, setUSBCurFileIndex, (int, model_ruloparam)) \
    X(B, getUSBCurFileIndex, (int, model_ruloparam)) \
    X(B, getUSBCurMovieTotalTime, (int, model_ruloparam)) \
    X(B, setUSBCurPicPlayTotalTime, (int, model_ruloparam)) \
    X(B, getUSBCurPicPlayTotalTime, (int, model_ruloparam)) \
    X(B, setUSBCurPlayTime, (int, model_ruloparam)) \
    X(B, getUSBCurPlayTime, (int, model_ruloparam)) \
    X(B, setUSBCurPlayType, (int, model_ruloparam)) \
    X(B, getUSBCurPlayType, (int, model_ruloparam)) \
    X(B, setUSBPlayMode, (int, model_ruloparam)) \
    X(B, getUSBPlayMode, (int, model_ruloparam)) \
    X(B, setUSBPlayState, (int, model_ruloparam)) \
    X(B, getUSBPlayState, (int, model_ruloparam)) \
    X(B, setUSBFileToBank, (model_ruloparam)) \
    X(B, getUSBFileToBank, (int, int, model_ruloparam)) \
    X(B, setDeSwitch, (int, model_ruloparam)) \
    X(B, getDeSwitch, (int, model_ruloparam)) \
    X(B, setDeY, (int, model_ruloparam)) \
    X(B, getDeY, (int, model_ruloparam)) \
    X(B, setDeX, (int, model_ruloparam)) \
    X(B, getDeX, (int, model_ruloparam)) \
    X(B, setDeWidth, (int, model_ruloparam)) \
    X(B, getDeWidth, (int, model_ruloparam)) \
    X(B, setDeHeight, (int, model_ruloparam)) \
    X(B, getDeHeight, (int, model_ruloparam)) \
    X(B, setDeOutputMode, (int, model_ruloparam)) \
    X(B, getDeOutputMode, (int, model_ruloparam)) \
    X(B, setDePolarity, (int, model_ruloparam)) \
    X(B, getDePolarity, (int, model_ruloparam)) \
    X(B, setDeDataRange, (int, model_ruloparam)) \
    X(B, getDeDataRange, (int, model_ruloparam)) \
    X(B, setDeOutputSignal, (int, model_ruloparam)) \
    X(B, getDeOutputSignal, (int, model_ruloparam)) \
    X(B, setBankPlayYear, (model_ruloparam)) \
    X(B, getBankPlayYear, (model_ruloparam)) \
    X(B, setBankPlayDate, (model_ruloparam)) \
    X(B, getBankPlayDate, (model_ruloparam)) \
    X(B, setBankPlayWeek, (model_ruloparam)) \
    X(B, getBankPlayWeek, (model_ruloparam)) \
    X(B, setBankPlayTime, (model_ruloparam)) \
    X(B, getBankPlayTime, (model_ruloparam)) \
    X(B, setBankPlayLoopTiming, (model_ruloparam)) \
    X(B, getBankPlayLoopTiming, (model_ruloparam)) \
    X(B, setBankPlayClockSwitch, (model_ruloparam)) \
    X(B, getBankPlayClockSwitch, (model_ruloparam)) \
    X(B, setBankPlayLoopTimes, (model_ruloparam)) \
    X(B, getBankPlayLoopTimes, (model_ruloparam)) \
    X(B, setBankPlayClock_LoopSwitch, (model_ruloparam)) \
    X(B, getBankPlayClock_LoopSwitch, (model_ruloparam)) \
    X(B, setDskInfo, (int, model_ruloparam)) \
    X(B, setInputPortEdid, (uchar *, int, int, model_ruloparam)) \
    X(B, setOSD, (int, int, model_ruloparam)) \
    X(B, setOSDData, (int, int, model_ruloparam)) \
    X(B, setOutportConfig, (int, model_ruloparam)) \
    X(B, setPreviewPort, (model_ruloparam)) \
    X(B, setSceneLayerGroupNum, (int, model_ruloparam)) \
    X(B, setPreviewHip, (model_ruloparam, QByteArray)) \
    X(B, setWebAddress, (model_ruloparam, int)) \
    X(B, seth264inputip, (model_ruloparam, int)) \
    X(B, setHotBackup, (model_ruloparam)) \
    X(B, set4k60CropInfo, (model_ruloparam, int)) \
    X(B, setOutPortEdid, (model_ruloparam)) \
    X(B, getIsOutputPortExist, (model_ruloparam)) \
    X(B, getLayerDate, (int, model_ruloparam)) \
    X(B, getOutputPortInfo, (model_ruloparam)) \
    X(B, getOutPortCfg, (model_ruloparam)) \
    X(B, getProgramLayerDat, (int, model_ruloparam)) \
    X(B, getUserSetting, (model_ruloparam)) \
    X(B, getSceneDate, (int, model_ruloparam)) \
    X(B, getInProperty, (int, model_ruloparam)) \
    X(B, getInputSignal_4k, (model_ruloparam, int)) \
    X(B, getDskInfo, (int, model_ruloparam)) \
    X(B, getInputPortEdid, (int, model_ruloparam)) \
    X(B, getOutPortRotate, (model_ruloparam)) \
    X(B, getOSD, (int, int, model_ruloparam)) \
    X(B, getOutportConfig, (int, model_ruloparam)) \
    X(B, getLoopToSignal, (model_ruloparam)) \
    X(B, getOutPortEdid, (int, model_ruloparam)) \
    X(B, getPreviewPort, (model_ruloparam)) \
    X(B, getLcdBorderSetting, (model_ruloparam)) \
    X(B, getSceneLayerLocked, (int, model_ruloparam)) \
    X(B, getInputParm_4k, (model_ruloparam, int)) \
    X(B, getEDIDParm_4k, (model_ruloparam, int)) \
    X(B, getSceneLayerGroupNum, (int, model_ruloparam)) \
    X(B, getPreviewHip, (model_ruloparam, int)) \
    X(B, getPreviewHCodeResolute, (model_ruloparam, int)) \
    X(B, getWebAddress, (model_ruloparam, int)) \
    X(B, getH264SoftVer, (model_ruloparam, int)) \
    X(B, geth264inputip, (model_ruloparam, int)) \
    X(B, getH264InputDisplayPic, (model_ruloparam, int)) \
    X(B, getHotBackup, (model_ruloparam)) \
    X(B, get4k60InputProperty, (model_ruloparam, int)) \
    X(B, get4k60CropInfo, (model_ruloparam, int)) \
    X(B, getPreviewHInputSignal, (model_ruloparam, int))

// Commands the Rulo set shares with the other smaller layer models.
#define DAL_RULO_MODEL_MEMBERS(X, B) \
    X(B, setSaveCurrentBlackground, (int, model_ruloparam)) \
    X(B, setUserFileInfo, (model_ruloparam)) \
    X(B, getUserFileInfo, (model_ruloparam)) \
    X(B, doTake, (int, model_ruloparam)) \
    X(B, doCut, (int, model_ruloparam)) \
    X(B, setBlackForGorsk, (model_ruloparam)) \
    X(B, getBlackForGorsk, (model_ruloparam)) \
    X(B, setInput3DState, (model_ruloparam, int)) \
    X(B, getInput3DState, (model_ruloparam, int)) \
    X(B, setInputPortVGAAuto, (model_ruloparam, int)) \
    X(B, getEquipmentClock, (model_ruloparam)) \
    X(B, setEquipmentClock, (model_ruloparam)) \
    X(B, setLayerDate, (int, int, model_ruloparam)) \
    X(B, setLayerAlphaAndOrder, (int, model_ruloparam)) \
    X(B, setOutPortCfg, (model_ruloparam)) \
    X(B, setUserSetting, (model_ruloparam)) \
    X(B, setSceneDate, (int, model_ruloparam)) \
    X(B, setOutPortRotate, (model_ruloparam)) \
    X(B, setLoopToSignal, (model_ruloparam)) \
    X(B, setLcdBorderSetting, (model_ruloparam)) \
    X(B, setSceneLayerLocked, (int, model_ruloparam)) \
    X(B, setInputParm_4k, (model_ruloparam, int)) \
    X(B, setEDIDParm_4k, (model_ruloparam, int, int, int, int, bool)) \
    X(B, setSceneLayerBk, (int, model_ruloparam)) \
    X(B, setSceneInputBk, (model_ruloparam)) \
    X(B, setPreviewHCodeResolute, (model_ruloparam, QByteArray)) \
    X(B, seth264inputrtsp, (model_ruloparam, int, int)) \
    X(B, setH264InputDisplayPic, (model_ruloparam, int)) \
    X(B, set4k60InputProperty, (model_ruloparam, int)) \
    X(B, setSaveMerge, (model_ruloparam)) \
    X(B, setUserFileData, (model_ruloparam, int, char *, int)) \
    X(B, getInputPortInfo, (model_ruloparam)) \
    X(B, getInputCardInfo, (model_ruloparam)) \
    X(B, getSceneLayerBk, (int, model_ruloparam)) \
    X(B, getSceneInputBk, (model_ruloparam)) \
    X(B, geth264inputrtsp, (model_ruloparam, int, int)) \
    X(B, getUserFileData, (model_ruloparam, int))

// Command set of the Rulo models (device type 0x320000): 16 inputs, 8 output ports, 16 scenes
// of 16 layers, H.264 network inputs, 4K inputs, layer and input backgrounds, a merge setting
// and user files. Each method queues its command built from `p`; commands other than the
// device-type and serial-number reads are queued only while a device is connected. Index 8
// of the per-port groups stands for all ports.
class CMDFORGE_EXPORT dal_rulo : public QObject, protected cmdforge::LayerModelCommands<model_ruloparam>
{
    Q_OBJECT
    using Fenda = cmdforge::LayerSceneCommands<model_ruloparam>;
    using Model = cmdforge::LayerModelCommands<model_ruloparam>;
    using Sender = cmdforge::SenderFamily<model_ruloparam>;

public:
    // Defaulted in dal_rulo.cpp, so it runs only the QObject and base-class constructors.
    dal_rulo();
    // Also defaulted in the source file; it overrides QObject's virtual destructor.
    ~dal_rulo() override;

    // Because the base is inherited protected, a SenderFamily member stays hidden from callers
    // unless this macro or one of the three using-declarations below names it.
    CMDFORGE_USING_SENDER_MEMBERS(Sender)
    using Sender::f_SendCmd;
    using Sender::searchDeivce;
    using Sender::f_RGBtoInt;
    // Each entry expands through CMDFORGE_USING_MEMBER with the matching base alias, Fenda for the
    // first list and Model for the second. A command added to a list is therefore exposed here and
    // instantiated in dal_rulo.cpp. The entry must sit in the list whose base actually declares
    // it, or the using-declaration will not compile.
    DAL_RULO_FENDA_MEMBERS(CMDFORGE_USING_MEMBER, Fenda)
    DAL_RULO_MODEL_MEMBERS(CMDFORGE_USING_MEMBER, Model)

    void svaeScene(model_ruloparam p, int scene);
    // Sends p.nBlackSwitch as the value of command 0x78/0x0E; the read below uses 0x78/0x0F with
    // no value.
    void setBlackSwitch(model_ruloparam p);
    void getBlackSwitch(model_ruloparam p);
    // Command 0x78/0x20 with no value argument.
    void setRefreshPvw(model_ruloparam p);
    // Command 0x79/0x17 with no value argument.
    void getPVWBoard(model_ruloparam p);
    // Takes the input index first, while setInputSignal_4k takes it second. Both send frame 0x09
    // for that input and queue nothing when the index falls outside p.stInProperty.
    void setInProperty(int input, model_ruloparam p);
    // Sends only the 29-byte shared part of the input block, without the five trailing bytes
    // setInProperty adds.
    void setInputSignal_4k(model_ruloparam p, int input);

signals:
    void showMessage(QString strInfo);
};

#endif
