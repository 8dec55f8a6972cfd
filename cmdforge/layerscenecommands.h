/*
 * Declares the command builder template for one layer-and-scene parameter record type P. Each
 * public method turns its arguments and fields of the record copy into commands and hands them to
 * the SenderFamily base, mostly through cmd, cmdT, blk or blkT, and a few through its sender()
 * directly. Groups follow the command byte noted above each run of declarations, so a set and its
 * get usually differ only in the item byte. Callers fill the record fields a setter reads before
 * calling it; the data bytes come only from those fields and the arguments.
 */
#ifndef LAYERSCENECOMMANDS_H
#define LAYERSCENECOMMANDS_H

#include "cmdforge_global.h"

#include "senderfamily.h"

#include <QByteArray>
#include <QString>

namespace cmdforge {

// What sets one layer-and-scene model apart from another beyond the sizes of its record; each
// command-set source unit specialises it for its parameter record P.
template <class P>
struct LayerSceneTraits;

// The commands the Fenda and Juvralin command sets share: one method per command, each built
// from its arguments and the parameter record `p`. Counts (ports, inputs, layers, containers)
// come from the sizes of the record's own arrays, the rest from LayerSceneTraits<P>. An index
// outside the array it selects queues nothing.
template <class P>
class CMDFORGE_EXPORT LayerSceneCommands : public SenderFamily<P>
{
public:
    // System (0x68)
    void setFactory(P p);
    // Sends p.nDeviceState as the one data byte; getDeviceState sends the item alone.
    void setDeviceState(P p);
    void getDeviceState(P p);
    // page goes into DAT2 with no range check; clearAllPage uses the clear item with 0xFF in place
    // of a page number.
    void savePage(int page, P p);
    void loadPage(int page, P p);
    void clearPage(int page, P p);
    void clearAllPage(P p);
    void checkSavePage(int page, P p);
    void checkPageSDExists(P p);
    void setCurrentSceneIndex(int scene, P p);
    void getCurrentSceneIndex(P p);
    // Same scene command as setCurrentSceneIndex, but sent through the sender's sendTo with the
    // given ip and the record's nTimeOut, the two trailing data bytes 0.
    void setCurrentSceneIndexForSysPlan(int scene, QString ip, P p);
    void saveCurrentScene(P p);
    // Same item as saveCurrentScene, with DAT2 = 1 and the scene in DAT3.
    void saveScene(P p, int scene);
    // Sends the nBackground of the scene from the record's scene store with a fixed 3000 timeout;
    // a null store or a scene outside it queues nothing.
    void setSaveCurrentBlackground(int scene, P p);
    void getCurrentBlackground(P p);
    void getTemperature(P p);
    void getCurPage(P p);
    // A 16-bit value split over two data bytes, low part first.
    void setAutoSaveTime(P p);
    void getAutoSaveTime(P p);
    void setDelay_Recall(P p);
    void getDelay_Recall(P p);
    void setFanSpeed(P p);
    void getFanSpeed(P p);
    void resertInputEdid(P p);
    void setDelay_PowerON(P p);
    void getDelay_PowerON(P p);
    // Same item as setDelay_PowerON, but the delay comes from the argument, not the record;
    // getPowerOnDelayStart sends the same request as getDelay_PowerON.
    void setPowerOnDelayStart(P p, int delay);
    void getPowerOnDelayStart(P p);
    void setOutputSwitch(P p);
    void getOutputSwitch(P p);
    void set_MCU_VerSion(P p, int value1, int value2);
    void get_MCU_VerSion(P p);

    // Versions (0x6A)
    void getComBoardVer(P p);
    // board goes into DAT2 as given; the output form differs only in its item byte.
    void getInputBoardVersion(int board, P p);
    void getOutputBoardVersion(int board, P p);
    void getSN(P p);

    // Logo (0x71)
    void showLogo(int index, int logo, P p);
    void grabLogo(int index, int logo, P p);
    void getLogoExists(int index, int logo, P p);
    void currShowLogo(int index, P p);
    void hideLogo(int index, P p);
    void checkSDExists(int index, P p);
    void clearLogo(P p);
    void setLogoDisplayMode(int index, P p);
    void getLogoDisplayMode(int index, P p);

