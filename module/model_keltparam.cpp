#include "model_keltparam.h"

#include <algorithm>

namespace {

// Bytes 6-12 of an H.264 output have no default; a reset keeps them.
void keepH264Tail(const quint8 (&from)[13], quint8 (&to)[13])
{
    std::copy(from + 6, from + 13, to + 6);
}

} // namespace

model_feshparam::model_feshparam()
    : strWebAddress(QLatin1String(""))
    , strWebAddress2(QLatin1String(""))
{
}

void model_feshparam::initParam()
{
    model_feshparam fresh;
    keepH264Tail(nH264Out1, fresh.nH264Out1);
    keepH264Tail(nH264Out2, fresh.nH264Out2);
    *this = fresh;
}

model_lumoparam::model_lumoparam()
{
    for (QString *urls : {strHDMI0Url, strHDMI1Url})
        std::fill(urls, urls + 8, QString(QLatin1String("")));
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
