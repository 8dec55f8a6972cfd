/*
 * Runs one Boost.Asio io_context carrying a TCP side and a UDP side that draw ids from one shared
 * allocator, plus a repeating tick timer. Outgoing messages are joined from up to four pieces into
 * one shared buffer by make_buffer, then sent at once, posted to the io thread, or sent after a
 * delay. start launches a single io thread running the context; stop closes every socket, stops
 * the context and joins that thread unless it is the caller. release deletes the service, or, from
 * one of its own handlers, leaves the deletion to the io thread after its run returns.
 */
#include "network_impl.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/host_name.hpp>
#include <boost/asio/post.hpp>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <limits>

namespace asio_service {

using boost::system::error_code;

namespace {

// One nice step up for the calling thread, where the process may; else it
// stays at normal priority.
void raise_thread_priority()
{
    // On Linux a thread id given to getpriority and setpriority with PRIO_PROCESS affects that one
    // thread, not the whole process.
    const auto tid = static_cast<id_t>(::syscall(SYS_gettid));
    // errno is cleared first because -1 is also a valid nice value; only a set errno marks the
    // call as failed.
    errno = 0;
    const int current = ::getpriority(PRIO_PROCESS, tid);
    if (current == -1 && errno != 0)
        return;
    ::setpriority(PRIO_PROCESS, tid, current - 1);
}

asio_buffer element_of(const axis::shared_buffer &buffer)
{
    asio_buffer element;
    element.buffer = buffer;
    element.priority = 2;
    return element;
}

} // namespace

// ---------------------------------------------------------------- tick timer

network_impl::tick_timer::tick_timer(boost::asio::io_context &io, std::uint32_t interval_ms)
    : interval_us_(std::uint64_t(interval_ms) * 1000)
    , timer_(std::make_shared<boost::asio::steady_timer>(io))
{
    // Armed at construction, so ticks begin as soon as the context runs; a tick with no callback
    // set just rearms.
    arm(interval_us_);
}

network_impl::tick_timer::~tick_timer()
{
    std::lock_guard<std::mutex> lock(mutex_);
    timer_->cancel();
    callback_ = nullptr;
}

void network_impl::tick_timer::set_callback(const std::function<void()> &callback)
{
    std::lock_guard<std::mutex> lock(mutex_);
    callback_ = callback;
}

void network_impl::tick_timer::set_interval(std::uint32_t ms)
{
    // Not locked, and read only when the next wait is armed: changing 500 to 200 ms takes effect
    // after the current wait, as 200000 microseconds.
    interval_us_ = std::uint64_t(ms) * 1000;
}

void network_impl::tick_timer::cancel()
{
    std::lock_guard<std::mutex> lock(mutex_);
    timer_->cancel();
}

void network_impl::tick_timer::arm(std::uint64_t interval_us)
{
    std::lock_guard<std::mutex> lock(mutex_);
    timer_->expires_after(std::chrono::microseconds(interval_us));
    timer_->async_wait([this](const error_code &) { tick(); });
}

void network_impl::tick_timer::tick()
{
    std::function<void()> callback;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Copied under the lock and called outside it, so the callback may itself call
        // set_callback or cancel without deadlocking on the non-recursive mutex.
        callback = callback_;
    }
    if (callback)
        callback();
    // Rearming after the callback makes the spacing the interval plus the callback's run time: 500
    // ms with a 200 ms callback gives ticks about 700 ms apart.
    arm(interval_us_);
}

// ---------------------------------------------------------------- service

network_impl::network_impl()
    : tcp_(io_, ids_)
    , udp_(io_, ids_)
    , tick_(io_, filewing::current_timing().tick_interval_ms)
{
}

network_impl::~network_impl()
{
    stop();
    join_io_thread();
    // When the destructor runs on the io thread the join above is skipped; a std::thread destroyed
    // while still joinable would end the program.
    if (io_thread_ && io_thread_->joinable())
        io_thread_->detach(); // freed by its own io thread, which ends right after
}

