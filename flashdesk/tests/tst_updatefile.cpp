/*
 * Tests the desktop update tool's parser of sectioned update files through its public calls.
 * `getFileUrl` reads a file, fills the shared static `file_list` and announces each section
 * through `send_fileDetail`. `refreshFileData` reads the file again without announcing and reports
 * whether it still matches what was announced last. Failures are reported through `send_Msg`.
 * Files are built with `SectionBuilder` and written to a temporary directory, and `init` empties
 * the shared list under its lock before each test so results do not leak between tests.
 */
#include "uiprocbasefunction_updatetool_desktop.h"

#include "tempworkdir.h"
#include "updatefilebuilder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <algorithm>

using Basefunction = uiprocbasefunction_updatetool_desktop;

namespace {
// `kGuidMcu` is also what a section gets when the builder is given no GUID, as `twoValidSections`
// checks for the first section of `twoSections`.
const char *const kGuidMcu = "5759ADA85CBB407792D98DFB63145AE7";
const char *const kGuidFpga = "62057F97286345EC8A7BD2B38D9014EC";

// Fills `n` bytes with (7*i + seed) mod 256, so different seeds give different bytes of the same
// length; seed 1 gives 1, 8, 15 and so on.
QByteArray payloadOf(int n, int seed)
{
    QByteArray p(n, '\0');
    for (int i = 0; i < n; ++i)
        p[i] = char((i * 7 + seed) & 0xFF);
    return p;
}

// Builds one section of each of the first two kinds: 128 + 300 bytes, then 128 + 1000 bytes, 1556
// bytes in all.
QByteArray twoSections()
{
    return SectionBuilder().withName("MCU_MAIN").withAddress(0x0102).withVersion(2, 3).withPayload(payloadOf(300, 1)).bytes()
         + SectionBuilder().withGuid(kGuidFpga).withName("FPGA").withAddress(7).withVersion(1, 5)
               .withPayload(payloadOf(1000, 9)).bytes();
}
} // namespace

