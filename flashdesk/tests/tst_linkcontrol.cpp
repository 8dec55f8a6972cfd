/*
 * Exercises the link controller, whose state is static and shared, so the slots run in declared
 * order and each starts from what the one before it left. It first checks the defaults before any
 * transport exists. It then makes the command worker and switches between UDP, serial, drume
 * serial and USB transports, checking which calls each kind accepts and which it ignores. Two
 * slots drive real traffic through a pseudo-terminal and a UDP device emulator, checking frames,
 * baud rates and that a command still goes out once after repeated switches. The last slot emits
 * the application's quit signal and checks that both queue workers stop.
 */
#include "uiprocmain_updatetool_desktop.h"

#include "biz_cmdswork.h"
#include "core_serialport.h"
#include "core_udp.h"
#include "core_usb.h"
#include "corefactory.h"
#include "dal_updatetool.h"
#include "deviceemulator.h"
#include "drume_core_serialport.h"
#include "fakelink.h"
#include "icorebase.h"
#include "waitfor.h"

#include <QPointer>
#include <QSerialPortInfo>
#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using Link = UiprocMain_UpdateTool_Desktop;
using namespace testsupport;

namespace {
// The output speed the port's terminal settings hold now.
speed_t speedOf(const QString &port)
{
    // Opens without becoming the controlling terminal and without blocking, only to read the
    // settings; a failure to open or to read gives B0.
    const int fd = ::open(port.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return B0;
    termios t {};
    const speed_t s = tcgetattr(fd, &t) == 0 ? cfgetospeed(&t) : B0;
    ::close(fd);
    return s;
}

// Answers every request with a reply of the same command.
void answerEverything(DeviceEmulator &dev, bool binary)
{
    // Each reply echoes the request's command and DAT1 and carries r.sn, in the framing the
    // emulator was made for, so every request is acknowledged.
    dev.setScript([binary](const EmuRequest &r) {
        return EmuAnswer{{binary ? emu::binaryReply(r.sn, r.cmd, r.dat1, 0, 0, 0, 0)
                                 : emu::asciiReply(r.cmd, r.dat1, 0, 0, 0, 0, r.sn),
                          0}};
    });
}
} // namespace

class TstLinkControl : public QObject
{
    Q_OBJECT
private slots:
    // Runs first: nothing has made a transport yet.
    void beforeAnyTransport()
    {
        // Type 4 is what the controller reports with no transport, and the stored port name,
        // address and USB IDs already hold their defaults.
        QCOMPARE(Link::getCurConnectType(), 4);
        QVERIFY(!Link::icore);
        QVERIFY(!Link::biz_cmdswork);
        QCOMPARE(Link::m_curComName, QString("COM1"));
        QCOMPARE(Link::m_curUdpIp, QString("100.100.100.100"));
        QCOMPARE(Link::m_curUSB_VID, ushort(0x04B4));
        QCOMPARE(Link::m_curUSB_PID, ushort(0x1008));
        // With no transport, every open, close, restart and address call below reports failure or
        // does nothing, and the type stays 4.
        Link l;
        QVERIFY(!Link::reStartOpenCommunite());
        QVERIFY(!Link::closeCommunite());
        QVERIFY(!l.openCom("ttyS0", 9600));
        QVERIFY(!l.openUSB(0x04B4, 0x1008));
        QVERIFY(!l.setDeviceIp("1.2.3.4"));
        l.closeCom();
        l.closeUSB();
        Link::clearQueue();
        QCOMPARE(Link::getCurConnectType(), 4);
    }

    void initMakesUdpForOtherValues()
    {
        // 7 names none of the known kinds, so init falls back to UDP (type 2) and starts both
        // queue workers.
        Link::init_UiprocMain(ConnType(7));
        QVERIFY(Link::biz_cmdswork);
        QVERIFY(Link::biz_cmdswork->m_bSendRun);
        QVERIFY(Link::biz_cmdswork->m_bReceiveRun);
        QCOMPARE(Link::getCurConnectType(), 2);
        QVERIFY(qobject_cast<core_UDP *>(Link::icore));
        QCOMPARE(Link::icore, CoreFactory::iCORE);

        // A second initBIZ keeps the worker made by the first.
        biz_CMDSWork *work = Link::biz_cmdswork;
        Link::initBIZ();
        QCOMPARE(Link::biz_cmdswork, work); // made once
    }

