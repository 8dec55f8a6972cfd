/*
 * Shared helpers for the update controls: settings that come from environment variables with
 * compiled-in fallbacks, file addresses under the base address, checks on names and versions sent
 * by the server, progress text, and ending threads and freeing workers. startPackage runs a
 * downloaded package only after verifyPackage has checked its Ed25519 signature, read from the
 * file beside it with ".sig" appended, against the configured public key. It then starts the
 * package detached and ends the application through the handler given to setQuitHandler, or
 * through QCoreApplication::quit when no handler is set.
 */
#include "updatesupport_p.h"
#include "renewdesk_p.h"
#include "updateworkerobj.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QMetaObject>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <QUrl>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <algorithm>
#include <memory>

#ifndef RENEWDESK_BASE_URL
#define RENEWDESK_BASE_URL "http://update.brenvo.com/app-updates/"
#endif
#ifndef RENEWDESK_LOOKUP_HOST
#define RENEWDESK_LOOKUP_HOST ""
#endif
#ifndef RENEWDESK_PUBLIC_KEY
#define RENEWDESK_PUBLIC_KEY ""
#endif

namespace renewdesk {
namespace {

// Computed once during static initialisation from the current directory at that moment; a later
// change of directory does not move it.
const QString g_checkDir = QDir::currentPath() + QStringLiteral("/BinFile/");

QString setting(const char *name, const char *builtIn)
{
    // A variable that is set but empty still wins over the built-in value.
    if (qEnvironmentVariableIsSet(name))
        return qEnvironmentVariable(name);
    return QString::fromUtf8(builtIn);
}

std::function<void()> &quitHandler()
{
    // An empty handler means startPackage falls back to QCoreApplication::quit.
    static std::function<void()> handler;
    return handler;
}

QString notStarted(const QString &reason)
{
    // For example, the reason "it cannot be read." gives "The update package was not started: it
    // cannot be read."
    return QStringLiteral("The update package was not started: %1").arg(reason);
}

// Ends the event loop of `thread` and waits for it without limit.
void quitAndWait(QThread *thread)
{
    thread->quit();
    // Blocks the caller until the thread's event loop has returned.
    thread->wait();
}

// Ends `thread` unless it has finished and frees it, writing `before` and `after` with its
// finished state around the wait.
void endThread(QThread *thread, const QString &before, const QString &after)
{
    qDebug().noquote() << before << thread->isFinished();
    if (!thread->isFinished())
        quitAndWait(thread);
    qDebug().noquote() << after << thread->isFinished();
    delete thread;
}

} // namespace

void setQuitHandler(std::function<void()> handler)
{
    // Passing nullptr, as cleanupTestCase does, restores the default quit.
    quitHandler() = std::move(handler);
}

QString baseAddress()
{
    return setting("BRENVO_UPDATE_BASE_URL", RENEWDESK_BASE_URL);
}

QString lookupHost()
{
    const QString host = setting("BRENVO_UPDATE_LOOKUP_HOST", RENEWDESK_LOOKUP_HOST);
    return host.isEmpty() ? QUrl(baseAddress()).host() : host;
}

QByteArray publicKey()
{
    return QByteArray::fromBase64(setting("BRENVO_UPDATE_PUBLIC_KEY", RENEWDESK_PUBLIC_KEY).toLatin1());
}

const QString &checkDir()
{
    return g_checkDir;
}

QString fileUrl(const QString &name)
{
    // Percent-encoding also encodes "/", so a name stays a single path segment under the base
    // address; "new.sh" is unchanged.
    return baseAddress() + QString::fromLatin1(QUrl::toPercentEncoding(name));
}

bool isPlainFileName(const QString &name)
{
    // A leading dot rules out "..", "../x" and hidden names. The separators rule out every path.
    const bool plain = !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.startsWith(QLatin1Char('.'));
    if (!plain)
        qDebug() << "file name from the server skipped:" << name;
    return plain;
}

// Returns -1 when the online version is newer. Parts that are not numbers count as 0. When the
// part counts differ, it returns 0 and clears sameShape.
int compareVersions(const QString &running, const QString &online, bool *sameShape)
{
    const QStringList a = running.split(QLatin1Char('.'));
    const QStringList b = online.split(QLatin1Char('.'));
    *sameShape = a.size() == b.size();
    if (!*sameShape)
        return 0;
    for (int i = 0; i < a.size(); ++i) {
        const int x = a.at(i).toInt();
        const int y = b.at(i).toInt();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

QString progressText(const char *context, qlonglong byteReceived, qlonglong byteTotal)
{
    if (byteTotal < 0)
        return QString();
    // An unknown (negative) total gives an empty text, and a zero total counts as complete. For
    // example, 512 of 1024 gives 0.50, then 50, then "50".
    double r = byteTotal == 0 ? 1.0 : double(byteReceived) / double(byteTotal);
    r = std::min(1.0, std::max(0.0, r));
    const float v = QString::number(r, 'f', 2).toFloat() * 100.0f;
    return QCoreApplication::translate(context, "%1").arg(double(v), 0, 'g');
}

QString signaturePath(const QString &path)
{
    return path + QStringLiteral(".sig");
}

bool verifyPackage(const QString &path, QString *why)
{
    const QByteArray der = publicKey();
    if (der.isEmpty()) {
        *why = notStarted(QStringLiteral("no public key is set to check its signature."));
        return false;
    }
    QFile sigFile(signaturePath(path));
    if (!sigFile.open(QIODevice::ReadOnly)) {
        *why = notStarted(QStringLiteral("its signature file %1.sig is missing.").arg(QFileInfo(path).fileName()));
        return false;
    }
    const QByteArray sig = sigFile.readAll();
    QFile package(path);
    if (!package.open(QIODevice::ReadOnly)) {
        *why = startErrorText();
        return false;
    }
    const qint64 size = package.size();
    // An empty package is not mapped. Any mapping lasts until the QFile closes when the function
    // returns.
    const uchar *bytes = size > 0 ? package.map(0, size) : nullptr;
    if (size > 0 && !bytes) {
        *why = notStarted(QStringLiteral("it cannot be read."));
        return false;
    }

    const unsigned char *p = reinterpret_cast<const unsigned char *>(der.constData());
    // d2i_PUBKEY parses the DER public key; only an Ed25519 key is accepted.
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY *)> key(d2i_PUBKEY(nullptr, &p, long(der.size())), EVP_PKEY_free);
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) {
        *why = notStarted(QStringLiteral("the public key set to check it is not an Ed25519 key."));
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX *)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Gives OpenSSL a non-null message pointer for a zero-length package.
    static const unsigned char none = 0;
    // Ed25519 is verified in one shot with EVP_DigestVerify, so no digest is passed to the init
    // call.
    const bool ok = ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1
        && EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(sig.constData()), size_t(sig.size()),
                            bytes ? bytes : &none, size_t(size)) == 1;
    if (!ok)
        *why = notStarted(QStringLiteral("its signature does not match it."));
    return ok;
}

