#include "brenvoshellhelper.h"

#include "brenvoshell_timing.h"

#include <QFileInfo>
#include <QtQml>

BrenvoShellHelper::BrenvoShellHelper(QObject *parent)
    : QObject(parent)
{
}

QString BrenvoShellHelper::localFile(const QUrl &url) const
{
    return url.toLocalFile();
}

bool BrenvoShellHelper::isFolder(const QString &path) const
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isAbsolute() && info.isDir();
}

QString BrenvoShellHelper::escaped(const QString &text) const
{
    return text.toHtmlEscaped();
}

TimingStore<ShellTiming> &ShellTiming::store()
{
    static TimingStore<ShellTiming> s;
    return s;
}

int BrenvoShellHelper::ms(int wait) const
{
    // In the order of Wait.
    static int ShellTiming::*const fields[] = {
        &ShellTiming::autoConnectDelay, &ShellTiming::pebroDoneDelay, &ShellTiming::pebroWaitTimeout,
        &ShellTiming::supplierWait,     &ShellTiming::osdApplyWait,   &ShellTiming::osdSaveWait,
    };
    static_assert(sizeof fields / sizeof fields[0] == OsdSaveWait + 1, "one field per wait");
    if (wait < 0 || wait > OsdSaveWait)
        return -1;
    return ShellTiming::store().get(fields[wait]);
}

void BrenvoShellHelper::registerType()
{
    qmlRegisterSingletonType<BrenvoShellHelper>("brenvo.shell", 1, 0, "Shell",
                                                [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                    return new BrenvoShellHelper;
                                                });
}
