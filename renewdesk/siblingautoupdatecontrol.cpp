/*
 * Drives a sibling product's update with two worker/thread pairs. A list worker is made in the
 * constructor, and each updateApp makes a fresh download worker. checkNetWorkOnline looks up a
 * host; on success, onLookupHost starts a list fetch whose results come back as the package name
 * (rFroUThread_newFileName) and the verdict (rFroUThread_isNeedUpdate, which ends the fetch).
 * updateApp then retires the list worker and downloads the named package together with its
 * signature, and exitApp hands the file to startPackage. Slots drop results from any sender other
 * than the current workers, so late results from released workers change nothing.
 */
#include "siblingautoupdatecontrol.h"
#include "siblingworkerobj.h"
#include "updatesupport_p.h"

#include <QDebug>
#include <QDir>
#include <QList>
#include <QThread>

struct SiblingAutoUpdateControlPrivate
{
    QString m_product;
    QString m_fileName;
    SiblingWorkerObj *m_configObj = nullptr;
    QThread *m_configThread = nullptr;
    SiblingWorkerObj *m_loadFileObj = nullptr;
    QThread *m_loadFileThread = nullptr;

    // Called once in the constructor and again on every updateApp, so each call must return a new
    // worker.
    SiblingAutoUpdateControl::WorkerFactory makeWorker;
    // A list fetch runs: from its start to its last result.
    bool m_listBusy = false;
    // Released workers kept until their last results have been delivered.
    QList<QObject *> m_retired;
};

SiblingAutoUpdateControl::SiblingAutoUpdateControl(const QString &product, WorkerFactory makeWorker,
                                                   QObject *parent)
    : QObject(parent)
    , data(new SiblingAutoUpdateControlPrivate)
{
    data->m_product = product;
    // Starts as the list's own name; a successful list read replaces it with the package name.
    data->m_fileName = listFileName();
    data->makeWorker = std::move(makeWorker);
    data->m_configObj = data->makeWorker();
    data->m_configThread = new QThread;
    // A lookup result reaches signalIsOnline through onlineResult.
    connect(this, &SiblingAutoUpdateControl::sigLookUpHostResult, this, &SiblingAutoUpdateControl::onlineResult);
    connect(data->m_configObj, &SiblingWorkerObj::isNeedUpdate, this, &SiblingAutoUpdateControl::rFroUThread_isNeedUpdate);
    connect(data->m_configObj, &SiblingWorkerObj::newFileName, this, &SiblingAutoUpdateControl::rFroUThread_newFileName);
    renewdesk::wirePair(this, data->m_configObj, data->m_configThread);
}

SiblingAutoUpdateControl::~SiblingAutoUpdateControl()
{
    if (data->m_configObj) {
        // Disconnected first so the stopping list worker delivers nothing into a control that is
        // being destroyed.
        disconnect(data->m_configObj, nullptr, this, nullptr);
        renewdesk::stopThread(data->m_configThread, QStringLiteral("data->m_configObj"));
        delete data->m_configObj;
    }
    if (data->m_loadFileObj) {
        renewdesk::stopThread(data->m_loadFileThread, QStringLiteral("data->m_loadFileObj"));
        delete data->m_loadFileObj;
    }
    // Retired workers are deleted last, after both threads have stopped.
    qDeleteAll(data->m_retired);
    delete data;
}

QString SiblingAutoUpdateControl::listFileName() const
{
    return data->m_product + QStringLiteral("Config.txt");
}

void SiblingAutoUpdateControl::setVersion(QString version)
{
    // After updateApp there is no list worker; a running fetch is left alone.
    if (data->m_configObj && !data->m_listBusy)
        data->m_configObj->setVersion(version);
}

void SiblingAutoUpdateControl::checkNetWorkOnline()
{
    QHostInfo::lookupHost(renewdesk::lookupHost(), this, &SiblingAutoUpdateControl::onLookupHost);
}

void SiblingAutoUpdateControl::onLookupHost(QHostInfo host)
{
    const bool online = renewdesk::lookupSucceeded(host);
    emit sigLookUpHostResult(online);
    // Nothing is fetched when offline, while a fetch is already running, or once updateApp has
    // removed the list worker.
    if (online && data->m_configObj && !data->m_listBusy) {
        // Resetting to the list name drops any package name left by an earlier list.
        data->m_fileName = listFileName();
        data->m_listBusy = true;
        renewdesk::fetchList(data->m_configObj, data->m_configThread, data->m_fileName);
    }
}

void SiblingAutoUpdateControl::onlineResult(bool isOnline)
{
    emit signalIsOnline(isOnline);
}

