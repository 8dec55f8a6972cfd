/*
 * Sums bytes modulo 256 over a pointer or a clamped QByteArray range, and checks a trailing sum
 * byte.
 */
#include "checksum.h"

namespace wireproto {

quint8 sum8(const uchar *data, int n)
{
    quint8 s = 0;
    if (!data)
        return s;
    for (int i = 0; i < n; ++i)
        s = quint8(s + data[i]);
    return s;
}

quint8 sum8(const QByteArray &bytes, int from, int count)
{
    if (from < 0)
        from = 0;
    if (from >= bytes.size())
        return 0;
    const int available = bytes.size() - from;
    // A count past the end is cut: from 2 with count 10 on 4 bytes sums 2 bytes.
    if (count < 0 || count > available)
        count = available;
    return sum8(reinterpret_cast<const uchar *>(bytes.constData()) + from, count);
}

bool endsInSum(const QByteArray &block)
{
    const int n = block.size();
    return n > 0 && sum8(block, 0, n - 1) == quint8(block.at(n - 1));
}

} // namespace wireproto
