/*
 * Routes the network's events for this client's connections to their sessions, keyed by 64-bit
 * connection id. The constructor installs callbacks that hand each received buffer and each close
 * to the session found in the table, then starts the network. The int ids of the C interface are
 * widened back to 64 bits for every lookup, and a connection closed after a confirmed transfer
 * leaves its counts in confirmed for progress.
 */
#include "client.h"

namespace filewing {

void session_table::insert(std::uint64_t id, const std::shared_ptr<session> &s)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    sessions_[id] = s;
}

int session_table::erase(std::uint64_t id)
{
    // Declared before the lock guard so it is destroyed after the lock is released: if this held
    // the session's last reference, the session dies outside the table lock.
    std::shared_ptr<session> gone; // released outside the lock
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto it = sessions_.find(id);
    if (it == sessions_.end())
        return -1;
    gone = it->second;
    sessions_.erase(it);
    return 0;
}

int session_table::find(std::uint64_t id, std::shared_ptr<session> &s)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto it = sessions_.find(id);
    if (it == sessions_.end())
        return -1;
    s = it->second;
    return 0;
}

void session_table::clear()
{
    // Swapped out under the lock and destroyed after it, for the same reason as in erase.
    std::map<std::uint64_t, std::shared_ptr<session>> gone;
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    gone.swap(sessions_);
}

client::client()
    : network(new asio_service::network_impl)
{
    asio_service::tcp_callbacks callbacks;
    callbacks.on_accepted = [](std::uint64_t, const std::string &) {};
    callbacks.on_connected = [](const std::string &, const std::string &, std::uint64_t, void *) {};
    callbacks.on_received = [this](std::uint64_t id, const axis::shared_buffer &b) { on_receive(id, b); };
    callbacks.on_sent = [](std::uint64_t, const axis::shared_buffer &, std::uint32_t) {};
    callbacks.on_closed = [this](std::uint64_t id) { on_close(id); };
    network->set_tcp_callbacks(callbacks);
    network->start();
}

client::~client()
{
    shutdown();
    network->release();
}

std::uint64_t client::widen(int id)
{
    // Sign-extends through int64, so 101 stays 101 and -1 becomes the all-ones 64-bit value.
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(id));
}

int client::connect(const char *host, const char *port)
{
    std::uint64_t id = 0;
    // The session is in the table before the first read can end, so its close or first
    // message always finds it.
    auto open_session = [this](std::uint64_t opened) { table.insert(opened, std::make_shared<session>(opened, network)); };
    if (!network->connect(host, port, id, 1, open_session))
        return -1;
    return static_cast<int>(static_cast<std::uint32_t>(id));
}

std::shared_ptr<session> client::find(int id)
{
    std::shared_ptr<session> s;
    table.find(widen(id), s);
    return s;
}

int client::progress(int id, int *done, int *total)
{
    if (auto s = find(id))
        return s->get_progress(done, total);
    std::lock_guard<std::mutex> lock(confirmed_mutex);
    auto it = confirmed.find(widen(id));
    if (it == confirmed.end())
        return -1;
    *done = it->second.first;
    *total = it->second.second;
    return 1;
}

void client::remove(int id)
{
    std::shared_ptr<session> s;
    if (table.find(widen(id), s) == 0) {
        table.erase(widen(id));
        s->on_connection_closed(); // a command waiting on it gives up now
    }
}

void client::shutdown()
{
    // The network stops first so that, when called off the io thread, that thread has been joined
    // and no receive or close callback reaches the table while it is being cleared.
    network->stop();
    table.clear();
}

void client::on_receive(std::uint64_t id, const axis::shared_buffer &buffer)
{
    std::shared_ptr<session> s;
    if (table.find(id, s) == 0)
        s->on_receive(id, buffer);
}

void client::on_close(std::uint64_t id)
{
    std::shared_ptr<session> s;
    if (table.find(id, s) == 0) {
        int done = 0, total = 0;
        // The counts are recorded before the session leaves the table, so a concurrent progress
        // call finds either the live session or the record.
        if (s->transfer_confirmed(&done, &total)) {
            std::lock_guard<std::mutex> lock(confirmed_mutex);
            confirmed[id] = {done, total};
        }
        table.erase(id);
        s->on_connection_closed();
    }
}

} // namespace filewing
