/*
 * Declares dal_nolb, which publishes the Nolb command set the same way dal_mesk does. Two X-macro
 * lists name members of LayerSceneCommands and LayerModelCommands; this header expands them under
 * public: with CMDFORGE_USING_MEMBER, and dal_nolb.cpp expands them again with
 * CMDFORGE_INSTANTIATE_MEMBER. The methods declared directly in the class are grouped by command
 * group. Several of them reuse names the shared templates also have, such as setFactory,
 * setOutFormat, setTPColor and setInProperty; because these names are declared here and are absent
 * from the lists, they hide the base members, so callers see only the Nolb signatures. doTake and
 * doCut come straight from the Model list, without the debug line Mesk adds.
 */
#ifndef DAL_NOLB_H
#define DAL_NOLB_H

#include "cmdforge_global.h"

#include "layermodelcommands.h"
#include "model_nolbparam.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// As in dal_mesk.h, this stops including files from instantiating SenderFamily<model_nolbparam>;
// dal_nolb.cpp holds the explicit instantiation.
extern template class CMDFORGE_EXPORT cmdforge::SenderFamily<model_nolbparam>;

// Commands the Nolb set shares with the Fenda set.
#define DAL_NOLB_FENDA_MEMBERS(X, B) \
    X(B, checkSavePage, (int, model_nolbparam)) \
    X(B, clearPage, (int, model_nolbparam)) \
    X(B, clearAllPage, (model_nolbparam)) \
    X(B, savePage, (int, model_nolbparam)) \
    X(B, getCurPage, (model_nolbparam)) \
    X(B, loadPage, (int, model_nolbparam)) \
    X(B, setCurrentSceneIndex, (int, model_nolbparam)) \
    X(B, setCurrentSceneIndexForSysPlan, (int, QString, model_nolbparam)) \
    X(B, getCurrentSceneIndex, (model_nolbparam)) \
    X(B, setAutoSaveTime, (model_nolbparam)) \
    X(B, getAutoSaveTime, (model_nolbparam)) \
    X(B, saveCurrentScene, (model_nolbparam)) \
    X(B, getCurrentBlackground, (model_nolbparam)) \
    X(B, setDelay_Recall, (model_nolbparam)) \
    X(B, getDelay_Recall, (model_nolbparam)) \
    X(B, setDelay_PowerON, (model_nolbparam)) \
    X(B, getDelay_PowerON, (model_nolbparam)) \
    X(B, setDeviceState, (model_nolbparam)) \
    X(B, getDeviceState, (model_nolbparam)) \
    X(B, setFanSpeed, (model_nolbparam)) \
    X(B, getFanSpeed, (model_nolbparam)) \
    X(B, resertInputEdid, (model_nolbparam)) \
    X(B, setPowerOnDelayStart, (model_nolbparam, int)) \
    X(B, getPowerOnDelayStart, (model_nolbparam)) \
    X(B, getComBoardVer, (model_nolbparam)) \
    X(B, getSN, (model_nolbparam)) \
    X(B, getInputBoardVersion, (int, model_nolbparam)) \
    X(B, getOutputBoardVersion, (int, model_nolbparam)) \
    X(B, checkSDExists, (int, model_nolbparam)) \
    X(B, setTakeSwitch, (model_nolbparam)) \
    X(B, getTakeSwitch, (model_nolbparam)) \
    X(B, setOperationMode, (model_nolbparam)) \
    X(B, getOperationMode, (model_nolbparam)) \
    X(B, setBlackSwitch, (model_nolbparam)) \
    X(B, getBlackSwitch, (model_nolbparam)) \
    X(B, doTBarTake, (model_nolbparam)) \
    X(B, setTakeAlphaValue, (int, model_nolbparam)) \
    X(B, setPreviewHInputSignal, (model_nolbparam, int, int)) \
    X(B, movePreviewHInputSignal, (model_nolbparam, int)) \
    X(B, setMaskIP, (model_nolbparam)) \
    X(B, getMaskIP, (model_nolbparam)) \
    X(B, setIP, (model_nolbparam)) \
    X(B, getIP, (model_nolbparam)) \
    X(B, setGateWayIP, (model_nolbparam)) \
    X(B, getGateWayIP, (model_nolbparam)) \
    X(B, setDHCPSwitch, (model_nolbparam)) \
    X(B, getDHCPSwitch, (model_nolbparam)) \
    X(B, getInGenlockFormat, (model_nolbparam)) \
    X(B, getOutGenlockFormat, (model_nolbparam)) \
    X(B, getGenlockInputSource, (model_nolbparam)) \
    X(B, setAdvancedTimingOutHTotal, (model_nolbparam)) \
    X(B, getAdvancedTimingOutHTotal, (model_nolbparam)) \
    X(B, setAdvancedTimingOutVTotal, (model_nolbparam)) \
    X(B, getAdvancedTimingOutVTotal, (model_nolbparam)) \
    X(B, setAdvancedTimingOutHSize, (model_nolbparam)) \
    X(B, getAdvancedTimingOutHSize, (model_nolbparam)) \
    X(B, setAdvancedTimingOutVSize, (model_nolbparam)) \
    X(B, getAdvancedTimingOutVSize, (model_nolbparam)) \
    X(B, setAdvancedTimingOutHPos, (model_nolbparam)) \
    X(B, getAdvancedTimingOutHPos, (model_nolbparam)) \
    X(B, setAdvancedTimingOutVPos, (model_nolbparam)) \
    X(B, getAdvancedTimingOutVPos, (model_nolbparam)) \
    X(B, setAdvancedTimingOutPolarity, (model_nolbparam)) \
    X(B, getAdvancedTimingOutPolarity, (model_nolbparam)) \
    X(B, setAdvancedTimingOutSyncWidth, (model_nolbparam)) \
    X(B, getAdvancedTimingOutSyncWidth, (model_nolbparam)) \
    X(B, setAdvancedTimingOutColorSpace, (model_nolbparam)) \
    X(B, getAdvancedTimingOutColorSpace, (model_nolbparam)) \
    X(B, setTwoSpliteMode, (model_nolbparam)) \
    X(B, getTwoSpliteMode, (model_nolbparam)) \
    X(B, setOutAlphaTime, (model_nolbparam)) \
    X(B, getOutAlphaTime, (model_nolbparam)) \
    X(B, setOutputMode, (model_nolbparam, int)) \
    X(B, getOutputMode, (model_nolbparam)) \
    X(B, setOutput3DState, (model_nolbparam, int)) \
    X(B, setByPassMode, (int, model_nolbparam)) \
    X(B, getByPassMode, (int, model_nolbparam)) \
    X(B, setDeSwitch, (int, model_nolbparam)) \
    X(B, getDeSwitch, (int, model_nolbparam)) \
    X(B, setDeY, (int, model_nolbparam)) \
    X(B, getDeY, (int, model_nolbparam)) \
    X(B, setDeX, (int, model_nolbparam)) \
    X(B, getDeX, (int, model_nolbparam)) \
    X(B, setDeWidth, (int, model_nolbparam)) \
    X(B, getDeWidth, (int, model_nolbparam)) \
    X(B, setDeHeight, (int, model_nolbparam)) \
    X(B, getDeHeight, (int, model_nolbparam)) \
    X(B, setDeOutputMode, (int, model_nolbparam)) \
    X(B, getDeOutputMode, (int, model_nolbparam)) \
    X(B, setDePolarity, (int, model_nolbparam)) \
    X(B, getDePolarity, (int, model_nolbparam)) \
    X(B, setDeDataRange, (int, model_nolbparam)) \
    X(B, getDeDataRange, (int, model_nolbparam)) \
    X(B, setDeOutputSignal, (int, model_nolbparam)) \
    X(B, getDeOutputSignal, (int, model_nolbparam)) \
    X(B, getBankPlayLoopTiming, (model_nolbparam)) \
    X(B, setBankPlayClock_LoopSwitch, (model_nolbparam)) \
    X(B, getBankPlayClock_LoopSwitch, (model_nolbparam)) \
    X(B, getProgramLayerDat, (int, model_nolbparam)) \
    X(B, getLayerDate, (int, model_nolbparam)) \
    X(B, getSceneLayerLocked, (int, model_nolbparam)) \
    X(B, getSceneLayerGroupNum, (int, model_nolbparam)) \
    X(B, setSceneLayerGroupNum, (int, model_nolbparam)) \
    X(B, getOutputPortInfo, (model_nolbparam)) \
    X(B, getOutPortCfg, (model_nolbparam)) \
    X(B, getOutPortRotate, (model_nolbparam)) \
    X(B, setHotBackup, (model_nolbparam)) \
    X(B, getHotBackup, (model_nolbparam)) \
    X(B, getUserSetting, (model_nolbparam)) \
    X(B, getLcdBorderSetting, (model_nolbparam)) \
    X(B, setOutportConfig, (int, model_nolbparam)) \
    X(B, getOutportConfig, (int, model_nolbparam)) \
    X(B, setPreviewHip, (model_nolbparam, QByteArray)) \
    X(B, getPreviewHip, (model_nolbparam, int)) \
    X(B, setPreviewHCodeResolute, (model_nolbparam, QByteArray)) \
    X(B, getPreviewHCodeResolute, (model_nolbparam, int)) \
    X(B, getInProperty, (int, model_nolbparam)) \
    X(B, getLoopToSignal, (model_nolbparam)) \
    X(B, setInputPortEdid, (uchar *, int, int, model_nolbparam)) \
    X(B, getInputPortEdid, (int, model_nolbparam)) \
    X(B, getOutPortEdid, (int, model_nolbparam)) \
    X(B, setOutPortEdid, (model_nolbparam)) \
    X(B, getInputParm_4k, (model_nolbparam, int)) \
    X(B, getEDIDParm_4k, (model_nolbparam, int)) \
    X(B, getOutputRotation, (model_nolbparam, int)) \
    X(B, getOutputProjection, (model_nolbparam, int)) \
    X(B, set4k60InputProperty, (model_nolbparam, int)) \
    X(B, get4k60InputProperty, (model_nolbparam, int)) \
    X(B, set4k60CropInfo, (model_nolbparam, int)) \
    X(B, get4k60CropInfo, (model_nolbparam, int))

