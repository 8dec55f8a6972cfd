/*
 * Checks that dal_Osd builds each command as an 11-byte header plus a payload and queues it under
 * the target IP in biz_Osd_CMDSWork's shared per-address queues. Each test reads those queues
 * under the same lock the sender uses. Table rows cover the argument-to-byte layout of each
 * command and its time-out. Further tests cover the two-byte length field, its upper limit, empty
 * payloads, and the checksum and block helpers.
 */
#include "biz_osd_cmdswork.h"
#include "dal_osd.h"
#include "osdtcpserver.h"

#include <QtTest>

#include <functional>

using namespace testsupport;

namespace {
// Copies the queue kept for ip while holding the shared lock; an address with no queue gives an
// empty list.
QList<model_OsdParam> queuedFor(const QString &ip)
{
    QMutexLocker l(&biz_Osd_CMDSWork::HexCmdlock);
    const int i = biz_Osd_CMDSWork::m_qsIp.indexOf(ip);
    return i < 0 ? QList<model_OsdParam>() : QList<model_OsdParam>(biz_Osd_CMDSWork::queueHexCmd.at(i));
}
// In the header, bytes 0–3 and 9–10 are fixed, byte 4 is the command and bytes 7–8 hold the
// payload length, high byte first.
QByteArray frameOf(const model_OsdParam &c)
{
    return QByteArray(reinterpret_cast<const char *>(c.Frame), 11);
}
} // namespace

using Call = std::function<void(dal_Osd &, const QString &)>;
Q_DECLARE_METATYPE(Call)

class TstDalOsd : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetOsdQueues(); }
    void cleanup() { resetOsdQueues(); }

    void commandRecords_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("timeOut");

        QTest::newRow("clearScreen") << Call([](dal_Osd &d, const QString &ip) { d.clearScreen(ip); })
                                     << QByteArray::fromHex("0000FEDC02000000000D0A") << QByteArray() << 5000;
        QTest::newRow("checkTime") << Call([](dal_Osd &d, const QString &ip) { d.checkTime(ip); })
                                   << QByteArray::fromHex("0000FEDC03000000000D0A") << QByteArray() << 1000;
        // The fourth argument leads, followed by the first three; 0x105 travels as its low byte
        // 05.
        QTest::newRow("sendShowText")
            << Call([](dal_Osd &d, const QString &ip) { d.sendShowText(1, 2, 3, 4, 0x105, 6, ip); })
            << QByteArray::fromHex("0000FEDC05000000060D0A") << QByteArray::fromHex("040102030506") << 1000;
        // The 16-bit argument goes low byte first, so 0x0304 becomes 04 03.
        QTest::newRow("sendScrollInfo")
            << Call([](dal_Osd &d, const QString &ip) { d.sendScrollInfo(1, 2, 0x0304, ip); })
            << QByteArray::fromHex("0000FEDC0A000000040D0A") << QByteArray::fromHex("01020403") << 1000;
        QTest::newRow("setOsdShowModel 1")
            << Call([](dal_Osd &d, const QString &ip) { d.setOsdShowModel(1, ip); })
            << QByteArray::fromHex("0000FEDC0B000000010D0A") << QByteArray::fromHex("01") << 2000;
        // Model 1 sends 01 and model 2 sends 00.
        QTest::newRow("setOsdShowModel 2")
            << Call([](dal_Osd &d, const QString &ip) { d.setOsdShowModel(2, ip); })
            << QByteArray::fromHex("0000FEDC0B000000010D0A") << QByteArray::fromHex("00") << 2000;
        // Both 16-bit values go high byte first, the second argument before the first; the 03
        // after 05 matches the text length, 0x10B is cut to 0b, and the text ends the payload.
        QTest::newRow("sendTextInfo")
            << Call([](dal_Osd &d, const QString &ip) {
                   d.sendTextInfo(0x0102, 0x0304, 5, 6, 7, 8, 9, 10, 0x10B, "abc", 99, ip);
               })
            << QByteArray::fromHex("0000FEDC110000000F0D0A") << QByteArray::fromHex("030401020503060708090A0B616263")
            << 2000;
    }
    void commandRecords()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, payload);
        QFETCH(int, timeOut);
        dal_Osd osd;
        call(osd, "10.0.0.7");
        const QList<model_OsdParam> queued = queuedFor("10.0.0.7");
        QCOMPARE(queued.size(), 1);
        QCOMPARE(frameOf(queued.first()).toHex(), frame.toHex());
        QCOMPARE(queued.first().DataBlock.toHex(), payload.toHex());
        QCOMPARE(queued.first().TimeOut, timeOut);
        QCOMPARE(queued.first().DeviceIP, QString("10.0.0.7"));
    }

    void longPayloadLengthTakesTwoBytes()
    {
        dal_Osd osd;
        QByteArray payload(0x123, 'x');
        // A length of 0x123 puts 01 in byte 7 and 23 in byte 8.
        osd.f_SendCmd(0x11, reinterpret_cast<uchar *>(payload.data()), payload.size(), "10.0.0.7", 2000);
        const model_OsdParam c = queuedFor("10.0.0.7").value(0);
        QCOMPARE(c.Frame[7], quint8(0x01));
        QCOMPARE(c.Frame[8], quint8(0x23));
        QCOMPARE(c.DataBlock, payload);
    }

    void payloadTooLongForTheLengthFieldIsRefused()
    {
        dal_Osd osd;
        QByteArray payload(0x10000, 'x');
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("too long"));
        // 0x10000 does not fit the two length bytes, so the call warns and queues nothing.
        osd.f_SendCmd(0x11, reinterpret_cast<uchar *>(payload.data()), payload.size(), "10.0.0.7", 2000);
        QVERIFY(queuedFor("10.0.0.7").isEmpty());
    }

    void nullBufferOrNoLengthSendsNoPayload()
    {
        dal_Osd osd;
        uchar byte = 0x55;
        // A null buffer with length 5 and a real buffer with length 0 both queue a record with no
        // payload and a zero length byte.
        osd.f_SendCmd(0x05, nullptr, 5, "10.0.0.7", 1000);
        osd.f_SendCmd(0x05, &byte, 0, "10.0.0.7", 1000);
        const QList<model_OsdParam> queued = queuedFor("10.0.0.7");
        QCOMPARE(queued.size(), 2);
        for (const model_OsdParam &c : queued) {
            QVERIFY(c.DataBlock.isEmpty());
            QCOMPARE(c.Frame[8], quint8(0));
        }
    }

    void checkSumAndBlock()
    {
        dal_Osd osd;
        uchar buf[3] = {0xF0, 0x20, 0x00};
        osd.setCheckSum(buf, 2);
        QCOMPARE(buf[2], uchar(0x10));
        // With zero bytes the sum is 0, and it is written at buf[0], replacing f0; the block then
        // reads 00 20 10.
        osd.setCheckSum(buf, 0);
        QCOMPARE(buf[0], uchar(0));
        QVERIFY(osd.getBlock(buf, 0).isEmpty());
        QCOMPARE(osd.getBlock(buf, 3), QByteArray::fromHex("002010"));
    }
};

QTEST_GUILESS_MAIN(TstDalOsd)
#include "tst_dalosd.moc"
