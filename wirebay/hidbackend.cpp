/*
 * Binds the HidBackend interface to hidapi. A class in the unnamed namespace passes each call
 * straight to the matching hidapi function and casts the opaque handle back to hid_device, and
 * system() returns a new shared instance of that class.
 */
#include "hidbackend.h"

#include <hidapi.h>

HidBackend::~HidBackend() = default;

namespace {
class HidapiBackend : public HidBackend
{
public:
    // The null serial-number argument makes hidapi open the first device that matches both ids.
    void *open(ushort vid, ushort pid) override { return hid_open(vid, pid, nullptr); }
    int write(void *device, const unsigned char *data, size_t length) override
    {
        return hid_write(static_cast<hid_device *>(device), data, length);
    }
    int readTimeout(void *device, unsigned char *data, size_t length, int milliseconds) override
    {
        return hid_read_timeout(static_cast<hid_device *>(device), data, length, milliseconds);
    }
    void close(void *device) override { hid_close(static_cast<hid_device *>(device)); }
};
} // namespace

std::shared_ptr<HidBackend> HidBackend::system()
{
    return std::make_shared<HidapiBackend>();
}
