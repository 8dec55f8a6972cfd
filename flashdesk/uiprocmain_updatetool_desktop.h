#ifndef UIPROCMAIN_UPDATETOOL_DESKTOP_H
#define UIPROCMAIN_UPDATETOOL_DESKTOP_H

#include "flashdesk_global.h"

#include "corefactory.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

class ICoreBase;
class biz_CMDSWork;

// Chooses, opens, reopens and closes the link to the device. Every instance works on the
// same process-wide state; all calls but getCurConnectType come from the GUI thread.
class FLASHDESK_EXPORT UiprocMain_UpdateTool_Desktop : public QObject
{
    Q_OBJECT
public:
    explicit UiprocMain_UpdateTool_Desktop(QObject *parent = nullptr);

    Q_INVOKABLE void initSERIAL();
    Q_INVOKABLE void initDrumeSERIAL();
    Q_INVOKABLE void initNETWORK();
    Q_INVOKABLE void initUSB();
    Q_INVOKABLE bool openCom(QString comName, int baudRate);
    Q_INVOKABLE void closeCom();
    Q_INVOKABLE bool openUSB(ushort usbVID, ushort usbPID);
    Q_INVOKABLE void closeUSB();
    // The UDP transport keeps its own destination port: `port` is not used.
    Q_INVOKABLE bool setDeviceIp(QString ip, ushort port = 1000);
    Q_INVOKABLE void getSerialPort();

    static void init_UiprocMain(ConnType type);
    // Makes the shared queue object once and starts its two workers; they are stopped
    // when the application quits.
    static void initBIZ();
    static bool reStartOpenCommunite();
    static bool closeCommunite();
    static void clearQueue();
    static int getCurConnectType();

    // Port names in natural order ("ttyS2" before "ttyS10"), without duplicates.
    static QStringList naturalPortOrder(QStringList names);

    static ICoreBase *icore;
    static biz_CMDSWork *biz_cmdswork;
    static std::atomic<int> m_curConneType;
    static QString m_curComName;
    static QString m_curUdpIp;
    static ushort m_curUSB_VID;
    static ushort m_curUSB_PID;

signals:
    void send_SerialPortName(QString sComName);

private:
    static void switchCore(int type);
};

#endif
