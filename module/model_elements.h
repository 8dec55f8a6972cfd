#ifndef MODEL_ELEMENTS_H
#define MODEL_ELEMENTS_H

#include <QtGlobal>

// Element records that the device parameter records hold in arrays and lists. Plain
// structures, copied member by member; every member starts at 0 (the records' defaults are
// set by the records themselves). A member that no command reads carries Aux in its name.

// One layer of a scene (13 ints). The layer block sends the crop window first.
struct LayerInfo
{
    int nScaleX{};
    int nScaleY{};
    int nScaleW{};
    int nScaleH{};
    int nCropX{};
    int nCropY{};
    int nCropW{};
    int nCropH{};
    int nLayerParam[3]{};
    int nAlpha{};
    int nOrder{};
};

// One scene of 16 layers.
struct SceneInfo
{
    LayerInfo stLayer[16]{};
    quint8 nSceneParam[16]{};
    quint8 nBackground{};
};

// One input (20 ints).
struct InPropertyInfo
{
    int nInRect[4]{};
    int nInRect2[4]{};
    int nInValue[12]{};
};

// One 4K input.
struct InputParm4KInfo
{
    quint8 nParmAux{};
    quint8 nParmByte[7]{};
    quint16 nParmWord[10]{};
    quint8 nParmTail[18]{};
};

// One output port.
struct OutPortInfo
{
    int nCfg[4]{};
    int nRotate{};
};

// One downstream-key entry.
struct DskInfo
{
    int nDskValue[10]{};
};

// One OSD entry.
struct OsdInfo
{
    quint8 nOsdSwitch{};
    int nOsdRect[4]{};
    int nOsdValue[8]{};
    int nOsdWord[3]{};
    quint8 nOsdByte[2]{};
    quint8 nOsdAux[2]{};
    int nOsdScroll[2]{};
};

// One OSD bitmap, one bit a pixel. pBmpData is not owned: the caller keeps the bytes alive
// while the record is in use, and a copy of the record copies the pointer only.
struct OsdBitmap
{
    int nBmpX{};
    int nBmpY{};
    int nBmpWidth{};
    int nBmpHeight{};
    quint8 *pBmpData{};
};

// DE signal settings of one port.
struct DeInfo
{
    int nDeSwitch{};
    int nDeX{};
    int nDeY{};
    int nDeWidth{};
    int nDeHeight{};
    int nDeOutputMode{};
    int nDeOutputSignal{};
    int nDeDataRange{};
    int nDePolarity[2]{};
    quint8 nDeAux[8]{};
};

// One hot-backup entry: kind 0, 1 or 2 and four values (kind 1 names port groups by number).
struct HotBackupItem
{
    int nKind{};
    int nValue[4]{};
};

// VGA auto adjustment of one input.
struct VgaAutoInfo
{
    quint8 nVgaAuto{};
    quint8 nVgaAux{};
    quint16 nVgaX{};
    quint16 nVgaY{};
    quint16 nVgaClock{};
    quint16 nVgaPhase{};
};

// 4K60 properties of one input: ints 0-5 and 8-12 travel as bytes, 6 and 7 as LE16.
struct Input4K60Info
{
    int nValue[13]{};
};

// 4K60 crop settings: four groups of three ints.
struct Crop4K60Info
{
    int nValue[12]{};
};

// One 4K input of the larger models: InputParm4KInfo's leading members, then three tail
// groups of six bytes followed by two spare bytes.
struct RuloInputParm4KInfo
{
    quint8 nParmAux{};
    quint8 nParmByte[7]{};
    quint16 nParmWord[10]{};
    quint8 nParmTail[3][8]{};
};

#endif
