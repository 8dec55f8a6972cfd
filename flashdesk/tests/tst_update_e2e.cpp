// Whole firmware updates through the real queue workers and links, against an emulated
// device over UDP on 127.0.0.1 and over a pseudo-terminal.
#include "biz_cmdswork.h"
#include "debugcapture.h"
#include "deviceemulator.h"
#include "updatefilebuilder.h"
#include "fakelink.h"
#include "fakehid.h"
#include "firmwaredevice.h"
#include "core_usb.h"
#include "hidbackend.h"
#include "icorebase.h"
#include "tempworkdir.h"
#include "flashdesk_timing.h"
#include "timingpolicy.h"
#include "uiprocbasefunction_updatetool_desktop.h"
#include "uiprocmain_updatetool_desktop.h"
#include "uiproctaskdeal_updatetool_desktop.h"
#include "waitfor.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <set>

#include <fcntl.h>
#include <unistd.h>

using Task = UiprocTaskDeal_UpdateTool_Desktop;
using testsupport::DeviceEmulator;
using testsupport::EmuRequest;
using testsupport::FakeHid;
using testsupport::FirmwareDevice;

namespace {

// Time-out of the commands: long enough that an answer a busy machine delays is never
// taken for a lost one.
const int kCmdTimeout = 1000;
// Time-out of a command meant to go unanswered, in cases where no answered command shares it.
const int kLostTimeout = 300;

// Sets the time-out `field` to `ms` and the pause before a reopen to twice that. As in the
// product, the engine's resend is queued after the queue has given the last send up; the
// queue counts its own two time-outs in send ticks, which a busy machine stretches.
void setTimeout(int DeskTiming::*field, int ms)
{
    // The reopen wait is set after the field and always follows it, so any call here also
    // overrides the reopen wait: with ms = 1000 the reopen pause becomes 2000, and a later direct
    // set of updateReopenWait is needed to shorten it alone.
    DeskTiming::store().set(field, ms);
    DeskTiming::store().set(&DeskTiming::updateReopenWait, 2 * ms);
}

// Everything the engine reports, in the order it was emitted.
class Recorder
{
public:
    // Every connection is direct, so each lambda runs on whichever engine thread emits the signal;
    // that is why every list is guarded by m_lock and every getter copies under it.
    explicit Recorder(Task *task)
    {
        // Shared by the event signals so that chip, state, done, fail and connect reports land in
        // one list in emission order, which the tests compare as a whole.
        auto add = [this](const QString &e) {
            QMutexLocker l(&m_lock);
            m_events << e;
        };
        QObject::connect(task, &Task::sendUpdateCurChipNum, task, [add](int i) { add(QStringLiteral("chip %1").arg(i)); },
                         Qt::DirectConnection);
        // Kept as "state <index> <text> <code>", for example "state 0 Success 1", so a test can
        // check the code along with the text.
        QObject::connect(task, &Task::sendUpdateState, task,
                         [add](int i, const QString &s, int t) { add(QStringLiteral("state %1 %2 %3").arg(i).arg(s).arg(t)); },
                         Qt::DirectConnection);
        QObject::connect(task, &Task::sendUpdateDone, task, [add] { add(QStringLiteral("done")); }, Qt::DirectConnection);
        QObject::connect(task, &Task::sendUpdateFail, task, [add](const QString &m) { add(QStringLiteral("fail ") + m); },
                         Qt::DirectConnection);
        QObject::connect(task, &Task::sendUpdateConnectState, task,
                         [add](bool s) { add(QStringLiteral("connect %1").arg(s ? "true" : "false")); },
                         Qt::DirectConnection);
        // Progress values go to their own lists, keeping the event list short enough to compare
        // exactly.
        QObject::connect(task, &Task::sendUpdateProcessValue, task, [this](double v) {
            QMutexLocker l(&m_lock);
            m_progress << v;
        }, Qt::DirectConnection);
        QObject::connect(task, &Task::sendUpdateAllProcessValue, task, [this](double v) {
            QMutexLocker l(&m_lock);
            m_overall << v;
        }, Qt::DirectConnection);
        QObject::connect(task, &Task::sendUpdateLog, task, [this](const QString &line) {
            QMutexLocker l(&m_lock);
            // Only the text after the first "-----" is kept, so tests can match log lines without
            // their leading part.
            const int at = line.indexOf(QLatin1String("-----"));
            m_logs << line.mid(at + 5);
        }, Qt::DirectConnection);
    }
    // Each getter returns a copy taken under the lock, so a caller can iterate while engine
    // threads keep appending.
    QStringList events() const { QMutexLocker l(&m_lock); return m_events; }
    QStringList logs() const { QMutexLocker l(&m_lock); return m_logs; }
    QList<double> progress() const { QMutexLocker l(&m_lock); return m_progress; }
    QList<double> overall() const { QMutexLocker l(&m_lock); return m_overall; }
    // The update ended: its report and the closing of the link are in.
    bool finished() const
    {
        // One snapshot is used for both checks so they agree; the last event must be a connect
        // report and a done or fail report must be somewhere before it, so a connect report alone
        // never counts as the end.
        const QStringList e = events();
        return !e.isEmpty() && e.last().startsWith(QLatin1String("connect"))
            && (e.contains(QStringLiteral("done")) || e.filter(QStringLiteral("fail ")).size() > 0);
    }

private:
    mutable QMutex m_lock;
    QStringList m_events;
    QStringList m_logs;
    QList<double> m_progress;
    QList<double> m_overall;
};

// The blocks a section is cut into, each with its sum byte.
QList<QByteArray> blocksOf(const QByteArray &section, int blockSize)
{
    // The last block is padded with zeros to full size; for example the 1128-byte MCU section in
    // wholeUpdate with 1024-byte blocks gives two blocks, the second holding 104 bytes and 920
    // zeros. An empty section gives no blocks at all.
    QList<QByteArray> out;
    for (int at = 0; at < section.size(); at += blockSize) {
        QByteArray b = section.mid(at, blockSize);
        b.append(QByteArray(blockSize - b.size(), '\0'));
        out << testsupport::emu::block(b);
    }
    return out;
}

QString requestText(const EmuRequest &r)
{
    // Each field is two lowercase hex digits joined by slashes, such as "9a/a1/10/00/00"; the
    // sequence number is left out, so resends of one command read the same.
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(r.cmd, 2, 16, QLatin1Char('0'))
        .arg(r.dat1, 2, 16, QLatin1Char('0'))
        .arg(r.dat2, 2, 16, QLatin1Char('0'))
        .arg(r.dat3, 2, 16, QLatin1Char('0'))
        .arg(r.dat4, 2, 16, QLatin1Char('0'));
}

QStringList requestTexts(const QList<FirmwareDevice::Seen> &seen)
{
    QStringList out;
    for (const FirmwareDevice::Seen &s : seen)
        out << requestText(s.request);
    return out;
}

// Distinct sends of one command by the engine (the queue's own resend repeats the sequence number).
int engineSends(const QList<FirmwareDevice::Seen> &seen, quint8 dat1, quint8 packet)
{
    // Counting distinct sequence numbers rather than requests means a repeat by the queue, which
    // reuses the number, counts once, while each new send by the engine counts again. Only the low
    // byte of the packet (dat3) is compared.
    std::set<int> sns;
    for (const FirmwareDevice::Seen &s : seen)
        if (s.request.cmd == 0x9A && s.request.dat1 == dat1 && s.request.dat3 == packet)
            sns.insert(s.request.sn);
    return int(sns.size());
}

// The command text of a request the engine sent to address 0.
QString sentText(int sn, quint8 dat1, quint8 dat2, quint8 dat3 = 0)
{
    // Built with the sequence number the device saw, so the text matches the exact frame the
    // engine logged for that send.
    model_Protocoldata c;
    c.SN = quint8(sn);
    c.CMD = 0x9A;
    c.DAT1 = dat1;
    c.DAT2 = dat2;
    c.DAT3 = dat3;
    return Task::produceCmds(true, c);
}

// The two links a whole update is run over.
void addLinkRows()
{
    // Every test that calls this runs once over UDP and once over the pseudo-terminal.
    QTest::addColumn<QString>("link");
    QTest::newRow("udp") << "udp";
    QTest::newRow("pty") << "pty";
}

// A connected engine and everything it reports; the engine (and its threads) goes first.
struct Engine
{
    // connectBIZ runs before any update call a test makes on the task.
    Engine() { task.connectBIZ(); }
    // Resetting the task here, in the body, destroys it before the members go; by default rec,
    // declared last, would be destroyed first and the reports the engine emits while shutting down
    // would reach a dead Recorder.
    ~Engine() { owner.reset(); }
    // Waits for the end report and the closing of the link.
    bool finishes(int timeoutMs = 20000) const
    {
        // Twenty seconds by default; tests that run many blocks or several timed-out sends pass a
        // longer wait.
        return testsupport::waitFor([this] { return rec.finished(); }, timeoutMs);
    }
    std::unique_ptr<Task> owner{new Task};
    Task &task = *owner;
    // Declared after the task, so it exists and is connected before any update starts.
    Recorder rec{&task};
};


} // namespace

