/*
 * Assembles test update files as a chain of sections, each a 128-byte header followed by its
 * payload. Tests chain add() calls to grow `bytes` and then save the result with write().
 * section() fills the header from a kind index, a name, an address, a version pair and a 16-bit
 * sum of the payload.
 */
#ifndef ENGINEFILE_H
#define ENGINEFILE_H

#include <QByteArray>
#include <QFile>
#include <QString>

// Builds update files section by section for the engine tests.
struct EngineFile
{
    static QByteArray guidOf(int kind)
    {
        // `kind` indexes this seven-entry table, and each 32-hex-digit string becomes 16 raw
        // bytes.
        static const char *const guids[] = {
            "5759ADA85CBB407792D98DFB63145AE7", "62057F97286345EC8A7BD2B38D9014EC",
            "85F77B73367B24C9B9DA732ADF4A23AE", "14DFFE0BC3CA4DCEB7D2ABA038539E14",
            "63057F97286345EC8A7BD2B38D9014EC", "63057F97286345EC8A7BD2B38D9014ED",
            "63057F97286345EC8A7BD2B38D9014EE",
        };
        return QByteArray::fromHex(guids[kind]);
    }

    // A payload whose bytes are easy to tell apart and never all zero.
    static QByteArray pattern(int length, int seed = 1)
    {
        QByteArray p(length, '\0');
        for (int i = 0; i < length; ++i)
            p[i] = char((i * 7 + seed) % 251 + 1);
        return p;
    }

    // One section: 128-byte header then the payload.
    static QByteArray section(int kind, const QString &name, int address, const QByteArray &payload,
                              int major = 1, int minor = 0)
    {
        // Header offsets: 0-15 kind bytes, 32-47 Latin-1 name (cut to 16), 48-51 length, 52-53
        // address, 64-65 version, 80-81 payload sum; the rest stays zero.
        QByteArray h(128, '\0');
        h.replace(0, 16, guidOf(kind));
        const QByteArray n = name.toLatin1().left(16);
        h.replace(32, n.size(), n);
        const quint32 len = quint32(payload.size());
        // Length is big-endian: 300 bytes gives 00 00 01 2C.
        h[48] = char(len >> 24);
        h[49] = char(len >> 16);
        h[50] = char(len >> 8);
        h[51] = char(len);
        // Only the low 16 bits of the address are kept, low byte first: 0x1234 gives 34 12.
        h[52] = char(address & 0xFF);
        h[53] = char((address >> 8) & 0xFF);
        h[64] = char(major);
        h[65] = char(minor);
        quint16 sum = 0;
        // The sum wraps at 16 bits and is stored high byte first.
        for (char c : payload)
            sum = quint16(sum + quint8(c));
        h[80] = char(sum >> 8);
        h[81] = char(sum & 0xFF);
        return h + payload;
    }

    QByteArray bytes;
    EngineFile &add(int kind, const QString &name, int address, const QByteArray &payload)
    {
        bytes += section(kind, name, address, payload);
        return *this;
    }
    bool write(const QString &path) const
    {
        QFile f(path);
        // False when the file cannot be opened or fewer bytes than `bytes` were written.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return f.write(bytes) == bytes.size();
    }
};

#endif
