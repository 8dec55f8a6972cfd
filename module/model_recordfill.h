#ifndef MODEL_RECORDFILL_H
#define MODEL_RECORDFILL_H

#include <QtGlobal>

#include <cstddef>
#include <type_traits>

// Small helpers with which the parameter records write their defaults.
namespace recordfill {

// Low and high byte of a 16-bit default kept in two bytes.
constexpr quint8 lo(int v)
{
    return quint8(v & 0xFF);
}
constexpr quint8 hi(int v)
{
    return quint8((v >> 8) & 0xFF);
}

template <typename T> void assignMember(T &dst, const T &src)
{
    if constexpr (std::is_array<T>::value) {
        for (std::size_t i = 0; i < std::extent<T>::value; ++i)
            assignMember(dst[i], src[i]);
    } else {
        dst = src;
    }
}

// Gives a record the values of a newly built one, except the members named,
// which have no default and keep what they hold.
template <typename R, typename... M> void resetKeeping(R &r, M R::*...keep)
{
    R fresh;
    (assignMember(fresh.*keep, r.*keep), ...);
    r = fresh;
}

} // namespace recordfill

#endif
