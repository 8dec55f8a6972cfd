/*
 * Runs the start-up steps that the program's main and the screen tests share. It registers the QML
 * types, makes the first link from the settings object's link kind and picks the language from a
 * locale name. The language step loads the matching catalogue into the shared translator before
 * any screen is made.
 */
#include "brenvostartup.h"

#include "brenvoshellhelper.h"

#include "renewdesk.h"
#include "public_updatetool_desktop.h"
#include "uiprocconfig_updatetool_desktop.h"
#include "uiprocmain_updatetool_desktop.h"

#include "toolbin.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonObject>
#include <QJsonValue>

void BrenvoStartup::registerTypes()
{
    public_updatetool_Desktop::initRegisterType_UpdateTool_Desktop();
    public_Autoupdate_Desktop::initRegisterType_Autoupdate_Desktop();
    BrenvoShellHelper::registerType();
}

void BrenvoStartup::initLink(UiprocConfig_UpdateTool_Desktop &config)
{
    // Passed unchanged: the settings numbering (1 network) is the link numbering's serial.
    const int type = config.getConnectData().value(QStringLiteral("ConnectType")).toVariant().toInt();
    // A missing or non-numeric value arrives here as 0.
    UiprocMain_UpdateTool_Desktop::init_UiprocMain(ConnType(type));
}

QString BrenvoStartup::languageTypeOf(const QString &localeName)
{
    // "zh_TW" gives "ZH" and "de_DE" gives "DE"; a name shorter than two letters is taken whole.
    return localeName.left(2).toUpper();
}

QString BrenvoStartup::chooseLanguage(const QString &localeName)
{
    const QString type = languageTypeOf(localeName);
    qDebug() << "locale:" << type;
    Toolbin::setLanguageType(type);
    // A catalogue that does not load leaves the source texts.
    if (type == QLatin1String("ZH"))
        public_updatetool_Desktop::qtTranslator.load(QStringLiteral(":/translations/cn.qm"));
    else
        public_updatetool_Desktop::qtTranslator.load(QStringLiteral(":/translations/en.qm"));
    QCoreApplication::installTranslator(&public_updatetool_Desktop::qtTranslator);
    return type;
}