// Commands the Nolb set shares with the other smaller layer models.
#define DAL_NOLB_MODEL_MEMBERS(X, B) \
    X(B, setSaveCurrentBlackground, (int, model_nolbparam)) \
    X(B, setUserFileInfo, (model_nolbparam)) \
    X(B, getUserFileInfo, (model_nolbparam)) \
    X(B, setOutPutBrightness, (int, model_nolbparam)) \
    X(B, getOutPutBrightness, (int, model_nolbparam)) \
    X(B, doTake, (int, model_nolbparam)) \
    X(B, doCut, (int, model_nolbparam)) \
    X(B, setBlackForGorsk, (model_nolbparam)) \
    X(B, getBlackForGorsk, (model_nolbparam)) \
    X(B, getDevicePowerLoopTiming, (model_nolbparam)) \
    X(B, getDevicePowerLoopSwitch, (model_nolbparam)) \
    X(B, setLayerDate, (int, int, model_nolbparam)) \
    X(B, setLayerAlphaAndOrder, (int, model_nolbparam)) \
    X(B, setOutPortCfg, (model_nolbparam)) \
    X(B, setUserSetting, (model_nolbparam)) \
    X(B, setSceneDate, (int, model_nolbparam)) \
    X(B, setOutPortRotate, (model_nolbparam)) \
    X(B, setLcdBorderSetting, (model_nolbparam)) \
    X(B, setSceneLayerLocked, (int, model_nolbparam)) \
    X(B, setInputParm_4k, (model_nolbparam, int)) \
    X(B, setEDIDParm_4k, (model_nolbparam, int, int, int, int, bool)) \
    X(B, setUserFileData, (model_nolbparam, int, char *, int)) \
    X(B, getInputPortInfo, (model_nolbparam)) \
    X(B, getInputCardInfo, (model_nolbparam)) \
    X(B, getUserFileData, (model_nolbparam, int))

