/*
 * Kelt record setup: each initParam builds a default record and assigns it over this one. Fesh
 * first copies bytes 6-12 of both H.264 outputs into the fresh record so they survive.
 */
#include "model_keltparam.h"

#include "model_recordfill.h"

#include <algorithm>

namespace {

// Bytes 6-12 of an H.264 output have no default; a reset keeps them.
void keepH264Tail(const quint8 (&from)[13], quint8 (&to)[13])
{
    // from + 13 is one past the end, so seven bytes, indices 6 to 12, are copied.
    std::copy(from + 6, from + 13, to + 6);
}

} // namespace

model_feshparam::model_feshparam()
    : strWebAddress(QStringLiteral(""))
    , strWebAddress2(QStringLiteral(""))
{
}

void model_feshparam::initParam()
{
    // The tails must be copied into fresh before the assignment overwrites this record.
    model_feshparam fresh;
    keepH264Tail(nH264Out1, fresh.nH264Out1);
    keepH264Tail(nH264Out2, fresh.nH264Out2);
    *this = fresh;
}

model_lumoparam::model_lumoparam()
{
    recordfill::clearTexts(strHDMI0Url);
    recordfill::clearTexts(strHDMI1Url);
}

void model_lumoparam::initParam()
{
    *this = model_lumoparam();
}

model_zortaproparam::model_zortaproparam() = default;

void model_zortaproparam::initParam()
{
    *this = model_zortaproparam();
}
