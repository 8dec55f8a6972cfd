// The tool screens of the update page, loaded from the program's resources with the real
// processing classes, driven by object names; the H.264 board is a fake on 127.0.0.1.
#include "brenvoshell_timing.h"
#include "brenvostartup.h"

#include "biz_cmdswork.h"
#include "deviceemulator.h"
#include "fakeboard.h"
#include "flashdesk_timing.h"
#include "screendriver.h"
#include "timingpolicy.h"
#include "uiprocconfig_updatetool_desktop.h"
#include "uiprocmain_updatetool_desktop.h"
#include "waitfor.h"

#include <QColor>
#include <QImage>
#include <QFile>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using testsupport::FakeBoard;
using testsupport::waitFor;
using screens::findNamed;

namespace {

// The settings file inside the temporary folder; the program is pointed at it once, and init
// rewrites it before every test.
const char *const kConfigName = "BRENVO_Config.ini";

} // namespace

// Each test opens the main window through m_run, reaches its QML items by objectName, and cleanup
// closes it again together with the fake UDP device.
class TstToolPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void toolChooser();
    void h264Upload_data();
    void h264Upload();
    void h264DeadAddress();
    void osdSaveToComputer();
    void osdApply_data();
    void osdApply();
    void osdSlots_data();
    void osdSlots();
    void osdImport();
    void picturePages_data();
    void picturePages();
    void effectDeviceList();
    void makeWindowsNeedFolder_data();
    void makeWindowsNeedFolder();
    void listsFollowLanguage();
    void supplierSend();
    void supplierRefused_data();
    void supplierRefused();

private:
    // Opens the main window in the given locale; true only when the object named updatePage
    // appears within 5 s.
    bool start(const QString &locale);
    void stop();
    QObject *named(const QString &name) const { return findNamed(m_window, name); }
    // Waits up to 3 s for the named object to appear, then casts it; the result is null when it
    // never appears or is not a QQuickItem, because the wait's result is not checked.
    QQuickItem *item(const QString &name) const
    {
        waitFor([&] { return named(name) != nullptr; }, 3000);
        return qobject_cast<QQuickItem *>(named(name));
    }
    // An empty string when the object is missing, so comparisons fail instead of dereferencing
    // null.
    QString text(const QString &name) const { return named(name) ? named(name)->property("text").toString() : QString(); }
    // Shows one of the update page's tool windows.
    void showWindow(const QString &window);
    QObject *loaderBox(const QString &loader) const;
    bool boxShows(QObject *box, const QString &textShown, int timeoutMs = 5000) const;
    void click(QQuickItem *target, Qt::MouseButton button = Qt::LeftButton);
    void writeH264(const QString &ip, const QString &file);
    void writeLink(const QMap<QString, QVariant> &values);
    // The screen file page with `fileName` chosen; a device on UDP 127.0.0.1 answers when `answering`.
    // The device on UDP 127.0.0.1, answering every request in kind when `answering`, and the main window.
    void openDevice(bool answering);
    // The toolbox shown on its OSD page, the device on UDP 127.0.0.1 answering when `answering`.
    void openOsd(bool answering);
    // Dereferences the lookup without a check, so root_OtherStyle must exist, i.e. the tool window
    // must have been shown.
    QObject *toolBox() const { return named(QStringLiteral("root_OtherStyle"))->property("msgLayer").value<QObject *>(); }
    void openSupplier(const QString &fileName, const QByteArray &content, bool answering);
    // A 40 x 20 picture with a red stroke on white, at `path`.
    static bool writePicture(const QString &path, const QSize &size = QSize(40, 20));

    // Holds the settings file, the upload package, pictures and every file the tests make, for the
    // whole run.
    QTemporaryDir m_dir;
    screens::MainWindowRun m_run;
    QObject *m_window = nullptr;
    // Created by openDevice and dropped in cleanup, so each test that needs a device gets a fresh
    // one.
    std::unique_ptr<testsupport::UdpDevice> m_device;
    QString m_package;
    // The 100000 bytes written to m_package, compared with what the fake board receives.
    QByteArray m_content;
};

void TstToolPages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Types are registered before any window is opened by a test.
    BrenvoStartup::registerTypes();
    UiprocConfig_UpdateTool_Desktop::setConfigFilePath(m_dir.filePath(kConfigName));
    m_content.resize(100000);
    // A fixed pattern, byte i being i*13+5 truncated to a char (i = 20 gives 265, stored as 0x09),
    // so a block sent out of order or twice shows in the comparison.
    for (int i = 0; i < m_content.size(); ++i)
        m_content[i] = char(i * 13 + 5);
    m_package = m_dir.filePath(QStringLiteral("up.rar"));
    QFile f(m_package);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(m_content);
}

void TstToolPages::cleanupTestCase()
{
    screens::endProgram();
}

void TstToolPages::init()
{
    // Every timing value goes back to its default before this test's own overrides are applied on
    // top.
    TimingPolicy::reset();
    // No automatic connection attempts while the tool screens are tried.
    ShellTiming::store().set(&ShellTiming::autoConnectDelay, 600000);
    // Small H.264 poll and finish waits for every test; h264Upload also sets h264Stall per row.
    DeskTiming::store().set(&DeskTiming::h264Poll, 5);
    DeskTiming::store().set(&DeskTiming::h264FinishWait, 10);
    QFile::remove(m_dir.filePath(kConfigName));
    QSettings s(m_dir.filePath(kConfigName), QSettings::IniFormat);
    s.setValue(QStringLiteral("UpdateTool/ConnectType"), 1);
    s.setValue(QStringLiteral("UpdateTool/RemoteIP"), QStringLiteral("127.0.0.1"));
}

