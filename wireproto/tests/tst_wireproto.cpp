/*
 * Checks the wireproto helpers with Qt Test: checksum ranges, request encoding, frame parsing, the
 * record and frame field mapping, the reply block table, the update sub-codes, and BlockWriter on
 * both targets with its overflow and patch rules. Each data-driven slot pairs a _data function
 * that adds rows with a body that reads each row through QFETCH.
 */
#include "wireproto/blockwriter.h"
#include "wireproto/checksum.h"
#include "wireproto/frame.h"
#include "wireproto/record.h"
#include "wireproto/replytable.h"
#include "wireproto/updatecodes.h"

#include <QtTest>

#include <cstring>

using namespace wireproto;

// Registers the two enums with the meta-type system so they can serve as test data columns.
Q_DECLARE_METATYPE(wireproto::Transport)
Q_DECLARE_METATYPE(wireproto::BlockRule)

class TestWireproto : public QObject
{
    Q_OBJECT

private slots:
    void sum_data();
    void sum();
    void encodeRequest_data();
    void encodeRequest();
    void parseFrame_data();
    void parseFrame();
    void recordFields();
    void replyTable_data();
    void replyTable();
    void updateCodes();
    void writerIntoArray();
    void writerIntoBuffer_data();
    void writerIntoBuffer();
    void writerLimitAndPatch();
};

void TestWireproto::sum_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty") << QByteArray() << 0 << -1 << 0;
    // 0x00 + 0x01 + 0x68 + 0x01 = 0x6A.
    QTest::newRow("frame of read_DeviceType") << QByteArray::fromHex("00016801000000") << 0 << -1 << 0x6A;
    // 0xFF + 0x02 = 0x101, of which only the low byte 0x01 is kept.
    QTest::newRow("wraps modulo 256") << QByteArray::fromHex("ff02") << 0 << -1 << 0x01;
    // From index 1, two bytes: 0x20 + 0x30 = 0x50.
    QTest::newRow("range") << QByteArray::fromHex("10203040") << 1 << 2 << 0x50;
    // The count is clamped to the two bytes left: 0x30 + 0x40 = 0x70.
    QTest::newRow("count past the end") << QByteArray::fromHex("10203040") << 2 << 10 << 0x70;
    QTest::newRow("from past the end") << QByteArray::fromHex("1020") << 5 << -1 << 0;
}

void TestWireproto::sum()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, from);
    QFETCH(int, count);
    QFETCH(int, expected);
    QCOMPARE(int(sum8(bytes, from, count)), expected);
    // The pointer overload is checked only on whole-array rows, where it covers the same bytes.
    if (from == 0 && count < 0)
        QCOMPARE(int(sum8(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size())), expected);
}

void TestWireproto::encodeRequest_data()
{
    QTest::addColumn<QByteArray>("seven");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("sum");
    // The seven bytes sum to 0x6A, and the text is '<', 'T', sixteen lower-case digits and '>'.
    QTest::newRow("read_DeviceType") << QByteArray::fromHex("00016801000000") << QByteArray("<T000168010000006a>") << 0x6A;
    QTest::newRow("all ones") << QByteArray::fromHex("ffffffffffffff") << QByteArray("<Tfffffffffffffff9>") << 0xF9;
    // 0x05 + 0x9A + 0xA2 + 0x03 + 0x02 + 0x01 = 0x147, keeping 0x47.
    QTest::newRow("write FPGA block") << QByteArray::fromHex("00059aa2030201") << QByteArray("<T00059aa203020147>") << 0x47;
}

void TestWireproto::encodeRequest()
{
    QFETCH(QByteArray, seven);
    QFETCH(QByteArray, text);
    QFETCH(int, sum);
    FrameBytes f;
    f.addr = quint8(seven.at(0));
    f.sn = quint8(seven.at(1));
    f.cmd = quint8(seven.at(2));
    f.dat1 = quint8(seven.at(3));
    f.dat2 = quint8(seven.at(4));
    f.dat3 = quint8(seven.at(5));
    f.dat4 = quint8(seven.at(6));
    QCOMPARE(wireproto::encodeRequest(f), text);
    QCOMPARE(int(f.sum), sum);
    // hexFrame takes any number of bytes and any direction letter.
    QCOMPARE(hexFrame(QByteArray::fromHex("00ff"), 'F'), QByteArray("<F00ff>"));
}

