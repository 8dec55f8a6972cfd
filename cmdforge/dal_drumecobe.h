/*
 * Declares the Drume command class over the shared layer-scene and layer-model templates, plus the
 * commands only this model has, which are defined in dal_drumecobe.cpp. Each X-macro list names a
 * shared command with its parameter types. This header applies the lists with
 * CMDFORGE_USING_MEMBER to publish those members, and dal_drumecobe.cpp applies the same lists
 * with CMDFORGE_INSTANTIATE_MEMBER to instantiate them, so one list keeps both in step. Each entry
 * passes the base as B, then the member name and its parenthesised parameter types as separate
 * macro arguments.
 */
#ifndef DAL_DRUMECOBE_H
#define DAL_DRUMECOBE_H

#include "cmdforge_global.h"

#include "layermodelcommands.h"
#include "model_drumecobeparam.h"

#include <QObject>
#include <QString>

// Stops each file that includes this header from instantiating the sender family itself. The one
// instantiation is the explicit one in dal_drumecobe.cpp, exported through CMDFORGE_EXPORT.
extern template class CMDFORGE_EXPORT cmdforge::SenderFamily<model_drumecobeParam>;

// Commands the Drume set shares with the Fenda set.
#define DAL_DRUMECOBE_FENDA_MEMBERS(X, B) \
    X(B, setFactory, (model_drumecobeParam)) \
    X(B, checkPageSDExists, (model_drumecobeParam)) \
    X(B, checkSavePage, (int, model_drumecobeParam)) \
    X(B, clearPage, (int, model_drumecobeParam)) \
    X(B, clearAllPage, (model_drumecobeParam)) \
    X(B, savePage, (int, model_drumecobeParam)) \
    X(B, getCurPage, (model_drumecobeParam)) \
    X(B, loadPage, (int, model_drumecobeParam)) \
    X(B, getCurrentSceneIndex, (model_drumecobeParam)) \
    X(B, setCurrentSceneIndexForSysPlan, (int, QString, model_drumecobeParam)) \
    X(B, setAutoSaveTime, (model_drumecobeParam)) \
    X(B, getAutoSaveTime, (model_drumecobeParam)) \
    X(B, saveCurrentScene, (model_drumecobeParam)) \
    X(B, getCurrentBlackground, (model_drumecobeParam)) \
    X(B, setDelay_Recall, (model_drumecobeParam)) \
    X(B, getDelay_Recall, (model_drumecobeParam)) \
    X(B, setDelay_PowerON, (model_drumecobeParam)) \
    X(B, getDelay_PowerON, (model_drumecobeParam)) \
    X(B, setDeviceState, (model_drumecobeParam)) \
    X(B, getDeviceState, (model_drumecobeParam)) \
    X(B, setOutputSwitch, (model_drumecobeParam)) \
    X(B, getOutputSwitch, (model_drumecobeParam)) \
    X(B, resertInputEdid, (model_drumecobeParam)) \
    X(B, setPowerOnDelayStart, (model_drumecobeParam, int)) \
    X(B, getPowerOnDelayStart, (model_drumecobeParam)) \
    X(B, setFanSpeed, (model_drumecobeParam)) \
    X(B, getFanSpeed, (model_drumecobeParam)) \
    X(B, getComBoardVer, (model_drumecobeParam)) \
    X(B, getSN, (model_drumecobeParam)) \
    X(B, getInputBoardVersion, (int, model_drumecobeParam)) \
    X(B, getOutputBoardVersion, (int, model_drumecobeParam)) \
    X(B, getLogoExists, (int, int, model_drumecobeParam)) \
    X(B, grabLogo, (int, int, model_drumecobeParam)) \
    X(B, showLogo, (int, int, model_drumecobeParam)) \
    X(B, hideLogo, (int, model_drumecobeParam)) \
    X(B, clearLogo, (model_drumecobeParam)) \
    X(B, setLogoDisplayMode, (int, model_drumecobeParam)) \
    X(B, getLogoDisplayMode, (int, model_drumecobeParam)) \
    X(B, checkSDExists, (int, model_drumecobeParam)) \
    X(B, setTakeSwitch, (model_drumecobeParam)) \
    X(B, getTakeSwitch, (model_drumecobeParam)) \
    X(B, doTakeForSysPlan, (int, QString, model_drumecobeParam)) \
    X(B, doTBarTake, (model_drumecobeParam)) \
    X(B, setTakeAlphaValue, (int, model_drumecobeParam)) \
    X(B, getOperationMode, (model_drumecobeParam)) \
    X(B, setBlackSwitch, (model_drumecobeParam)) \
    X(B, getBlackSwitch, (model_drumecobeParam)) \
    X(B, setH264InputWorkMode, (model_drumecobeParam, int)) \
    X(B, getH264InputWorkMode, (model_drumecobeParam, int)) \
    X(B, setTPMode, (int, model_drumecobeParam)) \
    X(B, getTPMode, (int, model_drumecobeParam)) \
    X(B, setTPColor, (int, model_drumecobeParam)) \
    X(B, getTPColor, (model_drumecobeParam)) \
    X(B, setMaskIP, (model_drumecobeParam)) \
    X(B, getMaskIP, (model_drumecobeParam)) \
    X(B, setIP, (model_drumecobeParam)) \
    X(B, getIP, (model_drumecobeParam)) \
    X(B, setGateWayIP, (model_drumecobeParam)) \
    X(B, getGateWayIP, (model_drumecobeParam)) \
    X(B, setDHCPSwitch, (model_drumecobeParam)) \
    X(B, getDHCPSwitch, (model_drumecobeParam)) \
    X(B, setUSBUpgrade, (int, model_drumecobeParam)) \
    X(B, setMoreOSDScroll, (model_drumecobeParam)) \
    X(B, getMoreOSDScroll, (model_drumecobeParam)) \
    X(B, setSaveOSD, (int, model_drumecobeParam)) \
    X(B, clearSaveOSD, (int, model_drumecobeParam)) \
    X(B, getInGenlockFormat, (model_drumecobeParam)) \
    X(B, setOutFormat, (model_drumecobeParam)) \
    X(B, setOutCustomFormatWidth, (model_drumecobeParam)) \
    X(B, getOutCustomFormatWidth, (model_drumecobeParam)) \
    X(B, setOutCustomFormatHeight, (model_drumecobeParam)) \
    X(B, getOutCustomFormatHeight, (model_drumecobeParam)) \
    X(B, setOutCustomFormatFreq, (model_drumecobeParam)) \
    X(B, getOutCustomFormatFreq, (model_drumecobeParam)) \
    X(B, setOutCustomFormat, (model_drumecobeParam)) \
    X(B, setTwoSpliteMode, (model_drumecobeParam)) \
    X(B, getTwoSpliteMode, (model_drumecobeParam)) \
    X(B, setOutAlphaTime, (model_drumecobeParam)) \
    X(B, getOutAlphaTime, (model_drumecobeParam)) \
    X(B, setByPassMode, (int, model_drumecobeParam)) \
    X(B, getByPassMode, (int, model_drumecobeParam)) \
    X(B, getUSBFileCount, (int, model_drumecobeParam)) \
    X(B, getUSBFileName, (int, int, model_drumecobeParam)) \
    X(B, setUSBCurFileIndex, (int, model_drumecobeParam)) \
    X(B, getUSBCurFileIndex, (int, model_drumecobeParam)) \
    X(B, getUSBCurMovieTotalTime, (int, model_drumecobeParam)) \
    X(B, setUSBCurPicPlayTotalTime, (int, model_drumecobeParam)) \
    X(B, getUSBCurPicPlayTotalTime, (int, model_drumecobeParam)) \
    X(B, setUSBCurPlayTime, (int, model_drumecobeParam)) \
    X(B, getUSBCurPlayTime, (int, model_drumecobeParam)) \
    X(B, setUSBCurPlayType, (int, model_drumecobeParam)) \
    X(B, getUSBCurPlayType, (int, model_drumecobeParam)) \
    X(B, setUSBPlayMode, (int, model_drumecobeParam)) \
    X(B, getUSBPlayMode, (int, model_drumecobeParam)) \
    X(B, setUSBPlayState, (int, model_drumecobeParam)) \
    X(B, getUSBPlayState, (int, model_drumecobeParam)) \
    X(B, setUSBFileToBank, (model_drumecobeParam)) \
    X(B, getUSBFileToBank, (int, int, model_drumecobeParam)) \
    X(B, setBankPlayYear, (model_drumecobeParam)) \
    X(B, getBankPlayYear, (model_drumecobeParam)) \
    X(B, setBankPlayDate, (model_drumecobeParam)) \
    X(B, getBankPlayDate, (model_drumecobeParam)) \
    X(B, setBankPlayWeek, (model_drumecobeParam)) \
    X(B, getBankPlayWeek, (model_drumecobeParam)) \
    X(B, setBankPlayTime, (model_drumecobeParam)) \
    X(B, getBankPlayTime, (model_drumecobeParam)) \
    X(B, setBankPlayClockSwitch, (model_drumecobeParam)) \
    X(B, getBankPlayClockSwitch, (model_drumecobeParam)) \
    X(B, setBankPlayLoopTiming, (model_drumecobeParam)) \
    X(B, getBankPlayLoopTiming, (model_drumecobeParam)) \
    X(B, setBankPlayClock_LoopSwitch, (model_drumecobeParam)) \
    X(B, getBankPlayClock_LoopSwitch, (model_drumecobeParam)) \
    X(B, setBankPlayLoopTimes, (model_drumecobeParam)) \
    X(B, getBankPlayLoopTimes, (model_drumecobeParam)) \
    X(B, setDeSwitch, (int, model_drumecobeParam)) \
    X(B, getDeSwitch, (int, model_drumecobeParam)) \
    X(B, setDeY, (int, model_drumecobeParam)) \
    X(B, getDeY, (int, model_drumecobeParam)) \
    X(B, setDeX, (int, model_drumecobeParam)) \
    X(B, getDeX, (int, model_drumecobeParam)) \
    X(B, setDeWidth, (int, model_drumecobeParam)) \
    X(B, getDeWidth, (int, model_drumecobeParam)) \
    X(B, setDeHeight, (int, model_drumecobeParam)) \
    X(B, getDeHeight, (int, model_drumecobeParam)) \
    X(B, setDeOutputMode, (int, model_drumecobeParam)) \
    X(B, getDeOutputMode, (int, model_drumecobeParam)) \
    X(B, setDePolarity, (int, model_drumecobeParam)) \
    X(B, getDePolarity, (int, model_drumecobeParam)) \
    X(B, setDeDataRange, (int, model_drumecobeParam)) \
    X(B, getDeDataRange, (int, model_drumecobeParam)) \
    X(B, setDeOutputSignal, (int, model_drumecobeParam)) \
    X(B, getDeOutputSignal, (int, model_drumecobeParam)) \
    X(B, setHotBackup, (model_drumecobeParam)) \
    X(B, setOSD, (int, int, model_drumecobeParam)) \
    X(B, setOSDData, (int, int, model_drumecobeParam)) \
    X(B, setOutportConfig, (int, model_drumecobeParam)) \
    X(B, setInputPortEdid, (uchar *, int, int, model_drumecobeParam)) \
    X(B, seth264inputip, (model_drumecobeParam, int)) \
    X(B, getProgramLayerDat, (int, model_drumecobeParam)) \
    X(B, getLayerDate, (int, model_drumecobeParam)) \
    X(B, getSceneLayerLocked, (int, model_drumecobeParam)) \
    X(B, getSceneDate, (int, model_drumecobeParam)) \
    X(B, getOutputPortInfo, (model_drumecobeParam)) \
    X(B, getOutPortCfg, (model_drumecobeParam)) \
    X(B, getOutPortRotate, (model_drumecobeParam)) \
    X(B, getHotBackup, (model_drumecobeParam)) \
    X(B, getUserSetting, (model_drumecobeParam)) \
    X(B, getLcdBorderSetting, (model_drumecobeParam)) \
    X(B, getOSD, (int, int, model_drumecobeParam)) \
    X(B, getOutportConfig, (int, model_drumecobeParam)) \
    X(B, getInProperty, (int, model_drumecobeParam)) \
    X(B, getLoopToSignal, (model_drumecobeParam)) \
    X(B, getInputPortEdid, (int, model_drumecobeParam)) \
    X(B, getOutPortEdid, (int, model_drumecobeParam)) \
    X(B, getH264InputDisplayPic, (model_drumecobeParam, int)) \
    X(B, geth264inputip, (model_drumecobeParam, int)) \
    X(B, setOutPortEdid, (model_drumecobeParam))

