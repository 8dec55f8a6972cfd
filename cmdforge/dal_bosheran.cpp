/*
 * Specialises the sender and layer trait templates for model_bosheranparam, instantiates the
 * shared command templates for that record, and defines the commands only this model has. Each
 * model method turns its arguments and fields of the record into one or more cmd calls, each given
 * a group byte, an item byte and data values, or into one blk call carrying a block filled through
 * a BlockWriter. The record comes in by value and is only read. A failed has() check or EDID
 * length check makes a call return without queuing anything.
 */
#include "dal_bosheran.h"

using namespace cmdforge;

using P = model_bosheranparam;

// The trait specialisations must come before layermodelcommands_impl_p.h is included and before
// the explicit instantiations below, because an explicit specialisation has to be declared before
// the first use that would instantiate the primary template.
template <>
struct cmdforge::SenderTraits<P>
{
    static constexpr SenderProfile profile{0x290200, SendGate::Connection, SendPause::None, nullptr, false};
};

template <>
struct cmdforge::LayerSceneTraits<P>
{
    static constexpr const char *className = "dal_bosheran";
    static constexpr const char *osdDataDebugLabel = nullptr;
};

template <>
struct cmdforge::LayerModelTraits<P>
{
    static constexpr const char *className = "dal_bosheran";
    // Each count ignores its record argument and returns a constant, so the shared templates get
    // the same limits whatever a record of this model holds.
    static int ports(const P &) { return 4; }
    static int alphaLayers(const P &) { return 4; } // the record holds 6 a scene
    static int sceneLayers(const P &) { return 4; }
    static int sceneSlots(const P &) { return 4; }
    static int inputCards(const P &) { return 2; }
    static int h264Inputs(const P &) { return 0; }
    static int backgroundInputs(const P &) { return 4; }
    static constexpr int inputParm4kInputs = 4; // the record holds 2
    static constexpr int edid4kPorts = 6;
    static constexpr int inputBackgroundValue = 12;
    static constexpr int mergeValue = 14;
    static constexpr bool input4k60SendsInt6 = false;
    static constexpr LayerDateDebug layerDateDebug = LayerDateDebug::None;
    static constexpr bool alphaOrderDebug = false;
    static constexpr bool edidDebug = false;
};

#include "layermodelcommands_impl_p.h"

// Explicit instantiation definition matching the extern template declaration in the header: files
// that include the header do not instantiate SenderFamily<P> themselves and link against the code
// generated here.
template class cmdforge::SenderFamily<P>;
// Each entry of a header list, a member name with its argument types, is passed to
// CMDFORGE_INSTANTIATE_MEMBER with the given base; the header feeds the same lists to
// CMDFORGE_USING_MEMBER, so a name added to a list is instantiated here and exposed there.
DAL_BOSHERAN_FENDA_MEMBERS(CMDFORGE_INSTANTIATE_MEMBER, cmdforge::LayerSceneCommands<P>)
DAL_BOSHERAN_MODEL_MEMBERS(CMDFORGE_INSTANTIATE_MEMBER, cmdforge::LayerModelCommands<P>)

using namespace blocks;

namespace {
// The EDID block is built in a buffer of this size.
constexpr int kEdidInputLimit = 2048;
} // namespace

dal_bosheran::dal_bosheran() = default;
dal_bosheran::~dal_bosheran() = default;

// System (0x68) and versions (0x6A)
void dal_bosheran::savePage(int page, P p) { cmd(p, 0x68, 0x08, page); }
// cmd takes the record, a group byte and an item byte, then data values that fill DAT2, DAT3 and
// on in order; a call with no values after the item, as in getVideoBoardVersion, carries no data.
void dal_bosheran::loadPage(int page, P p) { cmd(p, 0x68, 0x09, page); }
void dal_bosheran::getBoardType(int board, P p) { cmd(p, 0x68, 0x19, board); }
void dal_bosheran::getVideoBoardVersion(P p) { cmd(p, 0x6A, 0x05); }
void dal_bosheran::getInputBoardVersion(int board, P p) { cmd(p, 0x6A, 0x07, board); }
void dal_bosheran::getCoreBoardVersion(P p) { cmd(p, 0x6A, 0x1F); }

