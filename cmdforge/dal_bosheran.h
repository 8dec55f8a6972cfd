/*
 * Declares dal_bosheran, a QObject that gathers every command for the Bosheran record type. It
 * inherits LayerModelCommands<model_bosheranparam> as protected, so the shared commands can be
 * called from outside only through the using-declarations made from the two member lists and the
 * sender macros in its public section. The extern template declaration keeps each includer from
 * instantiating SenderFamily for this record; dal_bosheran.cpp supplies that instantiation and the
 * listed members. The model's own methods follow, grouped by command group, each taking the record
 * by value and reading its settings from it or from extra arguments.
 */
#ifndef DAL_BOSHERAN_H
#define DAL_BOSHERAN_H

#include "cmdforge_global.h"

#include "layermodelcommands.h"
#include "model_bosheranparam.h"

#include <QObject>
#include <QString>

// Tells each file that includes this header not to instantiate SenderFamily<model_bosheranparam>
// implicitly; the explicit instantiation in dal_bosheran.cpp provides it, and both must name the
// same specialisation.
extern template class CMDFORGE_EXPORT cmdforge::SenderFamily<model_bosheranparam>;

// Commands the Bosheran set shares with the Fenda set.
#define DAL_BOSHERAN_FENDA_MEMBERS(X, B) \
    X(B, setFactory, (model_bosheranparam)) \
    X(B, checkPageSDExists, (model_bosheranparam)) \
    X(B, checkSavePage, (int, model_bosheranparam)) \
    X(B, clearPage, (int, model_bosheranparam)) \
    X(B, clearAllPage, (model_bosheranparam)) \
    X(B, getTemperature, (model_bosheranparam)) \
    X(B, getCurPage, (model_bosheranparam)) \
    X(B, setCurrentSceneIndex, (int, model_bosheranparam)) \
    X(B, setCurrentSceneIndexForSysPlan, (int, QString, model_bosheranparam)) \
    X(B, setAutoSaveTime, (model_bosheranparam)) \
    X(B, getAutoSaveTime, (model_bosheranparam)) \
    X(B, saveCurrentScene, (model_bosheranparam)) \
    X(B, getCurrentBlackground, (model_bosheranparam)) \
    X(B, setDelay_Recall, (model_bosheranparam)) \
    X(B, getDelay_Recall, (model_bosheranparam)) \
    X(B, setDelay_PowerON, (model_bosheranparam)) \
    X(B, getDelay_PowerON, (model_bosheranparam)) \
    X(B, setDeviceState, (model_bosheranparam)) \
    X(B, getDeviceState, (model_bosheranparam)) \
    X(B, setOutputSwitch, (model_bosheranparam)) \
    X(B, getOutputSwitch, (model_bosheranparam)) \
    X(B, resertInputEdid, (model_bosheranparam)) \
    X(B, setPowerOnDelayStart, (model_bosheranparam, int)) \
    X(B, getPowerOnDelayStart, (model_bosheranparam)) \
    X(B, getComBoardVer, (model_bosheranparam)) \
    X(B, getSN, (model_bosheranparam)) \
    X(B, getOutputBoardVersion, (int, model_bosheranparam)) \
    X(B, showLogo, (int, int, model_bosheranparam)) \
    X(B, grabLogo, (int, int, model_bosheranparam)) \
    X(B, getLogoExists, (int, int, model_bosheranparam)) \
    X(B, currShowLogo, (int, model_bosheranparam)) \
    X(B, hideLogo, (int, model_bosheranparam)) \
    X(B, checkSDExists, (int, model_bosheranparam)) \
    X(B, clearLogo, (model_bosheranparam)) \
    X(B, setLogoDisplayMode, (int, model_bosheranparam)) \
    X(B, getLogoDisplayMode, (int, model_bosheranparam)) \
    X(B, doTakeForSysPlan, (int, QString, model_bosheranparam)) \
    X(B, doTBarTake, (model_bosheranparam)) \
    X(B, setTakeAlphaValue, (int, model_bosheranparam)) \
    X(B, setTakeSwitch, (model_bosheranparam)) \
    X(B, getTakeSwitch, (model_bosheranparam)) \
    X(B, setBlackSwitch, (model_bosheranparam)) \
    X(B, getBlackSwitch, (model_bosheranparam)) \
    X(B, setH264InputWorkMode, (model_bosheranparam, int)) \
    X(B, getH264InputWorkMode, (model_bosheranparam, int)) \
    X(B, setPreviewHInputSignal, (model_bosheranparam, int, int)) \
    X(B, movePreviewHInputSignal, (model_bosheranparam, int)) \
    X(B, setTPMode, (int, model_bosheranparam)) \
    X(B, getTPMode, (int, model_bosheranparam)) \
    X(B, setTPColor, (int, model_bosheranparam)) \
    X(B, getTPColor, (model_bosheranparam)) \
    X(B, setMaskIP, (model_bosheranparam)) \
    X(B, getMaskIP, (model_bosheranparam)) \
    X(B, setIP, (model_bosheranparam)) \
    X(B, getIP, (model_bosheranparam)) \
    X(B, setGateWayIP, (model_bosheranparam)) \
    X(B, getGateWayIP, (model_bosheranparam)) \
    X(B, setDHCPSwitch, (model_bosheranparam)) \
    X(B, getDHCPSwitch, (model_bosheranparam)) \
    X(B, setMoreOSDScroll, (model_bosheranparam)) \
    X(B, getMoreOSDScroll, (model_bosheranparam)) \
    X(B, setSaveOSD, (int, model_bosheranparam)) \
    X(B, clearSaveOSD, (int, model_bosheranparam)) \
    X(B, setPreviewSwitch, (model_bosheranparam)) \
    X(B, getPreviewSwitch, (model_bosheranparam)) \
    X(B, setPreviewColor, (model_bosheranparam)) \
    X(B, getPreviewColor, (model_bosheranparam)) \
    X(B, setPreviewX, (model_bosheranparam)) \
    X(B, getPreviewX, (model_bosheranparam)) \
    X(B, setPreviewY, (model_bosheranparam)) \
    X(B, getPreviewY, (model_bosheranparam)) \
    X(B, setOutFormat, (model_bosheranparam)) \
    X(B, getOutFormat, (model_bosheranparam)) \
    X(B, setOutCustomFormatWidth, (model_bosheranparam)) \
    X(B, getOutCustomFormatWidth, (model_bosheranparam)) \
    X(B, setOutCustomFormatHeight, (model_bosheranparam)) \
    X(B, getOutCustomFormatHeight, (model_bosheranparam)) \
    X(B, setOutCustomFormatFreq, (model_bosheranparam)) \
    X(B, getOutCustomFormatFreq, (model_bosheranparam)) \
    X(B, setOutCustomFormat, (model_bosheranparam)) \
    X(B, setOutGenlockFormat, (model_bosheranparam)) \
    X(B, getOutGenlockFormat, (model_bosheranparam)) \
    X(B, setGenlockInputSource, (model_bosheranparam)) \
    X(B, getGenlockInputSource, (model_bosheranparam)) \
    X(B, getInGenlockFormat, (model_bosheranparam)) \
    X(B, setAdvancedTimingOutHTotal, (model_bosheranparam)) \
    X(B, getAdvancedTimingOutHTotal, (model_bosheranparam)) \
    X(B, setAdvancedTimingOutVTotal, (model_bosheranparam)) \
    X(B, getAdvancedTimingOutVTotal, (model_bosheranparam)) \
    X(B, setAdvancedTimingOutHSize, (model_bosheranparam)) \
    X(B, getAdvancedTimingOutHSize, (model_bosheranparam)) \
    X(B, setAdvancedTimingOutVSize, (model_bosheranparam)) \
    X(B, getAdvancedTimingOutVSize, (model_bosheranparam)) \
    X(B, setAdvancedTimingOutHPos, (model_bosheranparam)) \
    X(B, getAdvancedTimingOutHPos, (model_bosheranparam)) \
    X(B, setAdvancedTimingOutVPos, (model_bosheranparam)) \
    X(B, getAdvancedTimingOutVPos, (model_bosheranparam)) \
    X(B, setAdvancedTimingOutPolarity, (model_bosheranparam)) \
    X(B, getAdvancedTimingOutPolarity, (model_bosheranparam)) \
    X(B, setAdvancedTimingOutSyncWidth, (model_bosheranparam)) \
    X(B, getAdvancedTimingOutSyncWidth, (model_bosheranparam)) \
    X(B, setAdvancedTimingOutColorSpace, (model_bosheranparam)) \
    X(B, getAdvancedTimingOutColorSpace, (model_bosheranparam)) \
    X(B, setTwoSpliteMode, (model_bosheranparam)) \
    X(B, getTwoSpliteMode, (model_bosheranparam)) \
    X(B, setOutPutBrightness, (int, model_bosheranparam)) \
    X(B, getOutPutBrightness, (int, model_bosheranparam)) \
    X(B, setOutput3DState, (model_bosheranparam, int)) \
    X(B, getOutput3DState, (model_bosheranparam, int)) \
    X(B, setByPassMode, (int, model_bosheranparam)) \
    X(B, getByPassMode, (int, model_bosheranparam)) \
    X(B, setDeSwitch, (int, model_bosheranparam)) \
    X(B, getDeSwitch, (int, model_bosheranparam)) \
    X(B, setDeY, (int, model_bosheranparam)) \
    X(B, getDeY, (int, model_bosheranparam)) \
    X(B, setDeX, (int, model_bosheranparam)) \
    X(B, getDeX, (int, model_bosheranparam)) \
    X(B, setDeWidth, (int, model_bosheranparam)) \
    X(B, getDeWidth, (int, model_bosheranparam)) \
    X(B, setDeHeight, (int, model_bosheranparam)) \
    X(B, getDeHeight, (int, model_bosheranparam)) \
    X(B, setDeOutputMode, (int, model_bosheranparam)) \
    X(B, getDeOutputMode, (int, model_bosheranparam)) \
    X(B, setDePolarity, (int, model_bosheranparam)) \
    X(B, getDePolarity, (int, model_bosheranparam)) \
    X(B, setDeDataRange, (int, model_bosheranparam)) \
    X(B, getDeDataRange, (int, model_bosheranparam)) \
    X(B, setDeOutputSignal, (int, model_bosheranparam)) \
    X(B, getDeOutputSignal, (int, model_bosheranparam)) \
    X(B, setBankPlayYear, (model_bosheranparam)) \
    X(B, getBankPlayYear, (model_bosheranparam)) \
    X(B, setBankPlayDate, (model_bosheranparam)) \
    X(B, getBankPlayDate, (model_bosheranparam)) \
    X(B, setBankPlayWeek, (model_bosheranparam)) \
    X(B, getBankPlayWeek, (model_bosheranparam)) \
    X(B, setBankPlayTime, (model_bosheranparam)) \
    X(B, getBankPlayTime, (model_bosheranparam)) \
    X(B, setBankPlayLoopTiming, (model_bosheranparam)) \
    X(B, getBankPlayLoopTiming, (model_bosheranparam)) \
    X(B, setBankPlayClockSwitch, (model_bosheranparam)) \
    X(B, getBankPlayClockSwitch, (model_bosheranparam)) \
    X(B, setBankPlayLoopTimes, (model_bosheranparam)) \
    X(B, getBankPlayLoopTimes, (model_bosheranparam)) \
    X(B, setBankPlayClock_LoopSwitch, (model_bosheranparam)) \
    X(B, getBankPlayClock_LoopSwitch, (model_bosheranparam)) \
    X(B, setInputSignal_4k, (model_bosheranparam, int)) \
    X(B, setDskInfo, (int, model_bosheranparam)) \
    X(B, setInputPortEdid, (uchar *, int, int, model_bosheranparam)) \
    X(B, setOSD, (int, int, model_bosheranparam)) \
    X(B, setOSDData, (int, int, model_bosheranparam)) \
    X(B, setOutportConfig, (int, model_bosheranparam)) \
    X(B, setPreviewPort, (model_bosheranparam)) \
    X(B, setSceneLayerGroupNum, (int, model_bosheranparam)) \
    X(B, setPreviewHip, (model_bosheranparam, QByteArray)) \
    X(B, seth264inputip, (model_bosheranparam, int)) \
    X(B, setHotBackup, (model_bosheranparam)) \
    X(B, set4k60CropInfo, (model_bosheranparam, int)) \
    X(B, setOutPortEdid, (model_bosheranparam)) \
    X(B, getLayerDate, (int, model_bosheranparam)) \
    X(B, getOutputPortInfo, (model_bosheranparam)) \
    X(B, getOutPortCfg, (model_bosheranparam)) \
    X(B, getProgramLayerDat, (int, model_bosheranparam)) \
    X(B, getInProperty, (int, model_bosheranparam)) \
    X(B, getInputSignal_4k, (model_bosheranparam, int)) \
    X(B, getDskInfo, (int, model_bosheranparam)) \
    X(B, getInputPortEdid, (int, model_bosheranparam)) \
    X(B, getOutPortRotate, (model_bosheranparam)) \
    X(B, getOSD, (int, int, model_bosheranparam)) \
    X(B, getOutportConfig, (int, model_bosheranparam)) \
    X(B, getLoopToSignal, (model_bosheranparam)) \
    X(B, getOutPortEdid, (int, model_bosheranparam)) \
    X(B, getPreviewPort, (model_bosheranparam)) \
    X(B, getLcdBorderSetting, (model_bosheranparam)) \
    X(B, getInputParm_4k, (model_bosheranparam, int)) \
    X(B, getEDIDParm_4k, (model_bosheranparam, int)) \
    X(B, getPreviewHip, (model_bosheranparam, int)) \
    X(B, getPreviewHCodeResolute, (model_bosheranparam, int)) \
    X(B, geth264inputip, (model_bosheranparam, int)) \
    X(B, getH264InputDisplayPic, (model_bosheranparam, int)) \
    X(B, getHotBackup, (model_bosheranparam)) \
    X(B, get4k60InputProperty, (model_bosheranparam, int)) \
    X(B, get4k60CropInfo, (model_bosheranparam, int))

