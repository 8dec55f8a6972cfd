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
using JuvralinCall = SetCall<S, P>;
Q_DECLARE_METATYPE(JuvralinCall)

class TstDalJuvralin : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        resetQueues();
        Toolbin::setConnectFlag(true);
        dal_juvralin::isConnected = true;
    }
    void cleanupTestCase()
    {
        QFile::remove(QCoreApplication::applicationDirPath() + "/QUARL_Config.ini");
        Toolbin::isConnectDevice = true;
        dal_juvralin::isConnected = false;
    }

    // The shared rows, then the commands where the larger model differs.
    void commands_data()
    {
        QTest::addColumn<JuvralinCall>("call");
        QTest::addColumn<QStringList>("expected");
        addSharedRows<S, P>();
        addSharedBlockRows<S, P>();
        auto row = [](const char *name, JuvralinCall call, const QStringList &expected) {
            QTest::newRow(name) << call << expected;
        };
        row("doTake waits the record's time-out", [](S &s, P &p) { s.doTake(3, p); }, {"78 00 03 00 00 t1234"});
        row("doCut waits the record's time-out", [](S &s, P &p) { s.doCut(3, p); }, {"78 00 03 01 00 t1234"});
        row("setOutPutBrightness, port 32", [](S &s, P &p) { s.setOutPutBrightness(32, p); }, {"76 20 20 7f 00 t1234"});
        row("setDeX, port 32", [](S &s, P &p) { p.stDe[32].nDeX = 0x3132; s.setDeX(32, p); }, {"86 04 20 32 31 t1234"});
        row("setTPMode, port 39", [](S &s, P &p) { s.setTPMode(39, p); }, {"7d 00 27 37 00 t1234"});
        row("setOutput3DState, port 39", [](S &s, P &p) { s.setOutput3DState(p, 39); }, {"76 22 27 57 00 t1234"});
        row("setInput3DState, input 51", [](S &s, P &p) { s.setInput3DState(p, 51); }, {"77 42 33 93 00 t240000"});
        row("setInput3DState, input 52", [](S &s, P &p) { s.setInput3DState(p, 52); }, {});
        row("getInput3DState, input 52", [](S &s, P &p) { s.getInput3DState(p, 52); }, {});
        row("getInputCardInfo", [](S &s, P &p) { s.getInputCardInfo(p); },
            {"f1 0a 00 00 00 t5000", "f1 0a 01 00 00 t5000", "f1 0a 02 00 00 t5000", "f1 0a 03 00 00 t5000",
             "f1 0a 04 00 00 t5000", "f1 0a 05 00 00 t5000", "f1 0a 06 00 00 t5000", "f1 0a 07 00 00 t5000",
             "f1 0a 08 00 00 t5000", "f1 0a 09 00 00 t5000", "f1 0a 0a 00 00 t5000", "f1 0a 0b 00 00 t5000",
             "f1 0a 0c 00 00 t5000"});
        row("setLayerAlphaAndOrder, default record", [](S &s, P &p) { p = P(); s.setLayerAlphaAndOrder(3, p); },
            {"f0 02 03 a1 00 t1000 | {80*00} " + counting(0, 80) + " ~"});
        row("setOutPortCfg covers 40 ports", [](S &s, P &p) {
                for (int i = 0; i < 4; ++i)
                    p.stOutPort[0].nCfg[i] = 0x101 + i, p.stOutPort[39].nCfg[i] = 1 + i;
                s.setOutPortCfg(p);
            },
            {"f0 05 00 41 01 t1234 | 01 01 02 01 03 01 04 01 {304*00} 01 00 02 00 03 00 04 00 ~"});
        row("setOutPortRotate", [](S &s, P &p) { p.stOutPort[1].nRotate = 0x101, p.stOutPort[39].nRotate = 3; s.setOutPortRotate(p); },
            {"f0 0d 00 29 00 t1234 | 00 01 {37*00} 03 ~"});
        row("setPreviewPort", [](S &s, P &p) { p.nPreviewPort[0] = 0x91, p.nPreviewPort[39] = 0x192; s.setPreviewPort(p); },
            {"f0 14 00 29 00 t1234 | 91 {38*00} 92 ~"});
        row("setLcdBorderSetting", [](S &s, P &p) { p.nLcdBorderSetting[0][0] = 0x1234, p.nLcdBorderSetting[39][3] = 0x10506; s.setLcdBorderSetting(p); },
            {"f0 16 00 41 01 t1234 | 34 12 {316*00} 06 05 ~"});
        row("setSceneLayerLocked", [](S &s, P &p) { p.nSceneLayerLocked[3][0] = 1, p.nSceneLayerLocked[3][79] = 0x102; s.setSceneLayerLocked(3, p); },
            {"f0 17 03 51 00 t240000 | 01 {78*00} 02 ~"});
        row("setSceneLayerGroupNum", [](S &s, P &p) { p.nSceneLayerGroupNum[4][0] = 0xD1, p.nSceneLayerGroupNum[4][79] = 0xD2; s.setSceneLayerGroupNum(4, p); },
            {"f0 1a 04 51 00 t1234 | d1 {78*00} d2 ~"});
        row("setInputParm_4k, input 9", [](S &s, P &p) {
                auto &e = p.stInputParm4K[9];
                for (int i = 0; i < 7; ++i)
                    e.nParmByte[i] = quint8(0xC1 + i);
                for (int i = 0; i < 10; ++i)
                    e.nParmWord[i] = quint16(0x101 + i);
                s.setInputParm_4k(p, 9);
            },
            {"f0 18 09 1c 00 t240000 | c1 c2 c3 c4 01 01 02 01 03 01 04 01 05 01 06 01 07 01 08 01 09 01 0a 01 00 00 00 ~"});
        row("setInputParm_4k, input 10 of 13", [](S &s, P &p) { s.setInputParm_4k(p, 10); }, {});
        row("setEDIDParm_4k, port 51", [](S &s, P &p) { s.setEDIDParm_4k(p, 51, 1920, 1080, 50, false); },
            {"f0 19 33 08 00 t240000 | 80 07 38 04 32 00 00 ~"});
        row("setEDIDParm_4k, port 52", [](S &s, P &p) { s.setEDIDParm_4k(p, 52, 1920, 1080, 50, false); }, {});
        row("setH264InputDisplayPic, input 51", [](S &s, P &p) { s.setH264InputDisplayPic(p, 51); }, {"f0 23 33 02 00 t1234 | 01 01"});
        row("setH264InputDisplayPic, input 52", [](S &s, P &p) { s.setH264InputDisplayPic(p, 52); }, {});
        row("seth264inputrtsp, input 31 stream 7", [](S &s, P &p) { p.listH264InputRtsp[31][7] = "z"; s.seth264inputrtsp(p, 31, 7); },
            {"f0 25 ff 02 00 t1234 | 7a 7a"});
        row("seth264inputrtsp, input 32 would share DAT2 with input 0", [](S &s, P &p) { p.listH264InputRtsp[32][0] = "z"; s.seth264inputrtsp(p, 32, 0); }, {});
        row("seth264inputrtsp, input 52", [](S &s, P &p) { s.seth264inputrtsp(p, 52, 0); }, {});
        row("setWebAddress, ten texts", [](S &s, P &p) {
                p.listWebAddress[9] = QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
                p.listWebAddress2[9] = QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
                s.setWebAddress(p, 9);
            },
            {"f0 20 3a 20 00 t1234 | 1f 61 01 1f 62 02 1f 63 03 1f 64 04 1f 65 05 1f 66 06 1f 67 07 1f 68 08 1f 69 09 1f 6a 0a 09 ~"});
        row("setWebAddress, eight texts", [](S &s, P &p) {
                p.listWebAddress[9] = QStringList{"a", "b", "c", "d", "e", "f", "g", "h"};
                p.listWebAddress2[9] = QStringList{"1", "2", "3", "4", "5", "6", "7", "8"};
                s.setWebAddress(p, 9);
            },
            {});
        row("setCurrSceneLayerXYWHR leaves the port out", [](S &s, P &p) {
                p.nCurrSceneIndex = 2;
                auto &t = (*p.pRotationStore)[2][6];
                t.nLayerW = 0x301, t.nLayerH = 0x302, t.nLayerRo = 0x303, t.nLayerMark = 0x44;
                t.nLayerX = 0x305, t.nLayerY = 0x306, t.nLayerPort = 0x107;
                s.setCurrSceneLayerXYWHR(p, 6);
            },
            {"f0 33 06 0c 00 t1234 | 01 03 02 03 03 03 44 05 03 06 03 ~"});
        row("setTakeDuetoContainer covers 40 containers", [](S &s, P &p) {
                auto &a = p.stTakeContainer[0], &b = p.stTakeContainer[39];
                a.nTake0 = 0x99, a.nTake1 = 0x98, a.nTake2 = 0x21, b.nTake2 = 0x22;
                s.setTakeDuetoContainer(7, 2, p);
            },
            {"f0 38 07 29 00 t1234 | 21 {38*00} 22 ~"});
        row("setTakeDuetoContainer, type 3", [](S &s, P &p) { s.setTakeDuetoContainer(7, 3, p); }, {});
        row("setInProperty leaves byte 4 out", [](S &s, P &p) {
                auto &e = p.stInProperty[51];
                for (int i = 0; i < 4; ++i)
                    e.nInRect[i] = 0x101 + i, e.nInRect2[i] = 0x201 + i;
                for (int i = 0; i < 17; ++i)
                    e.nInValue[i] = 0x40 + i;
                s.setInProperty(51, p);
            },
            {"f0 09 33 22 00 t20000 | 01 01 02 01 03 01 04 01 01 02 02 02 03 02 04 02 40 41 42 43 00 " + counting(0x45, 12) + " ~"});
    }
    void commands()
    {
        QFETCH(JuvralinCall, call);
        QFETCH(QStringList, expected);
        S s;
        P p;
        fillDistinct(p);
        call(s, p);
        QCOMPARE(takeDescribedCommands(), expectedCommands(expected));
    }

    void sceneBlocks() { checkSceneBlocks<S, P>("f0 08 02 a2 06 t1234", "f0 08 02 19 07 t180000"); }
    void rotationSceneBlock() { checkRotationSceneBlock<S, P>(); }

    // The class switch holds back the sender only; the search and the commands for one
    // address pass the connection gate alone.
    void classSwitch()
    {
        S s;
        P p;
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
        QCOMPARE(takeDescribedCommands().size(), 2);

        dal_juvralin::isConnected = true;
        s.getSN(p);
        s.getIP(p);
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 1);
        QCOMPARE(int(q[0].DeviceType), 0x800000);
    }

    void debugLines()
    {
        S s;
        P p;
        static quint8 bitmap[2] = {1, 2};
        p.stOsdData[5] = {0, 0, 8, 2, bitmap};
        auto &t = (*p.pRotationStore)[1][2];
        t.nLayerX = 10, t.nLayerY = 11, t.nLayerW = 12, t.nLayerH = 13, t.nLayerRo = 14, t.nLayerPort = 15;
        p.nCurrSceneIndex = 1;
        DebugCapture capture;
        s.setOSDData(5, 0, p);
        s.setOutputRotation(p, 1, 2);
        s.setCurrSceneLayerXYWHR(p, 2);
        QCOMPARE(capture.messages(),
                 QStringList({"len = 2", "---dal_juvralin setCurrSceneLayerXYWHR() 0xf0 0x33  x =  10  y =  11  w =  12  h =  13  ro =  14"}));
    }
};

QTEST_GUILESS_MAIN(TstDalJuvralin)
#include "tst_dal_juvralin.moc"
