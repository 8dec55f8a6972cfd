/*
 * Turns queued protocol commands into text lines, and expands shorthand in expected lines, so a
 * test can compare two string lists directly and see any mismatch as text.
 */
#include "commandrecords.h"

#include "deviceemulator.h"
#include "fakelink.h"

#include <QRegularExpression>

namespace testsupport {

namespace {
// Only the low byte is kept, so a negative or wider value still gives two digits, e.g. -1 gives
// "ff".
QString hex2(int v) { return QString("%1").arg(v & 0xFF, 2, 16, QChar('0')); }
} // namespace

QString describeCommand(const model_Protocoldata &r)
{
    QString line = QStringList{hex2(r.CMD), hex2(r.DAT1), hex2(r.DAT2), hex2(r.DAT3), hex2(r.DAT4)}.join(' ')
                   + QString(" t%1").arg(r.TimeOut);
    if (!r.arryDatablock.isEmpty())
        line += " | " + QString::fromLatin1(r.arryDatablock.toHex(' '));
    return line;
}

QStringList takeDescribedCommands()
{
    QStringList lines;
    for (const model_Protocoldata &r : takeSendQueue())
        lines << describeCommand(r);
    return lines;
}

QString expectedCommand(const QString &line)
{
    QString out = line;
    static const QRegularExpression repeat("\\{(\\d+)\\*([0-9a-f]{2})\\}");
    // Each pass replaces the first "{n*xx}" and searches again, e.g. "{3*00}" becomes "00 00 00".
    for (auto m = repeat.match(out); m.hasMatch(); m = repeat.match(out)) {
        QStringList copies;
        for (int i = 0; i < m.captured(1).toInt(); ++i)
            copies << m.captured(2);
        out.replace(m.capturedStart(), m.capturedLength(), copies.join(' '));
    }
    out = out.simplified();
    if (out.endsWith(" ~")) {
        const int bar = out.indexOf(" | ");
        // The block runs from just after " | " up to, but not including, " ~": e.g. "a | 01 02 ~"
        // gives block 01 02 with sum 03, and the line becomes "a | 01 02 03".
        const QByteArray block = QByteArray::fromHex(out.mid(bar + 3, out.size() - bar - 5).toLatin1());
        out = out.left(out.size() - 1) + hex2(emu::sum8(block));
    }
    return out;
}

QStringList expectedCommands(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines)
        out << expectedCommand(line);
    return out;
}

} // namespace testsupport
