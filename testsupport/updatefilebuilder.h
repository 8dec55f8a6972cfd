/*
 * Builds update-file sections and whole update files as bytes for the tests. SectionBuilder keeps
 * each header value in a field with a default, and its chainable with-setters change one field at
 * a time. header() places these fields at fixed offsets in a 128-byte block, and bytes() appends
 * the payload. The length and checksum are computed from the payload unless withLength or withSum
 * set them, so a test can also build a section whose header disagrees with its payload.
 * UpdateFileBuilder appends sections built this way and writes the result to a file.
 */
#ifndef TESTSUPPORT_UPDATEFILEBUILDER_H
#define TESTSUPPORT_UPDATEFILEBUILDER_H

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

// Builds update-file sections for the tests: a 128-byte header and a payload.
struct SectionBuilder
{
    static QByteArray guidOf(const char *text) { return QByteArray::fromHex(text); }
    // The GUID of section kind 0 to 6 (MCU, FPGA, VIDEO, FONT, EDID, PICTURE, OSD).
    static const char *kindGuid(int kind)
    {
        static const char *const guids[] = {
            "5759ADA85CBB407792D98DFB63145AE7", "62057F97286345EC8A7BD2B38D9014EC",
            "85F77B73367B24C9B9DA732ADF4A23AE", "14DFFE0BC3CA4DCEB7D2ABA038539E14",
            "63057F97286345EC8A7BD2B38D9014EC", "63057F97286345EC8A7BD2B38D9014ED",
            "63057F97286345EC8A7BD2B38D9014EE",
        };
        return guids[kind];
    }

    QByteArray guid = guidOf(kindGuid(0));
    // Eight zero bytes by default; header() copies at most eight of them into bytes 16 to 23.
    QByteArray head = QByteArray(8, '\0');
    QByteArray name = "MAIN";
    quint16 address = 0;
    uchar major = 1;
    uchar minor = 0;
    QByteArray payload;
    // While false, header() writes the payload's size as the length, so the header stays
    // consistent after any withPayload call.
    bool lengthSet = false;
    quint32 length = 0;
    // While false, header() writes sumOf(payload); withSum sets a fixed value instead, for
    // sections with a wrong checksum.
    bool sumSet = false;
    quint16 sum = 0;

    SectionBuilder &withGuid(const char *hex) { guid = guidOf(hex); return *this; }
    SectionBuilder &withKind(int kind) { return withGuid(kindGuid(kind)); }
    SectionBuilder &withName(const QByteArray &n) { name = n; return *this; }
    SectionBuilder &withHead(const QByteArray &h) { head = h; return *this; }
    SectionBuilder &withAddress(quint16 a) { address = a; return *this; }
    SectionBuilder &withVersion(uchar a, uchar b) { major = a; minor = b; return *this; }
    SectionBuilder &withPayload(const QByteArray &p) { payload = p; return *this; }
    SectionBuilder &withLength(quint32 l) { lengthSet = true; length = l; return *this; }
    SectionBuilder &withSum(quint16 s) { sumSet = true; sum = s; return *this; }

    // Adds every byte as unsigned and wraps at 16 bits; for example, bytes 0xFF, 0xFF, 0x03 sum to
    // 0x0201.
    static quint16 sumOf(const QByteArray &p)
    {
        quint16 s = 0;
        for (char c : p)
            s = quint16(s + uchar(c));
        return s;
    }

    // Each replace swaps exactly as many bytes as it inserts, so the block stays 128 bytes long: a
    // four-byte name such as "MAIN" fills bytes 32 to 35, and 36 to 47 stay zero. Longer head and
    // name values are cut to 8 and 16 bytes.
    QByteArray header() const
    {
        QByteArray h(128, '\0');
        h.replace(0, 16, guid.left(16));
        h.replace(16, qMin(8, head.size()), head.left(8));
        h.replace(32, qMin(16, name.size()), name.left(16));
        // The length is big-endian at 48, while the address at 52 is written low byte first.
        qToBigEndian<quint32>(lengthSet ? length : quint32(payload.size()), h.data() + 48);
        h[52] = char(address & 0xFF);
        h[53] = char(address >> 8);
        h[64] = char(major);
        h[65] = char(minor);
        // The checksum is big-endian at bytes 80 and 81.
        qToBigEndian<quint16>(sumSet ? sum : sumOf(payload), h.data() + 80);
        return h;
    }
    QByteArray bytes() const { return header() + payload; }
};

// A whole update file: well-formed sections one after another.
struct UpdateFileBuilder
{
    // A payload whose bytes are easy to tell apart and never zero.
    static QByteArray pattern(int length, int seed = 1)
    {
        QByteArray p(length, '\0');
        // Values run from 1 to 251; for example, seed 1 gives 2 at i = 0 and 3 at i = 36, because
        // 253 % 251 is 2.
        for (int i = 0; i < length; ++i)
            p[i] = char((i * 7 + seed) % 251 + 1);
        return p;
    }

    // One section: 128-byte header then the payload.
    static QByteArray section(int kind, const QString &name, int address, const QByteArray &payload,
                              int major = 1, int minor = 0)
    {
        // The address is cut to 16 bits and the version numbers to 8 bits. The GUID and head keep
        // the builder's defaults apart from the chosen kind.
        return SectionBuilder()
            .withKind(kind)
            .withName(name.toLatin1())
            .withAddress(quint16(address))
            .withVersion(uchar(major), uchar(minor))
            .withPayload(payload)
            .bytes();
    }

    QByteArray bytes;
    UpdateFileBuilder &add(int kind, const QString &name, int address, const QByteArray &payload)
    {
        bytes += section(kind, name, address, payload);
        return *this;
    }
    bool write(const QString &path) const
    {
        QFile f(path);
        // Truncate drops any older, longer contents, so the file holds exactly these bytes.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        // Reports false on a short write as well as on a failed open.
        return f.write(bytes) == bytes.size();
    }
};

#endif
