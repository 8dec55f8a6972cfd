/*
 * Manages TCP connections as sessions in a map keyed by id, with named listeners. A session queues
 * outgoing buffers in a priority heap and writes them one at a time on the io thread.
 * header_tcp_session delivers whole frames that start with a 4-byte length, while raw_tcp_session
 * delivers chunks of up to 2048 bytes. Accepting or connecting runs register_session, which sets
 * the id, callbacks and peer, and then start_reading. A read error calls raise_closed, which goes
 * to tcp_server::close; that removes the entry, closes the socket and fires on_closed.
 */
#include "tcp_server.h"
#include "resolve.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>

namespace asio_service {

using boost::asio::ip::tcp;
using boost::system::error_code;

namespace {

// Heap order: the top is the smallest priority, then the smallest sequence.
bool lower_first(const asio_buffer &a, const asio_buffer &b)
{
    // std heap functions keep the greatest element at the front, so reversing the comparison puts
    // the lowest priority there, with ties served first-in-first-out by sequence. With (2, seq 5),
    // (1, seq 7) and (1, seq 6), the front is priority 1, seq 6.
    if (a.priority != b.priority)
        return a.priority > b.priority;
    return a.sequence > b.sequence;
}

// to_string can throw; a throw or an empty text both set ok to false.
std::string address_text(const boost::asio::ip::address &address, bool &ok)
{
    std::string text;
    try {
        text = address.to_string();
    } catch (...) {
        ok = false;
        return {};
    }
    ok = !text.empty();
    return text;
}

} // namespace


// ---------------------------------------------------------------- sessions

tcp_session::tcp_session(boost::asio::io_context &io)
    : socket(io)
    , peer(boost::asio::ip::address_v4::any(), 0)
{
}

tcp_session::~tcp_session() = default;

void tcp_session::read_peer_endpoint()
{
    std::lock_guard<std::mutex> lock(mutex_);
    error_code ec;
    peer = tcp::endpoint(boost::asio::ip::address_v4::any(), 0);
    if (!socket.is_open())
        return;
    auto remote = socket.remote_endpoint(ec);
    if (!ec)
        peer = remote;
}

// Shutdown and close report errors into ec, which is ignored, so closing an already broken socket
// does not throw.
void tcp_session::close_socket()
{
    std::lock_guard<std::mutex> lock(mutex_);
    error_code ec;
    if (socket.is_open()) {
        socket.shutdown(tcp::socket::shutdown_both, ec);
        socket.close(ec);
    }
}

// register_session points on_closed at tcp_server::close, so every read failure ends in the
// connection being removed from the map.
void tcp_session::raise_closed()
{
    if (on_closed)
        on_closed(id);
}

void tcp_session::raise_received(const axis::shared_buffer &buffer)
{
    if (on_received)
        on_received(id, buffer);
}

// The element stays in the heap while it is written. Only the push that makes the queue size 1
// starts a write; otherwise the chain in write_done picks up the next element. queued_bytes_ grows
// by the buffer size here and shrinks in write_done.
void tcp_session::enqueue(asio_buffer element)
{
    bool start = false;
    asio_buffer top;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queued_bytes_ += element.buffer->size();
        element.sequence = sequence_++;
        queue_.push_back(element);
        std::push_heap(queue_.begin(), queue_.end(), lower_first);
        if (queue_.size() == 1) {
            start = true;
            top = queue_.front();
        }
    }
    if (start) {
        // Writes are started on the io thread only (at once when already there).
        auto self = shared_from_this();
        // The shared_ptr captured in the handler keeps the session alive until the write has been
        // started.
        boost::asio::dispatch(socket.get_executor(), [self, top] { self->start_write(top); });
    }
}

void tcp_session::start_write(const asio_buffer &element)
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto self = shared_from_this();
    // The element captured in the handler keeps its buffer alive until async_write completes.
    boost::asio::async_write(socket,
                             boost::asio::buffer(element.buffer->data(), element.buffer->size()),
                             [self, element](const error_code &ec, std::size_t) { self->write_done(ec); });
}

