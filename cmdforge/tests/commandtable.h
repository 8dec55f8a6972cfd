#ifndef COMMANDTABLE_H
#define COMMANDTABLE_H

// Data-driven command tables for the command-set tests: a row is a call on a command set and
// a record, and the commands it must queue, written by hand as "cmd dat1 dat2 dat3 dat4
// t<time-out> | block" (see commandrecords.h for "~" and "{n*xx}").

#include "commandrecords.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QtTest>

#include <functional>

template <class S, class P>
using TableCall = std::function<void(S &, P &)>;

template <class S, class P>
void addTableColumns()
{
    QTest::addColumn<TableCall<S, P>>("call");
    QTest::addColumn<QStringList>("expected");
}

template <class S, class P>
void tableRow(const char *name, TableCall<S, P> call, const QStringList &expected)
{
    QTest::newRow(name) << call << expected;
}

// Runs the current row on a record that `fill` prepares.
template <class S, class P>
void runTableRow(const std::function<void(P &)> &fill)
{
    using Call = TableCall<S, P>;
    QFETCH(Call, call);
    QFETCH(QStringList, expected);
    S s;
    P p;
    fill(p);
    call(s, p);
    QCOMPARE(testsupport::takeDescribedCommands(), testsupport::expectedCommands(expected));
}

// Milliseconds that `f` takes.
template <class F>
qint64 elapsedMs(F f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.elapsed();
}

#endif
