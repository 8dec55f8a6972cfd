/*
 * Builds, decodes and edits EDID data. reducedTiming computes a reduced-blanking timing,
 * writeDescriptor packs a timing into an 18-byte detailed descriptor, and decodeTiming reads its
 * size and refresh back. The text helpers move the 13-byte descriptor text fields to and from C
 * strings. Monitor name, first decoded resolution and last descriptor clock are static, so all
 * instances share them; name and resolution are guarded by the mutex from stateMutex, and the
 * clock is atomic. Edits made in a block leave its checksum stale until resetEdidChecksum runs,
 * and readEdidData and writeEdidData move blocks between files and memory.
 */
#include "utility_edid.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <cmath>
#include <cstring>

// Filled only from a 0xFC descriptor by detailedDescriptorType, with at most 13 characters plus
// the terminator.
char Utility_Edid::MonitorName[16] = {};
// Clock, in 10 kHz units, of the last descriptor written by
// createDetailedReducedTimmingDescriptor, or 0 after it failed.
std::atomic<int> Utility_Edid::pixelClock{0};
// First resolution decoded since the last clearResolution, in the form "WxH@R".
QString Utility_Edid::resolution;

namespace {
// Starts of the four 18-byte descriptor slots of the base block; 108 + 18 = 126 stays below the
// checksum byte at 127.
const int kDescriptorOffsets[4] = {54, 72, 90, 108};
// Length of a descriptor's text field, which starts at byte 5 and so runs to the end of the 18
// bytes.
const int kTextSize = 13;

QMutex &stateMutex()
{
    // Created on first call, so it exists before any caller can lock it.
    static QMutex m;
    return m;
}

// Coordinated Video Timing, reduced blanking. False when the input gives no timing that the
// fields can hold (or that the arithmetic cannot compute).
bool reducedTiming(edid_timming_type &t, int hActive, int vActive, int refresh)
{
    // The upper bound on hActive keeps hActive plus 160 inside 16 bits.
    if (hActive <= 0 || vActive <= 0 || refresh <= 0 || hActive > 0xFFFF - 160 || vActive > 0xFFFF)
        return false;
    // Frame time in microseconds minus a fixed 460, spread over the active lines; 1920x1080@60
    // gives (16666.7 - 460) / 1080 ≈ 15.006.
    const float period = float((1000000.0 / refresh - 460.0) / vActive);
    // From refresh 2174 up no positive time is left for the lines; the negated test and isfinite
    // also reject NaN and infinity.
    if (!(period > 0.0f) || !std::isfinite(period))
        return false;
    // Adds period - 1 before dividing and then truncates: (460 + 15.006 - 1) / 15.006 ≈ 31.59
    // gives 31 blank lines, for a vertical total of 1111.
    const float blankLines = (460.0f + period - 1.0f) / period;
    if (!(blankLines >= 0.0f) || blankLines >= 65536.0f)
        return false;
    const int vBlank = int(blankLines);
    const int vTotal = vBlank + vActive;
    // The width is cut to a multiple of 8 before adding 160, so hBlank is 160 minus the width mod
    // 8: 1920 gives 160, 1366 gives 154.
    const int hTotal = hActive / 8 * 8 + 160;
    if (vTotal > 0xFFFF)
        return false;
    // For 1920x1080@60, 2080 × (60 × 1111) = 138,652,800 Hz; the product must stay below 2^31 to
    // convert to int.
    const float clockHz = float(hTotal) * float(refresh * vTotal);
    if (!(clockHz < 2147483648.0f))
        return false;
    // Truncates to whole MHz and then scales to 10 kHz units, so 138,652,800 Hz becomes 13800.
    const int clock = int(clockHz) / 1000000 * 100;
    if (clock > 0xFFFF)
        return false;

    t.pixelClock = uint16_t(clock);
    t.hActive = uint16_t(hActive);
    t.vActive = uint16_t(vActive);
    t.hBlank = uint16_t(hTotal - hActive);
    t.vBlank = uint16_t(vBlank);
    // Front porch is hBlank - 112: 48 for a blank of 160 and 42 for a width of 1366; the vertical
    // offset and both sync widths are fixed.
    t.hSyncOffset = uint16_t(t.hBlank - 112);
    t.vSyncOffset = 3;
    t.hSyncWidth = 32;
    t.vSyncWidth = 4;
    // Only bit 0 is set: horizontal sync positive, vertical sync negative, progressive.
    t.flags = 1;
    return true;
}

// Fills descriptor bytes 0–11 and 17; bytes 12–16 keep whatever the caller's buffer held.
void writeDescriptor(uchar *d, const edid_timming_type &e)
{
    d[0] = uchar(e.pixelClock & 0xFF);
    d[1] = uchar(e.pixelClock >> 8);
    d[2] = uchar(e.hActive & 0xFF);
    d[3] = uchar(e.hBlank & 0xFF);
    // The high four bits of active and blank share one byte: hActive 1920 (0x780) and hBlank 160
    // (0xA0) give d[2]=0x80, d[3]=0xA0, d[4]=0x70.
    d[4] = uchar(((e.hActive >> 8) & 0x0F) << 4 | ((e.hBlank >> 8) & 0x0F));
    d[5] = uchar(e.vActive & 0xFF);
    d[6] = uchar(e.vBlank & 0xFF);
    d[7] = uchar(((e.vActive >> 8) & 0x0F) << 4 | ((e.vBlank >> 8) & 0x0F));
    d[8] = uchar(e.hSyncOffset & 0xFF);
    d[9] = uchar(e.hSyncWidth & 0xFF);
    // The low four bits of vertical sync offset and width share byte 10; their bits 4–5 go into
    // byte 11 with bits 8–9 of the horizontal values.
    d[10] = uchar((e.vSyncOffset & 0x0F) << 4 | (e.vSyncWidth & 0x0F));
    d[11] = uchar(((e.hSyncOffset >> 8) & 0x03) << 6 | ((e.hSyncWidth >> 8) & 0x03) << 4
                  | ((e.vSyncOffset >> 4) & 0x03) << 2 | ((e.vSyncWidth >> 4) & 0x03));
    // Keeps the interlace bit, always sets 0x18, and moves the two sync-polarity bits up to bits 1
    // and 2.
    d[17] = uchar((e.flags & 0x80) | 0x18 | (e.flags & 0x03) << 1);
}

// hActive, vActive and refresh of a timing descriptor; false when a total is 0.
bool decodeTiming(const uchar *d, int *hActive, int *vActive, int *refresh)
{
    // Reverses writeDescriptor's packing for the active sizes and blanks; each total is active
    // plus blank.
    const int h = d[2] + (d[4] >> 4) * 256;
    const int v = d[5] + (d[7] >> 4) * 256;
    const int hTotal = h + d[3] + (d[4] & 0x0F) * 256;
    const int vTotal = v + d[6] + (d[7] & 0x0F) * 256;
    if (hTotal == 0 || vTotal == 0)
        return false;
    // The field is in 10 kHz units; its maximum 65535 gives 655,350,000 Hz, which still fits an
    // int.
    const int clock = (d[0] + d[1] * 256) * 10000;
    const int frame = hTotal * vTotal;
    int rate = clock / hTotal / vTotal;
    // Rounds to nearest with the remainder over one frame: 138,000,000 Hz over 2080 × 1111 first
    // gives 59, and the remainder 1,658,080 is at least half of 2,310,880, so the rate becomes 60.
    if (clock % frame >= frame / 2)
        ++rate;
    *hActive = h;
    *vActive = v;
    *refresh = rate;
    return true;
}
} // namespace

