/*
 * Tests Utility_Read_Timming, which reads video timing entries from a text file into a fixed-size
 * table and looks them up by index or by exact name. Most checks build file content with entry().
 * That content is either fed straight to readVideoTimmingFromFile through parse() or written as
 * videoTimming.txt beside the test binary for loadFile(). cleanup() removes that file after each
 * test, so every test starts without it. Parsed tables start zeroed, so the checks can tell which
 * slots and fields the reader wrote.
 */
#include "debugcapture.h"
#include "utility_read_timming.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryFile>
#include <QtTest>

#include <cstring>
#include <memory>

using testsupport::DebugCapture;

class TstTimming : public QObject
{
    Q_OBJECT

    QString timingFile() const { return QCoreApplication::applicationDirPath() + "/videoTimming.txt"; }

    // Builds one entry in the reader's layout: a "{" line, the name in double quotes, one number
    // per line in field order, then "}". For example entry("A", {1, 2}) gives
    // "{\n\"A\"\n1\n2\n}\n".
    static QByteArray entry(const QByteArray &name, const QList<int> &values)
    {
        QByteArray e = "{\n\"" + name + "\"\n";
        for (int v : values)
            e += QByteArray::number(v) + "\n";
        return e + "}\n";
    }
    // These values, in field order, parse to the same bytes as Utility_Read_Timming::defaultVideo,
    // which parsesEntries checks through checkDefault.
    static QList<int> defaultValues() { return {6500, 1024, 768, 1344, 806, 296, 35, 136, 6, 3}; }

    // Parses `content` into a table of exactly TableSize entries, each filled with `fill`.
    static int parse(const QByteArray &content, std::unique_ptr<VideoTimmingType[]> &table, uchar fill = 0)
    {
        table.reset(new VideoTimmingType[Utility_Read_Timming::TableSize]);
        // Filling every slot first lets the callers tell fields the reader wrote from fields it
        // left alone.
        std::memset(table.get(), fill, sizeof(VideoTimmingType) * Utility_Read_Timming::TableSize);
        QTemporaryFile tmp;
        if (!tmp.open())
            return -100;
        tmp.write(content);
        // Flushing puts the written bytes on disk before the file is reopened by name through
        // stdio. tmp stays open, and so stays on disk, until the function returns.
        tmp.flush();
        FILE *f = std::fopen(QFile::encodeName(tmp.fileName()).constData(), "r");
        if (!f)
            return -100;
        Utility_Read_Timming reader;
        const int n = reader.readVideoTimmingFromFile(table.get(), 0, f);
        std::fclose(f);
        return n;
    }

    static void checkDefault(const VideoTimmingType &t)
    {
        // Compares raw bytes, padding included, so the struct must match defaultVideo exactly and
        // not just field by field.
        QVERIFY(std::memcmp(&t, &Utility_Read_Timming::defaultVideo, sizeof(t)) == 0);
    }

private slots:
    // Runs after every test function, so a timing file written by one test never reaches the next.
    void cleanup() { QFile::remove(timingFile()); }

    void withoutFile()
    {
        QFile::remove(timingFile());
        Utility_Read_Timming r;
        QCOMPARE(r.getVideoTimmingSize(), 0);
        // Without the file, loadFile() returns -1 and leaves a table holding only defaultVideo,
        // which is why the size goes from 0 to 1.
        QCOMPARE(r.loadFile(), -1);
        QCOMPARE(r.getVideoTimmingSize(), 1);
        char name[] = "1024x768x60";
        VideoTimmingType *t = r.getVideoTimmingByString(name);
        QVERIFY(t);
        QCOMPARE(t, r.getVideoTimmingByIndex(0));
        checkDefault(*t);
        // defaultVideo's stored clock of 6500 is scaled by 10000: 6500 × 10000 = 65000000.
        QCOMPARE(r.getPixelClock(t), 65000000);
        QVERIFY(!r.isInterlaceMode(t));
        QVERIFY(!r.getVideoTimmingByIndex(1));
        QVERIFY(!r.getVideoTimmingByIndex(-1));
        // Name lookup is exact: a prefix of a stored name finds nothing.
        char shorter[] = "1024x768x6";
        QVERIFY(!r.getVideoTimmingByString(shorter));
    }

