// The eight exported functions over the one client of the process.
#include "filewing.h"

#include "client.h"

#include <memory>
#include <mutex>

namespace {

// Guards only the g_client pointer; every call on the client runs after the lock is dropped, so a
// slow connect or command never blocks the other exported functions.
std::mutex g_client_mutex;
// Built by the first cfilesdk_conn and taken out whole by cfilesdk_disconn; a later cfilesdk_conn
// then builds a fresh client with an empty session table.
std::shared_ptr<filewing::client> g_client;

// The running client, or none. Callers keep the copy while they use it, so
// a concurrent disconnect never frees it under them.
std::shared_ptr<filewing::client> current_client()
{
    std::lock_guard<std::mutex> lock(g_client_mutex);
    return g_client;
}

// Null both when there is no client and when the id names no open session, so callers need one
// check.
std::shared_ptr<filewing::session> session_of(const std::shared_ptr<filewing::client> &c, int id)
{
    return c ? c->find(id) : nullptr;
}

} // namespace

extern "C" {

int cfilesdk_conn(const char *host, const char *port)
{
    if (!host || !port)
        return -1;
    std::shared_ptr<filewing::client> c;
    {
        std::lock_guard<std::mutex> lock(g_client_mutex);
        if (!g_client)
            g_client = std::make_shared<filewing::client>();
        c = g_client;
    }
    // Connects outside the lock; the local copy keeps this client alive even if a concurrent
    // disconnect takes it out of g_client meanwhile.
    return c->connect(host, port);
}

int cfilesdk_disconn(int id)
{
    std::shared_ptr<filewing::client> c;
    {
        std::lock_guard<std::mutex> lock(g_client_mutex);
        // The swap empties g_client under the lock, so of two concurrent disconnects only one gets
        // the client and the other returns 0.
        c.swap(g_client);
    }
    if (!c)
        return 0;
    // Removed before shutdown because removal tells the session its connection closed, so a
    // waiting command gives up.
    c->remove(id);
    c->shutdown();
    return 0;
}

int cfilesdk_upload(int id, const char *local_path, const char *remote_path)
{
    if (!local_path || !remote_path)
        return -1;
    auto c = current_client();
    auto s = session_of(c, id);
    return s ? s->upload(local_path, remote_path) : -1;
}

int cfilesdk_download(int id, const char *local_path, const char *remote_path)
{
    if (!local_path || !remote_path)
        return -1;
    auto c = current_client();
    auto s = session_of(c, id);
    return s ? s->download(local_path, remote_path) : -1;
}

int cfilesdk_getprogress(int id, int *done, int *total)
{
    if (!done || !total)
        return -1;
    auto c = current_client();
    // Asked of the client rather than a session, since the client still answers for a connection
    // the board closed after confirming its transfer.
    return c ? c->progress(id, done, total) : -1;
}

int cfilesdk_find(int id, const char *name)
{
    if (!name)
        return -1;
    auto c = current_client();
    auto s = session_of(c, id);
    return s ? s->find(name) : -1;
}

int cfilesdk_settime(int id, const char *time_text)
{
    if (!time_text)
        return -1;
    auto c = current_client();
    auto s = session_of(c, id);
    return s ? s->set_time(time_text) : -1;
}

int cfilesdk_reboot(int id)
{
    auto c = current_client();
    auto s = session_of(c, id);
    return s ? s->reboot() : -1;
}

} // extern "C"