// Each case gets a fresh FirmwareDevice and work directory in init(), while the main window object
// and the static command worker live for the whole run and are emptied between cases in cleanup().
class TstUpdateE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void wholeUpdate_data();
    void wholeUpdate();
    void singleSection_data();
    void singleSection();
    void duplicatedReplies_data();
    void duplicatedReplies();
    void unansweredWriteFails_data();
    void unansweredWriteFails();
    void deviceDropsOffAndComesBack_data();
    void deviceDropsOffAndComesBack();
    void stopAndBreak_data();
    void stopAndBreak();
    void failedMiddleSectionFailsTheUpdate();
    void blockSizeForAnotherKindFails();
    void allFFWriteAnswerLeavesTheWritePending();
    void indexText_data();
    void indexText();
    void linkThatCannotBeReopenedIsComFail_data();
    void linkThatCannotBeReopenedIsComFail();
    void destroyedMidUpdate();
    void identityAndVersions();
    void mcuOverUsbReopensAfterTheJump_data();
    void mcuOverUsbReopensAfterTheJump();

private:
    // Creates the emulator for "udp" or, for any other text, a pseudo-terminal, attaches m_dev to
    // it and points the main object's link at it; false means the link could not be set up.
    bool openLink(const QString &kind);
    // Writes the file to the work directory and loads it before an Engine is made, so the engine
    // starts with these sections.
    void loadFile(const UpdateFileBuilder &file);
    // Waits until the last FPGA block write the device saw is block `packet`.
    bool writeReached(int packet, int timeoutMs = 10000);
    // Every block reached the device whole, right behind a write request for its packet.
    bool deviceHolds(const QList<QByteArray> &blocks) const;
    // Owns the emulator of the current case; reset in cleanup and, in one case, mid-test to take
    // the port away.
    std::unique_ptr<DeviceEmulator> m_emu;
    // Owned by hand: created in init() and deleted in cleanup() after the emulator is gone, so
    // rules a test sets on it before openLink() still apply.
    FirmwareDevice *m_dev = nullptr;
    std::unique_ptr<testsupport::TempWorkDir> m_dir;
    // Created once in initTestCase() and deleted in cleanupTestCase(); its link is reinitialised
    // by each openLink().
    UiprocMain_UpdateTool_Desktop *m_main = nullptr;
};

void TstUpdateE2E::initTestCase()
{
    // Done once for the whole run; it must leave the static command worker in place, which every
    // case and cleanup() use.
    UiprocMain_UpdateTool_Desktop::init_UiprocMain(NETWORK);
    QVERIFY(UiprocMain_UpdateTool_Desktop::biz_cmdswork);
    m_main = new UiprocMain_UpdateTool_Desktop;
}

void TstUpdateE2E::cleanupTestCase()
{
    delete m_main;
    m_main = nullptr;
    // The workers are stopped only after the main object is deleted.
    UiprocMain_UpdateTool_Desktop::biz_cmdswork->stopWorkers();
}

void TstUpdateE2E::init()
{
    // Reset first so each case starts from the defaults and then gets the same short pauses and
    // one-second time-outs; setTimeout also sets the reopen pause to 2000 ms.
    TimingPolicy::reset();
    DeskTiming::store().set(&DeskTiming::updateFirstBlockTimeout, kCmdTimeout);
    // 150 ms here is what wholeUpdate checks as the least gap between the jump request and the
    // first block.
    DeskTiming::store().set(&DeskTiming::updateBootloaderWait, 150);
    setTimeout(&DeskTiming::updateCmdTimeout, kCmdTimeout);
    DeskTiming::store().set(&DeskTiming::updateResendWait, 50);
    DeskTiming::store().set(&DeskTiming::updateBreakReportWait, 20);
    DeskTiming::store().set(&DeskTiming::updateQueryTimeout, kCmdTimeout);
    // A fresh directory per case, so an update file from an earlier case is never loaded.
    m_dir.reset(new testsupport::TempWorkDir);
    m_dev = new FirmwareDevice;
}

void TstUpdateE2E::cleanup()
{
    // Let the last command settle before the device goes away.
    testsupport::waitFor([] {
        // The queue is read under its own lock, because the worker threads change it.
        QMutexLocker l(&biz_CMDSWork::HexCmdlock);
        return biz_CMDSWork::queueHexCmd.isEmpty();
    }, 5000);
    // The port closes while its pty is still there: a pty's number is free for the next one
    // opened on this machine as soon as both ends are closed.
    m_main->closeCom();
    // Destroying the emulator ends the device side of the link.
    m_emu.reset();
    // Nothing of this case may hold the next one up.
    UiprocMain_UpdateTool_Desktop::biz_cmdswork->clearQueue();
    delete m_dev;
    m_dev = nullptr;
    m_dir.reset();
    // Reset again so timing set by this case does not leak into the next one.
    TimingPolicy::reset();
}

