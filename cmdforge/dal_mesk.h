/*
 * Declares dal_mesk, a QObject that offers the Mesk command set by re-exposing members of the
 * command templates it inherits protectedly, plus four methods of its own. Each entry in the two
 * X-macro lists gives the base alias, the member name and its parameter types. The class expands
 * the lists with CMDFORGE_USING_MEMBER under public:, and dal_mesk.cpp expands the same lists with
 * CMDFORGE_INSTANTIATE_MEMBER into explicit instantiations, so one entry both publishes a member
 * and builds it for model_meskparam. A base member named in neither list cannot be reached by
 * callers of dal_mesk.
 */
#ifndef DAL_MESK_H
#define DAL_MESK_H

#include "cmdforge_global.h"

#include "layermodelcommands.h"
#include "model_meskparam.h"

#include <QObject>
#include <QString>

// Keeps every file that includes this header from instantiating SenderFamily<model_meskparam>
// itself. dal_mesk.cpp holds the one explicit instantiation that those files link against.
extern template class CMDFORGE_EXPORT cmdforge::SenderFamily<model_meskparam>;

// Commands the Mesk set shares with the Fenda set.
#define DAL_MESK_FENDA_MEMBERS(X, B) \
    X(B, setFactory, (model_meskparam)) \
    X(B, checkPageSDExists, (model_meskparam)) \
    X(B, checkSavePage, (int, model_meskparam)) \
    X(B, clearPage, (int, model_meskparam)) \
    X(B, clearAllPage, (model_meskparam)) \
    X(B, savePage, (int, model_meskparam)) \
    X(B, getCurPage, (model_meskparam)) \
    X(B, loadPage, (int, model_meskparam)) \
    X(B, setCurrentSceneIndex, (int, model_meskparam)) \
    X(B, getCurrentSceneIndex, (model_meskparam)) \
    X(B, setCurrentSceneIndexForSysPlan, (int, QString, model_meskparam)) \
    X(B, setAutoSaveTime, (model_meskparam)) \
    X(B, getAutoSaveTime, (model_meskparam)) \
    X(B, saveCurrentScene, (model_meskparam)) \
    X(B, getCurrentBlackground, (model_meskparam)) \
    X(B, setDelay_Recall, (model_meskparam)) \
    X(B, getDelay_Recall, (model_meskparam)) \
    X(B, setDelay_PowerON, (model_meskparam)) \
    X(B, getDelay_PowerON, (model_meskparam)) \
    X(B, setDeviceState, (model_meskparam)) \
    X(B, getDeviceState, (model_meskparam)) \
    X(B, setOutputSwitch, (model_meskparam)) \
    X(B, getOutputSwitch, (model_meskparam)) \
    X(B, resertInputEdid, (model_meskparam)) \
    X(B, setPowerOnDelayStart, (model_meskparam, int)) \
    X(B, getPowerOnDelayStart, (model_meskparam)) \
    X(B, setFanSpeed, (model_meskparam)) \
    X(B, getFanSpeed, (model_meskparam)) \
    X(B, getComBoardVer, (model_meskparam)) \
    X(B, getSN, (model_meskparam)) \
    X(B, getInputBoardVersion, (int, model_meskparam)) \
    X(B, getOutputBoardVersion, (int, model_meskparam)) \
    X(B, getLogoExists, (int, int, model_meskparam)) \
    X(B, grabLogo, (int, int, model_meskparam)) \
    X(B, showLogo, (int, int, model_meskparam)) \
    X(B, hideLogo, (int, model_meskparam)) \
    X(B, clearLogo, (model_meskparam)) \
    X(B, setLogoDisplayMode, (int, model_meskparam)) \
    X(B, getLogoDisplayMode, (int, model_meskparam)) \
    X(B, checkSDExists, (int, model_meskparam)) \
    X(B, setTakeSwitch, (model_meskparam)) \
    X(B, getTakeSwitch, (model_meskparam)) \
    X(B, doTBarTake, (model_meskparam)) \
    X(B, setTakeAlphaValue, (int, model_meskparam)) \
    X(B, setOperationMode, (model_meskparam)) \
    X(B, getOperationMode, (model_meskparam)) \
    X(B, setBlackSwitch, (model_meskparam)) \
    X(B, getBlackSwitch, (model_meskparam)) \
    X(B, setH264InputWorkMode, (model_meskparam, int)) \
    X(B, getH264InputWorkMode, (model_meskparam, int)) \
    X(B, doTakeForSysPlan, (int, QString, model_meskparam)) \
    X(B, setPreviewHInputSignal, (model_meskparam, int, int)) \
    X(B, movePreviewHInputSignal, (model_meskparam, int)) \
    X(B, setTPMode, (int, model_meskparam)) \
    X(B, getTPMode, (int, model_meskparam)) \
    X(B, setTPColor, (int, model_meskparam)) \
    X(B, getTPColor, (model_meskparam)) \
    X(B, setMaskIP, (model_meskparam)) \
    X(B, getMaskIP, (model_meskparam)) \
    X(B, setIP, (model_meskparam)) \
    X(B, getIP, (model_meskparam)) \
    X(B, setGateWayIP, (model_meskparam)) \
    X(B, getGateWayIP, (model_meskparam)) \
    X(B, setDHCPSwitch, (model_meskparam)) \
    X(B, getDHCPSwitch, (model_meskparam)) \
    X(B, setUSBUpgrade, (int, model_meskparam)) \
    X(B, setMoreOSDScroll, (model_meskparam)) \
    X(B, getMoreOSDScroll, (model_meskparam)) \
    X(B, setSaveOSD, (int, model_meskparam)) \
    X(B, clearSaveOSD, (int, model_meskparam)) \
    X(B, setPreviewSwitch, (model_meskparam)) \
    X(B, getPreviewSwitch, (model_meskparam)) \
    X(B, setPreviewColor, (model_meskparam)) \
    X(B, getPreviewColor, (model_meskparam)) \
    X(B, setPreviewX, (model_meskparam)) \
    X(B, getPreviewX, (model_meskparam)) \
    X(B, setPreviewY, (model_meskparam)) \
    X(B, getPreviewY, (model_meskparam)) \
    X(B, getInGenlockFormat, (model_meskparam)) \
    X(B, setOutGenlockFormat, (model_meskparam)) \
    X(B, getOutGenlockFormat, (model_meskparam)) \
    X(B, setGenlockInputSource, (model_meskparam)) \
    X(B, getGenlockInputSource, (model_meskparam)) \
    X(B, setOutFormat, (model_meskparam)) \
    X(B, getOutFormat, (model_meskparam)) \
    X(B, setOutCustomFormatWidth, (model_meskparam)) \
    X(B, getOutCustomFormatWidth, (model_meskparam)) \
    X(B, setOutCustomFormatHeight, (model_meskparam)) \
    X(B, getOutCustomFormatHeight, (model_meskparam)) \
    X(B, setOutCustomFormatFreq, (model_meskparam)) \
    X(B, getOutCustomFormatFreq, (model_meskparam)) \
    X(B, setOutCustomFormat, (model_meskparam)) \
    X(B, setAdvancedTimingOutHTotal, (model_meskparam)) \
    X(B, getAdvancedTimingOutHTotal, (model_meskparam)) \
    X(B, setAdvancedTimingOutVTotal, (model_meskparam)) \
    X(B, getAdvancedTimingOutVTotal, (model_meskparam)) \
    X(B, setAdvancedTimingOutHSize, (model_meskparam)) \
    X(B, getAdvancedTimingOutHSize, (model_meskparam)) \
    X(B, setAdvancedTimingOutVSize, (model_meskparam)) \
    X(B, getAdvancedTimingOutVSize, (model_meskparam)) \
    X(B, setAdvancedTimingOutHPos, (model_meskparam)) \
    X(B, getAdvancedTimingOutHPos, (model_meskparam)) \
    X(B, setAdvancedTimingOutVPos, (model_meskparam)) \
    X(B, getAdvancedTimingOutVPos, (model_meskparam)) \
    X(B, setAdvancedTimingOutPolarity, (model_meskparam)) \
    X(B, getAdvancedTimingOutPolarity, (model_meskparam)) \
    X(B, setAdvancedTimingOutSyncWidth, (model_meskparam)) \
    X(B, getAdvancedTimingOutSyncWidth, (model_meskparam)) \
    X(B, setAdvancedTimingOutColorSpace, (model_meskparam)) \
    X(B, getAdvancedTimingOutColorSpace, (model_meskparam)) \
    X(B, setTwoSpliteMode, (model_meskparam)) \
    X(B, getTwoSpliteMode, (model_meskparam)) \
    X(B, setOutAlphaTime, (model_meskparam)) \
    X(B, getOutAlphaTime, (model_meskparam)) \
    X(B, setOutput3DState, (model_meskparam, int)) \
    X(B, getOutput3DState, (model_meskparam, int)) \
    X(B, setByPassMode, (int, model_meskparam)) \
    X(B, getByPassMode, (int, model_meskparam)) \
    X(B, getUSBFileCount, (int, model_meskparam)) \
    X(B, getUSBFileName, (int, int, model_meskparam)) \
    X(B, setUSBCurFileIndex, (int, model_meskparam)) \
    X(B, getUSBCurFileIndex, (int, model_meskparam)) \
    X(B, getUSBCurMovieTotalTime, (int, model_meskparam)) \
    X(B, setUSBCurPicPlayTotalTime, (int, model_meskparam)) \
    X(B, getUSBCurPicPlayTotalTime, (int, model_meskparam)) \
    X(B, setUSBCurPlayTime, (int, model_meskparam)) \
    X(B, getUSBCurPlayTime, (int, model_meskparam)) \
    X(B, setUSBCurPlayType, (int, model_meskparam)) \
    X(B, getUSBCurPlayType, (int, model_meskparam)) \
    X(B, setUSBPlayMode, (int, model_meskparam)) \
    X(B, getUSBPlayMode, (int, model_meskparam)) \
    X(B, setUSBPlayState, (int, model_meskparam)) \
    X(B, getUSBPlayState, (int, model_meskparam)) \
    X(B, setUSBFileToBank, (model_meskparam)) \
    X(B, getUSBFileToBank, (int, int, model_meskparam)) \
    X(B, setDeSwitch, (int, model_meskparam)) \
    X(B, getDeSwitch, (int, model_meskparam)) \
    X(B, setDeY, (int, model_meskparam)) \
    X(B, getDeY, (int, model_meskparam)) \
    X(B, setDeX, (int, model_meskparam)) \
    X(B, getDeX, (int, model_meskparam)) \
    X(B, setDeWidth, (int, model_meskparam)) \
    X(B, getDeWidth, (int, model_meskparam)) \
    X(B, setDeHeight, (int, model_meskparam)) \
    X(B, getDeHeight, (int, model_meskparam)) \
    X(B, setDeOutputMode, (int, model_meskparam)) \
    X(B, getDeOutputMode, (int, model_meskparam)) \
    X(B, setDePolarity, (int, model_meskparam)) \
    X(B, getDePolarity, (int, model_meskparam)) \
    X(B, setDeDataRange, (int, model_meskparam)) \
    X(B, getDeDataRange, (int, model_meskparam)) \
    X(B, setDeOutputSignal, (int, model_meskparam)) \
    X(B, getDeOutputSignal, (int, model_meskparam)) \
    X(B, setBankPlayYear, (model_meskparam)) \
    X(B, getBankPlayYear, (model_meskparam)) \
    X(B, setBankPlayDate, (model_meskparam)) \
    X(B, getBankPlayDate, (model_meskparam)) \
    X(B, setBankPlayWeek, (model_meskparam)) \
    X(B, getBankPlayWeek, (model_meskparam)) \
    X(B, setBankPlayTime, (model_meskparam)) \
    X(B, getBankPlayTime, (model_meskparam)) \
    X(B, setBankPlayLoopTiming, (model_meskparam)) \
    X(B, getBankPlayLoopTiming, (model_meskparam)) \
    X(B, setBankPlayClockSwitch, (model_meskparam)) \
    X(B, getBankPlayClockSwitch, (model_meskparam)) \
    X(B, setBankPlayLoopTimes, (model_meskparam)) \
    X(B, getBankPlayLoopTimes, (model_meskparam)) \
    X(B, setBankPlayClock_LoopSwitch, (model_meskparam)) \
    X(B, getBankPlayClock_LoopSwitch, (model_meskparam)) \
    X(B, setInputSignal_4k, (model_meskparam, int)) \
    X(B, setDskInfo, (int, model_meskparam)) \
    X(B, setInputPortEdid, (uchar *, int, int, model_meskparam)) \
    X(B, setOSD, (int, int, model_meskparam)) \
    X(B, setOSDData, (int, int, model_meskparam)) \
    X(B, setOutportConfig, (int, model_meskparam)) \
    X(B, setPreviewPort, (model_meskparam)) \
    X(B, setSceneLayerGroupNum, (int, model_meskparam)) \
    X(B, setPreviewHip, (model_meskparam, QByteArray)) \
    X(B, seth264inputip, (model_meskparam, int)) \
    X(B, setHotBackup, (model_meskparam)) \
    X(B, setOutPortEdid, (model_meskparam)) \
    X(B, getLayerDate, (int, model_meskparam)) \
    X(B, getOutputPortInfo, (model_meskparam)) \
    X(B, getOutPortCfg, (model_meskparam)) \
    X(B, getProgramLayerDat, (int, model_meskparam)) \
    X(B, getUserSetting, (model_meskparam)) \
    X(B, getSceneDate, (int, model_meskparam)) \
    X(B, getInProperty, (int, model_meskparam)) \
    X(B, getInputSignal_4k, (model_meskparam, int)) \
    X(B, getDskInfo, (int, model_meskparam)) \
    X(B, getInputPortEdid, (int, model_meskparam)) \
    X(B, getOutPortRotate, (model_meskparam)) \
    X(B, getOSD, (int, int, model_meskparam)) \
    X(B, getOutportConfig, (int, model_meskparam)) \
    X(B, getLoopToSignal, (model_meskparam)) \
    X(B, getOutPortEdid, (int, model_meskparam)) \
    X(B, getPreviewPort, (model_meskparam)) \
    X(B, getLcdBorderSetting, (model_meskparam)) \
    X(B, getSceneLayerLocked, (int, model_meskparam)) \
    X(B, getInputParm_4k, (model_meskparam, int)) \
    X(B, getEDIDParm_4k, (model_meskparam, int)) \
    X(B, getSceneLayerGroupNum, (int, model_meskparam)) \
    X(B, geth264inputip, (model_meskparam, int)) \
    X(B, getH264InputDisplayPic, (model_meskparam, int)) \
    X(B, getHotBackup, (model_meskparam))

