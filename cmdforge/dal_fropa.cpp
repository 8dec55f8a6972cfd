/*
 * Implements the Fropa command set on one file-local CommandSetSender through two helpers: cmd
 * queues a command with up to four data bytes, and blk queues a 0xF0 data block with a length
 * field. Most methods are one line that places their arguments in fixed data positions. The 0xF0
 * writers build their block with BlockWriter under exact or upTo size rules, and those that index
 * an array of `p` send nothing when has() rejects the index. The file also builds two EDID tables
 * once, on first use, for setEdidInputPort: a 128-byte DVI block and a 256-byte HDMI block with a
 * CEA-861 extension.
 */
#include "dal_fropa.h"

#include "commandsetsender.h"
#include "layerblocks_p.h"
#include "wireproto/checksum.h"

using namespace cmdforge;
using namespace cmdforge::blocks;

using P = model_fropaparam;

namespace {

// One sender object, shared by every dal_fropa instance and by the forwarding methods below. It
// uses the Open gate, where the Drume and Fenda sets use the Connection gate.
constexpr CommandSetSender kSender{SenderProfile{0x410000, SendGate::Open, SendPause::None, nullptr, false}};

// Unused data bytes default to 0, and the timeout always comes from p.nTimeOut.
void cmd(const P &p, int command, int dat1, int dat2 = 0, int dat3 = 0, int dat4 = 0)
{
    kSender.command(p.nTimeOut, command, dat1, dat2, dat3, dat4);
}

// Data-block writes always go out as command 0xF0 through lengthBlock; reads of the same blocks go
// through cmd with 0xF1.
void blk(const P &p, int dat1, int dat2, const QByteArray &block) { kSender.lengthBlock(p.nTimeOut, 0xF0, dat1, dat2, block); }

// DAT2 of the logo and still position commands.
int xSlot(int which) { return which == 0 ? 2 : 0; }
// Logo and still positions use one sub-command pair for both axes and differ only by this slot:
// which 0 maps X to 2 and Y to 3, and any other value maps them to 0 and 1.
int ySlot(int which) { return which == 0 ? 3 : 1; }

constexpr int kPvwNameLength = 8;

// The EDID tables.
namespace edid {

// An 18-byte detailed timing descriptor, without its image size.
struct Timing
{
    // Pixel clock in 10 kHz units, as EDID stores it, so 14850 is 148.5 MHz.
    int clock10kHz;
    int hActive, hBlank, hSyncOffset, hSyncWidth;
    int vActive, vBlank, vSyncOffset, vSyncWidth;
    // Written unchanged as the descriptor's last byte.
    int flags;
};
constexpr Timing kA{14850, 1920, 280, 88, 44, 1080, 45, 4, 5, 0x1E};   // 1920x1080 at 60 Hz
constexpr Timing kB{8550, 1366, 426, 70, 143, 768, 30, 3, 3, 0x20};    // 1366x768
constexpr Timing kC{13700, 2560, 160, 48, 32, 816, 24, 3, 10, 0x1A};   // 2560x816
constexpr Timing kD{7425, 1280, 370, 110, 40, 720, 30, 5, 5, 0x1E};    // 1280x720 at 60 Hz
constexpr Timing kE{14850, 1920, 720, 528, 44, 1080, 45, 4, 5, 0x1E};  // 1920x1080 at 50 Hz
constexpr Timing kF{2700, 720, 138, 16, 62, 480, 45, 9, 6, 0x18};      // 720x480 at 60 Hz

// Bits 8-11 of a go to the high nibble and bits 8-11 of b to the low nibble: 1920 (0x780) and 280
// (0x118) give 0x71.
int high4(int a, int b) { return ((a >> 8) & 0x0F) << 4 | ((b >> 8) & 0x0F); }

// Writes 18 bytes in EDID order: clock (2), horizontal active, blank and high bits (3), the same
// for vertical (3), sync (4), image size (3), border (2), flags (1).
void timing(BlockWriter &w, const Timing &t, int widthMm, int heightMm)
{
    w.u16le(t.clock10kHz);
    w.u8(t.hActive).u8(t.hBlank).u8(high4(t.hActive, t.hBlank));
    w.u8(t.vActive).u8(t.vBlank).u8(high4(t.vActive, t.vBlank));
    // Vertical sync offset and width take one nibble each, so kF's 9 and 6 give 0x96. The next
    // byte collects the remaining high bits of all four sync values, two bits each.
    w.u8(t.hSyncOffset).u8(t.hSyncWidth).u8((t.vSyncOffset & 0x0F) << 4 | (t.vSyncWidth & 0x0F));
    w.u8(((t.hSyncOffset >> 8) & 3) << 6 | ((t.hSyncWidth >> 8) & 3) << 4 | ((t.vSyncOffset >> 4) & 3) << 2
         | ((t.vSyncWidth >> 4) & 3));
    // The image size comes from the caller, so the same timing serves both base blocks and the
    // extension, each with its own size.
    w.u8(widthMm).u8(heightMm).u8(high4(widthMm, heightMm));
    w.u8(0).u8(0).u8(t.flags);
}

// A display descriptor: tag in byte 3, then 13 bytes.
void descriptor(BlockWriter &w, int tag, const QByteArray &data) { w.fill(0, 3).u8(tag).u8(0).bytes(data); }

// A text descriptor: the text, a line feed, spaces to 13 bytes.
void text(BlockWriter &w, int tag, const char *s) { descriptor(w, tag, (QByteArray(s) + '\n').leftJustified(13, ' ')); }

// The byte that makes the 128-byte block started at `from` of `out` sum to 0.
void checksum(BlockWriter &w, const QByteArray &out, int from) { w.u8(0x100 - wireproto::sum8(out, from)); }

// Bytes 0-53 of a base block: header, "QWV", product, serial, date, version 1.3, digital
// input, size, gamma 2.2, features, colours, the 640x480, 800x600 and 1024x768 timings and the
// eight standard timings.
struct Identity
{
    const char *product;
    const char *serial;
    int week;
    int yearSince1990;
    int widthCm, heightCm;
    int features;
    const char *colours;
    const char *standardTimings;
};

// Adds up to 54 bytes: 8 header, 2 maker, 2 product, 4 serial, 2 date, 2 version, 5 display, 10
// colour, 3 established-timing and 16 standard-timing bytes.
void identity(BlockWriter &w, const Identity &id)
{
    // EDID packs three letters at 5 bits each, with 'A' as 1. Q, W and V are 17, 23 and 22, giving
    // 0x46F6, which is written high byte first.
    const int maker = ('Q' - '@') << 10 | ('W' - '@') << 5 | ('V' - '@');
    w.u8(0).fill(0xFF, 6).u8(0).u8(maker >> 8).u8(maker);
    // Product and serial must decode to 2 and 4 bytes. Any other length shifts every later byte,
    // and the block misses the exact size that table() checks.
    w.bytes(QByteArray::fromHex(id.product)).bytes(QByteArray::fromHex(id.serial)).u8(id.week).u8(id.yearSince1990);
    w.u8(1).u8(3).u8(0x80).u8(id.widthCm).u8(id.heightCm).u8(0x78).u8(id.features);
    w.bytes(QByteArray::fromHex(id.colours)).u8(0x21).u8(0x08).u8(0x00);
    w.bytes(QByteArray::fromHex(id.standardTimings));
}

// One 18-byte descriptor of a base block: a detailed timing with the block's image size, or
// a display descriptor with a text or with 13 bytes given in hex.
struct Descriptor
{
    // base() uses timing when it is set, else text when it is set, else hex, so exactly one of
    // them matters per descriptor.
    const Timing *timing;
    int tag;
    const char *text;
    const char *hex;
};

struct BaseBlock
{
    Identity id;
    int imageWidthMm, imageHeightMm;
    Descriptor descriptors[4];
    // Written as byte 126: 0 for DVI, and 1 for HDMI, whose table carries one extension block
    // after the base.
    int extensions;
};

// Standard timings at 60 Hz, DVI: 1920x1200, 1280x800, 1280x960, 1280x1024, 1440x900, 2048x1152,
// 1600x1200, 1680x1050; HDMI: 1920x1200, 1680x1050, 1600x1200, 1440x900, 2048x1152, 1280x1024,
// 1400x1050, 1280x800. Range limits, DVI: 56-75 Hz, 30-81 kHz, 170 MHz; HDMI: 50-75 Hz,
// 15-82 kHz, 180 MHz.
const BaseBlock kDviBase{
    {"14 13", "37 47 44 59", 30, 20, 48, 27, 0x2A, "12 F1 A7 55 4A 9B 25 15 50 54",
     "D1 00 81 00 81 40 81 80 95 00 E1 C0 A9 40 B3 00"},
    477, 268,
    {{&kA, 0, nullptr, nullptr}, {nullptr, 0xFD, nullptr, "38 4B 1E 51 11 00 0A 20 20 20 20 20 20"},
     {nullptr, 0xFC, "OMBRELLDVI", nullptr}, {&kB, 0, nullptr, nullptr}},
    0};
const BaseBlock kHdmiBase{
    {"22 38", "01 01 01 01", 7, 19, 52, 29, 0x2E, "EE D5 A5 55 48 9B 26 12 50 54",
     "D1 00 B3 00 A9 40 95 00 E1 C0 81 80 90 40 81 00"},
    520, 290,
    {{&kA, 0, nullptr, nullptr}, {nullptr, 0xFF, "000000000001", nullptr},
     {nullptr, 0xFD, nullptr, "32 4B 0F 52 12 00 0A 20 20 20 20 20 20"}, {nullptr, 0xFC, "OMBRELLHDMI", nullptr}},
    1};

// The 54 identity bytes, four 18-byte descriptors, the extension count and the checksum make 128
// bytes.
void base(BlockWriter &w, const QByteArray &out, const BaseBlock &b)
{
    identity(w, b.id);
    for (const Descriptor &d : b.descriptors) {
        // A text must fit in 12 characters: the line feed brings it to 13, and leftJustified pads
        // but does not cut, so a longer text would stretch the descriptor past 18 bytes.
        if (d.timing)
            timing(w, *d.timing, b.imageWidthMm, b.imageHeightMm);
        else if (d.text)
            text(w, d.tag, d.text);
        else
            descriptor(w, d.tag, QByteArray::fromHex(d.hex));
    }
    w.u8(b.extensions);
    // Written last, so the sum covers the 127 bytes of this block already in `out`.
    checksum(w, out, 0);
}

// The CEA-861 extension block: timings from byte 37, underscan, basic audio, one native timing.
void extension(BlockWriter &w, const QByteArray &out)
{
    // Taken before the first byte so the checksum covers only this block, which starts at byte
    // 128.
    const int from = w.size();
    // The 37 here is the 4 header bytes plus the 33 bytes of data blocks that follow: 1+18 video,
    // 1+3 audio, 1+3 speaker and 1+5 vendor.
    w.u8(0x02).u8(0x03).u8(0x25).u8(0xC1);
    // Each data-block header holds its length in the low 5 bits: 0x52, 0x23, 0x83 and 0x65 give
    // 18, 3, 3 and 5, matching the bytes written after them.
    w.u8(0x52).bytes(QByteArray::fromHex("90 05 04 03 02 07 05 0F 0E 1F 14 1E 1D 13 12 11 16 01"));
    w.u8(0x23).bytes(QByteArray::fromHex("09 07 07"));       // linear PCM, 2 channels
    w.u8(0x83).bytes(QByteArray::fromHex("01 00 00"));       // front left and right
    w.u8(0x65).bytes(QByteArray::fromHex("03 0C 00 10 00")); // IEEE 00-0C-03, address 1.0.0.0
    // Five 18-byte timings fill bytes 37-126, all with the HDMI base block's 520x290 mm image
    // size.
    for (const Timing *t : {&kA, &kC, &kD, &kE, &kF})
        timing(w, *t, 520, 290);
    checksum(w, out, from);
}

// Returns an empty array unless the writer reports success and exactly `size` bytes were produced,
// so a miscounted table is never returned half-built.
QByteArray table(int size, void (*fill)(BlockWriter &, const QByteArray &))
{
    QByteArray out;
    BlockWriter w(out, size);
    fill(w, out);
    return w.ok() && out.size() == size ? out : QByteArray();
}

} // namespace edid

} // namespace

