/*
 * Declares an exported QObject subclass whose public methods group device requests into sections,
 * beside a lower-level set of methods that work on raw byte buffers and model_Protocoldata items.
 * Nearly every request method takes a model_fropaparam record by value, so each call works on its
 * own copy. The other arguments pick a port, layer, output, channel or slot, then give the value
 * to write. Most getters take the same selectors as their setter without the value. Argument order
 * is not uniform: some methods put the record first and others last, so each call must follow its
 * own declaration.
 */
#ifndef DAL_FROPA_H
#define DAL_FROPA_H

#include "cmdforge_global.h"

#include "model_fropaparam.h"
#include "model_protocoldata.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// Command set of the Fropa switcher (device type 0x410000). Most values come from the
// arguments; every command takes `p.nTimeOut` as its reply time-out. No gate, no pause. An
// index outside the record's table queues nothing.
class CMDFORGE_EXPORT dal_fropa : public QObject
{
    Q_OBJECT
public:
    dal_fropa();
    // Overrides QObject's virtual destructor, so deleting the object through a QObject pointer
    // runs it.
    ~dal_fropa() override;

    // Sender family
    void sendCmd(int timeOut, int cmd, int dat1, int dat2, int dat3, int dat4, uchar *buf, int len);
    // The protocol item is taken by value, so nothing done inside can change the caller's item.
    void addToQueue(model_Protocoldata data);
    void searchDevice(model_fropaparam p);
    // The buffer pointer is not const, so the call may write into the bytes it is given.
    void setCheckSum(uchar *buf, int n);
    QByteArray getBlock(uchar *data, int len);
    // Both halves come back through the reference parameters, so the caller must pass two uchar
    // variables; the input is a signed short.
    void splitTwoByte(short value, uchar &low, uchar &high);
    void addToReceivedQueue(model_Protocoldata data);
    // Takes a plain bool; the class declares no matching getter for this flag.
    void setRetFlagStatus(bool flag);

    // System (0x68)
    void setFactory(model_fropaparam p, int value);
    void setKeyboardTestOnoff(model_fropaparam p, int on);
    void getKeyboardTestOnoff(model_fropaparam p);
    // The calibration pair addresses one T-bar or fader by `index`; the getter takes the same
    // index without the value.
    void setTbarFaderCalibrationValue(model_fropaparam p, int index, int value);
    void getTbarFaderCalibrationValue(model_fropaparam p, int index);
    // The setter takes `a` and `b` after the index, while the getter takes only `a`, so `a` must
    // also be supplied to read back.
    void setTbarFaderOnoff(model_fropaparam p, int index, int a, int b);
    void getTbarFaderOnoff(model_fropaparam p, int index, int a);
    void setAppAccessOnoff(model_fropaparam p, int on);
    void getAppAccessOnoff(model_fropaparam p);

    // Input (0x73)
    void getInputFormat(model_fropaparam p, int input);

    // Output format and external sync (0x74)
    void setOutFormat(model_fropaparam p);
    void getOutFormat(model_fropaparam p);
    void setExtOuptFormat(model_fropaparam p, int format);
    void getExtOuptFormat(model_fropaparam p);
    void setExtInputSource(model_fropaparam p, int source);
    void getExtInputSource(model_fropaparam p);
    void getExtInFormat(model_fropaparam p);
    void setOutSdiLevel(model_fropaparam p, int level);
    void getOutSdiLevel(model_fropaparam p);
    void setOutPvwRate(model_fropaparam p, int rate);
    void getOutPvwRate(model_fropaparam p);

    // Preset input and freeze (0x75)
    void setPstInputInfo(int index, int input, model_fropaparam p);
    // Unlike most requests here, the preset pair takes the record last, after the index and input.
    void getPstInputInfo(int index, model_fropaparam p);
    void setFreezeLayer(model_fropaparam p, int layer, int on);
    void getFreezeLayer(model_fropaparam p, int layer);

