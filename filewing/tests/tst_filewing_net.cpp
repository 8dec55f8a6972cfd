/*
 * Drives `network_impl` against a local `FakeBoard` TCP server and against UDP loopback sockets.
 * The areas covered are id allocation, length-prefixed framing and its limits, send ordering
 * across threads, close notifications, start/stop/post lifecycle, the tick timer, and the UDP peer
 * cache with its expiry. `Recorder` installs every TCP and UDP callback and appends what it sees
 * to vectors under one mutex. Tests poll those vectors through `copy` inside `waitFor`, because
 * the callbacks run on other threads. Tests that change `filewing::timing` rely on `cleanup` to
 * restore it before the next test builds a service.
 */
#include "fakeboard.h"
#include "filewing_timing.h"
#include "network_impl.h"
#include "waitfor.h"

#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

using asio_service::network_impl;
using testsupport::FakeBoard;
using testsupport::waitFor;

namespace {

// Encodes `v` least significant byte first, the form the frame headers use; for example `le32(6)`
// gives the bytes 06 00 00 00.
std::string le32(quint32 v)
{
    std::string s;
    for (int i = 0; i < 4; ++i)
        s.push_back(char((v >> (8 * i)) & 0xFF));
    return s;
}

// Copies exactly `size()` bytes, so embedded zero bytes are kept.
std::string text(const axis::shared_buffer &b)
{
    return std::string(reinterpret_cast<const char *>(b->data()), b->size());
}

// The buffer is resized first; the copy is skipped for an empty string, leaving a zero-length
// buffer.
axis::shared_buffer bufferOf(const std::string &s)
{
    axis::shared_buffer b;
    b->resize(std::uint32_t(s.size()));
    if (!s.empty())
        std::memcpy(b->data(), s.data(), s.size());
    return b;
}

// A network service with its notifications recorded.
struct Recorder
{
    // Every callback takes `mutex` before touching a vector, because notifications can arrive on
    // the io thread or, for `on_closed`, on the caller's thread. Passing `start = false` leaves
    // the service unstarted so `lifecycle` can test `start` itself.
    explicit Recorder(bool start = true)
        : net(new network_impl)
    {
        asio_service::tcp_callbacks tcp;
        tcp.on_received = [this](std::uint64_t id, const axis::shared_buffer &b) {
            std::lock_guard<std::mutex> lock(mutex);
            frames.push_back({id, text(b)});
        };
        tcp.on_sent = [this](std::uint64_t, const axis::shared_buffer &, std::uint32_t queued) {
            std::lock_guard<std::mutex> lock(mutex);
            sentQueued.push_back(queued);
        };
        tcp.on_closed = [this](std::uint64_t id) {
            std::lock_guard<std::mutex> lock(mutex);
            closed.push_back({id, std::this_thread::get_id()});
        };
        tcp.on_connected = [this](const std::string &host, const std::string &port, std::uint64_t id, void *) {
            std::lock_guard<std::mutex> lock(mutex);
            connected.push_back({host + ":" + port, id});
        };
        net->set_tcp_callbacks(tcp);
        asio_service::udp_callbacks udp;
        udp.on_accepted = [this](std::uint64_t id, const std::string &name) {
            std::lock_guard<std::mutex> lock(mutex);
            udpAccepted.push_back({id, name});
        };
        udp.on_received = [this](std::uint64_t id, const axis::shared_buffer &b) {
            std::lock_guard<std::mutex> lock(mutex);
            udpReceived.push_back({id, text(b)});
        };
        udp.on_closed = [this](std::uint64_t id) {
            std::lock_guard<std::mutex> lock(mutex);
            udpClosed.push_back(id);
        };
        net->set_udp_callbacks(udp);
        if (start)
            net->start();
    }
    // The service is ended with `release()` rather than `delete`; `releaseFromItsIoThread` shows
    // that `release()` frees it.
    ~Recorder() { net->release(); }

    // Returns a snapshot taken under the lock, so a polling predicate never reads a vector while a
    // callback is appending to it.
    template<class T>
    T copy(const T &member)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return member;
    }

