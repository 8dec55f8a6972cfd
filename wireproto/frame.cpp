#include "frame.h"

#include "checksum.h"

namespace wireproto {

namespace {
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

quint8 FrameBytes::computedSum() const
{
    const uchar seven[7] = {addr, sn, cmd, dat1, dat2, dat3, dat4};
    return sum8(seven, 7);
}

QByteArray FrameBytes::toBytes() const
{
    const char eight[kFrameBytes] = {char(addr), char(sn),   char(cmd),  char(dat1),
                                     char(dat2), char(dat3), char(dat4), char(sum)};
    return QByteArray(eight, kFrameBytes);
}

QByteArray hexFrame(const QByteArray &bytes, char direction)
{
    QByteArray text;
    text.reserve(bytes.size() * 2 + 3);
    text.append('<');
    text.append(direction);
    text.append(bytes.toHex());
    text.append('>');
    return text;
}

QByteArray encodeRequest(FrameBytes &frame)
{
    frame.sum = frame.computedSum();
    return hexFrame(frame.toBytes(), 'T');
}

bool parseFrame(const QByteArray &text, FrameBytes &out)
{
    if (text.size() < 2 + 2 * kFrameBytes)
        return false;
    quint8 b[kFrameBytes];
    for (int i = 0; i < kFrameBytes; ++i) {
        const int hi = hexValue(text.at(2 + 2 * i));
        const int lo = hexValue(text.at(3 + 2 * i));
        if (hi < 0 || lo < 0)
            return false; // not hexadecimal: a damaged frame, never a zero reply
        b[i] = quint8(hi << 4 | lo);
    }
    FrameBytes f;
    f.addr = b[0];
    f.sn = b[1];
    f.cmd = b[2];
    f.dat1 = b[3];
    f.dat2 = b[4];
    f.dat3 = b[5];
    f.dat4 = b[6];
    f.sum = b[7];
    if (f.computedSum() != f.sum)
        return false;
    out = f;
    return true;
}

} // namespace wireproto
