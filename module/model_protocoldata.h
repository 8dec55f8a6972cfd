/*
 * Holds one command to a device or one reply from it as a header of single bytes and words, a text
 * and a data block. The copy operations are defaulted and copy every member.
 */
#ifndef MODEL_PROTOCOLDATA_H
#define MODEL_PROTOCOLDATA_H

#include "model_globalenum.h"
#include "module_global.h"

#include <QByteArray>
#include <QString>

// One command to a device or one reply from it; copied member by member.
class MODULE_EXPORT model_Protocoldata
{
public:
    model_Protocoldata();
    ~model_Protocoldata();
    model_Protocoldata(const model_Protocoldata &) = default;
    model_Protocoldata &operator=(const model_Protocoldata &) = default;

    QString DeviceIP;
    quint8 SourceKind;
    QString SourceName;
    quint8 ADDR;
    // The constructor sets 0xF00F as the send head and 0xF11F as the receive head.
    quint16 BinSendHead;
    quint16 BinRecvHead;
    quint8 BinByte3;
    quint16 BinWord4;
    quint16 BinWord6;
    quint16 BinDataLen;
    quint8 SN;
    quint8 CMD;
    quint8 DAT1;
    quint8 DAT2;
    quint8 DAT3;
    quint8 DAT4;
    quint8 CHKSUM;
    qint32 TimeOut;
    QString Text;
    QByteArray arryDatablock;
    quint8 UdpSendType;
    // Starts as DeviceType(-1).
    model_GlobalEnum::DeviceType DeviceType;
};

#endif