    network_impl *net;
    std::mutex mutex;
    // Each delivered buffer is stored with the id it came from, as raw bytes.
    std::vector<std::pair<std::uint64_t, std::string>> frames;
    // Holds the third argument of each `on_sent` call; `sendsGoOutInOrder` expects the last one to
    // be 0.
    std::vector<std::uint32_t> sentQueued;
    // The thread id is stored so tests can check which thread reported the close.
    std::vector<std::pair<std::uint64_t, std::thread::id>> closed;
    // Keyed as "host:port"; the id is 0 when the connection attempt failed, as the `name.invalid`
    // case shows.
    std::vector<std::pair<std::string, std::uint64_t>> connected;
    std::vector<std::pair<std::uint64_t, std::string>> udpAccepted;
    std::vector<std::pair<std::uint64_t, std::string>> udpReceived;
    std::vector<std::uint64_t> udpClosed;
};

} // namespace

class TstFilewingNet : public QObject
{
    Q_OBJECT

private slots:
    // `tickTimer` and `udpPeersExpire` install their own timing, and services read it when they
    // are built, so the defaults must be restored after every test.
    void cleanup() { filewing::reset_timing(); }

    // TCP connections get odd ids and UDP peers even ones. A fresh allocator starts at 101 for odd
    // and 102 for even, and each sequence steps by two.
    void idsCountFromOneHundred()
    {
        asio_service::id_allocator ids;
        QCOMPARE(ids.next_odd(), 101u);
        QCOMPARE(ids.next_even(), 102u);
        QCOMPARE(ids.next_odd(), 103u);
        QCOMPARE(ids.next_odd(), 105u);

        FakeBoard board;
        Recorder r;
        QCOMPARE(r.net->new_id(), 100u);
        std::uint64_t id = 0;
        QVERIFY(r.net->connect("127.0.0.1", board.port(), id, 1));
        QCOMPARE(id, 101u);
        QVERIFY(r.net->connect("127.0.0.1", board.port(), id, 1));
        QCOMPARE(id, 103u);
        QVERIFY(!r.net->connect("127.0.0.1", board.port(), id, 7));
        std::string address;
        std::uint16_t port = 0;
        QVERIFY(r.net->get_tcp_peer(103, address, port));
        QCOMPARE(address, std::string("127.0.0.1"));
        QCOMPARE(std::to_string(port), board.port());
        // An id that was never connected has no peer, so the call reports false.
        QVERIFY(!r.net->get_tcp_peer(999, address, port));
    }

