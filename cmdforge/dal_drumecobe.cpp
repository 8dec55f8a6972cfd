/*
 * Feeds the Drume model's counts and options into the shared layer-scene and layer-model command
 * templates, instantiates those templates for model_drumecobeParam, and defines the commands only
 * this set has. Port, scene-layer and input-card counts are recomputed from Toolbin's stored
 * device type on each call, so a changed type applies from the next command on. The queue-control
 * methods work on biz_CMDSWork's static queue and flag under its HexCmdlock and send nothing.
 * Every other method builds one command from the record `p`, and each one that reads an array
 * element of `p` first checks the index with has().
 */
#include "dal_drumecobe.h"

#include "biz_cmdswork.h"
#include "toolbin.h"

#include <QMutexLocker>

using namespace cmdforge;

using P = model_drumecobeParam;

namespace {

// The stored device type names the Drume model; counts follow it at every call.
constexpr int kDrumecobe = 0x240000;
constexpr int kDrumelun = 0x240100;
constexpr int kDrumehesk = 0x240200;

// Only 0x240000 and 0x240100 give 16; 0x240200 and any unknown type give 32.
int portCount()
{
    const int type = Toolbin::getDeviceType();
    return type == kDrumecobe || type == kDrumelun ? 16 : 32;
}

// 0x240000 gives 16, 0x240100 gives 8, and anything else, 0x240200 included, gives 32.
int sceneLayerCount()
{
    const int type = Toolbin::getDeviceType();
    return type == kDrumecobe ? 16 : type == kDrumelun ? 8 : 32;
}

// Only 0x240200 gives 8 cards; the other two types and unknown types give 4.
int inputCardCount() { return Toolbin::getDeviceType() == kDrumehesk ? 8 : 4; }

} // namespace

template <>
struct cmdforge::SenderTraits<P>
{
    static constexpr SenderProfile profile{-1, SendGate::Connection, SendPause::None, nullptr, false};
};

template <>
struct cmdforge::LayerSceneTraits<P>
{
    static constexpr const char *className = "dal_drumecobe";
    static constexpr const char *osdDataDebugLabel = " ========= len = ";
    // Ignores the record: the DE port total comes from portCount(), that is, from the device type.
    static int dePortsAll(const P &) { return portCount(); }
};

template <>
struct cmdforge::LayerModelTraits<P>
{
    static constexpr const char *className = "dal_drumecobe";
    // Ports, alpha layers and H.264 inputs all use portCount(), while scene layers and scene slots
    // use sceneLayerCount(); on 0x240100 that is 16 ports but 8 scene layers.
    static int ports(const P &) { return portCount(); }
    static int alphaLayers(const P &) { return portCount(); }
    static int sceneLayers(const P &) { return sceneLayerCount(); }
    static int sceneSlots(const P &) { return sceneLayerCount(); }
    static int inputCards(const P &) { return inputCardCount(); }
    static int h264Inputs(const P &) { return portCount(); }
    static constexpr LayerDateDebug layerDateDebug = LayerDateDebug::None;
    static constexpr bool alphaOrderDebug = false;
};

#include "layermodelcommands_impl_p.h"

// The implementation header is included only after the trait specializations so its template
// bodies see them. This line matches the extern template in the header, so the sender family is
// emitted only here. The two command templates are instantiated member by member from the X-lists,
// so a shared command left off a list is not compiled for this model.
template class cmdforge::SenderFamily<P>;
DAL_DRUMECOBE_FENDA_MEMBERS(CMDFORGE_INSTANTIATE_MEMBER, cmdforge::LayerSceneCommands<P>)
DAL_DRUMECOBE_MODEL_MEMBERS(CMDFORGE_INSTANTIATE_MEMBER, cmdforge::LayerModelCommands<P>)

using namespace blocks;

dal_drumecobe::dal_drumecobe() = default;
dal_drumecobe::~dal_drumecobe() = default;

// Queue control: one record per locking, so the send worker and other senders may run between
// two removals; the queue and the flag are only touched under the send lock.
void dal_drumecobe::clearQueue()
{
    // The lock is taken and dropped on every pass, and one record is removed per pass. The loop
    // ends the first time it sees the queue empty, so records other threads queue in the meantime
    // are removed as well.
    for (;;) {
        QMutexLocker lock(&biz_CMDSWork::HexCmdlock);
        if (biz_CMDSWork::queueHexCmd.isEmpty())
            return;
        biz_CMDSWork::queueHexCmd.dequeue();
    }
}
// The flag is static, so this affects every user of biz_CMDSWork. There is no count, and one
// recover call undoes any number of removes.
void dal_drumecobe::removeMainFrameProcessing()
{
    QMutexLocker lock(&biz_CMDSWork::HexCmdlock);
    biz_CMDSWork::m_bMainFrameProcessing = false;
}
void dal_drumecobe::recoverMainFrameProcessing()
{
    QMutexLocker lock(&biz_CMDSWork::HexCmdlock);
    biz_CMDSWork::m_bMainFrameProcessing = true;
}

