#ifndef BRENVOSHELLHELPER_H
#define BRENVOSHELLHELPER_H

#include "brenvoshell_global.h"

#include <QObject>
#include <QString>
#include <QUrl>

// Small services the screens cannot do well in QML: URL to local path, rich-text escaping
// and the screens' own waits, which tests can shorten through the timing policy.
class BRENVOSHELL_EXPORT BrenvoShellHelper : public QObject
{
    Q_OBJECT
public:
    explicit BrenvoShellHelper(QObject *parent = nullptr);

    // The local path of a file URL; empty when the URL names no local file.
    Q_INVOKABLE QString localFile(const QUrl &url) const;
    Q_INVOKABLE QString escaped(const QString &text) const;
    // Milliseconds of a screen wait: `defaultMs` unless the timing policy overrides `key`.
    Q_INVOKABLE int ms(const QString &key, int defaultMs) const;

    // Registers the singleton "Shell" in module "brenvo.shell" 1.0.
    static void registerType();
};

#endif
