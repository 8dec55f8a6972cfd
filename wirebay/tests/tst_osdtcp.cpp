/*
 * Tests the OSD TCP link, core_Osd_Manage with its per-address Core_Osd_TcpSocket clients, against
 * local OsdTcpServer listeners. init shortens the link and queue timings and makes the manager
 * through CoreFactory; cleanup deletes the factory object, and with it the clients. Commands reach
 * the wire either straight through sendDatatoDevice or through biz_Osd_CMDSWork, whose
 * signalSendMessage is connected to the manager. The cases check frame layout, per-address
 * routing, how "OK" answers are cut out of the stream, one command in flight per address,
 * time-outs, local-port fallback and the open/close life cycle of clients.
 */
#include "biz_osd_cmdswork.h"
#include "core_osd_manage.h"
#include "core_osd_tcpsocket.h"
#include "corefactory.h"
#include "dal_osd.h"
#include "debugcapture.h"
#include "osdtcpserver.h"
#include "queuefixture.h"
#include "queuehall_timing.h"
#include "timingpolicy.h"
#include "waitfor.h"
#include "wirebay_timing.h"

#include <QTcpServer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace testsupport;

namespace {
// Frame[4] holds the command and Frame[7..8] the payload length, high byte first; a three-byte
// payload gives 0x00 0x03.
model_OsdParam osdCommand(const QString &ip, quint8 cmd, const QByteArray &payload = QByteArray(),
                          int timeOut = 60000)
{
    model_OsdParam c;
    c.DeviceIP = ip;
    c.Frame[4] = cmd;
    c.Frame[7] = quint8(payload.size() >> 8);
    c.Frame[8] = quint8(payload.size());
    c.DataBlock = payload;
    c.TimeOut = timeOut;
    return c;
}
// Expected bytes on the wire are FE DC 00, the command, the length high and low, the payload, then
// CR LF. An empty payload gives 8 bytes.
QByteArray wire(quint8 cmd, const QByteArray &payload = QByteArray())
{
    QByteArray f = QByteArray::fromHex("FEDC00");
    f.append(char(cmd));
    f.append(char(payload.size() >> 8));
    f.append(char(payload.size()));
    f.append(payload);
    f.append("\r\n");
    return f;
}
} // namespace

using Call = std::function<void(dal_Osd &, const QString &)>;
// Lets a Call be stored in a QTest data column.
Q_DECLARE_METATYPE(Call)

class TstOsdTcp : public testsupport::QueueFixture
{
    Q_OBJECT
    core_Osd_Manage *manager = nullptr;

    // The factory's manager, with one client connected to `server`.
    Core_Osd_TcpSocket *openTo(OsdTcpServer &server)
    {
        // The client is looked up in m_mapClients by the server's address. The helper gives
        // nullptr unless that client reports connected and the server holds exactly one open
        // connection.
        manager->openClient(server.address(), server.port());
        Core_Osd_TcpSocket *client = manager->m_mapClients.value(server.address());
        if (!waitFor([&] { return client->isConnected() && server.open() == 1; }))
            return nullptr;
        return client;
    }

private slots:
    void init() override
    {
        QueueFixture::init();
        LinkTiming::store().set(&LinkTiming::osdClosePause, 0);
        LinkTiming::store().set(&LinkTiming::osdReplyTick, 1);
        QueueTiming::store().set(&QueueTiming::osdSendTick, 1);
        QueueTiming::store().set(&QueueTiming::osdReceiveTick, 1);
        // The cast relies on the factory returning a core_Osd_Manage for this type.
        manager = static_cast<core_Osd_Manage *>(CoreFactory::createOsdCoreObj(ConnOsdType(0)));
    }
    void cleanup() override
    {
        ICoreOsdBase *current = CoreFactory::iOsdCore;
        // The factory pointer is cleared before the delete, so it never points at a destroyed
        // object.
        CoreFactory::iOsdCore = nullptr;
        delete current; // deletes the clients, joining their threads
        manager = nullptr;
        QueueFixture::cleanup();
    }