bool TstUpdateE2E::openLink(const QString &kind)
{
    if (kind == QLatin1String("udp")) {
        auto *udp = new testsupport::UdpDevice;
        // The emulator is owned before its validity is checked, so cleanup() frees it either way.
        m_emu.reset(udp);
        if (!udp->isValid())
            return false;
        m_dev->attach(*udp);
        m_main->initNETWORK();
        if (!m_main->setDeviceIp(QStringLiteral("127.0.0.1")))
            return false;
        // The UDP emulator listens on a port it picked, so the static link is pointed at that
        // port.
        UiprocMain_UpdateTool_Desktop::icore->setPort(udp->port());
        return true;
    }
    auto *pty = new testsupport::PtyDevice;
    m_emu.reset(pty);
    if (!pty->isValid())
        return false;
    m_dev->attach(*pty);
    m_main->initSERIAL();
    // 115200 baud; the result of opening the pty's port is the result of the call.
    return m_main->openCom(pty->portName(), 115200);
}

void TstUpdateE2E::loadFile(const UpdateFileBuilder &file)
{
    const QString path = m_dir->filePath(QStringLiteral("update.bin"));
    // QVERIFY returns only from loadFile here; the failure is still recorded for the test.
    QVERIFY(file.write(path));
    uiprocbasefunction_updatetool_desktop files;
    files.refreshFileData(path);
}

bool TstUpdateE2E::writeReached(int packet, int timeoutMs)
{
    return testsupport::waitFor([&] {
        const QList<FirmwareDevice::Seen> writes = m_dev->seen(0x9A, 0xA2);
        // Only the last write counts and only its low packet byte (dat3) is compared.
        return !writes.isEmpty() && writes.last().request.dat3 == packet;
    }, timeoutMs);
}

void TstUpdateE2E::wholeUpdate_data()
{
    addLinkRows();
}

void TstUpdateE2E::wholeUpdate()
{
    QFETCH(QString, link);
    QVERIFY(openLink(link));
    const QByteArray mcu = UpdateFileBuilder::pattern(1000, 3);
    const QByteArray fpga = UpdateFileBuilder::pattern(5000, 5);
    UpdateFileBuilder file;
    // Two sections: kind 0 at address 16 and kind 1 at address 0x20, named so their log lines can
    // be told apart.
    file.add(0, "mcu.bin", 16, mcu).add(1, "fpga.bin", 0x20, fpga);
    loadFile(file);

    Engine e;
    // "0_1" asks for sections 0 and 1 in that order.
    QVERIFY(e.task.f_updateManyChip(QStringLiteral("0_1"), 2));
    QVERIFY(e.finishes());

    QCOMPARE(e.rec.events(), (QStringList{"chip 0", "state 0 Success 1", "chip 1", "state 1 Success 1", "done",
                                        "connect false"}));
    const QList<FirmwareDevice::Seen> seen = m_dev->seen();
    // Seven requests: for the MCU section a size query, the bootloader jump and two block writes;
    // for the FPGA section a size query and two block writes. No request was sent twice.
    QCOMPARE(requestTexts(seen), (QStringList{"9a/a1/10/00/00", "9a/20/10/00/00", "9a/a0/10/00/00", "9a/a0/10/01/00",
                                              "9a/a3/20/00/00", "9a/a2/20/00/00", "9a/a2/20/01/00"}));
    // The boot loader gets its pause before the first block.
    QVERIFY(seen.at(2).atMs - seen.at(1).atMs >= 150);

    // The exact bytes on the wire: frames, and blocks padded with zeros, each with its sum.
    const QList<QByteArray> mcuBlocks = blocksOf(file.section(0, "mcu.bin", 16, mcu), 1024);
    // The blocks carry the whole section, header included: 1000 + 128 = 1128 bytes give two
    // 1024-byte blocks and 5000 + 128 = 5128 bytes give two 4096-byte blocks.
    const QList<QByteArray> fpgaBlocks = blocksOf(file.section(1, "fpga.bin", 0x20, fpga), 4096);
    QCOMPARE(mcuBlocks.size(), 2);
    QCOMPARE(fpgaBlocks.size(), 2);
    // Of the second MCU block, 1128 - 1024 = 104 bytes are data and the remaining 920 are padding.
    QVERIFY(mcuBlocks.at(1).mid(104, 920) == QByteArray(920, '\0'));
    // Aligned with the seven requests by index; requests that carry no block get an empty array.
    const QList<QByteArray> blocks{QByteArray(), QByteArray(), mcuBlocks.at(0), mcuBlocks.at(1), QByteArray(),
                                   fpgaBlocks.at(0), fpgaBlocks.at(1)};
    QByteArray expected;
    for (int i = 0; i < seen.size(); ++i) {
        const EmuRequest &r = seen.at(i).request;
        // Each request frame is followed directly by its block, so the concatenation must equal
        // everything the emulator received, with no stray or repeated bytes.
        expected += testsupport::emu::asciiRequest(0, r.sn, r.cmd, r.dat1, r.dat2, r.dat3, r.dat4) + blocks.at(i);
    }
    // Bytes can still be arriving after the engine reports the end, so the test waits for at least
    // the expected count first.
    QVERIFY(testsupport::waitFor([&] { return m_emu->received().size() >= expected.size(); }, 5000));
    // Sizes are compared first so that a mismatch shows as a count rather than as two long byte
    // dumps.
    QCOMPARE(m_emu->received().size(), expected.size());
    QVERIFY(m_emu->received() == expected);

    // Progress stays within 0..1: bytes written over the whole section, header included.
    const QList<double> progress = e.rec.progress();
    for (double v : progress)
        QVERIFY(v >= 0.0 && v <= 1.0);
    for (double v : e.rec.overall())
        QVERIFY(v >= 0.0 && v <= 1.0);
    // The first value is reported before any block is written.
    QCOMPARE(progress.first(), 0.0);
    // 1024 / 1128 is the value after the first MCU block and 4096 / 5128 the value after the first
    // FPGA block.
    QVERIFY(progress.contains(1024.0 / 1128.0));
    QVERIFY(progress.contains(4096.0 / 5128.0));
    const QList<double> overall = e.rec.overall();
    // Overall progress never goes back, even across the change of section.
    for (int i = 1; i < overall.size(); ++i)
        QVERIFY(overall.at(i) >= overall.at(i - 1));

    const QStringList logs = e.rec.logs();
    // The section's address is logged in decimal, so the FPGA section at 0x20 shows as ID=32.
    QVERIFY(logs.contains(QStringLiteral("(mcu.bin_ID=16)  Update State is Start")));
    QVERIFY(logs.contains(QStringLiteral("(mcu.bin_ID=16)  Update State is Success")));
    QVERIFY(logs.contains(QStringLiteral("(fpga.bin_ID=32)  Update State is Success")));
    // The expected log line is built from the sequence number the device actually saw for the jump
    // request.
    const QString sentBoot = sentText(seen.at(1).request.sn, 0x20, 0x10);
    QVERIFY2(logs.contains(QStringLiteral("Send Goto Bootloader Cmd(%1)Ok!").arg(sentBoot)), qPrintable(logs.join('\n')));
    // Exactly one such line; the two characters on each side of the command text are left open by
    // the pattern.
    QCOMPARE(logs.filter(QRegularExpression(QStringLiteral("^Send Read MCU BlockSize Cmd\\(<T00..9AA1100000..>\\) Ok!$"))).size(), 1);
    QCOMPARE(logs.filter(QStringLiteral("Recv Goto Bootloader Cmd(<F")).size(), 1);
    // Four sends and four replies: two blocks per section, each sent and answered once.
    QCOMPARE(logs.filter(QStringLiteral("Send Write Data Cmd(<T")).size(), 4);
    QCOMPARE(logs.filter(QStringLiteral("Recv Write Data Cmd(<F")).size(), 4);
    QCOMPARE(logs.filter(QStringLiteral("Recv Read FPGA BlockSize Cmd(<F")).size(), 1);
}

