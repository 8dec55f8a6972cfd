#ifndef SIBLINGWORKEROBJ_H
#define SIBLINGWORKEROBJ_H

#include "updateworkerobj.h"

// Transfer worker of a sibling product's update control. Its list has exactly two LF
// lines: version and package file.
class RENEWDESK_EXPORT SiblingWorkerObj : public UpdateWorkerObj
{
    Q_OBJECT
public:
    explicit SiblingWorkerObj(QObject *parent = nullptr);

signals:
    void isNeedUpdate(bool isUpdate);
    void newFileName(QString fileName);

private:
    void readList(const QByteArray &body);
};

class RENEWDESK_EXPORT QuarlWorkerObj : public SiblingWorkerObj
{
    Q_OBJECT
public:
    explicit QuarlWorkerObj(QObject *parent = nullptr);
};

class RENEWDESK_EXPORT TindleWorkerObj : public SiblingWorkerObj
{
    Q_OBJECT
public:
    explicit TindleWorkerObj(QObject *parent = nullptr);
};

#endif
