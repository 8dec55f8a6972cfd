/*
 * Qt tests for Utility_Edid. They cover the reduced-blanking timing formula and how it refuses bad
 * input, the packing of 18-byte timing descriptors and their decoding into a resolution, text
 * descriptors and the monitor name, the block checksum, reading and writing EDID files, and taking
 * the file name from a path. The decoded resolution is shared across Utility_Edid objects:
 * clearing it through a temporary object changes what another object reports. For this reason
 * cleanup() clears it after every test. DebugCapture collects the debug output that some calls
 * print, and TempWorkDir keeps each file test in its own empty directory.
 */
#include "debugcapture.h"
#include "tempworkdir.h"
#include "utility_edid.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <cstring>
#include <vector>

using testsupport::DebugCapture;
using testsupport::TempWorkDir;

class TstEdid : public QObject
{
    Q_OBJECT

    static QByteArray fileBytes(int size)
    {
        // Byte i is i * 7 + 1 cut to 8 bits (1, 8, 15, …), so a shifted or short read shows up as
        // a mismatch.
        QByteArray b(size, '\0');
        for (int i = 0; i < size; ++i)
            b[i] = char(i * 7 + 1);
        return b;
    }
    static void writeFile(const QString &path, const QByteArray &data)
    {
        QFile f(path);
        // A failure here marks the test as failed but returns only from this helper.
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(data), qint64(data.size()));
    }
    static std::vector<uchar> textDescriptor(uchar tag, const char *text)
    {
        // An 18-byte display descriptor: bytes 0 to 2 are zero, byte 3 holds the tag and the text
        // field starts at byte 5.
        std::vector<uchar> d(18, 0);
        d[3] = tag;
        // strToEdidData takes a non-const pointer, although these tests only ever pass it text to
        // read.
        Utility_Edid().strToEdidData(const_cast<char *>(text), d.data() + 5);
        return d;
    }