// Commands the Bosheran set shares with the other smaller layer models.
#define DAL_BOSHERAN_MODEL_MEMBERS(X, B) \
    X(B, setSaveCurrentBlackground, (int, model_bosheranparam)) \
    X(B, setUserFileInfo, (model_bosheranparam)) \
    X(B, getUserFileInfo, (model_bosheranparam)) \
    X(B, doCut, (int, model_bosheranparam)) \
    X(B, setBlackForGorsk, (model_bosheranparam)) \
    X(B, getBlackForGorsk, (model_bosheranparam)) \
    X(B, getPreviewHInputSignal, (model_bosheranparam)) \
    X(B, setInput3DState, (model_bosheranparam, int)) \
    X(B, getInput3DState, (model_bosheranparam, int)) \
    X(B, getEquipmentClock, (model_bosheranparam)) \
    X(B, setEquipmentClock, (model_bosheranparam)) \
    X(B, setLayerDate, (int, int, model_bosheranparam)) \
    X(B, setLayerAlphaAndOrder, (int, model_bosheranparam)) \
    X(B, setOutPortCfg, (model_bosheranparam)) \
    X(B, setUserSetting, (model_bosheranparam)) \
    X(B, setOutPortRotate, (model_bosheranparam)) \
    X(B, setLoopToSignal, (model_bosheranparam)) \
    X(B, setLcdBorderSetting, (model_bosheranparam)) \
    X(B, setSceneLayerLocked, (int, model_bosheranparam)) \
    X(B, setInputParm_4k, (model_bosheranparam, int)) \
    X(B, setEDIDParm_4k, (model_bosheranparam, int, int, int, int, bool)) \
    X(B, setSceneLayerBk, (int, model_bosheranparam)) \
    X(B, setSceneInputBk, (model_bosheranparam)) \
    X(B, setPreviewHCodeResolute, (model_bosheranparam, QByteArray)) \
    X(B, set4k60InputProperty, (model_bosheranparam, int)) \
    X(B, setSaveMerge, (model_bosheranparam)) \
    X(B, setUserFileData, (model_bosheranparam, int, char *, int)) \
    X(B, getInputCardInfo, (model_bosheranparam)) \
    X(B, getSceneLayerBk, (int, model_bosheranparam)) \
    X(B, getSceneInputBk, (model_bosheranparam)) \
    X(B, geth264inputrtsp, (model_bosheranparam, int, int)) \
    X(B, getUserFileData, (model_bosheranparam, int))

