// OSD apply and supplier data against the device emulator behind a real serial link.
#include "uiproc_osdset_desktop.h"
#include "uiproc_supplierset_desktop.h"
#include "uiprocmain_updatetool_desktop.h"

#include "biz_cmdswork.h"
#include "deviceemulator.h"
#include "fakelink.h"
#include "flashdesk_timing.h"
#include "queuehall_timing.h"
#include "timingpolicy.h"
#include "waitfor.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

using namespace testsupport;

class TstOsdDevice : public QObject
{
    Q_OBJECT
    std::unique_ptr<PtyDevice> m_dev;
    UiprocMain_UpdateTool_Desktop *m_main = nullptr;

    bool queueEmpty()
    {
        QMutexLocker l(&biz_CMDSWork::HexCmdlock);
        return biz_CMDSWork::queueHexCmd.isEmpty();
    }

    // Emits one reply from a thread of its own, as the receive worker does, and waits
    // until every blocking connection has taken it.
    void deliver(model_Protocoldata *reply)
    {
        std::atomic<bool> done{false};
        std::thread t([&] {
            emit UiprocMain_UpdateTool_Desktop::biz_cmdswork->signalSendReceiveMessage(reply);
            done = true;
        });
        const bool taken = waitFor([&] { return done.load(); }, 10000);
        t.join();
        QVERIFY(taken);
    }

private slots:
    void initTestCase()
    {
        UiprocMain_UpdateTool_Desktop::init_UiprocMain(SERIAL);
        QVERIFY(UiprocMain_UpdateTool_Desktop::biz_cmdswork);
        m_main = new UiprocMain_UpdateTool_Desktop;
    }
    void cleanupTestCase()
    {
        m_main->closeCom();
        delete m_main;
        UiprocMain_UpdateTool_Desktop::biz_cmdswork->stopWorkers();
    }
    void init()
    {
        DeskTiming::store().set(&DeskTiming::osdRowInterval, 1);
        // The queue gives a command up after a number of its ticks: long ticks keep an
        // answer that a busy machine delays from being taken for a lost one.
        QueueTiming::store().set(&QueueTiming::sendTick, 100);
        m_dev.reset(new PtyDevice);
        QVERIFY(m_dev->isValid());
        QVERIFY(m_main->openCom(m_dev->portName(), 115200));
    }
    void cleanup()
    {
        waitFor([this] { return queueEmpty(); }, 5000);
        m_main->closeCom();
        m_dev.reset();
        UiprocMain_UpdateTool_Desktop::biz_cmdswork->clearQueue();
        TimingPolicy::reset();
    }

    void applyIsDoneWhenEveryRowIsTaken()
    {
        // The device acknowledges every command with its own CMD and DAT1.
        m_dev->setScript([](const EmuRequest &r) {
            return EmuAnswer{{emu::asciiReply(r.cmd, r.dat1), 0}};
        });
        Uiproc_OSDSet_Desktop osd;
        osd.connectBIZ();
        QSignalSpy msg(&osd, &Uiproc_OSDSet_Desktop::sendMsg);
        QJsonObject s;
        s["inputInfo1"] = "OK";
        s["fontSize_0"] = 12;
        s["width"] = 20;
        s["height"] = 0;
        osd.setApplyOsd(s);
        QVERIFY(waitFor([&] { return msg.count() >= 1; }, 30000));
        QCOMPARE(msg.at(0).at(0).toString(), QString("Apply Done."));
        const int rows = osd.paramJson().value("PARAM_OSD_SIZEY").toInt();
        QVERIFY(rows > 0);

        const QList<EmuRequest> reqs = m_dev->requests();
        QCOMPARE(reqs.size(), 1 + rows);
        QCOMPARE(reqs[0].cmd, quint8(0xF0));
        QCOMPARE(reqs[0].dat1, quint8(0x0F));
        QCOMPARE(reqs[0].block.size(), 27 + 1);
        for (int y = 0; y < rows; ++y) {
            QCOMPARE(reqs[1 + y].dat1, quint8(0x10));
            QCOMPARE(int(quint8(reqs[1 + y].block[2])), y & 0xFF); // row number
        }
        QCOMPARE(msg.count(), 1);
        osd.disconnectBIZ();
    }

