/*
 * The constructor sets the array defaults that need loops, covering the aux tables, the first 16
 * of 18 scenes and the H.264 members. initParam() resets through resetToNew, passing four members
 * that keep their values.
 */
#include "model_hobrapromekparam.h"

#include "model_recordfill.h"

using namespace recordfill;

model_hobrapromekParam::model_hobrapromekParam()
{
    fillColumns(nAuxInput, 4, 7, 10);
    for (auto &table : stAuxLayerTable)
        setLayerDefaults(table);
    for (int i = 0; i < 16; ++i)
        setLayerDefaults(stScene[i].stLayer);
    clearTexts(strH264InputIp);
    fill(nH264InputDisplayPic, 1);
}

void model_hobrapromekParam::initParam()
{
    using R = model_hobrapromekParam;
    resetToNew(*this, &R::nOutputSwitch, &R::nClockAux2, &R::nClockAux3, &R::nClockAux4);
}
