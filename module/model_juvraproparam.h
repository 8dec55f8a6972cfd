/*
 * Holds the settings of a Juvra Pro device as plain bytes, a few ints and a text list, each
 * starting from the default written beside it. initParam rebuilds these defaults by building a new
 * record and assigning it over this one, so the default values stand only in this header.
 * model_juvraproparamex appends raw byte blocks behind the same members.
 */
#ifndef MODEL_JUVRAPROPARAM_H
#define MODEL_JUVRAPROPARAM_H

#include "module_global.h"

#include <QList>
#include <QString>

// Juvra Pro: one byte per setting of its command set, a few ints and a list.
class MODULE_EXPORT model_juvraproparam
{
public:
    model_juvraproparam();
    // The new record is of this base type, so on a model_juvraproparamex a reset assigns only the
    // inherited members and leaves the extension bytes as they were.
    void initParam();

    int nTimeOut = 1000;
    quint8 nSerialControl = 0;
    quint8 nExInputBoardType = 0;
    quint8 nBoardAux = 0;
    quint8 nDVIInputBoardType = 0;
    quint8 nUSBPort = 1;
    quint8 nUSBPlayFile = 1, nUSBPlayFile2 = 0;
    quint8 nUSBPlayState = 0, nUSBPortValue = 0, nUSBPlayType = 0, nUSBPlayOrder = 0;
    quint8 nBoardSelect = 0;
    quint8 nExInputPortBoard = 0;
    quint8 nLayoutMode = 0;
    quint8 nLayoutAux = 0;
    quint8 nSelectedLayout = 0, nScreenMode = 0, nFsFollowScale = 0, nInputSource = 0, nIsDeinterlace = 0,
           nVGAHandInfo = 0;
    quint8 nInputResolution = 0;
    quint8 nInputInfoSelect = 0;
    quint8 nDPOutputMode = 0, nOutputMode = 0;
    quint8 nFourPortSplitMode[2] = {};
    quint8 nDulOutputResolution[5] = {};
    quint8 nSplitMode = 0, nSplitCrossResolution = 0, nSplitH1To4Resolution = 0, nSplitV1To2Resolution = 0,
           nSplitH1To2Resolution = 0;
    quint8 nSplitSelect = 0;
    quint8 nSplitBackup = 0, nDualModeOutputType = 0;
    quint8 nSplitAux[2] = {}; // no default: a reset keeps it
    quint8 nDisplayMode = 0, nMirrorMode = 0, nScaleRatioMode = 0, nTestPatternMode = 0, nTestPatternGrid = 0,
           nTestPatternMotion = 0, nTestPatternCustomGrid = 0, nTestPatternCustomGridReset = 0, nAlpha = 0,
           nOutputSetBrightness = 0, nSwitchMode = 0;
    quint8 nOutputBrightness[3] = {}, nOutputContrast[3] = {}, nColorTemperature[3] = {};
    quint8 nAudioMute = 0, nAudioSource = 0, nAudioOutputMode = 0;
    quint8 nAudioInputType[2] = {};
    quint8 nDESelect = 0;
    quint8 nDESwitch = 0, nDEOutputMode = 0;
    quint8 nDEPolarity[2] = {};
    quint8 nDEDataRange = 0, nDEDataBit = 0;
    // Each address is four separate bytes, zeroed by {} until set.
    quint8 nIpMask[4] = {}, nIp[4] = {}, nGateWay[4] = {};
    quint8 nNetwork = 0, nDHCP = 0, nSendCardType = 0;
    quint8 nConnectType[2] = {};
    quint8 nSendCardBrightness = 0;
    quint8 nSendCardAux[2] = {};
    quint8 nSendCardGamma = 0;
    quint8 nEDIDInputSelect = 0;
    quint8 nEDIDInput = 2;
    quint8 nEDIDSource[2] = {};
    quint8 nEDIDAux[5] = {}; // no default: a reset keeps it
    // Only element 0 starts at 1.
    int nJuvraAux[3] = {1, 0, 0};
    QList<QString> listJuvraText;
    // Only element 5 starts at 1.
    int nJuvraAux2[8] = {0, 0, 0, 0, 0, 1, 0, 0};
};

// The Juvra Pro record extended by bytes that no command reads.
class MODULE_EXPORT model_juvraproparamex : public model_juvraproparam
{
public:
    // Runs the base defaults, then zero-fills all 856 extension bytes (803 + 1 + 52).
    model_juvraproparamex();

    quint8 nJuvraExAux[803] = {};
    quint8 nJuvraExAux2 = 0;
    quint8 nJuvraExAux3[52] = {};
};

#endif
