/*
 * Cuts a section into fixed-size numbered blocks, copying only the bytes still owed and padding
 * each block with zeros.
 */
#include "blockcursor_p.h"

// A negative total counts as nothing to write, and a block size below 1 becomes 1, so next()
// always advances.
BlockCursor::BlockCursor(const QByteArray &data, int total, int blockSize)
    : m_data(data)
    , m_total(qMax(0, total))
    , m_blockSize(qMax(1, blockSize))
{
}

QByteArray BlockCursor::next()
{
    ++m_blockNum;
    const int n = qMin(m_blockSize, m_total - m_written);
    QByteArray block = m_data.mid(int(qint64(m_blockNum) * m_blockSize), n);
    if (block.size() < m_blockSize)
        block.append(QByteArray(m_blockSize - block.size(), '\0'));
    m_written += n;
    return block;
}

double BlockCursor::progress() const
{
    return m_total > 0 ? double(m_written) / double(m_total) : 1.0;
}