void TstToolPages::cleanup()
{
    // The window is closed first, then the link is drained for up to 2 s, and only then is the
    // fake device dropped.
    stop();
    screens::drainLink(2000);
    m_device.reset();
    TimingPolicy::reset();
}

bool TstToolPages::start(const QString &locale)
{
    m_window = m_run.open(locale);
    return m_window && waitFor([this] { return named(QStringLiteral("updatePage")) != nullptr; }, 5000);
}

void TstToolPages::stop()
{
    // Cleared before closing, so later lookups do not search a closed window.
    m_window = nullptr;
    m_run.close();
}

// Calls the QML showFormMid on the named window and waits until it is exposed; a failed QVERIFY
// here returns only from this helper, and the calling test carries on.
void TstToolPages::showWindow(const QString &window)
{
    QObject *w = named(window);
    QVERIFY(w);
    QVERIFY(QMetaObject::invokeMethod(w, "showFormMid"));
    QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QWindow *>(w)));
}

QObject *TstToolPages::loaderBox(const QString &loader) const
{
    return screens::loaderBox(m_window, loader);
}

bool TstToolPages::boxShows(QObject *box, const QString &textShown, int timeoutMs) const
{
    return screens::boxShows(box, textShown, timeoutMs);
}

void TstToolPages::click(QQuickItem *target, Qt::MouseButton button)
{
    // The failure message names the item by objectName, or says "no item" when the lookup gave
    // null.
    QVERIFY2(screens::click(target, button), target ? qPrintable(target->objectName()) : "no item");
}

void TstToolPages::writeH264(const QString &ip, const QString &file)
{
    QSettings s(m_dir.filePath(kConfigName), QSettings::IniFormat);
    s.setValue(QStringLiteral("H264/localIp"), ip);
    s.setValue(QStringLiteral("H264/filePath"), file);
}

// Every key goes into the UpdateTool group, overwriting what init wrote there.
void TstToolPages::writeLink(const QMap<QString, QVariant> &values)
{
    QSettings s(m_dir.filePath(kConfigName), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("UpdateTool"));
    for (auto it = values.begin(); it != values.end(); ++it)
        s.setValue(it.key(), it.value());
}

void TstToolPages::openDevice(bool answering)
{
    m_device.reset(new testsupport::UdpDevice(QHostAddress::LocalHost, 1000));
    QVERIFY2(m_device->isValid(), "UDP 127.0.0.1:1000 must be free (the test runs in a namespace of its own)");
    if (answering)
        m_device->setScript([](const testsupport::EmuRequest &r) {
            return testsupport::EmuAnswer{{testsupport::emu::asciiReply(r.cmd, r.dat1, r.dat2, r.dat3, r.dat4)}};
        });
    // The window is started only once the device exists.
    QVERIFY(start(QStringLiteral("en_US")));
}

void TstToolPages::openOsd(bool answering)
{
    openDevice(answering);
    showWindow(QStringLiteral("otherTool"));
    QVERIFY(item(QStringLiteral("osdPage")));
}

// The link is opened through settingform's autoConnect and must report true; with an empty
// fileName the page is left with no file chosen.
void TstToolPages::openSupplier(const QString &fileName, const QByteArray &content, bool answering)
{
    openDevice(answering);
    // The page uses the link that is open.
    QVariant opened;
    QVERIFY(QMetaObject::invokeMethod(named(QStringLiteral("settingform")), "autoConnect",
                                      Q_RETURN_ARG(QVariant, opened)));
    QVERIFY(opened.toBool());
    showWindow(QStringLiteral("supplier_id"));
    QVERIFY(item(QStringLiteral("supplierPage")));
    if (fileName.isEmpty())
        return;
    const QString path = m_dir.filePath(fileName);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    // Hands the page a local-file URL for the written file, the same argument type its
    // f_acceptFile receives.
    QVERIFY(QMetaObject::invokeMethod(named(QStringLiteral("supplierPage")), "f_acceptFile",
                                      Q_ARG(QVariant, QVariant::fromValue(QUrl::fromLocalFile(path)))));
    // The file field then shows the plain local path.
    QCOMPARE(text(QStringLiteral("supplierFile")), path);
}

bool TstToolPages::writePicture(const QString &path, const QSize &size)
{
    // White background with a red stroke on row 3 from x = 2 up to half the width, e.g. x = 2 to
    // 19 for 40 x 20; the result of saving as BMP is returned.
    QImage image(size, QImage::Format_RGB888);
    image.fill(Qt::white);
    for (int x = 2; x < size.width() / 2; ++x)
        image.setPixelColor(x, 3, Qt::red);
    return image.save(path, "BMP");
}

// ---------------------------------------------------------------------------------------------

