/*
 * Runs the client side of the board protocol: every message is a 20-byte little-endian header
 * followed by a payload, and make_message builds each one. upload and download reset any earlier
 * transfer, open the file, set state_ under progress_lock and post a request. From then on, each
 * board reply that reaches on_receive on the io thread moves the transfer state machine one step
 * forward, while callers poll get_progress or transfer_confirmed. find, set_time and reboot send
 * one message and block the caller on reply_condition until the matching reply arrives, the
 * connection closes or the wait time runs out.
 */
#include "session.h"

#include "filewing_timing.h"

#include <boost/crc.hpp>

#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <limits>
#include <vector>

namespace filewing {

namespace {

// Keeps a whole message (header plus payload) under 0x800000 bytes: 8388608 - 1 - 20 leaves at
// most 8388587 payload bytes.
constexpr std::uint32_t max_payload = 0x800000 - 1 - header_size;

// Both integers are always passed, and printf ignores arguments that the format does not use. The
// flush makes progress lines that end in \r appear at once.
void console(const char *format, std::int32_t a = 0, std::int32_t b = 0)
{
    std::printf(format, a, b);
    std::fflush(stdout);
}

// The caller must supply at least header_size bytes; on_receive checks this before it calls here.
// The five fields sit at byte offsets 0, 4, 8, 12 and 16.
message_header read_header(const axis::buffer &b)
{
    const std::uint8_t *p = b.data();
    message_header h;
    h.length = axis::get_le32(p);
    h.command = axis::get_le32(p + 4);
    h.value = axis::get_le32(p + 8);
    h.checksum = axis::get_le32(p + 12);
    h.reserved = axis::get_le32(p + 16);
    return h;
}

// p must point to at least 20 writable bytes. The reserved word is always written as 0.
void write_header(std::uint8_t *p, std::uint32_t length, std::uint32_t command, std::uint32_t value,
                  std::uint32_t checksum)
{
    axis::put_le32(p, length);
    axis::put_le32(p + 4, command);
    axis::put_le32(p + 8, value);
    axis::put_le32(p + 12, checksum);
    axis::put_le32(p + 16, 0);
}

} // namespace

// Each block read gets its own CRC-32, and the CRCs are added with uint32 wraparound. A 2500-byte
// file gives blocks of 1024, 1024 and 452 bytes, so the result is three CRCs summed. A read error
// also ends the loop and returns the sum so far.
std::uint32_t file_checksum(const std::string &path)
{
    std::FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return 0;
    std::uint32_t sum = 0;
    unsigned char block[1024];
    for (;;) {
        const std::size_t n = std::fread(block, 1, sizeof block, f);
        if (n == 0)
            break;
        boost::crc_32_type crc;
        crc.process_bytes(block, n);
        sum += crc.checksum();
    }
    std::fclose(f);
    return sum;
}

// For example, "a.bin" becomes "a.bin.tmp"; downloads write there and rename only after the checks
// pass.
std::string temp_path_of(const std::string &local_path)
{
    return local_path + ".tmp";
}

// The length field counts the header too: a 3-byte remote path gives 23. When resize fails, the
// buffer is returned with no header written.
axis::shared_buffer make_message(std::uint32_t command, std::uint32_t value, std::uint32_t checksum,
                                 const void *payload, std::uint32_t size)
{
    axis::shared_buffer b;
    if (!b->resize(header_size + size))
        return b;
    write_header(b->data(), header_size + size, command, value, checksum);
    if (size && payload)
        std::memcpy(b->data() + header_size, payload, size);
    return b;
}

session::session(std::uint64_t id, asio_service::asio_service *network)
    : id(id)
    , network(network)
{
}

// Under progress_lock, closes any open file and removes the temporary file of an unfinished
// download.
session::~session()
{
    std::lock_guard<std::recursive_mutex> lock(progress_lock);
    drop_transfer();
}

// Closes the open file; an unfinished download leaves no temporary file.
void session::drop_transfer()
{
    if (file) {
        std::fclose(file);
        file = nullptr;
    }
    // This is checked before state_ is reset. The successful download_end path sets state_ to none
    // itself, so a file that has already been renamed is never removed here.
    if (state_ == transfer::download_requested || state_ == transfer::download_receiving)
        std::remove(temp_path.c_str());
    state_ = transfer::none;
}

// Called at the start of upload and download, so get_progress then reads 0/0 with status 0 and
// transfer_confirmed returns false.
void session::reset_transfer()
{
    std::lock_guard<std::recursive_mutex> lock(progress_lock);
    drop_transfer();
    done = 0;
    total = 0;
    status = 0;
    confirmed_ = false;
}

// Returns -1 for null arguments, a remote name over max_payload, a file that cannot be opened, or
// one that is not regular, is empty or is over 2^31-1 bytes. Otherwise it returns 0 and the
// outcome arrives later through status. Because reset_transfer runs before these checks, a
// rejected call still drops the previous transfer.
int session::upload(const char *local, const char *remote)
{
    if (!local || !remote)
        return -1;
    reset_transfer();
    const std::size_t remote_size = std::strlen(remote);
    if (remote_size > max_payload)
        return -1;
    // The checksum comes from its own pass over the file before the file is opened for sending.
    const std::uint32_t checksum = file_checksum(local);
    std::FILE *f = std::fopen(local, "rb");
    if (!f)
        return -1;
    // Only a regular file has a size to send (a directory opens, but reads nothing).
    struct stat info;
    long long size = -1;
    if (::fstat(::fileno(f), &info) == 0 && S_ISREG(info.st_mode) && ::fseeko(f, 0, SEEK_END) == 0)
        size = ::ftello(f);
    // size <= 0 covers both an empty file and the -1 left by a failed fstat or seek. The upper
    // bound keeps total within int32. The rewind is needed because the size was found by seeking
    // to the end.
    if (size <= 0 || size > std::numeric_limits<std::int32_t>::max() || ::fseeko(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return -1;
    }
    {
        // The state is published before the request is posted, so a reply handled on the io thread
        // finds upload_requested.
        std::lock_guard<std::recursive_mutex> lock(progress_lock);
        local_path = local;
        remote_path = remote;
        file = f;
        total = std::int32_t(size);
        done = 0;
        state_ = transfer::upload_requested;
    }
    // value carries the file size (a 100000-byte file sends 100000), checksum carries
    // file_checksum, and the payload is the remote path with no terminator.
    network->post_send(id, make_message(cmd_upload_request, std::uint32_t(size), checksum, remote,
                                        std::uint32_t(remote_size)));
    return 0;
}

int session::download(const char *local, const char *remote)
{
    if (!local || !remote)
        return -1;
    reset_transfer();
    const std::size_t remote_size = std::strlen(remote);
    if (remote_size > max_payload)
        return -1;
    const std::string temp = temp_path_of(local);
    // "wb" truncates any temporary file left from an earlier attempt; the real local file is not
    // touched until the rename.
    std::FILE *f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return -1;
    {
        std::lock_guard<std::recursive_mutex> lock(progress_lock);
        local_path = local;
        temp_path = temp;
        remote_path = remote;
        file = f;
        // The state is set before posting for the same reason as in upload.
        state_ = transfer::download_requested;
    }
    // A download request sends value 0 and checksum 0; the board answers with the size and
    // checksum.
    network->post_send(id, make_message(cmd_download_request, 0, 0, remote, std::uint32_t(remote_size)));
    return 0;
}

// status is 0 while a transfer runs and 1 on success. Upload failures are -1..-3 and download
// failures -10..-12. A single command in progress shows -1.
int session::get_progress(int *done_out, int *total_out)
{
    std::lock_guard<std::recursive_mutex> lock(progress_lock);
    if (done_out)
        *done_out = done;
    if (total_out)
        *total_out = total;
    return status;
}

int session::find(const char *name)
{
    return single_command(cmd_find, name);
}

int session::set_time(const char *time_text)
{
    return single_command(cmd_set_time, time_text);
}

int session::reboot()
{
    return single_command(cmd_reboot, nullptr);
}

// Returns -1 for an oversized payload, on timeout or when the connection is closed, and otherwise
// the value from on_single_reply. After on_connection_closed has run, closed_ stays true, so the
// wait returns at once.
int session::single_command(std::uint32_t command, const char *payload)
{
    const std::size_t size = payload ? std::strlen(payload) : 0;
    if (size > max_payload)
        return -1;
    {
        std::lock_guard<std::recursive_mutex> lock(progress_lock);
        // The two locks are taken one after the other and never held together here.
        // on_single_reply takes them in the order progress_lock, then reply_mutex.
        status = -1;
    }
    {
        std::lock_guard<std::mutex> lock(reply_mutex);
        pending_command_ = command;
        reply_ready_ = false;
        reply_result_ = -1;
    }
    network->post_send(id, make_message(command, 0, 0, payload, std::uint32_t(size)));

    const int wait_ms = current_timing().reply_wait_ms;
    std::unique_lock<std::mutex> lock(reply_mutex);
    reply_condition.wait_for(lock, std::chrono::milliseconds(wait_ms),
                             [this] { return reply_ready_ || closed_; });
    // reply_mutex is still held after wait_for, so the result and the reset of pending_command_
    // cannot interleave with on_single_reply.
    const int result = reply_ready_ ? reply_result_ : -1;
    // From here a reply to this command counts as late and only updates status.
    pending_command_ = 0;
    reply_ready_ = false;
    return result;
}

// Called under progress_lock.
void session::on_single_reply(std::uint32_t command, std::int32_t result)
{
    std::lock_guard<std::mutex> lock(reply_mutex);
    if (pending_command_ == command) {
        reply_result_ = result;
        reply_ready_ = true;
        status = result;
        reply_condition.notify_one();
    } else if (pending_command_ == 0) {
        status = result; // a late reply: nobody waits for it any more
    }
    // A reply to another command than the one waiting is not its answer.
}

// Called under progress_lock with an upload file open.
void session::send_upload_block()
{
    axis::shared_buffer b;
    if (!b->resize(header_size + max_block)) {
        // An allocation failure reports the same -2 as a rejected block.
        status = -2;
        drop_transfer();
        return;
    }
    const std::size_t n = std::fread(b->data() + header_size, 1, max_block, file);
    if (n > 0) {
        b->resize(header_size + std::uint32_t(n));
        write_header(b->data(), header_size + std::uint32_t(n), cmd_upload_data, 0, 0);
        // send rather than post_send, because this runs on the io thread from within on_receive.
        network->send(id, b);
        done += std::int32_t(n);
        status = 0;
        state_ = transfer::upload_data;
        return;
    }
    // Nothing left: the end message; the board's answer to it decides.
    network->send(id, make_message(cmd_upload_end, 0, 0, nullptr, 0));
    state_ = transfer::upload_end_sent;
}

// Messages shorter than a header are ignored, and the header's length field is not compared with
// the buffer size. Each case first checks that state_ matches, so replies that arrive out of turn
// are dropped.
void session::on_receive(std::uint64_t, const axis::shared_buffer &buffer)
{
    if (buffer->size() < header_size)
        return;
    const message_header h = read_header(*buffer);
    const std::uint32_t payload_size = buffer->size() - header_size;

    std::lock_guard<std::recursive_mutex> lock(progress_lock);
    switch (h.command) {
    case cmd_upload_request:
        if (state_ != transfer::upload_requested || !file)
            return;
        // A value of 1 means the board accepted the request.
        if (h.value == 1) {
            send_upload_block();
        } else {
            status = -1;
            drop_transfer();
            console("upload failed(open file).\n");
        }
        return;

    case cmd_upload_data:
        if (state_ != transfer::upload_data || !file)
            return;
        if (h.value == 1) {
            send_upload_block();
            // If that block was the end message, state_ is now upload_end_sent and no progress
            // line is printed.
            if (state_ == transfer::upload_data)
                console("upload: %d/%d\r", done, total);
        } else {
            status = -2;
            drop_transfer();
            console("\nupload failed(write file)\n");
        }
        return;

    case cmd_upload_end:
        if (state_ != transfer::upload_end_sent)
            return;
        // In upload_end_sent, drop_transfer only closes the file; it removes a temporary file only
        // in the download states.
        drop_transfer();
        status = h.value == 1 ? 1 : -3;
        confirmed_ = status == 1;
        console("\nupload finish(%d/%d).\r", done, total);
        return;

    case cmd_download_request:
        if (state_ != transfer::download_requested || !file)
            return;
        // The size is read as signed: 0 and values of 0x80000000 and above, such as 0xFFFFFFFF
        // read as -1, are refused.
        if (std::int32_t(h.value) > 0) {
            total = std::int32_t(h.value);
            expected_checksum = h.checksum;
            // This empty download_data with value 0 asks for the first block; each later block is
            // acknowledged with value 1.
            network->send(id, make_message(cmd_download_data, 0, 0, nullptr, 0));
            status = 0;
            state_ = transfer::download_receiving;
        } else {
            // Size 0 (or a size that cannot be one) refuses.
            drop_transfer();
            status = -10;
            console("\ndownload failed(open file)\n");
        }
        return;

    case cmd_download_data: {
        if (state_ != transfer::download_receiving || !file)
            return;
        // Adding in 64 bits catches overflow: with done at 2147483000, a 1000-byte block gives a
        // sum over the int32 limit and fails. done is then clamped rather than wrapped.
        const std::int64_t sum = std::int64_t(done) + payload_size;
        bool ok = payload_size > 0 && sum <= std::numeric_limits<std::int32_t>::max()
                  && std::fwrite(buffer->data() + header_size, 1, payload_size, file) == payload_size;
        done = std::int32_t(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
        if (ok) {
            network->post_send(id, make_message(cmd_download_data, 1, 0, nullptr, 0));
            status = 0;
            console("download: %d/%d\r", done, total);
        } else {
            drop_transfer();
            status = -11;
            console("\ndownload failed(write file)\n");
        }
        return;
    }

    case cmd_download_end: {
        if (state_ != transfer::download_receiving || !file)
            return;
        // fclose reports whether buffered data was written. file is set to null first so
        // drop_transfer does not close it a second time.
        const bool flushed = std::fclose(file) == 0;
        file = nullptr;
        // The checksum is taken from the closed temporary file, so it covers everything that was
        // written.
        const std::uint32_t checksum = file_checksum(temp_path);
        // The board gets the end reply whatever the local result is.
        network->post_send(id, make_message(cmd_download_end, 0, 0, nullptr, 0));
        if (!flushed) {
            drop_transfer();
            status = -11;
            console("\ndownload failed(write file)\n");
        } else if (done != total || checksum != expected_checksum) {
            // A file shorter or longer than announced is as wrong as a bad checksum.
            console("\ncrc failed\n");
            drop_transfer();
            status = -12;
        } else if (std::rename(temp_path.c_str(), local_path.c_str()) != 0) {
            // The old file stays as it was.
            drop_transfer();
            status = -11;
            console("\ndownload failed(write file)\n");
        } else {
            // State is set directly because the file is closed and the temporary file has already
            // been renamed; drop_transfer would only try to remove a path that no longer exists.
            state_ = transfer::none;
            status = 1;
            confirmed_ = true;
        }
        // Printed for every outcome of download_end, failures included.
        console("\ndownload finish(%d/%d)\n", done, total);
        return;
    }

    case cmd_find:
        on_single_reply(cmd_find, std::int32_t(h.value));
        return;
    case cmd_set_time:
    case cmd_reboot:
        // set_time and reboot map any nonzero value to 0 and zero to -1, while find passes the
        // board's value through unchanged.
        on_single_reply(h.command, h.value != 0 ? 0 : -1);
        return;
    default:
        return; // unknown command
    }
}

// Both pointers are dereferenced without a null check, so they must be valid whenever confirmed_
// may be true.
bool session::transfer_confirmed(int *done_out, int *total_out)
{
    std::lock_guard<std::recursive_mutex> lock(progress_lock);
    if (!confirmed_)
        return false;
    *done_out = done;
    *total_out = total;
    return true;
}

// Only the single-command wait is affected; any transfer state stays as it is.
void session::on_connection_closed()
{
    std::lock_guard<std::mutex> lock(reply_mutex);
    closed_ = true;
    reply_condition.notify_all();
}

} // namespace filewing
