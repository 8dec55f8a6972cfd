/*
 * Runs an upload of a package to the board, or a reboot of it, on the object's worker thread and
 * reports the outcome as a send_Msg index. start takes a task that returns that index, refuses
 * while m_busy is set, and runs the task under the process-wide lock that serializes use of the
 * file-transfer client. Results and progress cross back through queued invocations, so both
 * signals are emitted on the object's thread. Waits inside a task go through pause; when the
 * worker is stopped the task returns -1 and nothing is posted.
 */
#include "uiprocupdateh264_desktop.h"

#include "flashdesk_log_p.h"

#include "uiprocconfig_updatetool_desktop.h"

#include "filewing.h"
#include "flashdesk_timing.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QJsonObject>

#include <mutex>

namespace {
// The file-transfer client is one per process and takes one caller at a time.
std::mutex g_filewingLock;
} // namespace

UiprocUpdateH264_Desktop::UiprocUpdateH264_Desktop(QObject *parent)
    : QObject(parent)
    , m_config(new UiprocConfig_UpdateTool_Desktop(nullptr))
{
}

UiprocUpdateH264_Desktop::~UiprocUpdateH264_Desktop()
{
    m_worker.stop(); // cuts a poll or the finishing wait short
    delete m_config;
}

void UiprocUpdateH264_Desktop::waitForIdle()
{
    m_worker.join();
}

bool UiprocUpdateH264_Desktop::start(std::function<int()> work)
{
    if (m_busy) {
        qCDebug(lcFlashdesk) << "H264: an upload or reboot is still running";
        return false;
    }
    // m_busy is cleared before the previous task posts its result, so that task's thread may still
    // be running here; the join waits for it before a new one starts.
    waitForIdle();
    m_busy = true;
    m_worker.start([this, work]() {
        int msg;
        {
            std::lock_guard<std::mutex> lock(g_filewingLock);
            msg = work();
        }
        m_busy = false; // before the result, so that the page may start the next operation
        if (msg >= 0)
            postMsg(msg);
    });
    return true;
}

void UiprocUpdateH264_Desktop::upload(QString ip, QString port, QString local, QString remote)
{
    const QByteArray ip8 = ip.toLocal8Bit(), port8 = port.toLocal8Bit(), local8 = local.toLocal8Bit(),
                     remote8 = remote.toLocal8Bit();
    // The byte strings are made before the task starts and captured by value; ip and local are
    // captured too, because td_upload saves them to the configuration as text.
    start([=]() { return td_upload(ip8, port8, local8, remote8, ip, local); });
}

void UiprocUpdateH264_Desktop::reboot(QString ip, QString port)
{
    const QByteArray ip8 = ip.toLocal8Bit(), port8 = port.toLocal8Bit();
    start([=]() { return td_reboot(ip8, port8); });
}

void UiprocUpdateH264_Desktop::postMsg(int index)
{
    // A queued call runs on the object's thread, so receivers see the signal there and not on the
    // worker.
    QMetaObject::invokeMethod(this, [this, index]() { emit send_Msg(index); }, Qt::QueuedConnection);
}

void UiprocUpdateH264_Desktop::postProgress(double per)
{
    QMetaObject::invokeMethod(this, [this, per]() { emit sendUpdateProcessValue(per); }, Qt::QueuedConnection);
}

bool UiprocUpdateH264_Desktop::pause(int ms)
{
    return m_worker.pause(ms);
}

int UiprocUpdateH264_Desktop::td_upload(QByteArray ip, QByteArray port, QByteArray local, QByteArray remote,
                                         QString ipText, QString localText)
{
    m_handle = cfilesdk_conn(ip.constData(), port.constData());
    // A negative handle means the connection failed, which is reported as 0.
    if (m_handle < 0) {
        // The first connect starts the client's thread even when it fails: end it.
        cfilesdk_disconn(m_handle);
        m_handle = 0;
        return 0;
    }
    if (!m_config->writeH264Params(QJsonObject{{"localIp", ipText}}))
        qCDebug(lcFlashdesk) << "H264: the board address could not be saved";

    // Every path that connected ends the client; -1 means no result (object going away).
    auto finish = [this](int msg) {
        cfilesdk_disconn(m_handle);
        m_handle = 0;
        return msg;
    };

    if (cfilesdk_upload(m_handle, local.constData(), remote.constData()) < 0) {
        return finish(1);
    }
    if (!m_config->writeH264Params(QJsonObject{{"filePath", localText}}))
        qCDebug(lcFlashdesk) << "H264: the package path could not be saved";

    // Progress is polled every pollMs; a failing status, or no change in done or status for
    // stallMs, ends the upload with 1.
    const int pollMs = DeskTiming::store().get(&DeskTiming::h264Poll);
    const int stallMs = DeskTiming::store().get(&DeskTiming::h264Stall);
    int done = 0, total = 0;
    int lastDone = -1, lastStatus = 0;
    double lastShown = -1;
    QElapsedTimer sinceChange;
    sinceChange.start();
    for (;;) {
        const int status = cfilesdk_getprogress(m_handle, &done, &total);
        if (status < 0) {
            // Refused, failed, or the board closed the connection.
            return finish(1);
        }
        if (total > 0) {
            // For example 512 of 2048 gives 0.25; a value is posted only when it differs from the
            // last one shown, so repeated polls send nothing.
            const double per = double(done) / double(total);
            if (per != lastShown) {
                postProgress(per);
                lastShown = per;
            }
        }
        if (status == 1 && done == total) // the board confirmed the whole file
            break;
        if (done != lastDone || status != lastStatus) {
            lastDone = done;
            lastStatus = status;
            sinceChange.restart();
        } else if (sinceChange.elapsed() >= stallMs) {
            qCDebug(lcFlashdesk) << "H264: the upload stalled at" << done << "of" << total;
            return finish(1);
        }
        if (!pause(pollMs)) {
            return finish(-1);
        }
    }
    // After the board confirms the whole file, a further h264FinishWait pause comes before result
    // 2; stopping the worker during it gives -1.
    if (!pause(DeskTiming::store().get(&DeskTiming::h264FinishWait))) {
        return finish(-1);
    }
    return finish(2);
}

int UiprocUpdateH264_Desktop::td_reboot(QByteArray ip, QByteArray port)
{
    m_handle = cfilesdk_conn(ip.constData(), port.constData());
    if (m_handle < 0) {
        cfilesdk_disconn(m_handle);
        m_handle = 0;
        return 0;
    }
    const bool failed = cfilesdk_reboot(m_handle) < 0;
    cfilesdk_disconn(m_handle);
    m_handle = 0;
    // A reboot that succeeds returns -1, so it posts no message; only a failure reports 3.
    return failed ? 3 : -1;
}
