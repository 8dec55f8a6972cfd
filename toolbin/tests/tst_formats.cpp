/*
 * Tests the format-name tables in Toolbin, each of which turns a one-byte code into a name and a
 * name back into a code. The tests sweep all 256 codes to check how many codes have a name and
 * which names several codes share. They also check that name-to-code gives the lowest code
 * carrying a name, or 0 when nothing matches. Spot checks cover single names, exact matching, the
 * splitting of "WxH@rate" strings, interlace detection, card-type names, and layer counts per
 * model under each operating mode. The mode stays set in Toolbin between calls, so the layer test
 * sets mode 0 again before it returns.
 */
#include "toolbin.h"

#include <QMap>
#include <QSet>
#include <QtTest>

#include <functional>

using ToName = std::function<QString(uchar)>;
using ToCode = std::function<uchar(QString)>;
// Lets the two function types go into QTest data columns; names_data stores ToName values this
// way.
Q_DECLARE_METATYPE(ToName)
Q_DECLARE_METATYPE(ToCode)

class TstFormats : public QObject
{
    Q_OBJECT

    struct Table
    {
        // Label used in failure messages to tell the four tables apart.
        const char *tag;
        ToName toName;
        ToCode toCode;
        // Count of codes in 0..255 whose name is anything but "NULL", for example 72 for hobra.
        int named;
        QMap<int, QString> listNames; // codes whose list holds another name
        // The code lists must be in ascending order, because roundTripOverAllCodes builds them
        // that way and comparing QMap values compares the lists element by element.
        QMap<QString, QList<int>> shared; // names at more than one code
    };

