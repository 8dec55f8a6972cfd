/*
 * Tests the settings-file class, where each group has a writer that takes a JSON object, maps its
 * keys to INI keys and saves to a file whose path is set class-wide through setConfigFilePath; the
 * matching reader maps the keys back and fills in defaults. init and cleanup give every test a
 * fresh folder with no settings file and reset the path afterwards. writeGroup and readGroup pick
 * the method by group name, and rawLine reads the INI text directly so the tests can check stored
 * key names and value forms. The UpdateTool group differs from the others: a write leaves the
 * object's in-memory data alone until readConnectFile loads it, and only the keys of the chosen
 * ConnectType are stored.
 */
#include "uiprocconfig_updatetool_desktop.h"

#include "debugcapture.h"
#include "filebytes.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using Config = UiprocConfig_UpdateTool_Desktop;

namespace {
// JSON text written with single quotes, to keep the tables readable.
QJsonObject obj(const char *json)
{
    // Single quotes become double quotes before parsing. Text that fails to parse gives an empty
    // object, so a typo in a fixture would quietly turn into {}.
    return QJsonDocument::fromJson(QByteArray(json).replace('\'', '"')).object();
}

QJsonObject defaults()
{
    // The connection values the class reports when nothing has been read from a file; tests expect
    // these after a read that is absent or fails.
    return obj("{'ConnectType':1,'DeviceType':2,'ComName':'COM1','BaudRate':'115200',"
"                   'RemoteIP':'192.168.0.1','USB_Device':0}");
}

// A serialised variant whose decoding asks for 2^64 bytes; the backslashes are in the file.
const QByteArray kBomb = R"(@Variant(\0\0\0\tt-cmapsx7f))";

// A settings file as the program writes it, sorted; `bad` replaces the value of group/key.
QByteArray storedFile(const QString &badGroup = QString(), const QString &badKey = QString(),
                      const QByteArray &bad = QByteArray())
{
    // Group and key order follows the sorted layout the program and QSettings produce, so files
    // written later can be compared byte for byte.
    const QList<QStringList> lines = {
        {"H264", "filePath", "/fw/board.bin"}, {"H264", "localIp", "10.1.1.1"},
        {"OSDSET", "FontFamily", "Sans"}, {"OSDSET", "PosX", "5"},
        {"UpdateTool", "BaudRate", "9600"}, {"UpdateTool", "ComName", "ttyS9"},
        {"UpdateTool", "ConnectType", "0"}, {"UpdateTool", "DeviceType", "1"},
        {"UpdateTool", "RemoteIP", "10.9.8.7"}, {"UpdateTool", "USB_Device", "2"},
        {"Upgrade", "FilePath", "/x.bin"}, {"Upgrade", "newBinFile", "true"},
    };
    QByteArray text;
    QString group;
    for (const QStringList &l : lines) {
        // A blank line comes before every group except the first, and the text ends with a single
        // newline.
        if (l[0] != group)
            text += (group.isEmpty() ? "[" : "\n[") + l[0].toLatin1() + "]\n";
        group = l[0];
        // Only the one line matching both group and key gets the raw bad bytes; every other line
        // keeps its normal value.
        const bool replaced = l[0] == badGroup && l[1] == badKey;
        text += l[1].toLatin1() + '=' + (replaced ? bad : l[2].toLatin1()) + '\n';
    }
    return text;
}

// What the readers give for storedFile(), by group.
QJsonObject storedReading()
{
    // Shows the forms the readers return: USB_Device as a string, ConnectType and DeviceType as
    // numbers, newBinFile as a boolean. INI keys such as FontFamily, PosX and FilePath come back
    // under their JSON names.
    return obj("{'UpdateTool':{'ConnectType':0,'DeviceType':1,'ComName':'ttyS9','BaudRate':'9600',"
"                                 'RemoteIP':'10.9.8.7','USB_Device':'2'},"
"               'H264':{'localIp':'10.1.1.1','filePath':'/fw/board.bin'},"
"               'Upgrade':{'filePath':'/x.bin','newBinFile':true},"
"               'OSDSET':{'fontFamilyStr':'Sans','posX':5}}");
}

bool writeGroup(Config &c, const QString &group, const QJsonObject &data)
{
    // Dispatches to the writer for the named group. qFatal does not return, so an unknown name
    // aborts the run.
    if (group == "UpdateTool") return c.writeConnectFile(data);
    if (group == "H264") return c.writeH264Params(data);
    if (group == "Upgrade") return c.writeUpgradeParams(data);
    if (group == "OSDSET") return c.writeOSDParams(data);
    if (group == "EffectSet") return c.writeEffectParams(data);
    if (group == "LogoSet") return c.writeLogoParams(data);
    if (group == "StillSet") return c.writeStillParams(data);
    qFatal("no such group");
}

QJsonObject readGroup(Config &c, const QString &group)
{
    // UpdateTool is the one group whose reader fills member state instead of returning it, so it
    // is read first and then fetched.
    if (group == "UpdateTool") {
        c.readConnectFile();
        return c.getConnectData();
    }
    if (group == "H264") return c.readH264Params();
    if (group == "Upgrade") return c.readUpgradeParams();
    if (group == "OSDSET") return c.readOSDParams();
    if (group == "EffectSet") return c.readEffectParams();
    if (group == "LogoSet") return c.readLogoParams();
    if (group == "StillSet") return c.readStillParams();
    qFatal("no such group");
}

// One QSettings assignment for writesMatchQSettings, given as group, key and value.
QVariantList put(const char *group, const char *key, const QVariant &value) { return {group, key, value}; }
} // namespace