    // Take, cut, T-bar and black (0x78)
    void doTake(int value, P p);
    // Take and cut share one item, cut adding DAT3 = 1; a non-zero traits takeTimeout replaces the
    // record's nTimeOut for both.
    void doCut(int value, P p);
    // The T-bar start and end reuse the take item with DAT2 0: DAT3 2 to start, DAT3 4 with value
    // in DAT4 to end.
    void doTBarTake(P p);
    void doTBarTakeEnd(int value, P p);
    // Takes no record: a take with DAT2 = 1 and a fixed 3000 timeout.
    void doStdTake();
    void doTakeForSysPlan(int value, QString ip, P p);
    void setTakeMode(int mode, P p);
    void getTakeMode(P p);
    void setOperationMode(P p);
    void getOperationMode(P p);
    void setBlackSwitch(P p);
    void getBlackSwitch(P p);
    void setTakeAlphaValue(int value, P p);
    void setTakeSwitch(P p);
    void getTakeSwitch(P p);
    void getTakeDuetoContainer(int value, int type, P p);
    void getAlphaTimeDuetoContainer(P p);
    // The set queues nothing for an input outside nH264InputWorkMode; the get sends input in DAT3
    // unchecked.
    void setH264InputWorkMode(P p, int input);
    void getH264InputWorkMode(P p, int input);

    // H.264 preview (0x79)
    void setPreviewHInputSignal(P p, int input, int window);
    void movePreviewHInputSignal(P p, int input);
    void getPreviewHInputSignal(P p, int input);
    void geth264defaultindex(P p);
    void seth264defaultindex(P p, int index);
    void getDefaultH264Ip(P p);

    // Test pattern (0x7D)
    void setTPMode(int port, P p);
    void getTPMode(int port, P p);
    // Checks port against nTPColorR and sends only the three colour values, without the port.
    void setTPColor(int port, P p);
    void getTPColor(P p);

    // Network (0x84 to 0x8E)
    void setMaskIP(P p);
    void getMaskIP(P p);
    void setIP(P p);
    void getIP(P p);
    void setGateWayIP(P p);
    void getGateWayIP(P p);
    void setDHCPSwitch(P p);
    void getDHCPSwitch(P p);

    // USB upgrade (0x9A)
    void setUSBUpgrade(int value, P p);

    // OSD and preview window (0xA0)
    void setMoreOSDScroll(P p);
    void getMoreOSDScroll(P p);
    void setSaveOSD(int index, P p);
    void clearSaveOSD(int index, P p);
    void setPreviewSwitch(P p);
    void getPreviewSwitch(P p);
    void setPreviewColor(P p);
    void getPreviewColor(P p);
    void setPreviewX(P p);
    void getPreviewX(P p);
    void setPreviewY(P p);
    void getPreviewY(P p);

    // Output format, custom format, advanced timing and genlock (0x74)
    void setOutFormat(P p);
    void getOutFormat(P p);
    // This item and the timing items after it put 0 in DAT2; the custom-format items use DAT2 0, 1
    // and 2 for width, height and frequency, and setOutCustomFormat sends 3.
    void setAdvancedTimingOutHTotal(P p);
    void getAdvancedTimingOutHTotal(P p);
    void setAdvancedTimingOutVTotal(P p);
    void getAdvancedTimingOutVTotal(P p);
    void setAdvancedTimingOutHSize(P p);
    void getAdvancedTimingOutHSize(P p);
    void setAdvancedTimingOutVSize(P p);
    void getAdvancedTimingOutVSize(P p);
    void setAdvancedTimingOutHPos(P p);
    void getAdvancedTimingOutHPos(P p);
    void setAdvancedTimingOutVPos(P p);
    void getAdvancedTimingOutVPos(P p);
    void setAdvancedTimingOutPolarity(P p);
    void getAdvancedTimingOutPolarity(P p);
    void setAdvancedTimingOutSyncWidth(P p);
    void getAdvancedTimingOutSyncWidth(P p);
    void setAdvancedTimingOutColorSpace(P p);
    void getAdvancedTimingOutColorSpace(P p);
    void setOutCustomFormatWidth(P p);
    void getOutCustomFormatWidth(P p);
    void setOutCustomFormatHeight(P p);
    void getOutCustomFormatHeight(P p);
    void setOutCustomFormatFreq(P p);
    void getOutCustomFormatFreq(P p);
    void setOutCustomFormat(P p);
    void setOutGenlockFormat(P p);
    void getOutGenlockFormat(P p);
    void setGenlockInputSource(P p);
    void getGenlockInputSource(P p);
    void getInGenlockFormat(P p);
    // Reboots the H.264 board of an output under 0x74; reBootInH264 is the input counterpart under
    // 0x77.
    void reBootOutH264(P p, int output);

    // Split (0x75)
    void setTwoSpliteMode(P p);
    void getTwoSpliteMode(P p);

    // Output (0x76)
    void setOutAlphaTime(P p);
    void getOutAlphaTime(P p);
    // port goes through portByte, so the all-ports index is sent as 0xFF; the brightness itself is
    // one record value.
    void setOutPutBrightness(int port, P p);
    void getOutPutBrightness(int port, P p);
    void setOutput3DState(P p, int port);
    void getOutput3DState(P p, int port);
    // setRotationOutputMode and getRotationOutputMode send the very same bytes as these two.
    void setOutputMode(P p, int mode);
    void getOutputMode(P p);
    void setRotationOutputMode(P p, int mode);
    void getRotationOutputMode(P p);
    void setRotationSignal(P p, int port, int signal);
    void getRotationSignal(P p, int port);

