#include "siblingworkerobj.h"
#include "updateworkerobj_p.h"
#include "updatesupport_p.h"

#include <QDebug>
#include <QStringList>

SiblingWorkerObj::SiblingWorkerObj(QObject *parent)
    : UpdateWorkerObj(parent)
{
    data->readList = [this](const QByteArray &body) { readList(body); };
}

void SiblingWorkerObj::readList(const QByteArray &body)
{
    const QStringList lines = QString::fromUtf8(body).split(QLatin1Char('\n'));
    if (body.isEmpty()) {
        qDebug() << "没有访问到服务器的配置文件！";
        data->m_isNeedUpdate = false;
    } else if (lines.size() != 2) {
        qDebug() << "服务器的配置文件内容有误！";
        data->m_isNeedUpdate = false;
    } else {
        data->m_onlineAppVersion = lines.at(0).simplified();
        const QString package = lines.at(1).simplified();
        qDebug() << "data->m_onlineAppVersion: " << data->m_onlineAppVersion;
        qDebug() << "data->m_curAppVersion: " << data->m_curAppVersion;
        qDebug() << "strFileName: " << package;
        bool sameShape = true;
        const int order = renewdesk::compareVersions(data->m_curAppVersion, data->m_onlineAppVersion, &sameShape);
        if (!renewdesk::isPlainFileName(package)) {
            data->m_isNeedUpdate = false;
        } else {
            emit newFileName(package);
            if (!sameShape) {
                qDebug() << "当前版本信息和服务器上文件的版本信息格式不一致";
                data->m_isNeedUpdate = false;
            } else if (order != 0) {
                data->m_isNeedUpdate = order < 0;
            }
        }
    }
    emit isNeedUpdate(data->m_isNeedUpdate);
}

QuarlWorkerObj::QuarlWorkerObj(QObject *parent)
    : SiblingWorkerObj(parent)
{
}

TindleWorkerObj::TindleWorkerObj(QObject *parent)
    : SiblingWorkerObj(parent)
{
}
