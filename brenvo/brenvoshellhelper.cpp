#include "brenvoshellhelper.h"

#include "timingpolicy.h"

#include <QtQml>

BrenvoShellHelper::BrenvoShellHelper(QObject *parent)
    : QObject(parent)
{
}

QString BrenvoShellHelper::localFile(const QUrl &url) const
{
    return url.toLocalFile();
}

QString BrenvoShellHelper::escaped(const QString &text) const
{
    return text.toHtmlEscaped();
}

int BrenvoShellHelper::ms(const QString &key, int defaultMs) const
{
    return TimingPolicy::ms(key.toUtf8().constData(), defaultMs);
}

void BrenvoShellHelper::registerType()
{
    qmlRegisterSingletonType<BrenvoShellHelper>("brenvo.shell", 1, 0, "Shell",
                                                [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                    return new BrenvoShellHelper;
                                                });
}
