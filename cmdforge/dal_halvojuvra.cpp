/*
 * Turns each Halvo Juvra command into one or more five-byte protocol records and queues them
 * through a CommandSetSender built from kProfile. On the reply side it checks a received frame
 * against the command it answers. Every queued record goes through push or pushStamped, and
 * record() narrows each argument to its low byte, so wider values are split into low and high
 * bytes by the caller or by pushWords. Methods that queue several records do so one after another,
 * in the order written. A reply is either queued for the send worker or refused by setting the
 * return flag.
 */
#include "dal_halvojuvra.h"

#include "biz_cmdswork.h"
#include "commandsetsender.h"
#include "halvojuvrareply.h"
#include "sendstep_p.h"

#include <QDebug>
#include <QThread>

using namespace cmdforge;

namespace {

// Time-out in ms for every record built by record() and for the device search; sendCmd alone uses
// the caller's time-out.
constexpr int kTimeOut = 3000;

// No gate, 3 ms before each push; the sender alone stamps 0x700000.
constexpr SenderProfile kProfile{0x700000, SendGate::Open, SendPause::Before, nullptr, false};

// Builds a fresh CommandSetSender from kProfile on each call, so this class holds no sender
// between calls.
CommandSetSender halvoSender() { return CommandSetSender(kProfile); }

// Maps `which` to a code offset: 0 gives 0 and any other value gives 1, so which = 2 still picks
// the odd code.
int odd(int which) { return which != 0 ? 1 : 0; }

// Normalizes a flag to 0 or 1 before it goes into a byte; 5 and -1 both become 1.
int flag(int value) { return value != 0 ? 1 : 0; }

// Each field is cast to uchar and keeps only its low 8 bits, so 0x1234 becomes 0x34; callers
// therefore pass value >> 8 separately for the high byte. The record carries kTimeOut and no data
// block.
model_Protocoldata record(int cmd, int dat1, int dat2, int dat3, int dat4)
{
    return commandRecord(uchar(cmd), uchar(dat1), uchar(dat2), uchar(dat3), uchar(dat4), kTimeOut, nullptr, 0);
}

// The bytes of version reads of readLED_VARNDELversion: CMD, DAT1, DAT2.
constexpr int kVersionReads[][3] = {{0x89, 0x00, 0}, {0x6A, 0x11, 0}, {0x6A, 0x03, 0}, {0x6A, 0x07, 0},
                                    {0x6A, 0x0D, 0}, {0x6A, 0x09, 0}, {0x6A, 0x0F, 0}, {0x6A, 0x0F, 1}};

// Number of slots isBlockExist probes: one 0x68/0x15 query for each slot from 0 to 34.
constexpr int kBlockSlots = 35;

} // namespace

dal_halvojuvra::dal_halvojuvra() = default;
dal_halvojuvra::~dal_halvojuvra() = default;

// Route taken by every queued command: build the record and hand it to addToQueue; DAT bytes left
// out default to 0 in the declaration.
void dal_halvojuvra::push(int cmd, int dat1, int dat2, int dat3, int dat4)
{
    addToQueue(record(cmd, dat1, dat2, dat3, dat4));
}

// Same as push, but the record's SN is stamped with biz_CMDSWork::iSN, read once and truncated to
// 8 bits (300 becomes 44).
void dal_halvojuvra::pushStamped(int cmd, int dat1, int dat2, int dat3, int dat4)
{
    model_Protocoldata r = record(cmd, dat1, dat2, dat3, dat4);
    r.SN = quint8(biz_CMDSWork::iSN.load());
    addToQueue(r);
}

void dal_halvojuvra::pushWords(int cmd, int firstCode, int which, std::initializer_list<int> values)
{
    // Trace for setCrop(1, 10, 20, 1920, 1080): firstCode 0x04 plus 1 gives codes 0x05, 0x07, 0x09
    // and 0x0B; 1920 (0x780) goes out as DAT3 0x80 and DAT4 0x07.
    int code = firstCode + odd(which);
    for (int value : values) {
        push(cmd, code, 0, value, value >> 8);
        // Codes step by two, so the even series for which = 0 and the odd series for any other
        // which interleave without overlapping.
        code += 2;
    }
}

