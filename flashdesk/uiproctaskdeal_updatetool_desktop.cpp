#include "uiproctaskdeal_updatetool_desktop.h"

#include "biz_cmdswork.h"
#include "dal_updatetool.h"
#include "devicetypenames.h"
#include "timingpolicy.h"
#include "toolbin.h"
#include "uiprocbasefunction_updatetool_desktop.h"
#include "uiprocmain_updatetool_desktop.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>
#include <QThread>

#include <chrono>
#include <limits>

namespace {

using Task = UiprocTaskDeal_UpdateTool_Desktop;

// Waits, ticks and time-outs of an update.
int cmdPollMs() { return TimingPolicy::ms("update.cmdPoll", 10); }
int sectionPollMs() { return TimingPolicy::ms("update.sectionPoll", 100); }
int bootloaderWaitMs() { return TimingPolicy::ms("update.bootloaderWait", 3000); }
int usbReopenWaitMs() { return TimingPolicy::ms("update.usbReopenWait", 5000); }
int usbSettleWaitMs() { return TimingPolicy::ms("update.usbSettleWait", 3000); }
int reopenWaitMs() { return TimingPolicy::ms("update.reopenWait", 5000); }
int resendWaitMs() { return TimingPolicy::ms("update.resendWait", 2000); }
int breakReportWaitMs() { return TimingPolicy::ms("update.breakReportWait", 400); }
int cmdTimeoutMs() { return TimingPolicy::ms("update.cmdTimeout", 8000); }
int firstBlockTimeoutMs() { return TimingPolicy::ms("update.firstBlockTimeout", 64000); }
int queryTimeoutMs() { return TimingPolicy::ms("update.queryTimeout", 2000); }

int blockTimeoutMs(int blockNum) { return blockNum == 0 ? firstBlockTimeoutMs() : cmdTimeoutMs(); }

constexpr int kMaxRetries = 5;
constexpr int kReopenAttempts = 5;

// Reply codes under 0x9A, indexed by CHIP_ENUM.
const uchar kWriteCode[7] = {0xA0, 0xA2, 0xA4, 0xA6, 0xAC, 0xA8, 0xAA};
const uchar kBlockSizeCode[7] = {0xA1, 0xA3, 0xA5, 0xA7, 0xAD, 0xA9, 0xAB};
const uchar kVersionCode[7] = {0xB1, 0xB3, 0xB5, 0xB7, 0xBD, 0xB9, 0xBB};

int kindOfCode(const uchar (&table)[7], uchar code)
{
    for (int k = 0; k < 7; ++k)
        if (table[k] == code)
            return k;
    return -1;
}

bool isEnd(Task::TASK_RET_CODE s)
{
    return s == Task::Success || s == Task::Fail || s == Task::Skip || s == Task::COMFail
        || s == Task::Termination || s == Task::NSSkip;
}

bool isFailure(Task::TASK_RET_CODE s) { return isEnd(s) && s != Task::Success; }

bool isPebroName(const QString &name)
{
    return name == QLatin1String("pebro.bin") || name == QLatin1String("pebroPlus.bin")
        || name == QLatin1String("live.bin");
}

CHIP_ENUM chipOf(int kind) { return static_cast<CHIP_ENUM>(kind); }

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
    if (text.contains(QLatin1String("%1")))
        text = text.replace(QLatin1String("%1"), a1);
    if (a2 && text.contains(QLatin1String("%2")))
        text = text.replace(QLatin1String("%2"), *a2);
    return text;
}

QString timeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz"))
        + QStringLiteral("-----");
}

} // namespace

UiprocTaskDeal_UpdateTool_Desktop::UiprocTaskDeal_UpdateTool_Desktop(QObject *parent)
    : QObject(parent)
{
    const quint16 sizes[7] = {1024, 4096, 0, 0, 256, 0, 0};
    for (int i = 0; i < 7; ++i)
        m_blockSize[i] = sizes[i];
    connect(this, SIGNAL(sig_reStartCONNECT()), this, SLOT(slot_reStartOpenCommunite()),
            Qt::BlockingQueuedConnection);
    connect(this, SIGNAL(sig_closeCONNECT()), this, SLOT(slot_closeCONNECT()), Qt::BlockingQueuedConnection);
}

