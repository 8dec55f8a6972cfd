#ifndef MODEL_FENDAFAMILY_H
#define MODEL_FENDAFAMILY_H

#include "model_fendaelements.h"

#include <QList>
#include <QString>

#include <memory>

// The counts in which the Fenda and Juvralin records differ.
template <class LayerT, class SceneT, int Ports, int Inputs, int Layers, int Inputs4K, int Texts, int WebAddresses,
          int DeviceType>
struct FendaFamilyCounts
{
    using Layer = LayerT;
    using Scene = SceneT;
    static constexpr int kPorts = Ports;
    static constexpr int kInputs = Inputs;
    static constexpr int kLayers = Layers;
    static constexpr int k4KInputs = Inputs4K;
    static constexpr int kTexts = Texts;
    static constexpr int kWebAddresses = WebAddresses;
    static constexpr int kDeviceType = DeviceType;
};

// Layer, scene; ports, inputs, layers a scene, 4K inputs, texts, web-address lists, device type.
using FendaCounts = FendaFamilyCounts<FendaLayerInfo, FendaSceneInfo, 32, 32, 64, 8, 27, 8, 0x700000>;
using JuvralinCounts = FendaFamilyCounts<JuvralinLayerInfo, JuvralinSceneInfo, 40, 52, 80, 13, 34, 10, 0x1400000>;

// The members that the Fenda and Juvralin records share, in declaration order, with the
// counts of one model. Scalars carry their defaults here; the array defaults that need a
// loop and the two stores are set by the records. Members that no command reads carry Aux
// (or Text) in their names.
template <class C>
struct FendaFamilyMembers
{
    static constexpr int kScenes = 16;

    int nTimeOut = 1000; // reply time-out (ms) of the commands built from the record
    int nTPMode[C::kPorts]{};
    int nTPColorR[C::kPorts]{};
    int nTPColorG[C::kPorts]{};
    int nTPColorB[C::kPorts]{};
    int nSceneLayerLocked[kScenes][C::kLayers]{};
    quint8 nSceneLayerGroupNum[kScenes][C::kLayers]{};
    int nLoopToSignal[16] = {0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255};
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
    int nPreviewPort[C::kPorts]{};
    int nUSBAuxTable[18]{};
    int nDeviceType = C::kDeviceType;
    int nDHCPSwitch{};
    int nIP[4]{};
    int nMaskIP[4]{};
    int nGateWayIP[4]{};
    QString strText[C::kTexts];
    quint8 nOperationMode{};
    int nOperationParam[2]{};
    quint8 nOperationAux{};
    quint8 nIn3DAux[2 * C::kInputs]{};
    quint8 nInput3DState[C::kInputs]{};
    quint8 nIn3DAux2[C::kInputs]{};
    quint8 nOut3DAux{};
    quint8 nOut3DAux2[C::kPorts - 1]{};
    quint8 nOutput3DState[C::kPorts]{};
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
    QString strHotBackupText = QStringLiteral("");
    quint8 nHotBackupAux3[24]{};
    QList<HotBackupItem> listHotBackupItem;
    QList<int> listHotBackupGroup;
    int nTwoSpliteMode{};
    int nByPassMode[C::kInputs]{};
    float nOutAlphaTime{}; // seconds
    int nTakeSwitch{};
    quint8 nBlackSwitch{};
    int nBlackAux{};
    TakeContainerInfo stTakeContainer[C::kPorts]{};
    int nDeviceState{};
    int nStateAux[C::kInputs]{};
    quint8 nStateAux2{};
    int nScreenWidth = 1920;
    int nScreenHeight = 1080;
    QString strText5;
    int nAutoSaveTime{};
    int nOutPutBrightness = 128;
    // [scene][port]; shared by copies of the record, replaced by initParam()
    std::shared_ptr<RotationStore> pRotationStore;
    FendaInPropertyInfo stInProperty[C::kInputs]{};
    Input4K60Info st4K60InputProperty[C::kInputs]{};
    Crop4K60Info st4K60CropInfo[C::k4KInputs]{};
    int nAuxInput[C::k4KInputs][20]{};
    RuloInputParm4KInfo stInputParm4K[C::k4KInputs]{};
    int nAdvancedTimingOutHTotal{};
    int nAdvancedTimingOutVTotal{};
    int nAdvancedTimingOutHSize{};
    int nAdvancedTimingOutVSize{};
    int nAdvancedTimingOutHPos{};
    int nAdvancedTimingOutVPos{};
    int nAdvancedTimingOutPolarity[2]{};
    int nAdvancedTimingOutSyncWidth[2]{};
    int nAdvancedTimingOutColorSpace{};
    FendaOutPortInfo stOutPort[C::kPorts]{};
    ContainerInfo stContainer[C::kPorts]{};
    int nOutportConfig[C::kPorts][8]{};
    int nUserSetting[4] = {2, 4, 3840, 7680};
    int nLcdBorderSetting[C::kPorts][4]{};
    typename C::Layer stAuxLayer[C::kLayers]{};
    typename C::Layer stAuxLayerTable[18][C::kLayers]{};
    // [scene]; shared by copies of the record, replaced by initParam()
    std::shared_ptr<QVector<typename C::Scene>> pSceneStore;
    typename C::Scene stSceneAux[2]{};
    DskInfo stDskInfo[C::kInputs]{};
    OsdInfo stOsd[C::kPorts + 1]{};       // the last entry stands for all ports
    OsdBitmap stOsdData[C::kPorts + 1]{}; // the last entry stands for all ports
    int nPreviewSwitch{};
    int nPreviewColor[3]{};
    int nPreviewX{};
    int nPreviewY{};
    DeInfo stDe[C::kPorts + 1]{}; // the last entry stands for all ports
    int nDeAux[4]{};
    QString strH264InputIp[6]; // Ip, Ip2, Ip3, Ip4, Mac; the sixth is spare
    QList<QString> listH264InputRtsp[C::kInputs];
    int nH264InputWorkMode[C::kInputs]{};
    int nH264InputDisplayPic[C::kInputs]{};
    QList<QString> listWebAddress[C::kWebAddresses];
    QList<QString> listWebAddress2[C::kWebAddresses];
    quint8 nClockAux[14]{};
    quint8 nEquipmentClock[4]{};
    quint8 nClockAux2[2]{};
    quint8 nClockMark[8] = {255, 255, 255, 255, 255, 255, 255, 255};
    quint8 nCurrAux{};
    int nCurrSceneIndex{};
    quint8 nCurrAux2{};
    int nCurrAux3{};
    quint8 nFanMode{};
    int nFanSpeed{};
};

#endif