void TstToolPages::toolChooser()
{
    QVERIFY(start(QStringLiteral("en_US")));
    showWindow(QStringLiteral("otherTool"));
    QVERIFY(item(QStringLiteral("root_OtherStyle")));
    const QStringList english{"Custom OSD", "Custom Mask", "Custom Logo", "Custom Still"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(text(QStringLiteral("toolTab%1").arg(i)), english.at(i));
    auto tabColor = [this](int i) {
        return named(QStringLiteral("toolTab%1").arg(i))->property("color").value<QColor>();
    };
    auto source = [this] { return named(QStringLiteral("toolLoader"))->property("source").toUrl().toString(); };
    // The selected tab is drawn #1abc9c and the others #5a5a5a; tab 0 starts selected with the OSD
    // page loaded.
    QCOMPARE(tabColor(0), QColor("#1abc9c"));
    QCOMPARE(source(), QStringLiteral("qrc:/KormedaUI/KormedaUi/OsdSetting.qml"));

    // A right click changes nothing; a left click selects.
    click(item(QStringLiteral("toolTab2")), Qt::RightButton);
    QCOMPARE(tabColor(2), QColor("#5a5a5a"));
    click(item(QStringLiteral("toolTab2")));
    QCOMPARE(tabColor(2), QColor("#1abc9c"));
    QCOMPARE(tabColor(0), QColor("#5a5a5a"));
    QCOMPARE(source(), QStringLiteral("qrc:/KormedaUI/KormedaUi/LogoSetting.qml"));

    // Showing the window again goes back to the first tab.
    QVERIFY(QMetaObject::invokeMethod(named(QStringLiteral("otherTool")), "showFormMid"));
    QCOMPARE(tabColor(0), QColor("#1abc9c"));
    QCOMPARE(source(), QStringLiteral("qrc:/KormedaUI/KormedaUi/OsdSetting.qml"));

    // The tab texts follow the language.
    click(item(QStringLiteral("btn_language")));
    // The language button switches to Chinese; QTRY_COMPARE keeps the event loop running until the
    // text has changed.
    QTRY_COMPARE(text(QStringLiteral("toolTab1")), QStringLiteral("自定义Mask"));
}

void TstToolPages::h264Upload_data()
{
    // -1 leaves the board open; 2 makes it close on data block 2.
    QTest::addColumn<int>("closeOnBlock");
    // Put into the board's silent set when non-zero; 0 leaves the set empty.
    QTest::addColumn<int>("silent");
    QTest::addColumn<QString>("message");
    QTest::newRow("confirmed") << -1 << 0 << "Upgrade completed, please restart the device!";
    QTest::newRow("board closes half-way") << 2 << 0 << "Upgrade failed!";
    QTest::newRow("end never confirmed") << -1 << 5 << "Upgrade failed!";
}

void TstToolPages::h264Upload()
{
    QFETCH(int, closeOnBlock);
    QFETCH(int, silent);
    QFETCH(QString, message);
    // Set to 300 for every row of this test, on top of the polling values from init.
    DeskTiming::store().set(&DeskTiming::h264Stall, 300);
    FakeBoard::Script script;
    script.closeOnDataBlock = closeOnBlock;
    if (silent)
        script.silent.insert(std::uint32_t(silent));
    FakeBoard board(script);
    writeH264(QStringLiteral("127.0.0.1"), m_package);
    QVERIFY(start(QStringLiteral("en_US")));
    showWindow(QStringLiteral("h264_id"));
    // The IP and local file come from the H264 keys written above; port 3000 and the remote path
    // are the page's defaults.
    QCOMPARE(text(QStringLiteral("h264_ip")), QStringLiteral("127.0.0.1"));
    QCOMPARE(text(QStringLiteral("h264_local")), m_package);
    QCOMPARE(text(QStringLiteral("h264_port")), QStringLiteral("3000"));
    QCOMPARE(text(QStringLiteral("h264_remote")), QStringLiteral("/nand/up.rar"));
    QCOMPARE(text(QStringLiteral("h264_percent")), QStringLiteral("0.00%"));
    // The default port is replaced by the fake board's real port only after the defaults were
    // checked.
    named(QStringLiteral("h264_port"))->setProperty("text", QString::fromStdString(board.port()));

    QObject *box = loaderBox(QStringLiteral("h264MsgBox"));
    QVERIFY(box);
    click(item(QStringLiteral("h264_upgrade")));
    // The GUI thread stays free: the wait below runs the event loop while the upload goes on.
    QVERIFY2(boxShows(box, message, 10000), qPrintable(box->property("text").toString()));
    // Only the confirmed row checks 100%, a full progress bar and that the board received exactly
    // m_content.
    if (closeOnBlock < 0 && !silent) {
        QCOMPARE(text(QStringLiteral("h264_percent")), QStringLiteral("100.00%"));
        QCOMPARE(named(QStringLiteral("h264_progress"))->property("value").toDouble(), 1.0);
        QCOMPARE(QByteArray::fromStdString(board.uploadedData()), m_content);
    } else if (closeOnBlock > 0) {
        QVERIFY(text(QStringLiteral("h264_percent")) != QStringLiteral("100.00%"));
    }
    // Showing the window again resets the progress display.
    QVERIFY(QMetaObject::invokeMethod(named(QStringLiteral("h264_id")), "showFormMid"));
    QTRY_COMPARE(text(QStringLiteral("h264_percent")), QStringLiteral("0.00%"));
}

void TstToolPages::h264DeadAddress()
{
    // A board is made and destroyed at once, leaving a port number that no longer listens.
    std::string port;
    {
        FakeBoard gone;
        port = gone.port();
    }
    writeH264(QStringLiteral("127.0.0.2"), m_package);
    QVERIFY(start(QStringLiteral("en_US")));
    showWindow(QStringLiteral("h264_id"));
    named(QStringLiteral("h264_port"))->setProperty("text", QString::fromStdString(port));
    click(item(QStringLiteral("h264_upgrade")));
    QVERIFY(boxShows(loaderBox(QStringLiteral("h264MsgBox")), QStringLiteral("Connect 127.0.0.2 failed!"), 15000));
}

void TstToolPages::osdSaveToComputer()
{
    openOsd(false);
    // Distinct high and low bytes in each value show the byte order in the file header below.
    named(QStringLiteral("osdPosX"))->setProperty("value", 0x0102);
    named(QStringLiteral("osdPosY"))->setProperty("value", 0x0304);
    named(QStringLiteral("osdWidth"))->setProperty("value", 0x0150);
    named(QStringLiteral("osdHeight"))->setProperty("value", 0x0020);
    named(QStringLiteral("osdRollSpeed"))->setProperty("value", 9);
    named(QStringLiteral("osdRoll"))->setProperty("currentIndex", 2);
    named(QStringLiteral("osdFontTransparent"))->setProperty("checked", true);
    // Sets the font colour through the page's own f_setColor, with the swatch, its text item and
    // the colour.
    QVERIFY(QMetaObject::invokeMethod(named(QStringLiteral("osdPage")), "f_setColor",
                                      Q_ARG(QVariant, QVariant::fromValue(named(QStringLiteral("osdFontSwatch")))),
                                      Q_ARG(QVariant, QVariant::fromValue(named(QStringLiteral("osdFontColorText")))),
                                      Q_ARG(QVariant, QStringLiteral("#102030"))));
    click(item(QStringLiteral("osdSaveToComputer")));
    // Saving to the computer opens the makeOSDForm window, where the slot number and folder are
    // chosen.
    QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QWindow *>(named(QStringLiteral("makeOSDForm")))));
    named(QStringLiteral("makeOsdIndex"))->setProperty("value", 7);
    named(QStringLiteral("makeOsdPath"))->setProperty("text", m_dir.path());
    click(item(QStringLiteral("makeOsdOk")));
    // Number 7 gives the file name OSD_007.bin, padded to three digits.
    QVERIFY(boxShows(toolBox(), QStringLiteral("Created!\n") + m_dir.filePath(QStringLiteral("OSD_007.bin"))));

    QFile f(m_dir.filePath(QStringLiteral("OSD_007.bin")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Switch, width, height, X, Y, font colour with its transparency, background, roll, speed.
    QCOMPARE(bytes.left(19).toHex(), QByteArray("01" "5001" "2000" "0201" "0403" "10203000" "00000080" "02" "09"));
    // Bytes 19–22 hold the bitmap width and height, little-endian; they must cover the 0x150 x
    // 0x20 area.
    const int bmpWidth = quint8(bytes[19]) | quint8(bytes[20]) << 8;
    const int bmpHeight = quint8(bytes[21]) | quint8(bytes[22]) << 8;
    QVERIFY(bmpWidth >= 0x150);
    QVERIFY(bmpHeight >= 0x20);
    QCOMPARE(bytes.mid(23, 4), QByteArray(4, '\0'));
    // One bit per pixel, rows rounded up to whole bytes; a width of 336 gives 42 bytes, so a
    // height of 32 would give 27 + 32 * (8 + 42) = 1627 bytes.
    const int rowBytes = (bmpWidth + 7) / 8;
    QCOMPARE(bytes.size(), 27 + bmpHeight * (8 + rowBytes));
    // The first row record: 00 00, row 0, rounded width, 01 00.
    const int rounded = rowBytes * 8;
    // With rowBytes 42 the rounded width is 336, written low byte first as 0x50 0x01 after the two
    // zero bytes and row number 0.
    const char head[] = {0, 0, 0, 0, char(rounded & 0xFF), char(rounded >> 8), 1, 0};
    QCOMPARE(bytes.mid(27, 8), QByteArray(head, 8));
    // The settings were kept.
    QSettings s(m_dir.filePath(kConfigName), QSettings::IniFormat);
    QCOMPARE(s.value(QStringLiteral("OSDSET/OSDIndex")).toInt(), 7);
    QCOMPARE(s.value(QStringLiteral("OSDSET/PosX")).toInt(), 0x0102);
}

void TstToolPages::osdApply_data()
{
    QTest::addColumn<bool>("linkOpens");
    QTest::addColumn<bool>("answering");
    // In the silent row the expected text is read from the box's own timeoutText.
    QTest::addColumn<QString>("message"); // empty: the wait box times out
    QTest::newRow("every row acknowledged") << true << true << "Applied!";
    QTest::newRow("silent device") << true << false << "";
    QTest::newRow("link does not open") << false << true << "An error has occurred in connection!";
}

void TstToolPages::osdApply()
{
    QFETCH(bool, linkOpens);
    QFETCH(bool, answering);
    QFETCH(QString, message);
    // osdApplyWait of 1000 bounds how long the wait box stays up in the silent row.
    DeskTiming::store().set(&DeskTiming::osdRowInterval, 1);
    ShellTiming::store().set(&ShellTiming::osdApplyWait, 1000);
    if (!linkOpens)
        writeLink({{"ConnectType", 0}, {"DeviceType", 1}, {"ComName", m_dir.filePath(QStringLiteral("no-port"))}});
    openOsd(answering);
    // A second line of text, so the height computed below covers two lines.
    named(QStringLiteral("osdLine2"))->setProperty("text", QStringLiteral("World"));
    click(item(QStringLiteral("osdApply")));
    QObject *box = toolBox();
    if (message.isEmpty()) {
        // The silent row must first show the wait text, then the box's timeout text.
        QVERIFY(boxShows(box, QStringLiteral("Please wait..."), 2000));
        message = box->property("timeoutText").toString();
    }
    QVERIFY(boxShows(box, message, 20000));
    if (!linkOpens) {
        // When the link cannot open, nothing reaches the UDP device.
        QCOMPARE(m_device->requestCount(), 0);
        return;
    }
    // The Height field shows the height used: at least 1.6 times two lines of 20 pixels.
    QTRY_VERIFY(named(QStringLiteral("osdHeight"))->property("value").toInt() >= 64);
    if (answering) {
        const int rows = named(QStringLiteral("osdHeight"))->property("value").toInt();
        // One request first, then one per row of the height used, e.g. 65 requests for a height of
        // 64.
        QCOMPARE(m_device->requestCount(), 1 + rows);
        QCOMPARE(m_device->requests().first().dat1, quint8(0x0F));
    }
}

void TstToolPages::osdSlots_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("all");
    QTest::addColumn<int>("dat1");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("message");
    // Both buttons open a window for the slot number; dat1 is 0x02 to save and 0x04 to clear.
    QTest::newRow("save slot 7") << "osdSaveToDevice" << "saveOSD2Device" << false << 0x02 << 7 << "OSD Saved!";
    QTest::newRow("clear slot 7") << "osdClear" << "clearOSDSetting" << false << 0x04 << 7 << "OSD Deleted!";
    // With "all" checked the slot byte sent is 255, though the number box still holds 7.
    QTest::newRow("clear all") << "osdClear" << "clearOSDSetting" << true << 0x04 << 255 << "OSD Deleted!";
}

