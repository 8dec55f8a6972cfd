/*
 * Drives a self-update in two stages: a list worker on its own thread fetches a config list once
 * the host lookup succeeds, then one worker and thread pair per chosen file downloads the files in
 * turn. onLookupHost starts the list fetch, and the list worker's results fill m_lstNewFileName
 * and the restart flag. setDeviceType filters those names into m_lstLoadFileName and builds the
 * pairs. updateApp releases the list worker and starts index 0; each download result goes through
 * rFroUThread_updateComplete, which counts it and calls exitApp to start the next. Slots drop
 * signals from released workers, and a direct call with no sender is accepted.
 */
#include "brenvoautoupdatecontrol.h"
#include "brenvoworkerobj.h"
#include "updatesupport_p.h"

#include "devicetypenames.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QThread>

namespace {
// Follows the process working directory, so a change of directory moves where files are created
// and where the package is started from.
QString downloadDir()
{
    return QDir::currentPath() + QStringLiteral("/BinFile");
}
} // namespace

struct BrenvoAutoUpdateControlPrivate
{
    QString m_fileName = QStringLiteral("BRENVOConfig.txt");
    bool m_isRestart = false;
    bool m_isConnect = false;
    QString m_deviceName;
    // Downloads finished in the current sequence; once it equals the size of m_lstLoadFileName the
    // sequence is complete.
    int m_loadCount = 0;
    QStringList m_lstNewFileName;
    QStringList m_lstLoadFileName;
    // Null after releaseListWorker, so every use of it checks for null first.
    BrenvoWorkerObj *m_configObj = new BrenvoWorkerObj;
    QThread *m_configThread = new QThread;
    // Runs parallel to m_lstLoadFileThread: worker i runs on thread i, and makePairs and
    // releasePairs change both lists together.
    QList<BrenvoWorkerObj *> m_lstLoadFileObj;
    QList<QThread *> m_lstLoadFileThread;

    // The running sequence: whether one runs, and its first failure.
    bool m_running = false;
    bool m_failed = false;
    QString m_failText;
    // A list fetch runs: from its start to its last result.
    bool m_listBusy = false;
    // Released workers kept until their last results have been delivered.
    QList<QObject *> m_retired;
};

BrenvoAutoUpdateControl::BrenvoAutoUpdateControl(QObject *parent)
    : QObject(parent)
    , data(new BrenvoAutoUpdateControlPrivate)
{
    BrenvoWorkerObj *list = data->m_configObj;
    connect(this, &BrenvoAutoUpdateControl::sigLookUpHostResult, this, &BrenvoAutoUpdateControl::onlineResult);
    connect(list, &BrenvoWorkerObj::isNeedUpdate, this, &BrenvoAutoUpdateControl::rFroUThread_isNeedUpdate);
    connect(list, &BrenvoWorkerObj::newFileName, this, &BrenvoAutoUpdateControl::rFroUThread_newFileName);
    connect(list, &BrenvoWorkerObj::setIsRestart, this, &BrenvoAutoUpdateControl::onIsRestart);
    renewdesk::wirePair(this, list, data->m_configThread);
}

// Disconnecting first keeps results the list worker sends while its thread stops from reaching
// this object.
BrenvoAutoUpdateControl::~BrenvoAutoUpdateControl()
{
    if (data->m_configObj) {
        disconnect(data->m_configObj, nullptr, this, nullptr);
        renewdesk::stopThread(data->m_configThread, QStringLiteral("data->m_configObj"));
        delete data->m_configObj;
    }
    for (int i = 0; i < data->m_lstLoadFileObj.size(); ++i) {
        renewdesk::stopThread(data->m_lstLoadFileThread.at(i), QStringLiteral("data->m_lstLoadFileThread"));
        delete data->m_lstLoadFileObj.at(i);
    }
    data->m_lstLoadFileObj.clear();
    data->m_lstLoadFileThread.clear();
    qDeleteAll(data->m_retired);
    delete data;
}

void BrenvoAutoUpdateControl::setVersion(QString version)
{
    // After updateApp there is no list worker; a running fetch is left alone.
    if (data->m_configObj && !data->m_listBusy)
        data->m_configObj->setVersion(version);
}

void BrenvoAutoUpdateControl::checkNetWorkOnline()
{
    // The answer arrives asynchronously in onLookupHost on this object.
    QHostInfo::lookupHost(renewdesk::lookupHost(), this, &BrenvoAutoUpdateControl::onLookupHost);
}

void BrenvoAutoUpdateControl::onLookupHost(QHostInfo host)
{
    const bool online = renewdesk::lookupSucceeded(host);
    emit sigLookUpHostResult(online);
    // m_listBusy lets only one fetch run; it is cleared when the list worker reports isNeedUpdate.
    if (online && data->m_configObj && !data->m_listBusy) {
        data->m_fileName = QStringLiteral("BRENVOConfig.txt");
        data->m_listBusy = true;
        renewdesk::fetchList(data->m_configObj, data->m_configThread, data->m_fileName);
    }
}

void BrenvoAutoUpdateControl::onlineResult(bool isOnline)
{
    emit signalIsOnline(isOnline);
}

