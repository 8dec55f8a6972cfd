/*
 * Captures debug-stream messages into one shared list for as long as any DebugCapture exists. The
 * first live instance clears the list and installs the handler, and the last one to go restores
 * the previous handler, so nested captures share one record.
 */
#include "debugcapture.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace testsupport {
namespace {
QMutex g_lock;
QStringList g_messages;
QtMessageHandler g_previous = nullptr;
int g_active = 0;

// Records under the lock because messages come from worker threads too; the earlier handler also
// sees them only when BRENVO_TEST_VERBOSE is set.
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
    // Only the first live capture clears the record and installs the handler; the handler it
    // replaced is kept for the last one to restore.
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
    return countWithAll({text});
}

int DebugCapture::countWithAll(const QStringList &texts) const
{
    QMutexLocker l(&g_lock);
    // A message counts once when it contains every text; an empty list counts every message,
    // because all_of over nothing is true.
    return int(std::count_if(g_messages.cbegin(), g_messages.cend(), [&](const QString &m) {
        return std::all_of(texts.cbegin(), texts.cend(), [&](const QString &t) { return m.contains(t); });
    }));
}

void DebugCapture::clear()
{
    QMutexLocker l(&g_lock);
    g_messages.clear();
}

} // namespace testsupport