void tcp_session::write_done(const error_code &ec)
{
    if (ec)
        return; // the element stays queued; the read side reports the failure
    axis::shared_buffer sent;
    asio_buffer next;
    bool more = false;
    std::uint32_t queued = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (queue_.empty())
            return;
        // Pops the current top of the heap, adjusts queued_bytes_, and passes the remaining byte
        // count to on_sent.
        std::pop_heap(queue_.begin(), queue_.end(), lower_first);
        sent = queue_.back().buffer;
        queue_.pop_back();
        queued_bytes_ -= sent->size();
        queued = queued_bytes_;
        more = !queue_.empty();
        if (more)
            next = queue_.front();
    }
    if (on_sent)
        on_sent(id, sent, queued);
    // The next write is started outside mutex_, because start_write takes it again.
    if (more)
        start_write(next);
}

void header_tcp_session::start_read()
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto self = std::static_pointer_cast<header_tcp_session>(shared_from_this());
    // Every frame starts with a 4-byte little-endian length word.
    boost::asio::async_read(socket, boost::asio::buffer(length_bytes_, sizeof length_bytes_),
                            [self](const error_code &ec, std::size_t) { self->length_done(ec); });
}

void header_tcp_session::length_done(const error_code &ec)
{
    if (ec) {
        raise_closed();
        return;
    }
    // The length counts its own 4 bytes. A session message of 23 bytes sends 23 here, the buffer
    // is resized to 23, and 19 more bytes are read after the copied length word. A value below 4,
    // a value at or above max_frame_length, or a failed resize closes the connection.
    length_word_ = axis::get_le32(length_bytes_);
    if (length_word_ < 4 || length_word_ >= max_frame_length || !receive_buffer->resize(length_word_)) {
        raise_closed();
        return;
    }
    axis::put_le32(receive_buffer->data(), length_word_);
    // A frame with no body is complete already, so it is delivered without another read.
    if (length_word_ == 4) {
        body_done(error_code());
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    auto self = std::static_pointer_cast<header_tcp_session>(shared_from_this());
    boost::asio::async_read(socket, boost::asio::buffer(receive_buffer->data() + 4, length_word_ - 4),
                            [self](const error_code &e, std::size_t) { self->body_done(e); });
}

void header_tcp_session::body_done(const error_code &ec)
{
    if (ec) {
        raise_closed();
        return;
    }
    // The filled buffer goes to the receiver, and a fresh one is used for the next read, so the
    // receiver may keep the old one.
    axis::shared_buffer frame = receive_buffer;
    receive_buffer = axis::shared_buffer();
    raise_received(frame);
    start_read();
}

void raw_tcp_session::start_read()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // An allocation failure is posted as a no_memory error, so the session closes later through
    // chunk_done like any other read error.
    if (!receive_buffer->resize(2048)) {
        auto self = std::static_pointer_cast<raw_tcp_session>(shared_from_this());
        boost::asio::post(socket.get_executor(),
                          [self] { self->chunk_done(boost::asio::error::no_memory, 0); });
        return;
    }
    auto self = std::static_pointer_cast<raw_tcp_session>(shared_from_this());
    socket.async_read_some(boost::asio::buffer(receive_buffer->data(), 2048),
                           [self](const error_code &ec, std::size_t n) { self->chunk_done(ec, n); });
}

void raw_tcp_session::chunk_done(const error_code &ec, std::size_t n)
{
    if (ec) {
        raise_closed();
        return;
    }
    axis::shared_buffer chunk = receive_buffer;
    // Shrinks the buffer to the bytes actually read, so a 100-byte read delivers a 100-byte chunk.
    chunk->resize(std::uint32_t(n));
    receive_buffer = axis::shared_buffer();
    raise_received(chunk);
    start_read();
}

// ---------------------------------------------------------------- server

struct tcp_server::connect_attempt
{
    // Holds one asynchronous connect across its handlers: the resolved endpoints, the index of the
    // one being tried, and the resolver kept alive while resolution is in progress.
    std::string host;
    std::string port;
    int session_type = 1;
    void *context = nullptr;
    std::vector<tcp::endpoint> endpoints;
    std::size_t index = 0;
    std::shared_ptr<tcp::resolver> resolver;
};

tcp_server::tcp_server(boost::asio::io_context &io, id_allocator &ids)
    : io_(io)
    , ids_(ids)
{
}

tcp_server::~tcp_server() = default;

void tcp_server::set_callbacks(const tcp_callbacks &callbacks)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    callbacks_ = callbacks;
}

