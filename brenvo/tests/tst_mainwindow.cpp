// The real main window from the program's resources, with the real processing classes,
// driven by object names against an emulated device on UDP 127.0.0.1 and on a pty.
#include "brenvoshell_timing.h"
#include "brenvostartup.h"

#include "biz_cmdswork.h"
#include "core_usb.h"
#include "debugcapture.h"
#include "deviceemulator.h"
#include "updatefilebuilder.h"
#include "fakehid.h"
#include "screendriver.h"
#include "firmwaredevice.h"
#include "flashdesk_timing.h"
#include "hidbackend.h"
#include "timingpolicy.h"
#include "toolbin.h"
#include "uiprocbasefunction_updatetool_desktop.h"
#include "uiprocconfig_updatetool_desktop.h"
#include "uiprocmain_updatetool_desktop.h"
#include "waitfor.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

using testsupport::FakeHid;
using testsupport::FirmwareDevice;
using testsupport::waitFor;
using screens::findNamed;

namespace {

// Settings file name inside m_dir. initTestCase points the program at it, init deletes it before
// every test, and writeSettings and setting open it directly.
const char *const kConfigName = "BRENVO_Config.ini";

} // namespace

// Each test slot runs between init, which makes a new emulated device, and cleanup, which closes
// the window, drains the link and restores the product timing. A _data slot supplies rows, and its
// test runs once per row.
class TstMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void startupLanguage_data();
    void startupLanguage();
    void autoConnectOverUdp();
    void autoConnectDespiteUnusableSetting();
    void wrongAndRightFile();
    void fileNameCheck_data();
    void fileNameCheck();
    void fileWithoutSections_data();
    void fileWithoutSections();
    void updateChosenRows_data();
    void updateChosenRows();
    void stopThenTerminate();
    void closeQuestion();
    void refusedStartReturnsToIdle_data();
    void refusedStartReturnsToIdle();
    void startWithChangedFile_data();
    void startWithChangedFile();
    void progressTexts_data();
    void progressTexts();
    void basicLog();
    void waitTimesOut_data();
    void waitTimesOut();
    void pebroMode();
    void pebroWithoutBuiltInFile_data();
    void pebroWithoutBuiltInFile();
    void selfUpdatePrompts();
    void connectionDialog_data();
    void connectionDialog();
    void networkAddress_data();
    void networkAddress();
    void storedDrumeModeKept();

private:
    // The engine's waits, short; the screens' own keep their defaults.
    void fastEngine();
    // Start-up as the program makes it, for a system locale, then the main window.
    bool start(const QString &locale);
    void stop();
    QObject *named(const QString &name) const { return findNamed(m_window, name); }
    // Waits a little for items that a view makes later.
    QQuickItem *item(const QString &name) const
    {
        waitFor([&] { return named(name) != nullptr; }, 2000);
        return qobject_cast<QQuickItem *>(named(name));
    }
    QString text(const QString &name) const { return named(name) ? named(name)->property("text").toString() : QString(); }
    QObject *page() const { return named(QStringLiteral("updatePage")); }
    // The box layers: the page's own, the page's loader box and the main window's.
    QObject *pageBox() const { return named(QStringLiteral("pageMsgLayer")); }
    QObject *loaderBox(const QString &loader) const;
    bool boxShows(QObject *box, const QString &textShown, int timeoutMs = 5000) const;
    bool waitBoxGone(QObject *box) const;
    void click(QQuickItem *target);
    void clickBoxButton(QObject *box, const QString &button);
    QColor dotColor() const { return named(QStringLiteral("connectDot"))->property("color").value<QColor>(); }
    void writeSettings(const QMap<QString, QVariant> &values);
    QVariant setting(const QString &key, const QString &group = QStringLiteral("UpdateTool")) const;
    bool deviceKnown(int timeoutMs = 10000) const;
    // Accepts `path` in the file dialog, whose folder is the file's own unless one is given.
    bool acceptFile(const QString &path, const QString &dialogFolder = QString());
    // The names of the rows, in order.
    QStringList rowNames() const;
    // Waits until no command is queued or waiting for its reply.
    bool linkQuiet() const;
    QVariant row(int index, const char *role) const;
    int rowCount() const;
    // The engine's write commands for a kind (0xA0 MCU, 0xA2 FPGA, 0xAC EDID).
    int writesOf(quint8 dat1) const { return m_device->seen(0x9A, dat1).size(); }
    void openUdpDevice();
    void openPtyDevice();
    void saveShot(const QString &name);
    // Starts an update of the rows whose FPGA writes stall while m_hold is set.
    void startHeldUpdate(const QList<int> &rows);
    // Copies the update file to `name` in its folder, chooses the copy on a started program that
    // knows the emulated device and, once the versions are read, ticks rows 0 and 2. Returns
    // the copy's path, or an empty text when a step failed.
    QString chooseCopyTickingRows02(const QString &name);

    // Lives for the whole program and holds the settings file, the update files and the copies the
    // tests make.
    QTemporaryDir m_dir;
    screens::MainWindowRun m_run;
    // Borrowed from m_run. It is set to null before the window is closed, so named() then finds
    // nothing.
    QObject *m_window = nullptr;
    // Made anew in init with MCU and FPGA versions; it records every request, so tests can count
    // writes by code.
    std::unique_ptr<FirmwareDevice> m_device;
    // Reset before m_device in cleanup, because scripts given to it, such as updateChosenRows',
    // call into the device.
    std::unique_ptr<testsupport::DeviceEmulator> m_emu;
    QString m_updateFile;
    // Read by the drop rule of startHeldUpdate. init sets it, and closeQuestion clears it to let
    // the held FPGA blocks through.
    std::atomic<bool> m_hold{true};
};

// Runs once: registers the QML types, points the settings at m_dir and writes two update files
// with the same three sections under two device names.
void TstMainWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    BrenvoStartup::registerTypes();
    // The screens' settings file lives in a temporary folder; every link in it is local.
    UiprocConfig_UpdateTool_Desktop::setConfigFilePath(m_dir.filePath(kConfigName));

    // An update file for the emulated device in a folder with a space in its name.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("fw dir")));
    m_updateFile = m_dir.filePath(QStringLiteral("fw dir/HALVOJUVRA_2.1.bin"));
    UpdateFileBuilder file;
    // The third argument is the section's ID (16, 32, 48) and the last two are its version: 1 and
    // 3 show as "1.03", 2 and 1 as "2.01", 1 and 0 as "1.00".
    file.bytes += UpdateFileBuilder::section(0, QStringLiteral("mcu.bin"), 16, UpdateFileBuilder::pattern(3000, 1), 1, 3);
    file.bytes += UpdateFileBuilder::section(1, QStringLiteral("fpga.bin"), 32, UpdateFileBuilder::pattern(9000, 2), 2, 1);
    file.bytes += UpdateFileBuilder::section(4, QStringLiteral("edid.bin"), 48, UpdateFileBuilder::pattern(512, 3), 1, 0);
    QVERIFY(file.write(m_updateFile));
    // The same bytes under the other name; the file-name check refuses this copy, as
    // wrongAndRightFile shows.
    QVERIFY(file.write(m_dir.filePath(QStringLiteral("fw dir/HALVOFENDA_2.1.bin"))));
}

void TstMainWindow::cleanupTestCase()
{
    screens::endProgram();
}

void TstMainWindow::init()
{
    // A test that released the hold must not leave it released for the next test.
    m_hold = true;
    fastEngine();
    // Without a saved link the program would reach for the product's default device: a test
    // connects on its own only after opening an emulated device.
    ShellTiming::store().set(&ShellTiming::autoConnectDelay, 60000);
    // No test starts with a saved link; tests that need one write it with writeSettings.
    QFile::remove(m_dir.filePath(kConfigName));
    m_device.reset(new FirmwareDevice);
    // Versions for IDs 16 and 32 read back as "1.02" and "2.01". ID 48 gets none, so its row shows
    // "-.-".
    m_device->setVersion(0xB1, 16, 0x0102);
    m_device->setVersion(0xB3, 32, 0x0201);
}

void TstMainWindow::fastEngine()
{
    // The reset comes first, so every wait not set here, the screens' included, is back at its
    // product value. autoConnectOverUdp calls this again to restore the 2000 ms start-up delay
    // after openUdpDevice shortened it.
    TimingPolicy::reset();
    DeskTiming::store().set(&DeskTiming::updateCmdTimeout, 2000);
    DeskTiming::store().set(&DeskTiming::updateFirstBlockTimeout, 2000);
    DeskTiming::store().set(&DeskTiming::updateBootloaderWait, 100);
    DeskTiming::store().set(&DeskTiming::updateReopenWait, 100);
    DeskTiming::store().set(&DeskTiming::updateResendWait, 50);
    DeskTiming::store().set(&DeskTiming::updateBreakReportWait, 20);
    DeskTiming::store().set(&DeskTiming::updateQueryTimeout, 1000);
}

void TstMainWindow::cleanup()
{
    // The window goes first, then the queue is drained and the link closed, then the emulator and
    // the device are destroyed, and last the timing is reset.
    stop();
    screens::drainLink(5000);
    m_emu.reset();
    m_device.reset();
    TimingPolicy::reset();
}

bool TstMainWindow::start(const QString &locale)
{
    m_window = m_run.open(locale);
    // The page, its box layer and non-zero sizes show that the window is laid out. item() is only
    // reached once page() is found, and it adds at most 2000 ms of its own.
    return m_window && waitFor([this] {
               return page() != nullptr && pageBox() != nullptr
                   && qobject_cast<QQuickWindow *>(m_window)->contentItem()->width() > 0
                   && item(QStringLiteral("updatePage"))->height() > 0;
           }, 5000);
}

void TstMainWindow::stop()
{
    // From here on named() returns null, because findNamed skips a null root.
    m_window = nullptr;
    m_run.close();
}

QObject *TstMainWindow::loaderBox(const QString &loader) const
{
    return screens::loaderBox(m_window, loader);
}