const QByteArray &dal_fropa::dviEdid()
{
    // The function-local static is built on the first call only, and C++ runs that initialisation
    // once even when first calls come in concurrently. If it came out empty, it stays empty.
    static const QByteArray dvi = edid::table(128, [](BlockWriter &w, const QByteArray &out) { edid::base(w, out, edid::kDviBase); });
    return dvi;
}

const QByteArray &dal_fropa::hdmiEdid()
{
    // The base block's extension count of 1 announces the CEA-861 block written right after it,
    // for 128 + 128 = 256 bytes.
    static const QByteArray hdmi = edid::table(256, [](BlockWriter &w, const QByteArray &out) {
        edid::base(w, out, edid::kHdmiBase);
        edid::extension(w, out);
    });
    return hdmi;
}

dal_fropa::dal_fropa() = default;
dal_fropa::~dal_fropa() = default;

// Sender family
void dal_fropa::sendCmd(int timeOut, int cmd, int dat1, int dat2, int dat3, int dat4, uchar *buf, int len) { kSender.send(timeOut, cmd, dat1, dat2, dat3, dat4, buf, len); }
// These forward to the shared kSender or to CommandSetSender's static helpers; none of them
// touches per-object state.
void dal_fropa::addToQueue(model_Protocoldata data) { kSender.queue(data); }
// Only p.nTimeOut is used.
void dal_fropa::searchDevice(P p) { kSender.search(p.nTimeOut); }
void dal_fropa::setCheckSum(uchar *buf, int n) { CommandSetSender::putSum(buf, n); }
QByteArray dal_fropa::getBlock(uchar *data, int len) { return CommandSetSender::copyBlock(data, len); }
void dal_fropa::splitTwoByte(short value, uchar &low, uchar &high) { CommandSetSender::splitTwoByte(value, low, high); }
void dal_fropa::addToReceivedQueue(model_Protocoldata data) { kSender.queueReply(data); }
void dal_fropa::setRetFlagStatus(bool flag) { CommandSetSender::setRetFlag(flag); }