// Each test runs against its own settings file in a folder created by init and removed by cleanup.
class TstSettings : public QObject
{
    Q_OBJECT
    QTemporaryDir *dir = nullptr;
    // Full path of the settings file under test, used by rawLine and writeRaw.
    QString file;

    // Scans the file text directly, without QSettings, so tests see the stored INI key name and
    // its literal form. It returns an empty string when the file, the group or the key is missing,
    // so a missing key looks the same as an empty value.
    QString rawLine(const QString &group, const QString &key)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        QString current;
        for (const QByteArray &line : f.readAll().split('\n')) {
            const QString l = QString::fromUtf8(line).trimmed();
            // Strips the brackets from a header such as [OSDSET] to get the current group name.
            if (l.startsWith('['))
                current = l.mid(1, l.size() - 2);
            else if (current == group && l.startsWith(key + "="))
                return l.mid(key.size() + 1);
        }
        return QString();
    }
    // Replaces the whole file with the given text, so later reads start from exactly these bytes.
    void writeRaw(const QByteArray &text)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(text), qint64(text.size()));
    }

private slots:
    void init()
    {
        dir = new QTemporaryDir;
        file = dir->filePath("BRENVO_Config.ini");
        // The path setting is static, so it applies to every Config the test goes on to create.
        Config::setConfigFilePath(file);
    }
    void cleanup()
    {
        // An empty path brings back the default location, so no later test inherits the path of
        // the deleted folder.
        Config::setConfigFilePath(QString());
        delete dir;
    }

    void defaultPathIsBesideTheProgram()
    {
        // An empty path is what selects the default location next to the executable.
        Config::setConfigFilePath(QString());
        QCOMPARE(Config::configFilePath(), QCoreApplication::applicationDirPath() + "/BRENVO_Config.ini");
    }

    // With no file present, the connection, H264 and Upgrade readers return built-in defaults and
    // the other four groups return empty objects. Reading never creates the file.
    void missingFile()
    {
        Config c;
        QCOMPARE(c.getConnectData(), defaults());
        c.readConnectFile();
        QCOMPARE(c.getConnectData(), defaults());
        QCOMPARE(c.readH264Params(), obj("{'localIp':'192.168.0.1','filePath':''}"));
        QCOMPARE(c.readUpgradeParams(), obj("{'filePath':'','newBinFile':false}"));
        QVERIFY(c.readOSDParams().isEmpty());
        QVERIFY(c.readEffectParams().isEmpty());
        QVERIFY(c.readLogoParams().isEmpty());
        QVERIFY(c.readStillParams().isEmpty());
        QVERIFY(!QFile::exists(file));
    }

    // Rows show that writeConnectFile stores only the keys of the chosen ConnectType: 0 stores
    // DeviceType, ComName and BaudRate, 1 stores RemoteIP, 2 stores USB_Device, and 3 stores
    // ConnectType alone. With no ConnectType given, the serial keys are written and ConnectType
    // reads back as its default of 1.
    void connectSettings_data()
    {
        QTest::addColumn<QJsonObject>("written");
        QTest::addColumn<QJsonObject>("expected");
        const QJsonObject all = obj("{'DeviceType':1,'ComName':'ttyUSB0','BaudRate':'9600',"
"                                        'RemoteIP':'10.0.0.9','USB_Device':2}");
        auto with = [&](int type) { QJsonObject o = all; o.insert("ConnectType", type); return o; };
        auto over = [](QJsonObject base, const QJsonObject &changes) {
            for (auto it = changes.begin(); it != changes.end(); ++it)
                base.insert(it.key(), it.value());
            return base;
        };
        QTest::newRow("serial") << with(0)
                                << over(defaults(), obj("{'ConnectType':0,'DeviceType':1,'ComName':'ttyUSB0','BaudRate':'9600'}"));
        QTest::newRow("network") << with(1) << over(defaults(), obj("{'ConnectType':1,'RemoteIP':'10.0.0.9'}"));
        // USB_Device was written as the number 2 but comes back as the string "2", while the
        // default holds the number 0.
        QTest::newRow("usb read back as text") << with(2) << over(defaults(), obj("{'ConnectType':2,'USB_Device':'2'}"));
        QTest::newRow("other kind") << with(3) << over(defaults(), obj("{'ConnectType':3}"));
        QTest::newRow("no kind: serial keys only") << all
                                                   << over(defaults(), obj("{'DeviceType':1,'ComName':'ttyUSB0','BaudRate':'9600'}"));
    }
    void connectSettings()
    {
        QFETCH(QJsonObject, written);
        QFETCH(QJsonObject, expected);
        Config c;
        QVERIFY(c.writeConnectFile(written));
        // writeConnectFile leaves the object's own copy unchanged; only readConnectFile refreshes
        // it.
        QCOMPARE(c.getConnectData(), defaults()); // unchanged until read
        c.readConnectFile();
        QCOMPARE(c.getConnectData(), expected);
    }

    // Each link kind's last settings survive a switch to another kind.
    void linkKindsKeepTheirSettings()
    {
        Config c;
        QVERIFY(c.writeConnectFile(obj("{'ConnectType':0,'ComName':'ttyS3','BaudRate':'57600','DeviceType':1}")));
        // This network write names ComName too, but the ComName stored by the first write stays,
        // as both the fresh reader and the raw file show.
        QVERIFY(c.writeConnectFile(obj("{'ConnectType':1,'RemoteIP':'10.1.1.1','ComName':'ignored'}")));
        Config later;
        later.readConnectFile();
        const QJsonObject d = later.getConnectData();
        QCOMPARE(d.value("ConnectType").toInt(), 1);
        QCOMPARE(d.value("ComName").toString(), QString("ttyS3"));
        QCOMPARE(d.value("BaudRate").toString(), QString("57600"));
        QCOMPARE(d.value("RemoteIP").toString(), QString("10.1.1.1"));
        QCOMPARE(rawLine("UpdateTool", "ComName"), QString("ttyS3"));
    }

    // Values include spaces, commas, '=', a negative number and non-ASCII text, all of which the
    // INI escaping has to carry through unchanged.
    void groupsRoundTrip_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QJsonObject>("data");
        QTest::newRow("H264") << "H264" << obj("{'localIp':'10.2.3.4','filePath':'/home/u/board fw.bin'}");
        QTest::newRow("Upgrade") << "Upgrade" << obj("{'filePath':'/tmp/a,b.bin','newBinFile':true}");
        QTest::newRow("OSDSET") << "OSDSET"
                                << obj("{'checkBox_OSDState':1,'posX':10,'posY':-20,'width':640,'height':480,"
"                                          'fontFamilyStr':'DejaVu Sans','fontStyle':2,'alignment':4,'isStrikeOut':true,"
"                                          'isUnderLine':false,'fontColor':'#ff0000','bgColor':'#000000','fontSize_0':12,"
"                                          'fontSize_1':24,'inputInfo1':'Hello = world','inputInfo2':'第二行','fontTransparent':50,"
"                                          'bgTransparent':100,'rollSpeed':3,'rollArow':1,'osdIndex':7,'outPath':'/out'}");
        QTest::newRow("EffectSet") << "EffectSet"
                                   << obj("{'device':3,'index':1,'name':'fx','bgColor':'#123456','sourceFile':'/a.png','outputPath':'/o'}");
        QTest::newRow("LogoSet") << "LogoSet"
                                 << obj("{'index':2,'name':'logo','bgColor':'#fff','isTransparent':1,'sourceFile':'/l.png','outputPath':'/lo'}");
        QTest::newRow("StillSet") << "StillSet"
                                  << obj("{'index':4,'name':'still','bgColor':'#eee','isTransparent':0,'sourceFile':'/s.png','outputPath':'/so'}");
    }
    void groupsRoundTrip()
    {
        QFETCH(QString, group);
        QFETCH(QJsonObject, data);
        Config c;
        QJsonObject in = data;
        // An unmapped key is added to show that writers ignore keys they don't know: it must
        // neither come back on reading nor appear in the file.
        in.insert("notAKey", 5);
        const bool written = writeGroup(c, group, in);
        QVERIFY(written);

        Config later; // a later run reads the same file
        QCOMPARE(readGroup(later, group), data);
        QVERIFY(rawLine(group, "notAKey").isEmpty());
    }

    // Some JSON keys are stored under other INI names (fontSize_0 as FontSize_1, fontSize_1 as
    // FontSize_2, checkBox_OSDState as Switch, filePath as FilePath), and booleans are stored as
    // the text true or false.
    void iniKeysAndForms()
    {
        Config c;
        QVERIFY(c.writeOSDParams(obj("{'fontSize_0':12,'fontSize_1':30,'isStrikeOut':true,'checkBox_OSDState':1}")));
        QVERIFY(c.writeUpgradeParams(obj("{'filePath':'/x.bin','newBinFile':false}")));
        QCOMPARE(rawLine("OSDSET", "FontSize_1"), QString("12"));
        QCOMPARE(rawLine("OSDSET", "FontSize_2"), QString("30"));
        QCOMPARE(rawLine("OSDSET", "FontStrikeout"), QString("true"));
        QCOMPARE(rawLine("OSDSET", "Switch"), QString("1"));
        QCOMPARE(rawLine("Upgrade", "FilePath"), QString("/x.bin"));
        QCOMPARE(rawLine("Upgrade", "newBinFile"), QString("false"));
    }

    // A writer changes only the keys in its input, so posX and bgColor survive the second write. A
    // localIp never written reads back as its default.
    void partialWritesKeepOtherKeys()
    {
        Config c;
        QVERIFY(c.writeOSDParams(obj("{'posX':5,'bgColor':'#111','osdIndex':1}")));
        QVERIFY(c.writeOSDParams(obj("{'osdIndex':9,'outPath':'/o'}")));
        QCOMPARE(c.readOSDParams(), obj("{'posX':5,'bgColor':'#111','osdIndex':9,'outPath':'/o'}"));
        QVERIFY(c.writeH264Params(obj("{'filePath':'/f'}")));
        QCOMPARE(c.readH264Params(), obj("{'localIp':'192.168.0.1','filePath':'/f'}"));
    }

    // A value of the wrong JSON type is stored as that type's default rather than converted. The
    // number 12 for bgColor becomes '', the string '7' for index becomes 0, 1.5 for isTransparent
    // becomes 0, null for name becomes '' and 'yes' for newBinFile becomes false.
    void wrongKindsAreStoredAsDefaults()
    {
        Config c;
        QVERIFY(c.writeLogoParams(obj("{'bgColor':12,'index':'7','isTransparent':1.5,'name':null}")));
        QVERIFY(c.writeUpgradeParams(obj("{'newBinFile':'yes'}")));
        QCOMPARE(c.readLogoParams(), obj("{'bgColor':'','index':0,'isTransparent':0,'name':''}"));
        QCOMPARE(c.readUpgradeParams().value("newBinFile"), QJsonValue(false));
    }

    // The same stored text is read as the flag FontUnderline and as the number PosX. Only FALSE, 0
    // and empty read as false, and any other text reads as true. Text that is not a number reads
    // as 0 in PosX.
    void readingStoredText_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("number");
        QTest::newRow("FALSE") << QByteArray("FALSE") << false << 0;
        QTest::newRow("0") << QByteArray("0") << false << 0;
        QTest::newRow("empty") << QByteArray("") << false << 0;
        QTest::newRow("True") << QByteArray("True") << true << 0;
        QTest::newRow("1") << QByteArray("1") << true << 1;
        QTest::newRow("yes") << QByteArray("yes") << true << 0;
        QTest::newRow("-42") << QByteArray("-42") << true << -42;
    }
    void readingStoredText()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, flag);
        QFETCH(int, number);
        writeRaw("[OSDSET]\nFontUnderline=" + stored + "\nPosX=" + stored + "\n");
        Config c;
        const QJsonObject o = c.readOSDParams();
        QCOMPARE(o.value("isUnderLine"), QJsonValue(flag));
        QCOMPARE(o.value("posX"), QJsonValue(number));
        // Only the two keys present in the file appear, because readOSDParams leaves out keys the
        // file lacks.
        QCOMPARE(o.size(), 2);
    }

    // A value that is no plain text, a serialised variant above all, reads as missing: it is
    // never decoded, the rest of the file still loads and a write keeps the line as it was.
    void unusableValueReadsAsMissing_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("bad");
        QTest::addColumn<QString>("jsonKey");
        QTest::addColumn<QJsonValue>("missing"); // undefined: left out of the result
        // In the UpdateTool, H264 and Upgrade groups the spoiled key reads as its default (1, the
        // default IP, false). OSDSET keys have no default and drop out of the result.
        QTest::newRow("ConnectType variant") << "UpdateTool" << "ConnectType" << kBomb << "ConnectType" << QJsonValue(1);
        QTest::newRow("RemoteIP byte array") << "UpdateTool" << "RemoteIP" << QByteArray("@ByteArray(10.0.0.1)")
                                             << "RemoteIP" << QJsonValue("192.168.0.1");
        QTest::newRow("localIp rectangle") << "H264" << "localIp" << QByteArray("@Rect(1 2 3 4)") << "localIp"
                                           << QJsonValue("192.168.0.1");
        QTest::newRow("newBinFile variant") << "Upgrade" << "newBinFile" << kBomb << "newBinFile" << QJsonValue(false);
        QTest::newRow("PosX variant") << "OSDSET" << "PosX" << kBomb << "posX" << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("FontFamily list with a rectangle") << "OSDSET" << "FontFamily" << QByteArray("Sans, @Rect(1 2 3 4)")
                                                          << "fontFamilyStr" << QJsonValue(QJsonValue::Undefined);
    }
    void unusableValueReadsAsMissing()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QByteArray, bad);
        QFETCH(QString, jsonKey);
        QFETCH(QJsonValue, missing);
        // The whole sorted file is written with just this one value replaced.
        const QByteArray stored = storedFile(group, key, bad);
        writeRaw(stored);

        // The number of captured log messages that contain both the file path and group/key must
        // be exactly one.
        testsupport::DebugCapture log;
        Config c;
        QJsonObject read;
        // Reading all four groups through one object shows that the bad line spoils nothing else.
        for (const QString &g : QStringList{"UpdateTool", "H264", "Upgrade", "OSDSET"})
            read.insert(g, readGroup(c, g));
        QJsonObject expected = storedReading();
        QJsonObject changed = expected.value(group).toObject();
        if (missing.isUndefined())
            changed.remove(jsonKey);
        else
            changed.insert(jsonKey, missing);
        expected.insert(group, changed);
        QCOMPARE(read, expected);
        QCOMPARE(log.countWithAll({file, group + '/' + key}), 1);

        // EffectSet sorts before H264, so the new group comes first and the earlier text follows
        // byte for byte, bad line included. A write therefore never rewrites a value that could
        // not be read.
        QVERIFY(c.writeEffectParams(obj("{'name':'fx'}")));
        QCOMPARE(testsupport::readFile(file), "[EffectSet]\nName=fx\n\n" + stored);
    }

    // What the program writes is byte for byte what QSettings writes for the same values.
    void writesMatchQSettings_data()
    {
        // Each row lists the program's write calls and the QSettings setValue calls that should
        // yield the same file. The values try leading spaces, separators, quotes, backslashes, '@'
        // prefixes, control characters, an embedded NUL and non-ASCII text.
        QTest::addColumn<QJsonArray>("calls"); // [group, data] per call
        QTest::addColumn<QVariantList>("native"); // [group, key, value] per value QSettings sets
        // A string with a NUL inside, built from QChar(0) because a char literal would stop at the
        // NUL.
        const QString nul = QString("x") + QChar(0) + "1";
        QTest::newRow("serial link")
            << QJsonArray{QJsonArray{"UpdateTool", obj("{'ConnectType':0,'DeviceType':1,'ComName':' /dev/tty S0 ',"
"                                                         'BaudRate':'a,b;c=d\\\"e\\\\f','RemoteIP':'x','USB_Device':2}")}}
            << QVariantList{put("UpdateTool", "ConnectType", 0), put("UpdateTool", "DeviceType", 1),
                            put("UpdateTool", "ComName", " /dev/tty S0 "), put("UpdateTool", "BaudRate", "a,b;c=d\"e\\f")};
        QTest::newRow("network link")
            << QJsonArray{QJsonArray{"UpdateTool", obj("{'ConnectType':1,'RemoteIP':'@10.0.0.1','ComName':'x'}")}}
            << QVariantList{put("UpdateTool", "ConnectType", 1), put("UpdateTool", "RemoteIP", "@10.0.0.1")};
        QTest::newRow("usb link")
            << QJsonArray{QJsonArray{"UpdateTool", obj("{'ConnectType':2,'USB_Device':2,'RemoteIP':'x'}")}}
            << QVariantList{put("UpdateTool", "ConnectType", 2), put("UpdateTool", "USB_Device", 2)};
        QTest::newRow("other link kind")
            << QJsonArray{QJsonArray{"UpdateTool", obj("{'ConnectType':3,'ComName':'x'}")}}
            << QVariantList{put("UpdateTool", "ConnectType", 3)};
        // With no ConnectType, only the serial keys are written and ConnectType itself is not. The
        // text '2' is the wrong kind for DeviceType, so it is stored as 0.
        QTest::newRow("no link kind")
            << QJsonArray{QJsonArray{"UpdateTool", obj("{'ComName':'中文','DeviceType':'2'}")}}
            << QVariantList{put("UpdateTool", "DeviceType", 0), put("UpdateTool", "ComName", QString::fromUtf8("中文"))};
        QJsonObject osd = obj("{'checkBox_OSDState':1,'posX':-10,'posY':20,'width':640,'height':480,'fontFamilyStr':' Sans ',"
"                               'fontStyle':2,'alignment':1,'isStrikeOut':true,'isUnderLine':false,'fontColor':'#ff0000',"
"                               'bgColor':'@@x','fontSize_0':12,'fontSize_1':24,'inputInfo1':'a = b; c',"
"                               'inputInfo2':'é" "a 中','fontTransparent':0,'bgTransparent':100,'rollSpeed':3,"
"                               'rollArow':1,'osdIndex':199,'outPath':''}");
        // inputInfo1 is replaced after parsing so it can hold control characters, a backslash and
        // the NUL string.
        osd.insert("inputInfo1", QString("\x01\t\n\r\\") + nul);
        QTest::newRow("every group")
            << QJsonArray{QJsonArray{"H264", obj("{'localIp':'é" "a','filePath':''}")},
                          QJsonArray{"Upgrade", obj("{'filePath':'@@y'}")},
                          QJsonArray{"Upgrade", obj("{'newBinFile':true}")},
                          QJsonArray{"OSDSET", osd},
                          QJsonArray{"EffectSet", obj("{'device':3,'index':1,'name':'fx,1','bgColor':'#123456','sourceFile':'/a b.png','outputPath':'/o'}")},
                          QJsonArray{"LogoSet", obj("{'index':2,'name':'\\\"q\\\"','bgColor':'#fff','isTransparent':1,'sourceFile':'/l.png','outputPath':'/lo'}")},
                          QJsonArray{"StillSet", obj("{'index':4,'name':'','bgColor':'#eee','isTransparent':0,'sourceFile':'/s.png','outputPath':';'}")}}
            << QVariantList{put("H264", "localIp", QString::fromUtf8("é" "a")), put("H264", "filePath", ""),
                            put("Upgrade", "FilePath", "@@y"), put("Upgrade", "newBinFile", true),
                            put("OSDSET", "Switch", 1), put("OSDSET", "PosX", -10), put("OSDSET", "PosY", 20),
                            put("OSDSET", "Width", 640), put("OSDSET", "Height", 480),
                            put("OSDSET", "FontFamily", " Sans "), put("OSDSET", "FontStyle", 2),
                            put("OSDSET", "FontAlignment", 1), put("OSDSET", "FontStrikeout", true),
                            put("OSDSET", "FontUnderline", false), put("OSDSET", "FontColor", "#ff0000"),
                            put("OSDSET", "BgColor", "@@x"), put("OSDSET", "FontSize_1", 12),
                            put("OSDSET", "FontSize_2", 24), put("OSDSET", "InputInfo_1", QString("\x01\t\n\r\\") + nul),
                            put("OSDSET", "InputInfo_2", QString::fromUtf8("é" "a 中")),
                            put("OSDSET", "FontTransparent", 0), put("OSDSET", "BgTransparent", 100),
                            put("OSDSET", "RollSpeed", 3), put("OSDSET", "RollArow", 1),
                            put("OSDSET", "OSDIndex", 199), put("OSDSET", "OutPath", ""),
                            put("EffectSet", "Device", 3), put("EffectSet", "Index", 1), put("EffectSet", "Name", "fx,1"),
                            put("EffectSet", "BgColor", "#123456"), put("EffectSet", "SourceFile", "/a b.png"),
                            put("EffectSet", "OutputPath", "/o"),
                            put("LogoSet", "Index", 2), put("LogoSet", "Name", "\"q\""), put("LogoSet", "BgColor", "#fff"),
                            put("LogoSet", "IsTransparent", 1), put("LogoSet", "SourceFile", "/l.png"),
                            put("LogoSet", "OutputPath", "/lo"),
                            put("StillSet", "Index", 4), put("StillSet", "Name", ""), put("StillSet", "BgColor", "#eee"),
                            put("StillSet", "IsTransparent", 0), put("StillSet", "SourceFile", "/s.png"),
                            put("StillSet", "OutputPath", ";")};
        // The second write replaces localIp in place, so the QSettings calls repeat the same key
        // in the same order.
        QTest::newRow("rewrite changes a value")
            << QJsonArray{QJsonArray{"H264", obj("{'localIp':'1','filePath':'/f'}")}, QJsonArray{"H264", obj("{'localIp':' 2 '}")}}
            << QVariantList{put("H264", "localIp", "1"), put("H264", "filePath", "/f"), put("H264", "localIp", " 2 ")};
        // Writes to two groups in turn: keys added later must land in their group's existing
        // section, where QSettings also puts them.
        QTest::newRow("keys added to existing groups")
            << QJsonArray{QJsonArray{"OSDSET", obj("{'posX':5,'width':2}")}, QJsonArray{"UpdateTool", obj("{'ConnectType':0,'ComName':'c'}")},
                          QJsonArray{"OSDSET", obj("{'osdIndex':7,'outPath':'/o','height':1}")},
                          QJsonArray{"UpdateTool", obj("{'ConnectType':1,'RemoteIP':' = ; '}")}}
            << QVariantList{put("OSDSET", "PosX", 5), put("OSDSET", "Width", 2), put("UpdateTool", "ConnectType", 0),
                            put("UpdateTool", "ComName", "c"), put("OSDSET", "OSDIndex", 7), put("OSDSET", "OutPath", "/o"),
                            put("OSDSET", "Height", 1), put("UpdateTool", "ConnectType", 1),
                            put("UpdateTool", "RemoteIP", " = ; ")};
    }
    void writesMatchQSettings()
    {
        QFETCH(QJsonArray, calls);
        QFETCH(QVariantList, native);
        Config c;
        for (const QJsonValue &call : calls)
            QVERIFY(writeGroup(c, call[0].toString(), call[1].toObject()));
        const QString nativeFile = dir->filePath("native.ini");
        {
            QSettings s(nativeFile, QSettings::IniFormat);
            for (const QVariant &w : native) {
                const QVariantList v = w.toList();
                s.setValue(v[0].toString() + '/' + v[1].toString(), v[2]);
            }
        }
        QFile f(nativeFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The program's file and the reference file written by QSettings in the same folder must
        // be identical bytes.
        QCOMPARE(testsupport::readFile(file), f.readAll());
    }

    void unwritableFileIsReported()
    {
        // The directory of the settings file is a plain file: nothing can be written.
        QFile blocker(dir->filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Creating a folder is impossible where a plain file already has that name.
        Config::setConfigFilePath(dir->filePath("blocker/BRENVO_Config.ini"));
        Config c;
        // Every writer must return false, and a read from the unreachable path leaves the defaults
        // in place.
        QVERIFY(!c.writeConnectFile(obj("{'ConnectType':1,'RemoteIP':'1.2.3.4'}")));
        QVERIFY(!c.writeOSDParams(obj("{'posX':1}")));
        QVERIFY(!c.writeH264Params(obj("{'localIp':'1.2.3.4'}")));
        c.readConnectFile();
        QCOMPARE(c.getConnectData(), defaults());
    }
};

// QCoreApplication is enough here, and it supplies the applicationDirPath that the default-path
// test compares against.
QTEST_GUILESS_MAIN(TstSettings)
#include "tst_settings.moc"