    void switchingReplacesTheTransport()
    {
        Link l;
        l.initNETWORK();
        // QPointer turns null when the object it watches is deleted, which is how the next switch
        // is shown to delete the old UDP transport.
        QPointer<ICoreBase> udp = Link::icore;
        l.initNETWORK(); // same kind: nothing happens
        QCOMPARE(Link::icore, udp.data());

        // Each switch to another kind replaces icore; the types reported are 1 for serial, 3 for
        // drume serial and 0 for USB.
        l.initSERIAL();
        QVERIFY(udp.isNull());
        QVERIFY(qobject_cast<Core_SerialPort *>(Link::icore));
        QCOMPARE(Link::getCurConnectType(), 1);
        l.initDrumeSERIAL();
        QVERIFY(qobject_cast<Drume_Core_SerialPort *>(Link::icore));
        QCOMPARE(Link::getCurConnectType(), 3);
        l.initUSB();
        QVERIFY(qobject_cast<Core_USB *>(Link::icore));
        QCOMPARE(Link::getCurConnectType(), 0);
        // init_UiprocMain switches kinds too and keeps CoreFactory::iCORE equal to icore.
        Link::init_UiprocMain(SERIAL);
        QVERIFY(qobject_cast<Core_SerialPort *>(Link::icore));
        QCOMPARE(Link::icore, CoreFactory::iCORE);
    }

    void callsForAnotherKindDoNothing()
    {
        Link l;
        l.initNETWORK();
        const QString com = Link::m_curComName;
        // Serial and USB calls fail on UDP and leave the stored port name and PID as they were.
        QVERIFY(!l.openCom("ttyS9", 9600));
        QCOMPARE(Link::m_curComName, com);
        QVERIFY(!l.openUSB(0x04B4, 0x100A));
        QCOMPARE(Link::m_curUSB_PID, ushort(0x1008));
        l.closeCom();
        l.closeUSB();
        QVERIFY(l.setDeviceIp("10.9.8.7", 5000));
        QCOMPARE(Link::m_curUdpIp, QString("10.9.8.7"));
        // On UDP, close and restart both succeed and the link stays UDP.
        QVERIFY(Link::closeCommunite()); // UDP: the address is only set again
        QVERIFY(Link::reStartOpenCommunite());
        QCOMPARE(Link::getCurConnectType(), 2);

        // On serial, setDeviceIp is refused and the stored address stays.
        l.initSERIAL();
        QVERIFY(!l.setDeviceIp("1.1.1.1"));
        QCOMPARE(Link::m_curUdpIp, QString("10.9.8.7"));
        QVERIFY(!l.openUSB(0x04B4, 0x100A));
    }

    void failedOpensKeepTheStoredValues()
    {
        Link l;
        l.initSERIAL();
        const QString com = Link::m_curComName;
        // A port that cannot be opened leaves the stored name unchanged; closing still succeeds.
        QVERIFY(!l.openCom("/nonexistent/ttyNONE", 9600));
        QCOMPARE(Link::m_curComName, com);
        QVERIFY(Link::closeCommunite());

        l.initUSB();
        // The failed open keeps the default VID and PID.
        QVERIFY(!l.openUSB(0x1234, 0x5678)); // no such device
        QCOMPARE(Link::m_curUSB_VID, ushort(0x04B4));
        QCOMPARE(Link::m_curUSB_PID, ushort(0x1008));
        QVERIFY(Link::closeCommunite());
    }

    void naturalOrder_data()
    {
        QTest::addColumn<QStringList>("in");
        QTest::addColumn<QStringList>("out");
        // Names sort by prefix first and then by their number as a value, so ttyS2 comes before
        // ttyS10 and ttyACM before ttyS and ttyUSB; a repeated name appears once.
        QTest::newRow("numbers") << QStringList{"ttyS10", "ttyS2", "ttyS1"} << QStringList{"ttyS1", "ttyS2", "ttyS10"};
        QTest::newRow("mixed") << QStringList{"ttyUSB0", "ttyS3", "ttyACM12", "ttyACM2"}
                               << QStringList{"ttyACM2", "ttyACM12", "ttyS3", "ttyUSB0"};
        QTest::newRow("windows") << QStringList{"COM12", "COM3", "COM1"} << QStringList{"COM1", "COM3", "COM12"};
        QTest::newRow("duplicates") << QStringList{"ttyS1", "ttyS1"} << QStringList{"ttyS1"};
        QTest::newRow("empty") << QStringList{} << QStringList{};
    }
    void naturalOrder()
    {
        QFETCH(QStringList, in);
        QFETCH(QStringList, out);
        QCOMPARE(Link::naturalPortOrder(in), out);
    }

    void serialPortList()
    {
        Link l;
        // getSerialPort emits the list once, as one comma-joined string in the order
        // naturalPortOrder gives the system's ports.
        QSignalSpy spy(&l, &Link::send_SerialPortName);
        l.getSerialPort();
        QCOMPARE(spy.count(), 1);
        QStringList names;
        for (const QSerialPortInfo &i : QSerialPortInfo::availablePorts())
            names << i.portName();
        QCOMPARE(spy[0].value(0).toString(), Link::naturalPortOrder(names).join(','));
        // This also holds with no ports, where the string is empty.
        QVERIFY(!spy[0].value(0).toString().endsWith(','));
    }