void TstToolPages::osdSlots()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(bool, all);
    QFETCH(int, dat1);
    QFETCH(int, slot);
    QFETCH(QString, message);
    openOsd(false);
    // The device reports success in DAT4.
    m_device->setScript([](const testsupport::EmuRequest &r) {
        return testsupport::EmuAnswer{{testsupport::emu::asciiReply(r.cmd, r.dat1, r.dat2, r.dat3, 1)}};
    });
    click(item(button));
    QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QWindow *>(named(window))));
    // The number and OK items are named after the window: saveOsdIndex and saveOsdOk, or
    // clearOsdIndex and clearOsdOk.
    const QString prefix = window == QLatin1String("saveOSD2Device") ? QStringLiteral("saveOsd") : QStringLiteral("clearOsd");
    named(prefix + QStringLiteral("Index"))->setProperty("value", 7);
    if (all)
        named(QStringLiteral("clearOsdAll"))->setProperty("checked", true);
    click(item(prefix + QStringLiteral("Ok")));
    QVERIFY(boxShows(toolBox(), message));
    // Exactly one request: command 0xA0, the action in dat1 and the slot in dat3.
    QCOMPARE(m_device->requestCount(), 1);
    const testsupport::EmuRequest r = m_device->requests().first();
    QCOMPARE(r.cmd, quint8(0xA0));
    QCOMPARE(r.dat1, quint8(dat1));
    QCOMPARE(r.dat3, quint8(slot));
}

