#include "biz_cmdswork.h"
#include "debugcapture.h"
#include "fakelink.h"
#include "tempworkdir.h"
#include "waitfor.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using namespace testsupport;

namespace {
model_Protocoldata reply(int cmd, int dat1, int dat2, int dat3 = 0, int dat4 = 0, int blockLen = 0)
{
    return ReplyInjector::reply(quint8(cmd), quint8(dat1), quint8(dat2), quint8(dat3), quint8(dat4),
                                QByteArray(blockLen, '\x01'));
}
QStringList errorLogLines(const TempWorkDir &dir)
{
    QFile f(dir.filePath("Errorlog/" + QDate::currentDate().toString("yyyyMMdd") + ".log"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromLatin1(f.readAll()).split('\n', Qt::SkipEmptyParts);
}
} // namespace

Q_DECLARE_METATYPE(model_Protocoldata)

class TstReplyCheck : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { resetQueues(); }

    void validators_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<model_Protocoldata>("reply");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("debugText");

        auto row = [](const char *name, int type, const model_Protocoldata &r, bool ok, const QString &text = {}) {
            QTest::newRow(name) << type << r << ok << text;
        };
        // No validator for -1 or unknown types.
        row("none: anything goes", -1, reply(0xF1, 5, 99, 1, 0), true);
        row("unknown type", 0x123456, reply(0xF1, 5, 99, 1, 0), true);
        // PIRNHOBRAPRO: 1 <= DAT2 + 256*DAT3 <= 22.
        row("pirn 0", 0x628000, reply(0x68, 9, 0, 0), false);
        row("pirn 22", 0x628000, reply(0x68, 9, 22, 0), true);
        row("pirn 23", 0x628000, reply(0x68, 8, 23, 0), false);
        row("pirn 256", 0x628000, reply(0x68, 8, 0, 1), false);
        row("pirn other cmd", 0x628000, reply(0x69, 9, 0, 0), true);
        // MESK family, buffer lengths and the closing rule.
        row("mesk f1/5 129", 0x220000, reply(0xF1, 5, 0, 129, 0, 129), true);
        row("mesk f1/5 short block", 0x220000, reply(0xF1, 5, 0, 129, 0, 128), false, "MESK 0xf1, 0x05 buff error!");
        row("cobe f1/5 short block", 0x240100, reply(0xF1, 5, 0, 129, 0, 100), false, "MESK 0xf1, 0x05 buff error!");
        row("mesk final 15", 0x220000, reply(0x9A, 0x80, 15), true);
        row("mesk final 16", 0x220000, reply(0x9A, 0x80, 16), false);
        row("fenda final 31", 0x700000, reply(0x9A, 0x80, 31), true);
        row("fenda final 32", 0x700000, reply(0x9A, 0x80, 32), false);
        row("mesk 68/20 255", 0x220000, reply(0x68, 20, 255), true);
        row("mesk 68/20 16", 0x220000, reply(0x68, 20, 16), false);
        row("mesk 76 0x21", 0x220000, reply(0x76, 3, 0x21), false);
        row("mesk 76 0x24", 0x220000, reply(0x76, 3, 0x24), true);
        row("mesk 71/0 dat3 0", 0x220000, reply(0x71, 0, 1, 0), false);
        row("mesk 71/0 dat3 10", 0x220000, reply(0x71, 0, 15, 10), true);
        row("mesk 79/14 len 9", 0x220000, reply(0x79, 14, 0, 9, 0, 9), true);
        row("mesk 79/14 len 9 short", 0x220000, reply(0x79, 14, 0, 9, 0, 8), false);
        row("rulo 79/14 free", 0x320000, reply(0x79, 14, 0, 1, 0), true);
        row("mek f1/24 free", 0x628200, reply(0xF1, 24, 99, 0, 0), true);
        row("fropa as mek", 0x410000, reply(0xF1, 4, 0, 17, 0, 17), true);
        row("cobe f1/4 21", 0x250000, reply(0xF1, 4, 0, 21, 0, 21), true);
        row("cobe f1/4 17", 0x250000, reply(0xF1, 4, 0, 17, 0, 17), false);
        // RULO differences.
        row("rulo 86/3 255", 0x320002, reply(0x86, 3, 255), true);
        row("rulo 86/3 8", 0x320002, reply(0x86, 3, 8), false);
        row("rulo 6a/11 2", 0x320004, reply(0x6A, 11, 2), false);
        row("rulo f1/9 len 34", 0x320000, reply(0xF1, 9, 0, 34, 0, 34), true);
        row("rulo f1/9 len 31", 0x320000, reply(0xF1, 9, 0, 31, 0, 31), false);
        // FENDA differences.
        row("fenda f1/8 1457 empty", 0x700000, reply(0xF1, 8, 0, 1457 & 0xFF, 1457 >> 8), true);
        row("fenda f1/8 1362 short", 0x700000, reply(0xF1, 8, 0, 1362 & 0xFF, 1362 >> 8, 10), false);
        row("fenda f1/0 63", 0x700000, reply(0xF1, 0, 63, 22, 0, 22), true);
        row("fenda f1/5 289", 0x700000, reply(0xF1, 5, 0, 289 & 0xFF, 289 >> 8), true);
        row("fenda f0/8 16", 0x700000, reply(0xF0, 8, 16), false);
        row("fenda 78/24 free", 0x700000, reply(0x78, 0x24, 99), true);
        // HESK messages.
        row("hesk f1/4 L 40", 0x240200, reply(0xF1, 4, 0, 40, 0, 50), false,
            " =======combineTwoByte(data.DAT3,data.DAT4): 40");
        row("hesk f1/4 B 40", 0x240200, reply(0xF1, 4, 0, 41, 0, 40), false, " ======= data.arryDatablock.size(): 40");
        row("hesk f1/5 L 257 B short", 0x240200, reply(0xF1, 5, 0, 1, 1, 256), false,
            " ======= data.arryDatablock.size(): 256");
        row("hesk f1/5 L 256", 0x240200, reply(0xF1, 5, 0, 0, 1, 256), false, " =======combineTwoByte(");
        row("hesk f1/22 L 200", 0x240200, reply(0xF1, 22, 0, 200, 0, 300), false,
            " ======= combineTwoByte(data.DAT3,data.DAT4): 200");
        row("hesk f1/22 ok", 0x240200, reply(0xF1, 22, 0, 2, 1, 258), true);
        row("hesk f0/8 16", 0x240200, reply(0xF0, 8, 16), false);
        row("hesk 79/12 dat3 31", 0x240200, reply(0x79, 12, 3, 31), true);
        // Cells where the families part ways.
        row("mesk 6a/11 3", 0x220000, reply(0x6A, 11, 3), true);
        row("rulo 6a/11 1", 0x320001, reply(0x6A, 11, 1), true);
        row("cobe 6a/9 4", 0x240000, reply(0x6A, 9, 4), false);
        row("fenda 6a/9 7", 0x700000, reply(0x6A, 9, 7), true);
        row("hesk 78/24 31", 0x240200, reply(0x78, 0x24, 31), true);
        row("rulo 78/25 free", 0x320003, reply(0x78, 0x25, 99), true);
        row("hesk 79/12 dat2 4", 0x240200, reply(0x79, 12, 4, 0), false);
        row("mesk 79/12 dat3 16", 0x220000, reply(0x79, 12, 0, 16), false);
        row("rulo 7d/1 7", 0x320000, reply(0x7D, 1, 7), true);
        row("rulo 7d/1 8", 0x320000, reply(0x7D, 1, 8), false);
        row("mesk 7d/0 15", 0x220000, reply(0x7D, 0, 15), true);
        row("fenda f0/1 63", 0x700000, reply(0xF0, 1, 63), true);
        row("fenda f0/1 64", 0x700000, reply(0xF0, 1, 64), false);
        row("mesk f0/1 16", 0x220000, reply(0xF0, 1, 16), false);
        row("hesk f0/1 31", 0x240200, reply(0xF0, 1, 31), true);
        row("rulo f0/17 8", 0x320000, reply(0xF0, 17, 8), false);
        row("fenda f1/0 64", 0x700000, reply(0xF1, 0, 64, 22, 0, 22), false);
        row("hesk f1/3 65", 0x240200, reply(0xF1, 3, 0, 65, 0, 65), true);
        row("mesk f1/3 65", 0x220000, reply(0xF1, 3, 0, 65, 0, 65), false);
        row("rulo f1/4 L 9", 0x320000, reply(0xF1, 4, 0, 12, 0, 9), true);
        row("rulo f1/5 65", 0x320000, reply(0xF1, 5, 0, 65, 0, 65), true);
        row("fenda f1/6 L 23 B 22", 0x700000, reply(0xF1, 6, 63, 23, 0, 22), true);
        row("fenda f1/7 11", 0x700000, reply(0xF1, 7, 0, 11, 0, 11), true);
        row("hesk f1/8 690", 0x240200, reply(0xF1, 8, 15, 690 & 0xFF, 690 >> 8, 690), true);
        row("hesk f1/8 354", 0x240200, reply(0xF1, 8, 0, 354 & 0xFF, 354 >> 8, 354), false);
        row("mek f1/10 dat2 4", 0x628200, reply(0xF1, 10, 4, 29, 0, 29), false);
        row("rulo f1/13 9", 0x320000, reply(0xF1, 13, 0, 9, 0, 9), true);
        row("hesk f1/20 33", 0x240200, reply(0xF1, 20, 0, 33, 0, 33), true);
        row("rulo f1/15 255", 0x320000, reply(0xF1, 15, 255, 28, 0, 28), true);
        row("rulo f1/15 8", 0x320000, reply(0xF1, 15, 8, 28, 0, 28), false);
        row("rulo f1/17 8", 0x320000, reply(0xF1, 17, 8, 17, 0, 17), false);
        row("fenda f1/18 17", 0x700000, reply(0xF1, 18, 0, 17, 0, 17), true);
        row("mesk f1/18 17", 0x220000, reply(0xF1, 18, 0, 17, 0, 17), false);
        row("rulo f1/22 65", 0x320000, reply(0xF1, 22, 0, 65, 0, 65), true);
        row("fenda f1/26 dat2 16", 0x700000, reply(0xF1, 26, 16, 65, 0, 65), false);
        row("hesk f1/23 33", 0x240200, reply(0xF1, 23, 15, 33, 0, 33), true);
        row("fenda f1/24 L 15 empty", 0x700000, reply(0xF1, 24, 7, 15, 0), true);
        row("fenda f1/24 L 28 short", 0x700000, reply(0xF1, 24, 0, 28, 0, 27), false);
        row("mesk f1/24 dat2 4", 0x220000, reply(0xF1, 24, 4, 25, 0, 25), false);
        row("mek f1/33 dat2 16", 0x410000, reply(0xF1, 33, 16, 23, 0, 23), false);
        row("rulo f1/33 free", 0x320000, reply(0xF1, 33, 99), true);
        row("hesk f1/35 31", 0x240200, reply(0xF1, 35, 31), true);
        row("fenda f1/25 31", 0x700000, reply(0xF1, 25, 31, 8, 0, 8), true);
        // JUVRAPRO and BOSHERAN.
        row("juvrapro 6b/0 1", 0x290000, reply(0x6B, 0, 1), false);
        row("juvrapro 72/0 dat3 8", 0x290000, reply(0x72, 0, 0, 8), false);
        row("juvrapro 72/31 all fail", 0x290000, reply(0x72, 0x31, 2, 0, 0), false);
        row("juvrapro 72/31 dat3 2", 0x290000, reply(0x72, 0x31, 2, 2, 0), true);
        row("juvrapro 74/50 8", 0x290000, reply(0x74, 50, 0, 8), false);
        row("juvrapro 74/66 1", 0x290000, reply(0x74, 66, 1), false);
        row("juvrapro 86/20 4", 0x290000, reply(0x86, 20, 4), false);
        row("juvrapro f1/4 free", 0x290000, reply(0xF1, 4, 0, 4, 0, 4), true);
        row("bosheran f1/4 5", 0x290200, reply(0xF1, 4, 0, 5, 0, 5), true);
        row("bosheran 75/32 13", 0x290200, reply(0x75, 32, 0, 13), false);
        row("juvrapro 68/8 36", 0x290000, reply(0x68, 8, 36), false);
        row("juvrapro 69/7 0", 0x290000, reply(0x69, 7, 0), false);
        row("juvrapro 72/30 dat4", 0x290000, reply(0x72, 0x30, 5, 0, 1), true);
        row("juvrapro 73/1 2", 0x290000, reply(0x73, 1, 2), false);
        row("bosheran 73/1 2", 0x290200, reply(0x73, 1, 2), true);
        row("bosheran f1/4 4", 0x290200, reply(0xF1, 4, 0, 4, 0, 4), false);
        row("bosheran 75/0 3", 0x290200, reply(0x75, 0, 0, 3), false);
        row("bosheran 75/0 4", 0x290200, reply(0x75, 0, 0, 4), true);
    }

