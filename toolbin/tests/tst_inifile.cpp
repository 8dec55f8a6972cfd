// The INI file class: read and written as QSettings reads and writes the same file, except that
// no value is ever decoded into anything but text.
#include "debugcapture.h"
#include "filebytes.h"
#include "utility_inifile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::DebugCapture;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// What the program makes of a value QSettings read: a list's elements joined with ",".
QString nativeText(const QVariant &v)
{
    // A comma-separated value comes back from QSettings as a string list, so the reference joins
    // its elements with "," and no spaces.
    return v.type() == QVariant::StringList ? v.toStringList().join(',') : v.toString();
}

// Texts that the writer has to escape, quote or mark.
QStringList trickyTexts()
{
    // Covers leading and trailing blanks, list, comment and key separators, quotes, backslashes,
    // "@" markers, control characters including NUL, and characters beyond ASCII.
    return {" lead", "trail ", "  ", "", "a,b", "a;b", "a=b", "say \"hi\"", "back\\slash", "@at", "@@two",
            "@Variant(x)", "@ByteArray(x)", QString("nul") + QChar(0) + "1", QString("\x01\x1f\x7f"),
            "\a\b\f\n\r\t\v", QString::fromUtf8("\xc3\xa9" "a \xc3\xa9g"), QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87"),
            QString::fromUtf8("\xf0\x9f\x98\x80" "0"), "tab\tend\t", " , ", "\"", "\\x41"};
}

// Texts drawn from the characters that matter to the format, the same on every run.
QStringList generatedTexts(int count)
{
    // QChar(0) is appended on its own because fromUtf8 on a C string literal would stop at the
    // NUL.
    const QString alphabet = QString::fromUtf8(" \t,;=\"\\@x0aF\n\r\x01()%/\xc3\xa9\xe4\xb8\xad") + QChar(0);
    // The fixed seed yields the same sequence on every run, so a failing text can be reproduced.
    QRandomGenerator random(20240607);
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        QString t;
        // Lengths run from 0 to 11, so some texts are empty.
        const int length = random.bounded(12);
        for (int n = 0; n < length; ++n)
            t += alphabet.at(random.bounded(alphabet.size()));
        texts << t;
    }
    return texts;
}

using Write = QPair<QString, QVariant>; // "group/key" and the value

} // namespace

// Lets QList<Write> serve as a QTest data column.
Q_DECLARE_METATYPE(QList<Write>)

class TstIniFile : public QObject
{
    Q_OBJECT
    QTemporaryDir *dir = nullptr;
    // Path of the file under test, inside a folder that is new for each test function.
    QString file;

private slots:
    void init()
    {
        // init runs before each test function, so every test starts without a settings file.
        dir = new QTemporaryDir;
        file = dir->filePath("settings.ini");
    }
    // Deleting the QTemporaryDir removes the folder together with every file the test wrote.
    void cleanup() { delete dir; }