    void applyWithUnansweredRowNeverReportsDone()
    {
        int rowsSeen = 0, droppedSn = -1;
        m_dev->setScript([&rowsSeen, &droppedSn](const EmuRequest &r) {
            // The second row is never acknowledged, neither when sent nor when resent.
            if (r.dat1 == 0x10 && ++rowsSeen == 2)
                droppedSn = r.sn;
            if (r.dat1 == 0x10 && r.sn == droppedSn)
                return EmuAnswer{};
            return EmuAnswer{{emu::asciiReply(r.cmd, r.dat1), 0}};
        });
        Uiproc_OSDSet_Desktop osd;
        osd.connectBIZ();
        QSignalSpy msg(&osd, &Uiproc_OSDSet_Desktop::sendMsg);
        QJsonObject s;
        s["width"] = 8;
        s["height"] = 4;
        osd.setApplyOsd(s);
        // Parameter record, four rows and the one resend of the dropped row.
        QVERIFY(waitFor([&] { return m_dev->requestCount() >= 6; }, 30000));
        // The save goes out after the last row's reply has been queued, so its answer
        // arrives once every row acknowledgement has been counted.
        osd.saveOsdtoDevice(5);
        QVERIFY(waitFor([&] { return msg.count() >= 1; }, 30000));
        QCOMPARE(msg.at(0).at(0).toString(), QString("Save OSD Fail."));
        QCOMPARE(msg.count(), 1);
        QCOMPARE(m_dev->requestCount(), 7);
        osd.disconnectBIZ();
    }

    void supplierFileIsAcknowledged()
    {
        m_dev->setScript([](const EmuRequest &r) {
            return EmuAnswer{{emu::asciiReply(r.cmd, r.dat1), 0}};
        });
        QTemporaryDir dir;
        const QString path = dir.filePath("led.box");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(1100, 'q'));
        }
        Uiproc_Supplierset_Desktop supplier;
        supplier.connectBIZ();
        QSignalSpy msg(&supplier, &Uiproc_Supplierset_Desktop::sendMsg);
        supplier.refreshFileData(1, 3, "led", path);
        QVERIFY(waitFor([&] { return msg.count() >= 3; }, 20000));
        const QList<EmuRequest> reqs = m_dev->requests();
        QCOMPARE(reqs.size(), 4);
        QCOMPARE(reqs[0].dat1, quint8(0x56));
        QCOMPARE(reqs[0].block, emu::block(QByteArray::fromHex("000103") + "led" + QByteArray(1, '\0')));
        QCOMPARE(reqs[1].block.size(), 3 + 1024 + 1);
        QCOMPARE(reqs[2].block.size(), 3 + 76 + 1);
        QCOMPARE(reqs[3].dat1, quint8(0x57));
        QCOMPARE(msg.at(0).at(0).toString(), QString("Set success!"));
        supplier.disconnectBIZ();
    }
    // Each connectBIZ adds one connection; disconnectBIZ removes them.
    void connectionsAddUpAndAreRemoved()
    {
        Uiproc_OSDSet_Desktop osd;
        Uiproc_Supplierset_Desktop supplier;
        QSignalSpy osdMsg(&osd, &Uiproc_OSDSet_Desktop::sendMsg);
        QSignalSpy supplierMsg(&supplier, &Uiproc_Supplierset_Desktop::sendMsg);
        for (int i = 0; i < 2; ++i) {
            osd.connectBIZ();
            supplier.connectBIZ();
        }
        model_Protocoldata clear = ReplyInjector::reply(0xA0, 0x04), ack = ReplyInjector::reply(0xF0, 0x57);
        deliver(&clear);
        deliver(&ack);
        QCOMPARE(osdMsg.count(), 2);
        QCOMPARE(supplierMsg.count(), 2);
        osd.disconnectBIZ();
        supplier.disconnectBIZ();
        deliver(&clear);
        deliver(&ack);
        QCOMPARE(osdMsg.count(), 2);
        QCOMPARE(supplierMsg.count(), 2);
    }
};

QTEST_MAIN(TstOsdDevice)
#include "tst_osd_device.moc"
