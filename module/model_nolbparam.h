#ifndef MODEL_NOLBPARAM_H
#define MODEL_NOLBPARAM_H

#include "model_elements.h"
#include "model_hobrapromekparam.h"
#include "module_global.h"

#include <QList>
#include <QString>

// One Nolb scene of four layers.
struct NolbSceneInfo
{
    LayerInfo stLayer[4]{};
    quint8 nSceneParam[16]{};
    quint8 nBackground{};
};

// Output rotation and projection of one layer of one scene (28 ints).
struct NolbRotationInfo
{
    int nRotate[9]{};     // ints 0-7 as LE16, int 8 as a byte
    int nRotAux[3]{};
    int nProjection[11]{}; // ints 0 and 1 as LE16, the others as bytes
    int nProjAux[2]{};
    int nLayerXYWHR[3]{};
};

// Value record of a Nolb video processor, handed by value to the Nolb command set: four
// outputs, four inputs, 16 scenes of four layers. Scalars carry their defaults here, the
// array defaults that need a loop are set by the constructor.
class MODULE_EXPORT model_nolbparam
{
public:
    model_nolbparam();

    // Sets every default again; keeps the hot-backup lists and the members without a
    // default.
    void initParam();

    int nTimeOut = 1000; // reply time-out (ms) of the commands built from the record
    int nTPAux[16]{};
    int nSceneLayerLocked[16][4]{};
    quint8 nSceneLayerGroupNum[16][4]{};
    quint8 nBankPlayClockLoopSwitch{};
    int nBankPlanTableA[5][16] = {{}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
    int nPlanAux[42]{};
    int nDeviceType = 0x220000;
    int nDHCPSwitch{};
    int nIP[4]{};
    int nMaskIP[4]{};
    int nGateWayIP[4]{};
    QString strText[7];
    quint8 nOperationMode{};
    int nOperationParam[2]{};
    quint8 nOperationAux{};
    quint8 nIn3DAux[8]{};
    quint8 nInput3DState[16]{};
    quint8 nIn3DAux2[4]{};
    quint8 nOutput3DState[4]{};
    int nDelayRecall[2]{};
    int nDelayPowerOn{};
    int nOutputSwitch{};
    QString strText2;
    quint8 nOutFormat{};
    int nOutCustomFormatWidth{};
    int nOutCustomFormatHeight{};
    int nOutCustomFormatFreq{};
    DeInfo stDe[5]{}; // entry 4 stands for all ports
    quint8 nHotBackupSwitch{};
    quint8 nHotBackupAux[35]{};
    quint8 nHotBackupAux2[20]{};
    QList<HotBackupItem> listHotBackupItem;
    QList<int> listHotBackupGroup; // six ports a group
    int nTwoSpliteMode{};
    int nByPassMode[4]{};
    int nOutAlphaTime{};
    int nTakeSwitch{};
    quint8 nBlackSwitch{};
    quint8 nBlackForGorsk[2]{};
    int nDeviceState{};
    int nStateAux[4]{};
    quint8 nStateAux2{};
    int nScreenWidth = 1920;
    int nScreenHeight = 1080;
    QString strText5;
    int nAutoSaveTime{};
    int nOutPutBrightness = 128;
    NolbRotationInfo stRotation[16][4]{}; // [scene][layer]
    HobrapromekInPropertyInfo stInProperty[4]{};
    Input4K60Info st4K60InputProperty[1]{};
    Crop4K60Info st4K60CropInfo[1]{};
    int nAuxInput[20]{};
    InputParm4KInfo stInputParm4K[1]{};
    Crop4K60Info stInputCrop4K[16]{};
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
    LayerInfo stAuxLayer[4]{};
    LayerInfo stAuxLayerTable[18][4]{};
    NolbSceneInfo stScene[18]{};
    int nCurrSceneIndex{}; // scene whose rotation entries setCurrSceneLayerXYWHR sends
    quint8 nFanMode{};
    int nFanSpeed{};
};

#endif
