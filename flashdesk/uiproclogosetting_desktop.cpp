#include "uiproclogosetting_desktop.h"

#include "picturefile_p.h"

#include <QFile>

UiprocLogoSetting_Desktop::UiprocLogoSetting_Desktop(QObject *parent)
    : QObject(parent)
{
}

UiprocLogoSetting_Desktop::~UiprocLogoSetting_Desktop() = default;

bool UiprocLogoSetting_Desktop::checkFileExist(QString fileName)
{
    return QFile::exists(fileName);
}

bool UiprocLogoSetting_Desktop::checkFileSize(QString fileName)
{
    return picturefile::pictureFits(fileName, MaxWidth, MaxHeight);
}

bool UiprocLogoSetting_Desktop::creatLogo(QString sourceFile, QString ouputFile, QString logoName, QColor color,
                                             bool isTransparent)
{
    return picturefile::makePictureFile(sourceFile, ouputFile, logoName, color, isTransparent);
}