void TstUpdateE2E::singleSection_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("address");
    QTest::addColumn<bool>("pebro");
    QTest::addColumn<int>("sizeIndex"); // -1: FF FF FF reply
    QTest::addColumn<int>("payload");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("wireAddress");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<QString>("report");
    // Rows: section kind, address in the file, pebro flag, block-size answer, payload size,
    // expected state, address on the wire, block writes expected and the report before the final
    // connect event.
    QTest::newRow("block size 0 skips") << 1 << 0x21 << false << 0 << 300 << "NS Skip" << 0x21 << 0 << "done";
    // 3 * 512 - 128 bytes of payload plus the 128-byte header fill three blocks exactly, so no
    // padded block is written.
    QTest::newRow("exact multiple, no padded block") << 1 << 0x21 << false << 3 << 3 * 512 - 128 << "Success" << 0x21
                                                     << 3 << "done";
    // Even an empty payload is written, because the section still has its header.
    QTest::newRow("empty payload is one padded block") << 4 << 0x07 << false << 2 << 0 << "Success" << 0x07 << 1
                                                       << "done";
    // With pebro set, the MCU kind at address 30 goes on the wire at 10; the next row shows
    // another kind keeps its address.
    QTest::newRow("pebro MCU at 30 is written at 10") << 0 << 30 << true << 1 << 100 << "Success" << 10 << 2 << "done";
    QTest::newRow("pebro flag leaves chip sections") << 2 << 30 << true << 5 << 100 << "Success" << 30 << 1 << "done";
    // Both failing rows shorten the command time-out below, because the size request is sent five
    // times and each send must time out.
    QTest::newRow("FF FF FF block size times out") << 1 << 0x21 << false << -1 << 300 << "Fail" << 0x21 << 0
                                                   << "fail Update Fail";
    QTest::newRow("unanswered size of a kind without one fails") << 2 << 0x41 << false << -1 << 300 << "Fail"
                                                                 << 0x41 << 0 << "fail Update Fail";
}

void TstUpdateE2E::singleSection()
{
    QFETCH(int, kind);
    QFETCH(int, address);
    QFETCH(bool, pebro);
    QFETCH(int, sizeIndex);
    QFETCH(int, payload);
    QFETCH(QString, state);
    QFETCH(int, wireAddress);
    QFETCH(int, blocks);
    QFETCH(QString, report);
    // Both tables are indexed by the kind column: the first gives the request whose answer m_dev
    // sets, the second the command the blocks of that kind are written with.
    static const quint8 sizeCodes[7] = {0xA1, 0xA3, 0xA5, 0xA7, 0xAD, 0xA9, 0xAB};
    static const quint8 writeCodes[7] = {0xA0, 0xA2, 0xA4, 0xA6, 0xAC, 0xA8, 0xAA};
    m_dev->setBlockSizeIndex(sizeCodes[kind], sizeIndex);
    // 300 ms per send, with a 600 ms reopen pause between sends, keeps the five failing sends
    // short.
    if (state == "Fail")
        setTimeout(&DeskTiming::updateCmdTimeout, kLostTimeout); // only the size request
    QVERIFY(openLink(QStringLiteral("udp")));
    loadFile(UpdateFileBuilder().add(kind, "one.bin", address, UpdateFileBuilder::pattern(payload)));

    Engine e;
    // Set before the update starts.
    e.task.f_setPebro(pebro);
    QVERIFY(e.task.f_updateOneChip(0));
    QVERIFY(e.finishes());
    const QStringList events = e.rec.events();
    // Exactly one state report: code 1 for Success, 2 for Fail and 8 for the remaining case, NS
    // Skip.
    QCOMPARE(events.filter(QStringLiteral("state ")), QStringList{QStringLiteral("state 0 %1 %2").arg(state).arg(
                                                          state == "Success" ? 1 : state == "Fail" ? 2 : 8)});
    // The last event is the connect report, so the report under test is second to last.
    QCOMPARE(events.at(events.size() - 2), report);

    const QList<FirmwareDevice::Seen> sizeRequests = m_dev->seen(0x9A, sizeCodes[kind]);
    QVERIFY(!sizeRequests.isEmpty());
    // The size request already carries the address the section is written at.
    QCOMPARE(int(sizeRequests.first().request.dat2), wireAddress);
    const QList<FirmwareDevice::Seen> writes = m_dev->seen(0x9A, writeCodes[kind]);
    QCOMPARE(writes.size(), blocks);
    // Every block write goes to the wire address and the packets are numbered 0, 1, 2 and so on.
    for (int i = 0; i < writes.size(); ++i) {
        QCOMPARE(int(writes.at(i).request.dat2), wireAddress);
        QCOMPARE(int(writes.at(i).request.dat3), i);
    }
    if (state == "Fail") {
        // Five distinct sends of the size request but a single Timeout log line.
        QCOMPARE(engineSends(m_dev->seen(), sizeCodes[kind], 0), 5);
        QCOMPARE(e.rec.logs().filter(QStringLiteral(" Timeout!")).size(), 1);
    }
}

bool TstUpdateE2E::deviceHolds(const QList<QByteArray> &blocks) const
{
    // For each packet p, some write of packet p, whose number is dat3 plus dat4 shifted up a byte,
    // must appear on the wire as its exact frame to address 0x20 immediately followed by the
    // block; any one of several sends of that packet is enough.
    const QByteArray wire = m_emu->received();
    const QList<FirmwareDevice::Seen> writes = m_dev->seen(0x9A, 0xA2);
    for (int p = 0; p < blocks.size(); ++p) {
        bool whole = false;
        for (const FirmwareDevice::Seen &s : writes) {
            const EmuRequest &r = s.request;
            if ((r.dat3 | r.dat4 << 8) == p
                && wire.contains(testsupport::emu::asciiRequest(0, r.sn, 0x9A, 0xA2, 0x20, r.dat3, r.dat4)
                                 + blocks.at(p)))
                whole = true;
        }
        if (!whole)
            return false;
    }
    return true;
}

void TstUpdateE2E::duplicatedReplies_data()
{
    QTest::addColumn<QString>("link");
    // "all" replies, only the acknowledgement of block 3 ("one"), or "none"
    QTest::addColumn<QString>("doubled");
    QTest::addColumn<bool>("lastRefused");
    QTest::addColumn<bool>("lateCopies"); // each copy comes after the next block went out
    QTest::addColumn<bool>("echo");       // acknowledgements name the block's packet number
    for (const char *link : {"udp", "pty"}) {
        QTest::addRow("%s, every reply twice", link) << link << "all" << false << false << true;
        QTest::addRow("%s, one reply twice", link) << link << "one" << false << false << true;
        QTest::addRow("%s, every reply twice, last block refused", link) << link << "all" << true << false << true;
        QTest::addRow("%s, copies late", link) << link << "all" << false << true << true;
        QTest::addRow("%s, copies late, last block refused", link) << link << "all" << true << true << true;
        // Acknowledgements that all name packet 0 are never taken for copies.
        QTest::addRow("%s, no echo", link) << link << "none" << false << false << false;
    }
}