// Command set of the Bosheran model (device type 0x290200): 6 inputs, 4 output ports, 16
// scenes of 4 layers, a USB media player, a split mode, a 4K mode and an EDID editor. Each
// method queues its command built from `p`; commands other than the device-type and
// serial-number reads are queued only while a device is connected. Index 4 of the per-port
// groups stands for all ports.
class CMDFORGE_EXPORT dal_bosheran : public QObject, protected cmdforge::LayerModelCommands<model_bosheranparam>
{
    Q_OBJECT
    using Fenda = cmdforge::LayerSceneCommands<model_bosheranparam>;
    using Model = cmdforge::LayerModelCommands<model_bosheranparam>;
    using Sender = cmdforge::SenderFamily<model_bosheranparam>;

public:
    // Defaulted in dal_bosheran.cpp; it takes no parent, so the object starts with no QObject
    // parent.
    dal_bosheran();
    // Overrides the virtual QObject destructor, so deleting through a QObject pointer runs it.
    ~dal_bosheran() override;

    // The base is inherited protected, so its sender members are reachable from outside only
    // through declarations in this public section: this macro and the three using-declarations
    // after it.
    CMDFORGE_USING_SENDER_MEMBERS(Sender)
    using Sender::f_SendCmd;
    using Sender::searchDeivce;
    using Sender::f_RGBtoInt;
    // Each list entry pairs a member name with its argument types and is handed to
    // CMDFORGE_USING_MEMBER with the base alias; entries differ in where the record comes, first
    // for some such as setPreviewHip and last for most, so a new entry must copy its member's own
    // order. The same lists drive the instantiations in dal_bosheran.cpp.
    DAL_BOSHERAN_FENDA_MEMBERS(CMDFORGE_USING_MEMBER, Fenda)
    DAL_BOSHERAN_MODEL_MEMBERS(CMDFORGE_USING_MEMBER, Model)

