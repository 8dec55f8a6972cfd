/*
 * Runs firmware updates on worker threads. f_updateOneChip and f_updateManyChip refuse while an
 * update runs, copy the section list, reset the command state and start an update thread. That
 * thread sends each section through runSection and then calls endReport. Section writers read the
 * block size, jump MCU sections to the bootloader (reopening USB links), then send one block at a
 * time through sendWatched, waiting on m_watch after each one. Every watched command starts a
 * cmdTimeOut thread keyed by its kind's sequence value. A reply or a break moves that value on so
 * the watchdog stands down; otherwise the watchdog retries, reopens the link and resends, or ends
 * the command as Fail or COMFail.
 */
#include "uiproctaskdeal_updatetool_desktop.h"

#include "biz_cmdswork.h"
#include "blockcursor_p.h"
#include "dal_updatetool.h"
#include "flashdesk_log_p.h"
#include "uiprocbasefunction_updatetool_desktop.h"
#include "uiprocmain_updatetool_desktop.h"
#include "uiproctaskdeal_p.h"

#include <QDebug>
#include <QMutexLocker>

// The update engine's entry points, its update thread with the section writers, and the
// watchdog of each update command. Replies are handled in uiproctaskdeal_replies.cpp, texts in
// uiproctaskdeal_texts.cpp.

using namespace uiproctaskdeal;

UiprocTaskDeal_UpdateTool_Desktop::UiprocTaskDeal_UpdateTool_Desktop(QObject *parent)
    : QObject(parent)
    , m_watch(Wait)
{
    // Both self-connections are blocking queued, so the emitting worker thread waits until the
    // slot has run on this object's thread. Code that reads restartFlag() right after the emit
    // therefore sees the slot's result. They must be emitted only from threads other than this
    // object's thread.
    connect(this, SIGNAL(sig_reStartCONNECT()), this, SLOT(slot_reStartOpenCommunite()),
            Qt::BlockingQueuedConnection);
    connect(this, SIGNAL(sig_closeCONNECT()), this, SLOT(slot_closeCONNECT()), Qt::BlockingQueuedConnection);
}

UiprocTaskDeal_UpdateTool_Desktop::~UiprocTaskDeal_UpdateTool_Desktop()
{
    // Disconnecting first keeps the queue object from delivering more records into a
    // half-destroyed engine.
    disconnectBIZ();
    m_watch.close(); // every wait of the update thread and the watchdogs ends
    // They may wait in a blocking queued emit to this thread: the stop keeps its events flowing.
    m_threads.stop();
}

// ---------------------------------------------------------------------------------------------
// Threads

bool UiprocTaskDeal_UpdateTool_Desktop::pause(int ms)
{
    // Returns false once m_watch is closed, so every caller treats false as "being destroyed" and
    // gives up.
    return m_watch.pause(ms);
}

bool UiprocTaskDeal_UpdateTool_Desktop::waitForCommand()
{
    // Returns as soon as the command state is an end code, or after the poll time. A true result
    // therefore does not mean the command ended, and callers re-read dataTaskCode().
    m_watch.waitFor(cmdPollMs(), [](const CommandWatch::State &st) { return isEnd(TASK_RET_CODE(st.taskCode)); });
    return !closing();
}

void UiprocTaskDeal_UpdateTool_Desktop::startThread(std::function<void()> body)
{
    // After close the body is dropped without running, so no watchdog or update thread starts
    // during destruction.
    if (!closing())
        m_threads.start(std::move(body));
}

// ---------------------------------------------------------------------------------------------
// Locked values

void UiprocTaskDeal_UpdateTool_Desktop::setStopUpgrade(bool stop)
{
    QMutexLocker l(&m_stopMutex);
    m_stopUpgrade = stop;
}

bool UiprocTaskDeal_UpdateTool_Desktop::stopUpgrade() const
{
    QMutexLocker l(&m_stopMutex);
    return m_stopUpgrade;
}