// Command set of the Nolb model: four inputs, four output ports, 16 scenes of four layers and
// 4K input handling. Each method queues its command built from `p`; commands other than the
// device-type and serial-number reads are queued only while a device is connected.
class CMDFORGE_EXPORT dal_nolb : public QObject, protected cmdforge::LayerModelCommands<model_nolbparam>
{
    Q_OBJECT
    using Fenda = cmdforge::LayerSceneCommands<model_nolbparam>;
    using Model = cmdforge::LayerModelCommands<model_nolbparam>;
    using Sender = cmdforge::SenderFamily<model_nolbparam>;

public:
    // Defaulted in dal_nolb.cpp. The class adds no data members, so all state comes from QObject
    // and the command-template bases.
    dal_nolb();
    // Overrides QObject's virtual destructor.
    ~dal_nolb() override;

    // Re-exposes the sender members that protected inheritance would hide: a group through the
    // macro, and three by name after it.
    CMDFORGE_USING_SENDER_MEMBERS(Sender)
    using Sender::f_SendCmd;
    using Sender::searchDeivce;
    using Sender::f_RGBtoInt;
    // A name listed here has to exist in the stated base. If a method of the same name is later
    // declared below, it overloads the base member, or hides it when the parameters match.
    DAL_NOLB_FENDA_MEMBERS(CMDFORGE_USING_MEMBER, Fenda)
    DAL_NOLB_MODEL_MEMBERS(CMDFORGE_USING_MEMBER, Model)

