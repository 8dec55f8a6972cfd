#ifndef FLASHDESK_PICTUREFILE_P_H
#define FLASHDESK_PICTUREFILE_P_H

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// Helpers shared by the picture, effect and OSD file makers (not exported).
namespace picturefile {

// Writes `bytes` as the whole new content of `path` (an older, longer file leaves no tail).
// False when the file cannot be opened or any byte cannot be written.
bool writeWhole(const QString &path, const QByteArray &bytes);

// Loads `path` as a picture converted to 32-bit ARGB; a null image when it cannot be read.
QImage loadArgb(const QString &path);

// The 16-byte name field: the first 8 UTF-16 code units, little-endian, zero padded.
QByteArray nameField(const QString &name);

// The logo and still picture file of `sourceFile`: name, width, height, then blue, green,
// red and a flag per pixel (0 = transparent key colour). False when nothing was written.
bool makePictureFile(const QString &sourceFile, const QString &outputFile, const QString &name, const QColor &key,
                     bool isTransparent);
// True when `fileName` is a readable picture no larger than maxWidth x maxHeight.
bool pictureFits(const QString &fileName, int maxWidth, int maxHeight);

void appendU16(QByteArray &out, quint32 value);
void appendU32(QByteArray &out, quint32 value);

// Same red, green and blue as the key colour; alpha plays no part.
inline bool isKey(QRgb pixel, const QColor &key)
{
    return qRed(pixel) == key.red() && qGreen(pixel) == key.green() && qBlue(pixel) == key.blue();
}

} // namespace picturefile

#endif
