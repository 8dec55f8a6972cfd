/*
 * Checks the exact commands dal_halvojuvra queues for each call. After the call the send queue is
 * taken and every record is rendered as one text line. Each row of commands_data pairs a call with
 * the lines it must yield, and commands runs it against a fresh object after init has prepared the
 * fixture, set the lead pause to 0 and seeded the sequence counter. takeHalvoCommands appends
 * markers for sequence number, broadcast and device type to describeCommand's text, so a row also
 * proves which commands are stamped or broadcast. Separate tests time the per-push pause and check
 * the byte helpers.
 */
#include "biz_cmdswork.h"
#include "commandtable.h"
#include "dal_halvojuvra.h"
#include "fakelink.h"
#include "queuefixture.h"
#include "cmdforge_timing.h"
#include "timingpolicy.h"

#include <QtTest>

using namespace testsupport;

using HalvoCall = std::function<void(dal_halvojuvra &)>;
// Registers the call type so QTest can hold it in a data column and QFETCH can read it back in
// commands.
Q_DECLARE_METATYPE(HalvoCall)

namespace {

// describeCommand, then " sn<xx>" for a stamped sequence number, " bc" for a broadcast and
// " type<hex>" for a device type.
QStringList takeHalvoCommands()
{
    QStringList lines;
    // Each record taken from the send queue becomes one line, in queue order, so a row fails on
    // any extra, missing or reordered command.
    for (const model_Protocoldata &r : takeSendQueue()) {
        QString line = describeCommand(r);
        if (r.SN)
            line += QString(" sn%1").arg(r.SN, 2, 16, QChar('0'));
        if (r.UdpSendType)
            line += " bc";
        // -1 marks an unset device type; any other value prints in hex without padding, so
        // 0x700000 shows as type700000.
        if (int(r.DeviceType) != -1)
            line += QString(" type%1").arg(int(r.DeviceType), 0, 16);
        lines << line;
    }
    return lines;
}

// Expected output of isBlockExist: 35 probes of command 68 15, with index 0 to 34 in the third
// byte (0x22 for the last) and a 3000 ms timeout on each.
QStringList blockChecks()
{
    QStringList lines;
    for (int i = 0; i < 35; ++i)
        lines << QString("68 15 %1 00 00 t3000").arg(i, 2, 16, QChar('0'));
    return lines;
}

} // namespace

// Builds on QueueFixture, whose init runs first in this class's init; every test here makes its
// own dal_halvojuvra.
class TstDalHalvoJuvra : public QueueFixture
{
    Q_OBJECT
private slots:
    void init() override
    {
        QueueFixture::init();
        CmdforgeTiming::store().set(&CmdforgeTiming::leadPause, 0);
        biz_CMDSWork::iSN = 0x12A; // its low byte goes into the stamped commands
    }