void UiprocTaskDeal_UpdateTool_Desktop::setFlag_DATATaskCode(TASK_RET_CODE code)
{
    auto s = m_watch.lock();
    s->taskCode = code;
}

UiprocTaskDeal_UpdateTool_Desktop::TASK_RET_CODE UiprocTaskDeal_UpdateTool_Desktop::dataTaskCode() const
{
    auto s = m_watch.lock();
    return TASK_RET_CODE(s->taskCode);
}

void UiprocTaskDeal_UpdateTool_Desktop::setFlag_FileTaskCode(TASK_RET_CODE code)
{
    QMutexLocker l(&m_fileCodeMutex);
    m_fileTaskCode = code;
}

UiprocTaskDeal_UpdateTool_Desktop::TASK_RET_CODE UiprocTaskDeal_UpdateTool_Desktop::fileTaskCode() const
{
    QMutexLocker l(&m_fileCodeMutex);
    return m_fileTaskCode;
}

void UiprocTaskDeal_UpdateTool_Desktop::clearReTryCount()
{
    QMutexLocker l(&m_reTryMutex);
    m_reTryCount = 0;
}

// Returns the count after the increment: the first timeout after a clear yields 1.
int UiprocTaskDeal_UpdateTool_Desktop::addreTryCount()
{
    QMutexLocker l(&m_reTryMutex);
    return ++m_reTryCount;
}

void UiprocTaskDeal_UpdateTool_Desktop::setRestartFlag(bool ok)
{
    QMutexLocker l(&m_pebroMutex);
    m_restartFlag = ok;
}

bool UiprocTaskDeal_UpdateTool_Desktop::restartFlag() const
{
    QMutexLocker l(&m_pebroMutex);
    return m_restartFlag;
}

bool UiprocTaskDeal_UpdateTool_Desktop::isPebro() const
{
    QMutexLocker l(&m_pebroMutex);
    return m_isPebro;
}

void UiprocTaskDeal_UpdateTool_Desktop::f_setPebro(bool state)
{
    QMutexLocker l(&m_pebroMutex);
    m_isPebro = state;
}

void UiprocTaskDeal_UpdateTool_Desktop::setLastSendCmd(const QString &text)
{
    QMutexLocker l(&m_cmdTextMutex);
    m_lastSendCmd = text;
}

void UiprocTaskDeal_UpdateTool_Desktop::setLastRecvCmd(const QString &text)
{
    QMutexLocker l(&m_cmdTextMutex);
    m_lastRecvCmd = text;
}

QString UiprocTaskDeal_UpdateTool_Desktop::lastSendCmd() const
{
    QMutexLocker l(&m_cmdTextMutex);
    return m_lastSendCmd;
}

QString UiprocTaskDeal_UpdateTool_Desktop::lastRecvCmd() const
{
    QMutexLocker l(&m_cmdTextMutex);
    return m_lastRecvCmd;
}

quint16 UiprocTaskDeal_UpdateTool_Desktop::blockSizeOf(int chipType) const
{
    // Indices 0..6 match the section kinds runSection accepts. Any other index gives 0, which
    // readBlockSize and writeBlocks treat as a failure.
    if (chipType < 0 || chipType > 6)
        return 0;
    auto s = m_watch.lock();
    return s->blockSize[chipType];
}

// ---------------------------------------------------------------------------------------------
// Connections to the shared queue object

void UiprocTaskDeal_UpdateTool_Desktop::connectBIZ()
{
    biz_CMDSWork *work = UiprocMain_UpdateTool_Desktop::biz_cmdswork;
    if (!work) {
        qCDebug(lcFlashdesk) << "connectBIZ(): no queue object";
        return;
    }
    // With blocking queued connections the queue object's thread waits until the slot returns, so
    // the record behind the pointer is read before the emitter moves on.
    connect(work, SIGNAL(signalSendReceiveMessage(void *)), this, SLOT(taskCmdProcess(void *)),
            Qt::BlockingQueuedConnection);
    connect(work, SIGNAL(signalSendMessageUipro(void *)), this, SLOT(taskGetSendCmd(void *)),
            Qt::BlockingQueuedConnection);
}

