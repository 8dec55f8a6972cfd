#ifndef MODEL_BOSHERANPARAM_H
#define MODEL_BOSHERANPARAM_H

#include "model_elements.h"
#include "model_ruloparam.h"
#include "module_global.h"

#include <QList>
#include <QString>

// One layer of a Bosheran scene: a Rulo layer and eight spare bytes.
struct BosheranLayerInfo : RuloLayerInfo
{
    quint8 nLayerAux[8]{};
};

// One Bosheran scene: six layer slots, of which the commands use four.
struct BosheranSceneInfo
{
    BosheranLayerInfo stLayer[6]{};
    quint8 nSceneParam[16]{};
    quint8 nBackground{};
    quint8 nSceneAux{};
};

// One Bosheran input (23 ints). nInValue[12] is the input background, [14] the merge byte.
struct BosheranInPropertyInfo
{
    int nInRect[4]{};
    int nInRect2[4]{};
    int nInValue[15]{};
};

// Value record of a Bosheran video processor, handed by value to the Bosheran command set:
// four output ports, six inputs, 16 scenes of four layers, EDID and USB playback bytes.
// Scalars carry their defaults here, the array defaults that need a loop are set by the
// constructor.
class MODULE_EXPORT model_bosheranparam
{
public:
    model_bosheranparam();

    // Sets every default again; keeps the hot-backup lists and the members without a
    // default.
    void initParam();

    int nTimeOut = 1000; // reply time-out (ms) of the commands built from the record
    int nTPMode[4]{};
    int nTPColorR[4]{};
    int nTPColorG[4]{};
    int nTPColorB[4]{};
    int nSceneLayerLocked[16][4]{};
    quint8 nSceneLayerGroupNum[16][4]{};
    int nLoopToSignal[4]{};
    int nBankPlayYear{};
    int nBankPlayMonth{};
    int nBankPlayDay{};
    int nBankPlayWeek{};
    int nBankPlayHour{};
    int nBankPlayMinute{};
    int nBankPlaySecond{};
    quint8 nBankPlayClockSwitch{};
    quint8 nBankPlayLoopTiming[144]{};
    int nBankPlanTableA[5][16] = {{}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
    quint8 nBankPlayClockLoopSwitch{};
    int nBankPlanTableC[5][16] = {{}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
    quint8 nBankPlayLoopTimes[128]{};
    int nUSBFileToBankA{};
    int nUSBFileToBankC{};
    int nUSBAux{};
    QList<QString> listUSBText;
    int nUSBCurFileIndex{};
    int nUSBAux2{};
    int nUSBCurPicPlayTotalTime{};
    int nUSBCurPlayTime{};
    int nUSBCurPlayType{};
    int nUSBPlayMode = 1;
    int nUSBPlayState{};
    int nUSBFileToBankB{};
    int nPreviewPort[4]{};
    int nUSBAuxTable[25]{};
    int nSaveMergeIndex{};
    int nDeviceType = 0x3200;
    int nDHCPSwitch{};
    int nIP[4]{};
    int nMaskIP[4]{};
    int nGateWayIP[4]{};
    QString strText0;
    QList<QString> listText[2];
    QString strText[10];
    quint8 nOperationMode{};
    int nOperationParam[3]{}; // elements 0 and 2 are sent
    quint8 nOperationAux{};
    quint8 nIn3DAux[12]{};
    quint8 nInput3DState[6]{};
    quint8 nIn3DAux2[7]{}; // bytes 4-6 have no default
    quint8 nOutput3DState[4]{};
    int nLogoDisplayMode{};
    int nDelayRecall[2]{};
    int nDelayPowerOn{};
    QString strText2;
    int nOutputSwitch{};
    quint8 nOutFormat{};
    QString strText3;
    quint8 nOutAux{};
    QString strText4;
    quint8 nOutGenlockFormat{};
    quint8 nGenlockInputSource{};
    int nOutCustomFormatWidth{};
    int nOutCustomFormatHeight{};
    int nOutCustomFormatFreq{};
    quint8 nHotBackupSwitch{};
    quint8 nHotBackupAux[35]{};
    quint8 nHotBackupAux2[4]{};
    QString strHotBackupText;
    quint8 nHotBackupAux3[24]{};
    QList<HotBackupItem> listHotBackupItem;
    QList<int> listHotBackupGroup; // six ports a group
    int nTwoSpliteMode{};
    int nByPassMode[6]{};
    int nOutAlphaTime{};
    int nTakeSwitch{};
    quint8 nBlackSwitch{};
    quint8 nBlackForGorsk[2]{};
    int nDeviceState{};
    int nStateAux[6]{};
    quint8 nStateAux2{};
    int nScreenWidth = 1920;
    int nScreenHeight = 1080;
    QString strText5;
    int nAutoSaveTime{};
    int nOutPutBrightness = 128;
    BosheranInPropertyInfo stInProperty[6]{};
    Input4K60Info st4K60InputProperty[2]{};
    Crop4K60Info st4K60CropInfo[2]{};
    // Per row five groups of four ints and two spare ints; the second group holds 10.
    int nAuxInput[2][30]{};
    quint8 nAuxInput2[480]{};
    InputParm4KInfo stInputParm4K[2]{};
    int nAdvancedTimingOutHTotal{};
    int nAdvancedTimingOutVTotal{};
    int nAdvancedTimingOutHSize{};
    int nAdvancedTimingOutVSize{};
    int nAdvancedTimingOutHPos{};
    int nAdvancedTimingOutVPos{};
    int nAdvancedTimingOutPolarity[2]{};
    int nAdvancedTimingOutSyncWidth[2]{};
    int nAdvancedTimingOutColorSpace{};
    OutPortInfo stOutPort[4]{};
    int nOutportConfig[4][8]{};
    int nUserSetting[4] = {2, 4, 3840, 7680};
    int nLcdBorderSetting[4][4]{};
    BosheranLayerInfo stAuxLayer[4]{};
    BosheranLayerInfo stAuxLayerTable[18][4]{};
    BosheranSceneInfo stScene[18]{};
    DskInfo stDskInfo[6]{};
    OsdInfo stOsd[5]{};       // entry 4 stands for all ports
    OsdBitmap stOsdData[5]{}; // entry 4 stands for all ports
    int nPreviewSwitch{};
    int nPreviewColor[3]{};
    int nPreviewX{};
    int nPreviewY{};
    DeInfo stDe[5]{}; // entry 4 stands for all ports
    int nDeAux[4]{};
    quint8 nClockAux[14]{};
    quint8 nEquipmentClock[4]{};
    quint8 nClockAux2[2]{};
    quint8 nClockMark[10] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    quint8 nClockAux3[2]{};
    int nClockMark2 = -1;
    quint8 nClockAux4[4]{};
    QString strH264InputIp[5];
    quint8 nEdidGetInput{};
    quint8 nEdidSetInput = 2;
    quint8 nEdidSource[2]{};
    quint8 nUSBPlayAux[3]{};
    quint8 nUSBPlayIndex{}; // DAT2 of every USB-playback command
    quint8 nUSBPlayFile[2]{};
    quint8 nUSBPlayStateValue{};
    quint8 nUSBPort{};
    quint8 nUSBPlayTypeValue{};
    quint8 nUSBPlayOrder{};
    QString strTail;
    int nH264InputWorkMode[16]{};
};

#endif
