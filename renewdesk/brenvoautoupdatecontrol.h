#ifndef BRENVOAUTOUPDATECONTROL_H
#define BRENVOAUTOUPDATECONTROL_H

#include "renewdesk_global.h"

#include <QHostInfo>
#include <QObject>
#include <QString>
#include <QStringList>

struct BrenvoAutoUpdateControlPrivate;

// Self-update of the program: checks the update list, picks the firmware files that fit the
// connected device, downloads them one after another into "BinFile" under the current
// directory and starts a newer program package (only when its signature verifies).
// Every transfer runs in a thread of its own; none outlives the control.
class RENEWDESK_EXPORT BrenvoAutoUpdateControl : public QObject
{
    Q_OBJECT
public:
    explicit BrenvoAutoUpdateControl(QObject *parent = nullptr);
    ~BrenvoAutoUpdateControl() override;

    Q_INVOKABLE void checkNetWorkOnline();
    Q_INVOKABLE void setVersion(QString version);
    Q_INVOKABLE void updateApp();
    Q_INVOKABLE void exitApp();
    Q_INVOKABLE QString getBinFilePath();
    Q_INVOKABLE void setConnectState(bool isConnect);
    Q_INVOKABLE void setDeviceType(int deviceType);

signals:
    void sigLookUpHostResult(bool isOnline);
    void signalIsOnline(bool isOnline);
    void signalIsNeedUpdate(bool isUpdate, int number);
    void signalReceiveDateUpdate(QString receiData);
    void signalUpdateComplete(bool isOk, QString errorMessage);
    void signalCurrentDownLoadFile(QString fileName);
    bool newBinFileBeLoaded(bool isLoad);

public slots:
    void onLookupHost(QHostInfo host);
    void onlineResult(bool isOnline);
    void onIsRestart(bool isReStart);
    void rFroUThread_isNeedUpdate(bool isUpdate, int number);
    void rFroUThread_newFileName(QStringList fileName);
    void rFroUThread_updateComplete(bool isOk, QString errorString);
    void rFroUThread_receiveDateUpdate(qlonglong byteReceived, qlonglong byteTotal);

private:
    enum class Start { Started, Busy, Failed };
    Start startDownload(int index, const QString &name);
    void makePairs(int count);
    void releasePairs();
    void releaseListWorker();
    bool isPackage(const QString &name) const;
    bool fromCurrentWorker() const;

    BrenvoAutoUpdateControlPrivate *data;
};

#endif
