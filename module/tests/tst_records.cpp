/*
 * Checks three large device parameter records, Mesk, Fenda and Juvralin, member by member. Each
 * ProbeTable lists a member's name, an accessor that returns a reference to it, and its expected
 * default. Data rows then check a new record, a record reset by initParam() after its probed
 * members were changed, and records made by copy construction and by assignment. Further slots pin
 * struct sizes, the texts and lists that initParam() clears or keeps, the scene and rotation
 * stores shared through pSceneStore and pRotationStore, and the recordfill helpers. Each row check
 * returns its mismatch messages, and an empty list means the row passed.
 */
#include "model_fendaparam.h"
#include "model_juvralinparam.h"
#include "model_meskparam.h"
#include "model_recordfill.h"
#include "recordprobe.h"

#include <QtTest>

#include <functional>
#include <memory>

using namespace testsupport;

using Check = std::function<QStringList()>;
// Registers the callable type, so that QTest::addColumn<Check> can store one check in each data
// row.
Q_DECLARE_METATYPE(Check)

namespace {

// Rows for every member of one array of layers: the layer defaults (windows full HD, layer
// settings 0, 0, i, alpha 0, order i, where i counts within a scene of `perScene` layers)
// where `withDefaults(element)` holds, 0 elsewhere.
template <class R, class Access>
void addLayers(ProbeTable<R> &t, const QString &name, Access access, int perScene, std::function<bool(int)> withDefaults,
               int size = -1)
{
    // value(v) builds an expectation that ignores the index inside a member. It gives v where
    // withDefaults(element) holds and 0 elsewhere.
    auto value = [withDefaults](qint64 v) {
        return [withDefaults, v](int e, int) { return withDefaults(e) ? v : 0; };
    };
    // The full HD window is width 1920 and height 1080 for both scale and crop. Only the first
    // member of the chain passes size, and the rest leave it out.
    t.elements(name + ".nScaleX", access, [](auto &l) -> auto & { return l.nScaleX; }, value(0), size)
        .elements(name + ".nScaleY", access, [](auto &l) -> auto & { return l.nScaleY; }, value(0))
        .elements(name + ".nScaleW", access, [](auto &l) -> auto & { return l.nScaleW; }, value(1920))
        .elements(name + ".nScaleH", access, [](auto &l) -> auto & { return l.nScaleH; }, value(1080))
        .elements(name + ".nCropX", access, [](auto &l) -> auto & { return l.nCropX; }, value(0))
        .elements(name + ".nCropY", access, [](auto &l) -> auto & { return l.nCropY; }, value(0))
        .elements(name + ".nCropW", access, [](auto &l) -> auto & { return l.nCropW; }, value(1920))
        .elements(name + ".nCropH", access, [](auto &l) -> auto & { return l.nCropH; }, value(1080))
        .elements(name + ".nLayerParam", access, [](auto &l) -> auto & { return l.nLayerParam; },
                  [=](int e, int i) { return withDefaults(e) && i == 2 ? e % perScene : 0; })
        .elements(name + ".nAlpha", access, [](auto &l) -> auto & { return l.nAlpha; }, value(0))
        .elements(name + ".nOrder", access, [](auto &l) -> auto & { return l.nOrder; },
                  [=](int e, int) { return withDefaults(e) ? e % perScene : 0; });
}

// Builds a condition that ignores the element index, for arrays where every element or no element
// takes the layer defaults.
std::function<bool(int)> always(bool v)
{
    return [v](int) { return v; };
}

// For example, element 20 expects 4, while elements 5 and 35 expect 0.
qint64 bankPlan(int i) { return i / 16 == 1 ? i % 16 : 0; } // table 1 holds 0..15
// Rows have 20 ints each. Element 45 is int 5 of row 2 and expects 10, while element 48 is int 8
// and expects 0.
qint64 auxInput(int i) { return i % 20 >= 4 && i % 20 <= 7 ? 10 : 0; } // ints 4-7 of each row
// Returns 0, 0, 1920, 1080 by position. Callers pass i from 0 to 3 only, the four entries of rect.
qint64 fullHd(int i)
{
    const int rect[4] = {0, 0, 1920, 1080};
    return rect[i];
}

// Members and defaults that the Mesk record shares with no other record here.
ProbeTable<model_meskparam> meskProbes()
{
    using R = model_meskparam;
    ProbeTable<R> t;
    // one probes a single member. array probes a plain array from a default (a constant, or a
    // function of the index) and a length. elements probes one member in every element of an array
    // of structs, and its default may depend on the element and the index. Here nUserSetting
    // expects 2, 4, 3840, 7680 by index, bank plan tables A and C follow bankPlan while B is all
    // zero, and nH264InputDisplayPic expects 1 throughout.
    t.one("nTimeOut", [](R &r) -> auto & { return r.nTimeOut; }, 1000)
        .array("nSDILevel", [](R &r) -> auto & { return r.nSDILevel; }, 0, 16)
        .array("nTPMode", [](R &r) -> auto & { return r.nTPMode; }, 0, 16)
        .array("nTPColorR", [](R &r) -> auto & { return r.nTPColorR; }, 0, 16)
        .array("nTPColorG", [](R &r) -> auto & { return r.nTPColorG; }, 0, 16)
        .array("nTPColorB", [](R &r) -> auto & { return r.nTPColorB; }, 0, 16)
        .array("nSceneLayerLocked", [](R &r) -> auto & { return r.nSceneLayerLocked; }, 0, 256)
        .array("nSceneLayerGroupNum", [](R &r) -> auto & { return r.nSceneLayerGroupNum; }, 0, 256)
        .array("nLoopToSignal", [](R &r) -> auto & { return r.nLoopToSignal; }, 0, 4)
        .one("nBankPlayYear", [](R &r) -> auto & { return r.nBankPlayYear; }, 0)
        .one("nBankPlaySecond", [](R &r) -> auto & { return r.nBankPlaySecond; }, 0)
        .one("nBankPlayClockSwitch", [](R &r) -> auto & { return r.nBankPlayClockSwitch; }, 0)
        .array("nBankPlayLoopTiming", [](R &r) -> auto & { return r.nBankPlayLoopTiming; }, 0, 144)
        .array("nBankPlanTableA", [](R &r) -> auto & { return r.nBankPlanTableA; }, bankPlan, 80)
        .array("nBankPlanTableB", [](R &r) -> auto & { return r.nBankPlanTableB; }, 0, 96)
        .array("nDevicePowerLoopTiming", [](R &r) -> auto & { return r.nDevicePowerLoopTiming; }, 0, 144)
        .one("nDevicePowerLoopSwitch", [](R &r) -> auto & { return r.nDevicePowerLoopSwitch; }, 0)
        .unset([](auto &u) {
            // unset hands its callback a separate builder u. The members registered through u here
            // are the two fan settings, each with 0.
            u.one("nFanMode", [](R &r) -> auto & { return r.nFanMode; }, 0);
            u.one("nFanSpeed", [](R &r) -> auto & { return r.nFanSpeed; }, 0);
        })
        .one("nBankPlayClockLoopSwitch", [](R &r) -> auto & { return r.nBankPlayClockLoopSwitch; }, 0)
        .array("nBankPlanTableC", [](R &r) -> auto & { return r.nBankPlanTableC; }, bankPlan, 80)
        .array("nBankPlayLoopTimes", [](R &r) -> auto & { return r.nBankPlayLoopTimes; }, 0, 128)
        .one("nUSBFileToBankA", [](R &r) -> auto & { return r.nUSBFileToBankA; }, 0)
        .one("nUSBPlayMode", [](R &r) -> auto & { return r.nUSBPlayMode; }, 1)
        .one("nUSBFileToBankB", [](R &r) -> auto & { return r.nUSBFileToBankB; }, 0)
        .array("nPreviewPort", [](R &r) -> auto & { return r.nPreviewPort; }, 0, 16)
        .array("nUSBAuxTable", [](R &r) -> auto & { return r.nUSBAuxTable; }, 0, 18)
        .one("nDeviceType", [](R &r) -> auto & { return r.nDeviceType; }, 0x220000)
        .array("nIP", [](R &r) -> auto & { return r.nIP; }, 0, 4)
        .array("nGateWayIP", [](R &r) -> auto & { return r.nGateWayIP; }, 0, 4)
        .unset([](auto &u) {
            // The two nOperationParam entries and nOperationAux go through the same unset builder,
            // all with 0.
            u.array("nOperationParam", [](R &r) -> auto & { return r.nOperationParam; }, 0, 2);
            u.one("nOperationAux", [](R &r) -> auto & { return r.nOperationAux; }, 0);
        })
        .array("nIn3DAux", [](R &r) -> auto & { return r.nIn3DAux; }, 0, 32)
        .array("nInput3DState", [](R &r) -> auto & { return r.nInput3DState; }, 0, 16)
        .array("nIn3DAux2", [](R &r) -> auto & { return r.nIn3DAux2; }, 0, 16)
        .array("nOutput3DState", [](R &r) -> auto & { return r.nOutput3DState; }, 0, 16)
        .array("nDelayRecall", [](R &r) -> auto & { return r.nDelayRecall; }, 0, 2)
        .unset([](auto &u) {
            u.one("nOutputSwitch", [](R &r) -> auto & { return r.nOutputSwitch; }, 0);
        })
        .one("nOutCustomFormatFreq", [](R &r) -> auto & { return r.nOutCustomFormatFreq; }, 0)
        .array("nHotBackupAux", [](R &r) -> auto & { return r.nHotBackupAux; }, 0, 35)
        .unset([](auto &u) {
            // nHotBackupAux2 has 20 entries here, and the family records use different counts for
            // it.
            u.array("nHotBackupAux2", [](R &r) -> auto & { return r.nHotBackupAux2; }, 0, 20);
        })
        .array("nByPassMode", [](R &r) -> auto & { return r.nByPassMode; }, 0, 16)
        .one("nOutAlphaTime", [](R &r) -> auto & { return r.nOutAlphaTime; }, 0)
        .unset([](auto &u) {
            u.one("nDeviceState", [](R &r) -> auto & { return r.nDeviceState; }, 0);
        })
        .array("nStateAux", [](R &r) -> auto & { return r.nStateAux; }, 0, 16)
        .one("nScreenWidth", [](R &r) -> auto & { return r.nScreenWidth; }, 1920)
        .one("nScreenHeight", [](R &r) -> auto & { return r.nScreenHeight; }, 1080)
        .one("nOutPutBrightness", [](R &r) -> auto & { return r.nOutPutBrightness; }, 128)
        .elements("stInProperty.nInRect", [](R &r) -> auto & { return r.stInProperty; },
                  [](auto &e) -> auto & { return e.nInRect; }, [](int, int i) { return fullHd(i); }, 16)
        .elements("stInProperty.nInRect2", [](R &r) -> auto & { return r.stInProperty; },
                  [](auto &e) -> auto & { return e.nInRect2; }, [](int, int i) { return fullHd(i); })
        .elements("stInProperty.nInValue", [](R &r) -> auto & { return r.stInProperty; },
                  [](auto &e) -> auto & { return e.nInValue; }, 0)
        .array("nAuxInput", [](R &r) -> auto & { return r.nAuxInput; }, auxInput, 80)
        .elements("stInputParm4K.nParmWord", [](R &r) -> auto & { return r.stInputParm4K; },
                  [](auto &e) -> auto & { return e.nParmWord; }, 0, 4)
        .elements("stInputParm4K.nParmTail", [](R &r) -> auto & { return r.stInputParm4K; },
                  [](auto &e) -> auto & { return e.nParmTail; }, 0)
        .array("nAdvancedTimingOutSyncWidth", [](R &r) -> auto & { return r.nAdvancedTimingOutSyncWidth; }, 0, 2)
        .elements("stOutPort.nCfg", [](R &r) -> auto & { return r.stOutPort; },
                  [](auto &e) -> auto & { return e.nCfg; }, 0, 16)
        .array("nOutportConfig", [](R &r) -> auto & { return r.nOutportConfig; }, 0, 128)
        .array("nUserSetting", [](R &r) -> auto & { return r.nUserSetting; },
               [](int i) { return QList<qint64>{2, 4, 3840, 7680}.at(i); }, 4)
        .array("nLcdBorderSetting", [](R &r) -> auto & { return r.nLcdBorderSetting; }, 0, 64)
        .elements("stScene.nSceneParam", [](R &r) -> auto & { return r.stScene; },
                  [](auto &e) -> auto & { return e.nSceneParam; }, 0, 18)
        .elements("stScene.nBackground", [](R &r) -> auto & { return r.stScene; },
                  [](auto &e) -> auto & { return e.nBackground; }, 0)
        .elements("stDskInfo.nDskValue", [](R &r) -> auto & { return r.stDskInfo; },
                  [](auto &e) -> auto & { return e.nDskValue; }, 0, 16)
        .elements("stOsd.nOsdScroll", [](R &r) -> auto & { return r.stOsd; },
                  [](auto &e) -> auto & { return e.nOsdScroll; }, 0, 17)
        .elements("stOsdData.nBmpHeight", [](R &r) -> auto & { return r.stOsdData; },
                  [](auto &e) -> auto & { return e.nBmpHeight; }, 0, 17)
        .array("nPreviewColor", [](R &r) -> auto & { return r.nPreviewColor; }, 0, 3)
        .elements("stDe.nDePolarity", [](R &r) -> auto & { return r.stDe; },
                  [](auto &e) -> auto & { return e.nDePolarity; }, 0, 17)
        .elements("stDe.nDeAux", [](R &r) -> auto & { return r.stDe; }, [](auto &e) -> auto & { return e.nDeAux; }, 0)
        .array("nDeAux", [](R &r) -> auto & { return r.nDeAux; }, 0, 4)
        .array("nH264InputWorkMode", [](R &r) -> auto & { return r.nH264InputWorkMode; }, 0, 16)
        .array("nH264InputDisplayPic", [](R &r) -> auto & { return r.nH264InputDisplayPic; }, 1, 16)
        .array("nClockAux", [](R &r) -> auto & { return r.nClockAux; }, 0, 14)
        .array("nEquipmentClock", [](R &r) -> auto & { return r.nEquipmentClock; }, 0, 4)
        .unset([](auto &u) {
            // nClockAux2 has 14 entries here, matching nClockAux in the main chain.
            u.array("nClockAux2", [](R &r) -> auto & { return r.nClockAux2; }, 0, 14);
        })
        .elements("stVgaAuto.nVgaAuto", [](R &r) -> auto & { return r.stVgaAuto; },
                  [](auto &e) -> auto & { return e.nVgaAuto; }, 0, 16)
        .elements("stVgaAuto.nVgaPhase", [](R &r) -> auto & { return r.stVgaAuto; },
                  [](auto &e) -> auto & { return e.nVgaPhase; }, 0);
    // always(false) makes every probed member of the 16 aux layers 0, so this array takes none of
    // the layer defaults.
    addLayers(t, "stAuxLayer", [](R &r) -> auto & { return r.stAuxLayer; }, 16, always(false), 16);
    // The table has 18 * 16 = 288 elements. The first 256 (16 scenes of 16 layers) hold the layer
    // defaults and the last 32 must be 0. For example, element 255 expects nScaleW 1920 and order
    // 15, while element 260 expects nScaleW 0.
    addLayers(t, "stAuxLayerTable", [](R &r) -> auto & { return r.stAuxLayerTable; }, 16,
              [](int e) { return e < 16 * 16; }, 18 * 16);
    // The sampled scenes 0, 3 and 15 each expect the layer defaults on all 16 layers, so order and
    // the third layer parameter equal the layer index.
    for (int s : {0, 3, 15})
        addLayers(t, QStringLiteral("stScene[%1].stLayer").arg(s), [s](R &r) -> auto & { return r.stScene[s].stLayer; },
                  16, always(true), 16);
    // Unlike the sampled scenes, scene 17's layers must be all 0. No size is passed, so the -1
    // default applies.
    addLayers(t, "stScene[17].stLayer", [](R &r) -> auto & { return r.stScene[17].stLayer; }, 16, always(false));
    // The table is returned by value, and every phase row calls meskProbes() again for its own
    // copy.
    return t;
}

// The counts that the Fenda and Juvralin records differ in.
struct Shape
{
    // Output-port count. It sizes the per-port arrays and the entries of each rotation scene.
    int ports;
    // Input count. It sizes the per-input arrays, and nIn3DAux is twice as long.
    int inputs;
    // Layers per scene. nSceneLayerLocked, nSceneLayerGroupNum and the first part of the aux layer
    // table hold 16 times this.
    int layers;
    // Count of 4K input slots. nAuxInput holds 20 ints for each slot, and the 4K crop and
    // parameter arrays hold one per slot.
    int inputs4K;
    // Expected default of nDeviceType.
    int deviceType;
};
// Fenda has 32 ports and 32 inputs, so its rows cannot tell a per-port length from a per-input
// one.
const Shape kFenda{32, 32, 64, 8, 0x700000};
// Juvralin has 40 ports and 52 inputs, so a length mixed up between ports and inputs shows up
// here.
const Shape kJuvralin{40, 52, 80, 13, 0x1400000};

// Members and defaults of the Fenda and Juvralin records.
template <class R>
ProbeTable<R> familyProbes(const Shape &n)
{
    ProbeTable<R> t;
    // Lengths come from the Shape. For example, nSceneLayerLocked is 16 * 64 = 1024 for Fenda and
    // 16 * 80 = 1280 for Juvralin. nLoopToSignal expects 0 for its first 8 of 16 entries and 255
    // after, and nClockMark expects 255 in all 8.
    t.one("nTimeOut", [](R &r) -> auto & { return r.nTimeOut; }, 1000)
        .array("nTPMode", [](R &r) -> auto & { return r.nTPMode; }, 0, n.ports)
        .array("nTPColorG", [](R &r) -> auto & { return r.nTPColorG; }, 0, n.ports)
        .array("nTPColorB", [](R &r) -> auto & { return r.nTPColorB; }, 0, n.ports)
        .array("nSceneLayerLocked", [](R &r) -> auto & { return r.nSceneLayerLocked; }, 0, 16 * n.layers)
        .array("nSceneLayerGroupNum", [](R &r) -> auto & { return r.nSceneLayerGroupNum; }, 0, 16 * n.layers)
        .array("nLoopToSignal", [](R &r) -> auto & { return r.nLoopToSignal; },
               [](int i) { return i < 8 ? 0 : 255; }, 16)
        .one("nBankPlayYear", [](R &r) -> auto & { return r.nBankPlayYear; }, 0)
        .one("nBankPlaySecond", [](R &r) -> auto & { return r.nBankPlaySecond; }, 0)
        .array("nBankPlayLoopTiming", [](R &r) -> auto & { return r.nBankPlayLoopTiming; }, 0, 144)
        .array("nBankPlanTableA", [](R &r) -> auto & { return r.nBankPlanTableA; }, bankPlan, 80)
        .array("nBankPlanTableC", [](R &r) -> auto & { return r.nBankPlanTableC; }, bankPlan, 80)
        .array("nBankPlayLoopTimes", [](R &r) -> auto & { return r.nBankPlayLoopTimes; }, 0, 128)
        .one("nUSBFileToBankC", [](R &r) -> auto & { return r.nUSBFileToBankC; }, 0)
        .one("nUSBPlayMode", [](R &r) -> auto & { return r.nUSBPlayMode; }, 1)
        .one("nUSBPlayState", [](R &r) -> auto & { return r.nUSBPlayState; }, 0)
        .array("nPreviewPort", [](R &r) -> auto & { return r.nPreviewPort; }, 0, n.ports)
        .array("nUSBAuxTable", [](R &r) -> auto & { return r.nUSBAuxTable; }, 0, 18)
        .one("nDeviceType", [](R &r) -> auto & { return r.nDeviceType; }, n.deviceType)
        .array("nMaskIP", [](R &r) -> auto & { return r.nMaskIP; }, 0, 4)
        .unset([&](auto &u) {
            // The unset callbacks capture by reference so they can read the Shape n for their
            // lengths.
            u.array("nOperationParam", [](R &r) -> auto & { return r.nOperationParam; }, 0, 2);
            u.one("nOperationAux", [](R &r) -> auto & { return r.nOperationAux; }, 0);
        })
        .array("nIn3DAux", [](R &r) -> auto & { return r.nIn3DAux; }, 0, 2 * n.inputs)
        .array("nInput3DState", [](R &r) -> auto & { return r.nInput3DState; }, 0, n.inputs)
        .unset([&](auto &u) {
            // nIn3DAux2 has one entry per input: 32 for Fenda and 52 for Juvralin.
            u.array("nIn3DAux2", [](R &r) -> auto & { return r.nIn3DAux2; }, 0, n.inputs);
        })
        .one("nOut3DAux", [](R &r) -> auto & { return r.nOut3DAux; }, 0)
        .unset([&](auto &u) {
            // nOut3DAux2 is one shorter than the port count: 31 for Fenda and 39 for Juvralin.
            u.array("nOut3DAux2", [](R &r) -> auto & { return r.nOut3DAux2; }, 0, n.ports - 1);
        })
        .array("nOutput3DState", [](R &r) -> auto & { return r.nOutput3DState; }, 0, n.ports)
        .unset([&](auto &u) {
            u.one("nOutputSwitch", [](R &r) -> auto & { return r.nOutputSwitch; }, 0);
        })
        .one("nGenlockInputSource", [](R &r) -> auto & { return r.nGenlockInputSource; }, 0)
        .array("nHotBackupAux", [](R &r) -> auto & { return r.nHotBackupAux; }, 0, 35)
        .unset([&](auto &u) {
            // The two hot-backup tails have 4 and 24 entries, following the 35 entries of
            // nHotBackupAux.
            u.array("nHotBackupAux2", [](R &r) -> auto & { return r.nHotBackupAux2; }, 0, 4);
            u.array("nHotBackupAux3", [](R &r) -> auto & { return r.nHotBackupAux3; }, 0, 24);
        })
        .array("nByPassMode", [](R &r) -> auto & { return r.nByPassMode; }, 0, n.inputs)
        .one("nOutAlphaTime", [](R &r) -> auto & { return r.nOutAlphaTime; }, 0)
        .unset([&](auto &u) {
            u.one("nBlackAux", [](R &r) -> auto & { return r.nBlackAux; }, 0);
        })
        .elements("stTakeContainer.nAlphaTime", [](R &r) -> auto & { return r.stTakeContainer; },
                  [](auto &e) -> auto & { return e.nAlphaTime; }, 0, n.ports)
        .elements("stTakeContainer.nTake2", [](R &r) -> auto & { return r.stTakeContainer; },
                  [](auto &e) -> auto & { return e.nTake2; }, 0)
        .unset([&](auto &u) {
            u.one("nDeviceState", [](R &r) -> auto & { return r.nDeviceState; }, 0);
        })
        .array("nStateAux", [](R &r) -> auto & { return r.nStateAux; }, 0, n.inputs)
        .one("nScreenWidth", [](R &r) -> auto & { return r.nScreenWidth; }, 1920)
        .one("nScreenHeight", [](R &r) -> auto & { return r.nScreenHeight; }, 1080)
        .one("nOutPutBrightness", [](R &r) -> auto & { return r.nOutPutBrightness; }, 128)
        .elements("stInProperty.nInRect", [](R &r) -> auto & { return r.stInProperty; },
                  [](auto &e) -> auto & { return e.nInRect; }, [](int, int i) { return fullHd(i); }, n.inputs)
        .elements("stInProperty.nInRect2", [](R &r) -> auto & { return r.stInProperty; },
                  [](auto &e) -> auto & { return e.nInRect2; }, [](int, int i) { return fullHd(i); })
        .elements("stInProperty.nInAux", [](R &r) -> auto & { return r.stInProperty; },
                  [](auto &e) -> auto & { return e.nInAux; }, 0)
        .elements("stInProperty.nInValue", [](R &r) -> auto & { return r.stInProperty; },
                  [](auto &e) -> auto & { return e.nInValue; }, 0)
        .unset([&](auto &u) {
            // The 4K60 arrays have different lengths. The property has one entry per input (32 or
            // 52) and the crop info one per 4K slot (8 or 13).
            u.elements("st4K60InputProperty", [](R &r) -> auto & { return r.st4K60InputProperty; },
                      [](auto &e) -> auto & { return e.nValue; }, 0, n.inputs);
            u.elements("st4K60CropInfo", [](R &r) -> auto & { return r.st4K60CropInfo; },
                      [](auto &e) -> auto & { return e.nValue; }, 0, n.inputs4K);
        })
        .array("nAuxInput", [](R &r) -> auto & { return r.nAuxInput; }, auxInput, 20 * n.inputs4K)
        .elements("stInputParm4K.nParmByte", [](R &r) -> auto & { return r.stInputParm4K; },
                  [](auto &e) -> auto & { return e.nParmByte; }, 0, n.inputs4K)
        .elements("stInputParm4K.nParmTail", [](R &r) -> auto & { return r.stInputParm4K; },
                  [](auto &e) -> auto & { return e.nParmTail; }, 0)
        .one("nAdvancedTimingOutColorSpace", [](R &r) -> auto & { return r.nAdvancedTimingOutColorSpace; }, 0)
        .elements("stOutPort.nCfgMs", [](R &r) -> auto & { return r.stOutPort; },
                  [](auto &e) -> auto & { return e.nCfgMs; }, 0, n.ports)
        .elements("stOutPort.nRotate", [](R &r) -> auto & { return r.stOutPort; },
                  [](auto &e) -> auto & { return e.nRotate; }, 0)
        .elements("stContainer.nContainerValue", [](R &r) -> auto & { return r.stContainer; },
                  [](auto &e) -> auto & { return e.nContainerValue; }, 0, n.ports)
        .array("nOutportConfig", [](R &r) -> auto & { return r.nOutportConfig; }, 0, 8 * n.ports)
        .array("nUserSetting", [](R &r) -> auto & { return r.nUserSetting; },
               [](int i) { return QList<qint64>{2, 4, 3840, 7680}.at(i); }, 4)
        .array("nLcdBorderSetting", [](R &r) -> auto & { return r.nLcdBorderSetting; }, 0, 4 * n.ports)
        .elements("stAuxLayer.nLayerMs", [](R &r) -> auto & { return r.stAuxLayer; },
                  [](auto &e) -> auto & { return e.nLayerMs; }, 255)
        .elements("stAuxLayerTable.nLayerMs", [](R &r) -> auto & { return r.stAuxLayerTable; },
                  [](auto &e) -> auto & { return e.nLayerMs; },
                  [=](int e, int) { return e < 16 * n.layers ? 255 : 0; })
        .elements("stSceneAux.nSceneAux", [](R &r) -> auto & { return r.stSceneAux; },
                  [](auto &e) -> auto & { return e.nSceneAux; }, 0, 2)
        .elements("stDskInfo", [](R &r) -> auto & { return r.stDskInfo; },
                  [](auto &e) -> auto & { return e.nDskValue; }, 0, n.inputs)
        .elements("stOsd.nOsdRect", [](R &r) -> auto & { return r.stOsd; },
                  [](auto &e) -> auto & { return e.nOsdRect; }, 0, n.ports + 1)
        .elements("stOsdData.nBmpWidth", [](R &r) -> auto & { return r.stOsdData; },
                  [](auto &e) -> auto & { return e.nBmpWidth; }, 0, n.ports + 1)
        .one("nPreviewY", [](R &r) -> auto & { return r.nPreviewY; }, 0)
        .elements("stDe.nDeDataRange", [](R &r) -> auto & { return r.stDe; },
                  [](auto &e) -> auto & { return e.nDeDataRange; }, 0, n.ports + 1)
        .elements("stDe.nDeAux", [](R &r) -> auto & { return r.stDe; }, [](auto &e) -> auto & { return e.nDeAux; }, 0)
        .array("nH264InputWorkMode", [](R &r) -> auto & { return r.nH264InputWorkMode; }, 0, n.inputs)
        .array("nH264InputDisplayPic", [](R &r) -> auto & { return r.nH264InputDisplayPic; }, 1, n.inputs)
        .array("nEquipmentClock", [](R &r) -> auto & { return r.nEquipmentClock; }, 0, 4)
        .unset([&](auto &u) {
            // nClockAux2 has 2 entries here, against 14 in the Mesk record.
            u.array("nClockAux2", [](R &r) -> auto & { return r.nClockAux2; }, 0, 2);
        })
        .array("nClockMark", [](R &r) -> auto & { return r.nClockMark; }, 255, 8)
        .one("nCurrSceneIndex", [](R &r) -> auto & { return r.nCurrSceneIndex; }, 0)
        .one("nCurrAux3", [](R &r) -> auto & { return r.nCurrAux3; }, 0)
        .unset([&](auto &u) {
            // The fan settings sit at the end of the family chain and go through unset, as they do
            // for Mesk.
            u.one("nFanMode", [](R &r) -> auto & { return r.nFanMode; }, 0);
            u.one("nFanSpeed", [](R &r) -> auto & { return r.nFanSpeed; }, 0);
        });
    // The aux layer array holds one scene's worth of layers, n.layers elements, all expected 0.
    addLayers(t, "stAuxLayer", [](R &r) -> auto & { return r.stAuxLayer; }, n.layers, always(false), n.layers);
    // For Fenda the table has 18 * 64 = 1152 elements, and the first 1024 hold defaults. Element
    // 1000 expects order 1000 % 64 = 40, and element 1100 expects nScaleW 0.
    addLayers(t, "stAuxLayerTable", [](R &r) -> auto & { return r.stAuxLayerTable; }, n.layers,
              [=](int e) { return e < 16 * n.layers; }, 18 * n.layers);
    // stSceneAux is probed for its 2 elements above. The layers of element 1 must all be 0, and
    // the size comes from the -1 default.
    addLayers(t, "stSceneAux[1].stLayer", [](R &r) -> auto & { return r.stSceneAux[1].stLayer; }, n.layers,
              always(false));

    // The scene store: 16 scenes of layers with the defaults, an all-zero tail.
    for (int s : {0, 3, 15}) {
        // The label, for example "scene store [3]", prefixes every member name probed for that
        // scene.
        const QString scene = QStringLiteral("scene store [%1]").arg(s);
        // The accessor dereferences pSceneStore each time it is called, so the probes read
        // whichever store the record holds at that moment, including a new one after initParam().
        auto layers = [s](R &r) -> auto & { return (*r.pSceneStore)[s].stLayer; };
        // Every layer of the sampled scenes takes the defaults, so each one's order is its index
        // within the scene.
        addLayers(t, scene, layers, n.layers, always(true), n.layers);
        // Each layer of these scenes also expects nLayerMs 255, while the 16 nSceneParam entries,
        // nBackground and nSceneAux expect 0.
        t.elements(scene + ".nLayerMs", layers, [](auto &e) -> auto & { return e.nLayerMs; }, 255)
            .array(scene + ".nSceneParam", [s](R &r) -> auto & { return (*r.pSceneStore)[s].nSceneParam; }, 0, 16)
            .one(scene + ".nBackground", [s](R &r) -> auto & { return (*r.pSceneStore)[s].nBackground; }, 0)
            .array(scene + ".nSceneAux", [s](R &r) -> auto & { return (*r.pSceneStore)[s].nSceneAux; }, 0);
    }
    // The rotation store: 16 scenes of one entry a port, 0 but nLayerMark 255.
    for (auto [s, p] : {std::pair<int, int>{0, 0}, {7, n.ports / 2}, {15, n.ports - 1}}) {
        // Samples port 0 of scene 0, port ports / 2 of scene 7 (16 for Fenda, 20 for Juvralin) and
        // the last port of scene 15.
        const QString entry = QStringLiteral("rotation store [%1][%2]").arg(s).arg(p);
        // s and p are copied into init-captures because structured bindings cannot be captured by
        // name before C++20. The lambda returns a reference into whichever rotation store the
        // record holds when it is called.
        auto at = [s = s, p = p](R &r) -> RotationInfo & { return (*r.pRotationStore)[s][p]; };
        // Of the entry's members, only nLayerMark expects a nonzero value.
        t.one(entry + ".rectPosX1", [at](R &r) -> auto & { return at(r).rectPosX1; }, 0)
            .one(entry + ".rectPosY4", [at](R &r) -> auto & { return at(r).rectPosY4; }, 0)
            .one(entry + ".ro", [at](R &r) -> auto & { return at(r).ro; }, 0)
            .array(entry + ".nRotParam", [at](R &r) -> auto & { return at(r).nRotParam; }, 0, 3)
            .array(entry + ".nProjection", [at](R &r) -> auto & { return at(r).nProjection; }, 0, 11)
            .one(entry + ".nLayerPort", [at](R &r) -> auto & { return at(r).nLayerPort; }, 0)
            .one(entry + ".nLayerRo", [at](R &r) -> auto & { return at(r).nLayerRo; }, 0)
            .one(entry + ".nLayerMark", [at](R &r) -> auto & { return at(r).nLayerMark; }, 255);
    }
    return t;
}

ProbeTable<model_fendaparam> fendaProbes()
{
    using R = model_fendaparam;
    // Fenda adds its VGA auto members, 32 elements, to the shared family table.
    ProbeTable<R> t = familyProbes<R>(kFenda);
    t.elements("stVgaAuto.nVgaAuto", [](R &r) -> auto & { return r.stVgaAuto; },
               [](auto &e) -> auto & { return e.nVgaAuto; }, 0, 32)
        .elements("stVgaAuto.nVgaClock", [](R &r) -> auto & { return r.stVgaAuto; },
                  [](auto &e) -> auto & { return e.nVgaClock; }, 0);
    return t;
}

ProbeTable<model_juvralinparam> juvralinProbes()
{
    using R = model_juvralinparam;
    // The Juvralin layers are probed for nLayerAux too. Only the last scene of the scene store and
    // the aux layer table check it, and both expect 0.
    ProbeTable<R> t = familyProbes<R>(kJuvralin);
    t.elements("scene store [15].nLayerAux", [](R &r) -> auto & { return (*r.pSceneStore)[15].stLayer; },
               [](auto &e) -> auto & { return e.nLayerAux; }, 0)
        .elements("stAuxLayerTable.nLayerAux", [](R &r) -> auto & { return r.stAuxLayerTable; },
                  [](auto &e) -> auto & { return e.nLayerAux; }, 0);
    return t;
}

// The three ways a record must hold the table's defaults or values.
template <class R>
void addPhases(const char *name, ProbeTable<R> (*probes)())
{
    // First phase: a freshly constructed record must match every probed default.
    QTest::newRow(qPrintable(QString("%1 new").arg(name))) << Check([probes] {
        auto r = std::make_unique<R>();
        return probes().mismatches(*r);
    });
    QTest::newRow(qPrintable(QString("%1 initParam after changes").arg(name))) << Check([probes] {
        const ProbeTable<R> t = probes();
        auto r = std::make_unique<R>();
        // values holds what scramble left in the probed members, and the later comparisons use it
        // as the expected state.
        const std::vector<qint64> values = t.scramble(*r);
        // Guards the reset check. If fewer than half of the probes differ from their defaults
        // after scrambling, the writes did not land and a passing reset would prove nothing.
        if (t.mismatches(*r).size() < t.size() / 2)
            return QStringList{"the changes did not take"};
        // The reset must bring every probed member back to its default, whatever value it held
        // before.
        r->initParam();
        return t.resetMismatches(*r, values);
    });
    // Both the copy constructor and copy assignment must carry every scrambled value over. The two
    // mismatch lists are joined, so a failure in either one shows.
    QTest::newRow(qPrintable(QString("%1 copy and assignment").arg(name))) << Check([probes] {
        const ProbeTable<R> t = probes();
        auto r = std::make_unique<R>();
        const std::vector<qint64> values = t.scramble(*r);
        auto copy = std::make_unique<R>(*r);
        auto assigned = std::make_unique<R>();
        *assigned = *r;
        return t.mismatches(*copy, values) + t.mismatches(*assigned, values);
    });
}

// The array parameter takes its length from the extent of R::listH264InputRtsp, so only that
// record's RTSP list array fits here.
template <class R>
QList<int> listSizes(const QList<QString> (&lists)[std::extent_v<decltype(R::listH264InputRtsp)>])
{
    QList<int> sizes;
    for (const QList<QString> &l : lists)
        sizes << l.size();
    return sizes;
}

} // namespace