// System (0x68)
void dal_fropa::setFactory(P p, int value) { cmd(p, 0x68, 0x06, value); }
void dal_fropa::setKeyboardTestOnoff(P p, int on) { cmd(p, 0x68, 0x52, on); }
void dal_fropa::getKeyboardTestOnoff(P p) { cmd(p, 0x68, 0x53); }
// Values above 255 span two data bytes, the second carrying bits 8 and up: for 1000 the arguments
// are 1000 and 3.
void dal_fropa::setTbarFaderCalibrationValue(P p, int index, int value) { cmd(p, 0x68, 0x54, index, value, value >> 8); }
void dal_fropa::getTbarFaderCalibrationValue(P p, int index) { cmd(p, 0x68, 0x55, index); }
void dal_fropa::setTbarFaderOnoff(P p, int index, int a, int b) { cmd(p, 0x68, 0x56, index, a, b); }
void dal_fropa::getTbarFaderOnoff(P p, int index, int a) { cmd(p, 0x68, 0x57, index, a); }
void dal_fropa::setAppAccessOnoff(P p, int on) { cmd(p, 0x68, 0xA0, on); }
void dal_fropa::getAppAccessOnoff(P p) { cmd(p, 0x68, 0xA1); }

// Input (0x73)
void dal_fropa::getInputFormat(P p, int input) { cmd(p, 0x73, 0x01, input); }

