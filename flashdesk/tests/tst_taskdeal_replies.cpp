// Reply handling, device identity, versions and the command log lines of the update engine,
// driven through its two slots on the test's thread.
#include "biz_cmdswork.h"
#include "fakelink.h"
#include "tempworkdir.h"
#include "uiprocbasefunction_updatetool_desktop.h"
#include "uiproctaskdeal_updatetool_desktop.h"
#include "updatefilebuilder.h"

#include <QMutexLocker>
#include <QSignalSpy>
#include <QtTest>

using Task = UiprocTaskDeal_UpdateTool_Desktop;
using testsupport::ReplyInjector;

namespace {

// Drains the shared send queue under its lock and returns the commands in queue order. The queue
// is left empty, so each check sees only what the last step queued.
QList<model_Protocoldata> takeQueued()
{
    QMutexLocker l(&biz_CMDSWork::HexCmdlock);
    QList<model_Protocoldata> out;
    while (!biz_CMDSWork::queueHexCmd.isEmpty())
        out.append(biz_CMDSWork::queueHexCmd.dequeue());
    return out;
}

// Renders CMD, DAT1 and DAT2 as two lower-case hex digits each. For example, CMD 0x9A, DAT1 0xB1
// and DAT2 0x10 give "9a/b1/10", so expected queues can be written as short lists.
QString frameOf(const model_Protocoldata &c)
{
    return QStringLiteral("%1/%2/%3")
        .arg(c.CMD, 2, 16, QLatin1Char('0'))
        .arg(c.DAT1, 2, 16, QLatin1Char('0'))
        .arg(c.DAT2, 2, 16, QLatin1Char('0'));
}

QStringList framesOf(const QList<model_Protocoldata> &l)
{
    QStringList out;
    for (const model_Protocoldata &c : l)
        out << frameOf(c);
    return out;
}

// The text after the time stamp and the dashes.
QString logText(const QString &line)
{
    // If there is no run of five dashes, the whole line is returned, so a line without a stamp
    // fails the comparison instead of being cut at a wrong place.
    const int at = line.indexOf(QLatin1String("-----"));
    return at < 0 ? line : line.mid(at + 5);
}

} // namespace

class TstTaskDealReplies : public QObject
{
    Q_OBJECT
private slots:
    // Commands and replies are kept in static queues, so they are cleared on both sides of each
    // test.
    void init() { testsupport::resetQueues(); }
    void cleanup() { testsupport::resetQueues(); }

    void commandText_data();
    void commandText();
    void deviceType_data();
    void deviceType();
    void serialNumbers_data();
    void serialNumbers();
    void replyWithAddressIsIgnored();
    void versions_data();
    void versions();
    void versionQuerySendsEveryRequest();
    void sentCommandLogs_data();
    void sentCommandLogs();
    void hardwareVersionIsReported();
    void unsolicitedAcknowledgementsOnlyLog();
    void logLineShape();
    void entryPointsRefuseBadArguments();
};

// The text is T for sent or F for received, the SN as four hex digits, CMD, DAT1 to DAT4, and a
// sum of those bytes. For example, 01+9A+20 = 0xBB, and 02+9A+A1+04 = 0x141, which keeps 0x41.
void TstTaskDealReplies::commandText_data()
{
    QTest::addColumn<bool>("sent");
    QTest::addColumn<int>("sn");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("dat1");
    QTest::addColumn<int>("dat3");
    QTest::addColumn<QString>("text");
    QTest::newRow("boot loader sent") << true << 1 << 0x9A << 0x20 << 0 << "<T00019A20000000BB>";
    QTest::newRow("block size reply") << false << 2 << 0x9A << 0xA1 << 4 << "<F00029AA100040041>";
}

void TstTaskDealReplies::commandText()
{
    QFETCH(bool, sent);
    QFETCH(int, sn);
    QFETCH(int, cmd);
    QFETCH(int, dat1);
    QFETCH(int, dat3);
    QFETCH(QString, text);
    model_Protocoldata r = ReplyInjector::reply(quint8(cmd), quint8(dat1), 0, quint8(dat3), 0);
    r.SN = quint8(sn);
    r.CHKSUM = 0x55; // the text carries its own sum, not the record's
    QCOMPARE(Task::produceCmds(sent, r), text);
}

