/*
 * Tests Utility_XmlConfig's static helpers, which create, read, change and delete a small XML
 * configuration file. initXmlConfig() writes a fixed layout whose counts come from its two integer
 * arguments, and expected() and entry() rebuild that layout byte for byte. The read helpers find
 * elements by tag name and Key attribute and return the text of their first child element.
 * setXmlValue() rewrites the whole document. Other tests cover several threads creating one file,
 * hand-written irregular entries, unreadable files, and which methods the meta-object exposes as
 * slots.
 */
#include "debugcapture.h"
#include "tempworkdir.h"
#include "utility_xmlconfig.h"

#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QtTest>

#include <thread>
#include <vector>

using testsupport::DebugCapture;
using testsupport::TempWorkDir;

class TstXmlConfig : public QObject
{
    Q_OBJECT

    static QByteArray read(const QString &path)
    {
        QFile f(path);
        // A missing or unreadable file reads as empty, the same as an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString &path, const QByteArray &data)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    // Builds one four-space-indented outer element with a Key attribute around an inner element
    // that holds the text, the layout initXmlConfig() writes.
    static QByteArray entry(const char *outer, const QByteArray &key, const char *inner, const QByteArray &text)
    {
        return QByteArray("    <") + outer + " Key=\"" + key + "\">\n        <" + inner + ">" + text + "</" + inner
            + ">\n    </" + outer + ">\n";
    }
    static QByteArray document(const QByteArray &body)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config>\n" + body + "</Config>\n";
    }
    // This is the document initXmlConfig(name, 2, 1) writes: one Signal, two each of Bank and
    // Is3d, then the PreSetForm flag. secondIs3d sets the text of the second Is3d entry.
    static QByteArray expected(const char *secondIs3d = "true")
    {
        return document(entry("Signal", "1", "SignalName", "Signal 1") + entry("Bank", "1", "Bank", "########")
                        + entry("Bank", "2", "Bank", "########") + entry("Is3d", "1", "Is3d", "true")
                        + entry("Is3d", "2", "Is3d", secondIs3d)
                        + entry("PreSetForm", "preSetAutoShow", "Flag", "true"));
    }

private slots:
    void createsDocument()
    {
        TempWorkDir dir;
        QString name = dir.filePath("config.xml");
        DebugCapture capture;
        Utility_XmlConfig::initXmlConfig(name, 2, 1);
        QVERIFY(capture.contains("initXmlConfig"));
        // The file is written at its final name, with nothing else left in the folder.
        QCOMPARE(read(name), expected());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList("config.xml"));

        // An existing file is never touched.
        Utility_XmlConfig::initXmlConfig(name, 5, 5);
        QCOMPARE(read(name), expected());
        QString other = dir.filePath("other.xml");
        write(other, "not xml");
        // Even a file that is not XML is left as it is.
        Utility_XmlConfig::initXmlConfig(other, 1, 1);
        QCOMPARE(read(other), QByteArray("not xml"));

        QString empty = dir.filePath("empty.xml");
        // Zero and negative counts write no Signal, Bank or Is3d entries, but the PreSetForm flag
        // is still written.
        Utility_XmlConfig::initXmlConfig(empty, 0, -3);
        QCOMPARE(read(empty), document(entry("PreSetForm", "preSetAutoShow", "Flag", "true")));

