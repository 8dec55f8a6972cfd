#include "utility_read_timming.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

#include <climits>
#include <cstring>

const VideoTimmingType Utility_Read_Timming::defaultVideo = {"1024x768x60", 6500, 1024, 768, 1344, 806, 296, 35, 136, 6, 3, 0};
VideoTimmingType Utility_Read_Timming::videoTimmingTable[Utility_Read_Timming::TableSize];

namespace {
QMutex &tableMutex()
{
    static QMutex m;
    return m;
}

// Decimal integer at the start of `line` after blanks; false when there is none.
bool leadingInt(const char *line, int *value)
{
    const char *p = line;
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == '\v' || *p == '\f')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    if (*p < '0' || *p > '9')
        return false;
    long long v = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (v <= INT_MAX)
            v = v * 10 + (*p - '0');
    }
    if (negative)
        v = -v;
    *value = int(qBound<long long>(INT_MIN, v, INT_MAX));
    return true;
}

// The text between the first two double quotes, cut to the field; false without two quotes.
bool quotedName(const char *line, char *name, size_t size)
{
    const char *open = std::strchr(line, '"');
    if (!open)
        return false;
    const char *close = std::strchr(open + 1, '"');
    if (!close)
        return false;
    const size_t length = qMin(size_t(close - open - 1), size - 1);
    std::memset(name, 0, size);
    std::memcpy(name, open + 1, length);
    return true;
}

void storeField(VideoTimmingType &entry, int position, int value)
{
    switch (position) {
    case 1: entry.pixelClock = uint16_t(value); break;
    case 2: entry.hActive = uint16_t(value); break;
    case 3: entry.vActive = uint16_t(value); break;
    case 4: entry.hTotal = uint16_t(value); break;
    case 5: entry.vTotal = uint16_t(value); break;
    case 6: entry.hStart = uint16_t(value); break;
    case 7: entry.vStart = uint16_t(value); break;
    case 8: entry.hSync = uint8_t(value); break;
    case 9: entry.vSync = uint8_t(value); break;
    case 10: entry.flags = uint8_t(value); break;
    default: break;
    }
}
} // namespace

Utility_Read_Timming::Utility_Read_Timming() = default;

int Utility_Read_Timming::loadFile()
{
    QMutexLocker lock(&tableMutex());
    videoTimmingTable[0] = defaultVideo;
    m_count = 1;
    const QByteArray path = (QCoreApplication::applicationDirPath() + QStringLiteral("/videoTimming.txt")).toLatin1();
    FILE *file = std::fopen(path.constData(), "r");
    if (!file) {
        std::printf("open file error!\n");
        std::fflush(stdout);
        return -1;
    }
    m_count = readVideoTimmingFromFile(videoTimmingTable, 0, file);
    std::fclose(file);
    return 0;
}

// Each entry is "{", the quoted name, ten numbers one per line, "}". The line position starts
// at -1 and is set to 0 by "{", so before the first "{" a single leading line makes the next
// ones the first entry. After a "}", lines up to the next "{" are ignored and a "}" that closes
// nothing does not count, so a broken entry cannot spill into its neighbours.
int Utility_Read_Timming::readVideoTimmingFromFile(VideoTimmingType *table, int, FILE *file)
{
    if (!table || !file)
        return 0;
    int entry = 0;
    int position = -1;
    bool beforeFirst = true; // no "{" or "}" seen yet
    bool open = false;
    char line[1024];
    while (std::fgets(line, sizeof(line), file)) {
        // A longer line counts once, cut to its first 1023 characters.
        if (!std::strchr(line, '\n')) {
            int c;
            while ((c = std::fgetc(file)) != EOF && c != '\n') {
            }
        }
        if (line[0] == '/' && line[1] == '/')
            continue;
        if (std::strchr(line, '{')) {
            position = 0;
            open = true;
            beforeFirst = false;
            continue;
        }
        if (std::strchr(line, '}')) {
            if ((open || (beforeFirst && position >= 1)) && entry < TableSize)
                ++entry;
            open = false;
            beforeFirst = false;
            continue;
        }
        if (!(open || beforeFirst) || entry >= TableSize)
            continue;
        VideoTimmingType &target = table[entry];
        if (position == 0) {
            quotedName(line, target.name, sizeof(target.name));
        } else if (position >= 1 && position <= 10) {
            int value = 0;
            if (leadingInt(line, &value))
                storeField(target, position, value);
        }
        if (position <= 10)
            ++position;
    }
    return entry;
}

int Utility_Read_Timming::getVideoTimmingSize() { return m_count; }

VideoTimmingType *Utility_Read_Timming::getVideoTimmingByIndex(int index)
{
    if (index < 0 || index >= m_count || index >= TableSize)
        return nullptr;
    return &videoTimmingTable[index];
}

VideoTimmingType *Utility_Read_Timming::getVideoTimmingByString(char *name)
{
    qDebug("Read Size = %d\r\n", m_count);
    if (!name)
        return nullptr;
    QMutexLocker lock(&tableMutex());
    const size_t length = std::strlen(name);
    for (int i = 0; i < m_count && i < TableSize; ++i) {
        const char *entryName = videoTimmingTable[i].name;
        if (strnlen(entryName, sizeof(videoTimmingTable[i].name)) == length && std::memcmp(entryName, name, length) == 0) {
            qDebug(" videoTimmingTable[i].name) == 0");
            return &videoTimmingTable[i];
        }
    }
    return nullptr;
}

int Utility_Read_Timming::getPixelClock(VideoTimmingType *timing)
{
    if (!timing)
        return 0;
    return (timing->flags & 0x40) ? timing->pixelClock * 1000 : timing->pixelClock * 10000;
}

bool Utility_Read_Timming::isInterlaceMode(VideoTimmingType *timing)
{
    return timing && (timing->flags & 0x80);
}
