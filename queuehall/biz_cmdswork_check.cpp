// Reply validation per device family and the error log of rejected replies.
#include "biz_cmdswork.h"
#include "devicetypenames.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {
// True when v equals any listed value; an empty list gives false. For example, in(21, {18, 19, 21,
// 35}) is true.
bool in(int v, std::initializer_list<int> values)
{
    for (int x : values)
        if (v == x)
            return true;
    return false;
}
// Inclusive at both ends: between(15, 0, 15) is true, between(16, 0, 15) false.
bool between(int v, int lo, int hi) { return v >= lo && v <= hi; }
} // namespace

// Joins a low-byte-first pair into one 16-bit value: low 0x34 and high 0x12 give 0x34 + 256 × 0x12
// = 0x1234 (4660), and 255, 255 give 65535, the largest result.
quint16 biz_CMDSWork::combineTwoByte(uchar low, uchar high)
{
    return quint16(low + 256 * high);
}

// Picks the rule set by the device-type code in deviceType, and several codes share a set:
// 0x240000, 0x240100 and 0x250000 use the DRUMECOBE rules, the five 0x32000x codes the RULO rules.
// A code with no case accepts every reply. A rejection is only logged here, with CMD, DAT1 and
// DAT2 in hex and DAT3, DAT4 in decimal; writeErrorLog is separate.
bool biz_CMDSWork::checkRecvData(model_Protocoldata reply)
{
    // Loaded once, so the switch works on one value even if another thread changes the type
    // meanwhile.
    const int type = deviceType.load();
    bool ok = true;
    switch (type) {
    case 0x220000: ok = checkRecvData_HALVO_MESK(reply); break;
    case 0x240000:
    case 0x240100:
    case 0x250000: ok = checkRecvData_DRUMECOBE(reply); break;
    case 0x240200: ok = checkRecvData_DRUMEHESK(reply); break;
    case 0x290000: ok = checkRecvData_HALVO_JUVRAPRO(reply); break;
    case 0x290200: ok = checkRecvData_BOSHERAN(reply); break;
    case 0x320000:
    case 0x320001:
    case 0x320002:
    case 0x320003:
    case 0x320004: ok = checkRecvData_HALVO_RULO(reply); break;
    case 0x410000: ok = checkRecvData_FROPA(reply); break;
    case 0x628000: ok = checkRecvData_PIRNHOBRAPRO(reply); break;
    case 0x628200: ok = checkRecvData_PIRNHOBRAPROMEK(reply); break;
    case 0x700000: ok = checkRecvData_HALVO_FENDA(reply); break;
    default: break;
    }
    if (!ok) {
        qDebug().noquote() << QStringLiteral("=====checkRecvData:") + QStringLiteral("; CMD:")
                + QString::number(reply.CMD, 16) + QStringLiteral("; dat1:") + QString::number(reply.DAT1, 16)
                + QStringLiteral(";DAT2:") + QString::number(reply.DAT2, 16) + QStringLiteral(";DAT3:")
                + QString::number(reply.DAT3) + QStringLiteral(";DAT4:") + QString::number(reply.DAT4)
                + QStringLiteral(";ret:") + QStringLiteral("false");
    }
    return ok;
}

// Thin entry points: PIRNHOBRAPROMEK and FROPA share the MEK rules, and HALVO_JUVRAPRO and
// BOSHERAN share checkJuvraFamily, the flag telling them apart.
bool biz_CMDSWork::checkRecvData_HALVO_MESK(model_Protocoldata reply) { return checkCommonFamily(reply, Family::Mesk); }
bool biz_CMDSWork::checkRecvData_PIRNHOBRAPROMEK(model_Protocoldata reply) { return checkCommonFamily(reply, Family::Mek); }
bool biz_CMDSWork::checkRecvData_FROPA(model_Protocoldata reply) { return checkCommonFamily(reply, Family::Mek); }
bool biz_CMDSWork::checkRecvData_DRUMECOBE(model_Protocoldata reply) { return checkCommonFamily(reply, Family::Cobe); }
bool biz_CMDSWork::checkRecvData_HALVO_RULO(model_Protocoldata reply) { return checkCommonFamily(reply, Family::Rulo); }
bool biz_CMDSWork::checkRecvData_HALVO_FENDA(model_Protocoldata reply) { return checkCommonFamily(reply, Family::Fenda); }
bool biz_CMDSWork::checkRecvData_DRUMEHESK(model_Protocoldata reply) { return checkCommonFamily(reply, Family::Hesk); }
bool biz_CMDSWork::checkRecvData_HALVO_JUVRAPRO(model_Protocoldata reply) { return checkJuvraFamily(reply, false); }
bool biz_CMDSWork::checkRecvData_BOSHERAN(model_Protocoldata reply) { return checkJuvraFamily(reply, true); }

