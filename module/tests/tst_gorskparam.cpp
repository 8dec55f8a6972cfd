/*
 * Tests the Model_GorskParam record. It pins the byte layout of KeyInfo and the defaults a new
 * record holds for each key group. It checks how initKeyBoradData, initShortcuts, initOLEDTest,
 * initOLEDIconTest and resetShortcutOled rewrite key texts, and the line counts and formats
 * printAllData logs. It also checks that copies are independent. Each test builds its own heap
 * record through fresh(). keyOf maps a row letter to the matching key array, so data rows can name
 * any key. Texts are compared as whole 31-byte lines, zero-padded by line().
 */
#include "debugcapture.h"
#include "model_gorskparam.h"

#include <QtTest>

#include <cstddef>
#include <cstring>
#include <memory>

namespace {

// Heap instance: the record is about 90 KB.
std::unique_ptr<Model_GorskParam> fresh()
{
    // Each call gives a default-constructed record, so tests share no state except the static
    // gOledLength.
    return std::make_unique<Model_GorskParam>();
}

KeyInfo &keyOf(Model_GorskParam &g, char row, int page, int key)
{
    // 'P', 'S', 'L', 'O' and 'I' index a [page][key] array. Any other letter (the tests use 'A')
    // reads stAllKeys and ignores page.
    switch (row) {
    case 'P':
        return g.stPresetKeys[page][key];
    case 'S':
        return g.stShortcutKeys[page][key];
    case 'L':
        return g.stLayerKeys[page][key];
    case 'O':
        return g.stOutputKeys[page][key];
    case 'I':
        return g.stInputKeys[page][key];
    default:
        return g.stAllKeys[key];
    }
}

QByteArray line(const char *text)
{
    // Pads with zero bytes up to 31 without cutting longer text. For example, line("PST") is P, S,
    // T followed by 28 zeros.
    return QByteArray(text).leftJustified(31, '\0');
}

QByteArray bytes(const char (&l)[31])
{
    // Takes all 31 bytes, including those after the terminator, so any stray byte past the text
    // fails the comparison.
    return QByteArray(l, 31);
}

} // namespace

