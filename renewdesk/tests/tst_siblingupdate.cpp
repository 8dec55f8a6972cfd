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

std::unique_ptr<SiblingAutoUpdateControl> makeControl(const QString &product)
{
    if (product == QLatin1String("QUARL"))
        return std::make_unique<QuarlAutoUpdateControl>();
    return std::make_unique<TindleAutoUpdateControl>();
}

QString listPath(const QString &product)
{
    return QStringLiteral("/app-updates/%1Config.txt").arg(product);
}

} // namespace

class TstSiblingUpdate : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<HttpTestServer> m_server;
    updatetest::KeyPair m_key{QStringLiteral("good")};
    updatetest::KeyPair m_otherKey{QStringLiteral("other")};
    QTemporaryDir m_markerDir;
    int m_quits = 0;

    QString marker() const { return m_markerDir.filePath(QStringLiteral("started")); }
    QByteArray package() const { return updatetest::markerPackage(marker()); }

    // Fetches the list; returns the one signalIsNeedUpdate answer.
    QVariant checkList(SiblingAutoUpdateControl &control, const QString &version)
    {
        QSignalSpy need(&control, &SiblingAutoUpdateControl::signalIsNeedUpdate);
        control.setVersion(version);
        control.checkNetWorkOnline();
        if (!need.wait(10000) && need.isEmpty())
            return QVariant();
        return need.first().first();
    }

    // Runs updateApp to its end; returns every signalUpdateComplete.
    QList<QPair<bool, QString>> download(SiblingAutoUpdateControl &control)
    {
        QSignalSpy completes(&control, &SiblingAutoUpdateControl::signalUpdateComplete);
        control.updateApp();
        testsupport::waitFor([&] { return !completes.isEmpty(); }, 20000);
        QCoreApplication::processEvents();
        QList<QPair<bool, QString>> out;
        for (const QList<QVariant> &c : qAsConst(completes))
            out.append({c.at(0).toBool(), c.at(1).toString()});
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QDir::current().dirName().endsWith(QLatin1String("_work")),
                 "run through ctest: the test empties its working directory");
        QVERIFY(m_key.isValid());
        QVERIFY(m_otherKey.isValid());
        renewdesk::setQuitHandler([this] { ++m_quits; });
    }

    void init()
    {
        updatetest::emptyWorkDir();
        QFile::remove(marker());
        m_quits = 0;
        m_server.reset(new HttpTestServer);
        QVERIFY(m_server->isListening());
        updatetest::useServer(*m_server);
        qputenv("BRENVO_UPDATE_PUBLIC_KEY", m_key.publicKey());
    }

    void cleanupTestCase() { renewdesk::setQuitHandler(nullptr); }

    void updatesAndStarts_data()
    {
        QTest::addColumn<QString>("product");
        QTest::newRow("Quarl") << "QUARL";
        QTest::newRow("Tindle") << "TINDLE";
    }

    void updatesAndStarts()
    {
        QFETCH(QString, product);
        m_server->serve(listPath(product), "2.0\nnew.sh");
        m_server->serve("/app-updates/new.sh", package());
        m_server->serve("/app-updates/new.sh.sig", m_key.sign(package()));
        auto control = makeControl(product);
        QSignalSpy online(control.get(), &SiblingAutoUpdateControl::signalIsOnline);
        QSignalSpy progress(control.get(), &SiblingAutoUpdateControl::signalReceiveDateUpdate);
        QCOMPARE(checkList(*control, "1.0"), QVariant(true));
        QCOMPARE(online.count(), 1);
        QCOMPARE(online.first().first(), QVariant(true));

        QCOMPARE(download(*control), (QList<QPair<bool, QString>>{{true, QString()}}));
        QCOMPARE(progress.last().first().toString(), QStringLiteral("100"));
        QCOMPARE(updatetest::filesUnder(QDir::currentPath()), (QStringList{"new.sh", "new.sh.sig"}));
        control->exitApp();
        QCOMPARE(m_quits, 1);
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
        QTest::newRow("final LF") << QByteArray("2.0\nnew.sh\n") << "1.0" << false << "QUARLConfig.txt"
                                  << QStringLiteral("服务器的配置文件内容有误！");
        QTest::newRow("one line") << QByteArray("2.0") << "1.0" << false << "QUARLConfig.txt"
                                  << QStringLiteral("服务器的配置文件内容有误！");
        QTest::newRow("empty") << QByteArray() << "1.0" << false << "QUARLConfig.txt"
                               << QStringLiteral("没有访问到服务器的配置文件！");
        QTest::newRow("older still names the package") << QByteArray("1.0\nnew.sh") << "2.0" << false << "new.sh"
                                                       << "";
        QTest::newRow("1.10 against 1.9") << QByteArray("1.9\nnew.sh") << "1.10" << false << "new.sh" << "";
        QTest::newRow("parts differ in number")
            << QByteArray("2.0.0\nnew.sh") << "1.0" << false << "new.sh"
            << QStringLiteral("当前版本信息和服务器上文件的版本信息格式不一致");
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
        download(control);
        QCOMPARE(m_server->hits("/app-updates/" + fetched), fetched == "new.sh" ? 1 : listFetches + 1);
        QVERIFY(m_server->requests().filter("..").isEmpty());
    }

    void failuresStartNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("downloadText");
        QTest::addColumn<QString>("startText");
        const QString startError = QStringLiteral("Start the main program error!");
        QTest::newRow("package not found") << 404 << int(Body::Whole) << "good" << "Not Found" << startError;
        QTest::newRow("package cut short") << 200 << int(Body::CutShort) << "good" << "?" << startError;
        QTest::newRow("closed mid-body") << 200 << int(Body::CloseMidBody) << "good" << "?" << startError;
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
        if (signature != "none")
            m_server->serve("/app-updates/new.sh.sig", (signature == "good" ? m_key : m_otherKey).sign(package()));

        TindleAutoUpdateControl control;
        QCOMPARE(checkList(control, "1.0"), QVariant(true));
        const QList<QPair<bool, QString>> completes = download(control);
        QCOMPARE(completes.size(), 1);
        QCOMPARE(completes.first().first, downloadText.isEmpty());
        if (downloadText != "?")
            QVERIFY2(completes.first().second.contains(downloadText), qPrintable(completes.first().second));
        QCOMPARE(updatetest::filesUnder(QDir::currentPath()).filter(".part"), QStringList());
        QCOMPARE(QFile::exists("new.sh"), downloadText.isEmpty());

        QSignalSpy after(&control, &SiblingAutoUpdateControl::signalUpdateComplete);
        control.exitApp();
        QCOMPARE(after.count(), 1);
        QCOMPARE(after.first().first().toBool(), false);
        QVERIFY2(after.first().at(1).toString().contains(startText), qPrintable(after.first().at(1).toString()));
        QCOMPARE(m_quits, 0);
        QVERIFY(!QFile::exists(marker()));
    }
};

QTEST_MAIN(TstSiblingUpdate)
#include "tst_siblingupdate.moc"