// Only CMD 0x68 with DAT1 8 or 9 is checked. DAT2 and DAT3 form a count, low byte first, that must
// lie in 1..22: DAT2 5, DAT3 0 passes, while 0, 0 or 23, 0 fails. Every other reply passes.
bool biz_CMDSWork::checkRecvData_PIRNHOBRAPRO(model_Protocoldata reply)
{
    if (reply.CMD == 0x68 && (reply.DAT1 == 8 || reply.DAT1 == 9)) {
        const int n = reply.DAT2 + 256 * reply.DAT3;
        return between(n, 1, 22);
    }
    return true;
}

// The rules shared by MESK, MEK (PIRNHOBRAPROMEK and FROPA), COBE, RULO, FENDA and HESK.
bool biz_CMDSWork::checkCommonFamily(const model_Protocoldata &d, Family f)
{
    // DAT1 picks the sub-command. DAT2 is mostly bounded by 15, or by 31 for the wide families.
    // For length-checked replies, DAT3 and DAT4 hold the declared payload length.
    const int d1 = d.DAT1, d2 = d.DAT2, d3 = d.DAT3, d4 = d.DAT4;
    // Declared length, low byte first: DAT3 22, DAT4 0 give 22, and DAT3 1, DAT4 1 give 257.
    const int L = d3 + 256 * d4;
    // Bytes actually carried, compared with the declared length by len and the minimum checks.
    const int B = d.arryDatablock.size();
    const bool wide = (f == Family::Fenda || f == Family::Hesk);     // 32 outputs instead of 16
    const bool meskLike = (f == Family::Mesk || f == Family::Mek || f == Family::Cobe);
    // len(n) needs the declared length to be exactly n and the block to hold at least n bytes. L
    // 22 with a 30-byte block passes len(22); L 22 with 21 bytes fails it, and so does L 23.
    auto len = [&](int n) { return L == n && B >= n; };
    // Highest DAT2 when no tighter rule applies: 31 for FENDA and HESK, 15 for the rest.
    auto finalRule = [&] { return d2 <= (wide ? 31 : 15); };

    // Each CMD case returns at once except 0xF1, which breaks out to the sub-command switch below.
    // A CMD not listed, or a DAT1 not listed under its CMD, accepts the reply.
    switch (d.CMD) {
    case 0x68:
        if (in(d1, {18, 19, 21, 35}))
            return d2 <= 15;
        // Sub-command 20 also accepts 255 in DAT2 besides 0..15.
        if (d1 == 20)
            return d2 <= 15 || d2 == 255;
        if (in(d1, {24, 25}))
            return d2 <= 17;
        // Here the bound is on DAT4, not DAT2.
        if (in(d1, {40, 41}))
            return d4 <= 15;
        return true;
    case 0x6A:
        if (d1 == 9)
            return d2 <= (wide ? 7 : 3);
        if (d1 == 11)
            return d2 <= (f == Family::Rulo ? 1 : wide ? 7 : 3);
        return true;
    case 0x71:
        if (in(d1, {0, 1, 3}))
            return d2 <= (wide ? 31 : 15) && between(d3, 1, 10);
        if (in(d1, {5, 6, 9, 12, 13}))
            return finalRule();
        return true;
    case 0x76:
        // Rejects DAT2 0x20..0x23 whatever the DAT1 and family.
        return !between(d2, 0x20, 0x23);
    case 0x77:
        if (d1 == 33 || between(d1, 35, 37) || between(d1, 39, 51) || between(d1, 64, 67))
            return finalRule();
        return true;
    case 0x78:
        // RULO and FENDA accept 0x24 and 0x25 unchecked.
        if (in(d1, {0x24, 0x25}) && f != Family::Rulo && f != Family::Fenda)
            return finalRule();
        return true;
    case 0x79:
        // RULO and FENDA accept every 0x79 reply.
        if (f == Family::Rulo || f == Family::Fenda)
            return true;
        // DAT3 may reach 31 only for HESK; FENDA never gets here, so the other families are held
        // to 15.
        if (d1 == 12)
            return d2 <= 3 && d3 <= (f == Family::Hesk ? 31 : 15);
        if (in(d1, {14, 17}))
            return len(9);
        return true;
    case 0x7D:
        if (in(d1, {0, 1}))
            return f == Family::Rulo ? d2 <= 7 : finalRule();
        return true;
    case 0x86:
        if (between(d1, 0, 15) || in(d1, {20, 21}))
            return d2 == 255 || d2 <= (f == Family::Rulo ? 7 : wide ? 31 : 15);
        return true;
    case 0x8E:
        if (d1 == 39)
            return len(5);
        return true;
    case 0x9A:
        if (d1 == 0x80)
            return finalRule();
        return true;
    case 0xF0:
        if (d1 == 1)
            return f == Family::Fenda ? d2 <= 63 : finalRule();
        if (in(d1, {8, 23, 26}))
            return wide ? d2 <= 15 : finalRule();
        if (d1 == 9)
            return finalRule();
        if (d1 == 17)
            return f == Family::Rulo ? d2 <= 7 : finalRule();
        return true;
    case 0xF1:
        // 0xF1 leaves this switch to be checked by DAT1 below.
        break;
    default:
        return true;
    }

    // CMD 0xF1
    switch (d1) {
    case 0:
        // Highest DAT2 is 63 for FENDA, 31 for HESK and 15 for the others; the declared length
        // must be 22.
        return d2 <= (f == Family::Fenda ? 63 : f == Family::Hesk ? 31 : 15) && len(22);
    case 3:
        // 65 bytes for FENDA and HESK, 33 otherwise.
        return len(wide ? 65 : 33);
    case 4:
        // COBE needs 21, MESK and MEK 17.
        if (meskLike)
            return len(f == Family::Cobe ? 21 : 17);
        // RULO and FENDA need only a minimum, so longer payloads pass.
        if (f == Family::Rulo)
            return L >= 9 && B >= 9;
        if (f == Family::Fenda)
            return L >= 33 && B >= 33;
        // Only HESK reaches here: at least 41 bytes declared and carried, each shortfall logged on
        // its own.
        if (L < 41) {
            qDebug() << " =======combineTwoByte(data.DAT3,data.DAT4):" << L;
            return false;
        }
        if (B < 41) {
            qDebug() << " ======= data.arryDatablock.size():" << B;
            return false;
        }
        return true;
    case 5:
        // MESK, MEK and COBE need exactly 129.
        if (meskLike) {
            if (len(129))
                return true;
            qDebug() << "MESK 0xf1, 0x05 buff error!";
            return false;
        }
        if (f == Family::Rulo)
            return len(65);
        if (f == Family::Fenda)
            return L == 289 || len(257);
        // Only HESK: exactly 257 declared with at least 257 carried; a short block is logged
        // before a wrong length.
        if (L == 257 && B < 257) {
            qDebug() << " ======= data.arryDatablock.size():" << B;
            return false;
        }
        if (L != 257) {
            qDebug() << " =======combineTwoByte(" << d3 << "," << d4 << "):" << L;
            return false;
        }
        return true;
    case 6:
        // FENDA allows DAT2 up to 63 and a declared length of 22 or 23.
        if (f == Family::Fenda)
            return d2 <= 63 && (L == 22 || L == 23) && B >= 22;
        return d2 <= (f == Family::Hesk ? 31 : 15) && len(22);
    case 7:
        return len(f == Family::Fenda ? 11 : 7);
    case 8:
        // Every family rejects DAT2 above 15 before its length is checked.
        if (d2 > 15)
            return false;
        if (f == Family::Fenda)
            return L == 1457 || len(1362);
        // HESK needs exactly 690, the others 354.
        return len(f == Family::Hesk ? 690 : 354);
    case 9:
        if (f == Family::Rulo || f == Family::Fenda)
            return d2 <= (f == Family::Fenda ? 31 : 15) && in(L, {29, 30, 34}) && B >= L;
        return d2 <= (f == Family::Hesk ? 31 : 15) && len(29);
    case 10:
        return d2 <= (wide ? 7 : 3) && len(29);
    case 11:
        return d2 <= (wide ? 31 : 15) && len(11);
    case 12:
        return d2 <= (wide ? 31 : 15);
    case 13:
    case 20:
        // MESK, MEK and COBE need 17, RULO 9, FENDA and HESK 33.
        return len(meskLike ? 17 : f == Family::Rulo ? 9 : 33);
    case 14:
        return len(10);
    case 15:
        // The same DAT2 bound as CMD 0x86, plus a declared length of exactly 28.
        return (d2 == 255 || d2 <= (f == Family::Rulo ? 7 : wide ? 31 : 15)) && len(28);
    case 17:
        return d2 <= (f == Family::Rulo ? 7 : wide ? 31 : 15) && len(17);
    case 18:
        // FENDA needs 17, the others 5.
        return len(f == Family::Fenda ? 17 : 5);
    case 22:
        if (meskLike)
            return len(129);
        if (f == Family::Rulo)
            return len(65);
        if (f == Family::Fenda)
            return len(257);
        // Only HESK: at least 257 here, where sub-command 5 wanted exactly 257.
        if (L < 257) {
            qDebug() << " ======= combineTwoByte(data.DAT3,data.DAT4):" << L;
            return false;
        }
        if (B < 257) {
            qDebug() << " ======= data.arryDatablock.size():" << B;
            return false;
        }
        return true;
    case 23:
    case 26:
        // DAT2 is capped at 15 for all families, the wide ones too; the length grows with the
        // family: 65 for FENDA, 33 for HESK, 17 for the others.
        return d2 <= 15 && len(f == Family::Fenda ? 65 : f == Family::Hesk ? 33 : 17);
    case 24:
        // MEK and RULO accept any sub-command 24 reply.
        if (f == Family::Mek || f == Family::Rulo)
            return true;
        if (f == Family::Fenda)
            return d2 <= 7 && (L == 15 || L == 25 || len(28));
        // HESK allows DAT2 up to 7, MESK and COBE up to 3, and both need length 25.
        return d2 <= (f == Family::Hesk ? 7 : 3) && len(25);
    case 25:
        return d2 <= (wide ? 31 : 15) && len(8);
    case 33:
        // RULO and FENDA skip sub-commands 33 and 35.
        if (f == Family::Rulo || f == Family::Fenda)
            return true;
        return d2 <= (f == Family::Hesk ? 31 : 15) && len(23);
    case 35:
        if (f == Family::Rulo || f == Family::Fenda)
            return true;
        return d2 <= (f == Family::Hesk ? 31 : 15);
    default:
        return true;
    }
}

