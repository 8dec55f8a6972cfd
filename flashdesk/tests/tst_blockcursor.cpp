/*
 * Data-driven test of BlockCursor. Each row gives the bytes, the total, the block size, the blocks
 * that next() should return in turn and written() after each; blocks() also checks numbering from
 * 0, progress and atEnd.
 */
#include "blockcursor_p.h"

#include <QtTest>

class TstBlockCursor : public QObject
{
    Q_OBJECT

private slots:
    void blocks_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("blockSize");
        QTest::addColumn<QList<QByteArray>>("blocks");
        QTest::addColumn<QList<int>>("written");
        const QByteArray six = QByteArray::fromHex("010203040506");
        QTest::newRow("exact blocks") << six << 6 << 3
                                      << QList<QByteArray>{QByteArray::fromHex("010203"), QByteArray::fromHex("040506")}
                                      << QList<int>{3, 6};
        // Six bytes in blocks of 4: the second block takes n = 2 bytes, 05 06, and gets two zero
        // bytes of padding.
        QTest::newRow("short last block filled")
            << six << 6 << 4 << QList<QByteArray>{QByteArray::fromHex("01020304"), QByteArray::fromHex("05060000")}
            << QList<int>{4, 6};
        // Two bytes with a total of 5: the second block has n = min(4, 5 - 4) = 1, but mid(4, 1)
        // is empty, so the block is all zeros and written reaches 5.
        QTest::newRow("data shorter than its total")
            << QByteArray::fromHex("0102") << 5 << 4
            << QList<QByteArray>{QByteArray::fromHex("01020000"), QByteArray::fromHex("00000000")} << QList<int>{4, 5};
        // Only 05 goes into the second block, because n = 5 - 4 = 1; the sixth byte is never used.
        QTest::newRow("data longer than its total: only the total goes")
            << six << 5 << 4 << QList<QByteArray>{QByteArray::fromHex("01020304"), QByteArray::fromHex("05000000")}
            << QList<int>{4, 5};
        QTest::newRow("one block") << six << 6 << 8 << QList<QByteArray>{QByteArray::fromHex("0102030405060000")}
                                   << QList<int>{6};
        // A total of 0 gives no blocks: atEnd holds at once and progress is 1.0.
        QTest::newRow("nothing to write") << QByteArray() << 0 << 4 << QList<QByteArray>{} << QList<int>{};
    }
    void blocks()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, total);
        QFETCH(int, blockSize);
        QFETCH(QList<QByteArray>, blocks);
        QFETCH(QList<int>, written);
        BlockCursor c(data, total, blockSize);
        QCOMPARE(c.blockNum(), -1);
        QCOMPARE(c.progress(), total ? 0.0 : 1.0);
        for (int i = 0; i < blocks.size(); ++i) {
            QVERIFY(!c.atEnd());
            QCOMPARE(c.next(), blocks.at(i));
            QCOMPARE(c.blockNum(), i);
            QCOMPARE(int(c.written()), written.at(i));
            // This divides by total, but the row with a total of 0 has no blocks, so the loop
            // never runs there.
            QCOMPARE(c.progress(), double(written.at(i)) / total);
        }
        QVERIFY(c.atEnd());
    }
};

QTEST_GUILESS_MAIN(TstBlockCursor)
#include "tst_blockcursor.moc"
