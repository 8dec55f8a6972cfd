#ifndef UIPROCTASKDEAL_UPDATETOOL_DESKTOP_H
#define UIPROCTASKDEAL_UPDATETOOL_DESKTOP_H

#include "flashdesk_global.h"

#include "commandwatch_p.h"
#include "dal_updatetool.h"
#include "stoppableworker.h"

#include "model_protocoldata.h"
#include "model_update_tool.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

// The firmware-update engine: writes the sections of the update file into the device block by
// block, watches every update command, reopens the link when a command goes unanswered and
// reports progress, states, log lines and the device's identity to the interface.
class FLASHDESK_EXPORT UiprocTaskDeal_UpdateTool_Desktop : public QObject
{
    Q_OBJECT
public:
    enum TASK_RET_CODE {
        TimeOut = 0,
        Success = 1,
        Fail = 2,
        Wait = 3,
        Skip = 4,
        Start = 5,
        COMFail = 6,
        Termination = 7,
        NSSkip = 8,
        Stop = 9,
    };
    Q_ENUM(TASK_RET_CODE)

    // The update commands that carry a watchdog; bit (1 << value) in the flag sets.
    enum FLAG_ENUM {
        FLAG_GOTO_BOOTLOADER = 0,
        FLAG_WRITE_DATA = 1,
        FLAG_READ_BLOCKSIZE = 2,
    };

    enum LOG_ENUM {
        LOG_RECV_CMD = 0,
        LOG_SEND_CMD = 1,
        LOG_RECV_GOTO_BOOTLOADER = 2,
        LOG_SEND_GOTO_BOOTLOADER = 3,
        LOG_RECV_READ_BLOCKSIZE = 4,
        LOG_SEND_READ_BLOCKSIZE = 5,
        LOG_SEND_READ_VERSION = 6,
        LOG_RECV_READ_VERSION = 7,
        LOG_RECV_WRITE_DATA = 8,
        LOG_SEND_WRITE_DATA = 9,
        LOG_CMD_TIMEOUT = 10,
    };

    explicit UiprocTaskDeal_UpdateTool_Desktop(QObject *parent = nullptr);
    ~UiprocTaskDeal_UpdateTool_Desktop() override;

    Q_INVOKABLE void connectBIZ();
    Q_INVOKABLE void disconnectBIZ();
    Q_INVOKABLE bool f_updateOneChip(int index);
    Q_INVOKABLE bool f_updateManyChip(QString index_str, int fileNum);
    Q_INVOKABLE void f_stopUpdate();
    Q_INVOKABLE void f_breakUpdate();
    Q_INVOKABLE void f_getOldVerSion();
    Q_INVOKABLE void f_getPebroOldVerSion();
    Q_INVOKABLE void f_setPebro(bool state);

    // Locked accessors.
    void setStopUpgrade(bool stop);
    void setFlag_DATATaskCode(TASK_RET_CODE code);
    void setFlag_FileTaskCode(TASK_RET_CODE code);
    void clearReTryCount();
    int addreTryCount();
    void setRestartFlag(bool ok);

    // Command texts and log lines.
    static QString produceCmds(bool sent, const model_Protocoldata &record);
    static QByteArray changeData(bool sent, const QByteArray &frame);
    void produceLogs(LOG_ENUM log, CHIP_ENUM chipType, const QString &command);
    void produceTaskLogs(const model_update_tool &section, TASK_RET_CODE state);
    static QString f_getTaskRetState(TASK_RET_CODE state);
    static QString f_getChipName(CHIP_ENUM chipType);
    static QString f_getSigelFile_TaskMsgStr(TASK_RET_CODE state, const model_update_tool &section);

    static quint16 getBlockSizeByIndex(uchar index);
    // The device name of a device-type code; "UnknownType" for a code without a name.
    static QString deviceNameOf(uint code);

    // Copies of the shared texts (also read by the worker threads).
    QString lastSendCmd() const;
    QString lastRecvCmd() const;
    quint16 blockSizeOf(int chipType) const;

public slots:
    void taskCmdProcess(void *pvData);
    void taskGetSendCmd(void *pvData);
    void slot_reStartOpenCommunite();
    void slot_closeCONNECT();

signals:
    void sendUpdateCurChipNum(int index);
    void sendUpdateProcessValue(double per);
    void sendUpdateAllProcessValue(double per);
    void sendUpdateLog(QString logStr);
    void sendUpdateState(int index, QString stateStr, int stateType);
    void sendUpdateDone();
    void sendUpdateVersion(int index, QString ver);
    void sendUpdateDeviceInfo(QString deviceInfo);
    void sendNotJUVRA();
    void sendUpdateDeviceName(QString deviceName);
    void sendUpdateDeviceSN(QString sn);
    void sendUpdateConnectState(bool state);
    void sendUpdateFail(QString err_msg);
    void sendDeviceType(int deviceType);
    void sendHardwareVersion(int m_HardwareVersion);
    void sig_reStartCONNECT();
    void sig_closeCONNECT();

private:
    // Update threads
    void td_f_updateOneChip(int index, QList<model_update_tool> list);
    void td_f_updateManyChip(QList<int> indices, QList<model_update_tool> list);
    TASK_RET_CODE f_updateMany_oneChip(int index, const QList<model_update_tool> &list);
    TASK_RET_CODE runSection(const model_update_tool &section);
    void endReport(TASK_RET_CODE state);