bool TstMainWindow::boxShows(QObject *box, const QString &textShown, int timeoutMs) const
{
    return screens::boxShows(box, textShown, timeoutMs);
}

bool TstMainWindow::waitBoxGone(QObject *box) const
{
    return waitFor([box] { return !box->property("visible").toBool(); }, 3000);
}

void TstMainWindow::click(QQuickItem *target)
{
    // QVERIFY2 here only returns from this helper, so the calling test runs on and is already
    // marked failed.
    QVERIFY2(screens::click(target), target ? qPrintable(target->objectName()) : "no item");
}

void TstMainWindow::clickBoxButton(QObject *box, const QString &button)
{
    QVERIFY(box);
    QQuickItem *b = qobject_cast<QQuickItem *>(findNamed(box, button));
    QVERIFY(b);
    // Let the box finish fading in before its button is pressed.
    QVERIFY(waitFor([box] { return box->property("opacity").toDouble() >= 1.0; }, 2000));
    // The text from before the click tells a new box in the same layer from the old one. OK on "Do
    // you want to upgrade the firmware?" followed by "You have not selected any item!" counts as
    // closed.
    const QString shown = box->property("text").toString();
    click(b);
    // The box closes, unless what the click caused shows a new one in it.
    QVERIFY(waitFor([box, shown] {
        return !box->property("visible").toBool()
            || (box->property("opacity").toDouble() >= 1.0
                && (box->property("waiting").toBool() || box->property("text").toString() != shown));
    }, 3000));
}

void TstMainWindow::writeSettings(const QMap<QString, QVariant> &values)
{
    QSettings s(m_dir.filePath(kConfigName), QSettings::IniFormat);
    // The link keys live in the UpdateTool group. sync puts the file on disk before the program
    // reads it.
    s.beginGroup(QStringLiteral("UpdateTool"));
    for (auto it = values.begin(); it != values.end(); ++it)
        s.setValue(it.key(), it.value());
    s.endGroup();
    s.sync();
}

QVariant TstMainWindow::setting(const QString &key, const QString &group) const
{
    QSettings s(m_dir.filePath(kConfigName), QSettings::IniFormat);
    // A key is read as group/key; with the default group, setting("ConnectType") reads
    // UpdateTool/ConnectType.
    return s.value(group + QLatin1Char('/') + key);
}

bool TstMainWindow::deviceKnown(int timeoutMs) const
{
    // Polls the page's m_device for the name the emulated device reports by default; tests that
    // change the device's type wait on m_device themselves.
    return waitFor([this] { return page()->property("m_device").toString() == QLatin1String("HALVOJUVRA"); },
                   timeoutMs);
}

bool TstMainWindow::acceptFile(const QString &path, const QString &dialogFolder)
{
    const QUrl file = QUrl::fromLocalFile(path);
    const QUrl folder = QUrl::fromLocalFile(dialogFolder.isEmpty() ? QFileInfo(path).absolutePath() : dialogFolder);
    // Calls the page's own accept handler with the file and folder URLs, as the dialog would. True
    // only means the call was made, not that the file was taken.
    return QMetaObject::invokeMethod(page(), "f_acceptFile", Q_ARG(QVariant, QVariant::fromValue(file)),
                                     Q_ARG(QVariant, QVariant::fromValue(folder)));
}

QVariant TstMainWindow::row(int index, const char *role) const
{
    auto *model = qobject_cast<QAbstractListModel *>(named(QStringLiteral("fileModel")));
    if (!model)
        return {};
    // The role is looked up by name; a name the model lacks maps to role 0, Qt::DisplayRole.
    return model->data(model->index(index), model->roleNames().key(role));
}

int TstMainWindow::rowCount() const
{
    auto *model = qobject_cast<QAbstractListModel *>(named(QStringLiteral("fileModel")));
    // -1 when the model is not found, which leaves rowNames empty.
    return model ? model->rowCount() : -1;
}

QStringList TstMainWindow::rowNames() const
{
    QStringList names;
    for (int i = 0; i < rowCount(); ++i)
        names << row(i, "m_FileName").toString();
    return names;
}

bool TstMainWindow::linkQuiet() const
{
    return waitFor([] {
        QMutexLocker l(&biz_CMDSWork::HexCmdlock);
        // Both values are read under the queue's lock and polled for up to 10 s.
        return biz_CMDSWork::queueHexCmd.isEmpty() && biz_CMDSWork::bRetFlag;
    }, 10000);
}

void TstMainWindow::openUdpDevice()
{
    auto *udp = new testsupport::UdpDevice(QHostAddress::LocalHost, 1000);
    m_emu.reset(udp);
    QVERIFY2(udp->isValid(), "UDP 127.0.0.1:1000 must be free (the test runs in a namespace of its own)");
    m_device->attach(*udp);
    writeSettings({{"ConnectType", 1}, {"RemoteIP", "127.0.0.1"}});
    ShellTiming::store().set(&ShellTiming::autoConnectDelay, 50);
}

void TstMainWindow::openPtyDevice()
{
    auto *pty = new testsupport::PtyDevice;
    m_emu.reset(pty);
    QVERIFY(pty->isValid());
    m_device->attach(*pty);
    // A saved serial link on the pty's port at 115200. DeviceType 1 is what the form stores for
    // rb_halvo, as connectionDialog shows.
    writeSettings({{"ConnectType", 0}, {"DeviceType", 1}, {"ComName", pty->portName()}, {"BaudRate", "115200"}});
    ShellTiming::store().set(&ShellTiming::autoConnectDelay, 50);
}

void TstMainWindow::saveShot(const QString &name)
{
    const QByteArray dir = qgetenv("BRENVO_SCREENSHOT_DIR");
    // Pictures are made only when BRENVO_SCREENSHOT_DIR is set; otherwise this does nothing and
    // checks nothing.
    if (dir.isEmpty())
        return;
    auto *w = qobject_cast<QQuickWindow *>(m_window);
    QVERIFY(w);
    QVERIFY(w->grabWindow().save(QDir(QString::fromLocal8Bit(dir)).filePath(name)));
}

// ---------------------------------------------------------------------------------------------

void TstMainWindow::startupLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("connectLabel");
    QTest::addColumn<QString>("typeLabel");
    QTest::addColumn<QString>("updateText");
    // Language 1 is Chinese and 0 English. zh_TW is Chinese too because only the first two letters
    // count, and de_DE falls back to English.
    QTest::newRow("zh_CN") << "zh_CN" << 1 << "连接状态：" << "设备型号：" << "升级";
    QTest::newRow("zh_TW") << "zh_TW" << 1 << "连接状态：" << "设备型号：" << "升级";
    QTest::newRow("en_US") << "en_US" << 0 << "Connection Status:" << "Device Type:" << "Upgrade";
    QTest::newRow("de_DE") << "de_DE" << 0 << "Connection Status:" << "Device Type:" << "Upgrade";
}

void TstMainWindow::startupLanguage()
{
    QFETCH(QString, locale);
    QFETCH(int, language);
    QFETCH(QString, connectLabel);
    QFETCH(QString, typeLabel);
    QFETCH(QString, updateText);
    // The saved link names the network; start-up still makes the serial transport, unopened,
    // and neither reads nor writes the file.
    writeSettings({{"ConnectType", 1}, {"RemoteIP", "127.0.0.1"}});
    // Taken before start to show that neither start-up nor the language switch touches the file.
    const QFileInfo before(m_dir.filePath(kConfigName));
    // A 60 s delay keeps start-up from opening the saved link during the checks.
    ShellTiming::store().set(&ShellTiming::autoConnectDelay, 60000);
    QVERIFY(start(locale));
    QCOMPARE(UiprocMain_UpdateTool_Desktop::getCurConnectType(), int(SERIAL));
    QCOMPARE(QFileInfo(m_dir.filePath(kConfigName)).lastModified(), before.lastModified());
    // languageTypeOf's result is what gets stored: "zh_TW" gives "ZH".
    QCOMPARE(Toolbin::getLanguageType(), locale.left(2).toUpper());

    QCOMPARE(m_window->property("gLanguageType").toInt(), language);
    QCOMPARE(m_window->property("glfontFamily").toString(), language ? QStringLiteral("微软雅黑") : QStringLiteral("Verdana"));
    QCOMPARE(text("lbl_connectState"), connectLabel);
    QCOMPARE(text("lbl_deviceType"), typeLabel);
    QCOMPARE(text("btn_update"), updateText);
    // The placeholders stay until a device answers, and the dot stays red while no link is open.
    QCOMPARE(text("txt_deviceType"), QStringLiteral("????"));
    QCOMPARE(text("txt_sn"), QStringLiteral("????"));
    QCOMPARE(dotColor(), QColor("red"));
    // Before a device answered only the device-free tools work.
    QVERIFY(!item("btn_check")->isEnabled());
    QVERIFY(!item("btn_toolbox")->isEnabled());
    QVERIFY(!item("btn_newFile")->isEnabled());
    QVERIFY(item("btn_setting")->isEnabled());
    QVERIFY(item("btn_language")->isEnabled());
    QVERIFY(item("btn_help")->isEnabled());
    // The Windows-only tools are left out on Linux.
    QVERIFY(!item("btn_h264")->isVisible());
    QVERIFY(!item("btn_screenFile")->isVisible());
    // Frameless, on top.
    auto *w = qobject_cast<QWindow *>(m_window);
    QVERIFY(w->flags() & Qt::FramelessWindowHint);
    QVERIFY(w->flags() & Qt::WindowStaysOnTopHint);

    // The language button toggles; on a system that is neither, the first press gives Chinese.
    click(item("btn_language"));
    QCOMPARE(m_window->property("gLanguageType").toInt(), language ? 0 : 1);
    QCOMPARE(text("lbl_connectState"), language ? QStringLiteral("Connection Status:") : QStringLiteral("连接状态："));
    QCOMPARE(text("lbl_sn"), language ? QStringLiteral("SN:") : QStringLiteral("序列号："));
    QCOMPARE(text("btn_update"), language ? QStringLiteral("Upgrade") : QStringLiteral("升级"));
    // A second press returns to the start-up language.
    click(item("btn_language"));
    QCOMPARE(m_window->property("gLanguageType").toInt(), language);
    QCOMPARE(text("lbl_connectState"), connectLabel);
    // The file exists, since a null time would mean it does not, and its time is still the one
    // taken before start.
    QVERIFY(!QFileInfo(m_dir.filePath(kConfigName)).lastModified().isNull());
    QCOMPARE(QFileInfo(m_dir.filePath(kConfigName)).lastModified(), before.lastModified());
}