// Input port information (0x73) and output format (0x74)
void dal_bosheran::getInputPortInfo(int input, P p) { cmd(p, 0x73, 0x01, input); }
// Width and height go as two commands, item 0x02 then item 0x04, each with DAT2 fixed at 0 and the
// value passed as value and value >> 8; for 1920 x 1080 they carry 0, 1920, 7 and then 0, 1080, 4.
void dal_bosheran::setOutputFormat(int h, int v, P p) { cmd(p, 0x74, 0x02, 0, h, h >> 8); cmd(p, 0x74, 0x04, 0, v, v >> 8); }

// Take and black (0x78); the third operation value is element 2
void dal_bosheran::doTake(int value, P p) { cmd(p, 0x78, 0x00, 0, value); }
// DAT2 is the mode, DAT3 element 0 and DAT4 element 2; element 1 of nOperationParam is never read.
void dal_bosheran::setOperationMode(P p) { cmd(p, 0x78, 0x04, p.nOperationMode, p.nOperationParam[0], p.nOperationParam[2]); }
void dal_bosheran::setBlackType(P p) { cmd(p, 0x78, 0x08); }

// H.264 preview (0x79)
void dal_bosheran::geth264defaultindex(P p) { cmd(p, 0x79, 0x09); }
void dal_bosheran::seth264defaultindex(P p, int index) { cmd(p, 0x79, 0x0A, index); }
void dal_bosheran::getDefaultH264Ip(P p) { cmd(p, 0x79, 0x0B); }

// Blocks this model sends otherwise, or not at all. The input block is the 4K block and the
// extra byte; the background and merge bytes are not sent.
void dal_bosheran::setInProperty(int input, P p)
{
    // When has() rejects the input index the method returns before touching stInProperty, so
    // nothing is queued.
    if (!has(p.stInProperty, input))
        return;
    const auto &e = p.stInProperty[input];
    // The block goes under item 0x09 with the input as its index, written in this order: the four
    // nInRect values, the four nInRect2 values, the first twelve entries of nInValue as low bytes,
    // then entry 13.
    blk(p, 0x09, input, exact(30, [&](BlockWriter &w) {
            words(w, e.nInRect, 4);
            words(w, e.nInRect2, 4);
            lowBytes(w, e.nInValue, 12);
            // Entry 12 of nInValue lies between the twelve low bytes and this one and is not
            // written; nothing after entry 13 is written either.
            w.u8(e.nInValue[13]);
        }));
}
// These five bodies are empty: the calls accept their arguments and queue nothing.
void dal_bosheran::getSceneLayerLocked(int, P) {}
void dal_bosheran::getSceneLayerGroupNum(int, P) {}
void dal_bosheran::setSceneDate(int, P) {}
void dal_bosheran::getSceneDate(int, P) {}
void dal_bosheran::getUserSetting(P) {}

