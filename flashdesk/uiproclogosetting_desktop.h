#ifndef UIPROCLOGOSETTING_DESKTOP_H
#define UIPROCLOGOSETTING_DESKTOP_H

#include "flashdesk_global.h"

#include <QColor>
#include <QObject>
#include <QString>

// Turns a picture into a logo file for devices that load it from a USB disk.
class FLASHDESK_EXPORT UiprocLogoSetting_Desktop : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxWidth = 256;
    static constexpr int MaxHeight = 128;

    explicit UiprocLogoSetting_Desktop(QObject *parent = nullptr);
    ~UiprocLogoSetting_Desktop() override;

    Q_INVOKABLE bool checkFileExist(QString fileName);
    // True when the file is a readable picture of at most 256 x 128 pixels.
    Q_INVOKABLE bool checkFileSize(QString fileName);
    Q_INVOKABLE bool creatLogo(QString sourceFile, QString ouputFile, QString logoName, QColor color, bool isTransparent);
};

#endif