// Runs the data-driven Check rows and the plain checks of sizes, texts, lists, stores and fill
// helpers.
class TstRecords : public QObject
{
    Q_OBJECT
private slots:
    void defaults_data()
    {
        // Each row carries a Check. defaults() runs it and fails with up to the first ten mismatch
        // messages.
        QTest::addColumn<Check>("check");
        // Three records with three phases each give nine rows.
        addPhases<model_meskparam>("mesk", meskProbes);
        addPhases<model_fendaparam>("fenda", fendaProbes);
        addPhases<model_juvralinparam>("juvralin", juvralinProbes);
    }
    void defaults()
    {
        QFETCH(Check, check);
        const QStringList bad = check();
        QVERIFY2(bad.isEmpty(), qPrintable(bad.mid(0, 10).join('\n')));
    }

    // Sizes the records' blocks and neighbouring readers depend on.
    void elementLayouts_data()
    {
        QTest::addColumn<int>("actual");
        QTest::addColumn<int>("expected");
        QTest::newRow("LayerInfo: 13 ints") << int(sizeof(LayerInfo)) << 13 * 4;
        QTest::newRow("FendaLayerInfo: 14 ints") << int(sizeof(FendaLayerInfo)) << 14 * 4;
        QTest::newRow("JuvralinLayerInfo: 15 ints") << int(sizeof(JuvralinLayerInfo)) << 15 * 4;
        // Sixty-four layers of 14 ints (56 bytes each), plus 16 and 516 bytes, make 3584 + 532 =
        // 4116 bytes.
        QTest::newRow("FendaSceneInfo: 64 layers, 16 + 516 bytes") << int(sizeof(FendaSceneInfo)) << 64 * 56 + 16 + 516;
        // Eighty layers of 15 ints (60 bytes each), plus 16 and 644 bytes, make 4800 + 660 = 5460
        // bytes.
        QTest::newRow("JuvralinSceneInfo: 80 layers, 16 + 644 bytes")
            << int(sizeof(JuvralinSceneInfo)) << 80 * 60 + 16 + 644;
        // Sixteen layers of 13 ints make 832 bytes, and with 16 + 1 + 3 the total is 852.
        QTest::newRow("SceneInfo") << int(sizeof(SceneInfo)) << 16 * 52 + 16 + 1 + 3;
        QTest::newRow("InPropertyInfo: 20 ints") << int(sizeof(InPropertyInfo)) << 20 * 4;
        QTest::newRow("FendaInPropertyInfo: 27 ints") << int(sizeof(FendaInPropertyInfo)) << 27 * 4;
        QTest::newRow("RotationInfo: 30 ints") << int(sizeof(RotationInfo)) << 30 * 4;
        QTest::newRow("HotBackupItem: 5 ints") << int(sizeof(HotBackupItem)) << 5 * 4;
        QTest::newRow("DeInfo: 10 ints and 8 bytes") << int(sizeof(DeInfo)) << 10 * 4 + 8;
        QTest::newRow("Input4K60Info: 13 ints") << int(sizeof(Input4K60Info)) << 13 * 4;
        QTest::newRow("Crop4K60Info: 12 ints") << int(sizeof(Crop4K60Info)) << 12 * 4;
        // 1 + 7 + 20 + 18 = 46 bytes. The next row differs only in its last part, 24 instead of
        // 18.
        QTest::newRow("InputParm4KInfo") << int(sizeof(InputParm4KInfo)) << 1 + 7 + 20 + 18;
        QTest::newRow("RuloInputParm4KInfo") << int(sizeof(RuloInputParm4KInfo)) << 1 + 7 + 20 + 24;
        // 2 + 4 * 2 = 10 bytes.
        QTest::newRow("VgaAutoInfo") << int(sizeof(VgaAutoInfo)) << 2 + 4 * 2;
        QTest::newRow("ContainerInfo: 15 ints") << int(sizeof(ContainerInfo)) << 15 * 4;
        QTest::newRow("FendaOutPortInfo: 6 ints") << int(sizeof(FendaOutPortInfo)) << 6 * 4;
    }
    void elementLayouts()
    {
        QFETCH(int, actual);
        QFETCH(int, expected);
        QCOMPARE(actual, expected);
    }

