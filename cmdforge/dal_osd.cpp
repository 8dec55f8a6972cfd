/*
 * Packs OSD device requests into an 11-byte frame plus an optional payload and hands each one to
 * biz_Osd_CMDSWork::addToSendQueue. Each public method turns its integer arguments into payload
 * bytes, then calls f_SendCmd with a command code and a time-out. f_SendCmd fills the frame with
 * the 0xFE 0xDC marker, the command in byte 4, the payload length big-endian in bytes 7 and 8, and
 * 0x0D 0x0A at the end, then records the address and queues the command.
 */
#include "dal_osd.h"

#include "cmdforge_log_p.h"

#include "biz_osd_cmdswork.h"
#include "sendstep_p.h"

#include <QDebug>

dal_Osd::dal_Osd()
    : QObject(nullptr)
{
}

void dal_Osd::clearScreen(QString ip)
{
    f_SendCmd(0x02, nullptr, 0, ip, 5000);
}

void dal_Osd::checkTime(QString ip)
{
    f_SendCmd(0x03, nullptr, 0, ip, 1000);
}

void dal_Osd::sendShowText(int a1, int a2, int a3, int a4, int a5, int a6, QString ip)
{
    // a4 goes first, ahead of a1 to a3, and each value keeps only its low byte.
    uchar buf[6] = {uchar(a4), uchar(a1), uchar(a2), uchar(a3), uchar(a5), uchar(a6)};
    f_SendCmd(0x05, buf, 6, ip, 1000);
}

void dal_Osd::sendScrollInfo(int a1, int a2, int a3, QString ip)
{
    // a3 goes low byte first, so 300 gives 0x2C then 0x01.
    uchar buf[4] = {uchar(a1), uchar(a2), uchar(a3 & 0xFF), uchar((a3 >> 8) & 0xFF)};
    f_SendCmd(0x0A, buf, 4, ip, 1000);
}

void dal_Osd::setOsdShowModel(int mode, QString ip)
{
    // Any mode other than 1 is sent as 0.
    uchar buf[1] = {uchar(mode == 1 ? 1 : 0)};
    f_SendCmd(0x0B, buf, 1, ip, 2000);
}

void dal_Osd::sendTextInfo(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8, int a9, QString text,
                           int a11, QString ip)
{
    // a11 takes no part in the payload.
    Q_UNUSED(a11)
    const QByteArray encoded = text.toLocal8Bit();
    QByteArray payload;
    // a2 then a1, each high byte first: a2 = 0x0102 gives 0x01 then 0x02. sendScrollInfo sends its
    // 16-bit value the other way round.
    payload.append(char((a2 >> 8) & 0xFF));
    payload.append(char(a2 & 0xFF));
    payload.append(char((a1 >> 8) & 0xFF));
    payload.append(char(a1 & 0xFF));
    payload.append(char(a3 & 0xFF));
    // The length byte holds the low 8 bits of the encoded byte count, not the character count.
    payload.append(char(encoded.size() & 0xFF));
    for (int v : {a4, a5, a6, a7, a8, a9})
        payload.append(char(v & 0xFF));
    payload.append(encoded);
    f_SendCmd(0x11, reinterpret_cast<uchar *>(payload.data()), payload.size(), ip, 2000);
}

void dal_Osd::f_SendCmd(int cmd, uchar *buf, int len, QString ip, int timeout)
{
    model_OsdParam command;
    if (buf && len > 0) {
        // Only bytes 7 and 8 of the frame hold the length.
        if (len > 0xFFFF) {
            qCWarning(lcCmdforge) << "dal_Osd: payload of" << len << "bytes is too long for one OSD command; not sent";
            return;
        }
        command.DataBlock = getBlock(buf, len);
    }
    // This is 0 when buf is null or len is not positive, so the frame then carries length 0 and no
    // payload.
    const int payloadLength = command.DataBlock.size();
    command.Frame[0] = 0x00;
    command.Frame[1] = 0x00;
    command.Frame[2] = 0xFE;
    command.Frame[3] = 0xDC;
    command.Frame[4] = quint8(cmd & 0xFF);
    command.Frame[5] = 0x00;
    command.Frame[6] = 0x00;
    command.Frame[7] = quint8((payloadLength >> 8) & 0xFF);
    command.Frame[8] = quint8(payloadLength & 0xFF);
    command.Frame[9] = 0x0D;
    command.Frame[10] = 0x0A;
    command.DeviceIP = ip;
    command.TimeOut = timeout;
    addToQueue(command);
}

void dal_Osd::addToQueue(model_OsdParam command)
{
    biz_Osd_CMDSWork::addToSendQueue(command);
}

void dal_Osd::setCheckSum(uchar *buf, int n) { cmdforge::putSum(buf, n); }

QByteArray dal_Osd::getBlock(uchar *data, int len) { return cmdforge::copyBlock(data, len); }
