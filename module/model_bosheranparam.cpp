/*
 * Sets the defaults of the Bosheran record that need loops. These are the six input windows, the
 * columns of nAuxInput, and the layer defaults for the first 16 entries of both the auxiliary
 * layer table and the scenes. initParam passes resetToNew the record and the members it names,
 * which the header says are kept.
 */
#include "model_bosheranparam.h"

#include "model_recordfill.h"

using namespace recordfill;

namespace {

const int kUsedLayers = 4; // of the six layer slots of a scene

} // namespace

model_bosheranparam::model_bosheranparam()
{
    setInputWindows(stInProperty);
    fillColumns(nAuxInput, 6, 9, 10);
    for (int i = 0; i < 16; ++i) {
        setLayerDefaults(stAuxLayerTable[i]);
        // Slots 4 and 5 of each scene are left at their zero start.
        for (int l = 0; l < kUsedLayers; ++l)
            setLayerDefaults(stScene[i].stLayer[l], l);
    }
    strHotBackupText = QStringLiteral("");
    clearTexts(strH264InputIp);
    strTail = QStringLiteral("");
}

void model_bosheranparam::initParam()
{
    using R = model_bosheranparam;
    resetToNew(*this, &R::listHotBackupItem, &R::listHotBackupGroup, &R::nOperationParam, &R::nOperationAux,
               &R::nOutputSwitch, &R::nHotBackupAux2, &R::nHotBackupAux3, &R::nDeviceState, &R::st4K60InputProperty,
               &R::st4K60CropInfo, &R::nAuxInput2, &R::nClockAux2, &R::nClockAux3, &R::nClockAux4, &R::nUSBPlayAux,
               &R::nUSBPlayIndex, &R::nUSBPlayFile, &R::nUSBPlayStateValue, &R::nUSBPort, &R::nUSBPlayTypeValue,
               &R::nUSBPlayOrder, &R::nH264InputWorkMode);
}