void UiprocTaskDeal_UpdateTool_Desktop::disconnectBIZ()
{
    biz_CMDSWork *work = UiprocMain_UpdateTool_Desktop::biz_cmdswork;
    if (!work)
        return;
    disconnect(work, SIGNAL(signalSendReceiveMessage(void *)), this, SLOT(taskCmdProcess(void *)));
    disconnect(work, SIGNAL(signalSendMessageUipro(void *)), this, SLOT(taskGetSendCmd(void *)));
}

// ---------------------------------------------------------------------------------------------
// Entry points

bool UiprocTaskDeal_UpdateTool_Desktop::f_updateOneChip(int index)
{
    // m_updating is cleared only at the very end of endReport, so a second update cannot start
    // until the first has reported and closed the link.
    if (m_updating) {
        qCDebug(lcFlashdesk) << "f_updateOneChip(): an update is running";
        return false;
    }
    setStopUpgrade(false);
    // The list is copied into the thread's lambda, so the update thread works on its own snapshot.
    const QList<model_update_tool> list = uiprocbasefunction_updatetool_desktop::getListInfo();
    if (list.isEmpty())
        return false;
    if (index < 0 || index >= list.size())
        return false;
    // With one file, overall progress in writeBlocks equals the section's own progress.
    m_fileNum = 1;
    setFlag_DATATaskCode(Wait);
    clearReTryCount(); // retries left over from a broken-off update do not count against this one
    m_updating = true;
    startThread([this, index, list] { td_f_updateOneChip(index, list); });
    return true;
}

bool UiprocTaskDeal_UpdateTool_Desktop::f_updateManyChip(QString index_str, int fileNum)
{
    if (m_updating) {
        qCDebug(lcFlashdesk) << "f_updateManyChip(): an update is running";
        return false;
    }
    setStopUpgrade(false);
    const QList<model_update_tool> list = uiprocbasefunction_updatetool_desktop::getListInfo();
    if (list.isEmpty())
        return false;
    QList<int> indices;
    // "all" writes every section in list order.
    if (index_str == QLatin1String("all")) {
        for (int i = 0; i < list.size(); ++i)
            indices.append(i);
    } else {
        // For example "0_2_5" with fileNum 3 gives three parts and passes the check. Parts that
        // fail to parse or lie out of range are dropped silently, so "0_x_9" with four sections
        // yields only {0}. Duplicates are kept, so "1_1" writes section 1 twice.
        const QStringList parts = index_str.split(QLatin1Char('_'), Qt::KeepEmptyParts);
        if (fileNum == 0 || parts.size() != fileNum)
            return false;
        for (const QString &part : parts) {
            bool ok = false;
            const int i = part.toInt(&ok, 10);
            if (ok && i >= 0 && i < list.size())
                indices.append(i);
        }
    }
    if (indices.isEmpty())
        return false;
    // The count of valid indices, not fileNum, divides overall progress.
    m_fileNum = quint16(indices.size());
    setFlag_DATATaskCode(Wait);
    clearReTryCount();
    m_updating = true;
    startThread([this, indices, list] { td_f_updateManyChip(indices, list); });
    return true;
}

void UiprocTaskDeal_UpdateTool_Desktop::f_stopUpdate()
{
    // Only raises the flag. The running section is finished, and checks in runSection and
    // td_f_updateManyChip turn its result into Stop or end the loop.
    setStopUpgrade(true);
}

void UiprocTaskDeal_UpdateTool_Desktop::f_breakUpdate()
{
    {
        auto s = m_watch.lock();
        // Clearing all three kinds moves each sequence on, so pending watchdogs stand down.
        // Termination then ends every wait and makes sendWatched refuse further sends.
        for (int k = FLAG_GOTO_BOOTLOADER; k <= FLAG_READ_BLOCKSIZE; ++k)
            clearLocked(*s, FLAG_ENUM(k));
        s->taskCode = Termination;
    }
}

