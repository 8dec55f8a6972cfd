// OSD rendering, records, files, configuration files and the apply with its acknowledgements.
#include "uiproc_osdset_desktop.h"

#include "biz_cmdswork.h"
#include "debugcapture.h"
#include "fakelink.h"
#include "filebytes.h"
#include "linkedqueue.h"
#include "uiprocmain_updatetool_desktop.h"
#include "flashdesk_timing.h"
#include "queuehall_timing.h"
#include "timingpolicy.h"
#include "waitfor.h"

#include <QFile>
#include <QFontMetrics>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace testsupport;

namespace {

// Parses hex text with spaces between groups, so byte tables can be grouped by field.
QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// JSON text written with single quotes, to keep the tables readable.
QJsonObject obj(const char *json)
{
    // Text that is not a valid JSON object gives an empty object.
    return QJsonDocument::fromJson(QByteArray(json).replace('\'', '"')).object();
}

// Returns empty bytes when the file cannot be opened, so a comparison against it fails instead of
// crashing.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Holds every key the page reads; width and height 0 let the bitmap size follow the text.
QJsonObject pageSettings()
{
    QJsonObject s;
    s["checkBox_OSDState"] = 1;
    s["posX"] = 100;
    s["posY"] = 50;
    s["width"] = 0;
    s["height"] = 0;
    s["fontFamilyStr"] = "";
    s["fontSize_0"] = 24;
    s["fontSize_1"] = 24;
    s["fontStyle"] = 0;
    s["isStrikeOut"] = false;
    s["isUnderLine"] = false;
    s["inputInfo1"] = "Hello";
    s["inputInfo2"] = "World";
    s["alignment"] = 0;
    s["fontColor"] = "#ffffff";
    s["bgColor"] = "#000000";
    s["fontTransparent"] = 0;
    s["bgTransparent"] = 1;
    s["rollArow"] = 0;
    s["rollSpeed"] = 1;
    return s;
}

// Little-endian 16-bit value at the offset: bytes 2C 01 give 0x012C, that is 300.
int u16(const QByteArray &b, int at) { return quint8(b[at]) | (quint8(b[at + 1]) << 8); }

// Copies the shared command queue under its lock, so the caller can inspect it while workers run.
QList<model_Protocoldata> queuedCommands()
{
    QMutexLocker l(&biz_CMDSWork::HexCmdlock);
    return biz_CMDSWork::queueHexCmd;
}

// Builds a reply through ReplyInjector and sets its address, which the page checks: in
// replyMessages address 1 gives no message.
model_Protocoldata reply(quint8 cmd, quint8 dat1, quint8 dat3 = 0, quint8 dat4 = 0, quint8 addr = 0)
{
    model_Protocoldata r = ReplyInjector::reply(cmd, dat1, 0, dat3, dat4);
    r.ADDR = addr;
    return r;
}

// A page connected to a running send worker whose link acknowledges every command at once.
// The queue base has put queues and timings back before the page sets its own.
struct AckedPage : LinkedQueue
{
    // A send tick of 1 keeps the queue moving quickly, and the responder acknowledges each command
    // with its own CMD and DAT1. The worker becomes the global one before connectBIZ so the page
    // connects to it, and the workers start last, once the page listens.
    explicit AckedPage(int rowInterval)
    {
        QueueTiming::store().set(&QueueTiming::sendTick, 1);
        DeskTiming::store().set(&DeskTiming::osdRowInterval, rowInterval);
        link.setResponder([](const model_Protocoldata &c, model_Protocoldata &r) {
            r = reply(c.CMD, c.DAT1);
            return true;
        });
        UiprocMain_UpdateTool_Desktop::biz_cmdswork = &work;
        osd.connectBIZ();
        work.startWorkers();
    }
    ~AckedPage()
    {
        // The workers stop while the page still takes their signals.
        work.stopWorkers();
        // Clears the global pointer before the worker goes away with the base.
        UiprocMain_UpdateTool_Desktop::biz_cmdswork = nullptr;
    }
    Uiproc_OSDSet_Desktop osd;
    // Declared after osd, so the spy is built once the page exists and is destroyed before it.
    QSignalSpy spy{&osd, &Uiproc_OSDSet_Desktop::sendMsg};
};

} // namespace

class TstOsdSet : public QObject
{
    Q_OBJECT
private slots:
    // Queues and timings are static, so each slot starts from empty queues and default timings.
    void init()
    {
        resetQueues();
        TimingPolicy::reset();
    }
    void cleanup()
    {
        // Slots may point the global worker at an object of their own; clearing it keeps a later
        // slot from reaching a destroyed one.
        UiprocMain_UpdateTool_Desktop::biz_cmdswork = nullptr;
        resetQueues();
        TimingPolicy::reset();
    }

