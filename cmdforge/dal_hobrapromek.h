/*
 * Declares the Hobrapromek command class and the two X-macro member lists it shares with its
 * source file. Each list entry names a member of LayerSceneCommands or LayerModelCommands together
 * with its parameter types. The source expands the lists to instantiate those members, and the
 * class expands them with CMDFORGE_USING_MEMBER to make them callable, so a single edit to a list
 * keeps both sides in step. The class inherits the command templates as protected, so callers
 * reach only the listed members, the sender members and the methods declared here.
 */
#ifndef DAL_HOBRAPROMEK_H
#define DAL_HOBRAPROMEK_H

#include "cmdforge_global.h"

#include "layermodelcommands.h"
#include "model_hobrapromekparam.h"

#include <QObject>
#include <QString>

#include <atomic>

// Tells each includer that SenderFamily for this parameter type is instantiated elsewhere; the
// matching explicit instantiation is in dal_hobrapromek.cpp.
extern template class CMDFORGE_EXPORT cmdforge::SenderFamily<model_hobrapromekParam>;

// Commands the Hobrapromek set shares with the Fenda set.
#define DAL_HOBRAPROMEK_FENDA_MEMBERS(X, B) \
    X(B, setFactory, (model_hobrapromekParam)) \
    X(B, checkPageSDExists, (model_hobrapromekParam)) \
    X(B, checkSavePage, (int, model_hobrapromekParam)) \
    X(B, clearPage, (int, model_hobrapromekParam)) \
    X(B, clearAllPage, (model_hobrapromekParam)) \
    X(B, savePage, (int, model_hobrapromekParam)) \
    X(B, loadPage, (int, model_hobrapromekParam)) \
    X(B, getCurPage, (model_hobrapromekParam)) \
    X(B, setCurrentSceneIndex, (int, model_hobrapromekParam)) \
    X(B, getCurrentSceneIndex, (model_hobrapromekParam)) \
    X(B, setAutoSaveTime, (model_hobrapromekParam)) \
    X(B, getAutoSaveTime, (model_hobrapromekParam)) \
    X(B, saveCurrentScene, (model_hobrapromekParam)) \
    X(B, getCurrentBlackground, (model_hobrapromekParam)) \
    X(B, setDelay_Recall, (model_hobrapromekParam)) \
    X(B, getDelay_Recall, (model_hobrapromekParam)) \
    X(B, setDelay_PowerON, (model_hobrapromekParam)) \
    X(B, getDelay_PowerON, (model_hobrapromekParam)) \
    X(B, setDeviceState, (model_hobrapromekParam)) \
    X(B, getDeviceState, (model_hobrapromekParam)) \
    X(B, resertInputEdid, (model_hobrapromekParam)) \
    X(B, setPowerOnDelayStart, (model_hobrapromekParam, int)) \
    X(B, getPowerOnDelayStart, (model_hobrapromekParam)) \
    X(B, setFanSpeed, (model_hobrapromekParam)) \
    X(B, getFanSpeed, (model_hobrapromekParam)) \
    X(B, getComBoardVer, (model_hobrapromekParam)) \
    X(B, getSN, (model_hobrapromekParam)) \
    X(B, getInputBoardVersion, (int, model_hobrapromekParam)) \
    X(B, getOutputBoardVersion, (int, model_hobrapromekParam)) \
    X(B, checkSDExists, (int, model_hobrapromekParam)) \
    X(B, setTakeSwitch, (model_hobrapromekParam)) \
    X(B, getTakeSwitch, (model_hobrapromekParam)) \
    X(B, getTakeMode, (model_hobrapromekParam)) \
    X(B, doTBarTake, (model_hobrapromekParam)) \
    X(B, getOperationMode, (model_hobrapromekParam)) \
    X(B, setTPMode, (int, model_hobrapromekParam)) \
    X(B, getTPMode, (int, model_hobrapromekParam)) \
    X(B, setTPColor, (int, model_hobrapromekParam)) \
    X(B, getTPColor, (model_hobrapromekParam)) \
    X(B, setMaskIP, (model_hobrapromekParam)) \
    X(B, getMaskIP, (model_hobrapromekParam)) \
    X(B, setIP, (model_hobrapromekParam)) \
    X(B, getIP, (model_hobrapromekParam)) \
    X(B, setGateWayIP, (model_hobrapromekParam)) \
    X(B, getGateWayIP, (model_hobrapromekParam)) \
    X(B, setDHCPSwitch, (model_hobrapromekParam)) \
    X(B, getDHCPSwitch, (model_hobrapromekParam)) \
    X(B, setUSBUpgrade, (int, model_hobrapromekParam)) \
    X(B, setMoreOSDScroll, (model_hobrapromekParam)) \
    X(B, getMoreOSDScroll, (model_hobrapromekParam)) \
    X(B, setSaveOSD, (int, model_hobrapromekParam)) \
    X(B, clearSaveOSD, (int, model_hobrapromekParam)) \
    X(B, setPreviewSwitch, (model_hobrapromekParam)) \
    X(B, getPreviewSwitch, (model_hobrapromekParam)) \
    X(B, setPreviewColor, (model_hobrapromekParam)) \
    X(B, getPreviewColor, (model_hobrapromekParam)) \
    X(B, setPreviewX, (model_hobrapromekParam)) \
    X(B, getPreviewX, (model_hobrapromekParam)) \
    X(B, setPreviewY, (model_hobrapromekParam)) \
    X(B, getPreviewY, (model_hobrapromekParam)) \
    X(B, getInGenlockFormat, (model_hobrapromekParam)) \
    X(B, setOutGenlockFormat, (model_hobrapromekParam)) \
    X(B, getOutGenlockFormat, (model_hobrapromekParam)) \
    X(B, setGenlockInputSource, (model_hobrapromekParam)) \
    X(B, getGenlockInputSource, (model_hobrapromekParam)) \
    X(B, setOutCustomFormatWidth, (model_hobrapromekParam)) \
    X(B, getOutCustomFormatWidth, (model_hobrapromekParam)) \
    X(B, setOutCustomFormatHeight, (model_hobrapromekParam)) \
    X(B, getOutCustomFormatHeight, (model_hobrapromekParam)) \
    X(B, setOutCustomFormatFreq, (model_hobrapromekParam)) \
    X(B, getOutCustomFormatFreq, (model_hobrapromekParam)) \
    X(B, setAdvancedTimingOutHTotal, (model_hobrapromekParam)) \
    X(B, getAdvancedTimingOutHTotal, (model_hobrapromekParam)) \
    X(B, setAdvancedTimingOutVTotal, (model_hobrapromekParam)) \
    X(B, getAdvancedTimingOutVTotal, (model_hobrapromekParam)) \
    X(B, setAdvancedTimingOutHSize, (model_hobrapromekParam)) \
    X(B, getAdvancedTimingOutHSize, (model_hobrapromekParam)) \
    X(B, setAdvancedTimingOutVSize, (model_hobrapromekParam)) \
    X(B, getAdvancedTimingOutVSize, (model_hobrapromekParam)) \
    X(B, setAdvancedTimingOutHPos, (model_hobrapromekParam)) \
    X(B, getAdvancedTimingOutHPos, (model_hobrapromekParam)) \
    X(B, setAdvancedTimingOutVPos, (model_hobrapromekParam)) \
    X(B, getAdvancedTimingOutVPos, (model_hobrapromekParam)) \
    X(B, setAdvancedTimingOutPolarity, (model_hobrapromekParam)) \
    X(B, getAdvancedTimingOutPolarity, (model_hobrapromekParam)) \
    X(B, setAdvancedTimingOutSyncWidth, (model_hobrapromekParam)) \
    X(B, getAdvancedTimingOutSyncWidth, (model_hobrapromekParam)) \
    X(B, setAdvancedTimingOutColorSpace, (model_hobrapromekParam)) \
    X(B, getAdvancedTimingOutColorSpace, (model_hobrapromekParam)) \
    X(B, setTwoSpliteMode, (model_hobrapromekParam)) \
    X(B, getTwoSpliteMode, (model_hobrapromekParam)) \
    X(B, setByPassMode, (int, model_hobrapromekParam)) \
    X(B, getByPassMode, (int, model_hobrapromekParam)) \
    X(B, getUSBFileCount, (int, model_hobrapromekParam)) \
    X(B, getUSBFileName, (int, int, model_hobrapromekParam)) \
    X(B, setUSBCurFileIndex, (int, model_hobrapromekParam)) \
    X(B, getUSBCurFileIndex, (int, model_hobrapromekParam)) \
    X(B, getUSBCurMovieTotalTime, (int, model_hobrapromekParam)) \
    X(B, setUSBCurPicPlayTotalTime, (int, model_hobrapromekParam)) \
    X(B, getUSBCurPicPlayTotalTime, (int, model_hobrapromekParam)) \
    X(B, setUSBCurPlayTime, (int, model_hobrapromekParam)) \
    X(B, getUSBCurPlayTime, (int, model_hobrapromekParam)) \
    X(B, setUSBCurPlayType, (int, model_hobrapromekParam)) \
    X(B, getUSBCurPlayType, (int, model_hobrapromekParam)) \
    X(B, setUSBPlayMode, (int, model_hobrapromekParam)) \
    X(B, getUSBPlayMode, (int, model_hobrapromekParam)) \
    X(B, setUSBPlayState, (int, model_hobrapromekParam)) \
    X(B, getUSBPlayState, (int, model_hobrapromekParam)) \
    X(B, setUSBFileToBank, (model_hobrapromekParam)) \
    X(B, getUSBFileToBank, (int, int, model_hobrapromekParam)) \
    X(B, setOutput3DState, (model_hobrapromekParam, int)) \
    X(B, getOutput3DState, (model_hobrapromekParam, int)) \
    X(B, setDeSwitch, (int, model_hobrapromekParam)) \
    X(B, getDeSwitch, (int, model_hobrapromekParam)) \
    X(B, setDeY, (int, model_hobrapromekParam)) \
    X(B, getDeY, (int, model_hobrapromekParam)) \
    X(B, setDeX, (int, model_hobrapromekParam)) \
    X(B, getDeX, (int, model_hobrapromekParam)) \
    X(B, setDeWidth, (int, model_hobrapromekParam)) \
    X(B, getDeWidth, (int, model_hobrapromekParam)) \
    X(B, setDeHeight, (int, model_hobrapromekParam)) \
    X(B, getDeHeight, (int, model_hobrapromekParam)) \
    X(B, setDeOutputMode, (int, model_hobrapromekParam)) \
    X(B, getDeOutputMode, (int, model_hobrapromekParam)) \
    X(B, setDePolarity, (int, model_hobrapromekParam)) \
    X(B, getDePolarity, (int, model_hobrapromekParam)) \
    X(B, setDeDataRange, (int, model_hobrapromekParam)) \
    X(B, getDeDataRange, (int, model_hobrapromekParam)) \
    X(B, setDeOutputSignal, (int, model_hobrapromekParam)) \
    X(B, getDeOutputSignal, (int, model_hobrapromekParam)) \
    X(B, setOSD, (int, int, model_hobrapromekParam)) \
    X(B, getOSD, (int, int, model_hobrapromekParam)) \
    X(B, setOSDData, (int, int, model_hobrapromekParam)) \
    X(B, setOutportConfig, (int, model_hobrapromekParam)) \
    X(B, setInputPortEdid, (uchar *, int, int, model_hobrapromekParam)) \
    X(B, setInputSignal_4k, (model_hobrapromekParam, int)) \
    X(B, set4k60CropInfo, (model_hobrapromekParam, int)) \
    X(B, setSceneLayerGroupNum, (int, model_hobrapromekParam)) \
    X(B, setPreviewPort, (model_hobrapromekParam)) \
    X(B, getProgramLayerDat, (int, model_hobrapromekParam)) \
    X(B, getLayerDate, (int, model_hobrapromekParam)) \
    X(B, getSceneLayerLocked, (int, model_hobrapromekParam)) \
    X(B, getSceneLayerGroupNum, (int, model_hobrapromekParam)) \
    X(B, getSceneDate, (int, model_hobrapromekParam)) \
    X(B, getOutputPortInfo, (model_hobrapromekParam)) \
    X(B, getOutPortCfg, (model_hobrapromekParam)) \
    X(B, getOutPortRotate, (model_hobrapromekParam)) \
    X(B, getUserSetting, (model_hobrapromekParam)) \
    X(B, getLcdBorderSetting, (model_hobrapromekParam)) \
    X(B, getOutportConfig, (int, model_hobrapromekParam)) \
    X(B, getInProperty, (int, model_hobrapromekParam)) \
    X(B, getInputPortEdid, (int, model_hobrapromekParam)) \
    X(B, getOutPortEdid, (int, model_hobrapromekParam)) \
    X(B, getPreviewPort, (model_hobrapromekParam)) \
    X(B, getInputSignal_4k, (model_hobrapromekParam, int)) \
    X(B, getInputParm_4k, (model_hobrapromekParam, int)) \
    X(B, getEDIDParm_4k, (model_hobrapromekParam, int)) \
    X(B, get4k60InputProperty, (model_hobrapromekParam, int)) \
    X(B, get4k60CropInfo, (model_hobrapromekParam, int)) \
    X(B, setOutPortEdid, (model_hobrapromekParam))

