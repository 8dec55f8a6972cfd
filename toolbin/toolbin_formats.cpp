/*
 * Translates one-byte video-format codes to names and back for four model tables, parses "WxH@R"
 * format names, names input cards and looks up layer counts. A code-to-name call indexes its table
 * directly. A name-to-code call scans the same table from code 0, optionally with a per-model
 * override list. A name stored at several codes therefore maps back to the lowest of them, and an
 * overridden code does not round-trip. getLayerNumber also depends on the shared opera mode that
 * Toolbin's setters store, so its answer changes with the last setOperaMode call.
 */
#include "toolbin.h"

#include <cstring>

namespace {

// Names by code; nullptr where a code has no name.
const char *const kGeneral[128] = {
    /*   0 */ "720x480@60p", "720x576@50p", "1280x720@60", "1280x720@59.94",
    /*   4 */ "1280x720@50", "1280x720@30", "1280x720@29.97", "1280x720@25",
    /*   8 */ "1280x720@24", "1280x720@23.98", "1920x1080@60", "1920x1080@59.94",
    /*  12 */ "1920x1080@50", "1920x1080@30", "1920x1080@30psf", "1920x1080@29.97",
    /*  16 */ "1920x1080@29.97psf", "1920x1080@25", "1920x1080@25psf", "1920x1080@24",
    /*  20 */ "1920x1080@24psf", "1920x1080@23.98", "1920x1080@23.98psf", "640x480@60",
    /*  24 */ "640x480@75", "640x480@85", "800x600@60", "800x600@75",
    /*  28 */ "800x600@85", "1024x768@60", "1024x768@75", "1024x768@85",
    /*  32 */ "1280x1024@60", "1280x1024@75", "1280x1024@85", "1600x1200@60",
    /*  36 */ "720x480@60i", "720x576@50i", "1920x1080@60i", "1920x1080@50i",
    /*  40 */ "1152x864@75", "1280x768@60", "1280x960@60", "1280x960@85",
    /*  44 */ "1360x768@60", "1366x768@60", "1400x1050@60", "1440x900@60",
    /*  48 */ "2048x1152@60", "1680x1050@60", "1920x1200@60", "1600x1200@60r",
    /*  52 */ "1920x1080@60r", "1440x900@60r", "1680x1050@60r", "1400x1050@60r",
    /*  56 */ "2176x544@60r", "1152x1152@60", "1280x1280@60", "2560x812@60",
    /*  60 */ "2560x816@60", "1280x800@60", "1024x768@59.94", "1920x1080@59.94i",
    /*  64 */ "1024x1280@60", "1024x1920@60", "1920x1080@60r", "1248x936@60r",
    /*  68 */ "1976x1144@60r", "1872x1040@60r", "1080x1920@60", "720x480@60i",
    /*  72 */ "720x576@50i", "3840x2160@25", "3840x2160@30", "3840x2160@50",
    /*  76 */ "3840x2160@60", "3840x2160@59.94", "3840x2160@29.97", "4096x2160@25",
    /*  80 */ "4096x2160@30", "4096x2160@50", "4096x2160@60", "4096x2160@59.94",
    /*  84 */ "4096x2160@29.97", "3840x2160@24", "3840x2160@23.98", "4096x2160@24",
    /*  88 */ "4096x2160@23.98", "2560x1600@60", "2560x1440@60", "3840x1080@60",
    /*  92 */ "3840x2160@60", "3840x2160@23.98", "3840x2160@24", "3840x2160@25",
    /*  96 */ "3840x2160@29.97", "3840x2160@30", "3840x2160@50", "3840x2160@59.94",
    /* 100 */ nullptr, nullptr, nullptr, nullptr,
    /* 104 */ nullptr, nullptr, nullptr, nullptr,
    /* 108 */ nullptr, nullptr, nullptr, nullptr,
    /* 112 */ nullptr, nullptr, nullptr, nullptr,
    /* 116 */ nullptr, nullptr, nullptr, nullptr,
    /* 120 */ nullptr, nullptr, nullptr, nullptr,
    /* 124 */ "Custom", "Genlock", "Undefine", "No Input",
};

// Hobra codes use their own order and only 72 entries, so every code from 72 up is answered with
// "NULL"; codes 0 and 1 differ from 2 and 3 only by the "_2" suffix.
const char *const kHobra[72] = {
    /*   0 */ "720x480@60i_2", "720x576@50i_2", "720x480@60i", "720x576@50i",
    /*   4 */ "720x480@60p", "720x576@50p", "640x480@60", "640x480@75",
    /*   8 */ "640x480@85", "800x600@50", "800x600@60", "800x600@75",
    /*  12 */ "800x600@85", "1024x768@50", "1024x768@60", "1024x768@75",
    /*  16 */ "1024x768@85", "1152x864@75", "1280x768@60", "1280x768@75",
    /*  20 */ "1280x800@50", "1280x800@60", "1280x960@50", "1280x960@60",
    /*  24 */ "1280x960@85", "1280x1024@50", "1280x1024@60", "1280x1024@75",
    /*  28 */ "1280x1024@85", "1360x768@60", "1366x768@60", "1440x900@60",
    /*  32 */ "1440x900@75", "1440x900@85", "1400x1050@50", "1400x1050@60",
    /*  36 */ "1400x1050@75", "1600x1200@50", "1600x1200@60", "1680x1050@60",
    /*  40 */ "1280x720@23.98", "1280x720@24", "1280x720@25", "1280x720@29.97",
    /*  44 */ "1280x720@30", "1280x720@50", "1280x720@59.94", "1280x720@60",
    /*  48 */ "1920x1080@23.98", "1920x1080@24", "1920x1080@25", "1920x1080@29.97",
    /*  52 */ "1920x1080@30", "1920x1080@50", "1920x1080@59.94", "1920x1080@60",
    /*  56 */ "1920x1080@23.98psf", "1920x1080@24psf", "1920x1080@25psf", "1920x1080@29.97psf",
    /*  60 */ "1920x1080@30psf", "1920x1080@50i", "1920x1080@59.94i", "1920x1080@60i",
    /*  64 */ "1920x1200p@50", "1920x1200p@60", "2048x1152@60", "2560x816@60",
    /*  68 */ "1536x1536@60", "720x480@60i_2880", "720x576@50i_2880", "Custom",
};

// Matches kGeneral through code 78; from there it leaves 79–84, 87 and 88 unnamed, adds 960x2160
// names at 92–99 and moves the 4096x2160 names to 100–107.
const char *const kHobrapromek[128] = {
    /*   0 */ "720x480@60p", "720x576@50p", "1280x720@60", "1280x720@59.94",
    /*   4 */ "1280x720@50", "1280x720@30", "1280x720@29.97", "1280x720@25",
    /*   8 */ "1280x720@24", "1280x720@23.98", "1920x1080@60", "1920x1080@59.94",
    /*  12 */ "1920x1080@50", "1920x1080@30", "1920x1080@30psf", "1920x1080@29.97",
    /*  16 */ "1920x1080@29.97psf", "1920x1080@25", "1920x1080@25psf", "1920x1080@24",
    /*  20 */ "1920x1080@24psf", "1920x1080@23.98", "1920x1080@23.98psf", "640x480@60",
    /*  24 */ "640x480@75", "640x480@85", "800x600@60", "800x600@75",
    /*  28 */ "800x600@85", "1024x768@60", "1024x768@75", "1024x768@85",
    /*  32 */ "1280x1024@60", "1280x1024@75", "1280x1024@85", "1600x1200@60",
    /*  36 */ "720x480@60i", "720x576@50i", "1920x1080@60i", "1920x1080@50i",
    /*  40 */ "1152x864@75", "1280x768@60", "1280x960@60", "1280x960@85",
    /*  44 */ "1360x768@60", "1366x768@60", "1400x1050@60", "1440x900@60",
    /*  48 */ "2048x1152@60", "1680x1050@60", "1920x1200@60", "1600x1200@60r",
    /*  52 */ "1920x1080@60r", "1440x900@60r", "1680x1050@60r", "1400x1050@60r",
    /*  56 */ "2176x544@60r", "1152x1152@60", "1280x1280@60", "2560x812@60",
    /*  60 */ "2560x816@60", "1280x800@60", "1024x768@59.94", "1920x1080@59.94i",
    /*  64 */ "1024x1280@60", "1024x1920@60", "1920x1080@60r", "1248x936@60r",
    /*  68 */ "1976x1144@60r", "1872x1040@60r", "1080x1920@60", "720x480@60i",
    /*  72 */ "720x576@50i", "3840x2160@25", "3840x2160@30", "3840x2160@50",
    /*  76 */ "3840x2160@60", "3840x2160@59.94", "3840x2160@29.97", nullptr,
    /*  80 */ nullptr, nullptr, nullptr, nullptr,
    /*  84 */ nullptr, "3840x2160@24", "3840x2160@23.98", nullptr,
    /*  88 */ nullptr, "2560x1600@60", "2560x1440@60", "3840x1080@60",
    /*  92 */ "960x2160@60", "960x2160@23.98", "960x2160@24", "960x2160@25",
    /*  96 */ "960x2160@29.97", "960x2160@30", "960x2160@50", "960x2160@59.94",
    /* 100 */ "4096x2160@60", "4096x2160@23.98", "4096x2160@24", "4096x2160@25",
    /* 104 */ "4096x2160@29.97", "4096x2160@30", "4096x2160@50", "4096x2160@59.94",
    /* 108 */ nullptr, nullptr, nullptr, nullptr,
    /* 112 */ nullptr, nullptr, nullptr, nullptr,
    /* 116 */ nullptr, nullptr, nullptr, nullptr,
    /* 120 */ nullptr, nullptr, nullptr, nullptr,
    /* 124 */ "Custom", "Genlock", "Undefine", "No Input",
};

// Matches kGeneral through code 58 and then follows its own order; "3840x2160@30" sits at 76, 78
// and 86, so a name lookup only ever returns 76 for it, and 93, 94, 98 and 99 have no name.
const char *const kBosheran[128] = {
    /*   0 */ "720x480@60p", "720x576@50p", "1280x720@60", "1280x720@59.94",
    /*   4 */ "1280x720@50", "1280x720@30", "1280x720@29.97", "1280x720@25",
    /*   8 */ "1280x720@24", "1280x720@23.98", "1920x1080@60", "1920x1080@59.94",
    /*  12 */ "1920x1080@50", "1920x1080@30", "1920x1080@30psf", "1920x1080@29.97",
    /*  16 */ "1920x1080@29.97psf", "1920x1080@25", "1920x1080@25psf", "1920x1080@24",
    /*  20 */ "1920x1080@24psf", "1920x1080@23.98", "1920x1080@23.98psf", "640x480@60",
    /*  24 */ "640x480@75", "640x480@85", "800x600@60", "800x600@75",
    /*  28 */ "800x600@85", "1024x768@60", "1024x768@75", "1024x768@85",
    /*  32 */ "1280x1024@60", "1280x1024@75", "1280x1024@85", "1600x1200@60",
    /*  36 */ "720x480@60i", "720x576@50i", "1920x1080@60i", "1920x1080@50i",
    /*  40 */ "1152x864@75", "1280x768@60", "1280x960@60", "1280x960@85",
    /*  44 */ "1360x768@60", "1366x768@60", "1400x1050@60", "1440x900@60",
    /*  48 */ "2048x1152@60", "1680x1050@60", "1920x1200@60", "1600x1200@60r",
    /*  52 */ "1920x1080@60r", "1440x900@60r", "1680x1050@60r", "1400x1050@60r",
    /*  56 */ "2176x544@60r", "1152x1152@60", "1280x1280@60", "1920x1080@59.94i",
    /*  60 */ "2560x816@60r", "1024x1280@60", "1024x1920@60", "1920x1080@60r",
    /*  64 */ "1248x936@60r", "1976x1144@60r", "1872x1040@60r", "1080x1920@60",
    /*  68 */ "1280x800@60", "720x480@60i2", "720x576@50i2", "2560x1600@60",
    /*  72 */ "2560x1440@60", "3840x1080@60", "1920x1080@120", "1920x1080@100",
    /*  76 */ "3840x2160@30", "3840x2160@30r", "3840x2160@30", "3400x1000@60",
    /*  80 */ "1900x1000@60", "3072x1536@60", "1536x1536@60", "1920x2160@60",
    /*  84 */ "2048x1200@60", "3840x2160@24", "3840x2160@30", "3840x2160@25",
    /*  88 */ "1536x1536@60r", "2048x1200@60r", "2560x980@60r", "3840x670@60r",
    /*  92 */ "2560x1152@50", nullptr, nullptr, "3840x1080@30",
    /*  96 */ "2880x1600@30", "3000x1536@30", nullptr, nullptr,
    /* 100 */ nullptr, nullptr, nullptr, nullptr,
    /* 104 */ nullptr, nullptr, nullptr, nullptr,
    /* 108 */ nullptr, nullptr, nullptr, nullptr,
    /* 112 */ nullptr, nullptr, nullptr, nullptr,
    /* 116 */ nullptr, nullptr, nullptr, nullptr,
    /* 120 */ nullptr, nullptr, nullptr, nullptr,
    /* 124 */ "Custom", "Genlock", "Undefine", "No Input",
};

// Places where a name-to-code list holds another name than the code-to-name table.
struct ListOverride
{
    // Code whose list name is replaced; only codes inside the table are ever compared.
    int code;
    // Name that codeOf compares in place of the table entry, while the code-to-name call still
    // returns the table entry.
    const char *name;
};
// With these, Hobra code 61 is found by "1280x800@50i", and "1920x1080@50i" matches no code at
// all, so getIndexFromFormat_Hobra returns 0 for it.
const ListOverride kHobraListOverrides[] = {{61, "1280x800@50i"}, {62, "1024x768@59.94i"}};
// Bosheran codes 64 and 65 are found by the names without "r", so "1248x936@60r", "1976x1144@60r",
// "1920x2160@60" and "2048x1200@60" now match nothing and give 0.
const ListOverride kBosheranListOverrides[] = {
    {64, "1248x936@60"}, {65, "1976x1144@60"}, {83, "1920x2160@59.94"}, {84, "2048x1200@29.97"}};

template <int N>
QString nameOf(const char *const (&table)[N], uchar code)
{
    // A code at or past the table size, or an unnamed slot, gives the text "NULL" and not an empty
    // string; e.g. Hobra code 80 and general code 100 both give "NULL".
    if (code < N && table[code])
        return QString::fromLatin1(table[code]);
    return QStringLiteral("NULL");
}

// First code, in ascending order, whose list name equals `name` exactly; 0 when none does.
template <int N, int M = 1>
uchar codeOf(const char *const (&table)[N], const QString &name, const ListOverride (*overrides)[M] = nullptr)
{
    // Linear scan from code 0, so a name stored twice yields the lower code: general "720x480@60i"
    // sits at 36 and 71 and always maps back to 36.
    for (int code = 0; code < N; ++code) {
        const char *listName = table[code];
        // Each code is checked against every override entry; if two entries named the same code,
        // the later one would win.
        if (overrides) {
            for (const ListOverride &o : *overrides) {
                if (o.code == code)
                    listName = o.name;
            }
        }
        // The comparison is exact and case-sensitive; nullptr slots are skipped, so they never
        // match.
        if (listName && name == QLatin1String(listName))
            return uchar(code);
    }
    // 0 is also a real code ("720x480@60p" in the general table), so the result alone cannot tell
    // an unknown name from code 0.
    return 0;
}

// Input-card names for codes 0..33; code 0 gives the text "NULL", codes 20 and 32 give an empty
// text like an unknown code, and names such as "HDMI" appear under many codes.
const char *const kCards[34] = {
    "NULL", "DVI",  "HDMI", "SDI",  "DP",  "VGA", "YpbPr", "CVBS", "SV",  "YpbPr", "USB", "HDMI",
    "SDI",  "HDMI", "SDI",  "HDMI", "DVI", "HDMI", "DP",   "H.264", "",   "DVI",   "HDMI", "HDMI",
    "DP",   "SDI",  "HDMI", "DP",   "SDI", "DVI", "DVI",   "USB",  "",    "HDMI",
};

// Layer counts by model 0..13 and opera mode 0, 1, 2, other.
const int kLayers[14][4] = {
    {1, 2, 2, 4}, {2, 2, 4, 2}, {2, 4, 0, 4}, {3, 4, 0, 4}, {3, 4, 4, 4}, {3, 2, 4, 4}, {3, 2, 4, 4},
    {3, 4, 4, 4}, {4, 4, 4, 4}, {4, 4, 4, 4}, {4, 4, 4, 4}, {4, 1, 4, 4}, {4, 2, 4, 4}, {2, 2, 2, 2},
};

} // namespace