    // Input routing and USB player (0x77)
    void getUsbFileCount(model_fropaparam p, int port);
    // Reads a name by port and file number; no matching setter is declared.
    void getUsbFileName(model_fropaparam p, int port, int file);
    void setUsbCurPlayFile(model_fropaparam p, int port, int file);
    void getUsbCurPlayFile(model_fropaparam p, int port);
    void getUsbCurPlayFileTotalTime(model_fropaparam p, int port);
    void setUsbCurPlayFileTime(model_fropaparam p, int port, int time);
    void getUsbCurPlayFileTime(model_fropaparam p, int port);
    void setUsbPlayState(model_fropaparam p, int port, int state);
    void getUsbPlayState(model_fropaparam p, int port);
    void setUsbPicTime(model_fropaparam p, int port, int time);
    void getUsbPicTime(model_fropaparam p, int port);
    void setUsbplayerType(model_fropaparam p, int port, int type);
    void getUsbplayerType(model_fropaparam p, int port);
    void setUsbplayerMode(model_fropaparam p, int port, int mode);
    void getUsbplayerMode(model_fropaparam p, int port);
    // Only a setter is declared for the player port.
    void setUsbplayerPort(model_fropaparam p, int port, int value);
    // The bypass and test-pattern input pairs also put the record last.
    void setByPassMode(int input, model_fropaparam p);
    void getByPassMode(int input, model_fropaparam p);
    void setTPInputPort(int index, int port, model_fropaparam p);
    void getTPInputPort(int index, model_fropaparam p);

    // Switching and effects (0x78)
    void setSwitchMode(int mode, int value, model_fropaparam p);
    // The switching and effect-mode calls take their values first and the record last, while the
    // effect-time and black-screen pairs take the record first.
    void setEffectMode(int mode, model_fropaparam p);
    void getEffectMode(model_fropaparam p);
    void setEffectTime(model_fropaparam p, int time);
    void getEffectTime(model_fropaparam p);
    void setBlackScreen(model_fropaparam p, int on);
    void getBlackScreen(model_fropaparam p);

    // Preview (0x79)
    void setPreviewBorderColor(model_fropaparam p, int index, int color);
    // The getter takes no index, though the setter picks one with `index`.
    void getPreviewBorderColor(model_fropaparam p);
    void setLayerInputAB(int value, model_fropaparam p);
    // The getter also takes `value`, unlike most getters, which drop the value argument.
    void getLayerInputAB(int value, model_fropaparam p);
    void setPvwSourceOnoff(model_fropaparam p, int source, int on);
    void getPvwSourceOnoff(model_fropaparam p, int source);

    // Output test pattern (0x7D)
    void setOuptTPMode(model_fropaparam p, int out, int mode);
    void getOuptTPMode(model_fropaparam p, int out);
    // The colour goes as three separate int components; the getter takes no selector.
    void setOuptTPColor(model_fropaparam p, int r, int g, int b);
    void getOuptTPColor(model_fropaparam p);

    // Audio (0x81)
    void setAudioOnOff(int channel, int on, model_fropaparam p);
    // Channel comes first and the record last in every audio call except the loudspeaker pair,
    // which takes the record first.
    void getAudioOnOff(int channel, model_fropaparam p);
    void setAudioMixChannel(int channel, int value, model_fropaparam p);
    void getAudioMixChannel(int channel, model_fropaparam p);
    void setAudioVolumn(int channel, int volume, model_fropaparam p);
    void getAudioVolumn(int channel, model_fropaparam p);
    void setLoudsSpeaker(model_fropaparam p, int on);
    void getLoudsSpeaker(model_fropaparam p);

    // Network (0x84 to 0x8E): the address bytes most significant first
    void setNetMask(model_fropaparam p, int a, int b, int c, int d);
    // The address getters take only the record, with no byte arguments.
    void getNetMask(model_fropaparam p);
    void setNetIp(model_fropaparam p, int a, int b, int c, int d);
    void getNetIp(model_fropaparam p);
    void setNetGateway(model_fropaparam p, int a, int b, int c, int d);
    void getNetGateway(model_fropaparam p);
    void setNetDhcp(model_fropaparam p, int on);
    void getNetDhcp(model_fropaparam p);