// Commands the Drume set shares with the other smaller layer models.
#define DAL_DRUMECOBE_MODEL_MEMBERS(X, B) \
    X(B, setSaveCurrentBlackground, (int, model_drumecobeParam)) \
    X(B, setUserFileInfo, (model_drumecobeParam)) \
    X(B, getUserFileInfo, (model_drumecobeParam)) \
    X(B, setOutPortMatrixInfo, (int, int, model_drumecobeParam)) \
    X(B, setOutPutBrightness, (int, model_drumecobeParam)) \
    X(B, getOutPutBrightness, (int, model_drumecobeParam)) \
    X(B, getSDILevel, (model_drumecobeParam, int)) \
    X(B, doTake, (int, model_drumecobeParam)) \
    X(B, doCut, (int, model_drumecobeParam)) \
    X(B, setDevicePowerLoopTiming, (model_drumecobeParam)) \
    X(B, getDevicePowerLoopTiming, (model_drumecobeParam)) \
    X(B, setDevicePowerLoopSwitch, (model_drumecobeParam)) \
    X(B, getDevicePowerLoopSwitch, (model_drumecobeParam)) \
    X(B, getEquipmentClock, (model_drumecobeParam)) \
    X(B, setEquipmentClock, (model_drumecobeParam)) \
    X(B, setLayerDate, (int, int, model_drumecobeParam)) \
    X(B, setLayerAlphaAndOrder, (int, model_drumecobeParam)) \
    X(B, setOutPortCfg, (model_drumecobeParam)) \
    X(B, setUserSetting, (model_drumecobeParam)) \
    X(B, setSceneDate, (int, model_drumecobeParam)) \
    X(B, setInProperty, (int, model_drumecobeParam)) \
    X(B, setOutPortRotate, (model_drumecobeParam)) \
    X(B, setLoopToSignal, (model_drumecobeParam)) \
    X(B, setLcdBorderSetting, (model_drumecobeParam)) \
    X(B, setSceneLayerLocked, (int, model_drumecobeParam)) \
    X(B, setCodingResolution, (model_drumecobeParam, int, int, int)) \
    X(B, seth264inputrtsp, (model_drumecobeParam, int, int)) \
    X(B, setH264InputDisplayPic, (model_drumecobeParam, int)) \
    X(B, setUserFileData, (model_drumecobeParam, int, char *, int)) \
    X(B, getInputPortInfo, (model_drumecobeParam)) \
    X(B, getInputCardInfo, (model_drumecobeParam)) \
    X(B, getCodingResolution, (model_drumecobeParam)) \
    X(B, geth264inputrtsp, (model_drumecobeParam, int, int)) \
    X(B, getUserFileData, (model_drumecobeParam, int)) \
    X(B, getOutPortMatrixInfo, (model_drumecobeParam))