    // Every key QSettings finds reads the same text, whatever the quoting, escapes, blanks,
    // comments, line ends and group names.
    void readsAsQSettingsReads_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("quotes and escapes")
            << QByteArray("[G]\na=\"  quoted  \"\nb=\\a\\b\\f\\n\\r\\t\\v\\\"\\'\\?\\\\\nc=\\x41\\x4e2dz\\x1F600\nd=\\101\\0\\7777\n"
                          "e=x\\qy\nf=\\x\ng=end\\\nh=\"a\"b\"c\"\ni=\\x41\n");
        QTest::newRow("blanks and lists")
            << QByteArray("[G]\na =   spaced out  \t\nb=one, two ,three\nc=\"x, y\",z\nd=a\\t , \" b \"\ne=,\nf=  \n"
                          "g=a\\ \nh=@@at\ni=@@a,@@b\n");
        QTest::newRow("comments and odd lines")
            << QByteArray("; comment\n[G]\n  ; indented comment\na=1 ; trailing comment\nno equals sign\nb=\"x;y\"\n"
                          "c = 2\n[broken\nd=3\n[G2] e=4\nf=5\n");
        QTest::newRow("groups and keys")
            << QByteArray("top=1\n[General]\ng=2\n[%General]\nh=3\n[a%20b]\nk=4\n[u%U4E2D]\nk%2F1=5\nsub\\key=6\n"
                          "[x\\y]\nz=7\n[ spaced ]\nq=8\n");
        QTest::newRow("repeated keys and groups")
            << QByteArray("[G]\na=1\na=2\n[H]\nb=1\n[G]\na=3\nc=4\n");
        QTest::newRow("carriage returns and continued lines")
            << QByteArray("[G]\r\na=1\r\nb=\"two\r\nlines\"\r\nc=con\\\r\ntinued\r\n\rd=4\re=5");
        QTest::newRow("bytes beyond ASCII")
            << QByteArray("[G]\na=caf\xe9\nb=\xe4\xb8\xad\n");
        QTest::newRow("UTF-8 byte order mark")
            << QByteArray("\xef\xbb\xbf[G]\na=caf\xc3\xa9\nb=\xe4\xb8\xad,\xc3\xa9\n");
        QTest::newRow("values QSettings writes") << QByteArray(); // filled by the test
    }
    void readsAsQSettingsReads()
    {
        QFETCH(QByteArray, content);
        // The empty row has QSettings write 23 tricky and 200 generated texts, spread over groups
        // G0..G6; text 9 goes to key "G2/k9".
        if (content.isEmpty()) {
            // This QSettings writes the file when it goes out of scope at the end of the branch,
            // before the second instance below reads it.
            QSettings native(file, QSettings::IniFormat);
            const QStringList texts = trickyTexts() + generatedTexts(200);
            for (int i = 0; i < texts.size(); ++i)
                native.setValue(QString("G%1/k").arg(i % 7) + QString::number(i), texts[i]);
        } else {
            QVERIFY(writeFile(file, content));
        }
        QSettings native(file, QSettings::IniFormat);
        // The keys QSettings finds set what is checked; lines it drops are not looked up.
        const QStringList keys = native.allKeys();
        QVERIFY(!keys.isEmpty());
        // Collects debug output while reading; readable files like these must log nothing.
        DebugCapture log;
        const Utility_IniFile ini(file);
        for (const QString &key : keys) {
            // An empty group with a "group/key" path looks a key up by the same path QSettings
            // reports, top-level keys included.
            const std::optional<QString> text = ini.text(QString(), key);
            QVERIFY2(text, qPrintable(key));
            QCOMPARE(*text, nativeText(native.value(key)));
        }
        QVERIFY2(log.messages().isEmpty(), qPrintable(log.messages().join('\n')));
        // A missing key or group gives no value rather than an empty text.
        QVERIFY(!ini.text("G", "nosuchkey"));
        QVERIFY(!ini.text("nosuchgroup", "a"));
    }

    // A value that QSettings would decode into anything but text is missing, warned about
    // once per read naming the file and the key; the other keys still read.
    void unusableValues_data()
    {
        // Rows marked false must read as missing. Rows marked true give the listed text: "@@" is
        // undone, unknown markers and unclosed parentheses stay as written, and a string marker
        // gives text even when it holds a NUL.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("text");
        QTest::newRow("variant asking for 2^64 bytes") << QByteArray(R"(@Variant(\0\0\0\tt-cmapsx7f))") << false << QString();
        QTest::newRow("byte array") << QByteArray("@ByteArray(abc)") << false << QString();
        QTest::newRow("date and time") << QByteArray(R"(@DateTime(\0\0\0\x10\0))") << false << QString();
        QTest::newRow("rectangle") << QByteArray("@Rect(1 2 3 4)") << false << QString();
        QTest::newRow("size") << QByteArray("@Size(1 2)") << false << QString();
        QTest::newRow("point") << QByteArray("@Point(1 2)") << false << QString();
        QTest::newRow("invalid") << QByteArray("@Invalid()") << false << QString();
        // Quoting or escaping the "@" still counts as a marker, so these values are unusable too.
        QTest::newRow("quoted variant") << QByteArray(R"x("@Variant(\0\0\0\x7f)")x") << false << QString();
        QTest::newRow("escaped variant") << QByteArray(R"(\x40Variant(\0\0\0\x7f))") << false << QString();
        // One unusable element makes the whole list unusable.
        QTest::newRow("list element") << QByteArray("a, @Rect(1 2 3 4)") << false << QString();
        QTest::newRow("doubled at") << QByteArray("@@Rect(1 2 3 4)") << true << QString("@Rect(1 2 3 4)");
        QTest::newRow("list of doubled at") << QByteArray("@@a, b") << true << QString("@a,b");
        QTest::newRow("unknown marker") << QByteArray("@Thing(1)") << true << QString("@Thing(1)");
        QTest::newRow("no closing parenthesis") << QByteArray("@Rect(1 2 3 4") << true << QString("@Rect(1 2 3 4");
        QTest::newRow("text holding a NUL") << QByteArray(R"(@String(a\0b))") << true << QString("a") + QChar(0) + "b";
    }
    void unusableValues()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, usable);
        QFETCH(QString, text);
        // Another group before G and a good key after the bad one show that the reads around it
        // still work.
        QVERIFY(writeFile(file, "[A]\nx=1\n\n[G]\nbad=" + value + "\ngood=2\n"));
        DebugCapture log;
        const Utility_IniFile ini(file);
        const std::optional<QString> read = ini.text("G", "bad");
        QCOMPARE(bool(read), usable);
        if (usable)
            QCOMPARE(*read, text);
        QCOMPARE(ini.text("G", "bad").has_value(), usable);
        // Two lookups on one object produced one warning, which names both the file and "G/bad".
        QCOMPARE(log.countWithAll({file, "G/bad"}), usable ? 0 : 1);
        QCOMPARE(ini.text("G", "good"), std::optional<QString>("2"));
        QCOMPARE(ini.text("A", "x"), std::optional<QString>("1"));

        // A later read warns again; a write keeps the line as it was.
        Utility_IniFile writer(file);
        QCOMPARE(writer.text("G", "bad").has_value(), usable);
        // A second object reading the same file warns once more, making two.
        QCOMPARE(log.countWithAll({file, "G/bad"}), usable ? 0 : 2);
        QVERIFY(writer.set("G", "good", 3));
        QVERIFY(writer.save());
        // Only the changed line differs; the unusable line is written back byte for byte.
        QCOMPARE(readFile(file), "[A]\nx=1\n\n[G]\nbad=" + value + "\ngood=3\n");
    }

    // The file comes out byte for byte as QSettings writes it for the same values.
    void writesAsQSettingsWrites_data()
    {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<QList<Write>>("writes");
        QTest::newRow("new file, sorted")
            << QByteArray() << QList<Write>{{"PARAMS/Switch", 1}, {"PARAMS/PosX", 2}, {"COFIGTYPE/TYPE", "OSD"},
                                            {"PARAMS/FontSize_1", 3}, {"PARAMS/FontStrikeout", true}, {"PARAMS/FontStyle", 0},
                                            {"PARAMS/OutPath", "/o"}, {"PARAMS/OSDIndex", 9}, {"PARAMS/a", 1}, {"PARAMS/_", 1}};
        // Groups B and D with a gap between them, so added groups and keys show where they land in
        // order.
        const QByteArray existing = "[B]\nb=1\nd=2\n\n[D]\nx=1\n";
        QTest::newRow("keys added to groups") << existing
                                              << QList<Write>{{"B/a", 1}, {"B/c", 2}, {"B/e", 3}, {"D/A", 4}, {"D/y", 5}};
        // Lower-case "a" checks how group order treats case next to the upper-case names.
        QTest::newRow("groups added") << existing << QList<Write>{{"A/k", 1}, {"C/k", 2}, {"E/k", 3}, {"a/k", 4}};
        // B/b is set twice, and only the last value, 8, may reach the file.
        QTest::newRow("values changed") << existing << QList<Write>{{"B/d", "new"}, {"D/x", false}, {"B/b", -7}, {"B/b", 8}};
        // "top" has no slash and is set with an empty group; "General/k" uses the name QSettings
        // also gives the section for keys without a group.
        QTest::newRow("keys outside groups") << existing << QList<Write>{{"top", 1}, {"General/k", 3}};
        // Spaces, a slash, characters beyond ASCII and "%" in keys and groups must be escaped
        // exactly as QSettings escapes them.
        QTest::newRow("keys to escape") << existing
                                        << QList<Write>{{"B/a b", 1}, {"B/x/y", 2}, {QString::fromUtf8("B/\xc3\xa9\xe4\xb8\xad"), 3},
                                                        {"sp ace/k", 4}, {"B/%", 5}};
        QList<Write> texts;
        for (const QString &t : trickyTexts() + generatedTexts(200))
            texts << Write{QString("T%1/k%2").arg(texts.size() % 5).arg(texts.size()), t};
        QTest::newRow("texts") << QByteArray() << texts;
        // T0/k0 already holds "x", so the first text replaces that line instead of adding one.
        QTest::newRow("texts over texts") << QByteArray("[T0]\nk0=x\n") << texts;
        QTest::newRow("int and bool kinds")
            << QByteArray() << QList<Write>{{"N/i", -2147483647 - 1}, {"N/u", 4294967295u}, {"N/l", -(qlonglong(1) << 40)},
                                            {"N/t", true}, {"N/f", false}};
    }
    void writesAsQSettingsWrites()
    {
        QFETCH(QByteArray, existing);
        QFETCH(QList<Write>, writes);
        // The reference file sits beside the one under test, and both start from the same bytes.
        const QString nativeFile = dir->filePath("native.ini");
        if (!existing.isEmpty()) {
            QVERIFY(writeFile(file, existing));
            QVERIFY(writeFile(nativeFile, existing));
        }
        {
            // Scoped so that this QSettings writes its file on destruction, before the comparison.
            QSettings native(nativeFile, QSettings::IniFormat);
            for (const Write &w : writes)
                native.setValue(w.first, w.second);
        }
        Utility_IniFile ini(file);
        for (const Write &w : writes) {
            // Splits at the first slash only: "B/x/y" becomes group B and key "x/y", and a path
            // with no slash gets an empty group and the whole path as key.
            const int slash = w.first.indexOf('/');
            QVERIFY(ini.set(slash < 0 ? QString() : w.first.left(slash), w.first.mid(slash + 1), w.second));
        }
        QVERIFY(ini.save());
        QCOMPARE(readFile(file), readFile(nativeFile));

        // And each value reads back as written.
        const Utility_IniFile again(file);
        QSettings native(nativeFile, QSettings::IniFormat);
        for (const Write &w : writes)
            QCOMPARE(again.text(QString(), w.first), std::optional<QString>(nativeText(native.value(w.first))));
    }

    // Lines that QSettings would rewrite or drop stay as they were; only the lines set change.
    void editsKeepOtherLines()
    {
        // The same unusable variant value as in unusableValues; an edit must carry it through
        // untouched.
        const QByteArray bomb = R"(@Variant(\0\0\0\tt-cmapsx7f))";
        // CRLF line ends, a comment, a padded key with a trailing comment, a line without "=", and
        // a last line with no line end.
        QVERIFY(writeFile(file, "; made by hand\r\n[G]\r\n  b = 1 ; note\r\nnot a setting\r\nbad=" + bomb
                                    + "\r\nd=2\r\n\r\n[Z]\r\nz=1"));
        Utility_IniFile ini(file);
        QVERIFY(ini.set("G", "b", "x y"));
        QVERIFY(ini.set("G", "c", 3));
        QVERIFY(ini.set("G", "e", true));
        QVERIFY(ini.set("M", "m", 4));
        QVERIFY(ini.set("Z", "zz", 5));
        QVERIFY(ini.set("A", "a", 6));
        QVERIFY(ini.save());
        // Kept and edited lines keep CRLF, while new lines end in LF. "b" loses its padding but
        // keeps its comment, c and e go in key order around d, groups A and M go in group order,
        // and z=1 gains an LF before zz.
        QCOMPARE(readFile(file), "; made by hand\r\n[A]\na=6\n\n[G]\r\n  b=x y; note\r\nnot a setting\r\nbad=" + bomb
                                     + "\r\nc=3\nd=2\r\ne=true\n\r\n[M]\nm=4\n\n[Z]\r\nz=1\nzz=5\n");
    }

    void savesOnlyWhatWasSet()
    {
        {
            Utility_IniFile ini(file);
            QVERIFY(!ini.text("G", "a"));
            // Double, byte array and invalid values are refused and change nothing.
            QVERIFY(!ini.set("G", "a", 1.5));
            QVERIFY(!ini.set("G", "a", QByteArray("x")));
            QVERIFY(!ini.set("G", "a", QVariant()));
            // Saving with nothing set succeeds and creates no file.
            QVERIFY(ini.save());
        }
        QVERIFY2(!QFile::exists(file), "nothing set, nothing written");

        // Missing folders on the path are created when saving.
        const QString nested = dir->filePath("new/folder/settings.ini");
        Utility_IniFile made(nested);
        QVERIFY(made.set("G", "a", 1));
        QVERIFY(made.save());
        QCOMPARE(readFile(nested), QByteArray("[G]\na=1\n"));

        // A folder where the file should be can neither be read nor replaced.
        QVERIFY(QDir(dir->path()).mkdir("folder.ini"));
        Utility_IniFile folder(dir->filePath("folder.ini"));
        QVERIFY(!folder.isReadable());
        QVERIFY(folder.set("G", "a", 1));
        QVERIFY(!folder.save());
        QVERIFY(QFileInfo(dir->filePath("folder.ini")).isDir());

        // A plain file where the folder should be.
        QVERIFY(writeFile(dir->filePath("plain"), "x"));
        Utility_IniFile blocked(dir->filePath("plain/settings.ini"));
        QVERIFY(blocked.isReadable());
        QVERIFY(blocked.set("G", "a", 1));
        QVERIFY(!blocked.save());
    }
};

// Runs the slots with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TstIniFile)
#include "tst_inifile.moc"
