/*
 * Defines the out-of-line constructors and destructors of the library's records. This is where the
 * protocol and OSD records get their defaults: device address, heads, a 3000 time-out and device
 * type -1.
 */
#include "model_globalenum.h"
#include "model_osdparam.h"
#include "model_protocoldata.h"
#include "model_update_tool.h"
#include "module.h"

#include <QDebug>

Module::Module() {}

model_GlobalEnum::model_GlobalEnum() {}
model_GlobalEnum::~model_GlobalEnum() {}

model_Protocoldata::model_Protocoldata()
    : DeviceIP(QStringLiteral("100.100.100.100"))
    , SourceKind(0)
    , SourceName(QStringLiteral("100.100.100.100"))
    , ADDR(0)
    , BinSendHead(0xF00F)
    , BinRecvHead(0xF11F)
    , BinByte3(0)
    , BinWord4(0)
    , BinWord6(0)
    , BinDataLen(0)
    , SN(0)
    , CMD(0)
    , DAT1(0)
    , DAT2(0)
    , DAT3(0)
    , DAT4(0)
    , CHKSUM(0)
    , TimeOut(3000)
    , UdpSendType(0)
    , DeviceType(model_GlobalEnum::DeviceType(-1))
{
}

model_Protocoldata::~model_Protocoldata() {}

// The eleven frame bytes are fixed at construction and kept through copies.
model_OsdParam::model_OsdParam()
    : Frame{0x00, 0x00, 0xFE, 0xDC, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0D, 0x0A}
    , SourceKind(0)
    , TimeOut(3000)
    , DeviceType(-1)
{
}

model_OsdParam::~model_OsdParam() {}

model_update_tool::model_update_tool()
{
    // Only default construction logs; copies use the defaulted copy constructor and log nothing.
    qDebug() << "init ...";
}
