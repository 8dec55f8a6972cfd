/*
 * Checks dal_protocoltool's raw sender and its helpers. Most tests read the send queue straight
 * after a call. Two start the workers of a LinkedQueue to see what reaches the fake link once the
 * send worker has handled a command; init makes a fresh one for each test and cleanup drops it.
 * The raw call maps its arguments onto a record field by field, each cut to its width, while the
 * sequence number and resends come from the worker.
 */
#include "dal_protocoltool.h"
#include "linkedqueue.h"
#include "queuehall_timing.h"
#include "waitfor.h"

#include <QtTest>

#include <memory>

using namespace testsupport;

class TstProtocolTool : public QObject
{
    Q_OBJECT
    std::unique_ptr<LinkedQueue> q;

private slots:
    void init() { q = std::make_unique<LinkedQueue>(); }
    void cleanup() { q.reset(); }

    void addressIsTheLowByte_data()
    {
        QTest::addColumn<int>("addr");
        QTest::addColumn<int>("expected");
        QTest::newRow("0 keeps the default") << 0 << 0;
        QTest::newRow("0x12") << 0x12 << 0x12;
        // ADDR takes only the low byte: 0x1FF gives 0xFF, and -1 gives 0xFF too.
        QTest::newRow("0x100 low byte 0") << 0x100 << 0x00;
        QTest::newRow("0x1FF low byte 0xFF") << 0x1FF << 0xFF;
        QTest::newRow("-1 low byte 0xFF") << -1 << 0xFF;
    }
    void addressIsTheLowByte()
    {
        QFETCH(int, addr);
        QFETCH(int, expected);
        // The arguments are time-out, address, sequence number, CMD, DAT1-DAT4, block and length,
        // then the three binary fields.
        dal_protocoltool().f_SendCmd(500, addr, 7, 0x68, 1, 0, 0, 0, nullptr, 0, 0, 0, 0);
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 1);
        QCOMPARE(int(q[0].ADDR), expected);
    }

    // Every field the caller gives lands in the record, cut to the field's width; the rest
    // keeps the record's defaults.
    void fieldsOfARawCommand()
    {
        uchar block[4] = {0x11, 0x22, 0x33, 0x44};
        // Each value is wider than its field so the cut shows: 0x105 gives 05, 0x12345 gives 2345,
        // and only 3 of the 4 block bytes are taken.
        dal_protocoltool().f_SendCmd(1234, 0x105, 0x1FE, 0x1F0, 0x101, 0x202, 0x303, 0x404, block, 3, 0x1AB,
                                     0x12345, 0xFEDCBA);
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 1);
        const model_Protocoldata &r = q[0];
        QCOMPARE(r.TimeOut, 1234);
        QCOMPARE(r.ADDR, quint8(0x05));
        QCOMPARE(r.SN, quint8(0xFE));
        QCOMPARE(r.CMD, quint8(0xF0));
        QCOMPARE(r.DAT1, quint8(0x01));
        QCOMPARE(r.DAT2, quint8(0x02));
        QCOMPARE(r.DAT3, quint8(0x03));
        QCOMPARE(r.DAT4, quint8(0x04));
        QCOMPARE(r.arryDatablock, QByteArray::fromHex("112233"));
        QCOMPARE(r.BinByte3, quint8(0xAB));
        QCOMPARE(r.BinWord4, quint16(0x2345));
        QCOMPARE(r.BinWord6, quint16(0xDCBA));
        // Binary head and send type are not arguments; this raw command gets 0xF00F and 0.
        QCOMPARE(r.BinSendHead, quint16(0xF00F));
        QCOMPARE(int(r.UdpSendType), 0);
        QCOMPARE(int(r.DeviceType), -1);

        // A zero length and a null block both give an empty block.
        dal_protocoltool().f_SendCmd(1, 0, 0, 0x68, 0, 0, 0, 0, block, 0, 0, 0, 0);
        dal_protocoltool().f_SendCmd(1, 0, 0, 0x68, 0, 0, 0, 0, nullptr, 4, 0, 0, 0);
        for (const model_Protocoldata &empty : takeSendQueue())
            QVERIFY(empty.arryDatablock.isEmpty());
    }

    // The sequence number the caller gives never reaches the link: the send worker puts its own.
    void sendWorkerReplacesTheSequenceNumber()
    {
        // The worker numbers commands from iSN, so the two sends carry 0x30 and 0x31 whatever the
        // caller gave (7).
        biz_CMDSWork::iSN = 0x30;
        // Answering every command keeps the worker from resending, so exactly two sends reach the
        // link.
        q->link.setResponder([](const model_Protocoldata &c, model_Protocoldata &r) {
            r = ReplyInjector::reply(c.CMD);
            return true;
        });
        q->work.startWorkers();
        dal_protocoltool tool;
        tool.f_SendCmd(500, 0, 7, 0x68, 1, 0, 0, 0, nullptr, 0, 0, 0, 0);
        tool.f_SendCmd(500, 0, 7, 0x69, 1, 0, 0, 0, nullptr, 0, 0, 0, 0);
        QVERIFY(waitFor([&] { return q->link.sentCount() == 2; }));
        const auto sent = q->link.sent();
        QCOMPARE(sent[0].cmd.CMD, quint8(0x68));
        QCOMPARE(sent[0].cmd.SN, quint8(0x30));
        QCOMPARE(sent[0].cmd.TimeOut, 500);
        QCOMPARE(sent[0].cmd.BinSendHead, quint16(0xF00F));
        QCOMPARE(sent[1].cmd.SN, quint8(0x31));
    }

    // The two broadcast requests carry the record's time-out, and the send worker waits on
    // it: unanswered, each is sent a second time before the next one goes.
    void searchBroadcastsWithTheRecordsTimeOut()
    {
        QueueTiming::store().set(&QueueTiming::sendTick, 1);
        model_fendaparam param;
        QCOMPARE(param.nTimeOut, 1000);
        param.nTimeOut = 90;
        param.nTPMode[0] = 5; // nothing else of the record is read

        q->work.startWorkers();
        dal_protocoltool().searchDeivce(param);
        // No responder is set, so each request is sent twice, four sends in all.
        QVERIFY(waitFor([&] { return q->link.sentCount() == 4; }));
        const auto sent = q->link.sent();
        const quint8 expected[4][2] = {{0x68, 0x01}, {0x68, 0x01}, {0x6A, 0x11}, {0x6A, 0x11}};
        for (int i = 0; i < 4; ++i) {
            const model_Protocoldata &c = sent[i].cmd;
            QCOMPARE(c.CMD, expected[i][0]);
            QCOMPARE(c.DAT1, expected[i][1]);
            // DAT2-DAT4 and ADDR are all zero.
            QCOMPARE(c.DAT2 + c.DAT3 + c.DAT4 + c.ADDR, 0);
            QCOMPARE(c.TimeOut, 90);
            QCOMPARE(int(c.UdpSendType), 1);
            QVERIFY(c.arryDatablock.isEmpty());
        }
    }

    void replyQueueAndFlag()
    {
        dal_protocoltool tool;
        // addToReceivedQueue leaves the flag as it was; only setRetFlagStatus changes it.
        tool.setRetFlagStatus(false);
        model_Protocoldata reply;
        reply.CMD = 0x55;
        tool.addToReceivedQueue(reply);
        QVERIFY(!biz_CMDSWork::bRetFlag);
        {
            QMutexLocker l(&biz_CMDSWork::receiveHexCmdlock);
            QCOMPARE(biz_CMDSWork::receivequeueHexCmd.size(), 1);
            QCOMPARE(biz_CMDSWork::receivequeueHexCmd.head().CMD, quint8(0x55));
        }
        tool.setRetFlagStatus(true);
        QVERIFY(biz_CMDSWork::bRetFlag);

        model_Protocoldata own;
        own.CMD = 0x42;
        own.SN = 9;
        // addToQueue keeps the caller's sequence number; only the worker replaces it.
        tool.addToQueue(own);
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 1);
        QCOMPARE(q[0].CMD, quint8(0x42));
        QCOMPARE(q[0].SN, quint8(9));
    }

    void byteHelpers()
    {
        dal_protocoltool tool;
        uchar low = 0, high = 0;
        // The short splits into low then high byte; a negative value splits as its
        // two's-complement bytes, so -2 gives FE FF.
        tool.splitTwoByte(0x1234, low, high);
        QCOMPARE(low, uchar(0x34));
        QCOMPARE(high, uchar(0x12));
        tool.splitTwoByte(short(-2), low, high);
        QCOMPARE(low, uchar(0xFE));
        QCOMPARE(high, uchar(0xFF));
        // Packs the three values as r<<16 | g<<8 | b.
        QCOMPARE(tool.f_RGBtoInt(1, 2, 3), 0x010203);
        QCOMPARE(tool.f_RGBtoInt(255, 255, 255), 0xFFFFFF);
        QCOMPARE(tool.f_RGBtoInt(0x8000, 0, 0), int(0x80000000u)); // wraps, no overflow

        uchar buf[3] = {0xF0, 0x20, 0x00};
        // Writes the low byte of buf[0]+buf[1] = 0x110 at buf[2].
        tool.setCheckSum(buf, 2);
        QCOMPARE(buf[2], uchar(0x10));
        // getBlock copies the first n bytes; zero gives an empty array.
        QVERIFY(tool.getBlock(buf, 0).isEmpty());
        QCOMPARE(tool.getBlock(buf, 3), QByteArray::fromHex("f02010"));
    }
};

QTEST_GUILESS_MAIN(TstProtocolTool)
#include "tst_protocoltool.moc"
