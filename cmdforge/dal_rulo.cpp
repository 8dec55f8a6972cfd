/*
 * Binds the shared cmdforge templates to model_ruloparam through trait specializations, which fix
 * the device type, the connection gate, the port, layer and input counts and the debug switches.
 * It then instantiates the shared members and defines the Rulo-only commands. The traits must be
 * specialized before layermodelcommands_impl_p.h is included, because the template definitions
 * there are instantiated below with these specializations.
 */
#include "dal_rulo.h"

using namespace cmdforge;

using P = model_ruloparam;

template <>
struct cmdforge::SenderTraits<P>
{
    static constexpr SenderProfile profile{0x320000, SendGate::Connection, SendPause::None, nullptr, false};
};

template <>
struct cmdforge::LayerSceneTraits<P>
{
    static constexpr const char *className = "dal_rulo";
    static constexpr const char *osdDataDebugLabel = "len = ";
    static constexpr int webAddressItems = 8;
};

template <>
struct cmdforge::LayerModelTraits<P>
{
    static constexpr const char *className = "dal_rulo";
    // Each count ignores its argument and returns a constant, so every Rulo parameter set gets the
    // same sizes.
    static int ports(const P &) { return 8; }
    static int alphaLayers(const P &) { return 16; }
    static int sceneLayers(const P &) { return 16; }
    static int sceneSlots(const P &) { return 16; }
    static int inputCards(const P &) { return 4; }
    static int h264Inputs(const P &) { return 16; }
    static int backgroundInputs(const P &) { return 16; }
    static constexpr int inputParm4kInputs = 4;
    static constexpr int edid4kPorts = 16;
    static constexpr int inputBackgroundValue = 13;
    static constexpr int mergeValue = 15;
    static constexpr bool input4k60SendsInt6 = true;
    static constexpr LayerDateDebug layerDateDebug = LayerDateDebug::None;
    static constexpr bool alphaOrderDebug = false;
    static constexpr bool edidDebug = false;
};

#include "layermodelcommands_impl_p.h"

// Explicit instantiation matching the extern template declaration in dal_rulo.h, so the
// SenderFamily members are emitted once, here.
template class cmdforge::SenderFamily<P>;
DAL_RULO_FENDA_MEMBERS(CMDFORGE_INSTANTIATE_MEMBER, cmdforge::LayerSceneCommands<P>)
DAL_RULO_MODEL_MEMBERS(CMDFORGE_INSTANTIATE_MEMBER, cmdforge::LayerModelCommands<P>)

using namespace blocks;

namespace {

// The input words, then bytes 0-7 and 9-12 of the input.
void inputSignal(BlockWriter &w, const RuloInPropertyInfo &e)
{
    words(w, e.nInRect, 4);
    words(w, e.nInRect2, 4);
    lowBytes(w, e.nInValue, 8);
    for (int i = 9; i < 13; ++i)
        w.u8(e.nInValue[i]);
}

} // namespace

dal_rulo::dal_rulo() = default;
dal_rulo::~dal_rulo() = default;

void dal_rulo::svaeScene(P p, int scene) { saveScene(p, scene); }
// Set and get differ only in the second code, 0x0E against 0x0F, and only the set carries
// p.nBlackSwitch.
void dal_rulo::setBlackSwitch(P p) { cmd(p, 0x78, 0x0E, p.nBlackSwitch); }
void dal_rulo::getBlackSwitch(P p) { cmd(p, 0x78, 0x0F); }
void dal_rulo::setRefreshPvw(P p) { cmd(p, 0x78, 0x20); }
void dal_rulo::getPVWBoard(P p) { cmd(p, 0x79, 0x17); }

// The 4K block, then the extra byte, the three tail values and byte 8 last.
void dal_rulo::setInProperty(int input, P p)
{
    // An input outside p.stInProperty queues nothing; the block size 34 is the 29 that
    // setInputSignal_4k sends plus the five single bytes written below.
    if (has(p.stInProperty, input)) {
        const auto &e = p.stInProperty[input];
        blk(p, 0x09, input, exact(34, [&](BlockWriter &w) {
                inputSignal(w, e);
                w.u8(e.nInValue[14]).u8(e.nInValue[16]).u8(e.nInValue[17]).u8(e.nInValue[18]).u8(e.nInValue[8]);
            }));
    }
}
void dal_rulo::setInputSignal_4k(P p, int input)
{
    // Same frame code and input index as setInProperty, carrying only the shared part of the input
    // block.
    if (has(p.stInProperty, input))
        blk(p, 0x09, input, exact(29, [&](BlockWriter &w) { inputSignal(w, p.stInProperty[input]); }));
}
