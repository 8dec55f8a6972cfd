/*
 * The Mesk constructor sets the loop-built defaults. initParam builds a default record on the heap
 * and copies it back, except the listed members.
 */
#include "model_meskparam.h"

#include "model_recordfill.h"

using namespace recordfill;

model_meskparam::model_meskparam()
{
    setInputWindows(stInProperty);
    fillColumns(nAuxInput, 4, 7, 10);
    // Only entries 0-15 of the 18 get layer defaults; entries 16 and 17 stay zeroed.
    for (int i = 0; i < 16; ++i) {
        setLayerDefaults(stAuxLayerTable[i]);
        setLayerDefaults(stScene[i].stLayer);
    }
    clearTexts(strH264InputIp);
    resetTextLists(listH264InputRtsp, 8);
    fill(nH264InputDisplayPic, 1);
}

void model_meskparam::initParam()
{
    using R = model_meskparam;
    resetToNew(*this, &R::listHotBackupItem, &R::listHotBackupGroup, &R::nFanMode, &R::nFanSpeed, &R::nOperationParam,
               &R::nOperationAux, &R::nOutputSwitch, &R::nHotBackupAux2, &R::nDeviceState, &R::nClockAux2);
}
