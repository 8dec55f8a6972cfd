// An emulated device for trying the program without hardware: it answers the firmware-update
// commands on UDP 127.0.0.1 or on a pseudo-terminal, and can write update files that suit it.
#include "devicetypenames.h"
#include "deviceemulator.h"
#include "updatefilebuilder.h"
#include "firmwaredevice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <memory>

using testsupport::DeviceEmulator;
using testsupport::FirmwareDevice;

namespace {

// A volatile sig_atomic_t is a type a signal handler may write; the timer in main polls it and
// calls quit from the event loop instead.
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

struct Sample
{
    // Also indexes kVersionCode, so kind 4 takes that table's fifth entry.
    int kind; // index of the section kind: 0 Mcu, 1 Fpga, 4 Edid
    const char *name;
    int address;
    int length;
    quint8 major, minor;   // version in the file
    quint16 deviceVersion; // version the device reports
};

// Three sections of kinds the device writes; the device reports older versions.
const Sample kSamples[] = {
    {0, "mcu.bin", 16, 6000, 1, 3, 0x0102},
    {1, "fpga.bin", 32, 20000, 2, 1, 0x0200},
    {4, "edid.bin", 48, 512, 1, 0, 0x0100},
};
const quint8 kVersionCode[] = {0xB1, 0xB3, 0xB5, 0xB7, 0xBD, 0xB9, 0xBB};

// Writes three files: one with all three sections, one with only the kind-0 section, and a copy of
// the full file named for another device. Returns false at the first folder or write failure.
bool writeSamples(const QString &dir, const QString &deviceName)
{
    if (!QDir().mkpath(dir))
        return false;
    UpdateFileBuilder all;
    UpdateFileBuilder mcu;
    for (const Sample &s : kSamples) {
        const QByteArray section =
            UpdateFileBuilder::section(s.kind, s.name, s.address, UpdateFileBuilder::pattern(s.length, s.address), s.major, s.minor);
        all.bytes += section;
        if (s.kind == 0)
            mcu.bytes += section;
    }
    const QString full = QDir(dir).filePath(deviceName + QStringLiteral("_demo.bin"));
    const QString single = QDir(dir).filePath(deviceName + QStringLiteral("_mcu.bin"));
    const QString other = QDir(dir).filePath(QStringLiteral("OTHERDEVICE_demo.bin"));
    if (!all.write(full) || !mcu.write(single) || !all.write(other))
        return false;
    std::printf("update files: %s, %s, and %s (for another device)\n", qPrintable(full), qPrintable(single),
                qPrintable(other));
    return true;
}

QString describe(const testsupport::EmuRequest &r)
{
    // Each byte is shown as two hex digits, e.g. cmd 5 gives "05"; a data block is shown only by
    // its size.
    return QStringLiteral("cmd %1 %2 %3 %4 %5%6")
        .arg(r.cmd, 2, 16, QLatin1Char('0'))
        .arg(r.dat1, 2, 16, QLatin1Char('0'))
        .arg(r.dat2, 2, 16, QLatin1Char('0'))
        .arg(r.dat3, 2, 16, QLatin1Char('0'))
        .arg(r.dat4, 2, 16, QLatin1Char('0'))
        .arg(r.block.isEmpty() ? QString() : QStringLiteral(" + %1 data bytes").arg(r.block.size()));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brenvo-device"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("An emulated device for Brenvo on UDP 127.0.0.1 or a pseudo-terminal."));
    parser.addHelpOption();
    const QCommandLineOption udp(QStringLiteral("udp"), QStringLiteral("Serve on UDP 127.0.0.1 (the default)."));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("UDP port (default 1000, the program's)."),
                                  QStringLiteral("port"), QStringLiteral("1000"));
    const QCommandLineOption pty(QStringLiteral("pty"), QStringLiteral("Serve on a pseudo-terminal instead."));
    const QCommandLineOption type(QStringLiteral("type"), QStringLiteral("Device-type code (default 0x280000)."),
                                  QStringLiteral("code"), QStringLiteral("0x280000"));
    const QCommandLineOption samples(QStringLiteral("samples"),
                                     QStringLiteral("Write update files that suit the device into this folder."),
                                     QStringLiteral("folder"));
    parser.addOptions({udp, port, pty, type, samples});
    parser.process(app);

    bool ok = false;
    // Base 0 accepts "0x280000" as hex as well as plain decimal; anything unparsable exits with 2,
    // the code used for bad arguments, while 1 is used when a resource cannot be had.
    const uint code = parser.value(type).toUInt(&ok, 0);
    if (!ok) {
        std::fprintf(stderr, "bad device-type code: %s\n", qPrintable(parser.value(type)));
        return 2;
    }
    // nameOf gives null for a code it does not know, which is printed as "UnknownType".
    const char *name = DeviceTypeNames::nameOf(int(code));
    const QString deviceName = name ? QString::fromLatin1(name) : QStringLiteral("UnknownType");

    FirmwareDevice device;
    device.setDeviceType(code);
    // Each sample's address is given the version the device reports for it, which is older than
    // the version written into the files.
    for (const Sample &s : kSamples)
        device.setVersion(kVersionCode[s.kind], quint8(s.address), s.deviceVersion);

    if (parser.isSet(samples) && !writeSamples(parser.value(samples), deviceName)) {
        std::fprintf(stderr, "cannot write the update files into %s\n", qPrintable(parser.value(samples)));
        return 1;
    }

    std::unique_ptr<DeviceEmulator> emu;
    if (parser.isSet(pty)) {
        // The raw pointer stays in use for validity and the port name, while emu owns it, so the
        // early return still frees it.
        auto *p = new testsupport::PtyDevice;
        emu.reset(p);
        if (!p->isValid()) {
            std::fprintf(stderr, "cannot open a pseudo-terminal\n");
            return 1;
        }
        std::printf("device %s (0x%06x) on serial port %s (Halvo mode, any baud rate)\n", qPrintable(deviceName), code,
                    qPrintable(p->portName()));
    } else {
        const uint udpPort = parser.value(port).toUInt(&ok);
        // Anything outside 1..65535 is refused before the cast to quint16, which would otherwise
        // wrap.
        if (!ok || udpPort == 0 || udpPort > 65535) {
            std::fprintf(stderr, "bad port: %s\n", qPrintable(parser.value(port)));
            return 2;
        }
        auto *u = new testsupport::UdpDevice(QHostAddress::LocalHost, quint16(udpPort));
        emu.reset(u);
        if (!u->isValid()) {
            std::fprintf(stderr, "cannot bind UDP 127.0.0.1:%u\n", udpPort);
            return 1;
        }
        std::printf("device %s (0x%06x) on UDP 127.0.0.1:%u\n", qPrintable(deviceName), code, udpPort);
    }
    // The device is attached only after the transport has been checked.
    device.attach(*emu);
    std::fflush(stdout);

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    int shown = 0;
    QTimer tick;
    // Every 100 ms, prints the requests seen since the last tick; `shown` keeps the next index to
    // print, so each one is printed once, and the stop flag set by SIGINT or SIGTERM is acted on
    // here.
    QObject::connect(&tick, &QTimer::timeout, &app, [&] {
        const QList<FirmwareDevice::Seen> seen = device.seen();
        for (; shown < seen.size(); ++shown)
            std::printf("%s%s\n", qPrintable(describe(seen.at(shown).request)),
                        seen.at(shown).answered ? "" : " (not answered)");
        std::fflush(stdout);
        if (g_stop)
            app.quit();
    });
    tick.start(100);
    const int result = app.exec();
    // Stops the emulator's reader thread before main returns.
    emu.reset();
    return result;
}
