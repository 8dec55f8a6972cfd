#include "dal_gorsk.h"

#include "commandsetsender.h"
#include "layerblocks_p.h"
#include "toolbin.h"

#include <QDebug>

using namespace cmdforge;
using namespace cmdforge::blocks;

using P = Model_GorskParam;

template <>
struct cmdforge::SenderTraits<P>
{
    static constexpr SenderProfile profile{0x400000, SendGate::Keyboard, SendPause::After, nullptr, false};
};

#include "bytesenderfamily_impl_p.h"

template class cmdforge::ByteSenderFamily<P>;

namespace {

constexpr CommandSetSender kSender{SenderTraits<P>::profile};

// Fixed reply time-outs (ms) of the commands that do not take the record's.
constexpr int kCalibrationTimeout = 3000;
constexpr int kPageLedTimeout = 8000;
constexpr int kPageOledTimeout = 4000;
constexpr int kKeyTimeout = 5000;

// Blocks are built in a buffer of this size.
constexpr int kBlockLimit = 2048;

// A page of 16 keys of one of the five key groups, named by key codes from `firstCode`.
using Row = KeyInfo (P::*)[P::PageCount][P::RowKeyCount];
struct Group
{
    int type;
    Row row;
    int firstCode;
};
const Group kGroups[] = {
    {1, &P::stPresetKeys, 105}, {2, &P::stShortcutKeys, 203}, {3, &P::stLayerKeys, 313},
    {5, &P::stOutputKeys, 505}, {6, &P::stInputKeys, 403},
};
constexpr int kShortcutType = 2;
constexpr int kSmallKeyboard = 605; // its shortcut pages have 13 keys
constexpr int kSmallShortcutPage = 13;

const Group *group(int type)
{
    for (const Group &g : kGroups)
        if (g.type == type)
            return &g;
    return nullptr;
}

// The keys of one page, in key order; none for a page outside the group.
struct Page
{
    const KeyInfo *keys = nullptr;
    int count = 0;
};

Page page(const P &p, const Group &g, int index)
{
    if (index < 0 || index >= P::PageCount)
        return {};
    const bool small = g.type == kShortcutType && p.nKeyBoardType == kSmallKeyboard;
    return {(p.*g.row)[index], small ? kSmallShortcutPage : int(P::RowKeyCount)};
}

// The record of key `code`: in the page of its group, or in the common table for any other
// type; null when the code or page lies outside them.
const KeyInfo *key(const P &p, int type, int pageIndex, int code)
{
    if (const Group *g = group(type)) {
        const Page keys = page(p, *g, pageIndex);
        const int i = code - g->firstCode;
        return keys.keys && i >= 0 && i < int(P::RowKeyCount) ? &keys.keys[i] : nullptr;
    }
    return has(p.stAllKeys, code) ? &p.stAllKeys[code] : nullptr;
}

// Bytes of a display line in use, never more than the line holds.
int used(quint8 length) { return qMin(int(length), int(P::LineSize)); }

// Characters of one line in the version-1.02 layouts.
int fixedLine() { return qBound(0, P::gOledLength, int(P::LineSize)); }

// Keyboards up to firmware "1.02" (compared as text) take two fixed-width lines a key.
bool twoLineFirmware() { return QString::compare(Toolbin::getWembaProcVer(), QStringLiteral("1.02"), Qt::CaseSensitive) <= 0; }

const uchar *bytesOf(const char *line) { return reinterpret_cast<const uchar *>(line); }

void light(BlockWriter &w, const KeyInfo &k) { w.u8(k.color).u8(k.mode).u8(k.bright); }

// A key's display in the version-1.02 layouts: mode, icon, two lines of fixed width.
void twoLineDisplay(BlockWriter &w, const KeyInfo &k)
{
    w.u8(k.oLedShowMode).u8(k.icon).bytes(bytesOf(k.firstString), fixedLine()).bytes(bytesOf(k.secondString), fixedLine());
}

// A key's display in the three-line layouts: mode, icon, the three lengths, the lines in use.
void threeLineDisplay(BlockWriter &w, const KeyInfo &k)
{
    const int n1 = used(k.firstLen), n2 = used(k.secondLen), n3 = used(k.thirdLen);
    w.u8(k.oLedShowMode).u8(k.icon).u8(n1).u8(n2).u8(n3);
    w.bytes(bytesOf(k.firstString), n1).bytes(bytesOf(k.secondString), n2).bytes(bytesOf(k.thirdString), n3);
}

// The block of a whole page: one entry a key, then the sum. None for a page outside its group.
template <class Entry>
QByteArray pageBlock(const P &p, int type, int pageIndex, Entry entry)
{
    const Group *g = group(type);
    const Page keys = g ? page(p, *g, pageIndex) : Page();
    if (!keys.keys)
        return QByteArray();
    return upTo(kBlockLimit, [&](BlockWriter &w) {
        for (int i = 0; i < keys.count; ++i)
            entry(w, keys.keys[i]);
    });
}

// One command without a block, with the record's time-out.
void plain(const P &p, int command, int dat1, int dat2 = 0) { kSender.command(p.nTimeOut, command, dat1, dat2); }

} // namespace

Dal_Gorsk::Dal_Gorsk() = default;
Dal_Gorsk::~Dal_Gorsk() = default;

void Dal_Gorsk::searchDeviceType(P p) { kSender.search(p.nTimeOut, SearchRecords::DeviceType); }
void Dal_Gorsk::searchSn(P p) { kSender.search(p.nTimeOut, SearchRecords::SerialNumber); }

