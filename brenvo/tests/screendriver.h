#ifndef BRENVO_TESTS_SCREENDRIVER_H
#define BRENVO_TESTS_SCREENDRIVER_H

// Helpers of the screen tests: find QML objects by name, click items, read message boxes.
#include <QObject>
#include <QString>

#include <memory>

class QQmlApplicationEngine;
class QQmlComponent;
class QQuickItem;

namespace screens {

// The first object named `name` below `root`, through both the object tree and the item tree.
QObject *findNamed(QObject *root, const QString &name);
// The message layer of the box that a loader named `loader` holds.
QObject *loaderBox(QObject *root, const QString &loader);
// Whether `box` comes to show `textShown` (its wait text while it waits) within the bound.
bool boxShows(QObject *box, const QString &textShown, int timeoutMs = 5000);
// Clicks the middle of a visible, enabled item; false (with a warning) when it cannot.
bool click(QQuickItem *target, Qt::MouseButton button = Qt::LeftButton);

// The program's main window made as the program makes it, for a system locale.
class MainWindowRun
{
public:
    MainWindowRun();
    ~MainWindowRun();
    // The window once exposed, or null (with the reason as a warning).
    QObject *open(const QString &locale);
    void close();
    QObject *window() const { return m_window; }
    QQmlApplicationEngine *engine() const { return m_engine.get(); }

private:
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<QQmlComponent> m_component;
    QObject *m_window = nullptr;
};

// Waits up to `ms` for the shared command queue to empty, then clears it and closes the link.
void drainLink(int ms);
// At the end of a screen test program: stops the queue workers, closes the link and forgets
// the test's settings file.
void endProgram();

} // namespace screens

#endif
