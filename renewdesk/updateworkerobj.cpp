/*
 * Runs one HTTP GET for an update control and passes on what arrives: a list body goes whole to
 * the readList callback, and a file is streamed into "<path>.part" and renamed once it is
 * complete. creatConnect runs when the thread starts; it builds a fresh network manager, resets
 * the per-transfer state and sends the request. sendRequest wires the reply's signals, and
 * replyFinished hands the ended reply to the list, download or signature ending. When
 * m_fetchSignature is set, a finished download issues a second GET for its ".sig" on the same
 * manager before completeDownload renames the file and reports. fail keeps the first failure
 * reason, which updateComplete reports once the reply has ended; quitThread is emitted only when
 * no further request is pending.
 */
#include "updateworkerobj.h"
#include "updateworkerobj_p.h"
#include "updatesupport_p.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace {

// The temporary name a download lives under until completeDownload renames it, e.g.
// "BinFile/app.run" becomes "BinFile/app.run.part".
QString partPath(const QString &path)
{
    return path + QStringLiteral(".part");
}

// Empty when `reply` is a whole answer with status 200 (all `received` bytes where the
// server gave a length); otherwise why not.
QString incompleteAnswer(QNetworkReply *reply, qint64 received)
{
    // The status attribute is invalid when no HTTP answer came at all (e.g. the connection
    // failed); toInt then gives 0, so the isValid test separates that case from a real non-200
    // status.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.toInt() != 200) {
        if (!status.isValid())
            return QStringLiteral("The server sent no answer");
        return QStringLiteral("HTTP status %1 %2")
            .arg(status.toInt())
            .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    }
    // The length is checked only for an unencoded body, because with a Content-Encoding the
    // announced length counts encoded bytes while `received` counts what was read; e.g.
    // Content-Length 1000 with 600 plain bytes read gives "Only 600 of 1000 bytes arrived".
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    const bool plain = encoding.isEmpty() || encoding == "identity";
    if (plain && length.isValid() && length.toLongLong() != received)
        return QStringLiteral("Only %1 of %2 bytes arrived").arg(received).arg(length.toLongLong());
    return QString();
}

} // namespace

bool UpdateWorkerObjPrivate::readHead(const QByteArray &body, const QString &separator, bool (*countFits)(int),
                                      ListHead *head)
{
    // Splitting an empty body still yields one empty line, so emptiness is tested on the body
    // itself rather than on the line count.
    head->lines = QString::fromUtf8(body).split(separator);
    if (body.isEmpty() || !countFits(head->lines.size())) {
        if (body.isEmpty())
            qDebug() << "没有访问到服务器的配置文件！";
        else
            qDebug() << "服务器的配置文件内容有误！";
        m_isNeedUpdate = false;
        return false;
    }
    // simplified() trims and collapses whitespace, so a "\r" left by CRLF line ends or stray
    // spaces never reach the version comparison or the package name.
    m_onlineAppVersion = head->lines.at(0).simplified();
    head->package = head->lines.at(1).simplified();
    qDebug() << "data->m_onlineAppVersion: " << m_onlineAppVersion;
    qDebug() << "data->m_curAppVersion: " << m_curAppVersion;
    qDebug() << "strFileName: " << head->package;
    head->order = renewdesk::compareVersions(m_curAppVersion, m_onlineAppVersion, &head->sameShape);
    return true;
}

UpdateWorkerObj::UpdateWorkerObj(QObject *parent)
    : QObject(parent)
    , data(new UpdateWorkerObjPrivate)
{
}

UpdateWorkerObj::~UpdateWorkerObj()
{
    // releaseTransfer frees the manager and removes an unfinished ".part" file before the private
    // data goes.
    qDebug() << "update worker destroyed";
    releaseTransfer();
    delete data;
}

void UpdateWorkerObj::setVersion(QString version)
{
    data->m_curAppVersion = version;
}

