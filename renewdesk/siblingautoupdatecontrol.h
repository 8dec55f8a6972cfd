#ifndef SIBLINGAUTOUPDATECONTROL_H
#define SIBLINGAUTOUPDATECONTROL_H

#include "renewdesk_global.h"

#include <QHostInfo>
#include <QObject>
#include <QString>

#include <functional>

class SiblingWorkerObj;
struct SiblingAutoUpdateControlPrivate;

// Self-update of a sibling product: checks its two-line list, downloads its program package
// into the current directory and starts it (only when its signature verifies).
class RENEWDESK_EXPORT SiblingAutoUpdateControl : public QObject
{
    Q_OBJECT
public:
    using WorkerFactory = std::function<SiblingWorkerObj *()>;
    ~SiblingAutoUpdateControl() override;

    Q_INVOKABLE void checkNetWorkOnline();
    Q_INVOKABLE void setVersion(QString version);
    Q_INVOKABLE void updateApp();
    Q_INVOKABLE void exitApp();

signals:
    void sigLookUpHostResult(bool isOnline);
    void signalIsOnline(bool isOnline);
    void signalIsNeedUpdate(bool isUpdate);
    void signalReceiveDateUpdate(QString receiData);
    void signalUpdateComplete(bool isOk, QString errorMessage);

public slots:
    void onLookupHost(QHostInfo host);
    void onlineResult(bool isOnline);
    void rFroUThread_isNeedUpdate(bool isUpdate);
    void rFroUThread_newFileName(QString fileName);
    void rFroUThread_updateComplete(bool isOk, QString errorString);
    void rFroUThread_receiveDateUpdate(qlonglong byteReceived, qlonglong byteTotal);

protected:
    // `product` names the list ("<product>Config.txt") and is the package's start argument.
    SiblingAutoUpdateControl(const QString &product, WorkerFactory makeWorker, QObject *parent);

private:
    QString listFileName() const;

    SiblingAutoUpdateControlPrivate *data;
};

class RENEWDESK_EXPORT QuarlAutoUpdateControl : public SiblingAutoUpdateControl
{
    Q_OBJECT
public:
    explicit QuarlAutoUpdateControl(QObject *parent = nullptr);
};

class RENEWDESK_EXPORT TindleAutoUpdateControl : public SiblingAutoUpdateControl
{
    Q_OBJECT
public:
    explicit TindleAutoUpdateControl(QObject *parent = nullptr);
};

#endif
