/*
 * Glue between the transports, the ASCII frame code in wireproto and the static command queue of
 * biz_CMDSWork. It builds and parses ASCII frames, formats them for debug lines, and passes
 * replies or the send flag to that queue under its locks.
 */
#include "linkhelpers.h"

#include "biz_cmdswork.h"
#include "toolbin.h"
#include "wireproto/frame.h"
#include "wireproto/record.h"

#include <QDebug>
#include <QMutexLocker>

namespace wirebay {

void clearQueueLater(StoppableWorker &tasks, biz_CMDSWork *work)
{
    tasks.start([work] { work->clearQueue(); });
}

QString textOf(const QByteArray &bytes)
{
    // qstrnlen stops at the first zero byte, so "AB\0C" becomes "AB".
    const int n = int(qstrnlen(bytes.constData(), uint(bytes.size())));
    return QString::fromUtf8(bytes.constData(), n);
}

QByteArray asciiProduce(model_Protocoldata &rec)
{
    wireproto::FrameBytes f = wireproto::frameOf(rec);
    const QByteArray text = wireproto::encodeRequest(f);
    // The checksum is read back from the frame that was encoded, so the record carries the sum
    // that actually went out.
    rec.CHKSUM = f.sum;
    return text + rec.arryDatablock;
}

bool asciiParse(const QByteArray &frame, model_Protocoldata &out)
{
    wireproto::FrameBytes f;
    if (!wireproto::parseFrame(frame, f))
        return false;
    out = wireproto::recordOf(f);
    return true;
}

bool asciiParseInto(const QByteArray &frame, model_Protocoldata *out, const char *failText)
{
    // Parsing into a local first keeps *out unchanged when parsing fails; a null out still reports
    // success.
    model_Protocoldata r;
    if (!asciiParse(frame, r)) {
        qDebug() << failText << asciiDigits(frame);
        return false;
    }
    if (out)
        *out = r;
    return true;
}

QString asciiDigits(const QByteArray &frame)
{
    // Skips the leading "<F" and stops before the closing '>' at index 18 of a 19-byte frame.
    return QString::fromLatin1(frame.mid(2, 16));
}

void handOff(const model_Protocoldata &reply)
{
    biz_CMDSWork::pushReply(reply, true);
}

void setRetFlag(bool flag)
{
    // HexCmdlock guards bRetFlag together with queueHexCmd; the tests touch both under this lock.
    QMutexLocker l(&biz_CMDSWork::HexCmdlock);
    biz_CMDSWork::bRetFlag = flag;
}

} // namespace wirebay
