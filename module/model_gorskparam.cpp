/*
 * Fills the Gorsk keyboard record in three ways: with its default faces, with numbered test texts,
 * and with icons only. It can also dump the record to the debug log. kRows holds a pointer to
 * member for each of the five 5×16 key rows, so one loop serves every row, while stAllKeys is
 * filled by key code. Special and test keys are written after the common pass, so they override
 * it. Every text goes through writeLine, which clears the line before copying.
 */
#include "model_gorskparam.h"

#include "model_recordfill.h"

#include <QDebug>
#include <QString>

#include <cstring>

// Starts one byte below LineSize; clearLine clamps it to LineSize before clearing.
int Model_GorskParam::gOledLength = 30;

namespace {

using G = Model_GorskParam;
using Row = KeyInfo (Model_GorskParam::*)[G::PageCount][G::RowKeyCount];

// Icon for each of the 16 key positions of a shortcut row, the same on every page; setShortcutFace
// indexes it by key position.
const quint8 kShortcutIcons[G::RowKeyCount] = {21, 22, 23, 24, 25, 26, 27, 28, 29, 38, 30, 31, 35, 33, 39, 40};

// What a filler shows on one key. Lengths below 0 leave the key's lengths alone.
struct KeyFace
{
    quint8 showMode;
    quint8 icon;
    const char *first;
    const char *second;
    int firstLen;
    int secondLen;
};

// One row of keys: its default face, its test text and its dump line.
struct RowKind
{
    Row row;
    // Matched by printAllData against its group argument; a group of 0 there selects every row.
    int group;
    KeyFace face; // the shortcut row takes its icons from kShortcutIcons
    // Takes one %1 for the key number and is padded or cut to testWidth bytes; testWidth also
    // becomes both lengths.
    const char *testPattern;
    int testWidth;
    const char *dumpFormat;
};

// setFace gives the shortcut row -1 lengths, so shortcut keys keep their lengths. kShortcutRow
// relies on this row staying at index 1.
const RowKind kRows[] = {
    {&G::stPresetKeys, 1, {1, 10, "PST", "WEMBA", 3, 5}, "P   %1", 6,
     "PKey-[%1] -- [%2] -- [%3] -- [%4] -- [%5] -- [%6] -- [%7] "},
    {&G::stShortcutKeys, 2, {2, 0, "SCT", "WEMBA", -1, -1}, "S   %1", 6,
     "SKey-[%1] -- [%2] -- [%3] -- [%4] -- [%5] -- [%6] -- [%7] "},
    {&G::stLayerKeys, 3, {1, 10, "LAY", "WEMBA", 3, 5}, "L   %1", 6,
     "LKey-[%1] -- [%2] -- [%3] -- [%4] -- [%5] -- [%6] -- [%7]  "},
    {&G::stOutputKeys, 5, {1, 10, "OUT", "WEMBA", 3, 5}, "O  %1", 5,
     "OKey-[%1] -- [%2] -- [%3] -- [%4] -- [%5] -- [%6] -- [%7]  "},
    {&G::stInputKeys, 6, {1, 10, "IN", "WEMBA", 4, 5}, "I   %1", 6,
     "IKey-[%1] -- [%2] -- [%3] -- [%4] -- [%5] -- [%6] -- [%7] "},
};
// initKeyBoradData tells the shortcut row apart by comparing addresses with this entry.
const RowKind &kShortcutRow = kRows[1];

const KeyFace kCommonKey = {1, 10, "COM", "WEMBA", 3, 5};

// Each key indexes stAllKeys directly. The page keys are 100 × page, 100 to 500.
const struct
{
    int key;
    KeyFace face;
} kSpecialKeys[] = {
    {58, {1, 10, "ALPH", "50", 4, 2}},   {59, {2, 12, "COM", "WEMBA", 3, 5}}, {60, {2, 14, "COM", "WEMBA", 3, 5}},
    {61, {2, 12, "COM", "WEMBA", 3, 5}}, {100, {1, 10, "PG 1", "PST", 4, 4}}, {200, {1, 10, "PG 1", "SCT", 4, 4}},
    {300, {1, 10, "PG 1", "LAY", 4, 4}}, {400, {1, 10, "PG 1", "IN", 4, 4}},  {500, {1, 10, "PG 1", "OUT", 4, 4}},
};

// Page keys 100..500 in the test fill get u = 1, 2, 4, 5, 3.
const int kTestPageUnits[G::PageCount] = {1, 2, 4, 5, 3};

// Written over the numbered test texts; only oLedShowMode is set besides, so their lengths stay at
// 4.
const struct
{
    int key;
    const char *first;
    const char *second;
} kTestFixedKeys[] = {
    {58, "U 7", "U 17"}, {59, "U 7", "U 17"}, {60, "U 8", "U 18"}, {61, "U 9", "U 19"}, {66, "U 16", "U 16"},
};

const char kDumpHeader[] = "page     index       bright         color     mode      oLedShowMode        icon        "
                           "firstString[len]      secondString[len]     thirdString[len]";
const char kAllKeyDumpFormat[] = "[%1] -- [%2] -- [%3] -- [%4] -- [%5] -- [%6] -- [%7] ";

void clearLine(char *line)
{
    // Zeroes only the first clamped gOledLength bytes, so any byte beyond that keeps its value.
    std::memset(line, 0, size_t(recordfill::clampLength(G::gOledLength, G::LineSize)));
}

// Clears the line, then writes the text from its start without a terminator of its own.
void writeLine(char *line, const QByteArray &text)
{
    // Clearing first leaves zero bytes after a short text, which ends it. A text of LineSize bytes
    // or more fills the line with no zero byte, so readers bound it, as lineText does.
    clearLine(line);
    std::memcpy(line, text.constData(), size_t(qMin(text.size(), int(G::LineSize))));
}

// A numbered test text cut to, or padded with zero bytes to, width bytes.
QByteArray fitted(const char *pattern, int n, int width)
{
    // Pads with zero bytes or cuts. "P   %1" with n = 5 gives "P   5" plus one zero byte at width
    // 6, and "C %1" with n = 123 is cut to "C 12" at width 4.
    return QString::fromLatin1(pattern).arg(n).toLatin1().leftJustified(width, '\0', true);
}

void setDisplay(KeyInfo &k, quint8 showMode, quint8 icon)
{
    k.color = 0;
    k.mode = 0;
    // Every filler sets bright to 6 in place of the KeyInfo default of 7.
    k.bright = 6;
    k.oLedShowMode = showMode;
    k.icon = icon;
}

void setLengths(KeyInfo &k, int first, int second)
{
    k.firstLen = quint8(first);
    k.secondLen = quint8(second);
    k.thirdLen = 0;
}

void setFace(KeyInfo &k, const KeyFace &f)
{
    setDisplay(k, f.showMode, f.icon);
    writeLine(k.firstString, f.first);
    writeLine(k.secondString, f.second);
    clearLine(k.thirdString);
    if (f.firstLen >= 0)
        setLengths(k, f.firstLen, f.secondLen);
}

void setTestTexts(KeyInfo &k, const QByteArray &first, const QByteArray &second)
{
    writeLine(k.firstString, first);
    writeLine(k.secondString, second);
    clearLine(k.thirdString);
}

void setShortcutFace(KeyInfo &k, int key)
{
    setFace(k, kShortcutRow.face);
    // Replaces the face's icon of 0 with this position's icon.
    k.icon = kShortcutIcons[key];
}

template <typename F> void forEachRowKey(G &g, F f)
{
    for (const RowKind &kind : kRows)
        for (int p = 0; p < G::PageCount; ++p)
            for (int k = 0; k < G::RowKeyCount; ++k)
                f(kind, p, k, (g.*kind.row)[p][k]);
}

QString lineText(const char *line)
{
    // qstrnlen stops at LineSize, so a line with no zero byte is still read within its 31 bytes.
    return QString::fromLatin1(line, int(qstrnlen(line, G::LineSize)));
}

void dumpKey(const QString &format, int first, int second, const KeyInfo &k)
{
    QDebug d = qDebug().noquote();
    d << format.arg(QString::number(first), QString::number(second), QString::number(k.bright),
                    QString::number(k.color), QString::number(k.mode), QString::number(k.oLedShowMode),
                    QString::number(k.icon));
    const char *lines[] = {k.firstString, k.secondString, k.thirdString};
    const int lengths[] = {k.firstLen, k.secondLen, k.thirdLen};
    for (int i = 0; i < 3; ++i)
        d << "-- [" << lineText(lines[i]) << "][" << lengths[i] << "] ";
}

} // namespace

