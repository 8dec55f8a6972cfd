#ifndef UIPROC_OSDSET_DESKTOP_H
#define UIPROC_OSDSET_DESKTOP_H

#include "flashdesk_global.h"

#include "dal_updatetool.h"
#include "stoppableworker.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

// The OSD page's class: renders two text lines into one-bit rows, sends the parameter
// record and the rows to the device, counts the row acknowledgements, saves or clears
// overlays on the device, and writes OSD files and OSD configuration files.
class FLASHDESK_EXPORT Uiproc_OSDSet_Desktop : public QObject
{
    Q_OBJECT
public:
    enum ENUM_PARAM {
        PARAM_OSD_SWITCH = 0,
        PARAM_OSD_POSX,
        PARAM_OSD_POSY,
        PARAM_OSD_SIZEX,
        PARAM_OSD_SIZEY,
        PARAM_OSD_FontFamilyStr,
        PARAM_OSD_FontSIZE_1,
        PARAM_OSD_FontSIZE_2,
        PARAM_OSD_FontStyle,
        PARAM_OSD_FontStrikeOut,
        PARAM_OSD_FontUnderLine,
        PARAM_OSD_FontAlignment,
        PARAM_OSD_FontColor,
        PARAM_OSD_BgColor,
        PARAM_OSD_FontTransparent,
        PARAM_OSD_BgTransparent,
        PARAM_OSD_InputInfo_1,
        PARAM_OSD_InputInfo_2,
        PARAM_OSD_RollSpeed,
        PARAM_OSD_RollArow,
        PARAM_OSD_NUM
    };
    Q_ENUM(ENUM_PARAM)

    static const int ParamRecordSize = 27;

    // One rendering: the parameter record and the row records back to back.
    struct Rendered
    {
        bool ok = false;
        int width = 0;
        int height = 0;
        QByteArray params;
        QByteArray rows;
    };

    explicit Uiproc_OSDSet_Desktop(QObject *parent = nullptr);
    ~Uiproc_OSDSet_Desktop() override;

    // Starts an apply on a thread of its own and returns at once. Refused, with a message,
    // while rows of an earlier apply are outstanding. Destroying the object stops an apply
    // between two rows.
    Q_INVOKABLE void setApplyOsd(QJsonObject json_Data);
    Q_INVOKABLE void saveOsdtoDevice(int index);
    Q_INVOKABLE void clearOsdtoDevice(int index);
    Q_INVOKABLE void connectBIZ();
    Q_INVOKABLE void disconnectBIZ();
    Q_INVOKABLE QJsonObject getParamStrJson();

    // OSD file: the parameter record followed by the row records; replaces the old file.
    Q_INVOKABLE bool saveToComputer(QString fileName, QJsonObject json_Data);
    // OSD configuration file (INI); false when it could not be written.
    Q_INVOKABLE bool saveConfigFile(QString fileName, QJsonObject jsonObject);
    Q_INVOKABLE bool loadConfigFile(QString fileName);

    // The apply's body; returns the failure message, or an empty text. Pauses between rows
    // on the apply worker, so a stop ends it before the next row.
    QString td_setApplyOsd(QJsonObject json_Data);
    QFont getFont(int line, QJsonObject settings);
    QString f_getParamStr(ENUM_PARAM param);
    void initJson();
    void clearWriteCount();
    int addWritCount();
    void setNeedWritNum(int writ_num);

    // Renders the settings into the records. Stores the bitmap height as PARAM_OSD_SIZEY
    // and announces it with updateData (queued when called off the object's thread).
    Rendered renderOsd(const QJsonObject &settings);
    // Row records of a painted picture: a pixel whose red, green or blue is not 0 is text.
    static QByteArray packRows(const QImage &image);
    static QByteArray buildParamRecord(const QJsonObject &settings, int bitmapWidth, int bitmapHeight);
    QJsonObject paramJson() const;

public slots:
    void taskCmdProcess(void *pvData);

signals:
    void updateData(int ParamType, QJsonObject json);
    void sendMsg(QString str);
    void sig_updateOsdHeight(int value);

private:
    enum ApplyPhase { ApplyIdle, ApplyWaitParams, ApplyRows };

    int needWritNum();
    void announce(int param, const QJsonObject &json);

    QJsonObject m_paramJson;
    QJsonObject m_paramStrJson;
    int m_writCount = 0;
    int m_needWritNum = 0;
    QMutex m_writCountMutex;
    QMutex m_needWritNumMutex;
    Dal_UpdateTool m_dalUpdateTool;

    mutable QMutex m_paramJsonMutex;
    std::atomic<bool> m_applyRunning{false};
    std::atomic<int> m_applyPhase{ApplyIdle};
    QElapsedTimer m_applyClock;
    // The apply thread. It only queues commands and posts to this object's thread, never
    // waiting for it, so a plain join cannot deadlock; and no events are handled inside the
    // destructor.
    StoppableWorker m_applyWorker{StoppableWorker::Join::Plain};
};

#endif
