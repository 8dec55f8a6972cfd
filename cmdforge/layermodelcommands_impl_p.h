/*
 * Defines the LayerModelCommands members, each building one command from its arguments and the
 * record `p`. They queue it through the inherited helpers cmd, cmdT, blk and sender(). Counts,
 * value indexes and debug choices come from LayerModelTraits<P> (Model), so one definition serves
 * every model. Indexes are checked against the record with has and firstOf before any element is
 * read. Blocks come from the shared builders, which give an empty array when the written size is
 * not the expected one.
 */
#ifndef LAYERMODELCOMMANDS_IMPL_P_H
#define LAYERMODELCOMMANDS_IMPL_P_H

// Member definitions of LayerModelCommands: one line per command. Included only by the
// command-set source unit that instantiates it, after its LayerSceneTraits and LayerModelTraits.

#include "layermodelcommands.h"
#include "layerscenecommands_impl_p.h"

namespace cmdforge {

namespace layermodel {

using namespace blocks;

template <class P>
using Model = LayerModelTraits<P>;

// The first `n` elements of `c`, or null when it holds fewer.
template <class C>
auto *firstOf(C &c, int n)
{
    // With count(c) 8 and n 10 this gives null and the caller queues nothing, so the loops that
    // read elements 0 to n-1 stay in range.
    return n >= 0 && n <= count(c) ? &c[0] : nullptr;
}

// The scene block: `layerSlots` layer slots (zeros past the scene's layers), the scene's extra bytes,
// its background, the sum.
template <class Scene>
QByteArray sceneBlock(const Scene &s, int layerSlots)
{
    // Each slot is 21 bytes, followed by 16 parameter bytes, the background and the sum: 4 slots
    // make 21*4+18 = 102 bytes.
    return exact(21 * layerSlots + 18, [&](BlockWriter &w) {
        for (int k = 0; k < layerSlots; ++k) {
            // Slots past the scene's own layers are zero-filled, so the block size depends only on
            // layerSlots.
            if (k < count(s.stLayer))
                layerSlot(w, s.stLayer[k]);
            else
                w.fill(0, 21);
        }
        lowBytes(w, s.nSceneParam, 16);
        w.u8(s.nBackground);
    });
}

template <class C>
QByteArray lowByteBlock(const C &values, int n)
{
    // The extra byte is the sum, so n values give n+1 bytes.
    return exact(n + 1, [&](BlockWriter &w) { lowBytes(w, values, n); });
}

inline QString dec(int v) { return QString::number(v); }

// The user-file block: the caller's bytes and their sum, at most 1024 bytes.
constexpr int kUserFileLimit = 1024;

} // namespace layermodel

#define LMC template <class P> void LayerModelCommands<P>

using namespace layermodel;

// System (0x68)
LMC::setSaveCurrentBlackground(int s, P p) { if (has(p.stScene, s)) this->cmdT(3000, 0x68, 0x1C, p.stScene[s].nBackground); }
// The user-file info pair differs only in DAT1: 0x50 writes, 0x51 reads.
LMC::setUserFileInfo(P p) { this->cmd(p, 0x68, 0x50); }
LMC::getUserFileInfo(P p) { this->cmd(p, 0x68, 0x51); }

// Output matrix (0x70) and output (0x76); the output index goes out unchanged
LMC::setOutPortMatrixInfo(int out, int source, P p) { this->cmd(p, 0x70, 0x10, out, source); }
LMC::setOutPutBrightness(int out, P p) { this->cmd(p, 0x76, 0x20, out, p.nOutPutBrightness); }
LMC::getOutPutBrightness(int out, P p) { this->cmd(p, 0x76, 0x21, out); }
LMC::getSDILevel(P p, int out) { this->cmd(p, 0x76, 0x25, out); }

// Input (0x77) and take (0x78)
LMC::setInputPortVGAAuto(P p, int input) { if (has(p.stVgaAuto, input)) this->cmd(p, 0x77, 0x02, input, p.stVgaAuto[input].nVgaAuto); }
LMC::setInput3DState(P p, int input) { if (has(p.nInput3DState, input)) this->cmd(p, 0x77, 0x42, input, p.nInput3DState[input]); }
LMC::getInput3DState(P p, int input) { if (has(p.nInput3DState, input)) this->cmd(p, 0x77, 0x43, input); }
// doTake and doCut send the same command; doCut adds DAT2 = 1.
LMC::doTake(int value, P p) { this->cmd(p, 0x78, 0x00, value); }
LMC::doCut(int value, P p) { this->cmd(p, 0x78, 0x00, value, 1); }
LMC::setBlackForGorsk(P p) { this->cmd(p, 0x78, 0x0E, p.nBlackForGorsk[0], p.nBlackForGorsk[1]); }
LMC::getBlackForGorsk(P p) { this->cmd(p, 0x78, 0x0F); }
LMC::getPreviewHInputSignal(P p) { this->cmd(p, 0x79, 0x11); }

// Power-loop timer and equipment clock (0x8B); the timer table goes with DAT3 = DAT4 = 0
LMC::setDevicePowerLoopTiming(P p) { const QByteArray b = lowByteBlock(p.nDevicePowerLoopTiming, 144); this->sender().command(p.nTimeOut, 0x8B, 0x04, 1, 0, 0, b); }
// DAT2 = 1 matches the DAT2 the timer table is written with.
LMC::getDevicePowerLoopTiming(P p) { this->cmd(p, 0x8B, 0x05, 1); }
LMC::setDevicePowerLoopSwitch(P p) { this->cmd(p, 0x8B, 0x06, p.nDevicePowerLoopSwitch); }
LMC::getDevicePowerLoopSwitch(P p) { this->cmd(p, 0x8B, 0x07); }
// DAT1 and DAT2 come from the record, so the record chooses the subcommand sent.
LMC::getEquipmentClock(P p) { this->cmd(p, 0x8B, p.nEquipmentClock[0], p.nEquipmentClock[1]); }
LMC::setEquipmentClock(P p) { this->cmd(p, 0x8B, p.nEquipmentClock[0], p.nEquipmentClock[1], p.nEquipmentClock[2], p.nEquipmentClock[3]); }

// Block writes (0xF0)
LMC::setLayerDate(int s, int l, P p)
{
    // Both the scene and the layer index are checked before the element reference is taken.
    if (!has(p.stScene, s) || !has(p.stScene[s].stLayer, l))
        return;
    const auto &e = p.stScene[s].stLayer[l];
    // The 19 bytes written by layerWindows plus the sum.
    const QByteArray b = exact(20, [&](BlockWriter &w) { layerWindows(w, e); });
    if (Model<P>::layerDateDebug == LayerDateDebug::PerByte) {
        // The bound skips the trailing sum, so only the 19 layer bytes are printed, before the
        // command.
        for (int i = 0; i + 1 < b.size(); ++i)
            debugLine({dec(quint8(b.at(i))), dec(l)});
    }
    // Only the layer index goes out in DAT2; the scene only selects which record entry is read.
    this->blk(p, 0x01, l, b);
    if (Model<P>::layerDateDebug == LayerDateDebug::Summary)
        debugLine({"---" + QString::fromLatin1(Model<P>::className) + " setLayerDate = ", " index = ", dec(l),
                   " scale x = ", dec(e.nScaleX), " scale y = ", dec(e.nScaleY), " scale w = ", dec(e.nScaleW), " scale h = ", dec(e.nScaleH),
                   " crop x = ", dec(e.nCropX), " crop y = ", dec(e.nCropY), " crop w = ", dec(e.nCropW), " crop h = ", dec(e.nCropH)});
}
LMC::setLayerAlphaAndOrder(int s, P p)
{
    // With n 4 the block is 9 bytes: four alphas, four orders, then the sum.
    const int n = Model<P>::alphaLayers(p);
    const auto *layers = has(p.stScene, s) ? firstOf(p.stScene[s].stLayer, n) : nullptr;
    if (!layers)
        return;
    const QByteArray b = exact(2 * n + 1, [&](BlockWriter &w) {
        for (int k = 0; k < n; ++k)
            w.u8(layers[k].nAlpha);
        for (int k = 0; k < n; ++k)
            w.u8(layers[k].nOrder);
    });
    // The debug line reads back from the built block: alpha at k, order at n+k.
    for (int k = 0; Model<P>::alphaOrderDebug && k < n; ++k)
        debugLine({"---" + QString::fromLatin1(Model<P>::className) + " setLayerAlphaAndOrder() ", "layer_alpha = ", dec(quint8(b.at(k))), "layer_order =", dec(quint8(b.at(n + k)))});
    this->blk(p, 0x02, 0, b);
}
// Four LE16 values per port plus the sum: 3 ports give 25 bytes.
LMC::setOutPortCfg(P p) { const int n = Model<P>::ports(p); if (const auto *o = firstOf(p.stOutPort, n)) this->blk(p, 0x05, 0, exact(8 * n + 1, [&](BlockWriter &w) { for (int k = 0; k < n; ++k) words(w, o[k].nCfg, 4); })); }
// Seven bytes: two single bytes, two LE16 values and the sum.
LMC::setUserSetting(P p) { this->blk(p, 0x07, 0, exact(7, [&](BlockWriter &w) { w.u8(p.nUserSetting[0]).u8(p.nUserSetting[1]).u16le(p.nUserSetting[2]).u16le(p.nUserSetting[3]); })); }
LMC::setSceneDate(int s, P p) { if (has(p.stScene, s)) this->blk(p, 0x08, s, sceneBlock(p.stScene[s], Model<P>::sceneSlots(p))); }
// Delegates to the base's setInputSignal_4k.
LMC::setInProperty(int input, P p) { this->setInputSignal_4k(p, input); }
LMC::setOutPortRotate(P p) { const int n = Model<P>::ports(p); if (const auto *o = firstOf(p.stOutPort, n)) this->blk(p, 0x0D, 0, exact(n + 1, [&](BlockWriter &w) { for (int k = 0; k < n; ++k) w.u8(o[k].nRotate); })); }
// The record's values go in the order 0, 2, 1, 3.
LMC::setLoopToSignal(P p) { this->blk(p, 0x12, 0, exact(5, [&](BlockWriter &w) { w.u8(p.nLoopToSignal[0]).u8(p.nLoopToSignal[2]).u8(p.nLoopToSignal[1]).u8(p.nLoopToSignal[3]); })); }
LMC::setLcdBorderSetting(P p) { const int n = Model<P>::ports(p); if (const auto *b = firstOf(p.nLcdBorderSetting, n)) this->blk(p, 0x16, 0, exact(8 * n + 1, [&](BlockWriter &w) { for (int k = 0; k < n; ++k) words(w, b[k], 4); })); }
LMC::setSceneLayerLocked(int s, P p)
{
    const int n = Model<P>::sceneLayers(p);
    // Both the scene row and its first n entries must exist before the block is built.
    if (has(p.nSceneLayerLocked, s) && firstOf(p.nSceneLayerLocked[s], n))
        this->blk(p, 0x17, s, lowByteBlock(p.nSceneLayerLocked[s], n));
}
// The bound is the model's input count, not the record's size; with four entries, input 6 sends
// entry 0 with DAT2 = 6.
LMC::setInputParm_4k(P p, int input)
{
    // A record with fewer entries than inputs sends its first entry for the others.
    if (input >= 0 && input < Model<P>::inputParm4kInputs)
        this->blk(p, 0x18, input, inputParm4k(p.stInputParm4K[has(p.stInputParm4K, input) ? input : 0]));
}
LMC::setEDIDParm_4k(P p, int port, int width, int height, int rate, bool flag)
{
    // The debug lines print even when the port is outside the model's range and nothing is sent.
    if (Model<P>::edidDebug) {
        debugLine({"4k width is :", dec(width)});
        debugLine({"4k height is :", dec(height)});
    }
    if (port >= 0 && port < Model<P>::edid4kPorts)
        this->blk(p, 0x19, port, edidParm4k(width, height, rate, flag));
}
LMC::setCodingResolution(P p, int width, int height, int rate)
{
    // These lines print whatever the inputs. The block is 6 bytes: rate, LE16 width, LE16 height,
    // sum.
    debugLine({"dal cr_width:", dec(width)});
    debugLine({"dal cr_width:", dec(height)});
    debugLine({"dal frame_rate:", dec(rate)});
    this->blk(p, 0x20, 1, exact(6, [&](BlockWriter &w) { w.u8(rate).u16le(width).u16le(height); }));
}
// Input 2, stream 3 gives DAT2 0x23.
LMC::seth264inputrtsp(P p, int input, int stream)
{
    // DAT2 holds four bits of each: inputs past 15 would alias the first sixteen.
    if (input >= 0 && input < Model<P>::h264Inputs(p) && input <= 0x0F && stream >= 0 && stream < 8
        && has(p.listH264InputRtsp, input) && has(p.listH264InputRtsp[input], stream))
        this->blk(p, 0x22, input * 16 + stream, rtsp(p.listH264InputRtsp[input][stream]));
}
// One value byte plus the sum.
LMC::setH264InputDisplayPic(P p, int input) { if (input >= 0 && input < Model<P>::h264Inputs(p) && has(p.nH264InputDisplayPic, input)) this->blk(p, 0x23, input, exact(2, [&](BlockWriter &w) { w.u8(p.nH264InputDisplayPic[input]); })); }
LMC::setUserFileData(P p, int index, char *data, int len)
{
    // A zero length sends the bare command with no block; 1 to 1023 bytes with non-null data send
    // them and their sum; anything else queues nothing.
    if (len == 0)
        this->cmd(p, 0xF0, 0x40, index);
    else if (len > 0 && len < kUserFileLimit && data)
        this->blk(p, 0x40, index, exact(len + 1, [&](BlockWriter &w) { w.bytes(reinterpret_cast<const uchar *>(data), len); }));
}
LMC::setSceneLayerBk(int s, P p)
{
    const int n = Model<P>::sceneLayers(p);
    if (const auto *layers = has(p.stScene, s) ? firstOf(p.stScene[s].stLayer, n) : nullptr)
        this->blk(p, 0x1B, s, exact(n + 1, [&](BlockWriter &w) { for (int k = 0; k < n; ++k) w.u8(layers[k].nLayerBk); }));
}
// Which nInValue entry is sent as each input's background is the model's inputBackgroundValue.
LMC::setSceneInputBk(P p)
{
    const int n = Model<P>::backgroundInputs(p);
    if (const auto *in = firstOf(p.stInProperty, n))
        this->blk(p, 0x1C, 0, exact(n + 1, [&](BlockWriter &w) { for (int k = 0; k < n; ++k) w.u8(in[k].nInValue[Model<P>::inputBackgroundValue]); }));
}
LMC::setPreviewHCodeResolute(P p, QByteArray data)
{
    // Only the low byte of the length travels, in DAT3.
    const QByteArray b = upTo(kPreviewHipLimit, [&](BlockWriter &w) { w.bytes(data); });
    // The builder is empty when data exceeds 99 bytes. DAT3 carries the size including the sum,
    // and DAT4 is 0.
    if (!b.isEmpty())
        this->sender().command(p.nTimeOut, 0xF0, 0x20, 1, b.size(), 0, b);
}
LMC::set4k60InputProperty(P p, int index)
{
    // Models that skip int 6 send int 7 in its place and two zero bytes after it.
    if (!has(p.st4K60InputProperty, index))
        return;
    const auto &e = p.st4K60InputProperty[index];
    // Either way the block is 16 bytes; the other branch writes int 7 where int 6 would go.
    this->blk(p, 0x27, index, Model<P>::input4k60SendsInt6 ? input4k60(e) : exact(16, [&](BlockWriter &w) {
        lowBytes(w, e.nValue, 6);
        w.u16le(e.nValue[7]).u16le(0);
        for (int i = 8; i < 13; ++i)
            w.u8(e.nValue[i]);
    }));
}
LMC::setSaveMerge(P p)
{
    // One 22-byte slot per input, then a zero byte.
    this->blk(p, 0x2F, p.nSaveMergeIndex, exact(22 * count(p.stInProperty) + 2, [&](BlockWriter &w) {
        for (const auto &in : p.stInProperty) {
            words(w, in.nInRect, 4);
            words(w, in.nInRect2, 4);
            lowBytes(w, in.nInValue, 5);
            // The slot's last byte is the nInValue entry the model names as mergeValue.
            w.u8(in.nInValue[Model<P>::mergeValue]);
        }
        w.u8(0);
    }));
}

// Block reads (0xF1)
LMC::getInputPortInfo(P p) { this->cmd(p, 0xF1, 0x03); }
// One command per card, each with a fixed 3000 timeout; the card count is asked of the model when
// the call runs.
LMC::getInputCardInfo(P p) { for (int card = 0; card < Model<P>::inputCards(p); ++card) this->cmdT(3000, 0xF1, 0x0A, card); }
LMC::getCodingResolution(P p) { this->cmd(p, 0xF1, 0x20, 1); }
// Unlike seth264inputrtsp, which refuses inputs past 15, this masks to four bits, so input 17
// reads input 1.
LMC::geth264inputrtsp(P p, int input, int stream) { this->cmd(p, 0xF1, 0x22, (input & 0x0F) * 16 + (stream & 0x0F)); }
LMC::getUserFileData(P p, int index) { this->cmd(p, 0xF1, 0x40, index); }
LMC::getOutPortMatrixInfo(P p) { this->cmd(p, 0xF1, 0x3D); }
LMC::getSceneLayerBk(int scene, P p) { this->cmd(p, 0xF1, 0x1B, scene); }
LMC::getSceneInputBk(P p) { this->cmd(p, 0xF1, 0x1C); }

#undef LMC

} // namespace cmdforge

#endif
