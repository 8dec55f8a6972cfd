/*
 * Keeps UDP peers in a cache that maps even ids to endpoints and records each one's last use in
 * coarse seconds, and runs one UDP socket that reports traffic by those ids. `peer_cache` indexes
 * entries by id, by endpoint and by last use under a recursive mutex. Its seconds clock starts on
 * the first lookup and a timer refreshes it every `udp_clock_ms`. `udp_service` keeps one receive
 * posted at a time: a datagram from an endpoint not yet cached gets a new even id and an
 * `on_accepted` call before `on_received`. A sweep timer removes entries whose last use is older
 * than the expiry and reports each with `on_closed`. Callbacks are copied out under
 * `callbacks_mutex_` and called with no lock held.
 */
#include "udp_service.h"
#include "resolve.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>

namespace asio_service {

using boost::asio::ip::udp;
using boost::system::error_code;


// ---------------------------------------------------------------- peer cache

peer_cache::peer_cache(boost::asio::io_context &io, const filewing::timing &timing)
    : expiry_(timing.udp_expiry_s)
    , clock_timer_(io)
    , timing_(timing)
{
}

// Cancelling under the lock keeps the clock handler from restarting the timer in between.
peer_cache::~peer_cache()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    clock_timer_.cancel();
}

// An id or an endpoint that is already cached leaves the cache unchanged. A new entry starts with
// the current time, even if the clock has not started yet.
void peer_cache::insert(std::uint64_t id, const udp::endpoint &endpoint)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (entries_.get<by_id>().count(id) || entries_.get<by_endpoint>().count(endpoint))
        return;
    entries_.insert(entry{id, endpoint, filewing::now_seconds(timing_)});
}

// The caller must hold `mutex_`. The entry is modified through the `by_use` index so that its
// position in the age order follows the new time. The update is skipped when the time is
// unchanged.
template<class Iterator>
void peer_cache::refresh(Iterator it)
{
    if (clock_ == 0)
        start_clock();
    if (it->last_use != clock_) {
        const std::int64_t now = clock_;
        auto &index = entries_.get<by_use>();
        index.modify(entries_.project<by_use>(it), [now](entry &e) { e.last_use = now; });
    }
}

// A successful lookup counts as a use and pushes back the entry's expiry.
bool peer_cache::find(std::uint64_t id, udp::endpoint &endpoint)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto &index = entries_.get<by_id>();
    auto it = index.find(id);
    if (it == index.end())
        return false;
    endpoint = it->endpoint;
    refresh(it);
    return true;
}

bool peer_cache::find(const udp::endpoint &endpoint, std::uint64_t &id)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto &index = entries_.get<by_endpoint>();
    auto it = index.find(endpoint);
    if (it == index.end())
        return false;
    id = it->id;
    refresh(it);
    return true;
}

// Removes at most one entry per call, the first in `by_use` order, and returns 0 when there is
// nothing to remove. The test is strict: with a 60-second expiry, an entry last used at 1000
// survives at 1060 and goes at 1061. While the clock has not started, `clock_` is 0, so nothing
// expires.
std::uint64_t peer_cache::take_expired()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto &index = entries_.get<by_use>();
    if (index.empty())
        return 0;
    auto oldest = index.begin();
    if (!(oldest->last_use + expiry_ < clock_))
        return 0;
    const std::uint64_t id = oldest->id;
    index.erase(oldest);
    return id;
}

void peer_cache::set_expiry(std::int64_t seconds)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    expiry_ = seconds;
}

// The timer handler calls this again, so `clock_` is re-read every `udp_clock_ms` for as long as
// the timer is not cancelled.
void peer_cache::start_clock()
{
    clock_ = filewing::now_seconds(timing_);
    arm_clock();
}

void peer_cache::arm_clock()
{
    clock_timer_.expires_after(std::chrono::milliseconds(timing_.udp_clock_ms));
    // The handler takes the lock because lookups on other threads read and compare `clock_`.
    clock_timer_.async_wait([this](const error_code &ec) {
        if (ec == boost::asio::error::operation_aborted)
            return;
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        start_clock();
    });
}

// ---------------------------------------------------------------- service

udp_service::udp_service(boost::asio::io_context &io, id_allocator &ids)
    : io_(io)
    , socket_(io)
    , ids_(ids)
    , timing_(filewing::current_timing())
    , cache_(io, timing_)
    , sweep_timer_(io)
    , sender_(boost::asio::ip::address_v4::any(), 0)
{
    // Starts the sweep loop at once, so expiry is checked for the whole life of the service.
    sweep();
}

