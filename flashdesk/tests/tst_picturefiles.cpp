// Logo, still and effect files: byte-exact fixtures, size limits and write failures.
#include "uiproclogosetting_desktop.h"
#include "uiprocstillsetting_desktop.h"
#include "uiproeffectsetting_desktop.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Strips the spaces so fixtures can be written in readable groups, then turns each hex pair into
// one byte.
QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// Returns an empty array when the file cannot be opened, so a missing output never equals a
// non-empty fixture.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds the expected 16-byte name field: each of the first 8 ASCII characters sits at an even
// offset with a zero byte after it, which is little-endian UTF-16 for ASCII, and the rest stays
// zero. For example, "AB" gives 41 00 42 00 followed by 12 zero bytes, and "ABCDEFGHIJ" is cut to
// "ABCDEFGH".
QByteArray nameBytes(const char *ascii)
{
    QByteArray out(16, '\0');
    for (int i = 0; ascii[i] && i < 8; ++i)
        out[2 * i] = ascii[i];
    return out;
}

// Saves a 24-bit BMP of `w` x `h`, white, with the pixels listed as shape set to black.
QString makeBmp(const QTemporaryDir &dir, const QString &name, int w, int h, const QList<QPoint> &shape = {},
                QRgb background = qRgb(255, 255, 255), QRgb fill = qRgb(0, 0, 0))
{
    QImage img(w, h, QImage::Format_RGB888);
    // White is the background by default; tests pass #FFFFFF as the key colour, so only the black
    // shape pixels count as picture.
    img.fill(QColor(background));
    for (const QPoint &p : shape)
        img.setPixel(p, fill);
    const QString path = dir.filePath(name);
    img.save(path, "BMP");
    return path;
}

// Expands inclusive x ranges on row y into points. For example, rowRuns(1, {{2,4}}) gives (2,1),
// (3,1) and (4,1).
QList<QPoint> rowRuns(int y, const QList<QPair<int, int>> &runs)
{
    QList<QPoint> pts;
    for (const auto &r : runs)
        for (int x = r.first; x <= r.second; ++x)
            pts << QPoint(x, y);
    return pts;
}

} // namespace