        QString nowhere = dir.filePath("no/such/dir.xml");
        // A missing parent folder is not created, and no file appears.
        Utility_XmlConfig::initXmlConfig(nowhere, 1, 1);
        QVERIFY(!QFile::exists(nowhere));
    }

    // Several creators at once: one complete document wins, nothing is mixed or left behind.
    void concurrentCreation()
    {
        TempWorkDir dir;
        for (int round = 0; round < 10; ++round) {
            QString name = dir.filePath(QString("race%1.xml").arg(round));
            std::vector<std::thread> threads;
            for (int t = 1; t <= 6; ++t) {
                // Each thread asks for a different size, t banks and t * 20 signals, so the result
                // shows which writer's document survived.
                threads.emplace_back([name, t]() mutable { Utility_XmlConfig::initXmlConfig(name, t, t * 20); });
            }
            for (auto &t : threads)
                t.join();
            QString bank("Bank");
            const int banks = Utility_XmlConfig::getXmlValueList(name, bank).size();
            QVERIFY(banks >= 1 && banks <= 6);
            QString signal("Signal");
            // A Signal count of exactly 20 times the Bank count shows that the document came whole
            // from a single writer.
            QCOMPARE(Utility_XmlConfig::getXmlValueList(name, signal).size(), banks * 20);
        }
        // There is exactly one file per round, so no temporary or partial files remain.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 10);
    }

    void readsValues()
    {
        TempWorkDir dir;
        QString name = dir.filePath("config.xml");
        Utility_XmlConfig::initXmlConfig(name, 2, 1);
        QString signal("Signal"), bank("Bank"), is3d("Is3d"), preset("PreSetForm");
        QString one("1"), three("3"), auto_("preSetAutoShow");
        QCOMPARE(Utility_XmlConfig::getXmlValue(name, signal, one), QString("Signal 1"));
        // Key "3" does not exist, because only two banks were made.
        QCOMPARE(Utility_XmlConfig::getXmlValue(name, bank, three), QString());
        QCOMPARE(Utility_XmlConfig::getXmlValue(name, preset, auto_), QString("true"));
        // Inner elements carry no key: only an empty key finds them.
        QString signalName("SignalName");
        QCOMPARE(Utility_XmlConfig::getXmlValue(name, signalName, one), QString());
        QCOMPARE(Utility_XmlConfig::getXmlValueList(name, bank), QStringList({"########", "########"}));
        QCOMPARE(Utility_XmlConfig::getXmlValueList(name, is3d), QStringList({"true", "true"}));
        // The list search also finds nothing for the inner tag, because inner elements have no
        // child element holding text.
        QCOMPARE(Utility_XmlConfig::getXmlValueList(name, signalName), QStringList());
        QString unknown("Nothing");
        QCOMPARE(Utility_XmlConfig::getXmlValueList(name, unknown), QStringList());
    }

    void changesValues()
    {
        TempWorkDir dir;
        QString name = dir.filePath("config.xml");
        Utility_XmlConfig::initXmlConfig(name, 2, 1);
        QString is3d("Is3d"), two("2"), falseText("false"), five("5");
        Utility_XmlConfig::setXmlValue(name, is3d, two, falseText);
        QCOMPARE(Utility_XmlConfig::getXmlValue(name, is3d, two), QString("false"));
        // The declaration is written again by the document, with its own quotes.
        const QByteArray declaration("<?xml version='1.0' encoding='UTF-8'?>\n");
        // The body is the expected document after its first line, with the second Is3d now set to
        // false.
        const QByteArray body = expected("false").mid(expected().indexOf('\n') + 1);
        QCOMPARE(read(name), declaration + body);

        // No match still rewrites the same document.
        Utility_XmlConfig::setXmlValue(name, is3d, five, falseText);
        QCOMPARE(read(name), declaration + body);
        // Rewriting leaves no backup or temporary file next to the config.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList("config.xml"));
    }

    // Hand-written entries: every match changes, odd entries keep their content.
    void oddEntries()
    {
        TempWorkDir dir;
        QString name = dir.filePath("odd.xml");
        write(name, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Root><Group>"
                    "<Item Key=\"a\"><!--no value--></Item>"
                    "<Item Key=\"a\">text first<Value>x</Value></Item>"
                    "<Item Key=\"a\"><Empty/></Item>"
                    "<Item Key=\"a\"><Value>old</Value></Item>"
                    "<Item><Value>nokey</Value></Item>"
                    "</Group><Item Key=\"a\"><Value>second</Value></Item></Root>\n");
        QString item("Item"), a("a"), none;
        // The first Item with Key "a" holds only a comment, so the search moves on to the next one
        // and returns its Value, not its leading text.
        QCOMPARE(Utility_XmlConfig::getXmlValue(name, item, a), QString("x"));
        // An empty key matches the Item that has no Key attribute.
        QCOMPARE(Utility_XmlConfig::getXmlValue(name, item, none), QString("nokey"));
        // The comment-only Item gives no list entry and the empty element gives an empty string.
        // The Item outside Group is found too.
        QCOMPARE(Utility_XmlConfig::getXmlValueList(name, item),
                 QStringList({"x", "", "old", "nokey", "second"}));

        // A value outside ASCII, used to show how text is encoded on write.
        QString value = QString::fromUtf8("\xc3\xa9t\xc3\xa9");
        Utility_XmlConfig::setXmlValue(name, item, a, value);
        // Both Value children under Key "a" change. The entries with leading text or an empty
        // element keep their content.
        QCOMPARE(Utility_XmlConfig::getXmlValueList(name, item),
                 QStringList({"x", "", value, "nokey", value}));
        // The declared encoding is kept.
        const QByteArray bytes = read(name);
        QVERIFY(bytes.startsWith("<?xml version='1.0' encoding='ISO-8859-1'?>"));
        // The new text is stored in the declared single-byte encoding, not as UTF-8.
        QVERIFY(bytes.contains("<Value>\xe9t\xe9</Value>"));
        QVERIFY(bytes.contains("text first"));
        QVERIFY(bytes.contains("<!--no value-->"));
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        // The Bank element is never closed, so this is not well-formed XML.
        QTest::newRow("not xml") << QByteArray("<Config><Bank Key=\"1\"><Bank>x</Bank></Config>") << true;
        QTest::newRow("empty") << QByteArray() << true;
    }
    void unreadableFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        TempWorkDir dir;
        QString name = dir.filePath("bad.xml");
        if (exists)
            write(name, content);
        QString bank("Bank"), one("1"), value("v");
        DebugCapture capture;
        QCOMPARE(Utility_XmlConfig::getXmlValue(name, bank, one), QString());
        QCOMPARE(Utility_XmlConfig::getXmlValueList(name, bank), QStringList());
        Utility_XmlConfig::setXmlValue(name, bank, one, value);
        QCOMPARE(QFile::exists(name), exists);
        QCOMPARE(read(name), content);
        // Only a missing file logs the not-open message, once for each of the three calls.
        QCOMPARE(capture.count("refreshOsdString not open"), exists ? 0 : 3);
        // Each of the three calls logs exactly one message containing "line: ", whether the file
        // is missing, empty or malformed.
        QCOMPARE(capture.count("line: "), 3);
    }

    void deleteAndSave()
    {
        TempWorkDir dir;
        QString name = dir.filePath("config.xml");
        Utility_XmlConfig::initXmlConfig(name, 1, 1);
        const QByteArray before = read(name);
        Utility_XmlConfig cfg;
        // A default-constructed object has no parent.
        QVERIFY(!cfg.parent());
        cfg.saveXmlConfig(name, 3, "Bank");
        cfg.saveXmlConfig(dir.filePath("missing.xml"), -1, QString());
        // Neither call changes the existing file, and the missing file is not created.
        QCOMPARE(read(name), before);
        QVERIFY(!QFile::exists(dir.filePath("missing.xml")));

        Utility_XmlConfig::deleteXmlFile(name);
        QVERIFY(!QFile::exists(name));
        // A second delete on a file already removed is accepted.
        Utility_XmlConfig::deleteXmlFile(name);
        QVERIFY(!QFile::exists(name));
    }

    void slotsOfTheMetaObject()
    {
        const QMetaObject &mo = Utility_XmlConfig::staticMetaObject;
        const struct
        {
            const char *signature;
            QList<QByteArray> names;
        } slotList[] = {
            {"getXmlValue(QString&,QString&,QString&)", {"fileName", "targName", "key"}},
            {"getXmlValueList(QString&,QString&)", {"fileName", "targName"}},
            {"saveXmlConfig(QString,int,QString)", {"filename", "index", "targName"}},
        };
        for (const auto &s : slotList) {
            // Signatures must match exactly, references included, for indexOfSlot to find them.
            const int index = mo.indexOfSlot(s.signature);
            QVERIFY2(index >= 0, s.signature);
            // The parameter names as declared are part of the checked interface.
            QCOMPARE(mo.method(index).parameterNames(), s.names);
        }
        // setXmlValue can be called directly but is not registered as a slot.
        QCOMPARE(mo.indexOfSlot("setXmlValue(QString&,QString&,QString&,QString&)"), -1);
    }
};

QTEST_GUILESS_MAIN(TstXmlConfig)
#include "tst_xmlconfig.moc"