// ---------------------------------------------------------------------------------------------
// Update threads

UiprocTaskDeal_UpdateTool_Desktop::TASK_RET_CODE
UiprocTaskDeal_UpdateTool_Desktop::runSection(const model_update_tool &section)
{
    // The file code is reset before the writer runs. The writer runs on this thread and sets the
    // file code on each exit it takes.
    setFlag_FileTaskCode(Wait);
    produceTaskLogs(section, Start);
    if (section.kind == 0)
        td_writeMcuData(section);
    else if (section.kind >= 1 && section.kind <= 6)
        td_writeChipData(section);
    else
        setFlag_FileTaskCode(NSSkip);
    // If the file code is still Wait after the writer, this waits for it to change, and turns a
    // failed pause (destruction) into Termination.
    while (fileTaskCode() == Wait) {
        if (!pause(sectionPollMs()))
            setFlag_FileTaskCode(Termination);
    }
    TASK_RET_CODE state = fileTaskCode();
    // A stop request turns only a successful section into Stop; a failed section keeps its own
    // code.
    if (state == Success && stopUpgrade()) {
        state = Stop;
        setFlag_FileTaskCode(Stop);
    }
    return state;
}

void UiprocTaskDeal_UpdateTool_Desktop::td_f_updateOneChip(int index, QList<model_update_tool> list)
{
    TASK_RET_CODE state = Fail;
    if (index >= 0 && index < list.size()) {
        const model_update_tool section = list.at(index);
        emit sendUpdateCurChipNum(index);
        emit sendUpdateProcessValue(0);
        emit sendUpdateAllProcessValue(0);
        // Fresh counters: with m_fileNum 1 and m_fileDoneNum 0, overall progress equals the
        // section progress.
        m_SignelWritedSize = 0;
        m_fileDoneNum = 0;
        state = runSection(section);
        emit sendUpdateState(index, f_getTaskRetState(state), state);
        produceTaskLogs(section, state);
        if (state == Success)
            emit sendUpdateAllProcessValue(1.0);
    }
    endReport(state);
}

UiprocTaskDeal_UpdateTool_Desktop::TASK_RET_CODE
UiprocTaskDeal_UpdateTool_Desktop::f_updateMany_oneChip(int index, const QList<model_update_tool> &list)
{
    if (index < 0 || index >= list.size())
        return Fail;
    const model_update_tool section = list.at(index);
    emit sendUpdateCurChipNum(index);
    emit sendUpdateProcessValue(0);
    // m_fileDoneNum is not reset here, so overall progress keeps accumulating across the sections
    // of one run.
    m_SignelWritedSize = 0;
    const TASK_RET_CODE state = runSection(section);
    emit sendUpdateState(index, f_getTaskRetState(state), state);
    produceTaskLogs(section, state);
    return state;
}

void UiprocTaskDeal_UpdateTool_Desktop::td_f_updateManyChip(QList<int> indices, QList<model_update_tool> list)
{
    if (list.isEmpty() || indices.isEmpty()) {
        endReport(Fail);
        return;
    }
    emit sendUpdateProcessValue(0);
    emit sendUpdateAllProcessValue(0);
    m_fileDoneNum = 0;

    // The update succeeds only when every section handled ended Success or NS Skip; else the
    // first section that did not decides the report.
    TASK_RET_CODE firstBad = Success;
    bool anyBad = false;
    int handled = 0;
    for (int index : indices) {
        const TASK_RET_CODE state = f_updateMany_oneChip(index, list);
        ++handled;
        if (state != Success && state != NSSkip && !anyBad) {
            anyBad = true;
            firstBad = state;
        }
        // A lost link ends the run without trying the remaining sections.
        if (state == COMFail)
            break;
        if (dataTaskCode() == Termination)
            break;
        // Counted only after the break checks, and only for Success, so NSSkip sections never
        // raise the overall progress base. For example, with 3 files and one done, overall during
        // the second is (1 + per) / 3.
        if (state == Success)
            ++m_fileDoneNum;
        if (stopUpgrade())
            break;
        if (closing())
            break;
    }
    // For example, indices {0,1,2} where section 0 returns Success but a break set Termination:
    // the loop leaves with handled 1 and no bad state, so Termination is reported.
    if (!anyBad && handled < indices.size()) {
        // Left before the last section: the remaining ones were not written.
        firstBad = dataTaskCode() == Termination || closing() ? Termination : Stop;
        anyBad = true;
    }
    endReport(anyBad ? firstBad : Success);
}

