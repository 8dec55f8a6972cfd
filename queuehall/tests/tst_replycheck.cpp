/*
 * Tests biz_CMDSWork's reply checks for each device type: the verdict and debug output of
 * checkRecvData, and what a refused reply leaves in the dated error log. validators_data() fills
 * one row table, and validators() runs each row. Each test first sets the static
 * biz_CMDSWork::deviceType and then builds a worker, so that value is state shared by every test.
 * The rows are a set of chosen cases plus rows generated from three rule tables. expand() walks
 * each table line and column, cases() turns a rule into probe replies at and one past each bound,
 * and edges() picks those values. Row labels must be unique, and cleanup() resets the queues after
 * each test function.
 */
#include "biz_cmdswork.h"
#include "debugcapture.h"
#include "fakelink.h"
#include "tempworkdir.h"
#include "waitfor.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using namespace testsupport;

namespace {
// The quint8 casts cut each header byte to 8 bits, so callers split a 16-bit length themselves (L
// & 0xFF into DAT3, L >> 8 into DAT4). The block is blockLen bytes of 0x01, so rows differ only in
// block size.
model_Protocoldata reply(int cmd, int dat1, int dat2, int dat3 = 0, int dat4 = 0, int blockLen = 0)
{
    return ReplyInjector::reply(quint8(cmd), quint8(dat1), quint8(dat2), quint8(dat3), quint8(dat4),
                                QByteArray(blockLen, '\x01'));
}
// Opens today's file under the temp dir's Errorlog folder, named by the current date as yyyyMMdd.
// A missing or unreadable file yields an empty list, which the callers' size checks turn into a
// failure. Empty lines, such as the one after a trailing newline, are dropped.
QStringList errorLogLines(const TempWorkDir &dir)
{
    QFile f(dir.filePath("Errorlog/" + QDate::currentDate().toString("yyyyMMdd") + ".log"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromLatin1(f.readAll()).split('\n', Qt::SkipEmptyParts);
}
} // namespace

// The validators' rules written out by hand, one line per (CMD, DAT1 list) with one cell per
// column, and the replies at and one past every bound they expand to.
namespace {
namespace rules {

// D2..D4 are 0..2, so they index Probe::dat directly. All four index fieldNames. N spans two bytes
// and is handled apart in Probe::set.
enum Field { D2, D3, D4, N }; // N: DAT2 + 256 * DAT3
const char *const fieldNames[] = {"dat2", "dat3", "dat4", "n"};

// Values lo..hi; a lone value leaves hi out. Rows probe the ends of a span, so values that a
// rule lists one by one are written one by one.
struct Span
{
    int lo;
    int hi = -1;
    // hi defaults to -1, so {5} means 5..5 and {0, 15} means 0..15. A negative hi is the only
    // marker of a lone value.
    int last() const { return hi < 0 ? lo : hi; }
};
// True if v lies in any span, both ends included. An empty list contains nothing.
bool inSpans(int v, const QVector<Span> &spans)
{
    for (const Span &s : spans)
        if (v >= s.lo && v <= s.last())
            return true;
    return false;
}

struct FieldRule
{
    Field field;
    QVector<Span> allowed;
};
// An accepted declared length L and the block bytes B it needs at least (0: any B).
struct Length
{
    int L;
    // B must reach minB. With minB 0 an empty block passes, and cases() then makes no short-block
    // row for that length.
    int minB;
};

// What one validator asks of one (CMD, DAT1) pair.
struct Rule
{
    // AllOf is modelled as every field plus the length rules holding, and AnyOf as one field
    // holding. Final is replaced per validator by DAT2 <= finalMax in resolved(). Free means
    // nothing is checked, and expand() then expects the replies other columns refuse to pass.
    enum Kind { AllOf, AnyOf, Final, Free };
    Kind kind = AllOf;
    QVector<FieldRule> fields; // AllOf: every one holds; AnyOf: one of them
    QVector<Length> lengths;   // L is one of these, with its B; empty: not checked
    // -1 means no minimum. operator+ keeps the left rule's value unless the right rule sets its
    // own.
    int atLeast = -1;          // L >= n and B >= n
};
// The helpers below compose through operator+. For example, d2(15) + len(22) asks for DAT2 in
// 0..15, L == 22 and B >= 22.
Rule is(Field f, const QVector<Span> &allowed)
{
    Rule r;
    r.fields = {{f, allowed}};
    return r;
}
Rule le(Field f, int max) { return is(f, {{0, max}}); }
Rule d2(int max) { return le(D2, max); }
Rule d2or255(int max) { return is(D2, {{0, max}, {255}}); }
Rule lens(const QVector<Length> &accepted)
{
    Rule r;
    r.lengths = accepted;
    return r;
}
Rule len(int n) { return lens({{n, n}}); }
Rule atLeast(int n)
{
    Rule r;
    r.atLeast = n;
    return r;
}
// Concatenates fields and lengths but keeps a's kind. anyOf() must therefore wrap the whole sum,
// as the 0x72/0x30 line does, and not one part of it.
Rule operator+(Rule a, const Rule &b)
{
    a.fields += b.fields;
    a.lengths += b.lengths;
    if (b.atLeast >= 0)
        a.atLeast = b.atLeast;
    return a;
}
Rule anyOf(Rule r)
{
    r.kind = Rule::AnyOf;
    return r;
}
Rule ofKind(Rule::Kind kind)
{
    Rule r;
    r.kind = kind;
    return r;
}
// resolved() turns fin into d2(finalMax) for the validator being expanded. One cell can thus mean
// 15 in one column and 31 in another.
const Rule fin = ofKind(Rule::Final); // the validator's closing rule
const Rule dash = ofKind(Rule::Free); // the pair is not checked

// name prefixes every generated row label, and type is the device type set before the check.
// finalMax is -1 in the tables that never use fin.
struct Validator
{
    const char *name;
    int type;
    int finalMax; // the closing rule: DAT2 <= finalMax
};
struct Line
{
    int cmd;
    QVector<Span> dat1;
    QVector<Rule> cells; // one a column
    // ruled() treats such a line as covering every DAT1. No neighbour of its samples then lacks a
    // rule, so no "beside" rows appear for that CMD.
    bool everyDat1 = false; // the rule holds for every DAT1; dat1 holds samples
};
struct Table
{
    // Validators sharing a column get the same cells, but each still gets its own rows, labelled
    // with its name.
    QVector<QVector<Validator>> columns; // the validators that share a column
    QVector<Line> lines;
    // One copy of r per column, for lines where all validators agree.
    QVector<Rule> same(const Rule &r) const { return QVector<Rule>(columns.size(), r); }
};

Table commonTable()
{
    Table t;
    // This order fixes the order of every line's cells, and mek and fropa share the second column.
    t.columns = {{{"mesk", 0x220000, 15}},
                 {{"mek", 0x628200, 15}, {"fropa", 0x410000, 15}},
                 {{"cobe", 0x240000, 15}},
                 {{"rulo", 0x320000, 15}},
                 {{"fenda", 0x700000, 31}},
                 {{"hesk", 0x240200, 31}}};
    // Rows are made only at these three DAT1 values, since the line using them is marked
    // everyDat1.
    const QVector<Span> anyDat1 = {{0}, {0x80}, {255}}; // samples of "any DAT1"
    const Rule dat3_1to10 = is(D3, {{1, 10}});
    // L may be 29, 30 or 34, each with at least that many block bytes, so cases() probes 28, 31,
    // 33 and 35 as refused lengths.
    const Rule fendaF1_9 = lens({{29, 29}, {30, 30}, {34, 34}});
    // CMD, its DAT1 values, then one cell a column: MESK, MEK, COBE, RULO, FENDA, HESK.
    t.lines = {
        {0x68, {{18}, {19}, {21}, {35}}, t.same(d2(15))},
        {0x68, {{20}}, t.same(d2or255(15))},
        {0x68, {{24}, {25}}, t.same(d2(17))},
        {0x68, {{40}, {41}}, t.same(le(D4, 15))},
        {0x6A, {{9}}, {d2(3), d2(3), d2(3), d2(3), d2(7), d2(7)}},
        {0x6A, {{11}}, {d2(3), d2(3), d2(3), d2(1), d2(7), d2(7)}},
        {0x71, {{0}, {1}, {3}},
         {d2(15) + dat3_1to10, d2(15) + dat3_1to10, d2(15) + dat3_1to10,
          d2(15) + dat3_1to10, d2(31) + dat3_1to10, d2(31) + dat3_1to10}},
        {0x71, {{5}, {6}, {9}, {12}, {13}}, t.same(fin)},
        {0x76, anyDat1, t.same(is(D2, {{0, 0x1F}, {0x24, 255}})), true},
        {0x77, {{33}, {35, 37}, {39, 51}, {64, 67}}, t.same(fin)},
        {0x78, {{0x24}, {0x25}}, {fin, fin, fin, dash, dash, fin}},
        {0x79, {{12}},
         {d2(3) + le(D3, 15), d2(3) + le(D3, 15), d2(3) + le(D3, 15),
          dash, dash, d2(3) + le(D3, 31)}},
        {0x79, {{14}, {17}}, {len(9), len(9), len(9), dash, dash, len(9)}},
        {0x7D, {{0}, {1}}, {fin, fin, fin, d2(7), fin, fin}},
        {0x86, {{0, 15}, {20}, {21}},
         {d2or255(15), d2or255(15), d2or255(15), d2or255(7), d2or255(31), d2or255(31)}},
        {0x8E, {{39}}, t.same(len(5))},
        {0x9A, {{0x80}}, t.same(fin)},
        {0xF0, {{1}}, {fin, fin, fin, fin, d2(63), fin}},
        {0xF0, {{8}, {23}, {26}}, {fin, fin, fin, fin, d2(15), d2(15)}},
        {0xF0, {{9}}, t.same(fin)},
        {0xF0, {{17}}, {fin, fin, fin, d2(7), fin, fin}},
        {0xF1, {{0}},
         {d2(15) + len(22), d2(15) + len(22), d2(15) + len(22),
          d2(15) + len(22), d2(63) + len(22), d2(31) + len(22)}},
        {0xF1, {{3}}, {len(33), len(33), len(33), len(33), len(65), len(65)}},
        {0xF1, {{4}}, {len(17), len(17), len(21), atLeast(9), atLeast(33), atLeast(41)}},
        {0xF1, {{5}}, {len(129), len(129), len(129), len(65), lens({{289, 0}, {257, 257}}), len(257)}},
        {0xF1, {{6}},
         {d2(15) + len(22), d2(15) + len(22), d2(15) + len(22),
          d2(15) + len(22), d2(63) + lens({{22, 22}, {23, 22}}), d2(31) + len(22)}},
        {0xF1, {{7}}, {len(7), len(7), len(7), len(7), len(11), len(7)}},
        {0xF1, {{8}},
         {d2(15) + len(354), d2(15) + len(354), d2(15) + len(354),
          d2(15) + len(354), d2(15) + lens({{1457, 0}, {1362, 1362}}), d2(15) + len(690)}},
        {0xF1, {{9}},
         {d2(15) + len(29), d2(15) + len(29), d2(15) + len(29),
          d2(15) + fendaF1_9, d2(31) + fendaF1_9, d2(31) + len(29)}},
        {0xF1, {{10}},
         {d2(3) + len(29), d2(3) + len(29), d2(3) + len(29),
          d2(3) + len(29), d2(7) + len(29), d2(7) + len(29)}},
        {0xF1, {{11}},
         {d2(15) + len(11), d2(15) + len(11), d2(15) + len(11),
          d2(15) + len(11), d2(31) + len(11), d2(31) + len(11)}},
        {0xF1, {{12}}, {d2(15), d2(15), d2(15), d2(15), d2(31), d2(31)}},
        {0xF1, {{13}, {20}}, {len(17), len(17), len(17), len(9), len(33), len(33)}},
        {0xF1, {{14}}, t.same(len(10))},
        {0xF1, {{15}},
         {d2or255(15) + len(28), d2or255(15) + len(28), d2or255(15) + len(28),
          d2or255(7) + len(28), d2or255(31) + len(28), d2or255(31) + len(28)}},
        {0xF1, {{17}},
         {d2(15) + len(17), d2(15) + len(17), d2(15) + len(17),
          d2(7) + len(17), d2(31) + len(17), d2(31) + len(17)}},
        {0xF1, {{18}}, {len(5), len(5), len(5), len(5), len(17), len(5)}},
        {0xF1, {{22}}, {len(129), len(129), len(129), len(65), len(257), atLeast(257)}},
        {0xF1, {{23}, {26}},
         {d2(15) + len(17), d2(15) + len(17), d2(15) + len(17),
          d2(15) + len(17), d2(15) + len(65), d2(15) + len(33)}},
        {0xF1, {{24}},
         {d2(3) + len(25), dash, d2(3) + len(25),
          dash, d2(7) + lens({{15, 0}, {25, 0}, {28, 28}}), d2(7) + len(25)}},
        {0xF1, {{25}},
         {d2(15) + len(8), d2(15) + len(8), d2(15) + len(8),
          d2(15) + len(8), d2(31) + len(8), d2(31) + len(8)}},
        {0xF1, {{33}},
         {d2(15) + len(23), d2(15) + len(23), d2(15) + len(23),
          dash, dash, d2(31) + len(23)}},
        {0xF1, {{35}}, {d2(15), d2(15), d2(15), dash, dash, d2(31)}},
    };
    return t;
}

// Both validators have finalMax -1 because no line here uses fin. Each dash turns the other
// column's refusals at that pair into expected passes.
Table juvraproTable()
{
    Table t;
    t.columns = {{{"juvrapro", 0x290000, -1}}, {{"bosheran", 0x290200, -1}}};
    // CMD, its DAT1 values, then the cells of JUVRAPRO and BOSHERAN.
    t.lines = {
        {0x68, {{8}, {9}, {21}}, t.same(d2(35))},
        {0x68, {{25}}, t.same(d2(2))},
        {0x69, {{7}, {9}, {10}, {13, 17}, {32, 37}}, t.same(is(D2, {{1, 3}}))},
        {0x6B, {{0}, {1}}, t.same(is(D2, {{0}, {2}}))},
        {0x6B, {{2}, {3}}, t.same(d2(1))},
        {0x72, {{0}, {1}}, t.same(le(D3, 7))},
        {0x72, {{0x30}, {0x31}}, t.same(anyOf(d2(1) + is(D3, {{2}}) + is(D4, {{1, 255}})))},
        {0x73, {{1}}, {d2(1), dash}},
        {0x74, {{24}, {25}, {40}, {41}}, t.same(le(D3, 1))},
        {0x74, {{34}, {35}, {38}, {39}}, t.same(le(D3, 3))},
        {0x74, {{48}, {49}}, t.same(le(D3, 6))},
        {0x74, {{50, 53}}, t.same(le(D3, 7))},
        {0x74, {{54}, {55}}, t.same(le(D3, 8))},
        {0x74, {{60, 65}}, t.same(d2(3))},
        {0x74, {{66}, {67}}, t.same(is(D2, {{0}, {2}}))},
        {0x74, {{70}, {71}}, t.same(d2(5))},
        {0x74, {{74}, {75}}, t.same(d2(1))},
        {0x75, {{0}, {1}}, t.same(is(D3, {{0}, {1}, {2}, {4}}))},
        {0x75, {{20}, {21}}, t.same(le(D3, 3))},
        {0x75, {{26}, {27}}, t.same(le(D3, 2))},
        {0x75, {{32}, {33}}, t.same(le(D3, 12))},
        {0x86, {{0, 15}, {20}, {21}}, t.same(d2(3))},
        {0xF1, {{4}}, {dash, atLeast(5)}},
    };
    return t;
}

// One rule on the 16-bit value DAT2 + 256*DAT3, probed up to 0xFFFF: 0 refused, 1 and 22 taken, 23
// refused.
Table pirnhobraproTable()
{
    Table t;
    t.columns = {{{"pirn", 0x628000, -1}}};
    t.lines = {{0x68, {{8}, {9}}, {is(N, {{1, 22}})}}};
    return t;
}

// The bytes of one probe reply.
struct Probe
{
    int dat[3] = {0, 0, 0}; // DAT2, DAT3, DAT4
    int block = 0;
    // N puts the low byte in DAT2 and the high byte in DAT3, so 256 becomes DAT2 0, DAT3 1. The
    // other fields go straight to dat[f].
    void set(Field f, int v)
    {
        if (f == N) {
            dat[0] = v & 0xFF;
            dat[1] = v >> 8;
        } else {
            dat[f] = v;
        }
    }
    // The declared length L lives in DAT3 (low) and DAT4 (high), so 354 becomes DAT3 0x62, DAT4 1.
    // B is the block size later passed to reply().
    void setLength(int L, int B)
    {
        dat[1] = L & 0xFF;
        dat[2] = L >> 8;
        block = B;
    }
};
// what becomes the row label suffix, and ok is whether the validator must accept the probe.
struct Case
{
    QString what;
    Probe probe;
    bool ok;
};

// Each end of every allowed span (valid) and the value one past it (invalid).
QVector<QPair<int, bool>> edges(const QVector<Span> &allowed, int top)
{
    QVector<QPair<int, bool>> out;
    auto add = [&](int v, bool ok) {
        // A neighbour that lands inside another span is skipped rather than listed with the wrong
        // verdict. For {0},{1},{2},{4} the result is 0, 1, 2 taken, 3 refused, 4 taken and 5
        // refused.
        if (v < 0 || v > top || inSpans(v, allowed) != ok)
            return;
        for (const auto &e : out)
            if (e.first == v)
                return;
        out << qMakePair(v, ok);
    };
    for (const Span &s : allowed) {
        add(s.lo - 1, false);
        add(s.lo, true);
        add(s.last(), true);
        add(s.last() + 1, false);
    }
    return out;
}
// Smallest value from 0 up that no span holds: 2 for d2(1) and 0 for {1..255}. The AnyOf base uses
// it to meet none of its parts.
int firstOutside(const QVector<Span> &allowed)
{
    int v = 0;
    while (inSpans(v, allowed))
        ++v;
    return v;
}

// The replies at and one past each bound of a rule, each varying one thing from a reply
// that meets the rule (AnyOf: from one that meets none of its parts).
QVector<Case> cases(const Rule &r)
{
    const bool any = r.kind == Rule::AnyOf;
    Probe base;
    for (const FieldRule &f : r.fields)
        base.set(f.field, any ? firstOutside(f.allowed) : f.allowed.first().lo);
    if (!r.lengths.isEmpty())
        base.setLength(r.lengths.first().L, r.lengths.first().minB);
    if (r.atLeast >= 0)
        base.setLength(r.atLeast, r.atLeast);

    QVector<Case> out;
    // Each case changes one field of base. In AllOf the others still hold, and in AnyOf they still
    // fail, so the edge's verdict is the reply's verdict.
    for (const FieldRule &f : r.fields) {
        for (const auto &e : edges(f.allowed, f.field == N ? 0xFFFF : 0xFF)) {
            Probe p = base;
            p.set(f.field, e.first);
            out << Case{QStringLiteral("%1 %2").arg(fieldNames[f.field]).arg(e.first), p, e.second};
        }
    }
    // The largest minB among accepted lengths. Wrong-L probes get a block at least this big, so
    // block size cannot be why they are refused.
    int neededB = 0;
    for (const Length &l : r.lengths)
        neededB = qMax(neededB, l.minB);
    auto accepted = [&](int L) {
        for (const Length &l : r.lengths)
            if (l.L == L)
                return true;
        return false;
    };
    for (const Length &l : r.lengths) {
        Probe p = base;
        p.setLength(l.L, l.minB);
        out << Case{QStringLiteral("L %1").arg(l.L), p, true};
        // A short-block probe exists only when minB > 0. For example, fenda f1/8 accepts L 1457
        // with no block at all.
        if (l.minB > 0) {
            p.setLength(l.L, l.minB - 1);
            out << Case{QStringLiteral("L %1 B %2").arg(l.L).arg(l.minB - 1), p, false};
        }
        // L-1 and L+1 are skipped when they are themselves accepted. For L 22 and 23 with
        // {22,22},{23,22} only 21 and 24 are probed.
        for (int L : {l.L - 1, l.L + 1}) {
            if (accepted(L))
                continue;
            // Example: for lens {289,0},{257,257} neededB is 257, so L 288 goes with B 288 and L
            // 256 with B 257.
            p.setLength(L, qMax(L, neededB)); // only L is wrong
            out << Case{QStringLiteral("L %1").arg(L), p, false};
        }
    }
    // base already holds L = B = n, which is taken. L n-1 with B n, and L n with B n-1, are
    // refused. For n 41 that gives 41/41 taken and 40/41 and 41/40 refused.
    if (r.atLeast >= 0) {
        const int n = r.atLeast;
        Probe p = base;
        out << Case{QStringLiteral("L %1").arg(n), p, true};
        p.setLength(n - 1, n);
        out << Case{QStringLiteral("L %1").arg(n - 1), p, false};
        p.setLength(n, n - 1);
        out << Case{QStringLiteral("L %1 B %2").arg(n).arg(n - 1), p, false};
    }
    return out;
}

// Final becomes d2(v.finalMax) for the validator in hand, and every other kind passes through
// unchanged.
Rule resolved(const Rule &r, const Validator &v) { return r.kind == Rule::Final ? d2(v.finalMax) : r; }

// Calls addRow(name, deviceType, reply, valid) for every row a table expands to: each listed
// DAT1 value at and one past every bound; where a column has a dash, the replies the other
// columns refuse, valid there; at the DAT1 just below and above each listed value or range
// that has no rule for that validator, the replies the rule refuses, valid there.
template <typename AddRow> void expand(const Table &t, AddRow addRow)
{
    for (const Line &line : t.lines) {
        // Every value of every span is listed, so a range such as {0, 15} yields 16 DAT1 values,
        // each getting every case.
        QVector<int> dat1;
        for (const Span &s : line.dat1)
            for (int v = s.lo; v <= s.last(); ++v)
                dat1 << v;

        for (int c = 0; c < t.columns.size(); ++c) {
            // True if any line of the same CMD gives this column a non-dash rule at d1, or covers
            // every DAT1. Such a d1 is never "beside" anything.
            auto ruled = [&](int d1) {
                for (const Line &other : t.lines)
                    if (other.cmd == line.cmd && other.cells[c].kind != Rule::Free
                        && (other.everyDat1 || inSpans(d1, other.dat1)))
                        return true;
                return false;
            };
            QVector<QPair<int, int>> beside; // (a DAT1 with no rule, the listed value next to it)
            for (const Span &s : line.dat1) {
                for (const auto &n : {qMakePair(s.lo - 1, s.lo), qMakePair(s.last() + 1, s.last())}) {
                    const bool known = std::any_of(beside.begin(), beside.end(),
                                                   [&](const QPair<int, int> &b) { return b.first == n.first; });
                    if (n.first >= 0 && n.first <= 255 && !known && !ruled(n.first))
                        beside << n;
                }
            }

            for (const Validator &v : t.columns[c]) {
                auto rowName = [&](int d1, const QString &what) {
                    // Gives labels such as "mesk 68/18 dat2 16 refused", with CMD in hex and DAT1
                    // in decimal.
                    return QStringLiteral("%1 %2/%3 %4").arg(v.name).arg(line.cmd, 0, 16).arg(d1).arg(what);
                };
                auto addCase = [&](int d1, const QString &what, const Probe &p, bool ok) {
                    addRow(rowName(d1, what), v.type,
                           reply(line.cmd, d1, p.dat[0], p.dat[1], p.dat[2], p.block), ok);
                };
                const Rule rule = resolved(line.cells[c], v);
                // In a dash column, each refused case of the other cells is a probe. Those cells
                // are resolved with this validator's finalMax and deduplicated by label, and each
                // such case must pass here at every listed DAT1.
                if (rule.kind == Rule::Free) {
                    QStringList done;
                    for (const Rule &other : line.cells) {
                        if (other.kind == Rule::Free)
                            continue;
                        for (const Case &k : cases(resolved(other, v))) {
                            if (k.ok || done.contains(k.what))
                                continue;
                            done << k.what;
                            for (int d1 : dat1)
                                addCase(d1, "free " + k.what, k.probe, true);
                        }
                    }
                    // Dash cells get no beside rows.
                    continue;
                }
                for (const Case &k : cases(rule)) {
                    for (int d1 : dat1)
                        addCase(d1, k.what + (k.ok ? " ok" : " refused"), k.probe, k.ok);
                    // Refused cases must pass at the unruled neighbours, which shows the rule does
                    // not reach past its DAT1 list.
                    if (!k.ok)
                        for (const auto &n : beside)
                            addCase(n.first, QStringLiteral("beside %1 %2").arg(n.second).arg(k.what), k.probe, true);
                }
            }
        }
    }
}

} // namespace rules
} // namespace

// Needed so model_Protocoldata can be a QTest column and be read back with QFETCH.
Q_DECLARE_METATYPE(model_Protocoldata)

class TstReplyCheck : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after each test function. resetQueues comes from testsupport.
    void cleanup() { resetQueues(); }

    void validators_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<model_Protocoldata>("reply");
        QTest::addColumn<bool>("valid");
        // An empty debugText means only the verdict and the summary-message count are checked.
        QTest::addColumn<QString>("debugText");

        QSet<QString> names;
        // A repeated label stops the run with qFatal, since generated rows are told apart only by
        // their labels. text defaults to empty, which lets expand() call this with four arguments.
        auto row = [&names](const QString &name, int type, const model_Protocoldata &r, bool ok,
                            const QString &text = {}) {
            if (names.contains(name))
                qFatal("two rows named \"%s\"", qPrintable(name));
            names.insert(name);
            QTest::newRow(qPrintable(name)) << type << r << ok << text;
        };
        // No validator for -1 or unknown types.
        row("none: anything goes", -1, reply(0xF1, 5, 99, 1, 0), true);
        row("unknown type", 0x123456, reply(0xF1, 5, 99, 1, 0), true);
        // PIRNHOBRAPRO: 1 <= DAT2 + 256*DAT3 <= 22.
        row("pirn 0", 0x628000, reply(0x68, 9, 0, 0), false);
        row("pirn 22", 0x628000, reply(0x68, 9, 22, 0), true);
        row("pirn 23", 0x628000, reply(0x68, 8, 23, 0), false);
        row("pirn 256", 0x628000, reply(0x68, 8, 0, 1), false);
        // Another CMD is not checked for this type.
        row("pirn other cmd", 0x628000, reply(0x69, 9, 0, 0), true);
        // MESK family, buffer lengths and the closing rule.
        row("mesk f1/5 129", 0x220000, reply(0xF1, 5, 0, 129, 0, 129), true);
        // The short-block rows also check the exact debug text, and 0x240100 prints the same text
        // as 0x220000.
        row("mesk f1/5 short block", 0x220000, reply(0xF1, 5, 0, 129, 0, 128), false, "MESK 0xf1, 0x05 buff error!");
        row("cobe f1/5 short block", 0x240100, reply(0xF1, 5, 0, 129, 0, 100), false, "MESK 0xf1, 0x05 buff error!");
        row("mesk final 15", 0x220000, reply(0x9A, 0x80, 15), true);
        row("mesk final 16", 0x220000, reply(0x9A, 0x80, 16), false);
        row("fenda final 31", 0x700000, reply(0x9A, 0x80, 31), true);
        row("fenda final 32", 0x700000, reply(0x9A, 0x80, 32), false);
        row("mesk 68/20 255", 0x220000, reply(0x68, 20, 255), true);
        row("mesk 68/20 16", 0x220000, reply(0x68, 20, 16), false);
        row("mesk 76 0x21", 0x220000, reply(0x76, 3, 0x21), false);
        row("mesk 76 0x24", 0x220000, reply(0x76, 3, 0x24), true);
        row("mesk 71/0 dat3 0", 0x220000, reply(0x71, 0, 1, 0), false);
        row("mesk 71/0 dat3 10", 0x220000, reply(0x71, 0, 15, 10), true);
        row("mesk 79/14 len 9", 0x220000, reply(0x79, 14, 0, 9, 0, 9), true);
        row("mesk 79/14 len 9 short", 0x220000, reply(0x79, 14, 0, 9, 0, 8), false);
        // The rulo dash at 79/14 lets L 1 with no block through.
        row("rulo 79/14 free", 0x320000, reply(0x79, 14, 0, 1, 0), true);
        row("mek f1/24 free", 0x628200, reply(0xF1, 24, 99, 0, 0), true);
        // fropa shares mek's column, so mek's F1/4 length 17 passes for it.
        row("fropa as mek", 0x410000, reply(0xF1, 4, 0, 17, 0, 17), true);
        row("cobe f1/4 21", 0x250000, reply(0xF1, 4, 0, 21, 0, 21), true);
        row("cobe f1/4 17", 0x250000, reply(0xF1, 4, 0, 17, 0, 17), false);
        // RULO differences.
        row("rulo 86/3 255", 0x320002, reply(0x86, 3, 255), true);
        row("rulo 86/3 8", 0x320002, reply(0x86, 3, 8), false);
        row("rulo 6a/11 2", 0x320004, reply(0x6A, 11, 2), false);
        row("rulo f1/9 len 34", 0x320000, reply(0xF1, 9, 0, 34, 0, 34), true);
        row("rulo f1/9 len 31", 0x320000, reply(0xF1, 9, 0, 31, 0, 31), false);
        // FENDA differences.
        row("fenda f1/8 1457 empty", 0x700000, reply(0xF1, 8, 0, 1457 & 0xFF, 1457 >> 8), true);
        row("fenda f1/8 1362 short", 0x700000, reply(0xF1, 8, 0, 1362 & 0xFF, 1362 >> 8, 10), false);
        row("fenda f1/0 63", 0x700000, reply(0xF1, 0, 63, 22, 0, 22), true);
        row("fenda f1/5 289", 0x700000, reply(0xF1, 5, 0, 289 & 0xFF, 289 >> 8), true);
        row("fenda f0/8 16", 0x700000, reply(0xF0, 8, 16), false);
        row("fenda 78/24 free", 0x700000, reply(0x78, 0x24, 99), true);
        // HESK messages.
        row("hesk f1/4 L 40", 0x240200, reply(0xF1, 4, 0, 40, 0, 50), false,
            " =======combineTwoByte(data.DAT3,data.DAT4): 40");
        row("hesk f1/4 B 40", 0x240200, reply(0xF1, 4, 0, 41, 0, 40), false, " ======= data.arryDatablock.size(): 40");
        // DAT3 1 and DAT4 1 make L 257, so a 256-byte block is short. DAT3 0 and DAT4 1 make L
        // 256, which is not the accepted length.
        row("hesk f1/5 L 257 B short", 0x240200, reply(0xF1, 5, 0, 1, 1, 256), false,
            " ======= data.arryDatablock.size(): 256");
        row("hesk f1/5 L 256", 0x240200, reply(0xF1, 5, 0, 0, 1, 256), false, " =======combineTwoByte(");
        row("hesk f1/22 L 200", 0x240200, reply(0xF1, 22, 0, 200, 0, 300), false,
            " ======= combineTwoByte(data.DAT3,data.DAT4): 200");
        row("hesk f1/22 ok", 0x240200, reply(0xF1, 22, 0, 2, 1, 258), true);
        row("hesk f0/8 16", 0x240200, reply(0xF0, 8, 16), false);
        row("hesk 79/12 dat3 31", 0x240200, reply(0x79, 12, 3, 31), true);
        // Cells where the families part ways.
        row("mesk 6a/11 3", 0x220000, reply(0x6A, 11, 3), true);
        row("rulo 6a/11 1", 0x320001, reply(0x6A, 11, 1), true);
        row("cobe 6a/9 4", 0x240000, reply(0x6A, 9, 4), false);
        row("fenda 6a/9 7", 0x700000, reply(0x6A, 9, 7), true);
        row("hesk 78/24 31", 0x240200, reply(0x78, 0x24, 31), true);
        row("rulo 78/25 free", 0x320003, reply(0x78, 0x25, 99), true);
        row("hesk 79/12 dat2 4", 0x240200, reply(0x79, 12, 4, 0), false);
        row("mesk 79/12 dat3 16", 0x220000, reply(0x79, 12, 0, 16), false);
        row("rulo 7d/1 7", 0x320000, reply(0x7D, 1, 7), true);
        row("rulo 7d/1 8", 0x320000, reply(0x7D, 1, 8), false);
        row("mesk 7d/0 15", 0x220000, reply(0x7D, 0, 15), true);
        row("fenda f0/1 63", 0x700000, reply(0xF0, 1, 63), true);
        row("fenda f0/1 64", 0x700000, reply(0xF0, 1, 64), false);
        row("mesk f0/1 16", 0x220000, reply(0xF0, 1, 16), false);
        row("hesk f0/1 31", 0x240200, reply(0xF0, 1, 31), true);
        row("rulo f0/17 8", 0x320000, reply(0xF0, 17, 8), false);
        row("fenda f1/0 64", 0x700000, reply(0xF1, 0, 64, 22, 0, 22), false);
        row("hesk f1/3 65", 0x240200, reply(0xF1, 3, 0, 65, 0, 65), true);
        row("mesk f1/3 65", 0x220000, reply(0xF1, 3, 0, 65, 0, 65), false);
        // L 12 with 9 block bytes passes, because atLeast asks L and B each to reach 9, not B to
        // reach L.
        row("rulo f1/4 L 9", 0x320000, reply(0xF1, 4, 0, 12, 0, 9), true);
        row("rulo f1/5 65", 0x320000, reply(0xF1, 5, 0, 65, 0, 65), true);
        row("fenda f1/6 L 23 B 22", 0x700000, reply(0xF1, 6, 63, 23, 0, 22), true);
        row("fenda f1/7 11", 0x700000, reply(0xF1, 7, 0, 11, 0, 11), true);
        row("hesk f1/8 690", 0x240200, reply(0xF1, 8, 15, 690 & 0xFF, 690 >> 8, 690), true);
        row("hesk f1/8 354", 0x240200, reply(0xF1, 8, 0, 354 & 0xFF, 354 >> 8, 354), false);
        row("mek f1/10 dat2 4", 0x628200, reply(0xF1, 10, 4, 29, 0, 29), false);
        row("rulo f1/13 9", 0x320000, reply(0xF1, 13, 0, 9, 0, 9), true);
        row("hesk f1/20 33", 0x240200, reply(0xF1, 20, 0, 33, 0, 33), true);
        row("rulo f1/15 255", 0x320000, reply(0xF1, 15, 255, 28, 0, 28), true);
        row("rulo f1/15 8", 0x320000, reply(0xF1, 15, 8, 28, 0, 28), false);
        row("rulo f1/17 8", 0x320000, reply(0xF1, 17, 8, 17, 0, 17), false);
        row("fenda f1/18 17", 0x700000, reply(0xF1, 18, 0, 17, 0, 17), true);
        row("mesk f1/18 17", 0x220000, reply(0xF1, 18, 0, 17, 0, 17), false);
        row("rulo f1/22 65", 0x320000, reply(0xF1, 22, 0, 65, 0, 65), true);
        row("fenda f1/26 dat2 16", 0x700000, reply(0xF1, 26, 16, 65, 0, 65), false);
        row("hesk f1/23 33", 0x240200, reply(0xF1, 23, 15, 33, 0, 33), true);
        // L 15 has minB 0, so no block is needed, while L 28 needs 28 bytes.
        row("fenda f1/24 L 15 empty", 0x700000, reply(0xF1, 24, 7, 15, 0), true);
        row("fenda f1/24 L 28 short", 0x700000, reply(0xF1, 24, 0, 28, 0, 27), false);
        row("mesk f1/24 dat2 4", 0x220000, reply(0xF1, 24, 4, 25, 0, 25), false);
        row("mek f1/33 dat2 16", 0x410000, reply(0xF1, 33, 16, 23, 0, 23), false);
        row("rulo f1/33 free", 0x320000, reply(0xF1, 33, 99), true);
        row("hesk f1/35 31", 0x240200, reply(0xF1, 35, 31), true);
        row("fenda f1/25 31", 0x700000, reply(0xF1, 25, 31, 8, 0, 8), true);
        // JUVRAPRO and BOSHERAN.
        row("juvrapro 6b/0 1", 0x290000, reply(0x6B, 0, 1), false);
        row("juvrapro 72/0 dat3 8", 0x290000, reply(0x72, 0, 0, 8), false);
        // DAT2 2, DAT3 0 and DAT4 0 fail all three parts of the AnyOf rule, while DAT3 2 alone is
        // enough.
        row("juvrapro 72/31 all fail", 0x290000, reply(0x72, 0x31, 2, 0, 0), false);
        row("juvrapro 72/31 dat3 2", 0x290000, reply(0x72, 0x31, 2, 2, 0), true);
        row("juvrapro 74/50 8", 0x290000, reply(0x74, 50, 0, 8), false);
        row("juvrapro 74/66 1", 0x290000, reply(0x74, 66, 1), false);
        row("juvrapro 86/20 4", 0x290000, reply(0x86, 20, 4), false);
        row("juvrapro f1/4 free", 0x290000, reply(0xF1, 4, 0, 4, 0, 4), true);
        row("bosheran f1/4 5", 0x290200, reply(0xF1, 4, 0, 5, 0, 5), true);
        row("bosheran 75/32 13", 0x290200, reply(0x75, 32, 0, 13), false);
        row("juvrapro 68/8 36", 0x290000, reply(0x68, 8, 36), false);
        row("juvrapro 69/7 0", 0x290000, reply(0x69, 7, 0), false);
        // DAT4 1 alone meets the AnyOf rule even though DAT2 5 fails its part.
        row("juvrapro 72/30 dat4", 0x290000, reply(0x72, 0x30, 5, 0, 1), true);
        row("juvrapro 73/1 2", 0x290000, reply(0x73, 1, 2), false);
        row("bosheran 73/1 2", 0x290200, reply(0x73, 1, 2), true);
        row("bosheran f1/4 4", 0x290200, reply(0xF1, 4, 0, 4, 0, 4), false);
        row("bosheran 75/0 3", 0x290200, reply(0x75, 0, 0, 3), false);
        row("bosheran 75/0 4", 0x290200, reply(0x75, 0, 0, 4), true);

        // Every rule at and one past each of its bounds.
        for (const rules::Table &t : {rules::commonTable(), rules::juvraproTable(), rules::pirnhobraproTable()})
            rules::expand(t, row);
        // The type codes that share a validator: a reply only that validator takes, and one
        // only it refuses; past the ends of the range no validator runs.
        auto code = [](int type) { return "type 0x" + QString::number(type, 16); };
        // These codes are expected to run cobe's rule: its L 21 is taken and mek's L 17 is
        // refused.
        for (int type : {0x240000, 0x240100, 0x250000}) {
            row(code(type) + " f1/4 L 21 ok", type, reply(0xF1, 4, 0, 21, 0, 21), true);
            row(code(type) + " f1/4 L 17 refused", type, reply(0xF1, 4, 0, 17, 0, 17), false);
        }
        for (int type = 0x320000; type <= 0x320004; ++type) {
            row(code(type) + " f1/13 L 9 ok", type, reply(0xF1, 13, 0, 9, 0, 9), true);
            row(code(type) + " f1/13 L 17 refused", type, reply(0xF1, 13, 0, 17, 0, 17), false);
        }
        for (int type : {0x31FFFF, 0x320005})
            row(code(type) + " f1/13 L 17 ok", type, reply(0xF1, 13, 0, 17, 0, 17), true);
    }