QString startErrorText()
{
    return QStringLiteral("Start the main program error! \n The main program may not exist or be destroyed!\n "
                          "Solution: reinstall the program!");
}

bool startPackage(const QString &path, const QString &argument, QString *why)
{
    if (!QFileInfo(path).isFile()) {
        *why = startErrorText();
        return false;
    }
    if (!verifyPackage(path, why))
        return false;
    // Adds execute permission before the detached start, because a downloaded file may lack it.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
    if (!QProcess::startDetached(path, QStringList{argument})) {
        *why = startErrorText();
        return false;
    }
    // The application is ended only after a successful start; every failure returns false with the
    // reason and leaves it running.
    if (quitHandler())
        quitHandler()();
    else
        QCoreApplication::quit();
    return true;
}

void stopThread(QThread *thread, const QString &label)
{
    // For example, the label "X" logs "X_1：" before the wait and "X_2：" after it.
    endThread(thread, label + QStringLiteral("_1："), label + QStringLiteral("_2："));
}

void retireWorker(QObject *owner, QList<QObject *> *retired, QObject *worker)
{
    retired->append(worker);
    // The delete runs later on the owner's thread and only while the owner lives, so retired must
    // still be valid then. removeOne prevents a second delete if the entry was already taken out.
    QMetaObject::invokeMethod(owner, [retired, worker] {
        if (retired->removeOne(worker))
            delete worker;
    }, Qt::QueuedConnection);
}

bool lookupSucceeded(const QHostInfo &host)
{
    if (host.error() == QHostInfo::NoError)
        return true;
    // The failure is logged with Qt's error text before false is returned.
    qDebug() << "Lookup failed:" << host.errorString();
    return false;
}

void fetchList(UpdateWorkerObj *worker, QThread *thread, const QString &fileName)
{
    // Only a thread that runs: one never started has nothing to end yet.
    if (thread->isRunning())
        quitAndWait(thread);
    // moveToThread is called only when needed, so a worker already living in the thread is left as
    // it is.
    if (worker->thread() != thread)
        worker->moveToThread(thread);
    worker->downLoadFile(fileUrl(fileName), true);
    // The thread is started after the download request has been queued, and it is started again
    // after being stopped above.
    thread->start(QThread::InheritPriority);
}

void releaseListWorker(QObject *owner, QList<QObject *> *retired, QObject *worker, QThread *thread)
{
    const QString state = QStringLiteral("data->m_configThread->isFinished(): ");
    // The same label is logged before and after the wait.
    endThread(thread, state, state);
    retireWorker(owner, retired, worker);
}

} // namespace renewdesk
