/*
 * Specializes the sender, scene and model trait templates for model_meskparam, then includes the
 * shared implementation header after them, since a specialization must be declared before any use
 * that would instantiate the primary template. It then explicitly instantiates the sender family
 * and each member named in the two lists of dal_mesk.h. The four methods only the Mesk model
 * defines come last.
 */
#include "dal_mesk.h"

using namespace cmdforge;

using P = model_meskparam;

template <>
struct cmdforge::SenderTraits<P>
{
    static constexpr SenderProfile profile{-1, SendGate::Connection, SendPause::None, nullptr, false};
};

template <>
struct cmdforge::LayerSceneTraits<P>
{
    static constexpr const char *className = "dal_mesk";
    static constexpr const char *osdDataDebugLabel = "len = ";
};

template <>
struct cmdforge::LayerModelTraits<P>
{
    static constexpr const char *className = "dal_mesk";
    static int ports(const P &) { return 16; }
    static int alphaLayers(const P &) { return 16; }
    static int sceneLayers(const P &) { return 16; }
    static int sceneSlots(const P &) { return 16; }
    static int inputCards(const P &) { return 4; }
    static int h264Inputs(const P &) { return 16; }
    static constexpr int inputParm4kInputs = 4;
    static constexpr int edid4kPorts = 16;
    static constexpr LayerDateDebug layerDateDebug = LayerDateDebug::PerByte;
    static constexpr bool alphaOrderDebug = false;
    static constexpr bool edidDebug = false;
};

#include "layermodelcommands_impl_p.h"

template class cmdforge::SenderFamily<P>;
// These are the same lists that dal_mesk.h expands under public:, so every member the class
// exposes is also instantiated for P here.
DAL_MESK_FENDA_MEMBERS(CMDFORGE_INSTANTIATE_MEMBER, cmdforge::LayerSceneCommands<P>)
DAL_MESK_MODEL_MEMBERS(CMDFORGE_INSTANTIATE_MEMBER, cmdforge::LayerModelCommands<P>)

using namespace blocks;

dal_mesk::dal_mesk() = default;
dal_mesk::~dal_mesk() = default;

// Queues nothing when has() rejects out for nSDILevel; otherwise it sends the level stored for
// that output.
void dal_mesk::setSDILevel(P p, int out) { if (has(p.nSDILevel, out)) cmd(p, 0x76, 0x24, out, p.nSDILevel[out]); }
void dal_mesk::doTake(int value, P p) { debugLine({"Take Value=", QString::number(value)}); Model::doTake(value, p); }
void dal_mesk::doCut(int value, P p) { debugLine({"Cut Value=", QString::number(value)}); Model::doCut(value, p); }
void dal_mesk::getPreviewHip(P p) { cmd(p, 0xF1, 0x20); }
