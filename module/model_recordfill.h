#ifndef MODEL_RECORDFILL_H
#define MODEL_RECORDFILL_H

#include <QList>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>

// Small helpers with which the device parameter records set their array defaults, so that
// every default of a record stands once, next to its member list.
namespace recordfill {

// Every scalar of a (possibly nested) array set to `value`.
template <class T, class V>
void fill(T &scalar, const V &value)
{
    scalar = T(value);
}

template <class T, std::size_t N, class V>
void fill(T (&array)[N], const V &value)
{
    for (T &entry : array)
        fill(entry, value);
}

// Elements first..last (inclusive) of every row set to `value`.
template <class T, std::size_t Rows, std::size_t Cols, class V>
void fillColumns(T (&rows)[Rows][Cols], std::size_t first, std::size_t last, const V &value)
{
    for (T(&row)[Cols] : rows)
        for (std::size_t c = first; c <= last && c < Cols; ++c)
            row[c] = T(value);
}

// Copies `values` into the start of `array`; a longer list is cut at the array's size.
template <class T, std::size_t N, class V, std::size_t M>
void fillFrom(T (&array)[N], const V (&values)[M])
{
    for (std::size_t i = 0; i < N && i < M; ++i)
        array[i] = T(values[i]);
}

// A window of x, y, width, height: the full-HD window 0, 0, 1920, 1080.
template <class T>
void setFullHd(T (&rect)[4])
{
    const int full[4] = {0, 0, 1920, 1080};
    fillFrom(rect, full);
}

// The defaults of layer `i` of a scene: both windows full HD, layer settings 0, 0, i,
// alpha 0, order i. Members behind the thirteen common ones are left to the caller.
template <class Layer>
void setLayerDefaults(Layer &layer, int i)
{
    layer.nScaleX = 0;
    layer.nScaleY = 0;
    layer.nScaleW = 1920;
    layer.nScaleH = 1080;
    layer.nCropX = 0;
    layer.nCropY = 0;
    layer.nCropW = 1920;
    layer.nCropH = 1080;
    layer.nLayerParam[0] = 0;
    layer.nLayerParam[1] = 0;
    layer.nLayerParam[2] = i;
    layer.nAlpha = 0;
    layer.nOrder = i;
}

// Layer i of `layers` gets the defaults of layer i.
template <class Layer, std::size_t N>
void setLayerDefaults(Layer (&layers)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        setLayerDefaults(layers[i], int(i));
}

// Both windows of every input of `inputs` full HD.
template <class Input, std::size_t N>
void setInputWindows(Input (&inputs)[N])
{
    for (Input &input : inputs) {
        setFullHd(input.nInRect);
        setFullHd(input.nInRect2);
    }
}

// Every text emptied ("" rather than a null string).
template <std::size_t N>
void clearTexts(QString (&texts)[N])
{
    for (QString &t : texts)
        t = QStringLiteral("");
}

// Every list replaced by a list of `count` empty texts (none for 0).
template <std::size_t N>
void resetTextLists(QList<QString> (&lists)[N], int count)
{
    for (QList<QString> &list : lists) {
        list = QList<QString>();
        for (int i = 0; i < count; ++i)
            list.append(QStringLiteral(""));
    }
}

// Copies a member, element by element where it is an array.
template <class T>
void copyValue(T &to, const T &from)
{
    to = from;
}

template <class T, std::size_t N>
void copyValue(T (&to)[N], const T (&from)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        copyValue(to[i], from[i]);
}

// Gives `record` the values of a newly built record of its type, except the members named
// by `kept` (pointers to members), which keep theirs. The new record is built on the heap:
// the larger records are too big for a thread's stack.
template <class Record, class... Member>
void resetToNew(Record &record, Member... kept)
{
    auto fresh = std::make_unique<Record>();
    (copyValue((*fresh).*kept, record.*kept), ...);
    record = *fresh;
}

// A length or count that a caller may set, clamped to 0..capacity before it is used to
// index or copy from a fixed buffer.
inline int clampLength(int value, int capacity)
{
    return std::clamp(value, 0, std::max(capacity, 0));
}

// Low and high byte of a 16-bit default kept in two bytes.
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
