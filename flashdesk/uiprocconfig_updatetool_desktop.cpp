/*
 * Maps JSON objects from the interface to groups of one INI settings file and back. It uses tables
 * of Key entries that give the INI key, the JSON key and how each value is converted on write and
 * on read. writeGroup and readGroup open the file again on each call at configFilePath, and a
 * process-wide override can redirect that path. Connection settings are written only for the
 * chosen connection type and are read into m_connectData, which starts with the constructor's
 * defaults.
 */
#include "uiprocconfig_updatetool_desktop.h"

#include "flashdesk_log_p.h"
#include "utility_inifile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QJsonValue>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <vector>

namespace {
enum class Kind { Number, Text, Flag };

// The write and read kinds may differ, so a value can come back in another JSON type than it was
// written with.
struct Key
{
    const char *ini;
    const char *json;
    Kind write;
    Kind read;
};

const std::vector<Key> kH264 = {
    {"localIp", "localIp", Kind::Text, Kind::Text},
    {"filePath", "filePath", Kind::Text, Kind::Text},
};
const std::vector<Key> kUpgrade = {
    {"FilePath", "filePath", Kind::Text, Kind::Text},
    {"newBinFile", "newBinFile", Kind::Flag, Kind::Flag},
};
const std::vector<Key> kOsd = {
    {"Switch", "checkBox_OSDState", Kind::Number, Kind::Number},
    {"PosX", "posX", Kind::Number, Kind::Number},
    {"PosY", "posY", Kind::Number, Kind::Number},
    {"Width", "width", Kind::Number, Kind::Number},
    {"Height", "height", Kind::Number, Kind::Number},
    {"FontFamily", "fontFamilyStr", Kind::Text, Kind::Text},
    {"FontStyle", "fontStyle", Kind::Number, Kind::Number},
    {"FontAlignment", "alignment", Kind::Number, Kind::Number},
    {"FontStrikeout", "isStrikeOut", Kind::Flag, Kind::Flag},
    {"FontUnderline", "isUnderLine", Kind::Flag, Kind::Flag},
    {"FontColor", "fontColor", Kind::Text, Kind::Text},
    {"BgColor", "bgColor", Kind::Text, Kind::Text},
    {"FontSize_1", "fontSize_0", Kind::Number, Kind::Number},
    {"FontSize_2", "fontSize_1", Kind::Number, Kind::Number},
    {"InputInfo_1", "inputInfo1", Kind::Text, Kind::Text},
    {"InputInfo_2", "inputInfo2", Kind::Text, Kind::Text},
    {"FontTransparent", "fontTransparent", Kind::Number, Kind::Number},
    {"BgTransparent", "bgTransparent", Kind::Number, Kind::Number},
    {"RollSpeed", "rollSpeed", Kind::Number, Kind::Number},
    {"RollArow", "rollArow", Kind::Number, Kind::Number},
    {"OSDIndex", "osdIndex", Kind::Number, Kind::Number},
    {"OutPath", "outPath", Kind::Text, Kind::Text},
};
const std::vector<Key> kEffect = {
    {"Device", "device", Kind::Number, Kind::Number},
    {"Index", "index", Kind::Number, Kind::Number},
    {"Name", "name", Kind::Text, Kind::Text},
    {"BgColor", "bgColor", Kind::Text, Kind::Text},
    {"SourceFile", "sourceFile", Kind::Text, Kind::Text},
    {"OutputPath", "outputPath", Kind::Text, Kind::Text},
};
// Shared by the LogoSet and StillSet groups.
const std::vector<Key> kPicture = { // LogoSet and StillSet
    {"Index", "index", Kind::Number, Kind::Number},
    {"Name", "name", Kind::Text, Kind::Text},
    {"BgColor", "bgColor", Kind::Text, Kind::Text},
    {"IsTransparent", "isTransparent", Kind::Number, Kind::Number},
    {"SourceFile", "sourceFile", Kind::Text, Kind::Text},
    {"OutputPath", "outputPath", Kind::Text, Kind::Text},
};
// USB_Device is written as a number but read back as text: a stored 3 returns as the string "3"
// and replaces the default 0 in m_connectData.
const std::vector<Key> kConnect = {
    {"ConnectType", "ConnectType", Kind::Number, Kind::Number},
    {"DeviceType", "DeviceType", Kind::Number, Kind::Number},
    {"ComName", "ComName", Kind::Text, Kind::Text},
    {"BaudRate", "BaudRate", Kind::Text, Kind::Text},
    {"RemoteIP", "RemoteIP", Kind::Text, Kind::Text},
    {"USB_Device", "USB_Device", Kind::Number, Kind::Text},
};

// One override for the whole process, guarded by g_pathLock; an empty override means the default
// path.
QMutex g_pathLock;
QString g_pathOverride;

QVariant toStored(const QJsonValue &v, Kind kind)
{
    switch (kind) {
    case Kind::Number:
        // A value that is not a number, such as the string "5", is stored as 0.
        return v.toInt(0);
    case Kind::Text:
        // A Text key given a non-string value, such as the number 5, is stored as empty text.
        return v.isString() ? v.toString() : QString();
    case Kind::Flag:
        return v.isBool() ? v.toBool() : false;
    }
    return QVariant();
}

QJsonValue fromStored(const QString &text, Kind kind)
{
    switch (kind) {
    case Kind::Number: {
        bool ok = false;
        const int n = text.trimmed().toInt(&ok);
        // Surrounding spaces are ignored (" 12 " reads as 12); text that is not an integer reads
        // as 0.
        return ok ? n : 0;
    }
    case Kind::Text:
        return text;
    case Kind::Flag:
        return Utility_IniFile::isTrue(text);
    }
    return QJsonValue();
}

// Writes the changes out and tells whether the file took them.
bool finish(Utility_IniFile &s, const char *what)
{
    if (!s.save()) {
        qWarning() << what << "could not write the settings file" << s.fileName();
        return false;
    }
    return true;
}

// A file that exists but cannot be read reads as if every key were missing.
bool readable(const Utility_IniFile &s)
{
    if (!s.isReadable()) {
        qCWarning(lcFlashdesk) << "could not read the settings file" << s.fileName();
        return false;
    }
    return true;
}

void put(Utility_IniFile &s, const char *group, const Key &k, const QJsonObject &data)
{
    const QString json = QLatin1String(k.json);
    // A key absent from the JSON leaves its INI entry untouched rather than erasing it.
    if (data.contains(json))
        s.set(QLatin1String(group), QLatin1String(k.ini), toStored(data.value(json), k.write));
}

bool writeGroup(const char *group, const std::vector<Key> &keys, const QJsonObject &data, const char *what)
{
    // Each call opens the file afresh, sets only the keys present, then saves once through finish.
    Utility_IniFile s(UiprocConfig_UpdateTool_Desktop::configFilePath());
    for (const Key &k : keys)
        put(s, group, k, data);
    return finish(s, what);
}

// Keys missing from the file, or holding no plain text, are left out, or take `missing` when
// one is given.
QJsonObject readGroup(const char *group, const std::vector<Key> &keys, const QJsonObject &missing = QJsonObject())
{
    QJsonObject out;
    const Utility_IniFile s(UiprocConfig_UpdateTool_Desktop::configFilePath());
    const bool ok = readable(s);
    for (const Key &k : keys) {
        const QString json = QLatin1String(k.json);
        // An unreadable file is treated as if every key were missing.
        const std::optional<QString> stored = ok ? s.text(QLatin1String(group), QLatin1String(k.ini)) : std::nullopt;
        if (stored)
            out.insert(json, fromStored(*stored, k.read));
        else if (missing.contains(json))
            out.insert(json, missing.value(json));
    }
    return out;
}
} // namespace