// DAT2 to DAT4 of the 0x68/0x01 reply form the type code. Each row gives the expected device name,
// whether sendNotJUVRA fires, and the follow-up commands queued in order.
void TstTaskDealReplies::deviceType_data()
{
    QTest::addColumn<int>("d2");
    QTest::addColumn<int>("d3");
    QTest::addColumn<int>("d4");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("notJuvra");
    QTest::addColumn<QStringList>("queued");
    QTest::newRow("pebro+") << 0x41 << 0x01 << 0x03 << "pebro+" << true << QStringList{"f1/44/00"};
    QTest::newRow("pebro") << 0x41 << 0x01 << 0x00 << "pebro" << true << QStringList{"f1/44/00"};
    QTest::newRow("KASTU asks the plain serial number") << 0x41 << 0x01 << 0x02 << "KASTU" << true
                                                        << QStringList{"6a/11/00"};
    QTest::newRow("no row for 0x400000") << 0x40 << 0x00 << 0x00 << "UnknownType" << true
                                         << QStringList{"6a/11/00"};
    QTest::newRow("unknown code") << 0x12 << 0x34 << 0x56 << "UnknownType" << true << QStringList{"6a/11/00"};
    // This is the only row where sendNotJUVRA stays silent. It queues a 6a/19 request ahead of the
    // plain serial-number request.
    QTest::newRow("HALVOJUVRA asks the hardware version") << 0x28 << 0x00 << 0x00 << "HALVOJUVRA" << false
                                                          << QStringList{"6a/19/00", "6a/11/00"};
}

void TstTaskDealReplies::deviceType()
{
    QFETCH(int, d2);
    QFETCH(int, d3);
    QFETCH(int, d4);
    QFETCH(QString, name);
    QFETCH(bool, notJuvra);
    QFETCH(QStringList, queued);
    Task task;
    QSignalSpy type(&task, &Task::sendDeviceType);
    QSignalSpy names(&task, &Task::sendUpdateDeviceName);
    QSignalSpy notJ(&task, &Task::sendNotJUVRA);
    model_Protocoldata r = ReplyInjector::reply(0x68, 0x01, quint8(d2), quint8(d3), quint8(d4));
    task.taskCmdProcess(&r);
    QCOMPARE(type.count(), 1);
    // The type code is packed with the high byte first, so 0x41, 0x01, 0x03 give 0x410103.
    QCOMPARE(type.at(0).at(0).toInt(), d2 << 16 | d3 << 8 | d4);
    QCOMPARE(names.count(), 1);
    QCOMPARE(names.at(0).at(0).toString(), name);
    QCOMPARE(notJ.count(), notJuvra ? 1 : 0);
    const QList<model_Protocoldata> sent = takeQueued();
    QCOMPARE(framesOf(sent), queued);
    for (const model_Protocoldata &c : sent)
        QCOMPARE(c.TimeOut, 2000);
}

// A 6a/11 reply gives DAT2 and DAT3 as four hex digits, so 0x0A and 0x3F give "0a3f". An f1/44
// reply reads text from byte 15 of the block, at most five bytes, stopping at a zero byte or at
// the end of the block.
void TstTaskDealReplies::serialNumbers_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("dat1");
    QTest::addColumn<int>("d2");
    QTest::addColumn<int>("d3");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("sn");
    QByteArray block(21, 'x');
    // A zero byte is placed at offset 18, so the text stops after "AB1" and the "Z" is never read.
    block.replace(15, 5, QByteArray("AB1\0Z", 5));
    QTest::newRow("two bytes as hex") << 0x6A << 0x11 << 0x0A << 0x3F << QByteArray() << "0a3f";
    QTest::newRow("pebro text up to the zero byte") << 0xF1 << 0x44 << 0 << 0 << block << "AB1";
    // Six characters follow offset 15, and only the first five are taken, so the "!" is dropped.
    QTest::newRow("pebro text of five bytes") << 0xF1 << 0x44 << 0 << 0 << QByteArray(15, 'x') + "98765!"
                                              << "98765";
    QTest::newRow("short pebro block read as far as it goes") << 0xF1 << 0x44 << 0 << 0
                                                              << QByteArray(15, 'x') + "QR" << "QR";
    // A block shorter than 15 bytes still emits the signal, with an empty serial number.
    QTest::newRow("pebro block without the text") << 0xF1 << 0x44 << 0 << 0 << QByteArray(3, 'x') << "";
}

void TstTaskDealReplies::serialNumbers()
{
    QFETCH(int, cmd);
    QFETCH(int, dat1);
    QFETCH(int, d2);
    QFETCH(int, d3);
    QFETCH(QByteArray, block);
    QFETCH(QString, sn);
    Task task;
    QSignalSpy spy(&task, &Task::sendUpdateDeviceSN);
    model_Protocoldata r = ReplyInjector::reply(quint8(cmd), quint8(dat1), quint8(d2), quint8(d3), 0, block);
    task.taskCmdProcess(&r);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), sn);
}