tcp_callbacks tcp_server::callbacks()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return callbacks_;
}

// Type 0 is raw and type 1 is header-framed; any other type gives null, which every caller treats
// as failure.
std::shared_ptr<tcp_session> tcp_server::make_session(int session_type)
{
    if (session_type == 0)
        return std::make_shared<raw_tcp_session>(io_);
    if (session_type == 1)
        return std::make_shared<header_tcp_session>(io_);
    return {};
}

// Draws from ids_.next_odd and skips any id that is still in connections_.
std::uint64_t tcp_server::new_tcp_id()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::uint64_t id = ids_.next_odd();
    while (connections_.count(id))
        id = ids_.next_odd();
    return id;
}

// Callbacks are copied at this point, so a later set_callbacks does not change on_received or
// on_sent of existing sessions. The session is put into the map last, after its id and peer are
// set.
void tcp_server::register_session(const std::shared_ptr<tcp_session> &session)
{
    const std::uint64_t id = new_tcp_id();
    session->id = id;
    tcp_callbacks cb = callbacks();
    session->on_received = cb.on_received;
    session->on_sent = cb.on_sent;
    session->on_closed = [this](std::uint64_t closed) { close(closed); };
    session->read_peer_endpoint();
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    connections_[id] = session;
}

// A listener name can be used only once. Resolved endpoints are tried in order and the first one
// that binds wins; if nothing resolves, the result is false.
bool tcp_server::listen(const std::string &name, const std::string &host, const std::string &port,
                        int session_type, bool reuse)
{
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (listeners_.count(name))
            return false;
    }
    for (const auto &endpoint : resolve_endpoints<tcp>(io_, host, port)) {
        if (listen_on(name, endpoint, session_type, reuse))
            return true;
    }
    return false;
}

bool tcp_server::listen_on(const std::string &name, const tcp::endpoint &endpoint, int session_type,
                           bool reuse)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // The name is checked again under the lock, because listen checked it before resolving. A
    // session type other than 0 or 1 is refused before any socket is opened.
    if (listeners_.count(name) || (session_type != 0 && session_type != 1))
        return false;
    auto acceptor = std::make_shared<tcp::acceptor>(io_);
    error_code ec;
    acceptor->open(endpoint.protocol(), ec);
    if (!ec && reuse)
        acceptor->set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec)
        acceptor->bind(endpoint, ec);
    if (!ec)
        acceptor->listen(boost::asio::socket_base::max_listen_connections, ec);
    // If open, set_option, bind or listen fails, the acceptor is dropped and nothing is recorded.
    if (ec)
        return false;
    listeners_[name] = listener{name, acceptor, session_type};
    start_accept(name);
    return true;
}

void tcp_server::start_accept(const std::string &name)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto it = listeners_.find(name);
    if (it == listeners_.end())
        return;
    auto acceptor = it->second.acceptor;
    auto session = make_session(it->second.session_type);
    if (!session)
        return;
    // The order is register, then on_accepted, then start_reading, then re-arming. This way
    // on_accepted sees the id before any data is delivered, and one session object serves each
    // accept.
    acceptor->async_accept(session->socket, [this, name, session, acceptor](const error_code &ec) {
        if (ec)
            return; // this listener accepts no more
        register_session(session);
        tcp_callbacks cb = callbacks();
        if (cb.on_accepted)
            cb.on_accepted(session->id, name);
        start_reading(session->id);
        start_accept(name);
    });
}

// Connects in blocking mode to each endpoint in order. No read is started here, so no data is
// delivered for the id until start_reading is called.
bool tcp_server::connect(const std::string &host, const std::string &port, int session_type,
                         std::uint64_t &id)
{
    for (const auto &endpoint : resolve_endpoints<tcp>(io_, host, port)) {
        auto session = make_session(session_type);
        // An invalid session type returns false at once without trying the other endpoints.
        if (!session)
            return false;
        error_code ec;
        session->socket.connect(endpoint, ec);
        if (ec)
            continue;
        register_session(session);
        id = session->id;
        return true;
    }
    return false;
}