void UiprocTaskDeal_UpdateTool_Desktop::endReport(TASK_RET_CODE state)
{
    switch (state) {
    // NSSkip is reported like Success, as a finished update.
    case Success:
    case NSSkip:
        emit sendUpdateDone();
        break;
    case COMFail:
        emit sendUpdateFail(f_getTaskRetState(state));
        emit sendUpdateConnectState(false);
        break;
    case Termination:
        // The pause result is ignored, so the failure is still reported during destruction.
        pause(breakReportWaitMs());
        emit sendUpdateFail(f_getTaskRetState(state));
        break;
    case Stop:
        emit sendUpdateFail(f_getTaskRetState(state));
        break;
    default:
        // Codes without their own case get the translated "Update " prefix.
        emit sendUpdateFail(tr("Update ") + f_getTaskRetState(state));
        break;
    }
    // The link is closed only after queued update commands have drained. m_updating is cleared
    // last, so a new update cannot start against a link still being closed.
    waitForQueuedUpdateCommands();
    emit sig_closeCONNECT();
    m_updating = false;
}

void UiprocTaskDeal_UpdateTool_Desktop::waitForQueuedUpdateCommands()
{
    const biz_CMDSWork *work = UiprocMain_UpdateTool_Desktop::biz_cmdswork;
    // Scans the global send queue under its lock for any record carrying the update command.
    auto queued = [] {
        QMutexLocker l(&biz_CMDSWork::HexCmdlock);
        for (const model_Protocoldata &c : qAsConst(biz_CMDSWork::queueHexCmd))
            if (c.CMD == wireproto::kUpdateCmd)
                return true;
        return false;
    };
    // The send worker lets every record go within its own time-outs.
    while (work && work->m_bSendRun && queued()) {
        if (!pause(cmdPollMs()))
            return;
    }
}

void UiprocTaskDeal_UpdateTool_Desktop::slot_closeCONNECT()
{
    qDebug() << "slot_closeCONNECT()";
    const bool closed = UiprocMain_UpdateTool_Desktop::closeCommunite();
    // Reports "connected" only when closing the link failed.
    emit sendUpdateConnectState(!closed);
}

// ---------------------------------------------------------------------------------------------
// Section writers

bool UiprocTaskDeal_UpdateTool_Desktop::sendWatched(FLAG_ENUM kind, int ms)
{
    SentCommand sent;
    {
        auto s = m_watch.lock();
        // The check and the marking share one lock, so a break lands either before (the send is
        // refused) or after (it clears these marks).
        if (s->taskCode == Termination || closing())
            return false;
        sent = markSentLocked(s, kind);
    }
    launch(kind, ms, sent);
    return true;
}

UiprocTaskDeal_UpdateTool_Desktop::SentCommand
UiprocTaskDeal_UpdateTool_Desktop::markSentLocked(CommandWatch::Locked &s, FLAG_ENUM kind)
{
    // Kind bits: bootloader 1, write 2, block size 4.
    s->sendFlags |= 1 << kind;
    s->waitFlags |= 1 << kind;
    s->taskCode = Wait;
    if (kind == FLAG_WRITE_DATA) {
        s->writeSentAfter = -1; // queued, not yet on the link
        s->writeEarlyReply = -1;
        s->writeEarlyPacket = -1;
    }
    SentCommand sent;
    // The watchdog compares against this captured value; any settle or break moves it on.
    sent.seq = s->flagSeq[kind];
    sent.blockNum = s->blockNum;
    sent.block = s->curBlockData;
    sent.chipType = s->curChipType;
    sent.chipAddr = s->curChipAddr;
    return sent;
}