// The rules of HALVO_JUVRAPRO and BOSHERAN.
bool biz_CMDSWork::checkJuvraFamily(const model_Protocoldata &d, bool bosheran)
{
    // Most checks bound DAT2 or DAT3 by DAT1; the one length rule is BOSHERAN's sub-command 4.
    const int d1 = d.DAT1, d2 = d.DAT2, d3 = d.DAT3, d4 = d.DAT4;
    switch (d.CMD) {
    case 0x68:
        if (in(d1, {8, 9, 21}))
            return d2 <= 35;
        if (d1 == 25)
            return d2 <= 2;
        return true;
    case 0x69:
        if (in(d1, {7, 9, 10}) || between(d1, 13, 17) || between(d1, 32, 37))
            return between(d2, 1, 3);
        return true;
    case 0x6B:
        if (in(d1, {0, 1}))
            return d2 == 0 || d2 == 2;
        if (in(d1, {2, 3}))
            return d2 <= 1;
        return true;
    case 0x72:
        if (in(d1, {0, 1}))
            return d3 <= 7;
        // Passes when any one holds: DAT2 at most 1, DAT3 equal to 2, or DAT4 non-zero.
        if (in(d1, {0x30, 0x31}))
            return d2 <= 1 || d3 == 2 || d4 != 0;
        return true;
    case 0x73:
        // Only HALVO_JUVRAPRO checks this one; BOSHERAN accepts it.
        if (d1 == 1 && !bosheran)
            return d2 <= 1;
        return true;
    case 0x74:
        // DAT1 picks the bound, and the byte it applies to switches from DAT3 (DAT1 up to 55) to
        // DAT2 (60 on).
        if (in(d1, {24, 25, 40, 41}))
            return d3 <= 1;
        if (in(d1, {34, 35, 38, 39}))
            return d3 <= 3;
        if (in(d1, {48, 49}))
            return d3 <= 6;
        if (between(d1, 50, 53))
            return d3 <= 7;
        if (in(d1, {54, 55}))
            return d3 <= 8;
        if (between(d1, 60, 65))
            return d2 <= 3;
        if (in(d1, {66, 67}))
            return d2 == 0 || d2 == 2;
        if (in(d1, {70, 71}))
            return d2 <= 5;
        if (in(d1, {74, 75}))
            return d2 <= 1;
        return true;
    case 0x75:
        // DAT3 must be 0, 1, 2 or 4, so 3 is rejected.
        if (in(d1, {0, 1}))
            return in(d3, {0, 1, 2, 4});
        if (in(d1, {20, 21}))
            return d3 <= 3;
        if (in(d1, {26, 27}))
            return d3 <= 2;
        if (in(d1, {32, 33}))
            return d3 <= 12;
        return true;
    case 0x86:
        if (between(d1, 0, 15) || in(d1, {20, 21}))
            return d2 <= 3;
        return true;
    case 0xF1:
        // Only BOSHERAN checks length here, and only for a minimum of 5 bytes declared and
        // carried.
        if (d1 == 4 && bosheran) {
            const int L = d3 + 256 * d4;
            return L >= 5 && d.arryDatablock.size() >= 5;
        }
        return true;
    default:
        return true;
    }
}

