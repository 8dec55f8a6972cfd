/*
 * Drives the program's QML screens for tests: finds objects by object name, reads message boxes
 * and clicks items with real mouse events. MainWindowRun makes the main window the way main does
 * and tears it down window first, then component, then engine. drainLink and endProgram act on the
 * shared command work and link once a window is gone, so the next test starts with no queued
 * commands and a closed link.
 */
#include "screendriver.h"

#include "biz_cmdswork.h"
#include "brenvostartup.h"
#include "uiprocconfig_updatetool_desktop.h"
#include "uiprocmain_updatetool_desktop.h"
#include "waitfor.h"

#include <QMutexLocker>
#include <QQmlApplicationEngine>
#include <QQmlComponent>

#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QtTest>

namespace screens {

QObject *findNamed(QObject *root, const QString &name)
{
    // Breadth first, so the match nearest root is returned. The seen set keeps an object that is
    // both a QObject child and a QQuickItem child from being visited twice; a null root gives
    // null.
    QList<QObject *> queue{root};
    QSet<QObject *> seen;
    while (!queue.isEmpty()) {
        QObject *o = queue.takeFirst();
        if (!o || seen.contains(o))
            continue;
        seen.insert(o);
        if (o->objectName() == name)
            return o;
        queue += o->children();
        if (auto *item = qobject_cast<QQuickItem *>(o))
            for (QQuickItem *child : item->childItems())
                queue += child;
        if (auto *window = qobject_cast<QQuickWindow *>(o))
            queue += window->contentItem();
    }
    return nullptr;
}

QObject *loaderBox(QObject *root, const QString &loader)
{
    QObject *l = findNamed(root, loader);
    // Null at any missing step: no loader, no loaded item, or no msgLayer on that item.
    QObject *box = l ? l->property("item").value<QObject *>() : nullptr;
    return box ? box->property("msgLayer").value<QObject *>() : nullptr;
}

bool boxShows(QObject *box, const QString &textShown, int timeoutMs)
{
    // A waiting box is compared by its waitText and any other box by its text; either way the box
    // must also be visible and enabled.
    return box && testsupport::waitFor([&] {
        return box->property("visible").toBool() && box->property("enabled").toBool()
            && (box->property("waiting").toBool() ? box->property("waitText") : box->property("text")).toString()
            == textShown;
    }, timeoutMs);
}

bool click(QQuickItem *target, Qt::MouseButton button)
{
    if (!target || !target->isVisible() || !target->isEnabled() || !target->window()) {
        qWarning() << "cannot click" << (target ? target->objectName() : QStringLiteral("(none)"));
        return false;
    }
    // The item's middle is mapped to scene coordinates because the click is sent to the window.
    const QPointF at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(target->window(), button, Qt::NoModifier, at.toPoint());
    return true;
}

MainWindowRun::MainWindowRun() = default;

MainWindowRun::~MainWindowRun()
{
    close();
}

QObject *MainWindowRun::open(const QString &locale)
{
    UiprocConfig_UpdateTool_Desktop config(nullptr);
    // The link and the language come before the engine, so the screens are made with the link and
    // the translator already in place.
    BrenvoStartup::initLink(config);
    BrenvoStartup::chooseLanguage(locale);
    m_engine.reset(new QQmlApplicationEngine);
    // Qt.quit() would end the test's own event loop.
    QObject::disconnect(m_engine.get(), SIGNAL(quit()), QCoreApplication::instance(), SLOT(quit()));
    m_component.reset(new QQmlComponent(m_engine.get(), QUrl(QStringLiteral("qrc:/main.qml"))));
    m_window = m_component->create();
    if (!m_window) {
        qWarning().noquote() << m_component->errorString();
        return nullptr;
    }
    auto *window = qobject_cast<QQuickWindow *>(m_window);
    // Also null when the root object is not a QQuickWindow or is not exposed in time.
    return window && QTest::qWaitForWindowExposed(window) ? m_window : nullptr;
}

void MainWindowRun::close()
{
    // The window goes first, as in main.
    delete m_window;
    m_window = nullptr;
    m_component.reset();
    m_engine.reset();
}

void drainLink(int ms)
{
    if (UiprocMain_UpdateTool_Desktop::biz_cmdswork) {
        testsupport::waitFor([] {
            QMutexLocker l(&biz_CMDSWork::HexCmdlock);
            return biz_CMDSWork::queueHexCmd.isEmpty();
        }, ms);
        // Whatever is still queued once the wait ends is dropped.
        UiprocMain_UpdateTool_Desktop::biz_cmdswork->clearQueue();
    }
    UiprocMain_UpdateTool_Desktop::closeCommunite();
}

void endProgram()
{
    if (UiprocMain_UpdateTool_Desktop::biz_cmdswork)
        UiprocMain_UpdateTool_Desktop::biz_cmdswork->stopWorkers();
    UiprocMain_UpdateTool_Desktop::closeCommunite();
    UiprocConfig_UpdateTool_Desktop::setConfigFilePath(QString());
}

} // namespace screens