void SiblingAutoUpdateControl::rFroUThread_newFileName(QString fileName)
{
    // A null sender means a direct call, which passes; a retired worker's results are ignored.
    if (sender() && sender() != data->m_configObj)
        return;
    data->m_fileName = fileName;
}

void SiblingAutoUpdateControl::rFroUThread_isNeedUpdate(bool isUpdate)
{
    if (sender() && sender() != data->m_configObj)
        return;
    // Only a worker's verdict ends the fetch; direct calls leave m_listBusy as it is.
    if (sender())
        data->m_listBusy = false;
    qDebug() << "rFroUThread_isNeedUpdate(bool isUpdate): " << isUpdate;
    emit signalIsNeedUpdate(isUpdate);
}

void SiblingAutoUpdateControl::rFroUThread_updateComplete(bool isOk, QString errorString)
{
    // Completions are accepted from either the list worker or the download worker.
    if (sender() && sender() != data->m_configObj && sender() != data->m_loadFileObj)
        return;
    emit signalUpdateComplete(isOk, errorString);
}

void SiblingAutoUpdateControl::rFroUThread_receiveDateUpdate(qlonglong byteReceived, qlonglong byteTotal)
{
    if (sender() && sender() != data->m_loadFileObj)
        return;
    // An empty text, which progressText may return, is not emitted.
    const QString text = renewdesk::progressText(metaObject()->className(), byteReceived, byteTotal);
    if (!text.isEmpty())
        emit signalReceiveDateUpdate(text);
}

void SiblingAutoUpdateControl::updateApp()
{
    // A second updateApp while the download thread runs starts nothing.
    if (data->m_loadFileThread && data->m_loadFileThread->isRunning()) {
        qDebug() << "updateApp: a download is running";
        return;
    }
    // The URL is taken before the list worker goes. If no list ever named a package, m_fileName is
    // still the list's own name.
    const QString url = renewdesk::fileUrl(data->m_fileName);
    if (data->m_configObj) {
        // After this, setVersion and onLookupHost find no list worker and do nothing.
        renewdesk::releaseListWorker(this, &data->m_retired, data->m_configObj, data->m_configThread);
        data->m_configObj = nullptr;
        data->m_configThread = nullptr;
    }
    if (data->m_loadFileObj) {
        // A previous download pair, such as one left unstarted by a failed creatFile, is stopped
        // and retired before it is replaced.
        renewdesk::stopThread(data->m_loadFileThread, QStringLiteral("data->m_loadFileObj"));
        renewdesk::retireWorker(this, &data->m_retired, data->m_loadFileObj);
    }
    data->m_loadFileThread = new QThread;
    data->m_loadFileObj = data->makeWorker();
    renewdesk::wirePair(this, data->m_loadFileObj, data->m_loadFileThread);
    // The signature file is fetched as well, since exitApp starts the package only when it
    // verifies.
    data->m_loadFileObj->setFetchSignature(true);
    // The file is created on this thread before the worker moves. On failure the new pair stays
    // unstarted, and the next updateApp retires it.
    if (!data->m_loadFileObj->creatFile(QDir::currentPath(), data->m_fileName)) {
        qDebug() << "创建文件失败";
        emit signalUpdateComplete(false, QStringLiteral("create file failed"));
        return;
    }
    // The worker must belong to the new thread before that thread starts.
    data->m_loadFileObj->moveToThread(data->m_loadFileThread);
    data->m_loadFileObj->downLoadFile(url, false);
    data->m_loadFileThread->start(QThread::InheritPriority);
    qDebug() << "updateApp thread:" << QThread::currentThreadId();
}

void SiblingAutoUpdateControl::exitApp()
{
    QString why;
    // The package is taken from the current directory, and the product name is passed as its start
    // argument. Any refusal reason is reported as a failed completion.
    if (!renewdesk::startPackage(QDir::currentPath() + QLatin1Char('/') + data->m_fileName, data->m_product, &why))
        emit signalUpdateComplete(false, why);
}

// The list is "QUARLConfig.txt", and each worker is a QuarlWorkerObj.
QuarlAutoUpdateControl::QuarlAutoUpdateControl(QObject *parent)
    : SiblingAutoUpdateControl(QStringLiteral("QUARL"), [] { return new QuarlWorkerObj; }, parent)
{
}

// The list is "TINDLEConfig.txt", and each worker is a TindleWorkerObj.
TindleAutoUpdateControl::TindleAutoUpdateControl(QObject *parent)
    : SiblingAutoUpdateControl(QStringLiteral("TINDLE"), [] { return new TindleWorkerObj; }, parent)
{
}
