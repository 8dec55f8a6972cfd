#ifndef MODEL_HOBRAPROMEKPARAM_H
#define MODEL_HOBRAPROMEKPARAM_H

#include "model_elements.h"
#include "module_global.h"

#include <QList>
#include <QString>

// One Hobrapromek input (23 ints); both windows start at 0.
struct HobrapromekInPropertyInfo
{
    int nInRect[4]{};
    int nInRect2[4]{};
    int nInAux[2]{};
    int nInValue[12]{};
    int nInAux2{};
};

// Value record of a Hobrapromek video processor (device type 0x628200), handed by value
// to the Hobrapromek command set: sixteen inputs and outputs, 16 scenes of 16 layers.
// Scalars carry their defaults here, the array defaults that need a loop are set by the
// constructor.
class MODULE_EXPORT model_hobrapromekParam
{
public:
    model_hobrapromekParam();

    // Sets every default again; keeps the members without a default.
    void initParam();

    // Layer requests take these from the second record of model_hobrapromekparaEX.
    quint8 nLayerIndex{};
    quint8 nMaskLayerIndex{};
    quint8 nInputSource{};
    int nTimeOut = 1000; // reply time-out (ms) of the commands built from the record
    quint16 nLayerCropWidth{};
    quint16 nLayerCropHeight{};
    quint16 nLayerCropX{};
    quint16 nLayerCropY{};
    quint16 nLayerMaskLeft{};
    quint16 nLayerMaskRight{};
    quint16 nLayerMaskTop{};
    quint16 nLayerMaskBottom{};
    int nTPMode[16]{};
    int nTPColorR[16]{};
    int nTPColorG[16]{};
    int nTPColorB[16]{};
    int nSceneLayerLocked[16][16]{};
    quint8 nSceneLayerGroupNum[16][16]{};
    quint8 nPreviewGroupNum[2][16]{};
    int nLoopToSignal[4]{};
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
    int nDeviceType = 0x628200;
    int nDHCPSwitch{};
    int nIP[4]{};
    int nMaskIP[4]{};
    int nGateWayIP[4]{};
    QString strText0;
    QList<QString> listText[2];
    QString strText[10];
    quint8 nOperationMode{};
    int nOperationParam{};
    quint8 nOperationAux{};
    quint8 nIn3DAux[32]{};
    quint8 nInput3DState[16]{};
    quint8 nIn3DAux2[16]{};
    quint8 nOutput3DState[16]{};
    int nLogoDisplayMode{};
    int nDelayRecall[2]{};
    int nDelayPowerOn{};
    int nOutputSwitch{};
    QString strText2;
    QString strText3;
    quint8 nOutFormat{};
    quint8 nHdmi20OrSdi12gFormat[4]{};
    QString strText4;
    quint8 nOutAux{};
    QString strText5;
    quint8 nOutGenlockFormat{};
    quint8 nGenlockInputSource{};
    int nOutCustomFormatWidth{};
    int nOutCustomFormatHeight{};
    int nOutCustomFormatFreq{};
    int nTwoSpliteMode{};
    int nByPassMode[16]{};
    int nOutAlphaTime{};
    int nTakeSwitch{};
    quint8 nBlackSwitch{};
    quint8 nBlackAux{};
    quint8 nBlackForGorsk[2]{};
    int nDeviceState{};
    int nStateAux[16]{};
    quint8 nStateAux2{};
    int nScreenWidth = 1920;
    int nScreenHeight = 1080;
    QString strText6;
    int nAutoSaveTime{};
    int nOutPutBrightness = 128;
    HobrapromekInPropertyInfo stInProperty[16]{};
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
    OutPortInfo stOutPort[16]{};
    int nOutportConfig[16][8]{};
    int nUserSetting[4] = {2, 4, 3840, 7680};
    int nLcdBorderSetting[16][4]{};
    LayerInfo stAuxLayer[2][16]{};
    LayerInfo stAuxLayerTable[18][16]{};
    SceneInfo stScene[18]{};
    quint8 nSceneTail[948]{};
    DskInfo stDskInfo[16]{};
    OsdInfo stOsd[17]{};       // entry 16 stands for all ports
    OsdBitmap stOsdData[17]{}; // entry 16 stands for all ports
    int nPreviewSwitch{};
    int nPreviewColor[3]{};
    int nPreviewX{};
    int nPreviewY{};
    DeInfo stDe[17]{}; // entry 16 stands for all ports
    int nDeAux[4]{};
    quint8 nClockAux[14]{};
    quint8 nEquipmentClock[4]{};
    quint8 nClockAux2[2]{};
    quint8 nClockMark[10] = {255, 255, 255, 255, 255, 255, 255, 255, 0, 0};
    quint8 nClockAux3[2]{};
    int nClockMark2 = -1;
    quint8 nClockAux4[4]{};
    QString strH264InputIp[6];
    QList<QString> listH264InputRtsp[16];
    int nH264InputWorkMode[16]{};
    int nH264InputDisplayPic[16]{};
    quint8 nFanMode{};
    int nFanSpeed{};
};

// Two Hobrapromek records with a time-out of their own and test-pattern switches; the
// layer, mask, input-source and test-pattern requests take this bundle.
class MODULE_EXPORT model_hobrapromekparaEX
{
public:
    model_hobrapromekParam stParam;
    model_hobrapromekParam stLayerParam; // feeds the layer requests
    int nTimeOut = 1000;                 // reply time-out of every command built from the bundle
    quint8 nAux[40]{};
    quint8 nTestPatternAux{};
    quint8 nTestPatternGrid{};
    quint8 nTestPatternMotion{};
    quint8 nTestPatternCustomGrid{};
};

#endif