UiprocTaskDeal_UpdateTool_Desktop::~UiprocTaskDeal_UpdateTool_Desktop()
{
    disconnectBIZ();
    {
        std::lock_guard<std::mutex> l(m_pauseMutex);
        m_closing = true;
    }
    m_pauseCond.notify_all();
    reapThreads(true);
}

// ---------------------------------------------------------------------------------------------
// Threads

void UiprocTaskDeal_UpdateTool_Desktop::wakeWatchdogs()
{
    // Taking the lock first: a watchdog between its test and its wait cannot miss the wake.
    { std::lock_guard<std::mutex> l(m_pauseMutex); }
    m_pauseCond.notify_all();
}

bool UiprocTaskDeal_UpdateTool_Desktop::pause(int ms)
{
    std::unique_lock<std::mutex> l(m_pauseMutex);
    if (ms > 0)
        m_pauseCond.wait_for(l, std::chrono::milliseconds(ms), [this] { return m_closing.load(); });
    return !m_closing;
}

void UiprocTaskDeal_UpdateTool_Desktop::startThread(std::function<void()> body)
{
    std::lock_guard<std::mutex> l(m_threadsMutex);
    if (m_closing)
        return;
    // Join the workers that have finished.
    for (auto it = m_threads.begin(); it != m_threads.end();) {
        if (it->done->load()) {
            it->thread.join();
            it = m_threads.erase(it);
        } else {
            ++it;
        }
    }
    auto done = std::make_shared<std::atomic<bool>>(false);
    Worker w;
    w.done = done;
    w.thread = std::thread([body = std::move(body), done] {
        body();
        done->store(true);
    });
    m_threads.push_back(std::move(w));
}

void UiprocTaskDeal_UpdateTool_Desktop::reapThreads(bool all)
{
    // Workers may wait in a blocking queued emit to this thread: keep its events flowing.
    const bool canPump = QThread::currentThread() == thread();
    for (;;) {
        std::vector<Worker> finished;
        bool busy = false;
        {
            std::lock_guard<std::mutex> l(m_threadsMutex);
            for (auto it = m_threads.begin(); it != m_threads.end();) {
                if (it->done->load()) {
                    finished.push_back(std::move(*it));
                    it = m_threads.erase(it);
                } else {
                    busy = true;
                    ++it;
                }
            }
        }
        for (Worker &w : finished)
            w.thread.join();
        if (!all || !busy)
            return;
        if (canPump)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        else
            QThread::msleep(1);
    }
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
    std::lock_guard<std::mutex> l(m_dataCodeMutex);
    m_dataTaskCode = code;
}

UiprocTaskDeal_UpdateTool_Desktop::TASK_RET_CODE UiprocTaskDeal_UpdateTool_Desktop::dataTaskCode() const
{
    std::lock_guard<std::mutex> l(m_dataCodeMutex);
    return m_dataTaskCode;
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
    if (chipType < 0 || chipType > 6)
        return 0;
    std::lock_guard<std::mutex> l(m_dataCodeMutex);
    return m_blockSize[chipType];
}

// ---------------------------------------------------------------------------------------------
// Connections to the shared queue object

void UiprocTaskDeal_UpdateTool_Desktop::connectBIZ()
{
    biz_CMDSWork *work = UiprocMain_UpdateTool_Desktop::biz_cmdswork;
    if (!work) {
        qDebug() << "connectBIZ(): no queue object";
        return;
    }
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
    if (m_updating) {
        qDebug() << "f_updateOneChip(): an update is running";
        return false;
    }
    setStopUpgrade(false);
    const QList<model_update_tool> list = uiprocbasefunction_updatetool_desktop::getListInfo();
    if (list.isEmpty())
        return false;
    if (index < 0 || index >= list.size())
        return false;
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
        qDebug() << "f_updateManyChip(): an update is running";
        return false;
    }
    setStopUpgrade(false);
    const QList<model_update_tool> list = uiprocbasefunction_updatetool_desktop::getListInfo();
    if (list.isEmpty())
        return false;
    QList<int> indices;
    if (index_str == QLatin1String("all")) {
        for (int i = 0; i < list.size(); ++i)
            indices.append(i);
    } else {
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
    m_fileNum = quint16(indices.size());
    setFlag_DATATaskCode(Wait);
    clearReTryCount();
    m_updating = true;
    startThread([this, indices, list] { td_f_updateManyChip(indices, list); });
    return true;
}

