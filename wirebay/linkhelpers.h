#ifndef WIREBAY_LINKHELPERS_H
#define WIREBAY_LINKHELPERS_H

// Helpers shared by the transports; not exported.

#include "model_protocoldata.h"
#include "stoppableworker.h"

#include <QByteArray>
#include <QString>

class biz_CMDSWork;

namespace wirebay {

// Runs clearQueue of `work` (the shared queue) on a short-lived thread of `tasks`.
void clearQueueLater(StoppableWorker &tasks, biz_CMDSWork *work);

// Bytes as text the way QString takes a QByteArray: UTF-8, up to the first zero byte.
QString textOf(const QByteArray &bytes);

// ASCII request: stores the sum of the seven frame bytes into `rec.CHKSUM` and returns the
// 19 frame characters followed by the data block.
QByteArray asciiProduce(model_Protocoldata &rec);

// A reply record from a 19-byte reply; false, `out` untouched, when the frame does not parse.
bool asciiParse(const QByteArray &frame, model_Protocoldata &out);

// Parses a 19-byte reply into `out` (left alone on failure); a failure writes `failText`
// and the 16 hex characters to the debug stream.
bool asciiParseInto(const QByteArray &frame, model_Protocoldata *out, const char *failText);

// The 16 hex characters of a reply, for the debug lines.
QString asciiDigits(const QByteArray &frame);

// The reply hand-off: reply lock, push, send lock, bRetFlag true.
void handOff(const model_Protocoldata &reply);

// Sets bRetFlag under the send lock.
void setRetFlag(bool flag);

} // namespace wirebay

#endif