// Keyboard state, versions and T-bar
void Dal_Gorsk::setTbarCalibration(P, int on) { kSender.command(kCalibrationTimeout, 0x10, 0x04, on == 0 ? 1 : 0); }
void Dal_Gorsk::getSN(P p) { plain(p, 0x6A, 0x11); }
void Dal_Gorsk::read_MCU_VerSion(P p) { plain(p, 0x9A, 0xB1); }
void Dal_Gorsk::setRuningStatus(P p) { plain(p, 0xA2, 0x02); }
void Dal_Gorsk::getRuningStatus(P p) { plain(p, 0xA2, 0x03); }
void Dal_Gorsk::setLockStatus(P p) { plain(p, 0xA2, 0x06, p.nLockStatus); }
void Dal_Gorsk::getLockStatus(P p) { plain(p, 0xA2, 0x07); }
void Dal_Gorsk::saveCurrentStatus(P p) { plain(p, 0xA2, 0x10); }
void Dal_Gorsk::setFactory(P p) { plain(p, 0xA2, 0x13); }
void Dal_Gorsk::setRestart(P p) { plain(p, 0xA2, 0x14); }
void Dal_Gorsk::getKeyBoardVersion(P p) { plain(p, 0xA2, 0x15); }
void Dal_Gorsk::setTbarRate(P, int rate) { kSender.command(kCalibrationTimeout, 0xA2, 0x16, rate); }
void Dal_Gorsk::setWembaSave(P p) { plain(p, 0xA2, 0x17); }
void Dal_Gorsk::getKeyBoardTbarValue(P p) { plain(p, 0xA2, 0x18); }
void Dal_Gorsk::getKeyLed(P p) { plain(p, 0xA2, 0x43); }
void Dal_Gorsk::getGroupKeyLed(int type, P p) { plain(p, 0xF1, 0x40, type); }
void Dal_Gorsk::getGroupKeyOled(int type, P p) { plain(p, 0xF1, 0x41, type); }

// Key lights and displays
void Dal_Gorsk::setKeyLed(int type, int page, int code, P p)
{
    if (const KeyInfo *k = key(p, type, page, code))
        kSender.command(p.nTimeOut, 0xA2, 0x42, 0x04, code, code >> 8, exact(4, [&](BlockWriter &w) { light(w, *k); }));
}

void Dal_Gorsk::setKeyLed_New(int type, int page, int code, P p)
{
    if (const KeyInfo *k = key(p, type, page, code))
        kSender.lengthBlock(kKeyTimeout, 0xF0, 0x42, 0, exact(6, [&](BlockWriter &w) { light(w.u16le(code), *k); }));
}

void Dal_Gorsk::setGroupKeyLed(int type, int page, P p) { kSender.lengthBlock(kPageLedTimeout, 0xF0, 0x40, type, pageBlock(p, type, page, light)); }

// The input page: 0x02 for a key whose first line starts with "N", else 0x05; then 0x01, 0x01.
void Dal_Gorsk::setInputGropLed(int page, P p)
{
    const auto inputLight = [](BlockWriter &w, const KeyInfo &k) { w.u8(k.firstString[0] == 'N' ? 0x02 : 0x05).u8(0x01).u8(0x01); };
    kSender.lengthBlock(kPageLedTimeout, 0xF0, 0x40, 0x06, pageBlock(p, 6, page, inputLight));
}

void Dal_Gorsk::setGroupKeyOled(int type, int page, P p)
{
    if (!twoLineFirmware())
        return setGroupKeyOled_3R(type, page, p);
    kSender.lengthBlock(kPageOledTimeout, 0xF0, 0x41, type, pageBlock(p, type, page, twoLineDisplay));
}

// For a type without pages the block is the sum byte alone.
void Dal_Gorsk::setGroupKeyOled_3R(int type, int page, P p)
{
    const QByteArray block = group(type) ? pageBlock(p, type, page, threeLineDisplay) : QByteArray(1, '\0');
    kSender.lengthBlock(kPageOledTimeout, 0xF0, 0x41, type, block);
}

void Dal_Gorsk::setKeyOled_New(int type, int page, int code, P p)
{
    if (!twoLineFirmware())
        return setKeyOled_3R(type, page, code, p);
    if (const KeyInfo *k = key(p, type, page, code))
        kSender.lengthBlock(kKeyTimeout, 0xF0, 0x43, 0, upTo(kBlockLimit, [&](BlockWriter &w) { twoLineDisplay(w.u16le(code), *k); }));
}

void Dal_Gorsk::setKeyOled_3R(int type, int page, int code, P p)
{
    const KeyInfo *k = key(p, type, page, code);
    if (!k)
        return;
    const QByteArray block = upTo(kBlockLimit, [&](BlockWriter &w) { threeLineDisplay(w.u8(0x01).u16le(code), *k); });
    qDebug() << "   3R -- nBufLen=" << block.size() - 1;
    kSender.lengthBlock(kKeyTimeout, 0xF0, 0x43, 0, block);
}

void Dal_Gorsk::getKeyLed_New(int code, P p) { kSender.command(p.nTimeOut, 0xF1, 0x42, 0, 0, 0, exact(3, [&](BlockWriter &w) { w.u16le(code); })); }
void Dal_Gorsk::getKeyOled_New(int code, P p) { kSender.command(p.nTimeOut, 0xF1, 0x43, 0, 0, 0, exact(3, [&](BlockWriter &w) { w.u16le(code); })); }