// Command set of the Drume models (device types 0x240000, 0x240100 and 0x240200). The stored
// device type, read at every call, sizes the port, layer and input-card commands: 16 ports for
// the first two types and 32 for any other, 16, 8 or 32 scene layers, 8 input cards for the
// third type and 4 for any other. Commands other than the device-type and serial-number reads
// are queued only while a device is connected. It can also empty the send queue and switch
// the send worker's queue reports.
class CMDFORGE_EXPORT dal_drumecobe : public QObject, protected cmdforge::LayerModelCommands<model_drumecobeParam>
{
    Q_OBJECT
    using Fenda = cmdforge::LayerSceneCommands<model_drumecobeParam>;
    using Model = cmdforge::LayerModelCommands<model_drumecobeParam>;
    using Sender = cmdforge::SenderFamily<model_drumecobeParam>;

public:
    // Defaulted in dal_drumecobe.cpp. The class declares no data members, so all state lives in
    // its bases and in biz_CMDSWork's static queue and flag.
    dal_drumecobe();
    // Also defaulted in the source file; it overrides the virtual destructor inherited through
    // QObject.
    ~dal_drumecobe() override;

    // The base is inherited protected, so its members are public only when named in this block:
    // whatever this macro names from the sender family, the three sender members below, and each
    // command on the two lists.
    CMDFORGE_USING_SENDER_MEMBERS(Sender)
    using Sender::f_SendCmd;
    using Sender::searchDeivce;
    using Sender::f_RGBtoInt;
    // To share another command, add one entry to the matching list. Its parameter types must match
    // the template member exactly, because the same entry drives the explicit instantiation in
    // dal_drumecobe.cpp.
    DAL_DRUMECOBE_FENDA_MEMBERS(CMDFORGE_USING_MEMBER, Fenda)
    DAL_DRUMECOBE_MODEL_MEMBERS(CMDFORGE_USING_MEMBER, Model)

