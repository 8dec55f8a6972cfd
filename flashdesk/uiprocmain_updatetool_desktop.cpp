/*
 * Keeps one process-wide link to the device: a transport that CoreFactory builds for the chosen
 * link type, and one biz_CMDSWork queue whose signalSendMessage is wired to that transport.
 * switchCore swaps transports and moves the wiring to the new one. The open, close and address
 * calls act only when the current type matches, and they remember the port, the USB IDs or the IP,
 * so that reStartOpenCommunite can reopen the same link. getSerialPort reports the ports it finds
 * as one comma-separated, naturally ordered string.
 */
#include "uiprocmain_updatetool_desktop.h"

#include "biz_cmdswork.h"
#include "icorebase.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSerialPortInfo>

#include <algorithm>

ICoreBase *UiprocMain_UpdateTool_Desktop::icore = nullptr;
biz_CMDSWork *UiprocMain_UpdateTool_Desktop::biz_cmdswork = nullptr;
std::atomic<int> UiprocMain_UpdateTool_Desktop::m_curConneType{4};
QString UiprocMain_UpdateTool_Desktop::m_curComName = QStringLiteral("COM1");
QString UiprocMain_UpdateTool_Desktop::m_curUdpIp = QStringLiteral("100.100.100.100");
ushort UiprocMain_UpdateTool_Desktop::m_curUSB_VID = 0x04B4;
ushort UiprocMain_UpdateTool_Desktop::m_curUSB_PID = 0x1008;

namespace {
const int kNoLink = 4;

bool isSerial(int type) { return type == SERIAL || type == DrumeSERIAL; }

// Compares names run by run, digit runs by their value.
bool naturalLess(const QString &a, const QString &b)
{
    // The two indices move apart after digit runs of different length. For example, "COM01" and
    // "COM1" leave the run at i = 5 and j = 4.
    int i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            int ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            // Compare without converting: leading zeros dropped, then length, then digits.
            QStringRef da = a.midRef(i, ei - i), db = b.midRef(j, ej - j);
            // A run of only zeros keeps one "0", so "000" and "0" compare as equal values.
            while (da.size() > 1 && da.at(0) == QLatin1Char('0'))
                da = da.mid(1);
            while (db.size() > 1 && db.at(0) == QLatin1Char('0'))
                db = db.mid(1);
            // Once leading zeros are gone, a longer run is a larger number. For example, "10"
            // against "2" makes "ttyS2" sort before "ttyS10".
            if (da.size() != db.size())
                return da.size() < db.size();
            const int c = da.compare(db);
            if (c != 0)
                return c < 0;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    // When one name is a prefix of the other, the shorter rest goes first, so "COM" sorts before
    // "COM1".
    if ((a.size() - i) != (b.size() - j))
        return (a.size() - i) < (b.size() - j);
    // Names with equal values, such as "COM01" and "COM1", fall back to plain comparison. This
    // gives a strict order, so only exact duplicates end up next to each other for std::unique.
    return a < b;
}
} // namespace

UiprocMain_UpdateTool_Desktop::UiprocMain_UpdateTool_Desktop(QObject *parent)
    : QObject(parent)
{
}

void UiprocMain_UpdateTool_Desktop::initBIZ()
{
    // A second call does nothing, so the queue, its workers and the quit handler exist only once.
    if (biz_cmdswork)
        return;
    biz_cmdswork = new biz_CMDSWork;
    biz_cmdswork->startWorkers();
    if (QCoreApplication *app = QCoreApplication::instance()) {
        // biz_cmdswork is the context object, so the handler is dropped if the queue object is
        // destroyed first.
        QObject::connect(app, &QCoreApplication::aboutToQuit, biz_cmdswork, [] {
            if (biz_cmdswork)
                biz_cmdswork->stopWorkers();
            // Closing the link also stops and joins the transport's own threads.
            closeCommunite();
        });
    }
}

void UiprocMain_UpdateTool_Desktop::switchCore(int type)
{
    // The same type twice keeps the current transport and its open link.
    if (m_curConneType == type)
        return;
    initBIZ();
    // The old wiring is removed before the factory replaces the transport, so no send reaches an
    // object that is being deleted.
    if (icore)
        QObject::disconnect(biz_cmdswork, SIGNAL(signalSendMessage(void *)), icore, SLOT(sendDatatoDevice(void *)));
    // The factory deletes the previous transport, which closes its link.
    icore = CoreFactory::creatCoreObj(ConnType(type));
    // With a blocking queued connection, the sending worker waits until the transport's slot has
    // run in the transport's thread. By Qt's rule, this signal must not be emitted from that same
    // thread.
    QObject::connect(biz_cmdswork, SIGNAL(signalSendMessage(void *)), icore, SLOT(sendDatatoDevice(void *)),
                     Qt::BlockingQueuedConnection);
    m_curConneType = type;
}