void TstUpdateE2E::duplicatedReplies()
{
    QFETCH(QString, link);
    QFETCH(QString, doubled);
    QFETCH(bool, lastRefused);
    QFETCH(bool, lateCopies);
    QFETCH(bool, echo);
    QVERIFY(openLink(link));
    // With 128-byte blocks, the 3000-byte payload plus the 128-byte header makes 3128 bytes, so 24
    // whole blocks and one padded one.
    m_dev->setBlockSizeIndex(0xA3, 1); // 128-byte blocks
    const QByteArray fpga = UpdateFileBuilder::pattern(3000, 7);
    UpdateFileBuilder file;
    file.add(1, "fpga.bin", 0x20, fpga);
    loadFile(file);
    const QList<QByteArray> blocks = blocksOf(file.section(1, "fpga.bin", 0x20, fpga), 128);
    QCOMPARE(blocks.size(), 25);
    const int last = blocks.size() - 1;

    // The device pointer is copied so the script holds a plain pointer and not the test object.
    FirmwareDevice *dev = m_dev;
    // The script starts from the device's own answer and then alters or copies it for the row's
    // case.
    m_emu->setScript([=](const EmuRequest &r) {
        const bool write = r.cmd == 0x9A && r.dat1 == 0xA2;
        testsupport::EmuAnswer answer = dev->answer(r);
        // Without echo every acknowledgement names packet 0, so an engine matching by packet would
        // see each one as a copy of the first.
        if (write && !answer.isEmpty() && !echo)
            answer.first().bytes = testsupport::emu::asciiReply(0x9A, 0xA2, r.dat2, 0, 0);
        // The last block is refused with an FF FF FF reply, in place of the device's
        // acknowledgement.
        if (write && lastRefused && r.dat3 == last && !answer.isEmpty())
            answer.first().bytes = testsupport::emu::asciiReply(0x9A, 0xA2, 0xFF, 0xFF, 0xFF);
        // Copies are appended after the answer; with lateCopies each copy of a write answer is
        // held back 40 ms, long enough for the next block to be out before it arrives.
        if (doubled == QLatin1String("all") || (doubled == QLatin1String("one") && write && r.dat3 == 3)) {
            testsupport::EmuAnswer copies = answer;
            // Well past the next send tick: the engine has sent the next block by then.
            for (testsupport::EmuWrite &w : copies)
                w.delayMs += lateCopies && write ? 40 : 0;
            answer += copies;
        }
        return answer;
    });

    Engine e;
    // What the device had answered when the engine reported the update done.
    std::set<int> answeredAtDone;
    // Direct, so the check runs on the emitting thread at the moment done is reported, before
    // anything else can come in.
    QObject::connect(&e.task, &Task::sendUpdateDone, &e.task, [&] {
        for (const FirmwareDevice::Seen &s : dev->seen(0x9A, 0xA2))
            if (s.answered)
                answeredAtDone.insert(s.request.dat3 | s.request.dat4 << 8);
    }, Qt::DirectConnection);
    QVERIFY(e.task.f_updateOneChip(0));
    // Sixty seconds, because 25 blocks with doubled replies and possible resends take longer than
    // the default wait.
    QVERIFY(e.finishes(60000));

    if (lastRefused) {
        QCOMPARE(e.rec.events(), (QStringList{"chip 0", "state 0 Fail 2", "fail Update Fail", "connect false"}));
        // The refused block gets five distinct engine sends before the update fails; copies of the
        // refusal add none.
        QCOMPARE(engineSends(m_dev->seen(), 0xA2, quint8(last)), 5);
        return;
    }
    QCOMPARE(e.rec.events(), (QStringList{"chip 0", "state 0 Success 1", "done", "connect false"}));
    // Every block had been acknowledged before done was reported, so copies of earlier
    // acknowledgements did not let the section end early.
    QCOMPARE(int(answeredAtDone.size()), blocks.size());
    QVERIFY(testsupport::waitFor([&] { return deviceHolds(blocks); }, 5000));
    // One Recv line per block: the copies add none.
    QCOMPARE(e.rec.logs().filter(QStringLiteral("Recv Write Data Cmd(<F")).size(), blocks.size());
}

void TstUpdateE2E::unansweredWriteFails_data()
{
    addLinkRows();
}

void TstUpdateE2E::unansweredWriteFails()
{
    QFETCH(QString, link);
    // Block 1 is never acknowledged.
    m_dev->setDropRule([](const EmuRequest &r, int) { return r.cmd == 0x9A && r.dat1 == 0xA2 && r.dat3 == 1; });
    QVERIFY(openLink(link));
    loadFile(UpdateFileBuilder().add(1, "fpga.bin", 0x20, UpdateFileBuilder::pattern(6000)));

    Engine e;
    // Made after the Engine, so it catches the debug output of this update.
    testsupport::DebugCapture debug;
    QVERIFY(e.task.f_updateOneChip(0));
    QVERIFY(e.finishes(60000));

    QCOMPARE(e.rec.events(), (QStringList{"chip 0", "state 0 Fail 2", "fail Update Fail", "connect false"}));
    const QList<FirmwareDevice::Seen> seen = m_dev->seen();
    // Block 0 goes once; block 1, never acknowledged, gets five distinct engine sends.
    QCOMPARE(engineSends(seen, 0xA2, 0), 1);
    QCOMPARE(engineSends(seen, 0xA2, 1), 5);
    // Each resend follows a reopen of the link.
    QCOMPARE(debug.count(QStringLiteral("sig_reStartCONNECT() 2 ret== true")), 4);
    const QStringList timeouts = e.rec.logs().filter(QStringLiteral(" Timeout!"));
    QCOMPARE(timeouts.size(), 1);
    // The line names the last command sent: the fifth send of block 1.
    int lastSn = -1;
    // The loop keeps overwriting, so it ends with the sequence number of the last send of block 1.
    for (const FirmwareDevice::Seen &s : seen)
        if (s.request.dat1 == 0xA2 && s.request.dat3 == 1)
            lastSn = s.request.sn;
    // The single Timeout line names exactly that frame.
    QCOMPARE(timeouts.first(), QStringLiteral("Cmd(%1) Timeout!").arg(sentText(lastSn, 0xA2, 0x20, 1)));
}

void TstUpdateE2E::deviceDropsOffAndComesBack_data()
{
    addLinkRows();
}

