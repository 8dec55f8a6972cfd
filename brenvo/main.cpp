/*
 * Starts the program: registers the types, makes the link from the settings object, sets the
 * language from the system locale, then loads qrc:/main.qml and runs the event loop. If the main
 * window cannot be made, the QML errors are printed and 1 is returned. Otherwise the window, the
 * component and the engine are destroyed in that order after the loop.
 */
#include "brenvostartup.h"

#include "uiprocconfig_updatetool_desktop.h"
#include "uiprocmain_updatetool_desktop.h"

#include <QApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QScopedPointer>
#include <QUrl>
#include <QDebug>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    BrenvoStartup::registerTypes();

    UiprocMain_UpdateTool_Desktop uiprocMain;
    UiprocConfig_UpdateTool_Desktop config(nullptr);
    BrenvoStartup::initLink(config);

    BrenvoStartup::chooseLanguage(QLocale::system().name());

    QQmlApplicationEngine *engine = new QQmlApplicationEngine(nullptr);
    QQmlComponent *component = new QQmlComponent(engine, QUrl(QStringLiteral("qrc:/main.qml")));
    // The window goes before the engine, so that the screens' workers end with it.
    QScopedPointer<QObject> window(component->create());
    if (!window) {
        qCritical().noquote() << component->errorString();
        delete component;
        delete engine;
        return 1;
    }

    const int result = app.exec();

    window.reset();
    delete component;
    delete engine;
    return result;
}
