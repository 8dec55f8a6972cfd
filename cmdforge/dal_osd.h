#ifndef DAL_OSD_H
#define DAL_OSD_H

#include "cmdforge_global.h"

#include "model_osdparam.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// Commands for devices that show overlay text, reached over TCP by their IP address.
// Each one is queued for its address in the per-address OSD queues.
class CMDFORGE_EXPORT dal_Osd : public QObject
{
    Q_OBJECT
public:
    dal_Osd();

    void clearScreen(QString ip);
    void checkTime(QString ip);
    void sendShowText(int a1, int a2, int a3, int a4, int a5, int a6, QString ip);
    void sendScrollInfo(int a1, int a2, int a3, QString ip);
    void setOsdShowModel(int mode, QString ip);
    void sendTextInfo(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8, int a9, QString text,
                      int a11, QString ip);

    // Builds one command from the first `len` bytes of `buf` and queues it. A payload
    // longer than the 16-bit length field can carry is refused with a warning.
    void f_SendCmd(int cmd, uchar *buf, int len, QString ip, int timeout);
    void addToQueue(model_OsdParam command);
    // Writes the 8-bit sum of buf[0..n-1] to buf[n].
    void setCheckSum(uchar *buf, int n);
    QByteArray getBlock(uchar *data, int len);
};

#endif
