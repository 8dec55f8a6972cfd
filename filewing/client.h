// The one file-transfer client of the process: the network service and the
// sessions of its open connections.
#ifndef FILEWING_CLIENT_H
#define FILEWING_CLIENT_H

#include "network_impl.h"
#include "session.h"

#include <map>
#include <memory>
#include <mutex>

namespace filewing {

class session_table
{
public:
    void insert(std::uint64_t id, const std::shared_ptr<session> &s);
    int erase(std::uint64_t id);
    int find(std::uint64_t id, std::shared_ptr<session> &s);
    void clear();

private:
    std::recursive_mutex mutex_;
    std::map<std::uint64_t, std::shared_ptr<session>> sessions_;
};

class client
{
public:
    client();
    ~client();
    client(const client &) = delete;
    client &operator=(const client &) = delete;

    // The new connection id's low 32 bits, or -1.
    int connect(const char *host, const char *port);
    std::shared_ptr<session> find(int id);
    // The progress of a connection; once the board has closed it, that of a transfer it
    // confirmed before closing (status 1), else -1.
    int progress(int id, int *done, int *total);
    void remove(int id);
    // Closes every connection and ends the io thread; the sessions go.
    void shutdown();

    static std::uint64_t widen(int id);

private:
    void on_receive(std::uint64_t id, const axis::shared_buffer &buffer);
    void on_close(std::uint64_t id);

    asio_service::network_impl *network;
    session_table table;
    std::mutex confirmed_mutex;
    std::map<std::uint64_t, std::pair<int, int>> confirmed; // closed after a confirmed transfer: done, total
};

} // namespace filewing

#endif
