#ifndef MODEL_DRUMECOBEPARAM_H
#define MODEL_DRUMECOBEPARAM_H

#include "model_elements.h"
#include "module_global.h"

#include <QList>
#include <QString>

// One layer of a Drume scene: LayerInfo's thirteen ints and a spare int.
struct DrumeLayerInfo : LayerInfo
{
    int nLayerAux{};
};

// One Drume scene of 32 layers; the command set uses 16 or 32 of them.
struct DrumeSceneInfo
{
    DrumeLayerInfo stLayer[32]{};
    quint8 nSceneParam[16]{};
    quint8 nSceneAux{};
    quint8 nBackground{};
};

// Value record of the Drume family (device type 0x240000 and its 16- and 32-port
// relatives), handed by value to the Drumecobe command set: 32 ports, inputs and layers,
// of which the command set uses 16 or 32 by device type. Scalars carry their defaults
// here, the array defaults that need a loop are set by the constructor.
class MODULE_EXPORT model_drumecobeParam
{
public:
    model_drumecobeParam();

    // Sets every default again; keeps the hot-backup lists and the members without a
    // default.
    void initParam();

    int nTimeOut = 1000; // reply time-out (ms) of the commands built from the record
    int nTPMode[32]{};
    int nTPColorR[32]{};
    int nTPColorG[32]{};
    int nTPColorB[32]{};
    quint8 nSDILevel[32]{};
    int n380InputTestPattern[32]{};
    int n380OutputTestPattern[32]{};
    int nSceneLayerLocked[16][32]{};
    quint8 nSceneLayerGroupNum[16][32]{};
    DrumeLayerInfo stAuxLayerTable[16][32]{};
    DrumeSceneInfo stScene[18]{};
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
    int nUSBAuxTable[18]{};
    int nDeviceType = 0x240000;
    int nDHCPSwitch{};
    int nIP[4]{};
    int nMaskIP[4]{};
    int nGateWayIP[4]{};
    QString strText[7];
    quint8 nOperationMode{}; // sent alone, without parameters
    quint8 nOperationAux{};
    quint8 nOperationAux2[104]{};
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
    int nByPassMode[32]{};
    int nOutAlphaTime{};
    int nTakeSwitch{};
    quint8 nBlackSwitch{};
    int nDeviceState{};
    int nStateAux[32]{};
    quint8 nStateAux2{};
    int nScreenWidth = 1920;
    int nScreenHeight = 1080;
    QString strText5;
    int nAutoSaveTime{};
    int nOutPutBrightness = 128;
    InPropertyInfo stInProperty[32]{};
    VgaAutoInfo stVgaAuto[32]{};
    int nAuxInput[8][20]{};
    OutPortInfo stOutPort[32]{};
    int nOutportConfig[32][8]{};
    int nOutputProperty[32][8]{};
    int nUserSetting[4] = {2, 4, 3840, 7680};
    int nLcdBorderSetting[32][4]{};
    DskInfo stDskInfo[32]{};
    OsdInfo stOsd[33]{};       // entry 32 stands for all ports
    OsdBitmap stOsdData[33]{}; // entry 32 stands for all ports
    DeInfo stDe[33]{};         // the entry at the port count stands for all ports
    int nDeAux[4]{};
    QString strH264InputIp[6];
    QList<QString> listH264InputRtsp[32];
    int nH264InputWorkMode[32]{};
    int nH264InputDisplayPic[32]{};
    quint8 nClockAux[14]{};
    quint8 nEquipmentClock[4]{};
    quint8 nClockAux2[14]{};
    QList<HotBackupItem> listAuxHotBackupItem;
};

#endif
