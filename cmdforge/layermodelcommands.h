#ifndef LAYERMODELCOMMANDS_H
#define LAYERMODELCOMMANDS_H

#include "cmdforge_global.h"

#include "layerscenecommands.h"

#include <QByteArray>

namespace cmdforge {

// Sizes and debug output of one smaller layer-and-scene model; each command-set source unit
// specialises it for its parameter record P. The counts are functions of the record so that
// a model may size its commands when they run.
template <class P>
struct LayerModelTraits;

// How a model reports the layer block it writes.
enum class LayerDateDebug {
    None,
    PerByte, // one line per block byte: the byte and the layer, before the command
    Summary, // one line with the layer's windows, after the command
};

// The commands the smaller layer-and-scene models share beyond the large models' ones: the
// scene, layer and port blocks sized by the model, the 16-port single commands, user files
// the power-loop timer, and the layer and input backgrounds, merge and 4K60 blocks. Each builds one command (getInputCardInfo one per card) from its
// arguments and the record `p`; an index outside the record queues nothing.
template <class P>
class CMDFORGE_EXPORT LayerModelCommands : public LayerSceneCommands<P>
{
public:
    // System (0x68)
    void setSaveCurrentBlackground(int scene, P p);
    void setUserFileInfo(P p);
    void getUserFileInfo(P p);

    // Output matrix (0x70) and output (0x76)
    void setOutPortMatrixInfo(int out, int source, P p);
    void setOutPutBrightness(int out, P p);
    void getOutPutBrightness(int out, P p);
    void getSDILevel(P p, int out);

    // Input (0x77), take (0x78) and H.264 preview (0x79)
    void setInputPortVGAAuto(P p, int input);
    void setInput3DState(P p, int input);
    void getInput3DState(P p, int input);
    void doTake(int value, P p);
    void doCut(int value, P p);
    void setBlackForGorsk(P p);
    void getBlackForGorsk(P p);
    void getPreviewHInputSignal(P p);

    // Power-loop timer and equipment clock (0x8B)
    void setDevicePowerLoopTiming(P p);
    void getDevicePowerLoopTiming(P p);
    void setDevicePowerLoopSwitch(P p);
    void getDevicePowerLoopSwitch(P p);
    void getEquipmentClock(P p);
    void setEquipmentClock(P p);

    // Block writes (0xF0)
    void setLayerDate(int scene, int layer, P p);
    void setLayerAlphaAndOrder(int scene, P p);
    void setOutPortCfg(P p);
    void setUserSetting(P p);
    void setSceneDate(int scene, P p);
    void setInProperty(int input, P p);
    void setOutPortRotate(P p);
    void setLoopToSignal(P p);
    void setLcdBorderSetting(P p);
    void setSceneLayerLocked(int scene, P p);
    void setInputParm_4k(P p, int input);
    void setEDIDParm_4k(P p, int port, int width, int height, int rate, bool flag);
    void setCodingResolution(P p, int width, int height, int rate);
    void seth264inputrtsp(P p, int input, int stream);
    void setH264InputDisplayPic(P p, int input);
    void setUserFileData(P p, int index, char *data, int len);
    void setSceneLayerBk(int scene, P p);
    void setSceneInputBk(P p);
    void setPreviewHCodeResolute(P p, QByteArray data);
    void set4k60InputProperty(P p, int index);
    void setSaveMerge(P p);

    // Block reads (0xF1)
    void getInputPortInfo(P p);
    void getInputCardInfo(P p);
    void getCodingResolution(P p);
    void geth264inputrtsp(P p, int input, int stream);
    void getUserFileData(P p, int index);
    void getOutPortMatrixInfo(P p);
    void getSceneLayerBk(int scene, P p);
    void getSceneInputBk(P p);
};

} // namespace cmdforge

// A command set that takes only some of the shared commands inherits the templates without
// showing them and names the ones it offers in tables of rows X(base, name, (parameter types)):
// the header expands each row to a using-declaration, the source unit to an explicit
// instantiation of that member.
#define CMDFORGE_USING_MEMBER(base, name, args) using base::name;
#define CMDFORGE_INSTANTIATE_MEMBER(base, name, args) template void base::name args;

// The sender members every int-form command set offers, from its SenderFamily base B.
#define CMDFORGE_USING_SENDER_MEMBERS(B) \
    using B::addToQueue; \
    using B::setCheckSum; \
    using B::getBlock; \
    using B::splitTwoByte; \
    using B::addToReceivedQueue; \
    using B::setRetFlagStatus;

#endif