    // Queue control: no command
    void clearQueue();
    // Clears biz_CMDSWork's static main-frame flag under HexCmdlock and sends nothing. Because the
    // flag is static, it affects every object using that worker, not only this one.
    void removeMainFrameProcessing();
    // Sets the flag unconditionally and keeps no count of earlier removes, so a single call undoes
    // any number of them.
    void recoverMainFrameProcessing();

    // System (0x68) and output format (0x74)
    void setCurrentSceneIndex(int scene, model_drumecobeParam p);
    // Sends 0x74/0x01 with no data bytes and writes a fixed debug line after queuing.
    void getOutFormat(model_drumecobeParam p);
    // Both genlock reads follow the same pattern, with sub-commands 0x19 and 0x1B.
    void getOutGenlockFormat(model_drumecobeParam p);
    void getGenlockInputSource(model_drumecobeParam p);

    // Output (0x76)
    void setSDILevel(model_drumecobeParam p, int out);
    // out and type go out unchecked, whereas setSDILevel takes its level from p.nSDILevel and
    // drops an index that has() rejects.
    void setMonitorTypeConversion(model_drumecobeParam p, int out, int type);
    void getMonitorTypeConversion(model_drumecobeParam p, int out);
    // Reads the pattern from p.n380InputTestPattern[index]; a rejected index sends nothing, while
    // the get sends any index.
    void set380InputTestPattern(model_drumecobeParam p, int index);
    void get380InputTestPattern(model_drumecobeParam p, int index);