Model_GorskParam::Model_GorskParam()
{
    // Overrides the KeyInfo field defaults, so a new record holds the default faces.
    initKeyBoradData();
}

void Model_GorskParam::initKeyBoradData()
{
    forEachRowKey(*this, [](const RowKind &kind, int, int k, KeyInfo &key) {
        if (&kind == &kShortcutRow)
            setShortcutFace(key, k);
        else
            setFace(key, kind.face);
    });
    for (KeyInfo &key : stAllKeys)
        setFace(key, kCommonKey);
    for (const auto &s : kSpecialKeys)
        setFace(stAllKeys[s.key], s.face);
}

void Model_GorskParam::initShortcuts()
{
    for (auto &page : stShortcutKeys)
        for (int k = 0; k < RowKeyCount; ++k)
            setShortcutFace(page[k], k);
}

void Model_GorskParam::resetShortcutOled(int page, int key)
{
    // An out-of-range page or key is ignored rather than clamped.
    if (page < 0 || page >= PageCount || key < 0 || key >= RowKeyCount)
        return;
    setShortcutFace(stShortcutKeys[page][key], key);
}

void Model_GorskParam::initOLEDTest()
{
    forEachRowKey(*this, [](const RowKind &kind, int p, int k, KeyInfo &key) {
        // Numbers run 1..80 across the pages. Page 2, key 3 gives n = 16 × 2 + 3 + 1 = 36 on the
        // first line and 52 on the second.
        const int n = RowKeyCount * p + k + 1;
        setDisplay(key, 1, 10);
        setTestTexts(key, fitted(kind.testPattern, n, kind.testWidth), fitted(kind.testPattern, n + 16, kind.testWidth));
        setLengths(key, kind.testWidth, kind.testWidth);
    });
    for (int c = 0; c < AllKeyCount; ++c) {
        setDisplay(stAllKeys[c], 1, 10);
        setTestTexts(stAllKeys[c], fitted("C %1", c, 4), fitted("C %1", c, 4));
        setLengths(stAllKeys[c], 4, 4);
    }
    // Page 3 (key 300) takes u = 4, so it shows "U 4" and "U 14".
    for (int i = 1; i <= PageCount; ++i) {
        const int u = kTestPageUnits[i - 1];
        setTestTexts(stAllKeys[100 * i], fitted("U %1", u, 4), fitted("U %1", u + 10, 4));
        setLengths(stAllKeys[100 * i], 4, 4);
    }
    for (const auto &t : kTestFixedKeys) {
        setTestTexts(stAllKeys[t.key], t.first, t.second);
        stAllKeys[t.key].oLedShowMode = 1;
    }
}

