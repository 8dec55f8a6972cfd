// The ten QML types created by name, and the language switch with its catalogues.
#include "public_updatetool_desktop.h"
#include "uiproc_osdset_desktop.h"
#include "uiprocbasefunction_updatetool_desktop.h"

#include "toolbin.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Counts the language-change events the application announces.
class LanguageWatcher : public QObject
{
public:
    // Counts only LanguageChange events aimed at the application object; returning false lets
    // every event continue to its target.
    int changes = 0;
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched == qApp && e->type() == QEvent::LanguageChange)
            ++changes;
        return false;
    }
};

// Builds a one-line QML document that imports the module at version 1.0 and instantiates the type.
// Returns null if the type cannot be resolved, with the reason placed in errors. The caller owns
// the returned object.
QObject *create(QQmlEngine &engine, const QString &module, const QString &type, QString *errors = nullptr)
{
    QQmlComponent component(&engine);
    component.setData(QString("import %1 1.0\n%2 {}\n").arg(module, type).toUtf8(), QUrl("qrc:/test.qml"));
    QObject *object = component.create();
    if (errors)
        *errors = component.errorString();
    return object;
}

} // namespace

class TstQmlTypes : public QObject
{
    Q_OBJECT
private slots:
    // Must stay first: slots run in declaration order. It proves the effect module is unknown
    // until registration, then registers the types that every later test depends on.
    void effectTypeNeedsRegistration()
    {
        QQmlEngine engine;
        QString errors;
        QObject *object = create(engine, "updatetool.effectSet", "UiprocEffectSet", &errors);
        QVERIFY(!object);
        QVERIFY(errors.contains("updatetool.effectSet"));
        // Registration is process-wide, so it stays in force for the remaining tests.
        public_updatetool_Desktop::initRegisterType_UpdateTool_Desktop();
    }