void TestWireproto::parseFrame_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("bytes");
    // 0x01 + 0x68 + 0x01 + 0x02 = 0x6C, which matches the eighth pair.
    QTest::newRow("lower case") << QByteArray("<F000168010200006c>") << true << QByteArray::fromHex("000168010200006c");
    // Upper-case digits are accepted; the sum 0x47 is worked out in the encodeRequest data.
    QTest::newRow("upper case") << QByteArray("<F00059AA203020147>") << true << QByteArray::fromHex("00059aa203020147");
    QTest::newRow("sum one off") << QByteArray("<F000168010200006d>") << false << QByteArray();
    // A 'g' among the sixteen digits fails before any decoding.
    QTest::newRow("not hexadecimal") << QByteArray("<F0001680102g0006c>") << false << QByteArray();
    QTest::newRow("too short") << QByteArray("<F000168010200006") << false << QByteArray();
}

void TestWireproto::parseFrame()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(QByteArray, bytes);
    FrameBytes f;
    // Failure is detected through this marker, which parseFrame leaves in place because it assigns
    // `out` only on success.
    f.cmd = 0x55; // left alone on failure
    QCOMPARE(wireproto::parseFrame(text, f), ok);
    if (ok)
        QCOMPARE(f.toBytes(), bytes);
    else
        QCOMPARE(int(f.cmd), 0x55);
}

void TestWireproto::recordFields()
{
    model_Protocoldata r;
    r.ADDR = 0x11;
    r.SN = 0x22;
    r.CMD = 0x33;
    r.DAT1 = 0x44;
    r.DAT2 = 0x55;
    r.DAT3 = 0x66;
    r.DAT4 = 0x77;
    r.CHKSUM = 0x88;
    r.TimeOut = 1234;
    // The record fields come out in wire order, CHKSUM last.
    QCOMPARE(frameOf(r).toBytes(), QByteArray::fromHex("1122334455667788"));
    const model_Protocoldata back = recordOf(frameOf(r));
    QCOMPARE(frameOf(back).toBytes(), QByteArray::fromHex("1122334455667788"));
    // TimeOut is not one of the eight frame bytes, so the round trip returns the default value.
    QCOMPARE(back.TimeOut, model_Protocoldata().TimeOut); // only the frame bytes are carried
}

