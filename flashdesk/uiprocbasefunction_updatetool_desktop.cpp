/*
 * Reads update files, each a chain of sections, and keeps the last accepted sections in the static
 * file_list that every instance shares. readFile loads the whole file and points m_parseTarget at
 * a local list. getUpdateFileInfo then walks the headers, matches each 16-byte GUID against
 * m_guids, checks the payload sum and hands each section to splitUpdateFile, which appends it to
 * that local list. Only a non-empty result replaces file_list; when announced, it also becomes
 * m_announced, and refreshFileData later compares against that. The class also writes the log file
 * atomically and relays the language state.
 */
#include "uiprocbasefunction_updatetool_desktop.h"

#include "flashdesk_log_p.h"

#include "public_updatetool_desktop.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>
#include <QUrl>

// The constructor clears this list, so creating an instance empties it for every reader.
QList<model_update_tool> uiprocbasefunction_updatetool_desktop::file_list;
QMutex uiprocbasefunction_updatetool_desktop::file_listLock;

namespace {
// Kind words in the order of the GUID table; the index is the section's CHIP_ENUM.
const char *const kKindWords[7] = {"Mcu", "Fpga", "Video", "Font", "Edid", "Picture", "OSD"};

// Big-endian: the bytes 00 00 01 00 give 256.
quint32 be32(const uchar *p) { return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]); }

// Whether two section lists are the same sections: what the rows show and every byte the
// update writes (header and payload).
bool sameSections(const QList<model_update_tool> &a, const QList<model_update_tool> &b)
{
    // Order counts: the same sections in another order do not match.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const model_update_tool &x = a.at(i);
        const model_update_tool &y = b.at(i);
        // data holds the header and the payload, so comparing it also covers the GUID, the head
        // bytes and the stored checksum.
        if (x.name != y.name || x.kind != y.kind || x.address != y.address || x.version != y.version
            || x.length != y.length || x.data != y.data)
            return false;
    }
    return true;
}
} // namespace

uiprocbasefunction_updatetool_desktop::uiprocbasefunction_updatetool_desktop()
    : QObject(nullptr)
{
    // The order must match kKindWords: checkGuidType returns kKindWords[i] for the GUID at
    // m_guids[i].
    m_guids << QStringLiteral("5759ADA85CBB407792D98DFB63145AE7")  // Mcu
            << QStringLiteral("62057F97286345EC8A7BD2B38D9014EC")  // Fpga
            << QStringLiteral("85F77B73367B24C9B9DA732ADF4A23AE")  // Video
            << QStringLiteral("14DFFE0BC3CA4DCEB7D2ABA038539E14")  // Font
            << QStringLiteral("63057F97286345EC8A7BD2B38D9014EC")  // Edid
            << QStringLiteral("63057F97286345EC8A7BD2B38D9014ED")  // Picture
            << QStringLiteral("63057F97286345EC8A7BD2B38D9014EE"); // OSD
    qDebug() << "construction basefunction...";
    QMutexLocker l(&file_listLock);
    file_list.clear();
}

uiprocbasefunction_updatetool_desktop::~uiprocbasefunction_updatetool_desktop() {}

QList<model_update_tool> uiprocbasefunction_updatetool_desktop::getListInfo()
{
    // Returns a copy taken under the lock, so callers can iterate without holding it.
    QMutexLocker l(&file_listLock);
    return file_list;
}

