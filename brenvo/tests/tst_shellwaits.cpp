// The screens' waits: every wait the QML names exists, and each reads its own field.
#include "brenvoshell_timing.h"
#include "brenvoshellhelper.h"

#include <QDirIterator>
#include <QFile>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QtTest>

class TstShellWaits : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function, so the fields that eachWaitReadsItsField overrides through
    // ShellTiming::store().set do not carry into the next test.
    void cleanup() { TimingPolicy::reset(); }

    void screensNameOnlyKnownWaits()
    {
        const QMetaEnum waits = QMetaEnum::fromType<BrenvoShellHelper::Wait>();
        // Captures everything between "Shell.ms(" and the first closing parenthesis, so an
        // argument that itself contains ")" is cut short there and then fails the checks below.
        const QRegularExpression use(QStringLiteral("Shell\\.ms\\(([^)]*)\\)"));
        int uses = 0;
        // Walks every .qml file in the program's resources, subdirectories included.
        QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
            const QString text = QString::fromUtf8(f.readAll());
            auto m = use.globalMatch(text);
            while (m.hasNext()) {
                const QString arg = m.next().captured(1).trimmed();
                // An argument must be written as an enum key qualified by "Shell."; a plain number
                // or any other expression fails here with the file and argument in the message.
                QVERIFY2(arg.startsWith(QLatin1String("Shell.")), qPrintable(path + ": " + arg));
                bool ok = false;
                // mid(6) drops the six characters of "Shell." so that, for example,
                // "Shell.SupplierWait" is looked up as "SupplierWait"; keyToValue leaves ok false
                // when the Wait enum has no such key.
                waits.keyToValue(arg.mid(6).toLatin1().constData(), &ok);
                QVERIFY2(ok, qPrintable(path + ": unknown wait " + arg));
                ++uses;
            }
        }
        // A floor of six uses keeps the test from passing when no screen files are found at all.
        QVERIFY(uses >= 6); // the screens were found
    }

    void eachWaitReadsItsField()
    {
        // Distinct values, so that two waits reading one field show.
        const struct
        {
            BrenvoShellHelper::Wait wait;
            // A pointer to one ShellTiming member, handed to store().set to override just that
            // field.
            int ShellTiming::*field;
            // The value ms returns for this wait before any field is overridden.
            int product;
        } rows[] = {
            {BrenvoShellHelper::AutoConnectDelay, &ShellTiming::autoConnectDelay, 2000},
            {BrenvoShellHelper::PebroDoneDelay, &ShellTiming::pebroDoneDelay, 10000},
            {BrenvoShellHelper::PebroWaitTimeout, &ShellTiming::pebroWaitTimeout, 600000},
            {BrenvoShellHelper::SupplierWait, &ShellTiming::supplierWait, 8000},
            {BrenvoShellHelper::OsdApplyWait, &ShellTiming::osdApplyWait, 120000},
            {BrenvoShellHelper::OsdSaveWait, &ShellTiming::osdSaveWait, 6000},
        };
        BrenvoShellHelper shell;
        // Each row gets a different override (11, 12, … 16), so a wait that reads another wait's
        // field returns the wrong number in the second loop.
        int value = 11;
        for (const auto &r : rows) {
            // Each default is checked after the earlier rows' fields are already overridden, so a
            // wait tied to an earlier row's field fails here.
            QCOMPARE(shell.ms(r.wait), r.product);
            ShellTiming::store().set(r.field, value++);
        }
        value = 11;
        for (const auto &r : rows)
            QCOMPARE(shell.ms(r.wait), value++);
        // An out-of-range wait gives -1: both a negative value and the value one past OsdSaveWait.
        QCOMPARE(shell.ms(-1), -1);
        QCOMPARE(shell.ms(BrenvoShellHelper::OsdSaveWait + 1), -1);
        // After reset the helper reads the defaults again, e.g. 2000 for AutoConnectDelay.
        TimingPolicy::reset();
        QCOMPARE(shell.ms(BrenvoShellHelper::AutoConnectDelay), 2000);
    }
};

QTEST_GUILESS_MAIN(TstShellWaits)
#include "tst_shellwaits.moc"
