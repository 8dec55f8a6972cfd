/*
 * Renders two configured text lines into a black and white bitmap, packs it into one record per
 * row, and either writes it to a file or sends a parameter record followed by the rows to the
 * device. The device apply runs td_setApplyOsd on m_applyWorker, while taskCmdProcess, once
 * connectBIZ has linked it, counts the replies: the first parameter acknowledgement moves
 * m_applyPhase from ApplyWaitParams to ApplyRows, and ApplyIdle is reached when the row
 * acknowledgements reach needWritNum. m_paramJson is shared between threads under its mutex, and
 * its changes are published through updateData, queued to the object's thread when raised
 * elsewhere. kConfigKeys maps the settings to ini keys for saving and loading configuration files.
 */
#include "uiproc_osdset_desktop.h"

#include "flashdesk_log_p.h"

#include "bizlink_p.h"
#include "picturefile_p.h"

#include "biz_cmdswork.h"
#include "model_protocoldata.h"
#include "flashdesk_timing.h"
#include "utility_inifile.h"

#include <QColor>
#include <QDebug>
#include <QFile>
#include <QFontMetrics>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QPainter>
#include <QThread>

#include <algorithm>

namespace {

// A bitmap wider or taller than this is refused, since both sizes are written into 16-bit fields.
const int FieldLimit = 0xFFFF; // the bitmap size travels in 16-bit fields

// Returns missing when the key is absent or its value is not a number.
int intOf(const QJsonObject &s, const char *key, int missing) { return s.value(QLatin1String(key)).toInt(missing); }
QString textOf(const QJsonObject &s, const char *key) { return s.value(QLatin1String(key)).toString(); }
// A key that is absent or not a JSON boolean gives false.
bool boolOf(const QJsonObject &s, const char *key) { return s.value(QLatin1String(key)).toBool(false); }

// Any text that QColor cannot parse falls back to black.
QColor colourOf(const QJsonObject &s, const char *key)
{
    const QColor c(textOf(s, key));
    return c.isValid() ? c : QColor(Qt::black);
}

// One row of the OSD configuration file.
struct ConfigKey
{
    // Key name inside the PARAMS group of the ini file.
    const char *ini;
    // Key in the settings JSON that saveConfigFile reads.
    const char *setting;
    // Parameter whose name from f_getParamStr becomes the key in the JSON that loadConfigFile
    // publishes.
    Uiproc_OSDSet_Desktop::ENUM_PARAM param;
    // Chooses how the value is written to and parsed from the ini file.
    enum Kind { Int, Text, Bool } kind;
};

// Saving and loading both walk this table in this order.
const ConfigKey kConfigKeys[] = {
    {"Switch", "checkBox_OSDState", Uiproc_OSDSet_Desktop::PARAM_OSD_SWITCH, ConfigKey::Int},
    {"PosX", "posX", Uiproc_OSDSet_Desktop::PARAM_OSD_POSX, ConfigKey::Int},
    {"PosY", "posY", Uiproc_OSDSet_Desktop::PARAM_OSD_POSY, ConfigKey::Int},
    {"Width", "width", Uiproc_OSDSet_Desktop::PARAM_OSD_SIZEX, ConfigKey::Int},
    {"Height", "height", Uiproc_OSDSet_Desktop::PARAM_OSD_SIZEY, ConfigKey::Int},
    {"FontFamily", "fontFamilyStr", Uiproc_OSDSet_Desktop::PARAM_OSD_FontFamilyStr, ConfigKey::Text},
    {"FontStyle", "fontStyle", Uiproc_OSDSet_Desktop::PARAM_OSD_FontStyle, ConfigKey::Int},
    {"FontAlignment", "alignment", Uiproc_OSDSet_Desktop::PARAM_OSD_FontAlignment, ConfigKey::Int},
    {"FontStrikeout", "isStrikeOut", Uiproc_OSDSet_Desktop::PARAM_OSD_FontStrikeOut, ConfigKey::Bool},
    {"FontUnderline", "isUnderLine", Uiproc_OSDSet_Desktop::PARAM_OSD_FontUnderLine, ConfigKey::Bool},
    {"FontColor", "fontColor", Uiproc_OSDSet_Desktop::PARAM_OSD_FontColor, ConfigKey::Text},
    {"BgColor", "bgColor", Uiproc_OSDSet_Desktop::PARAM_OSD_BgColor, ConfigKey::Text},
    {"FontSize_1", "fontSize_0", Uiproc_OSDSet_Desktop::PARAM_OSD_FontSIZE_1, ConfigKey::Int},
    {"FontSize_2", "fontSize_1", Uiproc_OSDSet_Desktop::PARAM_OSD_FontSIZE_2, ConfigKey::Int},
    {"InputInfo_1", "inputInfo1", Uiproc_OSDSet_Desktop::PARAM_OSD_InputInfo_1, ConfigKey::Text},
    {"InputInfo_2", "inputInfo2", Uiproc_OSDSet_Desktop::PARAM_OSD_InputInfo_2, ConfigKey::Text},
    {"FontTransparent", "fontTransparent", Uiproc_OSDSet_Desktop::PARAM_OSD_FontTransparent, ConfigKey::Int},
    {"BgTransparent", "bgTransparent", Uiproc_OSDSet_Desktop::PARAM_OSD_BgTransparent, ConfigKey::Int},
    {"RollSpeed", "rollSpeed", Uiproc_OSDSet_Desktop::PARAM_OSD_RollSpeed, ConfigKey::Int},
    {"RollArow", "rollArow", Uiproc_OSDSet_Desktop::PARAM_OSD_RollArow, ConfigKey::Int},
};

} // namespace