void UiprocTaskDeal_UpdateTool_Desktop::launch(FLAG_ENUM kind, int ms, const SentCommand &sent)
{
    const int seq = sent.seq;
    // The watchdog holds the sequence value captured at marking. If a reply settles the command
    // before the watchdog runs, its first wait returns at once.
    startThread([this, kind, seq, ms] { cmdTimeOut(kind, seq, ms); });
    queueCommand(kind, ms, sent.blockNum, sent.block, sent.chipType, sent.chipAddr);
}

void UiprocTaskDeal_UpdateTool_Desktop::queueCommand(FLAG_ENUM kind, int ms, int blockNum, const QByteArray &block,
                                                     quint8 chipType, quint8 chipAddr)
{
    // Chip type 0 uses the MCU write; other types go through chipOf. Any other kind queues
    // nothing.
    Dal_UpdateTool dal;
    switch (kind) {
    case FLAG_READ_BLOCKSIZE:
        dal.read_ValidDataLen(chipOf(chipType), chipAddr, ms);
        break;
    case FLAG_WRITE_DATA:
        if (chipType == 0)
            dal.write_MCU_Data(chipAddr, quint16(blockNum), block, ms);
        else
            dal.write_Data(chipOf(chipType), chipAddr, quint16(blockNum), block, ms);
        break;
    case FLAG_GOTO_BOOTLOADER:
        dal.setJumpToBootloader(chipAddr, ms);
        break;
    }
}

bool UiprocTaskDeal_UpdateTool_Desktop::readBlockSize()
{
    // The return value is not needed: a refusal happens only under Termination or close, and the
    // loop below ends on either.
    sendWatched(FLAG_READ_BLOCKSIZE, cmdTimeoutMs());
    TASK_RET_CODE st = dataTaskCode();
    while (!isEnd(st)) {
        if (!waitForCommand()) {
            setFlag_FileTaskCode(Termination);
            return false;
        }
        st = dataTaskCode();
    }
    // The temporary lock ends with this statement, before blockSizeOf takes m_watch again.
    const int chipType = m_watch.lock()->curChipType;
    if (st == Success && blockSizeOf(chipType) == 0)
        st = Fail; // the answer gave a size for another kind only: nothing can be written
    if (st != Success) {
        setFlag_FileTaskCode(st);
        return false;
    }
    return true;
}

void UiprocTaskDeal_UpdateTool_Desktop::td_writeMcuData(const model_update_tool &section)
{
    const bool pebro = isPebro();
    {
        auto s = m_watch.lock();
        // Pebro addresses are shifted modulo 256, so address 30 becomes 10 and 20 becomes 0.
        // Others keep the low byte, so 0x1234 becomes 0x34.
        s->curChipAddr = pebro ? quint8((section.address + 236) % 256) : quint8(section.address & 0xFF);
        s->curChipType = quint8(section.kind);
    }
    if (!readBlockSize())
        return;

    // Waits until the bootloader jump is answered. A failure code ends the section, and Success
    // goes on to the waits below.
    sendWatched(FLAG_GOTO_BOOTLOADER, cmdTimeoutMs());
    for (;;) {
        const TASK_RET_CODE st = dataTaskCode();
        if (isFailure(st)) {
            setFlag_FileTaskCode(st);
            return;
        }
        if (st == Success)
            break;
        if (!waitForCommand()) {
            setFlag_FileTaskCode(Termination);
            return;
        }
    }
    if (!pause(bootloaderWaitMs())) {
        setFlag_FileTaskCode(Termination);
        return;
    }
    if (UiprocMain_UpdateTool_Desktop::getCurConnectType() == 0) {
        // The device comes back as a new USB device after the jump.
        if (!pause(usbReopenWaitMs())) {
            setFlag_FileTaskCode(Termination);
            return;
        }
        bool reopened = false;
        // Each emit blocks until slot_reStartOpenCommunite has stored its result. The loop stops
        // at the first success, after kReopenAttempts tries, or on destruction.
        for (int i = 0; i < kReopenAttempts && !reopened && !closing(); ++i) {
            emit sig_reStartCONNECT();
            reopened = restartFlag();
        }
        if (!reopened) {
            setFlag_FileTaskCode(closing() ? Termination : COMFail);
            return;
        }
        if (!pause(usbSettleWaitMs())) {
            setFlag_FileTaskCode(Termination);
            return;
        }
    }
    if (writeBlocks(section, true))
        setFlag_FileTaskCode(Success);
}

