#ifndef CORE_OSD_MANAGE_H
#define CORE_OSD_MANAGE_H

#include "icoreosdbase.h"

#include "model_osdparam.h"

#include <QMap>

class Core_Osd_TcpSocket;

// Keeps one TCP client per device address and hands every command to all of them; each
// client writes only the commands for its own address. Used from one thread.
class WIREBAY_EXPORT core_Osd_Manage : public ICoreOsdBase
{
    Q_OBJECT
public:
    core_Osd_Manage();
    ~core_Osd_Manage() override;

    void openClient(QString ip, int port) override;
    void closeClient(QString ip) override;

    QMap<QString, Core_Osd_TcpSocket *> m_mapClients;

public slots:
    void sendDatatoDevice(void *parameters) override;

signals:
    void sigSendDatatoDevice(model_OsdParam parameters);
};

#endif
