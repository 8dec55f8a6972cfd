/*
 * Runs a scriptable TCP service on loopback, driven by one Boost.Asio io_context on its own
 * thread. Each connection reads a 4-byte little-endian length that counts itself, then the rest of
 * the frame. onFrame splits that into four 32-bit words and a payload, records it, offers it to
 * the hook, and otherwise answers by command as the Script says. The mutex guards the state read
 * from test threads, while the connection list and per-connection state belong to the board
 * thread. Public calls reach that state only by posting or dispatching work onto the board thread.
 */
#include "fakeboard.h"

#include <boost/asio.hpp>
#include <boost/crc.hpp>

#include <deque>
#include <mutex>
#include <thread>

namespace testsupport {

using boost::asio::ip::tcp;
using boost::system::error_code;

namespace {

std::uint32_t le32(const unsigned char *p)
{
    // Bytes 14 00 00 00 give 20.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

void putLe32(std::string &s, std::uint32_t v)
{
    // Appends the low byte first, matching le32.
    for (int i = 0; i < 4; ++i)
        s.push_back(char((v >> (8 * i)) & 0xFF));
}

} // namespace

struct FakeBoard::Impl
{
    // Handlers capture the shared_ptr, so a connection lives as long as any operation on it is
    // pending.
    struct Connection : std::enable_shared_from_this<Connection>
    {
        explicit Connection(boost::asio::io_context &io)
            : socket(io)
        {
        }
        tcp::socket socket;
        unsigned char lengthBytes[4] = {0, 0, 0, 0};
        std::string body;
        std::deque<std::string> writes;
        // Counts upload blocks since the last command 1 and is compared with
        // Script::closeOnDataBlock.
        int dataBlocks = 0;
        bool closeWhenWritten = false;
        std::string download;
        std::size_t downloadOffset = 0;
    };

    FakeBoard *owner = nullptr;
    std::string portText;
    boost::asio::io_context io;
    // Keeps io.run() from returning while nothing is pending; the destructor resets it so the
    // thread can end.
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work{io.get_executor()};
    tcp::acceptor acceptor{io};
    std::thread thread;
    std::vector<std::shared_ptr<Connection>> connections; // board thread only

    mutable std::mutex mutex;
    Script script;
    Hook hook;
    std::vector<Message> received;
    std::string uploaded;
    int acceptedCount = 0;
    int closedCount = 0;

    void accept()
    {
        auto c = std::make_shared<Connection>(io);
        // A fresh Connection per accept; accepting re-arms after each success and stops once the
        // acceptor reports an error, as it does after being closed.
        acceptor.async_accept(c->socket, [this, c](const error_code &ec) {
            if (ec)
                return;
            bool closeNow = false;
            {
                std::lock_guard<std::mutex> lock(mutex);
                ++acceptedCount;
                closeNow = script.closeOnAccept;
            }
            // Such a connection counts as accepted but never joins `connections`, so newest()
            // cannot pick it.
            if (closeNow) {
                closeConnection(c);
                accept();
                return;
            }
            connections.push_back(c);
            readLength(c);
            accept();
        });
    }

    void readLength(const std::shared_ptr<Connection> &c)
    {
        boost::asio::async_read(c->socket, boost::asio::buffer(c->lengthBytes, 4),
                                [this, c](const error_code &ec, std::size_t) {
                                    if (ec) {
                                        ended(c, ec);
                                        return;
                                    }
                                    const std::uint32_t length = le32(c->lengthBytes);
                                    // A length under 4 or over 0x800000 closes the connection
                                    // without counting it in closedCount. A header-only frame of
                                    // length 20 reads a 16-byte body.
                                    if (length < 4 || length > 0x800000) {
                                        closeConnection(c);
                                        return;
                                    }
                                    c->body.assign(length - 4, '\0');
                                    boost::asio::async_read(c->socket, boost::asio::buffer(&c->body[0], c->body.size()),
                                                            [this, c](const error_code &e, std::size_t) {
                                                                if (e) {
                                                                    ended(c, e);
                                                                    return;
                                                                }
                                                                onFrame(c);
                                                                // onFrame may have closed the socket
                                                                // (closeOnDataBlock), and then reading stops.
                                                                if (c->socket.is_open())
                                                                    readLength(c);
                                                            });
                                });
    }