    void meskTextsAndLists()
    {
        auto r = std::make_unique<model_meskparam>();
        // Each of the 16 inputs starts with 8 RTSP strings.
        QCOMPARE(listSizes<model_meskparam>(r->listH264InputRtsp), QList<int>(QVector<int>(16, 8).toList()));
        QCOMPARE(r->listH264InputRtsp[15].value(7), QString(""));
        for (const QString &ip : r->strH264InputIp)
            QVERIFY(ip.isEmpty());

        // The edits change list lengths as well as contents: a 1-entry list and a 9-entry list.
        // initParam() must therefore rebuild every list to 8 entries, not just clear them.
        r->listH264InputRtsp[0] = QList<QString>{"rtsp://a"};
        r->listH264InputRtsp[15].append("extra");
        r->strH264InputIp[5] = "10.0.0.5";
        r->strText[6] = "text";
        r->strText5 = "text5";
        r->listUSBText << "usb";
        r->listHotBackupItem << HotBackupItem{1, {2, 3, 4, 5}};
        r->listHotBackupGroup << 1 << 2 << 3 << 4 << 5 << 6;
        r->listAuxHotBackupItem << HotBackupItem{};
        r->initParam();

        QCOMPARE(listSizes<model_meskparam>(r->listH264InputRtsp), QList<int>(QVector<int>(16, 8).toList()));
        QCOMPARE(r->listH264InputRtsp[0].value(0), QString(""));
        QVERIFY(r->strH264InputIp[5].isEmpty());
        QVERIFY(r->strText[6].isEmpty());
        QVERIFY(r->strText5.isEmpty());
        QVERIFY(r->listUSBText.isEmpty());
        QVERIFY(r->listAuxHotBackupItem.isEmpty());
        // The hot-backup entries and groups survive a reset.
        QCOMPARE(r->listHotBackupItem.size(), 1);
        // HotBackupItem starts with nKind and then nValue, so nValue[3] is the last of the four
        // values given, 5.
        QCOMPARE(r->listHotBackupItem[0].nValue[3], 5);
        QCOMPARE(r->listHotBackupGroup, (QList<int>{1, 2, 3, 4, 5, 6}));
    }