    void loadsFileBesideProgram()
    {
        QFile f(timingFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("// timings\n" + entry("1920x1080x60", {14850, 1920, 1080, 2200, 1125, 192, 41, 44, 5, 0})
                + entry("1920x1080i60", {7425, 1920, 1080, 2200, 1125, 192, 20, 44, 5, 0x80 | 0x40}));
        f.close();
        Utility_Read_Timming r;
        DebugCapture capture;
        // The capture starts before loading so the reader's debug output from loadFile() can be
        // checked below.
        QCOMPARE(r.loadFile(), 0);
        QCOMPARE(r.getVideoTimmingSize(), 2);
        char def[] = "1024x768x60";
        // Once the file is read, the default entry is not added next to the file's entries.
        QVERIFY(!r.getVideoTimmingByString(def));
        char name[] = "1920x1080i60";
        VideoTimmingType *t = r.getVideoTimmingByString(name);
        QCOMPARE(t, r.getVideoTimmingByIndex(1));
        QVERIFY(capture.contains("Read Size = 2"));
        QVERIFY(capture.contains(" videoTimmingTable[i].name) == 0"));
        // With flags 0x80 | 0x40 the entry counts as interlaced, and its clock is scaled by 1000
        // rather than 10000: 7425 gives 7425000.
        QVERIFY(r.isInterlaceMode(t));
        QCOMPARE(r.getPixelClock(t), 7425000);
        QCOMPARE(int(r.getVideoTimmingByIndex(0)->vStart), 41);
        QVERIFY(!r.getVideoTimmingByIndex(2));

        // An empty file leaves no entry at all.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Reloading into the same reader replaces its earlier two entries rather than adding to
        // them.
        f.close();
        QCOMPARE(r.loadFile(), 0);
        QCOMPARE(r.getVideoTimmingSize(), 0);
        QVERIFY(!r.getVideoTimmingByIndex(0));
    }

    void parsesEntries()
    {
        std::unique_ptr<VideoTimmingType[]> t;
        // The second entry tries the tolerant parts of the parser: text after the closing quote,
        // leading spaces and a "+" sign on numbers, a non-numeric line, and a line after the ten
        // values.
        const QByteArray content = "// comment with { and }\n" + entry("1024x768x60", defaultValues())
            + "{\n  \"  spaced \" trailing\n   7425\n+1280\n720\n1650\nabc\n  25\n-3\n40\n5\n3\nextra 1\n}\n";
        QCOMPARE(parse(content, t), 2);
        checkDefault(t[0]);
        // Everything between the two quotes is the name, spaces included. The rest of that line is
        // dropped.
        QCOMPARE(QByteArray(t[1].name), QByteArray("  spaced "));
        QCOMPARE(int(t[1].pixelClock), 7425);
        QCOMPARE(int(t[1].hActive), 1280);
        QCOMPARE(int(t[1].vActive), 720);
        QCOMPARE(int(t[1].hTotal), 1650);
        // A line that is not a number still takes its field's place, so hStart gets the next
        // value, 25.
        QCOMPARE(int(t[1].vTotal), 0); // "abc": left as it was
        QCOMPARE(int(t[1].hStart), 25);
        QCOMPARE(int(t[1].vStart), 0xFFFD); // stored in the field's width
        QCOMPARE(int(t[1].hSync), 40);
        QCOMPARE(int(t[1].vSync), 5);
        QCOMPARE(int(t[1].flags), 3);
        // The extra line after the flags does not start a third entry.
        QCOMPARE(int(t[2].hActive), 0);
    }

    // Damaged files stay inside the table and do not spill into neighbouring entries.
    void malformedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("firstName");
        const QByteArray good = entry("GOOD", defaultValues());
        QTest::newRow("empty") << QByteArray() << 0 << QByteArray();
        // A 300-character name is cut to its first 19 characters, leaving room for the terminating
        // zero checked in malformedFiles.
        QTest::newRow("long name") << entry(QByteArray(300, 'N'), defaultValues()) << 1 << QByteArray(19, 'N');
        // An entry whose name has only an opening quote is still counted, but its name is not
        // checked.
        QTest::newRow("one quote") << QByteArray("{\n\"BROKEN\n1\n}\n") + good << 2 << QByteArray();
        QTest::newRow("no quote") << QByteArray("{\nBROKEN\n}\n") + good << 2 << QByteArray();
        QTest::newRow("stray close") << QByteArray("}\n}\n") + good + "}\n" << 1 << QByteArray("GOOD");
        // mid(2) drops FIRST's opening "{" line. With a single line in front of it, the entry is
        // still read and keeps its name.
        QTest::newRow("one line before a first entry without {")
            << QByteArray("Timings\n") + entry("FIRST", defaultValues()).mid(2) + good << 2 << QByteArray("FIRST");
        // Lines outside any braces are skipped, so the EVIL name and the 9999 clock must never
        // reach the table.
        QTest::newRow("lines before open") << QByteArray("junk\n\"EVIL\"\n9999\n") + good << 1 << QByteArray("GOOD");
        QTest::newRow("lines between") << good + "\"EVIL\"\n9999\n" + good << 2 << QByteArray("GOOD");
        // The unclosed entry is given up when the next "{" starts, which leaves GOOD in slot 0.
        QTest::newRow("unclosed") << QByteArray("{\n\"HALF\"\n1\n") + good << 1 << QByteArray("GOOD");
        QTest::newRow("huge numbers") << entry("BIG", {999999999, -999999999, 0}) + "{\n\"X\"\n99999999999999999999999\n}\n"
                                      << 2 << QByteArray("BIG");
        // A 5000-character line is consumed as one line, so it cannot shift the numbers that
        // follow it.
        QTest::newRow("long line") << QByteArray("{\n\"") + QByteArray(5000, 'L') + "\"\n1\n2\n}\n" + good << 2 << QByteArray();
        static const char binary[] = "{\n\"A\0B\"\n\xff\xfe\n}\n";
        // sizeof - 1 drops the literal's terminating zero but keeps the embedded zero byte.
        QTest::newRow("binary") << QByteArray(binary, sizeof(binary) - 1) << 1 << QByteArray();
    }
    void malformedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, count);
        QFETCH(QByteArray, firstName);
        std::unique_ptr<VideoTimmingType[]> t;
        QCOMPARE(parse(content, t), count);
        if (count) {
            // Whatever the input, the name field stays zero-terminated at its last byte, index 19.
            QVERIFY(t[0].name[19] == '\0');
            if (!firstName.isEmpty())
                QCOMPARE(QByteArray(t[0].name), firstName);
        }
        // No counted slot may carry the name or clock that appeared outside braces.
        for (int i = 0; i < count; ++i)
            QVERIFY(QByteArray(t[i].name) != "EVIL" && t[i].pixelClock != 9999);
        if (QTest::currentDataTag() == QByteArray("long line")) {
            // The long line is one line: the numbers after it keep their places.
            QCOMPARE(int(t[0].pixelClock), 1);
            QCOMPARE(int(t[0].hActive), 2);
        }
        // Slots after the counted ones are untouched.
        for (int i = count; i < Utility_Read_Timming::TableSize; ++i)
            QCOMPARE(int(t[i].hActive), 0);
    }

    void entriesPastTheTableAreIgnored()
    {
        QByteArray content;
        for (int i = 0; i < Utility_Read_Timming::TableSize + 20; ++i)
            content += entry("E" + QByteArray::number(i), {i, i});
        std::unique_ptr<VideoTimmingType[]> t;
        QCOMPARE(parse(content, t), int(Utility_Read_Timming::TableSize));
        // The last slot, index 99, still holds entry 99. Entries from there on are ignored both by
        // parse and by loadFile().
        QCOMPARE(QByteArray(t[99].name), QByteArray("E99"));
        QCOMPARE(int(t[99].pixelClock), 99);

        QFile f(timingFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        Utility_Read_Timming r;
        QCOMPARE(r.loadFile(), 0);
        // loadFile() also stops at TableSize, so E100 cannot be found by name.
        QCOMPARE(r.getVideoTimmingSize(), int(Utility_Read_Timming::TableSize));
        QVERIFY(r.getVideoTimmingByIndex(99));
        QVERIFY(!r.getVideoTimmingByIndex(100));
        char last[] = "E99";
        QCOMPARE(r.getVideoTimmingByString(last), r.getVideoTimmingByIndex(99));
        char beyond[] = "E100";
        QVERIFY(!r.getVideoTimmingByString(beyond));
    }

    void pixelClockUnits()
    {
        Utility_Read_Timming r;
        VideoTimmingType t = Utility_Read_Timming::defaultVideo;
        // Without flag 0x40 the stored clock is multiplied by 10000.
        QCOMPARE(r.getPixelClock(&t), 65000000);
        t.flags |= 0x40;
        // With 0x40 set the factor is 1000: 6500 gives 6500000.
        QCOMPARE(r.getPixelClock(&t), 6500000);
        t.pixelClock = 65535;
        t.flags = 0;
        // 65535 scales to 655350000, which still fits in an int.
        QCOMPARE(r.getPixelClock(&t), 655350000);
        // A null entry gives a clock of 0 and no interlace.
        QCOMPARE(r.getPixelClock(nullptr), 0);
        QVERIFY(!r.isInterlaceMode(nullptr));
    }
};

QTEST_GUILESS_MAIN(TstTimming)
#include "tst_timming.moc"