void TstMainWindow::autoConnectOverUdp()
{
    openUdpDevice();
    fastEngine(); // the product's start-up delay
    QVERIFY(start(QStringLiteral("en_US")));
    QObject *timer = named(QStringLiteral("autoConnectTimer"));
    QVERIFY(timer);
    // 2000 is ShellTiming's product autoConnectDelay, restored by fastEngine above.
    QCOMPARE(timer->property("interval").toInt(), 2000);
    QVERIFY(timer->property("running").toBool());
    // 8000 ms leaves room for the 2000 ms delay plus the device's answer.
    QVERIFY(deviceKnown(8000));
    QVERIFY2(waitFor([this] { return text("txt_sn") == QLatin1String("1234"); }, 5000), qPrintable(text("txt_sn")));
    QCOMPARE(text("txt_deviceType"), QStringLiteral("HALVOJUVRA"));
    // The dot turns from red to this colour once the device has answered.
    QCOMPARE(dotColor(), QColor("#1abc9c"));
    QCOMPARE(UiprocMain_UpdateTool_Desktop::getCurConnectType(), int(NETWORK));
    QVERIFY(item("btn_check")->isEnabled());
    QVERIFY(item("btn_toolbox")->isEnabled());
    QVERIFY(item("btn_newFile")->isEnabled());
}

// A serialised variant as the link kind is never decoded: the program starts, takes the built-in
// link kind (network) and the stored address, and connects.
void TstMainWindow::autoConnectDespiteUnusableSetting()
{
    openUdpDevice();
    const QByteArray settings = "[UpdateTool]\nConnectType=@Variant(\\0\\0\\0\\tt-cmapsx7f)\nRemoteIP=127.0.0.1\n";
    QFile file(m_dir.filePath(kConfigName));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(settings), qint64(settings.size()));
    file.close();
    // Captures debug output from here on, so the message start-up gives about the key can be
    // checked.
    testsupport::DebugCapture log;
    QVERIFY(start(QStringLiteral("en_US")));
    QVERIFY(deviceKnown(8000));
    QCOMPARE(UiprocMain_UpdateTool_Desktop::getCurConnectType(), int(NETWORK));
    // Some message names both the file and the key UpdateTool/ConnectType.
    QVERIFY(!log.messages().filter(kConfigName).filter(QStringLiteral("UpdateTool/ConnectType")).isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read back unchanged: start-up did not rewrite the file.
    QCOMPARE(file.readAll(), settings);
}

void TstMainWindow::wrongAndRightFile()
{
    openUdpDevice();
    QVERIFY(start(QStringLiteral("en_US")));
    // No device yet: the file dialog is not offered.
    click(item("btn_chooseFile"));
    QVERIFY(boxShows(loaderBox(QStringLiteral("messgae_loader")), QStringLiteral("Please connect the device!")));
    clickBoxButton(loaderBox(QStringLiteral("messgae_loader")), QStringLiteral("msgOk"));
    // The device is then known without any further step, because the shortened start-up delay
    // opens the saved link.
    QVERIFY(deviceKnown());

    QVERIFY(acceptFile(m_dir.filePath(QStringLiteral("fw dir/HALVOFENDA_2.1.bin"))));
    QVERIFY(boxShows(loaderBox(QStringLiteral("messgae_loader")), QStringLiteral("Please select the correct file!")));
    // A refused first file leaves no rows and an empty path.
    QCOMPARE(rowCount(), 0);
    QCOMPARE(text("ftf_fileUrl"), QString());
    clickBoxButton(loaderBox(QStringLiteral("messgae_loader")), QStringLiteral("msgOk"));

    QVERIFY(acceptFile(m_updateFile));
    QCOMPARE(text("ftf_fileUrl"), m_updateFile);
    QSettings s(m_dir.filePath(kConfigName), QSettings::IniFormat);
    // The accepted path is stored under Upgrade/FilePath.
    QCOMPARE(s.value(QStringLiteral("Upgrade/FilePath")).toString(), m_updateFile);
    QCOMPARE(rowCount(), 3);
    QCOMPARE(row(0, "m_FileName").toString(), QStringLiteral("mcu.bin"));
    QCOMPARE(row(1, "m_FileType").toString(), QStringLiteral("Fpga"));
    QCOMPARE(row(2, "m_FileID").toInt(), 48);
    // Version 1 and 3 of the MCU section show as "1.03".
    QCOMPARE(row(0, "m_FileNewVer").toString(), QStringLiteral("1.03"));
    // The device's versions come in: older MCU, same FPGA, no EDID version.
    QVERIFY(waitFor([this] { return row(2, "m_FileOldVer").toString() == QLatin1String("-.-"); }, 5000));
    QCOMPARE(row(0, "m_FileOldVer").toString(), QStringLiteral("1.02"));
    QCOMPARE(row(1, "m_FileOldVer").toString(), QStringLiteral("2.01"));

    // "All" chooses only what differs from the device and what the device has.
    click(item("cb_all"));
    // Row 0 is chosen (1.03 against 1.02), row 1 is not (2.01 on both sides), and row 2 is not (no
    // version on the device).
    QCOMPARE(row(0, "chooseFileState").toBool(), true);
    QCOMPARE(row(1, "chooseFileState").toBool(), false);
    QCOMPARE(row(2, "chooseFileState").toBool(), false);
    QVERIFY(item("rowCheck_0")->property("checked").toBool());
    // Unticking a row also unticks "All"; ticking "All" again chooses row 0 again.
    click(item("rowCheck_0"));
    QCOMPARE(row(0, "chooseFileState").toBool(), false);
    QVERIFY(!item("cb_all")->property("checked").toBool());
    click(item("cb_all"));
    QVERIFY(item("rowCheck_0")->property("checked").toBool());

    // A file that fails the check keeps the rows of the last good one.
    QVERIFY(acceptFile(m_dir.filePath(QStringLiteral("fw dir/HALVOFENDA_2.1.bin"))));
    QVERIFY(boxShows(loaderBox(QStringLiteral("messgae_loader")), QStringLiteral("Please select the correct file!")));
    QCOMPARE(rowCount(), 3);
    QCOMPARE(text("ftf_fileUrl"), m_updateFile);
}

void TstMainWindow::fileNameCheck_data()
{
    QTest::addColumn<QString>("file");         // below the test's folder
    QTest::addColumn<QString>("dialogFolder"); // the dialog's folder; empty: the file's own
    QTest::addColumn<bool>("accepted");
    // The dialog's folder is "fw dir" but the file lies elsewhere, so the file's own name decides.
    QTest::newRow("right file, dialog in another folder") << "other/HALVOJUVRA_2.1.bin" << "fw dir" << true;
    // The same case, with the file in the folder above the dialog's.
    QTest::newRow("right file, dialog in a folder below it") << "HALVOJUVRA_top.bin" << "fw dir" << true;
    QTest::newRow("wrong file, dialog in another folder") << "other/HALVOFENDA_2.1.bin" << "fw dir" << false;
    // A folder named after the device does not make a wrongly named file inside it right.
    QTest::newRow("folder named for the device") << "HALVOJUVRA_set/HALVOFENDA_1.bin" << "" << false;
    QTest::newRow("no underscore") << "other/HALVOJUVRA.bin" << "" << false;
    // The name check is case-sensitive.
    QTest::newRow("case differs") << "other/halvojuvra_2.1.bin" << "" << false;
}

// A path typed into the dialog, or a file outside the dialog's folder, is checked by its own name.
void TstMainWindow::fileNameCheck()
{
    QFETCH(QString, file);
    QFETCH(QString, dialogFolder);
    QFETCH(bool, accepted);
    const QString path = m_dir.filePath(file);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // QFile::copy does not overwrite, so a copy left by an earlier row is removed first.
    QFile::remove(path);
    QVERIFY(QFile::copy(m_updateFile, path));
    openUdpDevice();
    QVERIFY(start(QStringLiteral("en_US")));
    QVERIFY(deviceKnown());

    // An empty column lets acceptFile use the file's own folder.
    QVERIFY(acceptFile(path, dialogFolder.isEmpty() ? QString() : m_dir.filePath(dialogFolder)));
    if (accepted) {
        QCOMPARE(text("ftf_fileUrl"), path);
        QCOMPARE(rowNames(), (QStringList{"mcu.bin", "fpga.bin", "edid.bin"}));
        // The tip box stays hidden for an accepted file.
        QVERIFY(!loaderBox(QStringLiteral("messgae_loader"))->property("visible").toBool());
    } else {
        QVERIFY(boxShows(loaderBox(QStringLiteral("messgae_loader")), QStringLiteral("Please select the correct file!")));
        QCOMPARE(text("ftf_fileUrl"), QString());
        QCOMPARE(rowCount(), 0);
    }
}

void TstMainWindow::fileWithoutSections_data()
{
    QTest::addColumn<QByteArray>("content");
    // Each row is written under a name that passes the name check, so only the content can make
    // the file fail.
    QTest::newRow("0 bytes") << QByteArray();
    QTest::newRow("3 bytes") << QByteArray::fromHex("5759AD");
    // One MCU section whose header announces 5000 payload bytes; 100 follow.
    QTest::newRow("payload past the end")
        << SectionBuilder().withKind(0).withName("mcu.bin").withLength(5000).withPayload(UpdateFileBuilder::pattern(100)).bytes();
    QTest::newRow("garbage") << UpdateFileBuilder::pattern(700, 9);
}