axis::shared_buffer network_impl::make_buffer(
    std::initializer_list<std::pair<const void *, std::uint32_t>> pieces)
{
    std::uint64_t total = 0;
    for (const auto &piece : pieces)
        total += piece.second;
    axis::shared_buffer buffer;
    // Lengths are summed in 64 bits, so four 32-bit lengths cannot wrap; a total over 4294967295
    // or a failed allocation returns the new buffer at size 0 rather than an error.
    if (total > std::numeric_limits<std::uint32_t>::max() || !buffer->resize(std::uint32_t(total)))
        return buffer;
    std::uint32_t offset = 0;
    for (const auto &piece : pieces) {
        // Storage comes zeroed, so a piece without bytes stays zero.
        if (piece.first && piece.second)
            std::memcpy(buffer->data() + offset, piece.first, piece.second);
        // The offset advances even for a piece with no pointer, so its length stays a zero-filled
        // gap: pieces (nullptr, 4) then (p, 8) give 12 bytes with p's data from byte 4.
        offset += piece.second;
    }
    return buffer;
}

bool network_impl::on_io_thread()
{
    // True only inside a handler that io_.run is running on the calling thread.
    return io_.get_executor().running_in_this_thread();
}

void network_impl::join_io_thread()
{
    std::shared_ptr<std::thread> thread;
    {
        std::lock_guard<std::mutex> lock(lifecycle_mutex_);
        thread = io_thread_;
    }
    // The pointer is copied under the lock and joined outside it, so the io thread can still take
    // lifecycle_mutex_ while it is waited for.
    if (!thread || !thread->joinable())
        return;
    if (thread->get_id() == std::this_thread::get_id())
        return; // a thread cannot wait for itself; it ends when its run returns
    thread->join();
}

void network_impl::set_timer_callback(const std::function<void()> &callback)
{
    tick_.set_callback(callback);
}

void network_impl::set_timer_interval(std::uint32_t ms)
{
    tick_.set_interval(ms);
}

void network_impl::cancel_timer()
{
    tick_.cancel();
}

void network_impl::set_tcp_callbacks(const tcp_callbacks &callbacks)
{
    tcp_.set_callbacks(callbacks);
}

bool network_impl::listen(const std::string &name, const std::string &host, int port, int session_type,
                          bool reuse)
{
    // The port number becomes decimal text, 8080 becoming "8080".
    return listen(name, host, std::to_string(port), session_type, reuse);
}

bool network_impl::listen(const std::string &name, const std::string &host, const std::string &port,
                          int session_type, bool reuse)
{
    return tcp_.listen(name, host, port, session_type, reuse);
}

bool network_impl::connect(const std::string &host, const std::string &port, std::uint64_t &id,
                           int session_type)
{
    return connect(host, port, id, session_type, nullptr);
}

bool network_impl::connect(const std::string &host, const std::string &port, std::uint64_t &id,
                           int session_type, const std::function<void(std::uint64_t)> &opened)
{
    std::uint64_t connected = 0;
    if (!tcp_.connect(host, port, session_type, connected))
        return false;
    // The id is set and opened runs before reading starts, so the caller can register the
    // connection before any data or close for it is handled.
    id = connected;
    if (opened)
        opened(connected);
    tcp_.start_reading(connected);
    return true;
}

void network_impl::async_connect(const std::string &host, const std::string &port, int session_type,
                                 void *context)
{
    tcp_.async_connect(host, port, session_type, context);
}

bool network_impl::get_tcp_peer(std::uint64_t id, std::string &address, std::uint16_t &port)
{
    return tcp_.get_peer(id, address, port);
}

void network_impl::send(const id_list &ids, const void *p1, std::uint32_t l1, const void *p2,
                        std::uint32_t l2, const void *p3, std::uint32_t l3)
{
    // The three pieces become one buffer whose storage every id in the list shares; no id gets its
    // own copy.
    send(ids, make_buffer({{p1, l1}, {p2, l2}, {p3, l3}}));
}

void network_impl::send(const id_list &ids, const axis::shared_buffer &buffer)
{
    for (std::uint64_t id : ids)
        send(id, buffer);
}

void network_impl::send(std::uint64_t id, const void *p1, std::uint32_t l1, const void *p2,
                        std::uint32_t l2, const void *p3, std::uint32_t l3, const void *p4,
                        std::uint32_t l4)
{
    send(id, make_buffer({{p1, l1}, {p2, l2}, {p3, l3}, {p4, l4}}));
}

void network_impl::send(std::uint64_t id, const axis::shared_buffer &buffer)
{
    tcp_.send(id, element_of(buffer));
}

void network_impl::post_send(const id_list &ids, const axis::shared_buffer &buffer)
{
    // The id list and buffer handle are captured by value, so the caller's list may go away and
    // the storage stays alive until the io thread sends it.
    id_list copy = ids;
    boost::asio::post(io_, [this, copy, buffer] { send(copy, buffer); });
}