Uiproc_OSDSet_Desktop::Uiproc_OSDSet_Desktop(QObject *parent)
    : QObject(parent)
{
    // QMetaEnum::fromType requires ENUM_PARAM to be registered as a Q_ENUM; each value 0 to
    // PARAM_OSD_NUM - 1 is stored under its number as text, with its enumerator name as value.
    const QMetaEnum me = QMetaEnum::fromType<ENUM_PARAM>();
    for (int v = 0; v < PARAM_OSD_NUM; ++v)
        m_paramStrJson.insert(QString::number(v), QString::fromLatin1(me.valueToKey(v)));
}

Uiproc_OSDSet_Desktop::~Uiproc_OSDSet_Desktop()
{
    // Cuts the row interval short: closing during an apply does not wait out the rows.
    m_applyWorker.stop();
}

QJsonObject Uiproc_OSDSet_Desktop::getParamStrJson()
{
    return m_paramStrJson;
}

QString Uiproc_OSDSet_Desktop::f_getParamStr(ENUM_PARAM param)
{
    // Out-of-range values give an empty name instead of a lookup.
    if (param < 0 || param >= PARAM_OSD_NUM)
        return QString();
    return m_paramStrJson.value(QString::number(int(param))).toString();
}

void Uiproc_OSDSet_Desktop::initJson()
{
    QMutexLocker l(&m_paramJsonMutex);
    // Locked because the worker thread writes m_paramJson while rendering.
    m_paramJson = QJsonObject();
}

QJsonObject Uiproc_OSDSet_Desktop::paramJson() const
{
    QMutexLocker l(&m_paramJsonMutex);
    // Returns a copy taken under the lock, so the caller can use it after the lock is released.
    return m_paramJson;
}

void Uiproc_OSDSet_Desktop::clearWriteCount()
{
    // The counter and the target have their own mutexes because the worker sets them while replies
    // are counted on another thread.
    QMutexLocker l(&m_writCountMutex);
    m_writCount = 0;
}

int Uiproc_OSDSet_Desktop::addWritCount()
{
    QMutexLocker l(&m_writCountMutex);
    return ++m_writCount;
}

void Uiproc_OSDSet_Desktop::setNeedWritNum(int writ_num)
{
    QMutexLocker l(&m_needWritNumMutex);
    m_needWritNum = writ_num;
}

int Uiproc_OSDSet_Desktop::needWritNum()
{
    QMutexLocker l(&m_needWritNumMutex);
    return m_needWritNum;
}