    // The 32-bit length counts its own four bytes. `le32(6) + "ab"` is therefore one 6-byte frame,
    // and `le32(4)` alone is a complete frame with an empty body. Lengths 0 to 3 cannot even hold
    // the header, and 0x800000 or more is over the limit. For those rows the service closes the
    // connection and delivers nothing, even though 20 more bytes follow.
    void framing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("frames"); // hex of each delivered buffer
        QTest::addColumn<bool>("closes");
        const QByteArray two = QByteArray::fromStdString(le32(6) + "ab" + le32(5) + "c");
        QTest::newRow("length 4") << QByteArray::fromStdString(le32(4)) << QStringList{"04000000"} << false;
        QTest::newRow("two frames in one segment") << two << QStringList{"060000006162", "0500000063"} << false;
        for (quint32 bad : {0u, 1u, 2u, 3u, 0x800000u, 0x800001u, 0xFFFFFFFFu})
            QTest::newRow(qPrintable(QString("length %1").arg(bad, 0, 16)))
                << QByteArray::fromStdString(le32(bad) + std::string(20, 'x')) << QStringList{} << true;
    }
    // In every row, once the board closes its side, `on_closed` must have fired exactly once and
    // no further frames may be delivered. This holds even when the service had already closed the
    // connection over a bad length.
    void framing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, frames);
        QFETCH(bool, closes);
        FakeBoard board;
        Recorder r;
        std::uint64_t id = 0;
        QVERIFY(r.net->connect("127.0.0.1", board.port(), id, 1));
        QVERIFY(waitFor([&] { return board.accepted() == 1; }));
        board.sendRaw(bytes.toStdString());
        if (closes) {
            QVERIFY(waitFor([&] { return r.copy(r.closed).size() == 1; }));
            QCOMPARE(r.copy(r.closed).front().first, id);
            // A bad length makes the service close its own end, so the board sees the client go
            // away.
            QVERIFY(waitFor([&] { return board.closedByClient() == 1; }));
        } else {
            QVERIFY(waitFor([&] { return int(r.copy(r.frames).size()) == frames.size(); }));
        }
        // Then the stream ends: nothing more arrives, on_closed once.
        board.closeNewest();
        QVERIFY(waitFor([&] { return r.copy(r.closed).size() >= 1; }));
        // The service is stopped before the final comparison so that no callback can still change
        // the vectors.
        r.net->stop();
        QStringList got;
        for (const auto &f : r.copy(r.frames))
            got << QByteArray::fromStdString(f.second).toHex();
        QCOMPARE(got, frames);
        QCOMPARE(r.copy(r.closed).size(), size_t(1));
    }

    // 0x7FFFFF (8388607) is the largest length the service delivers; one more byte, 0x800000,
    // closes the connection, as the `framing` rows show. The body is the length minus the four
    // header bytes, and the longer wait allows for the size.
    void largestFrameIsDelivered()
    {
        FakeBoard board;
        Recorder r;
        std::uint64_t id = 0;
        QVERIFY(r.net->connect("127.0.0.1", board.port(), id, 1));
        QVERIFY(waitFor([&] { return board.accepted() == 1; }));
        board.sendRaw(le32(0x7FFFFF) + std::string(0x7FFFFF - 4, 'z'));
        QVERIFY(waitFor([&] { return r.copy(r.frames).size() == 1; }, 20000));
        QCOMPARE(r.copy(r.frames).front().second.size(), size_t(0x7FFFFF));
        QVERIFY(r.copy(r.closed).empty());
    }

    // A raw session may split the stream into any number of pieces, so the predicate joins every
    // delivered piece before comparing.
    void rawSessionHandsOnBytes()
    {
        FakeBoard board;
        Recorder r;
        std::uint64_t id = 0;
        QVERIFY(r.net->connect("127.0.0.1", board.port(), id, 0));
        QVERIFY(waitFor([&] { return board.accepted() == 1; }));
        board.sendRaw("no framing here");
        std::string all;
        QVERIFY(waitFor([&] {
            all.clear();
            for (const auto &f : r.copy(r.frames))
                all += f.second;
            return all == "no framing here";
        }));
    }

    // The first send comes from the test thread and the second from another thread after a join,
    // so they are queued in that order. All three frames must reach the board with values 1, 2, 3.
    void sendsGoOutInOrder()
    {
        FakeBoard board;
        Recorder r;
        std::uint64_t id = 0;
        QVERIFY(r.net->connect("127.0.0.1", board.port(), id, 1));
        r.net->send(id, bufferOf(FakeBoard::frame(7, 1)));
        // From another thread as well.
        std::thread other([&] { r.net->send(id, bufferOf(FakeBoard::frame(7, 2))); });
        other.join();
        // A posted send is queued by the io thread, after the two queued directly above.
        r.net->post_send(id, bufferOf(FakeBoard::frame(7, 3)));
        QVERIFY(waitFor([&] { return board.receivedCount() == 3; }));
        QVERIFY(waitFor([&] { return r.copy(r.sentQueued).size() == 3; }));
        // The final `on_sent` reports 0 still queued once every send has gone out.
        QCOMPARE(r.copy(r.sentQueued).back(), 0u);
        std::vector<quint32> values;
        for (const auto &m : board.received())
            values.push_back(m.value);
        QCOMPARE(values, (std::vector<quint32>{1, 2, 3}));
    }

    // A null piece with a length stands for that many zero bytes. The first call sends 8 header
    // bytes, 5 + 7 zeros and 3 tail bytes, 23 bytes in all, which matches the 20 + 3 that `head`
    // declares. The later calls split the same bytes differently, and all three must arrive
    // identical, with nothing added or missing.
    void piecesMakeOneMessageWithoutStrayBytes()
    {
        FakeBoard board;
        Recorder r;
        std::uint64_t id = 0;
        QVERIFY(r.net->connect("127.0.0.1", board.port(), id, 1));
        const std::string head = le32(20 + 3) + le32(8);
        const std::string tail = "xyz";
        r.net->send(id, head.data(), 8, nullptr, 5, nullptr, 7, tail.data(), 3);
        r.net->post_send(id, head.data(), 8, nullptr, 12, tail.data(), 3, nullptr, 0);
        r.net->send_later(id, 0, head.data(), 8, nullptr, 12, tail.data(), 3, nullptr, 0);
        QVERIFY(waitFor([&] { return board.receivedCount() == 3; }));
        const std::string expected = head + std::string(12, '\0') + tail;
        for (const auto &m : board.received())
            QCOMPARE(QByteArray::fromStdString(m.raw).toHex(), QByteArray::fromStdString(expected).toHex());
    }

    // Closing twice reports once, and the report comes synchronously on the calling thread, so no
    // wait is needed before checking.
    void closedIdsAreReportedOnce()
    {
        FakeBoard board;
        Recorder r;
        std::uint64_t id = 0;
        QVERIFY(r.net->connect("127.0.0.1", board.port(), id, 1));
        r.net->close(id);
        r.net->close(id);
        QCOMPARE(r.copy(r.closed).size(), size_t(1));
        QCOMPARE(r.copy(r.closed).front().second, std::this_thread::get_id());
        // A send to an id that is not open: on_closed again, on the sending thread.
        r.net->send(id, bufferOf(FakeBoard::frame(9, 0)));
        QCOMPARE(r.copy(r.closed).size(), size_t(2));
        QCOMPARE(r.copy(r.closed).back().second, std::this_thread::get_id());
        QVERIFY(waitFor([&] { return board.closedByClient() == 1; }));
        // The send to the closed id never reaches the board.
        QCOMPARE(board.receivedCount(), size_t(0));

        // A list with one closed id: the open ones get the message.
        std::uint64_t a = 0, b = 0;
        QVERIFY(r.net->connect("127.0.0.1", board.port(), a, 1));
        QVERIFY(r.net->connect("127.0.0.1", board.port(), b, 1));
        // Only the closed id in the list is reported; `a` and `b` each still get the frame.
        r.net->send(asio_service::id_list{a, id, b}, bufferOf(FakeBoard::frame(9, 1)));
        QCOMPARE(r.copy(r.closed).size(), size_t(3));
        QCOMPARE(r.copy(r.closed).back().first, id);
        QVERIFY(waitFor([&] { return board.receivedCount() == 2; }));
    }

    // A service whose callbacks were never set skips its notifications.
    void unsetCallbacksAreSkipped()
    {
        // The test passes if receiving a frame, sending, the board closing, and a send to the
        // never-used id `id + 2` all complete without any callback set.
        FakeBoard board;
        network_impl *net = new network_impl;
        net->start();
        std::uint64_t id = 0;
        QVERIFY(net->connect("127.0.0.1", board.port(), id, 1));
        QVERIFY(waitFor([&] { return board.accepted() == 1; }));
        board.sendRaw(FakeBoard::frame(9, 1));
        net->send(id, bufferOf(FakeBoard::frame(9, 2)));
        QVERIFY(waitFor([&] { return board.receivedCount() == 1; }));
        board.closeNewest();
        net->send(id + 2, bufferOf(FakeBoard::frame(9, 3)));
        net->release();
    }

    // The io thread runs one nice step above the caller where the process may.
    void ioThreadPriority()
    {
        // The nice value is read per kernel thread through its tid, because it can differ between
        // threads.
        const auto niceOfThisThread = [] { return ::getpriority(PRIO_PROCESS, pid_t(::syscall(SYS_gettid))); };
        const int normal = niceOfThisThread();
        std::atomic<bool> mayRaise{false};
        // Lowering the nice value by one may need privileges, so a throwaway thread tries it first
        // to learn whether the io thread can be expected at `normal - 1` or at `normal`.
        std::thread probe([&] {
            mayRaise = ::setpriority(PRIO_PROCESS, pid_t(::syscall(SYS_gettid)), normal - 1) == 0;
        });
        probe.join();
        Recorder r;
        std::atomic<int> ioNice{1000};
        r.net->post([&] { ioNice = niceOfThisThread(); });
        QVERIFY(waitFor([&] { return ioNice != 1000; }));
        QCOMPARE(ioNice.load(), mayRaise ? normal - 1 : normal);
    }

    void listenAcceptsAndAsyncConnectReports()
    {
        Recorder server;
        Recorder client;
        // The first `listen` under a name succeeds and a second one under the same name fails.
        QVERIFY(server.net->listen("files", "127.0.0.1", 0, 1, true) == true);
        QVERIFY(!server.net->listen("files", "127.0.0.1", 0, 1, true));
        // An accepted connection needs its port: listen on a free one, chosen
        // again should another test take it first.
        boost::asio::io_context io;
        std::string port;
        QVERIFY(waitFor([&] {
            {
                // The probe binds port 0 so the system picks a free port, then closes at the end
                // of the block so `listen` can take that port. If another process grabs it in
                // between, `listen` fails and `waitFor` tries again with a new port.
                boost::asio::ip::tcp::acceptor probe(io, {boost::asio::ip::address_v4::loopback(), 0});
                port = std::to_string(probe.local_endpoint().port());
            }
            return server.net->listen("second", "127.0.0.1", port, 1, true);
        }));
        int marker = 0;
        client.net->async_connect("127.0.0.1", port, 1, &marker);
        // An unresolvable host still produces an `on_connected` call, with id 0, so both attempts
        // are counted.
        client.net->async_connect("name.invalid", "1", 1, &marker);
        QVERIFY(waitFor([&] { return client.copy(client.connected).size() == 2; }));
        std::uint64_t connectedId = 0;
        for (const auto &c : client.copy(client.connected)) {
            if (c.first == "name.invalid:1")
                QCOMPARE(c.second, 0u);
            else
                connectedId = c.second;
        }
        // The successful connection is TCP, so its id is odd.
        QVERIFY(connectedId % 2 == 1);
        client.net->send(connectedId, bufferOf(FakeBoard::frame(5, 77)));
        QVERIFY(waitFor([&] { return server.copy(server.frames).size() == 1; }));
        QCOMPARE(server.copy(server.frames).front().second, FakeBoard::frame(5, 77));
    }

    void lifecycle()
    {
        Recorder r(false);
        // Stopping a service that was never started has no effect, and the `post` that follows is
        // held until `start` runs it.
        r.net->stop(); // before start: nothing
        std::atomic<int> ran{0};
        r.net->post([&] { ++ran; });
        r.net->start();
        // A second `start` while running does not run the posted function a second time.
        r.net->start();
        QVERIFY(waitFor([&] { return ran == 1; }));

        // dispatch on the io thread runs at once; post_later 0 runs soon.
        std::atomic<bool> inline_ran{false};
        r.net->post([&] {
            bool now = false;
            // On the io thread `dispatch` runs its function before returning, so `now` is already
            // true when it is read.
            r.net->dispatch([&] { now = true; });
            inline_ran = now;
        });
        QVERIFY(waitFor([&] { return inline_ran.load(); }));
        r.net->post_later(0, [&] { ++ran; });
        QVERIFY(waitFor([&] { return ran == 2; }));

        r.net->stop();
        r.net->stop();
        // A start after a stop works again.
        r.net->start();
        r.net->post([&] { ++ran; });
        QVERIFY(waitFor([&] { return ran == 3; }));

        // Stopping from the io thread does not wait for itself.
        r.net->post_stop();
        // The service is stopped before this 60-second timer can fire, so `ran` never becomes 100.
        r.net->post_later(60000, [&] { ran = 100; });
        // A start may find the io thread still stopping: retried until a posted
        // function runs again. The flag outlives every posted function.
        auto alive = std::make_shared<std::atomic<bool>>(false);
        QVERIFY(waitFor([&] {
            r.net->start();
            r.net->post([alive] { *alive = true; });
            return waitFor([&] { return alive->load(); }, 200);
        }));
        r.net->stop();
        QVERIFY(ran != 100);

        // run() serves the io service on the calling thread until it is stopped.
        Recorder s(false);
        std::atomic<bool> returned{false};
        // `run()` blocks the runner thread while it serves the io service. The posted function
        // records that it ran on that thread and then stops the service, which lets `run()`
        // return.
        std::thread runner([&] {
            s.net->run();
            returned = true;
        });
        auto onRunner = std::make_shared<std::atomic<bool>>(false);
        asio_service::asio_service *service = s.net;
        s.net->post([service, onRunner] {
            *onRunner = service->get_io_service().get_executor().running_in_this_thread();
            service->stop();
        });
        const bool ended = waitFor([&] { return returned.load(); });
        // If `run()` did not return in time, stopping from here keeps `join` from hanging before
        // the failure is reported.
        if (!ended)
            s.net->stop();
        runner.join();
        QVERIFY(ended);
        QVERIFY(onRunner->load());
    }

    // Released from one of its own handlers: the service goes once its io
    // thread has left it.
    void releaseFromItsIoThread()
    {
        // The timer callback holds the only other owner of `token`, so `watch` expires only when
        // the service drops its callbacks, which shows it was destroyed.
        auto token = std::make_shared<int>(0);
        std::weak_ptr<int> watch = token;
        auto *net = new network_impl;
        net->set_timer_callback([token] {});
        token.reset();
        net->start();
        net->post([net] { net->release(); });
        QVERIFY(waitFor([&] { return watch.expired(); }));
    }

    void tickTimer()
    {
        // A 60-second interval means no tick arrives during the test unless the wait is cancelled.
        filewing::timing t;
        t.tick_interval_ms = 60000;
        filewing::set_timing(t);
        Recorder r;
        std::atomic<int> ticks{0};
        r.net->set_timer_callback([&] { ++ticks; });
        QCOMPARE(ticks.load(), 0);
        r.net->cancel_timer(); // the pending wait completes at once
        QVERIFY(waitFor([&] { return ticks == 1; }));
        // The new 1 ms interval takes effect once the current wait is cancelled and re-armed,
        // after which ticks keep coming.
        r.net->set_timer_interval(1);
        r.net->cancel_timer();
        QVERIFY(waitFor([&] { return ticks >= 5; }));
    }

    void udpPeers()
    {
        Recorder a;
        Recorder b;
        // Before `udp_open` succeeds the local port reads 0.
        QCOMPARE(a.net->udp_local_port(), std::uint16_t(0));
        QVERIFY(a.net->udp_open("127.0.0.1", 0, 0, 0, true, false));
        QVERIFY(!a.net->udp_open("127.0.0.1", 0, 0, 0, true, false));
        // `b` is opened with the port given as text, 65536-byte socket buffers, no address reuse,
        // and broadcast enabled.
        QVERIFY(b.net->udp_open("127.0.0.1", "0", 65536, 65536, false, true));
        const std::uint16_t aPort = a.net->udp_local_port();
        QVERIFY(aPort != 0);
        const std::uint32_t loopback = 0x7F000001;

        // A zero length is refused. An empty buffer counts as sent, because 0 of 0 bytes went out.
        // The 3000-byte datagram is sent, but the receiver drops anything over 2048 bytes, so only
        // "one" and "two" arrive.
        QVERIFY(!b.net->udp_send(loopback, aPort, "x", 0));
        QVERIFY(b.net->udp_send(loopback, aPort, axis::shared_buffer())); // empty datagram
        QVERIFY(b.net->udp_send(loopback, aPort, std::string(3000, 'L').data(), 3000)); // too long
        QVERIFY(b.net->udp_send(loopback, aPort, "one", 3));
        QVERIFY(b.net->udp_send(loopback, aPort, bufferOf("two")));
        QVERIFY(waitFor([&] { return a.copy(a.udpReceived).size() == 2; }));
        const auto accepted = a.copy(a.udpAccepted);
        QCOMPARE(accepted.size(), size_t(1));
        QCOMPARE(accepted[0].second, std::string("udp"));
        const std::uint64_t peer = accepted[0].first;
        // UDP peers get even ids; `a` learns about `b` once and reports it as accepted with the
        // name "udp".
        QCOMPARE(peer % 2, 0u);
        const auto received = a.copy(a.udpReceived);
        QCOMPARE(received[0], std::make_pair(peer, std::string("one")));
        QCOMPARE(received[1], std::make_pair(peer, std::string("two")));

        // Answer the peer by id; its address as number and as text.
        QVERIFY(a.net->udp_send(peer, "back", 4, nullptr, 0, nullptr, 0, nullptr, 0));
        QVERIFY(waitFor([&] { return b.copy(b.udpReceived).size() == 1; }));
        QCOMPARE(b.copy(b.udpReceived).front().second, std::string("back"));
        std::uint32_t address = 0, port = 0;
        QVERIFY(a.net->get_udp_peer(peer, address, port));
        QCOMPARE(address, loopback);
        QCOMPARE(port, std::uint32_t(b.net->udp_local_port()));
        // `peer + 2` names no cached peer, so the send fails.
        QVERIFY(!a.net->udp_send(peer + 2, bufferOf("none")));

        std::uint64_t first = 0, second = 0, v6 = 0;
        QVERIFY(a.net->udp_connect("10.0.0.1", std::uint16_t(5000), first));
        QVERIFY(a.net->udp_connect("10.0.0.1", "5000", second));
        // Connecting to the same endpoint again returns the cached id instead of a new one.
        QCOMPARE(first, second);
        QVERIFY(a.net->get_udp_peer(first, address, port));
        QCOMPARE(address, 167772161u);
        QCOMPARE(port, 5000u);
        QVERIFY(a.net->udp_connect("::1", "5001", v6));
        std::string text;
        std::uint16_t port16 = 0;
        QVERIFY(a.net->get_udp_peer(v6, text, port16));
        QCOMPARE(text, std::string("::1"));
        QCOMPARE(port16, std::uint16_t(5001));
        // An IPv6 peer has only a text address; the numeric form reports false.
        QVERIFY(!a.net->get_udp_peer(v6, address, port));
        QVERIFY(!a.net->udp_connect("name.invalid", "1", first));
    }

    void udpTimeToLive()
    {
        // A plain socket with `IP_RECVTTL` receives each datagram's TTL as control data, which the
        // service's own receive path would not expose.
        const int receiver = ::socket(AF_INET, SOCK_DGRAM, 0);
        QVERIFY(receiver >= 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        QCOMPARE(::bind(receiver, reinterpret_cast<sockaddr *>(&local), sizeof local), 0);
        socklen_t length = sizeof local;
        QCOMPARE(::getsockname(receiver, reinterpret_cast<sockaddr *>(&local), &length), 0);
        const int on = 1;
        QCOMPARE(::setsockopt(receiver, IPPROTO_IP, IP_RECVTTL, &on, sizeof on), 0);

        Recorder r;
        // Setting the TTL before the socket is open is ignored; only the 7 set after `udp_open`
        // should be seen.
        r.net->set_udp_ttl(9); // not open yet: nothing
        QVERIFY(r.net->udp_open("127.0.0.1", 0, 0, 0, false, false));
        r.net->set_udp_ttl(7);
        QVERIFY(r.net->udp_send(0x7F000001, ntohs(local.sin_port), "ttl", 3));

        pollfd p{receiver, POLLIN, 0};
        QCOMPARE(::poll(&p, 1, 5000), 1);
        char data[16];
        char control[64];
        iovec iov{data, sizeof data};
        msghdr msg{};
        msg.msg_iov = &iov;
        msg.msg_iovlen = 1;
        msg.msg_control = control;
        msg.msg_controllen = sizeof control;
        QCOMPARE(::recvmsg(receiver, &msg, 0), ssize_t(3));
        int ttl = -1;
        for (cmsghdr *c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
            if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_TTL)
                std::memcpy(&ttl, CMSG_DATA(c), sizeof ttl);
        }
        ::close(receiver);
        QCOMPARE(ttl, 7);
    }

    // The clock is a shared counter that the test advances by hand, and the cache reads it every 5
    // ms and sweeps every 5 ms. The inline comment's arithmetic is based on a 60-second expiry.
    void udpPeersExpire()
    {
        auto now = std::make_shared<std::atomic<std::int64_t>>(1000);
        filewing::timing t;
        t.udp_clock_ms = 5;
        t.udp_sweep_ms = 5;
        t.clock_seconds = [now] { return now->load(); };
        filewing::set_timing(t);
        Recorder r;
        QVERIFY(r.net->udp_open("127.0.0.1", 0, 0, 0, false, false));
        std::uint64_t old = 0, fresh = 0;
        QVERIFY(r.net->udp_connect("127.0.0.1", std::uint16_t(9), old));
        std::string address;
        std::uint16_t port = 0;
        // The lookup refreshes `old` and starts the cache clock at 1000.
        QVERIFY(r.net->get_udp_peer(old, address, port)); // starts the clock
        *now = 1050;
        QVERIFY(r.net->udp_connect("127.0.0.1", std::uint16_t(10), fresh));
        QVERIFY(r.copy(r.udpClosed).empty());

        *now = 1061; // old: last use 1000 + 60 < 1061; fresh: 1050 + 60 is not
        QVERIFY(waitFor([&] { return !r.copy(r.udpClosed).empty(); }));
        QCOMPARE(r.copy(r.udpClosed), std::vector<std::uint64_t>{old});
        QVERIFY(!r.net->udp_send(old, bufferOf("gone")));
        QVERIFY(r.net->get_udp_peer(fresh, address, port));

        // With a zero expiry, `fresh` was last used when the clock read 1061, and 1061 + 0 < 1062,
        // so it expires next.
        r.net->set_udp_expiry(0);
        *now = 1062;
        QVERIFY(waitFor([&] { return r.copy(r.udpClosed).size() == 2; }));
        QCOMPARE(r.copy(r.udpClosed).back(), fresh);
    }
};

QTEST_GUILESS_MAIN(TstFilewingNet)
#include "tst_filewing_net.moc"
