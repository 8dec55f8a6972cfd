#ifndef TOOLBIN_H
#define TOOLBIN_H

#include "toolbin_global.h"

#include <QMutex>
#include <QString>
#include <atomic>

// Process-wide flags, byte helpers and the daily log files. Static members only.
class TOOLBIN_EXPORT Toolbin
{
public:
    Toolbin() {}

    // Byte helpers
    static ushort combineTwoByte(uchar low, uchar high);
    static uchar getLowByte(ushort value);
    static uchar getHighByte(ushort value);

    // Connect flag, kept in QUARL_Config.ini beside the program
    static bool getConnectFlag();
    static void setConnectFlag(bool connected);

    static bool getConnectWembaFlag();
    static void setConnectWembaFlag(bool connected);
    static bool getIsTakeFail();
    static void setIsTakeFail(bool fail);
    static QString getLanguageType();
    static void setLanguageType(QString type);
    static QString getWembaProcVer();
    static void setWembaProcVer(QString ver);
    static int getDeviceType();
    static void setDeviceType(int type);
    static int getAuxOnoff();
    static void setAuxOnoff(int value);
    static QString getLoginUserName();
    static void setLoginUserName(const QString &name);

    static int getOperaMode();
    static void setOperaMode(int mode);
    static int getSecondMode();
    static void setSecondMode(int mode);
    static int getUiOperaMode();
    static void setUiOperaMode(int mode);
    static int getPreModeType();
    static void setPreModeType(int type);
    static int getPreModeSecType();
    static void setPreModeSecType(int type);

    // Video-format names by one-byte code, for the general line and three model families.
    // Unknown codes give "NULL"; unknown names give 0.
    static QString getFormatFromIndex(uchar code);
    static uchar getIndexFromFormat(QString name);
    static QString getFormatFromIndex_Hobra(uchar code);
    static uchar getIndexFromFormat_Hobra(QString name);
    static QString getInputFormatFromIndex_hobrapromek(uchar code);
    static uchar getInputIndexFromFormat_hobrapromek(QString name);
    static QString getFormatFromIndex_BOSHERAN(uchar code);
    static uchar getIndexFromFormat_BOSHERAN(QString name);
    // Splits "WxH@R" into numbers; false when the name has no "@" or no "x" before it.
    static bool getFormatByStr(QString name, int *width, int *height, int *rate);
    // True for an interlaced ("i") format name.
    static bool checkFormatByStr(QString name);
    // Input-card name, or an empty text for an unknown code.
    static QString getCardType(uchar code);
    // Layer count of a model in the stored opera mode.
    static int getLayerNumber(int model);

    // Log files under <current dir>/log/
    static QString get_current_DateTimeStr();
    static void writeLog(QString message);
    static void writeLog_testTbar(int kind, QString message);
    static void writeLog_testWEMBA(int kind, QString message);

    static std::atomic<bool> isConnectDevice;
    static std::atomic<bool> isConnectWemba;
    static std::atomic<bool> isTakeFail;
    static QString languageType;
    static QString loginUserName;
    static QString wembaProcVer;
    static std::atomic<int> deviceType;
    static std::atomic<int> operaMode;
    static std::atomic<int> secondMode;
    static std::atomic<int> uiOperaMode;
    static std::atomic<int> preModeType;
    static std::atomic<int> preModeSecType;
    static std::atomic<int> auxOnoff;
    static QMutex operaModeMutex;

private:
    static void appendLogLine(const QString &prefix, const QString &body);
};

#endif