    void validators()
    {
        QFETCH(int, deviceType);
        QFETCH(model_Protocoldata, reply);
        QFETCH(bool, valid);
        QFETCH(QString, debugText);

        biz_CMDSWork::deviceType = model_GlobalEnum::DeviceType(deviceType);
        biz_CMDSWork work;
        DebugCapture cap;
        // deviceType was set before the worker was built, so the check runs the validator for this
        // row's type.
        QCOMPARE(work.checkRecvData(reply), valid);
        // Each refused reply must log exactly one summary message and each accepted reply none.
        QCOMPARE(cap.count("=====checkRecvData:"), valid ? 0 : 1);
        // On failure, every captured message is shown joined by " | ".
        if (!debugText.isEmpty())
            QVERIFY2(cap.contains(debugText), qPrintable(cap.messages().join(" | ")));
    }

    void rejectSummaryLine()
    {
        biz_CMDSWork::deviceType = model_GlobalEnum::DeviceType(0x628000);
        biz_CMDSWork work;
        DebugCapture cap;
        // DAT2 0x1b is 27, past pirn's limit of 22. The summary prints the header bytes in hex
        // without 0x or padding and ends with ret:false.
        QVERIFY(!work.checkRecvData(reply(0x68, 9, 0x1b, 0, 0)));
        QVERIFY(cap.contains("=====checkRecvData:; CMD:68; dat1:9;DAT2:1b;DAT3:0;DAT4:0;ret:false"));
    }

