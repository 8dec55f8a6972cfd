// The program's update control against a real HTTP server on 127.0.0.1.
#include "brenvoautoupdatecontrol.h"
#include "renewdesk.h"

#include "debugcapture.h"
#include "updatefixture.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

using testsupport::HttpTestServer;
using Body = HttpTestServer::Body;

namespace {

// Server path of the Brenvo list; tests replace its response and count its hits.
const QString kList = QStringLiteral("/app-updates/BRENVOConfig.txt");

QString served(const QString &name)
{
    return QStringLiteral("/app-updates/") + name;
}

// Without a name this is the BinFile directory itself, ending in a slash.
QString binFile(const QString &name = QString())
{
    return QDir::currentPath() + QStringLiteral("/BinFile/") + name;
}

// Deterministic content led by the name. For example, "x" gives "x:" and then appends 2 % 997, 3 %
// 997 and so on ("x:23…") until the size is reached, then cuts to size.
QByteArray firmware(const QString &name, int size = 64 * 1024)
{
    QByteArray bytes = name.toUtf8() + ':';
    while (bytes.size() < size)
        bytes += QByteArray::number(bytes.size() % 997);
    return bytes.left(size);
}

// The loaded translation of the one model name that has one.
class ModelTranslator : public QTranslator
{
public:
    // Only this context and source are translated; every other lookup returns empty and stays
    // untranslated.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "BrenvoAutoUpdateControl") == 0 && qstrcmp(source, "HALVOJUVRAPROVIN") == 0)
            return QStringLiteral("Bosheran");
        return QString();
    }
    // Reporting non-empty keeps the translator from being treated as having nothing loaded.
    bool isEmpty() const override { return false; }
};

// What one download sequence reported.
struct Sequence
{
    // The names from signalCurrentDownLoadFile, in order.
    QStringList files;
    updatetest::Completes completes;
    // The number of newBinFileBeLoaded emissions.
    int loaded = 0;
    // Each signalReceiveDateUpdate text, in order.
    QStringList progress;
};

} // namespace

class TstBrenvoUpdate : public updatetest::UpdateTestCase
{
    Q_OBJECT

private:
    // Serves a list naming `firmwareNames` and serves those files too.
    void serveList(const QString &version, const QString &packageName, const QStringList &firmwareNames)
    {
        // Uses the CR LF list shape: version, package, a third line that is skipped, then one line
        // per firmware, each of which is also served.
        QString list = version + "\r\n" + packageName + "\r\nnot read\r\n";
        for (const QString &name : firmwareNames) {
            list += name + "\r\n";
            m_server->serve(served(name), firmware(name));
        }
        m_server->serve(kList, list.toUtf8());
    }

    // Returns the arguments of signalIsNeedUpdate after a check at `version`: [isUpdate, number].
    static QList<QVariant> checkList(BrenvoAutoUpdateControl &control, const QString &version)
    {
        return updatetest::checkList(control, &BrenvoAutoUpdateControl::signalIsNeedUpdate, version);
    }

    Sequence runSequence(BrenvoAutoUpdateControl &control)
    {
        Sequence s;
        // The spies are made before the download starts, so they capture every signal of the run.
        QSignalSpy files(&control, &BrenvoAutoUpdateControl::signalCurrentDownLoadFile);
        QSignalSpy loaded(&control, &BrenvoAutoUpdateControl::newBinFileBeLoaded);
        QSignalSpy progress(&control, &BrenvoAutoUpdateControl::signalReceiveDateUpdate);
        s.completes = updatetest::download(control);
        for (const QList<QVariant> &f : qAsConst(files))
            s.files << f.at(0).toString();
        s.loaded = loaded.count();
        for (const QList<QVariant> &p : qAsConst(progress))
            s.progress << p.at(0).toString();
        return s;
    }

