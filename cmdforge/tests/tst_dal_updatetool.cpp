/*
 * Checks that Dal_UpdateTool queues exactly the protocol record each request calls for. A row
 * table pairs every call with its expected CMD, DAT1–DAT4, time-out and block. It lists the
 * one-off commands and, for each chip kind, both the generic and the named read and write methods,
 * so the two paths are held to the same sub-codes. Further tests cover unknown kinds, the 16-bit
 * block-length limit, the checksum and block helpers, the raw send step and queue order. Queues
 * are reset before and after every test.
 */
#include "biz_cmdswork.h"
#include "dal_updatetool.h"
#include "fakelink.h"

#include <QtTest>

#include <functional>
#include <vector>

using namespace testsupport;

namespace {
// Appends the 8-bit wrap-around sum of the bytes, the trailer every block row expects; for 01 02
// 03 fe it appends 04.
QByteArray withSum(const QByteArray &data)
{
    uchar sum = 0;
    for (char c : data)
        sum = uchar(sum + uchar(c));
    return data + char(sum);
}

// One expected queued record: the call to make, the five header bytes, the time-out and the exact
// block.
struct Row
{
    QByteArray name;
    std::function<void(Dal_UpdateTool &)> call;
    quint8 cmd, dat1, dat2, dat3, dat4;
    int timeout;
    QByteArray block;
};

const QByteArray kData = QByteArray::fromHex("01 02 03 fe");

// The table is rebuilt on every call; commandRecord indexes it by row number, so the order must
// come only from this code.
std::vector<Row> rows()
{
    // Block commands put the length plus one in DAT3/DAT4, low byte first: 27 bytes give 28, empty
    // data gives 1 with a lone zero sum, and 300 bytes give 2d 01.
    std::vector<Row> r = {
        {"read_DeviceType", [](Dal_UpdateTool &d) { d.read_DeviceType(2000); }, 0x68, 0x01, 0, 0, 0, 2000, {}},
        {"read_SN", [](Dal_UpdateTool &d) { d.read_SN(2001); }, 0x6A, 0x11, 0, 0, 0, 2001, {}},
        {"read_JUVRA_HardwareVersion", [](Dal_UpdateTool &d) { d.read_JUVRA_HardwareVersion(5); }, 0x6A, 0x19, 0, 0, 0, 5, {}},
        {"read_ComBoard_SoftWareVer", [](Dal_UpdateTool &d) { d.read_ComBoard_SoftWareVer(6); }, 0x6A, 0x03, 0, 0, 0, 6, {}},
        {"read_FPGA1_SoftWareVer", [](Dal_UpdateTool &d) { d.read_FPGA1_SoftWareVer(7); }, 0x6A, 0x01, 0, 0, 0, 7, {}},
        {"read_FPGA2_SoftWareVer", [](Dal_UpdateTool &d) { d.read_FPGA2_SoftWareVer(8); }, 0x6A, 0x05, 0, 0, 0, 8, {}},
        {"read_CoreBoard_SoftWareVer", [](Dal_UpdateTool &d) { d.read_CoreBoard_SoftWareVer(9); }, 0x6A, 0x07, 0, 0, 0, 9, {}},
        {"read_pebroSN", [](Dal_UpdateTool &d) { d.read_pebroSN(10); }, 0xF1, 0x44, 0, 0, 0, 10, {}},
        {"setJumpToBootloader", [](Dal_UpdateTool &d) { d.setJumpToBootloader(7, 3000); }, 0x9A, 0x20, 7, 0, 0, 3000, {}},
        {"saveOSDToDevice", [](Dal_UpdateTool &d) { d.saveOSDToDevice(5, 3000); }, 0xA0, 0x02, 0, 5, 0, 3000, {}},
        {"clearOSDToDevice", [](Dal_UpdateTool &d) { d.clearOSDToDevice(9, 300); }, 0xA0, 0x04, 0, 9, 0, 300, {}},
        {"setOSDParams 27 bytes", [](Dal_UpdateTool &d) { d.setOSDParams(QByteArray(27, 'x'), 1000); },
         0xF0, 0x0F, 0, 28, 0, 1000, withSum(QByteArray(27, 'x'))},
        {"setOSDParams empty", [](Dal_UpdateTool &d) { d.setOSDParams(QByteArray(), 1000); },
         0xF0, 0x0F, 0, 1, 0, 1000, QByteArray(1, '\0')},
        {"setOSDData 300 bytes", [](Dal_UpdateTool &d) { d.setOSDData(QByteArray(300, '\x81'), 1000); },
         0xF0, 0x10, 0, 0x2D, 0x01, 1000, withSum(QByteArray(300, '\x81'))},
        {"wrie_Supplier_Data", [](Dal_UpdateTool &d) { d.wrie_Supplier_Data(0x1255, kData, 4000); },
         0xF0, 0x55, 0, 5, 0, 4000, withSum(kData)},
        {"wrie_Supplier_EndData", [](Dal_UpdateTool &d) { d.wrie_Supplier_EndData(4000); }, 0xF0, 0x57, 0, 0, 0, 4000, {}},
    };

    // Per-kind families: sub-command codes by kind (write, block size, version).
    struct K
    {
        const char *name;
        CHIP_ENUM kind;
        quint8 write, len, ver;
        // These member pointers let each family row call the kind's named method against the same
        // codes used for the generic one.
        void (Dal_UpdateTool::*readLen)(uchar, int);
        void (Dal_UpdateTool::*readVer)(uchar, int);
        void (Dal_UpdateTool::*write1)(uchar, ushort, QByteArray, int);
    };
    const K kinds[] = {
        {"MCU", MCU, 0xA0, 0xA1, 0xB1, &Dal_UpdateTool::read_MCU_ValidDataLen, &Dal_UpdateTool::read_MCU_VerSion,
         &Dal_UpdateTool::write_MCU_Data},
        {"FPGA", FPGA, 0xA2, 0xA3, 0xB3, &Dal_UpdateTool::read_FPGA_ValidDataLen, &Dal_UpdateTool::read_FPGA_VerSion,
         &Dal_UpdateTool::write_FPGA_Data},
        {"VIDEO", VIDEO, 0xA4, 0xA5, 0xB5, &Dal_UpdateTool::read_VIDEO_ValidDataLen, &Dal_UpdateTool::read_VIDEO_VerSion,
         &Dal_UpdateTool::write_VIDEO_Data},
        {"FONT", FONT, 0xA6, 0xA7, 0xB7, &Dal_UpdateTool::read_FONT_ValidDataLen, &Dal_UpdateTool::read_FONT_VerSion,
         &Dal_UpdateTool::write_FONT_Data},
        {"EDID", EDID, 0xAC, 0xAD, 0xBD, &Dal_UpdateTool::read_EDID_ValidDataLen, &Dal_UpdateTool::read_EDID_VerSion,
         &Dal_UpdateTool::write_EDID_Data},
        {"PICTURE", PICTURE, 0xA8, 0xA9, 0xB9, &Dal_UpdateTool::read_PICTURE_ValidDataLen,
         &Dal_UpdateTool::read_PICTURE_VerSion, &Dal_UpdateTool::write_PICTURE_Data},
        {"OSD", OSD, 0xAA, 0xAB, 0xBB, &Dal_UpdateTool::read_OSD_ValidDataLen, &Dal_UpdateTool::read_OSD_VerSion,
         &Dal_UpdateTool::write_OSD_Data},
    };
    // Each kind adds six rows, all with CMD 9a: generic and named length reads, version reads and
    // writes.
    for (const K &k : kinds) {
        const QByteArray n(k.name);
        // The lambda copies k, so its member pointers stay valid after this iteration ends.
        r.push_back({"read_ValidDataLen " + n, [k](Dal_UpdateTool &d) { d.read_ValidDataLen(k.kind, 3, 2000); },
                     0x9A, k.len, 3, 0, 0, 2000, {}});
        r.push_back({"read_" + n + "_ValidDataLen", [k](Dal_UpdateTool &d) { (d.*k.readLen)(4, 2000); },
                     0x9A, k.len, 4, 0, 0, 2000, {}});
        r.push_back({"read_ChipVersion " + n, [k](Dal_UpdateTool &d) { d.read_ChipVersion(k.kind, 5, 2000); },
                     0x9A, k.ver, 5, 0, 0, 2000, {}});
        r.push_back({"read_" + n + "_VerSion", [k](Dal_UpdateTool &d) { (d.*k.readVer)(6, 2000); },
                     0x9A, k.ver, 6, 0, 0, 2000, {}});
        // The generic write returns true when it queues; the 16-bit address 0x0102 splits into
        // DAT3 02 and DAT4 01.
        r.push_back({"write_Data " + n,
                     [k](Dal_UpdateTool &d) { QVERIFY(d.write_Data(k.kind, 3, 0x0102, kData, 3000)); },
                     0x9A, k.write, 3, 0x02, 0x01, 3000, withSum(kData)});
        // The named writer puts its first argument in DAT2 and splits 0xABCD into cd ab.
        r.push_back({"write_" + n + "_Data", [k](Dal_UpdateTool &d) { (d.*k.write1)(0x21, 0xABCD, kData, 3000); },
                     0x9A, k.write, 0x21, 0xCD, 0xAB, 3000, withSum(kData)});
    }
    return r;
}
} // namespace

