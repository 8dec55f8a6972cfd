/*
 * Binds the shared layer-and-scene command code to the Juvralin record: the traits below give its
 * send profile and sizes, and the explicit instantiations build both templates in this file for
 * the exported class.
 */
#include "dal_juvralin.h"

using namespace cmdforge;

std::atomic<bool> dal_juvralin::isConnected{false};

// Both traits must be specialized before the implementation header is included, since its
// templates read them when instantiated.
template <>
struct cmdforge::SenderTraits<model_juvralinparam>
{
    static constexpr SenderProfile profile{0x800000, SendGate::SwitchConnection, SendPause::None,
                                           &dal_juvralin::isConnected, false};
};

template <>
struct cmdforge::LayerSceneTraits<model_juvralinparam>
{
    static constexpr const char *className = "dal_juvralin";
    static constexpr int inputCards = 13;
    static constexpr int inputParm4kInputs = 10; // the record holds 13
    static constexpr int edid4kPorts = 52;
    static constexpr int webAddressItems = 10;
    static constexpr int takeTimeout = 0; // doTake and doCut wait the record's time-out
    static constexpr bool inPropertySendsByte4 = false;
    static constexpr bool currentLayerSendsPort = false;
    static constexpr bool rotationDebugLine = false;
    static constexpr const char *osdDataDebugLabel = "len = ";
};

#include "layerscenecommands_impl_p.h"

// These pair with the header's extern template declarations, so other files link to these
// instances instead of building their own.
template class cmdforge::SenderFamily<model_juvralinparam>;
template class cmdforge::LayerSceneCommands<model_juvralinparam>;

dal_juvralin::dal_juvralin() = default;
dal_juvralin::~dal_juvralin() = default;