// Output format and external sync (0x74)
void dal_fropa::setOutFormat(P p) { cmd(p, 0x74, 0x00, 0, p.nOutFormat); }
void dal_fropa::getOutFormat(P p) { cmd(p, 0x74, 0x01); }
void dal_fropa::setExtOuptFormat(P p, int format) { cmd(p, 0x74, 0x18, format); }
void dal_fropa::getExtOuptFormat(P p) { cmd(p, 0x74, 0x19); }
void dal_fropa::setExtInputSource(P p, int source) { cmd(p, 0x74, 0x1A, source); }
void dal_fropa::getExtInputSource(P p) { cmd(p, 0x74, 0x1B); }
void dal_fropa::getExtInFormat(P p) { cmd(p, 0x74, 0x1F); }
// Like setOutFormat, these output setters put 0 in the first data byte and the value in the
// second.
void dal_fropa::setOutSdiLevel(P p, int level) { cmd(p, 0x74, 0x63, 0, level); }
void dal_fropa::getOutSdiLevel(P p) { cmd(p, 0x74, 0x64); }
void dal_fropa::setOutPvwRate(P p, int rate) { cmd(p, 0x74, 0x65, 0, rate); }
void dal_fropa::getOutPvwRate(P p) { cmd(p, 0x74, 0x66); }