// Three different kinds of reply, each with a non-zero address, are all dropped. None of them
// emits a signal, records a last reply or queues a follow-up.
void TstTaskDealReplies::replyWithAddressIsIgnored()
{
    Task task;
    QSignalSpy type(&task, &Task::sendDeviceType);
    QSignalSpy sn(&task, &Task::sendUpdateDeviceSN);
    QSignalSpy log(&task, &Task::sendUpdateLog);
    model_Protocoldata r = ReplyInjector::reply(0x68, 0x01, 0x41, 0x01, 0x03);
    r.ADDR = 1;
    task.taskCmdProcess(&r);
    model_Protocoldata s = ReplyInjector::reply(0x6A, 0x11, 1, 2);
    s.ADDR = 0x10;
    task.taskCmdProcess(&s);
    model_Protocoldata b = ReplyInjector::reply(0x9A, 0xA3, 0, 6, 0);
    b.ADDR = 2;
    task.taskCmdProcess(&b);
    QCOMPARE(type.count(), 0);
    QCOMPARE(sn.count(), 0);
    QCOMPARE(log.count(), 0);
    QVERIFY(task.lastRecvCmd().isEmpty());
    QVERIFY(takeQueued().isEmpty());
}

void TstTaskDealReplies::versions_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("row");  // -1: no signal
    QTest::addColumn<QString>("text");
    // Sections: 0 MCU "mcu.bin" at 0x10, 1 FPGA at 0x20, 2 MCU "pebro.bin" at 0x38, 3 FPGA "live.bin" at 0x40.
    QTest::newRow("MCU 1.02") << 0xB1 << 0x10 << 0x0102 << 0 << "1.02";
    // The high byte is the major part and the low byte the minor part, both in decimal with a
    // two-digit minor. So 0x0102 gives "1.02" and 0x0A0F gives "10.15".
    QTest::newRow("FPGA 10.15") << 0xB3 << 0x20 << 0x0A0F << 1 << "10.15";
    // 0xFFFF is shown as "-.-" rather than as numbers.
    QTest::newRow("unknown version") << 0xB3 << 0x20 << 0xFFFF << 1 << "-.-";
    QTest::newRow("no FPGA at that address") << 0xB3 << 0x55 << 0x0101 << -1 << "";
    QTest::newRow("kind must match") << 0xB5 << 0x10 << 0x0101 << -1 << "";
    QTest::newRow("pebro MCU section answers in row 0") << 0xB1 << 0x24 << 0x0203 << 0 << "2.03";
    QTest::newRow("pebro chip section stays silent") << 0xB3 << 0x2C << 0x0203 << -1 << "";
}

void TstTaskDealReplies::versions()
{
    QFETCH(int, code);
    QFETCH(int, address);
    QFETCH(int, version);
    QFETCH(int, row);
    QFETCH(QString, text);
    testsupport::TempWorkDir dir;
    UpdateFileBuilder b;
    b.add(0, "mcu.bin", 0x10, UpdateFileBuilder::pattern(10))
        .add(1, "fpga.bin", 0x20, UpdateFileBuilder::pattern(10))
        .add(0, "pebro.bin", 0x38, UpdateFileBuilder::pattern(10))
        .add(1, "live.bin", 0x40, UpdateFileBuilder::pattern(10));
    // The sections loaded here fill the static list that version replies are matched against. The
    // size check shows all four were read before any reply is processed.
    QVERIFY(b.write(dir.filePath("u.bin")));
    uiprocbasefunction_updatetool_desktop files;
    files.refreshFileData(dir.filePath("u.bin"));
    QCOMPARE(uiprocbasefunction_updatetool_desktop::getListInfo().size(), 4);

    Task task;
    QSignalSpy spy(&task, &Task::sendUpdateVersion);
    // The address goes in DAT2, and the version is split into DAT3 (high byte) and DAT4 (low
    // byte).
    model_Protocoldata r = ReplyInjector::reply(0x9A, quint8(code), quint8(address), quint8(version >> 8),
                                                quint8(version & 0xFF));
    task.taskCmdProcess(&r);
    if (row < 0) {
        QCOMPARE(spy.count(), 0);
    } else {
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), row);
        QCOMPARE(spy.at(0).at(1).toString(), text);
    }
}