// Commands the Hobrapromek set shares with the other smaller layer models.
#define DAL_HOBRAPROMEK_MODEL_MEMBERS(X, B) \
    X(B, setSaveCurrentBlackground, (int, model_hobrapromekParam)) \
    X(B, setOutPutBrightness, (int, model_hobrapromekParam)) \
    X(B, getOutPutBrightness, (int, model_hobrapromekParam)) \
    X(B, setInput3DState, (model_hobrapromekParam, int)) \
    X(B, getInput3DState, (model_hobrapromekParam, int)) \
    X(B, doTake, (int, model_hobrapromekParam)) \
    X(B, doCut, (int, model_hobrapromekParam)) \
    X(B, setBlackForGorsk, (model_hobrapromekParam)) \
    X(B, getBlackForGorsk, (model_hobrapromekParam)) \
    X(B, getEquipmentClock, (model_hobrapromekParam)) \
    X(B, setEquipmentClock, (model_hobrapromekParam)) \
    X(B, setLayerDate, (int, int, model_hobrapromekParam)) \
    X(B, setLayerAlphaAndOrder, (int, model_hobrapromekParam)) \
    X(B, setOutPortCfg, (model_hobrapromekParam)) \
    X(B, setUserSetting, (model_hobrapromekParam)) \
    X(B, setSceneDate, (int, model_hobrapromekParam)) \
    X(B, setInProperty, (int, model_hobrapromekParam)) \
    X(B, setOutPortRotate, (model_hobrapromekParam)) \
    X(B, setLcdBorderSetting, (model_hobrapromekParam)) \
    X(B, setSceneLayerLocked, (int, model_hobrapromekParam)) \
    X(B, setInputParm_4k, (model_hobrapromekParam, int)) \
    X(B, setEDIDParm_4k, (model_hobrapromekParam, int, int, int, int, bool)) \
    X(B, getInputPortInfo, (model_hobrapromekParam)) \
    X(B, getInputCardInfo, (model_hobrapromekParam))

