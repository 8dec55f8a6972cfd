// TCP connections of the network service: length-framed and raw sessions,
// named listeners, connects, send queues and closing.
#ifndef FILEWING_TCP_SERVER_H
#define FILEWING_TCP_SERVER_H

#include "asio_service.h"
#include "id_allocator.h"

#include <boost/asio/ip/tcp.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace asio_service {

// One element of a session's send queue.
struct asio_buffer
{
    axis::shared_buffer buffer;
    std::int32_t priority = 2;
    std::uint32_t sequence = 0;
};

class tcp_session : public std::enable_shared_from_this<tcp_session>
{
public:
    explicit tcp_session(boost::asio::io_context &io);
    virtual ~tcp_session();
    tcp_session(const tcp_session &) = delete;
    tcp_session &operator=(const tcp_session &) = delete;

    virtual void start_read() = 0;
    virtual void start_write(const asio_buffer &element);

    void enqueue(asio_buffer element);
    void close_socket();
    void read_peer_endpoint();

    std::uint64_t id = 0;
    boost::asio::ip::tcp::socket socket;
    boost::asio::ip::tcp::endpoint peer;
    std::function<void(std::uint64_t, const axis::shared_buffer &)> on_received;
    std::function<void(std::uint64_t, const axis::shared_buffer &, std::uint32_t)> on_sent;
    std::function<void(std::uint64_t)> on_closed;
    axis::shared_buffer receive_buffer;
    std::uint32_t max_frame_length = 0x800000;

protected:
    void raise_closed();
    void raise_received(const axis::shared_buffer &buffer);
    void write_done(const boost::system::error_code &ec);

    // Guards the socket's initiations and closing, and the send queue:
    // sends may come from any thread, completions run on the io thread.
    std::mutex mutex_;
    std::vector<asio_buffer> queue_; // heap: smallest priority, then smallest sequence on top
    std::uint32_t sequence_ = 0;
    std::uint32_t queued_bytes_ = 0;
};

// Frames that start with a 4-byte little-endian length counting itself.
class header_tcp_session : public tcp_session
{
public:
    using tcp_session::tcp_session;
    void start_read() override;

private:
    void length_done(const boost::system::error_code &ec);
    void body_done(const boost::system::error_code &ec);
    std::uint8_t length_bytes_[4] = {0, 0, 0, 0};
    std::uint32_t length_word_ = 0;
};

// Bytes as they arrive, in chunks of at most 2048.
class raw_tcp_session : public tcp_session
{
public:
    using tcp_session::tcp_session;
    void start_read() override;

private:
    void chunk_done(const boost::system::error_code &ec, std::size_t n);
};

class tcp_server
{
public:
    tcp_server(boost::asio::io_context &io, id_allocator &ids);
    ~tcp_server();

    void set_callbacks(const tcp_callbacks &callbacks);
    bool listen(const std::string &name, const std::string &host, const std::string &port,
                int session_type, bool reuse);
    bool connect(const std::string &host, const std::string &port, int session_type, std::uint64_t &id);
    void async_connect(const std::string &host, const std::string &port, int session_type, void *context);
    void send(std::uint64_t id, const asio_buffer &element);
    void close(std::uint64_t id);
    void close_all();
    void start_reading(std::uint64_t id);
    bool get_peer(std::uint64_t id, std::string &address, std::uint16_t &port);
    std::uint64_t new_tcp_id();
    std::shared_ptr<tcp_session> make_session(int session_type);

private:
    struct listener
    {
        std::string name;
        std::shared_ptr<boost::asio::ip::tcp::acceptor> acceptor;
        int session_type = 1;
    };
    struct connect_attempt;

    bool listen_on(const std::string &name, const boost::asio::ip::tcp::endpoint &endpoint,
                   int session_type, bool reuse);
    void start_accept(const std::string &name);
    void register_session(const std::shared_ptr<tcp_session> &session);
    void try_async_connect(const std::shared_ptr<connect_attempt> &attempt);
    tcp_callbacks callbacks();

    boost::asio::io_context &io_;
    std::map<std::string, listener> listeners_;
    std::map<std::uint64_t, std::shared_ptr<tcp_session>> connections_;
    std::recursive_mutex mutex_; // connections, listeners and callbacks
    tcp_callbacks callbacks_;
    id_allocator &ids_;
};

} // namespace asio_service

#endif
