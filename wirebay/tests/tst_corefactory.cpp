/*
 * Tests the transport factory and the shared-queue behaviour of the links. It checks that each
 * connection type number gives the expected transport class, and that creatCoreObj replaces and
 * deletes the current transport while creatCoreObjInstance leaves it alone. It also checks that
 * calls a transport does not support fail or do nothing, and that clearQueue and the reply
 * hand-off empty the queue and set bRetFlag. The global transport is deleted after the last test.
 */
#include "core_serialport.h"
#include "core_udp.h"
#include "core_usb.h"
#include "corefactory.h"
#include "drume_core_serialport.h"
#include "linktest.h"

#include "fakelink.h"
#include "waitfor.h"

#include <QPointer>
#include <QtTest>

using namespace testsupport;

class TstCoreFactory : public QObject
{
    Q_OBJECT

private slots:
    // The queues and flag of biz_CMDSWork are static, so whatever one test leaves there would
    // reach the next test without this reset.
    void init() { resetQueues(); }
    void cleanupTestCase()
    {
        // iCORE holds the transport made by creatCoreObj. It is deleted once, after all tests, and
        // then set to null.
        delete CoreFactory::iCORE;
        CoreFactory::iCORE = nullptr;
    }

    void makesTheKindAsked_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("className");
        QTest::newRow("0 USB") << 0 << "Core_USB";
        QTest::newRow("1 serial") << 1 << "Core_SerialPort";
        QTest::newRow("2 network") << 2 << "core_UDP";
        QTest::newRow("3 binary-header serial") << 3 << "Drume_Core_SerialPort";
        // Type numbers outside 0 to 3, such as 5 and -1, are expected to give the UDP transport.
        QTest::newRow("5 falls back to UDP") << 5 << "core_UDP";
        QTest::newRow("-1 falls back to UDP") << -1 << "core_UDP";
    }
    void makesTheKindAsked()
    {
        QFETCH(int, type);
        QFETCH(QString, className);
        // creatCoreObj also stores its result in iCORE, so each row replaces the transport made by
        // the row before it.
        ICoreBase *core = CoreFactory::creatCoreObj(ConnType(type));
        QVERIFY(core);
        QCOMPARE(CoreFactory::iCORE, core);
        // The class name comes from the meta-object, so each row names the concrete transport
        // class.
        QCOMPARE(QString(core->metaObject()->className()), className);

        // An instance belongs to the caller, hence the delete below.
        ICoreBase *own = CoreFactory::creatCoreObjInstance(ConnType(type));
        QCOMPARE(QString(own->metaObject()->className()), className);
        QCOMPARE(CoreFactory::iCORE, core); // an instance leaves the current transport alone
        delete own;
    }

    // Switching the link kind deletes the old transport first.
    void switchingLinksLeavesOneTransport()
    {
        QPointer<ICoreBase> first = CoreFactory::creatCoreObj(SERIAL);
        QVERIFY(first);
        QPointer<ICoreBase> second = CoreFactory::creatCoreObj(NETWORK);
        // A QPointer becomes null when its QObject is deleted; that is how the test sees that the
        // previous transport was deleted.
        QVERIFY(first.isNull());
        QVERIFY(second);
        QPointer<ICoreBase> third = CoreFactory::creatCoreObj(USB);
        QVERIFY(second.isNull());
        QCOMPARE(CoreFactory::iCORE, third.data());
    }

    void operationsAnotherLinkDoesNotHave()
    {
        std::unique_ptr<ICoreBase> udp(CoreFactory::creatCoreObjInstance(NETWORK));
        std::unique_ptr<ICoreBase> serial(CoreFactory::creatCoreObjInstance(SERIAL));
        std::unique_ptr<ICoreBase> drume(CoreFactory::creatCoreObjInstance(DrumeSERIAL));
        std::unique_ptr<ICoreBase> usb(CoreFactory::creatCoreObjInstance(USB));
        // Only the USB transport may open USB; the others must refuse. Opening a serial port must
        // fail on UDP and USB even for a path that exists.
        for (ICoreBase *c : {udp.get(), serial.get(), drume.get()})
            QVERIFY(!c->openUSB(0x04B4, 0x1008));
        for (ICoreBase *c : {udp.get(), usb.get()})
            QVERIFY(!c->openSerialPort("/dev/null", QSerialPort::Baud9600, QSerialPort::OneStop,
                                       QSerialPort::NoParity, QSerialPort::NoFlowControl, QSerialPort::Data8));
        // Close calls and the device-type setter must be harmless on every kind of transport,
        // whether or not it has that kind of link.
        for (ICoreBase *c : {udp.get(), serial.get(), drume.get(), usb.get()}) {
            c->closeSerialPort();
            c->closeUSB();
            c->setDeviceType(model_GlobalEnum::DeviceType(0x240000));
        }
    }

    // clearQueue empties the shared send queue and releases the next command.
    void clearQueueActsOnTheSharedQueue()
    {
        std::unique_ptr<ICoreBase> serial(CoreFactory::creatCoreObjInstance(SERIAL));
        linktest::enqueue(linktest::command(0x68));
        linktest::enqueue(linktest::command(0x69));
        // Cleared first so the test can see clearQueue set the flag back to true.
        linktest::setRetFlag(false);
        const int sn = biz_CMDSWork::iSN;
        serial->clearQueue();
        // clearQueue may finish on another thread, so the test waits for iSN to move by one
        // instead of checking right away.
        QVERIFY(waitFor([&] { return biz_CMDSWork::iSN == sn + 1; }));
        // The locked checks read the queue and flag as the send side sees them.
        QMutexLocker l(&biz_CMDSWork::HexCmdlock);
        QVERIFY(biz_CMDSWork::queueHexCmd.isEmpty());
        QVERIFY(biz_CMDSWork::bRetFlag);
    }

    void replyHandOffReleasesTheNextCommand()
    {
        core_UDP udp;
        Core_SerialPort serial;
        linktest::setRetFlag(false);
        // The hand-off is synchronous: the flag is already true when addToReceivedQueue returns,
        // with no wait.
        udp.addToReceivedQueue(linktest::command(0x68));
        QVERIFY(biz_CMDSWork::bRetFlag);
        linktest::setRetFlag(false);
        serial.addToReceivedQueue(linktest::command(0x69));
        QVERIFY(biz_CMDSWork::bRetFlag);
        // Both transports push to the same static reply queue, so it holds both replies.
        QCOMPARE(linktest::replyCount(), 2);
        // setRetFlagStatus writes the shared flag directly, so it can also clear it.
        serial.setRetFlagStatus(false);
        QVERIFY(!biz_CMDSWork::bRetFlag);
    }
};

// The test runs with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TstCoreFactory)
#include "tst_corefactory.moc"