// The sweep is stopped and the callbacks are cleared before the socket closes, so no notification
// reaches the owner from here on.
udp_service::~udp_service()
{
    sweep_timer_.cancel();
    {
        std::lock_guard<std::mutex> lock(callbacks_mutex_);
        callbacks_ = udp_callbacks();
    }
    close();
}

void udp_service::set_callbacks(const udp_callbacks &callbacks)
{
    std::lock_guard<std::mutex> lock(callbacks_mutex_);
    callbacks_ = callbacks;
}

udp_callbacks udp_service::callbacks()
{
    std::lock_guard<std::mutex> lock(callbacks_mutex_);
    return callbacks_;
}

// Names are resolved before taking the lock. Each resolved endpoint is tried in turn until one
// opens, binds and reports its local port. Option errors are ignored. The first receive is posted
// onto the io thread instead of being started here.
bool udp_service::open(const std::string &host, const std::string &port, int send_buffer,
                       int receive_buffer, bool reuse, bool broadcast)
{
    const auto endpoints = resolve_endpoints<udp>(io_, host, port);
    std::lock_guard<std::mutex> lock(socket_mutex_);
    if (socket_.is_open())
        return false;
    for (const auto &endpoint : endpoints) {
        error_code ec;
        socket_.open(endpoint.protocol(), ec);
        if (ec)
            continue;
        socket_.bind(endpoint, ec);
        if (ec) {
            socket_.close(ec);
            continue;
        }
        error_code ignored;
        if (send_buffer != 0)
            socket_.set_option(boost::asio::socket_base::send_buffer_size(send_buffer), ignored);
        if (receive_buffer != 0)
            socket_.set_option(boost::asio::socket_base::receive_buffer_size(receive_buffer), ignored);
        if (reuse)
            socket_.set_option(boost::asio::socket_base::reuse_address(true), ignored);
        if (broadcast)
            socket_.set_option(boost::asio::socket_base::broadcast(true), ignored);
        const auto local = socket_.local_endpoint(ec);
        if (ec) {
            socket_.close(ec);
            continue;
        }
        local_port_ = local.port();
        boost::asio::post(io_, [this] { start_receive(); });
        return true;
    }
    return false;
}

void udp_service::close()
{
    std::lock_guard<std::mutex> lock(socket_mutex_);
    error_code ec;
    if (socket_.is_open())
        socket_.close(ec);
}

// The buffer is new on each call, so a buffer handed to `on_received` is never overwritten by the
// next receive.
void udp_service::start_receive()
{
    std::lock_guard<std::mutex> lock(socket_mutex_);
    if (!socket_.is_open())
        return;
    axis::shared_buffer buffer;
    // One byte more than a datagram may have, so that a longer one is seen and dropped.
    if (!buffer->resize(2048 + 1))
        return;
    socket_.async_receive_from(boost::asio::buffer(buffer->data(), buffer->size()), sender_,
                               [this, buffer](const error_code &ec, std::size_t n) {
                                   receive_done(ec, n, buffer);
                               });
}

// Only cancellation ends the receive loop. A failed, empty or oversized receive is dropped and the
// next receive is still posted; for example, a 3000-byte datagram fills all 2049 bytes and is
// discarded.
void udp_service::receive_done(const error_code &ec, std::size_t n, const axis::shared_buffer &buffer)
{
    if (ec == boost::asio::error::operation_aborted)
        return;
    if (!ec && n > 0 && n <= 2048) {
        udp::endpoint from;
        {
            std::lock_guard<std::mutex> lock(socket_mutex_);
            // `sender_` is shared with the next `async_receive_from`, so it is copied under the
            // socket lock first.
            from = sender_;
        }
        udp_callbacks cb = callbacks();
        std::uint64_t id = 0;
        if (!cache_.find(from, id)) {
            id = ids_.next_even();
            cache_.insert(id, from);
            if (cb.on_accepted)
                cb.on_accepted(id, "udp");
        }
        // The buffer shrinks to the received length before it is handed on.
        buffer->resize(std::uint32_t(n));
        if (cb.on_received)
            cb.on_received(id, buffer);
    }
    start_receive();
}

// Drains every expired entry before waiting again, reporting `on_closed` once per id.
void udp_service::sweep()
{
    for (;;) {
        const std::uint64_t id = cache_.take_expired();
        if (id == 0)
            break;
        udp_callbacks cb = callbacks();
        if (cb.on_closed)
            cb.on_closed(id);
    }
    sweep_timer_.expires_after(std::chrono::milliseconds(timing_.udp_sweep_ms));
    sweep_timer_.async_wait([this](const error_code &ec) {
        if (ec == boost::asio::error::operation_aborted)
            return;
        sweep();
    });
}

