#ifndef MODEL_KELTPARAM_H
#define MODEL_KELTPARAM_H

#include "model_recordfill.h"
#include "module_global.h"

#include <QString>

// Kelt Fesh: H.264 encoder with two outputs.
class MODULE_EXPORT model_feshparam
{
public:
    model_feshparam();
    void initParam();

    int nTimeOut = 1000;
    quint8 nFactoryParam = 1;
    quint8 nWorkMode = 0;
    quint8 nDHCP = 0;
    quint8 nNetwork[44] = {};
    // Width, height and frame rate as LE16, then seven further bytes.
    quint8 nH264Out1[13] = {recordfill::lo(1920), recordfill::hi(1920), recordfill::lo(1080), recordfill::hi(1080),
                            recordfill::lo(25), recordfill::hi(25)};
    quint8 nH264Out2[13] = {recordfill::lo(1920), recordfill::hi(1920), recordfill::lo(1080), recordfill::hi(1080),
                            recordfill::lo(25), recordfill::hi(25)};
    quint8 nClockAux[6] = {};
    quint8 nClockInfo[8] = {};
    QString strWebAddress;
    QString strWebAddress2;
    quint8 nWebAddressTail[2] = {};
};

// Kelt Lumo: two-output HDMI decoder with stream addresses.
class MODULE_EXPORT model_lumoparam
{
public:
    model_lumoparam();
    void initParam();

    int nTimeOut = 1000;
    quint8 nFactoryParam = 1;
    quint8 nWorkMode = 0;
    quint8 nNetConfMode = 0;
    quint8 nHDMIConfMode = 0;
    quint8 nNetwork[44] = {};
    QString strHDMI0Url[8];
    quint8 nHDMI0Url[8] = {};
    QString strHDMI1Url[8];
    quint8 nHDMI1Url[8] = {};
    // Width and height as LE16, frame rate, two further bytes.
    quint8 nOutputHDMI0[7] = {recordfill::lo(1920), recordfill::hi(1920), recordfill::lo(1080), recordfill::hi(1080),
                              25};
    quint8 nOutputHDMI1[7] = {recordfill::lo(1920), recordfill::hi(1920), recordfill::lo(1080), recordfill::hi(1080),
                              25};
    quint8 nDisplayPic = 0;
};

// Kelt Zorta Pro.
class MODULE_EXPORT model_zortaproparam
{
public:
    model_zortaproparam();
    void initParam();

    int nTimeOut = 1000;
    int nSerialNum = 0;
    int nSerialNum2 = 0;
};

#endif
