/*
 * Binds the shared sender and layer command templates to the Hobrapromek parameter type and adds
 * the commands only this model has. The traits specializations set the device profile, names and
 * fixed counts that the templates read. They come before the implementation header because C++
 * requires specializations to be declared before the templates that use them are instantiated.
 * SenderFamily and each listed member of the two command templates are then explicitly
 * instantiated. The model's own methods build commands from a parameter record through cmd and
 * blk, or from a model_hobrapromekparaEX bundle through ex with the layer taken from its
 * stLayerParam.
 */
#include "dal_hobrapromek.h"

using namespace cmdforge;

using P = model_hobrapromekParam;
using E = model_hobrapromekparaEX;

// One flag shared by every instance. The profile holds its address, so the sender reads its live
// value.
std::atomic<bool> dal_hobrapromek::isConnected{false};

template <>
struct cmdforge::SenderTraits<P>
{
    // Device type 0x628200, with the Switch gate tied to isConnected and no pause before a push,
    // unlike the Halvo Juvra profile.
    static constexpr SenderProfile profile{0x628200, SendGate::Switch, SendPause::None, &dal_hobrapromek::isConnected, false};
};

template <>
struct cmdforge::LayerSceneTraits<P>
{
    // Strings handed to the shared layer-scene code: the class name and a debug label.
    static constexpr const char *className = "dal_hobrapromek";
    static constexpr const char *osdDataDebugLabel = "len = ";
};

template <>
struct cmdforge::LayerModelTraits<P>
{
    static constexpr const char *className = "dal_hobrapromek";
    // Every count ignores the record and is fixed: 16 ports, alpha layers, scene layers and scene
    // slots, and 4 input cards.
    static int ports(const P &) { return 16; }
    static int alphaLayers(const P &) { return 16; }
    static int sceneLayers(const P &) { return 16; }
    static int sceneSlots(const P &) { return 16; }
    static int inputCards(const P &) { return 4; }
    // Fixed sizes for the 4K input-parameter and EDID commands: 4 inputs and 16 ports.
    static constexpr int inputParm4kInputs = 4;
    static constexpr int edid4kPorts = 16;
    // Debug switches read by the shared code: Summary for layer data, alpha order on, EDID off.
    static constexpr LayerDateDebug layerDateDebug = LayerDateDebug::Summary;
    static constexpr bool alphaOrderDebug = true;
    static constexpr bool edidDebug = false;
};

#include "layermodelcommands_impl_p.h"

// Explicit instantiation that pairs with the extern template declaration in the header, so other
// translation units link to these members instead of instantiating them.
template class cmdforge::SenderFamily<P>;
// Expands CMDFORGE_INSTANTIATE_MEMBER once for each entry of the two header lists, so a member
// added to a list is built here as well.
DAL_HOBRAPROMEK_FENDA_MEMBERS(CMDFORGE_INSTANTIATE_MEMBER, cmdforge::LayerSceneCommands<P>)
DAL_HOBRAPROMEK_MODEL_MEMBERS(CMDFORGE_INSTANTIATE_MEMBER, cmdforge::LayerModelCommands<P>)

using namespace blocks;

namespace {

// The current layer and mask window of a bundle come from its second record.
int currentLayer(const E &p) { return p.stLayerParam.nLayerIndex; }
// Mask window index of the bundle. Only the mask reads use it; the mask writes use currentLayer.
int currentChannel(const E &p) { return p.stLayerParam.nMaskLayerIndex; }

} // namespace

dal_hobrapromek::dal_hobrapromek() = default;
dal_hobrapromek::~dal_hobrapromek() = default;

// Passes unchanged to the sender's f_SendCmd, with the caller's time-out and optional block.
void dal_hobrapromek::sendCmd(int timeOut, int cmd, int dat1, int dat2, int dat3, int dat4, uchar *buf, int len) { f_SendCmd(timeOut, cmd, dat1, dat2, dat3, dat4, buf, len); }
void dal_hobrapromek::searchDevice(P p) { searchDeivce(p); }
// Sends with the bundle's own nTimeOut through cmdT; DAT bytes not given default to 0.
void dal_hobrapromek::ex(const E &p, int command, int dat1, int dat2, int dat3, int dat4) { cmdT(p.nTimeOut, command, dat1, dat2, dat3, dat4); }

// System (0x68)
void dal_hobrapromek::saveSceneIndex(P p, int scene) { saveScene(p, scene); }

