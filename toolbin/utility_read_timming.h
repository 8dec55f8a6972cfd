#ifndef UTILITY_READ_TIMMING_H
#define UTILITY_READ_TIMMING_H

#include "toolbin_global.h"

#include <cstdint>
#include <cstdio>

// One named video timing (38 bytes).
struct VideoTimmingType
{
    char name[20];          // NUL-terminated, at most 19 characters
    uint16_t pixelClock;    // 10 kHz units, or 1 kHz when flags bit 6 is set
    uint16_t hActive;
    uint16_t vActive;
    uint16_t hTotal;
    uint16_t vTotal;
    uint16_t hStart;        // sync width plus back porch
    uint16_t vStart;        // per field when interlaced
    uint8_t hSync;
    uint8_t vSync;
    uint8_t flags;          // bit 0 h sync negative, bit 1 v sync negative, bit 6 1 kHz clock, bit 7 interlaced
    uint8_t pad;
};
static_assert(sizeof(VideoTimmingType) == 38, "timing entry layout");

// The table of named video timings read from "videoTimming.txt" beside the program.
class TOOLBIN_EXPORT Utility_Read_Timming
{
public:
    enum { TableSize = 100 };

    Utility_Read_Timming();

    // 0 when the file was read, -1 when it cannot be opened (the table then holds the default entry).
    int loadFile();
    // Parses `file` into `table` (which must have room for TableSize entries) and returns the
    // number of entries read; entries past the last slot are ignored. The int argument is unused.
    int readVideoTimmingFromFile(VideoTimmingType *table, int, FILE *file);

    int getVideoTimmingSize();
    VideoTimmingType *getVideoTimmingByIndex(int index);
    VideoTimmingType *getVideoTimmingByString(char *name);
    // Pixel clock in hertz.
    int getPixelClock(VideoTimmingType *timing);
    bool isInterlaceMode(VideoTimmingType *timing);

    static const VideoTimmingType defaultVideo;
    static VideoTimmingType videoTimmingTable[TableSize];

private:
    int m_count = 0;
};

#endif