class TstDalUpdateTool : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetQueues(); }
    void cleanup() { resetQueues(); }

    void commandRecord_data()
    {
        QTest::addColumn<int>("row");
        // Rows travel by index, so Row needs no meta-type declaration.
        const auto all = rows();
        for (int i = 0; i < int(all.size()); ++i)
            QTest::newRow(all[i].name.constData()) << i;
    }
    void commandRecord()
    {
        QFETCH(int, row);
        // Each row runs on a new Dal_UpdateTool and must queue exactly one record.
        const Row r = rows()[size_t(row)];
        Dal_UpdateTool d;
        r.call(d);
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 1);
        const model_Protocoldata &c = q.first();
        QCOMPARE(c.CMD, r.cmd);
        QCOMPARE(c.DAT1, r.dat1);
        QCOMPARE(c.DAT2, r.dat2);
        QCOMPARE(c.DAT3, r.dat3);
        QCOMPARE(c.DAT4, r.dat4);
        QCOMPARE(c.TimeOut, r.timeout);
        QCOMPARE(c.arryDatablock.toHex(), r.block.toHex());
        // Routing fields stay zero and the device type stays -1 for every row.
        QCOMPARE(c.SN, quint8(0));
        QCOMPARE(c.ADDR, quint8(0));
        QCOMPARE(c.UdpSendType, quint8(0));
        QCOMPARE(int(c.DeviceType), -1);
    }

    void unknownKindQueuesNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("7") << 7;
        QTest::newRow("-1") << -1;
    }
    void unknownKindQueuesNothing()
    {
        QFETCH(int, kind);
        Dal_UpdateTool d;
        // Kinds 7 and -1 lie outside the enumeration: write_Data returns false and the two reads
        // queue nothing.
        QVERIFY(!d.write_Data(CHIP_ENUM(kind), 1, 1, kData, 100));
        d.read_ValidDataLen(CHIP_ENUM(kind), 1, 100);
        d.read_ChipVersion(CHIP_ENUM(kind), 1, 100);
        QVERIFY(takeSendQueue().isEmpty());
    }

    // The block length travels as 16 bits: a larger block is refused, not cut.
    void blockSizeLimit()
    {
        Dal_UpdateTool d;
        // 65535 data bytes plus the sum would need 65536, past 16 bits, so none of these four
        // calls queues anything.
        QVERIFY(!d.write_Data(FPGA, 1, 1, QByteArray(65535, '\1'), 100));
        d.write_MCU_Data(1, 1, QByteArray(70000, '\1'), 100);
        d.setOSDData(QByteArray(65535, '\1'), 100);
        d.wrie_Supplier_Data(1, QByteArray(65535, '\1'), 100);
        QVERIFY(takeSendQueue().isEmpty());

        // 65534 bytes is the largest accepted size: the block is 65535 bytes, and 65534 ones sum
        // to 0xFFFE, whose low byte fe ends it.
        QVERIFY(d.write_Data(FPGA, 1, 1, QByteArray(65534, '\1'), 100));
        d.setOSDParams(QByteArray(65534, '\2'), 100);
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 2);
        QCOMPARE(q[0].arryDatablock.size(), 65535);
        QCOMPARE(uchar(q[0].arryDatablock.back()), uchar((65534) & 0xFF));
        QCOMPARE(q[1].arryDatablock.size(), 65535);
        // setOSDParams carries the length in DAT3/DAT4, so 65535 reads ff ff.
        QCOMPARE(q[1].DAT3, quint8(0xFF));
        QCOMPARE(q[1].DAT4, quint8(0xFF));
    }

    void sendStepAndHelpers()
    {
        Dal_UpdateTool d;
        uchar buf[3] = {0xF0, 0x20, 0x00};
        // The sum of the first two bytes, 0xF0+0x20 = 0x110, is stored after them as 10.
        d.setCheckSum(buf, 2);
        QCOMPARE(buf[2], uchar(0x10));
        QVERIFY(d.getBlock(buf, 0).isEmpty());
        QCOMPARE(d.getBlock(buf, 2), QByteArray::fromHex("f020"));

        // Arguments are cut to their low bytes; a null block stays empty whatever the length.
        d.f_SendCmd(0x168, 0x101, 2, 3, 4, 77, nullptr, 5);
        // A real buffer with length 0 also gives an empty block.
        d.f_SendCmd(1, 0, 0, 0, 0, 1, buf, 0);
        // f_SendCmd copies exactly the given bytes and appends no sum: buf[2] already holds 10,
        // yet the block is only f0 20.
        d.f_SendCmd(1, 0, 0, 0, 0, 1, buf, 2);
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 3);
        // 0x168 and 0x101 arrive as their low bytes 68 and 01.
        QCOMPARE(q[0].CMD, quint8(0x68));
        QCOMPARE(q[0].DAT1, quint8(0x01));
        QCOMPARE(q[0].TimeOut, 77);
        QVERIFY(q[0].arryDatablock.isEmpty());
        QVERIFY(q[1].arryDatablock.isEmpty());
        QCOMPARE(q[2].arryDatablock, QByteArray::fromHex("f020"));
    }

    // Commands queue in call order behind what is already there.
    void queuesInOrder()
    {
        Dal_UpdateTool d;
        // The distinct time-outs show that each read lands behind the previous one.
        d.read_DeviceType(1);
        d.read_SN(2);
        d.read_pebroSN(3);
        const auto q = takeSendQueue();
        QCOMPARE(q.size(), 3);
        QCOMPARE(q[0].TimeOut, 1);
        QCOMPARE(q[1].TimeOut, 2);
        QCOMPARE(q[2].TimeOut, 3);
    }
};

QTEST_GUILESS_MAIN(TstDalUpdateTool)
#include "tst_dal_updatetool.moc"