void TestWireproto::replyTable_data()
{
    QTest::addColumn<Transport>("transport");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("dat1");
    QTest::addColumn<int>("dat3");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<BlockRule>("rule");
    QTest::addColumn<int>("length");
    const auto S = Transport::Serial;
    const auto U = Transport::Udp;
    const auto H = Transport::Usb;
    QTest::newRow("serial 69/09") << S << 0x69 << 0x09 << 0 << 0 << BlockRule::Fixed << 129;
    // The device-specific first row wins on serial only.
    QTest::newRow("serial 69/09 on 0x290200") << S << 0x69 << 0x09 << 0 << 0x290200 << BlockRule::Fixed << 33;
    QTest::newRow("udp 69/09 on 0x290200") << U << 0x69 << 0x09 << 0 << 0x290200 << BlockRule::Fixed << 129;
    QTest::newRow("usb 69/09 on 0x290200") << H << 0x69 << 0x09 << 0 << 0x290200 << BlockRule::Fixed << 129;
    // DAT1 0x08 has no 0x69 row, so the reply has no block.
    QTest::newRow("serial 69/08") << S << 0x69 << 0x08 << 0 << 0 << BlockRule::None << 0;
    QTest::newRow("udp 77/23") << U << 0x77 << 0x23 << 0 << 0 << BlockRule::Fixed << 129;
    QTest::newRow("usb 8B/05") << H << 0x8B << 0x05 << 0 << 0 << BlockRule::Fixed << 145;
    QTest::newRow("serial 8B/09") << S << 0x8B << 0x09 << 0 << 0 << BlockRule::Fixed << 129;
    QTest::newRow("serial 8B/07") << S << 0x8B << 0x07 << 0 << 0 << BlockRule::None << 0;
    QTest::newRow("udp 8E/27") << U << 0x8E << 0x27 << 5 << 0 << BlockRule::Counted << 0;
    QTest::newRow("serial F1/44") << S << 0xF1 << 0x44 << 5 << 0 << BlockRule::Counted << 0;
    // DAT3 and DAT4 at zero match the zeroCount row, whose UDP column is Inline.
    QTest::newRow("udp F1/40 empty") << U << 0xF1 << 0x40 << 0 << 0 << BlockRule::Inline << 0;
    // A nonzero DAT3 skips the zeroCount row and falls to the 0xF1 wildcard row.
    QTest::newRow("udp F1/40 counted") << U << 0xF1 << 0x40 << 3 << 0 << BlockRule::Counted << 0;
    // On serial the zeroCount row itself says Counted, so hasBlock is true even at zero length.
    QTest::newRow("serial F1/40 empty") << S << 0xF1 << 0x40 << 0 << 0 << BlockRule::Counted << 0;
    QTest::newRow("usb F1/40 empty") << H << 0xF1 << 0x40 << 0 << 0 << BlockRule::Counted << 0;
    QTest::newRow("serial 79/0C") << S << 0x79 << 0x0C << 0 << 0 << BlockRule::Inline << 0;
    QTest::newRow("usb 79/0C") << H << 0x79 << 0x0C << 0 << 0 << BlockRule::Inline << 0;
    QTest::newRow("serial 79/17") << S << 0x79 << 0x17 << 0 << 0 << BlockRule::Inline << 0;
    // The listed 0x79 sub-codes are Inline on UDP but Counted on USB.
    QTest::newRow("udp 79/09") << U << 0x79 << 0x09 << 0 << 0 << BlockRule::Inline << 0;
    QTest::newRow("usb 79/09") << H << 0x79 << 0x09 << 4 << 0 << BlockRule::Counted << 0;
    // 0x0D is not listed under 0x79, so the wildcard row gives Counted.
    QTest::newRow("serial 79/0D") << S << 0x79 << 0x0D << 4 << 0 << BlockRule::Counted << 0;
    QTest::newRow("usb 68/01") << H << 0x68 << 0x01 << 0 << 0 << BlockRule::None << 0;
    // The update command 0x9A has no row, so its replies carry no block.
    QTest::newRow("udp 9A/A2") << U << 0x9A << 0xA2 << 0 << 0 << BlockRule::None << 0;
}

void TestWireproto::replyTable()
{
    QFETCH(Transport, transport);
    QFETCH(int, cmd);
    QFETCH(int, dat1);
    QFETCH(int, dat3);
    QFETCH(int, deviceType);
    QFETCH(BlockRule, rule);
    QFETCH(int, length);
    // DAT4 is passed as 0 for every row, so DAT3 alone decides the zeroCount rows.
    const ReplyBlock b = replyBlock(transport, quint8(cmd), quint8(dat1), quint8(dat3), 0, deviceType);
    QCOMPARE(b.rule, rule);
    // Length is compared only for Fixed, the one rule that sets it.
    if (rule == BlockRule::Fixed)
        QCOMPARE(b.length, length);
    QCOMPARE(b.hasBlock(), rule == BlockRule::Fixed || rule == BlockRule::Counted);
}

void TestWireproto::updateCodes()
{
    // kind: write, block size, version
    const int expected[7][3] = {{0xA0, 0xA1, 0xB1}, {0xA2, 0xA3, 0xB3}, {0xA4, 0xA5, 0xB5}, {0xA6, 0xA7, 0xB7},
                                {0xAC, 0xAD, 0xBD}, {0xA8, 0xA9, 0xB9}, {0xAA, 0xAB, 0xBB}};
    for (int k = 0; k < 7; ++k) {
        const KindCodes *c = kindCodes(k);
        QVERIFY(c);
        QCOMPARE(int(c->write), expected[k][0]);
        QCOMPARE(int(c->blockSize), expected[k][1]);
        QCOMPARE(int(c->version), expected[k][2]);
        // Each code must map back to the kind it came from.
        QCOMPARE(kindOf(CodeRole::Write, quint8(expected[k][0])), k);
        QCOMPARE(kindOf(CodeRole::BlockSize, quint8(expected[k][1])), k);
        QCOMPARE(kindOf(CodeRole::Version, quint8(expected[k][2])), k);
    }
    QVERIFY(!kindCodes(-1));
    QVERIFY(!kindCodes(7));
    // 0xA1 is a block-size code, so looking it up as a write code fails.
    QCOMPARE(kindOf(CodeRole::Write, 0xA1), -1);
    QCOMPARE(kindOf(CodeRole::Version, 0x20), -1);
    QCOMPARE(int(kUpdateCmd), 0x9A);
    QCOMPARE(int(kGotoBootloader), 0x20);
}

