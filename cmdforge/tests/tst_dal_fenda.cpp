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
using FendaCall = SetCall<S, P>;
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
        QFile::remove(QCoreApplication::applicationDirPath() + "/QUARL_Config.ini");
        Toolbin::isConnectDevice = true;
    }

    // Every method with one command or none, from a record of distinct values.
    void commands_data()
    {
        QTest::addColumn<FendaCall>("call");
        QTest::addColumn<QStringList>("expected");
        addSharedRows<S, P>();
        addSharedBlockRows<S, P>();
        auto row = [](const char *name, FendaCall call, const QStringList &expected) {
            QTest::newRow(name) << call << expected;
        };
        row("doTake waits 60 s", [](S &s, P &p) { s.doTake(3, p); }, {"78 00 03 00 00 t60000"});
        row("doCut waits 60 s", [](S &s, P &p) { s.doCut(3, p); }, {"78 00 03 01 00 t60000"});
        row("setInputPortVGAAuto", [](S &s, P &p) { p.stVgaAuto[4].nVgaAuto = 0xB4; s.setInputPortVGAAuto(p, 4); }, {"77 02 04 b4 00 t1234"});
        row("setInputPortVGAAuto, input 32", [](S &s, P &p) { s.setInputPortVGAAuto(p, 32); }, {});
        row("setInput3DState, input 31", [](S &s, P &p) { s.setInput3DState(p, 31); }, {"77 42 1f 7f 00 t240000"});
        row("setInput3DState, input 32", [](S &s, P &p) { s.setInput3DState(p, 32); }, {});
        row("getInputCardInfo", [](S &s, P &p) { s.getInputCardInfo(p); },
            {"f1 0a 00 00 00 t5000", "f1 0a 01 00 00 t5000", "f1 0a 02 00 00 t5000", "f1 0a 03 00 00 t5000",
             "f1 0a 04 00 00 t5000", "f1 0a 05 00 00 t5000", "f1 0a 06 00 00 t5000", "f1 0a 07 00 00 t5000"});
        row("setLayerAlphaAndOrder, default record", [](S &s, P &p) { p = P(); s.setLayerAlphaAndOrder(3, p); },
            {"f0 02 03 81 00 t1000 | {64*00} " + counting(0, 64) + " ~"});
        row("setOutPortCfg", [](S &s, P &p) {
                for (int i = 0; i < 4; ++i)
                    p.stOutPort[0].nCfg[i] = 0x101 + i, p.stOutPort[31].nCfg[i] = 1 + i;
                s.setOutPortCfg(p);
            },
            {"f0 05 00 01 01 t1234 | 01 01 02 01 03 01 04 01 {240*00} 01 00 02 00 03 00 04 00 ~"});
        row("setOutPortRotate", [](S &s, P &p) { p.stOutPort[1].nRotate = 0x101, p.stOutPort[31].nRotate = 3; s.setOutPortRotate(p); },
            {"f0 0d 00 21 00 t1234 | 00 01 {29*00} 03 ~"});
        row("setPreviewPort", [](S &s, P &p) { p.nPreviewPort[0] = 0x91, p.nPreviewPort[31] = 0x192; s.setPreviewPort(p); },
            {"f0 14 00 21 00 t1234 | 91 {30*00} 92 ~"});
        row("setLcdBorderSetting", [](S &s, P &p) { p.nLcdBorderSetting[0][0] = 0x1234, p.nLcdBorderSetting[31][3] = 0x10506; s.setLcdBorderSetting(p); },
            {"f0 16 00 01 01 t1234 | 34 12 {252*00} 06 05 ~"});
        row("setSceneLayerLocked", [](S &s, P &p) { p.nSceneLayerLocked[3][0] = 1, p.nSceneLayerLocked[3][63] = 0x102; s.setSceneLayerLocked(3, p); },
            {"f0 17 03 41 00 t240000 | 01 {62*00} 02 ~"});
        row("setSceneLayerLocked, scene 16", [](S &s, P &p) { s.setSceneLayerLocked(16, p); }, {});
        row("setSceneLayerGroupNum", [](S &s, P &p) { p.nSceneLayerGroupNum[4][0] = 0xD1, p.nSceneLayerGroupNum[4][63] = 0xD2; s.setSceneLayerGroupNum(4, p); },
            {"f0 1a 04 41 00 t1234 | d1 {62*00} d2 ~"});
        row("setInputParm_4k, input 7", [](S &s, P &p) {
                auto &e = p.stInputParm4K[7];
                for (int i = 0; i < 7; ++i)
                    e.nParmByte[i] = quint8(0xC1 + i);
                for (int i = 0; i < 10; ++i)
                    e.nParmWord[i] = quint16(0x101 + i);
                e.nParmAux = 0xEE;
                s.setInputParm_4k(p, 7);
            },
            {"f0 18 07 1c 00 t240000 | c1 c2 c3 c4 01 01 02 01 03 01 04 01 05 01 06 01 07 01 08 01 09 01 0a 01 00 00 00 ~"});
        row("setInputParm_4k, input 8", [](S &s, P &p) { s.setInputParm_4k(p, 8); }, {});
        row("setEDIDParm_4k, port 31", [](S &s, P &p) { s.setEDIDParm_4k(p, 31, 3840, 2160, 60, true); },
            {"f0 19 1f 08 00 t240000 | 00 0f 70 08 3c 00 01 ~"});
        row("setEDIDParm_4k, port 32", [](S &s, P &p) { s.setEDIDParm_4k(p, 32, 3840, 2160, 60, true); }, {});
        row("setWebAddress, eight texts", [](S &s, P &p) {
                p.listWebAddress[1] = QStringList{"a", "b", "c", "d", "e", "f", "g", "h"};
                p.listWebAddress2[1] = QStringList{"1", "2", "3", "4", "5", "6", "300", "x"};
                s.setWebAddress(p, 1);
            },
            {"f0 20 32 1a 00 t1234 | 1f 61 01 1f 62 02 1f 63 03 1f 64 04 1f 65 05 1f 66 06 1f 67 2c 1f 68 00 01 ~"});
        row("setWebAddress, seven values", [](S &s, P &p) {
                p.listWebAddress[1] = QStringList{"a", "b", "c", "d", "e", "f", "g", "h"};
                p.listWebAddress2[1] = QStringList{"1", "2", "3", "4", "5", "6", "7"};
                s.setWebAddress(p, 1);
            },
            {});
        row("setWebAddress, index 8", [](S &s, P &p) { s.setWebAddress(p, 8); }, {});
        row("setCurrSceneLayerXYWHR", [](S &s, P &p) {
                p.nCurrSceneIndex = 2;
                auto &t = (*p.pRotationStore)[2][6];
                t.nLayerW = 0x301, t.nLayerH = 0x302, t.nLayerRo = 0x303, t.nLayerMark = 0x44;
                t.nLayerX = 0x305, t.nLayerY = 0x306, t.nLayerPort = 0x107;
                s.setCurrSceneLayerXYWHR(p, 6);
            },
            {"f0 33 06 0d 00 t1234 | 01 03 02 03 03 03 44 05 03 06 03 07 ~"});
        row("setCurrSceneLayerXYWHR, current scene 16", [](S &s, P &p) { p.nCurrSceneIndex = 16; s.setCurrSceneLayerXYWHR(p, 6); }, {});
        row("setTakeDuetoContainer", [](S &s, P &p) {
                auto &a = p.stTakeContainer[0], &b = p.stTakeContainer[31];
                a.nTake0 = 0x99, a.nTake1 = 0x11, a.nTake2 = 0x98, b.nTake1 = 0x112;
                s.setTakeDuetoContainer(7, 1, p);
            },
            {"f0 38 07 21 00 t1234 | 11 {30*00} 12 ~"});
        row("setTakeDuetoContainer, type 3", [](S &s, P &p) { s.setTakeDuetoContainer(7, 3, p); }, {});
        row("setInProperty", [](S &s, P &p) {
                auto &e = p.stInProperty[3];
                for (int i = 0; i < 4; ++i)
                    e.nInRect[i] = 0x101 + i, e.nInRect2[i] = 0x201 + i;
                for (int i = 0; i < 17; ++i)
                    e.nInValue[i] = 0x40 + i;
                s.setInProperty(3, p);
            },
            {"f0 09 03 22 00 t20000 | 01 01 02 01 03 01 04 01 01 02 02 02 03 02 04 02 " + counting(0x40, 17) + " ~"});
        row("setOutputRotation", [](S &s, P &p) {
                auto &t = (*p.pRotationStore)[2][6];
                t.rectPosX1 = 0x101, t.rectPosY1 = 0x102, t.rectPosX2 = 0x103, t.rectPosY2 = 0x104;
                t.rectPosX3 = 0x105, t.rectPosY3 = 0x106, t.rectPosX4 = 0x107, t.rectPosY4 = 0x108, t.ro = 0x10F;
                s.setOutputRotation(p, 2, 6);
            },
            {"f0 2c 06 12 00 t1234 | 01 01 02 01 03 01 04 01 05 01 06 01 07 01 08 01 0f ~"});
        row("seth264inputrtsp, last input and stream", [](S &s, P &p) { p.listH264InputRtsp[31][7] = "z"; s.seth264inputrtsp(p, 31, 7); },
            {"f0 25 ff 02 00 t1234 | 7a 7a"});
        row("seth264inputrtsp, input 32", [](S &s, P &p) { s.seth264inputrtsp(p, 32, 0); }, {});
        row("setH264InputDisplayPic, input 32", [](S &s, P &p) { s.setH264InputDisplayPic(p, 32); }, {});
    }
    void commands()
    {
        QFETCH(FendaCall, call);
        QFETCH(QStringList, expected);
        S s;
        P p;
        fillDistinct(p);
        call(s, p);
        QCOMPARE(takeDescribedCommands(), expectedCommands(expected));
    }

    void sceneBlocks() { checkSceneBlocks<S, P>("f0 08 02 52 05 t1234", "f0 08 02 b1 05 t180000"); }
    void rotationSceneBlock() { checkRotationSceneBlock<S, P>(); }

    // Without a connected device only the device-type and serial-number reads go out; the
    // commands for one address pass the same gate.
    void connectionGate()
    {
        S s;
        P p;
        p.nTimeOut = 1500;
        Toolbin::setConnectFlag(false);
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
        static quint8 bitmap[2] = {1, 2};
        p.stOsdData[5] = {0, 0, 8, 2, bitmap};
        auto &t = (*p.pRotationStore)[1][2];
        t.rectPosX1 = 1, t.rectPosY1 = 2, t.rectPosX2 = 3, t.rectPosY2 = 4, t.rectPosX3 = 5, t.rectPosY3 = 6;
        t.rectPosX4 = 7, t.rectPosY4 = 0x10008, t.ro = 9;
        t.nLayerX = 10, t.nLayerY = 11, t.nLayerW = 12, t.nLayerH = 13, t.nLayerRo = 14, t.nLayerPort = 15;
        p.nCurrSceneIndex = 1;
        p.strH264InputIp[4] = "0a.0b.0c.0d.0e.ff";
        for (int i = 0; i < 13; ++i)
            p.st4K60InputProperty[0].nValue[i] = 20 + i;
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
        QCOMPARE(capture.messages(), expected);
    }
};

QTEST_GUILESS_MAIN(TstDalFenda)
#include "tst_dal_fenda.moc"
