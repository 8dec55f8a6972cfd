#ifndef TESTSUPPORT_FILEBYTES_H
#define TESTSUPPORT_FILEBYTES_H

#include <QByteArray>
#include <QFile>
#include <QString>

namespace testsupport {

// The whole content of a file; empty when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces a file's content with `bytes`; false when that failed.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace testsupport

#endif