    void rowPacking_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("lit");
        QTest::addColumn<QByteArray>("row");
        // Each row is an 8-byte header followed by (width+7)/8 pixel bytes with the leftmost pixel
        // in the top bit: for W=13, pixel 0 gives 0x80 in the first byte, and pixels 8 and 12 give
        // 0x80|0x08 = 0x88 in the second.
        QTest::newRow("W=13") << 13 << QList<int>{0, 8, 12} << hex("0000 0000 1000 0100 80 88");
        QTest::newRow("W=16") << 16 << QList<int>{7, 15} << hex("0000 0000 1000 0100 01 01");
        QTest::newRow("W=0") << 0 << QList<int>{} << hex("0000 0000 0000 0100");
    }
    void rowPacking()
    {
        QFETCH(int, width);
        QFETCH(QList<int>, lit);
        QFETCH(QByteArray, row);
        // A zero-width QImage is null, so this case goes through renderOsd: height 2 with no text
        // gives two header-only rows, the second with row number 1.
        if (width == 0) {
            // A bitmap without columns still has its rows.
            Uiproc_OSDSet_Desktop osd;
            QJsonObject s;
            s["height"] = 2;
            const auto r = osd.renderOsd(s);
            QVERIFY(r.ok);
            QCOMPARE(r.rows, row + hex("0000 0100 0000 0100"));
            return;
        }
        // Pixels are lit in row 1 only, so row 0 must come out with its header and all-zero pixel
        // bytes.
        QImage img(width, 2, QImage::Format_RGB32);
        img.fill(Qt::black);
        for (int x : lit)
            img.setPixel(x, 1, qRgb(0, 0, 1)); // any non-zero component is text
        const QByteArray rows = Uiproc_OSDSet_Desktop::packRows(img);
        const int size = row.size();
        QCOMPARE(rows.size(), 2 * size);
        QByteArray blank = row;
        for (int i = 8; i < size; ++i)
            blank[i] = 0;
        QCOMPARE(rows.left(size), blank);
        QByteArray second = row;
        // Header byte 2 holds the row number, so the second row differs from the expected row only
        // there.
        second[2] = 1;
        QCOMPARE(rows.mid(size), second);
    }

    void parameterRecord()
    {
        // The record is 27 bytes, with 16-bit fields little-endian: posX 100 and posY 50 appear as
        // 6400 and 3200, and the width 150 and height 76 passed in as 9600 and 4C00.
        const QByteArray r = Uiproc_OSDSet_Desktop::buildParamRecord(pageSettings(), 150, 76);
        QCOMPARE(r, hex("01 0000 0000 6400 3200 FFFFFF 80 000000 00 00 01 9600 4C00 0000 0000"));

        QJsonObject s = pageSettings();
        // 70000 keeps its low 16 bits, 4464.
        s["width"] = 70000; // 16-bit fields keep the low bits
        s["rollSpeed"] = 0x1FF;
        s["fontColor"] = "not a colour";
        s["bgColor"] = "#80112233"; // alpha is not used
        s["bgTransparent"] = 0;
        const QByteArray c = Uiproc_OSDSet_Desktop::buildParamRecord(s, 8, 2);
        QCOMPARE(u16(c, 1), 70000 & 0xFFFF);
        // An unreadable font colour comes out as 000000, and the alpha of #80112233 is dropped;
        // the byte after each colour is 80 where its transparency setting is 0, as for both here,
        // and 00 where it is 1, as for the background in the first record.
        QCOMPARE(c.mid(9, 8), hex("000000 80 112233 80"));
        // Only the low byte of rollSpeed 0x1FF is kept.
        QCOMPARE(quint8(c[18]), quint8(0xFF));

        // Missing keys take their defaults.
        const QByteArray d = Uiproc_OSDSet_Desktop::buildParamRecord(QJsonObject(), 0, 0);
        QCOMPARE(d, hex("0A 0000 0000 0A00 0A00 000000 00 000000 00 0A 0A 0000 0000 0000 0000"));
    }

    void bitmapSize()
    {
        Uiproc_OSDSet_Desktop osd;
        QSignalSpy spy(&osd, &Uiproc_OSDSet_Desktop::updateData);
        QJsonObject s = pageSettings();
        const QFont f1 = osd.getFont(0, s);
        const int h1 = QFontMetrics(f1).boundingRect("Hello").height();
        const int w1 = QFontMetrics(f1).boundingRect("Hello").width();
        const int h2 = QFontMetrics(osd.getFont(1, s)).boundingRect("World").height();

        auto r = osd.renderOsd(s);
        QVERIFY(r.ok);
        // With no set height, the bitmap is 1.6 times the sum of the two lines' text heights,
        // truncated to an integer.
        QCOMPARE(r.height, int(1.6 * (h1 + h2)));
        QCOMPARE(spy.count(), 1);
        // renderOsd reports the height through updateData, with index 4 and a parameter JSON
        // holding PARAM_OSD_SIZEY.
        QCOMPARE(spy.at(0).at(0).toInt(), 4);
        QCOMPARE(spy.at(0).at(1).toJsonObject().value("PARAM_OSD_SIZEY").toInt(), r.height);
        // The record keeps the width setting, 0 here, at offset 1 and the rendered width at offset
        // 19.
        QCOMPARE(u16(r.params, 1), 0);
        QCOMPARE(u16(r.params, 19), r.width);
        const int b = (r.width + 7) / 8;
        // Each row takes 8 header bytes plus one byte per 8 pixels, rounded up.
        QCOMPARE(r.rows.size(), r.height * (8 + b));

        // A line of spaces is left out of the height, though its width still counts toward the
        // bitmap's width.
        s["inputInfo2"] = "   "; // a blank second line adds no height
        r = osd.renderOsd(s);
        QCOMPARE(r.height, int(1.6 * h1));
        QCOMPARE(r.width, std::max(w1, QFontMetrics(osd.getFont(1, s)).boundingRect("   ").width()));

        // Set sizes are used as given: 300 lands at offsets 3 and 21 as 2C01, and each row is 8 +
        // 400/8 = 58 bytes.
        s["height"] = 300;
        s["width"] = 400;
        r = osd.renderOsd(s);
        QCOMPARE(r.height, 300);
        QCOMPARE(r.width, 400);
        QCOMPARE(r.params.mid(3, 2), hex("2C01"));
        QCOMPARE(r.params.mid(21, 2), hex("2C01"));
        QCOMPARE(r.rows.size(), 300 * (8 + 50));

        // Text really lands in the rows, and only as white on black.
        int lit = 0;
        // Steps one 58-byte row at a time and counts non-zero bytes past each header.
        for (int i = 0; i < r.rows.size(); i += 58)
            for (int j = 8; j < 58; ++j)
                lit += r.rows.at(i + j) != char(0);
        QVERIFY(lit > 0);
    }

    void fontsAndAlignment()
    {
        Uiproc_OSDSet_Desktop osd;
        QJsonObject s;
        s["fontStyle"] = 1;
        s["fontSize_0"] = 12;
        s["fontSize_1"] = 30;
        s["isUnderLine"] = true;
        QFont f = osd.getFont(0, s);
        // fontStyle 1 gives bold weight 75 in upright style, and 2 gives italic; each line's size
        // is set as a pixel size.
        QCOMPARE(f.weight(), 75);
        QCOMPARE(f.style(), QFont::StyleNormal);
        QCOMPARE(f.pixelSize(), 12);
        QVERIFY(f.underline());
        QVERIFY(!f.strikeOut());
        QCOMPARE(osd.getFont(1, s).pixelSize(), 30);
        s["fontStyle"] = 2;
        QCOMPARE(osd.getFont(0, s).style(), QFont::StyleItalic);

        // Left, centre and right place the text differently; an unknown value is left.
        QJsonObject t = pageSettings();
        t["inputInfo2"] = "";
        // A width of 300 leaves room for the text to move, so the alignments give different rows.
        t["width"] = 300;
        QByteArray rows[4];
        for (int a = 0; a < 4; ++a) {
            t["alignment"] = a == 3 ? 7 : a;
            rows[a] = osd.renderOsd(t).rows;
        }
        QVERIFY(rows[0] != rows[1]);
        QVERIFY(rows[1] != rows[2]);
        QCOMPARE(rows[3], rows[0]);
    }

    void tooLargeBitmapFails()
    {
        Uiproc_OSDSet_Desktop osd;
        QJsonObject s;
        s["width"] = 70000;
        s["height"] = 1;
        // Width 70000 with height 1 fails to render, and saving fails without creating the file.
        QVERIFY(!osd.renderOsd(s).ok);
        QTemporaryDir dir;
        QVERIFY(!osd.saveToComputer(dir.filePath("OSD_001.bin"), s));
        QVERIFY(!QFile::exists(dir.filePath("OSD_001.bin")));

        // An apply says so and sends nothing; the next apply is taken at once.
        QSignalSpy msg(&osd, &Uiproc_OSDSet_Desktop::sendMsg);
        // The failed apply leaves no apply running, which is why the second call gets the same
        // message instead of being refused as still running.
        osd.setApplyOsd(s);
        QVERIFY(msg.wait(5000));
        QCOMPARE(msg.at(0).at(0).toString(), QString("The OSD is too large."));
        QVERIFY(queuedCommands().isEmpty());
        osd.setApplyOsd(s);
        QVERIFY(msg.wait(5000));
        QCOMPARE(msg.at(1).at(0).toString(), QString("The OSD is too large."));
    }

    void osdFileMatchesApplyAndReplacesOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("OSD_001.bin");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The old file is larger than the new content, so an exact match later shows it was
            // replaced, not overwritten from the start.
            f.write(QByteArray(100000, 'x'));
        }
        Uiproc_OSDSet_Desktop osd;
        const QJsonObject s = pageSettings();
        QVERIFY(osd.saveToComputer(path, s));
        const QByteArray file = readAll(path);
        const auto r = osd.renderOsd(s);
        // A 27-byte parameter record followed by height rows of 8 + (width+7)/8 bytes each.
        QCOMPARE(file.size(), 27 + r.height * (8 + (r.width + 7) / 8));
        QCOMPARE(file, r.params + r.rows);
        // A file in a missing folder cannot be created, and the save reports it.
        QVERIFY(!osd.saveToComputer(dir.filePath("missing/OSD_002.bin"), s));

        // The apply queues the same bytes: parameter record, then one row per command.
        DeskTiming::store().set(&DeskTiming::osdRowInterval, 0);
        osd.setApplyOsd(s);
        QVERIFY(waitFor([&] { return queuedCommands().size() == 1 + r.height; }));
        const auto cmds = queuedCommands();
        QCOMPARE(cmds[0].CMD, quint8(0xF0));
        QCOMPARE(cmds[0].DAT1, quint8(0x0F));
        // The record gets a TimeOut of 3000 and each row 300.
        QCOMPARE(cmds[0].TimeOut, 3000);
        QCOMPARE(cmds[0].arryDatablock.left(27), file.left(27));
        const int rowSize = 8 + (r.width + 7) / 8;
        for (int y = 0; y < r.height; ++y) {
            QCOMPARE(cmds[1 + y].DAT1, quint8(0x10));
            QCOMPARE(cmds[1 + y].TimeOut, 300);
            // Only the row's own bytes are compared, since the block may hold more after them.
            QCOMPARE(cmds[1 + y].arryDatablock.left(rowSize), file.mid(27 + y * rowSize, rowSize));
        }
    }

    void saveAndClearCommands()
    {
        Uiproc_OSDSet_Desktop osd;
        // Both commands are queued directly; saveOsdtoDevice(300) puts 300 & 0xFF = 44 in DAT3,
        // and the save gets a TimeOut of 5000.
        osd.saveOsdtoDevice(300);
        osd.clearOsdtoDevice(255);
        const auto cmds = queuedCommands();
        QCOMPARE(cmds.size(), 2);
        QCOMPARE(cmds[0].CMD, quint8(0xA0));
        QCOMPARE(cmds[0].DAT1, quint8(0x02));
        QCOMPARE(cmds[0].DAT3, quint8(44));
        QCOMPARE(cmds[0].TimeOut, 5000);
        QCOMPARE(cmds[1].DAT1, quint8(0x04));
        QCOMPARE(cmds[1].DAT3, quint8(255));
    }

    void replyMessages_data()
    {
        QTest::addColumn<int>("cmd");
        QTest::addColumn<int>("dat1");
        QTest::addColumn<int>("dat3");
        QTest::addColumn<int>("dat4");
        QTest::addColumn<int>("addr");
        QTest::addColumn<QString>("message");
        // A save reply reports success with DAT4 1 and failure with 0; DAT3 199 still gives a
        // message but 200 gives none. A reply from address 1 is ignored, as are F0
        // acknowledgements when no apply runs.
        QTest::newRow("save ok") << 0xA0 << 0x02 << 5 << 1 << 0 << "Save OSD Success.";
        QTest::newRow("save fail") << 0xA0 << 0x02 << 5 << 0 << 0 << "Save OSD Fail.";
        QTest::newRow("save 199") << 0xA0 << 0x02 << 199 << 1 << 0 << "Save OSD Success.";
        QTest::newRow("save 200") << 0xA0 << 0x02 << 200 << 1 << 0 << "";
        QTest::newRow("clear") << 0xA0 << 0x04 << 255 << 0 << 0 << "Clear OSD Success.";
        QTest::newRow("other address") << 0xA0 << 0x04 << 0 << 0 << 1 << "";
        QTest::newRow("param ack, no apply") << 0xF0 << 0x0F << 0 << 0 << 0 << "";
        QTest::newRow("row ack, no apply") << 0xF0 << 0x10 << 0 << 0 << 0 << "";
    }
    void replyMessages()
    {
        QFETCH(int, cmd);
        QFETCH(int, dat1);
        QFETCH(int, dat3);
        QFETCH(int, dat4);
        QFETCH(int, addr);
        QFETCH(QString, message);
        Uiproc_OSDSet_Desktop osd;
        QSignalSpy spy(&osd, &Uiproc_OSDSet_Desktop::sendMsg);
        model_Protocoldata r = reply(quint8(cmd), quint8(dat1), quint8(dat3), quint8(dat4), quint8(addr));
        // Replies go straight to the handler, without queue or worker.
        osd.taskCmdProcess(&r);
        QCOMPARE(spy.count(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(spy.at(0).at(0).toString(), message);
    }

    void applyCountsAcknowledgementsFromDevice()
    {
        // A row interval of 1 keeps the rows paced but quick.
        AckedPage page(1);
        Uiproc_OSDSet_Desktop &osd = page.osd;
        QSignalSpy &spy = page.spy;

        QJsonObject s = pageSettings();
        s["inputInfo1"] = "A";
        s["inputInfo2"] = "";
        s["height"] = 0;
        osd.setApplyOsd(s);
        QVERIFY(waitFor([&] { return spy.count() >= 1; }, 20000));
        const int rows = osd.paramJson().value("PARAM_OSD_SIZEY").toInt();
        QVERIFY(rows > 0);
        QCOMPARE(spy.at(0).at(0).toString(), QString("Apply Done."));
        // The link saw the parameter record and each row exactly once.
        QCOMPARE(page.link.sentCount(), 1 + rows);

        // A further acknowledgement produces nothing.
        model_Protocoldata extra = reply(0xF0, 0x10);
        osd.taskCmdProcess(&extra);
        QCOMPARE(spy.count(), 1);

        // Height 0: the parameter record's acknowledgement ends the apply.
        QJsonObject empty = pageSettings();
        empty["inputInfo1"] = "";
        empty["inputInfo2"] = " ";
        osd.setApplyOsd(empty);
        QVERIFY(waitFor([&] { return spy.count() >= 2; }));
        QCOMPARE(spy.at(1).at(0).toString(), QString("Apply Done."));
        QCOMPARE(page.link.sentCount(), 2 + rows);
    }

    void nextApplyTakenRightAfterDone()
    {
        // The last acknowledgement comes while the apply still waits out its row interval;
        // once "Apply Done." is out, the next apply is taken all the same.
        AckedPage page(300);
        Uiproc_OSDSet_Desktop &osd = page.osd;
        QSignalSpy &spy = page.spy;
        QJsonObject s;
        s["height"] = 1;
        s["width"] = 8;
        for (int n = 1; n <= 2; ++n) {
            osd.setApplyOsd(s);
            QVERIFY(waitFor([&] { return spy.count() >= n; }, 20000));
            QCOMPARE(spy.at(n - 1).at(0).toString(), QString("Apply Done."));
        }
        // Two applies, each a record and one row.
        QCOMPARE(page.link.sentCount(), 4);
    }

    void secondApplyRefusedAndLateAcksIgnored()
    {
        // Acknowledgements in this slot are fed by hand through taskCmdProcess.
        DeskTiming::store().set(&DeskTiming::osdRowInterval, 0);
        Uiproc_OSDSet_Desktop osd;
        QSignalSpy spy(&osd, &Uiproc_OSDSet_Desktop::sendMsg);
        QJsonObject s;
        s["height"] = 3;
        s["width"] = 8;
        osd.setApplyOsd(s);
        // Four commands: the record and three rows.
        QVERIFY(waitFor([&] { return queuedCommands().size() == 4; }));

        // Rows are outstanding: a new apply is refused and queues nothing.
        osd.setApplyOsd(s);
        // The refusal message comes within the call itself.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QString("The previous apply is still running."));
        QCOMPARE(queuedCommands().size(), 4);

        // Row acknowledgements before the parameter record's do not count.
        model_Protocoldata row = reply(0xF0, 0x10), params = reply(0xF0, 0x0F);
        for (int i = 0; i < 3; ++i)
            osd.taskCmdProcess(&row);
        QCOMPARE(spy.count(), 1);
        osd.taskCmdProcess(&params);
        // After the record's acknowledgement, two row acknowledgements leave one row outstanding;
        // the third completes the apply.
        osd.taskCmdProcess(&row);
        osd.taskCmdProcess(&row);
        QCOMPARE(spy.count(), 1);
        osd.taskCmdProcess(&row);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), QString("Apply Done."));

        // Once done, the next apply is accepted.
        osd.setApplyOsd(s);
        // The new apply adds its own record and three rows to the four already queued.
        QVERIFY(waitFor([&] { return queuedCommands().size() == 8; }));
    }

    void outstandingApplyExpires()
    {
        DeskTiming::store().set(&DeskTiming::osdRowInterval, 0);
        // An osdApplyWait of 50 lets an apply that gets no acknowledgements expire quickly.
        DeskTiming::store().set(&DeskTiming::osdApplyWait, 50);
        Uiproc_OSDSet_Desktop osd;
        QSignalSpy spy(&osd, &Uiproc_OSDSet_Desktop::sendMsg);
        QJsonObject s;
        s["height"] = 1;
        osd.setApplyOsd(s);
        QVERIFY(waitFor([&] { return queuedCommands().size() == 2; }));
        // No acknowledgement ever comes; after the wait a new apply is taken.
        QVERIFY(waitFor([&] {
            // Each call before expiry is refused and queues nothing, so the count reaches 4 only
            // once a call is accepted.
            osd.setApplyOsd(s);
            return queuedCommands().size() == 4;
        }));
    }

    void closingDuringApplyStopsBetweenRows()
    {
        // Closing the program destroys the page's object on its own thread. With rows of
        // 10 s each, the destruction must not wait out the rows still to come.
        DeskTiming::store().set(&DeskTiming::osdRowInterval, 10000);
        QJsonObject s;
        s["height"] = 3;
        s["width"] = 8;
        std::atomic<bool> applying{false}, gone{false};
        // The page is made and destroyed on this thread, as it would be on its owner's thread.
        std::thread owner([&] {
            {
                Uiproc_OSDSet_Desktop osd;
                osd.setApplyOsd(s);
                // Parameter record and row 0 queued: the apply is in its first row interval.
                applying = waitFor([] { return queuedCommands().size() == 2; });
            }
            gone = true;
        });
        // Joins the thread however the function leaves: a failing QVERIFY returns early, and
        // destroying a joinable std::thread ends the process.
        const struct Joiner
        {
            std::thread &t;
            ~Joiner() { t.join(); }
        } joiner{owner};
        QVERIFY(waitFor([&] { return applying.load(); }));
        // 2 s is far below the 10 s interval, so passing shows the destruction did not wait the
        // interval out.
        QVERIFY2(waitFor([&] { return gone.load(); }, 2000), "the destruction waits out the row interval");
        QCOMPARE(queuedCommands().size(), 2); // no row after the stop
    }

    void paramStrJson()
    {
        Uiproc_OSDSet_Desktop osd;
        const QJsonObject names = osd.getParamStrJson();
        // 20 names keyed by their index as text, "0" to "19"; an index past the last gives an
        // empty string.
        QCOMPARE(names.size(), 20);
        QCOMPARE(names.value("0").toString(), QString("PARAM_OSD_SWITCH"));
        QCOMPARE(names.value("19").toString(), QString("PARAM_OSD_RollArow"));
        QCOMPARE(osd.f_getParamStr(Uiproc_OSDSet_Desktop::PARAM_OSD_FontSIZE_2), QString("PARAM_OSD_FontSIZE_2"));
        QCOMPARE(osd.f_getParamStr(Uiproc_OSDSet_Desktop::ENUM_PARAM(20)), QString());
    }

    void configFileRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("osd.ini");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The stale key must be gone after the save, so the file is written anew, not merged.
            f.write("[PARAMS]\nStale=1\n");
        }
        Uiproc_OSDSet_Desktop writer;
        QJsonObject s = pageSettings();
        s["isUnderLine"] = true;
        s["inputInfo1"] = "a, b";
        QVERIFY(writer.saveConfigFile(path, s));
        QSettings check(path, QSettings::IniFormat);
        QVERIFY(!check.contains("PARAMS/Stale"));
        // The group is spelled COFIGTYPE, as both save and load use it.
        QCOMPARE(check.value("COFIGTYPE/TYPE").toString(), QString("OSD"));
        // Booleans are written as the text true or false.
        QCOMPARE(check.value("PARAMS/FontUnderline").toString(), QString("true"));

        Uiproc_OSDSet_Desktop reader;
        QSignalSpy spy(&reader, &Uiproc_OSDSet_Desktop::updateData);
        QVERIFY(reader.loadConfigFile(path));
        // Loading emits updateData once per parameter in index order, and the last emission
        // carries the complete JSON.
        QCOMPARE(spy.count(), 20);
        for (int n = 0; n < 20; ++n)
            QCOMPARE(spy.at(n).at(0).toInt(), n);
        const QJsonObject p = spy.at(19).at(1).toJsonObject();
        QCOMPARE(p.value("PARAM_OSD_SWITCH"), QJsonValue(1));
        QCOMPARE(p.value("PARAM_OSD_POSX"), QJsonValue(100));
        QCOMPARE(p.value("PARAM_OSD_FontSIZE_1"), QJsonValue(24));
        QCOMPARE(p.value("PARAM_OSD_FontUnderLine"), QJsonValue(true));
        QCOMPARE(p.value("PARAM_OSD_FontStrikeOut"), QJsonValue(false));
        QCOMPARE(p.value("PARAM_OSD_FontColor"), QJsonValue("#ffffff"));
        // The comma in "a, b" survives the round trip.
        QCOMPARE(p.value("PARAM_OSD_InputInfo_1"), QJsonValue("a, b"));
        QCOMPARE(p.value("PARAM_OSD_RollSpeed"), QJsonValue(1));
        QCOMPARE(p.size(), 20);

        // A folder in place of the file cannot be written.
        QVERIFY(QDir(dir.path()).mkdir("taken.ini"));
        // A folder with the file's name makes the save fail.
        QVERIFY(!writer.saveConfigFile(dir.filePath("taken.ini"), s));
    }

    void configFileRefusals()
    {
        QTemporaryDir dir;
        Uiproc_OSDSet_Desktop osd;
        QSignalSpy spy(&osd, &Uiproc_OSDSet_Desktop::updateData);
        QVERIFY(!osd.loadConfigFile(dir.filePath("none.ini")));
        const QString lower = dir.filePath("lower.ini");
        {
            QFile f(lower);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[COFIGTYPE]\nTYPE=osd\n[PARAMS]\nPosX=5\n");
        }
        // TYPE must match OSD exactly: a lowercase osd refuses the whole file, emits nothing and
        // leaves the parameters empty.
        QVERIFY(!osd.loadConfigFile(lower));
        QCOMPARE(spy.count(), 0);
        QVERIFY(osd.paramJson().isEmpty());

        const QString empty = dir.filePath("empty.ini");
        {
            QFile f(empty);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Keys absent from the file load as 0 or empty text; FALSE reads as false, yes as
            // true, and a non-number PosY as 0.
            f.write("[COFIGTYPE]\nTYPE=OSD\n[PARAMS]\nFontStrikeout=FALSE\nFontUnderline=yes\nPosY=abc\n");
        }
        QVERIFY(osd.loadConfigFile(empty));
        QCOMPARE(spy.count(), 20);
        const QJsonObject p = osd.paramJson();
        QCOMPARE(p.value("PARAM_OSD_POSX"), QJsonValue(0));
        QCOMPARE(p.value("PARAM_OSD_POSY"), QJsonValue(0));
        QCOMPARE(p.value("PARAM_OSD_FontFamilyStr"), QJsonValue(""));
        QCOMPARE(p.value("PARAM_OSD_FontStrikeOut"), QJsonValue(false));
        QCOMPARE(p.value("PARAM_OSD_FontUnderLine"), QJsonValue(true));
    }

    // A value that is no plain text, a serialised variant above all, is never decoded: in
    // PARAMS it loads as missing, as the type it refuses the file.
    void configFileUnusableValue_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("bad");
        QTest::addColumn<QString>("param"); // empty: the file is refused
        QTest::addColumn<QJsonValue>("missing");
        const QByteArray bomb = R"(@Variant(\0\0\0\tt-cmapsx7f))";
        QTest::newRow("TYPE variant") << "COFIGTYPE" << "TYPE" << bomb << QString() << QJsonValue();
        QTest::newRow("PosX variant") << "PARAMS" << "PosX" << bomb << "PARAM_OSD_POSX" << QJsonValue(0);
        QTest::newRow("FontFamily byte array") << "PARAMS" << "FontFamily" << QByteArray("@ByteArray(Sans)")
                                               << "PARAM_OSD_FontFamilyStr" << QJsonValue("");
        QTest::newRow("FontStrikeout rectangle") << "PARAMS" << "FontStrikeout" << QByteArray("@Rect(1 2 3 4)")
                                                 << "PARAM_OSD_FontStrikeOut" << QJsonValue(false);
    }
    void configFileUnusableValue()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QByteArray, bad);
        QFETCH(QString, param);
        QFETCH(QJsonValue, missing);
        QTemporaryDir dir;
        const QString path = dir.filePath("osd.ini");
        // The PARAMS keys given here load as written; all others take the defaults in the expected
        // JSON below.
        QByteArray text = "[COFIGTYPE]\nTYPE=OSD\n\n[PARAMS]\nBgColor=#000000\nFontColor=#ffffff\nFontFamily=Sans\n"
                          "FontStrikeout=true\nPosX=100\nPosY=50\nSwitch=1\n";
        // Searching for newline, key and equals sign matches only a whole key at the start of a
        // line; its value, up to the next newline, is then replaced with the bad text.
        const QByteArray line = "\n" + key.toLatin1() + '=';
        const int at = text.indexOf(line) + line.size();
        text.replace(at, text.indexOf('\n', at) - at, bad);
        QVERIFY(testsupport::writeFile(path, text));

        // Captures debug output to check that the skipped or refused value is logged exactly once,
        // naming both the file and group/key.
        testsupport::DebugCapture log;
        Uiproc_OSDSet_Desktop osd;
        QSignalSpy spy(&osd, &Uiproc_OSDSet_Desktop::updateData);
        if (param.isEmpty()) {
            QVERIFY(!osd.loadConfigFile(path));
            QCOMPARE(spy.count(), 0);
            QVERIFY(osd.paramJson().isEmpty());
        } else {
            QVERIFY(osd.loadConfigFile(path));
            QCOMPARE(spy.count(), 20);
            QJsonObject expected = obj(
                "{'PARAM_OSD_SWITCH':1,'PARAM_OSD_POSX':100,'PARAM_OSD_POSY':50,'PARAM_OSD_SIZEX':0,'PARAM_OSD_SIZEY':0,"
                "'PARAM_OSD_FontFamilyStr':'Sans','PARAM_OSD_FontStyle':0,'PARAM_OSD_FontAlignment':0,"
                "'PARAM_OSD_FontStrikeOut':true,'PARAM_OSD_FontUnderLine':false,'PARAM_OSD_FontColor':'#ffffff',"
                "'PARAM_OSD_BgColor':'#000000','PARAM_OSD_FontSIZE_1':0,'PARAM_OSD_FontSIZE_2':0,"
                "'PARAM_OSD_InputInfo_1':'','PARAM_OSD_InputInfo_2':'','PARAM_OSD_FontTransparent':0,"
                "'PARAM_OSD_BgTransparent':0,'PARAM_OSD_RollSpeed':0,'PARAM_OSD_RollArow':0}");
            // The bad key loads as its missing value, while every other key keeps what the file
            // holds.
            expected.insert(param, missing);
            QCOMPARE(osd.paramJson(), expected);
        }
        QCOMPARE(log.countWithAll({path, group + '/' + key}), 1);

        // Saving over it gives a sound file.
        QVERIFY(osd.saveConfigFile(path, pageSettings()));
        QVERIFY(osd.loadConfigFile(path));
        QCOMPARE(osd.paramJson().value("PARAM_OSD_POSX"), QJsonValue(100));
    }

    // The configuration file is byte for byte what QSettings writes for the same values.
    void configFileMatchesQSettings()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("osd.ini");
        QVERIFY(testsupport::writeFile(path, "[PARAMS]\nStale=1\n"));
        QJsonObject s = pageSettings();
        s["fontFamilyStr"] = " Sans ";
        // Commas, semicolons, equals signs, quotes, backslashes, non-ASCII text, a leading @ and
        // an empty colour exercise QSettings' quoting and escaping.
        s["inputInfo1"] = "a,b;c=d\"e\\f";
        s["inputInfo2"] = QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87 \xc3\xa9" "a");
        s["bgColor"] = "@x";
        s["fontColor"] = "";
        s["isStrikeOut"] = true;
        // The removed keys are written with their defaults, false and 0, as the native list shows.
        s.remove("isUnderLine");
        s.remove("rollSpeed");
        Uiproc_OSDSet_Desktop osd;
        QVERIFY(osd.saveConfigFile(path, s));

        const QString nativePath = dir.filePath("native.ini");
        {
            // Scoped so the QSettings destructor writes the file before it is read back.
            QSettings native(nativePath, QSettings::IniFormat);
            native.setValue("COFIGTYPE/TYPE", "OSD");
            const QList<QPair<const char *, QVariant>> params = {
                {"Switch", 1}, {"PosX", 100}, {"PosY", 50}, {"Width", 0}, {"Height", 0},
                {"FontFamily", " Sans "}, {"FontStyle", 0}, {"FontAlignment", 0}, {"FontStrikeout", true},
                {"FontUnderline", false}, {"FontColor", ""}, {"BgColor", "@x"}, {"FontSize_1", 24}, {"FontSize_2", 24},
                {"InputInfo_1", "a,b;c=d\"e\\f"}, {"InputInfo_2", QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87 \xc3\xa9" "a")},
                {"FontTransparent", 0}, {"BgTransparent", 1}, {"RollSpeed", 0}, {"RollArow", 0},
            };
            for (const auto &p : params)
                native.setValue(QString("PARAMS/") + p.first, p.second);
        }
        // Byte equality, so key order, quoting and escaping must all match.
        QCOMPARE(readAll(path), readAll(nativePath));

        QVERIFY(osd.loadConfigFile(path));
        const QJsonObject p = osd.paramJson();
        // Loading gives back each special value exactly as it was saved.
        QCOMPARE(p.value("PARAM_OSD_FontFamilyStr"), s.value("fontFamilyStr"));
        QCOMPARE(p.value("PARAM_OSD_InputInfo_1"), s.value("inputInfo1"));
        QCOMPARE(p.value("PARAM_OSD_InputInfo_2"), s.value("inputInfo2"));
        QCOMPARE(p.value("PARAM_OSD_BgColor"), s.value("bgColor"));
    }
};

QTEST_MAIN(TstOsdSet)
#include "tst_osdset.moc"