void UiprocTaskDeal_UpdateTool_Desktop::td_writeChipData(const model_update_tool &section)
{
    // blockNum -1 marks that no block of this section has been sent yet.
    m_SignelWritedSize = 0;
    {
        auto s = m_watch.lock();
        s->blockNum = -1;
        s->curChipType = quint8(section.kind);
        s->curChipAddr = quint8(section.address & 0xFF);
    }
    if (!readBlockSize())
        return;
    if (writeBlocks(section, false))
        setFlag_FileTaskCode(Success);
}

bool UiprocTaskDeal_UpdateTool_Desktop::writeBlocks(const model_update_tool &section, bool mcu)
{
    // Covers the section length plus 128 header bytes, so a length of 1000 gives 1128 bytes to
    // send.
    m_curFileSize = section.length + 128;
    m_SignelWritedSize = 0;
    // MCU writes always use the block size stored for type 0.
    const quint8 chipType = mcu ? 0 : m_watch.lock()->curChipType;
    const int B = blockSizeOf(chipType);
    {
        auto s = m_watch.lock();
        s->blockNum = -1;
        s->echoedAcks = 0; // each section's firmware is judged afresh
        s->lastEchoed = -1;
    }
    if (B <= 0) {
        setFlag_FileTaskCode(Fail);
        return false;
    }
    BlockCursor cursor(section.data, m_curFileSize, B);
    // The first round finds the Success left by the block-size read or the bootloader jump and
    // sends block one. Each later round waits for the previous block's reply before sending the
    // next.
    for (;;) {
        // Leaves only once the last block's reply was Success.
        if (cursor.atEnd() && dataTaskCode() == Success)
            break;
        // Wakes as soon as the block in flight is settled; the poll time bounds each wait.
        if (!waitForCommand()) {
            setFlag_FileTaskCode(Termination);
            return false;
        }
        const TASK_RET_CODE st = dataTaskCode();
        if (st == Success) {
            // Bytes written over the whole section (header included): never above 1.0.
            const double per = cursor.progress();
            emit sendUpdateProcessValue(per);
            // For example, 3 files with 1 done and per 0.5 give (1 + 0.5) / 3 = 0.5.
            const double overall = (m_fileDoneNum + per) / (m_fileNum ? m_fileNum : 1);
            // While per is 0, nothing is emitted, so the overall bar does not drop back at a
            // section's start.
            if (per != 0)
                emit sendUpdateAllProcessValue(overall);
            qDebug() << "per ==" << per << "m_SignelWritedSize ==" << m_SignelWritedSize
                     << "model.m_fileSize === " << section.length;
            qDebug() << "allper ==" << overall;

            if (cursor.atEnd()) {
                emit sendUpdateProcessValue(1.0);
                break;
            }
            // A section shorter than its header says is filled like the last block.
            const QByteArray block = cursor.next();
            const int blockNum = cursor.blockNum();
            m_SignelWritedSize = cursor.written();
            {
                auto s = m_watch.lock();
                s->blockNum = blockNum;
                s->curBlockData = block;
            }
            // The time-out depends on the block number, and resends in cmdTimeOut use the same
            // rule.
            sendWatched(FLAG_WRITE_DATA, blockTimeoutMs(blockNum));
            if (!mcu) {
                qDebug() << "m_curBlockData ==" << block.toHex();
                qDebug() << "m_blockNum ===" << blockNum;
                qDebug() << "m_curBlockData.size()" << block.size();
            }
        } else if (isFailure(st)) {
            setFlag_FileTaskCode(st);
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Watchdog

bool UiprocTaskDeal_UpdateTool_Desktop::waitWhileCurrent(FLAG_ENUM kind, int seq, int ms)
{
    // The predicate holds once the sequence has moved on, so the wait ends early on a reply or a
    // break.
    m_watch.waitFor(ms, [kind, seq](const CommandWatch::State &st) { return st.flagSeq[kind] != seq; });
    return !closing() && m_watch.lock()->flagSeq[kind] == seq;
}

void UiprocTaskDeal_UpdateTool_Desktop::cmdTimeOut(FLAG_ENUM kind, int seq, int ms)
{
    const int bit = 1 << kind;
    // Wait the full time-out; leave early only when the command was settled meanwhile.
    if (!waitWhileCurrent(kind, seq, ms))
        return;
    int firedSeq = 0;
    {
        auto s = m_watch.lock();
        // Stands down if the command is not both sent and awaited, or if it was settled between
        // the wait and this lock.
        if (!(s->waitFlags & bit) || !(s->sendFlags & bit) || s->flagSeq[kind] != seq)
            return;
        // Clearing moves the sequence on; later checks compare against firedSeq, so a break or
        // reply from here on stops the retry.
        firedSeq = clearLocked(*s, kind);
    }
    // One counter serves all kinds and commands. It is cleared only at update start and when the
    // limit is hit.
    const int retries = addreTryCount();

    if (retries >= kMaxRetries) {
        clearReTryCount();
        {
            auto s = m_watch.lock();
            // A break or a newer settle wins over the timeout failure.
            if (s->flagSeq[kind] != firedSeq || s->taskCode == Termination)
                return;
            s->taskCode = Fail;
        }
        produceLogs(LOG_CMD_TIMEOUT, MCU, lastSendCmd());
        return;
    }

    // A break advances the counter: from then on this watchdog neither reopens nor resends.
    for (int attempt = 0; attempt < kReopenAttempts; ++attempt) {
        if (!waitWhileCurrent(kind, firedSeq, reopenWaitMs()))
            return;
        qDebug() << "sig_reStartCONNECT() 1";
        // The emit blocks until the slot has stored its result, so restartFlag() below reflects
        // this attempt.
        emit sig_reStartCONNECT();
        const bool ok = restartFlag();
        qDebug() << "sig_reStartCONNECT() 3 isRrestartOk==" << (ok ? "true" : "false");
        // A failed reopen spends one attempt and waits again before the next.
        if (!ok)
            continue;
        if (!waitWhileCurrent(kind, firedSeq, resendWaitMs()))
            return;
        SentCommand sent;
        {
            auto s = m_watch.lock();
            // Broken off, or another event settled this kind meanwhile: send nothing.
            if (s->flagSeq[kind] != firedSeq || s->taskCode == Termination || closing())
                return;
            sent = markSentLocked(s, kind);
        }
        // A fresh watchdog with a new sequence value takes over, so this one returns.
        launch(kind, kind == FLAG_WRITE_DATA ? blockTimeoutMs(sent.blockNum) : cmdTimeoutMs(), sent);
        return;
    }
    auto s = m_watch.lock();
    // All reopen attempts failed: the link counts as lost unless a break or a reply came first.
    if (s->flagSeq[kind] == firedSeq && s->taskCode != Termination && !closing())
        s->taskCode = COMFail;
}

void UiprocTaskDeal_UpdateTool_Desktop::slot_reStartOpenCommunite()
{
    // Runs on this object's thread via sig_reStartCONNECT; the stored flag is read by the emitting
    // thread after the blocking emit returns.
    const bool ok = UiprocMain_UpdateTool_Desktop::reStartOpenCommunite();
    setRestartFlag(ok);
    qDebug() << "sig_reStartCONNECT() 2 ret==" << (ok ? "true" : "false");
}