// On the object's own thread the signal is emitted at once; from the worker it is queued with a
// copy of json, so slots still run on the object's thread.
void Uiproc_OSDSet_Desktop::announce(int param, const QJsonObject &json)
{
    if (QThread::currentThread() == thread()) {
        emit updateData(param, json);
        return;
    }
    QMetaObject::invokeMethod(this, [this, param, json]() { emit updateData(param, json); }, Qt::QueuedConnection);
}

QFont Uiproc_OSDSet_Desktop::getFont(int line, QJsonObject settings)
{
    QFont font;
    font.setFamily(textOf(settings, "fontFamilyStr"));
    // 0 keeps the style normal, 1 adds weight 75, 2 is italic; any other value, including the
    // default 10 for a missing key, leaves the font's own style.
    switch (intOf(settings, "fontStyle", 10)) {
    case 0:
        font.setStyle(QFont::StyleNormal);
        break;
    case 1:
        font.setStyle(QFont::StyleNormal);
        font.setWeight(75);
        break;
    case 2:
        font.setStyle(QFont::StyleItalic);
        break;
    default:
        break;
    }
    font.setStrikeOut(boolOf(settings, "isStrikeOut"));
    font.setUnderline(boolOf(settings, "isUnderLine"));
    const int size = intOf(settings, line == 0 ? "fontSize_0" : "fontSize_1", 10);
    if (size > 0)
        font.setPixelSize(size);
    return font;
}

// Each row is four 16-bit fields (0, row index, width rounded up to whole bytes in bits, 1)
// followed by one bit per pixel, leftmost pixel in the high bit, set when any colour channel is
// non-zero. For w = 10: bytes = 2, width field 16, 10 bytes per row, and pixel x = 9 sets 0x40 in
// the second byte.
QByteArray Uiproc_OSDSet_Desktop::packRows(const QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    const int bytes = (w + 7) / 8;
    QByteArray out;
    out.reserve(h * (8 + bytes));
    for (int y = 0; y < h; ++y) {
        picturefile::appendU16(out, 0);
        picturefile::appendU16(out, quint32(y));
        picturefile::appendU16(out, quint32(bytes * 8));
        picturefile::appendU16(out, 1);
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int b = 0; b < bytes; ++b) {
            quint8 v = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int x = b * 8 + bit;
                if (x < w && (qRed(row[x]) || qGreen(row[x]) || qBlue(row[x])))
                    v |= quint8(0x80u >> bit);
            }
            out.append(char(v));
        }
    }
    return out;
}

// Field order is fixed: switch byte, width, height, posX, posY, foreground RGB and transparency
// flag, background RGB and flag, rollArow, rollSpeed, bitmap width and height, then two zero
// fields. Each value is masked to its field width, so 70000 would be stored as 4464.
QByteArray Uiproc_OSDSet_Desktop::buildParamRecord(const QJsonObject &s, int bitmapWidth, int bitmapHeight)
{
    using picturefile::appendU16;
    QByteArray r;
    r.reserve(ParamRecordSize);
    r.append(char(intOf(s, "checkBox_OSDState", 10) & 0xFF));
    appendU16(r, quint32(intOf(s, "width", 0)) & 0xFFFF);
    appendU16(r, quint32(intOf(s, "height", 0)) & 0xFFFF);
    appendU16(r, quint32(intOf(s, "posX", 10)) & 0xFFFF);
    appendU16(r, quint32(intOf(s, "posY", 10)) & 0xFFFF);
    const QColor fg = colourOf(s, "fontColor");
    r.append(char(fg.red()));
    r.append(char(fg.green()));
    r.append(char(fg.blue()));
    // The flag is 0x80 only when the setting is 0; a missing key reads as 10 and gives 0x00.
    r.append(char(intOf(s, "fontTransparent", 10) == 0 ? 0x80 : 0x00));
    const QColor bg = colourOf(s, "bgColor");
    r.append(char(bg.red()));
    r.append(char(bg.green()));
    r.append(char(bg.blue()));
    r.append(char(intOf(s, "bgTransparent", 10) == 0 ? 0x80 : 0x00));
    r.append(char(intOf(s, "rollArow", 10) & 0xFF));
    r.append(char(intOf(s, "rollSpeed", 10) & 0xFF));
    appendU16(r, quint32(bitmapWidth) & 0xFFFF);
    appendU16(r, quint32(bitmapHeight) & 0xFFFF);
    appendU16(r, 0);
    appendU16(r, 0);
    return r;
}

