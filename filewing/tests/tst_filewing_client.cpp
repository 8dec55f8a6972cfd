/*
 * Drives the client's C interface (cfilesdk_conn, upload, download, getprogress, find, settime,
 * reboot, disconn) against a FakeBoard that listens on the loopback, scripts its replies and
 * records every frame it receives. Each case checks both the frames the board got and what the
 * caller sees. The value cfilesdk_getprogress returns is the session's status: 0 while busy, 1 for
 * a completed transfer, negative codes for refusals, and -1 once the session is gone. init sets a
 * 60 s reply wait before each case and cleanup ends the whole client, so no connection or timing
 * carries over. One case swaps the network for InstantNetwork so replies reach a filewing::session
 * before it starts waiting.
 */
#include "fakeboard.h"
#include "filewing.h"
#include "filewing_timing.h"
#include "network_impl.h"
#include "session.h"
#include "waitfor.h"

#include <boost/asio.hpp>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>

using testsupport::FakeBoard;
using testsupport::waitFor;

namespace {

// Standard output redirected into a file while this object lives.
class StdoutCapture
{
public:
    // Redirects descriptor 1 itself, not only the stdio stream, so anything the library writes to
    // standard output lands in the temporary file.
    StdoutCapture()
    {
        // Flushes what is already buffered so it goes to the real stdout and not into the capture.
        std::fflush(stdout);
        m_file.open();
        // Keeps a duplicate of the original descriptor 1, which restore() puts back with dup2.
        m_saved = ::dup(1);
        ::dup2(m_file.handle(), 1);
    }
    ~StdoutCapture() { restore(); }
    // Restores stdout first, which flushes the last buffered output into the file, and only then
    // reads it; a file that cannot be opened yields an empty array.
    QByteArray text()
    {
        restore();
        QFile f(m_file.fileName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    // Can run more than once: m_saved of -1 marks stdout as already restored, so text() and the
    // destructor may both call it.
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stdout);
        ::dup2(m_saved, 1);
        ::close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};

// Reference CRC-32 (reflected 0xEDB88320), bit by bit.
quint32 referenceCrc(const char *p, int n)
{
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 0; i < n; ++i) {
        crc ^= quint8(p[i]);
        // (0u - (crc & 1u)) is 0xFFFFFFFF when the low bit is set and 0 otherwise, so the
        // polynomial is xored in only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Deterministic bytes (7*i + i/251) mod 256: i = 1 gives 7, i = 251 gives (1757 + 1) & 0xFF = 222;
// the i/251 term keeps the bytes from repeating every 256 positions.
QByteArray pattern(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 7 + i / 251) & 0xFF);
    return data;
}

// Descriptors of this process open on `path`.
int openHandles(const std::string &path)
{
    // Resolves links so the path can be compared with the absolute targets of the /proc/self/fd
    // entries; this works only where /proc exists, as on Linux.
    const QString target = QFileInfo(QString::fromStdString(path)).canonicalFilePath();
    int count = 0;
    // QDir::System also lists entries whose links lead to sockets or pipes, so every descriptor is
    // inspected.
    for (const QFileInfo &fd : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget() == target)
            ++count;
    }
    return count;
}

// Low byte first: le32(32) gives the bytes 20 00 00 00 in hex, the layout of each word of a frame
// header.
std::string le32(quint32 v)
{
    std::string s;
    for (int i = 0; i < 4; ++i)
        s.push_back(char((v >> (8 * i)) & 0xFF));
    return s;
}

// The resize must come before memcpy so the buffer has room for all s.size() bytes.
axis::shared_buffer bufferOf(const std::string &s)
{
    axis::shared_buffer b;
    b->resize(std::uint32_t(s.size()));
    std::memcpy(b->data(), s.data(), s.size());
    return b;
}

// A network service whose sends are handed to `onSend` at once, on the
// sending thread (the service itself never runs).
class InstantNetwork : public asio_service::network_impl
{
public:
    using network_impl::post_send;
    using network_impl::send;
    // Hands the request to onSend synchronously, so a reply produced there reaches the session
    // before send returns; the using declarations above keep the base's other overloads visible
    // despite these overrides.
    void send(std::uint64_t, const axis::shared_buffer &b) override { onSend(b); }
    void post_send(std::uint64_t, const axis::shared_buffer &b) override { onSend(b); }
    // Must be set before the session sends; an empty std::function throws std::bad_function_call
    // when called.
    std::function<void(const axis::shared_buffer &)> onSend;
};

