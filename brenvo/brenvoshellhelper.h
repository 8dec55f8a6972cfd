#ifndef BRENVOSHELLHELPER_H
#define BRENVOSHELLHELPER_H

#include "brenvoshell_global.h"

#include <QObject>
#include <QString>
#include <QUrl>

// Small services the screens cannot do well in QML: URL to local path, folder check, rich-text
// escaping, the check of a device address and the screens' own waits (ShellTiming), which tests
// can shorten.
class BRENVOSHELL_EXPORT BrenvoShellHelper : public QObject
{
    Q_OBJECT
public:
    // The screens' waits, one per ShellTiming field.
    enum Wait { AutoConnectDelay, PebroDoneDelay, PebroWaitTimeout, SupplierWait, OsdApplyWait, OsdSaveWait };
    Q_ENUM(Wait)

    explicit BrenvoShellHelper(QObject *parent = nullptr);

    // The local path of a file URL; empty when the URL names no local file.
    Q_INVOKABLE QString localFile(const QUrl &url) const;
    // Whether `path` is the absolute path of a folder that exists.
    Q_INVOKABLE bool isFolder(const QString &path) const;
    Q_INVOKABLE QString escaped(const QString &text) const;
    // Whether text is an IPv4 address in dotted form: four decimal parts of 0 to 255, without
    // leading zeros, signs or spaces (QHostAddress alone also takes "1", "0x7f.1" or "010" as 8).
    Q_INVOKABLE bool isIPv4Address(const QString &text) const;
    // Milliseconds of a screen wait in force; -1 for a value that names no wait.
    Q_INVOKABLE int ms(int wait) const;

    // Registers the singleton "Shell" in module "brenvo.shell" 1.0.
    static void registerType();
};

#endif
