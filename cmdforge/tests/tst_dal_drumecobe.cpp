/*
 * Checks the dal_drumecobe command builders, first per stored device type and then one call per
 * remaining shape. modelCounts sets the type, fills a record with fillDrume, runs one call and
 * reduces each queued command through shape to its header and block size. The expected lists
 * therefore show how many ports, layers and cards each type yields. commands runs the other rows
 * through runTableRow with the type back at 0, which cleanup restores after every test. The last
 * tests check debug output and the queue controls on biz_CMDSWork's queue and report flag,
 * including clearing that queue while another thread fills it.
 */
#include "biz_cmdswork.h"
#include "commandrecords.h"
#include "dal_drumecobe.h"
#include "debugcapture.h"
#include "fakelink.h"
#include "layerscenefixture.h"
#include "toolbin.h"

#include <QtTest>

#include <thread>

using namespace testsupport;

using S = dal_drumecobe;
using P = model_drumecobeParam;
using DrumeCall = TableCall<S, P>;
Q_DECLARE_METATYPE(DrumeCall)

namespace {

// The first two types size ports at 16, while the third acts like type 0, with 32.
constexpr int kDrumecobe = 0x240000;
constexpr int kDrumelun = 0x240100;
constexpr int kDrumehesk = 0x240200;

// Distinct values in every member the rows below read; the comments give the bytes that travel.
void fillDrume(P &p)
{
    p.nTimeOut = 1234;
    // setDeX sends the second member low byte first and setDeInputMode the sixth. Entries 16 and
    // 32 serve the all-ports and one-port cases of the 16- and 32-port types.
    p.stDe[3] = {0x01, 0x0102, 0x0203, 0x0304, 0x0405, 0x06, 0x07, 0x08, {0x09, 0x0A}, {}};
    p.stDe[16] = {0x11, 0x1112, 0x1213, 0x1314, 0x1415, 0x16, 0x17, 0x18, {0x19, 0x1A}, {}};
    p.stDe[32] = {0x21, 0x2122, 0x2223, 0x2324, 0x2425, 0x26, 0x27, 0x28, {0x29, 0x2A}, {}};
    p.nSDILevel[3] = 0x53;
    p.stVgaAuto[2].nVgaX = 800;                    // 20 03
    p.nOperationMode = 3;
    p.nOutAlphaTime = 2;                           // 2000 ms: d0 07
    p.n380InputTestPattern[4] = 0x84;
    p.n380OutputTestPattern[4] = 0x94;
    for (int i = 0; i < 8; ++i)
        p.nOutputProperty[16][i] = 0x160 + i;      // 60 + i
    // setLoopToSignal sends these four crossed, as 01 03 02 04.
    for (int i = 0; i < 4; ++i)
        p.nLoopToSignal[i] = 1 + i;
    // The 144 timing bytes 0 to 143, in order, are the block that setDevicePowerLoopTiming sends.
    for (int i = 0; i < 144; ++i)
        p.nDevicePowerLoopTiming[i] = quint8(i);
    p.nH264InputDisplayPic[31] = 0x45;
    // Input 3, stream 5 goes out as eight text bytes. Entry 19 also holds text, yet
    // seth264inputrtsp for input 19 queues nothing.
    p.listH264InputRtsp[3][5] = "rtsp://a";
    p.listH264InputRtsp[19][5] = "rtsp://b";
}

// "cmd dat1 dat2 dat3 dat4", then " #n" for a block of n bytes; fails unless the block ends in
// the sum of the bytes before it.
QString shape(const model_Protocoldata &r)
{
    // Keeps the text before the first " t", dropping the timeout and any block bytes.
    QString line = describeCommand(r).section(" t", 0, 0);
    if (r.arryDatablock.isEmpty())
        return line;
    quint8 sum = 0;
    // Adds every byte but the last modulo 256 and compares the result with the last byte.
    for (int i = 0; i + 1 < r.arryDatablock.size(); ++i)
        sum = quint8(sum + quint8(r.arryDatablock.at(i)));
    if (sum != quint8(r.arryDatablock.back()))
        return line + " bad sum";
    // The count includes the checksum byte, as DAT3/DAT4 do: 33 for 16 layers of two bytes plus
    // one.
    return line + QString(" #%1").arg(r.arryDatablock.size());
}

} // namespace

