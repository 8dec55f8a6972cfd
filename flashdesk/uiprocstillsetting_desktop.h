#ifndef UIPROCSTILLSETTING_DESKTOP_H
#define UIPROCSTILLSETTING_DESKTOP_H

#include "flashdesk_global.h"

#include <QColor>
#include <QObject>
#include <QString>

// Turns a picture into a still file for devices that load it from a USB disk.
class FLASHDESK_EXPORT UiprocStillSetting_Desktop : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxWidth = 128;
    static constexpr int MaxHeight = 128;

    explicit UiprocStillSetting_Desktop(QObject *parent = nullptr);
    ~UiprocStillSetting_Desktop() override;

    Q_INVOKABLE bool checkFileExist(QString fileName);
    // True when the file is a readable picture of at most 128 x 128 pixels.
    Q_INVOKABLE bool checkFileSize(QString fileName);
    Q_INVOKABLE bool creatStill(QString sourceFile, QString ouputFile, QString stillName, QColor color, bool isTransparent);
};

#endif
