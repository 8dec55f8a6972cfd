// Waits and periods of the file-transfer client, changeable by tests.
#ifndef FILEWING_TIMING_H
#define FILEWING_TIMING_H

#include <cstdint>
#include <functional>

namespace filewing {

struct timing
{
    int reply_wait_ms = 3000;          // wait of find, set time and reboot
    std::uint32_t tick_interval_ms = 500; // network service tick at construction
    int udp_clock_ms = 10000;          // renewal of the UDP peer clock
    int udp_sweep_ms = 10000;          // period of the UDP peer sweep
    std::int64_t udp_expiry_s = 60;    // UDP peer expiry at construction
    // Seconds since 1970-01-01 UTC; empty means the system clock.
    std::function<std::int64_t()> clock_seconds;
};

// A copy of the values in force (taken when an object is built or a wait starts).
timing current_timing();
void set_timing(const timing &t);
void reset_timing();
// The clock of `t`, or the system clock when it has none.
std::int64_t now_seconds(const timing &t);

} // namespace filewing

#endif
