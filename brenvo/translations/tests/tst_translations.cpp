// The embedded catalogues: their texts, their English re-wordings, their missing entries and
// the number of messages each context holds.
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

using Counts = QMap<QString, int>;  // context -> messages with a source text

// Tallies that readTs takes from one .ts file. ok stays false unless the file opened and its XML
// parsed to the end without error, so the counts of a failed read are zero or cut short.
struct TsFile
{
    // A context gets a key only once it has a message with a non-empty source. So size() counts
    // such contexts, and value() gives 0 for any other context.
    Counts perContext;
    int total = 0;  // including entries with an empty source text
    // How often each (context, source) pair occurs, empty sources included. For example, two
    // sources "A" under main give seen[(main, A)] == 2, which sourcesConsistent rejects as a
    // duplicate.
    QHash<QPair<QString, QString>, int> seen;
    bool ok = false;
};

// Reads the file as a flat stream of start elements rather than as a tree. Each name element sets
// the current context, and each source element is charged to that context in total, seen and, when
// non-empty, perContext.
TsFile readTs(const QString &name)
{
    TsFile ts;
    // BRENVO_TS_DIR has to be a string literal macro, because it is pasted onto "/" at compile
    // time. The .ts sources are read from disk, while the tests below take the compiled .qm files
    // from the resource system.
    QFile f(QStringLiteral(BRENVO_TS_DIR "/") + name);
    // A file that cannot be opened returns the default TsFile, with ok false and every count zero.
    if (!f.open(QIODevice::ReadOnly))
        return ts;
    QXmlStreamReader xml(&f);
    QString context;
    while (!xml.atEnd()) {
        // Only start elements matter; text, end elements and everything else are skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Any element called name replaces the current context, wherever it sits. readElementText
        // reads up to the matching end tag, so the loop resumes after it. Sources met before the
        // first name are filed under an empty context.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            const QString source = xml.readElementText();
            ++ts.total;
            // These counts come before the empty check, so empty-source entries still reach total
            // and seen.
            ++ts.seen[qMakePair(context, source)];
            // Empty sources are kept out of the per-context counts; counts() checks them through
            // seen instead.
            if (!source.isEmpty())
                ++ts.perContext[context];
        }
    }
    // A parse error makes atEnd() true and ends the loop early, so this flag is what tells a
    // cut-short tally from a full one.
    ts.ok = !xml.hasError();
    return ts;
}

}  // namespace

// Each slot named x_data supplies rows for the slot x, and QtTest runs x once per row.
class TstTranslations : public QObject
{
    Q_OBJECT

private slots:
    void catalogue_data();
    void catalogue();
    void missingEntryShowsSource_data();
    void missingEntryShowsSource();
    void reloadingSwitchesLanguage();
    void counts_data();
    void counts();
    void sourcesConsistent();
};