    // Input (0x77)
    void setInputPortVgaAuto(model_drumecobeParam p, int input);
    // The get commands of this group send only the input index, with no has() check.
    void getInputPortVgaAuto(model_drumecobeParam p, int input);
    // The X, Y, clock and phase setters each send one field of p.stVgaAuto[input], once as itself
    // and once shifted right by 8. setInputPortVgaAuto sends its field as a single argument. A
    // rejected input sends nothing.
    void setInputPortVgaX(model_drumecobeParam p, int input);
    void getInputPortVgaX(model_drumecobeParam p, int input);
    void setInputPortVgaY(model_drumecobeParam p, int input);
    void getInputPortVgaY(model_drumecobeParam p, int input);
    void setInputPortVgaClock(model_drumecobeParam p, int input);
    void getInputPortVgaClock(model_drumecobeParam p, int input);
    void setInputPortVgaPhase(model_drumecobeParam p, int input);
    void getInputPortVgaPhase(model_drumecobeParam p, int input);
    // Uses sub-commands 0x46 and 0x47 like the input test pattern, but under 0x77 instead of 0x76,
    // and reads p.n380OutputTestPattern.
    void set380OutputTestPattern(model_drumecobeParam p, int index);
    void get380OutputTestPattern(model_drumecobeParam p, int index);
    // Takes the port before the record, unlike its neighbours. The port byte comes from
    // layerscene::portByte and the value from p.stDe[port].nDeOutputMode.
    void setDeInputMode(int port, model_drumecobeParam p);
    void getDeInputMode(int port, model_drumecobeParam p);
    // Input and type go out as given, with no range check.
    void setSignalTypeConversion(model_drumecobeParam p, int input, int type);
    void getSignalTyepConversion(model_drumecobeParam p, int input);

    // Take (0x78)
    void setOperationMode(model_drumecobeParam p);

    // Output properties (0xF0, 0xF1)
    void setOutputProperty(model_drumecobeParam p, int out);
    // Sends the index with no range check, while setOutputProperty limits out to [0, portCount()).
    void getOutputProperty(model_drumecobeParam p, int out);

signals:
    // Qt signal carrying a text argument; moc generates its body.
    void showMessage(QString strInfo);
};

#endif
