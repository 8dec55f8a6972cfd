/*
 * Reads an INI file into the byte buffer m_data and has parse() index it into Line records, which
 * are byte ranges tied by index to Section records. readLine() cuts the buffer into logical lines
 * the way QSettings's reader does. text() finds the last entry for a joined "group/key" and
 * unescapes its value. set() escapes a value and splices it into m_data, either over an existing
 * entry's value or as a new line or group placed in sorted order. It then calls parse() again,
 * because every offset in m_lines points into m_data and is stale after any edit; save() writes
 * m_data only after a set().
 */
#include "utility_inifile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace {

// Line ends and key matching as QSettings has them on each platform.
#ifdef Q_OS_WIN
const char *const kEol = "\r\n";
// Every comparison of keys and group names in findEntry() and set() goes through kKeyCase, so on
// Windows "Foo/Bar" and "foo/bar" are the same key.
const Qt::CaseSensitivity kKeyCase = Qt::CaseInsensitive;
#else
const char *const kEol = "\n";
const Qt::CaseSensitivity kKeyCase = Qt::CaseSensitive;
#endif

// escapeKey() takes its upper-case digits from here, so a space is written as "%20".
const char kHexDigits[] = "0123456789ABCDEF";
const char kUtf8Bom[] = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isSpace(char c) { return isBlank(c) || c == '\n' || c == '\r'; }
bool isHexDigit(uint c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// "(c | 0x20)" folds an upper-case letter to lower case, so both "B" and "b" give 11; callers
// check isHexDigit() first.
uint hexValue(char c) { return c <= '9' ? uint(c - '0') : uint((c | 0x20) - 'a' + 10); }

// The next line from dataPos on, taken as QSettings's reader takes it: blank lines and lines
// starting with ";" are skipped, a quoted text or a backslash carries a line over its line
// break, and ";" outside quotes ends it. equalsPos is its first "=" outside quotes, or -1.
bool readLine(const QByteArray &data, int &dataPos, int &lineStart, int &lineLen, int &equalsPos)
{
    const int dataLen = data.size();
    bool inQuotes = false;
    equalsPos = -1;
    lineStart = dataPos;
    // Skipping line breaks as well as blanks here is what makes empty lines vanish between logical
    // lines.
    while (lineStart < dataLen && isSpace(data.at(lineStart)))
        ++lineStart;

    int i = lineStart;
    bool more = true;
    while (more && i < dataLen) {
        const char ch = data.at(i++);
        switch (ch) {
        case '=':
            if (!inQuotes && equalsPos == -1)
                equalsPos = i - 1;
            break;
        case '\n':
        case '\r':
            // A break right at lineStart is stepped over. Any other break outside quotes ends the
            // line, and i moves back so that the break is left out of lineLen and dataPos points
            // at it.
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                --i;
                more = false;
            }
            break;
        case '\\':
            // The character after a backslash is consumed unread, so an escaped break does not end
            // the line; a CR LF or LF CR pair after it is consumed as one break.
            if (i < dataLen) {
                const char next = data.at(i++);
                if (i < dataLen) {
                    const char after = data.at(i);
                    if ((next == '\n' && after == '\r') || (next == '\r' && after == '\n'))
                        ++i;
                }
            }
            break;
        case '"':
            inQuotes = !inQuotes;
            break;
        case ';':
            // A ";" that opens the line makes it a comment: the rest of that text line and the
            // whitespace after it are skipped and the line starts over. A later ";" outside quotes
            // ends the line, so "a=1 ;x" yields "a=1 " and the blank is dropped when the value is
            // unescaped.
            if (i == lineStart + 1) {
                while (i < dataLen && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                while (i < dataLen && isSpace(data.at(i)))
                    ++i;
                lineStart = i;
            } else if (!inQuotes) {
                --i;
                more = false;
            }
            break;
        default:
            break;
        }
    }
    dataPos = i;
    lineLen = i - lineStart;
    // False only when nothing but whitespace and comments remained, which is how parse() learns it
    // reached the end.
    return lineLen > 0;
}

// Keys and group names: "%XX" and "%UXXXX" are characters, "\" stands for "/".
QString unescapeKey(const QByteArray &key, int from, int to)
{
    QString result;
    int i = from;
    while (i < to) {
        const char ch = key.at(i);
        if (ch == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        // A "%" in the last position has no digits after it and is copied as it is.
        if (ch != '%' || i == to - 1) {
            result += QLatin1Char(ch);
            ++i;
            continue;
        }
        int digits = 2;
        int first = i + 1;
        if (key.at(first) == 'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        // When the digits run past the key or do not parse as hex, the "%" is kept literally and
        // scanning resumes at the next character. For example "a%20b" gives "a b", and "a%2" gives
        // "a%2".
        const int code = first + digits > to ? 0 : key.mid(first, digits).toInt(&ok, 16);
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(ushort(code));
        i = first + digits;
    }
    return result;
}

// Inverse of unescapeKey(): letters, digits, "_", "-" and "." stay as they are, "/" becomes a
// backslash, characters up to 0xFF become "%XX", and wider ones become "%U" with four digits.
QByteArray escapeKey(const QString &key)
{
    QByteArray result;
    for (const QChar c : key) {
        uint ch = c.unicode();
        if (ch == '/') {
            result += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
                   || ch == '-' || ch == '.') {
            result += char(ch);
        } else if (ch <= 0xFF) {
            result += '%';
            result += kHexDigits[ch / 16];
            result += kHexDigits[ch % 16];
        } else {
            QByteArray code;
            for (int n = 0; n < 4; ++n) {
                code.prepend(kHexDigits[ch % 16]);
                ch >>= 4;
            }
            result += "%U" + code;
        }
    }
    return result;
}

QByteArray headerText(const QString &section)
{
    const QByteArray name = escapeKey(section);
    if (name.isEmpty())
        return "[General]";
    // A group really named "general" in any case gets a "%" prefix, so it is not read back as the
    // keys outside any group; parse() strips that prefix again.
    if (qstricmp(name.constData(), "general") == 0)
        return "[%General]";
    return '[' + name + ']';
}

// Returns 0 for anything that is not a one-letter escape, which unescapeValue() takes to mean "try
// octal, hex or a line break".
char simpleEscape(char c)
{
    switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return c;
    default:
        return 0;
    }
}

void chopTrailingBlanks(QString &s, int limit)
{
    int n = s.size() - 1;
    // Blanks before index limit came from escapes or from quoted text, so they are kept.
    while (n >= limit && (s.at(n) == QLatin1Char(' ') || s.at(n) == QLatin1Char('\t')))
        s.truncate(n--);
}

struct Unescaped
{
    bool isList = false;
    QString text;
    QStringList list;
};

// A value's text, unescaped as QSettings does: quotes, backslash escapes, blanks at the ends of
// unquoted text dropped, and an unquoted "," separating list elements.
Unescaped unescapeValue(const QByteArray &str, int from, int to, bool utf8)
{
    Unescaped r;
    QString &s = r.text;
    bool inQuotes = false;
    bool quoted = false;
    // Cleared when the text ends right after an escape, so trailing blanks are not chopped there.
    bool chopAtEnd = true;
    int i = from;
    const auto skipBlanks = [&] {
        while (i < to && isBlank(str.at(i)))
            ++i;
    };
    skipBlanks();
    int chopLimit = 0;
    while (i < to) {
        const char c = str.at(i);
        if (c == '\\') {
            // A lone backslash at the very end is dropped.
            if (++i >= to) {
                chopAtEnd = false;
                break;
            }
            const char e = str.at(i++);
            if (const char plain = simpleEscape(e)) {
                s += QLatin1Char(plain);
            } else if (e == 'x' || (e >= '0' && e <= '7')) {
                const bool hex = e == 'x';
                // "\x" without a hex digit after it writes nothing and parsing goes on after the
                // "x".
                if (hex && (i >= to || !isHexDigit(uchar(str.at(i))))) {
                    if (i >= to) {
                        chopAtEnd = false;
                        break;
                    }
                    chopLimit = s.size();
                    continue;
                }
                uint code = hex ? 0 : uint(e - '0');
                // The digits are not limited in count: every following hex (or octal) digit joins
                // the code, which is masked to 16 bits. So "\x41" and "\101" both give "A", and
                // escapeValue() has to escape a digit that follows such an escape.
                while (i < to && (hex ? isHexDigit(uchar(str.at(i))) : (str.at(i) >= '0' && str.at(i) <= '7')))
                    code = hex ? (code << 4) + hexValue(str.at(i++)) : (code << 3) + uint(str.at(i++) - '0');
                s += QChar(ushort(code & 0xFFFF));
                if (i >= to) {
                    chopAtEnd = false;
                    break;
                }
            } else if (e == '\n' || e == '\r') {
                // An escaped line break continues the value onto the next text line and adds
                // nothing; a following CR LF or LF CR partner is consumed with it.
                if (i < to && (str.at(i) == '\n' || str.at(i) == '\r') && str.at(i) != e)
                    ++i;
            }
            // Moving chopLimit up to here means blanks written as escapes survive the chop at the
            // end.
            chopLimit = s.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                // Blanks between a closing quote and the next "," or the end are dropped, and
                // quoted keeps the element from being chopped. So ` a , "b " ` gives the list "a"
                // and "b ".
                skipBlanks();
                chopLimit = s.size();
            }
        } else if (c == ',' && !inQuotes) {
            // The first unquoted "," turns the value into a list, even one like "a," whose last
            // element is empty.
            if (!quoted)
                chopTrailingBlanks(s, chopLimit);
            r.isList = true;
            r.list.append(s);
            s.clear();
            quoted = false;
            ++i;
            skipBlanks();
            chopLimit = 0;
        } else {
            int j = i + 1;
            while (j < to && str.at(j) != '\\' && str.at(j) != '"' && str.at(j) != ',')
                ++j;
            // A run of plain bytes up to the next backslash, quote or comma. It is decoded as
            // UTF-8 only when the file starts with the byte order mark, otherwise as Latin-1.
            s += utf8 ? QString::fromUtf8(str.constData() + i, j - i) : QString::fromLatin1(str.constData() + i, j - i);
            i = j;
        }
    }
    if (chopAtEnd && !quoted)
        chopTrailingBlanks(s, chopLimit);
    if (r.isList)
        r.list.append(s);
    return r;
}

// The text of one value or list element, or nothing when QSettings would decode it into
// something other than text. Only "@String(...)" is taken apart: it is text that holds a NUL.
std::optional<QString> plainText(const QString &s)
{
    // "@String(" has 8 characters, so mid(8, size - 9) drops both the prefix and the final ")":
    // "@String(a)" gives "a".
    if (!s.startsWith(QLatin1Char('@')))
        return s;
    if (s.endsWith(QLatin1Char(')'))) {
        if (s.startsWith(QLatin1String("@String(")))
            return s.mid(8, s.size() - 9);
        for (const char *encoded : {"@ByteArray(", "@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("}) {
            if (s.startsWith(QLatin1String(encoded)))
                return std::nullopt;
        }
        if (s == QLatin1String("@Invalid()"))
            return std::nullopt;
    }
    // A doubled "@" is how a text that starts with "@" is stored, so "@@x" reads back as "@x".
    if (s.startsWith(QLatin1String("@@")))
        return s.mid(1);
    return s;
}

// A value as QSettings writes it, before escaping; nothing for the kinds that are not written.
std::optional<QString> valueString(const QVariant &v)
{
    // Any kind other than a boolean, an integer or a string gives nothing, and set() then returns
    // false without touching the file.
    QString s;
    switch (v.userType()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return v.toString();
    case QMetaType::QString:
        s = v.toString();
        // A NUL inside a string makes QSettings store it as "@String(...)", which plainText()
        // unwraps again.
        if (s.contains(QChar::Null))
            return QStringLiteral("@String(") + s + QLatin1Char(')');
        if (s.startsWith(QLatin1Char('@')))
            s.prepend(QLatin1Char('@'));
        return s;
    default:
        return std::nullopt;
    }
}

QByteArray escapeValue(const QString &str, bool utf8)
{
    QByteArray result;
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    // In a UTF-8 file, characters from 0x7F up are written as UTF-8 bytes instead of "\x" escapes,
    // except in the two encoded forms named here.
    const bool raw = utf8 && !str.startsWith(QLatin1String("@ByteArray(")) && !str.startsWith(QLatin1String("@Variant("));
    for (const QChar c : str) {
        const uint ch = c.unicode();
        // These characters would split the line or the list when read back, so the value gets
        // quotes.
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // A hex or octal escape swallows every digit after it when read, so while such an escape
        // is pending, hex digits are escaped too. For example NUL then "1" is written as "\0\x31".
        if (escapeNextIfDigit && isHexDigit(ch)) {
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0': result += "\\0"; escapeNextIfDigit = true; break;
        case '\a': result += "\\a"; break;
        case '\b': result += "\\b"; break;
        case '\f': result += "\\f"; break;
        case '\n': result += "\\n"; break;
        case '\r': result += "\\r"; break;
        case '\t': result += "\\t"; break;
        case '\v': result += "\\v"; break;
        case '"':
        case '\\':
            result += '\\';
            result += char(ch);
            break;
        default:
            // Control characters, and in a non-UTF-8 file everything from 0x7F up, become "\x"
            // escapes with lower-case digits.
            if (ch <= 0x1F || (ch >= 0x7F && !raw)) {
                result += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else if (raw) {
                result += QString(c).toUtf8();
            } else {
                result += char(ch);
            }
        }
    }
    // The check is on the escaped bytes. Quotes keep leading or trailing spaces from being chopped
    // when read back, so " a" is written as "\" a\"".
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' ')) {
        result.prepend('"');
        result.append('"');
    }
    return result;
}

