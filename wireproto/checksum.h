#ifndef WIREPROTO_CHECKSUM_H
#define WIREPROTO_CHECKSUM_H

#include <QByteArray>
#include <QtGlobal>

namespace wireproto {

// The 8-bit sum (modulo 256) of `n` bytes; 0 for none.
quint8 sum8(const uchar *data, int n);

// The 8-bit sum of `count` bytes of `bytes` from `from` (to the end when `count` is negative);
// bytes outside the array are not counted.
quint8 sum8(const QByteArray &bytes, int from = 0, int count = -1);

// True when `block` is not empty and its last byte is the sum of the bytes before it.
bool endsInSum(const QByteArray &block);

} // namespace wireproto

#endif
