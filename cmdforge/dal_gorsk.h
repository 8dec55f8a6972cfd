#ifndef DAL_GORSK_H
#define DAL_GORSK_H

#include "cmdforge_global.h"

#include "bytesenderfamily.h"
#include "model_gorskparam.h"

#include <QObject>

extern template class CMDFORGE_EXPORT cmdforge::ByteSenderFamily<Model_GorskParam>;

// Command set of the Gorsk control keyboard (device type 0x400000): running and lock state,
// versions and T-bar, and the lights and displays of its keys, one key or one page of a key
// group at a time. Key groups: 1 preset, 2 shortcut, 3 layer, 5 output, 6 input keys, each
// in pages 0 to 4; any other group number names a key of the common table by its code.
// While the keyboard is not connected only its start-up commands are queued. A key or page
// outside its table queues nothing.
class CMDFORGE_EXPORT Dal_Gorsk : public QObject, public cmdforge::ByteSenderFamily<Model_GorskParam>
{
    Q_OBJECT
public:
    Dal_Gorsk();
    ~Dal_Gorsk() override;

    // The search records one at a time
    void searchDeviceType(Model_GorskParam p);
    void searchSn(Model_GorskParam p);

    // Keyboard state, versions and T-bar
    void setTbarCalibration(Model_GorskParam p, int on);
    void getSN(Model_GorskParam p);
    void read_MCU_VerSion(Model_GorskParam p);
    void setRuningStatus(Model_GorskParam p);
    void getRuningStatus(Model_GorskParam p);
    void setLockStatus(Model_GorskParam p);
    void getLockStatus(Model_GorskParam p);
    void saveCurrentStatus(Model_GorskParam p);
    void setFactory(Model_GorskParam p);
    void setRestart(Model_GorskParam p);
    void getKeyBoardVersion(Model_GorskParam p);
    void setTbarRate(Model_GorskParam p, int rate);
    void setWembaSave(Model_GorskParam p);
    void getKeyBoardTbarValue(Model_GorskParam p);
    void getKeyLed(Model_GorskParam p);
    void getGroupKeyLed(int type, Model_GorskParam p);
    void getGroupKeyOled(int type, Model_GorskParam p);

    // Key lights and displays
    void setKeyLed(int type, int page, int key, Model_GorskParam p);
    void setGroupKeyLed(int type, int page, Model_GorskParam p);
    void setInputGropLed(int page, Model_GorskParam p);
    void setGroupKeyOled(int type, int page, Model_GorskParam p);
    void setGroupKeyOled_3R(int type, int page, Model_GorskParam p);
    void setKeyLed_New(int type, int page, int key, Model_GorskParam p);
    void setKeyOled_New(int type, int page, int key, Model_GorskParam p);
    void setKeyOled_3R(int type, int page, int key, Model_GorskParam p);
    void getKeyLed_New(int key, Model_GorskParam p);
    void getKeyOled_New(int key, Model_GorskParam p);
};

#endif
