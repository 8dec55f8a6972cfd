/*
 * Tests the USB HID transport Core_USB with FakeHid standing in for the HID backend. The fake
 * records each 65-byte report the link writes and serves bytes that a test feeds to the link's
 * reader. init shrinks the LinkTiming pauses and timeouts so the reader and block waits run fast,
 * and gives each test a fresh FakeHid. The tests cover product flags at open, closing on a failed
 * reopen, how commands are split into reports, stopping after a failed write, the features send
 * filter, parsing and refusing replies, closing during a block wait, and which global device types
 * keep the next command held.
 */
#include "core_usb.h"
#include "linktest.h"

#include "debugcapture.h"
#include "deviceemulator.h"
#include "fakelink.h"
#include "queuefixture.h"
#include "wirebay_timing.h"
#include "timingpolicy.h"
#include "toolbin.h"
#include "waitfor.h"

#include <QtTest>

#include <condition_variable>
#include <mutex>

using namespace testsupport;
using namespace linktest;

namespace {
// Stands in for hidapi: records every report written and serves the bytes fed to it.
class FakeHid : public HidBackend
{
public:
    // When false, open returns nullptr, which makes the device look absent.
    std::atomic<bool> present{true};
    // The write at this index is still recorded in m_reports but returns -1; the default -1 never
    // matches an index.
    std::atomic<int> failWriteAt{-1}; // index of the write that fails
    std::atomic<int> opens{0};
    std::atomic<int> closes{0};

    void *open(ushort, ushort) override
    {
        if (!present)
            return nullptr;
        // Counts only successful opens; every one returns the same handle, which is the only one
        // write and read accept.
        ++opens;
        return &m_handle;
    }
    int write(void *device, const unsigned char *data, size_t length) override
    {
        if (device != &m_handle)
            return -1;
        std::lock_guard<std::mutex> l(m_lock);
        const int index = m_reports.size();
        m_reports.append(QByteArray(reinterpret_cast<const char *>(data), int(length)));
        // The report is stored before the failure check, so a failed write still counts toward
        // reports().
        return index == failWriteAt ? -1 : int(length);
    }
    int readTimeout(void *device, unsigned char *data, size_t length, int ms) override
    {
        if (device != &m_handle)
            return -1;
        std::unique_lock<std::mutex> l(m_lock);
        // Waits up to ms for fed input, then returns at most length bytes. It returns 0 on
        // timeout, so the reader sees an empty read, not an error.
        m_cond.wait_for(l, std::chrono::milliseconds(ms), [this] { return !m_input.isEmpty(); });
        const int n = qMin(int(length), m_input.size());
        memcpy(data, m_input.constData(), size_t(n));
        m_input.remove(0, n);
        return n;
    }
    // Counts every call, with or without a handle, so closing twice shows up in closes.
    void close(void *) override { ++closes; }

    void feed(const QByteArray &bytes)
    {
        {
            std::lock_guard<std::mutex> l(m_lock);
            m_input.append(bytes);
        }
        // Notifies after the lock is released, so a waiting reader can take the lock right away.
        m_cond.notify_all();
    }
    // Returns a copy made under the lock, so tests can inspect it while the writer thread keeps
    // appending.
    QList<QByteArray> reports()
    {
        std::lock_guard<std::mutex> l(m_lock);
        return m_reports;
    }
    void clearReports()
    {
        std::lock_guard<std::mutex> l(m_lock);
        m_reports.clear();
    }

private:
    int m_handle = 0;
    std::mutex m_lock;
    std::condition_variable m_cond;
    QList<QByteArray> m_reports;
    QByteArray m_input;
};

// The payloads of `reports`, cut to the given sizes; every report must be 65 bytes,
// report number 0, zero after the payload.
bool splitReports(const QList<QByteArray> &reports, const QList<int> &sizes, QByteArray &joined)
{
    if (reports.size() != sizes.size())
        return false;
    for (int i = 0; i < reports.size(); ++i) {
        const QByteArray &r = reports.at(i);
        if (r.size() != 65 || r.at(0) != 0 || r.mid(1 + sizes.at(i)) != QByteArray(64 - sizes.at(i), '\0'))
            return false;
        joined += r.mid(1, sizes.at(i));
    }
    return true;
}
} // namespace

