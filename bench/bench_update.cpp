// Writes a 1 MiB FPGA section in 4096-byte blocks to the emulated device with the product's
// timing, over UDP on 127.0.0.1 and over a pseudo-terminal, and prints the rate.
#include "biz_cmdswork.h"
#include "deviceemulator.h"
#include "firmwaredevice.h"
#include "icorebase.h"
#include "queuehall_timing.h"
#include "uiprocbasefunction_updatetool_desktop.h"
#include "uiprocmain_updatetool_desktop.h"
#include "uiproctaskdeal_updatetool_desktop.h"
#include "updatefilebuilder.h"
#include "waitfor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

const int kPayload = 1024 * 1024;
const int kBlock = 4096;
// The send worker hands on at most one command per tick.
double floorBlocksPerSecond()
{
    // 1000 ms divided by the send tick: a 10 ms tick gives 100 blocks per second, the most the
    // worker can hand on.
    return 1000.0 / QueueTiming::store().get(&QueueTiming::sendTick);
}

// Builds the emulator for the named link, points the shared transport at it, starts the update of
// chip 0 and waits for the end report and the link-state signal. Returns false when the port does
// not open, the start is refused or the update does not report success.
bool runOnce(const char *linkName, UiprocMain_UpdateTool_Desktop &main, const QString &file)
{
    testsupport::FirmwareDevice device;
    device.setBlockSizeIndex(0xA3, 6);
    std::unique_ptr<testsupport::DeviceEmulator> emu;
    if (QByteArray(linkName) == "udp") {
        auto *udp = new testsupport::UdpDevice;
        emu.reset(udp);
        device.attach(*udp);
        main.initNETWORK();
        main.setDeviceIp(QStringLiteral("127.0.0.1"));
        // The emulator picks its own UDP port, so the transport that initNETWORK made is told the
        // port afterwards.
        UiprocMain_UpdateTool_Desktop::icore->setPort(udp->port());
    } else {
        auto *pty = new testsupport::PtyDevice;
        emu.reset(pty);
        device.attach(*pty);
        main.initSERIAL();
        if (!main.openCom(pty->portName(), 115200)) {
            std::fprintf(stderr, "%s: cannot open %s\n", linkName, qPrintable(pty->portName()));
            return false;
        }
    }
    uiprocbasefunction_updatetool_desktop files;
    files.refreshFileData(file);

    UiprocTaskDeal_UpdateTool_Desktop task;
    task.connectBIZ();
    bool done = false;
    bool failed = false;
    QObject::connect(&task, &UiprocTaskDeal_UpdateTool_Desktop::sendUpdateDone, [&] { done = true; });
    QObject::connect(&task, &UiprocTaskDeal_UpdateTool_Desktop::sendUpdateFail, [&] { failed = true; });
    bool closed = false;
    QObject::connect(&task, &UiprocTaskDeal_UpdateTool_Desktop::sendUpdateConnectState, [&] { closed = true; });

    QElapsedTimer t;
    t.start();
    if (!task.f_updateOneChip(0))
        return false;
    // Both an end report and the link-state signal are awaited, for at most 600000 ms. A wait that
    // runs out leaves done false and counts as a failure.
    testsupport::waitFor([&] { return (done || failed) && closed; }, 600000);
    const double seconds = t.nsecsElapsed() / 1e9;
    if (!done) {
        std::fprintf(stderr, "%s: the update did not succeed\n", linkName);
        return false;
    }
    // Rounded-up block count of the payload plus 128 bytes: (1048576 + 128 + 4095) / 4096 = 257.
    const int blocks = (kPayload + 128 + kBlock - 1) / kBlock;
    // Compared with the floor: 257 blocks in 5.14 s is 50 blocks/s, which is 0.50 of a 100
    // blocks/s floor.
    const double rate = blocks / seconds;
    std::printf("%-4s %d bytes in %d blocks: %.3f s, %.0f bytes/s, %.2f ms per block, %.1f blocks/s, "
                "%.2f of the floor\n",
                linkName, kPayload + 128, blocks, seconds, (kPayload + 128) / seconds, seconds * 1000.0 / blocks,
                rate, rate / floorBlocksPerSecond());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    UpdateFileBuilder file;
    file.add(1, "fpga.bin", 0x20, UpdateFileBuilder::pattern(kPayload));
    const QString path = dir.filePath(QStringLiteral("bench.bin"));
    if (!file.write(path))
        return 1;

    UiprocMain_UpdateTool_Desktop::init_UiprocMain(NETWORK);
    UiprocMain_UpdateTool_Desktop main;
    std::printf("Floor set by the send worker: one command per %d ms tick, at most %.0f blocks/s, %.0f bytes/s "
                "with %d-byte blocks.\n",
                QueueTiming::store().get(&QueueTiming::sendTick), floorBlocksPerSecond(),
                kBlock * floorBlocksPerSecond(), kBlock);
    bool ok = runOnce("udp", main, path);
    // The pty run stands left of && so it still takes place after a failed UDP run.
    ok = runOnce("pty", main, path) && ok;
    // The shared command work's workers are stopped before the program returns.
    UiprocMain_UpdateTool_Desktop::biz_cmdswork->stopWorkers();
    return ok ? 0 : 1;
}
