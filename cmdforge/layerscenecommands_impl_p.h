/*
 * Defines the LayerSceneCommands members on top of a few helpers in the layerscene namespace.
 * Short commands go through cmd or cmdT with a group byte, an item byte and a few data bytes.
 * Block writes build a QByteArray with exact or upTo and a BlockWriter callback, then pass it to
 * blk or blkT with a block item and an index. The lookup helpers turn an out-of-range scene,
 * layer, port or entry into null, so a method can queue nothing instead of indexing past an array.
 * Per-model differences are read from LayerSceneTraits<P>.
 */
#ifndef LAYERSCENECOMMANDS_IMPL_P_H
#define LAYERSCENECOMMANDS_IMPL_P_H

// Member definitions of LayerSceneCommands: one line per command. Included only by the
// command-set source unit that instantiates the template, after its LayerSceneTraits.

#include "layerblocks_p.h"
#include "layerscenecommands.h"
#include "senderfamily_impl_p.h"
#include "toolbin.h"

#include <type_traits>
#include <utility>

namespace cmdforge {

namespace layerscene {

using namespace blocks;

// A short name for the model's traits, used wherever a definition consults the model.
template <class P>
using Traits = LayerSceneTraits<P>;

// The entry that stands for all ports, after the per-port entries.
template <class P>
int allPorts(const P &p)
{
    // With N entries in stDe this is N - 1; an empty stDe gives -1.
    return count(p.stDe) - 1;
}

// The display-enable index that stands for all ports: the model's port count where its traits
// give one (`dePortsAll`), else the last entry.
template <class P, class = void>
struct HasDePortsAll : std::false_type
{
};
// Detects, by substitution failure, whether Traits<P> declares a dePortsAll callable with a const
// P; only then does portByte consult it.
template <class P>
struct HasDePortsAll<P, std::void_t<decltype(Traits<P>::dePortsAll(std::declval<const P &>()))>> : std::true_type
{
};

// DAT2 of the per-port commands: 0xFF for all ports.
template <class P>
int portByte(const P &p, int port)
{
    // Example: with 5 stDe entries and no dePortsAll, allPorts is 4, so port 4 is sent as 0xFF and
    // port 2 as 2; with a dePortsAll returning 8, port 8 becomes 0xFF and port 4 goes as 4.
    if constexpr (HasDePortsAll<P>::value)
        return port == Traits<P>::dePortsAll(p) ? 0xFF : port;
    else
        return port == allPorts(p) ? 0xFF : port;
}

// Elements the blocks read, or null outside their lists. The stores are reached through
// their writable access, as every reader of them does.
template <class P>
auto *scene(P &p, int s)
{
    using Scene = std::remove_reference_t<decltype((*p.pSceneStore)[0])>;
    // Scene is taken from the store's element type, so the null result has the same pointer type
    // as a found scene; a null store pointer and an index outside the store both yield null.
    return p.pSceneStore && has(*p.pSceneStore, s) ? &(*p.pSceneStore)[s] : static_cast<Scene *>(nullptr);
}

// Null when the scene is missing or the layer index falls outside its stLayer.
template <class P>
auto *layer(P &p, int s, int l)
{
    auto *sc = scene(p, s);
    using Layer = std::remove_reference_t<decltype(sc->stLayer[0])>;
    // sc is tested before it is indexed; the decltype above only names a type and reads nothing.
    return sc && has(sc->stLayer, l) ? &sc->stLayer[l] : static_cast<Layer *>(nullptr);
}

template <class P>
auto *rotation(P &p, int s, int port)
{
    using Entry = std::remove_reference_t<decltype((*p.pRotationStore)[0][0])>;
    // Checks the store pointer, then the scene row, then the port within that row, in that order,
    // so no check reads a row that may not exist.
    if (!p.pRotationStore || !has(*p.pRotationStore, s) || !has((*p.pRotationStore)[s], port))
        return static_cast<Entry *>(nullptr);
    return &(*p.pRotationStore)[s][port];
}

template <class C>
auto *entry(C &c, int i)
{
    // The same lookup for any list in the record: the element's address, or null for an index that
    // has rejects.
    return has(c, i) ? &c[i] : nullptr;
}

// The 62-byte slot of the rotation scene block: rotation, projection and size of entry T,
// then the layer slot of L.
template <class T, class L>
void rotationSlot(BlockWriter &w, const T &t, const L &l)
{
    // The fields before layerSlot take 16 + 1 + 5 + 4 + 9 + 6 = 41 bytes, so kRotationSlotSize
    // (62) leaves 21 for layerSlot, the per-layer size setSceneDate also counts.
    w.u16le(t.rectPosX1).u16le(t.rectPosY1).u16le(t.rectPosX2).u16le(t.rectPosY2);
    w.u16le(t.rectPosX3).u16le(t.rectPosY3).u16le(t.rectPosX4).u16le(t.rectPosY4);
    w.u8(t.ro).u16le(t.nRotParam[0]).u16le(t.nRotParam[1]).u8(t.nRotParam[2]);
    w.u16le(t.nProjection[0]).u16le(t.nProjection[1]);
    for (int i = 2; i < 11; ++i)
        w.u8(t.nProjection[i]);
    w.u16le(t.nLayerW).u16le(t.nLayerH).u16le(t.nLayerRo);
    layerSlot(w, l);
}

template <class Scene>
void sceneLayers(BlockWriter &w, const Scene &s)
{
    // Layer slots go in stLayer order, then 16 entries of nSceneParam through lowBytes; the
    // callers count 21 bytes per layer plus 16.
    for (const auto &l : s.stLayer)
        layerSlot(w, l);
    lowBytes(w, s.nSceneParam, 16);
}

// a + b x f in unsigned arithmetic: a DAT byte computed from an argument keeps its low byte
// for any argument instead of overflowing.
inline int wrapped(int a, int b, int f = 1) { return int(unsigned(a) + unsigned(b) * unsigned(f)); }

// Fixed counts for blocks whose length does not follow the record: 32 containers, 32 Ms ports, and
// 16 rotation slots of 62 bytes, the first 4 of them filled.
constexpr int kFixedContainers = 32;
constexpr int kFixedCfgMsPorts = 32;
constexpr int kRotationSlots = 16;
constexpr int kRotationFilledSlots = 4;
constexpr int kRotationSlotSize = 62;

} // namespace layerscene

// Expands to the template header, return type and class name, so LSC::name(...) { ... } defines
// LayerSceneCommands<P>::name.
#define LSC template <class P> void LayerSceneCommands<P>

using namespace layerscene;

// System (0x68)
LSC::setFactory(P p) { cmd(p, 0x68, 0x06); }
// The set items of this group send record fields as DAT bytes in place of an index.
LSC::setDeviceState(P p) { cmd(p, 0x68, 0x10, p.nDeviceState); }
LSC::getDeviceState(P p) { cmd(p, 0x68, 0x11); }
LSC::savePage(int page, P p) { cmd(p, 0x68, 0x12, page); }
LSC::loadPage(int page, P p) { cmd(p, 0x68, 0x13, page); }
LSC::clearPage(int page, P p) { cmd(p, 0x68, 0x14, page); }
// The clear item with 0xFF in place of a page number.
LSC::clearAllPage(P p) { cmd(p, 0x68, 0x14, 0xFF); }
LSC::checkSavePage(int page, P p) { cmd(p, 0x68, 0x15, page); }
LSC::checkPageSDExists(P p) { cmd(p, 0x68, 0x17); }
LSC::setCurrentSceneIndex(int scene, P p) { cmd(p, 0x68, 0x18, scene); }
LSC::getCurrentSceneIndex(P p) { cmd(p, 0x68, 0x19); }
// Bypasses cmd: sendTo takes the target ip and the record's nTimeOut directly, with the two
// trailing data bytes 0.
LSC::setCurrentSceneIndexForSysPlan(int scene, QString ip, P p) { this->sender().sendTo(ip, p.nTimeOut, 0x68, 0x18, scene, 0, 0); }
LSC::saveCurrentScene(P p) { cmd(p, 0x68, 0x1A); }
// DAT2 = 1 followed by the scene sets this apart from saveCurrentScene, which sends the item
// alone.
LSC::saveScene(P p, int scene) { cmd(p, 0x68, 0x1A, 1, scene); }
// A fixed 3000 timeout through cmdT; the record supplies only the scene's nBackground, so a
// missing store or scene queues nothing.
LSC::setSaveCurrentBlackground(int s, P p) { if (auto *sc = scene(p, s)) cmdT(3000, 0x68, 0x1C, sc->nBackground); }
LSC::getCurrentBlackground(P p) { cmd(p, 0x68, 0x1D); }
LSC::getTemperature(P p) { cmd(p, 0x68, 0x21); }
LSC::getCurPage(P p) { cmd(p, 0x68, 0x23); }
// Value, then value >> 8: 300 goes as 300 and 1, whose low bytes are 0x2C and 0x01.
LSC::setAutoSaveTime(P p) { cmd(p, 0x68, 0x26, p.nAutoSaveTime, p.nAutoSaveTime >> 8); }
LSC::getAutoSaveTime(P p) { cmd(p, 0x68, 0x27); }
LSC::setDelay_Recall(P p) { cmd(p, 0x68, 0x28, p.nDelayRecall[0], p.nDelayRecall[1]); }
LSC::getDelay_Recall(P p) { cmd(p, 0x68, 0x29); }
LSC::setFanSpeed(P p) { cmd(p, 0x68, 0x2A, p.nFanMode, p.nFanSpeed); }
LSC::getFanSpeed(P p) { cmd(p, 0x68, 0x2B); }
LSC::resertInputEdid(P p) { cmd(p, 0x68, 0x34); }
LSC::setDelay_PowerON(P p) { cmd(p, 0x68, 0x46, p.nDelayPowerOn); }
LSC::getDelay_PowerON(P p) { cmd(p, 0x68, 0x47); }
// Same item 0x46 as setDelay_PowerON, with the delay taken from the argument rather than
// nDelayPowerOn.
LSC::setPowerOnDelayStart(P p, int delay) { cmd(p, 0x68, 0x46, delay); }
LSC::getPowerOnDelayStart(P p) { cmd(p, 0x68, 0x47); }
LSC::setOutputSwitch(P p) { cmd(p, 0x68, 0x48, p.nOutputSwitch); }
LSC::getOutputSwitch(P p) { cmd(p, 0x68, 0x49); }
LSC::set_MCU_VerSion(P p, int value1, int value2) { cmd(p, 0x68, 0xAA, value1, value2); }
LSC::get_MCU_VerSion(P p) { cmd(p, 0x68, 0xAB); }

// Versions (0x6A)
LSC::getComBoardVer(P p) { cmd(p, 0x6A, 0x03); }
LSC::getInputBoardVersion(int board, P p) { cmd(p, 0x6A, 0x09, board); }
LSC::getOutputBoardVersion(int board, P p) { cmd(p, 0x6A, 0x0B, board); }
LSC::getSN(P p) { cmd(p, 0x6A, 0x11); }

// Logo (0x71)
LSC::showLogo(int index, int logo, P p) { cmd(p, 0x71, 0x00, index, logo); }
LSC::grabLogo(int index, int logo, P p) { cmd(p, 0x71, 0x01, index, logo); }
LSC::getLogoExists(int index, int logo, P p) { cmd(p, 0x71, 0x03, index, logo); }
LSC::currShowLogo(int index, P p) { cmd(p, 0x71, 0x05, index); }
LSC::hideLogo(int index, P p) { cmd(p, 0x71, 0x06, index); }
LSC::checkSDExists(int index, P p) { cmd(p, 0x71, 0x09, index); }
LSC::clearLogo(P p) { cmd(p, 0x71, 0x0A); }
LSC::setLogoDisplayMode(int index, P p) { cmd(p, 0x71, 0x0C, index, p.nLogoDisplayMode); }
LSC::getLogoDisplayMode(int index, P p) { cmd(p, 0x71, 0x0D, index); }

// Take, cut, T-bar and black (0x78)
LSC::doTake(int value, P p) { cmdT(Traits<P>::takeTimeout ? Traits<P>::takeTimeout : p.nTimeOut, 0x78, 0x00, value); }
// Cut is the take item with DAT3 = 1; a traits takeTimeout of 0 falls back to the record's
// nTimeOut.
LSC::doCut(int value, P p) { cmdT(Traits<P>::takeTimeout ? Traits<P>::takeTimeout : p.nTimeOut, 0x78, 0x00, value, 1); }
// The T-bar commands reuse the take item with DAT2 0: DAT3 2 to start, 4 with value in DAT4 to
// end.
LSC::doTBarTake(P p) { cmd(p, 0x78, 0x00, 0, 2); }
LSC::doTBarTakeEnd(int value, P p) { cmd(p, 0x78, 0x00, 0, 4, value); }
// Reads no record: DAT2 = 1 with a fixed 3000 timeout.
LSC::doStdTake() { cmdT(3000, 0x78, 0x00, 1); }
LSC::doTakeForSysPlan(int value, QString ip, P p) { this->sender().sendTo(ip, p.nTimeOut, 0x78, 0x00, value, 0, 0); }
LSC::setTakeMode(int mode, P p) { cmd(p, 0x78, 0x02, mode); }
LSC::getTakeMode(P p) { cmd(p, 0x78, 0x03); }
LSC::setOperationMode(P p) { cmd(p, 0x78, 0x04, p.nOperationMode, p.nOperationParam[0], p.nOperationParam[1]); }
LSC::getOperationMode(P p) { cmd(p, 0x78, 0x05); }
LSC::setBlackSwitch(P p) { cmd(p, 0x78, 0x06, p.nBlackSwitch); }
LSC::getBlackSwitch(P p) { cmd(p, 0x78, 0x07); }
LSC::setTakeAlphaValue(int value, P p) { cmd(p, 0x78, 0x08, value); }
LSC::setTakeSwitch(P p) { cmd(p, 0x78, 0x0C, p.nTakeSwitch); }
LSC::getTakeSwitch(P p) { cmd(p, 0x78, 0x0D); }
LSC::getTakeDuetoContainer(int value, int type, P p) { cmd(p, 0x78, 0x11, value, type); }
LSC::getAlphaTimeDuetoContainer(P p) { cmd(p, 0x78, 0x15); }
// The mode goes in DAT2 and the input in DAT3; the get keeps the same layout with 0 in DAT2.
LSC::setH264InputWorkMode(P p, int input) { if (has(p.nH264InputWorkMode, input)) cmd(p, 0x78, 0x24, p.nH264InputWorkMode[input], input); }
LSC::getH264InputWorkMode(P p, int input) { cmd(p, 0x78, 0x25, 0, input); }

// H.264 preview (0x79); the set item is the odd one here
LSC::setPreviewHInputSignal(P p, int input, int window) { cmd(p, 0x79, 0x0C, input, window, 0x0A); }
LSC::movePreviewHInputSignal(P p, int input) { cmd(p, 0x79, 0x0E, input); }
LSC::getPreviewHInputSignal(P p, int input) { cmd(p, 0x79, 0x11, input); }
LSC::geth264defaultindex(P p) { cmd(p, 0x79, 0x12); }
LSC::seth264defaultindex(P p, int index) { cmd(p, 0x79, 0x13, index); }
LSC::getDefaultH264Ip(P p) { cmd(p, 0x79, 0x14); }

// Test pattern (0x7D); the colour command does not send the port
LSC::setTPMode(int port, P p) { if (has(p.nTPMode, port)) cmd(p, 0x7D, 0x00, port, p.nTPMode[port]); }
LSC::getTPMode(int port, P p) { cmd(p, 0x7D, 0x01, port); }
// The guard checks port against nTPColorR only, and no port byte is sent, just R, G and B.
LSC::setTPColor(int port, P p) { if (has(p.nTPColorR, port)) cmd(p, 0x7D, 0x02, p.nTPColorR[port], p.nTPColorG[port], p.nTPColorB[port]); }
LSC::getTPColor(P p) { cmd(p, 0x7D, 0x03); }

// Network: the four parts of an address in DAT1 to DAT4
LSC::setMaskIP(P p) { cmd(p, 0x84, p.nMaskIP[0], p.nMaskIP[1], p.nMaskIP[2], p.nMaskIP[3]); }
LSC::getMaskIP(P p) { cmd(p, 0x85, 0x00); }
LSC::setIP(P p) { cmd(p, 0x88, p.nIP[0], p.nIP[1], p.nIP[2], p.nIP[3]); }
LSC::getIP(P p) { cmd(p, 0x89, 0x00); }
LSC::setGateWayIP(P p) { cmd(p, 0x8C, p.nGateWayIP[0], p.nGateWayIP[1], p.nGateWayIP[2], p.nGateWayIP[3]); }
LSC::getGateWayIP(P p) { cmd(p, 0x8D, 0x00); }
LSC::setDHCPSwitch(P p) { cmd(p, 0x8E, 0x02, p.nDHCPSwitch); }
LSC::getDHCPSwitch(P p) { cmd(p, 0x8E, 0x03); }

// USB upgrade (0x9A)
LSC::setUSBUpgrade(int value, P p) { cmd(p, 0x9A, 0x80, value); }

// OSD and preview window (0xA0)
LSC::setMoreOSDScroll(P p) { cmd(p, 0xA0, 0x00, 0xFF, p.stOsd[allPorts(p)].nOsdScroll[0], p.stOsd[allPorts(p)].nOsdScroll[1]); }
LSC::getMoreOSDScroll(P p) { cmd(p, 0xA0, 0x01); }
LSC::setSaveOSD(int index, P p) { cmd(p, 0xA0, 0x02, index); }
LSC::clearSaveOSD(int index, P p) { cmd(p, 0xA0, 0x04, index); }
LSC::setPreviewSwitch(P p) { cmd(p, 0xA0, 0x10, p.nPreviewSwitch); }
LSC::getPreviewSwitch(P p) { cmd(p, 0xA0, 0x11); }
LSC::setPreviewColor(P p) { cmd(p, 0xA0, 0x12, p.nPreviewColor[0], p.nPreviewColor[1], p.nPreviewColor[2]); }
LSC::getPreviewColor(P p) { cmd(p, 0xA0, 0x13); }
LSC::setPreviewX(P p) { cmd(p, 0xA0, 0x14, p.nPreviewX, p.nPreviewX >> 8); }
LSC::getPreviewX(P p) { cmd(p, 0xA0, 0x15); }
LSC::setPreviewY(P p) { cmd(p, 0xA0, 0x16, p.nPreviewY, p.nPreviewY >> 8); }
LSC::getPreviewY(P p) { cmd(p, 0xA0, 0x17); }

// Output format, custom format, advanced timing and genlock (0x74)
LSC::setOutFormat(P p) { cmd(p, 0x74, 0x00, 0, p.nOutFormat); }
LSC::getOutFormat(P p) { cmd(p, 0x74, 0x01); }
// Every set in this group except the two genlock sets and reBootOutH264 puts a sub-index in DAT2:
// 0 for the plain timings, and 0, 1, 2 for custom width, height and frequency, with 3 to apply
// them.
LSC::setAdvancedTimingOutHTotal(P p) { cmd(p, 0x74, 0x02, 0, p.nAdvancedTimingOutHTotal, p.nAdvancedTimingOutHTotal >> 8); }
LSC::getAdvancedTimingOutHTotal(P p) { cmd(p, 0x74, 0x03); }
LSC::setAdvancedTimingOutVTotal(P p) { cmd(p, 0x74, 0x04, 0, p.nAdvancedTimingOutVTotal, p.nAdvancedTimingOutVTotal >> 8); }
LSC::getAdvancedTimingOutVTotal(P p) { cmd(p, 0x74, 0x05); }
LSC::setAdvancedTimingOutHSize(P p) { cmd(p, 0x74, 0x06, 0, p.nAdvancedTimingOutHSize, p.nAdvancedTimingOutHSize >> 8); }
LSC::getAdvancedTimingOutHSize(P p) { cmd(p, 0x74, 0x07); }
LSC::setAdvancedTimingOutVSize(P p) { cmd(p, 0x74, 0x08, 0, p.nAdvancedTimingOutVSize, p.nAdvancedTimingOutVSize >> 8); }
LSC::getAdvancedTimingOutVSize(P p) { cmd(p, 0x74, 0x09); }
LSC::setAdvancedTimingOutHPos(P p) { cmd(p, 0x74, 0x0A, 0, p.nAdvancedTimingOutHPos, p.nAdvancedTimingOutHPos >> 8); }
LSC::getAdvancedTimingOutHPos(P p) { cmd(p, 0x74, 0x0B); }
LSC::setAdvancedTimingOutVPos(P p) { cmd(p, 0x74, 0x0C, 0, p.nAdvancedTimingOutVPos, p.nAdvancedTimingOutVPos >> 8); }
LSC::getAdvancedTimingOutVPos(P p) { cmd(p, 0x74, 0x0D); }
LSC::setAdvancedTimingOutPolarity(P p) { cmd(p, 0x74, 0x0E, 0, p.nAdvancedTimingOutPolarity[0], p.nAdvancedTimingOutPolarity[1]); }
LSC::getAdvancedTimingOutPolarity(P p) { cmd(p, 0x74, 0x0F); }
LSC::setAdvancedTimingOutSyncWidth(P p) { cmd(p, 0x74, 0x10, 0, p.nAdvancedTimingOutSyncWidth[0], p.nAdvancedTimingOutSyncWidth[1]); }
LSC::getAdvancedTimingOutSyncWidth(P p) { cmd(p, 0x74, 0x11); }
LSC::setAdvancedTimingOutColorSpace(P p) { cmd(p, 0x74, 0x12, 0, p.nAdvancedTimingOutColorSpace); }
LSC::getAdvancedTimingOutColorSpace(P p) { cmd(p, 0x74, 0x13); }
LSC::setOutCustomFormatWidth(P p) { cmd(p, 0x74, 0x16, 0, p.nOutCustomFormatWidth, p.nOutCustomFormatWidth >> 8); }
LSC::getOutCustomFormatWidth(P p) { cmd(p, 0x74, 0x17, 0); }
LSC::setOutCustomFormatHeight(P p) { cmd(p, 0x74, 0x16, 1, p.nOutCustomFormatHeight, p.nOutCustomFormatHeight >> 8); }
LSC::getOutCustomFormatHeight(P p) { cmd(p, 0x74, 0x17, 1); }
LSC::setOutCustomFormatFreq(P p) { cmd(p, 0x74, 0x16, 2, p.nOutCustomFormatFreq, p.nOutCustomFormatFreq >> 8); }
LSC::getOutCustomFormatFreq(P p) { cmd(p, 0x74, 0x17, 2); }
LSC::setOutCustomFormat(P p) { cmd(p, 0x74, 0x16, 3); }
LSC::setOutGenlockFormat(P p) { cmd(p, 0x74, 0x18, p.nOutGenlockFormat); }
LSC::getOutGenlockFormat(P p) { cmd(p, 0x74, 0x19); }
LSC::setGenlockInputSource(P p) { cmd(p, 0x74, 0x1A, p.nGenlockInputSource); }
LSC::getGenlockInputSource(P p) { cmd(p, 0x74, 0x1B); }
LSC::getInGenlockFormat(P p) { cmd(p, 0x74, 0x1F); }
LSC::reBootOutH264(P p, int output) { cmd(p, 0x74, 0x50, output); }

// Split (0x75)
LSC::setTwoSpliteMode(P p) { cmd(p, 0x75, 0x42, p.nTwoSpliteMode); }
LSC::getTwoSpliteMode(P p) { cmd(p, 0x75, 0x43); }

// Output (0x76); brightness is one value, the port only says where it applies
LSC::setOutAlphaTime(P p) { const int t = milliseconds(p.nOutAlphaTime); cmd(p, 0x76, 0x02, 0, t, t >> 8); }
LSC::getOutAlphaTime(P p) { cmd(p, 0x76, 0x03); }
// Only DAT2 changes with port, through portByte; the value is the single nOutPutBrightness.
LSC::setOutPutBrightness(int port, P p) { cmd(p, 0x76, 0x20, portByte(p, port), p.nOutPutBrightness); }
LSC::getOutPutBrightness(int port, P p) { cmd(p, 0x76, 0x21, portByte(p, port)); }
// Both the set and the get queue nothing for a port outside nOutput3DState.
LSC::setOutput3DState(P p, int port) { if (has(p.nOutput3DState, port)) cmd(p, 0x76, 0x22, port, p.nOutput3DState[port]); }
LSC::getOutput3DState(P p, int port) { if (has(p.nOutput3DState, port)) cmd(p, 0x76, 0x23, port); }
LSC::setOutputMode(P p, int mode) { cmd(p, 0x76, 0x30, 0, mode); }
LSC::getOutputMode(P p) { cmd(p, 0x76, 0x31); }
// The same bytes as setOutputMode and getOutputMode.
LSC::setRotationOutputMode(P p, int mode) { cmd(p, 0x76, 0x30, 0, mode); }
LSC::getRotationOutputMode(P p) { cmd(p, 0x76, 0x31); }
LSC::setRotationSignal(P p, int port, int signal) { cmd(p, 0x76, 0x34, port, signal); }
LSC::getRotationSignal(P p, int port) { cmd(p, 0x76, 0x35, port); }

// Input, USB player and H.264 input boards (0x77); `type` is the media type
LSC::getUSBFileCount(int type, P p) { cmd(p, 0x77, 0x21, type); }
// file spans two DAT bytes, low part first, so indices above 255 fit.
LSC::getUSBFileName(int type, int file, P p) { cmd(p, 0x77, 0x23, type, file, file >> 8); }
LSC::setUSBCurFileIndex(int type, P p) { cmd(p, 0x77, 0x24, type, p.nUSBCurFileIndex, p.nUSBCurFileIndex >> 8); }
LSC::getUSBCurFileIndex(int type, P p) { cmd(p, 0x77, 0x25, type); }
LSC::getUSBCurMovieTotalTime(int type, P p) { cmd(p, 0x77, 0x27, type); }
LSC::setUSBCurPlayTime(int type, P p) { cmd(p, 0x77, 0x28, type, p.nUSBCurPlayTime, p.nUSBCurPlayTime >> 8); }
LSC::getUSBCurPlayTime(int type, P p) { cmd(p, 0x77, 0x29, type); }
LSC::setUSBCurPlayType(int type, P p) { cmd(p, 0x77, 0x2A, type, p.nUSBCurPlayType); }
LSC::getUSBCurPlayType(int type, P p) { cmd(p, 0x77, 0x2B, type); }
LSC::setUSBCurPicPlayTotalTime(int type, P p) { cmd(p, 0x77, 0x2C, type, p.nUSBCurPicPlayTotalTime, p.nUSBCurPicPlayTotalTime >> 8); }
LSC::getUSBCurPicPlayTotalTime(int type, P p) { cmd(p, 0x77, 0x2D, type); }
LSC::setUSBPlayMode(int type, P p) { cmd(p, 0x77, 0x2E, type, p.nUSBPlayMode); }
LSC::getUSBPlayMode(int type, P p) { cmd(p, 0x77, 0x2F, type); }
LSC::setUSBPlayState(int type, P p) { cmd(p, 0x77, 0x30, type, p.nUSBPlayState); }
LSC::getUSBPlayState(int type, P p) { cmd(p, 0x77, 0x31, type); }
LSC::setUSBFileToBank(P p) { cmd(p, 0x77, 0x32, p.nUSBFileToBankA, p.nUSBFileToBankB, p.nUSBFileToBankC); }
LSC::getUSBFileToBank(int type, int file, P p) { cmd(p, 0x77, 0x33, type, file); }
LSC::setByPassMode(int input, P p) { if (has(p.nByPassMode, input)) cmd(p, 0x77, 0x40, input, p.nByPassMode[input]); }
LSC::getByPassMode(int input, P p) { cmd(p, 0x77, 0x41, input); }
// Uses a 240000 timeout through cmdT instead of the record's nTimeOut.
LSC::setInput3DState(P p, int input) { if (has(p.nInput3DState, input)) cmdT(240000, 0x77, 0x42, input, p.nInput3DState[input]); }
LSC::getInput3DState(P p, int input) { if (has(p.nInput3DState, input)) cmd(p, 0x77, 0x43, input); }
LSC::reBootInH264(P p, int input) { cmd(p, 0x77, 0x50, input); }

// Display enable (0x86); Y comes before X
LSC::setDeSwitch(int port, P p) { if (has(p.stDe, port)) cmd(p, 0x86, 0x00, portByte(p, port), p.stDe[port].nDeSwitch); }
// The sets check port against stDe before reading stDe[port]; the gets send portByte(port) without
// a check, so any port gets a request.
LSC::getDeSwitch(int port, P p) { cmd(p, 0x86, 0x01, portByte(p, port)); }
LSC::setDeY(int port, P p) { if (has(p.stDe, port)) cmd(p, 0x86, 0x02, portByte(p, port), p.stDe[port].nDeY, p.stDe[port].nDeY >> 8); }
LSC::getDeY(int port, P p) { cmd(p, 0x86, 0x03, portByte(p, port)); }
LSC::setDeX(int port, P p) { if (has(p.stDe, port)) cmd(p, 0x86, 0x04, portByte(p, port), p.stDe[port].nDeX, p.stDe[port].nDeX >> 8); }
LSC::getDeX(int port, P p) { cmd(p, 0x86, 0x05, portByte(p, port)); }
LSC::setDeWidth(int port, P p) { if (has(p.stDe, port)) cmd(p, 0x86, 0x06, portByte(p, port), p.stDe[port].nDeWidth, p.stDe[port].nDeWidth >> 8); }
LSC::getDeWidth(int port, P p) { cmd(p, 0x86, 0x07, portByte(p, port)); }
LSC::setDeHeight(int port, P p) { if (has(p.stDe, port)) cmd(p, 0x86, 0x08, portByte(p, port), p.stDe[port].nDeHeight, p.stDe[port].nDeHeight >> 8); }
LSC::getDeHeight(int port, P p) { cmd(p, 0x86, 0x09, portByte(p, port)); }
LSC::setDeOutputMode(int port, P p) { if (has(p.stDe, port)) cmd(p, 0x86, 0x0A, portByte(p, port), p.stDe[port].nDeOutputMode); }
LSC::getDeOutputMode(int port, P p) { cmd(p, 0x86, 0x0B, portByte(p, port)); }
// Two polarity values as they are, unlike the 16-bit fields of this group, which go as value and
// value >> 8.
LSC::setDePolarity(int port, P p) { if (has(p.stDe, port)) cmd(p, 0x86, 0x0C, portByte(p, port), p.stDe[port].nDePolarity[0], p.stDe[port].nDePolarity[1]); }
LSC::getDePolarity(int port, P p) { cmd(p, 0x86, 0x0D, portByte(p, port)); }
LSC::setDeDataRange(int port, P p) { if (has(p.stDe, port)) cmd(p, 0x86, 0x0E, portByte(p, port), p.stDe[port].nDeDataRange); }
LSC::getDeDataRange(int port, P p) { cmd(p, 0x86, 0x0F, portByte(p, port)); }
LSC::setDeOutputSignal(int port, P p) { if (has(p.stDe, port)) cmd(p, 0x86, 0x14, portByte(p, port), p.stDe[port].nDeOutputSignal); }
LSC::getDeOutputSignal(int port, P p) { cmd(p, 0x86, 0x15, portByte(p, port)); }

// Clock and bank play (0x8B); the two tables go with DAT3 = DAT4 = 0
LSC::setBankPlayYear(P p) { cmd(p, 0x8B, 0x00, 0, p.nBankPlayYear / 100, p.nBankPlayYear % 100); }
LSC::getBankPlayYear(P p) { cmd(p, 0x8B, 0x01, 0); }
// The year above goes as hundreds and remainder: a value of 1234 goes as 12 and 34. Date and week
// use the same item with DAT2 1 and 2.
LSC::setBankPlayDate(P p) { cmd(p, 0x8B, 0x00, 1, p.nBankPlayMonth, p.nBankPlayDay); }
LSC::getBankPlayDate(P p) { cmd(p, 0x8B, 0x01, 1); }
LSC::setBankPlayWeek(P p) { cmd(p, 0x8B, 0x00, 2, p.nBankPlayWeek); }
LSC::getBankPlayWeek(P p) { cmd(p, 0x8B, 0x01, 2); }
LSC::setBankPlayTime(P p) { cmd(p, 0x8B, 0x02, p.nBankPlayHour, p.nBankPlayMinute, p.nBankPlaySecond); }
LSC::getBankPlayTime(P p) { cmd(p, 0x8B, 0x03); }
// Builds a 145-byte payload of 144 low bytes and sends it through sender().command under 0x8B item
// 0x04 with DAT2 1, not through blk.
LSC::setBankPlayLoopTiming(P p) { const QByteArray b = exact(145, [&](BlockWriter &w) { lowBytes(w, p.nBankPlayLoopTiming, 144); }); this->sender().command(p.nTimeOut, 0x8B, 0x04, 1, 0, 0, b); }
LSC::getBankPlayLoopTiming(P p) { cmd(p, 0x8B, 0x05, 1); }
LSC::setBankPlayClockSwitch(P p) { cmd(p, 0x8B, 0x06, p.nBankPlayClockSwitch); }
LSC::getBankPlayClockSwitch(P p) { cmd(p, 0x8B, 0x07); }
// The same pattern with 128 entries, size 129, under item 0x08.
LSC::setBankPlayLoopTimes(P p) { const QByteArray b = exact(129, [&](BlockWriter &w) { lowBytes(w, p.nBankPlayLoopTimes, 128); }); this->sender().command(p.nTimeOut, 0x8B, 0x08, 1, 0, 0, b); }
LSC::getBankPlayLoopTimes(P p) { cmd(p, 0x8B, 0x09, 1); }
LSC::setBankPlayClock_LoopSwitch(P p) { cmd(p, 0x8B, 0x0A, p.nBankPlayClockLoopSwitch); }
LSC::getBankPlayClock_LoopSwitch(P p) { cmd(p, 0x8B, 0x0B); }
LSC::setEquipmentClock(P) {}
LSC::getEquipmentClock(P) {}

// Block writes (0xF0)
LSC::setLayerDate(int s, int l, P p) { if (auto *e = layer(p, s, l)) blk(p, 0x01, l, exact(20, [&](BlockWriter &w) { layerWindows(w, *e); })); }
// Block 0x01 is indexed by the layer alone; the scene only picks which stored layer is read. This
// form is one byte longer than setLayerDate, for nLayerMs.
LSC::setLayerDateMs(int s, int l, P p) { if (auto *e = layer(p, s, l)) blk(p, 0x01, l, exact(21, [&](BlockWriter &w) { layerWindows(w, *e); w.u8(e->nLayerMs); })); }
LSC::setLayerAlphaAndOrder(int s, P p)
{
    // All alphas first, then all orders: 8 layers give 16 bytes, and exact is given 17, one more
    // than the writer puts, as with the other blocks here.
    if (auto *sc = scene(p, s))
        blk(p, 0x02, s, exact(2 * count(sc->stLayer) + 1, [&](BlockWriter &w) {
                for (const auto &l : sc->stLayer)
                    w.u8(l.nAlpha);
                for (const auto &l : sc->stLayer)
                    w.u8(l.nOrder);
            }));
}
// Four 16-bit words per port, 8 bytes each: 4 ports give 32 bytes and a size of 33.
LSC::setOutPortCfg(P p) { blk(p, 0x05, 0, exact(8 * count(p.stOutPort) + 1, [&](BlockWriter &w) { for (const auto &o : p.stOutPort) words(w, o.nCfg, 4); })); }
LSC::setOutPortCfgMs(P p)
{
    // Always 32 ports, whatever count(p.stOutPort) is: 256 bytes of config words and 32 Ms bytes,
    // size 289.
    blk(p, 0x05, 0, exact(9 * kFixedCfgMsPorts + 1, [&](BlockWriter &w) {
            for (int k = 0; k < kFixedCfgMsPorts; ++k)
                words(w, p.stOutPort[k].nCfg, 4);
            for (int k = 0; k < kFixedCfgMsPorts; ++k)
                w.u8(p.stOutPort[k].nCfgMs);
        }));
}
// Two single bytes and two dwords: 2 + 4 + 4 = 10 bytes, size 11.
LSC::setUserSetting(P p) { blk(p, 0x07, 0, exact(11, [&](BlockWriter &w) { w.u8(p.nUserSetting[0]).u8(p.nUserSetting[1]); dword(w, p.nUserSetting[2]); dword(w, p.nUserSetting[3]); })); }
// Each layer slot is 21 bytes, followed by 16 scene parameters and the background byte: 8 layers
// make 168 + 16 + 1 = 185 bytes, size 186 = 21 x 8 + 18.
LSC::setSceneDate(int s, P p) { if (auto *sc = scene(p, s)) blk(p, 0x08, s, exact(21 * count(sc->stLayer) + 18, [&](BlockWriter &w) { sceneLayers(w, *sc); w.u8(sc->nBackground); })); }
LSC::setSceneDateMs(int s, P p)
{
    auto *sc = scene(p, s);
    if (!sc)
        return;
    const int ports = count(p.stOutPort), layers = count(sc->stLayer);
    // With 8 layers and 4 ports: 168 layer bytes, 16 parameters, 4 copies of nBackground and 8 Ms
    // bytes make 196, size 22 x 8 + 16 + 4 + 1 = 197. The block goes with a 180000 timeout.
    blkT(180000, 0x08, s, exact(22 * layers + 16 + ports + 1, [&](BlockWriter &w) {
             sceneLayers(w, *sc);
             w.fill(quint8(sc->nBackground), ports);
             for (const auto &l : sc->stLayer)
                 w.u8(l.nLayerMs);
         }));
}
LSC::setInProperty(int input, P p)
{
    if (auto *e = entry(p.stInProperty, input))
        blkT(20000, 0x09, input, exact(34, [&](BlockWriter &w) {
                 words(w, e->nInRect, 4);
                 words(w, e->nInRect2, 4);
                 for (int i = 0; i < 16; ++i)
                     w.u8(i == 4 && !Traits<P>::inPropertySendsByte4 ? 0 : e->nInValue[i]);
                 w.u8(e->nInValue[16]);
             }));
}
// The same block item as setInProperty but with only 12 value bytes: 28 bytes, size 29, under the
// record's timeout.
LSC::setInputSignal_4k(P p, int input) { if (auto *e = entry(p.stInProperty, input)) blk(p, 0x09, input, exact(29, [&](BlockWriter &w) { words(w, e->nInRect, 4); words(w, e->nInRect2, 4); lowBytes(w, e->nInValue, 12); })); }
LSC::setDskInfo(int index, P p) { if (auto *e = entry(p.stDskInfo, index)) blk(p, 0x0B, index, exact(11, [&](BlockWriter &w) { lowBytes(w, e->nDskValue, 10); })); }
LSC::setInputPortEdid(uchar *data, int port, int len, P p)
{
    // len 0 with null data passes and writes no bytes; the + 1 keeps the payload one byte under
    // kEdidLimit, like the margin of the fixed blocks.
    if (len < 0 || len + 1 > kEdidLimit || (len > 0 && !data))
        return;
    // port goes as the block index unchecked.
    blk(p, 0x0C, port, upTo(kEdidLimit, [&](BlockWriter &w) { w.bytes(data, len); }));
}
LSC::setOutPortRotate(P p) { blk(p, 0x0D, 0, exact(count(p.stOutPort) + 1, [&](BlockWriter &w) { for (const auto &o : p.stOutPort) w.u8(o.nRotate); })); }
LSC::setOSD(int window, int mode, P p)
{
    // mode 0 needs window inside stOsd; mode 1 sends the all-ports entry as index 0xFF; any other
    // mode queues nothing.
    if (mode == 0 && has(p.stOsd, window))
        blk(p, 0x0F, window, osd(p.stOsd[window]));
    else if (mode == 1)
        blk(p, 0x0F, 0xFF, osd(p.stOsd[allPorts(p)]));
}
LSC::setOSDData(int index, int mode, P p)
{
    if (mode == 0 && has(p.stOsdData, index)) {
        // When the traits give a non-null label, the entry's bitmap byte count is logged after it
        // before sending.
        if (Traits<P>::osdDataDebugLabel)
            qDebug().noquote() << QString::fromLatin1(Traits<P>::osdDataDebugLabel) + QString::number(osdBitmapBytes(p.stOsdData[index]));
        blk(p, 0x10, index, osdData(p.stOsdData[index]));
    } else if (mode == 1) {
        blk(p, 0x10, 0xFF, osdData(p.stOsdData[allPorts(p)]));
    }
}
LSC::setOutportConfig(int index, P p) { if (has(p.nOutportConfig, index)) blk(p, 0x11, index, exact(17, [&](BlockWriter &w) { words(w, p.nOutportConfig[index], 8); })); }
// Interleaves pairs, entry i and then entry i + 8 for i from 0 to 7: 16 bytes, size 17.
LSC::setLoopToSignal(P p) { blk(p, 0x12, 0, exact(17, [&](BlockWriter &w) { for (int i = 0; i < 8; ++i) w.u8(p.nLoopToSignal[i]).u8(p.nLoopToSignal[i + 8]); })); }
// One low byte per nPreviewPort entry, so the size follows the array.
LSC::setPreviewPort(P p) { blk(p, 0x14, 0, exact(count(p.nPreviewPort) + 1, [&](BlockWriter &w) { lowBytes(w, p.nPreviewPort, count(p.nPreviewPort)); })); }
LSC::setLcdBorderSetting(P p) { blk(p, 0x16, 0, exact(8 * count(p.nLcdBorderSetting) + 1, [&](BlockWriter &w) { for (const auto &port : p.nLcdBorderSetting) words(w, port, 4); })); }
// Only scenes inside nSceneLayerLocked are sent, one byte per entry of that scene's row, with a
// 240000 timeout.
LSC::setSceneLayerLocked(int s, P p) { if (has(p.nSceneLayerLocked, s)) blkT(240000, 0x17, s, exact(count(p.nSceneLayerLocked[s]) + 1, [&](BlockWriter &w) { lowBytes(w, p.nSceneLayerLocked[s], count(p.nSceneLayerLocked[s])); })); }
LSC::setInputParm_4k(P p, int input)
{
    // input must pass both the traits limit inputParm4kInputs and the record's array size.
    if (input >= 0 && input < Traits<P>::inputParm4kInputs && has(p.stInputParm4K, input))
        blkT(240000, 0x18, input, inputParm4k(p.stInputParm4K[input]));
}
// width, height, rate and flag come from the arguments, and only port is bounded, by edid4kPorts.
LSC::setEDIDParm_4k(P p, int port, int width, int height, int rate, bool flag) { Q_UNUSED(p); if (port >= 0 && port < Traits<P>::edid4kPorts) blkT(240000, 0x19, port, edidParm4k(width, height, rate, flag)); }
LSC::setSceneLayerGroupNum(int s, P p) { if (has(p.nSceneLayerGroupNum, s)) blk(p, 0x1A, s, exact(count(p.nSceneLayerGroupNum[s]) + 1, [&](BlockWriter &w) { lowBytes(w, p.nSceneLayerGroupNum[s], count(p.nSceneLayerGroupNum[s])); })); }
LSC::setPreviewHip(P p, QByteArray data) { blk(p, 0x20, 0, upTo(kPreviewHipLimit, [&](BlockWriter &w) { w.bytes(data); })); }
LSC::setPreviewHCodeResolute(P p, QByteArray data) { blk(p, 0x20, 1, upTo(kPreviewHipLimit, [&](BlockWriter &w) { w.bytes(data); })); }
// The block index is 0x31 + index: index 2 gives 0x33. The traits' webAddressItems is passed to
// the builder.
LSC::setWebAddress(P p, int index) { if (has(p.listWebAddress, index)) blk(p, 0x20, 0x31 + index, webAddress(p.listWebAddress[index], p.listWebAddress2[index], Traits<P>::webAddressItems, index)); }
// input is only the block index; the payload is built from strH264InputIp whatever the input.
LSC::seth264inputip(P p, int input) { blk(p, 0x21, input, h264InputIp(p.strH264InputIp)); }
LSC::setH264InputDisplayPic(P p, int input) { if (has(p.nH264InputDisplayPic, input)) blk(p, 0x23, input, exact(2, [&](BlockWriter &w) { w.u8(p.nH264InputDisplayPic[input]); })); }
LSC::setHotBackup(P p) { blk(p, 0x24, 0, hotBackup(p.nHotBackupSwitch, p.listHotBackupItem, p.listHotBackupGroup)); }
LSC::seth264inputrtsp(P p, int input, int stream)
{
    // input x 8 + stream must fit DAT2, or two inputs would share it.
    if (has(p.listH264InputRtsp, input) && stream >= 0 && stream < 8 && input * 8 + stream <= 0xFF && has(p.listH264InputRtsp[input], stream))
        blk(p, 0x25, input * 8 + stream, rtsp(p.listH264InputRtsp[input][stream]));
}
LSC::set4k60InputProperty(P p, int input)
{
    auto *e = entry(p.st4K60InputProperty, input);
    if (!e)
        return;
    // The block is built once, so the logged bytes and the sent bytes agree; the log lists every
    // byte but the last, separated by spaces.
    const QByteArray b = input4k60(*e);
    QString line;
    for (int i = 0; i + 1 < b.size(); ++i)
        line += QString::number(quint8(b.at(i))) + QLatin1Char(' ');
    qDebug().noquote() << line;
    blk(p, 0x27, input, b);
}
LSC::set4k60CropInfo(P p, int index)
{
    if (auto *e = entry(p.st4K60CropInfo, index))
        blk(p, 0x2B, index, crop4k60(*e));
}
LSC::setOutputRotation(P p, int s, int port)
{
    auto *t = rotation(p, s, port);
    if (!t)
        return;
    // 16 bytes of corners and one ro byte: 17, size 18.
    blk(p, 0x2C, port, exact(18, [&](BlockWriter &w) {
            w.u16le(t->rectPosX1).u16le(t->rectPosY1).u16le(t->rectPosX2).u16le(t->rectPosY2);
            w.u16le(t->rectPosX3).u16le(t->rectPosY3).u16le(t->rectPosX4).u16le(t->rectPosY4).u8(t->ro);
        }));
    // Logs only when the traits set rotationDebugLine; values are masked to 16 bits and ro to 8,
    // so negatives print in their unsigned form.
    if (Traits<P>::rotationDebugLine) {
        const int v[] = {t->rectPosX1, t->rectPosY1, t->rectPosX2, t->rectPosY2, t->rectPosX3, t->rectPosY3, t->rectPosX4, t->rectPosY4};
        QStringList items{QString::fromLatin1(Traits<P>::className) + " setOutputRotation() 0xf0 0x2c ", " portIndex = ", QString::number(port)};
        // Labels alternate X and Y: i = 0 gives rectPosX1, and i = 3 gives rectPosY2.
        for (int i = 0; i < 8; ++i)
            items << QString(" rectPos%1%2 = ").arg(i % 2 ? 'Y' : 'X').arg(i / 2 + 1) << QString::number(v[i] & 0xFFFF);
        debugLine(items << " ro = " << QString::number(t->ro & 0xFF));
    }
}
// Two 16-bit projection values, then bytes 2 to 10: 4 + 9 = 13, size 14.
LSC::setOutputProjection(P p, int s, int port) { if (auto *t = rotation(p, s, port)) blk(p, 0x2D, port, exact(14, [&](BlockWriter &w) { words(w, t->nProjection, 2); for (int i = 2; i < 11; ++i) w.u8(t->nProjection[i]); })); }
LSC::setCurrSceneLayerXYWHR(P p, int l)
{
    // The record's current scene picks the row and the layer picks the entry in it, as the port
    // does for setOutputRotation.
    auto *t = rotation(p, p.nCurrSceneIndex, l);
    if (!t)
        return;
    const bool port = Traits<P>::currentLayerSendsPort;
    // Width, height and rotation (6), mark (1) and x, y (4) make 11 bytes, 12 with the port byte
    // when the traits ask for it; the sizes are 12 and 13.
    blk(p, 0x33, l, exact(port ? 13 : 12, [&](BlockWriter &w) {
            w.u16le(t->nLayerW).u16le(t->nLayerH).u16le(t->nLayerRo).u8(t->nLayerMark).u16le(t->nLayerX).u16le(t->nLayerY);
            if (port)
                w.u8(t->nLayerPort);
        }));
    // Unlike setOutputRotation, this line is logged whatever the traits say.
    auto n = [](int v) { return QString::number(v & 0xFFFF); };
    QStringList items{"---" + QString::fromLatin1(Traits<P>::className) + " setCurrSceneLayerXYWHR() 0xf0 0x33", " x = ", n(t->nLayerX), " y = ", n(t->nLayerY), " w = ", n(t->nLayerW), " h = ", n(t->nLayerH)};
    if (port)
        items << " port = " << QString::number(t->nLayerPort & 0xFF);
    debugLine(items << " ro = " << n(t->nLayerRo));
}
LSC::setTakeDuetoContainer(int value, int type, P p)
{
    // type selects nTake0, nTake1 or nTake2 for each container; value is the block index as given.
    if (type < 0 || type > 2)
        return;
    blk(p, 0x38, value, exact(count(p.stTakeContainer) + 1, [&](BlockWriter &w) {
            for (const auto &c : p.stTakeContainer)
                w.u8(type == 0 ? c.nTake0 : type == 1 ? c.nTake1 : c.nTake2);
        }));
}
// Fixed at 32 containers: 32 black bytes, size 33.
LSC::setBlackDuetoContainer(P p) { blk(p, 0x39, 0, exact(kFixedContainers + 1, [&](BlockWriter &w) { for (int k = 0; k < kFixedContainers; ++k) w.u8(p.stTakeContainer[k].nBlack); })); }
// 32 converted alpha times as 16-bit values: 64 bytes, size 65.
LSC::setAlphaTimeDuetoContainer(P p) { blk(p, 0x3A, 0, exact(2 * kFixedContainers + 1, [&](BlockWriter &w) { for (int k = 0; k < kFixedContainers; ++k) w.u16le(milliseconds(p.stTakeContainer[k].nAlphaTime)); })); }
// For each container, four 16-bit rect words and 3 value bytes, 11 bytes: 352 for 32, size 353.
LSC::setContainerParam(P p) { blk(p, 0x3B, 0, exact(11 * kFixedContainers + 1, [&](BlockWriter &w) { for (int k = 0; k < kFixedContainers; ++k) { words(w, p.stContainer[k].nContainerRect, 4); lowBytes(w, p.stContainer[k].nContainerValue, 3); } })); }
LSC::setTakeAlphaDuetoContainer(P p, QByteArray data) { blk(p, 0x3D, 0, upTo(kPreviewHipLimit, [&](BlockWriter &w) { w.bytes(data); })); }
LSC::setRotationSceneData(int s, P p)
{
    // Slots 0 to 3 carry the first four entries and layers of the scene; the rest stay 0.
    for (int i = 0; i < kRotationFilledSlots; ++i) {
        // All four entries and layers are checked before anything is built, so the writer below
        // can dereference them.
        if (!rotation(p, s, i) || !layer(p, s, i))
            return;
    }
    // The 4 filled slots take 248 bytes and the fill adds 12 x 62 + 1 = 745, 993 in all; the size
    // is 16 x 62 + 2 = 994.
    blk(p, 0x41, s, exact(kRotationSlots * kRotationSlotSize + 2, [&](BlockWriter &w) {
            for (int i = 0; i < kRotationFilledSlots; ++i)
                rotationSlot(w, *rotation(p, s, i), *layer(p, s, i));
            w.fill(0, (kRotationSlots - kRotationFilledSlots) * kRotationSlotSize + 1);
        }));
}
LSC::setOutPortEdid(P) {}

// Block reads (0xF1)
LSC::getLayerDate(int layer, P p) { cmd(p, 0xF1, 0x00, layer); }
// A fixed 6000 timeout; the record is not read.
LSC::getInputPortInfo(P) { cmdT(6000, 0xF1, 0x03); }
LSC::getOutputPortInfo(P p) { cmd(p, 0xF1, 0x04); }
LSC::getOutPortCfg(P p) { cmd(p, 0xF1, 0x05); }
LSC::getProgramLayerDat(int layer, P p) { cmd(p, 0xF1, 0x06, layer); }
LSC::getUserSetting(P p) { cmd(p, 0xF1, 0x07); }
LSC::getSceneDate(int scene, P p) { cmd(p, 0xF1, 0x08, scene); }
LSC::getInProperty(int input, P p) { cmd(p, 0xF1, 0x09, input); }
LSC::getInputSignal_4k(P p, int input) { cmd(p, 0xF1, 0x09, input); }
// One read per card from 0 to inputCards - 1 with a 5000 timeout; an inputCards of 0 sends
// nothing.
LSC::getInputCardInfo(P p) { Q_UNUSED(p); for (int card = 0; card < Traits<P>::inputCards; ++card) cmdT(5000, 0xF1, 0x0A, card); }
LSC::getDskInfo(int index, P p) { cmd(p, 0xF1, 0x0B, index); }
LSC::getInputPortEdid(int port, P p) { cmd(p, 0xF1, 0x0C, port); }
LSC::getOutPortRotate(P p) { cmd(p, 0xF1, 0x0D); }
// The same mode rule as setOSD: 0 reads window, 1 reads index 0xFF, and other modes send nothing.
LSC::getOSD(int window, int mode, P p) { if (mode == 0 || mode == 1) cmd(p, 0xF1, 0x0F, mode == 0 ? window : 0xFF); }
LSC::getOutportConfig(int index, P p) { cmd(p, 0xF1, 0x11, index); }
LSC::getLoopToSignal(P p) { cmd(p, 0xF1, 0x12); }
LSC::getOutPortEdid(int port, P p) { cmd(p, 0xF1, 0x13, port); }
LSC::getPreviewPort(P p) { cmd(p, 0xF1, 0x14); }
LSC::getLcdBorderSetting(P p) { cmd(p, 0xF1, 0x16); }
LSC::getSceneLayerLocked(int scene, P p) { cmd(p, 0xF1, 0x17, scene); }
LSC::getInputParm_4k(P p, int input) { cmd(p, 0xF1, 0x18, input); }
LSC::getEDIDParm_4k(P p, int port) { cmd(p, 0xF1, 0x19, port); }
LSC::getSceneLayerGroupNum(int scene, P p) { cmd(p, 0xF1, 0x1A, scene); }
// DAT2 0 for the address and 1 for the resolution, matching the block index of the two sets; index
// goes in DAT3.
LSC::getPreviewHip(P p, int index) { cmd(p, 0xF1, 0x20, 0, index); }
LSC::getPreviewHCodeResolute(P p, int index) { cmd(p, 0xF1, 0x20, 1, index); }
// 0x31 + index as in setWebAddress, summed in unsigned arithmetic by wrapped; H.264 software
// versions start at 0x41 instead.
LSC::getWebAddress(P p, int index) { cmd(p, 0xF1, 0x20, wrapped(0x31, index)); }
LSC::getH264SoftVer(P p, int index) { cmd(p, 0xF1, 0x20, wrapped(0x41, index)); }
LSC::geth264inputip(P p, int input) { cmd(p, 0xF1, 0x21, input); }
LSC::getH264InputDisplayPic(P p, int input) { cmd(p, 0xF1, 0x23, input); }
LSC::getHotBackup(P p) { cmd(p, 0xF1, 0x24); }
// stream & 7 keeps the stream to 0..7 before input x 8 is added: input 3 and stream 5 give 29, the
// index seth264inputrtsp writes for them.
LSC::geth264inputrtsp(P p, int input, int stream) { cmd(p, 0xF1, 0x25, wrapped(stream & 7, input, 8)); }
LSC::get4k60InputProperty(P p, int input) { cmd(p, 0xF1, 0x27, input); }
LSC::get4k60CropInfo(P p, int index) { cmd(p, 0xF1, 0x2B, index); }
LSC::getOutputRotation(P p, int port) { cmd(p, 0xF1, 0x2C, port); }
LSC::getOutputProjection(P p, int port) { cmd(p, 0xF1, 0x2D, port); }
LSC::getIsOutputPortExist(P p) { cmd(p, 0xF1, 0x30); }
LSC::getIsInputPortExist(P p) { cmd(p, 0xF1, 0x31); }
LSC::getCurrSceneLayerXYWHR(P p, int layer) { cmd(p, 0xF1, 0x33, layer); }
LSC::getBlackDuetoContainer(P p) { cmd(p, 0xF1, 0x39); }
LSC::getContainerParam(P p) { cmd(p, 0xF1, 0x3B); }
LSC::getRotationSceneData(int scene, P p) { cmd(p, 0xF1, 0x41, scene); }

#undef LSC

} // namespace cmdforge

#endif