// Command set of the Hobrapromek model (device type 0x628200): sixteen inputs, sixteen output
// ports, 16 scenes of 16 layers, with input source, test pattern, layer crop and mask commands
// on the current layer (taken from the second record of model_hobrapromekparaEX) and
// blending, logo and still commands. Each method queues its command built from `p`, and only
// while isConnected is set.
class CMDFORGE_EXPORT dal_hobrapromek : public QObject, protected cmdforge::LayerModelCommands<model_hobrapromekParam>
{
    Q_OBJECT
    using Fenda = cmdforge::LayerSceneCommands<model_hobrapromekParam>;
    using Model = cmdforge::LayerModelCommands<model_hobrapromekParam>;
    using Sender = cmdforge::SenderFamily<model_hobrapromekParam>;

public:
    // Defaulted; the class declares no data member apart from the static isConnected.
    dal_hobrapromek();
    ~dal_hobrapromek() override;

    // Off at start; a library user sets it before the sender queues anything. The search and
    // addToQueue do not look at it.
    static std::atomic<bool> isConnected;

    // Passes straight to f_SendCmd: the caller's time-out, the five command bytes and an optional
    // block of len bytes at buf.
    void sendCmd(int timeOut, int cmd, int dat1, int dat2, int dat3, int dat4, uchar *buf, int len);
    // Calls the inherited searchDeivce with p.
    void searchDevice(model_hobrapromekParam p);
    // These three lines bring the sender members and each member of both lists into public scope.
    // A template member left off a list stays protected and is not explicitly instantiated in the
    // source.
    CMDFORGE_USING_SENDER_MEMBERS(Sender)
    DAL_HOBRAPROMEK_FENDA_MEMBERS(CMDFORGE_USING_MEMBER, Fenda)
    DAL_HOBRAPROMEK_MODEL_MEMBERS(CMDFORGE_USING_MEMBER, Model)