QString joinedKey(const QString &group, const QString &key)
{
    // "a" and "b" give "a/b"; an empty group gives the bare key.
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
}

} // namespace

Utility_IniFile::Utility_IniFile(const QString &fileName)
    : m_fileName(fileName)
{
    // A missing file leaves m_data empty and m_readable true, so save() may create the file. A
    // file that exists but cannot be opened sets m_readable false, and save() then refuses to
    // write.
    if (QFileInfo::exists(fileName)) {
        QFile f(fileName);
        if (f.open(QIODevice::ReadOnly))
            m_data = f.readAll();
        else
            m_readable = false;
    }
    // The byte order mark decides both how values are read and how set() writes them.
    m_utf8 = m_data.startsWith(kUtf8Bom);
    parse();
}

void Utility_IniFile::parse()
{
    m_lines.clear();
    m_sections.clear();
    // Section 0 has header -1; its name stays empty, which is the same group as a later
    // "[General]".
    m_sections.append(Section()); // the keys before the first header
    // Offsets start after the 3-byte mark, so readLine() never treats it as text.
    int dataPos = m_utf8 ? 3 : 0;
    int lineStart = 0;
    int lineLen = 0;
    int equalsPos = -1;
    while (readLine(m_data, dataPos, lineStart, lineLen, equalsPos)) {
        Line line;
        line.start = lineStart;
        line.end = lineStart + lineLen;
        if (m_data.at(lineStart) == '[') {
            const int close = m_data.indexOf(']', lineStart);
            // The name runs to the first "]" within the line, or to the line's end when there is
            // none. Trimming lets "[ a ]" name group "a".
            const QByteArray name = (close == -1 || close >= line.end ? m_data.mid(lineStart + 1, lineLen - 1)
                                                                      : m_data.mid(lineStart + 1, close - lineStart - 1))
                                        .trimmed();
            Section section;
            section.header = m_lines.size();
            // "[%General]" in any case yields the literal group name after the "%". "[general]" in
            // any case yields the empty name, so its keys join those before the first header.
            if (qstricmp(name.constData(), "%general") == 0)
                section.name = QString::fromLatin1(name.constData() + 1);
            else if (qstricmp(name.constData(), "general") != 0)
                section.name = unescapeKey(name, 0, name.size());
            m_sections.append(section);
            line.kind = Line::Header;
        } else if (equalsPos != -1) {
            int keyEnd = equalsPos;
            // Blanks between the key and "=" are not part of the key; the value keeps its leading
            // blanks for unescapeValue() to skip.
            while (keyEnd > lineStart && isBlank(m_data.at(keyEnd - 1)))
                --keyEnd;
            line.kind = Line::Entry;
            line.keyEnd = keyEnd;
            line.valueStart = equalsPos + 1;
            line.key = unescapeKey(m_data, lineStart, keyEnd);
        }
        // Lines that are neither headers nor entries are recorded too, with the section they lie
        // in.
        line.section = m_sections.size() - 1;
        m_lines.append(line);
    }
}

