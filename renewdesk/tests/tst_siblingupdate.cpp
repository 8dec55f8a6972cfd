// The sibling products' update controls against a real HTTP server on 127.0.0.1.
#include "siblingautoupdatecontrol.h"

#include "debugcapture.h"
#include "updatefixture.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using testsupport::HttpTestServer;
using Body = HttpTestServer::Body;

namespace {

// Every product other than "QUARL" gets the Tindle control, so a misspelt product name quietly
// tests Tindle.
std::unique_ptr<SiblingAutoUpdateControl> makeControl(const QString &product)
{
    if (product == QLatin1String("QUARL"))
        return std::make_unique<QuarlAutoUpdateControl>();
    return std::make_unique<TindleAutoUpdateControl>();
}

// For example, "QUARL" gives "/app-updates/QUARLConfig.txt", which is the file name that the
// fetched column of readsTheList expects when the list is rejected.
QString listPath(const QString &product)
{
    return QStringLiteral("/app-updates/%1Config.txt").arg(product);
}

} // namespace

class TstSiblingUpdate : public updatetest::UpdateTestCase
{
    Q_OBJECT

private:
    // Yields an invalid QVariant when no signalIsNeedUpdate came within the wait; that value
    // compares unequal to both true and false, so a missing signal fails the comparison.
    static QVariant checkList(SiblingAutoUpdateControl &control, const QString &version)
    {
        return updatetest::checkList(control, &SiblingAutoUpdateControl::signalIsNeedUpdate, version).value(0);
    }

private slots:
    void updatesAndStarts_data()
    {
        QTest::addColumn<QString>("product");
        QTest::newRow("Quarl") << "QUARL";
        QTest::newRow("Tindle") << "TINDLE";
    }

    // Runs the whole path: the list names a newer version, the download succeeds, the package and
    // its signature are the only files left, and exitApp calls the counted quit handler once and
    // really starts the package.
    void updatesAndStarts()
    {
        QFETCH(QString, product);
        // The list's first line is the server's version and its second line is the package name.
        m_server->serve(listPath(product), "2.0\nnew.sh");
        servePackage("new.sh");
        auto control = makeControl(product);
        QSignalSpy online(control.get(), &SiblingAutoUpdateControl::signalIsOnline);
        QSignalSpy progress(control.get(), &SiblingAutoUpdateControl::signalReceiveDateUpdate);
        QCOMPARE(checkList(*control, "1.0"), QVariant(true));
        QCOMPARE(online.count(), 1);
        QCOMPARE(online.first().first(), QVariant(true));

        QCOMPARE(updatetest::download(*control), (updatetest::Completes{{true, QString()}}));
        QCOMPARE(progress.last().first().toString(), QStringLiteral("100"));
        // The sorted listing also proves that no partial or leftover files remain in the working
        // directory.
        QCOMPARE(updatetest::filesUnder(QDir::currentPath()), (QStringList{"new.sh", "new.sh.sig"}));
        control->exitApp();
        QCOMPARE(m_quits, 1);
        // The package echoes its first argument into the marker, so the product name followed by
        // echo's newline shows the start argument. The start is detached and asynchronous, hence
        // the retry for up to 10 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(updatetest::readFile(marker()), product.toUtf8() + "\n", 10000);
    }

