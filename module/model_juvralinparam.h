#ifndef MODEL_JUVRALINPARAM_H
#define MODEL_JUVRALINPARAM_H

#include "model_fendafamily.h"
#include "module_global.h"

// Value record of a Juvralin video processor (device type 0x1400000): the Fenda record's
// members with the Juvralin counts, ending with the fan settings.
class MODULE_EXPORT model_juvralinparam : public FendaFamilyMembers<JuvralinCounts>
{
public:
    model_juvralinparam();
    ~model_juvralinparam();

    // As model_fendaparam::initParam().
    void initParam();
};

#endif