class TstUsb : public testsupport::QueueFixture
{
    Q_OBJECT
    std::shared_ptr<FakeHid> hid;

private slots:
    void init() override
    {
        QueueFixture::init();
        // These small pauses and timeouts keep the reader thread and block waits from slowing the
        // tests; closeEndsABlockWait overrides the block poll.
        LinkTiming::store().set(&LinkTiming::usbOpenPause, 1);
        LinkTiming::store().set(&LinkTiming::usbReadPause, 1);
        LinkTiming::store().set(&LinkTiming::usbReadTimeout, 10);
        LinkTiming::store().set(&LinkTiming::usbDealTick, 1);
        LinkTiming::store().set(&LinkTiming::usbBlockPoll, 1);
        hid = std::make_shared<FakeHid>();
    }
    void cleanup() override
    {
        // The global device type set by someDevicesHoldTheNextCommand is reset before the
        // fixture's own cleanup.
        Toolbin::setDeviceType(0);
        QueueFixture::cleanup();
    }

    void openSetsProductFlags_data()
    {
        QTest::addColumn<int>("vid");
        QTest::addColumn<int>("pid");
        QTest::addColumn<QString>("flag");
        QTest::newRow("1008") << 0x04B4 << 0x1008 << "1008";
        QTest::newRow("100A") << 0x04B4 << 0x100A << "100A";
        QTest::newRow("100C") << 0x04B4 << 0x100C << "100C";
        // Open succeeds for any IDs the fake sees, but a product flag is set only for vendor
        // 0x04B4 with pid 0x1008, 0x100A or 0x100C.
        QTest::newRow("other product") << 0x04B4 << 0x1234 << "";
        QTest::newRow("other vendor") << 0x1111 << 0x1008 << "";
    }
    void openSetsProductFlags()
    {
        QFETCH(int, vid);
        QFETCH(int, pid);
        QFETCH(QString, flag);
        Core_USB link(hid);
        QVERIFY(link.openUSB(ushort(vid), ushort(pid)));
        QCOMPARE(link.pid1008(), flag == "1008");
        QCOMPARE(link.pid100A(), flag == "100A");
        QCOMPARE(link.pid100C(), flag == "100C");
    }

    void absentDeviceClosesTheOpenOne()
    {
        Core_USB link(hid);
        QVERIFY(link.openUSB(0x04B4, 0x1008));
        // The failed reopen must close the handle that was already open. A send with nothing open
        // then writes no reports.
        hid->present = false;
        QVERIFY(!link.openUSB(0x04B4, 0x1008));
        QCOMPARE(int(hid->closes), 1);
        model_Protocoldata cmd = command(0x68, 0x01);
        link.sendDatatoDevice(&cmd);
        QVERIFY(hid->reports().isEmpty());
        hid->present = true;
        QVERIFY(link.openUSB(0x04B4, 0x1008)); // reopening works; the old threads are gone
        // Calling close twice adds only one more close, which brings the total to 2.
        link.closeUSB();
        link.closeUSB();
        QCOMPARE(int(hid->closes), 2);
    }

    void reportLayouts_data()
    {
        QTest::addColumn<int>("pid");
        QTest::addColumn<int>("dat1");
        QTest::addColumn<int>("blockSize");
        QTest::addColumn<QList<int>>("sizes");
        // The 19-byte header plus a 129-byte block is 148 bytes, sent as 64 + 64 + 20. On pid
        // 0x100A with A2, the header goes alone and the block follows as 64 + 64 + 1. With 0x1008,
        // 19 + 45 = 64 fits one report, and 19 + 109 = 128 fills two.
        QTest::newRow("normal layout") << 0x1234 << 0xA2 << 129 << QList<int>{64, 64, 20};
        QTest::newRow("firmware block, header alone first") << 0x100A << 0xA2 << 129 << QList<int>{19, 64, 64, 1};
        QTest::newRow("firmware block without data") << 0x100A << 0xA2 << 0 << QList<int>{19};
        QTest::newRow("odd sub-command takes the normal layout") << 0x100A << 0xA1 << 129 << QList<int>{64, 64, 20};
        QTest::newRow("64 bytes are one report") << 0x1008 << 0x01 << 45 << QList<int>{64};
        QTest::newRow("128 bytes are two reports") << 0x1008 << 0x01 << 109 << QList<int>{64, 64};
    }
    void reportLayouts()
    {
        QFETCH(int, pid);
        QFETCH(int, dat1);
        QFETCH(int, blockSize);
        QFETCH(QList<int>, sizes);
        Core_USB link(hid);
        QVERIFY(link.openUSB(0x04B4, ushort(pid)));
        const QByteArray block = emu::blockOfSize(blockSize);
        model_Protocoldata cmd = command(0x9A, quint8(dat1), 9, block);
        link.sendDatatoDevice(&cmd);
        QByteArray joined;
        QVERIFY(splitReports(hid->reports(), sizes, joined));
        QCOMPARE(joined, emu::asciiRequest(0, 9, 0x9A, quint8(dat1), 0, 0, 0) + block);
    }