    void serialLinkReachesTheDevice_data()
    {
        QTest::addColumn<bool>("binary");
        QTest::newRow("ascii frames") << false;
        QTest::newRow("binary-header frames") << true;
    }
    void serialLinkReachesTheDevice()
    {
        QFETCH(bool, binary);
        resetQueues();
        PtyDevice dev(binary ? DeviceEmulator::BinaryFrames : DeviceEmulator::AsciiFrames);
        QVERIFY(dev.isValid());
        answerEverything(dev, binary);
        Link l;
        // Switching away first makes the serial init below build a new transport whatever kind
        // earlier slots left, since an init for the current kind does nothing.
        l.initUSB();
        binary ? l.initDrumeSERIAL() : l.initSERIAL();
        QVERIFY(l.openCom(dev.portName(), 9600));
        QCOMPARE(Link::m_curComName, dev.portName());
        // The open applies the requested 9600 baud to the terminal.
        QCOMPARE(speedOf(dev.portName()), speed_t(B9600));

        // read_DeviceType sends one request, command 0x68 with DAT1 0x01, whose checksum the
        // emulator accepts.
        Dal_UpdateTool().read_DeviceType(2000);
        QVERIFY(waitFor([&] { return dev.requestCount() == 1; }));
        const EmuRequest r = dev.requests().value(0);
        QCOMPARE(r.kind, binary ? EmuRequest::Binary : EmuRequest::Ascii);
        QCOMPARE(r.cmd, quint8(0x68));
        QCOMPARE(r.dat1, quint8(0x01));
        QVERIFY(r.sumOk);

        // Closed at the end of an update, reopened with the stored name at 115200 baud.
        QVERIFY(Link::closeCommunite());
        // The reopen uses the stored port name but 115200 baud, not the 9600 given to openCom.
        QVERIFY(Link::reStartOpenCommunite());
        QCOMPARE(speedOf(dev.portName()), speed_t(B115200));
        // The reopened link still carries traffic: read_SN arrives as command 0x6A.
        Dal_UpdateTool().read_SN(2000);
        QVERIFY(waitFor([&] { return dev.requestCount() == 2; }));
        QCOMPARE(dev.requests().value(1).cmd, quint8(0x6A));
        l.closeCom();
    }

    // Each switch cuts the connection to the old transport and makes one to the new one:
    // after three switches a command still goes out once.
    void switchingThreeTimesSendsOnce()
    {
        // The queues are emptied first, so requests left from earlier slots cannot reach either
        // emulator.
        resetQueues();
        PtyDevice pty;
        UdpDevice udp;
        QVERIFY(pty.isValid());
        QVERIFY(udp.isValid());
        answerEverything(pty, false);
        answerEverything(udp, false);

        Link l;
        l.initUSB();
        // The serial transport is opened twice with a UDP switch in between; the second open must
        // succeed on the newly made transport.
        l.initSERIAL();
        QVERIFY(l.openCom(pty.portName(), 115200));
        l.initNETWORK();
        l.initSERIAL();
        QVERIFY(l.openCom(pty.portName(), 115200));
        l.closeCom();
        l.initNETWORK();
        QVERIFY(l.setDeviceIp("127.0.0.1", 1000));
        // After the address is set, the transport's port is pointed at the UDP emulator's own
        // port.
        Link::icore->setPort(udp.port());

        Dal_UpdateTool d;
        d.read_DeviceType(2000);
        d.read_SN(2000);
        QVERIFY(waitFor([&] { return udp.requestCount() >= 2; }));
        const auto reqs = udp.requests();
        // Exactly two requests: a replaced transport still attached to the queue would send each
        // command twice.
        QCOMPARE(reqs.size(), 2);
        QCOMPARE(reqs[0].cmd, quint8(0x68));
        QCOMPARE(reqs[1].cmd, quint8(0x6A));
        // The pseudo-terminal, closed and replaced, receives nothing.
        QCOMPARE(pty.requestCount(), 0);

        // A UDP link stays usable after the close at the end of an update.
        QVERIFY(Link::closeCommunite());
        // read_pebroSN still arrives after the close, as command 0xF1.
        d.read_pebroSN(2000);
        QVERIFY(waitFor([&] { return udp.requestCount() == 3; }));
        QCOMPARE(udp.requests().value(2).cmd, quint8(0xF1));
    }

    // Runs last: quitting the application stops the two queue workers.
    void workersStopWhenTheApplicationQuits()
    {
        // Emits the application's aboutToQuit signal by name, as quitting would, without ending
        // the run.
        QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
        QVERIFY(!Link::biz_cmdswork->m_bSendRun);
        QVERIFY(!Link::biz_cmdswork->m_bReceiveRun);
    }

    void cleanupTestCase()
    {
        // Stops the workers only if one was made, then empties the shared queues.
        if (Link::biz_cmdswork)
            Link::biz_cmdswork->stopWorkers();
        resetQueues();
    }
};

// Runs with a QCoreApplication only; the link needs no GUI.
QTEST_GUILESS_MAIN(TstLinkControl)
#include "tst_linkcontrol.moc"