// Resolves the host synchronously and uses only the first result. An endpoint that is already
// cached keeps its id; otherwise a new even id is assigned.
bool udp_service::connect(const std::string &host, const std::string &port, std::uint64_t &id)
{
    const auto endpoints = resolve_endpoints<udp>(io_, host, port);
    if (endpoints.empty())
        return false;
    std::uint64_t found = 0;
    if (!cache_.find(endpoints.front(), found)) {
        found = ids_.next_even();
        cache_.insert(found, endpoints.front());
    }
    id = found;
    return true;
}

void udp_service::async_connect(const std::string &host, const std::string &port, void *context)
{
    // The resolver is captured by the handler so it lives until resolution completes. A failed
    // lookup still calls `on_connected`, with id 0.
    auto resolver = std::make_shared<udp::resolver>(io_);
    resolver->async_resolve(
        host, port, udp::resolver::address_configured,
        [this, resolver, host, port, context](const error_code &ec, udp::resolver::results_type results) {
            std::uint64_t id = 0;
            if (!ec && !results.empty()) {
                const udp::endpoint endpoint = results.begin()->endpoint();
                if (!cache_.find(endpoint, id)) {
                    id = ids_.next_even();
                    cache_.insert(id, endpoint);
                }
            }
            udp_callbacks cb = callbacks();
            if (cb.on_connected)
                cb.on_connected(host, port, id, context);
        });
}

// Reports 0 when the socket is closed or the send fails.
std::size_t udp_service::send_to(const udp::endpoint &endpoint, const void *data, std::size_t n)
{
    std::lock_guard<std::mutex> lock(socket_mutex_);
    if (!socket_.is_open())
        return 0;
    error_code ec;
    const std::size_t sent = socket_.send_to(boost::asio::buffer(data, n), endpoint, 0, ec);
    return ec ? 0 : sent;
}

// Succeeds only when the whole buffer went out. An empty buffer counts as sent. Looking up the id
// also refreshes its expiry.
bool udp_service::send(std::uint64_t id, const axis::shared_buffer &buffer)
{
    udp::endpoint endpoint;
    if (!cache_.find(id, endpoint))
        return false;
    return send_to(endpoint, buffer->data(), buffer->size()) == buffer->size();
}

bool udp_service::send(std::uint32_t address, std::uint16_t port, const axis::shared_buffer &buffer)
{
    const udp::endpoint endpoint(boost::asio::ip::address_v4(address), port);
    return send_to(endpoint, buffer->data(), buffer->size()) == buffer->size();
}

// A null or zero-length payload is refused; otherwise any positive byte count counts as success.
bool udp_service::send(std::uint32_t address, std::uint16_t port, const void *data, std::uint32_t length)
{
    if (length == 0 || !data)
        return false;
    const udp::endpoint endpoint(boost::asio::ip::address_v4(address), port);
    return send_to(endpoint, data, length) > 0;
}

// Converting the address to text may throw, and that is reported as false, as is an empty result.
bool udp_service::get_peer(std::uint64_t id, std::string &address, std::uint16_t &port)
{
    udp::endpoint endpoint;
    if (!cache_.find(id, endpoint))
        return false;
    std::string text;
    try {
        text = endpoint.address().to_string();
    } catch (...) {
        return false;
    }
    if (text.empty())
        return false;
    address = text;
    port = endpoint.port();
    return true;
}

bool udp_service::get_peer(std::uint64_t id, std::uint32_t &address, std::uint32_t &port)
{
    udp::endpoint endpoint;
    if (!cache_.find(id, endpoint))
        return false;
    // Only an IPv4 peer has a 32-bit address.
    if (!endpoint.address().is_v4())
        return false;
    address = endpoint.address().to_v4().to_uint();
    port = endpoint.port();
    return true;
}

void udp_service::set_expiry(std::int64_t seconds)
{
    cache_.set_expiry(seconds);
}

std::uint16_t udp_service::local_port()
{
    std::lock_guard<std::mutex> lock(socket_mutex_);
    return local_port_;
}

// Ignored until the socket is open. The option set here is the IPv4 TTL for datagrams sent
// afterwards.
void udp_service::set_ttl(int ttl)
{
    std::lock_guard<std::mutex> lock(socket_mutex_);
    if (!socket_.is_open())
        return;
    ::setsockopt(socket_.native_handle(), IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);
}

} // namespace asio_service
