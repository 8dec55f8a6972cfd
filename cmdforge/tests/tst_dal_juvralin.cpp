/*
 * Checks the commands dal_juvralin queues on the fake link against expected lists. Each queued
 * command is described as hex bytes ending in its time-out. The checks cover a shared command
 * table plus the rows where this model differs, the layer-scene fixture's block checks, the two
 * connection gates and the debug output. init() resets the queues and sets both the Toolbin
 * connect flag and the class-wide isConnected before every test, so a test that clears either flag
 * cannot leak into the next one.
 */
#include "commandrecords.h"
#include "dal_juvralin.h"
#include "debugcapture.h"
#include "fakelink.h"
#include "layerscenefixture.h"
#include "toolbin.h"

#include <QtTest>

using namespace testsupport;

using S = dal_juvralin;
using P = model_juvralinparam;
using JuvralinCall = TableCall<S, P>;
Q_DECLARE_METATYPE(JuvralinCall)

class TstDalJuvralin : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        resetQueues();
        Toolbin::setConnectFlag(true);
        // isConnected is a static member, so it keeps its value across tests unless it is reset
        // here.
        dal_juvralin::isConnected = true;
    }
    void cleanupTestCase()
    {
        forgetConnectFlag();
        dal_juvralin::isConnected = false;
    }

    // The shared rows, then the commands where the larger model differs.
    void commands_data()
    {
        addCommandTable<S, P>({40, 52, 80, 10, 52, 10, 13, 1234, false, false, "a1 00", "41 01", "29 00", "41 01", "51 00", "0c 00", "20 00"});
        auto row = [](const char *name, JuvralinCall call, const QStringList &expected) {
            QTest::newRow(name) << call << expected;
        };
        // Port 32 goes out as the single byte 0x20.
        row("setOutPutBrightness, port 32", [](S &s, P &p) { s.setOutPutBrightness(32, p); }, {"76 20 20 7f 00 t1234"});
        // 0x3132 travels low byte first, as 32 31.
        row("setDeX, port 32", [](S &s, P &p) { p.stDe[32].nDeX = 0x3132; s.setDeX(32, p); }, {"86 04 20 32 31 t1234"});
        // Input 51 must queue no command at all.
        row("seth264inputrtsp, input 51", [](S &s, P &p) { p.listH264InputRtsp[51][0] = "z"; s.seth264inputrtsp(p, 51, 0); }, {});
    }
    void commands() { runCommandRow<S, P>(); }

    void sceneBlocks() { checkSceneBlocks<S, P>("f0 08 02 a2 06 t1234", "f0 08 02 19 07 t180000"); }
    void rotationSceneBlock() { checkRotationSceneBlock<S, P>(); }

    // The class switch holds back the sender only; the search and the commands for one
    // address pass the connection gate alone.
    void classSwitch()
    {
        S s;
        P p;
        // With isConnected cleared but the Toolbin flag still set, getSN, setIP and
        // getInputCardInfo queue nothing. The search pair and the addressed take, with scene 2 in
        // its third byte, still go out.
        dal_juvralin::isConnected = false;
        s.getSN(p);
        s.setIP(p);
        s.getInputCardInfo(p);
        s.searchDeivce(p);
        s.doTakeForSysPlan(2, "10.0.0.9", p);
        QCOMPARE(takeDescribedCommands(),
                 QStringList({"68 01 00 00 00 t1000", "6a 11 00 00 00 t1000", "78 00 02 00 00 t1000"}));

        Toolbin::setConnectFlag(false);
        s.setCurrentSceneIndexForSysPlan(1, "10.0.0.9", p);
        s.searchDeivce(p);
        // With the Toolbin flag cleared as well, the addressed scene call and the search together
        // queue only two commands.
        QCOMPARE(takeDescribedCommands().size(), 2);

        dal_juvralin::isConnected = true;
        s.getSN(p);
        s.getIP(p);
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 1);
        // Once isConnected is set again, getSN and getIP together queue a single record.
        QCOMPARE(int(q[0].DeviceType), 0x800000);
    }

    void debugLines()
    {
        S s;
        P p;
        fillDebugRecord(p);
        DebugCapture capture;
        s.setOSDData(5, 0, p);
        s.setOutputRotation(p, 1, 2);
        s.setCurrSceneLayerXYWHR(p, 2);
        // The three calls together print only these two lines.
        QCOMPARE(capture.messages(),
                 QStringList({"len = 2", "---dal_juvralin setCurrSceneLayerXYWHR() 0xf0 0x33  x =  10  y =  11  w =  12  h =  13  ro =  14"}));
    }
};

QTEST_GUILESS_MAIN(TstDalJuvralin)
#include "tst_dal_juvralin.moc"