    // What the list says decides the question and which file updateApp fetches.
    void readsTheList_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("running");
        QTest::addColumn<bool>("newer");
        QTest::addColumn<QString>("fetched");
        QTest::addColumn<QString>("message");
        QTest::newRow("two lines") << QByteArray("2.0\nnew.sh") << "1.0" << true << "new.sh" << "";
        QTest::newRow("CR before the LF") << QByteArray("2.0\r\nnew.sh\r") << "1.0" << true << "new.sh" << "";
        // A trailing LF counts as a malformed list, so nothing is named and updateApp requests the
        // list again instead of a package.
        QTest::newRow("final LF") << QByteArray("2.0\nnew.sh\n") << "1.0" << false << "QUARLConfig.txt"
                                  << QStringLiteral("服务器的配置文件内容有误！");
        QTest::newRow("one line") << QByteArray("2.0") << "1.0" << false << "QUARLConfig.txt"
                                  << QStringLiteral("服务器的配置文件内容有误！");
        QTest::newRow("empty") << QByteArray() << "1.0" << false << "QUARLConfig.txt"
                               << QStringLiteral("没有访问到服务器的配置文件！");
        // The version is not newer, yet the package name is still kept, so updateApp fetches
        // new.sh.
        QTest::newRow("older still names the package") << QByteArray("1.0\nnew.sh") << "2.0" << false << "new.sh"
                                                       << "";
        // The parts are compared as numbers: 10 > 9, so the running 1.10 is newer and no update is
        // asked for.
        QTest::newRow("1.10 against 1.9") << QByteArray("1.9\nnew.sh") << "1.10" << false << "new.sh" << "";
        // Three parts against two makes compareVersions report a different shape and return 0; the
        // package name is still taken.
        QTest::newRow("parts differ in number")
            << QByteArray("2.0.0\nnew.sh") << "1.0" << false << "new.sh"
            << QStringLiteral("当前版本信息和服务器上文件的版本信息格式不一致");
        // A name containing "/" is refused by isPlainFileName, which logs the skipped name.
        QTest::newRow("path as package") << QByteArray("2.0\n../new.sh") << "1.0" << false << "QUARLConfig.txt"
                                         << QStringLiteral("file name from the server skipped:");
    }

    void readsTheList()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, running);
        QFETCH(bool, newer);
        QFETCH(QString, fetched);
        QFETCH(QString, message);
        m_server->serve(listPath("QUARL"), list);
        m_server->serve("/app-updates/new.sh", package());
        testsupport::DebugCapture debug;
        QuarlAutoUpdateControl control;
        QCOMPARE(checkList(control, running), QVariant(newer));
        if (!message.isEmpty())
            QVERIFY(debug.contains(message));
        const int listFetches = m_server->hits(listPath("QUARL"));
        updatetest::download(control);
        // A kept package name is fetched once. Otherwise updateApp requests the list again, so it
        // is hit once more than it had been after the check.
        QCOMPARE(m_server->hits("/app-updates/" + fetched), fetched == "new.sh" ? 1 : listFetches + 1);
        // No request may ever carry "..", whatever the list said.
        QVERIFY(m_server->requests().filter("..").isEmpty());
    }

    // A list that did not arrive whole is a failed list: it names nothing and asks nothing.
    void cutListIsAFailure_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("cut short of its length") << int(Body::CutShort);
        QTest::newRow("reset mid-body") << int(Body::CloseMidBody);
    }

    void cutListIsAFailure()
    {
        QFETCH(int, mode);
        // Half of it is still two lines: a newer version and a package name.
        HttpTestServer::Response r;
        // With 40 x's, even a cut body still holds "2.0" and the start of a package name on a
        // second line, so only the detection of the cut can reject it.
        r.body = "2.0\nnew" + QByteArray(40, 'x') + ".sh";
        r.mode = Body(mode);
        m_server->setResponse(listPath("QUARL"), r);
        QuarlAutoUpdateControl control;
        QSignalSpy completes(&control, &SiblingAutoUpdateControl::signalUpdateComplete);
        // A cut list gives false and exactly one failed completion carrying a non-empty message.
        QCOMPARE(checkList(control, "1.0"), QVariant(false));
        QCOMPARE(completes.count(), 1);
        QCOMPARE(completes.first().first().toBool(), false);
        QVERIFY(!completes.first().at(1).toString().isEmpty());
    }

    void failuresStartNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("downloadText");
        QTest::addColumn<QString>("startText");
        const QString startError = QStringLiteral("Start the main program error!");
        // A downloadText of "?" leaves the download message unchecked. startText is what exitApp
        // must report afterwards.
        QTest::newRow("package not found") << 404 << int(Body::Whole) << "good" << "Not Found" << startError;
        QTest::newRow("package cut short") << 200 << int(Body::CutShort) << "good" << "?" << startError;
        QTest::newRow("closed mid-body") << 200 << int(Body::CloseMidBody) << "good" << "?" << startError;
        // The package downloads successfully (an empty downloadText means success is expected),
        // but only the good key's public key is configured, so starting it fails.
        QTest::newRow("signed by another key") << 200 << int(Body::Whole) << "other" << ""
                                               << "signature does not match";
        QTest::newRow("no signature") << 200 << int(Body::Whole) << "none" << ""
                                      << "signature file new.sh.sig is missing";
    }

    void failuresStartNothing()
    {
        QFETCH(int, status);
        QFETCH(int, mode);
        QFETCH(QString, signature);
        QFETCH(QString, downloadText);
        QFETCH(QString, startText);
        m_server->serve(listPath("TINDLE"), "2.0\nnew.sh");
        HttpTestServer::Response r;
        r.status = status;
        r.mode = Body(mode);
        r.body = package();
        m_server->setResponse("/app-updates/new.sh", r);
        // The "none" rows serve no .sig file at all.
        if (signature != "none")
            m_server->serve("/app-updates/new.sh.sig", (signature == "good" ? m_key : m_otherKey).sign(package()));

        TindleAutoUpdateControl control;
        QCOMPARE(checkList(control, "1.0"), QVariant(true));
        const updatetest::Completes completes = updatetest::download(control);
        QCOMPARE(completes.size(), 1);
        QCOMPARE(completes.first().first, downloadText.isEmpty());
        if (downloadText != "?")
            QVERIFY2(completes.first().second.contains(downloadText), qPrintable(completes.first().second));
        // No ".part" download file may remain, whether the download failed or succeeded.
        QCOMPARE(updatetest::filesUnder(QDir::currentPath()).filter(".part"), QStringList());
        // The package stays on disk only when its download succeeded.
        QCOMPARE(QFile::exists("new.sh"), downloadText.isEmpty());

        // The spy is created after the download, so it counts only the completion that exitApp
        // reports.
        QSignalSpy after(&control, &SiblingAutoUpdateControl::signalUpdateComplete);
        control.exitApp();
        QCOMPARE(after.count(), 1);
        QCOMPARE(after.first().first().toBool(), false);
        QVERIFY2(after.first().at(1).toString().contains(startText), qPrintable(after.first().at(1).toString()));
        // The quit handler was never called and the marker was never written, so nothing was
        // started.
        QCOMPARE(m_quits, 0);
        QVERIFY(!QFile::exists(marker()));
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstSiblingUpdate)
#include "tst_siblingupdate.moc"