    void familyTextsAndLists_data()
    {
        QTest::addColumn<Check>("check");
        // Fenda has 32 input RTSP lists and 8 web-address lists, and Juvralin has 52 and 10.
        QTest::newRow("fenda") << Check([] { return familyLists<model_fendaparam>(32, 8); });
        QTest::newRow("juvralin") << Check([] { return familyLists<model_juvralinparam>(52, 10); });
    }
    // QFETCH reads the "check" column of the current slot's own data, so the body of defaults()
    // serves any slot whose _data adds that column.
    void familyTextsAndLists() { defaults(); }

    // Copies share their texts and lists until written, and the bitmap pointer as it is.
    void copiesOfQtMembers()
    {
        // Only element 16's bitmap pointer is set. The copy must hold that same address, and
        // element 0's pointer stays null.
        auto r = std::make_unique<model_meskparam>();
        quint8 bitmap[4] = {1, 2, 3, 4};
        r->stOsdData[16].pBmpData = bitmap;
        r->strText2 = "original";
        r->listHotBackupItem << HotBackupItem{2, {1, 1, 1, 1}};
        auto copy = std::make_unique<model_meskparam>(*r);
        QCOMPARE(copy->stOsdData[16].pBmpData, bitmap);
        QVERIFY(copy->stOsdData[0].pBmpData == nullptr);
        copy->strText2 = "changed";
        copy->listHotBackupItem[0].nKind = 0;
        // Writes through the copy's text, hot-backup item and nested RTSP list must each leave the
        // original unchanged.
        copy->listH264InputRtsp[3][0] = "rtsp://copy";
        QCOMPARE(r->strText2, QString("original"));
        QCOMPARE(r->listHotBackupItem[0].nKind, 2);
        QCOMPARE(r->listH264InputRtsp[3][0], QString(""));
    }

