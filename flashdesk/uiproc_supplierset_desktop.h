#ifndef UIPROC_SUPPLIERSET_DESKTOP_H
#define UIPROC_SUPPLIERSET_DESKTOP_H

#include "flashdesk_global.h"
#include "stoppableworker.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>

// Writes one supplier data file into the device: a name record, the content in 1024-byte
// chunks and an end command, queued from a thread of its own. The transfer never sleeps: it
// reads the file and queues all of it at once, so destroying the object waits only for that.
class FLASHDESK_EXPORT Uiproc_Supplierset_Desktop : public QObject
{
    Q_OBJECT
public:
    static const int ChunkSize = 1024;

    explicit Uiproc_Supplierset_Desktop(QObject *parent = nullptr);
    ~Uiproc_Supplierset_Desktop() override;

    Q_INVOKABLE void connectBIZ();
    Q_INVOKABLE void disconnectBIZ();
    // Starts the transfer of the file at `strUrl` and returns at once. Refused, with a
    // message, while an earlier transfer is still being queued.
    Q_INVOKABLE void refreshFileData(int supplierIndex, int fileIndex, QString fileName, QString strUrl);

    // The transfer's body; returns the failure message, or an empty text.
    QString td_writeData(int supplierIndex, int fileIndex, QString fileName, QString strUrl);
    void setFileNameData(int supplierIndex, int fileIndex, QString fileName);
    // Reads the whole file first; false, with nothing queued, when it cannot be read.
    bool setFileContentData(QString strUrl);

    // The name record and the content chunks as they are queued.
    static QByteArray nameRecord(int supplierIndex, int fileIndex, const QString &fileName);
    static QByteArray chunkRecord(int chunkNumber, const QByteArray &content);

    // Waits until the running transfer has queued everything.
    void waitForTransfer();

public slots:
    void taskCmdProcess(void *pvData);

signals:
    void sendMsg(QString str);

private:
    void message(const QString &text);
    static bool readChunks(const QString &path, QList<QByteArray> &chunks);
    static void queueChunks(const QList<QByteArray> &chunks);

    std::atomic<bool> m_running{false};
    // The transfer thread. It only queues commands and posts to this object's thread, never
    // waiting for it, so a plain join cannot deadlock; and no events are handled inside the
    // destructor.
    StoppableWorker m_worker{StoppableWorker::Join::Plain};
};

#endif