    // Input, USB player and H.264 input boards (0x77)
    void getUSBFileCount(int type, P p);
    // file is a 16-bit index sent low part first after the media type.
    void getUSBFileName(int type, int file, P p);
    void setUSBCurFileIndex(int type, P p);
    void getUSBCurFileIndex(int type, P p);
    void getUSBCurMovieTotalTime(int type, P p);
    void setUSBCurPlayTime(int type, P p);
    void getUSBCurPlayTime(int type, P p);
    void setUSBCurPlayType(int type, P p);
    void getUSBCurPlayType(int type, P p);
    void setUSBCurPicPlayTotalTime(int type, P p);
    void getUSBCurPicPlayTotalTime(int type, P p);
    void setUSBPlayMode(int type, P p);
    void getUSBPlayMode(int type, P p);
    void setUSBPlayState(int type, P p);
    void getUSBPlayState(int type, P p);
    void setUSBFileToBank(P p);
    void getUSBFileToBank(int type, int file, P p);
    // The sets here queue nothing for an input outside their arrays; setInput3DState waits with a
    // 240000 timeout.
    void setByPassMode(int input, P p);
    void getByPassMode(int input, P p);
    void setInput3DState(P p, int input);
    void getInput3DState(P p, int input);
    void reBootInH264(P p, int input);

    // Display enable (0x86); the port after the last one stands for all ports
    void setDeSwitch(int port, P p);
    // Each set checks port against stDe before reading its entry; each get sends portByte(port)
    // unchecked.
    void getDeSwitch(int port, P p);
    void setDeY(int port, P p);
    void getDeY(int port, P p);
    void setDeX(int port, P p);
    void getDeX(int port, P p);
    void setDeWidth(int port, P p);
    void getDeWidth(int port, P p);
    void setDeHeight(int port, P p);
    void getDeHeight(int port, P p);
    void setDeOutputMode(int port, P p);
    void getDeOutputMode(int port, P p);
    void setDePolarity(int port, P p);
    void getDePolarity(int port, P p);
    void setDeDataRange(int port, P p);
    void getDeDataRange(int port, P p);
    void setDeOutputSignal(int port, P p);
    void getDeOutputSignal(int port, P p);

    // Clock and bank play (0x8B)
    void setBankPlayYear(P p);
    void getBankPlayYear(P p);
    // Year, date and week share the set item 0x00, with DAT2 0, 1 or 2 choosing which; the gets
    // send the same selector.
    void setBankPlayDate(P p);
    void getBankPlayDate(P p);
    void setBankPlayWeek(P p);
    void getBankPlayWeek(P p);
    void setBankPlayTime(P p);
    void getBankPlayTime(P p);
    // Writes a 144-entry table as a 145-byte payload under the clock command byte rather than a
    // block write; setBankPlayLoopTimes does the same with 128 entries.
    void setBankPlayLoopTiming(P p);
    void getBankPlayLoopTiming(P p);
    void setBankPlayClockSwitch(P p);
    void getBankPlayClockSwitch(P p);
    void setBankPlayLoopTimes(P p);
    void getBankPlayLoopTimes(P p);
    void setBankPlayClock_LoopSwitch(P p);
    void getBankPlayClock_LoopSwitch(P p);
    void setEquipmentClock(P p); // queues nothing
    void getEquipmentClock(P p); // queues nothing