void UpdateWorkerObj::downLoadFile(QString url, bool isConfig)
{
    // TolerantMode accepts common slips such as unencoded spaces; the URL is only stored here and
    // is sent when the thread starts.
    data->m_urlAdress = QUrl(url, QUrl::TolerantMode);
    // Chooses the handling in replyFinished: a list is kept in memory and read whole, a file is
    // streamed into m_file as it arrives.
    data->m_isConfig = isConfig;
    qDebug() << "data->m_urlAdress: " << data->m_urlAdress;
}

void UpdateWorkerObj::setFetchSignature(bool fetch)
{
    data->m_fetchSignature = fetch;
}

// Prepares the target before the transfer: stale copies of the final file, its ".part" and (when a
// signature will be fetched) its ".sig" are removed, so a leftover from an earlier run never
// passes as the new one. Returns false, with m_file null, when the name is not bare or the ".part"
// cannot be opened.
bool UpdateWorkerObj::creatFile(QString dir, QString fileName)
{
    if (!dir.isEmpty() && !QDir(dir).exists())
        QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + fileName;
    // Only a bare name is joined to `dir`, so the file stays inside that folder.
    if (!renewdesk::isPlainFileName(fileName)) {
        qDebug() << "不能存储文件：" << fileName;
        return false;
    }
    if (QFile::exists(path))
        QFile::remove(path);
    QFile::remove(partPath(path));
    if (data->m_fetchSignature)
        QFile::remove(renewdesk::signaturePath(path));
    // An earlier file object is freed before the new one is made, so only one ".part" is ever open
    // per worker.
    delete data->m_file;
    data->m_file = nullptr;
    qDebug() << "str: " << path;
    data->m_file = new QFile(partPath(path));
    if (!data->m_file->open(QIODevice::WriteOnly)) {
        qDebug() << "不能存储文件：" << fileName;
        delete data->m_file;
        data->m_file = nullptr;
        return false;
    }
    data->m_filePath = path;
    // m_written counts the bytes actually stored; endDownload compares it with the announced
    // length.
    data->m_written = 0;
    return true;
}

// Connected to the thread's started(), so the manager is created in the worker's thread and its
// replies live there; it has no parent and is deleted explicitly. The reset flags let a worker
// whose thread is started again begin clean: no reply, no error, not in the signature phase and no
// total reported (-1).
void UpdateWorkerObj::creatConnect()
{
    delete data->m_manager;
    data->m_manager = new QNetworkAccessManager;
    data->m_reply = nullptr;
    data->m_isOk = true;
    data->m_error.clear();
    data->m_signaturePhase = false;
    data->m_lastTotal = -1;
    sendRequest(data->m_urlAdress);
}

void UpdateWorkerObj::sendRequest(const QUrl &url)
{
    // m_request is replaced for the signature request, and the one it held is freed here.
    delete data->m_request;
    data->m_request = new QNetworkRequest(url);
    // A redirect is followed only within the update server's scheme and host.
    data->m_request->setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                  QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply *reply = data->m_manager->get(*data->m_request);
    data->m_reply = reply;
    connect(reply, &QNetworkReply::readyRead, this, &UpdateWorkerObj::replyNewDataArrived);
    connect(reply, &QNetworkReply::finished, this, &UpdateWorkerObj::replyFinished);
    connect(reply, &QNetworkReply::errorOccurred, this, &UpdateWorkerObj::replyError);
    connect(reply, &QNetworkReply::downloadProgress, this, &UpdateWorkerObj::replyDownloadProgress);
    // Only a redirect with the same scheme and host as m_urlAdress is let through; e.g. http to
    // https on the same host is refused, because the scheme differs. During the signature phase a
    // refusal only drops the signature, and the package still completes without one.
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl &to) {
        const QUrl from = data->m_urlAdress;
        if (to.scheme() == from.scheme() && to.host() == from.host()) {
            emit reply->redirectAllowed();
            return;
        }
        qDebug() << "redirect refused:" << to;
        if (data->m_signaturePhase)
            data->m_signature.clear();
        else
            fail(QStringLiteral("Redirect to another server refused: %1").arg(to.toString()));
        // fail runs before abort, so the redirect reason is the one kept; abort then ends in
        // finished(), which routes through replyFinished as usual.
        reply->abort();
    });
}