// One row per (catalogue, context, source) lookup. The same source is listed under several
// contexts because the catalogue is keyed on context: cn main/Update expects empty, while cn
// UpdateProBasicFunction/Update expects 升级.
void TstTranslations::catalogue_data()
{
    QTest::addColumn<QString>("qm");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("expected");  // empty: the catalogue has no (or an empty) entry

    struct Row { const char *qm, *context, *source, *expected; };
    // Plain char pointers keep the table compact. The Chinese texts are UTF-8 literals and are
    // decoded that way when the rows are added.
    static const Row rows[] = {
        // Chinese
        {"cn", "main", "Connect State:", "连接状态："},
        {"cn", "main", "Whether close the software!", "是否退出软件？"},
        {"cn", "main", "Update", ""},
        {"cn", "UpdateProBasicFunction", "Toolbox", "工具集"},
        {"cn", "UpdateProBasicFunction", "ToolBox", "工具集"},
        {"cn", "UpdateProBasicFunction", "Update", "升级"},
        {"cn", "UpdateProBasicFunction", "Stopping", "停止中"},
        {"cn", "UpdateProBasicFunction", "ID", "ID"},
        {"cn", "UpdateProBasicFunction", "Screen File Setting", "屏体配置文件"},
        {"cn", "UpdateProBasicFunction", "Immediately stop upgrading the firmware", "立即停止固件升级？"},
        {"cn", "UpdateProBasicFunction", "Have new Bin file, whether to download?", "有新Bin文件，是否下载？"},
        {"cn", "UpdateProBasicFunction", "H.264", ""},
        {"cn", "UpdateProBasicFunction",
         "The update file has changed since it was chosen, please check the list before upgrading!",
         "升级文件在选择后已被修改，请检查列表后再升级！"},
        {"cn", "UpdateProBasicFunction", "built-in firmware file is missing, this device cannot be upgraded!",
         "内置固件文件缺失，无法升级此设备！"},
        {"cn", "Settings", "OK", "确定"},
        {"cn", "Settings", "Set USB fail!", "USB设置失败！"},
        {"cn", "Settings", "Drume", ""},
        {"cn", "AbstractWindowStyle", "Cmd data send TimeOut.", "命令发送超时"},
        {"cn", "FlatMessageBox", "Cancel", "取消"},
        {"cn", "FlatLoadFileProgress", "System update, please wait......", "请等待！"},
        {"cn", "Helps", "Name", "软件名"},
        {"cn", "Helps", "Pkg file cann't support network communication mode to upgrade",
         "Pkg文件格式不支持网络通信方式升级"},
        {"cn", "NewBinFile", "Bin file path", "Bin文件路径"},
        {"cn", "OtherToolSetting", "Effect Change", "自定义Mask"},
        {"cn", "OsdSetting", "BackGround Transparency ON/OFF", "背景透明 开/关"},
        {"cn", "OsdSetting", "It is Oerating,please wait...", "请等待！"},
        {"cn", "OsdSetting", "Clear OSD...", "清除OSD"},
        {"cn", "MakeOSDForm",
         "2.The generated files stored in the U disk #####\\OSD, the directory, not the directory to create this directory.",
         "2、创建的文件保存在U盘的#####\\OSD目录下，没有此目录要新建此目录。"},
        {"cn", "MakeOSDForm",
         "Note: \"#####\" need to change according to the type of equipment, such as when the equipment is JURLA \"#####\" is \"JURLA\",\"GISKO\" again when the equipment for GISKO.",
         "备注：“#####”需要根据设备型号转变。比如，当设备为JURLA时，“#####”为“JURLA”；当设备为GISKO时，“#####”为“GISKO”。"},
        {"cn", "MakeOSDForm", "Please select a folder first!", "请先选择文件夹！"},
        {"cn", "SaveOSD2Device", "OSD Save to Device", "保存到设备"},
        {"cn", "ClearOSDSetting", "OSD Index", "OSD序号"},
        {"cn", "LogoSetting", "The Image Size Must Not Exceed 256 x128.", "图片大小必须小于256×128。"},
        {"cn", "LogoSetting",
         "4.The generated file should be saved into the root directory of USB disk that named as “#####\\LOGO”. If there is no this directory, a new one should be built on U disk.",
         "4、创建的文件保存在U盘的“#####\\LOGO”目录下，没有此目录要新建此目录。"},
        {"cn", "StillSetting", "STILL Make", "创建台标"},
        {"cn", "StillSetting",
         "1.STILL's image format requirement: a 24 bits in BMP format and the resolution (total pixel size) of the image is not allowed be exceed 256X128.",
         "1、台标的图片格式必须是BMP格式的24位位图，且图片大小不能超过128×128。"},
        {"cn", "EffectSetting",
         "Notes: \"#####\" will be named, according to the name of equipment you use. For example: while the device is JURLA,\"#####” named as \"JURLA\"; while the device is GISKO,\"####\" named as “GISKO\".",
         "备注：“#####”需要根据设备型号转变。比如，当设备JURLA时，“#####”为“JURLA”；当设备为GISKO时，“#####”为“GISKO”。"},
        {"cn", "EffectSetting", "File (*BMP)", "文件（*BMP）"},
        {"cn", "MakeEffectForm", "Effect Make", "Mask创建"},
        {"cn", "MakeLogoForm", "Logo Path", "Logo路径"},
        {"cn", "MakeStillForm", "Still Name", "台标名称"},
        {"cn", "MakeLogoForm", "Please select a folder first!", "请先选择文件夹！"},
        {"cn", "MakeStillForm", "Please select a folder first!", "请先选择文件夹！"},
        {"cn", "MakeEffectForm", "Please select a folder first!", "请先选择文件夹！"},
        {"cn", "SupplierSetting", "LED Manufacturer 10", "LED制造商10"},
        {"cn", "SupplierSetting", "LocalFile: ", "文件位置 "},
        {"cn", "SupplierSetting", "Product Specification: ", "产品规格"},
        {"cn", "UpdateH264", "LocalFile: ", "本地文件"},
        {"cn", "UpdateH264", "Upgrade completed, please restart the device!", "升级完成，请重启设备！"},
        {"cn", "UiprocTaskDeal_UpdateTool_Desktop", "Cmd(%1) Timeout!", "命令(%1)超时！"},
        {"cn", "UiprocTaskDeal_UpdateTool_Desktop", "Recv Read %1 BlockSize Cmd(%2) Ok!", "接收%1块大小%2成功！"},
        {"cn", "UiprocTaskDeal_UpdateTool_Desktop", "Update ", "更新"},
        {"cn", "UiprocTaskDeal_UpdateTool_Desktop", "HALVOJUVRAPROVIN", "Bosheran"},
        {"cn", "Uiproc_OSDSet_Desktop", "Save OSD Fail.", "OSD保存失败！"},
        {"cn", "Uiproc_OSDSet_Desktop", "The previous apply is still running.", "上一次应用仍在进行中。"},
        {"cn", "Uiproc_OSDSet_Desktop", "The OSD is too large.", "OSD过大。"},
        {"cn", "Uiproc_Supplierset_Desktop", "Set success!", "设置成功！"},
        {"cn", "Uiproc_Supplierset_Desktop", "Open supplier file failed!", "打开供应商文件失败！"},
        {"cn", "Uiproc_Supplierset_Desktop", "A supplier file is still being sent.", "供应商文件仍在发送中。"},
        {"cn", "uiprocbasefunction_updatetool_desktop", "Get guid info fail!", "获取GUID信息失败！"},
        {"cn", "BrenvoAutoUpdateControl", "HALVOJUVRAPROVIN", "Bosheran"},
        {"cn", "biz_CMDSWork", "HALVOJUVRAPROVIN", "Bosheran"},
        // English
        {"en", "main", "Connect State:", "Connection Status:"},
        {"en", "main", "Device Type:", "Device Type:"},
        {"en", "main", "Whether close the software!", "Do you want to log out?"},
        {"en", "UpdateProBasicFunction", "Update", "Upgrade"},
        {"en", "UpdateProBasicFunction", "Stopping", "Stopping..."},
        {"en", "UpdateProBasicFunction", "ToolBox", "Toolbox"},
        {"en", "UpdateProBasicFunction", "Helps", "Help"},
        {"en", "UpdateProBasicFunction", "OpenFile", "Choose File"},
        {"en", "UpdateProBasicFunction", "SUCCESS", "DONE!"},
        {"en", "UpdateProBasicFunction", "COM Fail", "Failed!"},
        {"en", "UpdateProBasicFunction", "Screen File", ""},
        {"en", "UpdateProBasicFunction", "Please select the correct file!", ""},
        {"en", "UpdateProBasicFunction", "Have new Bin file, whether to download?", ""},
        {"en", "UpdateProBasicFunction", "H.264", ""},
        {"en", "UpdateProBasicFunction",
         "The update file has changed since it was chosen, please check the list before upgrading!",
         "The update file has changed since it was chosen, please check the list before upgrading!"},
        {"en", "UpdateProBasicFunction", "built-in firmware file is missing, this device cannot be upgraded!",
         "built-in firmware file is missing, this device cannot be upgraded!"},
        {"en", "Settings", "OK", "Confirm"},
        {"en", "Settings", "BIT Port", "Baud Rate"},
        {"en", "Settings", "Cancel", "Cancel"},
        {"en", "AbstractWindowStyle", "Cmd data send TimeOut.", "Data Send Timeout"},
        {"en", "FlatMessageBox", "Cmd data send TimeOut.", "Data Send Timeout!"},
        {"en", "FlatLoadFileProgress", "System update, please wait......", "Please wait..."},
        {"en", "Helps", "Pkg file cann't support network communication mode to upgrade",
         "Upgrade by network communication is not available for pkg file."},
        {"en", "NewBinFile", "Bin file path", "Bin File Path"},
        {"en", "OtherToolSetting", "Still", "Custom Still"},
        {"en", "OsdSetting", "Not Roll", "Still"},
        {"en", "OsdSetting", "Apply", "Apply"},
        {"en", "OsdSetting", "Strike Out", "Strikeout"},
        {"en", "MakeOSDForm", "Ok", "OK"},
        {"en", "MakeOSDForm",
         "2.The generated files stored in the U disk #####\\OSD, the directory, not the directory to create this directory.",
         "2. The file should be saved in the folder called \"#####\\OSD\". Create a folder if no such folder is found. "},
        {"en", "SaveOSD2Device", "Ok", "Confirm"},
        {"en", "ClearOSDSetting", "All", "All"},
        {"en", "LogoSetting", "Logo Make", "Create a Logo"},
        {"en", "LogoSetting", "6.The format of U Disk must be FAT32.", "6.The format of U Disk must be FAT32."},
        {"en", "StillSetting",
         "1.STILL's image format requirement: a 24 bits in BMP format and the resolution (total pixel size) of the image is not allowed be exceed 256X128.",
         "1. The picture format must be 24-bit BMP, and the size should not be larger than  128×128."},
        {"en", "StillSetting",
         "Notes: \"#####\" will be named, according to the name of equipment you use. For example: while the device is JURLA,\"#####” named as \"JURLA\"; while the device is GISKO,\"####\" named as “GISKO\".",
         "Note: \"#####\" varies by different devices. For example, if the device is JURLA, it should be named as \"JURLA\"; If the device is GISKO, it should be \"GISKO\"."},
        {"en", "EffectSetting", "7.The format of U Disk must be FAT32.", "7. The format of U Disk must be FAT32."},
        {"en", "MakeEffectForm", "Index", "File No."},
        {"en", "MakeLogoForm", "Save File Path", "Save to"},
        {"en", "MakeStillForm", "Still Make", "Custom Still"},
        {"en", "MakeOSDForm", "Please select a folder first!", ""},
        {"en", "MakeEffectForm", "Please select a folder first!", ""},
        {"en", "SupplierSetting", "OpenFile", "Choose File"},
        {"en", "SupplierSetting", "Browse", ""},
        {"en", "SupplierSetting", "Set", ""},
        {"en", "UpdateH264", "OpenFile", "Choose File"},
        {"en", "UpdateH264", "Upgrade", ""},
        {"en", "UiprocTaskDeal_UpdateTool_Desktop", "Cmd(%1) Timeout!", "CMD Send Timeout!"},
        {"en", "UiprocTaskDeal_UpdateTool_Desktop", "Success", "Upgraded!"},
        {"en", "UiprocTaskDeal_UpdateTool_Desktop", "Update The Task (%1,Id=%2) %3.", "Upgrading..."},
        {"en", "UiprocTaskDeal_UpdateTool_Desktop", "Fail", "Fail"},
        {"en", "UiprocTaskDeal_UpdateTool_Desktop", "HALVOJUVRAPROVIN", ""},
        {"en", "Uiproc_OSDSet_Desktop", "Apply Done.", "Applied!"},
        {"en", "Uiproc_OSDSet_Desktop", "The previous apply is still running.", "The previous apply is still running."},
        {"en", "Uiproc_Supplierset_Desktop", "Set success!", ""},
        {"en", "Uiproc_Supplierset_Desktop", "A supplier file is still being sent.", "A supplier file is still being sent."},
        {"en", "uiprocbasefunction_updatetool_desktop", "Get update file fail!", "Failed to obtain update file!"},
        {"en", "BrenvoAutoUpdateControl", "HALVOJUVRAPROVIN", ""},
        {"en", "biz_CMDSWork", "HALVOJUVRAPROVIN", ""},
    };
    // Row names join qm, context and source so that a failing row can be told apart. Context and
    // source stay byte arrays because translate takes char pointers. Expected goes through
    // fromUtf8 so that it compares equal to the decoded catalogue text.
    for (const Row &r : rows)
        QTest::addRow("%s %s %s", r.qm, r.context, r.source)
            << QString::fromLatin1(r.qm) << QByteArray(r.context) << QByteArray(r.source)
            << QString::fromUtf8(r.expected);
}

