#include "brenvoworkerobj.h"
#include "updateworkerobj_p.h"
#include "updatesupport_p.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {
// Where already downloaded files are looked for: fixed when the library is loaded.
const QString g_checkDir = QDir::currentPath() + QStringLiteral("/BinFile/");
} // namespace

BrenvoWorkerObj::BrenvoWorkerObj(QObject *parent)
    : UpdateWorkerObj(parent)
{
    data->readList = [this](const QByteArray &body) { readList(body); };
}

void BrenvoWorkerObj::readList(const QByteArray &body)
{
    int number = 1;
    const QStringList lines = QString::fromUtf8(body).split(QStringLiteral("\r\n"));
    if (body.isEmpty()) {
        qDebug() << "没有访问到服务器的配置文件！";
        data->m_isNeedUpdate = false;
    } else if (lines.size() < 3) {
        qDebug() << "服务器的配置文件内容有误！";
        data->m_isNeedUpdate = false;
    } else {
        data->m_onlineAppVersion = lines.at(0).simplified();
        const QString package = lines.at(1).simplified();
        qDebug() << "data->m_onlineAppVersion: " << data->m_onlineAppVersion;
        qDebug() << "data->m_curAppVersion: " << data->m_curAppVersion;
        qDebug() << "strFileName: " << package;
        QStringList names;
        bool sameShape = true;
        const int order = renewdesk::compareVersions(data->m_curAppVersion, data->m_onlineAppVersion, &sameShape);
        if (!sameShape) {
            qDebug() << "当前BRENVO版本信息和服务器上BRENVO文件的版本信息格式不一致";
            data->m_isNeedUpdate = false;
        } else if (order < 0 && !renewdesk::isPlainFileName(package)) {
            data->m_isNeedUpdate = false;
        } else if (order < 0) {
            data->m_isNeedUpdate = true;
            emit setIsRestart(true);
            number = 0;
            names.append(package);
        } else if (order > 0) {
            emit setIsRestart(false);
        }
        for (int i = 3; i < lines.size(); ++i) {
            const QString &name = lines.at(i);
            if (!name.isEmpty() && renewdesk::isPlainFileName(name) && !QFileInfo::exists(g_checkDir + name))
                names.append(name);
        }
        emit newFileName(names);
    }
    emit isNeedUpdate(data->m_isNeedUpdate, number);
}
