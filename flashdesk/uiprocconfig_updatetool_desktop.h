#ifndef UIPROCCONFIG_UPDATETOOL_DESKTOP_H
#define UIPROCCONFIG_UPDATETOOL_DESKTOP_H

#include "flashdesk_global.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

// The tool's settings in BRENVO_Config.ini beside the program, exchanged with the
// interface as JSON objects. Every call opens the file anew. The write calls return
// false when the file could not be written.
class FLASHDESK_EXPORT UiprocConfig_UpdateTool_Desktop : public QObject
{
    Q_OBJECT
public:
    explicit UiprocConfig_UpdateTool_Desktop(QObject *parent = nullptr);

    Q_INVOKABLE bool writeConnectFile(QJsonObject data);
    Q_INVOKABLE void readConnectFile();
    Q_INVOKABLE QJsonObject getConnectData();
    Q_INVOKABLE bool writeH264Params(QJsonObject data);
    Q_INVOKABLE QJsonObject readH264Params();
    Q_INVOKABLE bool writeUpgradeParams(QJsonObject data);
    Q_INVOKABLE QJsonObject readUpgradeParams();
    Q_INVOKABLE bool writeOSDParams(QJsonObject data);
    Q_INVOKABLE QJsonObject readOSDParams();
    Q_INVOKABLE bool writeEffectParams(QJsonObject data);
    Q_INVOKABLE QJsonObject readEffectParams();
    Q_INVOKABLE bool writeLogoParams(QJsonObject data);
    Q_INVOKABLE QJsonObject readLogoParams();
    Q_INVOKABLE bool writeStillParams(QJsonObject data);
    Q_INVOKABLE QJsonObject readStillParams();

    // The settings file: the application directory + "/BRENVO_Config.ini", unless a
    // different file was set (tests use their own).
    static QString configFilePath();
    static void setConfigFilePath(const QString &path);

private:
    QJsonObject m_connectData;
};

#endif
