#ifndef KELTBLOCKS_P_H
#define KELTBLOCKS_P_H

// The data blocks of the Kelt command sets. Each builder returns the whole block, its 8-bit sum
// last, or an empty array when the block does not fit its length field.

#include "layerblocks_p.h"

#include <QDebug>

namespace cmdforge {
namespace keltblocks {

using namespace blocks;

// The network block (45 bytes): the record keeps two copies of three 4-byte values side by side,
// then an 8-byte value, then two 6-byte values; the block sends the first copies with the first
// 6-byte value, the second copies with the second, then the 8-byte value.
inline QByteArray network(const quint8 (&n)[44])
{
    return exact(45, [&](BlockWriter &w) {
        w.bytes(n + 0, 4).bytes(n + 8, 4).bytes(n + 16, 4).bytes(n + 32, 6);
        w.bytes(n + 4, 4).bytes(n + 12, 4).bytes(n + 20, 4).bytes(n + 38, 6);
        w.bytes(n + 24, 8);
    });
}

// A text block: the text in Latin-1 (a character outside it goes as '?'), one suffix byte,
// the sum. Empty when its length does not fit DAT3/DAT4.
inline QByteArray textWithSuffix(const QString &text, int suffix)
{
    return upTo(kLengthFieldLimit, [&](BlockWriter &w) { w.bytes(text.toLatin1()).u8(suffix); });
}

// `bytes` followed by their sum.
inline QByteArray summed(const quint8 *bytes, int n)
{
    return upTo(kLengthFieldLimit, [&](BlockWriter &w) { w.bytes(bytes, n); });
}

// The debug line before a network block goes out: the label and the block's bytes.
inline void sendBuffLine(const QByteArray &block)
{
    qDebug().noquote() << QStringLiteral("Send Buff:") << QString::fromLatin1(block.toHex(' '));
}

} // namespace keltblocks
} // namespace cmdforge

#endif