void UiprocTaskDeal_UpdateTool_Desktop::f_stopUpdate()
{
    setStopUpgrade(true);
}

void UiprocTaskDeal_UpdateTool_Desktop::f_breakUpdate()
{
    {
        std::lock_guard<std::mutex> l(m_dataCodeMutex);
        for (int k = FLAG_GOTO_BOOTLOADER; k <= FLAG_READ_BLOCKSIZE; ++k) {
            m_sendFlags &= ~(1 << k);
            ++m_flagSeq[k];
            m_waitFlags &= ~(1 << k);
        }
        m_dataTaskCode = Termination;
    }
    wakeWatchdogs();
}

// ---------------------------------------------------------------------------------------------
// Update threads

UiprocTaskDeal_UpdateTool_Desktop::TASK_RET_CODE
UiprocTaskDeal_UpdateTool_Desktop::runSection(const model_update_tool &section)
{
    setFlag_FileTaskCode(Wait);
    produceTaskLogs(section, Start);
    if (section.kind == 0)
        td_writeMcuData(section);
    else if (section.kind >= 1 && section.kind <= 6)
        td_writeChipData(section);
    else
        setFlag_FileTaskCode(NSSkip);
    while (fileTaskCode() == Wait) {
        if (!pause(sectionPollMs()))
            setFlag_FileTaskCode(Termination);
    }
    TASK_RET_CODE state = fileTaskCode();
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
        if (state == COMFail)
            break;
        if (dataTaskCode() == Termination)
            break;
        if (state == Success)
            ++m_fileDoneNum;
        if (stopUpgrade())
            break;
        if (closing())
            break;
    }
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
    case Success:
    case NSSkip:
        emit sendUpdateDone();
        break;
    case COMFail:
        emit sendUpdateFail(f_getTaskRetState(state));
        emit sendUpdateConnectState(false);
        break;
    case Termination:
        pause(breakReportWaitMs());
        emit sendUpdateFail(f_getTaskRetState(state));
        break;
    case Stop:
        emit sendUpdateFail(f_getTaskRetState(state));
        break;
    default:
        emit sendUpdateFail(tr("Update ") + f_getTaskRetState(state));
        break;
    }
    waitForQueuedUpdateCommands();
    emit sig_closeCONNECT();
    m_updating = false;
}