void UpdateWorkerObj::replyError(QNetworkReply::NetworkError code)
{
    // Errors during the signature phase leave the package result alone; endSignature reads the
    // reply's error itself.
    Q_UNUSED(code)
    const QString text = data->m_reply ? data->m_reply->errorString() : QString();
    qDebug() << "下载数据出错：" << text;
    if (!data->m_signaturePhase)
        fail(text);
}

// Only the first reason counts; it is reported once the transfer has ended and what it
// wrote is gone.
void UpdateWorkerObj::fail(const QString &text)
{
    // Later reasons are ignored: e.g. after a write failure, the cancel error that follows
    // reply->abort() does not replace it.
    if (!data->m_isOk)
        return;
    data->m_isOk = false;
    data->m_error = text;
}

void UpdateWorkerObj::replyNewDataArrived()
{
    QNetworkReply *reply = data->m_reply;
    // Lists and signatures are read whole when they finish, so only a file download is streamed
    // here, and only while no failure has been recorded, so nothing more is written after one.
    if (data->m_isConfig || data->m_signaturePhase || !reply || !data->m_file || !data->m_file->isOpen()
        || !data->m_isOk || reply->bytesAvailable() < 1)
        return;
    const QByteArray bytes = reply->readAll();
    // Each chunk is flushed at once; a short write or a failed flush marks the transfer failed and
    // aborts the reply, whose finished() then drops the ".part".
    if (data->m_file->write(bytes) != bytes.size() || !data->m_file->flush()) {
        fail(QStringLiteral("Cannot write %1: %2").arg(data->m_file->fileName(), data->m_file->errorString()));
        reply->abort();
        return;
    }
    data->m_written += bytes.size();
}

void UpdateWorkerObj::replyDownloadProgress(qlonglong byteReceived, qlonglong byteTotal)
{
    qDebug() << "byteReceived: " << byteReceived << "   byteTotal: " << byteTotal;
    // Lists and signatures send no progress. m_lastTotal keeps the last total Qt gave, which is -1
    // while the size is unknown; completeDownload relies on that.
    if (data->m_isConfig || data->m_signaturePhase)
        return;
    data->m_lastTotal = byteTotal;
    emit receiveDateUpdate(byteReceived, byteTotal);
}

void UpdateWorkerObj::replyFinished()
{
    QNetworkReply *reply = data->m_reply;
    if (!reply)
        return;
    // Set when endDownload has started the signature request, so the thread must keep running for
    // that reply.
    bool more = false;
    if (data->m_isConfig) {
        // A list is read only when it arrived whole: status 200, no transfer error and every
        // byte the server announced. Anything less is a failed list, not a shorter one.
        QByteArray body = reply->readAll();
        // Checked only when no failure is recorded yet, so the first reason is kept.
        const QString why = data->m_isOk ? incompleteAnswer(reply, body.size()) : QString();
        if (!why.isEmpty())
            fail(why);
        if (!data->m_isOk) {
            // A failed list reaches readList as an empty body, after updateComplete(false) has
            // been emitted.
            body.clear();
            emit updateComplete(false, data->m_error);
        }
        qDebug() << "byteArray.size(): " << body.size();
        if (data->readList)
            data->readList(body);
    } else if (data->m_signaturePhase) {
        endSignature(reply);
    } else {
        more = endDownload(reply);
    }
    // The reply is disconnected and deleted before quitThread, so none of its late signals can
    // reach the worker once the thread winds down.
    dropReply(reply);
    if (!more)
        emit quitThread();
}

