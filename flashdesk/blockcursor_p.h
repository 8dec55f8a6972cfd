#ifndef BLOCKCURSOR_P_H
#define BLOCKCURSOR_P_H

#include <QByteArray>
#include <QtGlobal>

// Walks a section's bytes block by block for the update engine: the block number, the bytes
// of each block (a short last block filled with zeros), and how far the section has got.
// Not exported.
class BlockCursor
{
public:
    // `total` bytes are written (the section's length plus its 128-byte header) from `data`,
    // `blockSize` at a time; a `data` shorter than `total` is filled like the last block.
    BlockCursor(const QByteArray &data, int total, int blockSize);

    // True once every byte has gone into a block.
    bool atEnd() const { return m_written >= m_total; }
    // The next block, always `blockSize` bytes; advances the number and the bytes written.
    QByteArray next();
    // Number of the block last returned by next(); -1 before the first.
    int blockNum() const { return m_blockNum; }
    // Bytes of the section put into blocks so far (the filling not counted).
    quint32 written() const { return quint32(m_written); }
    // written() over the section's bytes, never above 1.
    double progress() const;

private:
    QByteArray m_data;
    int m_total;
    int m_blockSize;
    int m_blockNum = -1;
    int m_written = 0;
};

#endif
