#ifndef TESTSUPPORT_DEBUGCAPTURE_H
#define TESTSUPPORT_DEBUGCAPTURE_H

#include <QStringList>
#include <QtGlobal>

namespace testsupport {

// Collects every debug-stream message while it lives (from any thread).
class DebugCapture
{
public:
    DebugCapture();
    ~DebugCapture();
    DebugCapture(const DebugCapture &) = delete;
    DebugCapture &operator=(const DebugCapture &) = delete;

    QStringList messages() const;
    // Number of messages that contain `text`.
    int count(const QString &text) const;
    bool contains(const QString &text) const { return count(text) > 0; }
    // Number of messages that contain every one of `texts`.
    int countWithAll(const QStringList &texts) const;
    void clear();
};

} // namespace testsupport

#endif