// Input source and test pattern (0x72)
void dal_hobrapromek::setInputSource(E p) { ex(p, 0x72, 0x00, currentLayer(p), p.stLayerParam.nInputSource); }
// Reads name the layer in DAT2 and leave the value bytes at 0.
void dal_hobrapromek::getInputSource(E p) { ex(p, 0x72, 0x01, currentLayer(p)); }
// The pattern is split across DAT3 and DAT4, so 0x0102 gives 0x02 and 0x01.
void dal_hobrapromek::setInputTP(int pattern, E p) { ex(p, 0x72, 0x02, currentLayer(p), pattern, pattern >> 8); }
void dal_hobrapromek::getInputTP(E p) { ex(p, 0x72, 0x03, currentLayer(p)); }
// Grid settings are not per layer: DAT2 is 0 and the setting goes in DAT3.
void dal_hobrapromek::setTestPatternGrid(E p) { ex(p, 0x72, 0x12, 0, p.nTestPatternGrid); }
void dal_hobrapromek::getTestPatternGrid(E p) { ex(p, 0x72, 0x13); }
void dal_hobrapromek::setTestPatternMotion(E p) { ex(p, 0x72, 0x14, 0, p.nTestPatternMotion); }
void dal_hobrapromek::getTestPatternMotion(E p) { ex(p, 0x72, 0x15); }
void dal_hobrapromek::setTestPatternCustomGrid(E p) { ex(p, 0x72, 0x16, 0, p.nTestPatternCustomGrid); }
void dal_hobrapromek::getTestPatternCustomGrid(E p) { ex(p, 0x72, 0x17); }
// Grid position and size are 16-bit; x = 1000 gives DAT3 0xE8 and DAT4 0x03.
void dal_hobrapromek::setTestPatternGridX(int x, E p) { ex(p, 0x72, 0x18, 0, x, x >> 8); }
void dal_hobrapromek::getTestPatternGridX(E p) { ex(p, 0x72, 0x19); }
void dal_hobrapromek::setTestPatternGridY(int y, E p) { ex(p, 0x72, 0x1A, 0, y, y >> 8); }
void dal_hobrapromek::getTestPatternGridY(E p) { ex(p, 0x72, 0x1B); }
void dal_hobrapromek::setTestPatternGridWidth(int width, E p) { ex(p, 0x72, 0x1C, 0, width, width >> 8); }
void dal_hobrapromek::getTestPatternGridWidth(E p) { ex(p, 0x72, 0x1D); }
void dal_hobrapromek::setTestPatternGridHeight(int height, E p) { ex(p, 0x72, 0x1E, 0, height, height >> 8); }
void dal_hobrapromek::getTestPatternGridHeight(E p) { ex(p, 0x72, 0x1F); }
// One-shot write with DAT3 fixed at 1; it has no matching read.
void dal_hobrapromek::setTestPatternCustomGridParas_Reset(E p) { ex(p, 0x72, 0x20, 0, 1); }

// Output format (0x74)
void dal_hobrapromek::setOutCustomFormat(P p) { cmd(p, 0x74, 0x16, 3, 1, 1); }
// Queues nothing when has() rejects port for nHdmi20OrSdi12gFormat; otherwise the port's entry
// goes in DAT2 and the port in DAT4.
void dal_hobrapromek::setHdmi20OrSdi12gFormat(P p, int port) { if (has(p.nHdmi20OrSdi12gFormat, port)) cmd(p, 0x74, 0x30, p.nHdmi20OrSdi12gFormat[port], 0, port); }
void dal_hobrapromek::getHdmi20OrSdi12gFormat(P p, int port) { cmd(p, 0x74, 0x31, 0, 0, port); }
void dal_hobrapromek::setOutFormat(P p) { cmd(p, 0x74, 0x32, p.nOutFormat); }
void dal_hobrapromek::getOutFormat(P p) { cmd(p, 0x74, 0x33); }
// Same command and sub-code as setOutFormat, with a fixed DAT2 in place of p.nOutFormat.
void dal_hobrapromek::setOutCustomIndexFormat(P p) { cmd(p, 0x74, 0x32, 0x7C); }