Utility_Edid::Utility_Edid() = default;

void Utility_Edid::videoTimmingToEdidTimming(edid_timming_type *edid, VideoTimmingType *timing)
{
    if (!edid || !timing)
        return;
    // Divides what readTimming reports by 10000 to fill the 10 kHz field.
    edid->pixelClock = uint16_t(readTimming.getPixelClock(timing) / 10000);
    edid->hActive = timing->hActive;
    edid->vActive = timing->vActive;
    // Blank is total minus active, and the sync offset is blank minus the start value, each cut to
    // 16 bits, so a start larger than the blank wraps around.
    edid->hBlank = uint16_t(timing->hTotal - timing->hActive);
    edid->vBlank = uint16_t(timing->vTotal - timing->vActive);
    edid->hSyncOffset = uint16_t(edid->hBlank - timing->hStart);
    edid->vSyncOffset = uint16_t(edid->vBlank - timing->vStart);
    edid->hSyncWidth = timing->hSync;
    edid->vSyncWidth = timing->vSync;
    // Bit 7 is copied and the two low bits are inverted, so a set bit in timing->flags becomes a
    // clear bit here.
    edid->flags = uint8_t((timing->flags & 0x80) | (~timing->flags & 0x03));
    // Interlaced timings are stored per field: vActive and vBlank are halved (1080 and 45 become
    // 540 and 22), and the sync offset is recomputed from the halved blank.
    if (timing->flags & 0x80) {
        edid->vActive = uint16_t(edid->vActive / 2);
        edid->vBlank = uint16_t(edid->vBlank / 2);
        edid->vSyncOffset = uint16_t(edid->vBlank - timing->vStart);
    }
}