    void frameLayout()
    {
        Core_Osd_TcpSocket client;
        model_OsdParam c;
        // Bytes 2 and 3 are FE DC, 4 is the command, 7 and 8 the length 0x0003, and 9 and 10 are
        // CR LF.
        const quint8 frame[11] = {0x00, 0x00, 0xFE, 0xDC, 0x05, 0x00, 0x00, 0x00, 0x03, 0x0D, 0x0A};
        memcpy(c.Frame, frame, 11);
        c.DataBlock = "ABC";
        // produceCmds sends bytes 2, 3, 5, 4, 7, 8, then the data block, then 9 and 10: fe dc 00
        // 05 00 03 "ABC" 0d 0a.
        QCOMPARE(client.produceCmds(c).toHex(), QByteArray("fedc0005000341424 30d0a").replace(' ', ""));
        // Bytes 0, 1 and 6 are never sent; the others go as the record holds them.
        c.Frame[0] = 0x11;
        c.Frame[6] = 0x22;
        c.Frame[5] = 0x01;
        c.Frame[2] = 0x99;
        c.DataBlock.clear();
        // The length 00 03 still goes out with the block cleared: the length bytes come from
        // Frame, not from DataBlock's size.
        QCOMPARE(client.produceCmds(c).toHex(), QByteArray("99dc010500030d0a"));
    }