void Model_GorskParam::initOLEDIconTest()
{
    // Only the display fields change, so texts and lengths from the last fill stay.
    forEachRowKey(*this, [](const RowKind &, int, int, KeyInfo &key) { setDisplay(key, 2, 37); });
    for (KeyInfo &key : stAllKeys)
        setDisplay(key, 2, 37);
}

void Model_GorskParam::printAllData(int pages, int group)
{
    // A pages value of 0 or below still dumps page 0.
    const int n = qBound(1, pages, int(PageCount));
    qDebug().noquote() << kDumpHeader;
    // Loops page, then key, then row, so lines from the rows interleave.
    for (int p = 0; p < n; ++p)
        for (int k = 0; k < RowKeyCount; ++k)
            for (const RowKind &kind : kRows)
                if (group == 0 || group == kind.group)
                    dumpKey(QString::fromLatin1(kind.dumpFormat), p, k, (this->*kind.row)[p][k]);
    const QString format = QString::fromLatin1(kAllKeyDumpFormat);
    // Only key codes 0..15 and the five page keys are dumped. Each is printed with 0 as page and
    // its loop index as key, which is 1..5 for the page keys.
    for (int i = 0; i < RowKeyCount; ++i)
        dumpKey(format, 0, i, stAllKeys[i]);
    for (int i = 1; i <= PageCount; ++i)
        dumpKey(format, 0, i, stAllKeys[100 * i]);
}
