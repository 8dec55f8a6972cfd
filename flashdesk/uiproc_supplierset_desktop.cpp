/*
 * Sends one supplier file to the device from a worker thread. refreshFileData refuses while
 * m_running is set, joins any finished earlier worker, then runs td_writeData. That reads the
 * whole file into 1024-byte chunks and queues, through Dal_UpdateTool, a name record with code
 * 0x56, each chunk with code 0x57, and the end command. A failure comes back as text and reaches
 * sendMsg on the object's thread through message. Replies reach taskCmdProcess only after
 * connectBIZ has connected it.
 */
#include "uiproc_supplierset_desktop.h"

#include "flashdesk_log_p.h"

#include "bizlink_p.h"

#include "biz_cmdswork.h"
#include "dal_updatetool.h"
#include "model_protocoldata.h"

#include <QDebug>
#include <QFile>
#include <QThread>

namespace {
// Passed as the timeout to every wrie_Supplier_Data and wrie_Supplier_EndData call in this file.
const int SupplierTimeout = 5000;
}

Uiproc_Supplierset_Desktop::Uiproc_Supplierset_Desktop(QObject *parent)
    : QObject(parent)
{
}

Uiproc_Supplierset_Desktop::~Uiproc_Supplierset_Desktop()
{
    // The member's note says its plain join cannot deadlock here, because the transfer never waits
    // for this object's thread.
    m_worker.stop();
}

void Uiproc_Supplierset_Desktop::waitForTransfer()
{
    m_worker.join();
}

void Uiproc_Supplierset_Desktop::connectBIZ()
{
    bizlink::connectReplies(this, &Uiproc_Supplierset_Desktop::taskCmdProcess);
}

void Uiproc_Supplierset_Desktop::disconnectBIZ()
{
    bizlink::disconnectReplies(this, &Uiproc_Supplierset_Desktop::taskCmdProcess);
}

void Uiproc_Supplierset_Desktop::refreshFileData(int supplierIndex, int fileIndex, QString fileName, QString strUrl)
{
    if (m_running) {
        emit sendMsg(tr("A supplier file is still being sent."));
        return;
    }
    // m_running is false here, so an earlier transfer body has already returned; this joins that
    // worker before it is started again.
    waitForTransfer();
    // Set before start, so a second call that arrives before the thread runs is already refused.
    m_running = true;
    m_worker.start([this, supplierIndex, fileIndex, fileName, strUrl]() {
        const QString failure = td_writeData(supplierIndex, fileIndex, fileName, strUrl);
        m_running = false; // before the message, so that the page may start again at once
        if (!failure.isEmpty())
            message(failure);
    });
}

void Uiproc_Supplierset_Desktop::message(const QString &text)
{
    // On the object's own thread the signal is emitted at once; from the worker it is posted
    // queued, so receivers always get it on the object's thread.
    if (QThread::currentThread() == thread()) {
        emit sendMsg(text);
        return;
    }
    QMetaObject::invokeMethod(this, [this, text]() { emit sendMsg(text); }, Qt::QueuedConnection);
}

QString Uiproc_Supplierset_Desktop::td_writeData(int supplierIndex, int fileIndex, QString fileName, QString strUrl)
{
    // The whole file is read before anything is queued, so an unreadable file sends nothing.
    QList<QByteArray> chunks;
    if (!readChunks(strUrl, chunks))
        return tr("Open supplier file failed!");
    // The name record is queued before any chunk, so the device gets the name, then the content,
    // then the end command.
    setFileNameData(supplierIndex, fileIndex, fileName);
    queueChunks(chunks);
    return QString();
}

bool Uiproc_Supplierset_Desktop::readChunks(const QString &path, QList<QByteArray> &chunks)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "open error!";
        return false;
    }
    // Each read takes up to ChunkSize bytes: a 2500-byte file gives chunks of 1024, 1024 and 452
    // bytes, and an empty file gives no chunk.
    while (!file.atEnd()) {
        const QByteArray part = file.read(ChunkSize);
        if (part.isEmpty()) {
            if (file.error() != QFileDevice::NoError) {
                qCDebug(lcFlashdesk) << "read error!" << file.errorString();
                return false;
            }
            // An empty read without an error is treated as the end of the file.
            break;
        }
        chunks.append(part);
    }
    return true;
}

void Uiproc_Supplierset_Desktop::queueChunks(const QList<QByteArray> &chunks)
{
    Dal_UpdateTool dal;
    int number = 0;
    for (const QByteArray &part : chunks)
        dal.wrie_Supplier_Data(0x57, chunkRecord(number++, part), SupplierTimeout);
    dal.wrie_Supplier_EndData(SupplierTimeout);
}

QByteArray Uiproc_Supplierset_Desktop::nameRecord(int supplierIndex, int fileIndex, const QString &fileName)
{
    QByteArray r;
    // Layout: a zero byte, the supplier index's low byte, the file index's low byte, the name in
    // local 8-bit encoding, then a zero byte. Supplier 1, file 2 and name "a" give 00 01 02 61 00.
    r.append(char(0));
    r.append(char(supplierIndex & 0xFF));
    r.append(char(fileIndex & 0xFF));
    r.append(fileName.toLocal8Bit());
    r.append(char(0));
    return r;
}

QByteArray Uiproc_Supplierset_Desktop::chunkRecord(int chunkNumber, const QByteArray &content)
{
    // Three header bytes (zero, the chunk number's low byte, zero), then the content, so a
    // 1024-byte chunk makes a 1027-byte record.
    QByteArray r;
    r.append(char(0));
    r.append(char(chunkNumber & 0xFF));
    r.append(char(0));
    r.append(content);
    return r;
}

void Uiproc_Supplierset_Desktop::setFileNameData(int supplierIndex, int fileIndex, QString fileName)
{
    Dal_UpdateTool().wrie_Supplier_Data(0x56, nameRecord(supplierIndex, fileIndex, fileName), SupplierTimeout);
}

bool Uiproc_Supplierset_Desktop::setFileContentData(QString strUrl)
{
    QList<QByteArray> chunks;
    if (!readChunks(strUrl, chunks))
        return false;
    queueChunks(chunks);
    return true;
}

void Uiproc_Supplierset_Desktop::taskCmdProcess(void *pvData)
{
    if (!pvData)
        return;
    const model_Protocoldata reply = *static_cast<model_Protocoldata *>(pvData);
    // Only this exact reply emits the success message; every other reply is ignored without a
    // message.
    if (reply.ADDR == 0 && reply.CMD == 0xF0 && reply.DAT1 == 0x57 && reply.DAT2 == 0 && reply.DAT3 == 0 &&
        reply.DAT4 == 0)
        emit sendMsg(tr("Set success!"));
}