// Layer crop and mask (0x75); the mask reads name the mask window
void dal_hobrapromek::setLayer_CropX(E p) { ex(p, 0x75, 0x04, currentLayer(p), p.stLayerParam.nLayerCropX, p.stLayerParam.nLayerCropX >> 8); }
void dal_hobrapromek::getLayer_CropX(E p) { ex(p, 0x75, 0x05, currentLayer(p)); }
void dal_hobrapromek::setLayer_CropY(E p) { ex(p, 0x75, 0x06, currentLayer(p), p.stLayerParam.nLayerCropY, p.stLayerParam.nLayerCropY >> 8); }
void dal_hobrapromek::getLayer_CropY(E p) { ex(p, 0x75, 0x07, currentLayer(p)); }
void dal_hobrapromek::setLayer_CropWidth(E p) { ex(p, 0x75, 0x08, currentLayer(p), p.stLayerParam.nLayerCropWidth, p.stLayerParam.nLayerCropWidth >> 8); }
void dal_hobrapromek::getLayer_CropWidth(E p) { ex(p, 0x75, 0x09, currentLayer(p)); }
void dal_hobrapromek::setLayer_CropHeight(E p) { ex(p, 0x75, 0x0A, currentLayer(p), p.stLayerParam.nLayerCropHeight, p.stLayerParam.nLayerCropHeight >> 8); }
void dal_hobrapromek::getLayer_CropHeight(E p) { ex(p, 0x75, 0x0B, currentLayer(p)); }
void dal_hobrapromek::setLayer_MaskTop(E p) { ex(p, 0x75, 0x1C, currentLayer(p), p.stLayerParam.nLayerMaskTop, p.stLayerParam.nLayerMaskTop >> 8); }
void dal_hobrapromek::getLayer_MaskTop(E p) { ex(p, 0x75, 0x1D, currentChannel(p)); }
void dal_hobrapromek::setLayer_MaskBottom(E p) { ex(p, 0x75, 0x1E, currentLayer(p), p.stLayerParam.nLayerMaskBottom, p.stLayerParam.nLayerMaskBottom >> 8); }
void dal_hobrapromek::getLayer_MaskBottom(E p) { ex(p, 0x75, 0x1F, currentChannel(p)); }
void dal_hobrapromek::setLayer_MaskLeft(E p) { ex(p, 0x75, 0x20, currentLayer(p), p.stLayerParam.nLayerMaskLeft, p.stLayerParam.nLayerMaskLeft >> 8); }
void dal_hobrapromek::getLayer_MaskLeft(E p) { ex(p, 0x75, 0x21, currentChannel(p)); }
void dal_hobrapromek::setLayer_MaskRight(E p) { ex(p, 0x75, 0x22, currentLayer(p), p.stLayerParam.nLayerMaskRight, p.stLayerParam.nLayerMaskRight >> 8); }
void dal_hobrapromek::getLayer_MaskRight(E p) { ex(p, 0x75, 0x23, currentChannel(p)); }

// Take, effects and black (0x78)
void dal_hobrapromek::setExitTbarMode(P p) { cmd(p, 0x78, 0x00, 0, 4); }
// Forwards to the inherited setTakeMode with its arguments in the same order.
void dal_hobrapromek::doTakeMode(int mode, P p) { setTakeMode(mode, p); }
void dal_hobrapromek::setOperationMode(P p) { cmd(p, 0x78, 0x04, p.nOperationMode, p.nOperationParam); }
void dal_hobrapromek::setEffectMode(P p, int mode) { cmd(p, 0x78, 0x06, mode); }
void dal_hobrapromek::getEffectMode(P p) { cmd(p, 0x78, 0x07); }
// Through cmd the value sits one byte earlier than through ex: low byte in DAT2, high byte in
// DAT3.
void dal_hobrapromek::setTakeAlphaValue(int value, P p) { cmd(p, 0x78, 0x08, value, value >> 8); }
void dal_hobrapromek::getTakeAlphaValue(P p) { cmd(p, 0x78, 0x09); }
// The stored time goes through milliseconds() first, then is split into low and high bytes in DAT2
// and DAT3.
void dal_hobrapromek::setOutAlphaTime(P p) { const int t = milliseconds(p.nOutAlphaTime); cmd(p, 0x78, 0x0A, t, t >> 8); }
void dal_hobrapromek::getOutAlphaTime(P p) { cmd(p, 0x78, 0x0B); }
void dal_hobrapromek::setBlackSwitch(P p) { cmd(p, 0x78, 0x0E, p.nBlackSwitch); }
void dal_hobrapromek::getBlackSwitch(P p) { cmd(p, 0x78, 0x0F); }
void dal_hobrapromek::getTbarAlphaValue(P p) { cmd(p, 0x78, 0x19); }
void dal_hobrapromek::setRefreshPvw(P p) { cmd(p, 0x78, 0x20); }

