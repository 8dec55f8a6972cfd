#ifndef SENDSTEP_P_H
#define SENDSTEP_P_H

#include "model_protocoldata.h"

#include <QByteArray>

// Steps that the command classes of this library share. Not exported.
namespace cmdforge {

// Writes the 8-bit sum of buf[0..n-1] to buf[n]; the buffer holds n + 1 bytes.
void putSum(uchar *buf, int n);

// The first `len` bytes of `data`; empty for a null pointer or a length of 0 or less.
QByteArray copyBlock(const uchar *data, int len);

// `data` followed by one byte holding its 8-bit sum.
QByteArray withSum(const QByteArray &data);

// A default record carrying one command: SN 0, unicast, the given bytes, time-out and block
// (the first `len` bytes of `buf`; none when `buf` is null).
model_Protocoldata commandRecord(uchar cmd, uchar dat1, uchar dat2, uchar dat3, uchar dat4, int timeout,
                                 const uchar *buf, int len);

// Pushes a copy of `record` onto the shared send queue. A positive `pauseMs` is spent with
// the send lock still held.
void pushCommand(const model_Protocoldata &record, int pauseMs);

} // namespace cmdforge

#endif