// Preset input and freeze (0x75)
void dal_fropa::setPstInputInfo(int index, int input, P p) { cmd(p, 0x75, 0x02, index, input); }
void dal_fropa::getPstInputInfo(int index, P p) { cmd(p, 0x75, 0x03, index); }
void dal_fropa::setFreezeLayer(P p, int layer, int on) { cmd(p, 0x75, 0x40, layer, on); }
void dal_fropa::getFreezeLayer(P p, int layer) { cmd(p, 0x75, 0x41, layer); }

// Input routing and USB player (0x77)
void dal_fropa::getUsbFileCount(P p, int port) { cmd(p, 0x77, 0x21, port); }
// The file number follows the port as two data bytes, so file 300 goes out as 300 and 1.
void dal_fropa::getUsbFileName(P p, int port, int file) { cmd(p, 0x77, 0x23, port, file, file >> 8); }
void dal_fropa::setUsbCurPlayFile(P p, int port, int file) { cmd(p, 0x77, 0x24, port, file, file >> 8); }
void dal_fropa::getUsbCurPlayFile(P p, int port) { cmd(p, 0x77, 0x25, port); }
void dal_fropa::getUsbCurPlayFileTotalTime(P p, int port) { cmd(p, 0x77, 0x27, port); }
void dal_fropa::setUsbCurPlayFileTime(P p, int port, int time) { cmd(p, 0x77, 0x28, port, time, time >> 8); }
void dal_fropa::getUsbCurPlayFileTime(P p, int port) { cmd(p, 0x77, 0x29, port); }
void dal_fropa::setUsbPlayState(P p, int port, int state) { cmd(p, 0x77, 0x2A, port, state); }
void dal_fropa::getUsbPlayState(P p, int port) { cmd(p, 0x77, 0x2B, port); }
void dal_fropa::setUsbPicTime(P p, int port, int time) { cmd(p, 0x77, 0x2C, port, time, time >> 8); }
void dal_fropa::getUsbPicTime(P p, int port) { cmd(p, 0x77, 0x2D, port); }
void dal_fropa::setUsbplayerType(P p, int port, int type) { cmd(p, 0x77, 0x2E, port, type); }
void dal_fropa::getUsbplayerType(P p, int port) { cmd(p, 0x77, 0x2F, port); }
void dal_fropa::setUsbplayerMode(P p, int port, int mode) { cmd(p, 0x77, 0x30, port, mode); }
void dal_fropa::getUsbplayerMode(P p, int port) { cmd(p, 0x77, 0x31, port); }
void dal_fropa::setUsbplayerPort(P p, int port, int value) { cmd(p, 0x77, 0x36, port, value); }
// Sends nothing for an input that has() rejects; the get sends any input.
void dal_fropa::setByPassMode(int input, P p) { if (has(p.nByPassMode, input)) cmd(p, 0x77, 0x40, input, p.nByPassMode[input]); }
void dal_fropa::getByPassMode(int input, P p) { cmd(p, 0x77, 0x41, input); }
void dal_fropa::setTPInputPort(int index, int port, P p) { cmd(p, 0x77, 0x46, index, port); }
void dal_fropa::getTPInputPort(int index, P p) { cmd(p, 0x77, 0x47, index); }

// Switching and effects (0x78)
void dal_fropa::setSwitchMode(int mode, int value, P p) { cmd(p, 0x78, 0x00, mode, value); }
void dal_fropa::setEffectMode(int mode, P p) { cmd(p, 0x78, 0x06, mode); }
void dal_fropa::getEffectMode(P p) { cmd(p, 0x78, 0x07); }
// The time takes the first two data bytes directly, with no index before it.
void dal_fropa::setEffectTime(P p, int time) { cmd(p, 0x78, 0x0A, time, time >> 8); }
void dal_fropa::getEffectTime(P p) { cmd(p, 0x78, 0x0B); }
void dal_fropa::setBlackScreen(P p, int on) { cmd(p, 0x78, 0x10, on); }
void dal_fropa::getBlackScreen(P p) { cmd(p, 0x78, 0x11); }

