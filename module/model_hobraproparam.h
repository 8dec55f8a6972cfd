/*
 * Declares the Pirn Hobra Pro records with inline defaults. recordfill::lo and recordfill::hi
 * split each 16-bit default into its byte pair. The bundle model_hobraproparaEX holds one base
 * block and one layer block, followed by the time-out, the colour-calibration block and the
 * test-pattern bytes. The static_asserts at the end pin all three sizes, so adding, removing or
 * widening a member fails the build instead of silently changing the byte layout.
 */
#ifndef MODEL_HOBRAPROPARAM_H
#define MODEL_HOBRAPROPARAM_H

#include "model_recordfill.h"
#include "module_global.h"

// Records of the Pirn Hobra Pro processor: bytes only, so copies are plain byte
// copies. A 16-bit setting is a _L/_H byte pair, low byte first.

// System, split-screen, output format, network and DE settings.
class MODULE_EXPORT model_hobraprobase
{
public:
    quint8 m_SystemMode = 0;
    quint8 m_SplitMachineNumState = 0;
    quint8 m_SplitModeWay = 0;
    // 1920 is 0x0780, so the pair holds 0x80 (128) and 0x07. The 1080 pairs below are 0x0438,
    // giving 0x38 (56) and 0x04.
    quint8 m_Split_HTotal_L = recordfill::lo(1920), m_Split_HTotal_H = recordfill::hi(1920);
    quint8 m_Split_VTotal_L = 0, m_Split_VTotal_H = 0;
    quint8 m_Split_FirWidth_L = recordfill::lo(1920), m_Split_FirWidth_H = recordfill::hi(1920);
    quint8 m_Split_FirHeight_L = recordfill::lo(1080), m_Split_FirHeight_H = recordfill::hi(1080);
    quint8 m_Split_SecWidth_L = recordfill::lo(1920), m_Split_SecWidth_H = recordfill::hi(1920);
    quint8 m_Split_SecHeight_L = recordfill::lo(1080), m_Split_SecHeight_H = recordfill::hi(1080);
    quint8 m_Split_PosX_L = 0, m_Split_PosX_H = 0;
    quint8 m_Split_PosY_L = 0, m_Split_PosY_H = 0;
    quint8 m_OutPutFormat_L = 63, m_OutPutFormat_H = 0;
    quint8 m_OutputCustomFormat_Width_L = recordfill::lo(1920), m_OutputCustomFormat_Width_H = recordfill::hi(1920);
    quint8 m_OutputCustomFormat_Height_L = recordfill::lo(1080), m_OutputCustomFormat_Height_H = recordfill::hi(1080);
    // 60 fits in the low byte, so the high byte stays 0.
    quint8 m_OutputCustomFormat_Freq_L = 60, m_OutputCustomFormat_Freq_H = 0;
    quint8 m_GenlockType = 0;
    quint8 m_ScaleRatioMode = 0;
    quint8 m_Ip[4] = {};
    quint8 m_IpMask[4] = {};
    quint8 m_GateWay[4] = {};
    quint8 m_BaseAux[10] = {};
    quint8 m_De_DVI_OutputType = 0, m_De_DVI_Bits = 0, m_De_DVI_ColorRange = 0;
    quint8 m_De_HDMI_OutputType = 0, m_De_HDMI_Bits = 0, m_De_HDMI_ColorRange = 0;
};

