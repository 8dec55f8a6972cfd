#ifndef BRENVOWORKEROBJ_H
#define BRENVOWORKEROBJ_H

#include "updateworkerobj.h"

#include <QStringList>

// Transfer worker of the Brenvo update control. The list "BRENVOConfig.txt" has CR LF lines:
// version, package file, one line not read, then firmware file names.
class RENEWDESK_EXPORT BrenvoWorkerObj : public UpdateWorkerObj
{
    Q_OBJECT
public:
    explicit BrenvoWorkerObj(QObject *parent = nullptr);

signals:
    void isNeedUpdate(bool isUpdate, int number);
    void newFileName(QStringList fileName);
    void setIsRestart(bool isRestart);

private:
    void readList(const QByteArray &body);
};

#endif