// Waits for replies that come: a time-out here would be the machine's load.
void longReplyWait()
{
    // Only reply_wait_ms changes; the other fields keep their default-constructed values.
    filewing::timing t;
    t.reply_wait_ms = 60000;
    filewing::set_timing(t);
}

// For the cases where the board stays silent.
void shortReplyWait()
{
    filewing::timing t;
    // singleCommands expects a silent command to take at least 290 ms, just under this wait.
    t.reply_wait_ms = 300;
    filewing::set_timing(t);
}

} // namespace

// Each private slot is one Qt Test case; QTest calls init before and cleanup after every case and
// every data row.
class TstFilewingClient : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    std::string path(const QString &name) const { return QDir(m_dir.path()).filePath(name).toStdString(); }
    // Aborts the whole run with qFatal on a failed open or short write, since every later check
    // would rest on the file.
    std::string writeFile(const QString &name, const QByteArray &data) const
    {
        QFile f(QString::fromStdString(path(name)));
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
            qFatal("cannot write test file");
        return path(name);
    }
    // "<missing>" matches neither the old nor the new contents, so a vanished file fails the
    // comparison in download.
    static QByteArray readFile(const std::string &p)
    {
        QFile f(QString::fromStdString(p));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static int connectTo(const FakeBoard &board) { return cfilesdk_conn("127.0.0.1", board.port().c_str()); }
    // Only the return value, the session status, is used; done and total are dropped.
    static int status(int id)
    {
        int done = 0, total = 0;
        return cfilesdk_getprogress(id, &done, &total);
    }
    // Polls because status changes on the client's network thread; the limit is 5 s unless given.
    static bool waitStatus(int id, int expected, int ms = 5000)
    {
        return waitFor([&] { return status(id) == expected; }, ms);
    }
    // Keeps the board's arrival order.
    static std::vector<FakeBoard::Message> withCommand(const FakeBoard &board, quint32 command)
    {
        std::vector<FakeBoard::Message> out;
        for (const auto &m : board.received())
            if (m.command == command)
                out.push_back(m);
        return out;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void init() { longReplyWait(); }
    // Id 0 belongs to no session, yet disconn with any id ends the whole client, as
    // disconnectEndsTheWholeClient shows, so no connection outlives a case.
    void cleanup() { cfilesdk_disconn(0); }
    void cleanupTestCase() { filewing::reset_timing(); }

    void withoutClientEveryCallFails()
    {
        // A failing getprogress must leave its outputs untouched, which 7 + 8 = 15 checks.
        int done = 7, total = 8;
        QCOMPARE(cfilesdk_upload(101, "a", "b"), -1);
        QCOMPARE(cfilesdk_download(101, "a", "b"), -1);
        QCOMPARE(cfilesdk_getprogress(101, &done, &total), -1);
        QCOMPARE(cfilesdk_find(101, "x"), -1);
        QCOMPARE(cfilesdk_settime(101, "x"), -1);
        QCOMPARE(cfilesdk_reboot(101), -1);
        QCOMPARE(done + total, 15);
        // Disconnecting without a client is no error and can be repeated.
        QCOMPARE(cfilesdk_disconn(101), 0);
        QCOMPARE(cfilesdk_disconn(101), 0);
        QCOMPARE(cfilesdk_conn(nullptr, "1"), -1);
        QCOMPARE(cfilesdk_conn("127.0.0.1", nullptr), -1);
    }

    void nullArgumentsAndUnknownIds()
    {
        FakeBoard board;
        const int id = connectTo(board);
        QVERIFY(id > 0);
        // Ids are odd, so id + 2 is the next odd number, one not handed out in this case.
        QCOMPARE(id % 2, 1);
        int done = 0;
        QCOMPARE(cfilesdk_upload(id, nullptr, "r"), -1);
        QCOMPARE(cfilesdk_upload(id, "l", nullptr), -1);
        QCOMPARE(cfilesdk_download(id, nullptr, "r"), -1);
        QCOMPARE(cfilesdk_getprogress(id, &done, nullptr), -1);
        QCOMPARE(cfilesdk_getprogress(id, nullptr, &done), -1);
        QCOMPARE(cfilesdk_find(id, nullptr), -1);
        QCOMPARE(cfilesdk_settime(id, nullptr), -1);
        QCOMPARE(cfilesdk_reboot(id + 2), -1);
        QCOMPARE(cfilesdk_reboot(-id), -1);
        // None of the rejected calls put a frame on the wire.
        QCOMPARE(board.receivedCount(), size_t(0));
    }

    void checksumOfFiles()
    {
        // A file under 1024 bytes gets a plain CRC-32: 0x352441C2 for "abc".
        QCOMPARE(filewing::file_checksum(writeFile("abc", "abc")), 0x352441C2u);
        const QByteArray data = pattern(1500);
        // Files are summed as CRCs of 1024-byte blocks: 1500 bytes are a 1024-byte block plus a
        // 476-byte one.
        const quint32 expected = referenceCrc(data.constData(), 1024) + referenceCrc(data.constData() + 1024, 476);
        QCOMPARE(filewing::file_checksum(writeFile("p1500", data)), expected);
        QCOMPARE(filewing::file_checksum(writeFile("empty", QByteArray())), 0u);
        QCOMPARE(filewing::file_checksum(path("missing")), 0u);
    }

    void uploadSendsTheExactFirstFrame()
    {
        FakeBoard::Script script;
        // The board does not answer the request, so the upload stays at its first frame.
        script.silent = {1};
        FakeBoard board(script);
        const int id = connectTo(board);
        QVERIFY(id > 0);
        QCOMPARE(cfilesdk_upload(id, writeFile("up", "abc").c_str(), "/nand/up.rar"), 0);
        QVERIFY(waitFor([&] { return board.receivedCount() == 1; }));
        // Five 32-bit words: length 32 (20 header bytes plus the 12 of "/nand/up.rar"), command 1,
        // file size 3, checksum of "abc", 0; then the remote path.
        const std::string expected = le32(32) + le32(1) + le32(3) + le32(0x352441C2) + le32(0) + "/nand/up.rar";
        QCOMPARE(QByteArray::fromStdString(board.received().front().raw).toHex(),
                 QByteArray::fromStdString(expected).toHex());
        int done = -5, total = -5;
        // Status 0 with 0 of 3 bytes: the upload waits for the board's reply to its request.
        QCOMPARE(cfilesdk_getprogress(id, &done, &total), 0);
        QCOMPARE(done, 0);
        QCOMPARE(total, 3);
    }

    void uploadInBlocksWithProgress_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("blocks");
        // Blocks hold up to 32768 bytes: 100000 = 3 * 32768 + 1696, and 65536 leaves no short last
        // block.
        QTest::newRow("100000 bytes") << 100000 << QList<int>{32768, 32768, 32768, 1696};
        QTest::newRow("exact multiple") << 65536 << QList<int>{32768, 32768};
        QTest::newRow("one byte") << 1 << QList<int>{1};
    }
    void uploadInBlocksWithProgress()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, blocks);
        const QByteArray data = pattern(size);
        FakeBoard board;
        const int id = connectTo(board);
        QVERIFY(id > 0);
        // The progress the caller sees whenever a block reaches the board.
        std::mutex mutex;
        QList<int> seen;
        // Runs on the board's thread, hence the mutex; returning false lets the board send its
        // scripted reply as well.
        board.setHook([&](FakeBoard &, const FakeBoard::Message &m) {
            if (m.command == 3) {
                int done = 0, total = 0;
                cfilesdk_getprogress(id, &done, &total);
                std::lock_guard<std::mutex> lock(mutex);
                seen << done;
            }
            return false;
        });
        const std::string local = writeFile("blocks", data);
        QCOMPARE(cfilesdk_upload(id, local.c_str(), "/nand/up.rar"), 0);
        QVERIFY(waitStatus(id, 1));
        // A finished upload holds no descriptor on the local file.
        QCOMPARE(openHandles(local), 0);

        const auto requests = withCommand(board, 1);
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(int(requests[0].value), size);
        QCOMPARE(requests[0].checksum, FakeBoard::checksumOf(data.toStdString()));
        QList<int> sizes;
        QList<int> expectedDone;
        // Cumulative, so 100000 bytes expect 32768, 65536, 98304, 100000: the caller's done count
        // already includes a block when that block arrives.
        int sum = 0;
        for (const auto &m : withCommand(board, 3)) {
            QCOMPARE(m.value, 0u);
            sizes << int(m.payload.size());
        }
        for (int b : blocks)
            expectedDone << (sum += b);
        QCOMPARE(sizes, blocks);
        {
            std::lock_guard<std::mutex> lock(mutex);
            QCOMPARE(seen, expectedDone);
        }
        const auto ends = withCommand(board, 5);
        QCOMPARE(ends.size(), size_t(1));
        // The end message is a bare 20-byte header and the last frame the board gets.
        QCOMPARE(ends[0].raw.size(), size_t(20));
        QCOMPARE(board.received().back().command, 5u);
        QCOMPARE(QByteArray::fromStdString(board.uploadedData()), data);
        int done = 0, total = 0;
        QCOMPARE(cfilesdk_getprogress(id, &done, &total), 1);
        QCOMPARE(done, size);
        QCOMPARE(total, size);
    }

    // Only the board's answer to the end message completes an upload.
    void uploadEndNeedsTheBoardsConfirmation_data()
    {
        QTest::addColumn<quint32>("endReply");
        QTest::addColumn<int>("expected");
        QTest::newRow("confirmed") << 1u << 1;
        QTest::newRow("refused") << 0u << -3;
        QTest::newRow("other value") << 2u << -3;
    }
    void uploadEndNeedsTheBoardsConfirmation()
    {
        QFETCH(quint32, endReply);
        QFETCH(int, expected);
        FakeBoard::Script script;
        // The board stays silent on the end message so the case picks its reply.
        script.silent = {5};
        FakeBoard board(script);
        const int id = connectTo(board);
        QCOMPARE(cfilesdk_upload(id, writeFile("end", pattern(40000)).c_str(), "/r"), 0);
        QVERIFY(waitFor([&] { return withCommand(board, 5).size() == 1; }));
        int done = 0, total = 0;
        QCOMPARE(cfilesdk_getprogress(id, &done, &total), 0);
        // All data counts as sent, yet the status stays 0 until the board answers.
        QCOMPARE(done, total);
        board.sendMessage(5, endReply);
        QVERIFY(waitStatus(id, expected));
    }

    void uploadRefusals_data()
    {
        QTest::addColumn<quint32>("refused");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("dataMessages");
        QTest::addColumn<QByteArray>("console");
        // A refused request gives -1 before any data, a refused first block -2 after one data
        // message, a refused end -3 after both blocks of 40000 bytes (32768 + 7232).
        QTest::newRow("request") << 1u << -1 << 0 << QByteArray("upload failed(open file).\n");
        QTest::newRow("data block") << 3u << -2 << 1 << QByteArray("\nupload failed(write file)\n");
        QTest::newRow("end") << 5u << -3 << 2 << QByteArray("\nupload finish(40000/40000).\r");
    }
    void uploadRefusals()
    {
        QFETCH(quint32, refused);
        QFETCH(int, expected);
        QFETCH(int, dataMessages);
        QFETCH(QByteArray, console);
        FakeBoard::Script script;
        // The board answers the chosen command with value 0, its refusal.
        script.replyValue[refused] = 0;
        FakeBoard board(script);
        const int id = connectTo(board);
        const std::string local = writeFile("refused", pattern(40000));
        // Capture begins before the upload so the library's console lines land in the file.
        StdoutCapture capture;
        QCOMPARE(cfilesdk_upload(id, local.c_str(), "/r"), 0);
        QVERIFY(waitStatus(id, expected));
        // Nothing more is sent after a refusal, and the file is let go.
        QCOMPARE(cfilesdk_reboot(id), 0);
        QCOMPARE(int(withCommand(board, 3).size()), dataMessages);
        QCOMPARE(openHandles(local), 0);
        QVERIFY(capture.text().contains(console));
    }

    void uploadOfUnusableFilesSendsNothing()
    {
        FakeBoard board;
        const int id = connectTo(board);
        // An empty file, a missing file and a directory are each rejected at once with -1.
        QCOMPARE(cfilesdk_upload(id, writeFile("empty0", QByteArray()).c_str(), "/r"), -1);
        QCOMPARE(cfilesdk_upload(id, path("nothing-here").c_str(), "/r"), -1);
        QCOMPARE(cfilesdk_upload(id, m_dir.path().toLocal8Bit().constData(), "/r"), -1);
        QCOMPARE(status(id), 0);
        QCOMPARE(cfilesdk_reboot(id), 0);
        // Only the reboot's frame reached the board.
        QCOMPARE(board.receivedCount(), size_t(1));
    }

    void boardClosingHalfwayEndsTheSession()
    {
        FakeBoard::Script script;
        // The board closes the connection when the second data block arrives.
        script.closeOnDataBlock = 2;
        FakeBoard board(script);
        const int id = connectTo(board);
        QCOMPARE(cfilesdk_upload(id, writeFile("half", pattern(100000)).c_str(), "/r"), 0);
        QVERIFY(waitStatus(id, -1));
        int done = 11, total = 12;
        // With the session gone getprogress returns -1 and leaves done and total as they were.
        QCOMPARE(cfilesdk_getprogress(id, &done, &total), -1);
        QCOMPARE(done, 11);
        QCOMPARE(total, 12);
        QCOMPARE(cfilesdk_reboot(id), -1);
    }

    // The outcome of a confirmed upload outlives the board's close; any other is gone with it.
    void closeRightAfterTheEnd_data()
    {
        QTest::addColumn<quint32>("endReply");
        QTest::addColumn<int>("expected");
        QTest::newRow("confirmed") << 1u << 1;
        QTest::newRow("refused") << 0u << -1;
    }
    void closeRightAfterTheEnd()
    {
        QFETCH(quint32, endReply);
        QFETCH(int, expected);
        FakeBoard::Script script;
        // The board answers the end message with endReply and then closes.
        script.replyValue[5] = endReply;
        script.closeAfterEnd = true;
        FakeBoard board(script);
        const int id = connectTo(board);
        QCOMPARE(cfilesdk_upload(id, writeFile("closing", pattern(70000)).c_str(), "/r"), 0);
        // The session is gone once commands on it fail at once.
        QVERIFY(waitFor([&] { return cfilesdk_reboot(id) == -1; }));
        int done = 3, total = 4;
        // The confirmed upload still reports 1 with 70000 of 70000; the refused one has no
        // session, returns -1 and leaves 3 and 4 in place.
        QCOMPARE(cfilesdk_getprogress(id, &done, &total), expected);
        QCOMPARE(done, expected == 1 ? 70000 : 3);
        QCOMPARE(total, expected == 1 ? 70000 : 4);
        QCOMPARE(cfilesdk_upload(id, writeFile("again", pattern(10)).c_str(), "/r"), -1);
    }

    // A connection the board closes at once never leaves a session behind.
    void boardClosingAtOnceLeavesNoSession()
    {
        FakeBoard::Script script;
        script.closeOnAccept = true;
        FakeBoard board(script);
        // Repeats 300 times so the close meets the client's set-up at many points; each connection
        // must reach status -1 within 2 s.
        for (int round = 0; round < 300; ++round) {
            const int id = connectTo(board);
            QVERIFY(id > 0);
            if (!waitFor([&] { return status(id) == -1; }, 2000))
                QFAIL(qPrintable(QStringLiteral("session left behind in round %1").arg(round)));
        }
    }

    void download_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<quint32>("checksumDelta");
        QTest::addColumn<int>("sizeDelta"); // announced size minus the 5000 bytes sent
        QTest::addColumn<bool>("closeHalfway");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("replaced");
        // Only a matching checksum with the announced size met replaces the file and ends at 1;
        // -12 marks a checksum or size mismatch, -10 a refusal or negative size, -11 an empty data
        // block, and -100 sends the case down the branch that waits for status -1.
        QTest::newRow("matching checksum") << "/nand/a.bin" << 0u << 0 << false << 1 << true;
        QTest::newRow("mismatching checksum") << "/nand/a.bin" << 1u << 0 << false << -12 << false;
        QTest::newRow("one byte fewer than announced") << "/nand/a.bin" << 0u << 1 << false << -12 << false;
        // sizeDelta is 16711696 - 5000, so the board announces 16711696 bytes but sends 5000.
        QTest::newRow("16711696 announced") << "/nand/a.bin" << 0u << 16711696 - 5000 << false << -12 << false;
        QTest::newRow("one byte more than announced") << "/nand/a.bin" << 0u << -1 << false << -12 << false;
        QTest::newRow("a block more than announced") << "/nand/a.bin" << 0u << -1000 << false << -12 << false;
        QTest::newRow("refused") << "/nand/none" << 0u << 0 << false << -10 << false;
        QTest::newRow("negative size") << "/nand/huge" << 0u << 0 << false << -10 << false;
        QTest::newRow("empty data block") << "/nand/empty" << 0u << 0 << false << -11 << false;
        QTest::newRow("closed halfway") << "/nand/a.bin" << 0u << 0 << true << -100 << false;
    }
    void download()
    {
        QFETCH(QString, remote);
        QFETCH(quint32, checksumDelta);
        QFETCH(int, sizeDelta);
        QFETCH(bool, closeHalfway);
        QFETCH(int, expected);
        QFETCH(bool, replaced);
        const QByteArray content = pattern(5000);
        FakeBoard::Script script;
        script.files["/nand/a.bin"] = content.toStdString();
        script.checksumDelta = checksumDelta;
        script.sizeDelta = sizeDelta;
        FakeBoard board(script);
        // Returning true means the hook has answered, so the board skips its scripted reply;
        // lateReplyAnswersOnlyItsCommand depends on this.
        board.setHook([&](FakeBoard &b, const FakeBoard::Message &m) {
            if (m.command == 2 && m.payload == "/nand/huge") {
                // 0xFFFFFFF0 read as a signed size is -16, which the client refuses with -10.
                b.sendMessage(2, 0xFFFFFFF0u, 0);
                return true;
            }
            if (m.command == 2 && m.payload == "/nand/empty") {
                // Announces 10 bytes; the branch below then answers the client's command 4 with
                // value 0 by an empty message.
                b.sendMessage(2, 10, 0);
                return true;
            }
            if (m.command == 4 && m.value == 0 && remote == "/nand/empty") {
                b.sendMessage(4, 0); // a data message without payload
                return true;
            }
            // Drops the connection when the client sends command 4 with value 1.
            if (closeHalfway && m.command == 4 && m.value == 1) {
                b.closeNewest();
                return true;
            }
            return false;
        });
        const std::string local = writeFile("down.bin", "old contents");
        // The client writes into local + ".tmp", which must be gone in every case; only a good
        // download replaces the local file.
        const std::string temp = local + ".tmp";
        const int id = connectTo(board);
        QCOMPARE(cfilesdk_download(id, local.c_str(), remote.toUtf8().constData()), 0);
        if (expected == -100) {
            QVERIFY(waitStatus(id, -1));
        } else {
            QVERIFY(waitStatus(id, expected));
            int done = 0, total = 0;
            cfilesdk_getprogress(id, &done, &total);
            if (expected == 1 || expected == -12) {
                QCOMPARE(done, 5000);
                QCOMPARE(total, 5000 + sizeDelta);
                // After a completed or mismatched transfer the client sends one command 6, a bare
                // 20-byte header.
                QVERIFY(waitFor([&] { return withCommand(board, 6).size() == 1; }));
                QCOMPARE(withCommand(board, 6).front().raw.size(), size_t(20));
            }
        }
        QVERIFY(waitFor([&] { return !QFile::exists(QString::fromStdString(temp)); }));
        QCOMPARE(readFile(local), replaced ? content : QByteArray("old contents"));
        if (expected == 1 || expected == -12) {
            // Only a download that is done still reports so once the board has closed.
            board.closeNewest();
            QVERIFY(waitFor([&] { return cfilesdk_reboot(id) == -1; }));
            QCOMPARE(status(id), replaced ? 1 : -1);
        }
        const auto requests = withCommand(board, 2);
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(QString::fromStdString(requests[0].payload), remote);
        // Exactly one request: command 2, value 0, the remote path as payload.
        QCOMPARE(requests[0].value, 0u);
    }

    void downloadWithoutWritableTempFails()
    {
        FakeBoard board;
        const int id = connectTo(board);
        // "no-dir" does not exist, so the temporary file cannot be made and nothing is sent.
        QCOMPARE(cfilesdk_download(id, path("no-dir/x").c_str(), "/nand/a.bin"), -1);
        QCOMPARE(cfilesdk_reboot(id), 0);
        QCOMPARE(board.receivedCount(), size_t(1));
    }

    void singleCommands_data()
    {
        QTest::addColumn<quint32>("command");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<quint32>("replyValue");
        QTest::addColumn<int>("expected");
        // For reboot and set time a reply of 1 or 5 gives 0, and a reply of 0 or silence gives -1;
        // find returns the reply as a signed number, so 0xFFFFFFF6 becomes -10.
        QTest::newRow("reboot accepted") << 9u << false << 1u << 0;
        QTest::newRow("reboot refused") << 9u << false << 0u << -1;
        QTest::newRow("reboot silent") << 9u << true << 0u << -1;
        QTest::newRow("set time accepted") << 8u << false << 5u << 0;
        QTest::newRow("set time refused") << 8u << false << 0u << -1;
        QTest::newRow("set time silent") << 8u << true << 0u << -1;
        QTest::newRow("find value") << 7u << false << 42u << 42;
        QTest::newRow("find negative value") << 7u << false << 0xFFFFFFF6u << -10;
        QTest::newRow("find silent") << 7u << true << 0u << -1;
    }
    void singleCommands()
    {
        QFETCH(quint32, command);
        QFETCH(bool, silent);
        QFETCH(quint32, replyValue);
        QFETCH(int, expected);
        FakeBoard::Script script;
        script.replyValue[command] = replyValue;
        if (silent)
            script.silent = {command};
        FakeBoard board(script);
        const int id = connectTo(board);
        // Set after connecting, so the silent command waits 300 ms instead of 60 s.
        if (silent)
            shortReplyWait();
        QElapsedTimer timer;
        timer.start();
        int result = 0;
        if (command == 7)
            result = cfilesdk_find(id, "name.bin");
        else if (command == 8)
            result = cfilesdk_settime(id, "2026-12-14 10:00:00");
        else
            result = cfilesdk_reboot(id);
        QCOMPARE(result, expected);
        if (silent)
            QVERIFY(timer.elapsed() >= 290);
        const auto sent = board.received();
        QCOMPARE(sent.size(), size_t(1));
        QCOMPARE(sent[0].command, command);
        QCOMPARE(sent[0].value, 0u);
        const std::string payload = command == 7 ? "name.bin" : command == 8 ? "2026-12-14 10:00:00" : "";
        QCOMPARE(sent[0].payload, payload);
        // The length word counts the 20-byte header plus the payload, 39 for the 19-character time
        // string.
        QCOMPARE(sent[0].length, quint32(20 + payload.size()));
    }

    // A reply for the reboot that timed out does not answer the find that follows.
    void lateReplyAnswersOnlyItsCommand()
    {
        FakeBoard::Script script;
        script.silent = {9};
        FakeBoard board(script);
        // The find makes the board send a reply for command 9, which must not count as the find's
        // answer.
        board.setHook([](FakeBoard &b, const FakeBoard::Message &m) {
            if (m.command == 7) {
                b.sendMessage(9, 1);
                return true;
            }
            return false;
        });
        const int id = connectTo(board);
        shortReplyWait();
        QCOMPARE(cfilesdk_reboot(id), -1);
        // Times out, since the only reply was for the reboot.
        QCOMPARE(cfilesdk_find(id, "x"), -1);
        board.setHook(nullptr);
        script.silent.clear();
        script.replyValue[7] = 3;
        board.setScript(script);
        longReplyWait();
        // The session stays usable after two time-outs.
        QCOMPARE(cfilesdk_find(id, "x"), 3);
    }

    // The reply handled before the command starts waiting is kept.
    void replyBeforeTheWaitIsKept_data()
    {
        QTest::addColumn<quint32>("command");
        QTest::addColumn<quint32>("replyValue");
        QTest::addColumn<int>("expected");
        QTest::newRow("reboot accepted") << 9u << 1u << 0;
        QTest::newRow("set time accepted") << 8u << 1u << 0;
        QTest::newRow("find") << 7u << 0xFFFFFFF9u << -7;
    }
    void replyBeforeTheWaitIsKept()
    {
        QFETCH(quint32, command);
        QFETCH(quint32, replyValue);
        QFETCH(int, expected);
        InstantNetwork network;
        // Built directly on the instant network with id 101, without any listener or socket.
        filewing::session s(101, &network);
        network.onSend = [&](const axis::shared_buffer &request) {
            // Byte 4 is the low byte of the command word, which follows the length word.
            QCOMPARE(request->data()[4], quint8(command));
            // The reply arrives inside send, before the command starts waiting for it.
            s.on_receive(101, bufferOf(FakeBoard::frame(command, replyValue)));
        };
        const int result = command == 7 ? s.find("n") : command == 8 ? s.set_time("t") : s.reboot();
        QCOMPARE(result, expected);
        int done = 0, total = 0;
        // get_progress reports the last command's result as the status.
        QCOMPARE(s.get_progress(&done, &total), expected);
    }

    void shortFramesAreIgnored_data()
    {
        QTest::addColumn<QByteArray>("frame");
        // A frame of only its length word, one of 12 bytes (under the 20-byte header) and a
        // well-formed frame with unknown command 42 are all dropped without closing the
        // connection.
        QTest::newRow("length 4") << QByteArray::fromStdString(le32(4));
        QTest::newRow("length 12") << QByteArray::fromStdString(le32(12) + le32(9) + le32(1));
        QTest::newRow("unknown command") << QByteArray::fromStdString(FakeBoard::frame(42, 1));
    }
    void shortFramesAreIgnored()
    {
        QFETCH(QByteArray, frame);
        FakeBoard::Script script;
        script.silent = {9};
        FakeBoard board(script);
        board.setHook([&](FakeBoard &b, const FakeBoard::Message &m) {
            if (m.command == 9) {
                // The bad frame comes first, then the real reply, which must still answer the
                // reboot.
                b.sendRaw(frame.toStdString());
                b.sendRaw(FakeBoard::frame(9, 1));
                return true;
            }
            return false;
        });
        const int id = connectTo(board);
        QCOMPARE(cfilesdk_reboot(id), 0);
        QCOMPARE(status(id), 0);
    }

    void badLengthWordsCloseTheConnection_data()
    {
        QTest::addColumn<quint32>("length");
        // 0 and 3 are below 4, the length word's own size; 0x800000 is tcp_session's
        // max_frame_length default; 0xFFFFFFFF is the largest word.
        QTest::newRow("0") << 0u;
        QTest::newRow("3") << 3u;
        QTest::newRow("0x800000") << 0x800000u;
        QTest::newRow("0xFFFFFFFF") << 0xFFFFFFFFu;
    }
    void badLengthWordsCloseTheConnection()
    {
        QFETCH(quint32, length);
        FakeBoard board;
        const int id = connectTo(board);
        QVERIFY(id > 0);
        // Waits until the board holds the connection, so sendRaw has a peer to write to.
        QVERIFY(waitFor([&] { return board.accepted() == 1; }));
        board.sendRaw(le32(length) + std::string(16, '\0'));
        QVERIFY(waitStatus(id, -1));
        // The client itself closed the socket after the bad length.
        QVERIFY(waitFor([&] { return board.closedByClient() == 1; }));
    }

    void disconnectEndsTheWholeClient()
    {
        FakeBoard board;
        const int first = connectTo(board);
        const int second = connectTo(board);
        QVERIFY(first > 0 && second > first);
        QCOMPARE(cfilesdk_disconn(first), 0);
        // Disconnecting one id ended the other session too.
        QCOMPARE(status(second), -1);
        QVERIFY(waitFor([&] { return board.closedByClient() == 2; }));

        // A never-given id still ends the client.
        const int third = connectTo(board);
        QVERIFY(third > 0);
        // The unknown id 12345 still ends the client, and disconnecting the old id afterwards
        // returns 0.
        QCOMPARE(cfilesdk_disconn(12345), 0);
        QCOMPARE(status(third), -1);
        QCOMPARE(cfilesdk_disconn(third), 0);
    }

    void connectToNothingFailsAndTheClientStays()
    {
        std::string freePort;
        {
            // Port 0 lets the system pick a free port; the acceptor closes at the end of the
            // block, so nothing listens there.
            boost::asio::io_context io;
            boost::asio::ip::tcp::acceptor a(io, {boost::asio::ip::address_v4::loopback(), 0});
            freePort = std::to_string(a.local_endpoint().port());
        }
        QCOMPARE(cfilesdk_conn("127.0.0.1", freePort.c_str()), -1);
        // Names under the reserved .invalid domain never resolve.
        QCOMPARE(cfilesdk_conn("name.invalid", "3000"), -1);
        FakeBoard board;
        const int id = connectTo(board);
        QVERIFY(id > 0);
        // Failed connects leave the client usable.
        QCOMPARE(cfilesdk_reboot(id), 0);
    }

    // Calls from several threads while the client goes: no crash, no hang.
    void concurrentDisconnectIsSafe()
    {
        FakeBoard::Script script;
        script.silent = {9};
        FakeBoard board(script);
        const int id = connectTo(board);
        // 1 is neither 0 nor -1, the results reboot gives here, so a change shows the call
        // returned.
        std::atomic<int> result{1};
        std::thread caller([&] { result = cfilesdk_reboot(id); });
        // Disconnects only once the board holds the reboot, so the caller is surely waiting.
        QVERIFY(waitFor([&] { return board.receivedCount() == 1; }));
        QCOMPARE(cfilesdk_disconn(id), 0);
        // The waiting command gives up with the connection, not at its time-out.
        const bool returned = waitFor([&] { return result != 1; }, 10000);
        caller.join();
        // Returned within 10 s, well under the 60 s reply wait set by init.
        QVERIFY(returned);
        QCOMPARE(result.load(), -1);
    }
};

// Builds main on a QCoreApplication, with no GUI, running every private slot of TstFilewingClient.
QTEST_GUILESS_MAIN(TstFilewingClient)
#include "tst_filewing_client.moc"