// A file of the right name that yields no section is refused like a wrong one: the rows, the
// path, the stored path and the sections a later update uses all stay.
void TstMainWindow::fileWithoutSections()
{
    QFETCH(QByteArray, content);
    // The name passes the device-name check, so only the missing sections cause the refusal.
    const QString bad = m_dir.filePath(QStringLiteral("fw dir/HALVOJUVRA_bad.bin"));
    {
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(content), qint64(content.size()));
    }
    openUdpDevice();
    QVERIFY(start(QStringLiteral("en_US")));
    QVERIFY(deviceKnown());
    // A good file comes first, so there are rows, a path and sections to keep.
    QVERIFY(acceptFile(m_updateFile));
    const QStringList names{"mcu.bin", "fpga.bin", "edid.bin"};
    QCOMPARE(rowNames(), names);

    QVERIFY(acceptFile(bad));
    QVERIFY(boxShows(loaderBox(QStringLiteral("messgae_loader")), QStringLiteral("Please select the correct file!")));
    QCOMPARE(rowNames(), names);
    QCOMPARE(text("ftf_fileUrl"), m_updateFile);
    QCOMPARE(setting(QStringLiteral("FilePath"), QStringLiteral("Upgrade")).toString(), m_updateFile);
    // getListInfo still holds three sections with fpga.bin second: the good file's list stayed.
    const QList<model_update_tool> sections = uiprocbasefunction_updatetool_desktop::getListInfo();
    QCOMPARE(sections.size(), 3);
    QCOMPARE(sections.at(1).name, QStringLiteral("fpga.bin"));
}

void TstMainWindow::updateChosenRows_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("udp") << "udp";
    QTest::newRow("pty") << "pty";
}

void TstMainWindow::updateChosenRows()
{
    QFETCH(QString, link);
    if (link == QLatin1String("udp"))
        openUdpDevice();
    else
        openPtyDevice();
    QVERIFY(start(QStringLiteral("en_US")));
    QVERIFY(deviceKnown());
    QVERIFY(acceptFile(m_updateFile));
    QCOMPARE(rowCount(), 3);
    QVERIFY(waitFor([this] { return row(2, "m_FileOldVer").toString() == QLatin1String("-.-"); }, 5000));
    if (link == QLatin1String("udp"))
        saveShot(QStringLiteral("update-page-en.png"));

    // Nothing chosen.
    click(item("btn_update"));
    // With no row ticked the question still comes; only its OK leads to the "not selected" tip.
    QVERIFY(boxShows(pageBox(), QStringLiteral("Do you want to upgrade the firmware?")));
    clickBoxButton(pageBox(), QStringLiteral("msgOk"));
    QVERIFY(boxShows(pageBox(), QStringLiteral("You have not selected any item!")));
    clickBoxButton(pageBox(), QStringLiteral("msgOk"));

    click(item("rowCheck_0"));
    click(item("rowCheck_2"));
    // Only requests from here on are counted by writesOf.
    m_device->clear();
    // The first block write is answered only once the running page has been looked at.
    auto gate = std::make_shared<QSemaphore>();
    auto held = std::make_shared<std::atomic<bool>>(false);
    FirmwareDevice *dev = m_device.get();
    m_emu->setScript([dev, gate, held](const testsupport::EmuRequest &r) {
        // Writes are 0x9A with an even dat1 from 0xA0 to 0xAC, so 0xA0, 0xA2 and 0xAC count, while
        // odd codes such as 0xA3 and the version codes from 0xB1 up do not.
        const bool write = r.cmd == 0x9A && r.dat1 >= 0xA0 && r.dat1 <= 0xAC && r.dat1 % 2 == 0;
        if (write && !held->exchange(true))
            gate->tryAcquire(1, 30000);
        return dev->answer(r);
    });
    // Releases the gate if the test returns early, so the emulator is not left waiting 30 s. A
    // second release after the one below only raises the count.
    const auto open = qScopeGuard([gate] { gate->release(); });
    click(item("btn_update"));
    QVERIFY(boxShows(pageBox(), QStringLiteral("Do you want to upgrade the firmware?")));
    clickBoxButton(pageBox(), QStringLiteral("msgOk"));
    // 1 while running; stopThenTerminate shows 2 while stopping and 0 when idle.
    QCOMPARE(page()->property("update_all").toInt(), 1);
    QCOMPARE(text("btn_update"), QStringLiteral("Stop"));
    QVERIFY(!item("btn_chooseFile")->isEnabled());
    // The rows and the file button are locked while the update runs.
    QVERIFY(!item("row_1")->isEnabled());
    gate->release();

    QVERIFY(boxShows(pageBox(), QStringLiteral("New Version Upgraded!"), 30000));
    // Only the chosen sections were written.
    QVERIFY(writesOf(0xA0) > 0);
    QVERIFY(writesOf(0xAC) > 0);
    // Row 1, the FPGA, was not ticked and got no write.
    QCOMPARE(writesOf(0xA2), 0);
    QCOMPARE(text("txt_process2_val"), QStringLiteral("100.00%"));
    QCOMPARE(row(0, "m_upgradePer").toString(), QStringLiteral("100.00%"));
    QCOMPARE(row(0, "m_FileMark").toString(), QStringLiteral("Upgraded!"));
    QCOMPARE(row(1, "m_FileMark").toString(), QString());
    QCOMPARE(page()->property("update_all").toInt(), 0);
    QCOMPARE(text("btn_update"), QStringLiteral("Upgrade"));
    QVERIFY(item("btn_chooseFile")->isEnabled());
    QVERIFY(item("row_1")->isEnabled());
    // The engine closes the link at the end.
    QVERIFY(waitFor([this] { return dotColor() == QColor("red"); }, 5000));
    // Kept to show that the language switch does not rewrite lines already logged.
    const QString log = text("fta_detaillog");
    QVERIFY(log.contains(QStringLiteral("CMD Sent!")));
    clickBoxButton(pageBox(), QStringLiteral("msgOk"));

    // The marks follow a language switch; lines already logged keep theirs.
    click(item("btn_language"));
    QCOMPARE(row(0, "m_FileMark").toString(), QStringLiteral("成功"));
    QCOMPARE(text("btn_update"), QStringLiteral("升级"));
    QCOMPARE(text("fta_detaillog"), log);
    if (link == QLatin1String("udp"))
        saveShot(QStringLiteral("update-page-cn.png"));
    click(item("btn_language"));
    // Back in English the mark reads "DONE!", not the "Upgraded!" it showed before the switch.
    QCOMPARE(row(0, "m_FileMark").toString(), QStringLiteral("DONE!"));
}

void TstMainWindow::stopThenTerminate()
{
    // 30 s waits keep the held FPGA block from timing out while the two stop questions are
    // answered.
    DeskTiming::store().set(&DeskTiming::updateCmdTimeout, 30000);
    DeskTiming::store().set(&DeskTiming::updateFirstBlockTimeout, 30000);
    startHeldUpdate({1, 2});
    // startHeldUpdate's QVERIFYs only leave that helper, so its failure is checked for here.
    if (QTest::currentTestFailed())
        return;

    click(item("btn_update"));
    QVERIFY(boxShows(pageBox(), QStringLiteral("Stop upgrading the firmware?")));
    clickBoxButton(pageBox(), QStringLiteral("msgOk"));
    // The first stop only asks the engine to stop: the button reads "Stopping..." and update_all
    // is 2.
    QCOMPARE(text("btn_update"), QStringLiteral("Stopping..."));
    QCOMPARE(page()->property("update_all").toInt(), 2);

    click(item("btn_update"));
    QVERIFY(boxShows(pageBox(), QStringLiteral("Stop upgrading the firmware immediately?")));
    clickBoxButton(pageBox(), QStringLiteral("msgOk"));
    // The button reads "Update" at once; the rows wait for the engine's end report.
    QCOMPARE(text("btn_update"), QStringLiteral("Upgrade"));
    QCOMPARE(page()->property("update_all").toInt(), 0);
    // Up to 10 s for the engine's end report to reach the page box.
    QVERIFY(boxShows(pageBox(), QStringLiteral("Stop ALL"), 10000));
    QCOMPARE(row(1, "m_FileMark").toString(), QStringLiteral("Stop ALL"));
    QVERIFY(item("row_1")->isEnabled());
    QVERIFY(item("btn_chooseFile")->isEnabled());
    // EDID comes after the held FPGA row and was never written.
    QCOMPARE(writesOf(0xAC), 0);
}

void TstMainWindow::closeQuestion()
{
    DeskTiming::store().set(&DeskTiming::updateCmdTimeout, 3000);
    DeskTiming::store().set(&DeskTiming::updateFirstBlockTimeout, 3000);
    startHeldUpdate({1});
    if (QTest::currentTestFailed())
        return;

    QQmlApplicationEngine *engine = m_run.engine();
    // The engine's quit signal is counted. MainWindowRun cut it off from the application, so a
    // quit does not end the test.
    QSignalSpy quit(engine, &QQmlEngine::quit);
    // A page box is open; the question still comes, above it.
    QMetaObject::invokeMethod(page(), "messageBoxCustomWithoutCancel", Q_ARG(QVariant, QStringLiteral("tip")));
    // Closing the window asks first instead of closing it.
    qobject_cast<QWindow *>(m_window)->close();
    QObject *mainBox = loaderBox(QStringLiteral("mainMsgBox"));
    QVERIFY(boxShows(mainBox, QStringLiteral("Do you want to log out?")));
    QVERIFY(qobject_cast<QWindow *>(m_window)->isVisible());
    clickBoxButton(mainBox, QStringLiteral("msgCancel"));
    // Cancel leaves the window open and the update running.
    QCOMPARE(quit.count(), 0);
    QVERIFY(qobject_cast<QWindow *>(m_window)->isVisible());
    QCOMPARE(page()->property("update_all").toInt(), 1);
    clickBoxButton(pageBox(), QStringLiteral("msgOk"));

    // The drop rule now lets the FPGA blocks through, and the update can end.
    m_hold = false;
    QVERIFY(boxShows(pageBox(), QStringLiteral("New Version Upgraded!"), 30000));
    QCOMPARE(row(1, "m_FileMark").toString(), QStringLiteral("Upgraded!"));

    qobject_cast<QWindow *>(m_window)->close();
    QVERIFY(boxShows(mainBox, QStringLiteral("Do you want to log out?")));
    clickBoxButton(mainBox, QStringLiteral("msgOk"));
    // Only OK on the question quits.
    QCOMPARE(quit.count(), 1);
}

