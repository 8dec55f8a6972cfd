/*
 * Holds process-wide state as static members of Toolbin: atomic flags and integer modes, strings
 * behind mutexes, and a connect flag mirrored in QUARL_Config.ini beside the program. The integer
 * getters read their atomics without locking, while most setters take operaModeMutex. Each string
 * member is paired with one mutex. getConnectFlag() and setConnectFlag() go through
 * Utility_IniFile and reach the file only when a QCoreApplication exists. The logging functions
 * add a label to the message and pass it to appendLogLine(), which appends one stamped line to a
 * dated file in the log folder under the current directory.
 */
#include "toolbin.h"

#include "utility_inifile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QTextStream>

// Starts true, so with no flag file the device counts as connected.
std::atomic<bool> Toolbin::isConnectDevice{true};
std::atomic<bool> Toolbin::isConnectWemba{false};
std::atomic<bool> Toolbin::isTakeFail{false};
QString Toolbin::languageType;
QString Toolbin::loginUserName;
QString Toolbin::wembaProcVer = QStringLiteral("1.03");
std::atomic<int> Toolbin::deviceType{0};
std::atomic<int> Toolbin::operaMode{0};
std::atomic<int> Toolbin::secondMode{0};
std::atomic<int> Toolbin::uiOperaMode{0};
std::atomic<int> Toolbin::preModeType{0};
std::atomic<int> Toolbin::preModeSecType{0};
std::atomic<int> Toolbin::auxOnoff{0};
// Taken by the mode setters, by setDeviceType and by the login name accessors.
QMutex Toolbin::operaModeMutex;

namespace {
// The unlocked string members are guarded here so a reader never sees a half-written string.
QMutex &stringMutex()
{
    static QMutex m;
    return m;
}

// Serialises appends to the log files from several threads.
QMutex &logMutex()
{
    static QMutex m;
    return m;
}

QString connectFlagFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/QUARL_Config.ini");
}
// Group and key of the flag, read and written together as SystemSet/ConnectedDevice.
const QLatin1String kConnectGroup("SystemSet");
const QLatin1String kConnectKey("ConnectedDevice");
} // namespace

// high is promoted to int before the shift, so no bits are lost: 0x34 and 0x12 give 0x1234.
ushort Toolbin::combineTwoByte(uchar low, uchar high) { return ushort(low | (high << 8)); }
uchar Toolbin::getLowByte(ushort value) { return uchar(value & 0xFF); }
// Shifting drops the low byte: 0x00FF gives 0.
uchar Toolbin::getHighByte(ushort value) { return uchar(value >> 8); }

bool Toolbin::getConnectFlag()
{
    // Without an application object there is no application directory to look in.
    if (!QCoreApplication::instance())
        return isConnectDevice;
    const QString path = connectFlagFile();
    if (QFile::exists(path)) {
        // text() gives no value when the key is absent or its value is not plain text, and the
        // last known flag is then kept.
        const std::optional<QString> value = Utility_IniFile(path).text(kConnectGroup, kConnectKey);
        if (value)
            isConnectDevice = Utility_IniFile::isTrue(*value);
    }
    return isConnectDevice;
}

void Toolbin::setConnectFlag(bool connected)
{
    // Memory is updated first, so the flag changes even when no file can be written.
    isConnectDevice = connected;
    if (!QCoreApplication::instance())
        return;
    // Writing through Utility_IniFile changes only this key's line and keeps the rest of an
    // existing file.
    Utility_IniFile settings(connectFlagFile());
    settings.set(kConnectGroup, kConnectKey, bool(isConnectDevice));
    settings.save();
}

bool Toolbin::getConnectWembaFlag() { return isConnectWemba; }
void Toolbin::setConnectWembaFlag(bool connected) { isConnectWemba = connected; }
bool Toolbin::getIsTakeFail() { return isTakeFail; }
void Toolbin::setIsTakeFail(bool fail) { isTakeFail = fail; }

QString Toolbin::getLanguageType()
{
    QMutexLocker l(&stringMutex());
    return languageType;
}
void Toolbin::setLanguageType(QString type)
{
    QMutexLocker l(&stringMutex());
    languageType = type;
}
QString Toolbin::getWembaProcVer()
{
    QMutexLocker l(&stringMutex());
    return wembaProcVer;
}
void Toolbin::setWembaProcVer(QString ver)
{
    QMutexLocker l(&stringMutex());
    wembaProcVer = ver;
}
QString Toolbin::getLoginUserName()
{
    QMutexLocker l(&operaModeMutex);
    return loginUserName;
}
void Toolbin::setLoginUserName(const QString &name)
{
    QMutexLocker l(&operaModeMutex);
    loginUserName = name;
}

int Toolbin::getDeviceType() { return deviceType; }
void Toolbin::setDeviceType(int type)
{
    QMutexLocker l(&operaModeMutex);
    deviceType = type;
}
int Toolbin::getAuxOnoff() { return auxOnoff; }
void Toolbin::setAuxOnoff(int value) { auxOnoff = value; }