// Blending, logo and still (0x92): DAT2 1 selects the logo or still, or the Y coordinate
void dal_hobrapromek::setBlendingLayer(P p, int layer, int value) { cmd(p, 0x92, 0x14, layer, 0, value); }
void dal_hobrapromek::getBlendingLayer(P p, int layer) { cmd(p, 0x92, 0x15, layer); }
void dal_hobrapromek::setBlendingWidth(P p, int width) { cmd(p, 0x92, 0x1C, width, width >> 8); }
void dal_hobrapromek::getBlendingWidth(P p) { cmd(p, 0x92, 0x1D); }
void dal_hobrapromek::setLogoStyle(P p, int style) { cmd(p, 0x92, 0x30, 1, style); }
void dal_hobrapromek::getLogoStyle(P p) { cmd(p, 0x92, 0x31, 1); }
void dal_hobrapromek::setLogoOnoff(P p, int on) { cmd(p, 0x92, 0x32, 1, on); }
void dal_hobrapromek::getLogoOnoff(P p) { cmd(p, 0x92, 0x33, 1); }
// X and Y share sub-code 0x34 (read 0x35) and differ only in DAT2, 0 for X and 1 for Y; still
// positions do the same with 0x44 and 0x45.
void dal_hobrapromek::setLogoPosX(P p, int x) { cmd(p, 0x92, 0x34, 0, x, x >> 8); }
void dal_hobrapromek::getLogoPosX(P p) { cmd(p, 0x92, 0x35, 0); }
void dal_hobrapromek::setLogoPosY(P p, int y) { cmd(p, 0x92, 0x34, 1, y, y >> 8); }
void dal_hobrapromek::getLogoPosY(P p) { cmd(p, 0x92, 0x35, 1); }
void dal_hobrapromek::setStillStyle(P p, int style) { cmd(p, 0x92, 0x40, 1, style); }
void dal_hobrapromek::getStillStyle(P p) { cmd(p, 0x92, 0x41, 1); }
void dal_hobrapromek::setStillOnoff(P p, int on) { cmd(p, 0x92, 0x42, 1, on); }
void dal_hobrapromek::getStillOnoff(P p) { cmd(p, 0x92, 0x43, 1); }
void dal_hobrapromek::setStillPosX(P p, int x) { cmd(p, 0x92, 0x44, 0, x, x >> 8); }
void dal_hobrapromek::getStillPosX(P p) { cmd(p, 0x92, 0x45, 0); }
void dal_hobrapromek::setStillPosY(P p, int y) { cmd(p, 0x92, 0x44, 1, y, y >> 8); }
void dal_hobrapromek::getStillPosY(P p) { cmd(p, 0x92, 0x45, 1); }

// Block writes (0xF0) and reads (0xF1)
void dal_hobrapromek::set4k60InputProperty(P p, int index)
{
    // An index that has() rejects queues nothing and logs nothing.
    if (!has(p.st4K60InputProperty, index))
        return;
    const QByteArray b = input4k60(p.st4K60InputProperty[index]);
    // Sent as block code 0x27 together with the index, and only then logged.
    blk(p, 0x27, index, b);
    // The log reads bytes 6, 8, 12, 13 and 14 of the encoded block as unsigned numbers.
    auto byte = [&](int i) { return QString::number(quint8(b.at(i))); };
    debugLine({"---set4k60InputProperty() ", " brightness = ", byte(6), " contrast = ", byte(8), " R = ", byte(12), " G = ", byte(13), " B = ", byte(14)});
}
void dal_hobrapromek::setPreviewGroupNum(int group, P p) { blk(p, 0x2E, group, exact(17, [&](BlockWriter &w) { lowBytes(w, p.nPreviewGroupNum[group == 0 ? 1 : 0], 16); })); }
// Guarded by has(); the block holds the low bytes of the ten nDskValue entries, with 11 passed to
// exact.
void dal_hobrapromek::setDskInfo(int index, P p) { if (has(p.stDskInfo, index)) blk(p, 0x36, index, exact(11, [&](BlockWriter &w) { lowBytes(w, p.stDskInfo[index].nDskValue, 10); })); }
void dal_hobrapromek::getLogoCount(P p) { cmd(p, 0xF1, 0x29); }
void dal_hobrapromek::getStillCount(P p) { cmd(p, 0xF1, 0x2A); }
// Reads use 0xF1 with the same codes as the block writes, 0x2E and 0x36, and put the group or
// index in DAT2.
void dal_hobrapromek::getPreviewGroupNum(int group, P p) { cmd(p, 0xF1, 0x2E, group); }
void dal_hobrapromek::getDskInfo(int index, P p) { cmd(p, 0xF1, 0x36, index); }
