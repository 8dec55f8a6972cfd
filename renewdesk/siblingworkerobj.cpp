/*
 * Reads a sibling product's list: exactly two LF-separated lines, version and package name. It
 * sends the package name to the control before the verdict. The constructor plugs readList into
 * the base worker's hook.
 */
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
    ListHead head;
    // Only exactly two lines are accepted; with any other count, only the stored verdict is
    // emitted.
    if (data->readHead(body, QStringLiteral("\n"), [](int count) { return count == 2; }, &head)) {
        if (!renewdesk::isPlainFileName(head.package)) {
            data->m_isNeedUpdate = false;
        } else {
            // The package name is sent even when the version formats differ, but only if it is a
            // plain file name.
            emit newFileName(head.package);
            if (!head.sameShape) {
                qDebug() << "当前版本信息和服务器上文件的版本信息格式不一致";
                data->m_isNeedUpdate = false;
            } else if (head.order != 0) {
                data->m_isNeedUpdate = head.order < 0;
            }
        }
    }
    // Emitted once per read, whatever the outcome.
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