UiprocConfig_UpdateTool_Desktop::UiprocConfig_UpdateTool_Desktop(QObject *parent)
    : QObject(parent)
{
    // These defaults stay until readConnectFile finds a stored value for the same key.
    m_connectData.insert(QStringLiteral("ConnectType"), 1);
    m_connectData.insert(QStringLiteral("DeviceType"), 2);
    m_connectData.insert(QStringLiteral("ComName"), QStringLiteral("COM1"));
    m_connectData.insert(QStringLiteral("BaudRate"), QStringLiteral("115200"));
    m_connectData.insert(QStringLiteral("RemoteIP"), QStringLiteral("192.168.0.1"));
    m_connectData.insert(QStringLiteral("USB_Device"), 0);
}

QString UiprocConfig_UpdateTool_Desktop::configFilePath()
{
    {
        QMutexLocker l(&g_pathLock);
        // setConfigFilePath with an empty text restores the default path.
        if (!g_pathOverride.isEmpty())
            return g_pathOverride;
    }
    return QCoreApplication::applicationDirPath() + QStringLiteral("/BRENVO_Config.ini");
}

void UiprocConfig_UpdateTool_Desktop::setConfigFilePath(const QString &path)
{
    QMutexLocker l(&g_pathLock);
    g_pathOverride = path;
}