void TstToolPages::osdImport()
{
    // A design file missing most keys: those fields become 0, false or empty.
    const QString design = m_dir.filePath(QStringLiteral("design.ini"));
    {
        QSettings ini(design, QSettings::IniFormat);
        // The TYPE key marks the file as an OSD design; only three PARAMS keys are written.
        ini.setValue(QStringLiteral("COFIGTYPE/TYPE"), QStringLiteral("OSD"));
        ini.setValue(QStringLiteral("PARAMS/PosX"), 33);
        ini.setValue(QStringLiteral("PARAMS/FontStrikeout"), true);
        ini.setValue(QStringLiteral("PARAMS/FontColor"), QStringLiteral("#112233"));
    }
    openOsd(false);
    // PosY is set first so its return to 0 shows that a missing key overwrites the field instead
    // of leaving it alone.
    named(QStringLiteral("osdPosY"))->setProperty("value", 12);
    bool loaded = false;
    // loadConfigFile is called directly on osdProc and must report success.
    QVERIFY(QMetaObject::invokeMethod(named(QStringLiteral("osdProc")), "loadConfigFile", Q_RETURN_ARG(bool, loaded),
                                      Q_ARG(QString, design)));
    QVERIFY(loaded);
    QCOMPARE(named(QStringLiteral("osdPosX"))->property("value").toInt(), 33);
    QCOMPARE(named(QStringLiteral("osdPosY"))->property("value").toInt(), 0);
    QCOMPARE(text(QStringLiteral("osdLine1")), QString());
    QVERIFY(named(QStringLiteral("osdStrikeOut"))->property("checked").toBool());
    QVERIFY(!named(QStringLiteral("osdSwitch"))->property("checked").toBool());
    // The colour text is shown in braces.
    QCOMPARE(text(QStringLiteral("osdFontColorText")), QStringLiteral("{#112233}"));
    // Sizes below the boxes' range are clamped.
    QCOMPARE(named(QStringLiteral("osdSize1"))->property("value").toInt(), 1);
}