// Each row loads its own translator from the resource path and never installs it on the
// application, so rows do not affect one another or the other tests.
void TstTranslations::catalogue()
{
    QFETCH(QString, qm);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QString, expected);
    QTranslator translator;
    // load fails, and the row stops here, if the .qm is not in the resources.
    QVERIFY(translator.load(QStringLiteral(":/translations/%1.qm").arg(qm)));
    // A lookup with no entry gives an empty result rather than the source text. QString equality
    // treats null and empty alike, so such a result matches an expected of fromUtf8("").
    QCOMPARE(translator.translate(context.constData(), source.constData()), expected);
}

// Installed on the application, an English catalogue without an entry, or with an empty one,
// leaves the source text on screen.
void TstTranslations::missingEntryShowsSource_data()
{
    // Three English lookups: a pair with no entry, a pair whose entry is empty, and a pair in a
    // different context, UpdateH264.
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::newRow("no entry") << QByteArray("UpdateProBasicFunction")
                              << QByteArray("Please select the correct file!");
    QTest::newRow("empty entry") << QByteArray("UpdateProBasicFunction")
                                 << QByteArray("Have new Bin file, whether to download?");
    QTest::newRow("no entry, tool page") << QByteArray("UpdateH264") << QByteArray("Reboot failed!");
}