    // System (0x68)
    void saveSceneIndex(model_hobrapromekParam p, int scene);

    // Input source and test pattern (0x72), on the current layer of p.stLayerParam
    void setInputSource(model_hobrapromekparaEX p);
    // Sends 0x72/0x01 with the bundle's current layer in DAT2.
    void getInputSource(model_hobrapromekparaEX p);
    // The pattern's low and high bytes follow the layer, in DAT3 and DAT4.
    void setInputTP(int pattern, model_hobrapromekparaEX p);
    void getInputTP(model_hobrapromekparaEX p);
    // Grid, motion and custom grid settings come from fields of the bundle itself, not from
    // stLayerParam.
    void setTestPatternGrid(model_hobrapromekparaEX p);
    void getTestPatternGrid(model_hobrapromekparaEX p);
    void setTestPatternMotion(model_hobrapromekparaEX p);
    void getTestPatternMotion(model_hobrapromekparaEX p);
    void setTestPatternCustomGrid(model_hobrapromekparaEX p);
    void getTestPatternCustomGrid(model_hobrapromekparaEX p);
    // x, y, width and height come in as arguments, not from the bundle, and each is split into two
    // bytes.
    void setTestPatternGridX(int x, model_hobrapromekparaEX p);
    void getTestPatternGridX(model_hobrapromekparaEX p);
    void setTestPatternGridY(int y, model_hobrapromekparaEX p);
    void getTestPatternGridY(model_hobrapromekparaEX p);
    void setTestPatternGridWidth(int width, model_hobrapromekparaEX p);
    void getTestPatternGridWidth(model_hobrapromekparaEX p);
    void setTestPatternGridHeight(int height, model_hobrapromekparaEX p);
    void getTestPatternGridHeight(model_hobrapromekparaEX p);
    // Sends sub-code 0x20 with DAT3 set to 1.
    void setTestPatternCustomGridParas_Reset(model_hobrapromekparaEX p);