void TstToolPages::picturePages_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QSize>("size"); // empty: no picture at the path
    // The slot number typed into the make window.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("fileSize"); // -1: an effect file, checked by its end
    const QString created = QStringLiteral("Created!");
    // Logo limit is 256 x 128, so 257 wide is one column too many and no make window opens.
    QTest::newRow("logo 257x100") << 2 << QSize(257, 100) << 5 << "The picture size should not be larger than 256×128."
                                  << "" << 0;
    // 256 * 128 * 4 = 131072 bytes of pixels plus 20, i.e. 131092 bytes.
    QTest::newRow("logo 256x128") << 2 << QSize(256, 128) << 5 << created << "LOGO_005.bin" << 16 + 4 + 256 * 128 * 4;
    // QSize() is empty, so no picture is written at the path.
    QTest::newRow("logo missing") << 2 << QSize() << 5 << "The file does not exist!" << "" << 0;
    QTest::newRow("still 129x128") << 3 << QSize(129, 128) << 1 << "The picture size should not be larger than 128×128."
                                   << "" << 0;
    // The still limit is 128 x 128 in each direction, so the width alone refuses a 256 x 128
    // picture.
    QTest::newRow("still 256x128") << 3 << QSize(256, 128) << 1 << "The picture size should not be larger than 128×128."
                                   << "" << 0;
    // 128 * 128 * 4 + 20 = 65556 bytes, named STIL_050.bin from number 50.
    QTest::newRow("still 50") << 3 << QSize(128, 128) << 50 << created << "STIL_050.bin" << 16 + 4 + 128 * 128 * 4;
    QTest::newRow("effect 14") << 1 << QSize(40, 20) << 14 << created << "effe14.bin" << -1;
}

void TstToolPages::picturePages()
{
    QFETCH(int, tab);
    QFETCH(QSize, size);
    QFETCH(int, number);
    QFETCH(QString, message);
    QFETCH(QString, file);
    QFETCH(int, fileSize);
    const QString picture = m_dir.filePath(QStringLiteral("pic.bmp"));
    // Removes the previous row's picture so the "logo missing" row finds none.
    QFile::remove(picture);
    if (!size.isEmpty())
        QVERIFY(writePicture(picture, size));
    QVERIFY(start(QStringLiteral("en_US")));
    showWindow(QStringLiteral("otherTool"));
    click(item(QStringLiteral("toolTab%1").arg(tab)));
    QVERIFY(item(QStringLiteral("picturePath")));
    named(QStringLiteral("picturePath"))->setProperty("text", picture);
    click(item(QStringLiteral("pictureMake")));
    if (file.isEmpty()) {
        QVERIFY(boxShows(toolBox(), message));
        return;
    }
    // The make window is found by walking up from makeIndex to its first QWindow ancestor; form is
    // null if there is none.
    QObject *form = named(QStringLiteral("makeIndex"))->parent();
    while (form && !qobject_cast<QWindow *>(form))
        form = form->parent();
    QVERIFY(form && QTest::qWaitForWindowExposed(qobject_cast<QWindow *>(form)));
    named(QStringLiteral("makeIndex"))->setProperty("value", number);
    named(QStringLiteral("makeName"))->setProperty("text", QStringLiteral("Name"));
    named(QStringLiteral("makePath"))->setProperty("text", m_dir.path());
    click(item(QStringLiteral("makeOk")));
    // The message names the file written.
    QVERIFY(boxShows(toolBox(), message + QLatin1Char('\n') + m_dir.filePath(file)));
    QFile out(m_dir.filePath(file));
    QVERIFY(out.open(QIODevice::ReadOnly));
    const QByteArray bytes = out.readAll();
    // The name "Name" is stored first as UTF-16 little-endian, eight bytes.
    QCOMPARE(bytes.left(8), QByteArray("N\0a\0m\0e\0", 8));
    if (fileSize >= 0)
        QCOMPARE(bytes.size(), fileSize);
    else
        QCOMPARE(bytes.right(4), QByteArray(4, char(0xFF)));
}

void TstToolPages::effectDeviceList()
{
    QVERIFY(start(QStringLiteral("en_US")));
    showWindow(QStringLiteral("otherTool"));
    click(item(QStringLiteral("toolTab1")));
    QObject *page = named(QStringLiteral("effectPage"));
    QVERIFY(page);
    // The text shows the colour in capitals inside braces.
    QVERIFY(QMetaObject::invokeMethod(page, "f_setColor", Q_ARG(QVariant, QStringLiteral("#00ff00"))));
    QCOMPARE(text(QStringLiteral("pictureColorText")), QStringLiteral("{#00FF00}"));
    // A change the program makes does nothing; the user's choice of FROPA forces white.
    named(QStringLiteral("pictureDevice"))->setProperty("currentIndex", 2);
    QVERIFY(item(QStringLiteral("pictureColor"))->isEnabled());
    // m_userPick is set before each change that the page is to treat as the user's choice.
    page->setProperty("m_userPick", true);
    named(QStringLiteral("pictureDevice"))->setProperty("currentIndex", 0);
    page->setProperty("m_userPick", true);
    named(QStringLiteral("pictureDevice"))->setProperty("currentIndex", 2);
    QVERIFY(!item(QStringLiteral("pictureColor"))->isEnabled());
    QCOMPARE(text(QStringLiteral("pictureColorText")), QStringLiteral("{#FFFFFF}"));
    page->setProperty("m_userPick", true);
    named(QStringLiteral("pictureDevice"))->setProperty("currentIndex", 0);
    QVERIFY(item(QStringLiteral("pictureColor"))->isEnabled());
    // Going back to index 0 enables the picker again, but the colour stays white.
    QCOMPARE(text(QStringLiteral("pictureColorText")), QStringLiteral("{#FFFFFF}"));
}