    void failedWriteStopsTheSend()
    {
        Core_USB link(hid);
        QVERIFY(link.openUSB(0x04B4, 0x1234));
        DebugCapture debug;
        // The header plus 200 bytes is 219 bytes, which would need four reports. The second write
        // fails, so only two are recorded and one failure is logged.
        hid->failWriteAt = 1;
        model_Protocoldata cmd = command(0x9A, 0xA2, 1, emu::blockOfSize(200));
        link.sendDatatoDevice(&cmd);
        QCOMPARE(hid->reports().size(), 2);
        QCOMPARE(debug.count("Send failed"), 1);
    }

    // On USB the features send passes only device type 0x400000, while the plain send passes it
    // too.
    void featuresSendOnlyTheirDeviceType()
    {
        Core_USB link(hid);
        QVERIFY(link.openUSB(0x04B4, 0x1234));
        model_Protocoldata plain = command(0x68, 0x01);
        link.sendDatatoDeviceByFeatures(&plain);
        QVERIFY(hid->reports().isEmpty());
        model_Protocoldata typed = command(0x68, 0x01);
        typed.DeviceType = model_GlobalEnum::DeviceType(0x400000);
        link.sendDatatoDeviceByFeatures(&typed);
        QCOMPARE(hid->reports().size(), 1);
        link.sendDatatoDevice(&typed);
        QCOMPARE(hid->reports().size(), 2);
    }

    void replies_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("cmd"); // 0: refused
        QTest::addColumn<int>("sourceKind");
        QTest::addColumn<int>("blockSize");
        QTest::addColumn<QString>("failText");

