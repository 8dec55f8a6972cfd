#ifndef MODEL_FROPAPARAM_H
#define MODEL_FROPAPARAM_H

#include "model_elements.h"
#include "model_nolbparam.h"
#include "module_global.h"

#include <QList>
#include <QString>

// One Fropa input (21 ints); both windows start at 0.
struct FropaInPropertyInfo
{
    int nInRect[4]{};
    int nInRect2[4]{};
    int nInValue[12]{};
    int nInAux{};
};

// Value record of the Fropa switcher (device type 0x410000), handed by value to the Fropa
// command set. The constructor builds the members at 0 only; init() sets the defaults and
// must be called before the record is used.
class MODULE_EXPORT model_fropaparam
{
public:
    model_fropaparam();

    // Sets every default; keeps the members without a default.
    void init();

    int nTimeOut{}; // reply time-out (ms), 3000 after init()
    QString strText0;
    QList<QString> listText[2];
    QString strText[7];
    quint8 nFropaAux{};
    int nFropaAux2{};
    int nDeviceType{};
    int nFropaAux3[17]{};
    int nFropaAux4{};
    QString strText2;
    quint8 nOutFormat{};
    QString strText3;
    quint8 nOutAux{};
    QString strText4;
    quint8 nOutAux2[2]{};
    int nOutAux3[2]{};
    int nOutAux4[2]{};
    quint8 nOutAux5{};
    int nScreenWidth{};
    int nScreenHeight{};
    QString strText5;
    int nStateAux[25]{};
    int nStateAux2[2]{};
    int nStateAux3[39]{};
    quint8 nByPassAux[8]{};
    quint8 nByPassMode[5]{};
    int nInPropAux[3]{};
    FropaInPropertyInfo stInProperty[4]{};
    int nAuxInput[20]{};
    int nOutAux6[32]{};
    int nUserSetting[4]{};
    int nLcdBorderSetting[4][4]{};
    DskInfo stDskInfo[4]{}; // the DSK block sends entry 0
    LayerInfo stLayer[4]{};
    LayerInfo stAuxLayer[4]{};
    LayerInfo stAuxLayerTable[7][4]{};
    NolbSceneInfo stScene[6]{};
    LayerInfo stLayerTail[4]{};
};

#endif