// System (0x68) and output format (0x74): each command is followed by its debug line
void dal_drumecobe::setCurrentSceneIndex(int scene, P p) { cmd(p, 0x68, 0x18, scene); debugLine({"setCurrentSceneIndex"}); }
void dal_drumecobe::getOutFormat(P p) { cmd(p, 0x74, 0x01); debugLine({" ========= getOutFormat 0x74,0x01 ============ "}); }
void dal_drumecobe::getOutGenlockFormat(P p) { cmd(p, 0x74, 0x19); debugLine({" ============ getOutGenlockFormat 0x74,0x19 ============= "}); }
void dal_drumecobe::getGenlockInputSource(P p) { cmd(p, 0x74, 0x1B); debugLine({" ============ getGenlockInputSource 0x74,0x1B ============= "}); }

// Output (0x76)
void dal_drumecobe::setSDILevel(P p, int out)
{
    if (!has(p.nSDILevel, out))
        return;
    // Logs before sending, where the methods above log after their command.
    debugLine({" ---- dal_drumecobe::setSDILevel index:", QString::number(out), "; drumecobeParam.nSDILevel[index]:", QString::number(p.nSDILevel[out])});
    cmd(p, 0x76, 0x24, out, p.nSDILevel[out]);
}
void dal_drumecobe::setMonitorTypeConversion(P p, int out, int type) { cmd(p, 0x76, 0x26, out, type); }
void dal_drumecobe::getMonitorTypeConversion(P p, int out) { cmd(p, 0x76, 0x27, out); }
void dal_drumecobe::set380InputTestPattern(P p, int index) { if (has(p.n380InputTestPattern, index)) cmd(p, 0x76, 0x46, index, p.n380InputTestPattern[index]); }
void dal_drumecobe::get380InputTestPattern(P p, int index) { cmd(p, 0x76, 0x47, index); }

// Input (0x77): the VGA values of one input
void dal_drumecobe::setInputPortVgaAuto(P p, int input) { if (has(p.stVgaAuto, input)) cmd(p, 0x77, 0x02, input, p.stVgaAuto[input].nVgaAuto); }
void dal_drumecobe::getInputPortVgaAuto(P p, int input) { cmd(p, 0x77, 0x03, input); }
// The 16-bit value goes out as itself and shifted right by 8: for X = 1024 the two arguments are
// 1024 and 4.
void dal_drumecobe::setInputPortVgaX(P p, int input) { if (has(p.stVgaAuto, input)) cmd(p, 0x77, 0x04, input, p.stVgaAuto[input].nVgaX, p.stVgaAuto[input].nVgaX >> 8); }
void dal_drumecobe::getInputPortVgaX(P p, int input) { cmd(p, 0x77, 0x05, input); }
void dal_drumecobe::setInputPortVgaY(P p, int input) { if (has(p.stVgaAuto, input)) cmd(p, 0x77, 0x06, input, p.stVgaAuto[input].nVgaY, p.stVgaAuto[input].nVgaY >> 8); }
void dal_drumecobe::getInputPortVgaY(P p, int input) { cmd(p, 0x77, 0x07, input); }
void dal_drumecobe::setInputPortVgaClock(P p, int input) { if (has(p.stVgaAuto, input)) cmd(p, 0x77, 0x08, input, p.stVgaAuto[input].nVgaClock, p.stVgaAuto[input].nVgaClock >> 8); }
void dal_drumecobe::getInputPortVgaClock(P p, int input) { cmd(p, 0x77, 0x09, input); }
void dal_drumecobe::setInputPortVgaPhase(P p, int input) { if (has(p.stVgaAuto, input)) cmd(p, 0x77, 0x0A, input, p.stVgaAuto[input].nVgaPhase, p.stVgaAuto[input].nVgaPhase >> 8); }
void dal_drumecobe::getInputPortVgaPhase(P p, int input) { cmd(p, 0x77, 0x0B, input); }
void dal_drumecobe::set380OutputTestPattern(P p, int index) { if (has(p.n380OutputTestPattern, index)) cmd(p, 0x77, 0x46, index, p.n380OutputTestPattern[index]); }
void dal_drumecobe::get380OutputTestPattern(P p, int index) { cmd(p, 0x77, 0x47, index); }
// Unlike the plain indexes of the other 0x77 commands, the port passes through
// layerscene::portByte first.
void dal_drumecobe::setDeInputMode(int port, P p) { if (has(p.stDe, port)) cmd(p, 0x77, 0x48, layerscene::portByte(p, port), p.stDe[port].nDeOutputMode); }
void dal_drumecobe::getDeInputMode(int port, P p) { if (has(p.stDe, port)) cmd(p, 0x77, 0x49, layerscene::portByte(p, port), p.stDe[port].nDeOutputMode); }
void dal_drumecobe::setSignalTypeConversion(P p, int input, int type) { cmd(p, 0x77, 0x4A, input, type); }
void dal_drumecobe::getSignalTyepConversion(P p, int input) { cmd(p, 0x77, 0x4B, input); }

// Take (0x78): the mode alone
void dal_drumecobe::setOperationMode(P p) { cmd(p, 0x78, 0x04, p.nOperationMode); }

// Output properties (0xF0, 0xF1)
void dal_drumecobe::setOutputProperty(P p, int out) { if (out >= 0 && out < portCount() && has(p.nOutputProperty, out)) blk(p, 0x41, out, exact(9, [&](BlockWriter &w) { lowBytes(w, p.nOutputProperty[out], 8); })); }
void dal_drumecobe::getOutputProperty(P p, int out) { cmd(p, 0xF1, 0x41, out); }