// Preview (0x79)
void dal_fropa::setPreviewBorderColor(P p, int index, int color) { cmd(p, 0x79, 0x08, index, color); }
void dal_fropa::getPreviewBorderColor(P p) { cmd(p, 0x79, 0x09); }
void dal_fropa::setLayerInputAB(int value, P p) { cmd(p, 0x79, 0x1C, value); }
void dal_fropa::getLayerInputAB(int value, P p) { cmd(p, 0x79, 0x1D, value); }
void dal_fropa::setPvwSourceOnoff(P p, int source, int on) { cmd(p, 0x79, 0x20, source, on); }
void dal_fropa::getPvwSourceOnoff(P p, int source) { cmd(p, 0x79, 0x21, source); }

// Output test pattern (0x7D)
void dal_fropa::setOuptTPMode(P p, int out, int mode) { cmd(p, 0x7D, 0x00, out, mode); }
void dal_fropa::getOuptTPMode(P p, int out) { cmd(p, 0x7D, 0x01, out); }
void dal_fropa::setOuptTPColor(P p, int r, int g, int b) { cmd(p, 0x7D, 0x02, r, g, b); }
void dal_fropa::getOuptTPColor(P p) { cmd(p, 0x7D, 0x03); }

// Audio (0x81)
void dal_fropa::setAudioOnOff(int channel, int on, P p) { cmd(p, 0x81, 0x04, channel, on); }
void dal_fropa::getAudioOnOff(int channel, P p) { cmd(p, 0x81, 0x05, channel); }
void dal_fropa::setAudioMixChannel(int channel, int value, P p) { cmd(p, 0x81, 0x0C, channel, value); }
void dal_fropa::getAudioMixChannel(int channel, P p) { cmd(p, 0x81, 0x0D, channel); }
void dal_fropa::setAudioVolumn(int channel, int volume, P p) { cmd(p, 0x81, 0x0E, channel, volume); }
void dal_fropa::getAudioVolumn(int channel, P p) { cmd(p, 0x81, 0x0F, channel); }
void dal_fropa::setLoudsSpeaker(P p, int on) { cmd(p, 0x81, 0x10, 0, on); }
void dal_fropa::getLoudsSpeaker(P p) { cmd(p, 0x81, 0x11); }

// Network (0x84 to 0x8E)
void dal_fropa::setNetMask(P p, int a, int b, int c, int d) { cmd(p, 0x84, a, b, c, d); }
// Each network read uses the command byte after its setter's, with 0x00 as its only data.
void dal_fropa::getNetMask(P p) { cmd(p, 0x85, 0x00); }
void dal_fropa::setNetIp(P p, int a, int b, int c, int d) { cmd(p, 0x88, a, b, c, d); }
void dal_fropa::getNetIp(P p) { cmd(p, 0x89, 0x00); }
void dal_fropa::setNetGateway(P p, int a, int b, int c, int d) { cmd(p, 0x8C, a, b, c, d); }
void dal_fropa::getNetGateway(P p) { cmd(p, 0x8D, 0x00); }
void dal_fropa::setNetDhcp(P p, int on) { cmd(p, 0x8E, 0x02, on); }
void dal_fropa::getNetDhcp(P p) { cmd(p, 0x8E, 0x03); }