    void rejectedReplyGoesToErrorLogNotToReceivers()
    {
        TempWorkDir dir;
        biz_CMDSWork::deviceType = model_GlobalEnum::DeviceType(0x220000);
        biz_CMDSWork work;
        QSignalSpy handed(&work, &biz_CMDSWork::signalSendReceiveMessage);
        work.startWorkers();
        // 0x81 is 129, the length mesk's F1/5 rule needs in full as block bytes. The 2-byte block
        // below makes this reply refused.
        model_Protocoldata bad = reply(0xF1, 0x05, 0, 0x81, 0);
        bad.arryDatablock = QByteArray("\x01\xff", 2);
        ReplyInjector::inject(bad);
        // DAT1 1 has no 0x68 rule, so this reply is accepted and should be the only one handed on.
        ReplyInjector::inject(reply(0x68, 1, 0));
        QVERIFY(waitFor([&] { return handed.count() == 1; }));
        // Stopping the workers before reading the log leaves the file complete.
        work.stopWorkers();

        const QStringList lines = errorLogLines(dir);
        QCOMPARE(lines.size(), 1);
        // The expected line has a bracketed name, then a bracketed timestamp with milliseconds.
        // The five header bytes follow as spaced lowercase hex in angle brackets, then the block
        // as unspaced hex.
        QRegularExpression re("^\\[HALVOMESK\\]\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\d{3}\\]<f1 05 00 81 00>01ff$");
        QVERIFY2(re.match(lines[0]).hasMatch(), qPrintable(lines[0]));
    }

    // deviceType is set after the worker is built, and each line carries the name for the value at
    // the time of the call: "UnknownType" for -1 and an empty name for an unlisted code. With no
    // block, nothing follows the closing angle bracket.
    void errorLogNames()
    {
        TempWorkDir dir;
        biz_CMDSWork work;
        biz_CMDSWork::deviceType = model_GlobalEnum::DeviceType(-1);
        work.writeErrorLog(reply(0x68, 1, 2, 3, 4));
        biz_CMDSWork::deviceType = model_GlobalEnum::DeviceType(0x123456);
        work.writeErrorLog(reply(0x68, 1, 2, 3, 4));
        const QStringList lines = errorLogLines(dir);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("[UnknownType]["));
        QVERIFY(lines[0].endsWith("]<68 01 02 03 04>"));
        QVERIFY(lines[1].startsWith("[]["));
    }
};

// Builds main on QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstReplyCheck)
#include "tst_replycheck.moc"
