/*
 * Converts a picture into one of two effect files, treating each pixel that isKey matches against
 * the chosen colour as background and the rest as shape. creatEffect writes the name field, then
 * one start word for the first row with shape, then up to two shape runs per row, then an end
 * word. creatMoneEffect writes the width and height, followed by one bit per pixel. Both return
 * false when the source is missing or does not load; otherwise they return the result of writing
 * the output whole.
 */
#include "uiproeffectsetting_desktop.h"

#include "picturefile_p.h"

#include <QDebug>
#include <QFile>

using namespace picturefile;

uiproEffectsetting_desktop::uiproEffectsetting_desktop(QObject *parent)
    : QObject(parent)
{
}

uiproEffectsetting_desktop::~uiproEffectsetting_desktop() = default;

bool uiproEffectsetting_desktop::checkFileExist(QString fileName)
{
    return QFile::exists(fileName);
}

bool uiproEffectsetting_desktop::creatEffect(QString sourceFile, QString ouputFile, QString stillName, QColor color)
{
    if (!QFile::exists(sourceFile))
        return false;
    const QImage image = loadArgb(sourceFile);
    if (image.isNull())
        return false;
    qDebug() << "sourceFile" << sourceFile;
    qDebug() << "ouputFile" << ouputFile;
    qDebug() << "effectName" << stillName;
    qDebug() << "color" << color;

    QByteArray out = nameField(stillName);
    bool startWritten = false;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int start1 = -1, len1 = 0, start2 = -1, len2 = 0;
        bool secondPhase = false;
        for (int x = 0; x < image.width(); ++x) {
            const bool shape = !isKey(row[x], color);
            if (!startWritten && shape) {
                // The row of the first shape pixel goes into bits 16-26, masked to 11 bits; row 5
                // gives 0x00050000.
                const quint32 startWord = quint32(y & 0x7FF) << 16;
                appendU32(out, startWord);
                startWritten = true;
                qDebug() << "startargb.value" << startWord;
            }
            // The first run is collected until a background pixel ends it; the second run then
            // starts at the next shape pixel, and the end of the second run stops the scan of the
            // row.
            if (!secondPhase) {
                if (shape) {
                    if (start1 < 0)
                        start1 = x;
                    ++len1;
                } else if (start1 >= 0) {
                    secondPhase = true;
                }
            } else {
                if (shape) {
                    if (start2 < 0)
                        start2 = x;
                    ++len2;
                } else if (start2 >= 0) {
                    break; // later runs of the row are dropped
                }
            }
        }
        // Two runs are written as length, start with bit 15 set, length, start: runs over x 3-6
        // and 10-11 give 4, 0x8003, 2, 10. A row without shape writes nothing.
        if (start2 >= 0) {
            appendU16(out, quint32(len1));
            appendU16(out, quint32(start1 & 0x7FF) | 0x8000u);
            appendU16(out, quint32(len2));
            appendU16(out, quint32(start2 & 0x7FF));
        } else if (start1 >= 0) {
            appendU16(out, quint32(len1));
            appendU16(out, quint32(start1 & 0x7FF));
        }
    }
    appendU32(out, 0xFFFFFFFFu);
    return writeWhole(ouputFile, out);
}

bool uiproEffectsetting_desktop::creatMoneEffect(QString sourceFile, QString ouputFile, QColor color)
{
    if (!QFile::exists(sourceFile))
        return false;
    const QImage image = loadArgb(sourceFile);
    if (image.isNull())
        return false;

    QByteArray out;
    appendU16(out, quint32(image.width()));
    appendU16(out, quint32(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        quint8 byte = 0;
        for (int x = 0; x < image.width(); ++x) {
            if (!isKey(row[x], color))
                byte |= quint8(1u << (x % 8));
            if ((x + 1) % 8 == 0) {
                out.append(char(byte));
                byte = 0;
            }
        }
        // A row whose width is no multiple of 8 ends with its last group padded to a byte.
        if (image.width() % 8 != 0)
            out.append(char(byte));
    }
    return writeWhole(ouputFile, out);
}