private slots:
    // Without this step, a resolution stored by one test would stay in place and hide the next
    // test's first decode.
    void cleanup() { Utility_Edid().clearResolution(); }

    void reducedTiming_data()
    {
        QTest::addColumn<int>("hActive");
        QTest::addColumn<int>("vActive");
        QTest::addColumn<int>("refresh");
        QTest::addColumn<int>("clock");
        QTest::addColumn<int>("hBlank");
        QTest::addColumn<int>("vBlank");
        QTest::addColumn<int>("frontPorch");
        // The expected pixel clock is in 10 kHz units: 13800 stands for 138 MHz.
        QTest::newRow("1920x1080@60") << 1920 << 1080 << 60 << 13800 << 160 << 31 << 48;
        QTest::newRow("1366x768@60") << 1366 << 768 << 60 << 7200 << 154 << 22 << 42;
        QTest::newRow("1280x720@50") << 1280 << 720 << 50 << 5300 << 160 << 17 << 48;
    }
    void reducedTiming()
    {
        QFETCH(int, hActive);
        QFETCH(int, vActive);
        QFETCH(int, refresh);
        Utility_Edid edid;
        edid_timming_type t;
        // Filling with 0xAA exposes any field that the call leaves unwritten.
        std::memset(&t, 0xAA, sizeof(t));
        edid.getReducedTimming(&t, hActive, vActive, refresh);
        QTEST(int(t.pixelClock), "clock");
        QCOMPARE(int(t.hActive), hActive);
        QCOMPARE(int(t.vActive), vActive);
        QTEST(int(t.hBlank), "hBlank");
        QTEST(int(t.vBlank), "vBlank");
        QTEST(int(t.hSyncOffset), "frontPorch");
        // These four values are the same for every row.
        QCOMPARE(int(t.vSyncOffset), 3);
        QCOMPARE(int(t.hSyncWidth), 32);
        QCOMPARE(int(t.vSyncWidth), 4);
        QCOMPARE(int(t.flags), 1);

        // The one-step form writes the same values and keeps the clock.
        uchar fromValues[18], oneStep[18];
        // Both buffers start as 0x55, so the comparison also checks that neither form writes bytes
        // the other leaves alone.
        std::memset(fromValues, 0x55, sizeof(fromValues));
        std::memset(oneStep, 0x55, sizeof(oneStep));
        edid.createDetailedTimmingDescriptor(fromValues, t);
        edid.createDetailedReducedTimmingDescriptor(oneStep, hActive, vActive, refresh);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(oneStep), 18), QByteArray(reinterpret_cast<char *>(fromValues), 18));
        // getPixelClock reports the clock of the last descriptor created, here the one-step form.
        QTEST(edid.getPixelClock(), "clock");
    }

    // Inputs the formula cannot compute leave the result empty instead of undefined.
    void reducedTimingRefusesBadInput_data()
    {
        QTest::addColumn<int>("hActive");
        QTest::addColumn<int>("vActive");
        QTest::addColumn<int>("refresh");
        QTest::newRow("refresh 0") << 1920 << 1080 << 0;
        QTest::newRow("refresh negative") << 1920 << 1080 << -60;
        QTest::newRow("refresh too high") << 1920 << 1080 << 2174;
        QTest::newRow("refresh huge") << 1920 << 1080 << 2000000000;
        QTest::newRow("vActive 0") << 1920 << 0 << 60;
        QTest::newRow("hActive 0") << 0 << 1080 << 60;
        QTest::newRow("negative size") << -1920 << -1080 << 60;
        QTest::newRow("clock too high") << 8192 << 4320 << 60;
        QTest::newRow("blanking overflow") << 1920 << 1 << 2173;
        QTest::newRow("width too large") << 70000 << 1080 << 60;
    }
    void reducedTimingRefusesBadInput()
    {
        QFETCH(int, hActive);
        QFETCH(int, vActive);
        QFETCH(int, refresh);
        Utility_Edid edid;
        edid_timming_type t;
        // Filling with 0xAA first shows that a refused input zeroes every field rather than
        // leaving them as they were.
        std::memset(&t, 0xAA, sizeof(t));
        edid.getReducedTimming(&t, hActive, vActive, refresh);
        const edid_timming_type zero{};
        QVERIFY(std::memcmp(&t, &zero, sizeof(t)) == 0);

        // A valid call sets the stored clock to 13800 first, so the later 0 proves that a refused
        // call clears it rather than keeping it.
        edid.createDetailedReducedTimmingDescriptor(std::vector<uchar>(18).data(), 1920, 1080, 60);
        QCOMPARE(edid.getPixelClock(), 13800);
        uchar d[18];
        std::memset(d, 0x55, sizeof(d));
        edid.createDetailedReducedTimmingDescriptor(d, hActive, vActive, refresh);
        // A refused input leaves the descriptor untouched.
        for (uchar b : d)
            QCOMPARE(int(b), 0x55);
        QCOMPARE(edid.getPixelClock(), 0);
    }

    void descriptorBytes()
    {
        Utility_Edid edid;
        uchar d[18];
        std::memset(d, 0x77, sizeof(d));
        edid.createDetailedReducedTimmingDescriptor(d, 1920, 1080, 60);
        // Traced: the clock 13800 = 0x35E8 goes in low byte first; 1920 = 0x780 puts 0x80 in byte
        // 2, and its top nibble goes into byte 4 (0x70) beside hBlank 160's 0; 1080 = 0x438 gives
        // bytes 5 and 7. Bytes 12 to 16 keep 0x77, so the encoder never writes them.
        const uchar expected[18] = {0xE8, 0x35, 0x80, 0xA0, 0x70, 0x38, 0x1F, 0x40, 0x30,
                                    0x20, 0x34, 0x00, 0x77, 0x77, 0x77, 0x77, 0x77, 0x1A};
        QCOMPARE(QByteArray(reinterpret_cast<char *>(d), 18), QByteArray(reinterpret_cast<const char *>(expected), 18));

        // High bits of every field land in their nibbles and pairs.
        edid_timming_type t = {0x1234, 0xABC, 0x456, 0x3DE, 0x2F1, 0x2A5, 0x3B, 0x1C7, 0x2D, 0x83};
        edid.createDetailedTimmingDescriptor(d, t);
        const uchar wide[18] = {0x34, 0x12, 0xBC, 0xDE, 0xA3, 0x56, 0xF1, 0x42, 0xA5,
                                0xC7, 0xBD, 0x80 | 0x10 | 0x0C | 0x02, 0x77, 0x77, 0x77, 0x77, 0x77, 0x9E};
        QCOMPARE(QByteArray(reinterpret_cast<char *>(d), 18), QByteArray(reinterpret_cast<const char *>(wide), 18));
    }

    void decodeDescriptor()
    {
        Utility_Edid edid;
        // 148.5 MHz, 1920 + 280, 1080 + 45
        uchar d[18] = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0, 0, 0, 0, 0, 0x1E};
        {
            DebugCapture capture;
            // The form with an argument returns the three numbers and prints them. The form
            // without one stays empty until detailedTimmingDescriptor stores a timing.
            QCOMPARE(edid.getResolution(d), QStringList({"1920", "1080", "60"}));
            QCOMPARE(capture.messages(), QStringList({"1:1920", "2:1080", "3:60"}));
        }
        QVERIFY(edid.getResolution().isEmpty());
        edid.detailedTimmingDescriptor(d);
        QCOMPARE(edid.getResolution(), QString("1920x1080@60"));

        // The first timing stays until cleared.
        uchar other[18];
        edid.createDetailedReducedTimmingDescriptor(other, 1280, 720, 50);
        edid.detailedTimmingDescriptor(other);
        QCOMPARE(edid.getResolution(), QString("1920x1080@60"));
        // The temporary object clears the resolution that edid reports, because the stored timing
        // is shared.
        Utility_Edid().clearResolution();
        edid.detailedTimmingDescriptor(other);
        QCOMPARE(edid.getResolution(), QString("1280x720@50"));

        // Rounding: 59.5 Hz or more goes up.
        uchar round[18] = {};
        edid_timming_type t = {0, 100, 100, 0, 0, 0, 0, 0, 0, 0};
        t.pixelClock = 60; // 600000 Hz over 10000 pixels: 60
        edid.createDetailedTimmingDescriptor(round, t);
        QCOMPARE(edid.getResolution(round).last(), QString("60"));
        round[0] = 0x3B; // 590000 Hz: 59 remainder 0, exactly 59
        QCOMPARE(edid.getResolution(round).last(), QString("59"));
        round[2] = 101; // 10100 pixels, 590000 / 10100 = 58.4
        QCOMPARE(edid.getResolution(round).last(), QString("58"));
        round[2] = 99; // 9900 pixels, 59.6
        QCOMPARE(edid.getResolution(round).last(), QString("60"));
    }

    // A descriptor whose totals are 0 leaves the results empty.
    void zeroTotals()
    {
        Utility_Edid edid;
        uchar d[18] = {0x02, 0x3A}; // a clock but no sizes
        QVERIFY(edid.getResolution(d).isEmpty());
        edid.detailedTimmingDescriptor(d);
        QVERIFY(edid.getResolution().isEmpty());
        DebugCapture capture;
        // Nonzero leading bytes make detailedDescriptorType treat the block as a timing descriptor
        // and print the header, but a zero total stores nothing.
        edid.detailedDescriptorType(d);
        QVERIFY(capture.contains("Detailed Timming Descriptor:"));
        QVERIFY(edid.getResolution().isEmpty());
        // A clock and vertical sizes with a zero horizontal total still give no result.
        uchar onlyVertical[18] = {0x01, 0, 0, 0, 0, 0x10, 0x10};
        QVERIFY(edid.getResolution(onlyVertical).isEmpty());
    }

    void descriptorKinds_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("line");
        // Only the FC, FE and FF tags print their text. The FF row passes 14 characters but the
        // field holds 13, so the last one is dropped.
        QTest::newRow("FA") << 0xFA << QByteArray("x") << "Standard Timing Identifications\n";
        QTest::newRow("FB") << 0xFB << QByteArray("x") << "Color Point Data\n";
        QTest::newRow("FC") << 0xFC << QByteArray("PANEL") << "Monitor Name: PANEL\n";
        QTest::newRow("FD") << 0xFD << QByteArray("x") << "Monitor Range Limits\n";
        QTest::newRow("FE") << 0xFE << QByteArray("Hello world") << "ASCII String: Hello world\n";
        QTest::newRow("FF") << 0xFF << QByteArray("SN123456789ABC") << "Monitor Serial Number: SN123456789AB\n";
        QTest::newRow("10") << 0x10 << QByteArray("x") << "Unknow\n";
        // Text from the block is printed, never interpreted.
        QTest::newRow("format text") << 0xFE << QByteArray("%s%s%n%p%x") << "ASCII String: %s%s%n%p%x\n";
    }
    void descriptorKinds()
    {
        QFETCH(int, tag);
        QFETCH(QByteArray, text);
        QFETCH(QString, line);
        // Zero bytes 0 to 2 make the block read as a text descriptor, not a timing.
        std::vector<uchar> d = textDescriptor(uchar(tag), text.constData());
        DebugCapture capture;
        Utility_Edid().detailedDescriptorType(d.data());
        QCOMPARE(capture.messages(), QStringList(line));
    }

    // Arbitrary descriptors from a damaged block: decoded or refused, never undefined.
    void arbitraryDescriptors()
    {
        Utility_Edid edid;
        // A fixed seed makes any failing round repeat the same way.
        QRandomGenerator random(8);
        DebugCapture capture;
        for (int round = 0; round < 3000; ++round) {
            std::vector<uchar> d(18);
            for (uchar &b : d)
                b = uchar(random.bounded(256));
            // Every third round takes the non-timing path, every fifth round is a monitor name
            // with random text, and every seventh round has zero sizes, so all paths see random
            // bytes.
            if (round % 3 == 0)
                d[0] = d[1] = d[2] = 0;
            if (round % 5 == 0)
                d[3] = 0xFC;
            if (round % 7 == 0)
                d[2] = d[3] = d[4] = d[5] = d[6] = d[7] = 0;
            edid.detailedDescriptorType(d.data());
            const QStringList r = edid.getResolution(d.data());
            QVERIFY(r.isEmpty() || r.size() == 3);
            // Whatever the random text, the monitor name must hold a terminator within its 14
            // bytes.
            QVERIFY(std::memchr(edid.getMonitorName(), 0, 14));
            // Clearing here means the next round's timing is stored rather than ignored.
            edid.clearResolution();
        }
    }

    void monitorName()
    {
        Utility_Edid edid;
        std::vector<uchar> d = textDescriptor(0xFC, "SCREEN");
        edid.detailedDescriptorType(d.data());
        QCOMPARE(QString(edid.getMonitorName()), QString("SCREEN"));

        // A text field without a line feed: 13 characters at most, still terminated.
        std::memset(d.data() + 5, 'A', 13);
        edid.detailedDescriptorType(d.data());
        QCOMPARE(QString(edid.getMonitorName()), QString(13, 'A'));

        char text[14];
        std::memset(text, 'z', sizeof(text));
        // A line feed at index 2 ends the copy, so 'C' is never copied. The 'z' fill checks that a
        // terminator is written after "AB".
        const char field[13] = {'A', 'B', 0x0A, 'C'};
        edid.descriptorDataCopyToStr(text, field);
        QCOMPARE(QString(text), QString("AB"));
    }

    void textField_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("DISPLAY") << QByteArray("DISPLAY") << QByteArray("DISPLAY\n     ");
        // Shorter names are followed by a line feed and padded with spaces to 13 bytes. Names of
        // 13 or more characters fill the field with no line feed, and longer names are cut.
        QTest::newRow("empty") << QByteArray("") << QByteArray("\n            ");
        QTest::newRow("12 chars") << QByteArray("ABCDEFGHIJKL") << QByteArray("ABCDEFGHIJKL\n");
        QTest::newRow("13 chars") << QByteArray("ABCDEFGHIJKLM") << QByteArray("ABCDEFGHIJKLM");
        QTest::newRow("longer") << QByteArray("ABCDEFGHIJKLMNOPQ") << QByteArray("ABCDEFGHIJKLM");
    }
    void textField()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, field);
        uchar block[20];
        // The 0xEE guard bytes on each side of the 13-byte field at block + 1 catch writes outside
        // it.
        std::memset(block, 0xEE, sizeof(block));
        Utility_Edid().strToEdidData(name.data(), block + 1);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(block + 1), 13), field);
        QCOMPARE(int(block[0]), 0xEE);
        QCOMPARE(int(block[14]), 0xEE);
    }

    void changeNameAndChecksum()
    {
        Utility_Edid edid;
        std::vector<uchar> block(128, 0);
        // Descriptors sit at 54, 72, 90 and 108, 18 bytes each. The one at 54 is a timing, 72 and
        // 108 are tagged FC and 90 is tagged FF.
        uchar *d0 = block.data() + 54;
        edid.createDetailedReducedTimmingDescriptor(d0, 1920, 1080, 60);
        block[72 + 3] = 0xFC;
        block[90 + 3] = 0xFF;
        block[108 + 3] = 0xFC;
        // Only the FC descriptors get the name at offset +5 (77 and 113). The FF text at 95 stays
        // zero, and byte 127 is not touched.
        edid.changeMonitorName(const_cast<char *>("NEW NAME"), block.data());
        QCOMPARE(QByteArray(reinterpret_cast<char *>(&block[77]), 13), QByteArray("NEW NAME\n    "));
        QCOMPARE(QByteArray(reinterpret_cast<char *>(&block[113]), 13), QByteArray("NEW NAME\n    "));
        QCOMPARE(QByteArray(reinterpret_cast<char *>(&block[95]), 13), QByteArray(13, '\0'));
        QCOMPARE(int(d0[5]), 0x38); // the timing descriptor is untouched
        QCOMPARE(int(block[127]), 0);

        // Bytes 0 to 126 summing to 0x1234 give 0xCC.
        std::vector<uchar> sum(128, 0);
        // Eighteen bytes of 255 make 4590, then 70 brings the total to 0x1234. Its low byte 0x34
        // needs 0xCC to reach a multiple of 256. The 0x99 shows that the old byte 127 is not
        // counted.
        int left = 0x1234;
        for (int i = 0; i < 127 && left; ++i) {
            sum[i] = uchar(qMin(left, 255));
            left -= sum[i];
        }
        sum[127] = 0x99;
        edid.resetEdidChecksum(sum.data());
        QCOMPARE(int(sum[127]), 0xCC);

        edid.resetEdidChecksum(block.data());
        int total = 0;
        for (uchar b : block)
            total += b;
        QCOMPARE(total % 256, 0);
        std::vector<uchar> copy = block;
        // Checking a block whose sum is already 0 modulo 256 changes nothing.
        edid.checkEdidChecksum(block.data());
        QVERIFY(copy == block);
    }

    void timingFromTable()
    {
        Utility_Edid edid;
        VideoTimmingType v = Utility_Read_Timming::defaultVideo;
        edid_timming_type t{};
        edid.videoTimmingToEdidTimming(&t, &v);
        QCOMPARE(int(t.pixelClock), 6500);
        QCOMPARE(int(t.hActive), 1024);
        QCOMPARE(int(t.vActive), 768);
        QCOMPARE(int(t.hBlank), 320);
        QCOMPARE(int(t.vBlank), 38);
        QCOMPARE(int(t.hSyncOffset), 24);
        QCOMPARE(int(t.vSyncOffset), 3);
        QCOMPARE(int(t.hSyncWidth), 136);
        QCOMPARE(int(t.vSyncWidth), 6);
        QCOMPARE(int(t.flags), 0); // both syncs negative

        // Flag 0x80 halves the vertical values: 1080 becomes 540, and the blank 1125 − 1080 = 45
        // becomes 22.
        VideoTimmingType i = {"1920x1080i60", 7425, 1920, 1080, 2200, 1125, 192, 20, 44, 5, 0x80, 0};
        edid.videoTimmingToEdidTimming(&t, &i);
        QCOMPARE(int(t.pixelClock), 7425);
        QCOMPARE(int(t.vActive), 540);
        QCOMPARE(int(t.vBlank), 22);
        QCOMPARE(int(t.vSyncOffset), 2);
        QCOMPARE(int(t.hSyncOffset), 88);
        QCOMPARE(int(t.flags), 0x83);

        VideoTimmingType k = v;
        // In 1 kHz units the clock is divided by 10 to reach 10 kHz units: 65000 becomes 6500.
        k.flags = 0x40 | 0x01; // 1 kHz units, h sync negative
        k.pixelClock = 65000;
        edid.videoTimmingToEdidTimming(&t, &k);
        QCOMPARE(int(t.pixelClock), 6500);
        QCOMPARE(int(t.flags), 0x02);
    }

    void files_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("result");
        // Files of 128 and 256 bytes are read whole, a 300-byte file yields its first 256 bytes,
        // and any other size reads nothing.
        QTest::newRow("128") << 128 << 128;
        QTest::newRow("256") << 256 << 256;
        QTest::newRow("300") << 300 << 256;
        QTest::newRow("200") << 200 << 0;
        QTest::newRow("127") << 127 << 0;
        QTest::newRow("empty") << 0 << 0;
    }
    void files()
    {
        QFETCH(int, size);
        QFETCH(int, result);
        TempWorkDir dir;
        const QByteArray content = fileBytes(size);
        writeFile(dir.filePath("e.bin"), content);
        // Bytes past the reported count must keep the 0xEE fill.
        std::vector<uchar> buffer(256, 0xEE);
        QByteArray name = dir.filePath("e.bin").toLatin1();
        Utility_Edid edid;
        QCOMPARE(edid.readEdidData(buffer.data(), name.data()), result);
        const QByteArray got(reinterpret_cast<char *>(buffer.data()), 256);
        QCOMPARE(got.left(result), content.left(result));
        QCOMPARE(got.mid(result), QByteArray(256 - result, char(0xEE)));

        // The template beside the current directory when no name is given.
        writeFile("edid_template.bin", content);
        std::fill(buffer.begin(), buffer.end(), 0xEE);
        QCOMPARE(edid.readEdidData(buffer.data(), nullptr), result);
    }

    void fileErrorsAndWrites()
    {
        TempWorkDir dir;
        Utility_Edid edid;
        std::vector<uchar> buffer(256, 0);
        {
            DebugCapture capture;
            // A fresh directory has no template, so the read fails and prints the null name.
            QCOMPARE(edid.readEdidData(buffer.data(), nullptr), 0);
            QVERIFY(capture.contains("open edid_template.bin error!"));
            QVERIFY(capture.contains("FileName : (null)"));
            QByteArray missing("missing.bin");
            QCOMPARE(edid.readEdidData(buffer.data(), missing.data()), 0);
            QVERIFY(capture.contains("Open missing.bin error!"));
        }

        // A 256-byte file does not go into a 128-byte buffer.
        writeFile("big.bin", fileBytes(256));
        std::vector<uchar> small(128, 0xEE);
        QByteArray big("big.bin");
        // The third argument is the buffer size. A file larger than that is refused before any
        // byte is copied.
        QCOMPARE(edid.readEdidData(small.data(), big.data(), int(small.size())), 0);
        QVERIFY(small == std::vector<uchar>(128, 0xEE));
        writeFile("small.bin", fileBytes(128));
        QByteArray smallName("small.bin");
        QCOMPARE(edid.readEdidData(small.data(), smallName.data(), int(small.size())), 128);

        const QByteArray data = fileBytes(128);
        writeFile("out.bin", QByteArray(512, 'x'));
        // The 512-byte file is cut to the 128 bytes written, and 0 means success. Each failing
        // case below returns −1: a missing directory, a negative length and a null name.
        QCOMPARE(edid.writeEdidData("out.bin", reinterpret_cast<uchar *>(const_cast<char *>(data.constData())), 128), 0);
        QFile out("out.bin");
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), data);
        QCOMPARE(edid.writeEdidData("no/such/dir/out.bin", buffer.data(), 128), -1);
        QCOMPARE(edid.writeEdidData("out.bin", buffer.data(), -1), -1);
        QCOMPARE(edid.writeEdidData(nullptr, buffer.data(), 1), -1);
    }

    void fileName()
    {
        Utility_Edid edid;
        // The result is the part after the last '/' or '\\', or the whole string when there is
        // neither. A trailing separator gives an empty name.
        char a[] = "/home/u/edid/panel.bin";
        char b[] = "C:\\edid\\panel.bin";
        char c[] = "panel.bin";
        char d[] = "dir/";
        QCOMPARE(QString(edid.getFileName(a)), QString("panel.bin"));
        QCOMPARE(QString(edid.getFileName(b)), QString("panel.bin"));
        QCOMPARE(QString(edid.getFileName(c)), QString("panel.bin"));
        QCOMPARE(QString(edid.getFileName(d)), QString());
    }
};

// The moc output is included here because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstEdid)
#include "tst_edid.moc"
