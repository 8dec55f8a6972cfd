#ifndef RENEWDESK_TESTS_UPDATEFIXTURE_H
#define RENEWDESK_TESTS_UPDATEFIXTURE_H

// What the update tests share: a key pair made with the openssl command, packages that
// leave a marker when started, and the working directory the library was loaded in.

#include "httptestserver.h"
#include "renewdesk_p.h"
#include "waitfor.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace updatetest {

inline bool run(const QStringList &args, const QString &dir)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(QStringLiteral("openssl"), args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An Ed25519 key pair made by the openssl command.
class KeyPair
{
public:
    explicit KeyPair(const QString &name)
        : m_name(name)
    {
        m_ok = run({"genpkey", "-algorithm", "ed25519", "-out", name + ".pem"}, m_dir.path())
            && run({"pkey", "-in", name + ".pem", "-pubout", "-outform", "DER", "-out", name + ".der"}, m_dir.path());
    }
    bool isValid() const { return m_ok; }
    // The public key as the setting takes it: base64 of its DER form.
    QByteArray publicKey() const { return readFile(m_dir.filePath(m_name + ".der")).toBase64(); }
    QByteArray sign(const QByteArray &message) const
    {
        writeFile(m_dir.filePath("message"), message);
        if (!run({"pkeyutl", "-sign", "-rawin", "-inkey", m_name + ".pem", "-in", "message", "-out", "message.sig"},
                 m_dir.path()))
            return QByteArray();
        return readFile(m_dir.filePath("message.sig"));
    }

private:
    QString m_name;
    QTemporaryDir m_dir;
    bool m_ok = false;
};

// A package that writes its first argument into `marker` when started.
inline QByteArray markerPackage(const QString &marker)
{
    return "#!/bin/sh\necho \"$1\" > '" + marker.toUtf8() + "'\n";
}

// Points the library at `server` (base address "/app-updates/", look-up host 127.0.0.1).
inline void useServer(const testsupport::HttpTestServer &server)
{
    qputenv("BRENVO_UPDATE_BASE_URL", server.url("/app-updates/").toUtf8());
    qputenv("BRENVO_UPDATE_LOOKUP_HOST", "127.0.0.1");
}

// Every file under `dir`, relative to it, sorted.
inline QStringList filesUnder(const QString &dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(dir).relativeFilePath(it.next());
    out.sort();
    return out;
}

// Empties the current directory (the tests' own, given by CTest).
inline void emptyWorkDir()
{
    QDir here(QDir::currentPath());
    for (const QFileInfo &fi : here.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (fi.isDir())
            QDir(fi.filePath()).removeRecursively();
        else
            QFile::remove(fi.filePath());
    }
}

using Completes = QList<QPair<bool, QString>>;

// Sets the version, checks the list and returns the arguments of the first `need` signal.
template<class Control, class NeedSignal>
QList<QVariant> checkList(Control &control, NeedSignal need, const QString &version)
{
    QSignalSpy spy(&control, need);
    control.setVersion(version);
    control.checkNetWorkOnline();
    if (!spy.wait(10000) && spy.isEmpty())
        return {};
    return spy.first();
}

// Calls updateApp, waits for the end of the download and returns every signalUpdateComplete.
template<class Control>
Completes download(Control &control)
{
    QSignalSpy spy(&control, &Control::signalUpdateComplete);
    control.updateApp();
    testsupport::waitFor([&] { return !spy.isEmpty(); }, 20000);
    QCoreApplication::processEvents();
    Completes out;
    for (const QList<QVariant> &c : qAsConst(spy))
        out.append({c.at(0).toBool(), c.at(1).toString()});
    return out;
}

// A fresh server for each test, the library pointed at it, a signing key and a package
// whose start is seen in a marker file; the application's quit is counted, not done.
class UpdateTestCase : public QObject
{
    Q_OBJECT
protected:
    std::unique_ptr<testsupport::HttpTestServer> m_server;
    KeyPair m_key{QStringLiteral("good")};
    KeyPair m_otherKey{QStringLiteral("other")};
    QTemporaryDir m_markerDir;
    int m_quits = 0;

    QString marker() const { return m_markerDir.filePath(QStringLiteral("started")); }
    QByteArray package() const { return markerPackage(marker()); }
    // Serves `name` under the base address as a package, with its signature.
    void servePackage(const QString &name)
    {
        m_server->serve("/app-updates/" + name, package());
        m_server->serve("/app-updates/" + name + ".sig", m_key.sign(package()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QDir::current().dirName().endsWith(QLatin1String("_work")),
                 "run through ctest: the test empties its working directory");
        QVERIFY(m_key.isValid());
        QVERIFY(m_otherKey.isValid());
        QVERIFY(m_markerDir.isValid());
        renewdesk::setQuitHandler([this] { ++m_quits; });
    }

    void init()
    {
        emptyWorkDir();
        QFile::remove(marker());
        m_quits = 0;
        m_server.reset(new testsupport::HttpTestServer);
        QVERIFY(m_server->isListening());
        useServer(*m_server);
        qputenv("BRENVO_UPDATE_PUBLIC_KEY", m_key.publicKey());
    }

    void cleanupTestCase() { renewdesk::setQuitHandler(nullptr); }
};

} // namespace updatetest

#endif