    // System (0x68) and versions (0x6A)
    void setFactory(model_nolbparam p, int value);
    // setSaveData and getSaveData address the same index, with system sub-codes 0x08 and 0x09.
    void setSaveData(int index, model_nolbparam p);
    void getSaveData(int index, model_nolbparam p);
    // Separate from setCurrentSceneIndex in the Fenda list: this sends value under system sub-code
    // 0x1B.
    void setCurrentSceneIndexAdd(int value, model_nolbparam p);
    void getCustomizedData(model_nolbparam p);
    // 0xF2 is queued before 0xF3.
    void setCustomizedData(model_nolbparam p); // two commands
    // Version reads use group 0x6A: 0x05 here and 0x07 for getCoreVersion.
    void getVersion(model_nolbparam p);
    void getCoreVersion(model_nolbparam p);

    // Output format per output (0x74)
    void setOutFormat(model_nolbparam p, int out);
    // setOutFormat sends the single p.nOutFormat for whichever out it is given, so nOutFormat must
    // be set in p before each call when outputs need different formats.
    void getOutFormat(model_nolbparam p, int out);
    // Sends the width, then the width shifted right by eight, so 1920 gives 1920 and 7. Width,
    // height and frequency share sub-code 0x16 and read-back sub-code 0x17, and the offset added
    // to out tells them apart.
    void setOutCustomFormatWidth(model_nolbparam p, int out);
    void getOutCustomFormatWidth(model_nolbparam p, int out);
    // For out 2, the height uses index 18, the frequency 34 and setOutCustomFormat 50.
    void setOutCustomFormatHeight(model_nolbparam p, int out);
    void getOutCustomFormatHeight(model_nolbparam p, int out);
    void setOutCustomFormatFreq(model_nolbparam p, int out);
    void getOutCustomFormatFreq(model_nolbparam p, int out);
    // Sends sub-code 0x16 at out + 48 with no value bytes.
    void setOutCustomFormat(model_nolbparam p, int out);
    void setOutGenlockFormat(model_nolbparam p);   // queues nothing
    void setGenlockInputSource(model_nolbparam p); // queues nothing

    // Mirror (0x75) and output (0x76)
    void setHorizontalMirror(model_nolbparam p, int index, bool on);
    // on is sent as 1 or 0; the vertical mirror uses sub-codes 0x18 and 0x19.
    void getHorizontalMirror(model_nolbparam p, int index);
    void setVerticalMirror(model_nolbparam p, int index, bool on);
    void getVerticalMirror(model_nolbparam p, int index);
    // Takes the index and the colour value as arguments instead of reading the colour from p.
    void setTPColor(model_nolbparam p, int index, int value);
    void getTPColor(model_nolbparam p, int index);

    // H.264 preview (0x79)
    void geth264defaultindex(model_nolbparam p);
    // Group 0x79, sub-code 0x0A; the matching read is 0x09.
    void seth264defaultindex(model_nolbparam p, int index);
    void getDefaultH264Ip(model_nolbparam p);
    // Nolb's own read, sub-code 0x11 of group 0x79; for Mesk it comes from the Model list.
    void getPreviewHInputSignal(model_nolbparam p);

    // Power-loop timer (0x8B)
    void setDevicePowerLoopTiming(model_nolbparam p); // queues nothing
    void setDevicePowerLoopSwitch(model_nolbparam p); // queues nothing

    // Block writes (0xF0)
    void setInProperty(int input, model_nolbparam p);
    // Always queues a block: an index that has() rejects falls back to entry 0's data, but the
    // block still carries index.
    void setBrightness_4k(model_nolbparam p, int index);
    // The block always carries index 0; index only picks the stInputCrop4K entry.
    void setInputCrop_4k(model_nolbparam p, int index);
    // scene picks the stRotation data and layer becomes the block index; both must pass has().
    void setOutputRotation(model_nolbparam p, int scene, int layer);
    void setOutputProjection(model_nolbparam p, int scene, int layer);
    // Uses p.nCurrSceneIndex as the scene, so it must be set in p first.
    void setCurrSceneLayerXYWHR(model_nolbparam p, int layer);
    // Lays the block out for the 16 slots of sceneSlots, not the four of sceneLayers.
    void setSceneData(int scene, model_nolbparam p);

    // Block reads (0xF1)
    void getBrightness_4k(model_nolbparam p, int index);
    void getInputCrop_4k(model_nolbparam p, int index);
    void getCurrSceneLayerXYWHR(model_nolbparam p, int layer);
    void getSceneData(int scene, model_nolbparam p);
    // Queues the same command as getSceneData, with the parameters in the other order.
    void getCurrSenceData(model_nolbparam p, int scene);

signals:
    // Qt signal whose body moc generates.
    void showMessage(QString strInfo);
};

#endif