QString Utility_IniFile::fullKey(const Line &line) const
{
    return joinedKey(m_sections.at(line.section).name, line.key);
}

// The last entry of the key: the one that counts when a key appears twice.
int Utility_IniFile::findEntry(const QString &key) const
{
    // The search runs backwards, so when a key appears twice the later entry wins, which matches
    // what QSettings reads.
    for (int i = m_lines.size() - 1; i >= 0; --i) {
        if (m_lines.at(i).kind == Line::Entry && fullKey(m_lines.at(i)).compare(key, kKeyCase) == 0)
            return i;
    }
    return -1;
}

std::optional<QString> Utility_IniFile::text(const QString &group, const QString &key) const
{
    // An empty group gives the bare key, so text("", "a/b") and text("a", "b") look up the same
    // entry.
    const QString full = joinedKey(group, key);
    const int at = findEntry(full);
    if (at < 0)
        return std::nullopt;
    const Line &line = m_lines.at(at);
    const Unescaped value = unescapeValue(m_data, line.valueStart, line.end, m_utf8);
    std::optional<QString> result;
    if (value.isList) {
        QStringList parts;
        for (const QString &element : value.list) {
            if (const std::optional<QString> part = plainText(element))
                parts.append(*part);
        }
        // One element that is not plain text makes the whole list count as missing. Otherwise the
        // elements are joined, so "a, b" reads back as "a,b".
        if (parts.size() == value.list.size())
            result = parts.join(QLatin1Char(','));
    } else {
        result = plainText(value.text);
    }
    // m_warned is mutable so that this const reader can record the key and warn at most once per
    // key.
    if (!result && !m_warned.contains(full)) {
        m_warned.insert(full);
        qWarning().noquote() << QStringLiteral("%1: the value of %2 is no plain text; taken as missing")
                                    .arg(QDir::toNativeSeparators(m_fileName), full);
    }
    return result;
}

