/*
 * Binds model_nolbparam to the shared command templates the same way dal_mesk.cpp does, then
 * defines the commands only the Nolb model has. Plain commands pass a group code, a sub-code and
 * arguments to cmd. Block writes pass a block code, an index and a payload to blk, where the
 * payload comes from a BlockWriter lambda wrapped in exact or from a helper function. The matching
 * reads are group 0xF1 with the block code and an index. Every block writer except
 * setBrightness_4k queues nothing when has() rejects its index.
 */
#include "dal_nolb.h"

using namespace cmdforge;

using P = model_nolbparam;

template <>
struct cmdforge::SenderTraits<P>
{
    static constexpr SenderProfile profile{-1, SendGate::Connection, SendPause::None, nullptr, false};
};

template <>
struct cmdforge::LayerSceneTraits<P>
{
    // Sets only className; the Mesk scene traits also give osdDataDebugLabel.
    static constexpr const char *className = "dal_nolb";
};

template <>
struct cmdforge::LayerModelTraits<P>
{
    static constexpr const char *className = "dal_nolb";
    static int ports(const P &) { return 4; }       // output ports in the port blocks
    static int alphaLayers(const P &) { return 4; } // layers of the alpha and order block
    static int sceneLayers(const P &) { return 4; } // layers of the locked-layers block
    static int sceneSlots(const P &) { return 16; } // layer slots of the scene block
    static int inputCards(const P &) { return 1; }
    static int h264Inputs(const P &) { return 0; }
    static constexpr int inputParm4kInputs = 4;
    static constexpr int edid4kPorts = 4;
    static constexpr LayerDateDebug layerDateDebug = LayerDateDebug::PerByte;
    static constexpr bool alphaOrderDebug = false;
    static constexpr bool edidDebug = true;
};

#include "layermodelcommands_impl_p.h"

template class cmdforge::SenderFamily<P>;
DAL_NOLB_FENDA_MEMBERS(CMDFORGE_INSTANTIATE_MEMBER, cmdforge::LayerSceneCommands<P>)
DAL_NOLB_MODEL_MEMBERS(CMDFORGE_INSTANTIATE_MEMBER, cmdforge::LayerModelCommands<P>)

using namespace blocks;

namespace {

// The entry of a record that holds fewer entries than the device has: the first one stands in.
template <class C>
const auto &entryOrFirst(const C &c, int i)
{
    // Returns entry i when has() accepts i for c, and entry 0 otherwise. The result is a reference
    // into c, so it stays valid only while c does; in setBrightness_4k that is the by-value p of
    // the call.
    return c[has(c, i) ? i : 0];
}

} // namespace

dal_nolb::dal_nolb() = default;
dal_nolb::~dal_nolb() = default;

// System (0x68) and versions (0x6A)
void dal_nolb::setFactory(P p, int value) { cmd(p, 0x68, 0x06, value); }
void dal_nolb::setSaveData(int index, P p) { cmd(p, 0x68, 0x08, index); }
void dal_nolb::getSaveData(int index, P p) { cmd(p, 0x68, 0x09, index); }
void dal_nolb::setCurrentSceneIndexAdd(int value, P p) { cmd(p, 0x68, 0x1B, value); }
void dal_nolb::getCustomizedData(P p) { cmd(p, 0x68, 0xF1); }
void dal_nolb::setCustomizedData(P p) { cmd(p, 0x68, 0xF2); cmd(p, 0x68, 0xF3); }
void dal_nolb::getVersion(P p) { cmd(p, 0x6A, 0x05); }
void dal_nolb::getCoreVersion(P p) { cmd(p, 0x6A, 0x07); }

// Output format per output (0x74): the output plus 0, 16, 32 or 48 selects the value
void dal_nolb::setOutFormat(P p, int out) { cmd(p, 0x74, 0x00, out, p.nOutFormat); }
void dal_nolb::getOutFormat(P p, int out) { cmd(p, 0x74, 0x01, out); }
// For output 2 the width goes out at index 2, with 1920 as the value and 1920 >> 8 = 7 after it.
// Height, frequency and setOutCustomFormat use indices 18, 34 and 50 on the same sub-code 0x16.
void dal_nolb::setOutCustomFormatWidth(P p, int out) { cmd(p, 0x74, 0x16, out, p.nOutCustomFormatWidth, p.nOutCustomFormatWidth >> 8); }
void dal_nolb::getOutCustomFormatWidth(P p, int out) { cmd(p, 0x74, 0x17, out); }
void dal_nolb::setOutCustomFormatHeight(P p, int out) { cmd(p, 0x74, 0x16, out + 16, p.nOutCustomFormatHeight, p.nOutCustomFormatHeight >> 8); }
void dal_nolb::getOutCustomFormatHeight(P p, int out) { cmd(p, 0x74, 0x17, out + 16); }
void dal_nolb::setOutCustomFormatFreq(P p, int out) { cmd(p, 0x74, 0x16, out + 32, p.nOutCustomFormatFreq, p.nOutCustomFormatFreq >> 8); }
void dal_nolb::getOutCustomFormatFreq(P p, int out) { cmd(p, 0x74, 0x17, out + 32); }
void dal_nolb::setOutCustomFormat(P p, int out) { cmd(p, 0x74, 0x16, out + 48); }
void dal_nolb::setOutGenlockFormat(P) {}
void dal_nolb::setGenlockInputSource(P) {}