    void validators()
    {
        QFETCH(int, deviceType);
        QFETCH(model_Protocoldata, reply);
        QFETCH(bool, valid);
        QFETCH(QString, debugText);

        biz_CMDSWork::deviceType = model_GlobalEnum::DeviceType(deviceType);
        biz_CMDSWork work;
        DebugCapture cap;
        QCOMPARE(work.checkRecvData(reply), valid);
        QCOMPARE(cap.count("=====checkRecvData:"), valid ? 0 : 1);
        if (!debugText.isEmpty())
            QVERIFY2(cap.contains(debugText), qPrintable(cap.messages().join(" | ")));
    }

    void rejectSummaryLine()
    {
        biz_CMDSWork::deviceType = model_GlobalEnum::DeviceType(0x628000);
        biz_CMDSWork work;
        DebugCapture cap;
        QVERIFY(!work.checkRecvData(reply(0x68, 9, 0x1b, 0, 0)));
        QVERIFY(cap.contains("=====checkRecvData:; CMD:68; dat1:9;DAT2:1b;DAT3:0;DAT4:0;ret:false"));
    }

    void rejectedReplyGoesToErrorLogNotToReceivers()
    {
        TempWorkDir dir;
        biz_CMDSWork::deviceType = model_GlobalEnum::DeviceType(0x220000);
        biz_CMDSWork work;
        QSignalSpy handed(&work, &biz_CMDSWork::signalSendReceiveMessage);
        work.startWorkers();
        model_Protocoldata bad = reply(0xF1, 0x05, 0, 0x81, 0);
        bad.arryDatablock = QByteArray("\x01\xff", 2);
        ReplyInjector::inject(bad);
        ReplyInjector::inject(reply(0x68, 1, 0));
        QVERIFY(waitFor([&] { return handed.count() == 1; }));
        work.stopWorkers();

        const QStringList lines = errorLogLines(dir);
        QCOMPARE(lines.size(), 1);
        QRegularExpression re("^\\[HALVOMESK\\]\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\d{3}\\]<f1 05 00 81 00>01ff$");
        QVERIFY2(re.match(lines[0]).hasMatch(), qPrintable(lines[0]));
    }

    void errorLogNames()
    {
        TempWorkDir dir;
        biz_CMDSWork work;
        biz_CMDSWork::deviceType = model_GlobalEnum::DeviceType(-1);
        work.writeErrorLog(reply(0x68, 1, 2, 3, 4));
        biz_CMDSWork::deviceType = model_GlobalEnum::DeviceType(0x123456);
        work.writeErrorLog(reply(0x68, 1, 2, 3, 4));
        const QStringList lines = errorLogLines(dir);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("[UnknownType]["));
        QVERIFY(lines[0].endsWith("]<68 01 02 03 04>"));
        QVERIFY(lines[1].startsWith("[]["));
    }
};

QTEST_GUILESS_MAIN(TstReplyCheck)
#include "tst_replycheck.moc"
