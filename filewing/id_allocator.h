// The 64-bit id counter shared by TCP connections (odd) and UDP peers (even).
#ifndef FILEWING_ID_ALLOCATOR_H
#define FILEWING_ID_ALLOCATOR_H

#include <cstdint>
#include <mutex>

namespace asio_service {

class id_allocator
{
public:
    std::uint64_t next()
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // Only reachable after the 64-bit counter wraps: it then restarts at 100, so ids below 100
        // are never issued.
        if (counter_ < 100)
            counter_ = 100;
        return counter_++;
    }
    std::uint64_t next_odd()
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        std::uint64_t id = next();
        // At most one value is skipped and lost: with the counter at 100, next_odd draws 100,
        // drops it and returns 101.
        while ((id & 1) == 0)
            id = next();
        return id;
    }
    std::uint64_t next_even()
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        std::uint64_t id = next();
        while ((id & 1) != 0)
            id = next();
        return id;
    }

private:
    std::uint64_t counter_ = 100;
    std::recursive_mutex mutex_;
};

} // namespace asio_service

#endif
