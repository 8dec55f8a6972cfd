#ifndef UPDATEWORKEROBJ_P_H
#define UPDATEWORKEROBJ_P_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// The first two lines of a list and how its version compares with the running one.
struct ListHead
{
    QStringList lines;
    QString package;
    int order = 0;          // -1: the running version is older, 1: newer
    bool sameShape = true;  // both versions have the same number of parts
};

struct UpdateWorkerObjPrivate
{
    // Splits a list body at `separator`. An empty body, or a line count that `countFits`
    // refuses, is written to the debug output, clears m_isNeedUpdate and gives false;
    // otherwise the version and package lines are read into m_onlineAppVersion and `head`.
    bool readHead(const QByteArray &body, const QString &separator, bool (*countFits)(int), ListHead *head);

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
    QString m_error; // why the transfer failed, reported when it has ended
    bool m_fetchSignature = false;
    bool m_signaturePhase = false;
    QByteArray m_signature;
};

#endif
