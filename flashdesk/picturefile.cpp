/*
 * Builds the byte files for logos and still pictures: a 16-byte name, little-endian 16-bit width
 * and height, then four bytes per pixel in row order, written as the file's whole content. The
 * file and byte helpers serve the other file makers too.
 */
#include "picturefile_p.h"

#include <QFile>

namespace picturefile {

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (file.write(bytes) != bytes.size())
        return false;
    if (!file.flush())
        return false;
    file.close();
    // close() returns nothing, so error() is read after it to catch a failure while closing.
    return file.error() == QFileDevice::NoError;
}

QImage loadArgb(const QString &path)
{
    QImage image(path);
    if (image.isNull())
        return QImage();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray nameField(const QString &name)
{
    QByteArray out(16, '\0');
    // Longer names are cut to 8 code units; for example "AB" gives 41 00 42 00 followed by 12 zero
    // bytes.
    const int n = qMin(8, name.size());
    for (int i = 0; i < n; ++i) {
        const ushort u = name.at(i).unicode();
        out[2 * i] = char(u & 0xFF);
        out[2 * i + 1] = char(u >> 8);
    }
    return out;
}

bool makePictureFile(const QString &sourceFile, const QString &outputFile, const QString &name, const QColor &key,
                     bool isTransparent)
{
    if (!QFile::exists(sourceFile))
        return false;
    const QImage image = loadArgb(sourceFile);
    if (image.isNull())
        return false;
    QByteArray out = nameField(name);
    // Only the low 16 bits of the width and height are kept.
    appendU16(out, quint32(image.width()));
    appendU16(out, quint32(image.height()));
    // Four bytes per pixel, reserved up front so the appends below do not reallocate.
    out.reserve(out.size() + 4 * image.width() * image.height());
    for (int y = 0; y < image.height(); ++y) {
        // The cast holds because ARGB32 stores each pixel as one 32-bit QRgb.
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            out.append(char(qBlue(p)));
            out.append(char(qGreen(p)));
            out.append(char(qRed(p)));
            // The source's alpha is ignored; the flag is 0 only when transparency is on and the
            // pixel matches the key.
            out.append(char((isTransparent && isKey(p, key)) ? 0 : 1));
        }
    }
    return writeWhole(outputFile, out);
}

bool pictureFits(const QString &fileName, int maxWidth, int maxHeight)
{
    const QImage image = loadArgb(fileName);
    if (image.isNull())
        return false;
    return image.width() <= maxWidth && image.height() <= maxHeight;
}

void appendU16(QByteArray &out, quint32 value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void appendU32(QByteArray &out, quint32 value)
{
    // Low half first, so 0x12345678 is written as 78 56 34 12.
    appendU16(out, value & 0xFFFF);
    appendU16(out, value >> 16);
}

} // namespace picturefile