// Where the text line of a line begins, and where the one after it begins (-1 at the end of a
// file without a final line break).
int Utility_IniFile::lineBegin(int line) const
{
    const int floor = m_utf8 ? 3 : 0;
    int pos = m_lines.at(line).start;
    // Walks back over the leading blanks that start skipped, so text inserted here goes before the
    // line's indentation. It never moves into the byte order mark.
    while (pos > floor && m_data.at(pos - 1) != '\n' && m_data.at(pos - 1) != '\r')
        --pos;
    return pos;
}

int Utility_IniFile::lineAfter(int line) const
{
    int pos = m_lines.at(line).end;
    // Passes any trailing ";" comment to reach the line break; a CR LF pair counts as one break.
    while (pos < m_data.size() && m_data.at(pos) != '\n' && m_data.at(pos) != '\r')
        ++pos;
    if (pos == m_data.size())
        return -1;
    if (m_data.at(pos) == '\r' && pos + 1 < m_data.size() && m_data.at(pos + 1) == '\n')
        ++pos;
    return pos + 1;
}

void Utility_IniFile::insertLineBefore(int line, const QByteArray &text)
{
    m_data.insert(lineBegin(line), text + kEol);
}

void Utility_IniFile::insertLineAfter(int line, const QByteArray &text)
{
    const int pos = lineAfter(line);
    if (pos < 0)
        m_data += kEol + text + kEol;
    else
        m_data.insert(pos, text + kEol);
}