// System (0x68)
void dal_halvojuvra::searchDeivce() { halvoSender().search(kTimeOut); }
// The stamped type query is queued first, then a lock request with DAT2 set to 1.
void dal_halvojuvra::getDeviceType() { pushStamped(0x68, 0x01); isLockDevice(true); }
void dal_halvojuvra::isLockDevice(bool lock) { push(0x68, 0x02, lock ? 1 : 0); }
void dal_halvojuvra::setReset() { push(0x68, 0x06); }
void dal_halvojuvra::SaveSetting(int slot) { push(0x68, 0x08, slot); }
void dal_halvojuvra::LoadSetting(int slot) { push(0x68, 0x09, slot); }
void dal_halvojuvra::isBlockExist() { for (int i = 0; i < kBlockSlots; ++i) push(0x68, 0x15, i); }
void dal_halvojuvra::setTheVariabletypeTablet(int value) { push(0x68, 0x19, value); }
// which picks 0x1A or 0x1B; DAT2 stays 0 and the flag goes in DAT3 as 0 or 1.
void dal_halvojuvra::vgaOrYp(int which, int f) { push(0x68, 0x1A + odd(which), 0, flag(f)); }
void dal_halvojuvra::setSmartSwitch(int value, int value2, int value3) { push(0x68, 0xA0, value, value2, value3); }
void dal_halvojuvra::getSmartSwitch() { push(0x68, 0xA1); }

// USB ports and media player (0x69)
void dal_halvojuvra::setswitchUSBPort(int item, int value, int value2) { push(0x69, item, value, value2); }
// Media player commands carry the port in DAT2; two-value setters put value and value2 in DAT3 and
// DAT4, one byte each.
void dal_halvojuvra::getFileCount(int port) { push(0x69, 0x07, port); }
void dal_halvojuvra::getFileName(int port, int index) { push(0x69, 0x09, port, index); }
void dal_halvojuvra::setPlay(int port, int value, int value2) { push(0x69, 0x0A, port, value, value2); }
void dal_halvojuvra::getPlay(int port) { push(0x69, 0x0B, port); }
void dal_halvojuvra::getCurPlayTotalTime(int port) { push(0x69, 0x0D, port); }
void dal_halvojuvra::setCurPlayPositionTime(int port, int value, int value2) { push(0x69, 0x0E, port, value, value2); }
void dal_halvojuvra::getCurPlayPositionTime(int port) { push(0x69, 0x0F, port); }
void dal_halvojuvra::setCurPlayState(int port, int state) { push(0x69, 0x10, port, state); }
void dal_halvojuvra::getCurPlayState(int port) { push(0x69, 0x11, port); }
void dal_halvojuvra::setExtUsbPort(int port, int value) { push(0x69, 0x20, port, value); }
void dal_halvojuvra::getExtUsbPort(int port) { push(0x69, 0x21, port); }
void dal_halvojuvra::setPlayType(int port, int type) { push(0x69, 0x22, port, type); }
void dal_halvojuvra::getPlayType(int port) { push(0x69, 0x23, port); }

// Versions (0x6A, 0x89)
void dal_halvojuvra::readLED_VARNDELversion() { for (const auto &v : kVersionReads) push(v[0], v[1], v[2]); }

// Windows (0x6B)
void dal_halvojuvra::SetWindowsMode(int item, int value, int value2) { pushStamped(0x6B, item, value, value2); }
void dal_halvojuvra::setCoverage(int item, int value) { pushStamped(0x6B, item, value); }
void dal_halvojuvra::setGraphicoverlay(int item, int value, int value2, int value3) { push(0x6B, item, value, value2, value3); }