void TstToolPages::makeWindowsNeedFolder_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("prefix"); // of the window's number, folder and OK items
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file");
    // Two rows per window, eight in all: an empty folder, and "gone", which the test replaces by a
    // path that does not exist.
    QTest::addColumn<QString>("folder"); // as the folder text shows it; "gone": a folder that does not exist
    struct Row { int tab; const char *form, *prefix; int number; const char *file; };
    const Row windows[] = {
        {0, "makeOSDForm", "makeOsd", 7, "OSD_007.bin"},
        {2, "makeLogoForm", "make", 5, "LOGO_005.bin"},
        {3, "makeStillForm", "make", 50, "STIL_050.bin"},
        {1, "makeEffectForm", "make", 14, "effe14.bin"},
    };
    // Row names such as "makeLogoForm, no such folder" come from the form name and the folder
    // case.
    for (const Row &w : windows) {
        for (const char *folder : {"", "gone"})
            QTest::addRow("%s, %s", w.form, *folder ? "no such folder" : "no folder")
                << w.tab << w.form << w.prefix << w.number << w.file << folder;
    }
}

// Without a folder that exists nothing is written, not even at the root, and the window says
// so and stays open; once a folder is chosen the file goes there and the message names it.
void TstToolPages::makeWindowsNeedFolder()
{
    QFETCH(int, tab);
    QFETCH(QString, form);
    QFETCH(QString, prefix);
    QFETCH(int, number);
    QFETCH(QString, file);
    QFETCH(QString, folder);
    // The folder m_dir/gone is never created; the test checks it still does not exist after OK.
    const QString gone = m_dir.filePath(QStringLiteral("gone"));
    if (!folder.isEmpty())
        folder = gone;
    // Where a file made without a folder would land; removed again should a run put one there.
    const QString atRoot = QStringLiteral("/") + file;
    // A file already at the root would make the check below meaningless, so the test stops here.
    QVERIFY2(!QFile::exists(atRoot), qPrintable(atRoot + " is there before the test"));
    // Removes the root file when the function returns, including the early return of a failed
    // check.
    struct RootGuard { QString path; ~RootGuard() { QFile::remove(path); } } guard{atRoot};

    const QString made = m_dir.filePath(file);
    // Removes a file left by an earlier row, so the size check below sees this run's file.
    QFile::remove(made);
    const QString picture = m_dir.filePath(QStringLiteral("pic.bmp"));
    QVERIFY(writePicture(picture));
    QVERIFY(start(QStringLiteral("en_US")));
    showWindow(QStringLiteral("otherTool"));
    // The OSD make window opens from save-to-computer; the picture tabs open theirs from
    // pictureMake.
    if (tab == 0) {
        click(item(QStringLiteral("osdSaveToComputer")));
    } else {
        click(item(QStringLiteral("toolTab%1").arg(tab)));
        QVERIFY(item(QStringLiteral("picturePath")));
        named(QStringLiteral("picturePath"))->setProperty("text", picture);
        click(item(QStringLiteral("pictureMake")));
    }
    auto *window = qobject_cast<QWindow *>(named(form));
    QVERIFY(window && QTest::qWaitForWindowExposed(window));
    named(prefix + QStringLiteral("Index"))->setProperty("value", number);
    // Only the picture windows have a name field.
    if (tab != 0)
        named(QStringLiteral("makeName"))->setProperty("text", QStringLiteral("Name"));
    named(prefix + QStringLiteral("Path"))->setProperty("text", folder);

    click(item(prefix + QStringLiteral("Ok")));
    // With no usable folder: nothing at the root, no folder created, the window still open, the
    // hint shown and the tool's message box hidden.
    QVERIFY2(!QFile::exists(atRoot), qPrintable(atRoot + " was written"));
    QVERIFY(!QFileInfo::exists(gone));
    QVERIFY(window->isVisible());
    QObject *hint = named(QStringLiteral("makeFolderHint"));
    QVERIFY(hint);
    QVERIFY(hint->property("visible").toBool());
    QCOMPARE(hint->property("text").toString(), QStringLiteral("Please select a folder first!"));
    QVERIFY(!toolBox()->property("visible").toBool());

    // The window goes on working: a folder chosen, the file is made there.
    named(prefix + QStringLiteral("Path"))->setProperty("text", m_dir.path());
    // The hint hides as soon as the path text names an existing folder, before OK is clicked
    // again.
    QVERIFY(!hint->property("visible").toBool());
    click(item(prefix + QStringLiteral("Ok")));
    QVERIFY(boxShows(toolBox(), QStringLiteral("Created!\n") + made));
    // A successful make closes the window.
    QVERIFY(!window->isVisible());
    QVERIFY(QFileInfo(made).size() > 0);
    QVERIFY(!QFile::exists(atRoot));
}