    // Section writers and the watchdog
    void td_writeMcuData(const model_update_tool &section);
    void td_writeChipData(const model_update_tool &section);
    bool readBlockSize();
    bool writeBlocks(const model_update_tool &section, bool mcu);
    void cmdTimeOut(FLAG_ENUM kind, int seq, int ms);
    // Waits `ms` unless the sequence value of `kind` moves on from `seq` (reply, break) or the
    // object is being destroyed; true when it is still `seq` afterwards.
    bool waitWhileCurrent(FLAG_ENUM kind, int seq, int ms);

    // Marks `kind` as sent and awaited, starts its watchdog and queues the command. Refused
    // (returns false, nothing queued) once the update has been broken off.
    bool sendWatched(FLAG_ENUM kind, int ms);
    void queueCommand(FLAG_ENUM kind, int ms, int blockNum, const QByteArray &block, quint8 chipType,
                      quint8 chipAddr);
    // What a command marked sent goes out with, copied while the watch was held.
    struct SentCommand
    {
        int seq = 0;
        int blockNum = 0;
        QByteArray block;
        quint8 chipType = 0;
        quint8 chipAddr = 0;
    };
    // Sets the bits of `kind` and the command state Wait, the watch held as `s`.
    SentCommand markSentLocked(CommandWatch::Locked &s, FLAG_ENUM kind);
    // Starts the watchdog of a command marked sent, then queues it with time-out `ms`.
    void launch(FLAG_ENUM kind, int ms, const SentCommand &sent);
    // Settles a pending `kind` for its reply: advances its sequence, clears its bits and sets
    // the command state. False when the kind was not pending. A write reply (number `replyNo`
    // in the queue's order) settles only a block that went to the link before it came in.
    // `packet` is the packet number a write acknowledgement names (DAT3 | DAT4 << 8), -1 if none.
    bool settleByReply(FLAG_ENUM kind, TASK_RET_CODE code, qint64 replyNo = 0, int packet = -1);
    // Acknowledgements that must name rising packet numbers before a device is taken to echo
    // them; from then on one naming an earlier block is a copy or a late answer.
    static constexpr int kEchoEvidence = 3;
    static bool isLateCopyLocked(const CommandWatch::State &s, int packet);
    static void noteEchoLocked(CommandWatch::State &s, int packet);
    // Ends `kind` as in flight: advances its sequence (its watchdog stands down) and clears its
    // bits in both flag sets. Returns the new sequence value.
    static int clearLocked(CommandWatch::State &s, FLAG_ENUM kind);
    // clearLocked, then the command state `code`.
    void settleLocked(CommandWatch::Locked &s, FLAG_ENUM kind, TASK_RET_CODE code);
    // The queue reports a block write sent: the pending block, if it is this one, is on the
    // link. True when a reply that came in meanwhile has settled it.
    bool noteWriteSent(const model_Protocoldata &cmd);
    // Waits until no update command is left in the send queue.
    void waitForQueuedUpdateCommands();
    TASK_RET_CODE dataTaskCode() const;
    TASK_RET_CODE fileTaskCode() const;
    bool stopUpgrade() const;
    bool restartFlag() const;
    bool isPebro() const;

    void f_dealDeviceType(uint code);
    void f_dealReadBlockSize(uchar code, quint16 size, bool ok);
    void f_dealReadVersion(uchar code, uchar address, quint16 version);

    // Sleeps `ms`; false when the object is being destroyed.
    bool pause(int ms);
    // Waits until the command in flight has ended (a reply, its watchdog, a break), at most
    // the command poll time, or the object is being destroyed; false then.
    bool waitForCommand();
    bool closing() const { return m_watch.closed(); }
    void startThread(std::function<void()> body);
    void setLastSendCmd(const QString &text);
    void setLastRecvCmd(const QString &text);

    quint16 m_fileNum = 0;
    std::atomic<int> m_fileDoneNum{0};
    int m_curFileSize = 0;
    quint32 m_SignelWritedSize = 0;

    // The command state, both flag sets, the sequence counters, the block being written and
    // the block sizes, under one lock.
    mutable CommandWatch m_watch;

    TASK_RET_CODE m_fileTaskCode = Wait;
    int m_reTryCount = 0;
    bool m_isPebro = false;
    bool m_stopUpgrade = false;
    bool m_restartFlag = false;
    mutable QMutex m_reTryMutex;
    mutable QMutex m_fileCodeMutex;
    mutable QMutex m_stopMutex;
    mutable QMutex m_pebroMutex;

    mutable QMutex m_cmdTextMutex;
    QString m_lastSendCmd;
    QString m_lastRecvCmd;

    // Worker threads: the update thread and the watchdogs; all joined before destruction.
    StoppableWorker m_threads;
    std::atomic<bool> m_updating{false};
};

#endif
