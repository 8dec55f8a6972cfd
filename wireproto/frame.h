#ifndef WIREPROTO_FRAME_H
#define WIREPROTO_FRAME_H

// The ASCII frame: eight bytes (ADDR, SN, CMD, DAT1 to DAT4 and their 8-bit sum) written as
// '<', a direction letter ('T' request, 'F' reply), sixteen hex digits and '>'.

#include <QByteArray>
#include <QtGlobal>

namespace wireproto {

constexpr int kFrameBytes = 8;
constexpr int kFrameChars = 19;

// The eight frame bytes in wire order.
struct FrameBytes
{
    quint8 addr = 0;
    quint8 sn = 0;
    quint8 cmd = 0;
    quint8 dat1 = 0;
    quint8 dat2 = 0;
    quint8 dat3 = 0;
    quint8 dat4 = 0;
    quint8 sum = 0;

    // The sum of the seven bytes before it.
    quint8 computedSum() const;
    // The eight bytes, the stored sum last.
    QByteArray toBytes() const;
    // Counted block length of a reply: DAT3 + 256 * DAT4.
    int countedLength() const { return dat3 + 256 * dat4; }
};

// '<', `direction`, two lower-case hex digits per byte of `bytes` (any number), '>'.
QByteArray hexFrame(const QByteArray &bytes, char direction = 'T');

// Request frame of the seven bytes of `frame`: sets frame.sum to their sum and returns the
// 19 characters "<T...>".
QByteArray encodeRequest(FrameBytes &frame);

// Reads the eight hex pairs (either case) after the first two characters of `text` into
// `out`. False, `out` untouched, when the text is shorter than 18 characters, a pair is not
// hexadecimal or the eighth pair differs from the sum of the seven others.
bool parseFrame(const QByteArray &text, FrameBytes &out);

} // namespace wireproto

#endif