void Utility_Edid::getReducedTimming(edid_timming_type *edid, int hActive, int vActive, int refresh)
{
    if (!edid)
        return;
    edid_timming_type t{}; // written only when the input gives a valid timing
    reducedTiming(t, hActive, vActive, refresh);
    *edid = t;
}

void Utility_Edid::createDetailedTimmingDescriptor(uchar *descriptor, edid_timming_type edid)
{
    if (descriptor)
        writeDescriptor(descriptor, edid);
}

void Utility_Edid::createDetailedReducedTimmingDescriptor(uchar *descriptor, int hActive, int vActive, int refresh)
{
    edid_timming_type t{};
    // A null descriptor is handled like invalid input: nothing is written and the shared clock is
    // reset to 0.
    if (!descriptor || !reducedTiming(t, hActive, vActive, refresh)) {
        pixelClock = 0;
        return;
    }
    writeDescriptor(descriptor, t);
    // Shared by all instances, so getPixelClock reports the last call made through any of them.
    pixelClock = t.pixelClock;
}

int Utility_Edid::getPixelClock() { return pixelClock; }

void Utility_Edid::resetEdidChecksum(uchar *edid)
{
    if (!edid)
        return;
    // Sums only the first 128 bytes; in a 256-byte buffer the second block's checksum is
    // untouched.
    uint sum = 0;
    for (int i = 0; i < BlockSize - 1; ++i)
        sum += edid[i];
    // Makes the 128 bytes sum to a multiple of 256: a partial sum of 0x1234 gives 0xCC, since 0x34
    // + 0xCC = 0x100.
    edid[BlockSize - 1] = uchar((0x100 - (sum & 0xFF)) & 0xFF);
}

void Utility_Edid::checkEdidChecksum(uchar *) {}

void Utility_Edid::detailedDescriptorType(uchar *descriptor)
{
    if (!descriptor)
        return;
    // The text is copied before the kind is known, so for timing descriptors it goes unused.
    char text[kTextSize + 1];
    descriptorDataCopyToStr(text, reinterpret_cast<const char *>(descriptor + 5));
    // Any non-zero byte among 0–2 marks a timing descriptor; only all-zero starts are sorted by
    // the kind in byte 3.
    if (descriptor[0] || descriptor[1] || descriptor[2]) {
        qDebug("Detailed Timming Descriptor:\n");
        detailedTimmingDescriptor(descriptor);
        return;
    }
    switch (descriptor[3]) {
    case 0xFA: qDebug("Standard Timing Identifications\n"); break;
    case 0xFB: qDebug("Color Point Data\n"); break;
    case 0xFC: {
        qDebug("Monitor Name: %s\n", text);
        QMutexLocker lock(&stateMutex());
        // qstrncpy keeps at most 15 characters plus the terminator; the text has at most 13, so it
        // always fits.
        qstrncpy(MonitorName, text, sizeof(MonitorName));
        break;
    }
    case 0xFD: qDebug("Monitor Range Limits\n"); break;
    case 0xFE: qDebug("ASCII String: %s\n", text); break;
    case 0xFF: qDebug("Monitor Serial Number: %s\n", text); break;
    default: qDebug("Unknow\n"); break;
    }
}

void Utility_Edid::detailedTimmingDescriptor(uchar *descriptor)
{
    int h = 0, v = 0, rate = 0;
    if (!descriptor || !decodeTiming(descriptor, &h, &v, &rate))
        return;
    QMutexLocker lock(&stateMutex());
    // Only the first descriptor decoded after clearResolution is kept; later ones are ignored
    // until it is cleared again.
    if (resolution.isEmpty())
        resolution = QStringLiteral("%1x%2@%3").arg(h).arg(v).arg(rate);
}

void Utility_Edid::descriptorDataCopyToStr(char *text, const char *data)
{
    if (!text)
        return;
    int n = 0;
    if (data) {
        // Stops at the first 0x0A or after 13 bytes, so "TV" followed by 0x0A and spaces gives
        // "TV", while a field without 0x0A keeps all 13 bytes, padding included.
        while (n < kTextSize && data[n] != 0x0A) {
            text[n] = data[n];
            ++n;
        }
    }
    // Always terminated, which is why text needs 14 bytes; a null data pointer gives an empty
    // string.
    text[n] = '\0';
}