    // Commands of this model
    // System (0x68) and versions (0x6A)
    void savePage(int page, model_bosheranparam p);
    // Uses group 0x68 item 0x09 with the page in DAT2; savePage uses item 0x08 with the same
    // layout.
    void loadPage(int page, model_bosheranparam p);
    // The board number goes in DAT2 of group 0x68 item 0x19.
    void getBoardType(int board, model_bosheranparam p);
    // Group 0x6A item 0x05 with no data values; the core-board read below uses item 0x1F the same
    // way.
    void getVideoBoardVersion(model_bosheranparam p);
    // The board number goes in DAT2 of group 0x6A item 0x07.
    void getInputBoardVersion(int board, model_bosheranparam p);
    void getCoreBoardVersion(model_bosheranparam p);

    // Input port information (0x73) and output format (0x74)
    void getInputPortInfo(int input, model_bosheranparam p);
    // Width and height come as arguments, not from the record, and are sent as two separate
    // commands.
    void setOutputFormat(int h, int v, model_bosheranparam p);

    // Take and black (0x78); the third operation value is element 2
    void doTake(int value, model_bosheranparam p);
    // Reads nOperationMode and elements 0 and 2 of nOperationParam from the record, so these must
    // be set before the call.
    void setOperationMode(model_bosheranparam p);
    // Sends group 0x78 item 0x08 with no data values and nothing taken from the record.
    void setBlackType(model_bosheranparam p);

