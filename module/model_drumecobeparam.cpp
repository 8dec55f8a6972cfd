/*
 * Sets the Drume record's defaults that need loops, including layer defaults for scenes 0-15 of
 * the 18 and a display-picture value of 1 for each H.264 input. initParam passes resetToNew the
 * members it names, which the header says are kept.
 */
#include "model_drumecobeparam.h"

#include "model_recordfill.h"

using namespace recordfill;

model_drumecobeParam::model_drumecobeParam()
{
    setInputWindows(stInProperty);
    fillColumns(nAuxInput, 4, 7, 10);
    for (int i = 0; i < 16; ++i)
        setLayerDefaults(stScene[i].stLayer);
    clearTexts(strH264InputIp);
    resetTextLists(listH264InputRtsp, 8);
    fill(nH264InputDisplayPic, 1);
}

void model_drumecobeParam::initParam()
{
    using R = model_drumecobeParam;
    resetToNew(*this, &R::listHotBackupItem, &R::listHotBackupGroup, &R::stAuxLayerTable, &R::nFanMode,
               &R::nFanSpeed, &R::nOperationAux, &R::nOutputSwitch, &R::nHotBackupAux2, &R::nDeviceState,
               &R::nClockAux2);
}