    void commands_data()
    {
        QTest::addColumn<HalvoCall>("call");
        QTest::addColumn<QStringList>("expected");
        using S = dal_halvojuvra;
        // Adds one named row whose expected list must match the rendered lines exactly in count
        // and order.
        auto row = [](const char *name, HalvoCall call, const QStringList &expected) { QTest::newRow(name) << call << expected; };
        // System (0x68)
        row("searchDeivce", [](S &s) { s.searchDeivce(); }, {"68 01 00 00 00 t3000 bc", "6a 11 00 00 00 t3000 bc"});
        // Only the first of the two commands is stamped; with iSN 0x12A it shows as sn2a.
        row("getDeviceType", [](S &s) { s.getDeviceType(); }, {"68 01 00 00 00 t3000 sn2a", "68 02 01 00 00 t3000"});
        row("isLockDevice", [](S &s) { s.isLockDevice(false); }, {"68 02 00 00 00 t3000"});
        row("setReset", [](S &s) { s.setReset(); }, {"68 06 00 00 00 t3000"});
        // 0x105 arrives as 05, so only the low byte of the setting number reaches the command.
        row("SaveSetting", [](S &s) { s.SaveSetting(0x105); }, {"68 08 05 00 00 t3000"});
        row("LoadSetting", [](S &s) { s.LoadSetting(6); }, {"68 09 06 00 00 t3000"});
        row("isBlockExist", [](S &s) { s.isBlockExist(); }, blockChecks());
        row("setTheVariabletypeTablet", [](S &s) { s.setTheVariabletypeTablet(7); }, {"68 19 07 00 00 t3000"});
        // The first argument's parity picks the opcode, 0x1a for even and 0x1b for odd; the second
        // argument shows as 01 for 5 and 00 for 0.
        row("vgaOrYp, even", [](S &s) { s.vgaOrYp(0, 5); }, {"68 1a 00 01 00 t3000"});
        row("vgaOrYp, odd", [](S &s) { s.vgaOrYp(3, 0); }, {"68 1b 00 00 00 t3000"});
        // 0x103 becomes 03 in the last byte.
        row("setSmartSwitch", [](S &s) { s.setSmartSwitch(1, 2, 0x103); }, {"68 a0 01 02 03 t3000"});
        row("getSmartSwitch", [](S &s) { s.getSmartSwitch(); }, {"68 a1 00 00 00 t3000"});
        // USB (0x69)
        row("setswitchUSBPort", [](S &s) { s.setswitchUSBPort(0x04, 5, 6); }, {"69 04 05 06 00 t3000"});
        row("getFileCount", [](S &s) { s.getFileCount(2); }, {"69 07 02 00 00 t3000"});
        row("getFileName", [](S &s) { s.getFileName(2, 0x33); }, {"69 09 02 33 00 t3000"});
        row("setPlay", [](S &s) { s.setPlay(1, 2, 3); }, {"69 0a 01 02 03 t3000"});
        row("getPlay", [](S &s) { s.getPlay(1); }, {"69 0b 01 00 00 t3000"});
        row("getCurPlayTotalTime", [](S &s) { s.getCurPlayTotalTime(1); }, {"69 0d 01 00 00 t3000"});
        row("setCurPlayPositionTime", [](S &s) { s.setCurPlayPositionTime(1, 0x44, 0x55); }, {"69 0e 01 44 55 t3000"});
        row("getCurPlayPositionTime", [](S &s) { s.getCurPlayPositionTime(1); }, {"69 0f 01 00 00 t3000"});
        row("setCurPlayState", [](S &s) { s.setCurPlayState(1, 2); }, {"69 10 01 02 00 t3000"});
        row("getCurPlayState", [](S &s) { s.getCurPlayState(1); }, {"69 11 01 00 00 t3000"});
        row("setExtUsbPort", [](S &s) { s.setExtUsbPort(1, 9); }, {"69 20 01 09 00 t3000"});
        row("getExtUsbPort", [](S &s) { s.getExtUsbPort(1); }, {"69 21 01 00 00 t3000"});
        row("setPlayType", [](S &s) { s.setPlayType(1, 8); }, {"69 22 01 08 00 t3000"});
        row("getPlayType", [](S &s) { s.getPlayType(1); }, {"69 23 01 00 00 t3000"});
        // Versions
        row("readLED_VARNDELversion", [](S &s) { s.readLED_VARNDELversion(); },
            {"89 00 00 00 00 t3000", "6a 11 00 00 00 t3000", "6a 03 00 00 00 t3000", "6a 07 00 00 00 t3000",
             "6a 0d 00 00 00 t3000", "6a 09 00 00 00 t3000", "6a 0f 00 00 00 t3000", "6a 0f 01 00 00 t3000"});
        // Windows, screen
        row("SetWindowsMode", [](S &s) { s.SetWindowsMode(0x10, 1, 2); }, {"6b 10 01 02 00 t3000 sn2a"});
        // Like SetWindowsMode above and SetSignalInput below, this call is stamped; among these
        // rows only those three and getDeviceType's first command carry sn2a.
        row("setCoverage", [](S &s) { s.setCoverage(0x11, 3); }, {"6b 11 03 00 00 t3000 sn2a"});
        row("setGraphicoverlay", [](S &s) { s.setGraphicoverlay(0x12, 1, 2, 3); }, {"6b 12 01 02 03 t3000"});
        row("setScreenMode", [](S &s) { s.setScreenMode(0x08, 4); }, {"6f 08 00 04 00 t3000"});
        row("setScreenPara", [](S &s) { s.setScreenPara(0x0C, 1, 2, 3); }, {"6f 0c 01 02 03 t3000"});
        // Signal input, hot backup, take
        row("SetSignalInput", [](S &s) { s.SetSignalInput(0x00, 7); }, {"72 00 00 07 00 t3000 sn2a"});
        row("setHotBackup", [](S &s) { s.setHotBackup(0x20, 1); }, {"72 20 01 00 00 t3000"});
        row("setHotBackupDetailedinfo", [](S &s) { s.setHotBackupDetailedinfo(0x22, 1, 2); }, {"72 22 01 02 00 t3000"});
        // The parity of the first argument selects 0x40 or 0x41, and either way a 0x45 command
        // follows.
        row("openTake, even", [](S &s) { s.openTake(0, 9); }, {"72 40 09 00 00 t3000", "72 45 00 00 00 t3000"});
        row("openTake, odd", [](S &s) { s.openTake(2, 9); }, {"72 41 09 00 00 t3000", "72 45 00 00 00 t3000"});
        row("setTake", [](S &s) { s.setTake(); }, {"72 42 01 00 00 t3000"});
        row("getTakeTunnel", [](S &s) { s.getTakeTunnel(7); }, {"72 47 01 00 00 t3000"});
        // Output resolution and split
        row("setCustomResolution", [](S &s) { s.setCustomResolution(1, 1920, 1080, 60); },
            {"74 07 00 80 07 t3000", "74 09 00 38 04 t3000", "74 0b 00 3c 00 t3000"});
        // Values go low byte first: above, 1920 is 80 07, 1080 is 38 04 and 60 is 3c 00. Here
        // 0x12345 keeps only its low 16 bits, sent as 45 23.
        row("setOutputResolution", [](S &s) { s.setOutputResolution(2, 0x12345); }, {"74 02 00 45 23 t3000"});
        row("setSpliton_off", [](S &s) { s.setSpliton_off(0x10, 1); }, {"74 10 01 00 00 t3000"});
        // 3840 is 0x0F00, so the low byte 00 comes before 0f.
        row("setEqualSplit", [](S &s) { s.setEqualSplit(0x12, 2, 3840); }, {"74 12 02 00 0f t3000"});
        row("setNotequalSplit", [](S &s) { s.setNotequalSplit(0x14, 3, 0x1234); }, {"74 14 03 34 12 t3000"});
        // Freeze, scaling, crop, scale
        row("FreezeFrame", [](S &s) { s.FreezeFrame(0x02, 1); }, {"75 02 00 01 00 t3000"});
        row("setScaleRatioMode", [](S &s) { s.setScaleRatioMode(0x1A, 2); }, {"75 1a 00 02 00 t3000"});
        // Each of the four values goes low byte first, 0x102 as 02 01, under opcodes 04, 06, 08
        // and 0a.
        row("setCrop", [](S &s) { s.setCrop(0, 1, 0x102, 0x203, 0x304); },
            {"75 04 00 01 00 t3000", "75 06 00 02 01 t3000", "75 08 00 03 02 t3000", "75 0a 00 04 03 t3000"});
        row("setScale", [](S &s) { s.setScale(0, 100, 200, 300, 400); },
            {"75 0c 00 64 00 t3000", "75 0e 00 c8 00 t3000", "75 10 00 2c 01 t3000", "75 12 00 90 01 t3000"});
        // An odd first argument moves every opcode up by one, 0x0c to 0x0d and so on. 100, 200,
        // 300 and 400 read 64 00, c8 00, 2c 01 and 90 01.
        row("setScale, odd", [](S &s) { s.setScale(7, 100, 200, 300, 400); },
            {"75 0d 00 64 00 t3000", "75 0f 00 c8 00 t3000", "75 11 00 2c 01 t3000", "75 13 00 90 01 t3000"});
        // Picture controls
        row("SetBrightness", [](S &s) { s.SetBrightness(0x00, 1, 2, 3); }, {"80 00 01 02 03 t3000"});
        row("SetContrast", [](S &s) { s.SetContrast(0x02, 4, 5, 6); }, {"80 02 04 05 06 t3000"});
        row("SetColorTemperature", [](S &s) { s.SetColorTemperature(0x08, 7, 8, 9); }, {"80 08 07 08 09 t3000"});
        row("akeyToBlack", [](S &s) { s.akeyToBlack(0x20, 1); }, {"80 20 00 01 00 t3000"});
        // The pattern command is preceded by a fixed 75 00 00 04 command.
        row("SetTestPatterns", [](S &s) { s.SetTestPatterns(9); }, {"75 00 00 04 00 t3000", "80 22 09 00 00 t3000"});
        // DE, EDID copy, generic
        row("setDE", [](S &s) { s.setDE(0x04, 1, 2, 3); }, {"86 04 01 02 03 t3000"});
        row("setEDIDCopy", [](S &s) { s.setEDIDCopy(1, 2); }, {"f2 00 01 02 00 t3000"});
        // Only the low byte of 0x1A0 survives, as the command byte a0.
        row("setCommonFunction", [](S &s) { s.setCommonFunction(0x1A0, 1, 2, 3, 4); }, {"a0 01 02 03 04 t3000"});
        // The sender: stamped, block as given
        row("sendCmd", [](S &s) { uchar d[] = {1, 2, 3}; s.sendCmd(500, 0xF0, 1, 0, 3, 0, d, 3); }, {"f0 01 00 03 00 t500 | 01 02 03 type700000"});
        // A null data pointer gives no block even with length 3, and 0x168 is cut to the command
        // byte 68.
        row("sendCmd, null data", [](S &s) { s.sendCmd(500, 0x168, 1, 2, 3, 4, nullptr, 3); }, {"68 01 02 03 04 t500 type700000"});
    }
    void commands()
    {
        QFETCH(HalvoCall, call);
        QFETCH(QStringList, expected);
        // A new object per row, so nothing from another row's call reaches this one.
        dal_halvojuvra s;
        call(s);
        QCOMPARE(takeHalvoCommands(), expected);
    }

