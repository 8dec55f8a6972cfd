#ifndef UIPROCUPDATEH264_DESKTOP_H
#define UIPROCUPDATEH264_DESKTOP_H

#include "flashdesk_global.h"
#include "stoppableworker.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class UiprocConfig_UpdateTool_Desktop;

// The H.264 page's class: uploads a package to the H.264 encoder board and reboots it
// through the file-transfer client. Both operations run on a thread of their own, so the
// page stays responsive; their results arrive as signals on the object's thread.
class FLASHDESK_EXPORT UiprocUpdateH264_Desktop : public QObject
{
    Q_OBJECT
public:
    explicit UiprocUpdateH264_Desktop(QObject *parent = nullptr);
    ~UiprocUpdateH264_Desktop() override;

    // Ignored while an earlier upload or reboot of this object is still running.
    Q_INVOKABLE void upload(QString ip, QString port, QString local, QString remote);
    Q_INVOKABLE void reboot(QString ip, QString port);

    // True while an upload or reboot runs.
    bool isBusy() const { return m_busy; }
    // Waits until the running operation has ended.
    void waitForIdle();

signals:
    // 0 connection failed, 1 upload refused or failed, 2 upload completed, 3 reboot failed.
    void send_Msg(int index);
    void sendUpdateProcessValue(double per);

private:
    bool start(std::function<int()> work);
    // Each returns the send_Msg index of its result, or -1 for none.
    int td_upload(QByteArray ip, QByteArray port, QByteArray local, QByteArray remote, QString ipText,
                   QString localText);
    int td_reboot(QByteArray ip, QByteArray port);
    void postMsg(int index);
    void postProgress(double per);
    // Sleeps up to `ms`; false when the object is being destroyed.
    bool pause(int ms);

    int m_handle = 0;
    UiprocConfig_UpdateTool_Desktop *m_config;
    StoppableWorker m_worker{StoppableWorker::Join::Plain};
    std::atomic<bool> m_busy{false};
};

#endif