// USB media player (0x69): DAT2 names the player
void dal_bosheran::get_USB_FileCount(P p) { cmd(p, 0x69, 0x07, p.nUSBPlayIndex); }
void dal_bosheran::get_USB_FileName(P p) { cmd(p, 0x69, 0x09, p.nUSBPlayIndex, p.nUSBPlayFile[0]); }
void dal_bosheran::set_USB_PlayFile(P p) { cmd(p, 0x69, 0x0A, p.nUSBPlayIndex, p.nUSBPlayFile[0], p.nUSBPlayFile[1]); }
void dal_bosheran::get_USB_PlayFile(P p) { cmd(p, 0x69, 0x0B, p.nUSBPlayIndex); }
void dal_bosheran::get_USB_PlayFileLength(P p) { cmd(p, 0x69, 0x0D, p.nUSBPlayIndex); }
// The position is split like the other 16-bit values: for 300 the data after the player index are
// 300 and 1.
void dal_bosheran::set_USB_PlayFileSchedule(int pos, P p) { cmd(p, 0x69, 0x0E, p.nUSBPlayIndex, pos, pos >> 8); }
void dal_bosheran::get_USB_PlayFileSchedule(P p) { cmd(p, 0x69, 0x0F, p.nUSBPlayIndex); }
void dal_bosheran::set_USB_PlayState(P p) { cmd(p, 0x69, 0x10, p.nUSBPlayIndex, p.nUSBPlayStateValue); }
void dal_bosheran::get_USB_PlayState(P p) { cmd(p, 0x69, 0x11, p.nUSBPlayIndex); }
void dal_bosheran::set_USB_Port(P p) { cmd(p, 0x69, 0x20, p.nUSBPlayIndex, p.nUSBPort); }
void dal_bosheran::get_USB_Port(P p) { cmd(p, 0x69, 0x21, p.nUSBPlayIndex); }
void dal_bosheran::set_USB_PlayType(P p) { cmd(p, 0x69, 0x22, p.nUSBPlayIndex, p.nUSBPlayTypeValue); }
void dal_bosheran::get_USB_PlayType(P p) { cmd(p, 0x69, 0x23, p.nUSBPlayIndex); }
void dal_bosheran::set_USB_PlayOrder(P p) { cmd(p, 0x69, 0x24, p.nUSBPlayIndex, p.nUSBPlayOrder); }
void dal_bosheran::get_USB_PlayOrder(P p) { cmd(p, 0x69, 0x25, p.nUSBPlayIndex); }

// Layer freeze, signal, window, mirror and rotation (0x75): DAT2 names the layer
void dal_bosheran::setFreezeType(int index, int type, P p) { cmd(p, 0x75, 0x00, index, type); }
void dal_bosheran::getFreezeType(int index, P p) { cmd(p, 0x75, 0x01, index); }
void dal_bosheran::setLayerSignal(int index, int signal, P p) { cmd(p, 0x75, 0x02, index, signal); }
void dal_bosheran::getLayerSignal(int index, P p) { cmd(p, 0x75, 0x03, index); }
// Crop and scale setters put the layer index in DAT2 and the value, split, in DAT3 and DAT4; for
// 1080 that is 1080 and 4.
void dal_bosheran::setLayer_CropX(int index, int value, P p) { cmd(p, 0x75, 0x04, index, value, value >> 8); }
void dal_bosheran::getLayer_CropX(int index, P p) { cmd(p, 0x75, 0x05, index); }
void dal_bosheran::setLayer_CropY(int index, int value, P p) { cmd(p, 0x75, 0x06, index, value, value >> 8); }
void dal_bosheran::getLayer_CropY(int index, P p) { cmd(p, 0x75, 0x07, index); }
void dal_bosheran::setLayer_CropWidth(int index, int value, P p) { cmd(p, 0x75, 0x08, index, value, value >> 8); }
void dal_bosheran::getLayer_CropWidth(int index, P p) { cmd(p, 0x75, 0x09, index); }
void dal_bosheran::setLayer_CropHeight(int index, int value, P p) { cmd(p, 0x75, 0x0A, index, value, value >> 8); }
void dal_bosheran::getLayer_CropHeight(int index, P p) { cmd(p, 0x75, 0x0B, index); }
void dal_bosheran::setLayer_ScaleX(int index, int value, P p) { cmd(p, 0x75, 0x0C, index, value, value >> 8); }
void dal_bosheran::getLayer_ScaleX(int index, P p) { cmd(p, 0x75, 0x0D, index); }
void dal_bosheran::setLayer_ScaleY(int index, int value, P p) { cmd(p, 0x75, 0x0E, index, value, value >> 8); }
void dal_bosheran::getLayer_ScaleY(int index, P p) { cmd(p, 0x75, 0x0F, index); }
void dal_bosheran::setLayer_ScaleWidth(int index, int value, P p) { cmd(p, 0x75, 0x10, index, value, value >> 8); }
void dal_bosheran::getLayer_ScaleWidth(int index, P p) { cmd(p, 0x75, 0x11, index); }
void dal_bosheran::setLayer_ScaleHeight(int index, int value, P p) { cmd(p, 0x75, 0x12, index, value, value >> 8); }
void dal_bosheran::getLayer_ScaleHeight(int index, P p) { cmd(p, 0x75, 0x13, index); }
void dal_bosheran::setMirrorMode(int index, P p) { cmd(p, 0x75, 0x14, index); }
void dal_bosheran::getMirrorMode(int index, P p) { cmd(p, 0x75, 0x15, index); }
void dal_bosheran::setLayerRotation(int index, int rotation, P p) { cmd(p, 0x75, 0x16, index, rotation); }
void dal_bosheran::getLayerRotation(int index, P p) { cmd(p, 0x75, 0x17, index); }
// The scale position of the layer in scene 0, whatever scene is current.
void dal_bosheran::setScaleLayer(int index, P p)
{
    // Returns without queuing when has() rejects the index for the layer array of scene 0.
    if (!has(p.stScene[0].stLayer, index))
        return;
    // Always scene 0: no current-scene index is read, so changing the current scene does not
    // change what is sent.
    const auto &l = p.stScene[0].stLayer[index];
    // Same items as setLayer_ScaleX (0x0C) and setLayer_ScaleY (0x0E), X queued before Y; the
    // layer's scale width and height are not sent.
    cmd(p, 0x75, 0x0C, index, l.nScaleX, l.nScaleX >> 8);
    cmd(p, 0x75, 0x0E, index, l.nScaleY, l.nScaleY >> 8);
}