// Display enable per output (0x86)
void dal_fropa::setDeOnoff(P p, int out, int on) { cmd(p, 0x86, 0x00, out, on); }
void dal_fropa::getDeOnoff(P p, int out) { cmd(p, 0x86, 0x01, out); }
void dal_fropa::setDeVPos(P p, int out, int pos) { cmd(p, 0x86, 0x02, out, pos, pos >> 8); }
void dal_fropa::getDeVPos(P p, int out) { cmd(p, 0x86, 0x03, out); }
void dal_fropa::setDeHPos(P p, int out, int pos) { cmd(p, 0x86, 0x04, out, pos, pos >> 8); }
void dal_fropa::getDeHPos(P p, int out) { cmd(p, 0x86, 0x05, out); }
void dal_fropa::setDeHSize(P p, int out, int size) { cmd(p, 0x86, 0x06, out, size, size >> 8); }
void dal_fropa::getDeHSize(P p, int out) { cmd(p, 0x86, 0x07, out); }
void dal_fropa::setDeVSize(P p, int out, int size) { cmd(p, 0x86, 0x08, out, size, size >> 8); }
void dal_fropa::getDeVSize(P p, int out) { cmd(p, 0x86, 0x09, out); }
void dal_fropa::setDeOuptType(P p, int out, int type) { cmd(p, 0x86, 0x0A, out, type); }
void dal_fropa::getDeOuptType(P p, int out) { cmd(p, 0x86, 0x0B, out); }
void dal_fropa::setDePolarity(P p, int out, int h, int v) { cmd(p, 0x86, 0x0C, out, h, v); }
void dal_fropa::getDePolarity(P p, int out) { cmd(p, 0x86, 0x0D, out); }
void dal_fropa::setDeColorSpace(P p, int out, int space) { cmd(p, 0x86, 0x0E, out, space); }
void dal_fropa::getDeColorSpace(P p, int out) { cmd(p, 0x86, 0x0F, out); }
void dal_fropa::setDeBitDepth(P p, int out, int depth) { cmd(p, 0x86, 0x14, out, depth); }
void dal_fropa::getDeBitDepth(P p, int out) { cmd(p, 0x86, 0x15, out); }

// Masks, blending, logo and still (0x92)
void dal_fropa::setMaskType(P p, int mask, int a, int b) { cmd(p, 0x92, 0x00, mask, a, b); }
void dal_fropa::getMaskType(P p, int mask) { cmd(p, 0xF1, 0x92, mask); }
void dal_fropa::setMaskOnoff(P p, int mask, int on) { cmd(p, 0x92, 0x02, mask, on); }
void dal_fropa::getMaskOnoff(P p, int mask) { cmd(p, 0x92, 0x03, mask); }
void dal_fropa::setMaskPos(P p, int mask, int pos) { cmd(p, 0x92, 0x04, mask, pos, pos >> 8); }
void dal_fropa::getMaskPos(P p, int mask) { cmd(p, 0x92, 0x05, mask); }
void dal_fropa::setBlending(P p, int index, int value) { cmd(p, 0x92, 0x10, index, value, value >> 8); }
void dal_fropa::getBlending(P p) { cmd(p, 0x92, 0x11); }
void dal_fropa::setLogoStyle(P p, int logo, int style) { cmd(p, 0x92, 0x30, logo, style); }
void dal_fropa::getLogoStyle(P p, int logo) { cmd(p, 0x92, 0x31, logo); }
void dal_fropa::setLogoOnoff(P p, int logo, int on) { cmd(p, 0x92, 0x32, logo, on); }
void dal_fropa::getLogoOnoff(P p, int logo) { cmd(p, 0x92, 0x33, logo); }
// setLogoPosX(p, 0, 100) sends 0x92, 0x34, 2, 100, 0, and setLogoPosY(p, 0, 100) differs only in
// the slot, which is 3.
void dal_fropa::setLogoPosX(P p, int which, int x) { cmd(p, 0x92, 0x34, xSlot(which), x, x >> 8); }
void dal_fropa::getLogoPosX(P p, int which) { cmd(p, 0x92, 0x35, xSlot(which)); }
void dal_fropa::setLogoPosY(P p, int which, int y) { cmd(p, 0x92, 0x34, ySlot(which), y, y >> 8); }
void dal_fropa::getLogoPosY(P p, int which) { cmd(p, 0x92, 0x35, ySlot(which)); }
void dal_fropa::setStillStyle(P p, int still, int style) { cmd(p, 0x92, 0x40, still, style); }
void dal_fropa::getStillStyle(P p, int still) { cmd(p, 0x92, 0x41, still); }
void dal_fropa::setStillOnoff(P p, int still, int on) { cmd(p, 0x92, 0x42, still, on); }
void dal_fropa::getStillOnoff(P p, int still) { cmd(p, 0x92, 0x43, still); }
// Still positions follow the logo pattern under sub-commands 0x44 and 0x45.
void dal_fropa::setStillPosX(P p, int which, int x) { cmd(p, 0x92, 0x44, xSlot(which), x, x >> 8); }
void dal_fropa::getStillPosX(P p, int which) { cmd(p, 0x92, 0x45, xSlot(which)); }
void dal_fropa::setStillPosY(P p, int which, int y) { cmd(p, 0x92, 0x44, ySlot(which), y, y >> 8); }
void dal_fropa::getStillPosY(P p, int which) { cmd(p, 0x92, 0x45, ySlot(which)); }