    void commandsOnTheWire_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("clearScreen") << Call([](dal_Osd &d, const QString &ip) { d.clearScreen(ip); }) << wire(0x02);
        QTest::newRow("checkTime") << Call([](dal_Osd &d, const QString &ip) { d.checkTime(ip); }) << wire(0x03);
        QTest::newRow("sendShowText")
            << Call([](dal_Osd &d, const QString &ip) { d.sendShowText(1, 2, 3, 4, 5, 6, ip); })
            << wire(0x05, QByteArray::fromHex("040102030506"));
        QTest::newRow("sendScrollInfo")
            << Call([](dal_Osd &d, const QString &ip) { d.sendScrollInfo(1, 2, 0x0304, ip); })
            << wire(0x0A, QByteArray::fromHex("01020403"));
        QTest::newRow("setOsdShowModel")
            << Call([](dal_Osd &d, const QString &ip) { d.setOsdShowModel(1, ip); }) << wire(0x0B, "\x01");
        QTest::newRow("sendTextInfo")
            << Call([](dal_Osd &d, const QString &ip) { d.sendTextInfo(0x0102, 0x0304, 5, 6, 7, 8, 9, 10, 11, "abc", 0, ip); })
            << wire(0x11, QByteArray::fromHex("030401020503060708090A0B616263"));
    }
    void commandsOnTheWire()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, bytes);
        OsdTcpServer server;
        QVERIFY(server.isListening());
        QVERIFY(openTo(server));

        biz_Osd_CMDSWork work(nullptr);
        // The record lives only while the worker emits: direct connection.
        connect(&work, &biz_Osd_CMDSWork::signalSendMessage, manager, &core_Osd_Manage::sendDatatoDevice,
                Qt::DirectConnection);
        // The workers are started before the dal call, so the queued record is picked up and
        // emitted.
        work.startWorkers();
        dal_Osd osd;
        call(osd, server.address());
        // The wait stops at the expected length; the exact comparison then fails on any extra
        // byte.
        QVERIFY(waitFor([&] { return server.received().size() >= bytes.size(); }));
        QCOMPARE(server.received().toHex(), bytes.toHex());
    }

    void eachClientWritesOnlyItsOwnAddress()
    {
        OsdTcpServer first("127.0.0.1");
        OsdTcpServer second("127.0.0.2");
        QVERIFY(first.isListening() && second.isListening());
        QVERIFY(openTo(first));
        QVERIFY(openTo(second));

        model_OsdParam toSecond = osdCommand("127.0.0.2", 0x03);
        model_OsdParam toThird = osdCommand("127.0.0.3", 0x04);
        model_OsdParam toFirst = osdCommand("127.0.0.1", 0x05);
        manager->sendDatatoDevice(&toSecond);
        manager->sendDatatoDevice(&toThird);
        manager->sendDatatoDevice(&toFirst);
        // Each server expects one empty-payload command, 8 bytes.
        QVERIFY(waitFor([&] { return first.received().size() == 8 && second.received().size() == 8; }));
        // Commands reach each client in order, so the third address's command, between
        // the two, would have shown up by now.
        QCOMPARE(first.received().toHex(), wire(0x05).toHex());
        QCOMPARE(second.received().toHex(), wire(0x03).toHex());
    }

    void answers_data()
    {
        // Columns: the first chunk the server writes, what of it stays buffered, an optional
        // second chunk, and the answers expected.
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("keptOfFirst");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QByteArrayList>("answers");
        // Bytes before "OK" are dropped, and each answer is "OK" plus one more byte, so one read
        // gives two answers.
        QTest::newRow("two in one read") << QByteArray("xxOK1OK2") << QByteArray() << QByteArray()
                                         << QByteArrayList{"OK1", "OK2"};
        QTest::newRow("no OK is discarded") << QByteArray("abc") << QByteArray() << QByteArray("OK9")
                                            << QByteArrayList{"OK9"};
        // "OK" alone stays buffered until its third byte arrives.
        QTest::newRow("OK waits for a third byte") << QByteArray("OK") << QByteArray("OK") << QByteArray("7")
                                                   << QByteArrayList{"OK7"};
        // "xyz" is dropped while the trailing "O" is kept, since it may begin an answer.
        QTest::newRow("split between O and K") << QByteArray("xyzO") << QByteArray("O") << QByteArray("K5")
                                               << QByteArrayList{"OK5"};
    }
    void answers()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, keptOfFirst);
        QFETCH(QByteArray, second);
        QFETCH(QByteArrayList, answers);
        OsdTcpServer server("127.0.0.2");
        Core_Osd_TcpSocket *client = openTo(server);
        QVERIFY(client);
        server.write(first);
        if (!second.isEmpty()) {
            if (!keptOfFirst.isEmpty())
                QVERIFY(waitFor([&] { return client->getBuffData(1024) == keptOfFirst; }));
            QVERIFY(osdReplies().isEmpty());
            server.write(second);
        }
        QVERIFY(waitFor([&] { return osdReplies().size() >= answers.size(); }));
        const QList<model_OsdParam> got = osdReplies();
        QCOMPARE(got.size(), answers.size());
        for (int i = 0; i < answers.size(); ++i) {
            QCOMPARE(got.at(i).DataBlock, answers.at(i));
            QCOMPARE(got.at(i).DeviceIP, QString("127.0.0.2"));
            // Each answer is marked with 0xFF in Frame[4] and carries the client's address.
            QCOMPARE(got.at(i).Frame[4], quint8(0xFF));
        }
        // Once answers are taken out, nothing is left buffered.
        QVERIFY(waitFor([&] { return client->getBuffData(1024).isEmpty(); }));
    }

    void oneCommandInFlightPerAddressOverTcp()
    {
        OsdTcpServer first("127.0.0.1");
        OsdTcpServer second("127.0.0.2");
        QVERIFY(openTo(first));
        QVERIFY(openTo(second));
        biz_Osd_CMDSWork work(nullptr);
        connect(&work, &biz_Osd_CMDSWork::signalSendMessage, manager, &core_Osd_Manage::sendDatatoDevice,
                Qt::DirectConnection);
        OsdSignalRecorder rec(&work);
        // Two commands per address are queued before the workers start.
        biz_Osd_CMDSWork::addToSendQueue(osdCommand("127.0.0.1", 0x02));
        biz_Osd_CMDSWork::addToSendQueue(osdCommand("127.0.0.1", 0x03));
        biz_Osd_CMDSWork::addToSendQueue(osdCommand("127.0.0.2", 0x04));
        biz_Osd_CMDSWork::addToSendQueue(osdCommand("127.0.0.2", 0x05));
        work.startWorkers();

        QVERIFY(waitFor([&] { return first.received() == wire(0x02) && second.received() == wire(0x04); }));
        // The second device answers and gets its next command; the first still waits.
        second.write("OK0");
        QVERIFY(waitFor([&] { return second.received() == wire(0x04) + wire(0x05); }));
        // Only the second server's "OK0" has come back, so exactly one answer is recorded.
        QVERIFY(waitFor([&] { return rec.receivedCount() == 1; }));
        QCOMPARE(first.received(), wire(0x02));
        // The first address was sent only its first command while it waits for an answer.
        QCOMPARE(rec.sentTo("127.0.0.1").size(), 1);

        first.write("OK0");
        QVERIFY(waitFor([&] { return first.received() == wire(0x02) + wire(0x03); }));
        // The recorded answer came from the address that answered.
        QCOMPARE(rec.received().at(0).DeviceIP, QString("127.0.0.2"));
    }

    void timeOutFreesAddressOverTcp()
    {
        // Short time-out tick, and each record below has TimeOut 1000.
        QueueTiming::store().set(&QueueTiming::osdTimeoutTick, 10);
        OsdTcpServer server;
        QVERIFY(openTo(server));
        biz_Osd_CMDSWork work(nullptr);
        connect(&work, &biz_Osd_CMDSWork::signalSendMessage, manager, &core_Osd_Manage::sendDatatoDevice,
                Qt::DirectConnection);
        biz_Osd_CMDSWork::addToSendQueue(osdCommand("127.0.0.1", 0x02, QByteArray(), 1000));
        biz_Osd_CMDSWork::addToSendQueue(osdCommand("127.0.0.1", 0x03, QByteArray(), 1000));
        work.startWorkers();
        QVERIFY(waitFor([&] { return server.received() == wire(0x02); }));
        // Nobody answers: after its time-out the address sends its next command.
        QVERIFY(waitFor([&] { return server.received() == wire(0x02) + wire(0x03); }, 5000));
    }

    void busyLocalPortFallsBackToEphemeral()
    {
        // The port the test treats as the client's fixed local port; blocker holds it so the
        // client must fall back.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        qsrand(888);
        const quint16 fixedPort = quint16(qrand() + 1000);
        QT_WARNING_POP
        QTcpServer blocker;
        if (!blocker.listen(QHostAddress::Any, fixedPort))
            QSKIP("the client's fixed local port is held by another program");
        DebugCapture debug;
        OsdTcpServer server;
        QVERIFY(openTo(server));
        // The debug text shows that the fixed port was refused.
        QVERIFY(debug.contains("not available"));
        QCOMPARE(server.clientPorts().size(), 1);
        // The server saw one client, connecting from a port other than the fixed one.
        QVERIFY(server.clientPorts().first() != fixedPort);
    }

    void openClientTwiceKeepsOneClient()
    {
        OsdTcpServer server;
        Core_Osd_TcpSocket *client = openTo(server);
        QVERIFY(client);
        // A second open for a known address keeps the existing client.
        manager->openClient(server.address(), server.port());
        QCOMPARE(manager->m_mapClients.size(), 1);
        QCOMPARE(manager->m_mapClients.value(server.address()), client);
        // A round trip through the client shows no second connection was made.
        model_OsdParam c = osdCommand(server.address(), 0x03);
        manager->sendDatatoDevice(&c);
        QVERIFY(waitFor([&] { return server.received() == wire(0x03); }));
        // One accepted connection shows the command used the first socket.
        QCOMPARE(server.accepted(), 1);
    }

    void peerGoneThenCloseAndReopen()
    {
        OsdTcpServer server;
        Core_Osd_TcpSocket *client = openTo(server);
        QVERIFY(client);
        server.hangUp();
        // The server hung up, and the client notices it.
        QVERIFY(waitFor([&] { return !client->isConnected(); }));

        // The detached client stays in the map: opening again does nothing.
        manager->openClient(server.address(), server.port());
        QCOMPARE(manager->m_mapClients.value(server.address()), client);

        // closeClient removes the entry even for a client that is no longer connected, so the next
        // open makes a fresh connection.
        manager->closeClient(server.address());
        QVERIFY(manager->m_mapClients.isEmpty());
        Core_Osd_TcpSocket *again = openTo(server);
        QVERIFY(again);
        // Two accepted connections: the original and the reopened one.
        QCOMPARE(server.accepted(), 2);
        model_OsdParam c = osdCommand(server.address(), 0x0B, "\x01");
        manager->sendDatatoDevice(&c);
        QVERIFY(waitFor([&] { return server.received() == wire(0x0B, "\x01"); }));
    }

    void closeClientClosesTheConnection()
    {
        OsdTcpServer server;
        QVERIFY(openTo(server));
        manager->closeClient(server.address());
        QVERIFY(waitFor([&] { return server.open() == 0; }));
        manager->closeClient(server.address()); // unknown now: nothing happens
    }

    void unreachablePeerDetachesQuietly_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::newRow("refused") << "127.0.0.1";
        QTest::newRow("not an address") << "osd-device";
    }
    void unreachablePeerDetachesQuietly()
    {
        QFETCH(QString, ip);
        // The port comes from a listener that is destroyed at once, so nothing answers on it.
        quint16 closedPort = 0;
        {
            OsdTcpServer gone;
            closedPort = quint16(gone.port());
        }
        // Both a refused port and a name that is not an address still leave a client in the map,
        // which ends up not connected.
        manager->openClient(ip, closedPort);
        Core_Osd_TcpSocket *client = manager->m_mapClients.value(ip);
        QVERIFY(client);
        QVERIFY(waitFor([&] { return !client->isConnected(); }));
        manager->closeClient(ip);
        // A failed connection yields no answer records.
        QVERIFY(osdReplies().isEmpty());
    }

    void closeRightAfterOpen()
    {
        OsdTcpServer server;
        for (int i = 0; i < 5; ++i) {
            // Opening and closing at once, five times over, must leave neither a map entry nor an
            // open connection.
            manager->openClient(server.address(), server.port());
            manager->closeClient(server.address());
        }
        QVERIFY(manager->m_mapClients.isEmpty());
        QVERIFY(waitFor([&] { return server.open() == 0; }));
    }

    void sendDataFromAnotherThreadAndClose()
    {
        OsdTcpServer server;
        Core_Osd_TcpSocket *client = openTo(server);
        QVERIFY(client);
        // sendData writes raw bytes without framing.
        client->sendData("raw");
        QVERIFY(waitFor([&] { return server.received() == "raw"; }));
        client->close();
        QVERIFY(waitFor([&] { return server.open() == 0; }));
        QVERIFY(!client->isConnected());
    }

    void clientStartedWithoutFactoryObjectGetsNoCommands()
    {
        OsdTcpServer lonely("127.0.0.1");
        OsdTcpServer other("127.0.0.2");
        ICoreOsdBase *current = CoreFactory::iOsdCore;
        CoreFactory::iOsdCore = nullptr;
        delete current;
        // This object is not stored in CoreFactory::iOsdCore, unlike the one made on the next
        // factory call.
        std::unique_ptr<ICoreOsdBase> loose(CoreFactory::creatCoreOsdObjInstance(ConnOsdType(7)));
        loose->openClient(lonely.address(), lonely.port());
        QVERIFY(waitFor([&] { return lonely.open() == 1; }));

        manager = static_cast<core_Osd_Manage *>(CoreFactory::createOsdCoreObj(ConnOsdType(3)));
        QVERIFY(openTo(other));
        model_OsdParam toLonely = osdCommand(lonely.address(), 0x02);
        model_OsdParam toOther = osdCommand(other.address(), 0x03);
        loose->sendDatatoDevice(&toLonely);
        // The registered manager has no client for lonely's address, so this command is not sent
        // either.
        manager->sendDatatoDevice(&toLonely);
        manager->sendDatatoDevice(&toOther);
        QVERIFY(waitFor([&] { return other.received() == wire(0x03); }));
        // Nothing reaches lonely, through either object.
        QVERIFY(lonely.received().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstOsdTcp)
#include "tst_osdtcp.moc"