void TstToolPages::listsFollowLanguage()
{
    QVERIFY(start(QStringLiteral("en_US")));
    showWindow(QStringLiteral("otherTool"));
    // Both windows are shown so that both combo boxes exist.
    showWindow(QStringLiteral("supplier_id"));
    QObject *roll = named(QStringLiteral("osdRoll"));
    QObject *series = named(QStringLiteral("seriesBox"));
    QVERIFY(roll && series);
    roll->setProperty("currentIndex", 1);
    series->setProperty("currentIndex", 3);
    QCOMPARE(roll->property("currentText").toString(), QStringLiteral("Scroll Left"));
    QCOMPARE(series->property("currentText").toString(), QStringLiteral("Product Series 4"));
    click(item(QStringLiteral("btn_language")));
    QTRY_COMPARE(roll->property("currentText").toString(), QStringLiteral("向左滚动"));
    QCOMPARE(series->property("currentText").toString(), QStringLiteral("产品系列4"));
    // The selected index survives the language change; only the text is translated.
    QCOMPARE(roll->property("currentIndex").toInt(), 1);
}

void TstToolPages::supplierSend()
{
    // 2500 bytes, byte i being i*7+3, split later into 1024 + 1024 + 452.
    QByteArray content(2500, '\0');
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 7 + 3);
    openSupplier(QStringLiteral("panel.set.box"), content, true);
    // The name field takes "panel" from "panel.set.box".
    QCOMPARE(text(QStringLiteral("supplierName")), QStringLiteral("panel"));
    named(QStringLiteral("supplierBox"))->setProperty("currentIndex", 14);
    named(QStringLiteral("seriesBox"))->setProperty("currentIndex", 15);
    // Index 14 shows as "LED Manufacturer 15".
    QCOMPARE(named(QStringLiteral("supplierBox"))->property("currentText").toString(),
             QStringLiteral("LED Manufacturer 15"));
    // The edited name is the one sent.
    named(QStringLiteral("supplierName"))->setProperty("text", QStringLiteral("P10"));

    QObject *box = named(QStringLiteral("supplierPage"))->property("msgLayer").value<QObject *>();
    QVERIFY(box);
    click(item(QStringLiteral("supplierSet")));
    QVERIFY(boxShows(box, QStringLiteral("Set success!"), 10000));

    // Name record, three chunks, the end command; the success came after its answer.
    const QList<testsupport::EmuRequest> req = m_device->requests();
    QCOMPARE(req.size(), 5);
    QCOMPARE(req[0].cmd, quint8(0xF0));
    QCOMPARE(req[0].dat1, quint8(0x56));
    // 0x0f and 0x10 are the indices 14 and 15 plus one, followed by the edited name "P10" and a
    // zero byte.
    QCOMPARE(req[0].block, testsupport::emu::block(QByteArray::fromHex("000f10") + "P10" + QByteArray(1, '\0')));
    const QList<int> sizes{1024, 1024, 452};
    for (int i = 0; i < 3; ++i) {
        const testsupport::EmuRequest &r = req[1 + i];
        QCOMPARE(r.dat1, quint8(0x57));
        // Each chunk carries 00, its number i, 00, then up to 1024 bytes from offset i * 1024.
        QCOMPARE(r.block, testsupport::emu::block(QByteArray(1, '\0') + char(i) + QByteArray(1, '\0')
                                                 + content.mid(i * 1024, sizes[i])));
    }
    QCOMPARE(req[4].dat1, quint8(0x57));
    // The end command has dat1 0x57 with dat2 to dat4 all zero.
    QCOMPARE(req[4].dat2 | req[4].dat3 | req[4].dat4, 0);
}

void TstToolPages::supplierRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("connectType");
    QTest::addColumn<int>("deviceType");
    // connectType 1 is the UDP link from init; the other values change it before Set.
    QTest::addColumn<QString>("message"); // empty: the wait box times out
    QTest::newRow("no file") << "" << 1 << 0 << "Please complete the information!";
    QTest::newRow("usb link") << "a.box" << 2 << 0 << "An error has occurred in connection!";
    QTest::newRow("serial, other mode") << "a.box" << 0 << 2 << "Serial port type error!";
    QTest::newRow("silent device") << "a.box" << 1 << 0 << "";
}

void TstToolPages::supplierRefused()
{
    QFETCH(QString, file);
    QFETCH(int, connectType);
    QFETCH(int, deviceType);
    QFETCH(QString, message);
    // A short supplierWait, so the silent row's wait box times out quickly.
    ShellTiming::store().set(&ShellTiming::supplierWait, 300);
    openSupplier(file, QByteArray(10, 'x'), false);
    // Written after openSupplier has already connected over UDP, so only the stored ConnectType
    // and DeviceType differ when Set is clicked.
    writeLink({{"ConnectType", connectType}, {"DeviceType", deviceType}});
    QObject *box = named(QStringLiteral("supplierPage"))->property("msgLayer").value<QObject *>();
    QVERIFY(box);
    click(item(QStringLiteral("supplierSet")));
    if (message.isEmpty()) {
        // In the silent row the wait text shows first, then the box's own non-empty timeoutText.
        QVERIFY(boxShows(box, QStringLiteral("Set LED Manufacturer File..."), 2000));
        message = box->property("timeoutText").toString();
        QVERIFY(!message.isEmpty());
    }
    QVERIFY(boxShows(box, message, 5000));
    // Rows with a link other than type 1 must send nothing to the UDP device.
    if (connectType != 1)
        QCOMPARE(m_device->requestCount(), 0);
}

// QTEST_MAIN, since these tests open QML windows.
QTEST_MAIN(TstToolPages)
#include "tst_toolpages.moc"
