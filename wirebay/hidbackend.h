#ifndef HIDBACKEND_H
#define HIDBACKEND_H

#include "wirebay_global.h"

#include <QtGlobal>

#include <cstddef>
#include <memory>

// The four HID calls the USB link makes. The product uses hidapi; another backend can
// stand in where no device exists.
class WIREBAY_EXPORT HidBackend
{
public:
    virtual ~HidBackend();
    // A handle, or null when the device cannot be opened.
    virtual void *open(ushort vid, ushort pid) = 0;
    // -1 on failure.
    virtual int write(void *device, const unsigned char *data, size_t length) = 0;
    // Bytes read, 0 on time-out, -1 on error.
    virtual int readTimeout(void *device, unsigned char *data, size_t length, int milliseconds) = 0;
    virtual void close(void *device) = 0;

    // The hidapi backend.
    static std::shared_ptr<HidBackend> system();
};

#endif
