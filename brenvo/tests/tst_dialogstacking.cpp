// The dialog windows under a real window manager (openbox on Xvfb, see under-openbox.sh): each
// one that a user opens from the update page or the toolbox must lie above the main window,
// which is frameless, on top and maximised, and must take the keyboard and the mouse. The X
// server's stacking order and input come from xprop and xdotool, as a user's desktop has them.
#include "brenvoshell_timing.h"
#include "brenvostartup.h"

#include "biz_cmdswork.h"
#include "screendriver.h"
#include "timingpolicy.h"
#include "uiprocconfig_updatetool_desktop.h"
#include "uiprocmain_updatetool_desktop.h"
#include "waitfor.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using screens::findNamed;
using testsupport::waitFor;

namespace {

const int kProgramMs = 5000;

// Runs a tool of the X display to its end; false when it failed or did not end in time.
bool run(const QString &program, const QStringList &args, QString *out = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(kProgramMs)) {
        p.kill();
        p.waitForFinished(kProgramMs);
        return false;
    }
    if (out)
        *out = QString::fromLatin1(p.readAllStandardOutput());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The managed client windows, bottom to top, as the window manager stacks them.
QList<WId> stacking()
{
    QString out;
    QList<WId> ids;
    if (!run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")}, &out))
        return ids;
    const int hash = out.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return ids;
    for (const QString &id : out.mid(hash + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const WId w = id.trimmed().toULongLong(&ok, 0);
        if (ok)
            ids << w;
    }
    return ids;
}

// The stacking order with the titles of this program's windows, for failure messages.
QString describeStacking()
{
    QStringList names;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (WId id : stacking()) {
        QString name = QStringLiteral("0x%1").arg(id, 0, 16);
        for (QWindow *w : windows)
            if (w->handle() && w->winId() == id)
                name += QStringLiteral(" \"%1\"").arg(w->title());
        names << name;
    }
    return QStringLiteral("bottom to top: ") + names.join(QStringLiteral(", "));
}

// Counts the key and mouse presses that reach a window.
class InputCounter : public QObject
{
public:
    int keys = 0;
    int presses = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress)
            ++keys;
        else if (e->type() == QEvent::MouseButtonPress)
            ++presses;
        return false;
    }
};

} // namespace

class TstDialogStacking : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void dialogOnTopTakesInput_data();
    void dialogOnTopTakesInput();

private:
    QObject *named(const QString &name) const { return findNamed(m_window, name); }

    QTemporaryDir m_dir;
    screens::MainWindowRun m_run;
    QObject *m_window = nullptr;
    QString m_picture;
};

void TstDialogStacking::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
             "needs an X display with a window manager: run it through under-openbox.sh (ctest does)");
    QString check;
    QVERIFY2(run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, &check)
                 && check.contains(QLatin1String("window id")),
             "no window manager runs on this display");
    QVERIFY(m_dir.isValid());
    BrenvoStartup::registerTypes();
    UiprocConfig_UpdateTool_Desktop::setConfigFilePath(m_dir.filePath(QStringLiteral("BRENVO_Config.ini")));
    // A picture that every picture page accepts.
    m_picture = m_dir.filePath(QStringLiteral("pic.bmp"));
    QImage image(40, 20, QImage::Format_RGB888);
    image.fill(Qt::white);
    QVERIFY(image.save(m_picture, "BMP"));
}

void TstDialogStacking::cleanupTestCase()
{
    screens::endProgram();
}

void TstDialogStacking::init()
{
    // No connection attempts: the windows are only opened.
    ShellTiming::store().set(&ShellTiming::autoConnectDelay, 600000);
    m_window = m_run.open(QStringLiteral("en_US"));
    QVERIFY(m_window);
    QVERIFY(waitFor([this] { return named(QStringLiteral("updatePage")) != nullptr; }, 5000));
    const WId main = qobject_cast<QWindow *>(m_window)->winId();
    QVERIFY2(waitFor([main] { return stacking().contains(main); }, 5000), qPrintable(describeStacking()));
    // A device has answered: the device-bound tools are enabled.
    QVERIFY(QMetaObject::invokeMethod(named(QStringLiteral("uiproTaskdeal")), "sendUpdateDeviceName",
                                      Q_ARG(QString, QStringLiteral("HALVOJUVRA"))));
}

void TstDialogStacking::cleanup()
{
    m_window = nullptr;
    m_run.close();
    screens::drainLink(2000);
    TimingPolicy::reset();
}

