/*
 * Checks how replies in the F frame format are decoded and passed on. getArrayData turns a frame's
 * hex text into a record. combineSTDCMDandBloackCMD pairs a decoded frame with its data block and
 * either queues one reply or raises biz_CMDSWork::bRetFlag. The fuzz target is run over seed
 * inputs and random edits of them. Each combine row checks the debug lines, the receive queue and
 * the flag together, so a change to one path shows in all three. init clears the flag before every
 * test, because the tests read a raised flag as the sign of a refusal.
 */
#include "biz_cmdswork.h"
#include "commandtable.h"
#include "dal_halvojuvra.h"
#include "debugcapture.h"
#include "fakelink.h"
#include "queuefixture.h"
#include "fuzz_halvojuvrareply.h"
#include "halvojuvrareply.h"
#include "cmdforge_timing.h"
#include "timingpolicy.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace cmdforge;
using namespace testsupport;

namespace {

// Lays out the eight byte fields of a decoded record in wire order as spaced lowercase hex, so a
// data row can state a whole record in one string, e.g. "00 01 68 01 00 00 00 6a". CHKSUM here is
// what getArrayData stored, which the rows show to be the computed sum, not the frame's last pair.
QString fields(const model_Protocoldata &r)
{
    const char bytes[] = {char(r.ADDR), char(r.SN),   char(r.CMD),  char(r.DAT1),
                          char(r.DAT2), char(r.DAT3), char(r.DAT4), char(r.CHKSUM)};
    return QString::fromLatin1(QByteArray(bytes, 8).toHex(' '));
}

// The queued replies and the may-send flag.
QList<model_Protocoldata> takeReplies()
{
    // Copies and clears the shared receive queue under its lock, so replies from one row never
    // reach the next.
    QMutexLocker l(&biz_CMDSWork::receiveHexCmdlock);
    QList<model_Protocoldata> out = biz_CMDSWork::receivequeueHexCmd;
    biz_CMDSWork::receivequeueHexCmd.clear();
    return out;
}

} // namespace

class TstHalvoJuvraReply : public QueueFixture
{
    Q_OBJECT
private slots:
    void init() override
    {
        QueueFixture::init();
        // Zeroes the lead pause, so the many rows run without it.
        CmdforgeTiming::store().set(&CmdforgeTiming::leadPause, 0);
        biz_CMDSWork::bRetFlag = false; // a refusal sets it
    }

