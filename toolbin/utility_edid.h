#ifndef UTILITY_EDID_H
#define UTILITY_EDID_H

#include "toolbin_global.h"
#include "utility_read_timming.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>

// Values of one detailed timing.
struct edid_timming_type
{
    uint16_t pixelClock; // 10 kHz units
    uint16_t hActive;
    uint16_t vActive;
    uint16_t hBlank;
    uint16_t vBlank;
    uint16_t hSyncOffset; // front porch
    uint16_t vSyncOffset;
    uint16_t hSyncWidth;
    uint16_t vSyncWidth;
    uint8_t flags; // bit 0 h sync positive, bit 1 v sync positive, bit 7 interlaced
};

// Reads, inspects and changes 128- or 256-byte EDID blocks (version 1.3).
class TOOLBIN_EXPORT Utility_Edid
{
public:
    enum { DescriptorSize = 18, BlockSize = 128, MaxFileSize = 256 };

    Utility_Edid();

    void videoTimmingToEdidTimming(edid_timming_type *edid, VideoTimmingType *timing);
    // Reduced-blanking timing; `edid` is left all zero when the input gives no valid timing.
    void getReducedTimming(edid_timming_type *edid, int hActive, int vActive, int refresh);
    void createDetailedTimmingDescriptor(uchar *descriptor, edid_timming_type edid);
    // Writes the reduced-blanking descriptor; on invalid input the descriptor is left as it was
    // and the stored clock is 0.
    void createDetailedReducedTimmingDescriptor(uchar *descriptor, int hActive, int vActive, int refresh);
    int getPixelClock();

    void resetEdidChecksum(uchar *edid);
    void checkEdidChecksum(uchar *edid);

    void detailedDescriptorType(uchar *descriptor);
    void detailedTimmingDescriptor(uchar *descriptor);
    // `text` must hold 14 bytes; `data` is the 13-byte text field.
    void descriptorDataCopyToStr(char *text, const char *data);
    void strToEdidData(char *text, uchar *data);
    void changeMonitorName(char *name, uchar *edid);
    char *getMonitorName();

    QStringList getResolution(uchar *descriptor);
    QString getResolution();
    void clearResolution();

    // 128 or 256 when a file of that size (or longer, for 256) was read into `buffer`, else 0.
    // Nothing is copied when the block would not fit in `bufferSize` bytes.
    int readEdidData(uchar *buffer, char *fileName, int bufferSize = MaxFileSize);
    // 0 when all `length` bytes were written, else -1.
    int writeEdidData(const char *fileName, uchar *data, int length);
    char *getFileName(char *path);

    Utility_Read_Timming readTimming;

    static char MonitorName[16];
    static std::atomic<int> pixelClock;

private:
    static QString resolution;
};

#endif