void TstUpdateE2E::deviceDropsOffAndComesBack()
{
    QFETCH(QString, link);
    // Once block 1 arrives, the device is gone for the next three requests of any kind.
    auto gone = std::make_shared<int>(-1);
    m_dev->setDropRule([gone](const EmuRequest &r, int index) {
        if (*gone < 0 && r.dat1 == 0xA2 && r.dat3 == 1)
            *gone = index;
        return *gone >= 0 && index < *gone + 3;
    });
    QVERIFY(openLink(link));
    // 3 * 4096 bytes plus the 128-byte header need four blocks, packets 0 to 3.
    loadFile(UpdateFileBuilder().add(1, "fpga.bin", 0x20, UpdateFileBuilder::pattern(3 * 4096)));

    Engine e;
    testsupport::DebugCapture debug;
    QVERIFY(e.task.f_updateOneChip(0));
    QVERIFY(e.finishes(60000));

    QCOMPARE(e.rec.events(), (QStringList{"chip 0", "state 0 Success 1", "done", "connect false"}));
    QVERIFY(debug.count(QStringLiteral("sig_reStartCONNECT() 2 ret== true")) >= 1);
    // Every block reached the device and was acknowledged in order (a block whose answer
    // came after its watchdog fired is written again).
    QList<int> acked;
    // Consecutive acknowledgements of the same packet are collapsed, so a block written again
    // after a late answer still shows once.
    for (const FirmwareDevice::Seen &s : m_dev->seen(0x9A, 0xA2))
        if (s.answered && (acked.isEmpty() || acked.last() != s.request.dat3))
            acked << s.request.dat3;
    QCOMPARE(acked, (QList<int>{0, 1, 2, 3}));
}

void TstUpdateE2E::stopAndBreak_data()
{
    QTest::addColumn<bool>("breakIt");
    QTest::newRow("stop") << false;
    QTest::newRow("break") << true;
}

void TstUpdateE2E::stopAndBreak()
{
    QFETCH(bool, breakIt);
    // Block 2 waits for the test: acknowledged after a stop, never after a break.
    auto release = std::make_shared<std::atomic<bool>>(false);
    m_dev->setDropRule([release](const EmuRequest &r, int) {
        return r.dat1 == 0xA2 && r.dat3 == 2 && !release->load();
    });
    // Two-second time-outs keep block 2 from being resent before the stop or break arrives, and
    // the reopen pause is cut from its 4000 ms down to 10 ms.
    DeskTiming::store().set(&DeskTiming::updateCmdTimeout, 2000);
    DeskTiming::store().set(&DeskTiming::updateFirstBlockTimeout, 2000);
    DeskTiming::store().set(&DeskTiming::updateReopenWait, 10);
    QVERIFY(openLink(QStringLiteral("udp")));
    // 5 * 4096 + 128 bytes are six blocks, packets 0 to 5.
    loadFile(UpdateFileBuilder().add(1, "fpga.bin", 0x20, UpdateFileBuilder::pattern(5 * 4096)));

    Engine e;
    QVERIFY(e.task.f_updateOneChip(0));
    // Block 2 has reached the device and is now waiting for the test.
    QVERIFY(writeReached(2));
    // One update at a time.
    QVERIFY(!e.task.f_updateOneChip(0));
    QVERIFY(!e.task.f_updateManyChip(QStringLiteral("all"), 0));
    if (breakIt) {
        // After a break block 2 is never sent again, and the report is Termination with code 7.
        e.task.f_breakUpdate();
        QVERIFY(e.finishes(10000));
        QCOMPARE(e.rec.events(), (QStringList{"chip 0", "state 0 Termination 7", "fail Termination", "connect false"}));
        QCOMPARE(engineSends(m_dev->seen(), 0xA2, 2), 1);
    } else {
        // The stop comes first, then block 2 is let through; the last write the device sees is
        // block 5, the section's last, before Stop is reported with code 9.
        e.task.f_stopUpdate();
        release->store(true);
        QVERIFY(e.finishes());
        QCOMPARE(e.rec.events(), (QStringList{"chip 0", "state 0 Stop 9", "fail Stop", "connect false"}));
        QCOMPARE(m_dev->seen(0x9A, 0xA2).last().request.dat3, quint8(5));
    }
}

void TstUpdateE2E::failedMiddleSectionFailsTheUpdate()
{
    // Section 1 is never written: every write to address 0x31 goes unanswered.
    m_dev->setDropRule([](const EmuRequest &r, int) { return r.dat1 == 0xA2 && r.dat2 == 0x31; });
    QVERIFY(openLink(QStringLiteral("udp")));
    UpdateFileBuilder file;
    // Three sections of the same kind, 200 + 128 bytes each, so one block apiece.
    file.add(1, "a.bin", 0x30, UpdateFileBuilder::pattern(200))
        .add(1, "b.bin", 0x31, UpdateFileBuilder::pattern(200))
        .add(1, "c.bin", 0x32, UpdateFileBuilder::pattern(200));
    loadFile(file);

    Engine e;
    QVERIFY(e.task.f_updateManyChip(QStringLiteral("all"), 1000));
    QVERIFY(e.finishes(60000));
    // The failed middle section does not stop the third, yet the update as a whole ends in a fail
    // report.
    QCOMPARE(e.rec.events(), (QStringList{"chip 0", "state 0 Success 1", "chip 1", "state 1 Fail 2", "chip 2",
                                        "state 2 Success 1", "fail Update Fail", "connect false"}));
}

void TstUpdateE2E::blockSizeForAnotherKindFails()
{
    // Asked for the VIDEO block size, the device gives the FPGA one: the section cannot be
    // written, and the update must not end as a success.
    setTimeout(&DeskTiming::updateCmdTimeout, kLostTimeout); // only the size request
    QVERIFY(openLink(QStringLiteral("udp")));
    DeviceEmulator *emu = m_emu.get();
    // The rule is used as a hook: it answers the 0xA5 request itself with a reply naming 0xA3 and
    // drops the device's own answer.
    m_dev->setDropRule([emu](const EmuRequest &r, int) {
        if (r.cmd != 0x9A || r.dat1 != 0xA5)
            return false;
        emu->push(testsupport::emu::asciiReply(0x9A, 0xA3, r.dat2, 6, 0));
        return true;
    });
    loadFile(UpdateFileBuilder().add(2, "video.bin", 0x40, UpdateFileBuilder::pattern(100)));

    Engine e;
    QVERIFY(e.task.f_updateOneChip(0));
    QVERIFY(e.finishes());
    QCOMPARE(e.rec.events(), (QStringList{"chip 0", "state 0 Fail 2", "fail Update Fail", "connect false"}));
    // After the stray reply the engine's block size for kind 1 reads 4096.
    QCOMPARE(e.task.blockSizeOf(1), quint16(4096));
    // No block of this section was ever written.
    QCOMPARE(m_dev->seen(0x9A, 0xA4).size(), 0);
}

