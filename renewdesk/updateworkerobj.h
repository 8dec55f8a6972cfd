#ifndef UPDATEWORKEROBJ_H
#define UPDATEWORKEROBJ_H

#include "renewdesk_global.h"

#include <QNetworkReply>
#include <QObject>
#include <QString>

struct UpdateWorkerObjPrivate;

// One HTTP transfer of an update control: the update list, or one file streamed to disk.
// Prepared in the GUI thread, then moved into a thread of its own whose start sends the GET.
// A download is written to "<name>.part" and takes its name only when it arrived whole with
// status 200; otherwise nothing is left behind.
class RENEWDESK_EXPORT UpdateWorkerObj : public QObject
{
    Q_OBJECT
public:
    ~UpdateWorkerObj() override;

    void setVersion(QString version);
    void downLoadFile(QString url, bool isConfig);
    bool creatFile(QString dir, QString fileName);
    // A program package: after it, fetch its detached signature (the URL + ".sig") into
    // "<file>.sig". Set before creatFile.
    void setFetchSignature(bool fetch);
    // Ends the transfer; connect it directly to the thread's finished(). Drops a download
    // that did not complete.
    void releaseTransfer();

signals:
    void receiveDateUpdate(qlonglong byteReceived, qlonglong byteTotal);
    void updateComplete(bool isOk, QString errorMessage);
    void quitThread();

public slots:
    void replyError(QNetworkReply::NetworkError code);
    void replyNewDataArrived();
    void replyDownloadProgress(qlonglong byteReceived, qlonglong byteTotal);
    void replyFinished();
    void creatConnect();

protected:
    explicit UpdateWorkerObj(QObject *parent);
    UpdateWorkerObjPrivate *data;

private:
    void sendRequest(const QUrl &url);
    void dropReply(QNetworkReply *reply);
    void fail(const QString &text);
    bool endDownload(QNetworkReply *reply);
    void endSignature(QNetworkReply *reply);
    void completeDownload();
    void discardFiles();
};

#endif