// Commands the Mesk set shares with the other smaller layer models.
#define DAL_MESK_MODEL_MEMBERS(X, B) \
    X(B, setSaveCurrentBlackground, (int, model_meskparam)) \
    X(B, getPreviewHInputSignal, (model_meskparam)) \
    X(B, setOutPutBrightness, (int, model_meskparam)) \
    X(B, getOutPutBrightness, (int, model_meskparam)) \
    X(B, setInput3DState, (model_meskparam, int)) \
    X(B, getInput3DState, (model_meskparam, int)) \
    X(B, setInputPortVGAAuto, (model_meskparam, int)) \
    X(B, getEquipmentClock, (model_meskparam)) \
    X(B, setEquipmentClock, (model_meskparam)) \
    X(B, setLayerAlphaAndOrder, (int, model_meskparam)) \
    X(B, setOutPortCfg, (model_meskparam)) \
    X(B, setUserSetting, (model_meskparam)) \
    X(B, setSceneDate, (int, model_meskparam)) \
    X(B, setOutPortRotate, (model_meskparam)) \
    X(B, setLoopToSignal, (model_meskparam)) \
    X(B, setLcdBorderSetting, (model_meskparam)) \
    X(B, setSceneLayerLocked, (int, model_meskparam)) \
    X(B, setInputParm_4k, (model_meskparam, int)) \
    X(B, setEDIDParm_4k, (model_meskparam, int, int, int, int, bool)) \
    X(B, setH264InputDisplayPic, (model_meskparam, int)) \
    X(B, seth264inputrtsp, (model_meskparam, int, int)) \
    X(B, getInputPortInfo, (model_meskparam)) \
    X(B, getInputCardInfo, (model_meskparam)) \
    X(B, geth264inputrtsp, (model_meskparam, int, int)) \
    X(B, setOutPortMatrixInfo, (int, int, model_meskparam)) \
    X(B, getOutPortMatrixInfo, (model_meskparam)) \
    X(B, getSDILevel, (model_meskparam, int)) \
    X(B, setDevicePowerLoopTiming, (model_meskparam)) \
    X(B, getDevicePowerLoopTiming, (model_meskparam)) \
    X(B, setDevicePowerLoopSwitch, (model_meskparam)) \
    X(B, getDevicePowerLoopSwitch, (model_meskparam)) \
    X(B, setLayerDate, (int, int, model_meskparam)) \
    X(B, setInProperty, (int, model_meskparam)) \
    X(B, setCodingResolution, (model_meskparam, int, int, int)) \
    X(B, getCodingResolution, (model_meskparam))

