#ifndef MODEL_RECORDFILL_H
#define MODEL_RECORDFILL_H

#include <QtGlobal>

// Small helpers with which the parameter records write their defaults.
namespace recordfill {

// Low and high byte of a 16-bit default kept as two byte members.
constexpr quint8 lo(int v)
{
    return quint8(v & 0xFF);
}
constexpr quint8 hi(int v)
{
    return quint8((v >> 8) & 0xFF);
}

} // namespace recordfill

#endif