int Toolbin::getOperaMode() { return operaMode; }
void Toolbin::setOperaMode(int mode)
{
    QMutexLocker l(&operaModeMutex);
    operaMode = mode;
}
int Toolbin::getSecondMode() { return secondMode; }
void Toolbin::setSecondMode(int mode)
{
    QMutexLocker l(&operaModeMutex);
    secondMode = mode;
}
int Toolbin::getUiOperaMode() { return uiOperaMode; }
void Toolbin::setUiOperaMode(int mode)
{
    QMutexLocker l(&operaModeMutex);
    uiOperaMode = mode;
}
int Toolbin::getPreModeType() { return preModeType; }
void Toolbin::setPreModeType(int type)
{
    QMutexLocker l(&operaModeMutex);
    preModeType = type;
}
int Toolbin::getPreModeSecType() { return preModeSecType; }
void Toolbin::setPreModeSecType(int type)
{
    QMutexLocker l(&operaModeMutex);
    preModeSecType = type;
}

namespace {
QString stampOf(const QDateTime &now)
{
    // Milliseconds are padded to three digits, so 7 ms becomes "007" and the stamp is 23
    // characters long.
    return now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss "))
        + QStringLiteral("%1").arg(now.time().msec(), 3, 10, QLatin1Char('0'));
}
} // namespace

QString Toolbin::get_current_DateTimeStr()
{
    return stampOf(QDateTime::currentDateTime());
}

// Appends "[stamp]" + body to <current dir>/log/<prefix><yyyyMMdd>.log; one clock reading for both.
void Toolbin::appendLogLine(const QString &prefix, const QString &body)
{
    // The lock covers the whole open, write and close, so lines from different threads do not
    // interleave in one file.
    QMutexLocker l(&logMutex());
    const QDateTime now = QDateTime::currentDateTime();
    const QString fileName = prefix + now.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log");
    const QString line = QStringLiteral("[") + stampOf(now) + QStringLiteral("]") + body;
    const QString dir = QDir::currentPath() + QStringLiteral("/log/");
    if (!QDir(dir).exists())
        QDir().mkdir(dir);
    QFile file(dir + fileName);
    // Append keeps the earlier lines of the same day, and Text mode writes the platform's line
    // ending for '\n'.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        qDebug() << "Open log file error!";
        return;
    }
    QTextStream out(&file);
    out << line << '\n';
    out.flush();
    file.close();
}

void Toolbin::writeLog(QString message)
{
    // An empty message returns before anything is created, including the log folder.
    if (message.isEmpty())
        return;
    appendLogLine(QString(), message);
}

void Toolbin::writeLog_testTbar(int kind, QString message)
{
    if (message.isEmpty())
        return;
    QString prefix;
    // Only these two device types add a prefix; any other type writes to "_Tbar<date>.log".
    if (getDeviceType() == 0x320000)
        prefix = QStringLiteral("RULO");
    else if (getDeviceType() == 0x700000)
        prefix = QStringLiteral("FENDA");

    QString label;
    // Labels are kept as written, uneven blanks included. An unknown kind leaves the label empty,
    // so the line shows only " -------" before the message.
    switch (kind) {
    case 1: label = QStringLiteral("Recv Tbar "); break;
    case 2: label = QStringLiteral("Send Alpha"); break;
    case 3: label = QStringLiteral("Recv Alpha"); break;
    case 4: label = QStringLiteral("Send  7802"); break;
    case 5: label = QStringLiteral("Recv  7802"); break;
    case 6: label = QStringLiteral("Send 7804 "); break;
    case 7: label = QStringLiteral("Recv 7804 "); break;
    case 8: label = QStringLiteral("PST  Start"); break;
    case 9: label = QStringLiteral("PST  End  "); break;
    // Each banner is 22 dashes, the text, then 56 dashes.
    case 99: label = QString(22, '-') + QStringLiteral("Begin Test") + QString(56, '-'); break;
    case 100: label = QString(22, '-') + QStringLiteral("End   Test") + QString(56, '-'); break;
    default: break;
    }
    appendLogLine(prefix + QStringLiteral("_Tbar"), QStringLiteral(" ---") + label + QStringLiteral("----") + message);
}

void Toolbin::writeLog_testWEMBA(int kind, QString message)
{
    if (message.isEmpty())
        return;
    QString label;
    // Unknown kinds, negatives included, give an empty label here as well.
    switch (kind) {
    case 0: label = QStringLiteral("Recv Key1 "); break;
    case 1: label = QStringLiteral("Recv Key2"); break;
    case 2: label = QStringLiteral("Send Key3"); break;
    case 3: label = QStringLiteral("Recv Key4"); break;
    case 4: label = QStringLiteral("Send Key5 "); break;
    case 5: label = QStringLiteral("Recv Key6 "); break;
    // These banners use 22 dashes on each side, fewer than the T-bar banners.
    case 99: label = QString(22, '-') + QStringLiteral("Begin Test") + QString(22, '-'); break;
    case 100: label = QString(22, '-') + QStringLiteral("End Test") + QString(22, '-'); break;
    default: break;
    }
    appendLogLine(QStringLiteral("Wemba"), QStringLiteral(" ---") + label + QStringLiteral("----") + message);
}
