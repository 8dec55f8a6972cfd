#ifndef PUBLIC_UPDATETOOL_DESKTOP_H
#define PUBLIC_UPDATETOOL_DESKTOP_H

#include "flashdesk_global.h"

#include <QTranslator>

// Registration of the update-tool classes as QML types and the tool's one translator.
class FLASHDESK_EXPORT public_updatetool_Desktop
{
public:
    // Registers the ten processing classes, each under its own module, version 1.0.
    static void initRegisterType_UpdateTool_Desktop();

    // Filled and installed by the main program at start-up; reloaded by updateTrans.
    static QTranslator qtTranslator;

    // 1 when the process-wide language type is "ZH", else 0.
    static int languageState();
    // Loads the other language's catalogue into qtTranslator, flips the language type
    // between "ZH" and "EN", installs the translator again and returns the new state.
    static int switchLanguage();
};

#endif