    // H.264 preview (0x79)
    void geth264defaultindex(model_bosheranparam p);
    // Takes the record first and the index second, the reverse of most methods here; the index
    // goes whole in DAT2 of item 0x0A.
    void seth264defaultindex(model_bosheranparam p, int index);
    // Group 0x79 item 0x0B, no data values.
    void getDefaultH264Ip(model_bosheranparam p);

    // Blocks this model sends otherwise, or not at all
    void setInProperty(int input, model_bosheranparam p);
    // Like the three after it and getUserSetting, defined with an empty body, so a call queues
    // nothing.
    void getSceneLayerLocked(int scene, model_bosheranparam p);
    void getSceneLayerGroupNum(int scene, model_bosheranparam p);
    void setSceneDate(int scene, model_bosheranparam p);
    void getSceneDate(int scene, model_bosheranparam p);
    void getUserSetting(model_bosheranparam p);

    // USB media player (0x69): DAT2 names the player
    void get_USB_FileCount(model_bosheranparam p);
    // Reads nUSBPlayIndex and element 0 of nUSBPlayFile; set_USB_PlayFile below reads elements 0
    // and 1, so both must be filled before it.
    void get_USB_FileName(model_bosheranparam p);
    void set_USB_PlayFile(model_bosheranparam p);
    void get_USB_PlayFile(model_bosheranparam p);
    void get_USB_PlayFileLength(model_bosheranparam p);
    // The position is an argument, split over DAT3 and DAT4 after the player index; the other USB
    // setters read their value from the record.
    void set_USB_PlayFileSchedule(int pos, model_bosheranparam p);
    void get_USB_PlayFileSchedule(model_bosheranparam p);
    // Sends nUSBPlayStateValue in DAT3; set_USB_Port, set_USB_PlayType and set_USB_PlayOrder send
    // nUSBPort, nUSBPlayTypeValue and nUSBPlayOrder the same way.
    void set_USB_PlayState(model_bosheranparam p);
    // Getters other than get_USB_FileName send only nUSBPlayIndex; where a setter exists, the
    // getter's item is one above the setter's.
    void get_USB_PlayState(model_bosheranparam p);
    void set_USB_Port(model_bosheranparam p);
    void get_USB_Port(model_bosheranparam p);
    void set_USB_PlayType(model_bosheranparam p);
    void get_USB_PlayType(model_bosheranparam p);
    void set_USB_PlayOrder(model_bosheranparam p);
    void get_USB_PlayOrder(model_bosheranparam p);

