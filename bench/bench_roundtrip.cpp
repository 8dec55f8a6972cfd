// Round trip of one command: queued, sent by the send worker through the link, answered by
// the emulated device, handed on by the reply worker. Median over many commands, over UDP
// loopback and over a pseudo-terminal pair.

#include "biz_cmdswork.h"
#include "core_serialport.h"
#include "core_udp.h"

#include "deviceemulator.h"
#include "fakelink.h"
#include "tempworkdir.h"
#include "queuehall_timing.h"
#include "wirebay_timing.h"
#include "timingpolicy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace testsupport;

namespace {
// Receives the reply worker's hand-on in the main thread and turns it into a signal that ends the
// current round's loop; the pointer it is given is not read.
class Sink : public QObject
{
    Q_OBJECT
public slots:
    void take(void *) { emit arrived(); }
signals:
    void arrived();
};

// Each round enqueues one command, starts the clock just before the enqueue and stops it when Sink
// reports the reply, so a time covers queueing, sending, the device's answer and the hand-on. The
// times are sorted and the element at size/2 is returned: with 200 rounds that is index 100, the
// upper of the two middle values. main passes at least 1 round, so the vector is never empty.
double medianMs(ICoreBase *link, int rounds)
{
    biz_CMDSWork work;
    Sink sink;
    // With BlockingQueuedConnection the emitting worker waits until the slot has run in Sink's
    // thread. The slot only runs once the round's loop is executing, so a reply that comes before
    // exec is not lost.
    QObject::connect(&work, &biz_CMDSWork::signalSendReceiveMessage, &sink, &Sink::take,
                     Qt::BlockingQueuedConnection);
    QObject::connect(&work, &biz_CMDSWork::signalSendMessage, link, &ICoreBase::sendDatatoDevice,
                     Qt::BlockingQueuedConnection);
    work.startWorkers();
    std::vector<double> times;
    QElapsedTimer clock;
    for (int i = 0; i < rounds; ++i) {
        QEventLoop loop;
        QObject::connect(&sink, &Sink::arrived, &loop, &QEventLoop::quit);
        // A reply that never comes ends the round after 5000 ms and is recorded as about 5000 ms.
        // The timer is bound to this round's loop, so it cannot end a later round.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        model_Protocoldata cmd;
        cmd.CMD = 0x68;
        cmd.DAT1 = 0x01;
        clock.start();
        {
            // The queue is static and the send worker reads it from its own thread, so it is only
            // touched under its lock.
            QMutexLocker l(&biz_CMDSWork::HexCmdlock);
            biz_CMDSWork::queueHexCmd.enqueue(cmd);
        }
        loop.exec();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    work.stopWorkers();
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TempWorkDir dir; // the daily log goes there
    // A non-numeric argument gives 0 from atoi and is raised to 1: "abc" runs 1 round.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    const EmuAnswer answer{{emu::asciiReply(0x68, 0x01, 0x24), 0}};

    // Product timing first, then 1 ms worker ticks to show the links' own share.
    for (int fast = 0; fast < 2; ++fast) {
        if (fast) {
            QueueTiming::store().set(&QueueTiming::sendTick, 1);
            QueueTiming::store().set(&QueueTiming::receiveTick, 1);
            LinkTiming::store().set(&LinkTiming::serialDealTick, 1);
        }
        const char *label = fast ? "1 ms ticks" : "product timing";
        {
            UdpDevice dev;
            dev.answerAll(answer);
            core_UDP link;
            link.setDeviceIP(QStringLiteral("127.0.0.1"));
            link.setPort(dev.port());
            std::printf("UDP loopback, %s: median round trip %.2f ms over %d commands\n", label,
                        medianMs(&link, rounds), rounds);
        }
        {
            PtyDevice dev;
            dev.answerAll(answer);
            Core_SerialPort link;
            if (!link.openSerialPort(dev.portName(), QSerialPort::Baud115200, QSerialPort::OneStop,
                                     QSerialPort::NoParity, QSerialPort::NoFlowControl, QSerialPort::Data8)) {
                std::printf("pty: cannot open %s\n", qPrintable(dev.portName()));
                return 1;
            }
            std::printf("pty serial, %s: median round trip %.2f ms over %d commands\n", label,
                        medianMs(&link, rounds), rounds);
        }
    }
    return 0;
}

#include "bench_roundtrip.moc"