void BrenvoAutoUpdateControl::onIsRestart(bool isReStart)
{
    // A null sender is a direct call and is accepted; a signal from a released list worker is
    // ignored.
    if (sender() && sender() != data->m_configObj)
        return;
    data->m_isRestart = isReStart;
}

void BrenvoAutoUpdateControl::rFroUThread_isNeedUpdate(bool isUpdate, int number)
{
    if (sender() && sender() != data->m_configObj)
        return;
    // Only a real signal from the worker ends the fetch; a direct call leaves m_listBusy as it is.
    if (sender())
        data->m_listBusy = false;
    qDebug() << "rFroUThread_isNeedUpdate(bool isUpdate): " << isUpdate;
    emit signalIsNeedUpdate(isUpdate, number);
}

void BrenvoAutoUpdateControl::rFroUThread_newFileName(QStringList fileName)
{
    if (sender() && sender() != data->m_configObj)
        return;
    data->m_lstNewFileName = fileName;
    // In restart mode a single pair is made at once for the package.
    if (data->m_isRestart)
        makePairs(1);
}

void BrenvoAutoUpdateControl::setDeviceType(int deviceType)
{
    const char *name = DeviceTypeNames::nameOf(deviceType);
    if (!name)
        data->m_deviceName = QStringLiteral("UnknownType");
    else if (DeviceTypeNames::isTranslated(deviceType))
        data->m_deviceName = tr(name);
    else
        data->m_deviceName = QString::fromLatin1(name);

    // Example: names {"pkg","X_a.bin","Y_b.bin"}, device "x", no restart, X_a.bin not yet in
    // checkDir: the load list becomes {"X_a.bin"}. In restart mode "pkg" is put first.
    data->m_lstLoadFileName.clear();
    if (data->m_isRestart && !data->m_lstNewFileName.isEmpty())
        data->m_lstLoadFileName.append(data->m_lstNewFileName.first());
    for (const QString &entry : qAsConst(data->m_lstNewFileName)) {
        if (entry.contains(data->m_deviceName, Qt::CaseInsensitive)
            && !QFileInfo::exists(renewdesk::checkDir() + entry))
            data->m_lstLoadFileName.append(entry);
    }
    // When nothing matches, the existing pairs and m_loadCount are left untouched.
    if (data->m_lstLoadFileName.isEmpty())
        return;
    makePairs(data->m_lstLoadFileName.size());
    data->m_loadCount = 0;
}

void BrenvoAutoUpdateControl::setConnectState(bool isConnect)
{
    data->m_isConnect = isConnect;
    // The number is 0 in restart mode and 1 otherwise.
    if (!data->m_lstLoadFileName.isEmpty())
        emit signalIsNeedUpdate(true, data->m_isRestart ? 0 : 1);
}

QString BrenvoAutoUpdateControl::getBinFilePath()
{
    return downloadDir();
}

void BrenvoAutoUpdateControl::updateApp()
{
    if (data->m_running) {
        qDebug() << "updateApp: a download sequence is running";
        return;
    }
    if (data->m_lstNewFileName.isEmpty() || (data->m_isConnect && data->m_lstLoadFileName.isEmpty())) {
        emit signalUpdateComplete(false, QStringLiteral("下载文件的文件名为空"));
        return;
    }
    // From here on, checkNetWorkOnline fetches nothing and setVersion does nothing.
    releaseListWorker();

    const QString name = data->m_isConnect ? data->m_lstLoadFileName.first() : data->m_lstNewFileName.first();
    // Pairs that already ran are made anew, so the same files can be fetched again.
    QThread *first = data->m_lstLoadFileThread.value(0);
    // value(0) gives null when there are no pairs. A thread that runs or has finished cannot take
    // a new download.
    if (!first || first->isRunning() || first->isFinished()) {
        // qMax keeps one pair when disconnected with an empty load list, so the first new file can
        // still be fetched.
        makePairs(qMax(1, data->m_lstLoadFileName.size()));
        data->m_loadCount = 0;
    }
    // Busy is ignored here, so no complete signal is sent for it.
    if (startDownload(0, name) == Start::Failed) {
        qDebug() << "创建文件失败";
        emit signalUpdateComplete(false, QStringLiteral("create file failed"));
    }
}

void BrenvoAutoUpdateControl::exitApp()
{
    // m_loadCount doubles as the index of the next file to download.
    const int i = data->m_loadCount;
    const int n = data->m_lstLoadFileName.size();
    if (i < n) {
        if (startDownload(i, data->m_lstLoadFileName.at(i)) == Start::Failed) {
            qDebug() << "创建文件失败";
            emit signalUpdateComplete(false, QStringLiteral("create file failed"));
            return;
        }
    }
    // The package starts only in restart mode, after every file has completed and with nothing
    // running.
    if (data->m_isRestart && data->m_loadCount == n && !data->m_running) {
        // After a failed sequence nothing downloaded is started.
        if (data->m_failed) {
            qDebug() << "package not started: a download failed";
            return;
        }
        const QString path = downloadDir() + QLatin1Char('/') + data->m_lstNewFileName.value(0);
        QString why;
        if (!renewdesk::startPackage(path, QStringLiteral("BRENVO"), &why))
            emit signalUpdateComplete(false, why);
    }
}