// Unlike catalogue, this goes through QCoreApplication::translate, which falls back to the source
// text when no installed translator supplies a non-empty translation.
void TstTranslations::missingEntryShowsSource()
{
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/en.qm")));
    // Installing requires the QCoreApplication that QTEST_GUILESS_MAIN creates.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()),
             QString::fromUtf8(source));
    // Removed so that later tests see no leftover English translator on the application.
    QCoreApplication::removeTranslator(&translator);
}

// The language button reloads one shared translator and installs it again.
void TstTranslations::reloadingSwitchesLanguage()
{
    // A single object serves every step. Each load discards the previous file's contents, so the
    // lookups follow the file loaded most recently.
    QTranslator shared;
    // The steps go cn, en and back to cn. Returning to Chinese after English shows that the
    // English data does not linger once the Chinese file is reloaded.
    const struct { const char *qm, *update, *connect; } steps[] = {
        {"cn", "升级", "连接状态："},
        {"en", "Upgrade", "Connection Status:"},
        {"cn", "升级", "连接状态："},
    };
    for (const auto &s : steps) {
        QVERIFY(shared.load(QStringLiteral(":/translations/%1.qm").arg(QLatin1String(s.qm))));
        // The translator is installed again after each reload, as the language button does, and
        // both lookups must then come from the file just loaded.
        QVERIFY(QCoreApplication::installTranslator(&shared));
        // Two contexts are checked on every step. UpdateProBasicFunction/Update gives 升级, then
        // Upgrade, then 升级 again. main/Connect State: follows the same cn, en, cn order.
        QCOMPARE(QCoreApplication::translate("UpdateProBasicFunction", "Update"), QString::fromUtf8(s.update));
        QCOMPARE(QCoreApplication::translate("main", "Connect State:"), QString::fromUtf8(s.connect));
    }
    QCoreApplication::removeTranslator(&shared);
}