    // Output format (0x74)
    void setOutCustomFormat(model_hobrapromekParam p);
    // port indexes nHdmi20OrSdi12gFormat; an index that has() rejects sends nothing.
    void setHdmi20OrSdi12gFormat(model_hobrapromekParam p, int port);
    // This read names the port in DAT4, not DAT2.
    void getHdmi20OrSdi12gFormat(model_hobrapromekParam p, int port);
    // Sends p.nOutFormat in DAT2 under sub-code 0x32.
    void setOutFormat(model_hobrapromekParam p);
    void getOutFormat(model_hobrapromekParam p);
    // Uses the same 0x74/0x32 as setOutFormat, but with a fixed value.
    void setOutCustomIndexFormat(model_hobrapromekParam p);

    // Layer crop and mask (0x75), on the current layer of p.stLayerParam
    void setLayer_CropX(model_hobrapromekparaEX p);
    // Crop reads name the current layer in DAT2.
    void getLayer_CropX(model_hobrapromekparaEX p);
    void setLayer_CropY(model_hobrapromekparaEX p);
    void getLayer_CropY(model_hobrapromekparaEX p);
    void setLayer_CropWidth(model_hobrapromekparaEX p);
    void getLayer_CropWidth(model_hobrapromekparaEX p);
    void setLayer_CropHeight(model_hobrapromekparaEX p);
    void getLayer_CropHeight(model_hobrapromekparaEX p);
    void setLayer_MaskTop(model_hobrapromekparaEX p);
    // Mask reads send the mask window index (nMaskLayerIndex), while the mask writes send
    // nLayerIndex.
    void getLayer_MaskTop(model_hobrapromekparaEX p);
    void setLayer_MaskBottom(model_hobrapromekparaEX p);
    void getLayer_MaskBottom(model_hobrapromekparaEX p);
    void setLayer_MaskLeft(model_hobrapromekparaEX p);
    void getLayer_MaskLeft(model_hobrapromekparaEX p);
    void setLayer_MaskRight(model_hobrapromekparaEX p);
    void getLayer_MaskRight(model_hobrapromekparaEX p);