void TstTaskDealReplies::versionQuerySendsEveryRequest()
{
    testsupport::TempWorkDir dir;
    UpdateFileBuilder b;
    b.add(0, "mcu.bin", 0x10, UpdateFileBuilder::pattern(4))
        .add(4, "edid.bin", 0x130, UpdateFileBuilder::pattern(4))
        .add(0, "pebroPlus.bin", 0x24, UpdateFileBuilder::pattern(4))
        .add(6, "live.bin", 0x05, UpdateFileBuilder::pattern(4));
    QVERIFY(b.write(dir.filePath("u.bin")));
    uiprocbasefunction_updatetool_desktop files;
    files.refreshFileData(dir.filePath("u.bin"));

    Task task;
    task.f_getOldVerSion();
    // f_getOldVerSion queues the type request first and then one version request per section. The
    // section at 0x130 appears as its low byte, 0x30.
    QCOMPARE(framesOf(takeQueued()),
             (QStringList{"68/01/00", "9a/b1/10", "9a/bd/30", "9a/b1/10", "9a/bb/f1"}));
    task.f_getPebroOldVerSion();
    // The pebro variant queues the same per-section requests without the leading type request.
    QCOMPARE(framesOf(takeQueued()), (QStringList{"9a/b1/10", "9a/bd/30", "9a/b1/10", "9a/bb/f1"}));
}

// Each row gives a sub-command and the log text expected after the stamp. An empty text means no
// line is expected.
void TstTaskDealReplies::sentCommandLogs_data()
{
    QTest::addColumn<int>("dat1");
    QTest::addColumn<QString>("line"); // empty: no line
    // The sent text uses SN 5 and DAT2 0x10. For example, 05+9A+20+10 gives the sum 0xCF.
    QTest::newRow("boot loader") << 0x20 << "Send Goto Bootloader Cmd(<T00059A20100000CF>)Ok!";
    QTest::newRow("write carries no kind") << 0xAA << "Send Write Data Cmd(<T00059AAA10000059>) Ok!";
    QTest::newRow("EDID block size") << 0xAD << "Send Read EDID BlockSize Cmd(<T00059AAD1000005C>) Ok!";
    QTest::newRow("MCU block size") << 0xA1 << "Send Read MCU BlockSize Cmd(<T00059AA110000050>) Ok!";
    QTest::newRow("version request") << 0xB5 << "";
    QTest::newRow("other sub-command") << 0x21 << "";
}

void TstTaskDealReplies::sentCommandLogs()
{
    QFETCH(int, dat1);
    QFETCH(QString, line);
    Task task;
    QSignalSpy log(&task, &Task::sendUpdateLog);
    model_Protocoldata c = ReplyInjector::reply(0x9A, quint8(dat1), 0x10);
    c.SN = 5;
    task.taskGetSendCmd(&c);
    // The text of the last sent command is recorded whether or not a log line follows.
    QCOMPARE(task.lastSendCmd(), Task::produceCmds(true, c));
    if (line.isEmpty()) {
        QCOMPARE(log.count(), 0);
    } else {
        QCOMPARE(log.count(), 1);
        QCOMPARE(logText(log.at(0).at(0).toString()), line);
    }
}

void TstTaskDealReplies::hardwareVersionIsReported()
{
    Task task;
    QSignalSpy hw(&task, &Task::sendHardwareVersion);
    model_Protocoldata c = ReplyInjector::reply(0x6A, 0x19, 0);
    task.taskGetSendCmd(&c);
    QCOMPARE(hw.count(), 1);
    // Queuing the 6a/19 request alone reports the hardware version, here 0 from the command's
    // DAT2.
    QCOMPARE(hw.at(0).at(0).toInt(), 0);
}

void TstTaskDealReplies::unsolicitedAcknowledgementsOnlyLog()
{
    // Nothing was sent: acknowledgements change nothing, block-size replies only log.
    Task task;
    QSignalSpy log(&task, &Task::sendUpdateLog);
    // No block-size request was sent, so the reply must leave the stored size for index 2
    // unchanged.
    const quint16 before = task.blockSizeOf(2);
    model_Protocoldata size = ReplyInjector::reply(0x9A, 0xA5, 0, 4, 0);
    task.taskCmdProcess(&size);
    QCOMPARE(task.blockSizeOf(2), before);
    QCOMPARE(log.count(), 1);
    QCOMPARE(logText(log.at(0).at(0).toString()),
             QStringLiteral("Recv Read VIDEO BlockSize Cmd(%1) Ok!").arg(task.lastRecvCmd()));
    model_Protocoldata ack = ReplyInjector::reply(0x9A, 0xA0, 0, 0, 0);
    task.taskCmdProcess(&ack);
    model_Protocoldata boot = ReplyInjector::reply(0x9A, 0x20, 0, 0, 0);
    task.taskCmdProcess(&boot);
    // The acknowledgement and boot loader replies add no line, so the count stays at one.
    QCOMPARE(log.count(), 1);
}