    static QStringList partFiles()
    {
        // Any ".part" file left over from a download that did not finish.
        return updatetest::filesUnder(QDir::currentPath()).filter(QStringLiteral(".part"));
    }

private slots:
    void updatesAndStartsThePackage_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("whole bodies") << int(Body::Whole);
        QTest::newRow("no length") << int(Body::NoLength);
        // -1 is not a Body mode; it selects the redirect row.
        QTest::newRow("redirect on the same host") << -1;
    }

    void updatesAndStartsThePackage()
    {
        QFETCH(int, mode);
        const QString fw = QStringLiteral("FW_HALVOMESK_a.bin");
        serveList("1.0.1.16", "pkg.sh", {fw});
        servePackage("pkg.sh");
        HttpTestServer::Response r;
        r.body = firmware(fw);
        // The original path answers 302 to "/elsewhere/" on the same server, and the body moves
        // there.
        if (mode < 0) {
            r.status = 302;
            r.location = m_server->url("/elsewhere/" + fw).toUtf8();
            m_server->serve("/elsewhere/" + fw, r.body);
            r.body.clear();
        } else {
            r.mode = Body(mode);
        }
        m_server->setResponse(served(fw), r);

        BrenvoAutoUpdateControl control;
        QSignalSpy online(&control, &BrenvoAutoUpdateControl::signalIsOnline);
        QCOMPARE(checkList(control, "1.0.1.15"), (QList<QVariant>{true, 0}));
        QCOMPARE(online.count(), 1);
        QCOMPARE(online.first().first().toBool(), true);

        QSignalSpy need(&control, &BrenvoAutoUpdateControl::signalIsNeedUpdate);
        control.setDeviceType(0x220000);
        // Setting the device type and then the link state produces exactly one need signal for the
        // HALVOMESK firmware that 0x220000 selects.
        control.setConnectState(true);
        QCOMPARE(need.count(), 1);
        QCOMPARE(need.first(), (QList<QVariant>{true, 0}));

        const Sequence s = runSequence(control);
        // The package is downloaded before the firmware.
        QCOMPARE(s.files, (QStringList{"pkg.sh", fw}));
        QCOMPARE(s.completes, (QList<QPair<bool, QString>>{{true, QString()}}));
        // One newBinFileBeLoaded per file.
        QCOMPARE(s.loaded, 2);
        QVERIFY(!s.progress.isEmpty());
        // Progress ends at "100", and every value stays within 0 to 100.
        QCOMPARE(s.progress.last(), QStringLiteral("100"));
        for (const QString &p : s.progress)
            QVERIFY2(p.toDouble() >= 0 && p.toDouble() <= 100, qPrintable(p));
        // BinFile holds the firmware, the package and its signature, and no partial file.
        QCOMPARE(updatetest::filesUnder(QDir::currentPath()),
                 (QStringList{"BinFile/" + fw, "BinFile/pkg.sh", "BinFile/pkg.sh.sig"}));
        QCOMPARE(updatetest::readFile(binFile(fw)), firmware(fw));
        QCOMPARE(updatetest::readFile(binFile("pkg.sh")), package());

        control.exitApp();
        QCOMPARE(m_quits, 1);
        // The started package writes its argument, the product name BRENVO, to the marker.
        QTRY_COMPARE_WITH_TIMEOUT(updatetest::readFile(marker()), QByteArray("BRENVO\n"), 10000);
    }

    void picksFirmwareForTheDevice_data()
    {
        QTest::addColumn<QString>("running");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QStringList>("expected");
        const QStringList mesk{"FW_halvomesk_a.bin", "FW_HALVOMESK_b.bin", "FW_DRUMECOBE_c.bin"};
        // The lower-case "halvomesk" file matches too, while the DRUMECOBE file does not.
        QTest::newRow("model name in any case") << "1.1" << mesk << 0x220000 << QStringList() << false
                                                << QStringList{"FW_halvomesk_a.bin", "FW_HALVOMESK_b.bin"};
        // A file already in BinFile is not fetched again.
        QTest::newRow("file already present") << "1.1" << mesk << 0x220000 << QStringList{"FW_halvomesk_a.bin"}
                                              << false << QStringList{"FW_HALVOMESK_b.bin"};
        // No name fits 0x410100, so nothing is asked and the download fails for want of a file
        // name.
        QTest::newRow("nothing fits") << "1.1" << mesk << 0x410100 << QStringList() << false << QStringList();
        const QStringList pebro{"pebro_x.bin", "pebro+_y.bin"};
        // "pebro" also matches inside "pebro+", so both files are picked.
        QTest::newRow("substring: pebro picks pebro+") << "1.1" << pebro << 0x410100 << QStringList() << false
                                                       << pebro;
        // 0x410103 picks only the "pebro+" file.
        QTest::newRow("pebro+ only its own") << "1.1" << pebro << 0x410103 << QStringList() << false
                                             << QStringList{"pebro+_y.bin"};
        const QStringList unknown{"UnknownType_z.bin", "FW_HALVOMESK_b.bin"};
        // An unlisted code and -1 both pick UnknownType_z.bin, not the HALVOMESK file.
        QTest::newRow("unlisted code") << "1.1" << unknown << 0x123456 << QStringList() << false
                                       << QStringList{"UnknownType_z.bin"};
        QTest::newRow("code -1") << "1.1" << unknown << -1 << QStringList() << false
                                 << QStringList{"UnknownType_z.bin"};
        const QStringList vin{"FW_Bosheran_a.bin", "FW_HALVOJUVRAPROVIN_b.bin"};
        // 0x290200 matches the untranslated model name unless the translator supplies another
        // name.
        QTest::newRow("0x290200 untranslated") << "1.1" << vin << 0x290200 << QStringList() << false
                                               << QStringList{"FW_HALVOJUVRAPROVIN_b.bin"};
        QTest::newRow("0x290200 translated") << "1.1" << vin << 0x290200 << QStringList() << true
                                             << QStringList{"FW_Bosheran_a.bin"};
        // Running 1.0 against 1.1 queues the package. The expected sequence has the package named
        // twice before the firmware.
        QTest::newRow("package named like the model is queued twice")
            << "1.0" << QStringList{"FW_HALVOMESK_b.bin"} << 0x220000 << QStringList() << false
            << QStringList{"HALVOMESK_setup.sh", "HALVOMESK_setup.sh", "FW_HALVOMESK_b.bin"};
    }

    void picksFirmwareForTheDevice()
    {
        QFETCH(QString, running);
        QFETCH(QStringList, names);
        QFETCH(int, code);
        QFETCH(QStringList, present);
        QFETCH(bool, translated);
        QFETCH(QStringList, expected);
        serveList("1.1", "HALVOMESK_setup.sh", names);
        servePackage("HALVOMESK_setup.sh");
        // BinFile is created first so that "present" files can be placed in it.
        QDir().mkpath(binFile());
        for (const QString &name : present)
            QVERIFY(updatetest::writeFile(binFile(name), "old"));
        ModelTranslator translator;
        // The translator is in place only across setDeviceType and is removed at once, so the
        // translation is read when the device type is set.
        if (translated)
            QCoreApplication::installTranslator(&translator);

        BrenvoAutoUpdateControl control;
        // "1.1" equals the list version, so the list is not newer and number is 1.
        const bool newer = running != "1.1";
        QCOMPARE(checkList(control, running), (QList<QVariant>{newer, newer ? 0 : 1}));
        QSignalSpy need(&control, &BrenvoAutoUpdateControl::signalIsNeedUpdate);
        control.setDeviceType(code);
        QCoreApplication::removeTranslator(&translator);
        control.setConnectState(true);
        // With nothing picked, no need signal comes and the download fails with the empty-name
        // message.
        if (expected.isEmpty()) {
            QCOMPARE(need.count(), 0);
            QCOMPARE(runSequence(control).completes,
                     (QList<QPair<bool, QString>>{{false, QStringLiteral("下载文件的文件名为空")}}));
            return;
        }
        QCOMPARE(need.count(), 1);
        QCOMPARE(need.first(), (QList<QVariant>{true, newer ? 0 : 1}));
        const Sequence s = runSequence(control);
        QCOMPARE(s.files, expected);
        QCOMPARE(s.completes, (QList<QPair<bool, QString>>{{true, QString()}}));
        QCOMPARE(s.loaded, expected.size());
        for (const QString &name : expected)
            QVERIFY2(QFile::exists(binFile(name)), qPrintable(name));
        // Without a newer program there is nothing to start.
        if (!newer) {
            QSignalSpy completes(&control, &BrenvoAutoUpdateControl::signalUpdateComplete);
            control.exitApp();
            QCOMPARE(completes.count(), 0);
            QCOMPARE(m_quits, 0);
        }
    }

    void comparesVersions_data()
    {
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("online");
        QTest::addColumn<bool>("newer");
        QTest::addColumn<bool>("formatMessage");
        QTest::newRow("last part newer") << "1.0.1.15" << "1.0.1.16" << true << false;
        QTest::newRow("equal") << "1.0.1.16" << "1.0.1.16" << false << false;
        QTest::newRow("running newer") << "1.0.2" << "1.0.1" << false << false;
        // Parts compare as numbers: 10 beats 9.
        QTest::newRow("1.10 against 1.9") << "1.10" << "1.9" << false << false;
        QTest::newRow("1.9 against 1.10") << "1.9" << "1.10" << true << false;
        // Different part counts log the format message and never count as newer.
        QTest::newRow("1.2 against 1.2.0") << "1.2" << "1.2.0" << false << true;
        // A version that was never set has one part, like "2", and reads as older; against
        // two-part "1.0" the shapes differ.
        QTest::newRow("never set against 2") << "" << "2" << true << false;
        QTest::newRow("never set against 1.0") << "" << "1.0" << false << true;
        // A part that is not a number reads 0, so "1.a" equals "1.0" and is older than "1.1".
        QTest::newRow("part not a number reads 0") << "1.a" << "1.0" << false << false;
        QTest::newRow("part not a number, list newer") << "1.a" << "1.1" << true << false;
    }

    void comparesVersions()
    {
        QFETCH(QString, running);
        QFETCH(QString, online);
        QFETCH(bool, newer);
        QFETCH(bool, formatMessage);
        serveList(online, "pkg.sh", {"FW_HALVOMESK_a.bin"});
        testsupport::DebugCapture debug;
        BrenvoAutoUpdateControl control;
        QCOMPARE(checkList(control, running), (QList<QVariant>{newer, newer ? 0 : 1}));
        QCOMPARE(debug.contains(QStringLiteral("当前BRENVO版本信息和服务器上BRENVO文件的版本信息格式不一致")),
                 formatMessage);
        // The firmware names arrive whatever the versions say.
        QSignalSpy need(&control, &BrenvoAutoUpdateControl::signalIsNeedUpdate);
        control.setDeviceType(0x220000);
        // The need signal comes even with the link state false, and even when the program is not
        // newer.
        control.setConnectState(false);
        QCOMPARE(need.count(), 1);
        QCOMPARE(need.first(), (QList<QVariant>{true, newer ? 0 : 1}));
    }

    // The list worker runs again for a second check; an earlier newer version stays asked for.
    void checksTheListAgain()
    {
        // A list with no firmware, so only the package can be asked for.
        serveList("1.0.1.16", "pkg.sh", {});
        BrenvoAutoUpdateControl control;
        QCOMPARE(checkList(control, "1.0.1.15"), (QList<QVariant>{true, 0}));
        serveList("1.0.1.15", "pkg.sh", {});
        // The equal version keeps the earlier verdict, true, but number is 1 because the package
        // is not queued again.
        QCOMPARE(checkList(control, "1.0.1.15"), (QList<QVariant>{true, 1}));
        QCOMPARE(m_server->hits(kList), 2);
    }

    void refusesBadLists_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("failed");
        // Long enough that the half a cut transfer delivers still reads as a list that names a
        // newer program and firmware for the device.
        QByteArray whole = "1.0.1.16\r\npkg.sh\r\nx\r\n";
        for (int i = 0; i < 20; ++i)
            whole += "FW_HALVOMESK_" + QByteArray::number(i) + ".bin\r\n";
        const QString malformed = QStringLiteral("服务器的配置文件内容有误！");
        const QString empty = QStringLiteral("没有访问到服务器的配置文件！");
        // LF endings give a single line, so the list counts as malformed.
        QTest::newRow("LF line ends") << QByteArray("1.0.1.16\npkg.sh\nx\nFW_HALVOMESK_a.bin\n") << 200
                                      << int(Body::Whole) << malformed << false;
        QTest::newRow("two lines") << QByteArray("1.0.1.16\r\npkg.sh") << 200 << int(Body::Whole) << malformed
                                   << false;
        // An empty body logs the "not reached" message rather than the malformed one.
        QTest::newRow("empty") << QByteArray() << 200 << int(Body::Whole) << empty << false;
        QTest::newRow("not found") << QByteArray("1.0.1.16\r\npkg.sh\r\nx\r\n") << 404 << int(Body::Whole)
                                   << empty << true;
        QTest::newRow("cut short of its length") << whole << 200 << int(Body::CutShort) << empty << true;
        QTest::newRow("reset mid-body") << whole << 200 << int(Body::CloseMidBody) << empty << true;
    }

    void refusesBadLists()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(int, mode);
        QFETCH(QString, message);
        QFETCH(bool, failed);
        HttpTestServer::Response r;
        r.status = status;
        r.body = body;
        r.mode = Body(mode);
        m_server->setResponse(kList, r);
        for (int i = 0; i < 20; ++i)
            m_server->serve(served(QStringLiteral("FW_HALVOMESK_%1.bin").arg(i)), firmware("fw"));
        servePackage("pkg.sh");
        testsupport::DebugCapture debug;
        BrenvoAutoUpdateControl control;
        QSignalSpy completes(&control, &BrenvoAutoUpdateControl::signalUpdateComplete);
        // Every bad list yields {false, 1}.
        QCOMPARE(checkList(control, "1.0.1.15"), (QList<QVariant>{false, 1}));
        QVERIFY(debug.contains(message));
        // A list that did not arrive whole is reported as failed, never read.
        QCOMPARE(completes.count(), failed ? 1 : 0);
        if (failed)
            QCOMPARE(completes.first().first().toBool(), false);
        // Nothing was named: the device and the link state ask nothing.
        QSignalSpy asked(&control, &BrenvoAutoUpdateControl::signalIsNeedUpdate);
        control.setDeviceType(0x220000);
        control.setConnectState(true);
        control.setConnectState(false);
        QCOMPARE(asked.count(), 0);
        QCOMPARE(runSequence(control).completes,
                 (QList<QPair<bool, QString>>{{false, QStringLiteral("下载文件的文件名为空")}}));
        // Nothing at all is written under the current directory.
        QCOMPARE(updatetest::filesUnder(QDir::currentPath()), QStringList());
    }

    void failedDownloadStartsNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        const QString a = QStringLiteral("FW_HALVOMESK_a.bin");
        QTest::newRow("404 in the middle") << a << 404 << int(Body::Whole) << "Not Found";
        QTest::newRow("status 500") << a << 500 << int(Body::Whole) << "Internal Server Error";
        // Empty text: the transfer errors of these rows are only required to be non-empty.
        QTest::newRow("cut short of its length") << a << 200 << int(Body::CutShort) << "";
        QTest::newRow("closed mid-body") << a << 200 << int(Body::CloseMidBody) << "";
        // A redirect to "localhost" counts as another host than the server's address.
        QTest::newRow("redirect to another host") << a << 302 << int(Body::Whole) << "Redirect";
        QTest::newRow("package not found") << "pkg.sh" << 404 << int(Body::Whole) << "Not Found";
        QTest::newRow("package cut short") << "pkg.sh" << 200 << int(Body::CutShort) << "";
    }

    void failedDownloadStartsNothing()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        QFETCH(int, mode);
        QFETCH(QString, text);
        const QStringList fw{"FW_HALVOMESK_a.bin", "FW_HALVOMESK_b.bin"};
        serveList("1.0.1.16", "pkg.sh", fw);
        servePackage("pkg.sh");
        HttpTestServer::Response r;
        r.status = status;
        r.mode = Body(mode);
        // The failing response keeps the file's real body, so only its status or transfer mode
        // fails.
        r.body = name == "pkg.sh" ? package() : firmware(name);
        if (status == 302)
            r.location = QStringLiteral("http://localhost:%1/app-updates/%2").arg(m_server->port()).arg(name).toUtf8();
        m_server->setResponse(served(name), r);

        BrenvoAutoUpdateControl control;
        QCOMPARE(checkList(control, "1.0.1.15"), (QList<QVariant>{true, 0}));
        control.setDeviceType(0x220000);
        control.setConnectState(true);
        const Sequence s = runSequence(control);
        // Every file is still attempted and announced after one fails; the failure is reported
        // once, at the end.
        QCOMPARE(s.files, (QStringList{"pkg.sh", fw.at(0), fw.at(1)}));
        QCOMPARE(s.loaded, 3);
        QCOMPARE(s.completes.size(), 1);
        QCOMPARE(s.completes.first().first, false);
        QVERIFY(!s.completes.first().second.isEmpty());
        QVERIFY2(s.completes.first().second.contains(text), qPrintable(s.completes.first().second));
        // The failed file leaves neither a finished nor a partial file, while the others are kept.
        QVERIFY(!QFile::exists(binFile(name)));
        QCOMPARE(partFiles(), QStringList());
        for (const QString &other : fw)
            QCOMPARE(QFile::exists(binFile(other)), other != name);

        // No quit is recorded and the package never runs.
        control.exitApp();
        QCOMPARE(m_quits, 0);
        QVERIFY(!QFile::exists(marker()));
    }

    void refusesUnverifiedPackage_data()
    {
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("text");
        QTest::newRow("signed by another key") << "other" << "signature does not match";
        QTest::newRow("no signature on the server") << "none" << "signature file pkg.sh.sig is missing";
        // An empty key variable takes the place of the public key.
        QTest::newRow("no key set") << "nokey" << "no public key";
    }

    void refusesUnverifiedPackage()
    {
        QFETCH(QString, signature);
        QFETCH(QString, text);
        serveList("1.0.1.16", "pkg.sh", {});
        servePackage("pkg.sh");
        if (signature == "other")
            m_server->serve(served("pkg.sh.sig"), m_otherKey.sign(package()));
        else if (signature == "none")
            m_server->remove(served("pkg.sh.sig"));
        else
            qputenv("BRENVO_UPDATE_PUBLIC_KEY", "");

        BrenvoAutoUpdateControl control;
        QCOMPARE(checkList(control, "1.0.1.15"), (QList<QVariant>{true, 0}));
        control.setDeviceType(0x220000);
        control.setConnectState(true);
        // The download itself succeeds; the signature is checked only when exitApp starts the
        // package.
        QCOMPARE(runSequence(control).completes, (QList<QPair<bool, QString>>{{true, QString()}}));
        QCOMPARE(partFiles(), QStringList());

        QSignalSpy completes(&control, &BrenvoAutoUpdateControl::signalUpdateComplete);
        control.exitApp();
        QCOMPARE(completes.count(), 1);
        QCOMPARE(completes.first().first().toBool(), false);
        QVERIFY2(completes.first().at(1).toString().contains(text), qPrintable(completes.first().at(1).toString()));
        QCOMPARE(m_quits, 0);
        QVERIFY(!QFile::exists(marker()));
    }

    void takesFileNamesOnly()
    {
        // The list mixes names that have path parts, dot names and separators of both kinds with
        // two plain names, one containing a space and '#'.
        const QString list = QStringLiteral("1.0.1.16\r\n../evil.sh\r\nx\r\n../evil_HALVOMESK.bin\r\n..\r\n"
                                            ".evil_HALVOMESK\r\nsub\\evil_HALVOMESK.bin\r\nsub/evil_HALVOMESK.bin\r\n"
                                            "FW HALVOMESK #b.bin\r\nFW_HALVOMESK_a.bin\r\n");
        m_server->serve(kList, list.toUtf8());
        for (const QString &name : {QStringLiteral("FW HALVOMESK #b.bin"), QStringLiteral("FW_HALVOMESK_a.bin")})
            m_server->serve(served(name), firmware(name));
        testsupport::DebugCapture debug;
        BrenvoAutoUpdateControl control;
        // The package name is refused, so no program update is offered.
        QCOMPARE(checkList(control, "1.0.1.15"), (QList<QVariant>{false, 1}));
        QVERIFY(debug.contains(QStringLiteral("file name from the server skipped:")));
        control.setDeviceType(0x220000);
        control.setConnectState(true);
        const Sequence s = runSequence(control);
        // Only the two plain names are fetched.
        QCOMPARE(s.files, (QStringList{"FW HALVOMESK #b.bin", "FW_HALVOMESK_a.bin"}));
        QCOMPARE(s.completes, (QList<QPair<bool, QString>>{{true, QString()}}));
        QCOMPARE(updatetest::filesUnder(QDir::currentPath()),
                 (QStringList{"BinFile/FW HALVOMESK #b.bin", "BinFile/FW_HALVOMESK_a.bin"}));
        QVERIFY(m_server->requests().filter("evil").isEmpty());
        // The space and '#' are sent percent-encoded in the request path.
        QVERIFY(m_server->requests().contains("/app-updates/FW%20HALVOMESK%20%23b.bin"));
        // Nothing is written next to the current directory either.
        QVERIFY(QDir(QDir::currentPath() + "/..").entryList({"*evil*"}).isEmpty());
    }

    // A download that is still running when the pairs are made again, or when the control
    // goes, is stopped and leaves nothing behind; updateApp meanwhile changes nothing.
    void stopsARunningDownload_data()
    {
        QTest::addColumn<bool>("destroy");
        QTest::newRow("new device type") << false;
        QTest::newRow("control destroyed") << true;
    }

    void stopsARunningDownload()
    {
        QFETCH(bool, destroy);
        const QString a = QStringLiteral("FW_HALVOMESK_a.bin");
        // Running 1.0 equals the list version, so only the firmware is queued, and "a" stalls
        // mid-body.
        serveList("1.0", "pkg.sh", {a, "FW_HALVOMESK_b.bin"});
        HttpTestServer::Response stall;
        stall.mode = Body::Stall;
        stall.body = firmware(a, 256 * 1024);
        m_server->setResponse(served(a), stall);

        auto control = std::make_unique<BrenvoAutoUpdateControl>();
        QCOMPARE(checkList(*control, "1.0"), (QList<QVariant>{false, 1}));
        control->setDeviceType(0x220000);
        control->setConnectState(true);
        QSignalSpy files(control.get(), &BrenvoAutoUpdateControl::signalCurrentDownLoadFile);
        QSignalSpy completes(control.get(), &BrenvoAutoUpdateControl::signalUpdateComplete);
        control->updateApp();
        // The download is running once its partial file has bytes.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(binFile(a + ".part")).size() > 0, 10000);
        control->updateApp();
        // The second updateApp neither announces another file nor requests "a" again.
        QCOMPARE(files.count(), 1);
        QCOMPARE(m_server->hits(served(a)), 1);

        if (destroy) {
            // Destroying the control stops the transfer and removes its partial file.
            control.reset();
            QCOMPARE(updatetest::filesUnder(QDir::currentPath()), QStringList());
            return;
        }
        // Setting the device type again stops the running download and leaves no partial file.
        control->setDeviceType(0x220000);
        QCOMPARE(updatetest::filesUnder(QDir::currentPath()), QStringList());
        m_server->releaseStalled();
        QCoreApplication::processEvents();
        // Releasing the stalled response afterwards delivers no completion from the stopped
        // worker.
        QCOMPARE(completes.count(), 0);

        // With "a" served normally, a fresh run fetches both files.
        m_server->serve(served(a), stall.body);
        const Sequence s = runSequence(*control);
        QCOMPARE(s.files, (QStringList{a, "FW_HALVOMESK_b.bin"}));
        QCOMPARE(s.completes, (QList<QPair<bool, QString>>{{true, QString()}}));
        QCOMPARE(updatetest::readFile(binFile(a)), stall.body);
    }

    void progressText_data()
    {
        QTest::addColumn<qlonglong>("received");
        QTest::addColumn<qlonglong>("total");
        QTest::addColumn<QStringList>("texts");
        // 4567 of 10000 is 45.67%, which rounds to "46".
        QTest::newRow("0.4567") << 4567LL << 10000LL << QStringList{"46"};
        QTest::newRow("a third") << 1LL << 3LL << QStringList{"33"};
        QTest::newRow("0.57") << 57LL << 100LL << QStringList{"57"};
        QTest::newRow("nothing yet") << 0LL << 100LL << QStringList{"0"};
        QTest::newRow("all") << 100LL << 100LL << QStringList{"100"};
        // More than announced is capped at "100".
        QTest::newRow("more than announced") << 150LL << 100LL << QStringList{"100"};
        // An unknown total (-1) emits no text.
        QTest::newRow("no length") << 2048LL << -1LL << QStringList();
        // Nothing of nothing counts as complete.
        QTest::newRow("empty file") << 0LL << 0LL << QStringList{"100"};
    }

    void progressText()
    {
        QFETCH(qlonglong, received);
        QFETCH(qlonglong, total);
        QFETCH(QStringList, texts);
        BrenvoAutoUpdateControl control;
        QSignalSpy progress(&control, &BrenvoAutoUpdateControl::signalReceiveDateUpdate);
        // Called directly, with no worker as sender.
        control.rFroUThread_receiveDateUpdate(received, total);
        QStringList got;
        for (const QList<QVariant> &p : qAsConst(progress))
            got << p.first().toString();
        QCOMPARE(got, texts);
    }

    void failedLookupFetchesNothing()
    {
        // The lookup uses the host named in this variable, which cannot resolve.
        qputenv("BRENVO_UPDATE_LOOKUP_HOST", "no host!");
        testsupport::DebugCapture debug;
        BrenvoAutoUpdateControl control;
        QSignalSpy online(&control, &BrenvoAutoUpdateControl::signalIsOnline);
        control.checkNetWorkOnline();
        QVERIFY(online.wait(10000));
        QCOMPARE(online.first().first().toBool(), false);
        QVERIFY(debug.contains(QStringLiteral("Lookup failed:")));
        // A failed lookup sends no request to the server.
        QCOMPARE(m_server->requests(), QStringList());
    }

    void registersForQml()
    {
        public_Autoupdate_Desktop::initRegisterType_Autoupdate_Desktop();
        QQmlEngine engine;
        // Each control is created through its own module, 1.0, and keeps its class name.
        for (const char *type : {"BrenvoAutoUpdateControl", "QuarlAutoUpdateControl", "TindleAutoUpdateControl"}) {
            QQmlComponent component(&engine);
            component.setData(QStringLiteral("import QtQml 2.0\nimport %1 1.0\n%1 {}").arg(type).toUtf8(), QUrl());
            std::unique_ptr<QObject> object(component.create());
            QVERIFY2(object, qPrintable(component.errorString()));
            QCOMPARE(object->metaObject()->className(), type);
        }
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.0\nimport BrenvoAutoUpdateControl 1.0\n"
                          "BrenvoAutoUpdateControl { property string path: getBinFilePath() }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // getBinFilePath returns the BinFile path without a trailing slash.
        QCOMPARE(object->property("path").toString(), QDir::currentPath() + "/BinFile");
    }
};

QTEST_MAIN(TstBrenvoUpdate)
#include "tst_brenvoupdate.moc"
