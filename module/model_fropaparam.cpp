/*
 * Sets the Fropa record's defaults in init(), because the defaulted constructor leaves every
 * member at 0. init() first returns to a new record through resetToNew, passing nFropaAux4,
 * nStateAux2 and stLayer, which keep their values. It then writes each non-zero default.
 */
#include "model_fropaparam.h"

#include "model_recordfill.h"

using namespace recordfill;

model_fropaparam::model_fropaparam() = default;

void model_fropaparam::init()
{
    using R = model_fropaparam;
    resetToNew(*this, &R::nFropaAux4, &R::nStateAux2, &R::stLayer);
    nTimeOut = 3000;
    nDeviceType = 0x410000;
    nOutAux3[1] = 128;
    fill(nOutAux4, -1);
    nScreenWidth = 1920;
    nScreenHeight = 1080;
    for (FropaInPropertyInfo &input : stInProperty)
        for (int v = 5; v < 12; ++v)
            input.nInValue[v] = 50;
    for (int c = 4; c <= 7; ++c)
        nAuxInput[c] = 10;
    const int userSetting[4] = {2, 4, 3840, 7680};
    fillFrom(nUserSetting, userSetting);
    // Only the first five of the seven aux layer tables and of the six scenes get layer defaults
    // here.
    for (int i = 0; i < 5; ++i) {
        setLayerDefaults(stAuxLayerTable[i]);
        setLayerDefaults(stScene[i].stLayer);
    }
}
