#ifndef MODEL_RULOPARAM_H
#define MODEL_RULOPARAM_H

#include "model_elements.h"
#include "module_global.h"

#include <QList>
#include <QString>

// One layer of a Rulo scene: LayerInfo's thirteen ints and the layer background.
struct RuloLayerInfo : LayerInfo
{
    int nLayerBk{};
};

// One Rulo scene of 16 layers.
struct RuloSceneInfo
{
    RuloLayerInfo stLayer[16]{};
    quint8 nSceneParam[16]{};
    quint8 nBackground{};
    quint8 nSceneAux{};
};

// One Rulo input (29 ints). nInValue[13] is the input background, [15] the merge byte.
struct RuloInPropertyInfo
{
    int nInRect[4]{};
    int nInRect2[4]{};
    int nInAux[2]{};
    int nInValue[19]{};
};

// Value record of a Rulo video processor, handed by value to the Rulo command set: eight
// output ports, sixteen inputs, 16 scenes of 16 layers. Scalars carry their defaults here,
// the array defaults that need a loop are set by the constructor.
class MODULE_EXPORT model_ruloparam
{
public:
    model_ruloparam();

    // Sets every default again; keeps the hot-backup and web-address lists and the
    // members without a default.
    void initParam();

    int nTimeOut = 1000; // reply time-out (ms) of the commands built from the record
    int nTPMode[8]{};
    int nTPColorR[8]{};
    int nTPColorG[8]{};
    int nTPColorB[8]{};
    int nSceneLayerLocked[16][16]{};
    quint8 nSceneLayerGroupNum[16][16]{};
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
    int nPreviewPort[8]{};
    int nUSBAuxTable[17]{};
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
    int nOperationParam[2]{};
    quint8 nOperationAux{};
    quint8 nIn3DAux[32]{};
    quint8 nInput3DState[16]{};
    quint8 nIn3DAux2[16]{};
    quint8 nOut3DAux{};
    quint8 nOut3DAux2[7]{};
    quint8 nOutput3DState[8]{};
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
    int nByPassMode[16]{};
    int nOutAlphaTime{};
    int nTakeSwitch{};
    quint8 nBlackSwitch{};
    int nBlackAux{};
    quint8 nBlackForGorsk[2]{};
    int nDeviceState{};
    int nStateAux[16]{};
    quint8 nStateAux2{};
    int nScreenWidth = 1920;
    int nScreenHeight = 1080;
    QString strText5;
    int nAutoSaveTime{};
    int nOutPutBrightness = 128;
    RuloInPropertyInfo stInProperty[16]{};
    Input4K60Info st4K60InputProperty[16]{};
    Crop4K60Info st4K60CropInfo[4]{};
    int nAuxInput[4][20]{};
    RuloInputParm4KInfo stInputParm4K[4]{};
    int nAdvancedTimingOutHTotal{};
    int nAdvancedTimingOutVTotal{};
    int nAdvancedTimingOutHSize{};
    int nAdvancedTimingOutVSize{};
    int nAdvancedTimingOutHPos{};
    int nAdvancedTimingOutVPos{};
    int nAdvancedTimingOutPolarity[2]{};
    int nAdvancedTimingOutSyncWidth[2]{};
    int nAdvancedTimingOutColorSpace{};
    OutPortInfo stOutPort[8]{};
    int nOutportConfig[8][8]{};
    int nUserSetting[4] = {2, 4, 3840, 7680};
    int nLcdBorderSetting[8][4]{};
    RuloLayerInfo stAuxLayer[16]{};
    RuloLayerInfo stAuxLayerTable[18][16]{};
    RuloSceneInfo stScene[18]{};
    DskInfo stDskInfo[16]{};
    OsdInfo stOsd[9]{};       // entry 8 stands for all ports
    OsdBitmap stOsdData[9]{}; // entry 8 stands for all ports
    int nPreviewSwitch{};
    int nPreviewColor[3]{};
    int nPreviewX{};
    int nPreviewY{};
    DeInfo stDe[9]{}; // entry 8 stands for all ports
    int nDeAux[4]{};
    quint8 nClockAux[14]{};
    quint8 nEquipmentClock[4]{};
    quint8 nClockAux2[2]{};
    quint8 nClockMark[10] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    quint8 nClockAux3[2]{};
    int nClockMark2 = -1;
    quint8 nClockAux4[4]{};
    QString strH264InputIp[6];
    QList<QString> listH264InputRtsp[16];
    int nH264InputWorkMode[16]{};
    int nH264InputDisplayPic[16]{};
    QList<QString> listWebAddress[2];
    QList<QString> listWebAddress2[2];
    quint8 nFanMode{};
    int nFanSpeed{};
    quint8 nFanAux{};
    int nFanAux2[2]{};
    VgaAutoInfo stVgaAuto[16]{};
};

#endif
