#ifndef BRENVOSTARTUP_H
#define BRENVOSTARTUP_H

#include "brenvoshell_global.h"

#include <QString>

class UiprocConfig_UpdateTool_Desktop;

// The steps with which the program prepares its screens, in the order main takes them.
// The screens' resources (qrc:/main.qml and the rest) live in this library.
class BRENVOSHELL_EXPORT BrenvoStartup
{
public:
    // The processing types of both libraries and the screens' own helper type.
    static void registerTypes();
    // Makes the shared command queue and the first, unopened transport from the
    // settings object's "ConnectType" (not read from the file at this point).
    static void initLink(UiprocConfig_UpdateTool_Desktop &config);
    // "ZH", "EN", "DE" ...: the first two letters of a locale name in upper case.
    static QString languageTypeOf(const QString &localeName);
    // Stores the language type of `localeName`, loads the catalogue it calls for into the
    // shared translator and installs it. Returns the language type.
    static QString chooseLanguage(const QString &localeName);
};

#endif