void Utility_Edid::strToEdidData(char *text, uchar *data)
{
    if (!data)
        return;
    // At most 13 characters are taken, and a null text counts as empty.
    const size_t length = text ? strnlen(text, kTextSize) : 0;
    if (length)
        std::memcpy(data, text, length);
    // Shorter text gets 0x0A and then space padding, so "TV" becomes T, V, 0x0A and ten spaces; a
    // 13-character name fills the field with neither 0x0A nor a terminator.
    if (length < size_t(kTextSize)) {
        data[length] = 0x0A;
        std::memset(data + length + 1, 0x20, kTextSize - length - 1);
    }
}

void Utility_Edid::changeMonitorName(char *name, uchar *edid)
{
    if (!edid)
        return;
    // All four slots whose first bytes are 0, 0, 0, 0xFC are rewritten, not just the first; the
    // checksum byte is left for resetEdidChecksum.
    for (int offset : kDescriptorOffsets) {
        uchar *d = edid + offset;
        if (d[0] == 0 && d[1] == 0 && d[2] == 0 && d[3] == 0xFC)
            strToEdidData(name, d + 5);
    }
}

// Returns the shared static buffer itself, read without the mutex, so its content changes with the
// next monitor-name descriptor parsed.
char *Utility_Edid::getMonitorName() { return MonitorName; }

QStringList Utility_Edid::getResolution(uchar *descriptor)
{
    int h = 0, v = 0, rate = 0;
    if (!descriptor || !decodeTiming(descriptor, &h, &v, &rate))
        return {};
    const QStringList list = {QString::number(h), QString::number(v), QString::number(rate)};
    // Logs each value with a 1-based position, e.g. "1:1920", "2:1080", "3:60".
    for (int i = 0; i < list.size(); ++i)
        qDebug().noquote() << QStringLiteral("%1:%2").arg(i + 1).arg(list.at(i));
    return list;
}

QString Utility_Edid::getResolution()
{
    QMutexLocker lock(&stateMutex());
    return resolution;
}

void Utility_Edid::clearResolution()
{
    QMutexLocker lock(&stateMutex());
    resolution.clear();
}

int Utility_Edid::readEdidData(uchar *buffer, char *fileName, int bufferSize)
{
    qDebug("FileName : %s", fileName ? fileName : "(null)");
    // Without a name, edid_template.bin is opened relative to the current working directory.
    QFile file(fileName ? QString::fromLatin1(fileName) : QStringLiteral("edid_template.bin"));
    if (!file.open(QIODevice::ReadOnly)) {
        if (fileName)
            qDebug().noquote() << QCoreApplication::translate("Utility_Edid", "Open %1 error!").arg(file.fileName());
        else
            qDebug().noquote() << QCoreApplication::translate("Utility_Edid", "open edid_template.bin error!");
        return 0;
    }
    const QByteArray data = file.read(MaxFileSize);
    const int count = data.size();
    // A 200-byte file, or a 256-byte file with bufferSize 128, is rejected before any copy.
    if ((count != MaxFileSize && count != BlockSize) || !buffer || count > bufferSize)
        return 0;
    std::memcpy(buffer, data.constData(), size_t(count));
    return count;
}

int Utility_Edid::writeEdidData(const char *fileName, uchar *data, int length)
{
    // A negative length, or null data with a non-zero length, fails before the file is touched.
    if (!fileName || length < 0 || (!data && length > 0))
        return -1;
    QFile file(QString::fromLatin1(fileName));
    // Truncate empties an existing file first, so a failed write can leave it shorter than before.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug().noquote() << QStringLiteral("Open %1 error!").arg(file.fileName());
        return -1;
    }
    // A length of 0 writes nothing but still leaves an empty file and returns 0.
    const qint64 written = length ? file.write(reinterpret_cast<const char *>(data), length) : 0;
    // The flush result is checked too, so data that cannot leave Qt's buffer counts as a failure.
    if (written != length || !file.flush()) {
        qDebug().noquote() << QStringLiteral("Write %1 error!").arg(file.fileName());
        return -1;
    }
    return 0;
}

// Returns a pointer into the same buffer just after the last '/' or '\\': "dir/edid.bin" gives
// "edid.bin", and "dir/" gives an empty string.
char *Utility_Edid::getFileName(char *path)
{
    if (!path)
        return nullptr;
    char *name = path;
    for (char *p = path; *p; ++p) {
        if (*p == '/' || *p == '\\')
            name = p + 1;
    }
    return name;
}
