/*
 * Shared base of the logo and still makers. A subclass constructor fixes the size limit,
 * checkFileSize tests pictures against it, and both the existence check and the file writing go to
 * QFile and the picturefile helpers.
 */
#include "uiprocpicturesetting_desktop.h"

#include "picturefile_p.h"

#include <QFile>

UiprocPictureSetting_Desktop::UiprocPictureSetting_Desktop(int maxWidth, int maxHeight, QObject *parent)
    : QObject(parent)
    , m_maxWidth(maxWidth)
    , m_maxHeight(maxHeight)
{
}

UiprocPictureSetting_Desktop::~UiprocPictureSetting_Desktop() = default;

bool UiprocPictureSetting_Desktop::checkFileExist(QString fileName)
{
    return QFile::exists(fileName);
}

bool UiprocPictureSetting_Desktop::checkFileSize(QString fileName)
{
    // A picture larger than the limit fails. For example, one 300 pixels wide fails the logo's 256
    // x 128 limit.
    return picturefile::pictureFits(fileName, m_maxWidth, m_maxHeight);
}

bool UiprocPictureSetting_Desktop::makeFile(const QString &sourceFile, const QString &outputFile, const QString &name,
                                            const QColor &key, bool isTransparent)
{
    return picturefile::makePictureFile(sourceFile, outputFile, name, key, isTransparent);
}