    void ended(const std::shared_ptr<Connection> &c, const error_code &ec)
    {
        // A local close makes pending reads finish with operation_aborted, so only peer closes and
        // other errors are counted.
        if (ec != boost::asio::error::operation_aborted) {
            std::lock_guard<std::mutex> lock(mutex);
            ++closedCount;
        }
        closeConnection(c);
    }

    void closeConnection(const std::shared_ptr<Connection> &c)
    {
        error_code ec;
        c->socket.close(ec);
    }

    void write(const std::shared_ptr<Connection> &c, const std::string &bytes)
    {
        // Queues writes so that only one async_write is outstanding per socket, in order.
        c->writes.push_back(bytes);
        if (c->writes.size() == 1)
            writeNext(c);
    }

    void writeNext(const std::shared_ptr<Connection> &c)
    {
        // std::deque keeps references to existing elements valid on push_back, so this buffer over
        // front() survives writes queued meanwhile.
        boost::asio::async_write(c->socket, boost::asio::buffer(c->writes.front()),
                                 [this, c](const error_code &ec, std::size_t) {
                                     if (ec)
                                         return;
                                     c->writes.pop_front();
                                     if (!c->writes.empty())
                                         writeNext(c);
                                     else if (c->closeWhenWritten)
                                         closeConnection(c);
                                 });
    }

    void onFrame(const std::shared_ptr<Connection> &c)
    {
        Message m;
        m.raw.assign(reinterpret_cast<const char *>(c->lengthBytes), 4);
        m.raw += c->body;
        m.length = le32(c->lengthBytes);
        // A body shorter than 16 bytes leaves command 0, which falls through to the default case.
        if (c->body.size() >= 16) {
            const auto *p = reinterpret_cast<const unsigned char *>(c->body.data());
            m.command = le32(p);
            m.value = le32(p + 4);
            m.checksum = le32(p + 8);
            m.reserved = le32(p + 12);
            m.payload = c->body.substr(16);
        }
        // Copies are taken under the lock so the hook and replies run without it; a hook can then
        // call setScript or other locked members without deadlocking.
        Script s;
        Hook h;
        {
            std::lock_guard<std::mutex> lock(mutex);
            received.push_back(m);
            s = script;
            h = hook;
        }
        // A true result skips all default handling, including upload bookkeeping.
        if (h && h(*owner, m))
            return;
        // Commands in `silent` get nothing, and replyValue overrides the default value.
        auto reply = [&](std::uint32_t command, std::uint32_t defaultValue, std::uint32_t checksum = 0) {
            if (s.silent.count(command))
                return;
            auto it = s.replyValue.find(command);
            write(c, frame(command, it == s.replyValue.end() ? defaultValue : it->second, checksum));
        };
        switch (m.command) {
        case 1:
            {
                std::lock_guard<std::mutex> lock(mutex);
                uploaded.clear();
            }
            c->dataBlocks = 0;
            reply(1, 1);
            break;
        case 3:
            ++c->dataBlocks;
            // With closeOnDataBlock 2, the second block closes the connection before being stored
            // or answered; the default -1 never matches because counting starts at 1.
            if (c->dataBlocks == s.closeOnDataBlock) {
                closeConnection(c);
                return;
            }
            {
                std::lock_guard<std::mutex> lock(mutex);
                uploaded += m.payload;
            }
            reply(3, 1);
            break;
        case 5:
            reply(5, 1);
            // If the reply was silenced nothing is queued, so the close is immediate; otherwise
            // writeNext closes once the queue drains.
            if (s.closeAfterEnd) {
                c->closeWhenWritten = true;
                if (c->writes.empty())
                    closeConnection(c);
            }
            break;
        case 2: {
            // The payload is used as the file path key, and an unknown path gets value 0.
            auto it = s.files.find(m.payload);
            if (it == s.files.end()) {
                reply(2, 0);
                break;
            }
            c->download = it->second;
            c->downloadOffset = 0;
            // A 2500-byte file with sizeDelta -1 is announced as 2499, with the checksum offset by
            // checksumDelta.
            reply(2, std::uint32_t(std::int64_t(it->second.size()) + s.sizeDelta),
                  checksumOf(it->second) + s.checksumDelta);
            break;
        }
        case 4:
            // Checked here because this case writes directly instead of going through reply, so
            // replyValue has no effect on it.
            if (s.silent.count(4))
                break;
            // Each request sends the next slice as a command 4 payload: 2500 bytes with blocks of
            // 1000 give 1000, 1000, 500, and the next request gets command 6.
            if (c->downloadOffset < c->download.size()) {
                const std::string block = c->download.substr(c->downloadOffset, s.downloadBlock);
                c->downloadOffset += block.size();
                write(c, frame(4, 0, 0, block));
            } else {
                write(c, frame(6, 0));
            }
            break;
        case 7:
            reply(7, 0);
            break;
        case 8:
            reply(8, 1);
            break;
        case 9:
            reply(9, 1);
            break;
        default:
            break;
        }
    }