void TestWireproto::writerIntoArray()
{
    // The byte already in the array sits before the writer's start, so it is neither counted in
    // size() nor summed.
    QByteArray block("\x7e", 1); // written before: kept, not summed
    BlockWriter w(block);
    // 0x1FF keeps its low byte 0xFF, and -2 is written as FE FF.
    w.u8(0x1FF).u16le(0x1234).u16le(-2).bytes(QByteArray::fromHex("0a0b")).fill(0xEE, 3);
    // A null pointer, an empty array and a zero count write nothing and do not overflow.
    w.bytes(nullptr, 4).bytes(QByteArray()).fill(0x11, 0);
    w.sum();
    QVERIFY(w.ok());
    // 1 + 2 + 2 + 2 + 3 data bytes plus the sum byte.
    QCOMPARE(w.size(), 11);
    QCOMPARE(w.remaining(), int(BlockWriter::kUnbounded));
    // ff + 34 12 + fe ff + 0a 0b + ee ee ee = 0x621 -> 21
    QCOMPARE(block, QByteArray::fromHex("7eff3412feff0a0beeeeee21"));
}

void TestWireproto::writerIntoBuffer_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("ok");
    // u8 0x01, u16le 0x0302, bytes 04 05 06, sum
    QTest::newRow("fits exactly") << 7 << QByteArray::fromHex("01020304050615") << true;
    // The six data bytes fit exactly, so only the sum is refused.
    QTest::newRow("no room for the sum") << 6 << QByteArray::fromHex("010203040506") << false;
    // The three raw bytes need 3 bytes with only 2 left, so they are refused whole; the sum is
    // then refused as well.
    QTest::newRow("bytes do not fit whole") << 5 << QByteArray::fromHex("010203") << false;
    // After u8, one byte is left and the 16-bit value needs two.
    QTest::newRow("16-bit value does not fit") << 2 << QByteArray::fromHex("01") << false;
    QTest::newRow("no room at all") << 0 << QByteArray() << false;
}

void TestWireproto::writerIntoBuffer()
{
    QFETCH(int, capacity);
    QFETCH(QByteArray, expected);
    QFETCH(bool, ok);
    uchar buf[16];
    std::memset(buf, 0xCC, sizeof buf); // canary: nothing past the capacity may change
    BlockWriter w(buf, capacity);
    w.u8(1).u16le(0x0302).bytes(QByteArray::fromHex("040506")).sum();
    QCOMPARE(w.ok(), ok);
    QCOMPARE(w.overflowed(), !ok);
    QCOMPARE(w.size(), expected.size());
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(buf), expected.size()), expected);
    for (int i = expected.size(); i < int(sizeof buf); ++i)
        QCOMPARE(int(buf[i]), 0xCC);
    // Once overflowed, later writes that would fit are refused too.
    if (!ok) {
        w.u8(9);
        QCOMPARE(w.size(), expected.size());
    }
}

void TestWireproto::writerLimitAndPatch()
{
    QByteArray out;
    // A limit of 5 on an empty array gives capacity 5.
    BlockWriter w(out, 5);
    w.u16le(0).u8(0x30).u8(0x40);
    // The length field, 4 here, is patched in after the bytes it counts, and the 0x30 byte becomes
    // 0x31.
    w.setU16le(0, w.size()).setU8(2, 0x31);
    QVERIFY(w.ok());
    QCOMPARE(w.remaining(), 1);
    QCOMPARE(out, QByteArray::fromHex("04003140"));
    w.u16le(0x5566); // one byte left: refused whole
    QVERIFY(w.overflowed());
    QCOMPARE(out, QByteArray::fromHex("04003140"));

    QByteArray other("ab");
    // This writer starts at offset 2, so its position 0 is the array's third byte.
    BlockWriter p(other);
    p.u8(1);
    p.setU16le(0, 0x0202); // only one byte written by this writer
    QVERIFY(p.overflowed());
    // "ab" is untouched and the writer's one byte stays 0x01.
    QCOMPARE(other, QByteArray("ab\x01", 3));
}

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestWireproto)
#include "tst_wireproto.moc"