void UiprocMain_UpdateTool_Desktop::init_UiprocMain(ConnType type)
{
    initBIZ();
    // Any type other than USB or the two serial kinds becomes a network link.
    switch (int(type)) {
    case USB:
    case SERIAL:
    case DrumeSERIAL:
        switchCore(int(type));
        break;
    default:
        switchCore(NETWORK);
        break;
    }
}

void UiprocMain_UpdateTool_Desktop::initSERIAL() { switchCore(SERIAL); }
void UiprocMain_UpdateTool_Desktop::initDrumeSERIAL() { switchCore(DrumeSERIAL); }
void UiprocMain_UpdateTool_Desktop::initNETWORK() { switchCore(NETWORK); }
void UiprocMain_UpdateTool_Desktop::initUSB() { switchCore(USB); }

bool UiprocMain_UpdateTool_Desktop::openCom(QString comName, int baudRate)
{
    // An open is refused when no serial transport is current.
    if (!isSerial(m_curConneType) || !icore)
        return false;
    if (!icore->openSerialPort(comName, QSerialPort::BaudRate(baudRate), QSerialPort::OneStop, QSerialPort::NoParity,
                               QSerialPort::NoFlowControl, QSerialPort::Data8))
        return false;
    // The name is kept only after a successful open. reStartOpenCommunite later reopens this port
    // at 115200 baud, whatever baud rate was passed here.
    m_curComName = comName;
    return true;
}

void UiprocMain_UpdateTool_Desktop::closeCom()
{
    if (isSerial(m_curConneType) && icore)
        icore->closeSerialPort();
}

bool UiprocMain_UpdateTool_Desktop::openUSB(ushort usbVID, ushort usbPID)
{
    if (m_curConneType != USB || !icore)
        return false;
    if (!icore->openUSB(usbVID, usbPID))
        return false;
    m_curUSB_VID = usbVID;
    m_curUSB_PID = usbPID;
    return true;
}

void UiprocMain_UpdateTool_Desktop::closeUSB()
{
    if (m_curConneType == USB && icore)
        icore->closeUSB();
}

bool UiprocMain_UpdateTool_Desktop::setDeviceIp(QString ip, ushort port)
{
    Q_UNUSED(port)
    if (m_curConneType != NETWORK || !icore)
        return false;
    // The address is stored so a reopen can set it again.
    icore->setDeviceIP(ip);
    m_curUdpIp = ip;
    return true;
}

bool UiprocMain_UpdateTool_Desktop::reStartOpenCommunite()
{
    if (!icore)
        return false;
    // The atomic is read once, so every branch below sees the same type.
    const int type = m_curConneType;
    if (isSerial(type))
        return icore->openSerialPort(m_curComName, QSerialPort::Baud115200, QSerialPort::OneStop,
                                     QSerialPort::NoParity, QSerialPort::NoFlowControl, QSerialPort::Data8);
    if (type == USB)
        return icore->openUSB(m_curUSB_VID, m_curUSB_PID);
    if (type == NETWORK) {
        icore->setDeviceIP(m_curUdpIp);
        return true;
    }
    return false;
}

bool UiprocMain_UpdateTool_Desktop::closeCommunite()
{
    const int type = m_curConneType;
    // Only types from 0 through DrumeSERIAL are closed. Any other value, or a missing transport,
    // returns false.
    if (type > DrumeSERIAL || type < 0 || !icore)
        return false;
    if (type == USB)
        icore->closeUSB();
    else if (type == NETWORK)
        icore->setDeviceIP(m_curUdpIp); // a UDP link stays usable: its address is set again
    else
        icore->closeSerialPort();
    return true;
}

void UiprocMain_UpdateTool_Desktop::clearQueue()
{
    if (biz_cmdswork)
        biz_cmdswork->clearQueue();
}

int UiprocMain_UpdateTool_Desktop::getCurConnectType() { return m_curConneType; }

QStringList UiprocMain_UpdateTool_Desktop::naturalPortOrder(QStringList names)
{
    std::sort(names.begin(), names.end(), naturalLess);
    // Duplicates are next to each other after the sort, so erase with std::unique removes them.
    // For example, "COM3,COM1,COM3" becomes "COM1,COM3".
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void UiprocMain_UpdateTool_Desktop::getSerialPort()
{
    QStringList names;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports)
        names << info.portName();
    emit send_SerialPortName(naturalPortOrder(names).join(QLatin1Char(',')));
}
