#include "debugcapture.h"

#include <QMutex>
#include <QMutexLocker>

namespace testsupport {
namespace {
QMutex g_lock;
QStringList g_messages;
QtMessageHandler g_previous = nullptr;
int g_active = 0;

void handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    {
        QMutexLocker l(&g_lock);
        g_messages.append(msg);
    }
    if (g_previous && qEnvironmentVariableIsSet("BRENVO_TEST_VERBOSE"))
        g_previous(type, ctx, msg);
}
} // namespace

DebugCapture::DebugCapture()
{
    QMutexLocker l(&g_lock);
    if (g_active++ == 0) {
        g_messages.clear();
        g_previous = qInstallMessageHandler(handler);
    }
}

DebugCapture::~DebugCapture()
{
    QMutexLocker l(&g_lock);
    if (--g_active == 0)
        qInstallMessageHandler(g_previous);
}

QStringList DebugCapture::messages() const
{
    QMutexLocker l(&g_lock);
    return g_messages;
}

int DebugCapture::count(const QString &text) const
{
    QMutexLocker l(&g_lock);
    int n = 0;
    for (const QString &m : g_messages)
        if (m.contains(text))
            ++n;
    return n;
}

void DebugCapture::clear()
{
    QMutexLocker l(&g_lock);
    g_messages.clear();
}

} // namespace testsupport
