/*
 * Keeps one TCP client per device address, keyed by IP, and passes every command on to all of them
 * as one signal. A second open for an address already in the map is ignored, and closing removes
 * the entry before the client is deleted.
 */
#include "core_osd_manage.h"

#include "core_osd_tcpsocket.h"

#include <QMetaType>

core_Osd_Manage::core_Osd_Manage()
{
    qRegisterMetaType<model_OsdParam>("model_OsdParam");
}

core_Osd_Manage::~core_Osd_Manage()
{
    const QList<Core_Osd_TcpSocket *> clients = m_mapClients.values();
    m_mapClients.clear();
    qDeleteAll(clients);
}

void core_Osd_Manage::openClient(QString ip, int port)
{
    if (m_mapClients.contains(ip))
        return;
    auto *client = new Core_Osd_TcpSocket(nullptr);
    client->connectSever(ip, port);
    m_mapClients.insert(ip, client);
}

void core_Osd_Manage::closeClient(QString ip)
{
    auto it = m_mapClients.find(ip);
    if (it == m_mapClients.end())
        return;
    Core_Osd_TcpSocket *client = it.value();
    m_mapClients.erase(it);
    delete client;
}

void core_Osd_Manage::sendDatatoDevice(void *parameters)
{
    if (!parameters)
        return;
    // Only the caller's pointer is read here. The emitted copy stays valid after the caller's
    // object is gone.
    const model_OsdParam copy = *static_cast<const model_OsdParam *>(parameters);
    emit sigSendDatatoDevice(copy);
}
