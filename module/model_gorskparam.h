#ifndef MODEL_GORSKPARAM_H
#define MODEL_GORSKPARAM_H

#include "module_global.h"

#include <QMap>
#include <QtGlobal>

// One key of the Gorsk keyboard: its LED and its OLED display. The command set
// copies these bytes by position, so order and widths are fixed (101 bytes).
struct KeyInfo
{
    quint8 color = 0;
    quint8 mode = 0;
    quint8 bright = 7;
    quint8 oLedShowMode = 1; // 1 text lines, 2 icon
    quint8 icon = 0;
    quint8 firstLen = 0;
    quint8 secondLen = 0;
    quint8 thirdLen = 0;
    char firstString[31] = {};
    char secondString[31] = {};
    char thirdString[31] = {};
};
static_assert(sizeof(KeyInfo) == 101, "a key is 101 bytes");

// Value record of the Gorsk control keyboard: five rows of keys for five pages,
// every key by key code, and a few status values.
class MODULE_EXPORT Model_GorskParam
{
public:
    enum { PageCount = 5, RowKeyCount = 16, AllKeyCount = 600, LineSize = 31 };

    Model_GorskParam();

    void initKeyBoradData();
    void initShortcuts();
    void resetShortcutOled(int page, int key);
    void initOLEDTest();
    void initOLEDIconTest();
    void printAllData(int pages, int group);

    // Bytes of a text line that the fillers clear and that the command set sends
    // in its fixed-width format; used clamped to LineSize.
    static int gOledLength;

    int nSearchTimeOut = 3000;
    int nTimeOut = 3000;
    int nReservedValue = -1;
    quint8 nLockStatus = 0;
    int nKeyBoardType = 0; // 605: 13-key shortcut row
    KeyInfo stPresetKeys[PageCount][RowKeyCount];
    KeyInfo stShortcutKeys[PageCount][RowKeyCount];
    KeyInfo stLayerKeys[PageCount][RowKeyCount];
    KeyInfo stOutputKeys[PageCount][RowKeyCount];
    KeyInfo stInputKeys[PageCount][RowKeyCount];
    KeyInfo stAllKeys[AllKeyCount];
    QMap<int, int> mapKey;
};

#endif
