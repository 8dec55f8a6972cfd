/*
 * Turns the body of the Brenvo update list into two things for the control: whether a newer
 * program package should be fetched first, and which firmware files are still missing locally. The
 * constructor plugs readList into the base worker's list hook. readHead splits the body on CR LF
 * and accepts three or more lines, and readList then reports its findings in a fixed order:
 * setIsRestart, then newFileName, then isNeedUpdate.
 */
#include "brenvoworkerobj.h"
#include "updateworkerobj_p.h"
#include "updatesupport_p.h"

#include <QDebug>
#include <QFileInfo>

BrenvoWorkerObj::BrenvoWorkerObj(QObject *parent)
    : UpdateWorkerObj(parent)
{
    data->readList = [this](const QByteArray &body) { readList(body); };
}

void BrenvoWorkerObj::readList(const QByteArray &body)
{
    // The value 1 means no package is queued; it becomes 0 only when a newer package heads the
    // name list. The tests expect {true, 0} when the list is newer and {x, 1} otherwise.
    int number = 1;
    ListHead head;
    // If the head cannot be read, only isNeedUpdate is emitted, carrying the stored verdict and
    // number 1.
    if (data->readHead(body, QStringLiteral("\r\n"), [](int count) { return count >= 3; }, &head)) {
        QStringList names;
        if (!head.sameShape) {
            qDebug() << "当前BRENVO版本信息和服务器上BRENVO文件的版本信息格式不一致";
            data->m_isNeedUpdate = false;
        } else if (head.order < 0 && !renewdesk::isPlainFileName(head.package)) {
            data->m_isNeedUpdate = false;
        } else if (head.order < 0) {
            data->m_isNeedUpdate = true;
            emit setIsRestart(true);
            number = 0;
            names.append(head.package);
        } else if (head.order > 0) {
            emit setIsRestart(false);
        }
        // Firmware names start at the fourth line; the third line is skipped. A name is dropped if
        // it is empty, is not a plain file name, or already exists in checkDir.
        for (int i = 3; i < head.lines.size(); ++i) {
            const QString &name = head.lines.at(i);
            if (!name.isEmpty() && renewdesk::isPlainFileName(name) && !QFileInfo::exists(renewdesk::checkDir() + name))
                names.append(name);
        }
        // Emitted even when the versions call for no update, so the firmware names still arrive.
        emit newFileName(names);
    }
    emit isNeedUpdate(data->m_isNeedUpdate, number);
}