bool UiprocConfig_UpdateTool_Desktop::writeConnectFile(QJsonObject data)
{
    Utility_IniFile s(configFilePath());
    const char *const group = "UpdateTool";
    // ConnectType is written when present. Only the keys of the chosen type follow: 0 writes
    // DeviceType, ComName and BaudRate; 1 writes RemoteIP; 2 writes USB_Device. Keys of the other
    // types keep what the file held.
    put(s, group, kConnect[0], data);
    // A missing or non-numeric ConnectType counts as 0 here, so the serial keys are written.
    switch (data.value(QStringLiteral("ConnectType")).toInt(0)) {
    case 0:
        put(s, group, kConnect[1], data);
        put(s, group, kConnect[2], data);
        put(s, group, kConnect[3], data);
        break;
    case 1:
        put(s, group, kConnect[4], data);
        break;
    case 2:
        put(s, group, kConnect[5], data);
        break;
    default:
        break;
    }
    return finish(s, "writeConnectFile");
}

void UiprocConfig_UpdateTool_Desktop::readConnectFile()
{
    // No defaults are passed, so keys absent from the file keep m_connectData's current values.
    const QJsonObject found = readGroup("UpdateTool", kConnect);
    for (const Key &k : kConnect) {
        const QString json = QLatin1String(k.json);
        if (found.contains(json))
            m_connectData.insert(json, found.value(json));
    }
}

QJsonObject UiprocConfig_UpdateTool_Desktop::getConnectData() { return m_connectData; }

bool UiprocConfig_UpdateTool_Desktop::writeH264Params(QJsonObject data)
{
    return writeGroup("H264", kH264, data, "writeH264Params");
}

QJsonObject UiprocConfig_UpdateTool_Desktop::readH264Params()
{
    QJsonObject missing;
    // Defaults returned for keys the file lacks or cannot supply.
    missing.insert(QStringLiteral("localIp"), QStringLiteral("192.168.0.1"));
    missing.insert(QStringLiteral("filePath"), QString());
    return readGroup("H264", kH264, missing);
}

bool UiprocConfig_UpdateTool_Desktop::writeUpgradeParams(QJsonObject data)
{
    return writeGroup("Upgrade", kUpgrade, data, "writeUpgradeParams");
}

QJsonObject UiprocConfig_UpdateTool_Desktop::readUpgradeParams()
{
    QJsonObject missing;
    missing.insert(QStringLiteral("filePath"), QString());
    missing.insert(QStringLiteral("newBinFile"), false);
    return readGroup("Upgrade", kUpgrade, missing);
}

bool UiprocConfig_UpdateTool_Desktop::writeOSDParams(QJsonObject data)
{
    qDebug() << "writeOSDParams data ===" << data;
    return writeGroup("OSDSET", kOsd, data, "writeOSDParams");
}

// No defaults are passed: keys absent from the file are simply missing from the result, as for the
// effect, logo and still groups.
QJsonObject UiprocConfig_UpdateTool_Desktop::readOSDParams() { return readGroup("OSDSET", kOsd); }

bool UiprocConfig_UpdateTool_Desktop::writeEffectParams(QJsonObject data)
{
    return writeGroup("EffectSet", kEffect, data, "writeEffectParams");
}

QJsonObject UiprocConfig_UpdateTool_Desktop::readEffectParams() { return readGroup("EffectSet", kEffect); }

bool UiprocConfig_UpdateTool_Desktop::writeLogoParams(QJsonObject data)
{
    return writeGroup("LogoSet", kPicture, data, "writeLogoParams");
}

QJsonObject UiprocConfig_UpdateTool_Desktop::readLogoParams() { return readGroup("LogoSet", kPicture); }

bool UiprocConfig_UpdateTool_Desktop::writeStillParams(QJsonObject data)
{
    return writeGroup("StillSet", kPicture, data, "writeStillParams");
}

QJsonObject UiprocConfig_UpdateTool_Desktop::readStillParams() { return readGroup("StillSet", kPicture); }
