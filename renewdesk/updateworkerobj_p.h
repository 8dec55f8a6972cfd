#ifndef UPDATEWORKEROBJ_P_H
#define UPDATEWORKEROBJ_P_H

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

struct UpdateWorkerObjPrivate
{
    QNetworkAccessManager *m_manager = nullptr;
    QNetworkReply *m_reply = nullptr;
    QNetworkRequest *m_request = nullptr;
    QFile *m_file = nullptr;
    QUrl m_urlAdress;
    bool m_isConfig = true;
    bool m_isNeedUpdate = false;
    bool m_isOk = true;
    QString m_curAppVersion;
    QString m_onlineAppVersion;

    // Reads the body of a list transfer (empty when none arrived).
    std::function<void(const QByteArray &)> readList;
    // Download: final path, bytes written, last total reported, signature handling.
    QString m_filePath;
    qint64 m_written = 0;
    qint64 m_lastTotal = -1;
    bool m_fetchSignature = false;
    bool m_signaturePhase = false;
    QByteArray m_signature;
};

#endif
