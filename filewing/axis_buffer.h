// Byte buffers in which every message of the network service travels.
#ifndef FILEWING_AXIS_BUFFER_H
#define FILEWING_AXIS_BUFFER_H

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace axis {

// A growable byte array; storage only grows. Fresh storage is zeroed so that
// no byte that was never written can leave the process.
class buffer
{
public:
    buffer() = default;
    ~buffer() { delete[] data_; }
    buffer(const buffer &) = delete;
    buffer &operator=(const buffer &) = delete;

    // size := n; allocates anew only when the capacity is below n, keeping
    // the bytes in use. False (and nothing changed) when memory is short.
    bool resize(std::uint32_t n)
    {
        if (capacity_ < n) {
            auto *p = new (std::nothrow) std::uint8_t[n]();
            if (!p)
                return false;
            if (size_ && data_)
                std::memcpy(p, data_, size_);
            delete[] data_;
            data_ = p;
            capacity_ = n;
        }
        size_ = n;
        return true;
    }

    std::uint8_t *data() { return data_; }
    const std::uint8_t *data() const { return data_; }
    std::uint32_t size() const { return size_; }
    std::uint32_t capacity() const { return capacity_; }

private:
    std::uint8_t *data_ = nullptr;
    std::uint32_t capacity_ = 0;
    std::uint32_t size_ = 0;
};

// Shared handle: constructing one makes a new empty buffer; copies share it.
class shared_buffer
{
public:
    shared_buffer()
        : p_(std::make_shared<buffer>())
    {
    }
    buffer *operator->() const { return p_.get(); }
    buffer &operator*() const { return *p_; }
    buffer *get() const { return p_.get(); }
    bool operator==(const shared_buffer &o) const { return p_ == o.p_; }

private:
    std::shared_ptr<buffer> p_;
};

inline void put_le32(std::uint8_t *p, std::uint32_t v)
{
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
    p[2] = std::uint8_t(v >> 16);
    p[3] = std::uint8_t(v >> 24);
}

inline std::uint32_t get_le32(const std::uint8_t *p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
           | std::uint32_t(p[3]) << 24;
}

} // namespace axis

#endif