// Each per-context row holds the number of non-empty sources in cn.ts and en.ts. Two more rows use
// marker contexts: an empty context for the number of contexts, and "*" for the count of every
// source element.
void TstTranslations::counts_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<int>("chinese");
    QTest::addColumn<int>("english");

    struct Row { const char *context; int chinese, english; };
    // BrenvoAutoUpdateControl and biz_CMDSWork have 0 English messages, so they never get a key in
    // en.perContext. That is why the contexts row expects 27 Chinese contexts but only 25 English
    // ones.
    static const Row rows[] = {
        {"main", 4, 4},
        // 52 plus the refusals of a changed file and of a missing built-in file
        {"UpdateProBasicFunction", 54, 48},
        {"Settings", 15, 15},
        {"AbstractWindowStyle", 3, 3},
        {"FlatMessageBox", 3, 3},
        {"FlatLoadFileProgress", 1, 1},
        {"Helps", 5, 5},
        {"NewBinFile", 1, 1},
        {"OtherToolSetting", 4, 4},
        {"OsdSetting", 44, 44},
        // the make windows: one more Chinese text each, the folder hint
        {"MakeOSDForm", 12, 11},
        {"SaveOSD2Device", 3, 3},
        {"ClearOSDSetting", 4, 4},
        {"EffectSetting", 18, 18},
        {"LogoSetting", 18, 18},
        {"StillSetting", 18, 18},
        {"MakeEffectForm", 8, 7},
        {"MakeLogoForm", 8, 7},
        {"MakeStillForm", 8, 7},
        {"SupplierSetting", 42, 2},
        {"UpdateH264", 12, 1},
        {"UiprocTaskDeal_UpdateTool_Desktop", 25, 24},
        // four plus two texts of the refusals these classes make
        {"Uiproc_OSDSet_Desktop", 6, 6},
        {"Uiproc_Supplierset_Desktop", 3, 2},
        {"uiprocbasefunction_updatetool_desktop", 2, 2},
        {"BrenvoAutoUpdateControl", 1, 0},
        {"biz_CMDSWork", 1, 0},
    };
    // Row names are the context names themselves, so each context appears once in the table.
    for (const Row &r : rows)
        QTest::newRow(r.context) << QString::fromLatin1(r.context) << r.chinese << r.english;
    // every context, and the update page's one entry with an empty source text
    QTest::newRow("contexts") << QString() << 27 << 25;
    // The Chinese column sums to 323 and the English column to 258. Adding the single empty-source
    // entry in each file gives 324 and 259.
    QTest::newRow("total") << QStringLiteral("*") << 324 << 259;
}