    // getArrayData: ADDR, SN, CMD, DAT1 to DAT4 and their computed sum.
    void decode_data()
    {
        // sumMatches is whether the frame's own sum pair equals the low byte of the sum of the
        // first seven bytes. The fields column always shows the computed sum: for the first row
        // 00+01+68+01 = 0x6a.
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<bool>("sumMatches");
        QTest::newRow("device type") << QByteArray("<F000168010000006a>") << "00 01 68 01 00 00 00 6a" << true;
        QTest::newRow("upper case") << QByteArray("<F000168010000006A>") << "00 01 68 01 00 00 00 6a" << true;
        QTest::newRow("wrong sum") << QByteArray("<F00016801000000ff>") << "00 01 68 01 00 00 00 6a" << false;
        // Here 01+02+...+07 = 0x1c while the frame carries 0x18, so the stored sum is 1c and the
        // match fails.
        QTest::newRow("every field") << QByteArray("<F0102030405060718>") << "01 02 03 04 05 06 07 1c" << false;
        // Bytes after the closing '>' are ignored.
        QTest::newRow("trailing bytes") << QByteArray("<F010203040506071c>junk") << "01 02 03 04 05 06 07 1c" << true;
        // A frame that ends before its sum pair still decodes the seven fields, but cannot match.
        QTest::newRow("no sum") << QByteArray("<F00016801000000") << "00 01 68 01 00 00 00 6a" << false;
        // A lone digit at the end decodes as 00, so DAT1 is zero and the sum is 00+01+68 = 0x69.
        QTest::newRow("cut in a pair") << QByteArray("<F0001680") << "00 01 68 00 00 00 00 69" << false;
        // A non-hex pair decodes as 00. The next row shows that a frame whose sum pair equals the
        // sum over that zero is still refused.
        QTest::newRow("not hexadecimal") << QByteArray("<F0001zz010000006a>") << "00 01 00 01 00 00 00 02" << false;
        QTest::newRow("not hexadecimal, its zero fits the sum") << QByteArray("<F0001zz0100000002>") << "00 01 00 01 00 00 00 02" << false;
        // The explicit size keeps the NUL inside the array. Decoding stops at it, so only ADDR and
        // SN survive.
        QTest::newRow("zero byte ends the digits") << QByteArray("<F0001\0" "8010000006a>", 19) << "00 01 00 00 00 00 00 01" << false;
        // Only F frames are decoded. A T frame, a single byte and an empty array all give an
        // all-zero record.
        QTest::newRow("request frame") << QByteArray("<T000168010000006a>") << "00 00 00 00 00 00 00 00" << false;
        QTest::newRow("one byte") << QByteArray("<") << "00 00 00 00 00 00 00 00" << false;
        QTest::newRow("empty") << QByteArray() << "00 00 00 00 00 00 00 00" << false;
    }
    void decode()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QString, fields);
        QFETCH(bool, sumMatches);
        // Besides the fields, each record decoded here has no block, a 3000 ms time-out and device
        // type -1, whatever the frame.
        const model_Protocoldata r = dal_halvojuvra().getArrayData(frame);
        QCOMPARE(::fields(r), fields);
        QVERIFY(r.arryDatablock.isEmpty());
        QCOMPARE(r.TimeOut, 3000);
        QCOMPARE(int(r.DeviceType), -1);
        // The fuzz header's decoder is checked against the same rows, so the two agree on when a
        // sum matches.
        QCOMPARE(decodeHalvoJuvraFrame(frame).sumMatches, sumMatches);
    }

    // combineSTDCMDandBloackCMD: a reply with its block is queued; a refused one only
    // releases the send worker.
    void combine_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("queuedBlock"); // -1: refused
        QTest::addColumn<QStringList>("debug");
        // bytes200 is longer than any length the rows ask for, so a longer block is cut to the
        // stated length. The second line of refusedShort is what a short block logs after its
        // length line.
        const QByteArray bytes200(200, '\x5a');
        const QStringList refusedShort = {"dataLeng = 16 10", "combineTwoByte(parameters.DAT3, parameters.DAT4) != parameters.arryDatablock.size() return"};
        // The length is DAT3 low, DAT4 high: 10 00 gives 16, so 16 of the 20 bytes are queued and
        // the rest dropped.
        QTest::newRow("length in DAT3/DAT4") << bytes200.left(20) << QByteArray("<F000177050010008d>") << 16 << QStringList{"dataLeng = 16 16"};
        QTest::newRow("exact length") << bytes200.left(16) << QByteArray("<F000177050010008d>") << 16 << QStringList{"dataLeng = 16 16"};
        QTest::newRow("short block") << bytes200.left(10) << QByteArray("<F000177050010008d>") << -1 << refusedShort;
        // DAT4 0x80 gives 32768, not a negative number; the sum is 00+01+77+05+80 = 0xfd.
        QTest::newRow("length 0x8000 is unsigned") << QByteArray(0x8000, '\x01') << QByteArray("<F00017705000080fd>") << 0x8000 << QStringList{"dataLeng = 32768 32768"};
        QTest::newRow("length 0x8000, short") << QByteArray(0x7FFF, '\x01') << QByteArray("<F00017705000080fd>") << -1
                                              << QStringList{"dataLeng = 32768 32767", refusedShort[1]};
        // These CMD/DAT1 pairs take a fixed block size while DAT3/DAT4 are zero, and they log no
        // length line.
        QTest::newRow("69/09 takes 129 bytes") << bytes200 << QByteArray("<F0001690900000073>") << 129 << QStringList();
        QTest::newRow("8b/05 takes 145 bytes") << bytes200 << QByteArray("<F00018b0500000091>") << 145 << QStringList();
        QTest::newRow("8b/09 takes 129 bytes") << bytes200 << QByteArray("<F00018b0900000095>") << 129 << QStringList();
        QTest::newRow("77/23 takes 129 bytes") << bytes200 << QByteArray("<F000177230000009b>") << 129 << QStringList();
        QTest::newRow("77/23, short") << bytes200.left(128) << QByteArray("<F000177230000009b>") << -1
                                      << QStringList{"dataLeng = 129 128", refusedShort[1]};
        // A frame with neither a length nor a fixed size is refused with the two arraylen lines.
        QTest::newRow("no length") << bytes200 << QByteArray("<F000168010000006a>") << -1
                                   << QStringList{"arraylen=!arrayreceived.length()", "arraylen=!arrayreceived.size() return"};
        // The sum is checked before any length, so a bad sum logs only its own line. The
        // damaged-digit and missing-sum rows reach the same refusal.
        QTest::newRow("bad sum") << bytes200 << QByteArray("<F000177050010008e>") << -1 << QStringList{"reply sum does not match, return"};
        QTest::newRow("damaged digit whose zero fits the sum") << bytes200 << QByteArray("<F0001zz0100100012>") << -1 << QStringList{"reply sum does not match, return"};
        QTest::newRow("frame without its sum") << bytes200 << QByteArray("<F00017705001000") << -1 << QStringList{"reply sum does not match, return"};
        // A T frame is refused on its missing length, not on its sum.
        QTest::newRow("request frame") << bytes200 << QByteArray("<T000177050010008d>") << -1
                                       << QStringList{"arraylen=!arrayreceived.length()", "arraylen=!arrayreceived.size() return"};
        // An empty frame or an empty block is refused by the first check.
        QTest::newRow("empty frame") << bytes200 << QByteArray() << -1 << QStringList{"arrayreceived.isEmpty()||stdCMDIn.isEmpty()"};
        QTest::newRow("empty block") << QByteArray() << QByteArray("<F000177050010008d>") << -1 << QStringList{"arrayreceived.isEmpty()||stdCMDIn.isEmpty()"};
    }
    void combine()
    {
        QFETCH(QByteArray, block);
        QFETCH(QByteArray, frame);
        QFETCH(int, queuedBlock);
        QFETCH(QStringList, debug);
        // Captures debug output for this one call only, so the comparison sees exactly its lines.
        DebugCapture capture;
        dal_halvojuvra().combineSTDCMDandBloackCMD(block, frame);
        QCOMPARE(capture.messages(), debug);
        const auto replies = takeReplies();
        // The flag is raised exactly when the reply is refused, and a queued reply leaves it
        // clear.
        QCOMPARE(biz_CMDSWork::bRetFlag.load(), queuedBlock < 0);
        QCOMPARE(replies.size(), queuedBlock < 0 ? 0 : 1);
        if (queuedBlock >= 0) {
            // The queued reply carries the frame's decoded CMD and SN, with the block cut to the
            // length.
            QCOMPARE(replies[0].arryDatablock, block.left(queuedBlock));
            QCOMPARE(replies[0].CMD, dal_halvojuvra().getArrayData(frame).CMD);
            QCOMPARE(replies[0].SN, quint8(0x01));
        }
        // Handling a reply must not queue a new command.
        QVERIFY(takeSendQueue().isEmpty());
    }

    void replySideMembers()
    {
        dal_halvojuvra s;
        model_Protocoldata r;
        r.CMD = 0x42;
        // Queuing a reply does not raise the flag; here only setRetFlagStatus changes it.
        s.addToReceivedQueue(r);
        QCOMPARE(takeReplies().size(), 1);
        QVERIFY(!biz_CMDSWork::bRetFlag);
        s.setRetFlagStatus(true);
        QVERIFY(biz_CMDSWork::bRetFlag);
        s.setRetFlagStatus(false);
        QVERIFY(!biz_CMDSWork::bRetFlag);
        // delayRecDataToUI leaves iTimeDisplayToUI set for both zero and nonzero delays, and with
        // 20 it blocks the caller at least 20 ms.
        s.delayRecDataToUI(0);
        QVERIFY(biz_CMDSWork::iTimeDisplayToUI);
        QVERIFY(elapsedMs([&] { s.delayRecDataToUI(20); }) >= 20);
        QVERIFY(biz_CMDSWork::iTimeDisplayToUI);
    }

    // The fuzz target over seed replies and random changes of them.
    void fuzzInputs()
    {
        QList<QByteArray> seeds;
        // Each input is one length byte, then the frame, then the block, so frames of up to 255
        // bytes fit. The 19-byte seed frame starts its input with 0x13.
        auto seed = [&](const QByteArray &frame, const QByteArray &block) {
            seeds << QByteArray(1, char(frame.size())) + frame + block;
        };
        seed("<F000177050010008d>", QByteArray(20, '\x11'));
        seed("<F0001690900000073>", QByteArray(200, '\x22'));
        seed("<F00018b0500000091>", QByteArray(145, '\x33'));
        seed("<F000168010000006a>", QByteArray(3, '\x44'));
        seed("<T000168010000006a>", QByteArray(3, '\x44'));
        seed("", QByteArray());
        // A fixed seed makes the 20000 inputs the same on every run, so a failure can be
        // reproduced.
        QRandomGenerator rng(20);
        for (const QByteArray &s : seeds)
            QVERIFY(checkHalvoJuvraReplyInput(reinterpret_cast<const uint8_t *>(s.constData()), size_t(s.size())));
        // Each input takes one to four edits. An edit overwrites a random byte, truncates, appends
        // up to 299 copies of one byte, or puts a hex digit, 'F' or '<' into one of the first 20
        // bytes, which keeps many inputs close to a valid frame. Editing byte 0 moves where the
        // frame ends.
        for (int i = 0; i < 20000; ++i) {
            QByteArray in = seeds.at(int(rng.bounded(seeds.size())));
            const int edits = int(rng.bounded(4)) + 1;
            for (int e = 0; e < edits; ++e) {
                const int kind = int(rng.bounded(4));
                if (kind == 0 && !in.isEmpty())
                    in[int(rng.bounded(in.size()))] = char(rng.bounded(256));
                else if (kind == 1)
                    in.truncate(int(rng.bounded(in.size() + 1)));
                else if (kind == 2)
                    in.append(QByteArray(int(rng.bounded(300)), char(rng.bounded(256))));
                else if (!in.isEmpty())
                    in[int(rng.bounded(qMin(in.size(), 20)))] = "0123456789abcdefF<"[rng.bounded(18)];
            }
            // The target must accept every input; a failure prints the input as hex.
            QVERIFY2(checkHalvoJuvraReplyInput(reinterpret_cast<const uint8_t *>(in.constData()), size_t(in.size())),
                     in.toHex().constData());
        }
    }

};

QTEST_GUILESS_MAIN(TstHalvoJuvraReply)
#include "tst_halvojuvrareply.moc"
