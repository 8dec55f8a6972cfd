#ifndef TESTSUPPORT_TEMPWORKDIR_H
#define TESTSUPPORT_TEMPWORKDIR_H

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A fresh temporary directory made the current directory while this object lives.
class TempWorkDir
{
public:
    TempWorkDir()
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_dir.path());
    }
    ~TempWorkDir() { QDir::setCurrent(m_previous); }
    TempWorkDir(const TempWorkDir &) = delete;
    TempWorkDir &operator=(const TempWorkDir &) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

} // namespace testsupport

#endif