    std::shared_ptr<Connection> newest()
    {
        // May return a closed connection, since entries are removed only by the destructor.
        return connections.empty() ? nullptr : connections.back();
    }
};

FakeBoard::FakeBoard()
    : FakeBoard(Script())
{
}

FakeBoard::FakeBoard(const Script &script)
    : d(new Impl)
{
    d->owner = this;
    d->script = script;
    // Port 0 lets the system pick a free port, read back before the thread starts, and accepting
    // is armed before io.run() so no connection is missed.
    tcp::endpoint endpoint(boost::asio::ip::address_v4::loopback(), 0);
    d->acceptor.open(endpoint.protocol());
    d->acceptor.bind(endpoint);
    d->acceptor.listen();
    d->portText = std::to_string(d->acceptor.local_endpoint().port());
    d->accept();
    d->thread = std::thread([this] { d->io.run(); });
}

FakeBoard::~FakeBoard()
{
    // Posted because `connections` is touched only on the board thread; dropping the work guard
    // lets run() return once the aborted handlers finish.
    boost::asio::post(d->io, [this] {
        error_code ec;
        d->acceptor.close(ec);
        for (auto &c : d->connections)
            d->closeConnection(c);
        d->connections.clear();
        d->work.reset();
    });
    d->thread.join();
}

std::string FakeBoard::port() const
{
    return d->portText;
}

void FakeBoard::setScript(const Script &script)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->script = script;
}

void FakeBoard::setHook(const Hook &hook)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->hook = hook;
}

void FakeBoard::sendRaw(const std::string &bytes)
{
    // dispatch runs inline when called on the board thread, as from a hook, and queues otherwise;
    // with no connection the bytes are dropped.
    boost::asio::dispatch(d->io, [this, bytes] {
        if (auto c = d->newest())
            d->write(c, bytes);
    });
}

void FakeBoard::sendMessage(std::uint32_t command, std::uint32_t value, std::uint32_t checksum,
                            const std::string &payload)
{
    sendRaw(frame(command, value, checksum, payload));
}

void FakeBoard::closeNewest()
{
    boost::asio::dispatch(d->io, [this] {
        if (auto c = d->newest())
            d->closeConnection(c);
    });
}

std::vector<FakeBoard::Message> FakeBoard::received() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->received;
}

std::size_t FakeBoard::receivedCount() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->received.size();
}

std::string FakeBoard::uploadedData() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->uploaded;
}

int FakeBoard::accepted() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->acceptedCount;
}

int FakeBoard::closedByClient() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->closedCount;
}

std::string FakeBoard::frame(std::uint32_t command, std::uint32_t value, std::uint32_t checksum,
                             const std::string &payload)
{
    std::string s;
    // The length counts itself plus the four header words, so an empty payload gives 20; the
    // reserved word is always 0.
    putLe32(s, std::uint32_t(20 + payload.size()));
    putLe32(s, command);
    putLe32(s, value);
    putLe32(s, checksum);
    putLe32(s, 0);
    return s + payload;
}

std::uint32_t FakeBoard::checksumOf(const std::string &data)
{
    std::uint32_t sum = 0;
    // 2500 bytes are taken as blocks of 1024, 1024 and 452, and their CRCs are summed with 32-bit
    // wraparound; empty data gives 0.
    for (std::size_t at = 0; at < data.size(); at += 1024) {
        boost::crc_32_type crc;
        crc.process_bytes(data.data() + at, std::min<std::size_t>(1024, data.size() - at));
        sum += crc.checksum();
    }
    return sum;
}

} // namespace testsupport