    // Display enable per output (0x86)
    void setDeOnoff(model_fropaparam p, int out, int on);
    void getDeOnoff(model_fropaparam p, int out);
    void setDeVPos(model_fropaparam p, int out, int pos);
    void getDeVPos(model_fropaparam p, int out);
    void setDeHPos(model_fropaparam p, int out, int pos);
    void getDeHPos(model_fropaparam p, int out);
    void setDeHSize(model_fropaparam p, int out, int size);
    void getDeHSize(model_fropaparam p, int out);
    void setDeVSize(model_fropaparam p, int out, int size);
    void getDeVSize(model_fropaparam p, int out);
    void setDeOuptType(model_fropaparam p, int out, int type);
    void getDeOuptType(model_fropaparam p, int out);
    // Horizontal and vertical polarity go as two arguments of one call, and the getter takes just
    // the output.
    void setDePolarity(model_fropaparam p, int out, int h, int v);
    void getDePolarity(model_fropaparam p, int out);
    void setDeColorSpace(model_fropaparam p, int out, int space);
    void getDeColorSpace(model_fropaparam p, int out);
    void setDeBitDepth(model_fropaparam p, int out, int depth);
    void getDeBitDepth(model_fropaparam p, int out);

    // Masks, blending, logo and still (0x92); `which` 0 selects the second pair of slots
    void setMaskType(model_fropaparam p, int mask, int a, int b);
    void getMaskType(model_fropaparam p, int mask);
    void setMaskOnoff(model_fropaparam p, int mask, int on);
    void getMaskOnoff(model_fropaparam p, int mask);
    void setMaskPos(model_fropaparam p, int mask, int pos);
    void getMaskPos(model_fropaparam p, int mask);
    // Blending is set per index but read with the record alone.
    void setBlending(model_fropaparam p, int index, int value);
    void getBlending(model_fropaparam p);
    void setLogoStyle(model_fropaparam p, int logo, int style);
    void getLogoStyle(model_fropaparam p, int logo);
    void setLogoOnoff(model_fropaparam p, int logo, int on);
    void getLogoOnoff(model_fropaparam p, int logo);
    // Positions are addressed by `which`, not by the logo number the style and on/off calls take.
    void setLogoPosX(model_fropaparam p, int which, int x);
    void getLogoPosX(model_fropaparam p, int which);
    void setLogoPosY(model_fropaparam p, int which, int y);
    void getLogoPosY(model_fropaparam p, int which);
    void setStillStyle(model_fropaparam p, int still, int style);
    void getStillStyle(model_fropaparam p, int still);
    void setStillOnoff(model_fropaparam p, int still, int on);
    void getStillOnoff(model_fropaparam p, int still);
    // As with logos, still positions take `which` rather than the still number.
    void setStillPosX(model_fropaparam p, int which, int x);
    void getStillPosX(model_fropaparam p, int which);
    void setStillPosY(model_fropaparam p, int which, int y);
    void getStillPosY(model_fropaparam p, int which);

    // Versions (0x9A)
    void getVersionMcu(model_fropaparam p, int index);
    // Takes no index, unlike getVersionMcu.
    void getVersionCoreFpga(model_fropaparam p);

    // Data blocks (0xF0 write, 0xF1 read)
    void setLayerPara(model_fropaparam p, int layer);
    // Layer parameters are written and read by layer number, with the record first.
    void getLayerPara(model_fropaparam p, int layer);
    void getInputPortInfo(model_fropaparam p);
    // The input comes first and the record last, as in the matching getter.
    void setInProperty(int input, model_fropaparam p);
    void getInProperty(int input, model_fropaparam p);
    void getInputCardInfo(model_fropaparam p);
    void setDskPara(model_fropaparam p);
    void getDskPara(model_fropaparam p);
    // `kind` 0 sends the DVI EDID, 1 the HDMI EDID; any other kind nothing.
    void setEdidInputPort(int port, int kind, model_fropaparam p);
    void getLogoCount(model_fropaparam p);
    void getStillCount(model_fropaparam p);
    void getLayerABInputInfo(model_fropaparam p);
    // The code is an int, so a leading zero in a typed code cannot be kept.
    void setAppAcessPwd(model_fropaparam p, int code);
    void getAppAcessPwd(model_fropaparam p);
    // The name is a QString taken by value; the getter takes only the source number.
    void setPvwSouceName(model_fropaparam p, int source, QString name);
    void getPvwSouceName(model_fropaparam p, int source);

    // The EDID tables setEdidInputPort sends: 128 bytes (DVI) and 256 bytes (HDMI).
    static const QByteArray &dviEdid();
    // Static and returning a const reference, so callers need no instance and cannot change the
    // table through it.
    static const QByteArray &hdmiEdid();
};

#endif
