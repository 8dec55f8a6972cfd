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
#include <QTemporaryDir>
#include <QTest>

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

} // namespace updatetest

#endif
