/*
 * Checks what dal_fenda queues, read back as strings of command, four data bytes and timeout. The
 * tests cover a table of single commands, the scene blocks, the gate that holds commands back
 * while Toolbin's connect flag is false, the fields each record is stamped with, and the debug
 * lines some setters print. init calls resetQueues and sets the flag before each test, so
 * connectionGate clearing it does not carry over into later tests.
 */
#include "commandrecords.h"
#include "dal_fenda.h"
#include "debugcapture.h"
#include "fakelink.h"
#include "layerscenefixture.h"
#include "toolbin.h"

#include <QtTest>

using namespace testsupport;

using S = dal_fenda;
using P = model_fendaparam;
using FendaCall = TableCall<S, P>;
// Registers the call type so QTest can carry it as a column of the data table.
Q_DECLARE_METATYPE(FendaCall)

class TstDalFenda : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        resetQueues();
        Toolbin::setConnectFlag(true);
    }
    void cleanupTestCase()
    {
        // Runs once after all tests, undoing the flag that init keeps setting.
        forgetConnectFlag();
    }

    // Every method with one command or none, from a record of distinct values.
    void commands_data()
    {
        addCommandTable<S, P>({32, 32, 64, 8, 32, 8, 8, 60000, true, true, "81 00", "01 01", "21 00", "01 01", "41 00", "0d 00", "1a 00"});
        auto row = [](const char *name, FendaCall call, const QStringList &expected) {
            QTest::newRow(name) << call << expected;
        };
        // Index 4 picks the record entry, so 0xB4 goes out right after the index byte.
        row("setInputPortVGAAuto", [](S &s, P &p) { p.stVgaAuto[4].nVgaAuto = 0xB4; s.setInputPortVGAAuto(p, 4); }, {"77 02 04 b4 00 t1234"});
        // Index 32 queues nothing.
        row("setInputPortVGAAuto, input 32", [](S &s, P &p) { s.setInputPortVGAAuto(p, 32); }, {});
    }
    void commands() { runCommandRow<S, P>(); }

    void sceneBlocks() { checkSceneBlocks<S, P>("f0 08 02 52 05 t1234", "f0 08 02 b1 05 t180000"); }
    void rotationSceneBlock() { checkRotationSceneBlock<S, P>(); }

    // Without a connected device only the device-type and serial-number reads go out; the
    // commands for one address pass the same gate.
    void connectionGate()
    {
        S s;
        P p;
        // 1500 marks which records take their timeout from p, as against the explicit 10 given to
        // f_SendCmd.
        p.nTimeOut = 1500;
        Toolbin::setConnectFlag(false);
        // With the flag false only getSN, the search's 68 01 and 6a 11, and the first f_SendCmd
        // produce records; getComBoardVer, the two one-address commands and 68 02 queue nothing.
        s.getSN(p);
        s.getComBoardVer(p);
        s.setCurrentSceneIndexForSysPlan(1, "10.0.0.7", p);
        s.doTakeForSysPlan(1, "10.0.0.7", p);
        s.searchDeivce(p);
        s.f_SendCmd(10, 0x68, 0x01, 0, 0, 0, nullptr, 0);
        s.f_SendCmd(10, 0x68, 0x02, 0, 0, 0, nullptr, 0);
        QCOMPARE(takeDescribedCommands(),
                 QStringList({"6a 11 00 00 00 t1500", "68 01 00 00 00 t1500", "6a 11 00 00 00 t1500", "68 01 00 00 00 t10"}));
    }

    // What the sender stamps, and what the commands for one address carry instead.
    void recordFields()
    {
        S s;
        P p;
        s.getSN(p);
        // 0x102 is cut to its low byte 02, and an untouched record gives timeout 1000.
        s.doTakeForSysPlan(0x102, "10.0.0.7", p);
        s.setCurrentSceneIndexForSysPlan(3, "any text", p);
        s.searchDeivce(p);
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 5);
        QCOMPARE(int(q[0].DeviceType), 0x700000);
        QCOMPARE(q[0].DeviceIP, QString("100.100.100.100"));
        QCOMPARE(describeCommand(q[1]), QString("78 00 02 00 00 t1000"));
        QCOMPARE(describeCommand(q[2]), QString("68 18 03 00 00 t1000"));
        QCOMPARE(q[1].DeviceIP, QString("10.0.0.7"));
        QCOMPARE(q[2].DeviceIP, QString("any text"));
        // Only getSN stamps DeviceType 0x700000 and the fixed IP; the one-address records carry
        // the IP text given and -1, and their UdpSendType sums to 0 against 2 for the two search
        // records.
        for (int i = 1; i < 5; ++i)
            QCOMPARE(int(q[i].DeviceType), -1);
        QCOMPARE(int(q[1].UdpSendType) + int(q[2].UdpSendType), 0);
        QCOMPARE(describeCommand(q[3]), QString("68 01 00 00 00 t1000"));
        QCOMPARE(int(q[3].UdpSendType) + int(q[4].UdpSendType), 2);
    }

    void debugLines()
    {
        S s;
        P p;
        fillDebugRecord(p);
        DebugCapture capture;
        s.setOSDData(5, 0, p);
        s.setOSDData(5, 1, p);
        s.setOutputRotation(p, 1, 2);
        s.setCurrSceneLayerXYWHR(p, 2);
        s.seth264inputip(p, 0);
        s.set4k60InputProperty(p, 0);
        const QStringList expected{
            "setOSDData len = 2",
            "dal_fenda setOutputRotation() 0xf0 0x2c   portIndex =  2  rectPosX1 =  1  rectPosY1 =  2  rectPosX2 =  3 "
            " rectPosY2 =  4  rectPosX3 =  5  rectPosY3 =  6  rectPosX4 =  7  rectPosY4 =  8  ro =  9",
            "---dal_fenda setCurrSceneLayerXYWHR() 0xf0 0x33  x =  10  y =  11  w =  12  h =  13  port =  15  ro =  14",
            "Buff[i+16]: 10", "Buff[i+16]: 11", "Buff[i+16]: 12", "Buff[i+16]: 13", "Buff[i+16]: 14", "Buff[i+16]: 255",
            "20 21 22 23 24 25 26 0 27 0 28 29 30 31 32 "};
        // messages() keeps the captured lines in the order they were printed, so the calls above
        // must keep this sequence.
        QCOMPARE(capture.messages(), expected);
    }
};

QTEST_GUILESS_MAIN(TstDalFenda)
#include "tst_dal_fenda.moc"