// Screen (0x6F)
void dal_halvojuvra::setScreenMode(int item, int mode) { push(0x6F, item, 0, mode); }
void dal_halvojuvra::setScreenPara(int item, int value, int value2, int value3) { push(0x6F, item, value, value2, value3); }

// Signal input, hot backup and take (0x72)
void dal_halvojuvra::SetSignalInput(int item, int input) { pushStamped(0x72, item, 0, input); }
void dal_halvojuvra::setHotBackup(int item, int value) { push(0x72, item, value); }
void dal_halvojuvra::setHotBackupDetailedinfo(int item, int value, int value2) { push(0x72, item, value, value2); }
// Queues two records: 0x40 (0x41 for an odd which) with value in DAT2, then 0x45 with no data.
void dal_halvojuvra::openTake(int which, int value) { push(0x72, 0x40 + odd(which), value); push(0x72, 0x45); }
void dal_halvojuvra::setTake() { push(0x72, 0x42, 1); }
void dal_halvojuvra::getTakeTunnel(int f) { push(0x72, 0x47, flag(f)); }

// Output resolution and split (0x74)
void dal_halvojuvra::setCustomResolution(int which, int v1, int v2, int v3) { pushWords(0x74, 0x06, which, {v1, v2, v3}); }
// Value 0x0104 goes out as DAT3 0x04 and DAT4 0x01; bits above 0xFFFF are dropped.
void dal_halvojuvra::setOutputResolution(int item, int value) { push(0x74, item, 0, value, value >> 8); }
void dal_halvojuvra::setSpliton_off(int item, int value) { push(0x74, item, value); }
// value goes in DAT2 as a single byte, while value2 is split; 600 becomes 0x58 and 0x02.
void dal_halvojuvra::setEqualSplit(int item, int value, int value2) { push(0x74, item, value, value2, value2 >> 8); }
void dal_halvojuvra::setNotequalSplit(int item, int value, int value2) { push(0x74, item, value, value2, value2 >> 8); }

// Freeze, scaling mode, crop and scale (0x75)
void dal_halvojuvra::FreezeFrame(int item, int value) { push(0x75, item, 0, value); }
void dal_halvojuvra::setScaleRatioMode(int item, int mode) { push(0x75, item, 0, mode); }
// Crop uses codes 0x04 to 0x0B and scale uses 0x0C to 0x13, four words each, so the two ranges
// never collide.
void dal_halvojuvra::setCrop(int which, int v1, int v2, int v3, int v4) { pushWords(0x75, 0x04, which, {v1, v2, v3, v4}); }
void dal_halvojuvra::setScale(int which, int v1, int v2, int v3, int v4) { pushWords(0x75, 0x0C, which, {v1, v2, v3, v4}); }

// Picture controls and test patterns (0x80)
void dal_halvojuvra::SetBrightness(int item, int value, int value2, int value3) { push(0x80, item, value, value2, value3); }
void dal_halvojuvra::SetContrast(int item, int value, int value2, int value3) { push(0x80, item, value, value2, value3); }
void dal_halvojuvra::SetColorTemperature(int item, int value, int value2, int value3) { push(0x80, item, value, value2, value3); }
void dal_halvojuvra::akeyToBlack(int item, int value) { push(0x80, item, 0, value); }
// The 0x75 FreezeFrame record (item 0, DAT3 4) is queued before the 0x80/0x22 pattern record.
void dal_halvojuvra::SetTestPatterns(int pattern) { FreezeFrame(0, 4); push(0x80, 0x22, pattern); }

// DE, EDID copy and the generic command
void dal_halvojuvra::setDE(int item, int value, int value2, int value3) { push(0x86, item, value, value2, value3); }
void dal_halvojuvra::setEDIDCopy(int port, int port2) { push(0xF2, 0x00, port, port2); }
void dal_halvojuvra::setCommonFunction(int cmd, int dat1, int dat2, int dat3, int dat4) { push(cmd, dat1, dat2, dat3, dat4); }