    void storesAreShared_data()
    {
        QTest::addColumn<Check>("check");
        // Each storeSharing row takes that record's port count, the length of every rotation
        // scene: 32 for Fenda and 40 for Juvralin.
        QTest::newRow("fenda") << Check([] { return storeSharing<model_fendaparam>(32); });
        QTest::newRow("juvralin") << Check([] { return storeSharing<model_juvralinparam>(40); });
    }
    // Shares the body of defaults() with the other Check slots.
    void storesAreShared() { defaults(); }

    void fillHelpers()
    {
        // Three rows of 5 ints, all zeroed by the empty braces.
        int table[3][5]{};
        // Every row gets 7 from column 3 on, so columns 3 and 4 become 7 and column 2 keeps 0.
        recordfill::fillColumns(table, 3, 9, 7); // columns past the row's end are ignored
        QCOMPARE(table[2][2], 0);
        QCOMPARE(table[2][3], 7);
        QCOMPARE(table[0][4], 7);
        // Overwrites every element, including the 7s written before.
        recordfill::fill(table, -1);
        QCOMPARE(table[1][0], -1);

        // The length is clamped to the range 0 to the limit. For example, 11 with limit 10 gives
        // 10, and a limit of -1 gives 0 even for 3.
        QCOMPARE(recordfill::clampLength(-5, 10), 0);
        QCOMPARE(recordfill::clampLength(10, 10), 10);
        QCOMPARE(recordfill::clampLength(11, 10), 10);
        QCOMPARE(recordfill::clampLength(3, -1), 0);
    }

private:
    // Checks list counts on a new record, then writes into each text and list and calls
    // initParam(). It collects one message for each expectation that fails.
    template <class R>
    static QStringList familyLists(int inputs, int webAddresses)
    {
        QStringList bad;
        auto expect = [&bad](bool ok, const QString &what) {
            if (!ok)
                bad << what;
        };
        auto r = std::make_unique<R>();
        expect(listSizes<R>(r->listH264InputRtsp) == QVector<int>(inputs, 8).toList(), "rtsp lists when new");
        expect(std::size(r->listWebAddress) == std::size_t(webAddresses), "web-address list count");
        expect(std::size(r->listWebAddress2) == std::size_t(webAddresses), "second web-address list count");
        // The text must be an empty QString, not a null one.
        expect(r->strHotBackupText == "" && !r->strHotBackupText.isNull(), "hot-backup text \"\"");

        // Emptying the last input's list must be undone, because initParam() gives it 8 entries
        // again.
        r->listH264InputRtsp[inputs - 1].clear();
        r->listWebAddress[webAddresses - 1] << "http://a";
        r->listWebAddress2[0] << "1";
        r->strHotBackupText = "backup";
        // std::size selects the last text whatever the record's text count is.
        r->strText[std::size(r->strText) - 1] = "text";
        r->listUSBText << "usb";
        r->strH264InputIp[0] = "192.0.2.1";
        // Any text in these slots is kept as given, since initParam() leaves the H.264 input texts
        // untouched.
        r->strH264InputIp[4] = "00:11:22:33:44:55";
        r->listHotBackupItem << HotBackupItem{1, {1, 2, 0, 0}};
        r->listHotBackupGroup << 7;
        r->initParam();

        expect(listSizes<R>(r->listH264InputRtsp) == QVector<int>(inputs, 8).toList(), "rtsp lists after initParam");
        expect(r->listWebAddress[webAddresses - 1].isEmpty() && r->listWebAddress2[0].isEmpty(),
               "web-address lists emptied");
        expect(r->strHotBackupText == "", "hot-backup text reset");
        expect(r->strText[std::size(r->strText) - 1].isEmpty(), "texts emptied");
        expect(r->listUSBText.isEmpty(), "USB texts emptied");
        // Kept by initParam().
        expect(r->strH264InputIp[0] == "192.0.2.1" && r->strH264InputIp[4] == "00:11:22:33:44:55",
               "H.264 input texts kept");
        // The hot-backup items and groups survive initParam(), as they do for Mesk.
        expect(r->listHotBackupItem.size() == 1 && r->listHotBackupItem[0].nValue[1] == 2, "hot-backup items kept");
        expect(r->listHotBackupGroup == QList<int>{7}, "hot-backup groups kept");
        return bad;
    }

