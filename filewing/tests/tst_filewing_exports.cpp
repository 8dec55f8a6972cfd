/*
 * Checks the built shared library from three sides: its dynamic symbol table must hold exactly the
 * eight `cfilesdk_` names in `ordinals`, the public header must declare them in that list's order,
 * and a program linked against it must be able to reach a `FakeBoard` through it.
 */
#include "fakeboard.h"
#include "filewing.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

using testsupport::FakeBoard;

extern "C" int filewing_c_caller_reboot(const char *host, const char *port);

class TstFilewingExports : public QObject
{
    Q_OBJECT

    const QStringList ordinals{"cfilesdk_conn",        "cfilesdk_disconn", "cfilesdk_upload",
                               "cfilesdk_download",    "cfilesdk_getprogress", "cfilesdk_find",
                               "cfilesdk_settime",     "cfilesdk_reboot"};

private slots:
    // Each defined dynamic symbol line from nm ends in the symbol name, so the last field is kept.
    // Both lists are sorted before comparing, so only the set of names counts. Any extra exported
    // symbol, or any of the eight that is absent, fails the test.
    void exportsExactlyTheEightFunctions()
    {
        QProcess nm;
        nm.start("nm", {"-D", "--defined-only", FILEWING_LIBRARY_FILE});
        QVERIFY(nm.waitForFinished(30000));
        QCOMPARE(nm.exitCode(), 0);
        QStringList names;
        for (const QString &line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
            if (!fields.isEmpty())
                names << fields.last();
        }
        names.sort();
        QStringList expected = ordinals;
        expected.sort();
        QCOMPARE(names, expected);
    }

    // Each name must first appear as a call-like `name(` later in the text than the one before it.
    // A name that is missing gives -1, which is never greater than `last`, so it fails as well.
    void headerDeclaresThemInOrdinalOrder()
    {
        QFile header(FILEWING_HEADER_FILE);
        QVERIFY(header.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(header.readAll());
        int last = -1;
        for (const QString &name : ordinals) {
            const int at = text.indexOf(QRegularExpression("\\b" + name + "\\("));
            QVERIFY2(at > last, qPrintable(name));
            last = at;
        }
    }

    // The program links the library at load time and drives a board with it.
    void linkedCallerReachesTheBoard()
    {
        FakeBoard board;
        // No connection exists yet, so id 101 is unknown and reboot returns -1.
        QCOMPARE(cfilesdk_reboot(101), -1);
        const int id = cfilesdk_conn("127.0.0.1", board.port().c_str());
        QVERIFY(id > 0);
        QCOMPARE(cfilesdk_reboot(id), 0);
        QCOMPARE(cfilesdk_disconn(id), 0);
        // After disconnecting, the same id is no longer known and reboot returns -1 again.
        QCOMPARE(cfilesdk_reboot(id), -1);
        // The caller declared `extern "C"` above must also reach the board through the library and
        // get 0 back.
        QCOMPARE(filewing_c_caller_reboot("127.0.0.1", board.port().c_str()), 0);
    }
};

QTEST_GUILESS_MAIN(TstFilewingExports)
#include "tst_filewing_exports.moc"
