// The network service's interface: TCP connections and UDP peers named by
// 64-bit ids, messages in shared buffers, notifications through callbacks.
#ifndef FILEWING_ASIO_SERVICE_H
#define FILEWING_ASIO_SERVICE_H

#include "axis_buffer.h"

#include <boost/asio/io_context.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace asio_service {

// Callbacks for TCP events, each naming a connection by its 64-bit id. on_connected's last
// argument has the type of the context passed to async_connect.
struct tcp_callbacks
{
    std::function<void(std::uint64_t, const std::string &)> on_accepted;
    std::function<void(const std::string &, const std::string &, std::uint64_t, void *)> on_connected;
    // Received and sent data arrive as shared buffers; on_sent also carries a 32-bit count.
    std::function<void(std::uint64_t, const axis::shared_buffer &)> on_received;
    std::function<void(std::uint64_t, const axis::shared_buffer &, std::uint32_t)> on_sent;
    std::function<void(std::uint64_t)> on_closed;
};

// The UDP set has the same shapes as the TCP one, minus on_sent.
struct udp_callbacks
{
    std::function<void(std::uint64_t, const std::string &)> on_accepted;
    std::function<void(std::uint64_t, const axis::shared_buffer &)> on_received;
    std::function<void(std::uint64_t)> on_closed;
    std::function<void(const std::string &, const std::string &, std::uint64_t, void *)> on_connected;
};

using id_list = std::vector<std::uint64_t>;

// Every member is abstract, so callers reach an implementation only through this type.
class asio_service
{
public:
    // The timer is set by three separate calls: callback, interval in ms, and cancel.
    virtual void set_timer_callback(const std::function<void()> &callback) = 0;
    virtual void set_timer_interval(std::uint32_t ms) = 0;
    virtual void cancel_timer() = 0;
    virtual void set_tcp_callbacks(const tcp_callbacks &callbacks) = 0;
    // The two listen overloads differ only in whether the port is a number or a string;
    // session_type is passed as an int.
    virtual bool listen(const std::string &name, const std::string &host, int port, int session_type,
                        bool reuse) = 0;
    virtual bool listen(const std::string &name, const std::string &host, const std::string &port,
                        int session_type, bool reuse) = 0;
    // connect returns success and reports the new connection's id through id. async_connect
    // returns nothing and takes an opaque context pointer.
    virtual bool connect(const std::string &host, const std::string &port, std::uint64_t &id,
                         int session_type) = 0;
    virtual void async_connect(const std::string &host, const std::string &port, int session_type,
                               void *context) = 0;
    virtual bool get_tcp_peer(std::uint64_t id, std::string &address, std::uint16_t &port) = 0;
    // Gather sends take up to three pointer and length pairs for a list of ids, four for a single
    // id, or one shared buffer.
    virtual void send(const id_list &ids, const void *p1, std::uint32_t l1, const void *p2,
                      std::uint32_t l2, const void *p3, std::uint32_t l3) = 0;
    virtual void send(const id_list &ids, const axis::shared_buffer &buffer) = 0;
    virtual void send(std::uint64_t id, const void *p1, std::uint32_t l1, const void *p2,
                      std::uint32_t l2, const void *p3, std::uint32_t l3, const void *p4,
                      std::uint32_t l4) = 0;
    virtual void send(std::uint64_t id, const axis::shared_buffer &buffer) = 0;
    // post_send and send_later take the same shapes as send; send_later adds a delay in ms.
    virtual void post_send(const id_list &ids, const axis::shared_buffer &buffer) = 0;
    virtual void post_send(std::uint64_t id, const void *p1, std::uint32_t l1, const void *p2,
                           std::uint32_t l2, const void *p3, std::uint32_t l3, const void *p4,
                           std::uint32_t l4) = 0;
    virtual void post_send(std::uint64_t id, const axis::shared_buffer &buffer) = 0;
    virtual void send_later(std::uint64_t id, std::uint32_t delay_ms, const void *p1, std::uint32_t l1,
                            const void *p2, std::uint32_t l2, const void *p3, std::uint32_t l3,
                            const void *p4, std::uint32_t l4) = 0;
    virtual void send_later(std::uint64_t id, std::uint32_t delay_ms, const axis::shared_buffer &buffer) = 0;
    virtual void close(std::uint64_t id) = 0;
    virtual void set_udp_callbacks(const udp_callbacks &callbacks) = 0;
    virtual bool udp_open(const std::string &host, int port, int send_buffer, int receive_buffer,
                          bool reuse, bool broadcast) = 0;
    virtual bool udp_open(const std::string &host, const std::string &port, int send_buffer,
                          int receive_buffer, bool reuse, bool broadcast) = 0;
    virtual void udp_connect(const std::string &host, const std::string &port, void *context) = 0;
    virtual bool udp_connect(const std::string &host, std::uint16_t port, std::uint64_t &id) = 0;
    virtual bool udp_connect(const std::string &host, const std::string &port, std::uint64_t &id) = 0;
    // UDP peers are ids too; set_udp_expiry takes seconds as a signed 64-bit value.
    virtual void set_udp_expiry(std::int64_t seconds) = 0;
    // A UDP peer's address can be read as two 32-bit numbers, or as a string and a 16-bit port.
    virtual bool get_udp_peer(std::uint64_t id, std::uint32_t &address, std::uint32_t &port) = 0;
    virtual bool get_udp_peer(std::uint64_t id, std::string &address, std::uint16_t &port) = 0;
    virtual bool udp_send(std::uint64_t id, const void *p1, std::uint32_t l1, const void *p2,
                          std::uint32_t l2, const void *p3, std::uint32_t l3, const void *p4,
                          std::uint32_t l4) = 0;
    virtual bool udp_send(std::uint64_t id, const axis::shared_buffer &buffer) = 0;
    // These overloads send to an address and port directly, without a peer id.
    virtual bool udp_send(std::uint32_t address, std::uint16_t port, const void *data,
                          std::uint32_t length) = 0;
    virtual bool udp_send(std::uint32_t address, std::uint16_t port, const axis::shared_buffer &buffer) = 0;
    virtual void post_udp_send(std::uint64_t id, const void *p1, std::uint32_t l1, const void *p2,
                               std::uint32_t l2, const void *p3, std::uint32_t l3) = 0;
    virtual void post_udp_send(std::uint64_t id, const axis::shared_buffer &buffer) = 0;
    virtual std::uint16_t udp_local_port() = 0;
    virtual void set_udp_ttl(int ttl) = 0;
    // post, dispatch and post_later take plain callbacks; post_later's delay is in ms.
    virtual void post(const std::function<void()> &fn) = 0;
    virtual void dispatch(const std::function<void()> &fn) = 0;
    virtual void post_later(int delay_ms, const std::function<void()> &fn) = 0;
    // new_id hands out a 64-bit id of the kind used throughout this interface.
    virtual std::uint64_t new_id() = 0;
    virtual void local_addresses(std::vector<std::string> &addresses) = 0;
    // start, run, stop, post_stop and release are separate calls, and these declarations set no
    // order among them.
    virtual void start() = 0;
    virtual void run() = 0;
    virtual void stop() = 0;
    virtual void post_stop() = 0;
    virtual void release() = 0;
    // Exposes the underlying Boost.Asio io_context by reference.
    virtual boost::asio::io_context &get_io_service() = 0;

protected:
    // The destructor is protected, so code holding only this interface cannot delete the object
    // through it.
    virtual ~asio_service() = default;
};

} // namespace asio_service

#endif