    // Checks the store sizes, sharing between copies and assigned records, replacement by
    // initParam(), and release of a store with its last owner. Weak pointers watch the release.
    template <class R>
    static QStringList storeSharing(int ports)
    {
        QStringList bad;
        auto expect = [&bad](bool ok, const QString &what) {
            if (!ok)
                bad << what;
        };
        auto r = std::make_unique<R>();
        expect(r->pSceneStore->size() == 16, "16 scenes");
        expect(r->pRotationStore->size() == 16, "16 rotation scenes");
        // Every rotation scene must hold exactly one RotationInfo per port.
        for (const QVector<RotationInfo> &scene : *r->pRotationStore)
            expect(scene.size() == ports, "one rotation entry a port");

        // Copies and assigned records share both stores, in both directions.
        auto copy = std::make_unique<R>(*r);
        auto assigned = std::make_unique<R>();
        *assigned = *r;
        (*r->pSceneStore)[2].stLayer[7].nAlpha = 99;
        (*copy->pRotationStore)[4][ports - 1].ro = 3;
        // The scene write went through r and is read through both other records. The rotation
        // write goes the other way, through the copy.
        expect((*copy->pSceneStore)[2].stLayer[7].nAlpha == 99, "copy sees the scene written");
        expect((*assigned->pSceneStore)[2].stLayer[7].nAlpha == 99, "assigned record sees the scene written");
        expect((*r->pRotationStore)[4][ports - 1].ro == 3, "original sees the rotation written through a copy");

        // initParam() gives the record new stores; the copies keep the old ones.
        const std::weak_ptr<typename decltype(r->pSceneStore)::element_type> oldScenes = r->pSceneStore;
        // These weak pointers watch the old stores without keeping them alive, so expiry shows
        // when the last owning record lets go.
        const std::weak_ptr<RotationStore> oldRotations = r->pRotationStore;
        r->initParam();
        expect(r->pSceneStore != copy->pSceneStore && r->pRotationStore != copy->pRotationStore, "new stores");
        // Layer 7 of scene 2 expects order 7, its index, as in the layer defaults.
        expect((*r->pSceneStore)[2].stLayer[7].nAlpha == 0 && (*r->pSceneStore)[2].stLayer[7].nOrder == 7,
               "new scene store holds the defaults");
        expect((*r->pRotationStore)[4][ports - 1].ro == 0 && (*r->pRotationStore)[4][ports - 1].nLayerMark == 255,
               "new rotation store holds the defaults");
        expect((*copy->pSceneStore)[2].stLayer[7].nAlpha == 99, "copy keeps the old scene store");
        expect((*copy->pRotationStore)[4][ports - 1].ro == 3, "copy keeps the old rotation store");
        // initParam() on r changed only r's pointers, so copy and assigned still point at the same
        // old store.
        expect(copy->pSceneStore == assigned->pSceneStore, "the copies still share");

        // A store goes with the last record that uses it.
        copy.reset();
        // Once the copy is gone, the assigned record still owns both old stores.
        expect(!oldScenes.expired() && !oldRotations.expired(), "old stores live while a record uses them");
        assigned.reset();
        expect(oldScenes.expired() && oldRotations.expired(), "old stores freed with their last record");
        const std::weak_ptr<RotationStore> current = r->pRotationStore;
        // r is now the only owner of its current stores, so initParam() replaces them and frees
        // the old ones.
        r->initParam();
        expect(current.expired(), "initParam frees a store nobody else uses");
        return bad;
    }
};

QTEST_GUILESS_MAIN(TstRecords)
#include "tst_records.moc"
