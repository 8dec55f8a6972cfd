#include "model_fendaparam.h"
#include "model_juvralinparam.h"
#include "model_recordfill.h"

#include <memory>
#include <type_traits>

namespace {

using namespace recordfill;

// Layer i of a scene with its defaults, including the Ms byte.
template <class Layer, std::size_t N>
void setSceneLayers(Layer (&layers)[N])
{
    setLayerDefaults(layers);
    for (Layer &layer : layers)
        layer.nLayerMs = 255;
}

// The array defaults that the member list cannot give, and two new stores.
template <class Record>
void setArrayDefaults(Record &r)
{
    using Scene = typename decltype(r.pSceneStore)::element_type::value_type;
    constexpr int ports = int(std::extent_v<decltype(Record::nTPMode)>);
    constexpr int scenes = Record::kScenes;

    setInputWindows(r.stInProperty);
    fillColumns(r.nAuxInput, 4, 7, 10);
    for (auto &layer : r.stAuxLayer)
        layer.nLayerMs = 255;
    for (int t = 0; t < scenes; ++t)
        setSceneLayers(r.stAuxLayerTable[t]);
    for (auto &scene : r.stSceneAux)
        for (auto &layer : scene.stLayer)
            layer.nLayerMs = 255;
    resetTextLists(r.listH264InputRtsp, 8);
    fill(r.nH264InputDisplayPic, 1);

    r.pSceneStore = std::make_shared<QVector<Scene>>(scenes);
    for (Scene &scene : *r.pSceneStore)
        setSceneLayers(scene.stLayer);

    r.pRotationStore = std::make_shared<RotationStore>(scenes);
    for (QVector<RotationInfo> &sceneEntries : *r.pRotationStore) {
        sceneEntries.resize(ports);
        for (RotationInfo &entry : sceneEntries)
            entry.nLayerMark = 255;
    }
}

// The defaults again, except the hot-backup lists, the H.264 input texts and the members
// without a default, which keep their values.
template <class R>
void resetKeeping(R &r)
{
    resetToNew(r, &R::listHotBackupItem, &R::listHotBackupGroup, &R::strH264InputIp, &R::nOperationParam,
               &R::nOperationAux, &R::nIn3DAux2, &R::nOut3DAux2, &R::nOutputSwitch, &R::nHotBackupAux2,
               &R::nHotBackupAux3, &R::nBlackAux, &R::nDeviceState, &R::st4K60InputProperty, &R::st4K60CropInfo,
               &R::nClockAux2, &R::nFanMode, &R::nFanSpeed);
}

} // namespace

model_fendaparam::model_fendaparam() { setArrayDefaults(*this); }

model_fendaparam::~model_fendaparam() {}

void model_fendaparam::initParam() { resetKeeping(*this); }

model_juvralinparam::model_juvralinparam() { setArrayDefaults(*this); }

model_juvralinparam::~model_juvralinparam() {}

void model_juvralinparam::initParam() { resetKeeping(*this); }
