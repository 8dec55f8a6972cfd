#ifndef MODEL_FENDAPARAM_H
#define MODEL_FENDAPARAM_H

#include "model_fendafamily.h"
#include "module_global.h"

// Value record of a Fenda video processor (device type 0x700000), handed by value to the
// Fenda command set. A new record holds every default; copies share the scene and rotation
// stores, and initParam() gives the record new ones.
class MODULE_EXPORT model_fendaparam : public FendaFamilyMembers<FendaCounts>
{
public:
    model_fendaparam();
    ~model_fendaparam();

    // Sets every default again, with new stores. Keeps listHotBackupItem,
    // listHotBackupGroup, strH264InputIp and the members without a default.
    void initParam();

    VgaAutoInfo stVgaAuto[FendaCounts::kInputs]{};
};

#endif