class TstGorskParam : public QObject
{
    Q_OBJECT
private slots:
    void keyLayout_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("expected");
        // Five single bytes come first, then three 31-byte lines at 8, 39 and 70. Since 70 + 31 =
        // 101 equals the size, the struct has no padding.
        QTest::newRow("color") << int(offsetof(KeyInfo, color)) << 0;
        QTest::newRow("mode") << int(offsetof(KeyInfo, mode)) << 1;
        QTest::newRow("bright") << int(offsetof(KeyInfo, bright)) << 2;
        QTest::newRow("oLedShowMode") << int(offsetof(KeyInfo, oLedShowMode)) << 3;
        QTest::newRow("icon") << int(offsetof(KeyInfo, icon)) << 4;
        QTest::newRow("firstLen") << int(offsetof(KeyInfo, firstLen)) << 5;
        QTest::newRow("secondLen") << int(offsetof(KeyInfo, secondLen)) << 6;
        QTest::newRow("thirdLen") << int(offsetof(KeyInfo, thirdLen)) << 7;
        QTest::newRow("firstString") << int(offsetof(KeyInfo, firstString)) << 8;
        QTest::newRow("secondString") << int(offsetof(KeyInfo, secondString)) << 39;
        QTest::newRow("thirdString") << int(offsetof(KeyInfo, thirdString)) << 70;
        QTest::newRow("size") << int(sizeof(KeyInfo)) << 101;
    }
    void keyLayout()
    {
        QFETCH(int, offset);
        QFETCH(int, expected);
        QCOMPARE(offset, expected);
    }

    void freshKey()
    {
        const KeyInfo k;
        // A KeyInfo built alone has bright 7 and show mode 1 and all other bytes zero. Record keys
        // are expected to have bright 6, so the record fills its keys itself rather than keeping
        // these.
        const quint8 head[8] = {0, 0, 7, 1, 0, 0, 0, 0};
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&k), 101),
                 QByteArray(reinterpret_cast<const char *>(head), 8).leftJustified(101, '\0'));
    }

    void recordDefaults()
    {
        const auto g = fresh();
        QCOMPARE(g->nSearchTimeOut, 3000);
        QCOMPARE(g->nTimeOut, 3000);
        QCOMPARE(g->nReservedValue, -1);
        QCOMPARE(int(g->nLockStatus), 0);
        QCOMPARE(g->nKeyBoardType, 0);
        QVERIFY(g->mapKey.isEmpty());
        QCOMPARE(Model_GorskParam::gOledLength, 30);
    }

    void keyDefaults_data()
    {
        QTest::addColumn<char>("row");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("showMode");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("firstLen");
        QTest::addColumn<int>("secondLen");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        // Shortcut icons differ from key to key, so several shortcut keys are sampled; the other
        // groups share one set of values.
        QTest::newRow("preset 0/0") << 'P' << 0 << 0 << 1 << 10 << 3 << 5 << line("PST") << line("WEMBA");
        QTest::newRow("preset 4/15") << 'P' << 4 << 15 << 1 << 10 << 3 << 5 << line("PST") << line("WEMBA");
        QTest::newRow("shortcut 0/0") << 'S' << 0 << 0 << 2 << 21 << 0 << 0 << line("SCT") << line("WEMBA");
        QTest::newRow("shortcut 2/9") << 'S' << 2 << 9 << 2 << 38 << 0 << 0 << line("SCT") << line("WEMBA");
        QTest::newRow("shortcut 1/12") << 'S' << 1 << 12 << 2 << 35 << 0 << 0 << line("SCT") << line("WEMBA");
        QTest::newRow("shortcut 4/15") << 'S' << 4 << 15 << 2 << 40 << 0 << 0 << line("SCT") << line("WEMBA");
        QTest::newRow("layer 2/7") << 'L' << 2 << 7 << 1 << 10 << 3 << 5 << line("LAY") << line("WEMBA");
        QTest::newRow("output 4/15") << 'O' << 4 << 15 << 1 << 10 << 3 << 5 << line("OUT") << line("WEMBA");
        // The stored lengths are compared as values, not derived from the text: the input key
        // holds 4 for the two-letter line "IN".
        QTest::newRow("input 0/0") << 'I' << 0 << 0 << 1 << 10 << 4 << 5 << line("IN") << line("WEMBA");
        QTest::newRow("all 0") << 'A' << 0 << 0 << 1 << 10 << 3 << 5 << line("COM") << line("WEMBA");
        QTest::newRow("all 57") << 'A' << 0 << 57 << 1 << 10 << 3 << 5 << line("COM") << line("WEMBA");
        // stAllKeys entries 58 to 62 and the hundreds from 100 to 500 differ from the COM default;
        // 599, the last sampled entry, is back to the default.
        QTest::newRow("all 58") << 'A' << 0 << 58 << 1 << 10 << 4 << 2 << line("ALPH") << line("50");
        QTest::newRow("all 59") << 'A' << 0 << 59 << 2 << 12 << 3 << 5 << line("COM") << line("WEMBA");
        QTest::newRow("all 60") << 'A' << 0 << 60 << 2 << 14 << 3 << 5 << line("COM") << line("WEMBA");
        QTest::newRow("all 61") << 'A' << 0 << 61 << 2 << 12 << 3 << 5 << line("COM") << line("WEMBA");
        QTest::newRow("all 62") << 'A' << 0 << 62 << 1 << 10 << 3 << 5 << line("COM") << line("WEMBA");
        QTest::newRow("all 100") << 'A' << 0 << 100 << 1 << 10 << 4 << 4 << line("PG 1") << line("PST");
        QTest::newRow("all 200") << 'A' << 0 << 200 << 1 << 10 << 4 << 4 << line("PG 1") << line("SCT");
        QTest::newRow("all 300") << 'A' << 0 << 300 << 1 << 10 << 4 << 4 << line("PG 1") << line("LAY");
        QTest::newRow("all 400") << 'A' << 0 << 400 << 1 << 10 << 4 << 4 << line("PG 1") << line("IN");
        QTest::newRow("all 500") << 'A' << 0 << 500 << 1 << 10 << 4 << 4 << line("PG 1") << line("OUT");
        QTest::newRow("all 599") << 'A' << 0 << 599 << 1 << 10 << 3 << 5 << line("COM") << line("WEMBA");
    }
    void keyDefaults()
    {
        QFETCH(char, row);
        QFETCH(int, page);
        QFETCH(int, key);
        QFETCH(int, showMode);
        QFETCH(int, icon);
        QFETCH(int, firstLen);
        QFETCH(int, secondLen);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        const auto g = fresh();
        const KeyInfo &k = keyOf(*g, row, page, key);
        QCOMPARE(int(k.color), 0);
        QCOMPARE(int(k.mode), 0);
        QCOMPARE(int(k.bright), 6);
        QCOMPARE(int(k.oLedShowMode), showMode);
        QCOMPARE(int(k.icon), icon);
        QCOMPARE(int(k.firstLen), firstLen);
        QCOMPARE(int(k.secondLen), secondLen);
        QCOMPARE(int(k.thirdLen), 0);
        QCOMPARE(bytes(k.firstString), first);
        QCOMPARE(bytes(k.secondString), second);
        // The third line is empty and thirdLen is 0 on every sampled key.
        QCOMPARE(bytes(k.thirdString), line(""));
    }

    // The fillers clear gOledLength bytes of a line; the 31st byte stays.
    void clearingKeepsLastByte()
    {
        const auto g = fresh();
        // Byte 29 lies within the first gOledLength (30) bytes and byte 30 lies past them, so the
        // two bytes show exactly where clearing stops.
        g->stPresetKeys[1][2].firstString[30] = 'x';
        g->stPresetKeys[1][2].firstString[29] = 'y';
        g->initKeyBoradData();
        QCOMPARE(g->stPresetKeys[1][2].firstString[29], '\0');
        QCOMPARE(g->stPresetKeys[1][2].firstString[30], 'x');
    }

    void oledLengthIsClampedToTheLine()
    {
        const auto g = fresh();
        // gOledLength is static and shared by all records. It is set back to 30 before any check,
        // so a failing compare cannot leave later tests running with the wrong length.
        Model_GorskParam::gOledLength = 1000;
        g->initOLEDTest();
        g->initKeyBoradData();
        Model_GorskParam::gOledLength = -5;
        g->initShortcuts();
        Model_GorskParam::gOledLength = 30;
        // Every byte of a line is cleared with an over-long length, nothing beyond it.
        QCOMPARE(bytes(g->stAllKeys[0].thirdString), line(""));
        // "COM" here shows that initKeyBoradData replaced the test-pattern text left by
        // initOLEDTest, even with an over-long length.
        QCOMPARE(bytes(g->stAllKeys[1].firstString), line("COM"));
    }

    void resetShortcutOled()
    {
        const auto g = fresh();
        KeyInfo &k = g->stShortcutKeys[1][3];
        // The key is first overwritten with unrelated values so that the reset can be seen field
        // by field.
        k = KeyInfo();
        k.firstLen = 9;
        k.secondLen = 8;
        k.icon = 99;
        k.color = 5;
        std::strcpy(k.firstString, "changed text");
        g->resetShortcutOled(1, 3);
        QCOMPARE(bytes(k.firstString), line("SCT"));
        QCOMPARE(bytes(k.secondString), line("WEMBA"));
        QCOMPARE(int(k.oLedShowMode), 2);
        QCOMPARE(int(k.icon), 24);
        QCOMPARE(int(k.color), 0);
        QCOMPARE(int(k.bright), 6);
        // The reset restores texts, show mode, icon, colour and brightness but leaves both lengths
        // as they were.
        QCOMPARE(int(k.firstLen), 9);
        QCOMPARE(int(k.secondLen), 8);
    }

    void resetShortcutOledIgnoresOtherKeys_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("key");
        // Pages run 0..4 and keys 0..15; each row lies just outside one of those bounds.
        QTest::newRow("page -1") << -1 << 0;
        QTest::newRow("page 5") << 5 << 0;
        QTest::newRow("key -1") << 0 << -1;
        QTest::newRow("key 16") << 0 << 16;
    }
    void resetShortcutOledIgnoresOtherKeys()
    {
        QFETCH(int, page);
        QFETCH(int, key);
        const auto g = fresh();
        g->initOLEDTest();
        const auto before = std::make_unique<Model_GorskParam>(*g);
        g->resetShortcutOled(page, key);
        // The bytes from stPresetKeys onward are compared as one block, five times the preset
        // array plus the all-keys array.
        QCOMPARE(std::memcmp(g->stPresetKeys, before->stPresetKeys,
                             sizeof g->stPresetKeys * 5 + sizeof g->stAllKeys),
                 0);
    }

    void initShortcutsAfterTest()
    {
        const auto g = fresh();
        g->initOLEDTest();
        g->initShortcuts();
        for (int p : {0, 4})
            for (int k : {0, 15}) {
                const KeyInfo &key = g->stShortcutKeys[p][k];
                QCOMPARE(int(key.oLedShowMode), 2);
                QCOMPARE(int(key.icon), k == 0 ? 21 : 40);
                QCOMPARE(bytes(key.firstString), line("SCT"));
                // Both lengths stay at 6, the values initOLEDTest wrote, so initShortcuts leaves
                // lengths alone.
                QCOMPARE(int(key.firstLen), 6);
                QCOMPARE(int(key.secondLen), 6);
            }
        // The preset text from initOLEDTest is still there, so initShortcuts touches only the
        // shortcut keys.
        QCOMPARE(bytes(g->stPresetKeys[0][0].firstString), line("P   1"));
    }

    void oledTest_data()
    {
        QTest::addColumn<char>("row");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("key");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<int>("length");
        // The numbers in the page groups are page*16 + key + 1, and the second line adds 16. For
        // example, shortcut 2/5 gives 2*16 + 5 + 1 = 38, then 54.
        QTest::newRow("preset 0/0") << 'P' << 0 << 0 << line("P   1") << line("P   17") << 6;
        QTest::newRow("shortcut 2/5") << 'S' << 2 << 5 << line("S   38") << line("S   54") << 6;
        QTest::newRow("layer 1/0") << 'L' << 1 << 0 << line("L   17") << line("L   33") << 6;
        QTest::newRow("output 4/15") << 'O' << 4 << 15 << line("O  80") << line("O  96") << 5;
        QTest::newRow("input 3/9") << 'I' << 3 << 9 << line("I   58") << line("I   74") << 6;
        QTest::newRow("all 0") << 'A' << 0 << 0 << line("C 0") << line("C 0") << 4;
        QTest::newRow("all 57") << 'A' << 0 << 57 << line("C 57") << line("C 57") << 4;
        // For the U entries the second number is the first plus 10, except at 66, where both lines
        // read U 16.
        QTest::newRow("all 58") << 'A' << 0 << 58 << line("U 7") << line("U 17") << 4;
        QTest::newRow("all 59") << 'A' << 0 << 59 << line("U 7") << line("U 17") << 4;
        QTest::newRow("all 60") << 'A' << 0 << 60 << line("U 8") << line("U 18") << 4;
        QTest::newRow("all 61") << 'A' << 0 << 61 << line("U 9") << line("U 19") << 4;
        QTest::newRow("all 66") << 'A' << 0 << 66 << line("U 16") << line("U 16") << 4;
        QTest::newRow("all 100") << 'A' << 0 << 100 << line("U 1") << line("U 11") << 4;
        QTest::newRow("all 200") << 'A' << 0 << 200 << line("U 2") << line("U 12") << 4;
        QTest::newRow("all 300") << 'A' << 0 << 300 << line("U 4") << line("U 14") << 4;
        QTest::newRow("all 400") << 'A' << 0 << 400 << line("U 5") << line("U 15") << 4;
        QTest::newRow("all 500") << 'A' << 0 << 500 << line("U 3") << line("U 13") << 4;
        QTest::newRow("all 123") << 'A' << 0 << 123 << line("C 12") << line("C 12") << 4;
        QTest::newRow("all 599") << 'A' << 0 << 599 << line("C 59") << line("C 59") << 4;
    }
    void oledTest()
    {
        QFETCH(char, row);
        QFETCH(int, page);
        QFETCH(int, key);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(int, length);
        const auto g = fresh();
        g->initOLEDTest();
        const KeyInfo &k = keyOf(*g, row, page, key);
        QCOMPARE(bytes(k.firstString), first);
        QCOMPARE(bytes(k.secondString), second);
        QCOMPARE(bytes(k.thirdString), line(""));
        QCOMPARE(int(k.firstLen), length);
        QCOMPARE(int(k.secondLen), length);
        QCOMPARE(int(k.thirdLen), 0);
        // The test pattern gives every key show mode 1 and icon 10, whatever its group.
        QCOMPARE(int(k.oLedShowMode), 1);
        QCOMPARE(int(k.icon), 10);
        QCOMPARE(int(k.bright), 6);
    }

    void iconTestKeepsTexts()
    {
        const auto g = fresh();
        g->initOLEDTest();
        const auto before = std::make_unique<Model_GorskParam>(*g);
        g->initOLEDIconTest();
        for (char row : {'P', 'S', 'L', 'O', 'I', 'A'}) {
            // Samples the last key of each group: page 4 key 15, or entry 599 of stAllKeys.
            const KeyInfo &k = keyOf(*g, row, 4, row == 'A' ? 599 : 15);
            const KeyInfo &old = keyOf(*before, row, 4, row == 'A' ? 599 : 15);
            QCOMPARE(int(k.oLedShowMode), 2);
            QCOMPARE(int(k.icon), 37);
            QCOMPARE(int(k.bright), 6);
            // Lengths and texts (bytes 5..100) are untouched.
            QCOMPARE(std::memcmp(&k.firstLen, &old.firstLen, 101 - 5), 0);
        }
        // The icon test leaves the record's settings alone; only key bytes 3 and 4 change.
        QCOMPARE(before->nTimeOut, g->nTimeOut);
    }

    void printLineCounts_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("rowLines");
        // Group 0 prints all five page groups at 16 keys per page, and the page count is clamped
        // to 1..5. For example, 9 pages become 5, giving 5*5*16 = 400 row lines, and -3 pages
        // become 1, giving 16. Groups 4 and 7 print no rows.
        QTest::newRow("no group 4") << 0 << 4 << 0;
        QTest::newRow("all rows, pages clamped to 5") << 9 << 0 << 400;
        QTest::newRow("preset, one page") << 1 << 1 << 16;
        QTest::newRow("shortcut, pages below 1") << -3 << 2 << 16;
        QTest::newRow("layer, two pages") << 2 << 3 << 32;
        QTest::newRow("output, five pages") << 5 << 5 << 80;
        QTest::newRow("input, three pages") << 3 << 6 << 48;
        QTest::newRow("unknown group") << 5 << 7 << 0;
    }
    void printLineCounts()
    {
        QFETCH(int, pages);
        QFETCH(int, group);
        QFETCH(int, rowLines);
        const auto g = fresh();
        testsupport::DebugCapture cap;
        g->printAllData(pages, group);
        const QStringList lines = cap.messages();
        // One header line, then the rows, then a tail of 21 lines that is the same for every group
        // and page count.
        QCOMPARE(lines.size(), 1 + rowLines + 21);
        QVERIFY(lines.first().startsWith("page     index       bright"));
        QVERIFY(lines.last().startsWith("[0] -- [5] -- [6] -- [0] -- [0] -- [1] -- [10] "));
    }

    void printRowLines()
    {
        const auto g = fresh();
        testsupport::DebugCapture cap;
        g->printAllData(1, 0);
        const QStringList lines = cap.messages();
        QCOMPARE(lines.size(), 1 + 80 + 21);
        QVERIFY2(lines[1].startsWith("PKey-[0] -- [0] -- [6] -- [0] -- [0] -- [1] -- [10] "), qPrintable(lines[1]));
        QVERIFY(lines[1].contains("PST"));
        QVERIFY(lines[2].startsWith("SKey-[0] -- [0] -- [6] -- [0] -- [0] -- [2] -- [21] "));
        QVERIFY(lines[3].startsWith("LKey-[0] -- [0] -- [6] -- [0] -- [0] -- [1] -- [10]  "));
        QVERIFY(lines[4].startsWith("OKey-[0] -- [0] -- [6] -- [0] -- [0] -- [1] -- [10]  "));
        QVERIFY(lines[5].startsWith("IKey-[0] -- [0] -- [6] -- [0] -- [0] -- [1] -- [10] "));
        QVERIFY(lines[80].startsWith("IKey-[0] -- [15] "));
        QVERIFY(lines[81].startsWith("[0] -- [0] -- [6] "));
        QVERIFY(lines[97].startsWith("[0] -- [1] -- [6] -- [0] -- [0] -- [1] -- [10] "));
        QVERIFY(lines[97].contains("PG 1"));
    }

    // A line filled to its last byte has no terminator; the dump reads 31 bytes at most.
    void printUnterminatedLine()
    {
        const auto g = fresh();
        // Both lines are filled to the last byte, so neither has a terminator.
        std::memset(g->stAllKeys[3].firstString, 'A', 31);
        std::memset(g->stAllKeys[3].secondString, 'B', 31);
        testsupport::DebugCapture cap;
        // Group 7 prints no rows, so entry 3 can only appear in the tail. Exactly 31 A's before
        // the separator shows the read stopped at the line's end.
        g->printAllData(1, 7);
        QCOMPARE(cap.count(QString(31, 'A') + " ][ 3 ]  -- [ " + QString(31, 'B') + " ]"), 1);
    }

    void copiesAreIndependent()
    {
        const auto g = fresh();
        g->nLockStatus = 3;
        g->mapKey.insert(1, 2);
        std::strcpy(g->stAllKeys[42].firstString, "XY");
        auto copy = std::make_unique<Model_GorskParam>(*g);
        QCOMPARE(std::memcmp(copy->stPresetKeys, g->stPresetKeys, sizeof g->stPresetKeys * 5 + sizeof g->stAllKeys),
                 0);
        QCOMPARE(int(copy->nLockStatus), 3);
        QCOMPARE(copy->mapKey.value(1), 2);
        // Changing the copy's key text, map and time-out leaves the original's untouched.
        copy->stAllKeys[42].firstString[0] = 'Z';
        copy->mapKey.insert(1, 5);
        copy->nTimeOut = 10;
        QCOMPARE(g->stAllKeys[42].firstString[0], 'X');
        QCOMPARE(g->mapKey.value(1), 2);
        QCOMPARE(g->nTimeOut, 3000);
        *copy = *g;
        // Assignment brings back the original's bytes over the copy's change.
        QCOMPARE(copy->stAllKeys[42].firstString[0], 'X');
    }
};

QTEST_GUILESS_MAIN(TstGorskParam)
#include "tst_gorskparam.moc"
