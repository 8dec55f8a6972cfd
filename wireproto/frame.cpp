/*
 * Turns frame bytes into "<T...>" hex text and back. Parsing validates the digits and the sum in a
 * local copy before touching the caller's frame.
 */
#include "frame.h"

#include "checksum.h"

namespace wireproto {

quint8 FrameBytes::computedSum() const
{
    // The stored sum is left out, so an old value in it never affects the result.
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
    // Writes the sum into the caller's frame, so the caller sees the value that was sent.
    frame.sum = frame.computedSum();
    return hexFrame(frame.toBytes(), 'T');
}

bool parseFrame(const QByteArray &text, FrameBytes &out)
{
    // Only the length is checked up front; the first two characters and any closing '>' are not
    // examined.
    if (text.size() < 2 + 2 * kFrameBytes)
        return false;
    const QByteArray digits = text.mid(2, 2 * kFrameBytes);
    // With every one of the sixteen characters a hex digit, fromHex yields exactly eight bytes,
    // which the b(i) reads below rely on.
    for (char c : digits)
        if (!(c >= '0' && c <= '9') && !((c | 0x20) >= 'a' && (c | 0x20) <= 'f'))
            return false; // not hexadecimal: a damaged frame, never a zero reply
    const QByteArray bytes = QByteArray::fromHex(digits);
    const auto b = [&bytes](int i) { return quint8(bytes.at(i)); };
    FrameBytes f;
    f.addr = b(0);
    f.sn = b(1);
    f.cmd = b(2);
    f.dat1 = b(3);
    f.dat2 = b(4);
    f.dat3 = b(5);
    f.dat4 = b(6);
    f.sum = b(7);
    if (f.computedSum() != f.sum)
        return false;
    out = f;
    return true;
}

} // namespace wireproto
