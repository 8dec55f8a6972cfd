#ifndef UPDATESUPPORT_P_H
#define UPDATESUPPORT_P_H

// Helpers shared by the update controls and their workers.

#include "updateworkerobj.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

class QHostInfo;

namespace renewdesk {

// Where updates come from; each is read at its use, so the environment can change them.
// BRENVO_UPDATE_BASE_URL: the base address, ending in "app-updates/".
QString baseAddress();
// BRENVO_UPDATE_LOOKUP_HOST: the host looked up before the list is fetched; the base
// address's host when unset or empty.
QString lookupHost();
// BRENVO_UPDATE_PUBLIC_KEY: base64 of the DER public key (Ed25519) that signs program
// packages; when set, even to nothing, it replaces the key built in.
QByteArray publicKey();

// Where already downloaded files are looked for: "BinFile/" under the working directory the
// library was loaded in.
const QString &checkDir();

// The base address followed by `name`, percent-encoded.
QString fileUrl(const QString &name);

// True for a bare file name; anything else is written to the debug output and refused.
bool isPlainFileName(const QString &name);

// Compares two dotted versions part by part as decimal ints (a part that is not a number
// reads as 0): -1 when `running` is older, 1 when newer, 0 when equal. `sameShape` tells
// whether both have the same number of parts; when not, the result is 0.
int compareVersions(const QString &running, const QString &online, bool *sameShape);

// The percentage of a running download as text ("46"), translated in `context`; empty
// while the size is unknown.
QString progressText(const char *context, qlonglong byteReceived, qlonglong byteTotal);

// The detached signature of the package at `path`, on disk or on the server: "<path>.sig".
QString signaturePath(const QString &path);

// Checks the package at `path` against its detached signature "<path>.sig". On failure
// `why` says why, in words for the user.
bool verifyPackage(const QString &path, QString *why);

// Verifies the package, marks it executable, starts it detached with `argument` and quits
// the application. Returns false with `why` when it did not start.
bool startPackage(const QString &path, const QString &argument, QString *why);

// The text reported when a package cannot be started.
QString startErrorText();

// Stops `thread` when it has not finished, waiting without limit, writing `label` + "_1："
// and + "_2：" with its finished state before and after; then frees it.
void stopThread(QThread *thread, const QString &label);

// Frees `worker` after the events it already posted to `owner` have been delivered, so a
// late result still finds its sender; `retired` holds it until then and the owner frees
// what is left in it when it goes.
void retireWorker(QObject *owner, QList<QObject *> *retired, QObject *worker);

// Writes a failed reachability look-up to the debug output; true when it succeeded.
bool lookupSucceeded(const QHostInfo &host);

// Wires a transfer pair to `control`, once, when the pair is made: the thread's start sends
// the worker's request, its end drops the transfer, and the worker's progress and result come
// to the control. The worker ends its own thread's loop directly: a queued quit could reach a
// later run of the thread and end the next fetch before it answers.
template <typename Control>
void wirePair(Control *control, UpdateWorkerObj *worker, QThread *thread)
{
    QObject::connect(thread, &QThread::started, worker, &UpdateWorkerObj::creatConnect);
    QObject::connect(thread, &QThread::finished, worker, &UpdateWorkerObj::releaseTransfer, Qt::DirectConnection);
    QObject::connect(worker, &UpdateWorkerObj::receiveDateUpdate, control, &Control::rFroUThread_receiveDateUpdate);
    QObject::connect(worker, &UpdateWorkerObj::updateComplete, control, &Control::rFroUThread_updateComplete);
    QObject::connect(worker, &UpdateWorkerObj::quitThread, thread, &QThread::quit, Qt::DirectConnection);
}

// Fetches the list `fileName` with `worker` in `thread`. The thread may still be ending an
// earlier fetch whose results have all arrived: it is waited for first.
void fetchList(UpdateWorkerObj *worker, QThread *thread, const QString &fileName);

// Stops a list worker's thread, writing its finished state before and after, frees the
// thread and retires the worker.
void releaseListWorker(QObject *owner, QList<QObject *> *retired, QObject *worker, QThread *thread);

} // namespace renewdesk

#endif