// Mirror (0x75) and output (0x76)
void dal_nolb::setHorizontalMirror(P p, int index, bool on) { cmd(p, 0x75, 0x14, index, on ? 1 : 0); }
void dal_nolb::getHorizontalMirror(P p, int index) { cmd(p, 0x75, 0x15, index); }
void dal_nolb::setVerticalMirror(P p, int index, bool on) { cmd(p, 0x75, 0x18, index, on ? 1 : 0); }
void dal_nolb::getVerticalMirror(P p, int index) { cmd(p, 0x75, 0x19, index); }
void dal_nolb::setTPColor(P p, int index, int value) { cmd(p, 0x76, 0x32, index, value); }
void dal_nolb::getTPColor(P p, int index) { cmd(p, 0x76, 0x33, index); }

// H.264 preview (0x79)
void dal_nolb::geth264defaultindex(P p) { cmd(p, 0x79, 0x09); }
void dal_nolb::seth264defaultindex(P p, int index) { cmd(p, 0x79, 0x0A, index); }
void dal_nolb::getDefaultH264Ip(P p) { cmd(p, 0x79, 0x0B); }
void dal_nolb::getPreviewHInputSignal(P p) { cmd(p, 0x79, 0x11); }

// Power-loop timer (0x8B)
void dal_nolb::setDevicePowerLoopTiming(P) {}
void dal_nolb::setDevicePowerLoopSwitch(P) {}

// Block writes (0xF0)
void dal_nolb::setInProperty(int input, P p)
{
    if (has(p.stInProperty, input))
        blk(p, 0x09, input, exact(34, [&](BlockWriter &w) {
                const auto &e = p.stInProperty[input];
                words(w, e.nInRect, 4);
                words(w, e.nInRect2, 4);
                lowBytes(w, e.nInValue, 12);
                w.u8(0x00).fill(0x80, 4);
            }));
}
// Unlike the other writers, this always queues a block. When has() rejects index, entry 0 of
// st4K60InputProperty supplies the data, yet the block still carries index, so entry 0's data goes
// out under index 3.
void dal_nolb::setBrightness_4k(P p, int index) { blk(p, 0x27, index, input4k60(entryOrFirst(p.st4K60InputProperty, index))); }
// index only picks the stInputCrop4K entry; the block itself always carries index 0.
void dal_nolb::setInputCrop_4k(P p, int index) { if (has(p.stInputCrop4K, index)) blk(p, 0x2B, 0, crop4k60(p.stInputCrop4K[index])); }
void dal_nolb::setOutputRotation(P p, int scene, int layer)
{
    // Both levels are checked before indexing. scene picks the data and only layer goes out as the
    // block index; the ninth nRotate entry follows the eight words as a single byte.
    if (has(p.stRotation, scene) && has(p.stRotation[scene], layer))
        blk(p, 0x2C, layer, exact(18, [&](BlockWriter &w) { words(w, p.stRotation[scene][layer].nRotate, 8); w.u8(p.stRotation[scene][layer].nRotate[8]); }));
}
void dal_nolb::setOutputProjection(P p, int scene, int layer)
{
    // nProjection entries 0 and 1 go as words, entries 2 to 10 as single bytes.
    if (has(p.stRotation, scene) && has(p.stRotation[scene], layer))
        blk(p, 0x2D, layer, exact(14, [&](BlockWriter &w) { words(w, p.stRotation[scene][layer].nProjection, 2); for (int i = 2; i < 11; ++i) w.u8(p.stRotation[scene][layer].nProjection[i]); }));
}
void dal_nolb::setCurrSceneLayerXYWHR(P p, int layer)
{
    // The scene comes from p.nCurrSceneIndex rather than from an argument, so the caller must set
    // it in p before calling.
    const int scene = p.nCurrSceneIndex;
    if (has(p.stRotation, scene) && has(p.stRotation[scene], layer))
        blk(p, 0x30, layer, exact(7, [&](BlockWriter &w) { words(w, p.stRotation[scene][layer].nLayerXYWHR, 3); }));
}
// sceneBlock receives sceneSlots(p), which is 16, not sceneLayers(p), which is 4, so the block is
// laid out for 16 layer slots.
void dal_nolb::setSceneData(int scene, P p) { if (has(p.stScene, scene)) blk(p, 0x41, scene, layermodel::sceneBlock(p.stScene[scene], LayerModelTraits<P>::sceneSlots(p))); }

// Block reads (0xF1)
void dal_nolb::getBrightness_4k(P p, int index) { cmd(p, 0xF1, 0x27, index); }
void dal_nolb::getInputCrop_4k(P p, int index) { cmd(p, 0xF1, 0x2B, index); }
void dal_nolb::getCurrSceneLayerXYWHR(P p, int layer) { cmd(p, 0xF1, 0x30, layer); }
void dal_nolb::getSceneData(int scene, P p) { cmd(p, 0xF1, 0x41, scene); }
void dal_nolb::getCurrSenceData(P p, int scene) { cmd(p, 0xF1, 0x41, scene); }
