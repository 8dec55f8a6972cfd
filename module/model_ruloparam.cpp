/*
 * The Rulo constructor sets the loop-built and text defaults. initParam rebuilds a default record
 * on the heap, copying back the twenty listed members.
 */
#include "model_ruloparam.h"

#include "model_recordfill.h"

using namespace recordfill;

model_ruloparam::model_ruloparam()
{
    setInputWindows(stInProperty);
    // In each of the four nAuxInput rows, columns 4 to 7 become 10.
    fillColumns(nAuxInput, 4, 7, 10);
    // Only entries 0-15 of the 18 get layer defaults; entries 16 and 17 stay zeroed.
    for (int i = 0; i < 16; ++i) {
        setLayerDefaults(stAuxLayerTable[i]);
        setLayerDefaults(stScene[i].stLayer);
    }
    strHotBackupText = QStringLiteral("");
    clearTexts(strH264InputIp);
    // Each of the 16 RTSP lists holds eight empty texts.
    resetTextLists(listH264InputRtsp, 8);
    fill(nH264InputDisplayPic, 1);
}

void model_ruloparam::initParam()
{
    using R = model_ruloparam;
    resetToNew(*this, &R::listHotBackupItem, &R::listHotBackupGroup, &R::listWebAddress, &R::listWebAddress2,
               &R::nOperationParam, &R::nOperationAux, &R::nIn3DAux2, &R::nOut3DAux2, &R::nOutputSwitch,
               &R::nHotBackupAux2, &R::nHotBackupAux3, &R::nBlackAux, &R::nDeviceState, &R::st4K60InputProperty,
               &R::st4K60CropInfo, &R::nClockAux2, &R::nClockAux3, &R::nClockAux4, &R::nFanMode, &R::nFanSpeed);
}
