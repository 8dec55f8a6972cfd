#ifndef UIPROCPICTURESETTING_DESKTOP_H
#define UIPROCPICTURESETTING_DESKTOP_H

#include "flashdesk_global.h"

#include <QColor>
#include <QObject>
#include <QString>

// What the logo and still makers share: the file checks of their pages and the picture
// file itself (name, width, height, then blue, green, red and a flag per pixel).
class FLASHDESK_EXPORT UiprocPictureSetting_Desktop : public QObject
{
    Q_OBJECT
public:
    ~UiprocPictureSetting_Desktop() override;

    Q_INVOKABLE bool checkFileExist(QString fileName);
    // True when the file is a readable picture within the maker's size limit.
    Q_INVOKABLE bool checkFileSize(QString fileName);

protected:
    UiprocPictureSetting_Desktop(int maxWidth, int maxHeight, QObject *parent);
    // Writes the picture file of `sourceFile`; false when nothing was written.
    bool makeFile(const QString &sourceFile, const QString &outputFile, const QString &name, const QColor &key,
                  bool isTransparent);

private:
    const int m_maxWidth;
    const int m_maxHeight;
};

#endif