void BrenvoAutoUpdateControl::rFroUThread_updateComplete(bool isOk, QString errorString)
{
    // The list worker's result is passed straight through; a download result is counted and then
    // merged into the sequence result.
    const bool fromList = sender() && sender() == data->m_configObj;
    if (!fromList && !fromCurrentWorker())
        return;
    if (!fromList) {
        ++data->m_loadCount;
        emit newBinFileBeLoaded(true);
        if (!isOk && !data->m_failed) {
            data->m_failed = true;
            data->m_failText = errorString;
        }
        // Only after newBinFileBeLoaded: a receiver that calls updateApp still finds it running.
        data->m_running = false;
    }
    const int n = data->m_lstLoadFileName.size();
    // n == 0 covers the disconnected case with an empty load list: one finished download completes
    // it.
    if (n == 0 || data->m_loadCount == n) {
        if (!fromList) {
            // The sequence fails if any file failed, and it reports the text of the first failure.
            isOk = !data->m_failed;
            errorString = data->m_failText;
        }
        emit signalUpdateComplete(isOk, errorString);
        return;
    }
    // Otherwise the download at the new m_loadCount is started.
    exitApp();
}

void BrenvoAutoUpdateControl::rFroUThread_receiveDateUpdate(qlonglong byteReceived, qlonglong byteTotal)
{
    if (sender() && !fromCurrentWorker())
        return;
    const QString text = renewdesk::progressText(metaObject()->className(), byteReceived, byteTotal);
    if (!text.isEmpty())
        emit signalReceiveDateUpdate(text);
}

BrenvoAutoUpdateControl::Start BrenvoAutoUpdateControl::startDownload(int index, const QString &name)
{
    // An index without a pair is reported as Busy, so exitApp never reads past the lists.
    if (index >= data->m_lstLoadFileObj.size())
        return Start::Busy;
    BrenvoWorkerObj *worker = data->m_lstLoadFileObj.at(index);
    QThread *thread = data->m_lstLoadFileThread.at(index);
    // A download worker runs once; one that ran or runs is left alone.
    if (thread->isRunning() || thread->isFinished())
        return Start::Busy;
    // Index 0 begins a new sequence, so the failure state of the previous one is cleared.
    if (index == 0) {
        data->m_failed = false;
        data->m_failText.clear();
    }
    // Only the package file is checked for a signature.
    worker->setFetchSignature(isPackage(name));
    if (!worker->creatFile(downloadDir(), name)) {
        data->m_running = false;
        return Start::Failed;
    }
    worker->moveToThread(thread);
    emit signalCurrentDownLoadFile(name);
    worker->downLoadFile(renewdesk::fileUrl(name), false);
    // Set before the thread starts, so a second updateApp sees a sequence running.
    data->m_running = true;
    thread->start(QThread::InheritPriority);
    return Start::Started;
}

// Replaces every download pair by `count` new ones, stopping a running download first.
// This is the only place pairs are made, so each is wired here exactly once.
void BrenvoAutoUpdateControl::makePairs(int count)
{
    releasePairs();
    for (int i = 0; i < count; ++i) {
        BrenvoWorkerObj *worker = new BrenvoWorkerObj;
        QThread *thread = new QThread;
        renewdesk::wirePair(this, worker, thread);
        data->m_lstLoadFileObj.append(worker);
        data->m_lstLoadFileThread.append(thread);
    }
}

// Workers are retired rather than deleted, and the lists are cleared, so any result they still
// deliver fails fromCurrentWorker and is dropped.
void BrenvoAutoUpdateControl::releasePairs()
{
    for (int i = 0; i < data->m_lstLoadFileObj.size(); ++i) {
        renewdesk::stopThread(data->m_lstLoadFileThread.at(i), QStringLiteral("data->m_lstLoadFileThread"));
        renewdesk::retireWorker(this, &data->m_retired, data->m_lstLoadFileObj.at(i));
    }
    data->m_lstLoadFileObj.clear();
    data->m_lstLoadFileThread.clear();
    data->m_running = false;
}

void BrenvoAutoUpdateControl::releaseListWorker()
{
    if (!data->m_configObj)
        return;
    renewdesk::releaseListWorker(this, &data->m_retired, data->m_configObj, data->m_configThread);
    // The retired worker and thread are now held through m_retired; the null pointers mark the
    // list stage as over.
    data->m_configThread = nullptr;
    data->m_configObj = nullptr;
}

bool BrenvoAutoUpdateControl::isPackage(const QString &name) const
{
    return data->m_isRestart && !data->m_lstNewFileName.isEmpty() && name == data->m_lstNewFileName.first();
}

bool BrenvoAutoUpdateControl::fromCurrentWorker() const
{
    // Linear search of the current pairs; a retired worker or the list worker is not found.
    QObject *s = sender();
    for (BrenvoWorkerObj *w : qAsConst(data->m_lstLoadFileObj))
        if (w == s)
            return true;
    return false;
}
