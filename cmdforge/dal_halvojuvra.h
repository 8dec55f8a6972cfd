#ifndef DAL_HALVOJUVRA_H
#define DAL_HALVOJUVRA_H

#include "cmdforge_global.h"

#include "model_protocoldata.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <initializer_list>

// Command set of the Halvo Juvra model, and the reply side of its link. Its methods take plain
// values, no parameter record: each queues its commands with the record's default time-out of
// 3000 ms and no gate, pausing 3 ms with the send lock held before each push. `which` picks
// the even command code (0) or the odd one after it (anything else).
class CMDFORGE_EXPORT dal_halvojuvra : public QObject
{
    Q_OBJECT
public:
    dal_halvojuvra();
    ~dal_halvojuvra() override;

    // System (0x68)
    void searchDeivce();
    void getDeviceType();
    void isLockDevice(bool lock);
    void setReset();
    void SaveSetting(int slot);
    void LoadSetting(int slot);
    void isBlockExist();
    void setTheVariabletypeTablet(int value);
    void vgaOrYp(int which, int flag);
    void setSmartSwitch(int value, int value2, int value3);
    void getSmartSwitch();

    // USB ports and media player (0x69)
    void setswitchUSBPort(int item, int value, int value2);
    void getFileCount(int port);
    void getFileName(int port, int index);
    void setPlay(int port, int value, int value2);
    void getPlay(int port);
    void getCurPlayTotalTime(int port);
    void setCurPlayPositionTime(int port, int value, int value2);
    void getCurPlayPositionTime(int port);
    void setCurPlayState(int port, int state);
    void getCurPlayState(int port);
    void setExtUsbPort(int port, int value);
    void getExtUsbPort(int port);
    void setPlayType(int port, int type);
    void getPlayType(int port);

    // Versions (0x6A, 0x89)
    void readLED_VARNDELversion();

    // Windows (0x6B)
    void SetWindowsMode(int item, int value, int value2);
    void setCoverage(int item, int value);
    void setGraphicoverlay(int item, int value, int value2, int value3);

    // Screen (0x6F)
    void setScreenMode(int item, int mode);
    void setScreenPara(int item, int value, int value2, int value3);

    // Signal input, hot backup and take (0x72)
    void SetSignalInput(int item, int input);
    void setHotBackup(int item, int value);
    void setHotBackupDetailedinfo(int item, int value, int value2);
    void openTake(int which, int value);
    void setTake();
    void getTakeTunnel(int flag);

    // Output resolution and split (0x74); 16-bit values go low byte in DAT3, high in DAT4
    void setCustomResolution(int which, int value1, int value2, int value3);
    void setOutputResolution(int item, int value);
    void setSpliton_off(int item, int value);
    void setEqualSplit(int item, int value, int value2);
    void setNotequalSplit(int item, int value, int value2);

    // Freeze, scaling mode, crop and scale (0x75)
    void FreezeFrame(int item, int value);
    void setScaleRatioMode(int item, int mode);
    void setCrop(int which, int value1, int value2, int value3, int value4);
    void setScale(int which, int value1, int value2, int value3, int value4);

    // Picture controls and test patterns (0x80)
    void SetBrightness(int item, int value, int value2, int value3);
    void SetContrast(int item, int value, int value2, int value3);
    void SetColorTemperature(int item, int value, int value2, int value3);
    void akeyToBlack(int item, int value);
    void SetTestPatterns(int pattern);

    // DE (0x86), EDID copy (0xF2) and the generic command
    void setDE(int item, int value, int value2, int value3);
    void setEDIDCopy(int port, int port2);
    void setCommonFunction(int cmd, int dat1, int dat2, int dat3, int dat4);

    // Sender family
    void sendCmd(int timeout, int cmd, int dat1, int dat2, int dat3, int dat4, unsigned char *data, int len);
    void addToQueue(model_Protocoldata record);
    QByteArray getBlock(unsigned char *data, int len);
    void splitTwoByte(short value, unsigned char &low, unsigned char &high);
    short combineTwoByte(unsigned char low, unsigned char high);
    int f_RGBtoInt(int r, int g, int b);

    // Reply side: decode a reply frame; queue a reply with its data block, or refuse it (bad sum,
    // no or too short block) and let the send worker go on.
    model_Protocoldata getArrayData(QByteArray frame);
    void combineSTDCMDandBloackCMD(QByteArray arrayreceived, QByteArray stdCMDIn);
    void addToReceivedQueue(model_Protocoldata record);
    void setRetFlagStatus(bool flag);
    void delayRecDataToUI(int ms);

signals:
    void showMessage(QString strInfo);

private:
    void push(int cmd, int dat1, int dat2 = 0, int dat3 = 0, int dat4 = 0);
    void pushStamped(int cmd, int dat1, int dat2 = 0, int dat3 = 0, int dat4 = 0);
    // One record per value: codes firstCode, firstCode + 2 ... (+ 1 for an odd `which`), the
    // value's low and high byte in DAT3 and DAT4.
    void pushWords(int cmd, int firstCode, int which, std::initializer_list<int> values);
};

#endif
