#ifndef UIPROCLOGOSETTING_DESKTOP_H
#define UIPROCLOGOSETTING_DESKTOP_H

#include "uiprocpicturesetting_desktop.h"

// Turns a picture of at most 256 x 128 pixels into a logo file for devices that load it
// from a USB disk.
class FLASHDESK_EXPORT UiprocLogoSetting_Desktop : public UiprocPictureSetting_Desktop
{
    Q_OBJECT
public:
    static constexpr int MaxWidth = 256;
    static constexpr int MaxHeight = 128;

    explicit UiprocLogoSetting_Desktop(QObject *parent = nullptr);
    ~UiprocLogoSetting_Desktop() override;

    Q_INVOKABLE bool creatLogo(QString sourceFile, QString ouputFile, QString logoName, QColor color, bool isTransparent);
};

#endif
