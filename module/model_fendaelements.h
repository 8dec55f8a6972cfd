#ifndef MODEL_FENDAELEMENTS_H
#define MODEL_FENDAELEMENTS_H

#include "model_elements.h"

#include <QVector>

// Element records of the two largest models (Fenda and Juvralin) and their two shared stores.
// Every member starts at 0; the records set their defaults.

// One layer of a Fenda scene: LayerInfo's thirteen ints and the layer's byte for the Ms forms
// of the layer and scene blocks.
struct FendaLayerInfo : LayerInfo
{
    int nLayerMs{};
};

// One scene of the larger models: its layers, 16 scene bytes sent after them, the
// background and bytes that no command reads.
template <class Layer, int Layers, int AuxBytes>
struct LargeSceneInfo
{
    Layer stLayer[Layers]{};
    quint8 nSceneParam[16]{};
    quint8 nBackground{};
    quint8 nSceneAux[AuxBytes]{};
};

// One Fenda scene of 64 layers.
using FendaSceneInfo = LargeSceneInfo<FendaLayerInfo, 64, 515>;

// Rotation and projection of one output port within one scene (30 ints).
struct RotationInfo
{
    int rectPosX1{};
    int rectPosY1{};
    int rectPosX2{};
    int rectPosY2{};
    int rectPosX3{};
    int rectPosY3{};
    int rectPosX4{};
    int rectPosY4{};
    int ro{};
    int nRotParam[3]{};
    int nProjection[11]{};
    int nLayerPort{};
    int nLayerX{};
    int nLayerY{};
    int nLayerW{};
    int nLayerH{};
    int nLayerRo{};
    int nLayerMark{};
};

// Take settings of one container. nAlphaTime is in seconds.
struct TakeContainerInfo
{
    float nAlphaTime{};
    int nTake0{};
    quint8 nBlack{};
    int nTake1{};
    int nTake2{};
};

// Window of one container.
struct ContainerInfo
{
    int nContainerRect[4]{};
    int nContainerValue[3]{};
    int nContainerAux[8]{};
};

// Properties of one input of the larger models.
struct FendaInPropertyInfo
{
    int nInRect[4]{};
    int nInRect2[4]{};
    int nInAux[2]{};
    int nInValue[17]{};
};

// One output port of the larger models.
struct FendaOutPortInfo
{
    int nCfgMs{};
    int nCfg[4]{};
    int nRotate{};
};

// One layer of a Juvralin scene: FendaLayerInfo and one int that no command reads.
struct JuvralinLayerInfo : FendaLayerInfo
{
    int nLayerAux{};
};

// One Juvralin scene of 80 layers.
using JuvralinSceneInfo = LargeSceneInfo<JuvralinLayerInfo, 80, 643>;

// Rotation store: 16 scenes of one entry per output port, indexed [scene][port].
using RotationStore = QVector<QVector<RotationInfo>>;

#endif