void TstMainWindow::connectionDialog_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("message");
    QTest::newRow("serial") << "serial" << true << "Serial port set!";
    // The port path names no file, so opening it fails.
    QTest::newRow("serial, no such port") << "serial" << false << "Failed to set serial port!";
    QTest::newRow("network") << "network" << true << "IP address set!";
    QTest::newRow("usb") << "usb" << true << "USB set!";
    // FakeHid refuses to open.
    QTest::newRow("usb, no device") << "usb" << false << "Failed to set USB!";
}

void TstMainWindow::connectionDialog()
{
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    QFETCH(QString, message);
    // Keeps start-up from connecting by itself, so only the form opens a link.
    ShellTiming::store().set(&ShellTiming::autoConnectDelay, 60000);

    std::shared_ptr<FakeHid> hid;
    std::unique_ptr<Core_USB> usb;
    QString port;
    if (kind == QLatin1String("serial")) {
        auto *pty = new testsupport::PtyDevice;
        m_emu.reset(pty);
        QVERIFY(pty->isValid());
        m_device->attach(*pty);
        // A path in m_dir that names no port.
        port = opens ? pty->portName() : m_dir.filePath(QStringLiteral("no-such-port"));
    } else if (kind == QLatin1String("network")) {
        auto *udp = new testsupport::UdpDevice(QHostAddress::LocalHost, 1000);
        m_emu.reset(udp);
        QVERIFY(udp->isValid());
        m_device->attach(*udp);
    }
    QVERIFY(start(QStringLiteral("en_US")));
    if (kind == QLatin1String("usb")) {
        // The USB link of the form is the HID seam over the fake device.
        hid = std::make_shared<FakeHid>(m_device.get());
        hid->refuseOpen = !opens;
        // Made after start, since it replaces the transport that start-up made.
        UiprocMain_UpdateTool_Desktop main;
        main.initUSB();
        biz_CMDSWork *work = UiprocMain_UpdateTool_Desktop::biz_cmdswork;
        // The shared command work's sends go to the USB object instead of the factory's transport,
        // and icore is pointed at that object too.
        QObject::disconnect(work, SIGNAL(signalSendMessage(void *)), UiprocMain_UpdateTool_Desktop::icore,
                            SLOT(sendDatatoDevice(void *)));
        usb.reset(new Core_USB(hid));
        QObject::connect(work, SIGNAL(signalSendMessage(void *)), usb.get(), SLOT(sendDatatoDevice(void *)),
                         Qt::BlockingQueuedConnection);
        UiprocMain_UpdateTool_Desktop::icore = usb.get();
    }
    // Declared after usb, so it runs first at scope exit, even after a failed check. icore then
    // gets a new serial transport while Core_USB still exists.
    struct Restore
    {
        Core_USB *usb;
        ~Restore()
        {
            if (usb) {
                // The link control gets a transport of the factory's own back.
                UiprocMain_UpdateTool_Desktop::icore = nullptr;
                UiprocMain_UpdateTool_Desktop main;
                main.initSERIAL();
            }
        }
    } restore{usb.get()};

    click(item("btn_setting"));
    auto *dialog = qobject_cast<QWindow *>(named(QStringLiteral("setting_id")));
    QVERIFY(dialog);
    QVERIFY(waitFor([dialog] { return dialog->isVisible(); }, 3000));
    QObject *form = named(QStringLiteral("settingform"));
    QVERIFY(form);
    // Without a settings file the form shows the built-in network link.
    QVERIFY(item("cb_net")->property("checked").toBool());
    // The built-in address shown when there is no settings file.
    QCOMPARE(text("ipField"), QStringLiteral("192.168.0.1"));
    QCOMPARE(text("cb_serial"), QStringLiteral("Serial Comm"));
    QCOMPARE(text("btn_ok"), QStringLiteral("Confirm"));

    if (kind == QLatin1String("serial")) {
        click(item("cb_serial"));
        click(item("rb_halvo"));
        item("comBox")->setProperty("editText", port);
        // Index 4 is stored as "115200", as checked below.
        item("baudBox")->setProperty("currentIndex", 4);
    } else if (kind == QLatin1String("network")) {
        click(item("cb_net"));
        item("ipField")->setProperty("text", QStringLiteral("127.0.0.1"));
    } else {
        click(item("cb_usb"));
        // Index 1 is stored as USB_Device 1, and FakeHid records the vendor and product IDs asked
        // for.
        item("usbBox")->setProperty("currentIndex", 1);
    }
    // The failing cases then show that no request reached the device.
    m_device->clear();
    click(item("btn_ok"));
    // The form has a box layer of its own, found below the form.
    QObject *formBox = findNamed(form, QStringLiteral("pageMsgLayer"));
    QVERIFY(boxShows(formBox, message));
    QVERIFY(dialog->isVisible());

    if (kind == QLatin1String("serial")) {
        QCOMPARE(setting(QStringLiteral("ConnectType")).toInt(), 0);
        QCOMPARE(setting(QStringLiteral("DeviceType")).toInt(), 1);
        QCOMPARE(setting(QStringLiteral("ComName")).toString(), port);
        QCOMPARE(setting(QStringLiteral("BaudRate")).toString(), QStringLiteral("115200"));
        // Only the chosen link's keys are written: no RemoteIP for serial and no ComName for
        // network.
        QVERIFY(!setting(QStringLiteral("RemoteIP")).isValid());
    } else if (kind == QLatin1String("network")) {
        QCOMPARE(setting(QStringLiteral("ConnectType")).toInt(), 1);
        QCOMPARE(setting(QStringLiteral("RemoteIP")).toString(), QStringLiteral("127.0.0.1"));
        QVERIFY(!setting(QStringLiteral("ComName")).isValid());
    } else {
        QCOMPARE(setting(QStringLiteral("ConnectType")).toInt(), 2);
        QCOMPARE(setting(QStringLiteral("USB_Device")).toInt(), 1);
        QCOMPARE(hid->lastVid.load(), 0x04B4);
        QCOMPARE(hid->lastPid.load(), 0x100A);
    }
    // A link that opened is asked for the device at once; the answer reaches the update page.
    if (opens)
        QVERIFY(deviceKnown());
    else
        QCOMPARE(m_device->seen().size(), 0);

    clickBoxButton(formBox, QStringLiteral("msgOk"));
    click(item("btn_cancel"));
    QVERIFY(waitFor([dialog] { return !dialog->isVisible(); }, 3000));
    // The window goes before Restore and usb are destroyed at scope exit.
    if (usb)
        stop();
}

void TstMainWindow::networkAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("good") << "127.0.0.1" << true;
    // "300" passes the text checks and is refused as out of range.
    QTest::newRow("300 in a part") << "192.168.0.300" << false;
    QTest::newRow("trailing letters") << "192.168.0.300abc" << false;
    QTest::newRow("empty") << "" << false;
    // Short, hexadecimal and octal forms that an address parser would also take.
    QTest::newRow("one number") << "1" << false;
    // Forms QHostAddress would take are stopped by the text checks: "1" has too few parts, "0x7f"
    // has four characters, "010" has a leading zero.
    QTest::newRow("hexadecimal part") << "0x7f.0.0.1" << false;
    QTest::newRow("leading zero") << "127.0.0.010" << false;
}

void TstMainWindow::networkAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, accepted);
    ShellTiming::store().set(&ShellTiming::autoConnectDelay, 60000);
    auto *udp = new testsupport::UdpDevice(QHostAddress::LocalHost, 1000);
    m_emu.reset(udp);
    QVERIFY(udp->isValid());
    m_device->attach(*udp);
    // A serial link is stored; the form starts from it.
    writeSettings({{"ConnectType", 0}, {"DeviceType", 1}, {"ComName", "COM1"}, {"BaudRate", "115200"}});
    QFile file(m_dir.filePath(kConfigName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes are kept to show that a refused address writes nothing.
    const QByteArray stored = file.readAll();
    file.close();
    QVERIFY(start(QStringLiteral("en_US")));
    // Every command handed to the link on its way out.
    std::atomic<int> handed{0};
    // A direct connection counts each command in whichever thread emits it, hence the atomic.
    const QMetaObject::Connection watch = connect(UiprocMain_UpdateTool_Desktop::biz_cmdswork,
                                                  &biz_CMDSWork::signalSendMessage, this,
                                                  [&handed](void *) { ++handed; }, Qt::DirectConnection);
    // Disconnected before handed goes out of scope, since the lambda holds a reference to it.
    const auto unwatch = qScopeGuard([watch] { QObject::disconnect(watch); });

    click(item("btn_setting"));
    auto *dialog = qobject_cast<QWindow *>(named(QStringLiteral("setting_id")));
    QVERIFY(waitFor([dialog] { return dialog->isVisible(); }, 3000));
    click(item("cb_net"));
    item("ipField")->setProperty("text", address);
    // The link kind before OK, compared again after a refusal.
    const int link = UiprocMain_UpdateTool_Desktop::getCurConnectType();
    click(item("btn_ok"));
    QObject *formBox = findNamed(named(QStringLiteral("settingform")), QStringLiteral("pageMsgLayer"));
    QVERIFY(boxShows(formBox, accepted ? QStringLiteral("IP address set!") : QStringLiteral("Failed to set IP address!")));
    if (accepted) {
        QCOMPARE(UiprocMain_UpdateTool_Desktop::getCurConnectType(), int(NETWORK));
        QCOMPARE(setting(QStringLiteral("ConnectType")).toInt(), 1);
        QCOMPARE(setting(QStringLiteral("RemoteIP")).toString(), address);
        QVERIFY(deviceKnown());
        QVERIFY(handed.load() > 0);
    } else {
        // Refused before anything happens: the link is kept, nothing is sent and nothing stored.
        QCOMPARE(UiprocMain_UpdateTool_Desktop::getCurConnectType(), link);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), stored);
        QCOMPARE(handed.load(), 0);
    }
    clickBoxButton(formBox, QStringLiteral("msgOk"));
    dialog->close();
}