// A new group goes where QSettings, which writes the groups sorted by name, would put it:
// before the first group named after it, else at the end after one blank line.
void Utility_IniFile::addSection(const QString &section, const QByteArray &entry)
{
    // The header, the entry, then the extra line end that leaves a blank line before the group
    // that follows.
    const QByteArray block = headerText(section) + kEol + entry + kEol;
    for (const Section &s : qAsConst(m_sections)) {
        // The leading section has header -1 and is skipped. The order is QString's "<", which
        // compares by character code and case.
        if (s.header >= 0 && section < s.name) {
            m_data.insert(lineBegin(s.header), block + kEol);
            return;
        }
    }
    // A file holding nothing, or only the byte order mark, gets the block with no blank line
    // before it.
    if (m_data.size() > (m_utf8 ? 3 : 0)) {
        if (!m_data.endsWith('\n') && !m_data.endsWith('\r'))
            m_data += kEol;
        m_data += kEol;
    }
    m_data += block;
}

bool Utility_IniFile::isTrue(const QString &text)
{
    return !(text.isEmpty() || text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

bool Utility_IniFile::set(const QString &group, const QString &key, const QVariant &value)
{
    const std::optional<QString> plain = valueString(value);
    if (!plain)
        return false;
    const QByteArray valueText = escapeValue(*plain, m_utf8);
    const QString full = joinedKey(group, key);
    const int at = findEntry(full);
    if (at >= 0) {
        const Line &line = m_lines.at(at);
        // The key bytes are kept as written, with their case and escaping; the blanks before "="
        // and the old value are replaced. A value that spans several text lines is replaced whole,
        // and a trailing ";" comment stays.
        m_data.replace(line.start, line.end - line.start, m_data.mid(line.start, line.keyEnd - line.start) + '=' + valueText);
    } else {
        // QSettings puts the part before the first "/" in the group header.
        const int slash = full.indexOf(QLatin1Char('/'));
        // Only the part before the first "/" becomes the group: group "a" with key "b/c" goes to
        // "[a]" under the key "b\c".
        const QString section = slash < 0 ? QString() : full.left(slash);
        const QString name = full.mid(slash + 1);
        const QByteArray entry = escapeKey(name) + '=' + valueText;
        int target = -1;
        // The search picks the last section with that name that has a header or at least one
        // entry; an empty leading section does not count. A key outside any group in a file with
        // only headed groups therefore gets a new "[General]" group, which sorts before every
        // named group.
        for (int s = m_sections.size() - 1; s >= 0 && target < 0; --s) {
            if (m_sections.at(s).name.compare(section, kKeyCase) != 0)
                continue;
            if (m_sections.at(s).header >= 0)
                target = s;
            for (const Line &line : qAsConst(m_lines)) {
                if (line.section == s && line.kind == Line::Entry)
                    target = s;
            }
        }
        if (target < 0) {
            addSection(section, entry);
        } else {
            // The keys of a group are sorted by name too: the new one goes before the first
            // key named after it, else after the group's last key.
            int before = -1;
            // Starting from the header means an empty group gets the key directly after its
            // header.
            int last = m_sections.at(target).header;
            for (int i = 0; i < m_lines.size(); ++i) {
                const Line &line = m_lines.at(i);
                if (line.section != target || line.kind != Line::Entry)
                    continue;
                // The new key goes before the first key that sorts after it, comparing by
                // QString's "<".
                if (before < 0 && name < line.key)
                    before = i;
                last = i;
            }
            if (before >= 0)
                insertLineBefore(before, entry);
            else
                insertLineAfter(last, entry);
        }
    }
    m_changed = true;
    // The edit shifted byte offsets, so m_lines and m_sections must be rebuilt before the next
    // text() or set().
    parse();
    return true;
}

bool Utility_IniFile::save()
{
    // Nothing was set, so the file on disk is left untouched and counts as saved.
    if (!m_changed)
        return true;
    if (!m_readable)
        return false;
    // As QSettings: a missing folder is made, an existing file that may not be written is kept.
    const QFileInfo info(m_fileName);
    if (info.exists() && !info.isWritable())
        return false;
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    // QSaveFile writes to a temporary file and puts it in place only on commit(). Cancelling or
    // failing leaves the old file as it was.
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(m_data) != m_data.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    m_changed = false;
    return true;
}
