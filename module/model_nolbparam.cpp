/*
 * The Nolb constructor sets the loop-built defaults. initParam rebuilds a default record and
 * copies it back, keeping the seventeen listed members.
 */
#include "model_nolbparam.h"

#include "model_recordfill.h"

using namespace recordfill;

model_nolbparam::model_nolbparam()
{
    setInputWindows(stInProperty);
    // nAuxInput is a single row here, so only elements 4 to 7 become 10.
    for (int c = 4; c <= 7; ++c)
        nAuxInput[c] = 10;
    // Layers 0-3 of scenes and tables 0-15 get orders 0-3; entries 16 and 17 stay zeroed.
    for (int i = 0; i < 16; ++i) {
        setLayerDefaults(stAuxLayerTable[i]);
        setLayerDefaults(stScene[i].stLayer);
    }
}

void model_nolbparam::initParam()
{
    using R = model_nolbparam;
    resetToNew(*this, &R::listHotBackupItem, &R::listHotBackupGroup, &R::nOperationParam, &R::nOperationAux,
               &R::nInput3DState, &R::nDelayPowerOn, &R::nOutputSwitch, &R::stDe, &R::nHotBackupAux2,
               &R::nBlackForGorsk, &R::nDeviceState, &R::stRotation, &R::st4K60InputProperty, &R::st4K60CropInfo,
               &R::stInputCrop4K, &R::nFanMode, &R::nFanSpeed);
}
