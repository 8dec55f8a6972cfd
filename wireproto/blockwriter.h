#ifndef WIREPROTO_BLOCKWRITER_H
#define WIREPROTO_BLOCKWRITER_H

// Writes the data block of a command: bytes, low bytes of values, little-endian 16-bit values,
// fills and 8-bit sums, never past its end.
//
//     QByteArray block;
//     wireproto::BlockWriter w(block, 64);
//     w.u8(mode).u16le(width).u16le(height).sum();
//     if (!w.ok()) ... // a write did not fit
//
// A write that does not fit whole writes nothing and marks the writer overflowed; every later
// write is then refused too, so what was written is always a clean prefix.

#include <QByteArray>
#include <QtGlobal>

namespace wireproto {

class BlockWriter
{
public:
    static constexpr int kUnbounded = -1;

    // Appends to `out`; `limit` caps the size of `out` (kUnbounded: no cap).
    explicit BlockWriter(QByteArray &out, int limit = kUnbounded);
    // Writes into buffer[0 .. capacity - 1].
    BlockWriter(uchar *buffer, int capacity);

    BlockWriter(const BlockWriter &) = delete;
    BlockWriter &operator=(const BlockWriter &) = delete;

    // The low byte of `value`.
    BlockWriter &u8(int value);
    // The low 16 bits of `value`, low byte first.
    BlockWriter &u16le(int value);
    // `n` raw bytes (none for a null pointer or n <= 0).
    BlockWriter &bytes(const uchar *data, int n);
    BlockWriter &bytes(const QByteArray &data);
    // `count` copies of `value`.
    BlockWriter &fill(quint8 value, int count);
    // The 8-bit sum of every byte this writer has written so far.
    BlockWriter &sum();

    // Rewrite already written bytes at `pos` (counted from the writer's start), e.g. a length
    // known only at the end; a position outside what was written marks an overflow.
    BlockWriter &setU8(int pos, int value);
    BlockWriter &setU16le(int pos, int value);

    // Bytes written by this writer.
    int size() const { return m_size; }
    // Bytes that still fit (kUnbounded without a cap).
    int remaining() const;
    bool overflowed() const { return m_overflow; }
    bool ok() const { return !m_overflow; }

private:
    bool reserve(int n);
    uchar *at(int pos);

    QByteArray *m_array = nullptr;
    int m_start = 0; // offset of the writer's first byte in m_array
    uchar *m_buffer = nullptr;
    int m_capacity = kUnbounded; // bytes this writer may write
    int m_size = 0;
    bool m_overflow = false;
};

} // namespace wireproto

#endif