// Both .ts files are parsed again for every row, and the context column selects one of three
// checks.
void TstTranslations::counts()
{
    QFETCH(QString, context);
    QFETCH(int, chinese);
    QFETCH(int, english);
    const TsFile cn = readTs(QStringLiteral("cn.ts"));
    const TsFile en = readTs(QStringLiteral("en.ts"));
    // A failed read would leave the counts at zero or cut short, so the row stops here before
    // comparing them.
    QVERIFY(cn.ok);
    QVERIFY(en.ok);
    // An empty context compares the number of contexts that have a non-empty source. It also
    // requires exactly one empty-source entry under UpdateProBasicFunction in each file.
    if (context.isEmpty()) {
        QCOMPARE(cn.perContext.size(), chinese);
        QCOMPARE(en.perContext.size(), english);
        const auto emptySource = qMakePair(QStringLiteral("UpdateProBasicFunction"), QString());
        QCOMPARE(cn.seen.value(emptySource), 1);
        QCOMPARE(en.seen.value(emptySource), 1);
    } else if (context == QLatin1String("*")) {
        QCOMPARE(cn.total, chinese);
        QCOMPARE(en.total, english);
    } else {
        // value() returns 0 for a context the file lacks, so a 0 in the table also passes when the
        // context is absent altogether.
        QCOMPARE(cn.perContext.value(context), chinese);
        QCOMPARE(en.perContext.value(context), english);
    }
}

// No message twice in a context, and no English entry without its Chinese one.
void TstTranslations::sourcesConsistent()
{
    // Both files are parsed from disk each time, the same way counts() reads them.
    const TsFile cn = readTs(QStringLiteral("cn.ts"));
    const TsFile en = readTs(QStringLiteral("en.ts"));
    // Turns a pair into "context/source" in UTF-8, so that a failing check names the pair that
    // broke it.
    const auto where = [](const QPair<QString, QString> &key) {
        return QString(key.first + QLatin1Char('/') + key.second).toUtf8();
    };
    // Duplicates are checked on seen, which also counts empty sources, so two empty sources in one
    // context fail as well.
    for (const TsFile *ts : {&cn, &en}) {
        for (auto it = ts->seen.cbegin(); it != ts->seen.cend(); ++it)
            QVERIFY2(it.value() == 1, where(it.key()).constData());
    }
    // The check runs one way only. Chinese may hold pairs that English lacks, as the differing
    // per-context counts show, but every English pair must also exist in Chinese.
    for (auto it = en.seen.cbegin(); it != en.seen.cend(); ++it)
        QVERIFY2(cn.seen.contains(it.key()), where(it.key()).constData());
}

// The test's main creates a QCoreApplication, which installTranslator and
// QCoreApplication::translate need. The moc include compiles the meta-object code for the Q_OBJECT
// class declared in this .cpp.
QTEST_GUILESS_MAIN(TstTranslations)
#include "tst_translations.moc"
