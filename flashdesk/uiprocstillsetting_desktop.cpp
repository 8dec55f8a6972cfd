#include "uiprocstillsetting_desktop.h"

#include "picturefile_p.h"

#include <QFile>

UiprocStillSetting_Desktop::UiprocStillSetting_Desktop(QObject *parent)
    : QObject(parent)
{
}

UiprocStillSetting_Desktop::~UiprocStillSetting_Desktop() = default;

bool UiprocStillSetting_Desktop::checkFileExist(QString fileName)
{
    return QFile::exists(fileName);
}

bool UiprocStillSetting_Desktop::checkFileSize(QString fileName)
{
    return picturefile::pictureFits(fileName, MaxWidth, MaxHeight);
}

bool UiprocStillSetting_Desktop::creatStill(QString sourceFile, QString ouputFile, QString stillName, QColor color,
                                             bool isTransparent)
{
    return picturefile::makePictureFile(sourceFile, ouputFile, stillName, color, isTransparent);
}
