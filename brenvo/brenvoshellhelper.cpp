/*
 * Gives the QML screens a few services in C++: file URL to path, the folder check, HTML escaping,
 * a strict IPv4 check and the milliseconds of each screen wait. The waits are read on each call
 * from one process-wide ShellTiming store, so a value a test sets applies from the next call on.
 * registerType offers the class to QML as a singleton.
 */
#include "brenvoshellhelper.h"

#include "brenvoshell_timing.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QStringList>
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

bool BrenvoShellHelper::isIPv4Address(const QString &text) const
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        if (part.isEmpty() || part.size() > 3 || (part.size() > 1 && part.startsWith(QLatin1Char('0'))))
            return false;
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
    }
    QHostAddress address;
    return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv4Protocol;
}

TimingStore<ShellTiming> &ShellTiming::store()
{
    // Made on first use and shared by every caller in the process.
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
    // Ties the table's length to the enum, so a wait added to one but not the other fails to
    // compile.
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
