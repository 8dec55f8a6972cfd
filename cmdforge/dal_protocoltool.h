#ifndef DAL_PROTOCOLTOOL_H
#define DAL_PROTOCOLTOOL_H

#include "cmdforge_global.h"

#include "model_fendaparam.h"
#include "model_protocoldata.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// Raw command sender for trying the device protocol by hand: the caller sets every field a
// frame carries. Commands go onto the shared send queue without pause; the send worker
// replaces the sequence number when it sends them.
class CMDFORGE_EXPORT dal_protocoltool : public QObject
{
    Q_OBJECT
public:
    dal_protocoltool();

    // ADDR is the low byte of `addr` (0 keeps the default); SN, CMD, DAT1-DAT4 and BinByte3
    // take the low bytes of their arguments, BinWord4 and BinWord6 the low 16 bits.
    void f_SendCmd(int timeout, int addr, int sn, int cmd, int dat1, int dat2, int dat3, int dat4, uchar *buf,
                   int len, int binByte3, int binWord4, int binWord6);
    void addToQueue(model_Protocoldata record);
    // Queues `record` as if a transport had received it; the reply flag is left alone.
    void addToReceivedQueue(model_Protocoldata record);
    void setRetFlagStatus(bool status);
    // Two broadcast requests (0x68/0x01, then 0x6A/0x11) with the record's time-out.
    void searchDeivce(model_fendaparam param);

    void splitTwoByte(short value, uchar &low, uchar &high);
    int f_RGBtoInt(int r, int g, int b);
    void setCheckSum(uchar *buf, int n);
    QByteArray getBlock(uchar *data, int len);

signals:
    void showMessage(QString strInfo);
};

#endif
