#include "uiprocconfig_updatetool_desktop.h"

#include <QFile>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using Config = UiprocConfig_UpdateTool_Desktop;

namespace {
// JSON text written with single quotes, to keep the tables readable.
QJsonObject obj(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json).replace('\'', '"')).object();
}

QJsonObject defaults()
{
    return obj("{'ConnectType':1,'DeviceType':2,'ComName':'COM1','BaudRate':'115200',"
"                   'RemoteIP':'192.168.0.1','USB_Device':0}");
}
} // namespace

class TstSettings : public QObject
{
    Q_OBJECT
    QTemporaryDir *dir = nullptr;
    QString file;

    QString rawLine(const QString &group, const QString &key)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        QString current;
        for (const QByteArray &line : f.readAll().split('\n')) {
            const QString l = QString::fromUtf8(line).trimmed();
            if (l.startsWith('['))
                current = l.mid(1, l.size() - 2);
            else if (current == group && l.startsWith(key + "="))
                return l.mid(key.size() + 1);
        }
        return QString();
    }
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
        Config::setConfigFilePath(file);
    }
    void cleanup()
    {
        Config::setConfigFilePath(QString());
        delete dir;
    }

    void defaultPathIsBesideTheProgram()
    {
        Config::setConfigFilePath(QString());
        QCOMPARE(Config::configFilePath(), QCoreApplication::applicationDirPath() + "/BRENVO_Config.ini");
    }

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
        QCOMPARE(c.getConnectData(), defaults()); // unchanged until read
        c.readConnectFile();
        QCOMPARE(c.getConnectData(), expected);
    }

    // Each link kind's last settings survive a switch to another kind.
    void linkKindsKeepTheirSettings()
    {
        Config c;
        QVERIFY(c.writeConnectFile(obj("{'ConnectType':0,'ComName':'ttyS3','BaudRate':'57600','DeviceType':1}")));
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
        in.insert("notAKey", 5);
        bool written = false;
        if (group == "H264") written = c.writeH264Params(in);
        else if (group == "Upgrade") written = c.writeUpgradeParams(in);
        else if (group == "OSDSET") written = c.writeOSDParams(in);
        else if (group == "EffectSet") written = c.writeEffectParams(in);
        else if (group == "LogoSet") written = c.writeLogoParams(in);
        else written = c.writeStillParams(in);
        QVERIFY(written);

        Config later; // a later run reads the same file
        const QJsonObject out = group == "H264" ? later.readH264Params()
                              : group == "Upgrade" ? later.readUpgradeParams()
                              : group == "OSDSET" ? later.readOSDParams()
                              : group == "EffectSet" ? later.readEffectParams()
                              : group == "LogoSet" ? later.readLogoParams()
                                                   : later.readStillParams();
        QCOMPARE(out, data);
        QVERIFY(rawLine(group, "notAKey").isEmpty());
    }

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

    void partialWritesKeepOtherKeys()
    {
        Config c;
        QVERIFY(c.writeOSDParams(obj("{'posX':5,'bgColor':'#111','osdIndex':1}")));
        QVERIFY(c.writeOSDParams(obj("{'osdIndex':9,'outPath':'/o'}")));
        QCOMPARE(c.readOSDParams(), obj("{'posX':5,'bgColor':'#111','osdIndex':9,'outPath':'/o'}"));
        QVERIFY(c.writeH264Params(obj("{'filePath':'/f'}")));
        QCOMPARE(c.readH264Params(), obj("{'localIp':'192.168.0.1','filePath':'/f'}"));
    }

    void wrongKindsAreStoredAsDefaults()
    {
        Config c;
        QVERIFY(c.writeLogoParams(obj("{'bgColor':12,'index':'7','isTransparent':1.5,'name':null}")));
        QVERIFY(c.writeUpgradeParams(obj("{'newBinFile':'yes'}")));
        QCOMPARE(c.readLogoParams(), obj("{'bgColor':'','index':0,'isTransparent':0,'name':''}"));
        QCOMPARE(c.readUpgradeParams().value("newBinFile"), QJsonValue(false));
    }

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
        QCOMPARE(o.size(), 2);
    }

    void unwritableFileIsReported()
    {
        // The directory of the settings file is a plain file: nothing can be written.
        QFile blocker(dir->filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Config::setConfigFilePath(dir->filePath("blocker/BRENVO_Config.ini"));
        Config c;
        QVERIFY(!c.writeConnectFile(obj("{'ConnectType':1,'RemoteIP':'1.2.3.4'}")));
        QVERIFY(!c.writeOSDParams(obj("{'posX':1}")));
        QVERIFY(!c.writeH264Params(obj("{'localIp':'1.2.3.4'}")));
        c.readConnectFile();
        QCOMPARE(c.getConnectData(), defaults());
    }
};

QTEST_GUILESS_MAIN(TstSettings)
#include "tst_settings.moc"