// The general and hobrapromek lookups pass no override list, so M keeps its default of 1 and the
// pointer stays null.
QString Toolbin::getFormatFromIndex(uchar code) { return nameOf(kGeneral, code); }
uchar Toolbin::getIndexFromFormat(QString name) { return codeOf(kGeneral, name); }
QString Toolbin::getFormatFromIndex_Hobra(uchar code) { return nameOf(kHobra, code); }
uchar Toolbin::getIndexFromFormat_Hobra(QString name) { return codeOf(kHobra, name, &kHobraListOverrides); }
QString Toolbin::getInputFormatFromIndex_hobrapromek(uchar code) { return nameOf(kHobrapromek, code); }
uchar Toolbin::getInputIndexFromFormat_hobrapromek(QString name) { return codeOf(kHobrapromek, name); }
QString Toolbin::getFormatFromIndex_BOSHERAN(uchar code) { return nameOf(kBosheran, code); }
uchar Toolbin::getIndexFromFormat_BOSHERAN(QString name) { return codeOf(kBosheran, name, &kBosheranListOverrides); }

bool Toolbin::getFormatByStr(QString name, int *width, int *height, int *rate)
{
    const int at = name.indexOf(QLatin1Char('@'));
    if (at < 0)
        return false;
    // The rate is stored before the "x" check, so a false result can still leave *rate written;
    // null output pointers are skipped.
    if (rate)
        *rate = name.mid(at + 1).toInt();
    const QString size = name.left(at);
    const int x = size.indexOf(QLatin1Char('x'));
    if (x < 0)
        return false;
    if (width)
        *width = size.left(x).toInt();
    if (height)
        *height = size.mid(x + 1).toInt();
    return true;
}

bool Toolbin::checkFormatByStr(QString name)
{
    const int at = name.indexOf(QLatin1Char('@'));
    if (at < 0 || !name.left(at).contains(QLatin1Char('x')))
        return false;
    return name.contains(QLatin1Char('i'));
}

QString Toolbin::getCardType(uchar code)
{
    // The sizeof ratio gives 34 entries; codes 34..255 return an empty QString.
    if (code < sizeof(kCards) / sizeof(kCards[0]))
        return QString::fromLatin1(kCards[code]);
    return QString();
}

int Toolbin::getLayerNumber(int model)
{
    // The mode is read before the model is checked, so the result follows whatever setOperaMode
    // last stored.
    const int mode = getOperaMode();
    // Models outside 0..13 get 4 for every mode.
    if (model < 0 || model > 13)
        return 4;
    // Modes below 0 or above 2 share the last column; e.g. model 2 in mode 2 gives 0, and model 0
    // in mode 7 gives 4.
    const int column = (mode >= 0 && mode <= 2) ? mode : 3;
    return kLayers[model][column];
}
