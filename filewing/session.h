// The client's side of one TCP connection to the board: one transfer at a
// time, and the single commands find, set time and reboot.
#ifndef FILEWING_SESSION_H
#define FILEWING_SESSION_H

#include "asio_service.h"

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

namespace filewing {

// Board message: a 20-byte little-endian header, then the payload.
struct message_header
{
    std::uint32_t length = 0;
    std::uint32_t command = 0;
    std::uint32_t value = 0;
    std::uint32_t checksum = 0;
    std::uint32_t reserved = 0;
};

constexpr std::uint32_t header_size = 20;
constexpr std::uint32_t max_block = 32768;

enum command : std::uint32_t {
    cmd_upload_request = 1,
    cmd_download_request = 2,
    cmd_upload_data = 3,
    cmd_download_data = 4,
    cmd_upload_end = 5,
    cmd_download_end = 6,
    cmd_find = 7,
    cmd_set_time = 8,
    cmd_reboot = 9,
};

// Sum of the CRC-32 values of the file's 1024-byte blocks; 0 for an empty
// file or one that cannot be opened.
std::uint32_t file_checksum(const std::string &path);
std::string temp_path_of(const std::string &local_path);
// A fresh message buffer: header, then `size` payload bytes.
axis::shared_buffer make_message(std::uint32_t command, std::uint32_t value, std::uint32_t checksum,
                                 const void *payload, std::uint32_t size);

class session
{
public:
    session(std::uint64_t id, asio_service::asio_service *network);
    ~session();
    session(const session &) = delete;
    session &operator=(const session &) = delete;

    int upload(const char *local_path, const char *remote_path);
    int download(const char *local_path, const char *remote_path);
    int get_progress(int *done, int *total);
    int find(const char *name);
    int set_time(const char *time_text);
    int reboot();

    // One board message (header first); on the io thread.
    void on_receive(std::uint64_t id, const axis::shared_buffer &buffer);
    // The connection has closed: a waiting single command gives up at once.
    void on_connection_closed();
    // True when the last transfer ended with the board's confirmation; writes its done and total.
    bool transfer_confirmed(int *done, int *total);

private:
    enum class transfer { none, upload_requested, upload_data, upload_end_sent, download_requested, download_receiving };

    void reset_transfer();
    void drop_transfer();
    int single_command(std::uint32_t command, const char *payload);
    void send_upload_block();
    void on_single_reply(std::uint32_t command, std::int32_t result);

    std::uint64_t id;
    asio_service::asio_service *network;
    std::string local_path;
    std::string temp_path;
    std::string remote_path;
    std::FILE *file = nullptr;
    std::int32_t done = 0;
    std::int32_t total = 0;
    std::int32_t status = 0;
    std::recursive_mutex progress_lock;
    std::mutex reply_mutex;
    std::condition_variable reply_condition;
    std::uint32_t expected_checksum = 0;

    transfer state_ = transfer::none;   // under progress_lock
    bool confirmed_ = false;            // under progress_lock
    std::uint32_t pending_command_ = 0; // under reply_mutex
    bool reply_ready_ = false;
    std::int32_t reply_result_ = -1;
    bool closed_ = false;
};

} // namespace filewing

#endif