// Each slot builds its own `Basefunction` but reads results through the static `getListInfo`,
// because the section list is shared by all instances.
class TstUpdateFile : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    // Writing the same name again replaces the file's contents, which the refresh tests rely on;
    // any write failure aborts the whole run rather than giving a misleading result.
    QString put(const QString &name, const QByteArray &content)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    // `file_list` is static and outlives each test object, so it is cleared under the same lock
    // the engine uses.
    void init() { QMutexLocker l(&Basefunction::file_listLock); Basefunction::file_list.clear(); }

    // Checks every parsed field of two good sections, the announcements and that a silent re-read
    // changes nothing.
    void twoValidSections()
    {
        Basefunction b;
        QSignalSpy details(&b, &Basefunction::send_fileDetail);
        QSignalSpy msgs(&b, &Basefunction::send_Msg);
        const QByteArray file = twoSections();
        b.getFileUrl(put("two.bin", file));

        const auto list = Basefunction::getListInfo();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].name, QString("MCU_MAIN"));
        QCOMPARE(list[0].kind, 0);
        QCOMPARE(list[0].guid, QString(kGuidMcu));
        QCOMPARE(list[0].length, 300);
        QCOMPARE(list[0].address, 0x0102);
        QCOMPARE(list[0].version, QString("2.03"));
        QCOMPARE(list[0].value1, 0);
        QCOMPARE(list[0].value2, 0);
        QVERIFY(list[0].note.isEmpty());
        // A record's `data` is its 128-byte header followed by its payload, so the records laid
        // end to end give back the file.
        QCOMPARE(list[0].data, file.left(128 + 300));
        QCOMPARE(list[1].kind, 1);
        QCOMPARE(list[1].length, 1000);
        QCOMPARE(list[1].data, file.mid(128 + 300));

        QCOMPARE(msgs.count(), 0);
        QCOMPARE(details.count(), 2);
        // Each announcement carries name, kind word, address and version text.
        QCOMPARE(details[0], (QVariantList{"MCU_MAIN", "Mcu", 0x0102, "2.03"}));
        QCOMPARE(details[1], (QVariantList{"FPGA", "Fpga", 7, "1.05"}));

        // The same file read again without announcing gives the same sections.
        b.refreshFileData(put("two.bin", file));
        // `refreshFileData` emits no `send_fileDetail`, so the count stays at the two from the
        // first read.
        QCOMPARE(details.count(), 2);
        const auto again = Basefunction::getListInfo();
        QCOMPARE(again.size(), 2);
        QCOMPARE(again[1].data, list[1].data);
        QCOMPARE(again[0].version, list[0].version);
    }

    // One row per GUID the engine knows, with the word `checkGuidType` returns and the kind number
    // stored in the record.
    void kinds_data()
    {
        QTest::addColumn<QByteArray>("guid");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("kind");
        QTest::newRow("mcu") << QByteArray(kGuidMcu) << "Mcu" << 0;
        QTest::newRow("fpga") << QByteArray(kGuidFpga) << "Fpga" << 1;
        QTest::newRow("video") << QByteArray("85F77B73367B24C9B9DA732ADF4A23AE") << "Video" << 2;
        QTest::newRow("font") << QByteArray("14DFFE0BC3CA4DCEB7D2ABA038539E14") << "Font" << 3;
        QTest::newRow("edid") << QByteArray("63057F97286345EC8A7BD2B38D9014EC") << "Edid" << 4;
        QTest::newRow("picture") << QByteArray("63057F97286345EC8A7BD2B38D9014ED") << "Picture" << 5;
        QTest::newRow("osd") << QByteArray("63057F97286345EC8A7BD2B38D9014EE") << "OSD" << 6;
    }
    void kinds()
    {
        QFETCH(QByteArray, guid);
        QFETCH(QString, word);
        QFETCH(int, kind);
        Basefunction b;
        QCOMPARE(b.checkGuidType(QString::fromLatin1(guid)), word);
        // The lowercase form of a known GUID is not recognised, so the match is case-sensitive.
        QCOMPARE(b.checkGuidType(QString::fromLatin1(guid).toLower()), QString());
        QSignalSpy details(&b, &Basefunction::send_fileDetail);
        b.getFileUrl(put("kind.bin", SectionBuilder().withGuid(guid.constData()).withPayload("abc").bytes()));
        QCOMPARE(Basefunction::getListInfo().value(0).kind, kind);
        QCOMPARE(details.value(0).value(1).toString(), word);
    }

    void headerFields_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        // Each header byte is written as uppercase hex without a leading zero: 00 0A FF 01 00 00
        // 00 00 gives "0", "A", "FF", "1", "0", "0", "0", "0", that is "0AFF10000".
        QTest::newRow("head text unpadded")
            << SectionBuilder().withHead(QByteArray::fromHex("000AFF0100000000")).bytes() << "head" << QVariant("0AFF10000");
        // The version text is the major number, a dot, then the minor number padded to two digits,
        // so (10, 0) gives "10.00".
        QTest::newRow("version 10.00") << SectionBuilder().withVersion(10, 0).bytes() << "version" << QVariant("10.00");
        QTest::newRow("version 1.05") << SectionBuilder().withVersion(1, 5).bytes() << "version" << QVariant("1.05");
        QTest::newRow("version 255.255") << SectionBuilder().withVersion(255, 255).bytes() << "version" << QVariant("255.255");
        QTest::newRow("name of 16 bytes") << SectionBuilder().withName("ABCDEFGHIJKLMNOP").bytes() << "name"
                                          << QVariant("ABCDEFGHIJKLMNOP");
        // The name ends at its first zero byte, so a name starting with one is empty.
        QTest::newRow("name starting with 0") << SectionBuilder().withName(QByteArray("\0XY", 3)).bytes() << "name"
                                              << QVariant("");
        // Name bytes are read as Latin-1, so byte E9 becomes é.
        QTest::newRow("name latin-1") << SectionBuilder().withName("caf\xe9").bytes() << "name"
                                      << QVariant(QString::fromLatin1("caf\xe9"));
        QTest::newRow("address little-endian") << SectionBuilder().withAddress(0x1234).bytes() << "address" << QVariant(0x1234);
        QTest::newRow("length big-endian") << SectionBuilder().withPayload(payloadOf(256, 3)).bytes() << "length"
                                           << QVariant(256);
        // A section with no payload is still kept, as its bare 128-byte header.
        QTest::newRow("empty payload") << SectionBuilder().withPayload(QByteArray()).bytes() << "size" << QVariant(128);
        // 600 bytes of FF sum to 153000, and the accepted section shows the checksum is compared
        // modulo 65536 (21928).
        QTest::newRow("sum wraps at 16 bits") << SectionBuilder().withPayload(QByteArray(600, '\xff')).bytes() << "length"
                                              << QVariant(600);
    }
    void headerFields()
    {
        QFETCH(QByteArray, section);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        Basefunction b;
        b.getFileUrl(put("one.bin", section));
        const auto list = Basefunction::getListInfo();
        QCOMPARE(list.size(), 1);
        const model_update_tool &r = list[0];
        const QVariant got = field == "head" ? QVariant(r.headText)
                           : field == "version" ? QVariant(r.version)
                           : field == "name" ? QVariant(r.name)
                           : field == "address" ? QVariant(r.address)
                           : field == "length" ? QVariant(r.length)
                                               : QVariant(r.data.size());
        QCOMPARE(got, expected);
        // Whatever the field, the stored record must hold the whole section unchanged.
        QCOMPARE(r.data, section);
    }

    // Where parsing stops, what is kept and whether the user is told.
    void parseStops_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("guidMessage");
        const QByteArray good = SectionBuilder().withPayload(payloadOf(40, 5)).bytes();
        const QByteArray unknown = SectionBuilder().withGuid("00112233445566778899AABBCCDDEEFF").withPayload("x").bytes();
        const QByteArray badSum = SectionBuilder().withPayload(payloadOf(40, 6)).withSum(0x1234).bytes();

        // An unknown GUID stops parsing and sends one message, and the sections before it are
        // kept.
        QTest::newRow("unknown guid first") << unknown + good << 0 << true;
        QTest::newRow("unknown guid second") << good + unknown << 1 << true;
        // A bad checksum stops parsing silently, so even the good section after it is dropped.
        QTest::newRow("bad checksum second") << good + badSum + good << 1 << false;
        QTest::newRow("bad checksum first") << badSum << 0 << false;
        QTest::newRow("header cut short") << good + good.left(100) << 1 << false;
        QTest::newRow("payload cut short") << good + good.left(150) << 1 << false;
        // A length far beyond the buffer must end parsing without reading past it, keeping the
        // first section.
        QTest::newRow("length 0xFFFFFFFF") << good + SectionBuilder().withLength(0xFFFFFFFFu).withPayload("abc").bytes()
                                           << 1 << false;
        QTest::newRow("length 0x80000000") << SectionBuilder().withLength(0x80000000u).withSum(0).bytes() << 0 << false;
        // A declared length one byte longer than the payload present is refused whole.
        QTest::newRow("length one past the end") << SectionBuilder().withLength(41).withPayload(payloadOf(40, 5)).bytes()
                                                 << 0 << false;
        // Bytes fewer than a header at the end are ignored without a message.
        QTest::newRow("trailing bytes") << good + good + QByteArray(5, '\x11') << 2 << false;
        QTest::newRow("trailing zero header") << good + QByteArray(128, '\0') << 1 << true;
        QTest::newRow("empty file") << QByteArray() << 0 << false;
        QTest::newRow("one byte") << QByteArray(1, '\x57') << 0 << false;
    }
    void parseStops()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, records);
        QFETCH(bool, guidMessage);
        Basefunction b;
        QSignalSpy details(&b, &Basefunction::send_fileDetail);
        QSignalSpy msgs(&b, &Basefunction::send_Msg);
        b.getFileUrl(put("stop.bin", file));
        QCOMPARE(Basefunction::getListInfo().size(), records);
        QCOMPARE(details.count(), records);
        QCOMPARE(msgs.count(), guidMessage ? 1 : 0);
        if (guidMessage)
            QCOMPARE(msgs[0], (QVariantList{"Get guid info fail!", 0}));
    }

    // The parser reads nothing outside the buffer it is given, whatever the offset.
    void parserStaysInsideTheBuffer()
    {
        Basefunction b;
        QByteArray file = twoSections();
        // One byte short cuts the second payload, so only the first section survives.
        b.getUpdateFileInfo(reinterpret_cast<uchar *>(file.data()), file.size() - 1, 0, true);
        QCOMPARE(Basefunction::getListInfo().size(), 1);
        // An offset past the end, a negative offset and a null buffer each leave the list as it
        // was.
        b.getUpdateFileInfo(reinterpret_cast<uchar *>(file.data()), file.size(), file.size() + 10, true);
        b.getUpdateFileInfo(reinterpret_cast<uchar *>(file.data()), file.size(), -5, true);
        b.getUpdateFileInfo(nullptr, 100, 0, true);
        QCOMPARE(Basefunction::getListInfo().size(), 1);
        uchar bytes[3] = {1, 2, 3};
        // `setCheckSum` compares the byte sum with the given value: 1 + 2 + 3 = 6 passes and 7
        // fails; no bytes sum to 0.
        QVERIFY(b.setCheckSum(bytes, 3, 6));
        QVERIFY(!b.setCheckSum(bytes, 3, 7));
        QVERIFY(b.setCheckSum(bytes, 0, 0));
    }

    // Reading a path that cannot be opened sends "Get update file fail!" and leaves the list from
    // the last good file.
    void failedOpenKeepsTheList()
    {
        Basefunction b;
        b.getFileUrl(put("two.bin", twoSections()));
        QSignalSpy msgs(&b, &Basefunction::send_Msg);
        QSignalSpy details(&b, &Basefunction::send_fileDetail);
        b.getFileUrl(dir.filePath("missing.bin"));
        b.refreshFileData(dir.filePath("missing.bin"));
        // A directory counts as a file that cannot be opened, giving the third message.
        b.getFileUrl(dir.path()); // a directory
        QCOMPARE(msgs.count(), 3);
        QCOMPARE(msgs[0], (QVariantList{"Get update file fail!", 0}));
        QCOMPARE(Basefunction::getListInfo().size(), 2);

        // Built-in file numbers with no file here are ignored: no message and no announcement.
        b.getPebroFileUrl(3);
        b.getPebroFileUrl(-1);
        QCOMPARE(msgs.count(), 3);
        QCOMPARE(details.count(), 0);
        QCOMPARE(Basefunction::getListInfo().size(), 2);

        // A new object starts with an empty list.
        Basefunction fresh;
        // Constructing an instance clears the shared list.
        QVERIFY(Basefunction::getListInfo().isEmpty());
    }

    // A file that gives no section is refused: the list and what was announced stay.
    void noSectionKeepsTheList_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("0 bytes") << QByteArray();
        QTest::newRow("3 bytes") << QByteArray::fromHex("5759AD");
        QTest::newRow("payload past the end") << SectionBuilder().withLength(5000).withPayload(payloadOf(100, 2)).bytes();
        QTest::newRow("unknown guid first")
            << SectionBuilder().withGuid("00112233445566778899AABBCCDDEEFF").withPayload("x").bytes();
        QTest::newRow("bad checksum first") << SectionBuilder().withPayload(payloadOf(40, 6)).withSum(0x1234).bytes();
    }
    // A file that yields no section makes both calls return false and leaves the list and the
    // announced sections unchanged.
    void noSectionKeepsTheList()
    {
        QFETCH(QByteArray, file);
        Basefunction b;
        QVERIFY(b.getFileUrl(put("two.bin", twoSections())));
        const auto before = Basefunction::getListInfo();
        QSignalSpy details(&b, &Basefunction::send_fileDetail);
        QVERIFY(!b.getFileUrl(put("none.bin", file)));
        QVERIFY(!b.refreshFileData(put("none.bin", file)));
        QCOMPARE(details.count(), 0);
        const auto after = Basefunction::getListInfo();
        QCOMPARE(after.size(), 2);
        QCOMPARE(after[0].data, before[0].data);
        QCOMPARE(after[1].data, before[1].data);
        // The announced sections are still those of the first file.
        QVERIFY(b.refreshFileData(put("two.bin", twoSections())));
    }

    // The silent read tells whether the file still gives the sections announced last.
    void refreshComparesWithAnnounced()
    {
        const QByteArray mcu = SectionBuilder().withName("MCU_MAIN").withAddress(0x0102).withVersion(2, 3)
                                   .withPayload(payloadOf(300, 1)).bytes();
        const QByteArray fpga = SectionBuilder().withGuid(kGuidFpga).withName("FPGA").withAddress(7).withVersion(1, 5)
                                    .withPayload(payloadOf(1000, 9)).bytes();
        Basefunction b;
        const QString path = put("file.bin", mcu + fpga);
        // Before any announcement there is nothing to match, so refresh returns false.
        QVERIFY(!b.refreshFileData(path)); // nothing announced yet
        QVERIFY(b.getFileUrl(path));
        QVERIFY(b.refreshFileData(path));
        const auto mcuWith = [](const QByteArray &name, int kind, quint16 address, uchar minor, int length) {
            return SectionBuilder().withKind(kind).withName(name).withAddress(address).withVersion(2, minor)
                .withPayload(payloadOf(length, 1)).bytes();
        };
        // Each entry differs from the announced `mcu + fpga` in one respect: order, count, or one
        // header field or payload.
        const struct { QByteArray file; int sections; } changed[] = {
            {fpga + mcu, 2},
            {mcu, 1},
            {mcu + fpga + mcu, 3},
            {mcuWith("MCU_MAIN", 0, 0x0102, 4, 300) + fpga, 2}, // version
            {mcuWith("MCU_MAIN", 0, 0x0103, 3, 300) + fpga, 2}, // address
            {mcuWith("MCU_MAIN", 0, 0x0102, 3, 301) + fpga, 2}, // payload length
            {mcuWith("MCU_MAIX", 0, 0x0102, 3, 300) + fpga, 2}, // name
            {mcuWith("MCU_MAIN", 2, 0x0102, 3, 300) + fpga, 2}, // kind
            {mcu + SectionBuilder().withGuid(kGuidFpga).withName("FPGA").withAddress(7).withVersion(1, 5)
                       .withPayload(payloadOf(1000, 4)).bytes(), 2}, // payload and its checksum
        };
        for (const auto &c : changed) {
            // A mismatch returns false yet still replaces the shared list with what the file now
            // gives.
            QVERIFY(!b.refreshFileData(put("file.bin", c.file)));
            // The engine's list is the file as it is now.
            QCOMPARE(Basefunction::getListInfo().size(), c.sections);
        }
        QVERIFY(!b.refreshFileData(dir.filePath("gone.bin")));
        // A new announcement makes the reordered file the reference, so refresh succeeds again.
        QVERIFY(b.getFileUrl(put("file.bin", fpga + mcu)));
        QVERIFY(b.refreshFileData(put("file.bin", fpga + mcu)));
    }

    // Payload bytes changed behind the very same headers count as a change; the same bytes
    // written again do not, whatever the file's time stamp.
    void refreshSeesPayloadBytes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("newTime");
        QTest::addColumn<bool>("same");
        const auto mcu = [](const QByteArray &payload) {
            return SectionBuilder().withName("MCU_MAIN").withAddress(0x0102).withVersion(2, 3).withPayload(payload).bytes();
        };
        const auto fpga = [](const QByteArray &payload) {
            return SectionBuilder().withGuid(kGuidFpga).withName("FPGA").withAddress(7).withVersion(1, 5)
                .withPayload(payload).bytes();
        };
        // Both keep the payload's length and byte sum, so every header, checksum included, stays.
        QByteArray swapped = payloadOf(1000, 9);
        // Swapping two bytes, or reversing the payload, keeps its length and byte sum, so every
        // header, checksum included, stays the same.
        const char c = swapped[500];
        swapped[500] = swapped[501];
        swapped[501] = c;
        QByteArray reversed = payloadOf(300, 1);
        std::reverse(reversed.begin(), reversed.end());
        // These two rows show that the file's modification time plays no part in the comparison.
        QTest::newRow("same bytes") << twoSections() << false << true;
        QTest::newRow("same bytes, newer time stamp") << twoSections() << true << true;
        QTest::newRow("two payload bytes swapped") << mcu(payloadOf(300, 1)) + fpga(swapped) << false << false;
        QTest::newRow("payload rebuilt, same headers") << mcu(reversed) + fpga(payloadOf(1000, 9)) << false << false;
    }
    void refreshSeesPayloadBytes()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, newTime);
        QFETCH(bool, same);
        Basefunction b;
        const QString path = put("file.bin", twoSections());
        QVERIFY(b.getFileUrl(path));
        const auto before = Basefunction::getListInfo();
        put("file.bin", file);
        if (newTime) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Moves the modification time an hour later on the freshly written file.
            QVERIFY(f.setFileTime(QFileInfo(path).lastModified().addSecs(3600), QFileDevice::FileModificationTime));
        }
        QSignalSpy details(&b, &Basefunction::send_fileDetail);
        // Refresh returns true only when the payload bytes match as well as the headers, and it
        // never announces.
        QCOMPARE(b.refreshFileData(path), same);
        QCOMPARE(details.count(), 0);
        // The engine's list is the file as it is now, under the headers announced.
        const auto after = Basefunction::getListInfo();
        QCOMPARE(after.size(), before.size());
        QByteArray written;
        for (int i = 0; i < after.size(); ++i) {
            // `HeaderSize` is the 128-byte header seen in the other tests; the headers must equal
            // those announced while the whole records equal the new file.
            QCOMPARE(after[i].data.left(Basefunction::HeaderSize), before[i].data.left(Basefunction::HeaderSize));
            written += after[i].data;
        }
        QCOMPARE(written, file);
    }

    void builtInFiles()
    {
        // `getPebroFileUrl` reads built-in files from the application's own directory, so the test
        // writes a section there under the name that number 1 opens and removes it after the read.
        const QString path = QCoreApplication::applicationDirPath() + "/Qt5Quickd.dll";
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(SectionBuilder().withName("PEBRO").withPayload("fw").bytes());
        }
        Basefunction b;
        QSignalSpy details(&b, &Basefunction::send_fileDetail);
        b.getPebroFileUrl(1);
        QFile::remove(path);
        QCOMPARE(details.count(), 1);
        QCOMPARE(details[0].value(0).toString(), QString("PEBRO"));
    }

    void fileUrls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "update.bin";
        QTest::newRow("space") << "my update file.bin";
        QTest::newRow("non-ascii") << QString::fromUtf8("固件 更新#1%.bin");
    }
    // `getFileUrl` accepts both a percent-encoded file URL and a plain path, including names with
    // spaces, non-ASCII characters, '#' and '%'.
    void fileUrls()
    {
        QFETCH(QString, name);
        const QString path = put(name, twoSections());
        const QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
        Basefunction b;
        b.getFileUrl(url);
        QCOMPARE(Basefunction::getListInfo().size(), 2);
        b.getFileUrl(path);
        QCOMPARE(Basefunction::getListInfo().size(), 2);
        // The interface's own conversion keeps the escapes: "file:///" becomes "/".
        QSignalSpy msgs(&b, &Basefunction::send_Msg);
        b.refreshFileData(url.mid(7));
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(Basefunction::getListInfo().size(), 2);
    }

    void saveLog()
    {
        Basefunction b;
        QSignalSpy msgs(&b, &Basefunction::send_Msg);
        const QString path = dir.filePath(QString::fromUtf8("log dir é/更新 log.txt"));
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        const QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);

        // A log much longer than the next one, so a file that was not truncated would show
        // leftover text.
        const QString longLog = QString::fromUtf8("2026-01-01 10:00:00:000-----开始\n").repeated(20);
        b.saveLogFile(longLog, url);
        b.saveLogFile(QStringLiteral("short\n"), url);
        QCOMPARE(msgs.count(), 0);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Each save replaces the file's contents, written as UTF-8, so only the short log remains.
        QCOMPARE(QString::fromUtf8(f.readAll()), QStringLiteral("short\n"));
        f.close();

        b.saveLogFile(longLog, url);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()), longLog);

        // Saving into a directory that does not exist sends exactly one "Save log file fail!"
        // message.
        b.saveLogFile("x", QUrl::fromLocalFile(dir.filePath("no/such/dir/log.txt")).toString());
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs[0].value(0).toString(), QString("Save log file fail!"));
    }
};

QTEST_GUILESS_MAIN(TstUpdateFile)
#include "tst_updatefile.moc"