void TstUpdateE2E::allFFWriteAnswerLeavesTheWritePending()
{
    // The first send of block 0 is answered FF FF FF: no acknowledgement, so the block goes
    // again after its time-out and the section goes on from the second answer.
    setTimeout(&DeskTiming::updateFirstBlockTimeout, kLostTimeout);
    QVERIFY(openLink(QStringLiteral("udp")));
    DeviceEmulator *emu = m_emu.get();
    auto answeredFF = std::make_shared<bool>(false);
    // A one-shot rule: the shared flag lets only the very first write of block 0 be answered FF FF
    // FF.
    m_dev->setDropRule([emu, answeredFF](const EmuRequest &r, int) {
        if (*answeredFF || r.cmd != 0x9A || r.dat1 != 0xA2 || r.dat3 != 0)
            return false;
        *answeredFF = true;
        emu->push(testsupport::emu::asciiReply(0x9A, 0xA2, 0xFF, 0xFF, 0xFF));
        return true;
    });
    loadFile(UpdateFileBuilder().add(1, "fpga.bin", 0x20, UpdateFileBuilder::pattern(5000)));

    Engine e;
    QVERIFY(e.task.f_updateOneChip(0));
    QVERIFY(e.finishes());
    QCOMPARE(e.rec.events(), (QStringList{"chip 0", "state 0 Success 1", "done", "connect false"}));
    // 5000 + 128 bytes are two blocks: block 0 is sent twice with distinct sequence numbers and
    // block 1 once.
    QCOMPARE(engineSends(m_dev->seen(), 0xA2, 0), 2);
    QCOMPARE(engineSends(m_dev->seen(), 0xA2, 1), 1);
    // Two Recv lines, one per acknowledged block; the FF FF FF answer adds none.
    QCOMPARE(e.rec.logs().filter(QStringLiteral("Recv Write Data Cmd(<F")).size(), 2);
}

void TstUpdateE2E::indexText_data()
{
    QTest::addColumn<QString>("indexText");
    QTest::addColumn<int>("fileNum");
    QTest::addColumn<QStringList>("chips");
    // Rows: the index text, the count passed alongside it, and the chips expected in order.
    QTest::newRow("a part that is no number is dropped") << "1_x" << 2 << QStringList{"chip 1"};
    QTest::newRow("an index past the list is dropped") << "7_1" << 2 << QStringList{"chip 1"};
    QTest::newRow("all, whatever the count") << "all" << 0
                                             << QStringList{"chip 0", "chip 1", "chip 2", "chip 3", "chip 4"};
    // Repeated indexes are kept and the given order is followed.
    QTest::newRow("in the order given") << "3_0_3" << 3 << QStringList{"chip 3", "chip 0", "chip 3"};
}

void TstUpdateE2E::indexText()
{
    QFETCH(QString, indexText);
    QFETCH(int, fileNum);
    QFETCH(QStringList, chips);
    // VIDEO sections: the device has no block size for them, so each ends NS Skip at once.
    QVERIFY(openLink(QStringLiteral("udp")));
    UpdateFileBuilder file;
    // Five sections of kind 2 at addresses 0x40 to 0x44.
    for (int i = 0; i < 5; ++i)
        file.add(2, QStringLiteral("v%1.bin").arg(i), 0x40 + i, UpdateFileBuilder::pattern(16));
    loadFile(file);

    Engine e;
    QVERIFY(e.task.f_updateManyChip(indexText, fileNum));
    QVERIFY(e.finishes());
    QCOMPARE(e.rec.events().filter(QStringLiteral("chip ")), chips);
    QCOMPARE(e.rec.events().filter(QStringLiteral("NS Skip")).size(), chips.size());
    QVERIFY(e.rec.events().contains(QStringLiteral("done")));
    // Each chip costs exactly one request on the wire, its size request.
    QCOMPARE(m_dev->seen().size(), chips.size());
}

void TstUpdateE2E::linkThatCannotBeReopenedIsComFail_data()
{
    QTest::addColumn<bool>("breakIt");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("five failed reopens") << false
                                         << QStringList{"chip 0", "state 0 COM Fail 6", "fail COM Fail",
                                                        "connect false", "connect false"};
    QTest::newRow("broken off while reopening") << true
                                                << QStringList{"chip 0", "state 0 Termination 7",
                                                               "fail Termination", "connect false"};
}

