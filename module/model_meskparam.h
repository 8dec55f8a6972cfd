#ifndef MODEL_MESKPARAM_H
#define MODEL_MESKPARAM_H

#include "model_elements.h"
#include "module_global.h"

#include <QList>
#include <QString>

// Value record of a Mesk video processor (device type 0x220000), handed by value to the Mesk
// command set: 16 output ports, 16 inputs, 16 scenes of 16 layers. Scalars carry their
// defaults here, the array defaults that need a loop are set by the constructor. Members that
// no command reads carry Aux (or Text) in their names.
class MODULE_EXPORT model_meskparam
{
public:
    model_meskparam();

    // Sets every default again; keeps listHotBackupItem, listHotBackupGroup and the members
    // without a default.
    void initParam();

    int nTimeOut = 1000; // reply time-out (ms) of the commands built from the record
    quint8 nSDILevel[16]{};
    int nTPMode[16]{};
    int nTPColorR[16]{};
    int nTPColorG[16]{};
    int nTPColorB[16]{};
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
    int nBankPlanTableB[6][16]{};
    quint8 nDevicePowerLoopTiming[144]{};
    quint8 nDevicePowerLoopSwitch{};
    quint8 nFanMode{};
    int nFanSpeed{};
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
    int nPreviewPort[16]{};
    int nUSBAuxTable[18]{};
    int nDeviceType = 0x220000;
    int nDHCPSwitch{};
    int nIP[4]{};
    int nMaskIP[4]{};
    int nGateWayIP[4]{};
    QString strText[7];
    quint8 nOperationMode{};
    int nOperationParam[2]{};
    quint8 nOperationAux{};
    quint8 nIn3DAux[32]{};
    quint8 nInput3DState[16]{};
    quint8 nIn3DAux2[16]{};
    quint8 nOutput3DState[16]{};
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
    quint8 nHotBackupAux2[20]{};
    QList<HotBackupItem> listHotBackupItem;
    QList<int> listHotBackupGroup; // six ports a group
    int nTwoSpliteMode{};
    int nByPassMode[16]{};
    int nOutAlphaTime{};
    int nTakeSwitch{};
    quint8 nBlackSwitch{};
    int nDeviceState{};
    int nStateAux[16]{};
    quint8 nStateAux2{};
    int nScreenWidth = 1920;
    int nScreenHeight = 1080;
    QString strText5;
    int nAutoSaveTime{};
    int nOutPutBrightness = 128;
    InPropertyInfo stInProperty[16]{};
    int nAuxInput[4][20]{};
    InputParm4KInfo stInputParm4K[4]{};
    int nAdvancedTimingOutHTotal{};
    int nAdvancedTimingOutVTotal{};
    int nAdvancedTimingOutHSize{};
    int nAdvancedTimingOutVSize{};
    int nAdvancedTimingOutHPos{};
    int nAdvancedTimingOutVPos{};
    int nAdvancedTimingOutPolarity[2]{};
    int nAdvancedTimingOutSyncWidth[2]{};
    int nAdvancedTimingOutColorSpace{};
    OutPortInfo stOutPort[16]{};
    int nOutportConfig[16][8]{};
    int nUserSetting[4] = {2, 4, 3840, 7680};
    int nLcdBorderSetting[16][4]{};
    LayerInfo stAuxLayer[16]{};
    LayerInfo stAuxLayerTable[18][16]{};
    SceneInfo stScene[18]{};
    DskInfo stDskInfo[16]{};
    OsdInfo stOsd[17]{};       // entry 16 stands for all ports
    OsdBitmap stOsdData[17]{}; // entry 16 stands for all ports
    int nPreviewSwitch{};
    int nPreviewColor[3]{};
    int nPreviewX{};
    int nPreviewY{};
    DeInfo stDe[17]{}; // entry 16 stands for all ports
    int nDeAux[4]{};
    QString strH264InputIp[6]; // Ip, Ip2, Ip3, Ip4, Mac; the sixth is spare
    QList<QString> listH264InputRtsp[16];
    int nH264InputWorkMode[16]{};
    int nH264InputDisplayPic[16]{};
    quint8 nClockAux[14]{};
    quint8 nEquipmentClock[4]{};
    quint8 nClockAux2[14]{};
    QList<HotBackupItem> listAuxHotBackupItem;
    VgaAutoInfo stVgaAuto[16]{};
};

#endif