        // sourceKind 2 is the usual tag for a USB reply; 79/0C alone gives 21. Refused rows name
        // the check that logged them in failText.
        QTest::newRow("device type") << QByteArray("<F00016801020000") + "6c>" << 0x68 << 2 << 0 << "";
        // Bytes before the frame, including a '<' with no frame after it, must be skipped.
        QTest::newRow("noise and a stray '<' first")
            << QByteArray("ab<X") + emu::asciiReply(0x68, 0x01) << 0x68 << 2 << 0 << "";
        QTest::newRow("79/0C at once") << emu::asciiReply(0x79, 0x0C, 0, 4, 0) << 0x79 << 21 << 0 << "";
        QTest::newRow("79/09 has a counted block")
            << emu::asciiReply(0x79, 0x09, 0, 4, 0) + emu::blockOfSize(4) << 0x79 << 2 << 4 << "";
        QTest::newRow("F1 counted block") << emu::asciiReply(0xF1, 0x40, 0, 5, 0) + emu::blockOfSize(5) << 0xF1 << 2
                                          << 5 << "";
        QTest::newRow("F1 length 0") << emu::asciiReply(0xF1, 0x40) << 0xF1 << 2 << 0 << "";
        QTest::newRow("69/09 has 129 bytes") << emu::asciiReply(0x69, 0x09) + emu::blockOfSize(129) << 0x69 << 2
                                             << 129 << "";
        QTest::newRow("bad sum") << QByteArray("<F00016801020000") + "6d>" << 0 << 0 << 0
                                 << "Core_USB::getArrayData   dataStr==";
        QTest::newRow("counted block never comes") << emu::asciiReply(0xF1, 0x05, 0, 5, 0) << 0 << 0 << 0
                                                   << "1CheckBlock default:";
        QTest::newRow("129-byte block with a bad sum")
            << emu::asciiReply(0x8B, 0x09) + emu::block(QByteArray(128, 'k'), 3) << 0 << 0 << 0
            << "2CheckBlock default:";
        QTest::newRow("145-byte block short") << emu::asciiReply(0x8B, 0x05) + emu::blockOfSize(20) << 0 << 0 << 0
                                              << "3CheckBlock default:";
    }
    void replies()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, cmd);
        QFETCH(int, sourceKind);
        QFETCH(int, blockSize);
        QFETCH(QString, failText);
        Core_USB link(hid);
        link.setDeviceType(model_GlobalEnum::DeviceType(0x230000));
        QVERIFY(link.openUSB(0x04B4, 0x1008));
        DebugCapture debug;
        setRetFlag(false);
        hid->feed(input);
        if (cmd) {
            QVERIFY(waitFor([] { return replyCount() == 1; }));
            const model_Protocoldata r = linktest::replies().first();
            QCOMPARE(int(r.CMD), cmd);
            QCOMPARE(int(r.SourceKind), sourceKind);
            QCOMPARE(r.arryDatablock, emu::blockOfSize(blockSize));
            QCOMPARE(int(r.DeviceType), 0x230000);
            // Replies through the block check keep the record's default source name.
            QCOMPARE(r.SourceName, QString(cmd == 0x68 || sourceKind == 21 ? "USB" : "100.100.100.100"));
            QVERIFY(biz_CMDSWork::bRetFlag);
        } else {
            QVERIFY(waitFor([&] { return debug.contains(failText); }));
            // A refused frame leaves the flag held. The valid 42/01 reply that follows must still
            // parse, so refusing the frame did not stall the reader.
            QVERIFY(!biz_CMDSWork::bRetFlag);
            hid->feed(emu::asciiReply(0x42, 0x01));
            QVERIFY(waitFor([] { return replyCount() >= 1; }));
            QCOMPARE(replyCount(), 1);
            QCOMPARE(int(linktest::replies().first().CMD), 0x42);
        }
    }

    // Closing while the worker waits for a block must not wait out the whole block wait.
    void closeEndsABlockWait()
    {
        // The worker has taken an F1 header with a 5-byte length and holds "ab" while it waits for
        // the rest of the block.
        LinkTiming::store().set(&LinkTiming::usbBlockPoll, 500); // a block wait of 100 s
        Core_USB link(hid);
        QVERIFY(link.openUSB(0x04B4, 0x1008));
        hid->feed(emu::asciiReply(0xF1, 0x05, 0, 5, 0) + "ab");
        QVERIFY(waitFor([&] { return link.getBuffData(64) == "ab"; })); // header taken, block awaited
        QElapsedTimer clock;
        clock.start();
        // Close must end that wait well before the configured wait runs out, and deliver no
        // partial reply.
        link.closeUSB();
        QVERIFY(clock.elapsed() < 30000);
        QCOMPARE(replyCount(), 0);
    }

    void someDevicesHoldTheNextCommand_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<bool>("released");
        QTest::newRow("no device type") << 0 << true;
        // With global types 0x700000, 0x320000 or 0x628200, the A0 reply is delivered but bRetFlag
        // stays held; with 0 or 0x240000 it is released.
        QTest::newRow("0x700000") << 0x700000 << false;
        QTest::newRow("0x320000") << 0x320000 << false;
        QTest::newRow("0x628200") << 0x628200 << false;
        QTest::newRow("0x240000") << 0x240000 << true;
    }
    // The A0 reply comes in through the device read like any other reply.
    void someDevicesHoldTheNextCommand()
    {
        QFETCH(int, deviceType);
        QFETCH(bool, released);
        Toolbin::setDeviceType(deviceType);
        Core_USB link(hid);
        QVERIFY(link.openUSB(0x04B4, 0x1008));
        setRetFlag(false);
        hid->feed(emu::asciiReply(0xA0, 0, 0, 0x00, 0x0A));
        QVERIFY(waitFor([] { return replyCount() == 1; }));
        // The link is closed before the global type is reset and before the flag is read.
        link.closeUSB();
        Toolbin::setDeviceType(0);
        QCOMPARE(bool(biz_CMDSWork::bRetFlag), released);
    }
};

QTEST_GUILESS_MAIN(TstUsb)
#include "tst_usb.moc"