void TstDialogStacking::dialogOnTopTakesInput_data()
{
    QTest::addColumn<QStringList>("clicks"); // the items clicked in turn; the last one opens the window
    QTest::addColumn<bool>("picture");       // the picture page's path is filled before the last click
    QTest::addColumn<QString>("title");
    const QString toolbox = QStringLiteral("btn_toolbox");
    QTest::newRow("connection") << QStringList{"btn_setting"} << false << "Connection Settings";
    QTest::newRow("help") << QStringList{"btn_help"} << false << "Help";
    QTest::newRow("firmware folder") << QStringList{"btn_newFile"} << false << "New Bin File";
    QTest::newRow("update file") << QStringList{"btn_chooseFile"} << false << "Choose File";
    QTest::newRow("toolbox") << QStringList{toolbox} << false << "Toolbox";
    QTest::newRow("OSD save to device") << QStringList{toolbox, "osdSaveToDevice"} << false << "Save to Device";
    QTest::newRow("OSD delete") << QStringList{toolbox, "osdClear"} << false << "Delete OSD";
    QTest::newRow("OSD file") << QStringList{toolbox, "osdSaveToComputer"} << false << "Custom OSD";
    QTest::newRow("OSD file folder") << QStringList{toolbox, "osdSaveToComputer", "makeOsdSelect"} << false << "Save to";
    QTest::newRow("OSD font colour") << QStringList{toolbox, "osdFontColor"} << false << "Font Color";
    QTest::newRow("mask file") << QStringList{toolbox, "toolTab1", "pictureMake"} << true << "Custom Mask";
    QTest::newRow("logo file") << QStringList{toolbox, "toolTab2", "pictureMake"} << true << "Custom Logo";
    QTest::newRow("still file") << QStringList{toolbox, "toolTab3", "pictureMake"} << true << "Custom Still";
}

void TstDialogStacking::dialogOnTopTakesInput()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, picture);
    QFETCH(QString, title);

    QSet<QWindow *> before;
    for (int i = 0; i < clicks.size(); ++i) {
        QQuickItem *target = nullptr;
        QVERIFY2(waitFor([&] {
                     target = qobject_cast<QQuickItem *>(named(clicks[i]));
                     return target && target->isVisible() && target->isEnabled();
                 }, 5000),
                 qPrintable(clicks[i]));
        if (i == clicks.size() - 1) {
            if (picture)
                named(QStringLiteral("picturePath"))->setProperty("text", m_picture);
            for (QWindow *w : QGuiApplication::topLevelWindows())
                if (w->isVisible())
                    before.insert(w);
        }
        QVERIFY(screens::click(target));
    }
    QWindow *dialog = nullptr;
    QVERIFY2(waitFor([&] {
                 for (QWindow *w : QGuiApplication::topLevelWindows())
                     if (w->isVisible() && !before.contains(w) && w->title() == title)
                         dialog = w;
                 return dialog != nullptr;
             }, 5000),
             qPrintable(QStringLiteral("no new window \"%1\"").arg(title)));

    // It belongs to the main window, directly or through the window it was opened from.
    QWindow *owner = dialog->transientParent();
    while (owner && owner != m_window)
        owner = owner->transientParent();
    QVERIFY2(owner, qPrintable(QStringLiteral("\"%1\" does not belong to the main window").arg(title)));

    // The window manager stacks it above the main window and every window opened before it.
    const WId main = qobject_cast<QWindow *>(m_window)->winId();
    const WId id = dialog->winId();
    QVERIFY2(waitFor([main, id] {
                 const QList<WId> s = stacking();
                 return s.contains(main) && !s.isEmpty() && s.last() == id;
             }, 5000),
             qPrintable(QStringLiteral("\"%1\" is not on top; %2").arg(title, describeStacking())));

    InputCounter input;
    dialog->installEventFilter(&input);
    // It has the keyboard: a key typed now reaches it.
    QVERIFY(run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("shift")}));
    QVERIFY2(waitFor([&input] { return input.keys > 0; }, 5000),
             qPrintable(QStringLiteral("a typed key did not reach \"%1\"").arg(title)));
    // A click on it lands in it, not in the main window beneath.
    const QPoint at = dialog->mapToGlobal(QPoint(4, 4));
    QVERIFY(run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                           QStringLiteral("click"), QStringLiteral("1")}));
    QVERIFY2(waitFor([&input] { return input.presses > 0; }, 5000),
             qPrintable(QStringLiteral("a click did not reach \"%1\"").arg(title)));
    dialog->removeEventFilter(&input);

    // The screen as the user sees it, when asked for.
    const QByteArray shots = qgetenv("BRENVO_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QString file = QStringLiteral("dialog-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(QString::fromLocal8Bit(shots)).filePath(file)));
    }
}

QTEST_MAIN(TstDialogStacking)
#include "tst_dialogstacking.moc"