// The selected layer, output and input, and the picture settings of the layer.
class MODULE_EXPORT model_hobraproPara
{
public:
    quint8 m_CurSelectLayer = 0;
    quint8 m_CurSelectChannel = 0;
    quint8 m_CurSelectInput = 2;
    quint8 m_ParaAux[2] = {63, 0};
    quint8 m_ScreenMode_HSize_L = recordfill::lo(1920), m_ScreenMode_HSize_H = recordfill::hi(1920);
    quint8 m_ScreenMode_VSize_L = recordfill::lo(1080), m_ScreenMode_VSize_H = recordfill::hi(1080);
    quint8 m_ScreenMode_HPos_L = 0, m_ScreenMode_HPos_H = 0;
    quint8 m_ScreenMode_VPos_L = 0, m_ScreenMode_VPos_H = 0;
    quint8 m_Layer_MaskLeft_L = 0, m_Layer_MaskLeft_H = 0;
    quint8 m_Layer_MaskRight_L = 0, m_Layer_MaskRight_H = 0;
    quint8 m_Layer_MaskTop_L = 0, m_Layer_MaskTop_H = 0;
    quint8 m_Layer_MaskBottom_L = 0, m_Layer_MaskBottom_H = 0;
    quint8 m_Layer_ScaleWidth_L = 0, m_Layer_ScaleWidth_H = 0;
    quint8 m_Layer_ScaleHeight_L = 0, m_Layer_ScaleHeight_H = 0;
    quint8 m_Layer_ScaleX_L = 0, m_Layer_ScaleX_H = 0;
    quint8 m_Layer_ScaleY_L = 0, m_Layer_ScaleY_H = 0;
    quint8 m_Layer_CropWidth_L = 0, m_Layer_CropWidth_H = 0;
    quint8 m_Layer_CropHeight_L = 0, m_Layer_CropHeight_H = 0;
    quint8 m_Layer_CropX_L = 0, m_Layer_CropX_H = 0;
    quint8 m_Layer_CropY_L = 0, m_Layer_CropY_H = 0;
    quint8 m_InputColorSpace_L = 0, m_InputColorSpace_H = 0;
    quint8 m_ParaAux2[14] = {};
    quint8 m_LayerBrightnessR_L = 0, m_LayerBrightnessR_H = 0;
    quint8 m_LayerBrightnessG_L = 0, m_LayerBrightnessG_H = 0;
    quint8 m_LayerBrightnessB_L = 0, m_LayerBrightnessB_H = 0;
    quint8 m_LayerContrastR_L = 0, m_LayerContrastR_H = 0;
    quint8 m_LayerContrastG_L = 0, m_LayerContrastG_H = 0;
    quint8 m_LayerContrastB_L = 0, m_LayerContrastB_H = 0;
    quint8 m_LayerChroma_L = 0, m_LayerChroma_H = 0;
    quint8 m_ParaAux3[6] = {};
    quint8 m_LayerHue_L = 0, m_LayerHue_H = 0;
    quint8 m_LayerColorTemp = 0;
    quint8 m_ParaAux4[3] = {};
    quint8 m_LayerGamma = 0;
    quint8 m_LayerHSharpness = 0, m_LayerVSharpness = 0;
    quint8 m_LayerHorizontal_NR = 0, m_LayerVertical_NR = 0, m_LayerTemporal_NR = 0;
    quint8 m_LayerBlock_NR = 0, m_LayerMosquito_NR = 0, m_LayerCombing_NR = 0;
    quint8 m_LayerColorInvert = 0;
    quint8 m_LayerLive_Freeze = 0;
    quint8 m_Layer_VMirror = 0, m_Layer_HMirror = 0, m_Layer_Rotation = 0;
    quint8 m_ParaAux5[2] = {};
};

// The bundle that the Pirn Hobra Pro command set takes in every method.
class MODULE_EXPORT model_hobraproparaEX
{
public:
    // The base block's 57 bytes are followed by the layer block's 95 at offset 57; both are
    // byte-only, so no padding sits between them.
    model_hobraprobase base;
    model_hobraproPara para;
    // The only member wider than a byte. It lands at offset 152, a multiple of 4, so no padding
    // comes before it. Growing either block by one byte would add three padding bytes and break
    // the 200-byte assert.
    int nTimeOut = 1000;
    // Colour-calibration block of 40 bytes, sent whole.
    quint8 m_SaturatioofRed_L = 0, m_SaturatioofRed_H = 0;
    quint8 m_ColorCingibr[38] = {};
    // These four bytes end at offset 156 + 40 + 4 = 200, a multiple of the int alignment, so no
    // tail padding is added.
    quint8 nTestPatternAux = 0;
    quint8 nTestPatternGrid = 0, nTestPatternMotion = 0, nTestPatternCustomGrid = 0;
};

// 57 bytes: 27 for the three mode bytes and twelve 16-bit pairs, 2 single bytes, 12 address bytes,
// 10 aux bytes and 6 DE bytes.
static_assert(sizeof(model_hobraprobase) == 57, "base block is 57 bytes");
static_assert(sizeof(model_hobraproPara) == 95, "layer block is 95 bytes");
// 152 bytes of blocks, plus 4 of time-out, 40 of colour calibration and 4 of test pattern, make
// 200.
static_assert(sizeof(model_hobraproparaEX) == 200, "bundle is 200 bytes");

#endif