// Second-mode selection (0x79, 0x7A, 0x7C)
void dal_bosheran::setStdSecModel(int mode, P p) { cmd(p, 0x79, 0x00, mode); }
void dal_bosheran::getStdSecModel(P p) { cmd(p, 0x79, 0x01); }
void dal_bosheran::setSplitSecModel(int mode, P p) { cmd(p, 0x7A, 0x00, mode); }
void dal_bosheran::getSplitSecModel(P p) { cmd(p, 0x7A, 0x01); }
// Shares group 0x7C item 0x00 with setOperationModel, but puts a fixed 2 in DAT2 and the mode in
// DAT3 where setOperationModel puts the mode in DAT2.
void dal_bosheran::setPreSecModel(int mode, P p) { cmd(p, 0x7C, 0x00, 2, mode); }

// Split geometry (0x7A): a 16-bit value goes in DAT2 and DAT3
void dal_bosheran::setSplitModelSignal(int first, int second, int third, P p) { cmd(p, 0x7A, 0x02, first, second, third); }
void dal_bosheran::getSplitModelSignal(P p) { cmd(p, 0x7A, 0x03); }
// From here each setter uses items 0x04 to 0x12 in steps of 2, with its getter on the next odd
// item; an HTotal of 2200 is sent as 2200 and 8.
void dal_bosheran::setSplitModelHTotal(int value, P p) { cmd(p, 0x7A, 0x04, value, value >> 8); }
void dal_bosheran::getSplitModelHTotal(P p) { cmd(p, 0x7A, 0x05); }
void dal_bosheran::setSplitModelVTotal(int value, P p) { cmd(p, 0x7A, 0x06, value, value >> 8); }
void dal_bosheran::getSplitModelVTotal(P p) { cmd(p, 0x7A, 0x07); }
void dal_bosheran::setSplitModelHFist(int value, P p) { cmd(p, 0x7A, 0x08, value, value >> 8); }
void dal_bosheran::getSplitModelHFist(P p) { cmd(p, 0x7A, 0x09); }
void dal_bosheran::setSplitModelVFist(int value, P p) { cmd(p, 0x7A, 0x0A, value, value >> 8); }
void dal_bosheran::getSplitModelVFist(P p) { cmd(p, 0x7A, 0x0B); }
void dal_bosheran::setSplitModelHSecond(int value, P p) { cmd(p, 0x7A, 0x0C, value, value >> 8); }
void dal_bosheran::getSplitModelHSecond(P p) { cmd(p, 0x7A, 0x0D); }
void dal_bosheran::setSplitModelVSecond(int value, P p) { cmd(p, 0x7A, 0x0E, value, value >> 8); }
void dal_bosheran::getSplitModelVSecond(P p) { cmd(p, 0x7A, 0x0F); }
void dal_bosheran::setSplitModelHThree(int value, P p) { cmd(p, 0x7A, 0x10, value, value >> 8); }
void dal_bosheran::getSplitModelHThree(P p) { cmd(p, 0x7A, 0x11); }
void dal_bosheran::setSplitModelVThree(int value, P p) { cmd(p, 0x7A, 0x12, value, value >> 8); }
void dal_bosheran::getSplitModelVThree(P p) { cmd(p, 0x7A, 0x13); }