void TstTaskDealReplies::logLineShape()
{
    Task task;
    QSignalSpy log(&task, &Task::sendUpdateLog);
    model_update_tool s;
    // The padded name appears trimmed in the log line.
    s.name = QStringLiteral("  mcu.bin ");
    s.address = 16;
    s.kind = 0;
    task.produceTaskLogs(s, Task::Success);
    task.produceLogs(Task::LOG_CMD_TIMEOUT, MCU, QStringLiteral("<T00019A20000000BB>"));
    // An out-of-range log code writes no line, which is why only two lines are counted.
    task.produceLogs(Task::LOG_ENUM(11), MCU, QStringLiteral("x"));
    QCOMPARE(log.count(), 2);
    // The stamp is the date, the time with milliseconds, and then five dashes.
    const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3}-----"));
    QVERIFY(stamp.match(log.at(0).at(0).toString()).hasMatch());
    QCOMPARE(logText(log.at(0).at(0).toString()), QStringLiteral("(mcu.bin_ID=16)  Update State is Success"));
    QCOMPARE(logText(log.at(1).at(0).toString()), QStringLiteral("Cmd(<T00019A20000000BB>) Timeout!"));
    QCOMPARE(Task::f_getTaskRetState(Task::COMFail), QStringLiteral("COM Fail"));
    QCOMPARE(Task::f_getTaskRetState(Task::NSSkip), QStringLiteral("NS Skip"));
    // Codes and chip numbers outside the known values give an empty string.
    QCOMPARE(Task::f_getTaskRetState(Task::TASK_RET_CODE(10)), QString());
    QCOMPARE(Task::f_getChipName(EDID), QStringLiteral("EDID"));
    QCOMPARE(Task::f_getChipName(CHIP_ENUM(7)), QString());
    s.kind = 1;
    s.address = 0x1234;
    // Kind 1 is named FPGA, and the address 0x1234 is shown as 52, the decimal value of its low
    // byte 0x34.
    QCOMPARE(Task::f_getSigelFile_TaskMsgStr(Task::Fail, s), QStringLiteral("Update The Task (FPGA,Id=52) Fail."));
}

void TstTaskDealReplies::entryPointsRefuseBadArguments()
{
    testsupport::TempWorkDir dir;
    Task task;
    QSignalSpy chip(&task, &Task::sendUpdateCurChipNum);
    QSignalSpy fail(&task, &Task::sendUpdateFail);

    UpdateFileBuilder none;
    QVERIFY(none.write(dir.filePath("empty.bin")));
    uiprocbasefunction_updatetool_desktop files;
    files.refreshFileData(dir.filePath("empty.bin"));
    QVERIFY(uiprocbasefunction_updatetool_desktop::getListInfo().isEmpty());
    // With no sections loaded, even index 0 and "all" are refused.
    QVERIFY(!task.f_updateOneChip(0));
    QVERIFY(!task.f_updateManyChip(QStringLiteral("all"), 0));

    UpdateFileBuilder b;
    for (int i = 0; i < 5; ++i)
        b.add(1, QStringLiteral("s%1").arg(i), i, UpdateFileBuilder::pattern(8));
    QVERIFY(b.write(dir.filePath("five.bin")));
    files.refreshFileData(dir.filePath("five.bin"));
    QCOMPARE(uiprocbasefunction_updatetool_desktop::getListInfo().size(), 5);

    // With five sections, only indexes 0 to 4 are accepted, so 5 and -1 are refused.
    QVERIFY(!task.f_updateOneChip(5));
    QVERIFY(!task.f_updateOneChip(-1));
    // Each of these calls is refused: two indexes with a count of 3, an empty list, indexes past
    // the last section, parts that are not numbers, and upper-case "ALL".
    QVERIFY(!task.f_updateManyChip(QStringLiteral("1_2"), 3));
    QVERIFY(!task.f_updateManyChip(QStringLiteral(""), 0));
    QVERIFY(!task.f_updateManyChip(QStringLiteral("7_9"), 2));
    QVERIFY(!task.f_updateManyChip(QStringLiteral("x_y"), 2));
    QVERIFY(!task.f_updateManyChip(QStringLiteral("ALL"), 1));
    // A refused call emits no chip or failure signal and queues no command.
    QCOMPARE(chip.count(), 0);
    QCOMPARE(fail.count(), 0);
    QVERIFY(takeQueued().isEmpty());
}

QTEST_GUILESS_MAIN(TstTaskDealReplies)
#include "tst_taskdeal_replies.moc"