    // Builds the tables fresh on each call. For hobra code 61, the name is "1920x1080@50i", which
    // maps back to 0, while toCode("1280x800@50i") gives 61.
    static QList<Table> tables()
    {
        return {
            {"general", Toolbin::getFormatFromIndex, Toolbin::getIndexFromFormat, 104, {},
             {{"720x480@60i", {36, 71}},     {"720x576@50i", {37, 72}},     {"1920x1080@60r", {52, 66}},
              {"3840x2160@25", {73, 95}},    {"3840x2160@30", {74, 97}},    {"3840x2160@50", {75, 98}},
              {"3840x2160@60", {76, 92}},    {"3840x2160@59.94", {77, 99}}, {"3840x2160@29.97", {78, 96}},
              {"3840x2160@24", {85, 94}},    {"3840x2160@23.98", {86, 93}}}},
            {"hobra", Toolbin::getFormatFromIndex_Hobra, Toolbin::getIndexFromFormat_Hobra, 72,
             {{61, "1280x800@50i"}, {62, "1024x768@59.94i"}}, {}},
            {"hobrapromek", Toolbin::getInputFormatFromIndex_hobrapromek, Toolbin::getInputIndexFromFormat_hobrapromek,
             104, {}, {{"720x480@60i", {36, 71}}, {"720x576@50i", {37, 72}}, {"1920x1080@60r", {52, 66}}}},
            {"bosheran", Toolbin::getFormatFromIndex_BOSHERAN, Toolbin::getIndexFromFormat_BOSHERAN, 100,
             {{64, "1248x936@60"}, {65, "1976x1144@60"}, {83, "1920x2160@59.94"}, {84, "2048x1200@29.97"}},
             {{"1920x1080@60r", {52, 63}}, {"3840x2160@30", {76, 78, 86}}}},
        };
    }

private slots:
    // Every code of every table: name to code gives the code back, except at shared names
    // (lowest code wins) and where the list holds another name (not found, 0).
    void roundTripOverAllCodes()
    {
        for (const Table &t : tables()) {
            // Gathers every code that yields each name in ascending order, so first() is always
            // the lowest such code.
            QMap<QString, QList<int>> byName;
            int named = 0;
            for (int c = 0; c < 256; ++c) {
                const QString name = t.toName(uchar(c));
                // "NULL" marks an unused code, so it is neither counted nor grouped.
                if (name == "NULL")
                    continue;
                ++named;
                byName[name].append(c);
            }
            QCOMPARE(named, t.named);

            // Keeps only names reached from more than one code; in general, "720x480@60i" comes
            // from codes 36 and 71.
            QMap<QString, QList<int>> shared;
            for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
                if (it.value().size() > 1)
                    shared.insert(it.key(), it.value());
            }
            QCOMPARE(shared, t.shared);

            for (int c = 0; c < 256; ++c) {
                const QString name = t.toName(uchar(c));
                // Unused codes, and codes whose lookup list holds another name, must map back to
                // 0. Otherwise the lowest code with that name is expected: bosheran's
                // "3840x2160@30" at 76, 78 and 86 must give 76.
                int expected = 0;
                if (name != "NULL" && !t.listNames.contains(c))
                    expected = byName.value(name).first();
                QVERIFY2(t.toCode(name) == expected,
                         qPrintable(QString("%1 code %2 name %3").arg(t.tag).arg(c).arg(name)));
            }
            // Checks those codes the other way: the listed name does give the code, yet the code's
            // own name differs from it.
            for (auto it = t.listNames.cbegin(); it != t.listNames.cend(); ++it) {
                QCOMPARE(int(t.toCode(it.value())), it.key());
                QVERIFY(t.toName(uchar(it.key())) != it.value());
            }
            // Neither the placeholder name nor an empty string may match a real code.
            QCOMPARE(int(t.toCode("NULL")), 0);
            QCOMPARE(int(t.toCode(QString())), 0);
        }
    }

    void names_data()
    {
        QTest::addColumn<ToName>("toName");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        // g, h, p and b are the four code-to-name functions used by the rows below.
        const ToName g = Toolbin::getFormatFromIndex, h = Toolbin::getFormatFromIndex_Hobra,
                     p = Toolbin::getInputFormatFromIndex_hobrapromek, b = Toolbin::getFormatFromIndex_BOSHERAN;
        QTest::newRow("g0") << g << 0 << "720x480@60p";
        QTest::newRow("g14") << g << 14 << "1920x1080@30psf";
        QTest::newRow("g63") << g << 63 << "1920x1080@59.94i";
        QTest::newRow("g80") << g << 80 << "4096x2160@30";
        QTest::newRow("g99") << g << 99 << "3840x2160@59.94";
        // Gaps inside the range, such as 100..123 for general, read "NULL", while 124..127 hold
        // special names.
        QTest::newRow("g100") << g << 100 << "NULL";
        QTest::newRow("g123") << g << 123 << "NULL";
        QTest::newRow("g124") << g << 124 << "Custom";
        QTest::newRow("g125") << g << 125 << "Genlock";
        QTest::newRow("g126") << g << 126 << "Undefine";
        QTest::newRow("g127") << g << 127 << "No Input";
        QTest::newRow("g200") << g << 200 << "NULL";
        QTest::newRow("h0") << h << 0 << "720x480@60i_2";
        QTest::newRow("h61") << h << 61 << "1920x1080@50i";
        QTest::newRow("h64") << h << 64 << "1920x1200p@50";
        QTest::newRow("h69") << h << 69 << "720x480@60i_2880";
        QTest::newRow("h71") << h << 71 << "Custom";
        QTest::newRow("h72") << h << 72 << "NULL";
        QTest::newRow("h124") << h << 124 << "NULL";
        // p leaves codes such as 79, 80 and 88 unused, yet names codes above them up to 107.
        QTest::newRow("p78") << p << 78 << "3840x2160@29.97";
        QTest::newRow("p79") << p << 79 << "NULL";
        QTest::newRow("p80") << p << 80 << "NULL";
        QTest::newRow("p85") << p << 85 << "3840x2160@24";
        QTest::newRow("p88") << p << 88 << "NULL";
        QTest::newRow("p91") << p << 91 << "3840x1080@60";
        QTest::newRow("p92") << p << 92 << "960x2160@60";
        QTest::newRow("p100") << p << 100 << "4096x2160@60";
        QTest::newRow("p107") << p << 107 << "4096x2160@59.94";
        QTest::newRow("p108") << p << 108 << "NULL";
        QTest::newRow("p127") << p << 127 << "No Input";
        QTest::newRow("b58") << b << 58 << "1280x1280@60";
        QTest::newRow("b59") << b << 59 << "1920x1080@59.94i";
        QTest::newRow("b70") << b << 70 << "720x576@50i2";
        QTest::newRow("b85") << b << 85 << "3840x2160@24";
        QTest::newRow("b92") << b << 92 << "2560x1152@50";
        QTest::newRow("b93") << b << 93 << "NULL";
        QTest::newRow("b97") << b << 97 << "3000x1536@30";
        QTest::newRow("b98") << b << 98 << "NULL";
        QTest::newRow("b124") << b << 124 << "Custom";
    }
    void names()
    {
        QFETCH(ToName, toName);
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(toName(uchar(code)), name);
    }

    // Matching is exact and case-sensitive: a trailing space or lower-case "custom" gives 0. Hobra
    // gives 0 for "1920x1080@50i" because its lookup list holds "1280x800@50i" at 61.
    void lookupIsExact()
    {
        QCOMPARE(int(Toolbin::getIndexFromFormat("3840x2160@60")), 76);
        QCOMPARE(int(Toolbin::getIndexFromFormat("No Input")), 127);
        QCOMPARE(int(Toolbin::getIndexFromFormat("No Input ")), 0);
        QCOMPARE(int(Toolbin::getIndexFromFormat("custom")), 0);
        QCOMPARE(int(Toolbin::getIndexFromFormat_Hobra("1920x1080@50i")), 0);
        QCOMPARE(int(Toolbin::getIndexFromFormat_Hobra("1280x800@50i")), 61);
        QCOMPARE(int(Toolbin::getIndexFromFormat_BOSHERAN("1248x936@60")), 64);
        QCOMPARE(int(Toolbin::getIndexFromFormat_BOSHERAN("3840x2160@30")), 76);
    }

    void formatByStr_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("rate");
        // -1 means "not written"
        QTest::newRow("plain") << "1920x1080@60" << true << 1920 << 1080 << 60;
        // A rate that is not a plain integer, such as "59.94" or "60i", is written as 0, and the
        // call still succeeds.
        QTest::newRow("decimal rate") << "1920x1080@59.94" << true << 1920 << 1080 << 0;
        QTest::newRow("suffix") << "720x480@60i" << true << 720 << 480 << 0;
        // The same holds for height: "1200p" is written as 0.
        QTest::newRow("p in height") << "1920x1200p@50" << true << 1920 << 0 << 50;
        QTest::newRow("no at") << "Custom" << false << -1 << -1 << -1;
        // The call fails without an "x", yet the rate after "@" has already been written as 50, so
        // outputs may be partly filled on failure.
        QTest::newRow("no x") << "abc@50" << false << -1 << -1 << 50;
        // The rate part "1080x60" is no integer and is written as 0, while width and height stay
        // untouched.
        QTest::newRow("x after at") << "1920@1080x60" << false << -1 << -1 << 0;
        QTest::newRow("empty") << "" << false << -1 << -1 << -1;
    }
    void formatByStr()
    {
        QFETCH(QString, name);
        QFETCH(bool, ok);
        // Starting every output at -1 lets each row tell a written 0 from a value that was never
        // written.
        int w = -1, h = -1, r = -1;
        QCOMPARE(Toolbin::getFormatByStr(name, &w, &h, &r), ok);
        QTEST(w, "width");
        QTEST(h, "height");
        QTEST(r, "rate");
    }

    // Interlaced exactly for the table names with an "i" after the rate.
    void interlacedNames()
    {
        QCOMPARE(Toolbin::checkFormatByStr("1920x1080@60i"), true);
        QCOMPARE(Toolbin::checkFormatByStr("1920x1080@60"), false);
        QCOMPARE(Toolbin::checkFormatByStr("1920x1080@30psf"), false);
        QCOMPARE(Toolbin::checkFormatByStr("No Input"), false);
        // An "i" before the "@" does not count; only the text from the "@" onward is searched.
        QCOMPARE(Toolbin::checkFormatByStr("i@60"), false);
        for (const Table &t : tables()) {
            for (int c = 0; c < 256; ++c) {
                const QString name = t.toName(uchar(c));
                const int at = name.indexOf('@');
                // at > 0 leaves out names with no "@" or with "@" first, so "NULL", "Custom" and
                // "No Input" count as not interlaced.
                const bool expected = at > 0 && name.mid(at).contains('i');
                QVERIFY2(Toolbin::checkFormatByStr(name) == expected, qPrintable(name));
            }
        }
    }

    void cardTypes()
    {
        // Code 0 gives the text "NULL" rather than an empty string, so it counts as named below.
        const QMap<int, QString> some = {{0, "NULL"}, {1, "DVI"}, {6, "YpbPr"}, {8, "SV"}, {19, "H.264"},
                                         {24, "DP"}, {31, "USB"}, {33, "HDMI"}};
        for (auto it = some.cbegin(); it != some.cend(); ++it)
            QCOMPARE(Toolbin::getCardType(uchar(it.key())), it.value());
        // Unnamed codes, including 20 and 32 between named ones, give an empty string.
        for (int c : {20, 32, 34, 100, 255})
            QVERIFY(Toolbin::getCardType(uchar(c)).isEmpty());
        int named = 0;
        for (int c = 0; c < 256; ++c)
            named += Toolbin::getCardType(uchar(c)).isEmpty() ? 0 : 1;
        QCOMPARE(named, 32);
    }

    void layerNumbers()
    {
        // Expected layers for models 0..13; the columns stand for modes 0, 1, 2 and any other
        // mode.
        const int expected[14][4] = {{1, 2, 2, 4}, {2, 2, 4, 2}, {2, 4, 0, 4}, {3, 4, 0, 4}, {3, 4, 4, 4},
                                     {3, 2, 4, 4}, {3, 2, 4, 4}, {3, 4, 4, 4}, {4, 4, 4, 4}, {4, 4, 4, 4},
                                     {4, 4, 4, 4}, {4, 1, 4, 4}, {4, 2, 4, 4}, {2, 2, 2, 2}};
        // Modes 3, 7 and -1 all use the last column, which shows that every mode outside 0..2
        // behaves the same. With mode 2, model 2 expects 0 layers.
        for (int mode : {0, 1, 2, 3, 7, -1}) {
            Toolbin::setOperaMode(mode);
            const int col = (mode >= 0 && mode <= 2) ? mode : 3;
            for (int model = 0; model < 14; ++model)
                QVERIFY2(Toolbin::getLayerNumber(model) == expected[model][col],
                         qPrintable(QString("model %1 mode %2").arg(model).arg(mode)));
            // Models outside 0..13 give 4 in every mode.
            QCOMPARE(Toolbin::getLayerNumber(14), 4);
            QCOMPARE(Toolbin::getLayerNumber(-1), 4);
        }
        // The mode persists inside Toolbin, so it is reset here for whatever runs next.
        Toolbin::setOperaMode(0);
    }
};

// Runs the slots with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TstFormats)
#include "tst_formats.moc"
