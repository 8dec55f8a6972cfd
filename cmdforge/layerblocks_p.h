#ifndef LAYERBLOCKS_P_H
#define LAYERBLOCKS_P_H

// The data blocks of the layer-and-scene command sets, built from their element records with
// the shared block writer. Each builder returns the whole block, its 8-bit sum last, or an
// empty array when the block cannot be built; an empty block is never queued.

#include "toolbin.h"
#include "wireproto/blockwriter.h"

#include <QByteArray>
#include <QDebug>
#include <QList>
#include <QString>
#include <QStringList>

#include <climits>
#include <cmath>
#include <iterator>

namespace cmdforge {
namespace blocks {

using wireproto::BlockWriter;

// The blocks are built in fixed buffers of these sizes.
constexpr int kPreviewHipLimit = 100;
constexpr int kOsdDataLimit = 2048;
constexpr int kEdidLimit = 2049;
constexpr int kHotBackupLimit = 2049;
constexpr int kHotBackupSlot = 27;
// DAT3/DAT4 carry the length in 16 bits.
constexpr int kLengthFieldLimit = 0xFFFF;

// True when `i` selects an element of `c` (a plain array or a Qt container).
template <class C>
bool has(const C &c, int i)
{
    return i >= 0 && qint64(i) < qint64(std::size(c));
}

template <class C>
int count(const C &c)
{
    return int(std::size(c));
}

// Seconds times 1000 in single precision, truncated toward zero; clamped to the int range
// (NaN gives 0) instead of overflowing.
inline int milliseconds(float seconds)
{
    const float ms = seconds * 1000.0f;
    if (std::isnan(ms))
        return 0;
    if (ms >= 2147483647.0f)
        return INT_MAX;
    if (ms <= -2147483648.0f)
        return INT_MIN;
    return int(ms);
}

// A block of at most `limit` bytes: `fill` writes all but the sum.
template <class F>
QByteArray upTo(int limit, F fill)
{
    QByteArray out;
    BlockWriter w(out, limit);
    fill(w);
    w.sum();
    return w.ok() ? out : QByteArray();
}

// A block of exactly `size` bytes.
template <class F>
QByteArray exact(int size, F fill)
{
    const QByteArray out = upTo(size, fill);
    return out.size() == size ? out : QByteArray();
}

template <class C>
void lowBytes(BlockWriter &w, const C &values, int n)
{
    for (int i = 0; i < n; ++i)
        w.u8(int(values[i]));
}

template <class C>
void words(BlockWriter &w, const C &values, int n)
{
    for (int i = 0; i < n; ++i)
        w.u16le(int(values[i]));
}

inline void dword(BlockWriter &w, int value) { w.u16le(value).u16le(value >> 16); }

// Bytes 0-18 of a layer: the crop window and the scale window as LE16, the three parameters.
template <class L>
void layerWindows(BlockWriter &w, const L &l)
{
    w.u16le(l.nCropX).u16le(l.nCropY).u16le(l.nCropW).u16le(l.nCropH);
    w.u16le(l.nScaleX).u16le(l.nScaleY).u16le(l.nScaleW).u16le(l.nScaleH);
    lowBytes(w, l.nLayerParam, 3);
}

// The 21-byte layer slot of the scene blocks.
template <class L>
void layerSlot(BlockWriter &w, const L &l)
{
    layerWindows(w, l);
    w.u8(l.nAlpha).u8(l.nOrder);
}

// The 4K input block (28 bytes): four bytes, ten LE16 values, then the three middle bytes
// through the high-byte helper, so they always go as 0.
template <class E>
QByteArray inputParm4k(const E &e)
{
    return exact(28, [&](BlockWriter &w) {
        lowBytes(w, e.nParmByte, 4);
        words(w, e.nParmWord, 10);
        for (int i = 4; i < 7; ++i)
            w.u8(Toolbin::getHighByte(e.nParmByte[i]));
    });
}

// The 4K EDID block (8 bytes).
inline QByteArray edidParm4k(int width, int height, int rate, bool flag)
{
    return exact(8, [&](BlockWriter &w) { w.u16le(width).u16le(height).u16le(rate).u8(flag ? 1 : 0); });
}

// The 4K60 input block (16 bytes): ints 0-5 as bytes, 6 and 7 as LE16, 8-12 as bytes.
template <class E>
QByteArray input4k60(const E &e)
{
    return exact(16, [&](BlockWriter &w) {
        lowBytes(w, e.nValue, 6);
        w.u16le(e.nValue[6]).u16le(e.nValue[7]);
        for (int i = 8; i < 13; ++i)
            w.u8(e.nValue[i]);
    });
}

// The 4K60 crop block (21 bytes): four groups of x and y as LE16 and a flag byte.
template <class E>
QByteArray crop4k60(const E &e)
{
    return exact(21, [&](BlockWriter &w) {
        for (int g = 0; g < 4; ++g)
            w.u16le(e.nValue[3 * g]).u16le(e.nValue[3 * g + 1]).u8(e.nValue[3 * g + 2]);
    });
}

// The OSD window block (28 bytes).
template <class E>
QByteArray osd(const E &e)
{
    return exact(28, [&](BlockWriter &w) {
        w.u8(e.nOsdSwitch).u16le(e.nOsdRect[2]).u16le(e.nOsdRect[3]).u16le(e.nOsdRect[0]).u16le(e.nOsdRect[1]);
        lowBytes(w, e.nOsdValue, 8);
        lowBytes(w, e.nOsdScroll, 2);
        words(w, e.nOsdWord, 3);
        lowBytes(w, e.nOsdByte, 2);
    });
}

// The bitmap bytes an OSD bitmap entry sends: height x (width / 8); -1 when that is negative.
template <class E>
qint64 osdBitmapBytes(const E &e)
{
    const qint64 n = qint64(e.nBmpHeight) * (e.nBmpWidth / 8);
    return n < 0 ? -1 : n;
}

// The OSD bitmap block (n + 9 bytes, at most kOsdDataLimit).
template <class E>
QByteArray osdData(const E &e)
{
    const qint64 n = osdBitmapBytes(e);
    if (n < 0 || n + 9 > kOsdDataLimit || (n > 0 && !e.pBmpData))
        return QByteArray();
    return upTo(kOsdDataLimit, [&](BlockWriter &w) {
        w.u16le(e.nBmpX).u16le(e.nBmpY).u16le(e.nBmpWidth).u16le(e.nBmpHeight);
        w.bytes(reinterpret_cast<const uchar *>(e.pBmpData), int(n));
    });
}

// The hot-backup block: the switch, one 27-byte slot per entry, the sum. Values of 0 or less
// go as 0xFF; kind 1 names groups of six of `groups` (missing elements go as 0xFF too); an
// entry of another kind keeps its slot, 0xFF after its kind byte.
template <class Item>
QByteArray hotBackup(int hotSwitch, const QList<Item> &items, const QList<int> &groups)
{
    if (qint64(items.size()) * kHotBackupSlot + 2 > kHotBackupLimit)
        return QByteArray();
    auto positive = [](BlockWriter &w, const int *values) {
        for (int i = 0; i < 4; ++i)
            w.u8(values[i] > 0 ? values[i] : 0xFF);
    };
    auto group = [&](BlockWriter &w, int v) {
        for (int i = 0; i < 6; ++i) {
            const qint64 at = 6 * (qint64(v) - 1) + i;
            const bool present = v >= 1 && at < groups.size();
            w.u8(present && groups.at(int(at)) >= 0 ? groups.at(int(at)) : 0xFF);
        }
    };
    return upTo(kHotBackupLimit, [&](BlockWriter &w) {
        w.u8(hotSwitch);
        for (const Item &h : items) {
            w.u8(h.nKind);
            if (h.nKind == 0) {
                positive(w, h.nValue);
                w.fill(0xFF, 22);
            } else if (h.nKind == 1) {
                w.fill(0xFF, 4);
                group(w, h.nValue[0]);
                group(w, h.nValue[1]);
                group(w, h.nValue[2]);
                w.fill(0xFF, 4);
            } else if (h.nKind == 2) {
                w.fill(0xFF, 22);
                positive(w, h.nValue);
            } else {
                w.fill(0xFF, kHotBackupSlot - 1);
            }
        }
    });
}

// The web-address block: `items` times 0x1F, the Latin-1 text and its value as a byte, then
// the index and the sum. Empty when either list holds fewer than `items` texts.
inline QByteArray webAddress(const QStringList &texts, const QStringList &values, int items, int index)
{
    if (texts.size() < items || values.size() < items)
        return QByteArray();
    return upTo(kLengthFieldLimit, [&](BlockWriter &w) {
        for (int k = 0; k < items; ++k)
            w.u8(0x1F).bytes(texts.at(k).toLatin1()).u8(values.at(k).toInt());
        w.u8(index);
    });
}

// The first `parts` parts of a dotted text as numbers in `base`; none when the text is empty
// or has fewer parts.
inline QList<int> dottedParts(const QString &text, int parts, int base)
{
    const QStringList split = text.split(QLatin1Char('.'));
    QList<int> values;
    if (text.isEmpty() || split.size() < parts)
        return values;
    for (int i = 0; i < parts; ++i)
        values << split.at(i).toInt(nullptr, base);
    return values;
}

// The H.264 input network block (23 bytes): three addresses, the hardware address and the
// fourth address. `texts` holds the addresses first to fourth, then the hardware address.
template <class Texts>
QByteArray h264InputIp(const Texts &texts)
{
    auto address = [](BlockWriter &w, const QString &text) {
        const QList<int> parts = dottedParts(text, 4, 10);
        if (parts.isEmpty())
            w.fill(0, 4);
        for (int v : parts)
            w.u8(v);
    };
    return exact(23, [&](BlockWriter &w) {
        address(w, texts[0]);
        address(w, texts[1]);
        address(w, texts[2]);
        const QList<int> mac = dottedParts(texts[4], 6, 16);
        if (mac.isEmpty())
            w.fill(0, 6);
        for (int v : mac) {
            w.u8(v);
            qDebug().noquote() << QStringLiteral("Buff[i+16]:") << (v & 0xFF);
        }
        address(w, texts[3]);
    });
}

// The RTSP address block: the Latin-1 text up to its first zero byte, then the sum; empty
// for an empty text.
inline QByteArray rtsp(const QString &text)
{
    QByteArray bytes = text.toLatin1();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    if (bytes.isEmpty())
        return QByteArray();
    return upTo(kLengthFieldLimit, [&](BlockWriter &w) { w.bytes(bytes); });
}

// One debug line: the items separated by one space.
inline void debugLine(const QStringList &items) { qDebug().noquote() << items.join(QLatin1Char(' ')); }

} // namespace blocks
} // namespace cmdforge

#endif