void UiprocTaskDeal_UpdateTool_Desktop::waitForQueuedUpdateCommands()
{
    const biz_CMDSWork *work = UiprocMain_UpdateTool_Desktop::biz_cmdswork;
    auto queued = [] {
        QMutexLocker l(&biz_CMDSWork::HexCmdlock);
        for (const model_Protocoldata &c : qAsConst(biz_CMDSWork::queueHexCmd))
            if (c.CMD == 0x9A)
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
    emit sendUpdateConnectState(!closed);
}

// ---------------------------------------------------------------------------------------------
// Section writers

bool UiprocTaskDeal_UpdateTool_Desktop::sendWatched(FLAG_ENUM kind, int ms)
{
    int seq = 0;
    int blockNum = 0;
    QByteArray block;
    quint8 chipType = 0;
    quint8 chipAddr = 0;
    {
        std::lock_guard<std::mutex> l(m_dataCodeMutex);
        if (m_dataTaskCode == Termination || closing())
            return false;
        markSentLocked(kind);
        seq = m_flagSeq[kind];
        blockNum = m_blockNum;
        block = m_curBlockData;
        chipType = m_curChipType;
        chipAddr = m_curChipAddr;
    }
    startThread([this, kind, seq, ms] { cmdTimeOut(kind, seq, ms); });
    queueCommand(kind, ms, blockNum, block, chipType, chipAddr);
    return true;
}

void UiprocTaskDeal_UpdateTool_Desktop::markSentLocked(FLAG_ENUM kind)
{
    m_sendFlags |= 1 << kind;
    m_waitFlags |= 1 << kind;
    m_dataTaskCode = Wait;
    if (kind == FLAG_WRITE_DATA) {
        m_writeSentAfter = -1; // queued, not yet on the link
        m_writeEarlyReply = -1;
    }
}

void UiprocTaskDeal_UpdateTool_Desktop::queueCommand(FLAG_ENUM kind, int ms, int blockNum, const QByteArray &block,
                                                     quint8 chipType, quint8 chipAddr)
{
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
    sendWatched(FLAG_READ_BLOCKSIZE, cmdTimeoutMs());
    TASK_RET_CODE st = dataTaskCode();
    while (!isEnd(st)) {
        if (!pause(cmdPollMs())) {
            setFlag_FileTaskCode(Termination);
            return false;
        }
        st = dataTaskCode();
    }
    if (st == Success && blockSizeOf(m_curChipType) == 0)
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
        std::lock_guard<std::mutex> l(m_dataCodeMutex);
        m_curChipAddr = pebro ? quint8((section.address + 236) % 256) : quint8(section.address & 0xFF);
        m_curChipType = quint8(section.kind);
    }
    if (!readBlockSize())
        return;

    sendWatched(FLAG_GOTO_BOOTLOADER, cmdTimeoutMs());
    for (;;) {
        const TASK_RET_CODE st = dataTaskCode();
        if (isFailure(st)) {
            setFlag_FileTaskCode(st);
            return;
        }
        if (st == Success)
            break;
        if (!pause(cmdPollMs())) {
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
    m_SignelWritedSize = 0;
    {
        std::lock_guard<std::mutex> l(m_dataCodeMutex);
        m_blockNum = -1;
        m_curChipType = quint8(section.kind);
        m_curChipAddr = quint8(section.address & 0xFF);
    }
    if (!readBlockSize())
        return;
    if (writeBlocks(section, false))
        setFlag_FileTaskCode(Success);
}

bool UiprocTaskDeal_UpdateTool_Desktop::writeBlocks(const model_update_tool &section, bool mcu)
{
    const QByteArray &data = section.data;
    m_curFileSize = section.length + 128;
    m_SignelWritedSize = 0;
    const quint8 chipType = mcu ? 0 : m_curChipType;
    const int B = blockSizeOf(chipType);
    {
        std::lock_guard<std::mutex> l(m_dataCodeMutex);
        m_blockNum = -1;
    }
    if (B <= 0) {
        setFlag_FileTaskCode(Fail);
        return false;
    }
    int blockNum = -1;
    for (;;) {
        if (m_SignelWritedSize == quint32(m_curFileSize) && dataTaskCode() == Success)
            break;
        if (!pause(cmdPollMs())) {
            setFlag_FileTaskCode(Termination);
            return false;
        }
        const TASK_RET_CODE st = dataTaskCode();
        if (st == Success) {
            ++blockNum;
            // Bytes written over the whole section (header included): never above 1.0.
            const double per = double(m_SignelWritedSize) / double(m_curFileSize);
            emit sendUpdateProcessValue(per);
            const double overall = (m_fileDoneNum + per) / (m_fileNum ? m_fileNum : 1);
            if (per != 0)
                emit sendUpdateAllProcessValue(overall);
            qDebug() << "per ==" << per << "m_SignelWritedSize ==" << m_SignelWritedSize
                     << "model.m_fileSize === " << section.length;
            qDebug() << "allper ==" << overall;

            const int remaining = m_curFileSize - int(m_SignelWritedSize);
            if (remaining <= 0) {
                emit sendUpdateProcessValue(1.0);
                break;
            }
            QByteArray block;
            int n = B;
            const qint64 offset = qint64(blockNum) * B;
            if (remaining < B) {
                block = data.mid(int(offset), remaining);
                n = remaining;
            } else {
                block = data.mid(int(offset), B);
            }
            // A section shorter than its header says is filled like the last block.
            if (block.size() < B)
                block.append(QByteArray(B - block.size(), '\0'));
            m_SignelWritedSize += quint32(n);
            {
                std::lock_guard<std::mutex> l(m_dataCodeMutex);
                m_blockNum = blockNum;
                m_curBlockData = block;
            }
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
    std::unique_lock<std::mutex> l(m_pauseMutex);
    auto moved = [&] {
        if (m_closing)
            return true;
        std::lock_guard<std::mutex> d(m_dataCodeMutex);
        return m_flagSeq[kind] != seq;
    };
    if (ms > 0)
        m_pauseCond.wait_for(l, std::chrono::milliseconds(ms), moved);
    return !moved();
}

void UiprocTaskDeal_UpdateTool_Desktop::cmdTimeOut(FLAG_ENUM kind, int seq, int ms)
{
    const int bit = 1 << kind;
    // Wait the full time-out; leave early only when the command was settled meanwhile.
    if (!waitWhileCurrent(kind, seq, ms))
        return;
    int firedSeq = 0;
    {
        std::lock_guard<std::mutex> l(m_dataCodeMutex);
        if (!(m_waitFlags & bit) || !(m_sendFlags & bit) || m_flagSeq[kind] != seq)
            return;
        m_sendFlags &= ~bit;
        m_waitFlags &= ~bit;
        firedSeq = ++m_flagSeq[kind];
    }
    const int retries = addreTryCount();

    if (retries >= kMaxRetries) {
        clearReTryCount();
        {
            std::lock_guard<std::mutex> l(m_dataCodeMutex);
            if (m_flagSeq[kind] != firedSeq || m_dataTaskCode == Termination)
                return;
            m_dataTaskCode = Fail;
        }
        produceLogs(LOG_CMD_TIMEOUT, MCU, lastSendCmd());
        return;
    }

    // A break advances the counter: from then on this watchdog neither reopens nor resends.
    for (int attempt = 0; attempt < kReopenAttempts; ++attempt) {
        if (!waitWhileCurrent(kind, firedSeq, reopenWaitMs()))
            return;
        qDebug() << "sig_reStartCONNECT() 1";
        emit sig_reStartCONNECT();
        const bool ok = restartFlag();
        qDebug() << "sig_reStartCONNECT() 3 isRrestartOk==" << (ok ? "true" : "false");
        if (!ok)
            continue;
        if (!waitWhileCurrent(kind, firedSeq, resendWaitMs()))
            return;
        int newSeq = 0;
        int blockNum = 0;
        QByteArray block;
        quint8 chipType = 0;
        quint8 chipAddr = 0;
        {
            std::lock_guard<std::mutex> l(m_dataCodeMutex);
            // Broken off, or another event settled this kind meanwhile: send nothing.
            if (m_flagSeq[kind] != firedSeq || m_dataTaskCode == Termination || closing())
                return;
            markSentLocked(kind);
            newSeq = m_flagSeq[kind];
            blockNum = m_blockNum;
            block = m_curBlockData;
            chipType = m_curChipType;
            chipAddr = m_curChipAddr;
        }
        const int resendMs = kind == FLAG_WRITE_DATA ? blockTimeoutMs(blockNum) : cmdTimeoutMs();
        startThread([this, kind, newSeq, resendMs] { cmdTimeOut(kind, newSeq, resendMs); });
        queueCommand(kind, resendMs, blockNum, block, chipType, chipAddr);
        return;
    }
    std::lock_guard<std::mutex> l(m_dataCodeMutex);
    if (m_flagSeq[kind] == firedSeq && m_dataTaskCode != Termination && !closing())
        m_dataTaskCode = COMFail;
}

void UiprocTaskDeal_UpdateTool_Desktop::slot_reStartOpenCommunite()
{
    const bool ok = UiprocMain_UpdateTool_Desktop::reStartOpenCommunite();
    setRestartFlag(ok);
    qDebug() << "sig_reStartCONNECT() 2 ret==" << (ok ? "true" : "false");
}

// ---------------------------------------------------------------------------------------------
// Replies

bool UiprocTaskDeal_UpdateTool_Desktop::settleByReply(FLAG_ENUM kind, TASK_RET_CODE code, qint64 replyNo)
{
    {
        std::lock_guard<std::mutex> l(m_dataCodeMutex);
        const int bit = 1 << kind;
        if (!(m_sendFlags & bit))
            return false;
        if (kind == FLAG_WRITE_DATA) {
            // One acknowledgement per block sent: a duplicate or a late answer that came in
            // before the pending block went out is not its acknowledgement. A reply that comes
            // before the queue has reported the block sent is kept until it has.
            if (m_writeSentAfter < 0) {
                m_writeEarlyReply = replyNo;
                return false;
            }
            if (replyNo <= m_writeSentAfter)
                return false;
        }
        settleLocked(kind, code);
    }
    wakeWatchdogs();
    return true;
}

void UiprocTaskDeal_UpdateTool_Desktop::settleLocked(FLAG_ENUM kind, TASK_RET_CODE code)
{
    const int bit = 1 << kind;
    ++m_flagSeq[kind];
    m_sendFlags &= ~bit;
    m_waitFlags &= ~bit;
    m_dataTaskCode = code;
}

quint16 UiprocTaskDeal_UpdateTool_Desktop::getBlockSizeByIndex(uchar index)
{
    switch (index) {
    case 1: return 128;
    case 2: return 256;
    case 3: return 512;
    case 4: return 1024;
    case 5: return 2048;
    case 6: return 4096;
    default: return 0;
    }
}

QString UiprocTaskDeal_UpdateTool_Desktop::deviceNameOf(uint code)
{
    if (code == 0x400000)
        return QStringLiteral("UnknownType");
    const char *name = DeviceTypeNames::nameOf(int(code));
    if (!name)
        return QStringLiteral("UnknownType");
    if (DeviceTypeNames::isTranslated(int(code)))
        return tr(name);
    return QString::fromLatin1(name);
}

void UiprocTaskDeal_UpdateTool_Desktop::taskCmdProcess(void *pvData)
{
    if (!pvData)
        return;
    const model_Protocoldata reply = *static_cast<model_Protocoldata *>(pvData);
    if (reply.ADDR != 0)
        return;
    setLastRecvCmd(produceCmds(false, reply));

    if (reply.CMD == 0x68 && reply.DAT1 == 0x01) {
        const uint code = uint(Toolbin::combineTwoByte(reply.DAT3, reply.DAT2)) << 8 | reply.DAT4;
        emit sendDeviceType(int(code));
        f_dealDeviceType(code);
        Dal_UpdateTool dal;
        if (code == 0x410100 || code == 0x410101 || code == 0x410103)
            dal.read_pebroSN(queryTimeoutMs());
        else
            dal.read_SN(queryTimeoutMs());
        return;
    }
    if (reply.CMD == 0x6A && reply.DAT1 == 0x11) {
        emit sendUpdateDeviceSN(QStringLiteral("%1%2")
                                    .arg(reply.DAT2, 2, 16, QLatin1Char('0'))
                                    .arg(reply.DAT3, 2, 16, QLatin1Char('0')));
        return;
    }
    if (reply.CMD == 0xF1 && reply.DAT1 == 0x44) {
        // Five bytes from offset 15, as far as the block goes, up to the first zero byte.
        QByteArray raw = reply.arryDatablock.mid(15, 5);
        const int zero = raw.indexOf('\0');
        if (zero >= 0)
            raw.truncate(zero);
        emit sendUpdateDeviceSN(QString::fromUtf8(raw));
        return;
    }
    if (reply.CMD != 0x9A)
        return;

    const uchar dat1 = reply.DAT1;
    const bool allFF = reply.DAT2 == 0xFF && reply.DAT3 == 0xFF && reply.DAT4 == 0xFF;
    if (dat1 == 0x20) {
        if (settleByReply(FLAG_GOTO_BOOTLOADER, Success)) {
            produceLogs(LOG_RECV_GOTO_BOOTLOADER, MCU, lastRecvCmd());
            clearReTryCount();
        }
        return;
    }
    if (kindOfCode(kWriteCode, dat1) >= 0) {
        if (allFF)
            return;
        // Through the queue a reply carries its number; one handed in directly is the newest.
        const auto *queue = qobject_cast<biz_CMDSWork *>(sender());
        const qint64 replyNo = queue ? queue->deliveredReplyNo() : std::numeric_limits<qint64>::max();
        if (settleByReply(FLAG_WRITE_DATA, Success, replyNo)) {
            produceLogs(LOG_RECV_WRITE_DATA, MCU, lastRecvCmd());
            clearReTryCount();
        } else {
            qDebug() << "Write reply not taken as an acknowledgement:" << lastRecvCmd();
        }
        return;
    }
    if (kindOfCode(kBlockSizeCode, dat1) >= 0) {
        if (reply.DAT3 >= 1 && reply.DAT3 <= 6)
            f_dealReadBlockSize(dat1, getBlockSizeByIndex(reply.DAT3), true);
        else if (allFF)
            f_dealReadBlockSize(dat1, 0, false);
        else
            f_dealReadBlockSize(dat1, 0, true);
        return;
    }
    if (kindOfCode(kVersionCode, dat1) >= 0)
        f_dealReadVersion(dat1, reply.DAT2, quint16(reply.DAT3 << 8 | reply.DAT4));
}

void UiprocTaskDeal_UpdateTool_Desktop::f_dealDeviceType(uint code)
{
    const QString name = deviceNameOf(code);
    if (name == QLatin1String("HALVOJUVRA"))
        Dal_UpdateTool().read_JUVRA_HardwareVersion(queryTimeoutMs());
    else
        emit sendNotJUVRA();
    emit sendUpdateDeviceName(name);
}

void UiprocTaskDeal_UpdateTool_Desktop::f_dealReadBlockSize(uchar code, quint16 size, bool ok)
{
    int kind = kindOfCode(kBlockSizeCode, code);
    if (kind < 0)
        kind = 0;
    if (ok) {
        bool settled = false;
        {
            std::lock_guard<std::mutex> l(m_dataCodeMutex);
            const int bit = 1 << FLAG_READ_BLOCKSIZE;
            if (m_sendFlags & bit) {
                ++m_flagSeq[FLAG_READ_BLOCKSIZE];
                m_sendFlags &= ~bit;
                m_waitFlags &= ~bit;
                m_dataTaskCode = size != 0 ? Success : NSSkip;
                m_blockSize[kind] = size;
                settled = true;
            }
        }
        if (settled) {
            wakeWatchdogs();
            clearReTryCount();
        }
    }
    produceLogs(LOG_RECV_READ_BLOCKSIZE, chipOf(kind), lastRecvCmd());
}

void UiprocTaskDeal_UpdateTool_Desktop::f_dealReadVersion(uchar code, uchar address, quint16 version)
{
    int kind = kindOfCode(kVersionCode, code);
    if (kind < 0)
        kind = 0;
    const QList<model_update_tool> list = uiprocbasefunction_updatetool_desktop::getListInfo();
    for (int i = 0; i < list.size(); ++i) {
        const model_update_tool &s = list.at(i);
        const bool pebro = isPebroName(s.name);
        const int expected = pebro ? (address + 20) % 256 : address;
        if (s.kind != kind || s.address != expected)
            continue;
        QString text = QStringLiteral("%1.%2").arg(version >> 8).arg(version & 0xFF, 2, 10, QLatin1Char('0'));
        if (text == QLatin1String("255.255"))
            text = QStringLiteral("-.-");
        if (!pebro)
            emit sendUpdateVersion(i, text);
        else if (s.kind == 0)
            emit sendUpdateVersion(0, text);
        return;
    }
}

void UiprocTaskDeal_UpdateTool_Desktop::f_getOldVerSion()
{
    Dal_UpdateTool().read_DeviceType(queryTimeoutMs());
    f_getPebroOldVerSion();
}

void UiprocTaskDeal_UpdateTool_Desktop::f_getPebroOldVerSion()
{
    const QList<model_update_tool> list = uiprocbasefunction_updatetool_desktop::getListInfo();
    for (const model_update_tool &s : list) {
        int addr = s.address & 0xFF;
        if (isPebroName(s.name))
            addr = (addr + 256 - 20) % 256;
        Dal_UpdateTool().read_ChipVersion(chipOf(s.kind), uchar(addr), queryTimeoutMs());
    }
}

// ---------------------------------------------------------------------------------------------
// Command texts and logs

QByteArray UiprocTaskDeal_UpdateTool_Desktop::changeData(bool sent, const QByteArray &frame)
{
    QByteArray text("<");
    text.append(sent ? 'T' : 'F');
    text.append(frame.toHex());
    text.append('>');
    return text.toUpper();
}

QString UiprocTaskDeal_UpdateTool_Desktop::produceCmds(bool sent, const model_Protocoldata &r)
{
    QByteArray frame;
    frame.append(char(r.ADDR));
    frame.append(char(r.SN));
    frame.append(char(r.CMD));
    frame.append(char(r.DAT1));
    frame.append(char(r.DAT2));
    frame.append(char(r.DAT3));
    frame.append(char(r.DAT4));
    quint8 sum = 0;
    for (char c : frame)
        sum = quint8(sum + quint8(c));
    frame.append(char(sum));
    return QString::fromLatin1(changeData(sent, frame));
}

void UiprocTaskDeal_UpdateTool_Desktop::taskGetSendCmd(void *pvData)
{
    if (!pvData)
        return;
    const model_Protocoldata cmd = *static_cast<model_Protocoldata *>(pvData);
    setLastSendCmd(produceCmds(true, cmd));
    int kind = kindOfCode(kBlockSizeCode, cmd.DAT1);
    if (kind < 0)
        kind = 0;
    if (cmd.CMD == 0x9A) {
        if (cmd.DAT1 == 0x20)
            produceLogs(LOG_SEND_GOTO_BOOTLOADER, chipOf(kind), lastSendCmd());
        else if (kindOfCode(kWriteCode, cmd.DAT1) >= 0) {
            const bool answered = noteWriteSent(cmd);
            produceLogs(LOG_SEND_WRITE_DATA, chipOf(kind), lastSendCmd());
            if (answered) {
                wakeWatchdogs();
                produceLogs(LOG_RECV_WRITE_DATA, MCU, lastRecvCmd());
                clearReTryCount();
            }
        } else if (kindOfCode(kBlockSizeCode, cmd.DAT1) >= 0)
            produceLogs(LOG_SEND_READ_BLOCKSIZE, chipOf(kind), lastSendCmd());
    } else if (cmd.CMD == 0x6A && cmd.DAT1 == 0x19) {
        emit sendHardwareVersion(cmd.DAT2);
    }
}

bool UiprocTaskDeal_UpdateTool_Desktop::noteWriteSent(const model_Protocoldata &cmd)
{
    const auto *queue = qobject_cast<biz_CMDSWork *>(sender());
    const qint64 sentAfter = queue ? queue->sentAfterReplyNo() : 0;
    const int packet = cmd.DAT3 | cmd.DAT4 << 8;
    std::lock_guard<std::mutex> l(m_dataCodeMutex);
    if (!(m_sendFlags & (1 << FLAG_WRITE_DATA)) || m_writeSentAfter >= 0)
        return false;
    const int chipType = m_curChipType <= 6 ? m_curChipType : 0;
    if (cmd.DAT1 != kWriteCode[chipType] || cmd.DAT2 != m_curChipAddr || packet != (m_blockNum & 0xFFFF))
        return false;
    m_writeSentAfter = sentAfter;
    if (m_writeEarlyReply <= sentAfter)
        return false;
    settleLocked(FLAG_WRITE_DATA, Success);
    return true;
}

void UiprocTaskDeal_UpdateTool_Desktop::produceLogs(LOG_ENUM log, CHIP_ENUM chipType, const QString &command)
{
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
    static const char *const names[] = {"MCU", "FPGA", "VIDEO", "FONT", "EDID", "PICTURE", "OSD"};
    if (int(chipType) < 0 || int(chipType) > 6)
        return QString();
    return QString::fromLatin1(names[chipType]);
}

QString UiprocTaskDeal_UpdateTool_Desktop::f_getSigelFile_TaskMsgStr(TASK_RET_CODE state, const model_update_tool &section)
{
    return tr("Update The Task (%1,Id=%2) %3.")
        .arg(f_getChipName(chipOf(section.kind)))
        .arg(section.address & 0xFF)
        .arg(f_getTaskRetState(state));
}