    // Block writes (0xF0)
    void setLayerDate(int scene, int layer, P p);
    // Like setLayerDate, block 0x01 with the layer in DAT2, plus the layer's nLayerMs byte; a
    // scene or layer outside the store queues nothing.
    void setLayerDateMs(int scene, int layer, P p);
    // One block: every layer's alpha, then every layer's order.
    void setLayerAlphaAndOrder(int scene, P p);
    void setOutPortCfg(P p);
    // Always covers 32 ports, their config words first and then one Ms byte each, whatever the
    // record's port count.
    void setOutPortCfgMs(P p);
    void setUserSetting(P p);
    // Writes the whole scene: every layer slot, 16 scene parameters and the background; the Ms
    // form repeats the background once per output port and appends each layer's Ms byte.
    void setSceneDate(int scene, P p);
    void setSceneDateMs(int scene, P p);
    void setInProperty(int input, P p);
    void setInputSignal_4k(P p, int input);
    void setDskInfo(int index, P p);
    // Copies len bytes from data; a negative len, a len that with one extra byte exceeds
    // kEdidLimit, or null data with len > 0 queues nothing.
    void setInputPortEdid(uchar *data, int port, int len, P p);
    void setOutPortRotate(P p);
    // mode 0 sends the OSD entry of window, mode 1 the all-ports entry with index 0xFF, and other
    // modes queue nothing; setOSDData applies the same rule to stOsdData.
    void setOSD(int window, int mode, P p);
    void setOSDData(int index, int mode, P p);
    void setOutportConfig(int index, P p);
    void setLoopToSignal(P p);
    void setPreviewPort(P p);
    void setLcdBorderSetting(P p);
    void setSceneLayerLocked(int scene, P p);
    void setInputParm_4k(P p, int input);
    // port is bounded by the traits' edid4kPorts; the record is not read.
    void setEDIDParm_4k(P p, int port, int width, int height, int rate, bool flag);
    void setSceneLayerGroupNum(int scene, P p);
    void setPreviewHip(P p, QByteArray data);
    void setPreviewHCodeResolute(P p, QByteArray data);
    void setWebAddress(P p, int index);
    void seth264inputip(P p, int input);
    void setH264InputDisplayPic(P p, int input);
    void setHotBackup(P p);
    // The block index is input x 8 + stream, with stream from 0 to 7.
    void seth264inputrtsp(P p, int input, int stream);
    void set4k60InputProperty(P p, int input);
    void set4k60CropInfo(P p, int index);
    // Reads the rotation entry of that scene and port, but only the port goes in DAT2.
    void setOutputRotation(P p, int scene, int port);
    void setOutputProjection(P p, int scene, int port);
    // Uses the rotation entry of the record's nCurrSceneIndex, indexed by the layer.
    void setCurrSceneLayerXYWHR(P p, int layer);
    // type 0, 1 or 2 picks which take field of each container is sent; other types queue nothing,
    // and value goes unchecked as the block index.
    void setTakeDuetoContainer(int value, int type, P p);
    void setBlackDuetoContainer(P p);
    void setAlphaTimeDuetoContainer(P p);
    void setContainerParam(P p);
    void setTakeAlphaDuetoContainer(P p, QByteArray data);
    // Sends 16 slots of 62 bytes, only the first four filled; the scene needs four rotation
    // entries and four layers.
    void setRotationSceneData(int scene, P p);
    void setOutPortEdid(P p); // queues nothing

    // Block reads (0xF1)
    void getLayerDate(int layer, P p);
    void getInputPortInfo(P p);
    void getOutputPortInfo(P p);
    void getOutPortCfg(P p);
    void getProgramLayerDat(int layer, P p);
    void getUserSetting(P p);
    void getSceneDate(int scene, P p);
    void getInProperty(int input, P p);
    void getInputSignal_4k(P p, int input);
    // Sends one read per input card, the count coming from the traits' inputCards.
    void getInputCardInfo(P p);
    void getDskInfo(int index, P p);
    void getInputPortEdid(int port, P p);
    void getOutPortRotate(P p);
    // Same mode rule as setOSD: mode 1 reads index 0xFF, and modes other than 0 and 1 send
    // nothing.
    void getOSD(int window, int mode, P p);
    void getOutportConfig(int index, P p);
    void getLoopToSignal(P p);
    void getOutPortEdid(int port, P p);
    void getPreviewPort(P p);
    void getLcdBorderSetting(P p);
    void getSceneLayerLocked(int scene, P p);
    void getInputParm_4k(P p, int input);
    void getEDIDParm_4k(P p, int port);
    void getSceneLayerGroupNum(int scene, P p);
    void getPreviewHip(P p, int index);
    void getPreviewHCodeResolute(P p, int index);
    void getWebAddress(P p, int index);
    void getH264SoftVer(P p, int index);
    void geth264inputip(P p, int input);
    void getH264InputDisplayPic(P p, int input);
    void getHotBackup(P p);
    // DAT2 packs input x 8 + stream, keeping only the low three bits of stream.
    void geth264inputrtsp(P p, int input, int stream);
    void get4k60InputProperty(P p, int input);
    void get4k60CropInfo(P p, int index);
    void getOutputRotation(P p, int port);
    void getOutputProjection(P p, int port);
    void getIsOutputPortExist(P p);
    void getIsInputPortExist(P p);
    void getCurrSceneLayerXYWHR(P p, int layer);
    void getBlackDuetoContainer(P p);
    void getContainerParam(P p);
    void getRotationSceneData(int scene, P p);

protected:
    using SenderFamily<P>::cmd;
    using SenderFamily<P>::cmdT;
    using SenderFamily<P>::blk;
    using SenderFamily<P>::blkT;
};

} // namespace cmdforge

#endif