void TstUpdateE2E::linkThatCannotBeReopenedIsComFail()
{
    QFETCH(bool, breakIt);
    QFETCH(QStringList, events);
    // Block 1 is never acknowledged, so the engine keeps trying to reopen the link.
    m_dev->setDropRule([](const EmuRequest &r, int) { return r.dat1 == 0xA2 && r.dat3 == 1; });
    QVERIFY(openLink(QStringLiteral("pty")));
    loadFile(UpdateFileBuilder().add(1, "fpga.bin", 0x20, UpdateFileBuilder::pattern(3 * 4096)));
    // Holds the pty's number while the engine tries to reopen the port by its name: once
    // free, the number would go to the next pty opened on this machine, which the engine
    // would then open instead.
    struct Held
    {
        // Closed in the destructor, so the pty is released on every way out of the test.
        int fd = -1;
        ~Held()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } held;
    // Taken before the emulator is destroyed below.
    const QString port = static_cast<testsupport::PtyDevice *>(m_emu.get())->portName();

    Engine e;
    testsupport::DebugCapture debug;
    QVERIFY(e.task.f_updateOneChip(0));
    QVERIFY(writeReached(1));
    // O_NOCTTY keeps the opened terminal from becoming the process's controlling terminal.
    held.fd = ::open(port.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    QVERIFY(held.fd >= 0);
    m_emu.reset(); // the port is gone for good
    if (breakIt) {
        // The break is sent only once a reopen has failed, so it lands mid-reopen.
        QVERIFY(testsupport::waitFor([&] { return debug.contains(QStringLiteral("isRrestartOk== false")); }, 10000));
        e.task.f_breakUpdate();
    }
    // Waits on the event count, not on finished(): a COM fail ends with two connect reports, and
    // finished() would be true after the first.
    QVERIFY(testsupport::waitFor([&] { return e.rec.events().size() >= events.size(); }, 60000));
    QCOMPARE(e.rec.events(), events);
    if (breakIt) {
        // After the break the watchdog tries no further reopen of the link.
        QVERIFY(!testsupport::waitFor([&] { return debug.count(QStringLiteral("sig_reStartCONNECT() 1")) > 1; },
                                      3 * DeskTiming::store().get(&DeskTiming::updateReopenWait)));
    }
}

void TstUpdateE2E::destroyedMidUpdate()
{
    // The engine may go away while its threads wait: they end with a report and are joined.
    m_dev->setDropRule([](const EmuRequest &r, int) { return r.dat1 == 0xA2 && r.dat3 == 1; });
    // A time-out of 60 s, so only the deletion can end the update in time.
    DeskTiming::store().set(&DeskTiming::updateCmdTimeout, 60000);
    QVERIFY(openLink(QStringLiteral("udp")));
    loadFile(UpdateFileBuilder().add(1, "fpga.bin", 0x20, UpdateFileBuilder::pattern(3 * 4096)));

    // Made by hand, not through Engine, so the test deletes it mid-update while the stack Recorder
    // outlives it and still receives the reports emitted during the deletion.
    auto *task = new Task;
    task->connectBIZ();
    Recorder rec(task);
    QVERIFY(task->f_updateOneChip(0));
    QVERIFY(writeReached(1));
    QElapsedTimer t;
    t.start();
    // Deletion must return well within the 60 s time-out and leave the full Termination report
    // behind.
    delete task;
    QVERIFY(t.elapsed() < 10000);
    QCOMPARE(rec.events(), (QStringList{"chip 0", "state 0 Termination 7", "fail Termination", "connect false"}));
}

void TstUpdateE2E::identityAndVersions()
{
    // Device type, serial bytes and two chip versions the query should report back.
    m_dev->setDeviceType(0x280000);
    m_dev->setSerial(0x0A, 0x3F);
    m_dev->setVersion(0xB1, 0x10, 0x0102);
    m_dev->setVersion(0xB3, 0x20, 0x0A0F);
    m_dev->setReplyAddress(1); // answers from another address are not ours
    QVERIFY(openLink(QStringLiteral("udp")));
    UpdateFileBuilder file;
    file.add(0, "mcu.bin", 0x10, UpdateFileBuilder::pattern(10))
        .add(1, "fpga.bin", 0x20, UpdateFileBuilder::pattern(10))
        .add(2, "video.bin", 0x40, UpdateFileBuilder::pattern(10));
    loadFile(file);

    // A plain Task on the stack: this case runs no update, only the identity and version query.
    Task task;
    task.connectBIZ();
    QSignalSpy type(&task, &Task::sendDeviceType);
    QSignalSpy name(&task, &Task::sendUpdateDeviceName);
    QSignalSpy notJuvra(&task, &Task::sendNotJUVRA);
    QSignalSpy sn(&task, &Task::sendUpdateDeviceSN);
    QSignalSpy hw(&task, &Task::sendHardwareVersion);
    QSignalSpy ver(&task, &Task::sendUpdateVersion);

    // The first query is answered from address 1: the test only waits until the device has seen
    // four requests, and those answers must produce no reports.
    task.f_getOldVerSion();
    QVERIFY(testsupport::waitFor([&] { return m_dev->seen().size() == 4; }, 10000));
    m_dev->setReplyAddress(0);
    task.f_getOldVerSion();
    // The second query, answered from address 0, must bring three versions and the serial.
    QVERIFY(testsupport::waitFor([&] { return ver.count() >= 3 && sn.count() >= 1; }, 10000));
    // Exactly one device type: the answers to the first query added nothing.
    QCOMPARE(type.count(), 1);
    QCOMPARE(type.at(0).at(0).toInt(), 0x280000);
    QCOMPARE(name.count(), 1);
    QCOMPARE(name.at(0).at(0).toString(), QStringLiteral("HALVOJUVRA"));
    QCOMPARE(notJuvra.count(), 0);
    QCOMPARE(hw.count(), 1);
    QCOMPARE(hw.at(0).at(0).toInt(), 0);
    QCOMPARE(sn.count(), 1);
    // Each serial byte as two hex digits: 0x0A and 0x3F give "0a3f".
    QCOMPARE(sn.at(0).at(0).toString(), QStringLiteral("0a3f"));
    QCOMPARE(ver.count(), 3);
    QMap<int, QString> versions;
    for (const QList<QVariant> &v : ver)
        versions[v.at(0).toInt()] = v.at(1).toString();
    // The high byte gives the major number and the low byte two decimal digits: 0x0102 reads
    // "1.02" and 0x0A0F reads "10.15".
    QCOMPARE(versions.value(0), QStringLiteral("1.02"));
    QCOMPARE(versions.value(1), QStringLiteral("10.15"));
    // Section 2, for which the device was given no version, reads "-.-".
    QCOMPARE(versions.value(2), QStringLiteral("-.-"));
}

// The test main and the moc include come before the last two definitions; both slots are declared
// in the class, so the order does not matter.
QTEST_GUILESS_MAIN(TstUpdateE2E)
#include "tst_update_e2e.moc"

void TstUpdateE2E::mcuOverUsbReopensAfterTheJump_data()
{
    QTest::addColumn<bool>("comesBack");
    QTest::newRow("device comes back") << true;
    QTest::newRow("device stays away") << false;
}

void TstUpdateE2E::mcuOverUsbReopensAfterTheJump()
{
    QFETCH(bool, comesBack);
    // Bootloader wait 50, reopen wait 100 and settle wait 100 add up to the 250 ms gap checked
    // below.
    DeskTiming::store().set(&DeskTiming::updateCmdTimeout, 3000);
    DeskTiming::store().set(&DeskTiming::updateFirstBlockTimeout, 3000);
    DeskTiming::store().set(&DeskTiming::updateBootloaderWait, 50);
    DeskTiming::store().set(&DeskTiming::updateUsbReopenWait, 100);
    DeskTiming::store().set(&DeskTiming::updateUsbSettleWait, 100);
    auto hid = std::make_shared<FakeHid>(m_dev);
    // The fake refuses to open again after the jump when the device is to stay away.
    hid->refuseAfterJump = !comesBack;

    // A USB link whose device is the fake.
    m_main->initUSB();
    biz_CMDSWork *work = UiprocMain_UpdateTool_Desktop::biz_cmdswork;
    // The command worker's sends are moved from the link made by initUSB to the test's own USB
    // core.
    QObject::disconnect(work, SIGNAL(signalSendMessage(void *)), UiprocMain_UpdateTool_Desktop::icore,
                        SLOT(sendDatatoDevice(void *)));
    std::unique_ptr<Core_USB> usb(new Core_USB(hid));
    // However the case ends, the link control gets a link of the factory's own back first.
    struct Restore
    {
        UiprocMain_UpdateTool_Desktop *main;
        // Declared after `usb`, so it is destroyed first: the network link is back in place before
        // the test's USB core goes.
        ~Restore() { main->initNETWORK(); }
    } restore{m_main};
    // Blocking, so each send has been handed to the fake before the worker goes on.
    QObject::connect(work, SIGNAL(signalSendMessage(void *)), usb.get(), SLOT(sendDatatoDevice(void *)),
                     Qt::BlockingQueuedConnection);
    // The static link now points at the test's core for reopen and close calls.
    UiprocMain_UpdateTool_Desktop::icore = usb.get();
    QVERIFY(m_main->openUSB(0x04B4, 0x1008));

    loadFile(UpdateFileBuilder().add(0, "mcu.bin", 16, UpdateFileBuilder::pattern(1000)));
    Engine e;
    QVERIFY(e.task.f_updateOneChip(0));
    // A successful run ends after four events; a COM fail adds a second connect report, making
    // five.
    QVERIFY(testsupport::waitFor([&] { return e.rec.events().size() >= (comesBack ? 4 : 5); }, 30000));

    if (comesBack) {
        QCOMPARE(e.rec.events(), (QStringList{"chip 0", "state 0 Success 1", "done", "connect false"}));
        // Two opens: the first and the one after the jump.
        QCOMPARE(hid->opens.load(), 2);
        const QList<FirmwareDevice::Seen> seen = m_dev->seen();
        QCOMPARE(requestTexts(seen), (QStringList{"9a/a1/10/00/00", "9a/20/10/00/00", "9a/a0/10/00/00",
                                                  "9a/a0/10/01/00"}));
        // The jump, the wait, the reopen and the second wait come before block 0.
        QVERIFY(seen.at(2).atMs - seen.at(1).atMs >= 250);
    } else {
        QCOMPARE(e.rec.events(), (QStringList{"chip 0", "state 0 COM Fail 6", "fail COM Fail", "connect false",
                                            "connect false"}));
        // One first open and five refused reopens, and not a single block written.
        QCOMPARE(hid->opens.load(), 1 + 5);
        QCOMPARE(m_dev->seen(0x9A, 0xA0).size(), 0);
    }
}
