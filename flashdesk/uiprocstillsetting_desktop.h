#ifndef UIPROCSTILLSETTING_DESKTOP_H
#define UIPROCSTILLSETTING_DESKTOP_H

#include "uiprocpicturesetting_desktop.h"

// Turns a picture of at most 128 x 128 pixels into a still file for devices that load it
// from a USB disk.
class FLASHDESK_EXPORT UiprocStillSetting_Desktop : public UiprocPictureSetting_Desktop
{
    Q_OBJECT
public:
    static constexpr int MaxWidth = 128;
    static constexpr int MaxHeight = 128;

    explicit UiprocStillSetting_Desktop(QObject *parent = nullptr);
    ~UiprocStillSetting_Desktop() override;

    Q_INVOKABLE bool creatStill(QString sourceFile, QString ouputFile, QString stillName, QColor color, bool isTransparent);
};

#endif
