/*
 * Gives the shared layer-scene command templates the Fenda model's settings through trait
 * specializations, instantiates the sender and layer-scene templates for model_fendaparam, and
 * adds one VGA-auto setter. The specializations must come before the implementation header so its
 * template bodies see them.
 */
#include "dal_fenda.h"

using namespace cmdforge;

template <>
struct cmdforge::SenderTraits<model_fendaparam>
{
    static constexpr SenderProfile profile{0x700000, SendGate::Connection, SendPause::None, nullptr, false};
};

template <>
struct cmdforge::LayerSceneTraits<model_fendaparam>
{
    static constexpr const char *className = "dal_fenda";
    static constexpr int inputCards = 8;         // getInputCardInfo commands
    static constexpr int inputParm4kInputs = 8;  // setInputParm_4k inputs
    static constexpr int edid4kPorts = 32;       // setEDIDParm_4k ports
    static constexpr int webAddressItems = 8;    // texts of one web-address block
    static constexpr int takeTimeout = 60000;    // doTake and doCut; 0 would take the record's
    static constexpr bool inPropertySendsByte4 = true;
    static constexpr bool currentLayerSendsPort = true;
    static constexpr bool rotationDebugLine = true;
    static constexpr const char *osdDataDebugLabel = "setOSDData len = ";
};

#include "layerscenecommands_impl_p.h"

template class cmdforge::SenderFamily<model_fendaparam>;
template class cmdforge::LayerSceneCommands<model_fendaparam>;

dal_fenda::dal_fenda() = default;
dal_fenda::~dal_fenda() = default;

// Sends 0x77/0x02 with the input and p.stVgaAuto[input].nVgaAuto, the same bytes as the Drume
// setInputPortVgaAuto. Nothing is sent when has() rejects the input.
void dal_fenda::setInputPortVGAAuto(model_fendaparam p, int input)
{
    if (has(p.stVgaAuto, input))
        cmd(p, 0x77, 0x02, input, p.stVgaAuto[input].nVgaAuto);
}
