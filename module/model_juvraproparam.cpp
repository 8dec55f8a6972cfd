/*
 * Juvra Pro record setup: initParam restores every member default but carries nSplitAux and
 * nEDIDAux over.
 */
#include "model_juvraproparam.h"

#include "model_recordfill.h"

model_juvraproparam::model_juvraproparam() = default;

void model_juvraproparam::initParam()
{
    using R = model_juvraproparam;
    recordfill::resetToNew(*this, &R::nSplitAux, &R::nEDIDAux);
}

model_juvraproparamex::model_juvraproparamex() = default;
