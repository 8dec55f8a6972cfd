#ifndef TESTSUPPORT_FAKEHID_H
#define TESTSUPPORT_FAKEHID_H

#include "deviceemulator.h"
#include "firmwaredevice.h"
#include "hidbackend.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <cstring>

namespace testsupport {

// A USB HID device whose reports carry the ASCII frames, answered by a FirmwareDevice.
// Header only: its users link the transport library that defines HidBackend.
class FakeHid : public HidBackend
{
public:
    explicit FakeHid(FirmwareDevice *device)
        : m_device(device)
    {
    }
    void *open(ushort vid, ushort pid) override
    {
        ++opens;
        lastVid = vid;
        lastPid = pid;
        return refuseOpen ? nullptr : this;
    }
    int write(void *, const unsigned char *data, size_t length) override
    {
        const QByteArray payload(reinterpret_cast<const char *>(data) + 1, int(length) - 1);
        EmuRequest r;
        if (!emu::takeAsciiRequest(payload, 0, r))
            return int(length);
        if (r.cmd == 0x9A && r.dat1 == 0x20 && refuseAfterJump)
            refuseOpen = true; // the device does not come back after the jump
        QByteArray out;
        for (const EmuWrite &w : m_device->answer(r))
            out += w.bytes;
        QMutexLocker l(&m_lock);
        m_out += out;
        return int(length);
    }
    int readTimeout(void *, unsigned char *data, size_t length, int) override
    {
        QMutexLocker l(&m_lock);
        const int n = qMin(int(length), m_out.size());
        std::memcpy(data, m_out.constData(), size_t(n));
        m_out.remove(0, n);
        return n;
    }
    void close(void *) override {}

    std::atomic<int> opens{0};
    std::atomic<bool> refuseOpen{false};
    std::atomic<bool> refuseAfterJump{false};
    std::atomic<int> lastVid{0};
    std::atomic<int> lastPid{0};

private:
    FirmwareDevice *m_device;
    QMutex m_lock;
    QByteArray m_out;
};

} // namespace testsupport

#endif
