#ifndef TESTSUPPORT_COMMANDRECORDS_H
#define TESTSUPPORT_COMMANDRECORDS_H

#include "model_protocoldata.h"

#include <QString>
#include <QStringList>

namespace testsupport {

// One queued command as text: "cmd dat1 dat2 dat3 dat4 t<time-out>" in lower-case hex, then
// " | " and the data block in hex when it has one.
QString describeCommand(const model_Protocoldata &record);

// Takes the shared send queue and describes each command, in queue order.
QStringList takeDescribedCommands();

// Expands an expected line: a trailing " ~" after the block stands for the 8-bit sum of the
// block bytes written before it; "{n*xx}" stands for n copies of the byte xx.
QString expectedCommand(const QString &line);
QStringList expectedCommands(const QStringList &lines);

} // namespace testsupport

#endif