    // Layer freeze, signal, window, mirror and rotation (0x75): DAT2 names the layer
    void setFreezeType(int index, int type, model_bosheranparam p);
    // Every set/get pair in group 0x75 uses an even item for set and the next odd item for get,
    // from 0x00/0x01 for freeze to 0x16/0x17 for rotation; the getters send only the layer index.
    void getFreezeType(int index, model_bosheranparam p);
    void setLayerSignal(int index, int signal, model_bosheranparam p);
    void getLayerSignal(int index, model_bosheranparam p);
    // Crop and scale values come as arguments, not from the record, and are split over DAT3 and
    // DAT4 after the layer index.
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
    // Sends only the layer index; no mirror value is passed in or read from the record.
    void setMirrorMode(int index, model_bosheranparam p);
    void getMirrorMode(int index, model_bosheranparam p);
    // The rotation goes whole in DAT3 after the layer index.
    void setLayerRotation(int index, int rotation, model_bosheranparam p);
    void getLayerRotation(int index, model_bosheranparam p);
    // Unlike setLayer_ScaleX and setLayer_ScaleY, takes X and Y from the record rather than from
    // arguments and sends both in one call.
    void setScaleLayer(int index, model_bosheranparam p);

    // Second-mode selection (0x79, 0x7A, 0x7C)
    void setStdSecModel(int mode, model_bosheranparam p);
    void getStdSecModel(model_bosheranparam p);
    // Group 0x7A item 0x00 with the mode in DAT2; setStdSecModel does the same on group 0x79.
    void setSplitSecModel(int mode, model_bosheranparam p);
    void getSplitSecModel(model_bosheranparam p);
    void setPreSecModel(int mode, model_bosheranparam p);

    // Split geometry (0x7A): a 16-bit value goes in DAT2 and DAT3
    void setSplitModelSignal(int first, int second, int third, model_bosheranparam p);
    // setSplitModelSignal, declared above, passes its three values whole in DAT2 to DAT4 without
    // the byte split the geometry setters use; this getter sends no data values.
    void getSplitModelSignal(model_bosheranparam p);
    void setSplitModelHTotal(int value, model_bosheranparam p);
    // Each geometry getter sends no data values and uses the item one above its setter's.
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
    // Sends the same group and item as getOperationModel, so either call gives the same request.
    void getOperationMode(model_bosheranparam p);
    // Takes no time argument: the value comes from nOutAlphaTime in the record.
    void setOutAlphaTime(model_bosheranparam p);
    void getOutAlphaTime(model_bosheranparam p);
    // The index goes whole in DAT2 of item 0x05.
    void get_PSTOrPGM_LayerIndex(int index, model_bosheranparam p);
    void get_Layer_State(model_bosheranparam p);
    // The state goes in DAT2 of item 0x08; get_4KModel_State asks with item 0x09.
    void set_4KModel_State(int state, model_bosheranparam p);
    void get_4KModel_State(model_bosheranparam p);

    // EDID (0xF2, and the EDID block under item 0x0C)
    void set_EDID_Source(model_bosheranparam p);
    // set_EDID_Source above reads elements 0 and 1 of nEdidSource. The width, height and frequency
    // setters take their value as an argument and split it over DAT2 and DAT3 on items 0x02, 0x04
    // and 0x06; each getter uses the next odd item.
    void set_EDID_SizeW(int value, model_bosheranparam p);
    void get_EDID_SizeW(model_bosheranparam p);
    void set_EDID_SizeH(int value, model_bosheranparam p);
    void get_EDID_SizeH(model_bosheranparam p);
    void set_EDID_SizeF(int value, model_bosheranparam p);
    void get_EDID_SizeF(model_bosheranparam p);
    // Item 0x08 with no data values.
    void set_EDID_Custom(model_bosheranparam p);
    // The target input comes from nEdidSetInput, not from an argument; the length limits are
    // checked in the definition.
    void set_EDID_Input(uchar *data, int len, model_bosheranparam p);
    // The input comes from nEdidGetInput, a separate field from the one set_EDID_Input reads.
    void get_EDID_Input(model_bosheranparam p);

signals:
    // Declared under signals, so moc generates its body and dal_bosheran.cpp holds no definition
    // for it.
    void showMessage(QString strInfo);
};

#endif