void TstMainWindow::startHeldUpdate(const QList<int> &rows)
{
    openUdpDevice();
    QVERIFY(start(QStringLiteral("en_US")));
    QVERIFY(deviceKnown());
    QVERIFY(acceptFile(m_updateFile));
    // The FPGA's blocks after the first go unanswered while held: the update keeps running.
    m_device->setDropRule([this](const testsupport::EmuRequest &r, int) {
        // m_hold is read on each request, so clearing it ends the drops.
        return m_hold && r.cmd == 0x9A && r.dat1 == 0xA2 && r.dat3 >= 1;
    });
    // Rows are ticked by their check boxes: {1, 2} ticks the FPGA and EDID rows.
    for (int r : rows)
        click(item(QStringLiteral("rowCheck_%1").arg(r)));
    click(item("btn_update"));
    clickBoxButton(pageBox(), QStringLiteral("msgOk"));
    // Two FPGA writes seen means the first was answered and the second is being dropped, so the
    // update is now held.
    QVERIFY(waitFor([this] { return m_device->seen(0x9A, 0xA2).size() >= 2; }, 10000));
}

QString TstMainWindow::chooseCopyTickingRows02(const QString &name)
{
    const QString path = m_dir.filePath(QStringLiteral("fw dir/") + name);
    QFile::remove(path);
    if (!QFile::copy(m_updateFile, path))
        return QString();
    openUdpDevice();
    // Any failed step returns an empty path, which the callers check with QVERIFY.
    if (!start(QStringLiteral("en_US")) || !deviceKnown() || !acceptFile(path)
        || !waitFor([this] { return row(2, "m_FileOldVer").toString() == QLatin1String("-.-"); }, 5000))
        return QString();
    click(item("rowCheck_0"));
    click(item("rowCheck_2"));
    return path;
}

void TstMainWindow::refusedStartReturnsToIdle_data()
{
    QTest::addColumn<bool>("removed");
    QTest::newRow("emptied") << false;
    QTest::newRow("removed") << true;
}

void TstMainWindow::refusedStartReturnsToIdle()
{
    QFETCH(bool, removed);
    const QString path = chooseCopyTickingRows02(QStringLiteral("HALVOJUVRA_changing.bin"));
    QVERIFY(!path.isEmpty());
    QCOMPARE(rowCount(), 3);
    // The file changes on disk: read again at the start it has no sections, or is gone.
    if (removed) {
        // Removed, or emptied by a truncating open; the file closes when f goes out of scope.
        QVERIFY(QFile::remove(path));
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    // The version queries that follow the choice finish before the device's records are cleared.
    QVERIFY(linkQuiet());
    m_device->clear();
    click(item("btn_update"));
    clickBoxButton(pageBox(), QStringLiteral("msgOk"));
    QVERIFY(boxShows(pageBox(), QStringLiteral("Please select the correct file!")));
    QCOMPARE(page()->property("update_all").toInt(), 0);
    QCOMPARE(text("btn_update"), QStringLiteral("Upgrade"));
    QVERIFY(item("row_0")->isEnabled());
    QVERIFY(item("btn_chooseFile")->isEnabled());
    QVERIFY(item("cb_all")->isEnabled());
    QCOMPARE(rowCount(), 3);
    QVERIFY(linkQuiet());
    // Neither ticked row, MCU or EDID, got a write.
    QCOMPARE(writesOf(0xA0) + writesOf(0xAC), 0);
}

// A file replaced on disk after it was chosen is not written: the rows are built again from it.
void TstMainWindow::startWithChangedFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("versions");
    const QByteArray mcu = UpdateFileBuilder::section(0, QStringLiteral("mcu.bin"), 16, UpdateFileBuilder::pattern(3000, 1), 1, 3);
    const QByteArray fpga = UpdateFileBuilder::section(1, QStringLiteral("fpga.bin"), 32, UpdateFileBuilder::pattern(9000, 2), 2, 1);
    const QByteArray edid = UpdateFileBuilder::section(4, QStringLiteral("edid.bin"), 48, UpdateFileBuilder::pattern(512, 3), 1, 0);
    // The rows follow the file's order, so EDID's "1.00" comes first.
    QTest::newRow("sections in another order") << edid + mcu + fpga << QStringList{"edid.bin", "mcu.bin", "fpga.bin"}
                                               << QStringList{"1.00", "1.03", "2.01"};
    QTest::newRow("a section fewer") << mcu + fpga << QStringList{"mcu.bin", "fpga.bin"} << QStringList{"1.03", "2.01"};
    // Minor version 4 shows as "1.04".
    QTest::newRow("a newer version")
        << UpdateFileBuilder::section(0, QStringLiteral("mcu.bin"), 16, UpdateFileBuilder::pattern(3000, 1), 1, 4) + fpga + edid
        << QStringList{"mcu.bin", "fpga.bin", "edid.bin"} << QStringList{"1.04", "2.01", "1.00"};
    // Only the payload's length differs: the rows look the same, the sections do not.
    QTest::newRow("a longer payload")
        << UpdateFileBuilder::section(0, QStringLiteral("mcu.bin"), 16, UpdateFileBuilder::pattern(3100, 1), 1, 3) + fpga + edid
        << QStringList{"mcu.bin", "fpga.bin", "edid.bin"} << QStringList{"1.03", "2.01", "1.00"};
    // Only two payload bytes trade places: every header, checksum included, is the same.
    QByteArray swapped = UpdateFileBuilder::pattern(3000, 1);
    // Bytes 100 and 101 change places.
    const char c = swapped[100];
    swapped[100] = swapped[101];
    swapped[101] = c;
    QTest::newRow("two payload bytes swapped")
        << UpdateFileBuilder::section(0, QStringLiteral("mcu.bin"), 16, swapped, 1, 3) + fpga + edid
        << QStringList{"mcu.bin", "fpga.bin", "edid.bin"} << QStringList{"1.03", "2.01", "1.00"};
}

void TstMainWindow::startWithChangedFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, names);
    QFETCH(QStringList, versions);
    const QString path = chooseCopyTickingRows02(QStringLiteral("HALVOJUVRA_replaced.bin"));
    QVERIFY(!path.isEmpty());

    // Another build is dropped in under the same name.
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(content), qint64(content.size()));
    }
    QVERIFY(linkQuiet());
    m_device->clear();
    click(item("btn_update"));
    clickBoxButton(pageBox(), QStringLiteral("msgOk"));
    QVERIFY(boxShows(pageBox(),
                     QStringLiteral("The update file has changed since it was chosen, please check the list before upgrading!")));
    QCOMPARE(page()->property("update_all").toInt(), 0);
    QCOMPARE(text("btn_update"), QStringLiteral("Upgrade"));
    // The rows are the file's as it is now, none chosen, with the device's versions read
    // again; nothing but the device's identity and versions was asked of it.
    QVERIFY(waitFor([this] {
        // "?" stays until the device's version for that row has been read.
        for (int i = 0; i < rowCount(); ++i)
            if (row(i, "m_FileOldVer").toString() == QLatin1String("?"))
                return false;
        return true;
    }, 10000));
    QVERIFY(linkQuiet());
    // Any request other than 0x68, 0x6A or 0x9A with one of these codes fails the test and prints
    // its frame.
    const QList<quint8> versionCodes{0xB1, 0xB3, 0xB5, 0xB7, 0xB9, 0xBB, 0xBD};
    for (const FirmwareDevice::Seen &s : m_device->seen())
        QVERIFY2(s.request.cmd == 0x68 || s.request.cmd == 0x6A
                     || (s.request.cmd == 0x9A && versionCodes.contains(s.request.dat1)),
                 qPrintable(QString::fromLatin1(s.request.frame)));
    QCOMPARE(rowNames(), names);
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(row(i, "m_FileNewVer").toString(), versions.at(i));
        QCOMPARE(row(i, "chooseFileState").toBool(), false);
        QVERIFY(item(QStringLiteral("row_%1").arg(i))->isEnabled());
    }
    QVERIFY(!item("cb_all")->property("checked").toBool());
    QVERIFY(item("btn_chooseFile")->isEnabled());
    QCOMPARE(text("ftf_fileUrl"), path);
    clickBoxButton(pageBox(), QStringLiteral("msgOk"));

    // Chosen again, the rows update what they show.
    click(item(QStringLiteral("rowCheck_%1").arg(names.indexOf(QStringLiteral("mcu.bin")))));
    // The tick above found mcu.bin's row by name: row 1 when the sections are in another order.
    click(item("btn_update"));
    clickBoxButton(pageBox(), QStringLiteral("msgOk"));
    QVERIFY(boxShows(pageBox(), QStringLiteral("New Version Upgraded!"), 30000));
    QVERIFY(writesOf(0xA0) > 0);
    QCOMPARE(writesOf(0xA2) + writesOf(0xAC), 0);
    // Every MCU write carries 16, the section's ID, in dat2.
    for (const FirmwareDevice::Seen &s : m_device->seen(0x9A, 0xA0))
        QCOMPARE(int(s.request.dat2), 16);
}

