// The UDP half of the network service: one socket, peers named by even ids,
// forgotten after a period without use.
#ifndef FILEWING_UDP_SERVICE_H
#define FILEWING_UDP_SERVICE_H

#include "asio_service.h"
#include "filewing_timing.h"
#include "id_allocator.h"

#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index/ordered_index.hpp>
#include <boost/multi_index_container.hpp>

#include <mutex>

namespace asio_service {

// Keeps peers under two unique keys, id and endpoint, so the sender of a datagram can be turned
// into an id and an id back into an address, with a last-use stamp kept for expiry.
class peer_cache
{
public:
    peer_cache(boost::asio::io_context &io, const filewing::timing &timing);
    ~peer_cache();

    void insert(std::uint64_t id, const boost::asio::ip::udp::endpoint &endpoint);
    bool find(std::uint64_t id, boost::asio::ip::udp::endpoint &endpoint);
    bool find(const boost::asio::ip::udp::endpoint &endpoint, std::uint64_t &id);
    // The id of one expired peer, removed from the cache; 0 when none.
    std::uint64_t take_expired();
    void set_expiry(std::int64_t seconds);

private:
    // One record per peer; the id and endpoint indexes are both unique, so an id or an endpoint
    // can appear in at most one entry of the container.
    struct entry
    {
        std::uint64_t id;
        boost::asio::ip::udp::endpoint endpoint;
        // Indexed as ordered and non-unique, so several peers may share one stamp, and a walk over
        // by_use meets the smallest stamps first.
        std::int64_t last_use;
    };
    struct by_id {};
    struct by_endpoint {};
    struct by_use {};
    using entries = boost::multi_index_container<
        entry,
        boost::multi_index::indexed_by<
            boost::multi_index::ordered_unique<boost::multi_index::tag<by_id>,
                                               boost::multi_index::member<entry, std::uint64_t, &entry::id>>,
            boost::multi_index::ordered_unique<
                boost::multi_index::tag<by_endpoint>,
                boost::multi_index::member<entry, boost::asio::ip::udp::endpoint, &entry::endpoint>>,
            boost::multi_index::ordered_non_unique<
                boost::multi_index::tag<by_use>, boost::multi_index::member<entry, std::int64_t, &entry::last_use>>>>;

    template<class Iterator>
    void refresh(Iterator it);
    void start_clock();
    void arm_clock();

    entries entries_;
    std::int64_t clock_ = 0;
    std::int64_t expiry_;
    boost::asio::steady_timer clock_timer_;
    // Recursive, so a method that holds it can call another method that locks it again on the same
    // thread without deadlock.
    std::recursive_mutex mutex_;
    filewing::timing timing_;
};

class udp_service
{
public:
    // io_ and ids_ are stored as references for the object's whole life, so the io_context and the
    // id_allocator must outlive the service.
    udp_service(boost::asio::io_context &io, id_allocator &ids);
    ~udp_service();

    void set_callbacks(const udp_callbacks &callbacks);
    bool open(const std::string &host, const std::string &port, int send_buffer, int receive_buffer,
              bool reuse, bool broadcast);
    void close();
    bool connect(const std::string &host, const std::string &port, std::uint64_t &id);
    void async_connect(const std::string &host, const std::string &port, void *context);
    // Three ways to send: to a peer named by its id, or directly to an address and port given as
    // integers, either from a shared buffer or from raw bytes.
    bool send(std::uint64_t id, const axis::shared_buffer &buffer);
    bool send(std::uint32_t address, std::uint16_t port, const axis::shared_buffer &buffer);
    bool send(std::uint32_t address, std::uint16_t port, const void *data, std::uint32_t length);
    bool get_peer(std::uint64_t id, std::string &address, std::uint16_t &port);
    bool get_peer(std::uint64_t id, std::uint32_t &address, std::uint32_t &port);
    void set_expiry(std::int64_t seconds);
    std::uint16_t local_port();
    void set_ttl(int ttl);

private:
    void start_receive();
    void receive_done(const boost::system::error_code &ec, std::size_t n, const axis::shared_buffer &buffer);
    void sweep();
    udp_callbacks callbacks();
    std::size_t send_to(const boost::asio::ip::udp::endpoint &endpoint, const void *data, std::size_t n);

    boost::asio::io_context &io_;
    boost::asio::ip::udp::socket socket_;
    id_allocator &ids_;
    filewing::timing timing_;
    // Members are built in declaration order, not initializer-list order, so timing_ already
    // exists when cache_ is constructed and can be handed to it.
    peer_cache cache_;
    udp_callbacks callbacks_;
    boost::asio::steady_timer sweep_timer_;
    std::uint16_t local_port_ = 0;
    boost::asio::ip::udp::endpoint sender_;
    std::mutex socket_mutex_;    // socket initiations, sends, options, closing
    std::mutex callbacks_mutex_;
};

} // namespace asio_service

#endif
