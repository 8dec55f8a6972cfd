#ifndef UTILITY_XMLCONFIG_H
#define UTILITY_XMLCONFIG_H

#include "toolbin_global.h"

#include <QObject>
#include <QString>
#include <QStringList>

// Small XML settings files. An entry is an element with a "Key" attribute holding one inner
// element whose text is the value.
class TOOLBIN_EXPORT Utility_XmlConfig : public QObject
{
    Q_OBJECT
public:
    Utility_XmlConfig();

    // Creates the settings document, only when the file does not exist yet.
    static void initXmlConfig(QString &fileName, int bankCount, int signalCount);
    // Sets the value of every `targName` entry with `key` and rewrites the file.
    static void setXmlValue(QString &fileName, QString &targName, QString &key, QString &value);
    static void deleteXmlFile(QString &fileName);

public slots:
    static QString getXmlValue(QString &fileName, QString &targName, QString &key);
    static QStringList getXmlValueList(QString &fileName, QString &targName);
    void saveXmlConfig(QString filename, int index, QString targName);
};

#endif