bool UpdateWorkerObj::endDownload(QNetworkReply *reply)
{
    // replyNewDataArrived first stores any bytes still buffered in the reply, so m_written is
    // final before it is compared with the announced length. Returns true only while a signature
    // request is in flight.
    if (data->m_isOk) {
        replyNewDataArrived();
        const QString why = incompleteAnswer(reply, data->m_written);
        if (!why.isEmpty())
            fail(why);
    }
    if (!data->m_isOk) {
        discardFiles();
        emit updateComplete(false, data->m_error);
        return false;
    }
    if (data->m_file)
        data->m_file->close();
    // No ".sig" is asked for when no file was opened; the URL keeps its host and query, and its
    // path gains ".sig", e.g. ".../app.run" becomes ".../app.run.sig".
    if (data->m_fetchSignature && data->m_file) {
        data->m_signaturePhase = true;
        data->m_signature.clear();
        QUrl url = data->m_urlAdress;
        url.setPath(renewdesk::signaturePath(url.path(QUrl::FullyEncoded)));
        sendRequest(url);
        return true;
    }
    completeDownload();
    return false;
}

void UpdateWorkerObj::endSignature(QNetworkReply *reply)
{
    // A signature that failed, came incomplete or came empty is only logged; the package is still
    // completed and reported as a success, just without a ".sig" beside it.
    const QByteArray sig = reply->readAll();
    const QString why = reply->error() == QNetworkReply::NoError ? incompleteAnswer(reply, sig.size())
                                                                : reply->errorString();
    if (why.isEmpty() && !sig.isEmpty())
        data->m_signature = sig;
    else
        qDebug() << "no signature for" << data->m_filePath << why;
    completeDownload();
}

// Gives the download (and its signature) their names and reports success.
void UpdateWorkerObj::completeDownload()
{
    // The final name is cleared first, since QFile::rename does not overwrite an existing file;
    // when the rename fails the ".part" is discarded and a failure is reported instead.
    if (data->m_file) {
        const QString path = data->m_filePath;
        QFile::remove(path);
        if (!QFile::rename(data->m_file->fileName(), path)) {
            const QString text = QStringLiteral("Cannot rename %1 to %2").arg(data->m_file->fileName(), path);
            discardFiles();
            emit updateComplete(false, text);
            return;
        }
        delete data->m_file;
        data->m_file = nullptr;
        if (!data->m_signature.isEmpty()) {
            QFile sig(renewdesk::signaturePath(path));
            // A ".sig" that cannot be written whole is removed, so no partial signature is left
            // next to the package.
            if (!sig.open(QIODevice::WriteOnly) || sig.write(data->m_signature) != data->m_signature.size()) {
                qDebug() << "cannot store the signature of" << path;
                sig.remove();
            }
        }
    }
    // When the server never gave a size (the last total is -1) or no progress came, one final
    // report of written/written lets the control show completion; e.g. 5000 bytes without a length
    // gives 5000/5000.
    if (data->m_lastTotal < 0)
        emit receiveDateUpdate(data->m_written, data->m_written);
    emit updateComplete(true, QString());
}

void UpdateWorkerObj::discardFiles()
{
    // Only the open ".part" is removed; the final file and any ".sig" are untouched, and after a
    // completed download m_file is already null.
    if (!data->m_file)
        return;
    data->m_file->close();
    data->m_file->remove();
    delete data->m_file;
    data->m_file = nullptr;
}

void UpdateWorkerObj::dropReply(QNetworkReply *reply)
{
    // Runs inside the reply's own finished() handler, so the reply is disconnected and deleted
    // later rather than at once.
    disconnect(reply, nullptr, this, nullptr);
    reply->deleteLater();
    if (data->m_reply == reply)
        data->m_reply = nullptr;
}

void UpdateWorkerObj::releaseTransfer()
{
    // Connected directly to the thread's finished(), so it runs in the worker's thread. The reply
    // is disconnected before the manager is deleted, since deleting the manager also deletes the
    // replies it owns, and none of their signals must reach the worker then. discardFiles removes
    // a download that did not complete.
    delete data->m_request;
    data->m_request = nullptr;
    if (data->m_reply)
        disconnect(data->m_reply, nullptr, this, nullptr);
    data->m_reply = nullptr;
    delete data->m_manager;
    data->m_manager = nullptr;
    discardFiles();
}