    // Each QML module and type name must create an object of the matching C++ class, so two
    // registrations that map to the wrong classes show up here.
    void createByName_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("className");
        QTest::newRow("1") << "updatetool.uiproBasefunction" << "Basefunction" << "uiprocbasefunction_updatetool_desktop";
        QTest::newRow("2") << "updatetool.uiprotaskdeal" << "Taskdeal" << "UiprocTaskDeal_UpdateTool_Desktop";
        QTest::newRow("3") << "updatetool.uipromain" << "Procmain" << "UiprocMain_UpdateTool_Desktop";
        QTest::newRow("4") << "updatetool.uiproConfig" << "ProcConfig" << "UiprocConfig_UpdateTool_Desktop";
        QTest::newRow("5") << "updatetool.stillSet" << "UiprocStillSet" << "UiprocStillSetting_Desktop";
        QTest::newRow("6") << "updatetool.logoSet" << "UiprocLogoSet" << "UiprocLogoSetting_Desktop";
        QTest::newRow("7") << "updatetool.osdSet" << "UiprocOSDSet" << "Uiproc_OSDSet_Desktop";
        QTest::newRow("8") << "updatetool.effectSet" << "UiprocEffectSet" << "uiproEffectsetting_desktop";
        QTest::newRow("9") << "updatetool.updateh264" << "UiprocUpdateH264" << "UiprocUpdateH264_Desktop";
        QTest::newRow("10") << "updatetool.supplierset" << "UiprocSupplierset" << "Uiproc_Supplierset_Desktop";
    }
    void createByName()
    {
        QFETCH(QString, module);
        QFETCH(QString, type);
        QFETCH(QString, className);
        QQmlEngine engine;
        QString errors;
        // QScopedPointer takes ownership of the created object and deletes it before the engine
        // goes out of scope.
        QScopedPointer<QObject> object(create(engine, module, type, &errors));
        QVERIFY2(object, qPrintable(errors));
        QCOMPARE(QString(object->metaObject()->className()), className);
    }

    void osdEnumAndInvokablesFromQml()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Reads the enum value through the type name and calls an invokable that returns a map
        // keyed by strings. The test expects PARAM_OSD_POSY to be 2 and the entry under "19" to be
        // the text PARAM_OSD_RollArow.
        component.setData("import QtQml 2.0\nimport updatetool.osdSet 1.0\nQtObject {\n"
                          "  property var osd: UiprocOSDSet {}\n"
                          "  property int posY: UiprocOSDSet.PARAM_OSD_POSY\n"
                          "  property string name: osd.getParamStrJson()[\"19\"]\n"
                          "}\n",
                          QUrl("qrc:/osd.qml"));
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("posY").toInt(), 2);
        QCOMPARE(object->property("name").toString(), QString("PARAM_OSD_RollArow"));
    }

    // The file checks the logo and still pages call are reachable on both types.
    void pictureChecksFromQml()
    {
        QTemporaryDir dir;
        const QString bmp = dir.filePath("wide.bmp");
        // A 200x100 image is within the logo limit of 256 wide but over the still limit of 128, so
        // the two size checks must disagree. Only the size matters, so the pixels are left
        // unfilled.
        QImage(200, 100, QImage::Format_RGB888).save(bmp, "BMP");
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(QString("import QtQml 2.0\nimport updatetool.logoSet 1.0\nimport updatetool.stillSet 1.0\n"
                                  "QtObject {\n"
                                  "  property var logo: UiprocLogoSet {}\n"
                                  "  property var still: UiprocStillSet {}\n"
                                  "  property bool exists: logo.checkFileExist(\"%1\") && still.checkFileExist(\"%1\")\n"
                                  "  property bool logoFits: logo.checkFileSize(\"%1\")\n"
                                  "  property bool stillFits: still.checkFileSize(\"%1\")\n"
                                  "}\n")
                              .arg(bmp)
                              .toUtf8(),
                          QUrl("qrc:/picture.qml"));
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QVERIFY(object->property("exists").toBool());
        QVERIFY(object->property("logoFits").toBool());
        QVERIFY(!object->property("stillFits").toBool());
    }

    // get_initLan emits send_update_trans once, with 1 only for "ZH"; EN, DE and an empty language
    // all give 0.
    void initialLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("state");
        QTest::newRow("ZH") << "ZH" << 1;
        QTest::newRow("EN") << "EN" << 0;
        QTest::newRow("DE") << "DE" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void initialLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, state);
        Toolbin::setLanguageType(language);
        uiprocbasefunction_updatetool_desktop base;
        QSignalSpy spy(&base, &uiprocbasefunction_updatetool_desktop::send_update_trans);
        base.get_initLan();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), state);
    }

    // Each updateTrans call flips between ZH and EN. Starting from DE, the first call goes to ZH,
    // so any language other than ZH toggles like EN. Each switch installs a catalogue, which the
    // watcher sees as exactly one LanguageChange.
    void switchLoadsCatalogue()
    {
        Toolbin::setLanguageType("DE");
        LanguageWatcher watcher;
        qApp->installEventFilter(&watcher);
        uiprocbasefunction_updatetool_desktop base;
        QSignalSpy trans(&base, &uiprocbasefunction_updatetool_desktop::send_update_trans);

        base.updateTrans();
        QCOMPARE(Toolbin::getLanguageType(), QString("ZH"));
        QCOMPARE(trans.last().at(0).toInt(), 1);
        QVERIFY(!public_updatetool_Desktop::qtTranslator.isEmpty());
        // With the Chinese catalogue installed, tr() returns its translation for this source text;
        // after the switch back to EN it returns the English text.
        QCOMPARE(Uiproc_OSDSet_Desktop::tr("Apply Done."), QString::fromUtf8("应用完成！"));
        QCOMPARE(watcher.changes, 1);

        base.updateTrans();
        QCOMPARE(Toolbin::getLanguageType(), QString("EN"));
        QCOMPARE(trans.last().at(0).toInt(), 0);
        QCOMPARE(Uiproc_OSDSet_Desktop::tr("Apply Done."), QString("Applied!"));

        base.updateTrans();
        QCOMPARE(Toolbin::getLanguageType(), QString("ZH"));
        // Three calls give three signals and three language changes, one for each switch.
        QCOMPARE(trans.count(), 3);
        QCOMPARE(watcher.changes, 3);
        // The filter has to be removed before the watcher goes out of scope, because qApp lives on
        // after it.
        qApp->removeEventFilter(&watcher);
    }
};

QTEST_MAIN(TstQmlTypes)
#include "tst_qmltypes.moc"
