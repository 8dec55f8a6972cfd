#ifndef MODEL_UPDATE_TOOL_H
#define MODEL_UPDATE_TOOL_H

#include "module_global.h"

#include <QByteArray>
#include <QString>

// One section of an update file: its 128-byte header followed by its payload.
class MODULE_EXPORT model_update_tool
{
public:
    model_update_tool();
    model_update_tool(const model_update_tool &) = default;
    model_update_tool &operator=(const model_update_tool &) = default;

    QString name;
    qint32 kind = 0;
    QString guid;
    QString headText;
    QString note;
    qint32 length = 0;
    QString version;
    qint32 value1 = 0;
    qint32 value2 = 0;
    qint32 address = 0;
    QByteArray data;
};

#endif