// Versions (0x9A)
void dal_fropa::getVersionMcu(P p, int index) { cmd(p, 0x9A, 0xB1, index); }
void dal_fropa::getVersionCoreFpga(P p) { cmd(p, 0x9A, 0xB3); }

// Data blocks (0xF0 write, 0xF1 read)
void dal_fropa::setLayerPara(P p, int layer) { if (has(p.stLayer, layer)) blk(p, 0x01, layer, exact(20, [&](BlockWriter &w) { layerWindows(w, p.stLayer[layer]); })); }
void dal_fropa::getLayerPara(P p, int layer) { cmd(p, 0xF1, 0x01, layer); }
void dal_fropa::getInputPortInfo(P p) { cmd(p, 0xF1, 0x03); }
void dal_fropa::setInProperty(int input, P p)
{
    // Checked before the block is built, so an out-of-range input queues nothing.
    if (!has(p.stInProperty, input))
        return;
    const FropaInPropertyInfo &in = p.stInProperty[input];
    // Two groups of 4 words from nInRect and nInRect2, then the low bytes of 12 values from
    // nInValue, under an exact size of 29.
    blk(p, 0x09, input, exact(29, [&](BlockWriter &w) {
        words(w, in.nInRect, 4);
        words(w, in.nInRect2, 4);
        lowBytes(w, in.nInValue, 12);
    }));
}
void dal_fropa::getInProperty(int input, P p) { cmd(p, 0xF1, 0x09, input); }
void dal_fropa::getInputCardInfo(P p) { cmd(p, 0xF1, 0x0A); }
void dal_fropa::setDskPara(P p) { blk(p, 0x0B, 0, exact(11, [&](BlockWriter &w) { lowBytes(w, p.stDskInfo[0].nDskValue, 10); })); }
void dal_fropa::getDskPara(P p) { cmd(p, 0xF1, 0x0B); }
void dal_fropa::setEdidInputPort(int port, int kind, P p)
{
    // kind 0 picks the 128-byte DVI table and kind 1 the 256-byte HDMI table. Any other kind sends
    // nothing, and port goes out unchecked.
    const QByteArray *table = kind == 0 ? &dviEdid() : kind == 1 ? &hdmiEdid() : nullptr;
    // upTo takes a limit rather than a fixed size because the two tables differ in length.
    if (table)
        blk(p, 0x0C, port, upTo(kLengthFieldLimit, [&](BlockWriter &w) { w.bytes(*table); }));
}
void dal_fropa::getLogoCount(P p) { cmd(p, 0xF1, 0x19); }
void dal_fropa::getStillCount(P p) { cmd(p, 0xF1, 0x1A); }
void dal_fropa::getLayerABInputInfo(P p) { cmd(p, 0xF1, 0x40, 1); }
// The code is written with dword into a block of exact size 5.
void dal_fropa::setAppAcessPwd(P p, int code) { blk(p, 0x41, 0, exact(5, [&](BlockWriter &w) { dword(w, code); })); }
void dal_fropa::getAppAcessPwd(P p) { cmd(p, 0xF1, 0x41); }
// The name in Latin-1, cut or padded with spaces to 8 characters.
void dal_fropa::setPvwSouceName(P p, int source, QString name)
{
    // toLatin1 turns characters outside Latin-1 into '?', and leftJustified with truncation on
    // both pads and cuts: "CAM1" gains four spaces, and "Camera 12" becomes "Camera 1".
    const QByteArray text = name.toLatin1().leftJustified(kPvwNameLength, ' ', true);
    // The 8 name bytes go into a block of exact size 9.
    blk(p, 0x42, source, exact(kPvwNameLength + 1, [&](BlockWriter &w) { w.bytes(text); }));
}
void dal_fropa::getPvwSouceName(P p, int source) { cmd(p, 0xF1, 0x42, source); }
