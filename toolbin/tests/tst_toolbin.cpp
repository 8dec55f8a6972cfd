/*
 * Tests Toolbin's process-wide static state: byte helpers, mutex-guarded getters and setters, the
 * connect flag kept in an INI file beside the program, and the dated log files. The connect flag
 * lives both in the static isConnectDevice and in QUARL_Config.ini. The tests write either side
 * directly to show which one getConnectFlag() follows. Because the state is static and shared by
 * every test, each test puts back what it changes, often through qScopeGuard. Log tests run inside
 * a TempWorkDir and read the files under its "log" folder, which are named with today's date.
 */
#include "debugcapture.h"
#include "filebytes.h"
#include "tempworkdir.h"
#include "toolbin.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using testsupport::DebugCapture;
using testsupport::TempWorkDir;
using testsupport::readFile;
using testsupport::writeFile;

class TstToolbin : public QObject
{
    Q_OBJECT

    QString flagFile() const { return QCoreApplication::applicationDirPath() + "/QUARL_Config.ini"; }
    static QStringList readLines(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        // Empty lines are skipped, so the newline after the last log line adds no entry.
        return QString::fromLocal8Bit(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // This is the same yyyyMMdd form that appendLogLine puts in the log file names.
    static QString today() { return QDate::currentDate().toString("yyyyMMdd"); }

private slots:
    void initialValuesAndByteHelpers()
    {
        // The first argument is the low byte: 0x34 and 0x12 combine to 0x1234.
        QCOMPARE(Toolbin::combineTwoByte(0x34, 0x12), ushort(0x1234));
        QCOMPARE(Toolbin::getLowByte(0x1234), uchar(0x34));
        QCOMPARE(Toolbin::getHighByte(0x1234), uchar(0x12));
        QCOMPARE(Toolbin::getHighByte(0x00FF), uchar(0));

        QVERIFY(Toolbin::getLanguageType().isEmpty());
        QVERIFY(Toolbin::getLoginUserName().isEmpty());
        QCOMPARE(Toolbin::getWembaProcVer(), QString("1.03"));
        QCOMPARE(Toolbin::getDeviceType(), 0);
        // The six integer modes are compared as one sum against their initial 0.
        QCOMPARE(Toolbin::getOperaMode() + Toolbin::getSecondMode() + Toolbin::getUiOperaMode()
                     + Toolbin::getPreModeType() + Toolbin::getPreModeSecType() + Toolbin::getAuxOnoff(),
                 0);
        QVERIFY(!Toolbin::getConnectWembaFlag());
        QVERIFY(!Toolbin::getIsTakeFail());

        Toolbin::setLanguageType("ZH");
        Toolbin::setOperaMode(3);
        QCOMPARE(Toolbin::getLanguageType(), QString("ZH"));
        QCOMPARE(Toolbin::getOperaMode(), 3);
        // These are reset because the static values would otherwise carry over into later tests.
        Toolbin::setLanguageType(QString());
        Toolbin::setOperaMode(0);
    }

    void connectFlagFile()
    {
        QFile::remove(flagFile());
        // With no file, the flag reports the initial true of isConnectDevice.
        QVERIFY(Toolbin::getConnectFlag());
        QVERIFY2(!QFile::exists(flagFile()), "a read must not create the file");

        {
            QSettings s(flagFile(), QSettings::IniFormat);
            s.setValue("SystemSet/ConnectedDevice", false);
        }
        QVERIFY(!Toolbin::getConnectFlag());
        QFile::remove(flagFile());
        // Removing the file does not reset the flag: the false read from it earlier is kept.
        QVERIFY2(!Toolbin::getConnectFlag(), "the last value read stays");

        Toolbin::setConnectFlag(true);
        QVERIFY(QFile::exists(flagFile()));
        QVERIFY(Toolbin::getConnectFlag());
        Toolbin::setConnectFlag(false);
        // The in-memory value is forced true so that the next read can show the file's false wins.
        Toolbin::isConnectDevice = true;
        QVERIFY(!Toolbin::getConnectFlag());
        QFile::remove(flagFile());
        // Leaves the shared flag at its initial true for later tests.
        Toolbin::isConnectDevice = true;
    }

    // A flag value that is no plain text, a serialised variant above all, is never decoded: the
    // flag keeps its value, and setting it rewrites only its own line.
    void connectFlagUnusableValue_data()
    {
        QTest::addColumn<QByteArray>("bad");
        QTest::newRow("variant") << QByteArray(R"(@Variant(\0\0\0\tt-cmapsx7f))");
        QTest::newRow("byte array") << QByteArray("@ByteArray(true)");
        QTest::newRow("rectangle") << QByteArray("@Rect(1 2 3 4)");
    }
    void connectFlagUnusableValue()
    {
        QFETCH(QByteArray, bad);
        const auto restore = qScopeGuard([this] {
            QFile::remove(flagFile());
            Toolbin::isConnectDevice = true;
        });
        // The text around the bad value checks that the rewrite touches only the ConnectedDevice
        // line and keeps the other groups and keys in place.
        const QByteArray before = "[A]\nk=1\n\n[SystemSet]\nConnectedDevice=";
        const QByteArray after = "\nOther=x\n\n[Zeta]\nz=2\n";
        QVERIFY(writeFile(flagFile(), before + bad + after));
        // Starting from false shows that the unusable value left the flag unchanged rather than
        // being read as true.
        Toolbin::isConnectDevice = false;
        DebugCapture log;
        QVERIFY(!Toolbin::getConnectFlag());
        // Exactly one debug line names both the file and the key of the rejected value.
        QCOMPARE(log.countWithAll({flagFile(), "SystemSet/ConnectedDevice"}), 1);

        Toolbin::setConnectFlag(true);
        QCOMPARE(readFile(flagFile()), before + "true" + after);
        Toolbin::isConnectDevice = false;
        // isConnectDevice is forced false again, so only the rewritten file can make this read
        // true.
        QVERIFY(Toolbin::getConnectFlag());
    }

    // The flag file is byte for byte what QSettings writes for the same value.
    void connectFlagWrittenAsQSettingsWrites_data()
    {
        QTest::addColumn<QByteArray>("existing"); // empty: no file
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("other groups") << QByteArray("[A]\nk=1\n\n[SystemSet]\nOther=x\n\n[Zeta]\nz=2\n");
        QTest::newRow("flag set") << QByteArray("[SystemSet]\nConnectedDevice=true\n");
    }
    void connectFlagWrittenAsQSettingsWrites()
    {
        QFETCH(QByteArray, existing);
        const auto restore = qScopeGuard([this] {
            QFile::remove(flagFile());
            Toolbin::isConnectDevice = true;
        });
        QTemporaryDir dir;
        // This reference copy is written by QSettings itself and compared byte for byte with the
        // flag file.
        const QString nativeFile = dir.filePath("native.ini");
        QFile::remove(flagFile());
        if (!existing.isEmpty()) {
            QVERIFY(writeFile(flagFile(), existing));
            QVERIFY(writeFile(nativeFile, existing));
        }
        // Each value is written in turn to both files, so the comparison covers creating the key
        // as well as changing its value.
        for (const bool connected : {false, true}) {
            Toolbin::setConnectFlag(connected);
            QSettings(nativeFile, QSettings::IniFormat).setValue("SystemSet/ConnectedDevice", connected);
            QCOMPARE(readFile(flagFile()), readFile(nativeFile));
        }
    }

    void dailyLog()
    {
        TempWorkDir dir;
        // Log files go under the current directory, which is where these checks look through dir.
        Toolbin::writeLog("");
        QVERIFY2(!QDir(dir.filePath("log")).exists(), "an empty message creates nothing");

        Toolbin::writeLog("abc");
        Toolbin::writeLog("second");
        const QStringList lines = readLines(dir.filePath("log/" + today() + ".log"));
        QCOMPARE(lines.size(), 2);
        // The stamp is the date, the time and the milliseconds padded to three digits, followed
        // directly by the message.
        QRegularExpression re("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\d{3}\\]abc$");
        QVERIFY2(re.match(lines[0]).hasMatch(), qPrintable(lines[0]));
        QVERIFY(lines[1].endsWith("]second"));
        // The stamp has 23 characters: 10 for the date, a blank, 8 for the time, a blank and 3 for
        // the milliseconds.
        QCOMPARE(Toolbin::get_current_DateTimeStr().size(), 23);
    }

    void testLogs()
    {
        TempWorkDir dir;
        // Kind 99 writes the begin banner. Kind 0 has no label and leaves only the dashes.
        Toolbin::writeLog_testTbar(99, "x");
        Toolbin::writeLog_testTbar(0, "x");
        Toolbin::writeLog_testTbar(4, "y");
        const QStringList tbar = readLines(dir.filePath("log/_Tbar" + today() + ".log"));
        QCOMPARE(tbar.size(), 3);
        // The banner is 22 dashes, "Begin Test" and 56 dashes, 88 characters in all.
        const QString begin = QString(22, '-') + "Begin Test" + QString(56, '-');
        QCOMPARE(begin.size(), 88);
        QVERIFY(tbar[0].endsWith("] ---" + begin + "----x"));
        QVERIFY(tbar[1].endsWith("] -------x"));
        // Label widths differ; this label has two blanks between its words.
        QVERIFY(tbar[2].endsWith("] ---Send  7802----y"));

        Toolbin::writeLog_testWEMBA(0, "x");
        // -1 is no known kind and gets an empty label. 100 writes the end banner, whose dashes
        // differ from those in the T-bar file.
        Toolbin::writeLog_testWEMBA(-1, "x");
        Toolbin::writeLog_testWEMBA(100, "x");
        const QStringList wemba = readLines(dir.filePath("log/Wemba" + today() + ".log"));
        QCOMPARE(wemba.size(), 3);
        QVERIFY(wemba[0].endsWith("] ---Recv Key1 ----x"));
        QVERIFY(wemba[1].endsWith("] -------x"));
        QVERIFY(wemba[2].endsWith("] ---" + QString(22, '-') + "End Test" + QString(22, '-') + "----x"));

        // The T-bar file takes the model's prefix; labels keep their exact blanks.
        Toolbin::setDeviceType(0x320000);
        Toolbin::writeLog_testTbar(9, "z");
        Toolbin::setDeviceType(0x700000);
        Toolbin::writeLog_testTbar(1, "z");
        // Setting the device type back to 0 sends later T-bar logs to the unprefixed file.
        Toolbin::setDeviceType(0);
        const QStringList rulo = readLines(dir.filePath("log/RULO_Tbar" + today() + ".log"));
        const QStringList fenda = readLines(dir.filePath("log/FENDA_Tbar" + today() + ".log"));
        QCOMPARE(rulo.size(), 1);
        QVERIFY(rulo[0].endsWith("] ---PST  End  ----z"));
        QCOMPARE(fenda.size(), 1);
        QVERIFY(fenda[0].endsWith("] ---Recv Tbar ----z"));
        Toolbin::writeLog_testWEMBA(1, "k");
        // The kind 1 label has no trailing blank, unlike kind 0.
        QVERIFY(readLines(dir.filePath("log/Wemba" + today() + ".log")).last().endsWith("] ---Recv Key2----k"));
    }

    void logFromManyThreadsKeepsEveryLine()
    {
        TempWorkDir dir;
        QList<QThread *> threads;
        for (int t = 0; t < 4; ++t) {
            // Four threads write 50 lines each into the same daily file.
            threads << QThread::create([t] {
                for (int i = 0; i < 50; ++i)
                    Toolbin::writeLog(QString("t%1 line %2").arg(t).arg(i));
            });
            threads.last()->start();
        }
        for (QThread *t : threads) {
            QVERIFY(t->wait(20000));
            delete t;
        }
        const QStringList lines = readLines(dir.filePath("log/" + today() + ".log"));
        // All 200 lines arrive whole, because appendLogLine holds one lock across the open, write
        // and close.
        QCOMPARE(lines.size(), 200);
        for (const QString &l : lines)
            QVERIFY2(l.startsWith('[') && l.contains("] line") == false && l.contains(" line "), qPrintable(l));
    }

    void unwritableLogFolderOnlyWarns()
    {
        TempWorkDir dir;
        // A plain file where the folder should be: neither the folder nor the log can be made.
        QFile blocker(dir.filePath("log"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        DebugCapture cap;
        Toolbin::writeLog("abc");
        QVERIFY(cap.contains("Open log file error!"));
        // The blocking file stays empty, so the log text was written nowhere.
        QCOMPARE(QFileInfo(dir.filePath("log")).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TstToolbin)
#include "tst_toolbin.moc"