void tcp_server::async_connect(const std::string &host, const std::string &port, int session_type,
                               void *context)
{
    auto attempt = std::make_shared<connect_attempt>();
    attempt->host = host;
    attempt->port = port;
    attempt->session_type = session_type;
    attempt->context = context;
    attempt->resolver = std::make_shared<tcp::resolver>(io_);
    attempt->resolver->async_resolve(
        host, port, tcp::resolver::address_configured,
        [this, attempt](const error_code &ec, tcp::resolver::results_type results) {
            // A resolution error leaves the endpoint list empty, so try_async_connect reports
            // failure with id 0.
            if (!ec) {
                for (const auto &entry : results)
                    attempt->endpoints.push_back(entry.endpoint());
            }
            try_async_connect(attempt);
        });
}

// Tries one endpoint at a time. With two endpoints where the first fails, index becomes 1 and the
// second is tried; if that fails too, index 2 is past the end and on_connected gets id 0. An
// invalid session type also reports id 0.
void tcp_server::try_async_connect(const std::shared_ptr<connect_attempt> &attempt)
{
    std::shared_ptr<tcp_session> session;
    if (attempt->index < attempt->endpoints.size())
        session = make_session(attempt->session_type);
    if (!session) {
        tcp_callbacks cb = callbacks();
        if (cb.on_connected)
            cb.on_connected(attempt->host, attempt->port, 0, attempt->context);
        return;
    }
    const tcp::endpoint endpoint = attempt->endpoints[attempt->index];
    session->socket.async_connect(endpoint, [this, attempt, session](const error_code &ec) {
        if (ec) {
            ++attempt->index;
            try_async_connect(attempt);
            return;
        }
        register_session(session);
        tcp_callbacks cb = callbacks();
        if (cb.on_connected)
            cb.on_connected(attempt->host, attempt->port, session->id, attempt->context);
        start_reading(session->id);
    });
}

// The session is copied out so enqueue runs without the server lock. An unknown id is reported
// through on_closed instead of being ignored silently.
void tcp_server::send(std::uint64_t id, const asio_buffer &element)
{
    std::shared_ptr<tcp_session> session;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        auto it = connections_.find(id);
        if (it != connections_.end())
            session = it->second;
    }
    if (session) {
        session->enqueue(element);
        return;
    }
    tcp_callbacks cb = callbacks();
    if (cb.on_closed)
        cb.on_closed(id);
}

// The entry is erased before the socket is closed. Closing cancels pending reads, their handlers
// call raise_closed and come back here, and they then find no entry, so on_closed fires once for
// the id on this path.
void tcp_server::close(std::uint64_t id)
{
    std::shared_ptr<tcp_session> session;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        auto it = connections_.find(id);
        if (it == connections_.end())
            return;
        session = it->second;
        connections_.erase(it);
    }
    session->close_socket();
    tcp_callbacks cb = callbacks();
    if (cb.on_closed)
        cb.on_closed(id);
}

void tcp_server::close_all()
{
    // Takes one id at a time and releases the lock before close, because close runs user
    // callbacks.
    for (;;) {
        std::uint64_t id = 0;
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            if (connections_.empty())
                break;
            id = connections_.begin()->first;
        }
        close(id);
    }
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    while (!listeners_.empty()) {
        error_code ec;
        // Closing an acceptor completes its pending async_accept with an error, and that handler
        // then stops accepting.
        listeners_.begin()->second.acceptor->close(ec);
        listeners_.erase(listeners_.begin());
    }
}

void tcp_server::start_reading(std::uint64_t id)
{
    std::shared_ptr<tcp_session> session;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        auto it = connections_.find(id);
        if (it == connections_.end())
            return;
        session = it->second;
    }
    // Each read sequence starts with a new buffer, which the session's read functions then resize.
    session->receive_buffer = axis::shared_buffer();
    session->start_read();
}

// Returns the peer recorded when the session was registered. It returns false for an unknown id or
// an address that cannot be turned into text.
bool tcp_server::get_peer(std::uint64_t id, std::string &address, std::uint16_t &port)
{
    std::shared_ptr<tcp_session> session;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        auto it = connections_.find(id);
        if (it == connections_.end())
            return false;
        session = it->second;
    }
    bool ok = false;
    std::string text = address_text(session->peer.address(), ok);
    if (!ok)
        return false;
    address = text;
    port = session->peer.port();
    return true;
}

} // namespace asio_service
