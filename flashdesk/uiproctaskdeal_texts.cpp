/*
 * Turns frames into hex text marked with a sent ('T') or received ('F') letter, and builds the
 * update log. Each log line is a timestamp, then a translatable template chosen by LOG_ENUM, with
 * the command text and, for block-size and version lines, the chip name filled in. Task results
 * are named through TASK_RET_CODE, and chip kinds through a fixed table of seven names.
 */
#include "uiproctaskdeal_updatetool_desktop.h"

#include "uiproctaskdeal_p.h"
#include "wireproto/frame.h"
#include "wireproto/record.h"

#include <QDateTime>

// The update engine's command texts, log lines and state names.

namespace {

// Indexed by LOG_ENUM, so the order must follow that enum. Entries 4 to 7, the block-size and
// version lines, take a chip name as %1 and the command as %2, and produceLogs fills them by that
// range.
const char *const kLogTexts[] = {
    QT_TRANSLATE_NOOP("UiprocTaskDeal_UpdateTool_Desktop", "Recv Cmd(%1) Ok!"),
    QT_TRANSLATE_NOOP("UiprocTaskDeal_UpdateTool_Desktop", "Send Cmd(%1) Ok!"),
    QT_TRANSLATE_NOOP("UiprocTaskDeal_UpdateTool_Desktop", "Recv Goto Bootloader Cmd(%1)Ok!"),
    QT_TRANSLATE_NOOP("UiprocTaskDeal_UpdateTool_Desktop", "Send Goto Bootloader Cmd(%1)Ok!"),
    QT_TRANSLATE_NOOP("UiprocTaskDeal_UpdateTool_Desktop", "Recv Read %1 BlockSize Cmd(%2) Ok!"),
    QT_TRANSLATE_NOOP("UiprocTaskDeal_UpdateTool_Desktop", "Send Read %1 BlockSize Cmd(%2) Ok!"),
    QT_TRANSLATE_NOOP("UiprocTaskDeal_UpdateTool_Desktop", "Send Read %1 Version Cmd(%2) Ok!"),
    QT_TRANSLATE_NOOP("UiprocTaskDeal_UpdateTool_Desktop", "Recv Read %1 Version Cmd(%2) Ok!"),
    QT_TRANSLATE_NOOP("UiprocTaskDeal_UpdateTool_Desktop", "Recv Write Data Cmd(%1) Ok!"),
    QT_TRANSLATE_NOOP("UiprocTaskDeal_UpdateTool_Desktop", "Send Write Data Cmd(%1) Ok!"),
    QT_TRANSLATE_NOOP("UiprocTaskDeal_UpdateTool_Desktop", "Cmd(%1) Timeout!"),
};

// Indexed by TASK_RET_CODE from 0 to 9. f_getTaskRetState rejects any other value.
const char *const kStateTexts[] = {
    QT_TRANSLATE_NOOP("UiprocTaskDeal_UpdateTool_Desktop", "TimeOut"),
    QT_TRANSLATE_NOOP("UiprocTaskDeal_UpdateTool_Desktop", "Success"),
    QT_TRANSLATE_NOOP("UiprocTaskDeal_UpdateTool_Desktop", "Fail"),
    QT_TRANSLATE_NOOP("UiprocTaskDeal_UpdateTool_Desktop", "Wait"),
    QT_TRANSLATE_NOOP("UiprocTaskDeal_UpdateTool_Desktop", "Skip"),
    QT_TRANSLATE_NOOP("UiprocTaskDeal_UpdateTool_Desktop", "Start"),
    QT_TRANSLATE_NOOP("UiprocTaskDeal_UpdateTool_Desktop", "COM Fail"),
    QT_TRANSLATE_NOOP("UiprocTaskDeal_UpdateTool_Desktop", "Termination"),
    QT_TRANSLATE_NOOP("UiprocTaskDeal_UpdateTool_Desktop", "NS Skip"),
    QT_TRANSLATE_NOOP("UiprocTaskDeal_UpdateTool_Desktop", "Stop"),
};

// Fills %1 (and %2) only where the translated text has them: a catalogue may drop them.
QString fill(QString text, const QString &a1, const QString *a2 = nullptr)
{
    // For example, "Cmd(%1) Timeout!" with the command text becomes "Cmd(<command text>)
    // Timeout!".
    if (text.contains(QLatin1String("%1")))
        text = text.replace(QLatin1String("%1"), a1);
    if (a2 && text.contains(QLatin1String("%2")))
        text = text.replace(QLatin1String("%2"), *a2);
    return text;
}

QString timeStamp()
{
    // Local time to the millisecond, followed by five dashes that separate it from the message.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz"))
        + QStringLiteral("-----");
}

} // namespace