class TstDalDrumecobe : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        resetQueues();
        Toolbin::setConnectFlag(true);
    }
    // Puts the stored type back to 0 after every test, so commands and later tests see 32 ports.
    void cleanup() { Toolbin::setDeviceType(0); }
    void cleanupTestCase()
    {
        forgetConnectFlag();
    }

    // The stored device type sizes the port (N), scene-layer (S) and input-card (K) commands at
    // every call: N 16, 16, 32, 32; S 16, 8, 32, 32; K 4, 4, 8, 4 for the three Drume types
    // and any other type.
    void modelCounts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<DrumeCall>("call");
        QTest::addColumn<QStringList>("expected");
        auto row = [](const QByteArray &name, int type, DrumeCall call, const QStringList &expected) { QTest::newRow(name.constData()) << type << call << expected; };
        // Four card reads for both 16-port types and type 0, eight for 0x240200.
        const QStringList fourCards{"f1 0a 00 00 00", "f1 0a 01 00 00", "f1 0a 02 00 00", "f1 0a 03 00 00"};
        for (int type : {kDrumecobe, kDrumelun}) {
            const QByteArray t = QByteArray::number(type, 16);
            // With 16 ports, 16 is one past the last and means all: DAT2 ff with entry 16's
            // 0x1112.
            row(t + " setDeX 16 is all ports", type, [](S &s, P &p) { s.setDeX(16, p); }, {"86 04 ff 12 11"});
            row(t + " getDeX 16 is all ports", type, [](S &s, P &p) { s.getDeX(16, p); }, {"86 05 ff 00 00"});
            row(t + " setDeInputMode 16 is all ports", type, [](S &s, P &p) { s.setDeInputMode(16, p); }, {"77 48 ff 16 00"});
            // Block sizes scale with the port count: 16 x 2 + 1 = 33 for alpha and order, 16 x 8 +
            // 1 = 129 for port settings, 16 + 1 = 17 for rotation.
            row(t + " setLayerAlphaAndOrder", type, [](S &s, P &p) { s.setLayerAlphaAndOrder(0, p); }, {"f0 02 00 21 00 #33"});
            row(t + " setOutPortCfg", type, [](S &s, P &p) { s.setOutPortCfg(p); }, {"f0 05 00 81 00 #129"});
            row(t + " setOutPortRotate", type, [](S &s, P &p) { s.setOutPortRotate(p); }, {"f0 0d 00 11 00 #17"});
            row(t + " setLcdBorderSetting", type, [](S &s, P &p) { s.setLcdBorderSetting(p); }, {"f0 16 00 81 00 #129"});
            // Index 16 is out of range with 16 ports, so nothing is queued.
            row(t + " setOutputProperty 16", type, [](S &s, P &p) { s.setOutputProperty(p, 16); }, {});
            row(t + " setH264InputDisplayPic 16", type, [](S &s, P &p) { s.setH264InputDisplayPic(p, 16); }, {});
            row(t + " getInputCardInfo", type, [](S &s, P &p) { s.getInputCardInfo(p); }, fourCards);
        }
        row("240000 setSceneLayerLocked", kDrumecobe, [](S &s, P &p) { s.setSceneLayerLocked(0, p); }, {"f0 17 00 11 00 #17"});
        // Scene data takes 21 bytes per scene layer plus 18. 16 layers give 354 (62 01), 8 give
        // 186 and 32 give 690.
        row("240000 setSceneDate", kDrumecobe, [](S &s, P &p) { s.setSceneDate(0, p); }, {"f0 08 00 62 01 #354"});
        row("240100 setSceneLayerLocked", kDrumelun, [](S &s, P &p) { s.setSceneLayerLocked(0, p); }, {"f0 17 00 09 00 #9"});
        row("240100 setSceneDate", kDrumelun, [](S &s, P &p) { s.setSceneDate(0, p); }, {"f0 08 00 ba 00 #186"});
        for (int type : {kDrumehesk, 0}) {
            const QByteArray t = QByteArray::number(type, 16);
            // With 32 ports, 16 is an ordinary port sent as 10, and 32 means all, reading entry
            // 32's 0x2122.
            row(t + " setDeX 16 is one port", type, [](S &s, P &p) { s.setDeX(16, p); }, {"86 04 10 12 11"});
            row(t + " setDeX 32 is all ports", type, [](S &s, P &p) { s.setDeX(32, p); }, {"86 04 ff 22 21"});
            row(t + " setLayerAlphaAndOrder", type, [](S &s, P &p) { s.setLayerAlphaAndOrder(0, p); }, {"f0 02 00 41 00 #65"});
            row(t + " setOutPortCfg", type, [](S &s, P &p) { s.setOutPortCfg(p); }, {"f0 05 00 01 01 #257"});
            row(t + " setOutPortRotate", type, [](S &s, P &p) { s.setOutPortRotate(p); }, {"f0 0d 00 21 00 #33"});
            row(t + " setLcdBorderSetting", type, [](S &s, P &p) { s.setLcdBorderSetting(p); }, {"f0 16 00 01 01 #257"});
            row(t + " setSceneLayerLocked", type, [](S &s, P &p) { s.setSceneLayerLocked(0, p); }, {"f0 17 00 21 00 #33"});
            row(t + " setSceneDate", type, [](S &s, P &p) { s.setSceneDate(0, p); }, {"f0 08 00 b2 02 #690"});
            row(t + " setOutputProperty 16", type, [](S &s, P &p) { s.setOutputProperty(p, 16); }, {"f0 41 10 09 00 #9"});
            row(t + " setOutputProperty 32", type, [](S &s, P &p) { s.setOutputProperty(p, 32); }, {});
        }
        row("240200 getInputCardInfo", kDrumehesk, [](S &s, P &p) { s.getInputCardInfo(p); },
            fourCards + QStringList{"f1 0a 04 00 00", "f1 0a 05 00 00", "f1 0a 06 00 00", "f1 0a 07 00 00"});
        row("0 getInputCardInfo", 0, [](S &s, P &p) { s.getInputCardInfo(p); }, fourCards);
    }
    void modelCounts()
    {
        QFETCH(int, type);
        QFETCH(DrumeCall, call);
        QFETCH(QStringList, expected);
        // The type is set before the sender and record are built, and cleanup resets it.
        Toolbin::setDeviceType(type);
        S s;
        P p;
        fillDrume(p);
        call(s, p);
        QStringList shapes;
        for (const model_Protocoldata &r : takeSendQueue())
            shapes << shape(r);
        QCOMPARE(shapes, expected);
    }

    // Representative methods of every other shape, with the stored type at 0 (N = 32).
    void commands_data()
    {
        addTableColumns<S, P>();
        auto row = [](const char *name, DrumeCall call, const QStringList &expected) { QTest::newRow(name) << call << expected; };
        row("setCurrentSceneIndex", [](S &s, P &p) { s.setCurrentSceneIndex(4, p); }, {"68 18 04 00 00 t1234"});
        row("setUserFileInfo", [](S &s, P &p) { s.setUserFileInfo(p); }, {"68 50 00 00 00 t1234"});
        row("getOutFormat", [](S &s, P &p) { s.getOutFormat(p); }, {"74 01 00 00 00 t1234"});
        // DAT2 stays zero and the time fills DAT3 and DAT4.
        row("setOutAlphaTime, shared", [](S &s, P &p) { s.setOutAlphaTime(p); }, {"76 02 00 d0 07 t1234"});
        // nSDILevel[3] = 0x53 goes in DAT3.
        row("setSDILevel", [](S &s, P &p) { s.setSDILevel(p, 3); }, {"76 24 03 53 00 t1234"});
        row("setMonitorTypeConversion", [](S &s, P &p) { s.setMonitorTypeConversion(p, 2, 3); }, {"76 26 02 03 00 t1234"});
        row("set380InputTestPattern", [](S &s, P &p) { s.set380InputTestPattern(p, 4); }, {"76 46 04 84 00 t1234"});
        // 800 = 0x0320 goes out as 20 03 in DAT3 and DAT4.
        row("setInputPortVgaX", [](S &s, P &p) { s.setInputPortVgaX(p, 2); }, {"77 04 02 20 03 t1234"});
        row("getInputPortVgaPhase", [](S &s, P &p) { s.getInputPortVgaPhase(p, 2); }, {"77 0b 02 00 00 t1234"});
        row("set380OutputTestPattern", [](S &s, P &p) { s.set380OutputTestPattern(p, 4); }, {"77 46 04 94 00 t1234"});
        row("setDeInputMode", [](S &s, P &p) { s.setDeInputMode(3, p); }, {"77 48 03 06 00 t1234"});
        // The read also carries entry 3's mode 06 in DAT3.
        row("getDeInputMode sends the mode too", [](S &s, P &p) { s.getDeInputMode(3, p); }, {"77 49 03 06 00 t1234"});
        row("getSignalTyepConversion", [](S &s, P &p) { s.getSignalTyepConversion(p, 5); }, {"77 4b 05 00 00 t1234"});
        row("setOperationMode, the mode alone", [](S &s, P &p) { s.setOperationMode(p); }, {"78 04 03 00 00 t1234"});
        row("doCut", [](S &s, P &p) { s.doCut(3, p); }, {"78 00 03 01 00 t1234"});
        // DAT2 01, and no length in DAT3/DAT4, come before the 144 bytes.
        row("setDevicePowerLoopTiming", [](S &s, P &p) { s.setDevicePowerLoopTiming(p); }, {"8b 04 01 00 00 t1234 | " + counting(0, 144) + " ~"});
        row("getInputPortInfo", [](S &s, P &p) { s.getInputPortInfo(p); }, {"f1 03 00 00 00 t1234"});
        // The four targets go out as 1, 3, 2, 4 and add to 0x0a.
        row("setLoopToSignal, crossed", [](S &s, P &p) { s.setLoopToSignal(p); }, {"f0 12 00 05 00 t1234 | 01 03 02 04 0a"});
        // Rate 60 = 0x3c goes first, then 1920 and 1080 low byte first. 60+128+7+56+4 = 255 closes
        // the block as ff.
        row("setCodingResolution", [](S &s, P &p) { s.setCodingResolution(p, 1920, 1080, 60); }, {"f0 20 01 06 00 t1234 | 3c 80 07 38 04 ff"});
        // Input 3 and stream 5 share DAT2 as 0x35, followed by the eight text bytes. An empty
        // text, stream 8 or input 19 queue nothing.
        row("seth264inputrtsp", [](S &s, P &p) { s.seth264inputrtsp(p, 3, 5); }, {"f0 22 35 09 00 t1234 | 72 74 73 70 3a 2f 2f 61 ~"});
        row("seth264inputrtsp, empty text", [](S &s, P &p) { s.seth264inputrtsp(p, 3, 4); }, {});
        row("seth264inputrtsp, stream 8", [](S &s, P &p) { s.seth264inputrtsp(p, 3, 8); }, {});
        row("seth264inputrtsp, input 19 would be input 3", [](S &s, P &p) { s.seth264inputrtsp(p, 19, 5); }, {});
        // Input 17 keeps only its low digit, so 17 and 2 give 0x12.
        row("geth264inputrtsp", [](S &s, P &p) { s.geth264inputrtsp(p, 17, 2); }, {"f1 22 12 00 00 t1234"});
        // One byte, which is also its own sum.
        row("setH264InputDisplayPic", [](S &s, P &p) { s.setH264InputDisplayPic(p, 31); }, {"f0 23 1f 02 00 t1234 | 45 45"});
        row("setOutputProperty", [](S &s, P &p) { s.setOutputProperty(p, 16); }, {"f0 41 10 09 00 t1234 | " + counting(0x60, 8) + " ~"});
        row("getOutputProperty", [](S &s, P &p) { s.getOutputProperty(p, 5); }, {"f1 41 05 00 00 t1234"});
        row("setUserFileData, no bytes", [](S &s, P &p) { s.setUserFileData(p, 2, nullptr, 0); }, {"f0 40 02 00 00 t1234"});
        // 300 data bytes plus the checksum make 301 = 0x012d, sent as 2d 01.
        row("setUserFileData, 300 bytes", [](S &s, P &p) { QByteArray d(300, 'b'); s.setUserFileData(p, 2, d.data(), 300); },
            {"f0 40 02 2d 01 t1234 | {300*62} ~"});
    }
    void commands() { runTableRow<S, P>(fillDrume); }

    void debugLines()
    {
        S s;
        P p;
        fillDrume(p);
        DebugCapture capture;
        s.setSDILevel(p, 3);
        s.setCurrentSceneIndex(4, p);
        s.getOutFormat(p);
        s.getGenlockInputSource(p);
        s.doTake(1, p);
        s.setLayerDate(0, 1, p);
        // Only some builders print: setSDILevel shows 0x53 as 83, while doTake and setLayerDate
        // add nothing.
        QCOMPARE(capture.messages(),
                 QStringList({" ---- dal_drumecobe::setSDILevel index: 3 ; drumecobeParam.nSDILevel[index]: 83", "setCurrentSceneIndex",
                              " ========= getOutFormat 0x74,0x01 ============ ",
                              " ============ getGenlockInputSource 0x74,0x1B ============= "}));
        capture.clear();
        static quint8 bits[] = {1, 2, 3};
        // A 12 by 3 record pointing at these three bytes logs len = 3.
        p.stOsdData[5] = {0, 0, 12, 3, bits};
        s.setOSDData(5, 0, p);
        QCOMPARE(capture.messages(), QStringList({" ========= len = 3"}));
        // Drains what these calls queued.
        takeSendQueue();
    }

    // The queue controls touch the queue and the report flag under the send lock, and need no
    // connection.
    void queueControl()
    {
        S s;
        P p;
        // clearQueue on an already empty queue leaves it empty.
        s.clearQueue();
        QVERIFY(takeSendQueue().isEmpty());
        s.setFactory(p);
        s.getSN(p);
        s.searchDeivce(p);
        // The three calls put four entries in the shared queue, and clearQueue empties it even
        // with the device disconnected.
        QCOMPARE(biz_CMDSWork::queueHexCmd.size(), 4);
        Toolbin::setConnectFlag(false);
        s.clearQueue();
        QVERIFY(takeSendQueue().isEmpty());

        // The report flag is set at this point. Removing twice leaves it cleared, and recovering
        // sets it again.
        QVERIFY(biz_CMDSWork::m_bMainFrameProcessing);
        s.removeMainFrameProcessing();
        s.removeMainFrameProcessing();
        QVERIFY(!biz_CMDSWork::m_bMainFrameProcessing);
        s.recoverMainFrameProcessing();
        QVERIFY(biz_CMDSWork::m_bMainFrameProcessing);
    }

    // Emptying the queue while another thread fills it and switches the report flag: every
    // touch is under the send lock, so nothing is lost half-way and the queue ends empty.
    void clearQueueWhileSending()
    {
        S s;
        P p;
        std::atomic<bool> done{false};
        // The second sender queues 2000 factory commands and flips the flag on each pass while the
        // main thread clears the queue.
        std::thread sender([&] {
            S other;
            // The last pass, i = 1999, is odd, so it ends on removeMainFrameProcessing.
            for (int i = 0; i < 2000; ++i) {
                other.setFactory(p);
                if (i % 2)
                    other.removeMainFrameProcessing();
                else
                    other.recoverMainFrameProcessing();
            }
            done = true;
        });
        // Clears in a loop until the sender is done. The clearQueue after join removes anything
        // queued after the last pass of this loop.
        while (!done)
            s.clearQueue();
        sender.join();
        s.clearQueue();
        QVERIFY(takeSendQueue().isEmpty());
        QVERIFY(!biz_CMDSWork::m_bMainFrameProcessing); // the last switch cleared it
    }
};

QTEST_GUILESS_MAIN(TstDalDrumecobe)
#include "tst_dal_drumecobe.moc"
