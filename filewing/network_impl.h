// The network service: one io service run by one io thread, TCP and UDP
// parts, a periodic tick and the shared id counter.
#ifndef FILEWING_NETWORK_IMPL_H
#define FILEWING_NETWORK_IMPL_H

#include "asio_service.h"
#include "id_allocator.h"
#include "tcp_server.h"
#include "udp_service.h"

#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace asio_service {

// Implements the asio_service interface on a single boost::asio io_context, which the TCP part
// (tcp_server), the UDP part (udp_service) and the periodic tick (tick_timer) are all built on,
// with ids_ as their common id counter. Members are constructed in declaration order and destroyed
// in reverse, so io_ and ids_ exist before tcp_, udp_ and tick_ and outlive them. The io thread is
// held through io_thread_, next to the atomic flags running_ and release_on_exit_ and a separate
// lifecycle_mutex_. tick_timer owns its steady_timer through a shared_ptr and keeps the interval
// as an atomic count of microseconds, while its setter takes milliseconds.
class network_impl : public asio_service
{
public:
    network_impl();
    ~network_impl() override;
    network_impl(const network_impl &) = delete;
    network_impl &operator=(const network_impl &) = delete;

    void set_timer_callback(const std::function<void()> &callback) override;
    void set_timer_interval(std::uint32_t ms) override;
    void cancel_timer() override;
    void set_tcp_callbacks(const tcp_callbacks &callbacks) override;
    bool listen(const std::string &name, const std::string &host, int port, int session_type,
                bool reuse) override;
    bool listen(const std::string &name, const std::string &host, const std::string &port,
                int session_type, bool reuse) override;
    bool connect(const std::string &host, const std::string &port, std::uint64_t &id,
                 int session_type) override;
    // As above; `opened` runs with the new id before its first read is started.
    bool connect(const std::string &host, const std::string &port, std::uint64_t &id, int session_type,
                 const std::function<void(std::uint64_t)> &opened);
    void async_connect(const std::string &host, const std::string &port, int session_type,
                       void *context) override;
    bool get_tcp_peer(std::uint64_t id, std::string &address, std::uint16_t &port) override;
    void send(const id_list &ids, const void *p1, std::uint32_t l1, const void *p2, std::uint32_t l2,
              const void *p3, std::uint32_t l3) override;
    void send(const id_list &ids, const axis::shared_buffer &buffer) override;
    void send(std::uint64_t id, const void *p1, std::uint32_t l1, const void *p2, std::uint32_t l2,
              const void *p3, std::uint32_t l3, const void *p4, std::uint32_t l4) override;
    void send(std::uint64_t id, const axis::shared_buffer &buffer) override;
    void post_send(const id_list &ids, const axis::shared_buffer &buffer) override;
    void post_send(std::uint64_t id, const void *p1, std::uint32_t l1, const void *p2, std::uint32_t l2,
                   const void *p3, std::uint32_t l3, const void *p4, std::uint32_t l4) override;
    void post_send(std::uint64_t id, const axis::shared_buffer &buffer) override;
    void send_later(std::uint64_t id, std::uint32_t delay_ms, const void *p1, std::uint32_t l1,
                    const void *p2, std::uint32_t l2, const void *p3, std::uint32_t l3, const void *p4,
                    std::uint32_t l4) override;
    void send_later(std::uint64_t id, std::uint32_t delay_ms, const axis::shared_buffer &buffer) override;
    void close(std::uint64_t id) override;
    void set_udp_callbacks(const udp_callbacks &callbacks) override;
    bool udp_open(const std::string &host, int port, int send_buffer, int receive_buffer, bool reuse,
                  bool broadcast) override;
    bool udp_open(const std::string &host, const std::string &port, int send_buffer, int receive_buffer,
                  bool reuse, bool broadcast) override;
    void udp_connect(const std::string &host, const std::string &port, void *context) override;
    bool udp_connect(const std::string &host, std::uint16_t port, std::uint64_t &id) override;
    bool udp_connect(const std::string &host, const std::string &port, std::uint64_t &id) override;
    void set_udp_expiry(std::int64_t seconds) override;
    bool get_udp_peer(std::uint64_t id, std::uint32_t &address, std::uint32_t &port) override;
    bool get_udp_peer(std::uint64_t id, std::string &address, std::uint16_t &port) override;
    bool udp_send(std::uint64_t id, const void *p1, std::uint32_t l1, const void *p2, std::uint32_t l2,
                  const void *p3, std::uint32_t l3, const void *p4, std::uint32_t l4) override;
    bool udp_send(std::uint64_t id, const axis::shared_buffer &buffer) override;
    bool udp_send(std::uint32_t address, std::uint16_t port, const void *data, std::uint32_t length) override;
    bool udp_send(std::uint32_t address, std::uint16_t port, const axis::shared_buffer &buffer) override;
    void post_udp_send(std::uint64_t id, const void *p1, std::uint32_t l1, const void *p2, std::uint32_t l2,
                       const void *p3, std::uint32_t l3) override;
    void post_udp_send(std::uint64_t id, const axis::shared_buffer &buffer) override;
    std::uint16_t udp_local_port() override;
    void set_udp_ttl(int ttl) override;
    void post(const std::function<void()> &fn) override;
    void dispatch(const std::function<void()> &fn) override;
    void post_later(int delay_ms, const std::function<void()> &fn) override;
    std::uint64_t new_id() override;
    void local_addresses(std::vector<std::string> &addresses) override;
    void start() override;
    void run() override;
    void stop() override;
    void post_stop() override;
    void release() override;
    boost::asio::io_context &get_io_service() override;

    // One buffer made of pieces; absent later pieces are zero bytes.
    static axis::shared_buffer make_buffer(std::initializer_list<std::pair<const void *, std::uint32_t>> pieces);

private:
    class tick_timer
    {
    public:
        explicit tick_timer(boost::asio::io_context &io, std::uint32_t interval_ms);
        ~tick_timer();
        void set_callback(const std::function<void()> &callback);
        void set_interval(std::uint32_t ms);
        void cancel();

    private:
        void arm(std::uint64_t interval_us);
        void tick();
        std::function<void()> callback_;
        std::atomic<std::uint64_t> interval_us_;
        std::shared_ptr<boost::asio::steady_timer> timer_;
        std::mutex mutex_;
    };

    bool on_io_thread();
    void join_io_thread();

    boost::asio::io_context io_;
    id_allocator ids_;
    tcp_server tcp_;
    udp_service udp_;
    tick_timer tick_;
    std::shared_ptr<std::thread> io_thread_;
    std::atomic<bool> running_{false};
    std::atomic<bool> release_on_exit_{false};
    std::mutex lifecycle_mutex_;
};

} // namespace asio_service

#endif