QByteArray UiprocTaskDeal_UpdateTool_Desktop::changeData(bool sent, const QByteArray &frame)
{
    // The whole text is upper-cased, including the direction letter.
    return wireproto::hexFrame(frame, sent ? 'T' : 'F').toUpper();
}

QString UiprocTaskDeal_UpdateTool_Desktop::produceCmds(bool sent, const model_Protocoldata &r)
{
    wireproto::FrameBytes frame = wireproto::frameOf(r);
    // The checksum is recomputed from the fields, so the log shows the computed sum rather than
    // one taken from the bytes on the wire.
    frame.sum = frame.computedSum();
    return QString::fromLatin1(changeData(sent, frame.toBytes()));
}

void UiprocTaskDeal_UpdateTool_Desktop::produceLogs(LOG_ENUM log, CHIP_ENUM chipType, const QString &command)
{
    // A value outside the table is dropped without a log line.
    if (int(log) < 0 || int(log) > LOG_CMD_TIMEOUT)
        return;
    const QString text = tr(kLogTexts[log]);
    QString line;
    if (log >= LOG_RECV_READ_BLOCKSIZE && log <= LOG_RECV_READ_VERSION) {
        const QString name = f_getChipName(chipType);
        line = fill(text, name, &command);
    } else {
        line = fill(text, command);
    }
    emit sendUpdateLog(timeStamp() + line);
}

void UiprocTaskDeal_UpdateTool_Desktop::produceTaskLogs(const model_update_tool &section, TASK_RET_CODE state)
{
    // For example, a section named "FPGA.bin" at address 3 gives "(FPGA.bin_ID=3)  Update State is
    // Success" after the timestamp.
    const QString line = timeStamp()
        + QStringLiteral("(%1_ID=%2)  ").arg(section.name.trimmed()).arg(section.address)
        + tr("Update State is ") + f_getTaskRetState(state);
    emit sendUpdateLog(line);
}

QString UiprocTaskDeal_UpdateTool_Desktop::f_getTaskRetState(TASK_RET_CODE state)
{
    if (int(state) < 0 || int(state) > 9)
        return QString();
    return tr(kStateTexts[state]);
}

QString UiprocTaskDeal_UpdateTool_Desktop::f_getChipName(CHIP_ENUM chipType)
{
    // Index equals the kind number. Anything outside 0 to 6 gives an empty name.
    static const char *const names[] = {"MCU", "FPGA", "VIDEO", "FONT", "EDID", "PICTURE", "OSD"};
    if (int(chipType) < 0 || int(chipType) > 6)
        return QString();
    return QString::fromLatin1(names[chipType]);
}

QString UiprocTaskDeal_UpdateTool_Desktop::f_getSigelFile_TaskMsgStr(TASK_RET_CODE state, const model_update_tool &section)
{
    // Only the low byte of the address is shown. For example, this gives "Update The Task
    // (FPGA,Id=3) Success.".
    return tr("Update The Task (%1,Id=%2) %3.")
        .arg(f_getChipName(uiproctaskdeal::chipOf(section.kind)))
        .arg(section.address & 0xFF)
        .arg(f_getTaskRetState(state));
}