QString uiprocbasefunction_updatetool_desktop::localPathFromUrl(const QString &str_url)
{
    if (str_url.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(str_url);
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    // Without a '%' there is nothing to decode, so a plain path is returned unchanged.
    if (!str_url.contains(QLatin1Char('%')))
        return str_url;
    const QString decoded = QUrl::fromPercentEncoding(str_url.toUtf8());
    // An existing raw path wins, then an existing decoded one. When neither exists, the raw form
    // is kept if its folder exists, so a new log file such as "/tmp/50%.log" keeps its name.
    if (QFileInfo::exists(str_url))
        return str_url;
    if (QFileInfo::exists(decoded))
        return decoded;
    if (QFileInfo(QFileInfo(str_url).absolutePath()).isDir())
        return str_url;
    return decoded;
}

bool uiprocbasefunction_updatetool_desktop::getFileUrl(QString str_url)
{
    return !readFile(localPathFromUrl(str_url), false, true).isEmpty();
}

bool uiprocbasefunction_updatetool_desktop::refreshFileData(QString str_url)
{
    const QList<model_update_tool> sections = readFile(localPathFromUrl(str_url), true, true);
    // The read is silent, so no rows are emitted again. A readable file with other sections still
    // replaces file_list, yet returns false.
    return !sections.isEmpty() && sameSections(sections, m_announced);
}

bool uiprocbasefunction_updatetool_desktop::getPebroFileUrl(int type)
{
    QString path;
    // A type outside 0 to 2 leaves the path empty, and readFile then fails without a message.
    switch (type) {
    case 0:
        path = QCoreApplication::applicationDirPath() + QStringLiteral("/Qt5Multimediad.dll");
        break;
    case 1:
        path = QCoreApplication::applicationDirPath() + QStringLiteral("/Qt5Quickd.dll");
        break;
    case 2:
        path = QCoreApplication::applicationDirPath() + QStringLiteral("/Qt5Testd.dll");
        break;
    default:
        break;
    }
    return !readFile(path, false, false).isEmpty();
}

QList<model_update_tool> uiprocbasefunction_updatetool_desktop::readFile(const QString &path, bool silent,
                                                                         bool reportOpenFailure)
{
    QFile file(path);
    QByteArray content;
    bool ok = !path.isEmpty() && file.open(QIODevice::ReadOnly);
    if (ok) {
        content = file.readAll();
        // A read error after a successful open counts as a failure to read.
        ok = file.error() == QFileDevice::NoError;
        file.close();
    }
    if (!ok) {
        qDebug() << "open error!";
        if (reportOpenFailure)
            emit send_Msg(tr("Get update file fail!"), 0);
        return {};
    }
    // Parsed aside first: a file without a single section must not empty the list.
    QList<model_update_tool> sections;
    // getUpdateFileInfo runs silent, so nothing is announced until the sections are accepted
    // below. The target is reset afterwards, so later direct calls append to file_list.
    m_parseTarget = &sections;
    getUpdateFileInfo(reinterpret_cast<uchar *>(content.data()), content.size(), 0, true);
    m_parseTarget = nullptr;
    if (sections.isEmpty()) {
        qCDebug(lcFlashdesk) << "no section in" << path;
        return sections;
    }
    {
        QMutexLocker l(&file_listLock);
        file_list = sections;
    }
    if (!silent) {
        m_announced = sections;
        for (const model_update_tool &s : sections)
            emit send_fileDetail(s.name, QLatin1String(kKindWords[qBound(0, s.kind, 6)]), s.address, s.version);
    }
    return sections;
}

void uiprocbasefunction_updatetool_desktop::getUpdateFileInfo(uchar *data, int length, int offset, bool silent)
{
    if (!data || length < 0)
        return;
    // The offset is 64-bit, so adding HeaderSize and a payload length cannot overflow.
    qint64 s = offset;
    while (s >= 0 && s < length) {
        const uchar *h = data + s;
        if (length - s < HeaderSize) {
            qCDebug(lcFlashdesk) << "section header cut short at" << s;
            return;
        }

        QString guid;
        for (int i = 0; i < 16; ++i)
            guid += QStringLiteral("%1").arg(uint(h[i]), 2, 16, QLatin1Char('0')).toUpper();
        qDebug() << "GUID:" << guid;
        const QString kindWord = checkGuidType(guid);
        if (kindWord.isEmpty()) {
            qDebug() << "guid error!";
            emit send_Msg(tr("Get guid info fail!"), 0);
            return;
        }

        QString headText;
        for (int i = 16; i < 24; ++i)
            headText += QString::number(uint(h[i]), 16).toUpper();

        QString name;
        // At most 16 name bytes from offset 32, ending at the first zero byte.
        for (int i = 32; i < 48 && h[i] != 0; ++i)
            name += QChar::fromLatin1(char(h[i]));

        const quint32 payloadLen = be32(h + 48);
        // The address is little-endian (bytes 34 12 give 0x1234); the version pads its second byte
        // to two digits (1 and 5 give "1.05"); the stored sum is big-endian.
        const int address = int(h[52]) | int(h[53]) << 8;
        const QString version = QStringLiteral("%1.%2").arg(uint(h[64])).arg(uint(h[65]), 2, 10, QLatin1Char('0'));
        const quint16 storedSum = quint16(h[80] << 8 | h[81]);
        qDebug() << QStringLiteral("%1 %2 %3 %4")
                        .arg(uint(h[48]), 2, 16, QLatin1Char('0'))
                        .arg(uint(h[49]), 2, 16, QLatin1Char('0'))
                        .arg(uint(h[50]), 2, 16, QLatin1Char('0'))
                        .arg(uint(h[51]), 2, 16, QLatin1Char('0'))
                 << "fileid[0]" << h[52] << "fileid[1]" << h[53] << "checksum[0]" << h[80] << "checksum[1]"
                 << h[81] << "checksum:" << storedSum << "extend1:" << 0 << "extend2:" << 0;

        // Compared in 64 bits, so a huge stored length cannot wrap around and pass.
        if (quint64(payloadLen) > quint64(length - s - HeaderSize)) {
            qCDebug(lcFlashdesk) << "section payload runs past the end of the file at" << s;
            return;
        }
        const int len = int(payloadLen);
        quint16 sum = 0;
        // Only payload bytes are summed, wrapping at 65536; the header is not included.
        for (int i = 0; i < len; ++i)
            sum = quint16(sum + h[HeaderSize + i]);
        // A wrong sum ends parsing without a message; sections accepted before stay.
        if (sum != storedSum)
            return;

        splitUpdateFile(guid, headText, name, len, address, version, 0, 0,
                        QByteArray(reinterpret_cast<const char *>(h), HeaderSize + len), kindWord, silent);
        // The next section starts right after this payload.
        s += HeaderSize + qint64(len);
    }
}

QString uiprocbasefunction_updatetool_desktop::checkGuidType(QString guid)
{
    if (guid.isEmpty())
        return QString();
    for (int i = 0; i < m_guids.size(); ++i)
        if (m_guids.at(i) == guid)
            return QLatin1String(kKindWords[i]);
    return QString();
}

void uiprocbasefunction_updatetool_desktop::splitUpdateFile(QString guid, QString headText, QString name, int length,
                                                            int address, QString version, int value1, int value2,
                                                            QByteArray data, QString kindWord, bool silent)
{
    model_update_tool record;
    record.name = name;
    // Stays 0 when kindWord matches none of the seven words.
    record.kind = 0;
    for (int i = 0; i < 7; ++i)
        if (kindWord == QLatin1String(kKindWords[i]))
            record.kind = i;
    record.guid = guid;
    record.headText = headText;
    record.length = length;
    record.version = version;
    record.value1 = value1;
    record.value2 = value2;
    record.address = address;
    record.data = data;
    if (!silent)
        emit send_fileDetail(name, kindWord, address, version);
    if (m_parseTarget) {
        m_parseTarget->append(record);
        return;
    }
    QMutexLocker l(&file_listLock);
    file_list.append(record);
}

bool uiprocbasefunction_updatetool_desktop::setCheckSum(uchar *data, int length, ushort sum)
{
    quint16 total = 0;
    // The same 16-bit wrapping sum as the parser uses; null data sums to 0.
    for (int i = 0; data && i < length; ++i)
        total = quint16(total + data[i]);
    return total == sum;
}

void uiprocbasefunction_updatetool_desktop::saveLogFile(QString str_log, QString str_url)
{
    const QString path = localPathFromUrl(str_url);
    qDebug() << "str url:" << path;
    // QSaveFile writes aside and replaces the target only on commit, so a failed write leaves the
    // old file as it was.
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qDebug() << "open file error...";
        emit send_Msg(tr("Save log file fail!"), 0);
        return;
    }
    QTextStream out(&file);
    out.setCodec(QTextCodec::codecForName("UTF-8"));
    out << str_log;
    out.flush();
    // Both the stream status and the commit are checked, so a short write is also reported.
    if (out.status() != QTextStream::Ok || !file.commit()) {
        qCDebug(lcFlashdesk) << "write file error..." << file.errorString();
        emit send_Msg(tr("Save log file fail!"), 0);
    }
}

void uiprocbasefunction_updatetool_desktop::get_initLan()
{
    emit send_update_trans(public_updatetool_Desktop::languageState());
}

void uiprocbasefunction_updatetool_desktop::updateTrans()
{
    emit send_update_trans(public_updatetool_Desktop::switchLanguage());
}