// Command set of the Mesk model: 16 inputs, 16 output ports, 16 scenes of 16 layers, an
// output matrix, SDI levels, H.264 network inputs and a power-loop timer. Each method queues
// its command built from `p`; commands other than the device-type and serial-number reads are
// queued only while a device is connected. Index 16 of the display-enable group stands for all
// ports.
class CMDFORGE_EXPORT dal_mesk : public QObject, protected cmdforge::LayerModelCommands<model_meskparam>
{
    Q_OBJECT
    using Fenda = cmdforge::LayerSceneCommands<model_meskparam>;
    using Model = cmdforge::LayerModelCommands<model_meskparam>;
    using Sender = cmdforge::SenderFamily<model_meskparam>;

public:
    // Defaulted in dal_mesk.cpp. The class declares no data members of its own, so construction
    // only builds QObject and the inherited command-template bases.
    dal_mesk();
    // Overrides QObject's virtual destructor, so deleting a dal_mesk through a QObject pointer
    // runs the whole chain, as when a Qt parent deletes its children.
    ~dal_mesk() override;

    // Protected inheritance makes the public members of the bases protected inside dal_mesk, so
    // each member a caller needs must be re-exposed here under public. This macro brings in a
    // group of SenderFamily members, and the three using-declarations after it name f_SendCmd,
    // searchDeivce and f_RGBtoInt directly.
    CMDFORGE_USING_SENDER_MEMBERS(Sender)
    using Sender::f_SendCmd;
    using Sender::searchDeivce;
    using Sender::f_RGBtoInt;
    // The first list takes names from LayerSceneCommands and the second from LayerModelCommands,
    // and each name has to exist in the stated base for this to compile. Some read and write pairs
    // are split between the lists and the class: getSDILevel comes from the Model list while
    // setSDILevel is declared just below, and setPreviewHip comes from the Fenda list while
    // getPreviewHip is declared here.
    DAL_MESK_FENDA_MEMBERS(CMDFORGE_USING_MEMBER, Fenda)
    DAL_MESK_MODEL_MEMBERS(CMDFORGE_USING_MEMBER, Model)

    void setSDILevel(model_meskparam p, int out);
    // Writes the debug line Take Value=<value>, then calls Model::doTake with the same arguments,
    // so the queued command is the shared one. Because doTake is declared in dal_mesk and appears
    // in neither list, it hides any base overload of doTake from callers.
    void doTake(int value, model_meskparam p); // with a debug line
    // Works like doTake, with the text Cut Value=<value> followed by a call to Model::doCut. It
    // likewise hides the base overloads of doCut.
    void doCut(int value, model_meskparam p);  // with a debug line
    // Takes no index: it queues group 0xF1 with code 0x20 and no further arguments. The Nolb model
    // instead lists getPreviewHip(model_nolbparam, int) among its shared members.
    void getPreviewHip(model_meskparam p);

signals:
    // Qt signal whose body moc generates; a slot connected to it receives strInfo.
    void showMessage(QString strInfo);
};

#endif