// Writes picture files with each writer and compares them with hand-built bytes, one data row per
// case.
class TstPictureFiles : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function, but all of them share the one folder, so file names such as
    // shape.bmp are overwritten from row to row.
    void init() { QVERIFY(m_dir.isValid()); }

    // The logo and still writers get the same source and must produce identical bytes. The opaque
    // and transparent rows differ only in the byte after FFFFFF (01 versus 00), and the long-name
    // row shows that names are cut to 8 characters.
    void logoAndStillBytes_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("transparent") << true << "AB" << (nameBytes("AB") + hex("0200 0100 FFFFFF00 00000001"));
        QTest::newRow("opaque") << false << "" << (QByteArray(16, '\0') + hex("0200 0100 FFFFFF01 00000001"));
        QTest::newRow("long name") << true << "ABCDEFGHIJ"
                                   << (nameBytes("ABCDEFGH") + hex("0200 0100 FFFFFF00 00000001"));
    }
    void logoAndStillBytes()
    {
        QFETCH(bool, transparent);
        QFETCH(QString, name);
        QFETCH(QByteArray, expected);
        // The 2x1 source has a white pixel 0 and a black pixel 1.
        const QString src = makeBmp(m_dir, "wb.bmp", 2, 1, {QPoint(1, 0)});
        UiprocLogoSetting_Desktop logo;
        UiprocStillSetting_Desktop still;
        const QString out1 = m_dir.filePath("LOGO_001.bin");
        const QString out2 = m_dir.filePath("STIL_001.bin");
        // The key colour goes in as a string for the logo and as Qt::white for the still; both are
        // white, so both files must match the same fixture.
        QVERIFY(logo.creatLogo(src, out1, name, QColor("#FFFFFF"), transparent));
        QVERIFY(still.creatStill(src, out2, name, QColor(Qt::white), transparent));
        QCOMPARE(readAll(out1), expected);
        QCOMPARE(readAll(out2), expected);
    }

    void utf16NameIsLittleEndian()
    {
        const QString src = makeBmp(m_dir, "one.bmp", 1, 1);
        UiprocLogoSetting_Desktop logo;
        const QString out = m_dir.filePath("o.bin");
        QVERIFY(logo.creatLogo(src, out, QString::fromUtf8("\xe4\xb8\xad" "A"), QColor(Qt::black), false));
        // The first four bytes are the name's first two UTF-16 code units, low byte first. The
        // non-ASCII character and the "A" are each checked for byte order.
        QCOMPARE(readAll(out).left(4), hex("2D4E 4100"));
    }

    // The rows bound the limits: still accepts 128x128 but not 129 wide, and logo accepts up to
    // 256 wide and 128 high, failing at 257x10 and 10x129.
    void sizeLimits_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("still");
        QTest::addColumn<bool>("logo");
        QTest::newRow("128x128") << 128 << 128 << true << true;
        QTest::newRow("129x128") << 129 << 128 << false << true;
        QTest::newRow("256x128") << 256 << 128 << false << true;
        QTest::newRow("257x10") << 257 << 10 << false << false;
        QTest::newRow("10x129") << 10 << 129 << false << false;
    }
    void sizeLimits()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, still);
        QFETCH(bool, logo);
        // Each size gets its own file name, so a row never reads a file left by another row.
        const QString src = makeBmp(m_dir, QString("s%1x%2.bmp").arg(w).arg(h), w, h);
        QCOMPARE(UiprocStillSetting_Desktop().checkFileSize(src), still);
        QCOMPARE(UiprocLogoSetting_Desktop().checkFileSize(src), logo);
    }

    // checkFileExist looks only at presence, so a file whose content is not an image still passes.
    // checkFileSize and the creat calls here reject that file because it cannot be loaded as a
    // picture.
    void unreadableOrMissingSource()
    {
        const QString junk = m_dir.filePath("junk.bmp");
        {
            QFile f(junk);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a picture");
        }
        const QString missing = m_dir.filePath("missing.bmp");
        UiprocLogoSetting_Desktop logo;
        UiprocStillSetting_Desktop still;
        uiproEffectsetting_desktop effect;
        QVERIFY(!logo.checkFileSize(junk));
        QVERIFY(!still.checkFileSize(junk));
        QVERIFY(!logo.checkFileExist(missing));
        QVERIFY(logo.checkFileExist(junk));
        QVERIFY(effect.checkFileExist(junk));
        const QString out = m_dir.filePath("never.bin");
        QVERIFY(!logo.creatLogo(missing, out, "x", QColor(Qt::white), true));
        QVERIFY(!still.creatStill(junk, out, "x", QColor(Qt::white), true));
        QVERIFY(!effect.creatEffect(missing, out, "x", QColor(Qt::white)));
        QVERIFY(!effect.creatMoneEffect(junk, out, QColor(Qt::white)));
        // A failed call must leave no output file behind, not even an empty one.
        QVERIFY(!QFile::exists(out));
    }

    // The 500-byte old file must shrink to the 28-byte result (16 name bytes plus 12), so the
    // writer has to truncate the file rather than write over its start.
    void overwriteLeavesNoTailAndFailedWriteIsReported()
    {
        const QString src = makeBmp(m_dir, "wb2.bmp", 2, 1, {QPoint(1, 0)});
        const QString out = m_dir.filePath("old.bin");
        {
            QFile f(out);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(500, 'x'));
        }
        UiprocLogoSetting_Desktop logo;
        QVERIFY(logo.creatLogo(src, out, "A", QColor(Qt::white), true));
        QCOMPARE(readAll(out).size(), 28);

        // A path inside a missing folder cannot be written.
        QVERIFY(!logo.creatLogo(src, m_dir.filePath("nofolder/x.bin"), "A", QColor(Qt::white), true));
        uiproEffectsetting_desktop effect;
        QVERIFY(!effect.creatEffect(src, m_dir.filePath("nofolder/e.bin"), "A", QColor(Qt::white)));
        QVERIFY(!effect.creatMoneEffect(src, m_dir.filePath("nofolder/m.bin"), QColor(Qt::white)));
        // /dev/full opens but fails every write, so this checks that write errors are reported,
        // not just open errors. The check is skipped where the device does not exist.
        if (QFile::exists("/dev/full"))
            QVERIFY(!logo.creatLogo(src, "/dev/full", "A", QColor(Qt::white), true));
    }

    // Expected effect bytes that follow the name field. Every row ends with FFFFFFFF, and an image
    // holding only the key colour gives nothing but that terminator. The "three runs keep two" row
    // is the same length as "two runs", so the third run on a row is dropped.
    void effectShape_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QList<QPoint>>("shape");
        QTest::addColumn<QByteArray>("body"); // after the name field

        QTest::newRow("key colour only") << 10 << 3 << QList<QPoint>() << hex("FFFFFFFF");
        QTest::newRow("one run") << 10 << 3 << rowRuns(1, {{2, 4}}) << hex("00000100 03000200 FFFFFFFF");
        QTest::newRow("two runs") << 10 << 3 << rowRuns(1, {{1, 2}, {5, 7}})
                                  << hex("00000100 02000180 03000500 FFFFFFFF");
        QTest::newRow("three runs keep two") << 10 << 1 << rowRuns(0, {{0, 0}, {2, 3}, {6, 8}})
                                             << hex("00000000 01000080 02000200 FFFFFFFF");
        QTest::newRow("run reaches right edge") << 10 << 1 << rowRuns(0, {{7, 9}}) << hex("00000000 03000700 FFFFFFFF");
        QTest::newRow("second run to edge") << 10 << 1 << rowRuns(0, {{0, 1}, {8, 9}})
                                            << hex("00000000 02000080 02000800 FFFFFFFF");
        QTest::newRow("blank row inside shape") << 4 << 4 << (rowRuns(1, {{0, 3}}) + rowRuns(3, {{1, 1}}))
                                                << hex("00000100 04000000 01000100 FFFFFFFF");
        // A start row of 299 on a 300-high image checks a row number that does not fit in one
        // byte.
        QTest::newRow("start row above 255") << 2 << 300 << rowRuns(299, {{1, 1}})
                                             << hex("00002B01 01000100 FFFFFFFF");
    }
    void effectShape()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QList<QPoint>, shape);
        QFETCH(QByteArray, body);
        // Every row rewrites shape.bmp and effe14.bin in the shared folder.
        const QString src = makeBmp(m_dir, "shape.bmp", w, h, shape);
        const QString out = m_dir.filePath("effe14.bin");
        uiproEffectsetting_desktop effect;
        QVERIFY(effect.creatEffect(src, out, "EF", QColor("#FFFFFF")));
        QCOMPARE(readAll(out), nameBytes("EF") + body);
    }

    void effectKeyColourIgnoresAlpha()
    {
        // ARGB32 saved as PNG keeps the alpha channel; a 24-bit BMP would lose it.
        QImage img(3, 1, QImage::Format_ARGB32);
        img.setPixel(0, 0, qRgba(10, 20, 30, 255));
        img.setPixel(1, 0, qRgba(10, 20, 30, 0)); // same colour, transparent: still key colour
        img.setPixel(2, 0, qRgba(10, 20, 31, 255));
        const QString src = m_dir.filePath("alpha.png");
        QVERIFY(img.save(src, "PNG"));
        const QString out = m_dir.filePath("a.bin");
        uiproEffectsetting_desktop effect;
        // Pixels 0 and 1 match the key colour in RGB, while pixel 2 differs by one in blue. The
        // expected body holds a single one-pixel run, so alpha plays no part in matching the key
        // colour.
        QVERIFY(effect.creatEffect(src, out, "", QColor(10, 20, 30)));
        QCOMPARE(readAll(out), QByteArray(16, '\0') + hex("00000000 01000200 FFFFFFFF"));
    }

    // Mask output has width then height as 16-bit little-endian values, then one bit per pixel
    // with shape pixels set and the lowest bit first. In the "bit order" row, pixels 0, 9 and 15
    // give 01 and 82. Every row starts on a new byte, so 10 wide takes 2 bytes per row.
    void mask_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QList<QPoint>>("shape");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("8x2") << 8 << 2 << rowRuns(0, {{0, 7}}) << hex("0800 0200 FF 00");
        QTest::newRow("bit order") << 16 << 1 << rowRuns(0, {{0, 0}, {9, 9}, {15, 15}}) << hex("1000 0100 01 82");
        // Widths that are no multiple of 8 pad each row to whole bytes; nothing spills.
        QTest::newRow("10x2 padded") << 10 << 2 << (rowRuns(0, {{8, 9}}) + rowRuns(1, {{0, 0}}))
                                     << hex("0A00 0200 00 03 01 00");
        QTest::newRow("3x1") << 3 << 1 << rowRuns(0, {{2, 2}}) << hex("0300 0100 04");
    }
    void mask()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QList<QPoint>, shape);
        QFETCH(QByteArray, expected);
        const QString src = makeBmp(m_dir, "mask.bmp", w, h, shape);
        const QString out = m_dir.filePath("mask.bin");
        {
            QFile f(out);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Pre-filling the file with 64 bytes checks that the mask writer truncates; every
            // expected result is shorter than this.
            f.write(QByteArray(64, 'z'));
        }
        uiproEffectsetting_desktop effect;
        QVERIFY(effect.creatMoneEffect(src, out, QColor("#FFFFFF")));
        QCOMPARE(readAll(out), expected);
    }

private:
    // A single folder for the whole test object, which QTemporaryDir deletes together with its
    // files when the object is destroyed.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TstPictureFiles)
#include "tst_picturefiles.moc"