Uiproc_OSDSet_Desktop::Rendered Uiproc_OSDSet_Desktop::renderOsd(const QJsonObject &settings)
{
    Rendered out;
    const QFont font1 = getFont(0, settings);
    const QFont font2 = getFont(1, settings);
    const QString line1 = textOf(settings, "inputInfo1");
    const QString line2 = textOf(settings, "inputInfo2");
    const QRect r1 = line1.isEmpty() ? QRect() : QFontMetrics(font1).boundingRect(line1);
    const QRect r2 = line2.isEmpty() ? QRect() : QFontMetrics(font2).boundingRect(line2);

    const int w = std::max({r1.width(), r2.width(), intOf(settings, "width", 0)});
    const int h1 = r1.height();
    // A second line of only whitespace adds no height.
    const int h2 = line2.trimmed().isEmpty() ? 0 : r2.height();
    const int h = std::max(int(1.6 * double(h1 + h2)), intOf(settings, "height", 0));

    {
        // The computed height is stored and published before the size check, so the page sees it
        // even when rendering then fails.
        QMutexLocker l(&m_paramJsonMutex);
        m_paramJson.insert(f_getParamStr(PARAM_OSD_SIZEY), h);
    }
    announce(PARAM_OSD_SIZEY, paramJson());

    if (w > FieldLimit || h > FieldLimit) {
        qCDebug(lcFlashdesk) << "OSD bitmap too large" << w << h;
        // ok stays false, which both callers treat as failure.
        return out;
    }
    QImage picture;
    if (w > 0 && h > 0) {
        picture = QImage(w, h, QImage::Format_RGB32);
        if (picture.isNull()) {
            qCDebug(lcFlashdesk) << "OSD bitmap cannot be made" << w << h;
            return out;
        }
        // White text on black means packRows sets exactly the bits the text touches.
        picture.fill(Qt::black);
        Qt::Alignment horizontal = Qt::AlignLeft;
        const int alignment = intOf(settings, "alignment", 0);
        if (alignment == 1)
            horizontal = Qt::AlignHCenter;
        else if (alignment == 2)
            horizontal = Qt::AlignRight;
        const int flags = int(horizontal | Qt::AlignTop);
        QPainter painter(&picture);
        painter.setPen(Qt::white);
        painter.setFont(font1);
        painter.drawText(QRectF(0, 0.3 * h1, w, h), flags, line1);
        painter.setFont(font2);
        painter.drawText(QRectF(0, 1.6 * h1 + 0.3 * r2.height(), w, h - 1.6 * h1 + 0.3 * r2.height()), flags, line2);
        painter.end();
        out.rows = packRows(picture);
    } else {
        // No pixel to paint: rows of width 0, or no row at all.
        for (int y = 0; y < h; ++y) {
            QByteArray r;
            picturefile::appendU16(r, 0);
            picturefile::appendU16(r, quint32(y));
            picturefile::appendU16(r, 0);
            picturefile::appendU16(r, 1);
            out.rows += r;
        }
    }
    out.width = w;
    out.height = h;
    out.params = buildParamRecord(settings, w, h);
    out.ok = true;
    return out;
}