void network_impl::post_send(std::uint64_t id, const void *p1, std::uint32_t l1, const void *p2,
                             std::uint32_t l2, const void *p3, std::uint32_t l3, const void *p4,
                             std::uint32_t l4)
{
    post_send(id, make_buffer({{p1, l1}, {p2, l2}, {p3, l3}, {p4, l4}}));
}

void network_impl::post_send(std::uint64_t id, const axis::shared_buffer &buffer)
{
    boost::asio::post(io_, [this, id, buffer] { tcp_.send(id, element_of(buffer)); });
}

void network_impl::send_later(std::uint64_t id, std::uint32_t delay_ms, const void *p1, std::uint32_t l1,
                              const void *p2, std::uint32_t l2, const void *p3, std::uint32_t l3,
                              const void *p4, std::uint32_t l4)
{
    send_later(id, delay_ms, make_buffer({{p1, l1}, {p2, l2}, {p3, l3}, {p4, l4}}));
}

void network_impl::send_later(std::uint64_t id, std::uint32_t delay_ms, const axis::shared_buffer &buffer)
{
    // Clamped because post_later takes an int: a delay of 3000000000 ms becomes 2147483647.
    const int delay = delay_ms > std::uint32_t(std::numeric_limits<int>::max())
                          ? std::numeric_limits<int>::max()
                          : int(delay_ms);
    post_later(delay, [this, id, buffer] { tcp_.send(id, element_of(buffer)); });
}

void network_impl::close(std::uint64_t id)
{
    tcp_.close(id);
}

void network_impl::set_udp_callbacks(const udp_callbacks &callbacks)
{
    udp_.set_callbacks(callbacks);
}

bool network_impl::udp_open(const std::string &host, int port, int send_buffer, int receive_buffer,
                            bool reuse, bool broadcast)
{
    return udp_open(host, std::to_string(port), send_buffer, receive_buffer, reuse, broadcast);
}

bool network_impl::udp_open(const std::string &host, const std::string &port, int send_buffer,
                            int receive_buffer, bool reuse, bool broadcast)
{
    return udp_.open(host, port, send_buffer, receive_buffer, reuse, broadcast);
}

void network_impl::udp_connect(const std::string &host, const std::string &port, void *context)
{
    udp_.async_connect(host, port, context);
}

bool network_impl::udp_connect(const std::string &host, std::uint16_t port, std::uint64_t &id)
{
    return udp_connect(host, std::to_string(port), id);
}

bool network_impl::udp_connect(const std::string &host, const std::string &port, std::uint64_t &id)
{
    return udp_.connect(host, port, id);
}

void network_impl::set_udp_expiry(std::int64_t seconds)
{
    udp_.set_expiry(seconds);
}

bool network_impl::get_udp_peer(std::uint64_t id, std::uint32_t &address, std::uint32_t &port)
{
    return udp_.get_peer(id, address, port);
}

bool network_impl::get_udp_peer(std::uint64_t id, std::string &address, std::uint16_t &port)
{
    return udp_.get_peer(id, address, port);
}

bool network_impl::udp_send(std::uint64_t id, const void *p1, std::uint32_t l1, const void *p2,
                            std::uint32_t l2, const void *p3, std::uint32_t l3, const void *p4,
                            std::uint32_t l4)
{
    return udp_send(id, make_buffer({{p1, l1}, {p2, l2}, {p3, l3}, {p4, l4}}));
}

bool network_impl::udp_send(std::uint64_t id, const axis::shared_buffer &buffer)
{
    return udp_.send(id, buffer);
}

bool network_impl::udp_send(std::uint32_t address, std::uint16_t port, const void *data,
                            std::uint32_t length)
{
    return udp_.send(address, port, data, length);
}

bool network_impl::udp_send(std::uint32_t address, std::uint16_t port, const axis::shared_buffer &buffer)
{
    return udp_.send(address, port, buffer);
}

void network_impl::post_udp_send(std::uint64_t id, const void *p1, std::uint32_t l1, const void *p2,
                                 std::uint32_t l2, const void *p3, std::uint32_t l3)
{
    post_udp_send(id, make_buffer({{p1, l1}, {p2, l2}, {p3, l3}}));
}

