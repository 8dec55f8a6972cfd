/*
 * Decodes a reply frame that starts with "<F" into a record, then decides how many of the bytes
 * received after it belong to that reply. decodeHalvoJuvraFrame reads seven hexadecimal pairs,
 * computes CHKSUM itself from them, and takes sumMatches from a strict wireproto::parseFrame of
 * the whole frame. parseHalvoJuvraReply refuses a reply frame whose sum fails. It takes the block
 * length from DAT3/DAT4, or from a Fixed row of the reply table, and keeps that many leading block
 * bytes.
 */
#include "halvojuvrareply.h"

#include "wireproto/checksum.h"
#include "wireproto/frame.h"
#include "wireproto/replytable.h"

#include <algorithm>
#include <cctype>

namespace cmdforge {

namespace {

// Sixteen digits are seven bytes plus the pair holding their sum.
constexpr int kDigits = 16;

// One or two hexadecimal digits; -1 for none or anything else.
int hexPair(const QByteArray &pair)
{
    const bool hex = std::all_of(pair.begin(), pair.end(), [](char c) { return std::isxdigit(uchar(c)) != 0; });
    // At most two digits reach toInt, so a valid result is in 0 to 255; an empty pair comes from a
    // frame too short to reach it.
    return pair.isEmpty() || !hex ? -1 : pair.toInt(nullptr, 16);
}

} // namespace

HalvoJuvraFrame decodeHalvoJuvraFrame(const QByteArray &frame)
{
    HalvoJuvraFrame out;
    if (frame.size() < 2 || frame.at(0) != '<' || frame.at(1) != 'F')
        return out;
    out.isReply = true;
    QByteArray text = frame.mid(2, kDigits);
    // Digits after an embedded zero byte count as missing, so their pairs read as 0 rather than
    // being parsed.
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);

    quint8 bytes[7];
    for (int i = 0; i < 7; ++i)
        bytes[i] = quint8(qMax(0, hexPair(text.mid(2 * i, 2))));
    model_Protocoldata &r = out.record;
    r.ADDR = bytes[0];
    r.SN = bytes[1];
    r.CMD = bytes[2];
    r.DAT1 = bytes[3];
    r.DAT2 = bytes[4];
    r.DAT3 = bytes[5];
    r.DAT4 = bytes[6];
    // CHKSUM is recomputed from the decoded bytes, not copied from the received pair; the received
    // pair is judged only by parseFrame below.
    r.CHKSUM = wireproto::sum8(bytes, 7);
    wireproto::FrameBytes strict;
    out.sumMatches = wireproto::parseFrame(frame, strict);
    return out;
}

HalvoJuvraReply parseHalvoJuvraReply(const QByteArray &block, const QByteArray &frame)
{
    HalvoJuvraReply out;
    if (block.isEmpty() || frame.isEmpty())
        return out;
    const HalvoJuvraFrame decoded = decodeHalvoJuvraFrame(frame);
    out.reply = decoded.record;
    // A frame without "<F" is not refused here; it goes on with the default record.
    if (decoded.isReply && !decoded.sumMatches) {
        out.verdict = HalvoJuvraVerdict::BadSum;
        return out;
    }
    const model_Protocoldata &r = out.reply;
    // DAT3 holds the low byte: DAT3 0x10 and DAT4 0x02 give 0x0210, that is 528 bytes.
    out.length = int(r.DAT3) | int(r.DAT4) << 8;
    // The fixed-length replies are the Fixed rows of the UDP column of the reply table.
    const auto b = wireproto::replyBlock(wireproto::Transport::Udp, r.CMD, r.DAT1, r.DAT3, r.DAT4);
    // A Fixed row overrides DAT3/DAT4, so NoLength below is judged on the table's length for those
    // commands.
    if (b.rule == wireproto::BlockRule::Fixed) {
        out.length = b.length;
        out.fixedLength = true;
    }
    if (out.length == 0) {
        out.verdict = HalvoJuvraVerdict::NoLength;
        return out;
    }
    if (block.size() < out.length) {
        out.verdict = HalvoJuvraVerdict::ShortBlock;
        return out;
    }
    // Only the first `length` bytes are kept, so trailing bytes from the next reply never enter
    // the record.
    out.reply.arryDatablock = block.left(out.length);
    out.verdict = HalvoJuvraVerdict::Accepted;
    return out;
}

} // namespace cmdforge
