#ifndef UIPROCBASEFUNCTION_UPDATETOOL_DESKTOP_H
#define UIPROCBASEFUNCTION_UPDATETOOL_DESKTOP_H

#include "flashdesk_global.h"

#include "model_update_tool.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

// Reads update files into their sections and saves the update log.
// An update file is a chain of sections, each a 128-byte header and its payload.
class FLASHDESK_EXPORT uiprocbasefunction_updatetool_desktop : public QObject
{
    Q_OBJECT
public:
    static const int HeaderSize = 128;

    uiprocbasefunction_updatetool_desktop();
    ~uiprocbasefunction_updatetool_desktop() override;

    // Sections of the last update file read, in file order. Guarded by file_listLock;
    // readers take a copy through getListInfo.
    static QList<model_update_tool> file_list;
    static QMutex file_listLock;
    static QList<model_update_tool> getListInfo();

    // Parses the sections from `offset` on. Stops at an unknown GUID (with a message), at a
    // wrong checksum, or where a header or payload would run past `length` (silently);
    // sections accepted before stay in the list.
    void getUpdateFileInfo(uchar *data, int length, int offset, bool silent);
    QString checkGuidType(QString guid);
    void splitUpdateFile(QString guid, QString headText, QString name, int length, int address, QString version,
                         int value1, int value2, QByteArray data, QString kindWord, bool silent);
    bool setCheckSum(uchar *data, int length, ushort sum);

    // A local path from what the interface passes: a file URL is decoded; a plain path is
    // kept, or percent-decoded when only the decoded form names an existing file.
    static QString localPathFromUrl(const QString &str_url);

public slots:
    // Reads the file and announces its sections. A file that cannot be read or gives no
    // section is refused (false): the list and what was announced before stay as they were.
    bool getFileUrl(QString str_url);
    // Reads the file again without announcing. True only when it gives the very sections
    // announced last (count, and each one's header and payload bytes); a file that cannot be
    // read or gives no section leaves the list as it was.
    bool refreshFileData(QString str_url);
    // Reads and announces a built-in file; false when it is missing or gives no section.
    bool getPebroFileUrl(int type);
    // Replaces the file's content with the log; a failure is reported through send_Msg.
    void saveLogFile(QString str_log, QString str_url);
    // Language: reports the current one, or switches between Chinese and English.
    void get_initLan();
    void updateTrans();

signals:
    void send_fileDetail(QString str_fileName, QString str_fileType, int m_fileId, QString str_fileNewVersion);
    void send_Msg(QString str_msg, int msg_type);
    void send_update_trans(int font_type);

private:
    // The sections of the file at `path`; when there are any they replace file_list (and are
    // announced unless `silent`). Empty when the file cannot be read or gives none.
    QList<model_update_tool> readFile(const QString &path, bool silent, bool reportOpenFailure);

    QStringList m_guids;
    // The sections last announced: what the interface's rows show.
    QList<model_update_tool> m_announced;
    // Where parsed sections go while a file is read; file_list otherwise.
    QList<model_update_tool> *m_parseTarget = nullptr;
};

#endif