// Sender family
void dal_halvojuvra::sendCmd(int timeout, int cmd, int dat1, int dat2, int dat3, int dat4, unsigned char *data, int len)
{
    // Unlike the queued commands, this takes the caller's time-out and may carry a data block of
    // len bytes.
    halvoSender().send(timeout, cmd, dat1, dat2, dat3, dat4, data, len);
}
void dal_halvojuvra::addToQueue(model_Protocoldata record) { halvoSender().queue(record); }
QByteArray dal_halvojuvra::getBlock(unsigned char *data, int len) { return CommandSetSender::copyBlock(data, len); }
void dal_halvojuvra::splitTwoByte(short value, unsigned char &low, unsigned char &high)
{
    CommandSetSender::splitTwoByte(value, low, high);
}
// Reads low | high << 8 as a signed 16-bit value: low 0x34 with high 0x12 gives 0x1234, and low
// 0xFE with high 0xFF gives 0xFFFE, which is -2.
short dal_halvojuvra::combineTwoByte(unsigned char low, unsigned char high) { return short(quint16(low | high << 8)); }
int dal_halvojuvra::f_RGBtoInt(int r, int g, int b) { return CommandSetSender::rgbToInt(r, g, b); }

// Reply side
model_Protocoldata dal_halvojuvra::getArrayData(QByteArray frame) { return decodeHalvoJuvraFrame(frame).record; }

void dal_halvojuvra::combineSTDCMDandBloackCMD(QByteArray arrayreceived, QByteArray stdCMDIn)
{
    // Every refusing verdict sets the return flag and queues nothing; only Accepted queues the
    // reply, and it leaves the flag alone.
    const HalvoJuvraReply r = parseHalvoJuvraReply(arrayreceived, stdCMDIn);
    // Logs the declared length next to the smaller of that length and the received byte count; a
    // 12-byte frame claiming 20 logs 20 and 12.
    const auto dataLengthLine = [&] {
        qDebug().noquote() << QStringLiteral("dataLeng =") << r.length << qMin(r.length, arrayreceived.size());
    };
    switch (r.verdict) {
    case HalvoJuvraVerdict::EmptyInput:
        setRetFlagStatus(true);
        qDebug().noquote() << QStringLiteral("arrayreceived.isEmpty()||stdCMDIn.isEmpty()");
        return;
    case HalvoJuvraVerdict::BadSum:
        setRetFlagStatus(true);
        qDebug().noquote() << QStringLiteral("reply sum does not match, return");
        return;
    case HalvoJuvraVerdict::NoLength:
        qDebug().noquote() << QStringLiteral("arraylen=!arrayreceived.length()");
        setRetFlagStatus(true);
        qDebug().noquote() << QStringLiteral("arraylen=!arrayreceived.size() return");
        return;
    case HalvoJuvraVerdict::ShortBlock:
        dataLengthLine();
        setRetFlagStatus(true);
        qDebug().noquote()
            << QStringLiteral("combineTwoByte(parameters.DAT3, parameters.DAT4) != parameters.arryDatablock.size() return");
        return;
    case HalvoJuvraVerdict::Accepted:
        if (!r.fixedLength)
            dataLengthLine();
        addToReceivedQueue(r.reply);
        return;
    }
}

void dal_halvojuvra::addToReceivedQueue(model_Protocoldata record) { halvoSender().queueReply(record); }
void dal_halvojuvra::setRetFlagStatus(bool flag) { CommandSetSender::setRetFlag(flag); }

// Blocks the calling thread for ms milliseconds while iTimeDisplayToUI is cleared. With ms of 0 or
// less there is no sleep, but the flag still goes false and straight back to true.
void dal_halvojuvra::delayRecDataToUI(int ms)
{
    biz_CMDSWork::iTimeDisplayToUI = false;
    if (ms > 0)
        QThread::msleep(ulong(ms));
    biz_CMDSWork::iTimeDisplayToUI = true;
}