void biz_CMDSWork::writeErrorLog(model_Protocoldata reply)
{
    // The directory lies under the process's current directory, so the log follows wherever the
    // process was started; mkdir creates this one level only.
    const QString dir = QDir::currentPath() + QStringLiteral("/Errorlog/");
    if (!QDir(dir).exists())
        QDir().mkdir(dir);
    const QDateTime now = QDateTime::currentDateTime();
    // One file per local day, appended to.
    QFile file(dir + now.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log"));
    // If the file cannot be opened, the line is dropped without any report.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;

    // Two lowercase hex digits, zero-padded: 0xF1 gives "f1" and 4 gives "04"; values above 0xFF
    // print more digits.
    auto hex2 = [](int v) { return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')); };
    QString body = QStringLiteral("<%1 %2 %3 %4 %5>")
                       .arg(hex2(reply.CMD), hex2(reply.DAT1), hex2(reply.DAT2), hex2(reply.DAT3), hex2(reply.DAT4));
    // The whole block follows the header as lowercase hex, with no separator.
    body += QString::fromLatin1(reply.arryDatablock.toHex());

    const int type = deviceType.load();
    QString name;
    // A code missing from the table leaves the name empty, while -1 gives "UnknownType". Only the
    // code that isTranslated names goes through tr.
    if (const char *n = DeviceTypeNames::nameOf(type))
        name = DeviceTypeNames::isTranslated(type) ? tr(n) : QString::fromLatin1(n);

    QTextStream out(&file);
    // Each line reads "[name][local time to the millisecond]<cmd d1 d2 d3 d4>" and then the block
    // hex, e.g. "<f1 04 02 11 00>" followed by the payload bytes.
    out << "[" << name << "]" << "[" << now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss zzz")) << "]" << body << '\n';
}