    // Take, effects and black (0x78)
    void setExitTbarMode(model_hobrapromekParam p);
    // Forwards mode and p to the inherited setTakeMode.
    void doTakeMode(int mode, model_hobrapromekParam p);
    // Sends nOperationMode and nOperationParam in DAT2 and DAT3.
    void setOperationMode(model_hobrapromekParam p);
    void setEffectMode(model_hobrapromekParam p, int mode);
    void getEffectMode(model_hobrapromekParam p);
    // value is 16-bit: low byte in DAT2, high byte in DAT3.
    void setTakeAlphaValue(int value, model_hobrapromekParam p);
    void getTakeAlphaValue(model_hobrapromekParam p);
    // Sends milliseconds(nOutAlphaTime) split into two bytes.
    void setOutAlphaTime(model_hobrapromekParam p);
    void getOutAlphaTime(model_hobrapromekParam p);
    void setBlackSwitch(model_hobrapromekParam p);
    void getBlackSwitch(model_hobrapromekParam p);
    void getTbarAlphaValue(model_hobrapromekParam p);
    // Sub-code 0x20 with no data.
    void setRefreshPvw(model_hobrapromekParam p);

    // Blending, logo and still (0x92)
    void setBlendingLayer(model_hobrapromekParam p, int layer, int value);
    // The read names the layer in DAT2.
    void getBlendingLayer(model_hobrapromekParam p, int layer);
    // width is 16-bit, sent low byte then high byte.
    void setBlendingWidth(model_hobrapromekParam p, int width);
    void getBlendingWidth(model_hobrapromekParam p);
    // Logo and still style and on/off commands carry 1 in DAT2 ahead of the value.
    void setLogoStyle(model_hobrapromekParam p, int style);
    void getLogoStyle(model_hobrapromekParam p);
    void setLogoOnoff(model_hobrapromekParam p, int on);
    void getLogoOnoff(model_hobrapromekParam p);
    // X and Y share one sub-code; DAT2 0 selects X and 1 selects Y, and the position follows as
    // low and high bytes.
    void setLogoPosX(model_hobrapromekParam p, int x);
    void getLogoPosX(model_hobrapromekParam p);
    void setLogoPosY(model_hobrapromekParam p, int y);
    void getLogoPosY(model_hobrapromekParam p);
    void setStillStyle(model_hobrapromekParam p, int style);
    void getStillStyle(model_hobrapromekParam p);
    void setStillOnoff(model_hobrapromekParam p, int on);
    void getStillOnoff(model_hobrapromekParam p);
    void setStillPosX(model_hobrapromekParam p, int x);
    void getStillPosX(model_hobrapromekParam p);
    void setStillPosY(model_hobrapromekParam p, int y);
    void getStillPosY(model_hobrapromekParam p);

    // Block writes (0xF0) and reads (0xF1)
    void set4k60InputProperty(model_hobrapromekParam p, int index);
    // Writes block 0x2E for group.
    void setPreviewGroupNum(int group, model_hobrapromekParam p);
    // Writes block 0x36 with the ten DSK values for index; has() guards the index.
    void setDskInfo(int index, model_hobrapromekParam p);
    // Logo and still counts are block reads 0x29 and 0x2A, sent with no index.
    void getLogoCount(model_hobrapromekParam p);
    void getStillCount(model_hobrapromekParam p);
    // Reads block 0x2E, with group in DAT2.
    void getPreviewGroupNum(int group, model_hobrapromekParam p);
    void getDskInfo(int index, model_hobrapromekParam p);

signals:
    void showMessage(QString strInfo);

private:
    // One command built from the bundle, with its time-out.
    void ex(const model_hobrapromekparaEX &p, int command, int dat1, int dat2 = 0, int dat3 = 0, int dat4 = 0);
};

#endif
