/*
 * Registers the update tool's QML types and switches the interface language between Chinese and
 * English, using one shared QTranslator and the language type that Toolbin keeps.
 */
#include "public_updatetool_desktop.h"

#include "flashdesk_log_p.h"

#include "uiproc_osdset_desktop.h"
#include "uiprocbasefunction_updatetool_desktop.h"
#include "uiprocconfig_updatetool_desktop.h"
#include "uiprocmain_updatetool_desktop.h"
#include "uiproctaskdeal_updatetool_desktop.h"
#include "uiproc_supplierset_desktop.h"
#include "uiproclogosetting_desktop.h"
#include "uiprocupdateh264_desktop.h"
#include "uiprocstillsetting_desktop.h"
#include "uiproeffectsetting_desktop.h"

#include "toolbin.h"

#include <QCoreApplication>
#include <QDebug>
#include <QtQml>

// Static, so the translator lives for the whole program and can stay installed with the
// application.
QTranslator public_updatetool_Desktop::qtTranslator;

void public_updatetool_Desktop::initRegisterType_UpdateTool_Desktop()
{
    // Each type has its own module URI, so QML must import each module separately; the
    // registration has to run before the engine loads QML that uses these types.
    qmlRegisterType<uiprocbasefunction_updatetool_desktop>("updatetool.uiproBasefunction", 1, 0, "Basefunction");
    qmlRegisterType<UiprocTaskDeal_UpdateTool_Desktop>("updatetool.uiprotaskdeal", 1, 0, "Taskdeal");
    qmlRegisterType<UiprocMain_UpdateTool_Desktop>("updatetool.uipromain", 1, 0, "Procmain");
    qmlRegisterType<UiprocConfig_UpdateTool_Desktop>("updatetool.uiproConfig", 1, 0, "ProcConfig");
    qmlRegisterType<UiprocStillSetting_Desktop>("updatetool.stillSet", 1, 0, "UiprocStillSet");
    qmlRegisterType<UiprocLogoSetting_Desktop>("updatetool.logoSet", 1, 0, "UiprocLogoSet");
    qmlRegisterType<Uiproc_OSDSet_Desktop>("updatetool.osdSet", 1, 0, "UiprocOSDSet");
    qmlRegisterType<uiproEffectsetting_desktop>("updatetool.effectSet", 1, 0, "UiprocEffectSet");
    qmlRegisterType<UiprocUpdateH264_Desktop>("updatetool.updateh264", 1, 0, "UiprocUpdateH264");
    qmlRegisterType<Uiproc_Supplierset_Desktop>("updatetool.supplierset", 1, 0, "UiprocSupplierset");
}

int public_updatetool_Desktop::languageState()
{
    // Any language type other than "ZH", including an unset one, counts as 0.
    return Toolbin::getLanguageType() == QLatin1String("ZH") ? 1 : 0;
}

int public_updatetool_Desktop::switchLanguage()
{
    // Uses the same numbering as languageState: 0 for English, 1 for Chinese.
    int state;
    // Anything other than "ZH" switches to Chinese.
    if (Toolbin::getLanguageType() == QLatin1String("ZH")) {
        qtTranslator.load(":/translations/en.qm");
        Toolbin::setLanguageType("EN");
        qCDebug(lcFlashdesk) << "language: English";
        state = 0;
    } else {
        qtTranslator.load(":/translations/cn.qm");
        Toolbin::setLanguageType("ZH");
        qCDebug(lcFlashdesk) << "language: Chinese";
        state = 1;
    }
    // Installing again makes the application announce the language change.
    QCoreApplication::installTranslator(&qtTranslator);
    return state;
}