void network_impl::post_udp_send(std::uint64_t id, const axis::shared_buffer &buffer)
{
    boost::asio::post(io_, [this, id, buffer] { udp_.send(id, buffer); });
}

std::uint16_t network_impl::udp_local_port()
{
    return udp_.local_port();
}

void network_impl::set_udp_ttl(int ttl)
{
    udp_.set_ttl(ttl);
}

void network_impl::post(const std::function<void()> &fn)
{
    boost::asio::post(io_, fn);
}

void network_impl::dispatch(const std::function<void()> &fn)
{
    boost::asio::dispatch(io_, fn);
}

void network_impl::post_later(int delay_ms, const std::function<void()> &fn)
{
    auto timer = std::make_shared<boost::asio::steady_timer>(io_);
    timer->expires_after(std::chrono::milliseconds(delay_ms < 0 ? 0 : delay_ms));
    // The handler holds the timer so it lives until the wait completes, and fn runs whatever error
    // code the wait ends with; a negative delay counts as zero.
    timer->async_wait([timer, fn](const error_code &) { fn(); });
}

std::uint64_t network_impl::new_id()
{
    // Drawn from the shared allocator, always even.
    return ids_.next_even();
}

void network_impl::local_addresses(std::vector<std::string> &addresses)
{
    error_code ec;
    const std::string host = boost::asio::ip::host_name(ec);
    // A failure to get the host name or to resolve it leaves addresses as it was, with no error
    // reported.
    if (ec)
        return;
    boost::asio::ip::tcp::resolver resolver(io_);
    // address_configured asks only for address families configured on this host; the empty service
    // leaves each port at zero.
    auto results = resolver.resolve(host, "", boost::asio::ip::tcp::resolver::address_configured, ec);
    if (ec)
        return;
    for (const auto &entry : results) {
        // Each entry is converted on its own, so one that throws is skipped without losing the
        // rest.
        try {
            const std::string text = entry.endpoint().address().to_string();
            if (!text.empty())
                addresses.push_back(text);
        } catch (...) {
        }
    }
}

void network_impl::start()
{
    std::shared_ptr<std::thread> previous;
    {
        std::lock_guard<std::mutex> lock(lifecycle_mutex_);
        if (running_)
            return;
        previous = io_thread_;
    }
    // A thread left by a stop on the io thread has ended its run: reclaim it.
    if (previous && previous->joinable() && previous->get_id() != std::this_thread::get_id())
        previous->join();
    std::lock_guard<std::mutex> lock(lifecycle_mutex_);
    // Checked again because another start may have run while the lock was released for the join.
    if (running_)
        return;
    // A stopped io_context returns from run at once until it is restarted, so a start after a stop
    // needs this.
    if (io_.stopped())
        io_.restart();
    running_ = true;
    io_thread_ = std::make_shared<std::thread>([this] {
        raise_thread_priority();
        io_.run();
        if (release_on_exit_)
            delete this; // released from one of its own handlers
    });
}

// Runs the context on the calling thread instead of a new one and returns only when it stops;
// running_ is set so stop can end it.
void network_impl::run()
{
    {
        std::lock_guard<std::mutex> lock(lifecycle_mutex_);
        if (io_.stopped())
            io_.restart();
        running_ = true;
    }
    io_.run();
    if (release_on_exit_)
        delete this; // released from one of its own handlers
}

void network_impl::stop()
{
    // The exchange lets only the first of several stop calls do the work; the others return at
    // once, possibly before the io thread has been joined.
    if (!running_.exchange(false))
        return;
    tcp_.close_all();
    udp_.close();
    io_.stop();
    // On the io thread this would be a self-join; the run returns after the current handler,
    // leaving the thread joinable for the next start or the destructor.
    if (!on_io_thread())
        join_io_thread();
}

void network_impl::post_stop()
{
    // Deferred to the io thread, so that stop never joins and the thread stays joinable until
    // start or the destructor reclaims it.
    boost::asio::post(io_, [this] { stop(); });
}

void network_impl::release()
{
    if (on_io_thread()) {
        // A handler cannot free the io service it runs in: stop it, and the
        // thread running it frees the service once its run has returned.
        release_on_exit_ = true;
        stop();
        return;
    }
    // Off the io thread the destructor can stop the service and join its thread directly.
    delete this;
}

boost::asio::io_context &network_impl::get_io_service()
{
    // Work posted to this context runs on the io thread while the service is running.
    return io_;
}

} // namespace asio_service