void Uiproc_OSDSet_Desktop::setApplyOsd(QJsonObject json_Data)
{
    // An apply runs until its last acknowledgement, or until the wait runs out once it has
    // sent everything. After "Apply Done." its thread may still be in its last row interval:
    // the stop below ends that at once.
    const int applyWait = DeskTiming::store().get(&DeskTiming::osdApplyWait);
    // Another apply is refused while the phase is not idle and either the worker is still running
    // or less than osdApplyWait ms have passed since the last start; an apply whose
    // acknowledgements never arrive therefore blocks only until that wait runs out.
    if (m_applyPhase != ApplyIdle && (m_applyRunning || m_applyClock.elapsed() < applyWait)) {
        emit sendMsg(tr("The previous apply is still running."));
        return;
    }
    // Ends any earlier run that is still in its row pause, then readies the worker for a new
    // start.
    m_applyWorker.stop();
    m_applyWorker.rearm();
    m_applyRunning = true;
    m_applyPhase = ApplyWaitParams; // refuses a further apply while this one starts
    m_applyClock.start();
    m_applyWorker.start([this, json_Data]() {
        const QString failure = td_setApplyOsd(json_Data);
        m_applyRunning = false; // before the message, so that the page may apply again at once
        if (!failure.isEmpty())
            QMetaObject::invokeMethod(this, [this, failure]() { emit sendMsg(failure); }, Qt::QueuedConnection);
    });
}

QString Uiproc_OSDSet_Desktop::td_setApplyOsd(QJsonObject json_Data)
{
    const Rendered r = renderOsd(json_Data);
    if (!r.ok) {
        // Resetting the phase lets the next apply start at once instead of waiting out
        // osdApplyWait.
        m_applyPhase = ApplyIdle;
        return tr("The OSD is too large.");
    }
    if (m_applyWorker.stopRequested())
        return QString(); // stopped while rendering: nothing is sent
    // Counting starts with the acknowledgement of this parameter record, so row
    // acknowledgements still arriving from an earlier apply are not counted.
    m_applyPhase = ApplyWaitParams;
    // One acknowledgement is expected per row, so the target equals the bitmap height.
    setNeedWritNum(r.height);
    clearWriteCount();
    m_dalUpdateTool.setOSDParams(r.params, 3000);

    // All rows of one bitmap have the same length, so row y is the slice at y * rowSize; for w =
    // 10 each slice is 10 bytes.
    const int rowSize = r.height > 0 ? r.rows.size() / r.height : 0;
    const int interval = DeskTiming::store().get(&DeskTiming::osdRowInterval);
    for (int y = 0; y < r.height; ++y) {
        m_dalUpdateTool.setOSDData(r.rows.mid(y * rowSize, rowSize), 300);
        // pause returns false once a stop is requested, which ends the row loop early.
        if (!m_applyWorker.pause(interval))
            break; // stopped: no further row
    }
    return QString();
}

void Uiproc_OSDSet_Desktop::saveOsdtoDevice(int index)
{
    // Only the low byte of index is sent.
    m_dalUpdateTool.saveOSDToDevice(uchar(index & 0xFF), 5000);
}

void Uiproc_OSDSet_Desktop::clearOsdtoDevice(int index)
{
    m_dalUpdateTool.clearOSDToDevice(uchar(index & 0xFF), 5000);
}

void Uiproc_OSDSet_Desktop::connectBIZ()
{
    bizlink::connectReplies(this, &Uiproc_OSDSet_Desktop::taskCmdProcess);
}

void Uiproc_OSDSet_Desktop::disconnectBIZ()
{
    bizlink::disconnectReplies(this, &Uiproc_OSDSet_Desktop::taskCmdProcess);
}

void Uiproc_OSDSet_Desktop::taskCmdProcess(void *pvData)
{
    if (!pvData)
        return;
    // The reply is copied before use, and replies with ADDR other than 0 are ignored.
    const model_Protocoldata reply = *static_cast<model_Protocoldata *>(pvData);
    if (reply.ADDR != 0)
        return;
    if (reply.CMD == 0xF0 && reply.DAT1 == 0x0F) {
        int expected = ApplyWaitParams;
        // Only the first parameter acknowledgement in ApplyWaitParams moves the phase to
        // ApplyRows; when no rows are expected (height 0) that acknowledgement alone finishes the
        // apply.
        if (m_applyPhase.compare_exchange_strong(expected, ApplyRows) && needWritNum() == 0) {
            m_applyPhase = ApplyIdle;
            emit sendMsg(tr("Apply Done."));
        }
    } else if (reply.CMD == 0xF0 && reply.DAT1 == 0x10) {
        // Row acknowledgements outside ApplyRows, such as late ones after the apply finished, are
        // not counted.
        if (m_applyPhase != ApplyRows)
            return;
        // The message is emitted only when the count equals the target exactly, so
        // acknowledgements past the target add nothing.
        if (addWritCount() == needWritNum()) {
            m_applyPhase = ApplyIdle;
            emit sendMsg(tr("Apply Done."));
        }
    } else if (reply.CMD == 0xA0 && reply.DAT1 == 0x04) {
        emit sendMsg(tr("Clear OSD Success."));
    } else if (reply.CMD == 0xA0 && reply.DAT1 == 0x02 && reply.DAT3 <= 199) {
        // Replies with DAT3 above 199 give no message; otherwise DAT4 chooses success or failure.
        emit sendMsg(reply.DAT4 != 0 ? tr("Save OSD Success.") : tr("Save OSD Fail."));
    }
}