    // Each push waits at least 3 ms with the send lock held, before the append.
    void pause()
    {
        // Starts the timing policy from its reset state rather than whatever earlier tests left.
        TimingPolicy::reset();
        dal_halvojuvra s;
        // readLED_VARNDELversion pushes eight commands, so at least 8 × 3 = 24 ms must pass.
        QVERIFY(elapsedMs([&] { s.readLED_VARNDELversion(); }) >= 8 * 3);
        model_Protocoldata r;
        // One push to the received queue needs at least 3 ms as well.
        QVERIFY(elapsedMs([&] { s.addToReceivedQueue(r); }) >= 3);
        // Exactly eight remain, so the received-queue push added nothing to the send queue.
        QCOMPARE(takeSendQueue().size(), 8);
    }

    void smallOperations()
    {
        dal_halvojuvra s;
        // Arguments are low byte then high byte, so 0x34 and 0x12 give 0x1234.
        QCOMPARE(s.combineTwoByte(0x34, 0x12), short(0x1234));
        // High byte 0x80 sets the sign bit, so the short result is -32768.
        QCOMPARE(s.combineTwoByte(0x00, 0x80), short(-32768));
        uchar low = 0, high = 0;
        s.splitTwoByte(short(0x1234), low, high);
        QCOMPARE(low, uchar(0x34));
        QCOMPARE(high, uchar(0x12));
        // Red, green and blue land in bits 16–23, 8–15 and 0–7.
        QCOMPARE(s.f_RGBtoInt(1, 2, 3), 0x010203);
        uchar d[] = {9, 8};
        QCOMPARE(s.getBlock(d, 2), QByteArray("\x09\x08", 2));
        // A negative length yields an empty array.
        QVERIFY(s.getBlock(d, -1).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstDalHalvoJuvra)
#include "tst_dal_halvojuvra.moc"
