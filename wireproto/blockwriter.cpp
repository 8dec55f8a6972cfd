/*
 * Implements BlockWriter over two targets: a QByteArray it appends to, or a caller's raw buffer.
 * Every write first goes through reserve, which checks the room left, sets the sticky overflow
 * flag when a write does not fit whole, and grows the array. It then goes through at, which turns
 * a writer-relative position into a pointer. The setters only patch bytes already written and
 * never change m_size.
 */
#include "blockwriter.h"

#include "checksum.h"

#include <cstring>

namespace wireproto {

BlockWriter::BlockWriter(QByteArray &out, int limit)
    : m_array(&out)
    , m_start(out.size())
{
    if (limit != kUnbounded) {
        // Room is the cap minus what the array already holds: an array of 3 bytes with limit 5
        // leaves 2. A limit below the current size starts overflowed.
        m_capacity = qMax(0, limit - m_start);
        if (limit < m_start)
            m_overflow = true;
    }
}

// A null buffer gets capacity 0, so its first write overflows.
BlockWriter::BlockWriter(uchar *buffer, int capacity)
    : m_buffer(buffer)
    , m_capacity(buffer ? qMax(0, capacity) : 0)
{
}

int BlockWriter::remaining() const
{
    return m_capacity == kUnbounded ? kUnbounded : m_capacity - m_size;
}

bool BlockWriter::reserve(int n)
{
    if (m_overflow)
        return false;
    if (n < 0 || (m_capacity != kUnbounded && n > m_capacity - m_size)) {
        m_overflow = true;
        return false;
    }
    // The array grows before at() is called, since at() indexes into its data.
    if (m_array)
        m_array->resize(m_start + m_size + n);
    return true;
}

uchar *BlockWriter::at(int pos)
{
    if (m_array)
        return reinterpret_cast<uchar *>(m_array->data()) + m_start + pos;
    return m_buffer + pos;
}

BlockWriter &BlockWriter::u8(int value)
{
    if (reserve(1))
        *at(m_size++) = uchar(value & 0xFF);
    return *this;
}

BlockWriter &BlockWriter::u16le(int value)
{
    if (reserve(2)) {
        uchar *p = at(m_size);
        p[0] = uchar(value & 0xFF);
        p[1] = uchar((value >> 8) & 0xFF);
        m_size += 2;
    }
    return *this;
}

BlockWriter &BlockWriter::bytes(const uchar *data, int n)
{
    if (!data || n <= 0)
        return *this;
    if (reserve(n)) {
        std::memcpy(at(m_size), data, size_t(n));
        m_size += n;
    }
    return *this;
}

BlockWriter &BlockWriter::bytes(const QByteArray &data)
{
    return bytes(reinterpret_cast<const uchar *>(data.constData()), data.size());
}

BlockWriter &BlockWriter::fill(quint8 value, int count)
{
    if (count <= 0)
        return *this;
    if (reserve(count)) {
        std::memset(at(m_size), value, size_t(count));
        m_size += count;
    }
    return *this;
}

BlockWriter &BlockWriter::sum()
{
    // Sums only this writer's bytes, not what the array held before m_start, then appends through
    // u8, so a full writer refuses the sum too.
    const quint8 s = m_size > 0 ? sum8(at(0), m_size) : 0;
    return u8(s);
}

BlockWriter &BlockWriter::setU8(int pos, int value)
{
    if (m_overflow)
        return *this;
    if (pos < 0 || pos >= m_size) {
        m_overflow = true;
        return *this;
    }
    *at(pos) = uchar(value & 0xFF);
    return *this;
}

BlockWriter &BlockWriter::setU16le(int pos, int value)
{
    if (m_overflow)
        return *this;
    // Also rejects writers with fewer than two bytes written, where m_size - 2 is below zero.
    if (pos < 0 || pos > m_size - 2) {
        m_overflow = true;
        return *this;
    }
    uchar *p = at(pos);
    p[0] = uchar(value & 0xFF);
    p[1] = uchar((value >> 8) & 0xFF);
    return *this;
}

} // namespace wireproto