bool Uiproc_OSDSet_Desktop::saveToComputer(QString fileName, QJsonObject json_Data)
{
    const Rendered r = renderOsd(json_Data);
    if (!r.ok)
        return false;
    // The file holds the parameter record directly followed by the rows, the same bytes the device
    // apply sends.
    return picturefile::writeWhole(fileName, r.params + r.rows);
}

bool Uiproc_OSDSet_Desktop::saveConfigFile(QString fileName, QJsonObject jsonObject)
{
    // Removing an existing file keeps keys from an earlier file out of the new one.
    if (QFile::exists(fileName))
        QFile::remove(fileName);
    Utility_IniFile ini(fileName);
    // loadConfigFile accepts only files that carry this type marker.
    ini.set(QStringLiteral("COFIGTYPE"), QStringLiteral("TYPE"), QStringLiteral("OSD"));
    const QString group = QStringLiteral("PARAMS");
    for (const ConfigKey &k : kConfigKeys) {
        switch (k.kind) {
        case ConfigKey::Int:
            // A missing or non-numeric setting is saved as 0.
            ini.set(group, QLatin1String(k.ini), intOf(jsonObject, k.setting, 0));
            break;
        case ConfigKey::Text:
            ini.set(group, QLatin1String(k.ini), textOf(jsonObject, k.setting));
            break;
        case ConfigKey::Bool:
            ini.set(group, QLatin1String(k.ini), boolOf(jsonObject, k.setting));
            break;
        }
    }
    return ini.save();
}

bool Uiproc_OSDSet_Desktop::loadConfigFile(QString fileName)
{
    if (!QFile::exists(fileName))
        return false;
    const Utility_IniFile ini(fileName);
    // A missing TYPE entry does not compare equal to "OSD", so such a file is refused as well.
    if (ini.text(QStringLiteral("COFIGTYPE"), QStringLiteral("TYPE")) != QLatin1String("OSD"))
        return false;
    QJsonObject loaded;
    const QString group = QStringLiteral("PARAMS");
    for (const ConfigKey &k : kConfigKeys) {
        const QString name = f_getParamStr(k.param);
        // A missing value, or one that is no plain text, loads as empty text.
        const QString v = ini.text(group, QLatin1String(k.ini)).value_or(QString());
        switch (k.kind) {
        case ConfigKey::Int:
            // Text that is not a whole number loads as 0.
            loaded.insert(name, v.trimmed().toInt());
            break;
        case ConfigKey::Text:
            loaded.insert(name, v);
            break;
        case ConfigKey::Bool:
            loaded.insert(name, Utility_IniFile::isTrue(v.trimmed()));
            break;
        }
    }
    QJsonObject snapshot;
    {
        QMutexLocker l(&m_paramJsonMutex);
        // Loaded values are merged over the current ones, so parameters missing from the table
        // keep their values.
        for (auto it = loaded.constBegin(); it != loaded.constEnd(); ++it)
            m_paramJson.insert(it.key(), it.value());
        snapshot = m_paramJson;
    }
    // Every parameter is announced with the same snapshot, emitted directly on the caller's
    // thread.
    for (int n = 0; n < PARAM_OSD_NUM; ++n)
        emit updateData(n, snapshot);
    return true;
}