void TstMainWindow::progressTexts_data()
{
    QTest::addColumn<double>("per");
    QTest::addColumn<QString>("single");
    QTest::addColumn<QString>("total");
    QTest::newRow("half") << 0.5 << "50.00%" << "50.00%";
    QTest::newRow("just under one") << 0.9995 << "100.00%" << "100.00%";
    // 0.9985 shows 99.85% in the single row while the total reads 100.00%.
    QTest::newRow("within the total's tolerance") << 0.9985 << "99.85%" << "100.00%";
    QTest::newRow("past one") << 1.0003 << "100.00%" << "100.00%";
}

void TstMainWindow::progressTexts()
{
    QFETCH(double, per);
    QFETCH(QString, single);
    QFETCH(QString, total);
    ShellTiming::store().set(&ShellTiming::autoConnectDelay, 60000);
    QVERIFY(start(QStringLiteral("en_US")));
    QObject *engine = named(QStringLiteral("uiproTaskdeal"));
    // Invokes the engine object's methods directly; no device or update takes part.
    QVERIFY(QMetaObject::invokeMethod(engine, "sendUpdateProcessValue", Q_ARG(double, per)));
    QVERIFY(QMetaObject::invokeMethod(engine, "sendUpdateAllProcessValue", Q_ARG(double, per)));
    QCOMPARE(text("txt_process1_val"), single);
    QCOMPARE(text("txt_process2_val"), total);
    // The slider is 1.0 whenever the total text reads "100.00%", and otherwise the fraction given.
    QCOMPARE(named(QStringLiteral("sl_process2"))->property("value").toDouble(), total == QLatin1String("100.00%") ? 1.0 : per);
}

void TstMainWindow::basicLog()
{
    ShellTiming::store().set(&ShellTiming::autoConnectDelay, 60000);
    QVERIFY(start(QStringLiteral("en_US")));
    QObject *engine = named(QStringLiteral("uiproTaskdeal"));
    const QString line = QStringLiteral("2026-01-02 03:04:05:006-----Send Cmd(<T0001680100000069>) Ok!");
    // Logged before basic mode is chosen, so this line keeps its parenthesised part.
    QVERIFY(QMetaObject::invokeMethod(engine, "sendUpdateLog", Q_ARG(QString, line)));
    click(item("cb_basic"));
    QVERIFY(!item("cb_detail")->property("checked").toBool());
    QVERIFY(QMetaObject::invokeMethod(engine, "sendUpdateLog", Q_ARG(QString, line)));
    QVERIFY(QMetaObject::invokeMethod(engine, "sendUpdateLog", Q_ARG(QString, QStringLiteral("no pair) here("))));
    // In basic mode a "(...)" pair is cut, turning "Send Cmd(<...>) Ok!" into "Send Cmd Ok!",
    // while ") here(", whose closing comes before its opening, is kept.
    QCOMPARE(text("fta_detaillog"), line + QStringLiteral("\n2026-01-02 03:04:05:006-----Send Cmd Ok!\nno pair) here("));
    click(item("btn_clearLog"));
    QCOMPARE(text("fta_detaillog"), QString());
}

void TstMainWindow::waitTimesOut_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("tip");
    QTest::newRow("page template") << "page" << "Data Send Timeout";
    QTest::newRow("message box") << "main" << "Data Send Timeout!";
}

void TstMainWindow::waitTimesOut()
{
    QFETCH(QString, host);
    QFETCH(QString, tip);
    ShellTiming::store().set(&ShellTiming::autoConnectDelay, 60000);
    QVERIFY(start(QStringLiteral("en_US")));
    // The main box's method lives on its loaded item, the page's on the page itself.
    QObject *target = host == QLatin1String("page") ? page() : named(QStringLiteral("mainMsgBox"))->property("item").value<QObject *>();
    QObject *box = host == QLatin1String("page") ? pageBox() : loaderBox(QStringLiteral("mainMsgBox"));
    // Without a time-out the wait stays; with one it turns into the time-out tip.
    QVERIFY(QMetaObject::invokeMethod(target, "messageBoxWait", Q_ARG(QVariant, QStringLiteral("waiting")), Q_ARG(QVariant, 0)));
    QVERIFY(boxShows(box, QStringLiteral("waiting")));
    QVERIFY(!findNamed(box, QStringLiteral("msgWaitTimer"))->property("running").toBool());
    // 150 ms turns the wait into the time-out tip.
    QVERIFY(QMetaObject::invokeMethod(target, "messageBoxWait", Q_ARG(QVariant, QStringLiteral("waiting")), Q_ARG(QVariant, 150)));
    QVERIFY(boxShows(box, tip));
    QVERIFY(!box->property("waiting").toBool());
    QVERIFY(!box->property("cancelShown").toBool());
    // OK on a tip reports nothing, whatever number an earlier question left.
    QSignalSpy ok(target, SIGNAL(msgBoxOkClick(int)));
    clickBoxButton(box, QStringLiteral("msgOk"));
    // The box was a tip, so OK emits no msgBoxOkClick.
    QCOMPARE(ok.count(), 0);
}

void TstMainWindow::pebroMode()
{
    // 100 ms instead of 10 s before the page is reset after the update.
    ShellTiming::store().set(&ShellTiming::pebroDoneDelay, 100);
    // The built-in file of the WENZO model beside the program: MCU, FPGA and EDID sections.
    const QString builtIn = QCoreApplication::applicationDirPath() + QStringLiteral("/Qt5Testd.dll");
    UpdateFileBuilder file;
    file.bytes += UpdateFileBuilder::section(0, QStringLiteral("live.bin"), 40, UpdateFileBuilder::pattern(1500, 4), 3, 2);
    file.bytes += UpdateFileBuilder::section(1, QStringLiteral("fpga.bin"), 32, UpdateFileBuilder::pattern(5000, 5), 2, 1);
    file.bytes += UpdateFileBuilder::section(4, QStringLiteral("edid.bin"), 48, UpdateFileBuilder::pattern(256, 6), 1, 0);
    QVERIFY(file.write(builtIn));
    // Deletes the written file at scope exit, even after a failed check.
    struct Remove
    {
        QString path;
        ~Remove() { QFile::remove(path); }
    } remove{builtIn};

    m_device->setDeviceType(0x410101);
    // ID 20 for the MCU version, which the single row shows as "3.01".
    m_device->setVersion(0xB1, 20, 0x0301);
    openUdpDevice();
    QVERIFY(start(QStringLiteral("en_US")));
    QVERIFY(waitFor([this] { return page()->property("m_device").toString() == QLatin1String("WENZO"); }, 10000));
    QCOMPARE(text("ftf_fileUrl"), QStringLiteral("WENZO firmware is ready with Brenvo automatically!"));
    // Only the first section shows as a row, though the file holds three.
    QCOMPARE(rowCount(), 1);
    QCOMPARE(row(0, "m_FileName").toString(), QStringLiteral("live.bin"));
    QVERIFY(waitFor([this] { return row(0, "m_FileOldVer").toString() == QLatin1String("3.01"); }, 5000));
    QVERIFY(!item("btn_check")->isEnabled());
    QVERIFY(!item("btn_newFile")->isEnabled());
    QVERIFY(!item("fileRow")->isEnabled());
    QVERIFY(!item("cb_all")->isVisible());
    QVERIFY(!item("sl_process1")->isVisible());
    QVERIFY(item("sl_process2")->isVisible());

    // Only this update's requests are counted.
    m_device->clear();
    // Slow answers keep the waiting box up long enough to be seen.
    m_device->setAnswerDelay(50);
    click(item("btn_update"));
    clickBoxButton(pageBox(), QStringLiteral("msgOk"));
    QVERIFY2(boxShows(pageBox(), QStringLiteral("Firmware updating, please do not power off!")),
             qPrintable(pageBox()->property("text").toString() + "|" + pageBox()->property("waitText").toString()));
    QVERIFY(pageBox()->property("waiting").toBool());
    QVERIFY(boxShows(pageBox(), QStringLiteral("New Version Upgraded!"), 30000));
    // Every section was written; the MCU at its shifted address.
    QVERIFY(writesOf(0xA0) > 0);
    QVERIFY(writesOf(0xA2) > 0);
    QVERIFY(writesOf(0xAC) > 0);
    // Written at (40 + 236) % 256 = 20, the ID the device's version was set for, rather than the
    // section's ID 40.
    for (const FirmwareDevice::Seen &s : m_device->seen(0x9A, 0xA0))
        QCOMPARE(int(s.request.dat2), (40 + 236) % 256);
    // Nothing is logged in this mode.
    QCOMPARE(text("fta_detaillog"), QString());
    clickBoxButton(pageBox(), QStringLiteral("msgOk"));
    m_device->setAnswerDelay(0);

    // Another device answers: the shift is gone, its firmware goes to the file's address.
    m_device->setDeviceType(0x280000);
    // After the device type changes, f_getOldVerSion asks the device again.
    QVERIFY(QMetaObject::invokeMethod(named(QStringLiteral("uiproTaskdeal")), "f_getOldVerSion"));
    QVERIFY(deviceKnown());
    QVERIFY(item("fileRow")->isEnabled());
    QVERIFY(acceptFile(m_updateFile));
    click(item("rowCheck_0"));
    m_device->clear();
    click(item("btn_update"));
    clickBoxButton(pageBox(), QStringLiteral("msgOk"));
    QVERIFY(boxShows(pageBox(), QStringLiteral("New Version Upgraded!"), 30000));
    QVERIFY(writesOf(0xA0) > 0);
    // The MCU goes to the section's own ID 16 now.
    for (const FirmwareDevice::Seen &s : m_device->seen(0x9A, 0xA0))
        QCOMPARE(int(s.request.dat2), 16);
}

