#ifndef LAYERMODELCOMMANDS_IMPL_P_H
#define LAYERMODELCOMMANDS_IMPL_P_H

// Member definitions of LayerModelCommands: one line per command. Included only by the
// command-set source unit that uses them, after its LayerSceneTraits and LayerModelTraits.

#include "layermodelcommands.h"
#include "layerscenecommands_impl_p.h"

#include <algorithm>

namespace cmdforge {

namespace layermodel {

using namespace layerscene;

template <class P>
using ModelTraits = LayerModelTraits<P>;

// The block of user-file data is built in a buffer of this size.
constexpr int kUserFileLimit = 1024;

// The layers of a scene that the scene blocks send.
template <class S, class P>
int sceneLayers(const S &s)
{
    return std::min(count(s.stLayer), ModelTraits<P>::sceneLayers);
}

} // namespace layermodel

#define LMC template <class P> void LayerModelCommands<P>

using namespace layermodel;

// Display, 3D and preview
LMC::setInput3DState(P p, int input) { if (has(p.nInput3DState, input)) this->cmd(p, 0x77, 0x42, input, p.nInput3DState[input]); }
LMC::getPreviewHInputSignal(P p) { this->cmd(p, 0x79, 0x11); }
LMC::setInputPortVGAAuto(P p, int input) { if (has(p.stVgaAuto, input)) this->cmd(p, 0x77, 0x02, input, p.stVgaAuto[input].nVgaAuto); }

// Take and black (0x78)
LMC::setBlackForGorsk(P p) { this->cmd(p, 0x78, 0x0E, p.nBlackForGorsk[0], p.nBlackForGorsk[1]); }
LMC::getBlackForGorsk(P p) { this->cmd(p, 0x78, 0x0F); }

// User files (0x68)
LMC::setUserFileInfo(P p) { this->cmd(p, 0x68, 0x50); }
LMC::getUserFileInfo(P p) { this->cmd(p, 0x68, 0x51); }

// Device clock (0x8B)
LMC::getEquipmentClock(P p) { this->cmd(p, 0x8B, p.nEquipmentClock[0], p.nEquipmentClock[1]); }
LMC::setEquipmentClock(P p) { this->cmd(p, 0x8B, p.nEquipmentClock[0], p.nEquipmentClock[1], p.nEquipmentClock[2], p.nEquipmentClock[3]); }

// Block writes (0xF0); the scene itself is not sent by the alpha-and-order block
LMC::setLayerAlphaAndOrder(int s, P p)
{
    auto *sc = scene(p, s);
    if (!sc)
        return;
    const int n = sceneLayers<std::remove_pointer_t<decltype(sc)>, P>(*sc);
    this->blk(p, 0x02, 0, exact(2 * n + 1, [&](BlockWriter &w) {
                  for (int i = 0; i < n; ++i)
                      w.u8(sc->stLayer[i].nAlpha);
                  for (int i = 0; i < n; ++i)
                      w.u8(sc->stLayer[i].nOrder);
              }));
}
LMC::setUserSetting(P p) { this->blk(p, 0x07, 0, exact(7, [&](BlockWriter &w) { w.u8(p.nUserSetting[0]).u8(p.nUserSetting[1]).u16le(p.nUserSetting[2]).u16le(p.nUserSetting[3]); })); }
LMC::setLoopToSignal(P p) { this->blk(p, 0x12, 0, exact(5, [&](BlockWriter &w) { w.u8(p.nLoopToSignal[0]).u8(p.nLoopToSignal[2]).u8(p.nLoopToSignal[1]).u8(p.nLoopToSignal[3]); })); }
LMC::setSceneLayerLocked(int s, P p) { if (has(p.nSceneLayerLocked, s)) this->blk(p, 0x17, s, exact(count(p.nSceneLayerLocked[s]) + 1, [&](BlockWriter &w) { lowBytes(w, p.nSceneLayerLocked[s], count(p.nSceneLayerLocked[s])); })); }
LMC::setInputParm_4k(P p, int input) { if (input < LayerSceneTraits<P>::inputParm4kInputs && has(p.stInputParm4K, input)) this->blk(p, 0x18, input, inputParm4k(p.stInputParm4K[input])); }
LMC::setEDIDParm_4k(P p, int port, int width, int height, int rate, bool flag) { if (port >= 0 && port < LayerSceneTraits<P>::edid4kPorts) this->blk(p, 0x19, port, edidParm4k(width, height, rate, flag)); }
LMC::seth264inputrtsp(P p, int input, int stream)
{
    // The input goes in the high four bits of DAT2 and the stream in the low four.
    if (has(p.listH264InputRtsp, input) && input < 16 && stream >= 0 && stream < 8 && has(p.listH264InputRtsp[input], stream))
        this->blk(p, 0x22, input * 16 + stream, rtsp(p.listH264InputRtsp[input][stream]));
}
LMC::setSceneLayerBk(int s, P p)
{
    if (auto *sc = scene(p, s)) {
        const int n = sceneLayers<std::remove_pointer_t<decltype(sc)>, P>(*sc);
        this->blk(p, 0x1B, s, exact(n + 1, [&](BlockWriter &w) { for (int i = 0; i < n; ++i) w.u8(sc->stLayer[i].nLayerBk); }));
    }
}
LMC::setSceneInputBk(P p)
{
    const int n = std::min(count(p.stInProperty), ModelTraits<P>::sceneInputBkInputs);
    this->blk(p, 0x1C, 0, exact(n + 1, [&](BlockWriter &w) { for (int k = 0; k < n; ++k) w.u8(p.stInProperty[k].nInValue[ModelTraits<P>::sceneInputBkValue]); }));
}
LMC::setPreviewHCodeResolute(P p, QByteArray data)
{
    // Only the low byte of the length travels.
    const QByteArray b = upTo(kPreviewHipLimit, [&](BlockWriter &w) { w.bytes(data); });
    if (!b.isEmpty())
        this->sender().send(p.nTimeOut, 0xF0, 0x20, 1, b.size(), 0, reinterpret_cast<const uchar *>(b.constData()), b.size());
}
LMC::set4k60InputProperty(P p, int index)
{
    auto *e = entry(p.st4K60InputProperty, index);
    if (!e)
        return;
    this->blk(p, 0x27, index, exact(16, [&](BlockWriter &w) {
                  lowBytes(w, e->nValue, 6);
                  if (ModelTraits<P>::fourK60SendsInt6)
                      w.u16le(e->nValue[6]).u16le(e->nValue[7]);
                  else
                      w.u16le(e->nValue[7]).u16le(0);
                  for (int i = 8; i < 13; ++i)
                      w.u8(e->nValue[i]);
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
                      w.u8(in.nInValue[ModelTraits<P>::mergeByteValue]);
                  }
                  w.u8(0);
              }));
}
LMC::setUserFileData(P p, int index, char *data, int len)
{
    // Nothing for a negative length, a missing buffer or more than the block buffer holds;
    // no data at all goes without a block.
    if (len == 0)
        this->cmd(p, 0xF0, 0x40, index);
    else if (len > 0 && len < kUserFileLimit && data)
        this->blk(p, 0x40, index, upTo(kUserFileLimit, [&](BlockWriter &w) { w.bytes(reinterpret_cast<const uchar *>(data), len); }));
}

// Block reads (0xF1)
LMC::getInputPortInfo(P p) { this->cmd(p, 0xF1, 0x03); }
LMC::getInputCardInfo(P p) { Q_UNUSED(p); for (int card = 0; card < LayerSceneTraits<P>::inputCards; ++card) this->cmdT(3000, 0xF1, 0x0A, card); }
LMC::geth264inputrtsp(P p, int input, int stream) { this->cmd(p, 0xF1, 0x22, (input & 0x0F) << 4 | (stream & 0x0F)); }
LMC::getSceneLayerBk(int scene, P p) { this->cmd(p, 0xF1, 0x1B, scene); }
LMC::getSceneInputBk(P p) { this->cmd(p, 0xF1, 0x1C); }
LMC::getUserFileData(P p, int index) { this->cmd(p, 0xF1, 0x40, index); }

#undef LMC

} // namespace cmdforge

#endif