// Operation mode, alpha time and 4K mode (0x7C); the alpha time goes in DAT2 and DAT3
void dal_bosheran::setOperationModel(int mode, P p) { cmd(p, 0x7C, 0x00, mode); }
void dal_bosheran::getOperationModel(P p) { cmd(p, 0x7C, 0x01); }
void dal_bosheran::getOperationMode(P p) { cmd(p, 0x7C, 0x01); }
// nOutAlphaTime is converted by milliseconds() before the split; a result of 500 goes as 500 and
// 1.
void dal_bosheran::setOutAlphaTime(P p) { const int t = milliseconds(p.nOutAlphaTime); cmd(p, 0x7C, 0x02, t, t >> 8); }
void dal_bosheran::getOutAlphaTime(P p) { cmd(p, 0x7C, 0x03); }
void dal_bosheran::get_PSTOrPGM_LayerIndex(int index, P p) { cmd(p, 0x7C, 0x05, index); }
void dal_bosheran::get_Layer_State(P p) { cmd(p, 0x7C, 0x07); }
void dal_bosheran::set_4KModel_State(int state, P p) { cmd(p, 0x7C, 0x08, state); }
void dal_bosheran::get_4KModel_State(P p) { cmd(p, 0x7C, 0x09); }

// EDID (0xF2, and the EDID block under item 0x0C)
void dal_bosheran::set_EDID_Source(P p) { cmd(p, 0xF2, 0x00, p.nEdidSource[0], p.nEdidSource[1]); }
void dal_bosheran::set_EDID_SizeW(int value, P p) { cmd(p, 0xF2, 0x02, value, value >> 8); }
void dal_bosheran::get_EDID_SizeW(P p) { cmd(p, 0xF2, 0x03); }
void dal_bosheran::set_EDID_SizeH(int value, P p) { cmd(p, 0xF2, 0x04, value, value >> 8); }
void dal_bosheran::get_EDID_SizeH(P p) { cmd(p, 0xF2, 0x05); }
void dal_bosheran::set_EDID_SizeF(int value, P p) { cmd(p, 0xF2, 0x06, value, value >> 8); }
void dal_bosheran::get_EDID_SizeF(P p) { cmd(p, 0xF2, 0x07); }
void dal_bosheran::set_EDID_Custom(P p) { cmd(p, 0xF2, 0x08); }
// The caller's EDID bytes and their sum; more than the block buffer holds queues nothing.
void dal_bosheran::set_EDID_Input(uchar *data, int len, P p)
{
    // A length from 0 to 2047 is accepted, and data may be null only when the length is 0: len 256
    // with a buffer is queued, len 2048 or -1 queues nothing, and len 0 queues a block with no
    // caller bytes.
    if (len >= 0 && len < kEdidInputLimit && (len == 0 || data))
        blk(p, 0x0C, p.nEdidSetInput, upTo(kEdidInputLimit, [&](BlockWriter &w) { w.bytes(data, len); }));
}
// Read back through group 0xF1 item 0x0C with nEdidGetInput in DAT2, not through the 0xF2 group
// the other EDID commands use.
void dal_bosheran::get_EDID_Input(P p) { cmd(p, 0xF1, 0x0C, p.nEdidGetInput); }