void TstMainWindow::pebroWithoutBuiltInFile_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("builtIn");
    QTest::addColumn<bool>("fileChosenBefore");
    QTest::newRow("pebro") << 0x410100 << "pebro" << "Qt5Multimediad.dll" << false;
    QTest::newRow("pebro+") << 0x410103 << "pebro+" << "Qt5Quickd.dll" << false;
    QTest::newRow("WENZO") << 0x410101 << "WENZO" << "Qt5Testd.dll" << false;
    // The sections of a file chosen for another device are not written to this one.
    QTest::newRow("WENZO after a chosen file") << 0x410101 << "WENZO" << "Qt5Testd.dll" << true;
}

// Without the model's built-in file the page says so and an update starts nothing.
void TstMainWindow::pebroWithoutBuiltInFile()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(QString, builtIn);
    QFETCH(bool, fileChosenBefore);
    const QString builtInPath = QCoreApplication::applicationDirPath() + QLatin1Char('/') + builtIn;
    // The model's file must be absent beside the program.
    QFile::remove(builtInPath);
    QVERIFY(!QFile::exists(builtInPath));

    openUdpDevice();
    if (fileChosenBefore) {
        QVERIFY(start(QStringLiteral("en_US")));
        QVERIFY(deviceKnown());
        QVERIFY(acceptFile(m_updateFile));
        QCOMPARE(rowCount(), 3);
        QVERIFY(linkQuiet());
        // The device type changes after the file is chosen, and then the device is asked again.
        m_device->setDeviceType(quint32(code));
        QVERIFY(QMetaObject::invokeMethod(named(QStringLiteral("uiproTaskdeal")), "f_getOldVerSion"));
    } else {
        m_device->setDeviceType(quint32(code));
        QVERIFY(start(QStringLiteral("en_US")));
    }
    QVERIFY(waitFor([this, name] { return page()->property("m_device").toString() == name; }, 10000));
    const QString missing = name + QStringLiteral(" built-in firmware file is missing, this device cannot be upgraded!");
    QObject *tipBox = loaderBox(QStringLiteral("messgae_loader"));
    QVERIFY(boxShows(tipBox, missing));
    QCOMPARE(text("ftf_fileUrl"), missing);
    QCOMPARE(rowCount(), 0);
    clickBoxButton(tipBox, QStringLiteral("msgOk"));
    QCOMPARE(text("ftf_fileUrl"), missing);

    QVERIFY(linkQuiet());
    m_device->clear();
    click(item("btn_update"));
    QVERIFY(boxShows(tipBox, missing));
    // The update button only shows the tip: no question in the page box and no change of state.
    QVERIFY(!pageBox()->property("visible").toBool());
    QCOMPARE(page()->property("update_all").toInt(), 0);
    QCOMPARE(text("btn_update"), QStringLiteral("Upgrade"));
    QVERIFY(linkQuiet());
    // Nothing was sent between the clear and here.
    QCOMPARE(m_device->seen().size(), 0);
    clickBoxButton(tipBox, QStringLiteral("msgOk"));

    // The field follows the language.
    click(item("btn_language"));
    QCOMPARE(text("ftf_fileUrl"), name + QStringLiteral(" 内置固件文件缺失，无法升级此设备！"));
    click(item("btn_language"));
    QCOMPARE(text("ftf_fileUrl"), missing);
}

void TstMainWindow::selfUpdatePrompts()
{
    openUdpDevice();
    QVERIFY(start(QStringLiteral("en_US")));
    QVERIFY(deviceKnown());
    QObject *control = named(QStringLiteral("autoUpdate"));
    QVERIFY(control);
    QObject *askBox = loaderBox(QStringLiteral("messgae_isUpdate"));

    // Reports before a confirmation update the hidden progress view.
    QObject *view = named(QStringLiteral("progressBarUpdate"));
    QVERIFY(!view->property("visible").toBool());
    // Progress that arrives while the view is hidden still sets the slider and the texts.
    QVERIFY(QMetaObject::invokeMethod(control, "signalReceiveDateUpdate", Q_ARG(QString, QStringLiteral("42.5"))));
    QVERIFY(QMetaObject::invokeMethod(control, "signalCurrentDownLoadFile", Q_ARG(QString, QStringLiteral("fw.bin"))));
    QCOMPARE(named(QStringLiteral("progressSlider"))->property("value").toDouble(), 42.5);
    QCOMPARE(text("progressPercent"), QStringLiteral("42.5%"));
    QCOMPARE(text("progressTitle"), QStringLiteral("Please wait...(fw.bin)"));

    // false asks nothing.
    QVERIFY(QMetaObject::invokeMethod(control, "signalIsNeedUpdate", Q_ARG(bool, false), Q_ARG(int, 0)));
    QVERIFY(!askBox->property("visible").toBool());
    // The second argument picks the question: 0 and 1 give different texts.
    QVERIFY(QMetaObject::invokeMethod(control, "signalIsNeedUpdate", Q_ARG(bool, true), Q_ARG(int, 0)));
    QVERIFY(boxShows(askBox, QStringLiteral("New version is available. Do you want to upgrade?")));
    QVERIFY(QMetaObject::invokeMethod(control, "signalIsNeedUpdate", Q_ARG(bool, true), Q_ARG(int, 1)));
    QVERIFY(boxShows(askBox, QStringLiteral("Have new Bin file, whether to download?")));
    // Nothing to download: the control reports the failure and the view goes.
    clickBoxButton(askBox, QStringLiteral("msgOk"));
    QObject *tipBox = loaderBox(QStringLiteral("messgae_loader"));
    QVERIFY(waitFor([tipBox] { return tipBox->property("visible").toBool(); }, 5000));
    QVERIFY(tipBox->property("text").toString().startsWith(QStringLiteral("Update failed: ")));
    // The view's source is cleared.
    QCOMPARE(view->property("source").toUrl(), QUrl());
    clickBoxButton(tipBox, QStringLiteral("msgOk"));
    // A failure report shows its reason after "Update failed: ".
    QVERIFY(QMetaObject::invokeMethod(control, "signalUpdateComplete", Q_ARG(bool, false), Q_ARG(QString, QStringLiteral("timeout"))));
    QVERIFY(boxShows(tipBox, QStringLiteral("Update failed: timeout")));
    clickBoxButton(tipBox, QStringLiteral("msgOk"));

    // A downloaded firmware file makes "New File" blink until it is looked at.
    bool result = false;
    QVERIFY(QMetaObject::invokeMethod(control, "newBinFileBeLoaded", Q_RETURN_ARG(bool, result), Q_ARG(bool, true)));
    QVERIFY(page()->property("m_receiveNewBinFile").toBool());
    // The flag is also stored under Upgrade/newBinFile.
    QVERIFY(setting(QStringLiteral("newBinFile"), QStringLiteral("Upgrade")).toBool());
    // The blink: on, then off again, each within 3 s.
    QVERIFY(waitFor([this] { return page()->property("m_indicate").toBool(); }, 3000));
    QVERIFY(waitFor([this] { return !page()->property("m_indicate").toBool(); }, 3000));
    // Looking clears the flag, the blink and the stored value, and opens the folder window.
    click(item("btn_newFile"));
    QVERIFY(!page()->property("m_receiveNewBinFile").toBool());
    QVERIFY(!page()->property("m_indicate").toBool());
    QVERIFY(!setting(QStringLiteral("newBinFile"), QStringLiteral("Upgrade")).toBool());
    auto *binWindow = qobject_cast<QWindow *>(named(QStringLiteral("binFilePath_id")));
    QVERIFY(waitFor([binWindow] { return binWindow->isVisible(); }, 3000));
    QObject *box = named(QStringLiteral("newBinFileBox"));
    const QString folder = QDir::currentPath() + QStringLiteral("/BinFile");
    // The folder is BinFile under the current directory.
    QVERIFY(waitFor([box, folder] { return box->property("filePath").toString() == folder; }, 3000));
    QObject *area = findNamed(box, QStringLiteral("htmlText"));
    QVERIFY(waitFor([area] { return area->property("text").toString().contains(QStringLiteral("Bin File Path")); }, 3000));
    binWindow->close();
}

void TstMainWindow::storedDrumeModeKept()
{
    ShellTiming::store().set(&ShellTiming::autoConnectDelay, 60000);
    // No device is attached to this emulator: only the form and the settings are checked.
    auto *pty = new testsupport::PtyDevice(testsupport::DeviceEmulator::BinaryFrames);
    m_emu.reset(pty);
    QVERIFY(pty->isValid());
    writeSettings({{"ConnectType", 0}, {"DeviceType", 2}, {"ComName", pty->portName()}, {"BaudRate", "38400"}});
    QVERIFY(start(QStringLiteral("en_US")));
    click(item("btn_setting"));
    auto *dialog = qobject_cast<QWindow *>(named(QStringLiteral("setting_id")));
    QVERIFY(waitFor([dialog] { return dialog->isVisible(); }, 3000));
    QVERIFY(item("cb_serial")->property("checked").toBool());
    QVERIFY(item("rb_drume")->property("checked").toBool());
    // The baud rate comes from the settings, not from the form's default.
    QCOMPARE(item("baudBox")->property("currentText").toString(), QStringLiteral("38400"));
    // The saved port is not among the listed ones: typed into the editable box it is kept.
    item("comBox")->setProperty("editText", pty->portName());
    click(item("btn_ok"));
    QVERIFY(boxShows(findNamed(named(QStringLiteral("settingform")), QStringLiteral("pageMsgLayer")),
                     QStringLiteral("Serial port set!")));
    // Serial with DeviceType 2 gives the DrumeSERIAL link kind.
    QCOMPARE(UiprocMain_UpdateTool_Desktop::getCurConnectType(), int(DrumeSERIAL));
    QCOMPARE(setting(QStringLiteral("DeviceType")).toInt(), 2);
    QCOMPARE(setting(QStringLiteral("BaudRate")).toString(), QStringLiteral("38400"));
    dialog->close();
}

// QTEST_MAIN makes the application and runs every slot in order.
QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
